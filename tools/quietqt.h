#pragma once

// Keeps what Qt says of itself off a command-line tool's standard error: remarks on the
// environment, such as an unset XDG_RUNTIME_DIR, that are no concern of a user who asked for a
// file. Qt's critical and fatal messages still come through. Call before the application object
// is made; the tools' own messages do not go through Qt's logging and are not affected.
void keepQtQuiet();
