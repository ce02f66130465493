// The duct palette kept in step with the route being dragged from a piece or a part.
#include "tarvo/duct/core/palette_feedback.h"

#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

using tarvo::duct::DuctEngine;
using tarvo::duct::DuctEngineState;

// The height display mode that takes the FL text as it stands into the list.
constexpr int kHeightDisplayOfFLText = 7;

// One set of port sizes as the run through a connection point gives them.
struct RunSizes {
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
};

// Data written to the controls, the FL list chosen again.
void RefreshPalette(tarvo::duct::DuctPaletteModel& palette)
{
    palette.ShowModelValues();
    palette.SelectHeightCombo();
}

// A size as the palette shows it: whole numbers cut toward zero, or the decimals setting.
std::wstring SizeText(double value)
{
    return tarvo::duct::HeightText(value, false);
}

double WholeDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return KxComn_C4O5I(RootComn_Get2PointAngle(to, from));
}

// What the reference adds to the bottom of a duct of height h: h at the top, h/2 at the centre,
// nothing at the bottom (other references count as the bottom).
double ReferenceRise(int reference, double height)
{
    if (reference == tarvo::duct::kReferenceTop)
        return height;
    if (reference == tarvo::duct::kReferenceCentre)
        return height / 2.0;
    return 0.0;
}

// The run's sizes into the route's second sizes and, while the route follows, its main sizes and
// the palette. The tests are the ports' own (testWidth, testHeight, testDiameter). Whether
// anything was shown.
bool TakeRun(tarvo::duct::DuctPaletteModel& palette, const RunSizes& run, double testWidth,
             double testHeight, double testDiameter)
{
    DuctEngineState& engine = DuctEngine();
    tarvo::duct::FittingSizeSet& sizes = engine.fittingSizeSet;
    const bool follows = engine.sizeChangeMarker <= 0;
    // One size: always the second size, the main size and the palette's text while it follows.
    const auto take = [&](double test, double value, double& second, double& main,
                          std::wstring& text) {
        if (test <= 0.0)
            return false;
        second = value;
        if (!follows)
            return false;
        main = value;
        text = SizeText(value);
        return true;
    };
    const bool shownWidth =
        take(testWidth, run.width, sizes.widthB, sizes.widthA, palette.m_strSizeW);
    const bool shownHeight =
        take(testHeight, run.height, sizes.heightB, sizes.heightA, palette.m_strSizeH);
    const bool shownSide = shownWidth || shownHeight;
    if (shownSide)
        engine.route.PieceArea = run.height * run.width;
    const bool shownDiameter =
        take(testDiameter, run.diameter, sizes.diameterB, sizes.diameterA, palette.m_strSizeD);
    if (shownDiameter)
        RefreshPalette(palette);
    return shownSide || shownDiameter;
}

}  // namespace

void DuctCore_TakeArmSizes(tarvo::duct::DuctPaletteModel* palette, const host::Point3d& joint,
                           const host::Point3d& first, const host::Point3d& second,
                           const host::Point3d& drag)
{
    if (palette == nullptr)
        return;
    const tarvo::duct::FittingPortSizes& ports = DuctEngine().portSizes;
    if (ports.width1 == ports.width2 && ports.height1 == ports.height2 &&
        ports.diameter1 == ports.diameter2)
        return;
    const double firstDeg = WholeDirectionDeg(joint, first);
    const double secondDeg = WholeDirectionDeg(joint, second);
    const double dragDeg = WholeDirectionDeg(joint, drag);
    const double backDeg = KXComn_AngleAptitude(dragDeg + 180.0);
    const auto along = [&](double armDeg) { return armDeg == dragDeg || armDeg == backDeg; };

    bool shown = false;
    if (along(firstDeg)) {
        shown = TakeRun(*palette, {ports.width1, ports.height1, ports.diameter1}, ports.width1,
                        ports.height1, ports.diameter1);
    } else if (along(secondDeg)) {
        // The fourth set is tested by its own width but by the third set's height and diameter.
        shown = TakeRun(*palette, {ports.width2, ports.height2, ports.diameter2}, ports.width2,
                        ports.height1, ports.diameter1);
    }
    if (shown)
        RefreshPalette(*palette);
}

int DuctCore_UpdateBranchLevel(tarvo::duct::DuctPaletteModel* palette, int flag, double incomingDeg,
                               const host::Point3d& point, const host::Point3d& /*first*/,
                               const host::Point3d& /*second*/, const host::Point3d& drag)
{
    if (palette == nullptr)
        return 0;
    DuctEngineState& engine = DuctEngine();
    const double branchDeg = KXComn_AngleAptitude(
        KxComn_C4O5I(RootComn_Get2PointAngle(drag, point) + incomingDeg + 180.0));
    const bool straightOn = flag != 0 ? (branchDeg >= 90.0 && branchDeg < 270.0)
                                      : (branchDeg > 90.0 && branchDeg <= 270.0);
    const int reference = palette->GetHeightReference();
    const double mainHeight = engine.fittingSizeSet.heightA;  // H1
    const double thirdHeight = engine.portSizes.height1;      // H3
    const double fourthHeight = engine.portSizes.height2;     // H4
    const double baseLevel = engine.dragState.startHeight;
    int result = 0;
    if (straightOn) {
        engine.dragState.currentHeight = baseLevel + ReferenceRise(reference, mainHeight);
        const bool differs = mainHeight != thirdHeight;
        engine.heightRefOffset = differs ? (thirdHeight - mainHeight) / 2.0 : 0.0;
        result = differs ? 0 : 1;
    } else {
        // b: how far the branch's bottom lies below the base, less the route's further size S.
        const double drop = std::fabs(fourthHeight - thirdHeight) / 2.0 - engine.routeSizeA;
        engine.dragState.currentHeight = baseLevel - drop + ReferenceRise(reference, mainHeight);
        const bool differs = mainHeight != fourthHeight;
        engine.heightRefOffset = differs ? (mainHeight - fourthHeight) / 2.0 : 0.0;
        result = differs ? 1 : 0;
    }
    RefreshPalette(*palette);
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(tarvo::duct::kHeightDisplayAfterEngine);
    return result;
}

void DuctCore_SetPaletteHeightText(tarvo::duct::DuctPaletteModel* palette, const std::wstring& text)
{
    if (palette == nullptr)
        return;
    palette->m_strFL = text;
    RefreshPalette(*palette);
    if (tarvo::duct::ElevationDisplayOn())
        palette->UpdateHeightDisplay(kHeightDisplayOfFLText);
}

void DuctCore_SetPaletteHeightFromPart(tarvo::duct::DuctPaletteModel* palette, host::ObjectId part)
{
    if (palette == nullptr)
        return;
    std::wstring shape = DuctCore_GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = DuctCore_GetValueAttID(part, L"S041");
    const double level = host::WtoF(DuctCore_GetValueAttID(part, L"S401"));
    double shown = 0.0;
    if (shape == L"KAKU") {
        shown = level + host::WtoF(DuctCore_GetValueAttID(part, L"S122")) / 2.0;
    } else if (shape == L"MARU") {
        // S401 of a round part is its centre: the palette's reference moves it by half the
        // diameter up (top), not at all (centre) or down (bottom, and any other reference).
        const double halfDiameter = host::WtoF(palette->m_strSizeH) / 2.0;
        const int reference = palette->GetHeightReference();
        shown = reference == tarvo::duct::kReferenceTop      ? level + halfDiameter
                : reference == tarvo::duct::kReferenceCentre ? level
                                                             : level - halfDiameter;
    } else {
        return;
    }
    palette->m_strFL = tarvo::duct::HeightText(shown, true);
    int row = -1;
    (void)palette->ShowHeight(palette->m_strFL, row);
}
