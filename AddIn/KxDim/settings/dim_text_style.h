// The text style "DimStyle" that every route dimension's text uses: its width factor follows the
// setting "文字縦横比"; a new one gets the shape fonts simplex.shx and extfont.shx.
#pragma once

#include "host/db/fwd.h"

namespace kxdim {

// The width factor the style takes: "文字縦横比" of section "寸法線" of KxConfig.ini, "0.8" when
// that is empty or missing.
double DimStyleWidthFactor();

// Sets the width factor of db's "DimStyle", or adds the style with the fonts when it lacks one.
// False, nothing made, when the text style table cannot be opened.
bool EnsureDimTextStyle(host::Database& db);

}  // namespace kxdim
