#pragma once

#include "scene/language.h"

// Qt's own texts in the program's language, as the program's are: the standard buttons
// ("Abbrechen"), the file dialog and the context menus of the text fields. The translation is
// the one installed with Qt; where it is missing, those texts stay Qt's English and nothing else
// changes. Qt has one set of translations for the whole application: a later call replaces what
// an earlier one installed. Called after the application object is built and before the first
// widget of the language; returns whether the texts are in that language.
bool installQtTranslation(Language language);
