// The size items of a committed duct piece and the palette's sizes from a 45-degree symbol.
#include "tarvo/duct/piece/route_size_attrs.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

// Indexes of DuctCore_SetCurrentSize.
constexpr int kSymbolSizeD2 = 1;
// The indexes 1, 3 and 5 match the zero-based places of D2, W2 and H2 in the argument order of
// DuctCore_GetSixSizes (D1, D2, W1, W2, H1, H2).
constexpr int kSymbolSizeW2 = 3;
constexpr int kSymbolSizeH2 = 5;
// Detailed part kind of the 45-degree symbols ("RB4").
constexpr int kSizedSymbol45Kind = 8;
// DuctView::SelectSizeCombo kinds.
constexpr int kSymbolDiameterCombo = 0;
constexpr int kSymbolWidthCombo = 1;
constexpr int kSymbolHeightCombo = 2;

// Holds the first size of each pair. DuctCore_SetPaletteSizesFromSymbol writes the second ones
// (D2, W2, H2), so its values do not take part in the checks made with this struct.
struct CommitMainSizes {
    double d1 = 0.0;
    double w1 = 0.0;
    double h1 = 0.0;
};

// The getter fills all six sizes at once, so the second ones go into locals that are dropped. The
// result is a copy: a size set in the engine afterwards does not show in it.
CommitMainSizes CurrentCommitMainSizes()
{
    CommitMainSizes sizes;
    double d2 = 0.0;
    double w2 = 0.0;
    double h2 = 0.0;
    DuctCore_GetSixSizes(sizes.d1, d2, sizes.w1, w2, sizes.h1, h2);
    return sizes;
}

// The palette's text while its number is the engine's size; else the size as a whole number.
std::wstring PaletteTextOrSize(const std::wstring& text, double size)
{
    // The comparison is exact and made on the parsed number, so the text keeps its own spelling:
    // "300.0" stays as typed while the size is 300.
    if (host::WtoF(text) == size)
        return text;
    // Cut towards zero, not rounded: with the text "300" and a size of 299.5 the result is "299".
    // The size has to fit an int.
    return host::Format(L"%d", static_cast<int>(std::trunc(size)));
}

// The status of the read is dropped, so callers cannot tell a missing key from whatever number the
// text left in value gives.
double SymbolParaNumber(host::ObjectId part, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetPartParaValue(part, key, value);
    return host::WtoF(value);
}

// Views of the 45-degree symbol whose sizes a route may start from.
bool SymbolTakesSizesInView(int view, bool sectionDocument)
{
    if (view == 5 || view == 6)
        return true;
    // View 1 in a plan drawing gives false, and the caller then leaves before it has touched the
    // engine or the palette.
    return sectionDocument && (view == 1 || view == 2);
}

// The width and height the picked end of an unequal symbol gives (end 0 or 1).
void SymbolSizesAtEnd(host::ObjectId part, int view, bool sectionDocument, int end, double& width,
                      double& height)
{
    // W1 and H1 belong to end 0, H2 and W3 to end 1. With W1 400, H1 200, H2 300 and W3 150, the
    // drawn form gives 400 x 200 at end 0 and 300 x 150 at end 1; the turned form gives 200 x 400
    // and 150 x 300.
    const double w1 = SymbolParaNumber(part, L"W1:");
    const double h1 = SymbolParaNumber(part, L"H1:");
    const double h2 = SymbolParaNumber(part, L"H2:");
    const double w3 = SymbolParaNumber(part, L"W3:");
    // A section drawing seen in views 5 and 6 shows the symbol as drawn; the other rows show it
    // turned on its side.
    const bool asDrawn = sectionDocument && (view == 5 || view == 6);
    if (end == 0) {
        width = asDrawn ? w1 : h1;
        height = asDrawn ? h1 : w1;
    } else {
        width = asDrawn ? h2 : w3;
        height = asDrawn ? w3 : h2;
    }
}

}  // namespace

int DuctCore_SetDiameterAttr(const tarvo::duct::DuctPaletteModel& palette,
                             const CAttributeData& data, host::StringList& rows)
{
    (void)data.SetAtAtt(&rows, L"S120",
                        PaletteTextOrSize(palette.m_strSizeD, CurrentCommitMainSizes().d1));
    return 0;
}

// The texts are written without a look at the engine, so they stand even where their numbers
// differ from W1 and H1.
int DuctCore_SetSizeAttrs(const tarvo::duct::DuctPaletteModel& palette, const CAttributeData& data,
                          host::StringList& rows)
{
    (void)data.SetAtAtt(&rows, L"S121", palette.m_strSizeW);
    (void)data.SetAtAtt(&rows, L"S122", palette.m_strSizeH);
    return 0;
}

int DuctCore_SetTurnedSizeAttrs(const tarvo::duct::DuctPaletteModel& palette,
                                const CAttributeData& data, host::StringList& rows)
{
    // One snapshot serves both rows. Each text is checked against its own size before the swap:
    // palette width "400" and height "200", both equal to the engine's, give S121 "200" and S122
    // "400".
    const CommitMainSizes sizes = CurrentCommitMainSizes();
    (void)data.SetAtAtt(&rows, L"S121", PaletteTextOrSize(palette.m_strSizeH, sizes.h1));
    (void)data.SetAtAtt(&rows, L"S122", PaletteTextOrSize(palette.m_strSizeW, sizes.w1));
    return 0;
}

int DuctCore_SetCheckedSizeAttrs(const tarvo::duct::DuctPaletteModel& palette,
                                 const CAttributeData& data, host::StringList& rows)
{
    // The same check without the swap: a width text "400" beside a W1 of 350 gives S121 "350",
    // while a matching height text still goes out unchanged.
    const CommitMainSizes sizes = CurrentCommitMainSizes();
    (void)data.SetAtAtt(&rows, L"S121", PaletteTextOrSize(palette.m_strSizeW, sizes.w1));
    (void)data.SetAtAtt(&rows, L"S122", PaletteTextOrSize(palette.m_strSizeH, sizes.h1));
    return 0;
}

void DuctCore_SetPaletteSizesFromSymbol(host::ObjectId part, tarvo::duct::DuctPaletteModel* palette,
                                        const host::Point3d& picked)
{
    // The null test comes first, so without a palette the part is not even queried.
    if (palette == nullptr || DuctCore_GetPartKindDetail(part) != kSizedSymbol45Kind)
        return;
    const bool sectionDocument =
        CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    const int view = DuctCore_GetVsNo(part);
    if (!SymbolTakesSizesInView(view, sectionDocument))
        return;
    // A diameter of 0 counts as none: D2 and the palette's diameter then keep their values, and
    // the width and height are still looked at.
    const double diameter = host::WtoF(DuctCore_GetValueAttID(part, L"S120"));
    if (diameter != 0.0) {
        DuctCore_SetCurrentSize(diameter, kSymbolSizeD2);
        palette->m_strSizeD = tarvo::duct::HeightText(diameter, false);
    }
    // The pairs are compared crosswise because H2 at end 1 takes the place of W1 at end 0, and W3
    // that of H1. When both pairs agree, either end would give the same sizes, so the picked point
    // is not needed.
    const bool unequal = SymbolParaNumber(part, L"W1:") != SymbolParaNumber(part, L"H2:") ||
                         SymbolParaNumber(part, L"H1:") != SymbolParaNumber(part, L"W3:");
    double width = 0.0;
    double height = 0.0;
    if (unequal) {
        // The end is the connection point nearest to the picked point.
        host::Point3d nearest;
        double distance = 0.0;
        int pointCount = 0;
        // nearest is used only after the search has answered 0. A failed search, or a point number
        // other than 1, falls back to end 0.
        const int end = RootComn_GetNearConnectPoint(part, picked, nearest, distance) == 0 &&
                                RootComn_GetConnectPointNo(part, nearest, pointCount) == 1
                            ? 1
                            : 0;
        SymbolSizesAtEnd(part, view, sectionDocument, end, width, height);
        // The end's sizes take the real format also with 0 decimals: rounded, where the other
        // sizes are cut to whole numbers.
        const int digits = tarvo::duct::RealPrecision();
        DuctCore_SetCurrentSize(width, kSymbolSizeW2);
        DuctCore_SetCurrentSize(height, kSymbolSizeH2);
        palette->m_strSizeW = KxComn_RealFormat(width, digits, 1);
        palette->m_strSizeH = KxComn_RealFormat(height, digits, 1);
    } else {
        width = host::WtoF(DuctCore_GetValueAttID(part, L"S121"));
        height = host::WtoF(DuctCore_GetValueAttID(part, L"S122"));
        // Width and height are tested separately, so S121 400 with S122 0 changes the width and
        // leaves H2 and the height text alone.
        if (width != 0.0) {
            DuctCore_SetCurrentSize(width, kSymbolSizeW2);
            palette->m_strSizeW = tarvo::duct::HeightText(width, false);
        }
        if (height != 0.0) {
            DuctCore_SetCurrentSize(height, kSymbolSizeH2);
            palette->m_strSizeH = tarvo::duct::HeightText(height, false);
        }
    }
    if (diameter == 0.0 && width == 0.0)
        return;
    // The lists come last because they are brought to the palette's texts; selected earlier, they
    // would follow the texts from before this call.
    palette->SelectSizeCombo(kSymbolDiameterCombo);
    palette->SelectSizeCombo(kSymbolWidthCombo);
    palette->SelectSizeCombo(kSymbolHeightCombo);
    palette->SelectHeightCombo();
}
