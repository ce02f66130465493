// The route height conventions of the duct palette.
#include "tarvo/duct/palette/duct_route_height.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/message.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

using tarvo::duct::kHeightDisplayAfterEngine;
using tarvo::duct::kHeightDisplayAfterRouteHeight;
using tarvo::duct::kReferenceCentre;
using tarvo::duct::kReferenceTop;

// What the reference adds to the stored height to give the FL: H at the top, H/2 at the centre,
// nothing at the bottom (or without a reference).
double ReferenceOffset(int reference, double ductHeight)
{
    if (reference == kReferenceTop)
        return ductHeight;
    if (reference == kReferenceCentre)
        return ductHeight / 2.0;
    return 0.0;
}

}  // namespace

namespace tarvo::duct {

std::wstring PaletteShapeName(const CDuctView& palette)
{
    return ShownDivision(palette);
}

bool PaletteShowsRectangular(const CDuctView& palette)
{
    // The shown division is compared with the resource text ignoring case, so any other division,
    // an empty one included, counts as not rectangular.
    return host::EqualCaseless(PaletteShapeName(palette), LoadText(res::kRectangularDuct));
}

int ReferenceOfText(const std::wstring& text)
{
    const std::pair<unsigned, int> references[] = {{res::kReferenceTopText, kReferenceTop},
                                                   {res::kReferenceCentreText, kReferenceCentre},
                                                   {res::kReferenceBottomText, kReferenceBottom}};
    for (const auto& [textId, reference] : references) {
        if (host::EqualCaseless(text, LoadText(textId)))
            return reference;
    }
    // 0 means no reference, for which ReferenceOffset adds nothing, just as for the bottom.
    return 0;
}

double ConvertFLForReference(double fl, double sectionHeight, int oldReference, int newReference)
{
    // Goes through the height without an offset: FL 1200 at the top with H 200 is 1000 there,
    // which gives 1100 at the centre. The same reference on both sides leaves the FL as it was,
    // apart from floating-point rounding.
    return fl - ReferenceOffset(oldReference, sectionHeight) +
           ReferenceOffset(newReference, sectionHeight);
}

bool ElevationDisplayOn()
{
    const DuctOptionSwitches& options = DuctOptions();
    return options.rvmVariant || options.elRoute;
}

double CenterHeightValue(const CDuctView& palette)
{
    double height = host::WtoF(palette.m_strFL);
    // Takes the whole reference offset off, so the value is the height at the bottom reference: FL
    // 1200 at the top with H 200 gives 1000. For other shapes, or with rawHeightFlag set, the FL
    // is returned as it stands.
    if (PaletteShowsRectangular(palette) && DuctEngine().rawHeightFlag == 0)
        height -= ReferenceOffset(palette.GetHeightReference(), host::WtoF(palette.m_strSizeH));
    return height;
}

std::wstring HeightText(double height, bool roundHalf)
{
    // roundHalf matters only without decimals: 1000.7 then gives "1001" with it and "1000" without
    // it. Otherwise KxComn_RealFormat alone decides the text.
    const int decimals = DuctOptions().realDecimals;
    if (decimals != 0)
        return KxComn_RealFormat(height, decimals, 1);
    // std::lround rounds halves away from zero: -10.5 gives -11.
    const long whole = roundHalf ? std::lround(height) : static_cast<long>(std::trunc(height));
    return host::Format(L"%d", static_cast<int>(whole));
}

bool SelectFLText(CDuctView& palette, const std::wstring& text, int& row)
{
    // Set first, so the caller gets -1 when the list does not exist; m_strFL is then left
    // unchanged too.
    row = -1;
    const host::WindowHandle list = palette.Item(ids::kFLList);
    if (!list.Exists())
        return false;
    row = ctl::FindExact(list, text);
    const bool listed = row >= 0;
    if (!listed) {
        (void)ctl::AddNumber(list, text, DuctOptions().realDecimals);
        // The row is looked up again after the add. If the text is still not found exactly, -1
        // becomes 0 and the first row is selected, while m_strFL takes the text as given.
        row = std::max(ctl::FindExact(list, text), 0);
    }
    ctl::Select(list, row);
    palette.m_strFL = text;
    return listed;
}

}  // namespace tarvo::duct

void DuctCore_GetCenterHeightText(std::wstring& text, CDuctView* palette)
{
    if (palette == nullptr) {
        text.clear();
        return;
    }
    // Rounds to the nearest whole number when no decimals are set, whereas
    // DuctCore_SetCenterHeight and DuctCore_SetRouteHeight cut the fraction off.
    text = tarvo::duct::HeightText(tarvo::duct::CenterHeightValue(*palette), true);
}

void DuctCore_SetCenterHeight(CDuctView* palette, double height, int useGivenH, double givenH)
{
    if (palette == nullptr)
        return;
    // A nonzero useGivenH makes givenH replace the palette's own H, for this calculation only;
    // m_strSizeH is not changed.
    const double ductHeight = useGivenH != 0 ? givenH : host::WtoF(palette->m_strSizeH);
    // Adds what CenterHeightValue takes off: height 1000 at the centre reference with H 300
    // becomes FL 1150.
    if (tarvo::duct::PaletteShowsRectangular(*palette))
        height += ReferenceOffset(palette->GetHeightReference(), ductHeight);
    palette->m_strFL = tarvo::duct::HeightText(height, false);
    DuctCore_SetHeightCombo(palette->m_strFL, palette);
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(kHeightDisplayAfterEngine);
}

// The text is taken by value because DuctCore_SetCenterHeight passes m_strFL itself; the copy
// keeps the wanted height even if the display refresh changes that member.
void DuctCore_SetHeightCombo(std::wstring text, CDuctView* palette)
{
    if (palette == nullptr)
        return;
    const host::WindowHandle list = palette->Item(ids::kFLList);
    int found = -1;
    const bool foundFirst = tarvo::duct::SelectFLText(*palette, text, found);
    // Without the elevation display there is no refresh, so the selection made above stands.
    if (!tarvo::duct::ElevationDisplayOn())
        return;
    palette->UpdateHeightDisplay(kHeightDisplayAfterEngine);
    // The refresh may rewrite the list; a height the list already had is chosen again.
    if (foundFirst) {
        ctl::Select(list, found);
        palette->m_strFL = text;
    }
}

void DuctCore_SetRouteHeight(double height, CDuctView* palette)
{
    // The engine's height is stored before the early return, so it is set even without a palette
    // or when the FL already matches.
    tarvo::duct::DuctEngine().routeHeight = height;
    // An equal FL ends here and announces no selection. The comparison is exact: with no decimals
    // 1000.5 is kept as "1000", so the same height passed again goes through the whole update once
    // more.
    if (palette == nullptr || host::WtoF(palette->m_strFL) == height)
        return;
    palette->m_strFL = tarvo::duct::HeightText(height, false);
    const host::WindowHandle list = palette->Item(ids::kFLList);
    int found = ctl::FindExact(list, palette->m_strFL);
    // AddNumber's result serves as the row to select, so the new text is not searched for again.
    if (found < 0)
        found = ctl::AddNumber(list, palette->m_strFL, 0);
    ctl::Select(list, found);
    // The palette's own selection-change handler of list 406 takes the new FL.
    ctl::AnnounceSelection(palette->Handle(), ids::kFLList, list);
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(kHeightDisplayAfterRouteHeight);
}

void DuctCore_SetHeightRefOverride(int reference)
{
    // Only stored here; the height conversions above take their reference from the palette or
    // their arguments, not from this value.
    tarvo::duct::DuctEngine().heightRefOverride = reference;
}

int DuctCore_GetHeightRefOverride()
{
    return tarvo::duct::DuctEngine().heightRefOverride;
}
