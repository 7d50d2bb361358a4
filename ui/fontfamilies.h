#pragma once

#include <QStringList>

// The first of the families that is installed, alone, or the whole list if none is. Asking Qt for
// a face the system lacks makes fontconfig search its substitution rules at every font that is
// loaded; deciding once per list keeps that out of every paint.
const QStringList& installedFamily(const QStringList& preferred);
