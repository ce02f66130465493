// Dialog units to pixels with the fixed base-unit rule described in dialog_template.h.
#include "host/ui/dialog_template.h"

namespace host {

SizePx DialogBaseUnits(int fontPt)
{
    const int pt = fontPt > 0 ? fontPt : 8;
    return {(6 * pt + 4) / 8, (13 * pt + 4) / 8};
}

RectPx DialogUnitsToPixels(const RectPx& rectDlu, SizePx baseUnits)
{
    const auto x = [&](int dlu) { return dlu * baseUnits.cx / 4; };
    const auto y = [&](int dlu) { return dlu * baseUnits.cy / 8; };
    return {x(rectDlu.left), y(rectDlu.top), x(rectDlu.right), y(rectDlu.bottom)};
}

}  // namespace host
