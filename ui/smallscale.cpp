#include "ui/smallscale.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

} // namespace

double takeScaleFactorBelowOne()
{
    // Read as Qt reads it, a number with a point whatever the locale.
    bool number = false;
    const double factor = qgetenv(kScaleFactor).trimmed().toDouble(&number);
    if (!number || !(factor > 0.0 && factor < 1.0))
        return 1.0;
    qunsetenv(kScaleFactor);
    return factor;
}
