// The 45-degree elbow, junction, cross and corner placements at a duct route point.
#include "tarvo/duct/preview/route_point_symbols.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/preview/placement_steps.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace duct = tarvo::duct;

// A corner's round joint piece sits this far from the joint on the second leg, in drawing units
// whatever the display factor.
constexpr double kRoundJointOffset = 15.0;

// The whole-degree direction the junction and corner placements work with: rounded half up and
// not brought back below 360, so 359.6 becomes 360.
double WholeDegreeLeg(const host::Point3d& legPoint, const host::Point3d& joint)
{
    return KxComn_C4O5I(RootComn_Get2PointAngle(legPoint, joint));
}

}  // namespace

int DuctCore_PlaceElbow45Symbol(duct::PreviewSlots& slots, int shape, int junctionShape,
                                int whisker, const host::Point3d& leg1Point,
                                const host::Point3d& joint, const host::Point3d& leg2Point,
                                duct::ArmEnds& armEnds, int drawingMode, int material,
                                duct::PieceTableNames* names)
{
    // Emptied first because only slot 0 is filled below; a piece from an earlier placement must
    // not stay in the other slots.
    duct::ClearPreviewSlots(slots);
    const double alpha = DuctCore_Round3(RootComn_Get2PointAngle(leg1Point, joint));
    const double beta = DuctCore_Round3(RootComn_Get2PointAngle(leg2Point, joint));
    // Must come before the maker, as it selects the parameter-list slot that belongs to the piece
    // about to be built.
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> elbow;
    (void)DuctCore_MakeElbow45Symbol(elbow, shape, junctionShape, whisker, 0, 0, joint, alpha, beta,
                                     armEnds[0], armEnds[1], drawingMode, material);
    slots[0] = std::move(elbow);
    // Asked from the shape, directions and material alone, so it does not depend on whether the
    // elbow was actually made.
    duct::AskElbowTableFor(names, 0, shape, alpha, beta, material);
    return 0;
}

int DuctCore_MakeJunctionSymbol(duct::PreviewSlots& slots, int shape, int junctionShape,
                                int whisker, const host::Point3d& leg1Point,
                                const host::Point3d& joint, const host::Point3d& leg2Point,
                                const host::Point3d& leg3Point, duct::ArmEnds& armEnds,
                                int drawingMode, int material, int teeKind, int teeOption,
                                int branchStyle, duct::PieceTableNames* names)
{
    duct::ClearPreviewSlots(slots);
    const double d1 = WholeDegreeLeg(leg1Point, joint);
    const double d2 = WholeDegreeLeg(leg2Point, joint);
    const double d3 = WholeDegreeLeg(leg3Point, joint);
    // Resolved once and passed to both the maker and the table lookup, so that the drawn tee and
    // the parts table name refer to the same kind even when the requested teeKind is overridden.
    const int kind = duct::JunctionTeeKind(shape, junctionShape, teeKind);
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> tee;
    const int result = DuctCore_MakeTeeSymbol(tee, shape, junctionShape, whisker, joint, d1, d2, d3,
                                              armEnds[0], armEnds[1], armEnds[2], drawingMode,
                                              material, kind, teeOption, branchStyle);
    // Moved before the name lookup, whose result is dropped: the return value tells only whether
    // the tee was drawn.
    slots[0] = std::move(tee);
    if (std::wstring* name = duct::SlotName(names, 0))
        (void)DuctCore_GetBranchTableName(shape, junctionShape, kind, branchStyle, d1, d2, d3,
                                          name);
    return result;
}

int DuctCore_PlaceCrossSymbol(duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
                              const host::Point3d& leg1Point, const host::Point3d& joint,
                              const host::Point3d& leg2Point, const host::Point3d& leg3Point,
                              const host::Point3d& /*leg4Point*/, duct::ArmEnds& armEnds,
                              int drawingMode, int material, duct::PieceTableNames* names)
{
    duct::ClearPreviewSlots(slots);
    // The cross works with the unrounded directions, unlike the junction and the corner.
    const double d1 = RootComn_Get2PointAngle(leg1Point, joint);
    const double d2 = RootComn_Get2PointAngle(leg2Point, joint);
    const double d3 = RootComn_Get2PointAngle(leg3Point, joint);
    // The fourth arm is square to the third whatever a fourth leg point would say.
    double d4 = d3 + 90.0;
    // One subtraction is enough because d3 is below 360: a third arm at 300 gives 390 and then 30.
    if (d4 >= 360.0)
        d4 -= 360.0;
    DuctCore_SetRouteAttrKind(0);
    std::unique_ptr<host::BlockReference> cross;
    const int result = DuctCore_MakeCrossSymbol(cross, shape, junctionShape, whisker, joint, d1, d2,
                                                d3, d4, armEnds[0], armEnds[1], armEnds[2],
                                                armEnds[3], drawingMode, material);
    slots[0] = std::move(cross);
    // Unlike the tee's, the cross's table depends on the shape alone, so no directions are passed.
    if (std::wstring* name = duct::SlotName(names, 0))
        (void)DuctCore_GetCrossTableName(shape, name);
    return result;
}

// Builds the pieces in slot order, setting the parameter-list slot to the same number each time.
// Slot 1 also fixes the point and the shape that slots 2 and 3 use, so it has to be worked out
// before the loop.
int DuctCore_MakeCornerSymbols(duct::PreviewSlots& slots, int shape, int junctionShape, int whisker,
                               const host::Point3d& leg1Point, const host::Point3d& joint,
                               const host::Point3d& leg2Point, duct::ArmEnds& armEnds,
                               int drawingMode, int material, duct::PieceTableNames* names)
{
    duct::ClearPreviewSlots(slots);
    const double alpha = WholeDegreeLeg(leg1Point, joint);
    const double beta = WholeDegreeLeg(leg2Point, joint);

    DuctCore_SetRouteAttrKind(0);
    // One pointer serves all four pieces in turn; moving it into a slot leaves it null for the
    // next maker.
    std::unique_ptr<host::BlockReference> piece;
    (void)DuctCore_MakeElbowSymbol(piece, shape, junctionShape, whisker, joint, alpha, beta,
                                   armEnds[0], armEnds[1], drawingMode, material);
    // The elbow takes arm ends 0 and 1; the slot-1 piece takes 2 and 3, so the two do not
    // overwrite each other's ends.
    slots[0] = std::move(piece);
    duct::AskElbowTableFor(names, 0, shape, alpha, beta, material);

    DuctCore_SetRouteAttrKind(1);
    int result = 0;
    host::Point3d at;
    int pieceShape = shape;
    if (shape != 0) {
        // Plan distance only, z is ignored. As beta is rounded, P can lie slightly beside
        // leg2Point: a leg 500 long at 53.13 degrees is laid out at 53, about 1.1 units off.
        const double reach = std::hypot(leg2Point.x - joint.x, leg2Point.y - joint.y);
        at = tarvo::duct::symbols::Toward(joint, beta, reach);
        result = DuctCore_MakeHopperSymbol(piece, shape, junctionShape, whisker, 0, at, beta,
                                           armEnds[2], armEnds[3], drawingMode, 0, 0, 1);
        if (std::wstring* name = duct::SlotName(names, 1))
            result = DuctCore_GetReducerTableName(shape, name);
    } else {
        // Uses the fixed offset rather than the leg's length, so leg2Point has no influence on the
        // distance, only on the direction.
        at = tarvo::duct::symbols::Toward(joint, beta, kRoundJointOffset);
        result = DuctCore_MakeRoundJointSymbol(piece, shape, junctionShape, whisker, at, beta,
                                               armEnds[2], armEnds[3], drawingMode, material);
        if (std::wstring* name = duct::SlotName(names, 1))
            result = DuctCore_GetRouteJointTableName(shape, name);
        // The pieces behind a round joint are drawn as the joint's own.
        pieceShape = 0;
    }
    slots[1] = std::move(piece);

    for (int part = 0; part < 2; ++part) {
        // Part 0 goes to slot 2 and part 1 to slot 3, and the slot number also selects the
        // parameter list.
        const int slot = 2 + part;
        DuctCore_SetRouteAttrKind(slot);
        host::Point3d first, second;
        (void)DuctCore_MakeRB45LSymbol(piece, pieceShape, 0, junctionShape, whisker, part, 0, alpha,
                                       beta, at, leg2Point, first, second, drawingMode, material,
                                       0);
        slots[static_cast<std::size_t>(slot)] = std::move(piece);
        // Both halves ask with directions 0, not with alpha and beta, so the lookup is the same
        // for each of them; only the slot that receives the name differs.
        duct::AskElbowTableFor(names, slot, pieceShape, 0.0, 0.0, material);
    }
    return result;
}
