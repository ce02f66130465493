// The in-place redraws of tee, cross and elbow block references: one sequence of steps around
// each family's reshaper and parameter writer.
#include "tarvo/duct/plan/tee_cross_elbow_redraw.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/plan/tee_block_arms.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace {

using host::Point3d;

using tarvo::duct::plan::kRewriteParaList;

// Where the redrawn reference stands: moved to the caller's position, or left where it is.
struct Placement {
    const Point3d* position = nullptr;  // null: the reference's own position
    // Selects the drawing in the reshapers and, negated, tells the shared frame that the ends are
    // single-line ones, which it scales by the display factor.
    bool regenerate = false;
};

// The shared in-place steps, with the arm ends drawn into local (block coordinates) and handed
// to armEnds in drawing coordinates, x and y only: armEnds keep their own z.
template <typename Reshape, typename Write>
int RedrawInPlace(host::Entity* entity, const Placement& placement, std::span<Point3d> local,
                  std::span<Point3d* const> armEnds, Reshape&& reshape, Write&& write)
{
    (void)tarvo::duct::UsableSymbolLength();  // a symbol length of 0 or less becomes 200
    // The shorter span sets the count, so neither is overrun. It must not exceed 4, the size of
    // localEnds; the cross uses all four.
    const std::size_t count = std::min(local.size(), armEnds.size());
    std::array<Point3d*, 4> localEnds{};
    for (std::size_t i = 0; i < count; ++i)
        localEnds[i] = &local[i];
    // The frame runs the reshaper on the block record, then the writer with the resulting
    // rotation. The reshaper's return value is dropped here, while the writer's is passed on and
    // can end the redraw with a non-zero result.
    const int result = tarvo::duct::plan::RedrawReferenceInPlace(
        entity, {placement.position, !placement.regenerate}, std::span(localEnds).first(count),
        [&](host::BlockRecord& record, const host::BlockReference& reference, double& rotationDeg) {
            (void)reshape(record, reference, rotationDeg);
        },
        [&](host::ObjectId record, double rotationDeg) { return write(record, rotationDeg); });
    // Leaving before the copy keeps the caller's arm ends as they were when the redraw did not go
    // through.
    if (result != 0)
        return result;
    for (std::size_t i = 0; i < count; ++i) {
        armEnds[i]->x = local[i].x;
        armEnds[i]->y = local[i].y;
    }
    return 0;
}

// N comes from the array itself, so the pointer count always matches. The pointers refer to the
// caller's points and are valid only as long as that array is.
template <std::size_t N>
std::array<Point3d*, N> Pointers(Point3d (&points)[N])
{
    std::array<Point3d*, N> pointers{};
    for (std::size_t i = 0; i < N; ++i)
        pointers[i] = &points[i];
    return pointers;
}

}  // namespace

int DuctCore_RedrawTeeBlock(host::Entity* reference, int rectangular, int shapeCode, int whisker,
                            const Point3d& position, const double (&armDeg)[3],
                            Point3d (&armEnds)[3], int offsetSide, const double (&offsets)[3],
                            int regenerate, int material, int roundBranch, int gapMode)
{
    // The definition is drawn about its own origin; the drawing position goes separately through
    // the placement, so it must not be added here as well.
    const Point3d base;
    // Scratch output that both ways of drawing require; only local goes back to the caller.
    Point3d lineEnds[3];
    Point3d local[3];
    const auto ends = Pointers(armEnds);
    return RedrawInPlace(
        reference, {&position, regenerate != 0}, local, ends,
        [&](host::BlockRecord& record, const host::BlockReference& ref, double& rotationDeg) {
            // The regenerated drawing takes no offsets: offsetSide and offsets reach only the
            // single-line symbol below. The gap mode goes to both.
            if (regenerate != 0)
                return DuctCore_RegenTeeBlock(record, rectangular, shapeCode, whisker, material,
                                              base, armDeg, lineEnds, local, rotationDeg,
                                              roundBranch, 0, 0, gapMode);
            TeeArmsRequest request;
            request.shapeCode = shapeCode;
            request.whisker = whisker;
            // The request keeps a pointer to base, which is valid here because base outlives the
            // whole redraw.
            request.base = &base;
            request.offsetSide = offsetSide;
            // Read from the reference being redrawn, so the symbol is laid out for the scale at
            // which that reference shows it.
            request.blockScale = ref.ScaleFactors().sx;
            request.gapMode = gapMode;
            for (int i = 0; i < 3; ++i) {
                request.armDeg[i] = armDeg[i];
                request.offsets[i] = offsets[i];
            }
            // This path leaves rotationDeg alone, since the arm directions are already drawn into
            // the symbol.
            return DuctCore_UpdateTeeBlockArms(record, request, lineEnds, local);
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_MakeTeeDuctPara(record, rectangular, shapeCode, whisker, material,
                                           armDeg[0], armDeg[1], armDeg[2], 0.0, 0.0, 0.0,
                                           rotationDeg, roundBranch, 0, kRewriteParaList, 0);
            // The tee always reports success here, so the parameter writer's result cannot stop
            // the rotation or the arm ends from being set. The elbow differs in this.
            return 0;
        });
}

int DuctCore_RedrawCrossBlock(host::Entity* reference, int rectangular, int shapeCode, int whisker,
                              const Point3d& position, const double (&armDeg)[4],
                              Point3d (&armEnds)[4], int regenerate, int material)
{
    const Point3d base;
    Point3d lineEnds[4];
    // Unlike the tee's, these points are read as well as written, so they must be filled before
    // the redraw starts. With a symbol length of 200, an arm at 0 degrees begins at (200, 0).
    Point3d local[4];
    // The cross's first arc starts at arm 1's end, which the symbol puts at the symbol length.
    for (int i = 0; i < 4; ++i)
        RootComn_PointRotation2(base, tarvo::duct::UsableSymbolLength(), armDeg[i], local[i]);
    const auto ends = Pointers(armEnds);
    return RedrawInPlace(
        reference, {&position, regenerate != 0}, local, ends,
        [&](host::BlockRecord& record, const host::BlockReference& ref, double& rotationDeg) {
            if (regenerate != 0)
                return DuctCore_RegenCrossBlock(record, rectangular, shapeCode, whisker, material,
                                                base, armDeg, lineEnds, local, rotationDeg);
            CrossArmsRequest request;
            request.shapeCode = shapeCode;
            request.whisker = whisker;
            request.base = base;
            for (int i = 0; i < 4; ++i)
                request.armDeg[i] = armDeg[i];
            // Parked entities that the symbol reuses are put on this layer, so it has to be looked
            // up from the reference before the arms are updated.
            request.parkedLayer = tarvo::duct::plan::ReferenceLayerId(ref, record);
            return DuctCore_UpdateCrossBlockArms(record, request, lineEnds, local);
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_MakeCrossDuctPara(record, rectangular, shapeCode, whisker, material,
                                             armDeg[0], armDeg[1], armDeg[2], armDeg[3], 0.0, 0.0,
                                             0.0, 0.0, rotationDeg, kRewriteParaList);
            // As with the tee, the writer's result is not passed on.
            return 0;
        });
}

int DuctCore_RedrawElbowBlock(host::Entity* reference, int rectangular, int elbowKind, int side,
                              double arm1Deg, double arm2Deg, Point3d& end1, Point3d& end2,
                              int regenerate, int material)
{
    const Point3d corner;
    Point3d local[2];
    // The two ends are separate parameters rather than an array, so their pointers are listed by
    // hand, in the same order as local.
    Point3d* const ends[] = {&end1, &end2};
    // The null position leaves the reference where it stands, so the ends come out relative to its
    // present insertion point; a caller that wants the elbow elsewhere must move the reference
    // first.
    return RedrawInPlace(
        reference, {nullptr, regenerate != 0}, local, ends,
        [&](host::BlockRecord& record, const host::BlockReference&, double& rotationDeg) {
            // elbowKind takes no part in either drawing and reaches only the parameter list below.
            // Only the regenerated elbow can set a rotation.
            if (regenerate != 0)
                return DuctCore_RegenElbowBlock(record, rectangular, material, side, corner,
                                                arm1Deg, arm2Deg, local[0], local[1], rotationDeg);
            return DuctCore_DrawSimpleElbow(record, side, corner, arm1Deg, arm2Deg, local[0],
                                            local[1]);
        },
        [&](host::ObjectId record, double rotationDeg) {
            // Returned as it is: a non-zero value ends the redraw before the rotation and before
            // end1 and end2 are set.
            return DuctCore_MakeElbowDuctPara(record, rectangular, elbowKind, side, material,
                                              arm1Deg, arm2Deg, 0.0, 0.0, rotationDeg,
                                              kRewriteParaList);
        });
}
