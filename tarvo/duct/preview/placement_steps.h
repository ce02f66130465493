// The steps the route-point placements share: the table-name slot asked for, the tee kind of a
// junction, the end piece's length and the stub behind a fitting. Main thread only.
#pragma once

#include "tarvo/duct/preview/preview_pieces.h"

#include <string>

namespace tarvo::duct {

// The name of that slot when names are asked, else null.
std::wstring* SlotName(PieceTableNames* names, int slot);

// Into slot of names, when names are asked: the elbow table for the two angles (an incline
// symbol asks for a 90-degree or a straight elbow).
void AskElbowTableFor(PieceTableNames* names, int slot, int shape, double angleADeg,
                      double angleBDeg, int material);

// Into slot of names, when names are asked: the reducer table for the shape.
void AskReducerTableFor(PieceTableNames* names, int slot, int shape);

// A rectangular duct (shape not 0) with the direct junction shape (0) always gets the tee kind 2
// ("RBTH"); otherwise teeKind.
int JunctionTeeKind(int shape, int junctionShape, int teeKind);

// The distance of two points in the plan.
double PlanDistance(const host::Point3d& a, const host::Point3d& b);

enum class EndPiece { Reducer, Transition, Offset };

// The true length of the end piece for the current sizes (the fitting length routines).
double EndPieceLength(EndPiece piece, int shape, int material);

// The stub along the leg that carries the change.
struct StubRun {
    host::Point3d start;
    double length = 0.0;
    double directionDeg = 0.0;
};

// The common stub: double-line drawing from the joint's distance to the leg's arm end for half
// the end piece's length + 100; single-line drawing from display factor x symbol length for the
// end piece's default symbol length x display factor x 0.5 + display factor x 100.
StubRun CommonStub(int drawingMode, const host::Point3d& joint, double directionDeg,
                   const host::Point3d& armEnd, EndPiece piece, int shape, int material);

// Draws the stub into slots 1 (piece) and 3 (line, double-line drawing) with that size kind;
// armEnd receives the stub's start. Returns the stub's end.
host::Point3d DrawStub(PreviewSlots& slots, int shape, int drawingMode, const StubRun& run,
                       int sizeKind, host::Point3d& armEnd);

}  // namespace tarvo::duct
