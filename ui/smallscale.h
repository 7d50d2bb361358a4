#pragma once

// Qt paints every widget at a device pixel ratio of at least 1. Asked for a scale factor below 1
// (QT_SCALE_FACTOR=0.5), it makes the window that much smaller and still paints it at 1, so that
// the window shows only the top left corner of its layout. So the program takes such a factor
// from Qt, before the application object is made, and zooms its window by it itself, as it zooms
// a window made smaller by hand. A factor of 1 or more, or none, stays Qt's, and the result is 1.
double takeScaleFactorBelowOne();
