#pragma once

// Qt's own texts in German, as the program's are: the standard buttons ("Abbrechen"), the file
// dialog and the context menus of the text fields. The translation is the one installed with
// Qt; where it is missing, those texts stay Qt's English and nothing else changes. Called once,
// after the application object is built and before the first widget; returns whether the
// translation was found.
bool installQtTranslation();
