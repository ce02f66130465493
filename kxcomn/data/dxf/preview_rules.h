// Small rules the preview files share: how a real coordinate becomes an int, and which layers a
// preview leaves out.
#pragma once

#include <string>

namespace kxcomn::preview {

// A real number cast to int as the drawing does (toward zero), kept inside the range of int so a
// wild coordinate cannot overflow; NaN gives 0.
int TruncToInt(double value);

// Whether a record on layer is left out of a preview (the layer test of the DXF records, without
// the paper-space test).
bool IsHiddenLayer(const std::wstring& layer, int displayMode, int layer9Switch);

}  // namespace kxcomn::preview
