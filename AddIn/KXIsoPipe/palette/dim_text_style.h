// The text style isometric dimensions write in: "DimStyle" with the width factor of key
// 文字縦横比 of section 寸法線 of KxConfig.ini ("0.8" when empty), made with the shape fonts
// simplex.shx and extfont.shx when the drawing lacks it.
#pragma once

namespace kxisopipe {

// Always true, as the palette and the dimension drawing expect; a drawing whose table cannot be
// written is left as it is.
bool EnsureIsoDimTextStyle();

}  // namespace kxisopipe
