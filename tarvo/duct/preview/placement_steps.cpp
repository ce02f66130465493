// Shared steps of the route-point placements.
#include "tarvo/duct/preview/placement_steps.h"

#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/preview/fitting_edge.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/symbol_drawing.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace tarvo::duct {

namespace {

// The stub runs this much beyond half the end piece (in symbol units in single-line drawing).
constexpr double kStubAllowance = 100.0;

// The length is in symbol units, so the caller still has to multiply it by the display factor.
// Reducer and offset share the overall length; only the transition has its own.
double DefaultSymbolLength(EndPiece piece)
{
    const ReducerSymbolSizes sizes = DuctCore_GetReducerSymbolSizes();
    return piece == EndPiece::Transition ? sizes.transitionLength : sizes.overallLength;
}

}  // namespace

// The pointer leads into the caller's array and is good only as long as that array lives. slot
// must be 0 to 4.
std::wstring* SlotName(PieceTableNames* names, int slot)
{
    return names == nullptr ? nullptr : &(*names)[static_cast<std::size_t>(slot)];
}

void AskElbowTableFor(PieceTableNames* names, int slot, int shape, double angleADeg,
                      double angleBDeg, int material)
{
    if (std::wstring* name = SlotName(names, slot))
        (void)DuctCore_GetElbowTableName(shape, angleADeg, angleBDeg, name, material);
}

void AskReducerTableFor(PieceTableNames* names, int slot, int shape)
{
    if (std::wstring* name = SlotName(names, slot))
        (void)DuctCore_GetReducerTableName(shape, name);
}

int JunctionTeeKind(int shape, int junctionShape, int teeKind)
{
    // With junctionShape 0 and teeKind 3, shape 1 gives 2 while shape 0 keeps 3.
    return shape != 0 && junctionShape == 0 ? 2 : teeKind;
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double EndPieceLength(EndPiece piece, int shape, int material)
{
    // Zero is what remains for a piece the switch does not handle, so a new EndPiece value needs
    // its own case here.
    double length = 0.0;
    switch (piece) {
        case EndPiece::Reducer:
            (void)DuctCore_CalcReducerLength(shape, material, length, nullptr);
            break;
        case EndPiece::Transition:
            (void)DuctCore_CalcSquareCircleLength(shape, material, length);
            break;
        case EndPiece::Offset:
            (void)DuctCore_CalcOffsetLength(shape, material, length);
            break;
    }
    return length;
}

StubRun CommonStub(int drawingMode, const host::Point3d& joint, double directionDeg,
                   const host::Point3d& armEnd, EndPiece piece, int shape, int material)
{
    StubRun run;
    run.directionDeg = directionDeg;
    if (drawingMode != 0) {
        // armEnd supplies only the distance; the bearing comes from directionDeg, so the stub
        // starts on the leg's line even when the arm end lies a little off it.
        run.start = symbols::Toward(joint, directionDeg, PlanDistance(joint, armEnd));
        // An end piece of 400 gives 400 x 0.5 + 100 = 300.
        run.length = EndPieceLength(piece, shape, material) * 0.5 + kStubAllowance;
        return run;
    }
    const double scale = SymbolPlacementScale();
    run.start = symbols::Toward(joint, directionDeg, ScaledSymbolLength());
    // A symbol length of 200 at scale 50 gives 200 x 50 x 0.5 + 50 x 100 = 10000.
    run.length = DefaultSymbolLength(piece) * scale * 0.5 + scale * kStubAllowance;
    return run;
}

host::Point3d DrawStub(PreviewSlots& slots, int shape, int drawingMode, const StubRun& run,
                       int sizeKind, host::Point3d& armEnd)
{
    double endX = 0.0, endY = 0.0;
    host::Point3d startOut, endOut, end;
    (void)DuctCore_DrawFittingEdge(slots[1], slots[3], shape, drawingMode, endX, endY, run.length,
                                   run.directionDeg, run.start, startOut, endOut, run.start, end,
                                   sizeKind);
    // Of the edge routine's point results only startOut and end are passed on; endX, endY and
    // endOut just give it somewhere to write.
    armEnd = startOut;
    return end;
}

}  // namespace tarvo::duct
