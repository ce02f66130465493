// The tee, cross and elbow entries of the route drag preview and the parts tables they name.
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"

#include "tarvo/duct/core/plan_directions.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_cross_elbow_redraw.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

namespace res = tarvo::res;
using host::Point3d;

constexpr wchar_t kTrapezoidElbowCode[] = L"LJD120T";

using tarvo::duct::DirectionFrom;

// The pattern of gaps decides, not which arm is the branch, so a tee drawn with its arms in
// another order gets the same answer.
bool IsRightAngledTee(double arm1Deg, double arm2Deg, double branchDeg)
{
    // The angles go in as whole degrees, which is why the gaps can be compared with == below. A
    // branch at 91 between arms at 0 and 180 gives gaps of 91, 89 and 180 and does not count as
    // right-angled.
    double g1 = 0.0, g2 = 0.0, g3 = 0.0;
    (void)DuctCore_OrderLegAngles(KxComn_C4O5I(arm1Deg), KxComn_C4O5I(arm2Deg),
                                  KxComn_C4O5I(branchDeg), g1, g2, g3);
    // The straight run's gap of 180 may come first, second or third, depending on where arm 1
    // lies. Arms at 0 and 180 with the branch at 90 give 90, 90, 180; arms at 180 and 0 with the
    // same branch give 180, 90, 90.
    return (g1 == 180 && g2 == 90 && g3 == 90) || (g1 == 90 && g2 == 180 && g3 == 90) ||
           (g1 == 90 && g2 == 90 && g3 == 180);
}

std::wstring Text(unsigned id)
{
    return tarvo::LoadText(id);
}

}  // namespace

std::wstring DuctCore_TeeTableName(const DuctRedrawPalette& palette, double arm1Deg, double arm2Deg,
                                   double branchDeg, int branchMode, int tableFlag)
{
    const bool rightAngled = IsRightAngledTee(arm1Deg, arm2Deg, branchDeg);
    // Round duct is settled first, so the drag mode, branch mode and collar flag have a say only
    // for rectangular duct.
    if (palette.rectangular == 0)
        return Text(rightAngled ? res::kTableTPiece : res::kTableYPiece);
    if (palette.dragMode == 0)
        return Text(tableFlag == 0 ? res::kTableMountedBranch : res::kTableTCollar);
    // Mode 2 alone is not enough: off right angles it falls through to the side branch table, as
    // the other modes do.
    if (branchMode == 2 && rightAngled)
        return Text(res::kTableBothSideBranch);
    return Text(res::kTableSideBranch);
}

std::wstring DuctCore_ElbowTableName(int rectangular, int typeNumber, double turnDeg)
{
    // The tests below compare exactly, and subtracting two rounded directions can leave a tiny
    // residue. Rounding again turns 89.99999999 into 90.0, so the right-angle test holds.
    const double m = DuctCore_Round3(turnDeg);
    // The turn is an absolute difference of directions, so one corner can show up as either of two
    // values: legs at 10 and 100 give 90, legs at 10 and 280 give 270.
    const bool rightAngle = m == 90.0 || m == 270.0;
    // The turn is measured between the legs, not as the bend of the duct: legs at 0 and 135 make a
    // 45-degree bend. Any turn other than 135 or 225, such as 120, takes the 90-degree table.
    const unsigned byTurn = m == 135.0 || m == 225.0 ? res::kTableElbow45 : res::kTableElbow90;
    if (rectangular == 0)
        return Text(typeNumber == 1 || typeNumber == 2 ? res::kTableElbow : byTurn);
    // Tested before the elbow code, so on such a route the chosen elbow program has no influence
    // on the table.
    if (tarvo::duct::DuctEngine().busDuctRoute != 0)
        return Text(rightAngle ? res::kTableInnerElbow : byTurn);
    const std::wstring& code = tarvo::duct::DuctOptions().elbowCode;
    // Decided before the angle is looked at: this program keeps its own table at every turn.
    if (host::EqualCaseless(code, kTrapezoidElbowCode))
        return Text(res::kTableTrapezoidDuct);
    // With an empty code a right angle goes on to the last line and gets the 90-degree elbow table
    // instead.
    if (!code.empty() && rightAngle)
        return Text(res::kTableInnerElbow);
    return Text(byTurn);
}

namespace tarvo::duct::plan {

int DrawTeePreviewAlong(host::Entity* preview, const DuctRedrawPalette& palette,
                        const Point3d& centre, const double (&armDeg)[3], Point3d& out1,
                        Point3d& out2, Point3d& out3, int doubleLine, int typeNumber,
                        int transition, int branchMode, std::wstring* tableName, int tableFlag)
{
    // Seeded with the caller's points because the redraw sets only x and y and sets nothing when
    // it fails. Copying all three back afterwards therefore keeps each z, and keeps the whole
    // point on failure.
    Point3d ends[3] = {out1, out2, out3};
    const double noOffsets[3] = {0.0, 0.0, 0.0};
    const int result = DuctCore_RedrawTeeBlock(
        preview, palette.rectangular, palette.dragMode, palette.dragValue, centre, armDeg, ends, 0,
        noOffsets, doubleLine, typeNumber, transition, branchMode);
    out1 = ends[0];
    out2 = ends[1];
    out3 = ends[2];
    // The name depends on the palette and the angles alone, so it is set whatever the redraw
    // returned; callers must check the result separately.
    if (tableName != nullptr)
        *tableName = DuctCore_TeeTableName(palette, armDeg[0], armDeg[1], armDeg[2], branchMode,
                                           tableFlag);
    return result;
}

}  // namespace tarvo::duct::plan

int DuctCore_DrawTeePreview(host::Entity* preview, const DuctRedrawPalette& palette,
                            const Point3d& arm1, const Point3d& centre, const Point3d& arm2,
                            const Point3d& branch, Point3d& out1, Point3d& out2, Point3d& out3,
                            int doubleLine, int typeNumber, int transition, int branchMode,
                            std::wstring* tableName, int tableFlag)
{
    // The order is fixed: run arms at 0 and 1, branch at 2. The redraw returns its ends by the
    // same index, so out3 belongs to the branch.
    const double armDeg[3] = {DirectionFrom(centre, arm1), DirectionFrom(centre, arm2),
                              DirectionFrom(centre, branch)};
    return tarvo::duct::plan::DrawTeePreviewAlong(preview, palette, centre, armDeg, out1, out2,
                                                  out3, doubleLine, typeNumber, transition,
                                                  branchMode, tableName, tableFlag);
}

int DuctCore_DrawTeePreviewAtHopper(host::Entity* preview, const DuctRedrawPalette& palette,
                                    const Point3d& arm1, const Point3d&, const Point3d& base,
                                    const Point3d& arm2, const Point3d& cursor, int doubleLine,
                                    int typeNumber, int branchMode, std::wstring* tableName)
{
    // The redraw needs somewhere to put the arm ends, but this entry does not hand them on.
    Point3d out1, out2, out3;
    return DuctCore_DrawTeePreview(preview, palette, arm1, base, arm2, cursor, out1, out2, out3,
                                   doubleLine, typeNumber, 0, branchMode, tableName, 0);
}

void DuctCore_DrawCrossPreview(host::Entity* preview, const DuctRedrawPalette& palette,
                               const Point3d& previous, const Point3d& corner, const Point3d& next,
                               const Point3d& branch1, const Point3d& branch2, Point3d (&outs)[4],
                               int doubleLine, int typeNumber)
{
    // Each direction is taken outward from the corner, and outs[i] receives the end of the arm at
    // armDeg[i]: previous, next, branch1, branch2.
    const double armDeg[4] = {DirectionFrom(corner, previous), DirectionFrom(corner, next),
                              DirectionFrom(corner, branch1), DirectionFrom(corner, branch2)};
    (void)DuctCore_RedrawCrossBlock(preview, palette.rectangular, palette.dragMode,
                                    palette.dragValue, corner, armDeg, outs, doubleLine,
                                    typeNumber);
}

int DuctCore_DrawElbowPreview(host::Entity* preview, const DuctRedrawPalette& palette,
                              const Point3d& farPoint, const Point3d& corner,
                              const Point3d& endPoint, Point3d& out1, Point3d& out2,
                              int doubleLine, int typeNumber, std::wstring* tableName)
{
    // Both directions are rounded before use, so the drawn elbow and the table name start from the
    // same values.
    const double arm1Deg = DuctCore_Round3(DirectionFrom(corner, farPoint));
    const double arm2Deg = DuctCore_Round3(DirectionFrom(corner, endPoint));
    const int result =
        DuctCore_RedrawElbowBlock(preview, palette.rectangular, palette.dragMode,
                                  palette.dragValue, arm1Deg, arm2Deg, out1, out2, doubleLine,
                                  typeNumber);
    // The absolute difference makes the name independent of which leg is given first. It is not
    // reduced to 180 or less, so the table function has to accept 270 and 225 beside 90 and 135.
    if (tableName != nullptr)
        *tableName =
            DuctCore_ElbowTableName(palette.rectangular, typeNumber, std::fabs(arm1Deg - arm2Deg));
    return result;
}
