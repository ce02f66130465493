// Plan-geometry routines of the duct route drag and the fitting insertion.
#include "tarvo/duct/core/route_drag_geometry.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plan_directions.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "hostutil/drag/drag_angles.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// A namespace of this file's own, so that its helpers meet no other file's in a unity batch.
namespace tarvo::duct::route_drag_geometry {

constexpr double kRightAngleDeg = 90.0;
constexpr double kHalfTurnDeg = 180.0;
using hostutil::drag::kFullTurnDeg;
// The length of the construction lines the feet of perpendiculars are found with.
constexpr double kConstructionLength = 100.0;
constexpr int kLeftFlush = 1;
constexpr int kRightFlush = 3;
constexpr int kRoutePieceKind = 1;
constexpr int kReducerSymbolKind = 10;
constexpr std::size_t kTextBoxPoints = 5;

double IntoOneTurn(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// The foot on the line a-b of the line through p in the direction directionDeg (both extended);
// false, foot untouched, when the two do not cross.
bool CrossingFrom(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                  double directionDeg, host::Point3d& foot)
{
    return IntersectSegmentsFlat(p, tarvo::duct::PointAlong(p, kConstructionLength, directionDeg),
                                 a, b, foot, 3) == 0;
}

// The shared body of both corner offsets, for a flush side already chosen.
double CornerOffsetForSide(int side, int flag, const host::Point3d& previous,
                           const host::Point3d& joint, const host::Point3d& next,
                           double widthBefore, double widthAfter, host::Point3d& corner,
                           host::Point3d& nextPoint, double& directionDeg)
{
    corner = joint;
    nextPoint = next;
    directionDeg = 0.0;
    if (flag == 0 || !DuctEngine().dragGeometry.sideOffsetOn)
        return 0.0;
    if (side != kLeftFlush && side != kRightFlush)
        return 0.0;
    const double runDeg = tarvo::duct::DirectionFrom(joint, next);
    // The narrower run moves toward the flush side, so that side stays one straight edge.
    const bool growing = widthBefore <= widthAfter;
    const bool turnLeft = (side == kRightFlush) == growing;
    const double shiftDeg = IntoOneTurn(runDeg + (turnLeft ? kRightAngleDeg : -kRightAngleDeg));
    directionDeg = shiftDeg;
    const double shift = std::fabs(widthBefore - widthAfter) / 2.0;
    const host::Point3d movedJoint = tarvo::duct::PointAlong(joint, shift, shiftDeg);
    const host::Point3d movedNext = tarvo::duct::PointAlong(next, shift, shiftDeg);
    host::Point3d crossing;
    if (RootComn_IntersectionLineAndLine(previous, joint, movedJoint, movedNext, crossing) == 0)
        corner = crossing;
    nextPoint = movedNext;
    return shift;
}

}  // namespace tarvo::duct::route_drag_geometry

namespace drag_ops = tarvo::duct::route_drag_geometry;

int DuctCore_GetFlushSide(const tarvo::duct::DuctPaletteModel* palette)
{
    const tarvo::duct::RouteDragGeometry& geometry = tarvo::duct::DuctEngine().dragGeometry;
    if (geometry.storedSideOn)
        return geometry.storedSide;
    return palette != nullptr ? palette->m_nReferenceSide : 2;
}

double DuctCore_CalcCornerOffset(int flag, const host::Point3d& previous,
                                 const host::Point3d& joint, const host::Point3d& next,
                                 double widthBefore, double widthAfter, host::Point3d& corner,
                                 host::Point3d& nextPoint, double& directionDeg)
{
    return drag_ops::CornerOffsetForSide(DuctCore_GetFlushSide(tarvo::duct::CurrentDuctPalette()),
                                         flag, previous, joint, next, widthBefore, widthAfter,
                                         corner, nextPoint, directionDeg);
}

double DuctCore_CalcCornerOffsetBySide(int side, int flag, const host::Point3d& previous,
                                       const host::Point3d& joint, const host::Point3d& next,
                                       double widthBefore, double widthAfter, host::Point3d& corner,
                                       host::Point3d& nextPoint, double& directionDeg)
{
    const int flushSide = side == 2 ? drag_ops::kRightFlush : side == 1 ? drag_ops::kLeftFlush : 0;
    return drag_ops::CornerOffsetForSide(flushSide, flag, previous, joint, next, widthBefore,
                                         widthAfter, corner, nextPoint, directionDeg);
}

double DuctCore_CalcSideCornerOffset(int side, int flag, const host::Point3d& previous,
                                     const host::Point3d& joint, const host::Point3d& next,
                                     double widthBefore, double widthAfter, host::Point3d& corner,
                                     host::Point3d& nextPoint, double& directionDeg)
{
    return DuctCore_CalcCornerOffsetBySide(side, flag, previous, joint, next, widthBefore,
                                           widthAfter, corner, nextPoint, directionDeg);
}

double DuctCore_OffsetForSizeChange(host::Point3d& point, double angleDeg, int type)
{
    const tarvo::duct::FittingSizeSet& sizes = tarvo::duct::DuctEngine().fittingSizeSet;
    const double mainWidth = sizes.widthA;    // W1
    const double secondWidth = sizes.widthB;  // W2
    double shift = 0.0;
    double shiftDeg = 0.0;
    if (mainWidth <= secondWidth) {
        shift = (secondWidth - mainWidth) / 2.0;
        shiftDeg = angleDeg + (type == 2 ? -drag_ops::kRightAngleDeg : drag_ops::kRightAngleDeg);
        if (shift == 0.0)
            return mainWidth;
    } else {
        if (type == 1 || type == 2)
            return mainWidth - secondWidth;
        shift = (mainWidth - secondWidth) / 2.0;
        shiftDeg = angleDeg + drag_ops::kRightAngleDeg;
    }
    point = tarvo::duct::PointAlong(point, shift, DuctCore_Round3(drag_ops::IntoOneTurn(shiftDeg)));
    return 0.0;
}

void DuctCore_ProjectOnPerpendicular(host::Point3d& foot, const host::Point3d& a,
                                     const host::Point3d& b, const host::Point3d& c)
{
    (void)drag_ops::CrossingFrom(a, b, c,
                                 tarvo::duct::DirectionFrom(b, a) + drag_ops::kRightAngleDeg, foot);
}

void DuctCore_ProjectOnPrecedingPiece(int index, const tarvo::duct::DuctPaletteModel* palette,
                                      host::Point3d& point)
{
    if (palette == nullptr || index < 1)
        return;
    const host::ObjectIdList& ids = palette->m_routePieceIds;
    const int count = static_cast<int>(ids.size());
    if (index >= count)
        return;
    const host::ObjectId piece = ids[static_cast<std::size_t>(count - index - 1)];
    const host::ObjectId symbol = ids[static_cast<std::size_t>(count - index)];
    if (DuctCore_GetPartKind(piece) != drag_ops::kRoutePieceKind ||
        DuctCore_GetPartKind(symbol) != drag_ops::kReducerSymbolKind)
        return;
    host::ObjectId pieceId = piece;
    std::vector<host::Point3d> connect;
    if (KxComn_GetConnectPoint(pieceId, connect, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connect.size() < 2)
        return;
    host::Point3d foot = point;
    if (drag_ops::CrossingFrom(
            connect[0], connect[1], point,
            tarvo::duct::DirectionFrom(connect[0], connect[1]) + drag_ops::kRightAngleDeg, foot))
        point = foot;
}

int DuctCore_TestBranchSide(int flag, double incomingDeg, const host::Point3d& branchPoint,
                            const host::Point3d& /*connect1*/, const host::Point3d& /*connect2*/,
                            const host::Point3d& dragPoint)
{
    const double turn = drag_ops::IntoOneTurn(KxComn_C4O5I(
        tarvo::duct::DirectionFrom(branchPoint, dragPoint) + incomingDeg + drag_ops::kHalfTurnDeg));
    const bool inside =
        flag != 0 ? (turn >= drag_ops::kRightAngleDeg && turn < 3 * drag_ops::kRightAngleDeg)
                  : (turn > drag_ops::kRightAngleDeg && turn <= 3 * drag_ops::kRightAngleDeg);
    const tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    const double mainHeight = engine.fittingSizeSet.heightA;
    if (inside)
        return mainHeight == engine.portSizes.height1 ? 1 : 0;
    return mainHeight != engine.portSizes.height2 ? 1 : 0;
}

int DuctCore_ApplyBranchOffset(host::ObjectId piece, int flag, double incomingDeg,
                               host::Point3d& branchPoint, host::Point3d& connect1,
                               host::Point3d& connect2, const host::Point3d& dragPoint)
{
    tarvo::duct::DuctEngineState& engine = tarvo::duct::DuctEngine();
    tarvo::duct::RouteDragGeometry& geometry = engine.dragGeometry;
    std::wstring offsetText;
    (void)DuctCore_GetPartParaValue(piece, L"S2:", offsetText);
    engine.pickedS2 = host::WtoF(offsetText);
    geometry.branchPoints = {branchPoint, branchPoint};
    if (engine.pickedS2 == 0.0)
        return 0;
    const int side =
        DuctCore_TestBranchSide(flag, incomingDeg, branchPoint, connect1, connect2, dragPoint);
    const host::Point3d along = tarvo::duct::PointAlong(
        connect2, drag_ops::kConstructionLength, tarvo::duct::DirectionFrom(branchPoint, connect1));
    (void)DuctCore_PerpendicularDistance(connect2, along, branchPoint, geometry.branchPoints[1], 3);
    if (side == 1) {
        const host::Point3d from = connect2;
        (void)DuctCore_PerpendicularDistance(connect1, branchPoint, from, connect2, 3);
    } else {
        branchPoint = geometry.branchPoints[1];
        const host::Point3d from = connect1;
        (void)DuctCore_PerpendicularDistance(connect2, branchPoint, from, connect1, 3);
    }
    return side;
}

void DuctCore_AlignTextBox(std::vector<host::Point2d>& box, int horizontalMode, int verticalMode,
                           const host::Point3d& textPosition, double angleDeg)
{
    if (box.size() < drag_ops::kTextBoxPoints)
        return;
    constexpr double kAngleSteps = 1e5;  // the angle is kept to 0.00001 degree
    double turnDeg = std::round(drag_ops::IntoOneTurn(angleDeg) * kAngleSteps) / kAngleSteps;
    if (turnDeg >= drag_ops::kFullTurnDeg)
        turnDeg -= drag_ops::kFullTurnDeg;
    double width = box[2].x - box[0].x;
    double height = box[2].y - box[0].y;
    host::Point2d centre(textPosition.x, textPosition.y);
    if (tarvo::duct::DuctEngine().dragGeometry.textBoxVariant) {
        // Clearance boxes of the route-edit engine keep texts readable: an upside-down angle
        // turns the other way round, and the box already stands where the text does.
        centre = box[0];
        const double wholeDeg = KxComn_C4O5I(turnDeg);
        if (wholeDeg > drag_ops::kRightAngleDeg && wholeDeg <= 3 * drag_ops::kRightAngleDeg)
            turnDeg = drag_ops::IntoOneTurn(turnDeg + drag_ops::kHalfTurnDeg);
        width = 0.0;
        height = 0.0;
    }
    if (turnDeg != 0.0) {
        for (std::size_t i = 0; i < drag_ops::kTextBoxPoints - 1; ++i)
            box[i].RotateBy(host::DegToRad(turnDeg), centre);
    }
    double alongShift = 0.0;
    if (horizontalMode == 1)
        alongShift = width / 2.0;
    else if (horizontalMode == 2)
        alongShift = width;
    double acrossShift = 0.0;
    if (verticalMode == 0)
        acrossShift = height;
    else if (verticalMode == 2)
        acrossShift = height / 2.0;
    // Back along the text and down across it; an unturned text shifts along -x and -y exactly.
    host::Vector2d shift(-alongShift, -acrossShift);
    if (turnDeg != 0.0) {
        const double backRad = host::DegToRad(turnDeg + drag_ops::kHalfTurnDeg);
        const double downRad = host::DegToRad(turnDeg + 3 * drag_ops::kRightAngleDeg);
        shift = host::Vector2d(std::cos(backRad), std::sin(backRad)) * alongShift +
                host::Vector2d(std::cos(downRad), std::sin(downRad)) * acrossShift;
    }
    for (std::size_t i = 0; i < drag_ops::kTextBoxPoints - 1; ++i)
        box[i] += shift;
    box[drag_ops::kTextBoxPoints - 1] = box[0];
}
