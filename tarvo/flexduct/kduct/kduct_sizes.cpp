// The flexible-duct engine's current sizes and size attributes.
#include "tarvo/flexduct/kduct/kduct_sizes.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

using tarvo::duct::flex::FlexSize;
using tarvo::duct::flex::KDuctEngine;

// Directions are cut to whole degrees here, so InLine can compare integers exactly and needs no
// tolerance of its own.
int WholeDirection(const host::Point3d& centre, const host::Point3d& arm)
{
    return static_cast<int>(KxComn_C4O5I(RootComn_Get2PointAngle(arm, centre)));
}

// The remainder of a negative number is negative in C++, hence the correction: -90 becomes 270,
// and 450 becomes 90.
int Normalised(int degrees)
{
    const int d = degrees % 360;
    return d < 0 ? d + 360 : d;
}

// An arm pointing the opposite way counts as in line too: for a reference of 270, both 270 and 90
// (450 less 360) pass.
bool InLine(int arm, int reference)
{
    return Normalised(arm) == Normalised(reference) ||
           Normalised(arm) == Normalised(reference + 180);
}

// 1 when arm 1 lies in line with arm 3, 2 when (only) arm 2 does, else 0.
int ArmInLine(const host::Point3d& centre, const host::Point3d& arm1, const host::Point3d& arm2,
              const host::Point3d& arm3)
{
    const int reference = WholeDirection(centre, arm3);
    if (InLine(WholeDirection(centre, arm1), reference))
        return 1;
    if (InLine(WholeDirection(centre, arm2), reference))
        return 2;
    return 0;
}

// Takes value as the engine's size; before the route's first accepted point also as the shown
// size and its box text. True when the shown size changed.
bool TakeSize(int value, int& engine, int& shown, std::wstring* boxText, bool updateShown)
{
    // A size below 1 counts as not set and leaves the engine's size, the shown size and the box
    // text alone.
    if (value < 1)
        return false;
    engine = value;
    if (!updateShown)
        return false;
    // From here the result is true even if value equals the size already shown. A null boxText
    // skips only the text.
    shown = value;
    if (boxText != nullptr)
        *boxText = host::Format(L"%d", value);
    return true;
}

void MoveAlong(host::Point3d& point, double distance, double angleDeg)
{
    // Brings the angle into 0 to 360 before the change to radians, as callers pass sums such as 0
    // - 90, which becomes 270.
    double a = std::fmod(angleDeg, 360.0);
    if (a < 0.0)
        a += 360.0;
    // The point is both the start of the move and its result.
    RootComn_PointRotation3(point, distance, a * std::numbers::pi / 180.0, point);
}

// text, or the engine's value when it differs from the text's number.
std::wstring TextOrEngine(const std::wstring& text, int engine)
{
    // A text whose number matches is kept exactly as typed: "200" stays for 200, while an engine
    // value of 250 writes "250".
    return host::WtoI(text) == engine ? text : host::Format(L"%d", engine);
}

}  // namespace

void KDuctCore_SelectRunSize(CKDuctView* palette, const host::Point3d& centre,
                             const host::Point3d& arm1, const host::Point3d& arm2,
                             const host::Point3d& arm3)
{
    tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    // All three sizes are compared, so runs that differ in diameter alone still go on to the
    // choice.
    if (state.runA == state.runB)
        return;
    const int inLine = ArmInLine(centre, arm1, arm2, arm3);
    if (inLine == 0)
        return;
    const FlexSize run = inLine == 1 ? state.runA : state.runB;
    // The route-start counter is the duct engine's, shared by both engines.
    const bool beforeFirstPoint = tarvo::duct::DuctEngine().route.StartPhase < 1;
    // The engine's size is taken even after the first point; only the shown size and box text
    // depend on beforeFirstPoint. Without a palette the shown size is still updated.
    const bool widthShown = TakeSize(run.width, state.current.width, state.shown.width,
                                     palette ? &palette->m_strSizeW : nullptr, beforeFirstPoint);
    // Kept in its own variable so that the call always runs; joined to the width call by ||, it
    // would be skipped whenever the width was shown.
    const bool heightShown = TakeSize(run.height, state.current.height, state.shown.height,
                                      palette ? &palette->m_strSizeH : nullptr, beforeFirstPoint);
    (void)TakeSize(run.diameter, state.current.diameter, state.shown.diameter,
                   palette ? &palette->m_strSizeD : nullptr, beforeFirstPoint);
    // A change of diameter alone leaves the area as it is. The cast comes before the product, so
    // the multiplication is done in double and cannot overflow an int.
    if (widthShown || heightShown)
        state.crossSectionArea = static_cast<double>(run.width) * run.height;
}

int KDuctCore_GetBranchSide(const host::Point3d& centre, const host::Point3d& arm1,
                            const host::Point3d& arm2, const host::Point3d& arm3)
{
    const int type = KDuctEngine().branchType;
    // The two arms give mirrored answers: with branch type 1, arm 1 in line gives 2 and arm 2
    // gives 1, and type 2 reverses both. Other branch types give 0.
    switch (ArmInLine(centre, arm1, arm2, arm3)) {
        case 1:
            return type == 1 ? 2 : type == 2 ? 1 : 0;
        case 2:
            return type == 1 ? 1 : type == 2 ? 2 : 0;
        default:
            return 0;
    }
}

int KDuctCore_GetHeightRefOffset(const CKDuctView& palette)
{
    tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    int c = 0;
    if (state.current.height != state.shown.height) {
        // Shown 300 against engine 200 gives c = 50 and a return of -50; height reference 1 turns
        // these into -50 and 50. An odd difference loses its half: 105 gives 52.
        c = (state.shown.height - state.current.height) / 2;
        const int reference = CKDuctView_GetKindNumber(palette);
        if (reference == 1)
            c = -c;
        else if (reference == 2)
            c = 0;
    }
    // Stored on every call, so equal heights clear an offset left by an earlier one. The stored
    // value and the returned one have opposite signs.
    state.heightRefOffset = c;
    return -c;
}

void KDuctCore_OffsetByHeightChange(host::Point3d& point, double angleDeg, int sideType)
{
    const tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    // The absolute value makes the side depend on sideType alone, not on which height is larger. A
    // difference of 1 halves to 0 and moves nothing.
    const int d = std::abs(state.current.height - state.shown.height) / 2;
    if (d != 0)
        MoveAlong(point, d, sideType == 2 ? angleDeg - 90.0 : angleDeg + 90.0);
}

void KDuctCore_OffsetByWidthChange(host::Point3d& point, double angleDeg, int sideType)
{
    const tarvo::duct::flex::KDuctEngineState& state = KDuctEngine();
    if (state.current.width < state.shown.width) {
        if (sideType == 1 || sideType == 2)
            return;
        MoveAlong(point, (state.shown.width - state.current.width) / 2, angleDeg + 90.0);
        return;
    }
    // Also reached with equal widths, when the distance is 0. Engine 500 against shown 400 at
    // angle 0 moves the point 50 along 90, or along -90 for side type 2.
    MoveAlong(point, (state.current.width - state.shown.width) / 2,
              sideType == 2 ? angleDeg - 90.0 : angleDeg + 90.0);
}

int KDuctCore_SetDiameterAttr(const CKDuctView& palette, const CAttributeData& data,
                              host::StringList& attrs)
{
    (void)data.SetAtAtt(&attrs, L"S120",
                        TextOrEngine(palette.m_strSizeD, KDuctEngine().current.diameter));
    // The return is 0 whatever SetAtAtt reports, here and in the three writers below, so it tells
    // a caller nothing about success.
    return 0;
}

int KDuctCore_SetSizeAttrs(const CKDuctView& palette, const CAttributeData& data,
                           host::StringList& attrs)
{
    const FlexSize& current = KDuctEngine().current;
    (void)data.SetAtAtt(&attrs, L"S121", TextOrEngine(palette.m_strSizeW, current.width));
    (void)data.SetAtAtt(&attrs, L"S122", TextOrEngine(palette.m_strSizeH, current.height));
    return 0;
}

int KDuctCore_SetSizeAttrsTurned(const CKDuctView& palette, const CAttributeData& data,
                                 host::StringList& attrs)
{
    // Text and engine value change places together: width 400 and height 200 write S121 = 200 and
    // S122 = 400.
    const FlexSize& current = KDuctEngine().current;
    (void)data.SetAtAtt(&attrs, L"S121", TextOrEngine(palette.m_strSizeH, current.height));
    (void)data.SetAtAtt(&attrs, L"S122", TextOrEngine(palette.m_strSizeW, current.width));
    return 0;
}

// The engine's sizes are not consulted: with 400 in the W box and an engine width of 300 this
// writes 400, where KDuctCore_SetSizeAttrs writes 300.
int KDuctCore_SetSizeAttrsFromPalette(const CKDuctView& palette, const CAttributeData& data,
                                      host::StringList& attrs)
{
    (void)data.SetAtAtt(&attrs, L"S121", palette.m_strSizeW);
    (void)data.SetAtAtt(&attrs, L"S122", palette.m_strSizeH);
    return 0;
}
