// The stub between a route-point fitting and the piece behind it.
#include "tarvo/duct/preview/fitting_edge.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/preview/straight_piece_blocks.h"
#include "tarvo/duct/symbols/single_line_values.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>

namespace {

// Both forms of the stub hatch through HatchStub with this one pattern, so a stub keeps its look
// when a drag updates it.
constexpr wchar_t kStubHatchPattern[] = L"ANSI31";

// The size the stub's hatching is drawn with (indexes of the six current sizes: 0 current
// diameter, 1 next diameter, 2 current width, 3 next width, 4 current height, 5 next height).
double StubHatchSize(int shape, int sizeKind)
{
    // Only kind 1 changes the answer for a round duct. Kinds 2 and 3 have no round counterpart and
    // fall back to index 0.
    if (shape == 0)
        return DuctCore_GetHopperSize(sizeKind == 1 ? 1 : 0);
    // The kind is not the index: for a rectangular duct it lies two below, so kind 1 reads index 3
    // and kind 3 reads index 5. Kind 0 and unknown kinds share the default, index 2.
    switch (sizeKind) {
        case 1:
            return DuctCore_GetHopperSize(3);
        case 2:
            return DuctCore_GetHopperSize(4);
        case 3:
            return DuctCore_GetHopperSize(5);
        default:
            return DuctCore_GetHopperSize(2);
    }
}

// The stub drawn as a straight piece of that size from the hatch start to its end: no texts, no
// joints, square ends, the drawing's current layer.
void HatchStub(const host::Line& line, const host::Point3d& hatchStart, const host::Point3d& end,
               host::Entity* piece, int shape, int sizeKind)
{
    // The hatch call works on local copies, so the caller's hatchStart and end keep their values
    // whatever it does with the centres. A piece that is null or no block reference reaches it as
    // null.
    host::Point3d centreA = hatchStart;
    host::Point3d centreB = end;
    (void)DuctCore_HatchDuctPiece(&line, centreA, centreB,
                                  dynamic_cast<host::BlockReference*>(piece),
                                  StubHatchSize(shape, sizeKind), 0, shape != 0 ? 1 : 0, 0, 0,
                                  nullptr, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, 0, kStubHatchPattern, nullptr, 0, 0.0, 0.0);
}

// The end is worked out before an output is written, and the outputs are set even if the piece
// later fails. Both forms read startPoint again afterwards, so it must not be the same variable as
// endOut or endPoint. A start at z 40 still gives an end at z 0.
host::Point3d StubEndPoint(const host::Point3d& startPoint, double length, double directionDeg,
                           double& endX, double& endY, host::Point3d& startOut,
                           host::Point3d& endOut, host::Point3d& endPoint)
{
    double x = 0.0, y = 0.0;
    RootComn_PointRotation(startPoint.x, startPoint.y, length, directionDeg, x, y);
    const host::Point3d end(x, y, 0.0);
    endX = x;
    endY = y;
    startOut = startPoint;
    endOut = end;
    endPoint = end;
    return end;
}

}  // namespace

int DuctCore_DrawFittingEdge(std::unique_ptr<host::Entity>& piece,
                             std::unique_ptr<host::Entity>& line, int shape, int drawingMode,
                             double& endX, double& endY, double length, double directionDeg,
                             const host::Point3d& hatchStart, host::Point3d& startOut,
                             host::Point3d& endOut, const host::Point3d& startPoint,
                             host::Point3d& endPoint, int sizeKind)
{
    const host::Point3d end =
        StubEndPoint(startPoint, length, directionDeg, endX, endY, startOut, endOut, endPoint);
    std::unique_ptr<host::BlockReference> reference;
    if (drawingMode == 0) {
        // The piece is handed over only on a zero status; otherwise piece keeps what the caller
        // passed in. The line output is not touched in this mode.
        if (DuctCore_MakeStraightPiece(reference, startPoint, end) == 0)
            piece = std::move(reference);
        return 0;
    }
    auto newLine = std::make_unique<host::Line>(startPoint, end);
    if (DuctCore_CreatePieceBlock(reference) == 0)
        piece = std::move(reference);
    // The line must still be held here, because the hatch call reads it by reference; ownership
    // passes to the caller only afterwards.
    HatchStub(*newLine, hatchStart, end, piece.get(), shape, sizeKind);
    line = std::move(newLine);
    return 0;
}

int DuctCore_DrawFittingEdge(host::Entity* piece, host::Entity*& line, int shape, int drawingMode,
                             double& endX, double& endY, double length, double directionDeg,
                             const host::Point3d& hatchStart, host::Point3d& startOut,
                             host::Point3d& endOut, const host::Point3d& startPoint,
                             host::Point3d& endPoint, int sizeKind)
{
    const host::Point3d end =
        StubEndPoint(startPoint, length, directionDeg, endX, endY, startOut, endOut, endPoint);
    if (drawingMode == 0) {
        (void)DuctCore_StretchStraightBlock(piece, startPoint, end);
        return 0;
    }
    // A temporary line on the stack describes the new run for the hatch call, so the hatching does
    // not depend on what kind of entity the drag holds in line.
    const host::Line newLine(startPoint, end);
    HatchStub(newLine, hatchStart, end, piece, shape, sizeKind);
    if (auto* existing = dynamic_cast<host::Line*>(line)) {
        (void)existing->SetStart(startPoint);
        (void)existing->SetEnd(end);
    }
    // This drops only the caller's pointer and deletes nothing. The single-line branch returned
    // earlier and leaves the pointer set.
    line = nullptr;
    return 0;
}
