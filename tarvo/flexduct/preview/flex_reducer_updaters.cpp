// The reducer updaters: a reducer (plain or of the HI form) behind a cross made from a tee, a tee
// made from an elbow, a tee or an elbow on a route piece. Piece 0 is the junction or elbow,
// piece 1 the edge piece, piece 2 its edge line (real lengths only), then the reducer.
#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_connect_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_hopper.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "host/geom/angles.h"

#include <cmath>
#include <vector>

namespace tarvo::flexduct::preview {
namespace {

constexpr int kPlainReducer = 0;
constexpr int kHiReducer = 3;
// Fixed symbol lengths behind a junction, before the symbol scale.
constexpr double kReducerSymbolDistance = 169.282032303;  // 138.564064606 x 0.5 + 100
constexpr double kCrossReducerArm = 100.0;
constexpr double kCrossReducerRest = 69.282032303;  // not scaled

enum class ReducerJunction { CrossFromTee, TeeFromElbow, TeeOnRoute, ElbowOnRoute };
enum class ReducerStyle { None, Branch, BranchWithRealLengths };

struct ReducerMember {
    ReducerJunction junction;
    int form;
    ReducerStyle style;
    bool hidden;  // the edge and the reducer are re-formed but not shown
};

double ProbedReducerLength()
{
    double length = 0.0;
    (void)KDuctCore_ProbeReducerLength(0, 0, length);
    return length;
}

double ReducerDistance(const ReducerMember& member, const UpdaterFrame& frame)
{
    if (frame.fullLength != 0)
        return ProbedReducerLength() * 0.5 + 100.0;
    const double scale = duct::flex::KDuctEngine().symbolScale;
    if (member.junction == ReducerJunction::CrossFromTee)
        return kCrossReducerArm * scale + kCrossReducerRest;
    return scale * kReducerSymbolDistance;
}

// The style shift: only when the run leaves in exactly the route's direction and the new width
// is not the smaller; an odd difference is halved downwards.
host::Point3d ShiftedByStyle(const host::Point3d& q, int style, double routeDeg, double dragDeg)
{
    const auto& engine = duct::flex::KDuctEngine();
    if (style == 0 || routeDeg != dragDeg || engine.current.width < engine.shown.width)
        return q;
    const int half = (engine.current.width - engine.shown.width) / 2;
    const double side = style == 2 ? -90.0 : 90.0;
    return host::PolarPoint(q, host::DegToRad(dragDeg + side), half);
}

int StyleOf(const ReducerMember& member, const UpdaterFrame& frame)
{
    if (member.style == ReducerStyle::Branch)
        return frame.branchStyle;
    if (member.style == ReducerStyle::BranchWithRealLengths && frame.fullLength != 0)
        return frame.branchStyle;
    return 0;
}

// While the duct engines draw in their piece mode and no linked drawing is being brought up to
// date, the plain reducer behind an elbow takes no style, and a vertical drag marks it vertical
// for its regeneration.
bool InDuctPieceMode()
{
    const auto& engine = duct::DuctEngine();
    return engine.DuctPieceModeFlag != 0 && engine.pieceEnd.linkedDrawingBusy == 0;
}

int UpdateReducerMember(const ReducerMember& member, dragdata* drag, CKDuctView& palette, host::Line* band,
           host::ObjectId start)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    RouteAxis axis;
    const bool onRoute =
        member.junction == ReducerJunction::TeeOnRoute || member.junction == ReducerJunction::ElbowOnRoute;
    if (onRoute && !ReadRouteAxis(start, frame, axis))
        return 0;
    const host::Point3d centre = RuleComn_getInsertPos(start);
    double directionDeg = onRoute ? axis.dragDeg : WholeDegrees(centre, frame.current);
    bool straight = false;
    host::Point3d exit;
    switch (member.junction) {
        case ReducerJunction::CrossFromTee: {
            if (PartConnectPoints(start).size() < 3)
                return 0;
            double angles[4] = {};
            int otherLines = 0;
            host::Point3d arms[3];
            if (KDuctCore_ReadFittingConnectGeometry(start, angles[0], angles[1], angles[2],
                                                     angles[3], otherLines, arms[0], arms[1],
                                                     arms[2], 0) < 0)
                return 0;
            for (host::Point3d& arm : arms) {
                arm.x += centre.x;
                arm.y += centre.y;
            }
            exit = ReformCrossPiece(frame, arms, centre, frame.current);
            break;
        }
        case ReducerJunction::TeeFromElbow: {
            const std::vector<host::Point3d> ends = PartConnectPoints(start);
            if (ends.size() < 2)
                return 0;
            exit = ReformTeePiece(frame, ends[0], centre, ends[1], frame.current);
            break;
        }
        case ReducerJunction::TeeOnRoute:
            exit = ReformTeePiece(frame, axis.a, frame.s, axis.b, frame.e);
            break;
        case ReducerJunction::ElbowOnRoute: {
            const double gap = std::abs(axis.routeDeg - axis.dragDeg);
            straight = gap == 0.0 || gap == 180.0;
            if (!straight) {
                exit = ReformElbowPiece(frame, axis.far, frame.s, frame.e);
                duct::flex::KDuctEngine().cornerElbow = 0;
            }
            break;
        }
    }
    CDrag& pieces = *frame.drag;
    host::Point3d q;
    if (straight) {
        q = host::PolarPoint(frame.s, host::DegToRad(directionDeg), ProbedReducerLength() * 0.5);
    } else {
        SetListKind(1);
        host::Entity* edgeLine = frame.fullLength != 0 ? pieces.At(2) : nullptr;
        double endX = 0.0, endY = 0.0;
        host::Point3d from, finish;
        (void)KDuctCore_DrawFittingEdge(pieces.At(1), edgeLine, kRoundShape, frame.fullLength,
                                        endX, endY, ReducerDistance(member, frame), directionDeg,
                                        exit, from, finish, exit, q, 0);
    }
    const bool pieceMode = member.style == ReducerStyle::BranchWithRealLengths && InDuctPieceMode();
    const int style = pieceMode ? 0 : StyleOf(member, frame);
    if (onRoute)
        q = ShiftedByStyle(q, style, axis.routeDeg, directionDeg);
    const int reducerIndex = frame.fullLength != 0 ? 3 : 2;
    SetListKind(reducerIndex);
    int& vertical = duct::DuctEngine().pieceEnd.verticalDrag;
    if (pieceMode && (directionDeg == 90.0 || directionDeg == 270.0))
        vertical = 1;
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawHopperBlock(pieces.At(reducerIndex), kRoundShape, frame.dragMode,
                                      frame.whisker, 0, q, directionDeg, out1, out2,
                                      frame.fullLength, frame.typeValue, style, member.form, 0.0,
                                      0.0, 0, 0.0, nullptr, nullptr);
    if (pieceMode)
        vertical = 0;
    const bool reducerOff = ReadOption(L"REDUCER").rfind(L"OFF", 0) == 0;
    const bool shortForm = frame.fullLength == 0;
    if (member.hidden) {
        pieces.SetEntEnable(1, 0);
        pieces.SetEntEnable(2, 0);
        if (!shortForm)
            pieces.SetEntEnable(3, 0);
        return 0;
    }
    if (member.junction == ReducerJunction::ElbowOnRoute)
        pieces.SetEntEnable(0, straight ? 0 : 1);
    pieces.SetEntEnable(1, !straight && !(shortForm && reducerOff) ? 1 : 0);
    if (shortForm) {
        pieces.SetEntEnable(2, reducerOff ? 0 : 1);
    } else {
        pieces.SetEntEnable(2, 0);
        pieces.SetEntEnable(3, 1);
    }
    return 0;
}

constexpr ReducerMember kTeeCrossReducerHI{ReducerJunction::CrossFromTee, kHiReducer, ReducerStyle::None, false};
constexpr ReducerMember kTeeCrossReducer{ReducerJunction::CrossFromTee, kPlainReducer, ReducerStyle::None, false};
constexpr ReducerMember kElbowTeeReducerHI{ReducerJunction::TeeFromElbow, kHiReducer, ReducerStyle::None, false};
constexpr ReducerMember kElbowTeeReducer{ReducerJunction::TeeFromElbow, kPlainReducer, ReducerStyle::None, false};
constexpr ReducerMember kRouteTeeReducerHI{ReducerJunction::TeeOnRoute, kHiReducer, ReducerStyle::None, false};
constexpr ReducerMember kRouteTeeReducer{ReducerJunction::TeeOnRoute, kPlainReducer, ReducerStyle::None, true};
constexpr ReducerMember kRouteElbowReducerHI{ReducerJunction::ElbowOnRoute, kHiReducer, ReducerStyle::Branch,
                                             false};
constexpr ReducerMember kRouteElbowReducer{ReducerJunction::ElbowOnRoute, kPlainReducer,
                                           ReducerStyle::BranchWithRealLengths, false};

}  // namespace
}  // namespace tarvo::flexduct::preview

namespace reducer_updaters = tarvo::flexduct::preview;

int KDuctCore_DragTeeCrossReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kTeeCrossReducerHI, drag, palette, band, start);
}

int KDuctCore_DragTeeCrossReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kTeeCrossReducer, drag, palette, band, start);
}

int KDuctCore_DragElbowTeeReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kElbowTeeReducerHI, drag, palette, band, start);
}

int KDuctCore_DragElbowTeeReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kElbowTeeReducer, drag, palette, band, start);
}

int KDuctCore_DragRouteTeeReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kRouteTeeReducerHI, drag, palette, band, start);
}

int KDuctCore_DragRouteTeeReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                  host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kRouteTeeReducer, drag, palette, band, start);
}

int KDuctCore_DragRouteElbowReducerHI(dragdata* drag, CKDuctView& palette, host::Line* band,
                                      host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kRouteElbowReducerHI, drag, palette, band, start);
}

int KDuctCore_DragRouteElbowReducer(dragdata* drag, CKDuctView& palette, host::Line* band,
                                    host::ObjectId start)
{
    return reducer_updaters::UpdateReducerMember(reducer_updaters::kRouteElbowReducer, drag, palette, band, start);
}
