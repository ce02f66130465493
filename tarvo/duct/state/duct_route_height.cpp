// The route height conventions of the duct palette's model.
#include "tarvo/duct/state/duct_route_height.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>
#include <utility>

namespace {

using tarvo::duct::kHeightDisplayAfterEngine;
using tarvo::duct::kHeightDisplayAfterRouteHeight;
using tarvo::duct::kReferenceCentre;
using tarvo::duct::kReferenceTop;

// What the reference adds to the stored height to give the FL: H at the top, H/2 at the centre,
// nothing at the bottom (or without a reference).
double ReferenceOffset(int reference, double ductHeight)
{
    // With H 300 and a stored bottom of 2500, the FL is 2800 at the top, 2650 at the centre and
    // 2500 at the bottom.
    if (reference == kReferenceTop)
        return ductHeight;
    if (reference == kReferenceCentre)
        return ductHeight / 2.0;
    // Reference 0, which ReferenceOfText gives for an unknown text, ends here and so counts as the
    // bottom.
    return 0.0;
}

}  // namespace

namespace tarvo::duct {

std::wstring PaletteShapeName(const DuctPaletteModel& palette)
{
    return ShownDivision(palette);
}

bool PaletteShowsRectangular(const DuctPaletteModel& palette)
{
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
    return 0;
}

double ConvertFLForReference(double fl, double sectionHeight, int oldReference, int newReference)
{
    // Goes by way of the bottom: FL 2800 at the top with H 300 gives 2500, then 2650 at the
    // centre.
    return fl - ReferenceOffset(oldReference, sectionHeight) +
           ReferenceOffset(newReference, sectionHeight);
}

bool ElevationDisplayOn()
{
    const DuctOptionSwitches& options = DuctOptions();
    return options.rvmVariant || options.elRoute;
}

double CenterHeightValue(const DuctPaletteModel& palette)
{
    double height = host::WtoF(palette.m_strFL);
    // Round ducts skip the subtraction because their FL already is the stored centre height; a
    // non-zero raw flag skips it for rectangular ones too.
    if (PaletteShowsRectangular(palette) && DuctEngine().rawHeightFlag == 0)
        height -= ReferenceOffset(palette.GetHeightReference(), host::WtoF(palette.m_strSizeH));
    return height;
}

std::wstring HeightText(double height, bool roundHalf)
{
    const int decimals = DuctOptions().realDecimals;
    // With decimals set, roundHalf has no effect; it only decides how whole numbers are formed.
    if (decimals != 0)
        return KxComn_RealFormat(height, decimals, 1);
    // std::lround rounds halves away from zero: -10.5 gives -11.
    const long whole = roundHalf ? std::lround(height) : static_cast<long>(std::trunc(height));
    // Cutting turns 2650.5 into 2650 and -10.5 into -10. The cast gives %d the int it reads,
    // whatever the width of long.
    return host::Format(L"%d", static_cast<int>(whole));
}

}  // namespace tarvo::duct

void DuctCore_GetCenterHeightText(std::wstring& text, tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr) {
        text.clear();
        return;
    }
    text = tarvo::duct::HeightText(tarvo::duct::CenterHeightValue(*palette), true);
}

void DuctCore_SetCenterHeight(tarvo::duct::DuctPaletteModel* palette, double height, int useGivenH,
                              double givenH)
{
    if (palette == nullptr)
        return;
    // The flag decides, not the value, so a given height of 0 is used as 0 and does not fall back
    // to the palette's H.
    const double ductHeight = useGivenH != 0 ? givenH : host::WtoF(palette->m_strSizeH);
    if (tarvo::duct::PaletteShowsRectangular(*palette))
        height += ReferenceOffset(palette->GetHeightReference(), ductHeight);
    // With 0 decimals the half is cut here and regained on reading: stored 2500 with H 301 at the
    // centre gives 2650.5, written 2650; DuctCore_GetCenterHeightText then gets 2499.5 and rounds
    // it to 2500.
    palette->m_strFL = tarvo::duct::HeightText(height, false);
    DuctCore_SetHeightCombo(palette->m_strFL, palette);
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(kHeightDisplayAfterEngine);
}

// The text is taken by value because callers pass the model's own m_strFL, which may change during
// the call; the copy still holds the wanted height when it is written back below.
void DuctCore_SetHeightCombo(std::wstring text, tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return;
    int found = -1;
    const bool listed = palette->ShowHeight(text, found);
    if (!tarvo::duct::ElevationDisplayOn())
        return;
    palette->UpdateHeightDisplay(kHeightDisplayAfterEngine);
    // The refresh may rewrite the list; a height the list already had is chosen again.
    if (listed) {
        palette->m_flList.Choose(found);
        palette->m_strFL = text;
        palette->ShowHeightList();
    }
}

void DuctCore_SetRouteHeight(double height, tarvo::duct::DuctPaletteModel* palette)
{
    // Set before the early return, so the engine gets the height even without a palette or when
    // the FL already shows it.
    tarvo::duct::DuctEngine().routeHeight = height;
    // Compares numbers, not texts, so an FL written 2500.0 equals 2500 and keeps its form, list
    // row and display.
    if (palette == nullptr || host::WtoF(palette->m_strFL) == height)
        return;
    palette->m_strFL = tarvo::duct::HeightText(height, false);
    tarvo::duct::DuctPaletteList& list = palette->m_flList;
    int found = list.FindExact(palette->m_strFL);
    // AddNumber's row replaces the negative search result, so the choice below falls on the new
    // entry.
    if (found < 0)
        found = list.AddNumber(palette->m_strFL, 0);
    list.Choose(found);
    // The model's text and list row must be set by now, since the window shows that list and then
    // takes it as a user's choice.
    if (palette->m_pDisplay != nullptr)
        palette->m_pDisplay->ShowRouteHeight();
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(kHeightDisplayAfterRouteHeight);
}

void DuctCore_SetHeightRefOverride(int reference)
{
    // Held in the engine state rather than in a palette, so it applies whichever model is in use;
    // 0 hands the choice back to the palette's reference.
    tarvo::duct::DuctEngine().heightRefOverride = reference;
}

int DuctCore_GetHeightRefOverride()
{
    return tarvo::duct::DuctEngine().heightRefOverride;
}
