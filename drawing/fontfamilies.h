#pragma once

#include <QStringList>

// The first of the families that is installed, alone, or the whole list if none is. Asking Qt for
// a face the system lacks makes fontconfig search its substitution rules at every font that is
// loaded; deciding once per list keeps that out of every paint. The decision looks the names up
// in the installed families: asking for a missing face by name would make fontconfig resolve its
// aliases just the same.
const QStringList& installedFamily(const QStringList& preferred);
