// Dialog units to pixels from the measured metrics of the template's font.
#include "host/ui/dialog_template.h"

#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"

#include <map>
#include <string_view>
#include <utility>

namespace host {

namespace {

constexpr int kDefaultDialogPt = 8;
constexpr std::wstring_view kLatinLetters =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

SizePx MeasureBaseUnits(const Font& font)
{
    const int letters = MeasureTextWidth(font, kLatinLetters);
    // Half-up rounding of the mean advance, in whole pixels.
    const int count = static_cast<int>(kLatinLetters.size());
    return {(letters * 2 / count + 1) / 2, MeasureFont(font).heightPx};
}

}  // namespace

SizePx DialogBaseUnits(const std::wstring& fontFace, int fontPt)
{
    const int pt = fontPt > 0 ? fontPt : kDefaultDialogPt;
    // A template without a face leaves its controls the system font (Font{}), so that is measured.
    const Font font{fontFace.empty() ? FontSpec{} : PointFontSpec(10 * pt, fontFace)};
    // Every dialog is made from a few fonts; each is measured once.
    static std::map<std::pair<std::wstring, int>, SizePx> known;
    const auto key = std::make_pair(ResolveFontFamily(font.spec.faceName), font.spec.height);
    auto found = known.find(key);
    if (found == known.end())
        found = known.emplace(key, MeasureBaseUnits(font)).first;
    return found->second;
}

SizePx DialogBaseUnits(const DialogTemplate& dialogTemplate)
{
    return DialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.fontPt);
}

RectPx DialogUnitsToPixels(const RectPx& rectDlu, SizePx baseUnits)
{
    const auto x = [&](int dlu) { return dlu * baseUnits.cx / 4; };
    const auto y = [&](int dlu) { return dlu * baseUnits.cy / 8; };
    return {x(rectDlu.left), y(rectDlu.top), x(rectDlu.right), y(rectDlu.bottom)};
}

}  // namespace host
