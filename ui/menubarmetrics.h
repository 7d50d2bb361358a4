#pragma once

// The menu bar's own height and text size, in pixels at the original size: fixed, as the client
// area's are, so that the window's size is known without measuring a text before it is mapped.
// The start-up baseline shows the same bar.
inline constexpr int kMenuFontPixels = 13;
inline constexpr int kMenuBarHeight = 23;
