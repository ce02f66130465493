// The end fitting of a resized round run: where the two parts meet, the pieces at a fitting's
// legs, the three-leg size text, and the leg sizes a tee or a kept fitting gets when the piece
// at one of its legs takes a new diameter. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// A's connection point of the closest pair of connection points of A and B (A's points outer, B's
// inner, stored order; the first pair wins ties). 0; -1 with point the drawing origin when that
// distance is not below 0.05 or either part has no connection points.
int DuctCore_GetJoinPoint(host::ObjectId partA, host::ObjectId partB, host::Point3d& point);

// Each neighbour is the first candidate (a straight piece, duct route kind) connected to the
// fitting at the connection point of that index, or the null id (also for an index outside
// points).
void DuctCore_GetLegNeighbours(host::ObjectId fitting, const std::vector<host::Point3d>& points,
                               host::ObjectIdList candidates, int firstLeg, int secondLeg,
                               host::ObjectId& firstNeighbour, host::ObjectId& secondNeighbour);

// SSP1 of the part's KX_ATTR record = "%dx%dx%d" of the three texts read as whole numbers,
// written back. 0; -1 when the part has no record.
int DuctCore_SetTripleSizeText(host::ObjectId part, const std::wstring& first,
                               const std::wstring& second, const std::wstring& third);

namespace tarvo::duct {

// Leg diameters of a three-leg fitting: D1 and D3 the run, D2 the branch.
struct TeeLegSizes {
    int d1 = 0;
    int d2 = 0;
    int d3 = 0;
};

// The resized piece (diameter pieceSize) meets the tee's branch: a run narrower than the piece
// keeps the tee as it is and asks for a reducer; otherwise the branch takes the piece's size.
struct BranchChange {
    bool reducer = false;
    TeeLegSizes legs;
};
BranchChange PlanBranchChange(const TeeLegSizes& legs, int pieceSize);

// The resized piece meets a run leg and nothing special stands beyond the other run leg.
enum class RunLegChange {
    ReducerAtPiece,  // the new size is below D1: the tee keeps its sizes
    WidenRun,        // D1 below the new size: D1 and D3 take it, a reducer towards the other leg
    Nothing,         // equal
};
RunLegChange PlanRunLegChange(int d1, int newSize);

// The resized piece meets a run leg and a reducer stands at the far end of the piece at the
// other run leg (runSize its diameter, runLength its length). beyond* describe the piece past that
// reducer when there is one.
struct FarRun {
    int runSize = 0;
    double runLength = 0.0;
    bool beyondFound = false;
    int beyondSize = 0;
    double beyondLength = 0.0;
};
// W, the size on the far side of the other run leg.
int FarSideSize(const FarRun& far, int newSize);

enum class BesideReducerMode {
    Nothing = 0,
    ReducerAtPiece = 1,
    ReducerBeyondRun = 2,  // the run piece and its reducer give way to the piece beyond
};
struct BesideReducerChange {
    TeeLegSizes legs;  // A x G x A
    BesideReducerMode mode = BesideReducerMode::ReducerAtPiece;
};
// farSize W, pieceSize K (the resized piece's S120), branchSize G.
BesideReducerChange PlanRunLegBesideReducer(int farSize, int pieceSize, int branchSize,
                                            int newSize);

}  // namespace tarvo::duct
