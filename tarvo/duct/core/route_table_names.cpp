// Parts-table names of duct fittings.
#include "tarvo/duct/core/route_table_names.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <cmath>

namespace {

namespace res = tarvo::res;

constexpr wchar_t kTrapezoidElbowCode[] = L"LJD120T";

// The common end of the choosers. A null name skips loading the text and still returns 0.
int Choose(unsigned textId, std::wstring* name)
{
    if (name != nullptr)
        *name = tarvo::LoadText(textId);
    return 0;
}

bool IsBusDuctRoute()
{
    return tarvo::duct::DuctPaletteGlobals().busDuctMode == 1;
}

// The comparison is exact, so 134.999 is no match. Both values are needed because the difference
// is not folded to 180 or less: legs at 10 and 235 give 225, the same bend as 135.
bool IsHalfRightTurn(double d)
{
    return d == 135.0 || d == 225.0;
}

}  // namespace

int DuctCore_GetElbowTableName(int flag, double angleA, double angleB, std::wstring* name,
                               int elbowKind)
{
    // Only the sign is dropped, without wrapping at 360: legs at 350 and 80 give 270 although they
    // stand 90 apart, which is why the tests below accept both 90 and 270.
    const double d = std::fabs(angleA - angleB);
    if (flag == 0) {
        if (elbowKind == 1 || elbowKind == 2)
            return Choose(res::kTableElbow, name);
        return Choose(IsHalfRightTurn(d) ? res::kTableElbow45 : res::kTableElbow90, name);
    }
    // Decided before the elbow code is read, so the code has no influence on a bus-duct route.
    if (IsBusDuctRoute())
        return Choose(IsHalfRightTurn(d) ? res::kTableElbow45 : res::kTableInnerElbow, name);
    // The current elbow code of the route (the trapezoid elbow when TRAPEZOID_ELBOW is on).
    const std::wstring& code = tarvo::duct::DuctOptions().elbowCode;
    const bool trapezoid = host::EqualCaseless(code, kTrapezoidElbowCode);
    // Comes before the general rules because a current code moves right-angle elbows to the
    // inner-elbow table. With no code, a difference of 90 falls through to the last line and gives
    // the 90-degree table.
    if (!code.empty() && (d == 90.0 || d == 270.0))
        return Choose(trapezoid ? res::kTableTrapezoidDuct : res::kTableInnerElbow, name);
    // Catches the trapezoid code at the remaining angles, so a difference of 135 gives the
    // trapezoid table and not the 45-degree one.
    if (trapezoid)
        return Choose(res::kTableTrapezoidDuct, name);
    return Choose(IsHalfRightTurn(d) ? res::kTableElbow45 : res::kTableElbow90, name);
}

int DuctCore_GetBranchTableName(int mounted, int oneSided, int collar, int /*kind*/, double angle1,
                                double angle2, double angle3, std::wstring* name)
{
    if (mounted != 0)
        return Choose(oneSided != 0 ? res::kTableSideBranch : res::kTableMountedBranch, name);
    if (collar != 0)
        return Choose(res::kTableTCollar, name);
    // The gaps between the legs counter-clockwise from the first (the legs rounded half up).
    double g1 = 0.0, g2 = 0.0, g3 = 0.0;
    (void)DuctCore_OrderLegAngles(angle1, angle2, angle3, g1, g2, g3);
    // A T piece has two legs in line and the third square to them, in whichever order the legs
    // come. Legs at 0, 90 and 180 give gaps 90, 90 and 180, a T; legs at 0, 120 and 240 give three
    // gaps of 120, a Y. The exact comparison relies on the gaps being whole degrees.
    const bool tPiece = (g1 == 180 && g2 == 90 && g3 == 90) ||
                        (g1 == 90 && g2 == 180 && g3 == 90) || (g1 == 90 && g2 == 90 && g3 == 180);
    return Choose(tPiece ? res::kTableTPiece : res::kTableYPiece, name);
}

int DuctCore_GetCrossTableName(int flag, std::wstring* name)
{
    return Choose(flag != 0 ? res::kTableThreeWayBranch : res::kTableCross, name);
}

int DuctCore_GetReducerTableName(int flag, std::wstring* name)
{
    // The transition choice counts only while the slope disposition is active. Choice 0 then turns
    // only the flag-clear case into a transition, choice 2 only the flag-set case, and choice 1
    // both.
    const tarvo::duct::SlopeDisposition& slope = tarvo::duct::DuctEngine().slopeDisposition;
    if (flag != 0)
        return Choose(slope.active && slope.transitionChoice != 0 ? res::kTableRectToRound
                                                                  : res::kTableEnlargeReduce,
                      name);
    return Choose(
        slope.active && slope.transitionChoice != 2 ? res::kTableRoundToRect : res::kTableReducer,
        name);
}

int DuctCore_GetRouteJointTableName(int /*flag*/, std::wstring* name)
{
    return Choose(res::kTableRouteJoint, name);
}

int DuctCore_GetSOffsetTableName(int flag, std::wstring* name)
{
    // The flag-clear case shares its table with the plain reducer.
    return Choose(flag != 0 ? res::kTableVerticalOffset : res::kTableReducer, name);
}

int DuctCore_GetTransitionTableName(int flag, std::wstring* name)
{
    return Choose(flag != 0 ? res::kTableRoundToRect : res::kTableRectToRound, name);
}
