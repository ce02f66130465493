// The levels the box-route slope dialog reads from and writes into a run of pits and pipes: a
// pipe's level and invert where it meets a pit, its direction, its rebuild the other way round,
// and the levels of a pipe written from two inverts with the depths of both its pits following
// the deepest pipe at each. Inverts and levels in whole drawing units; reference is the drawing's
// FL-GL difference. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack::box {

// The world positions of the part's marks on the layer (a route piece with fewer than two there
// gives those of its other mark layer); empty for no part.
std::vector<host::Point3d> BoxSlopeMarks(host::ObjectId part, const std::wstring& layer);

// The pipe's outer diameter: column 3 of the row of its size (S120) in its material's (S040)
// route table, cut to a whole number; nullopt when the table has no such row.
std::optional<int> BoxSlopeOuterDiameter(host::ObjectId pipe);

// The pipe's two length points (start, end); fewer than two when it has none.
std::vector<host::Point3d> BoxPipeLengthPoints(host::ObjectId pipe);

// The pipe's centre level at the foot of point on its length line: from its centre level S401 at
// mid-length and its ratio S402, rounded with 0.7 (BoxSlopeRoundLevel); S401 itself when the
// length line has no length.
int BoxPipeLevelAt(host::ObjectId pipe, const host::Point3d& point);

// The pipe's invert where it meets the pit (the pit's first connection point): its level there,
// less reference and half its outer diameter; nullopt without an outer diameter or connection
// point.
std::optional<int> BoxInvertAtPit(host::ObjectId pit, host::ObjectId pipe, int reference);

// Whether the pipe begins at the pit: its connection point nearest the pit's first connection
// point is its own first one.
bool BoxPipeStartsAtPit(host::ObjectId pipe, host::ObjectId pit);

// Rebuilds the pipe the other way round (its end becomes its start) and redoes the hidden lines
// of the parts at its two ends against it. False when it cannot be rebuilt.
bool BoxReversePipe(host::ObjectId pipe);

// What the levels of one pipe are written with.
struct BoxSlopeWrite {
    host::ObjectId startPit;
    host::ObjectId pipe;
    host::ObjectId endPit;
    int startInvert = 0;
    int endInvert = 0;
    double ratio = 0.0;  // level change per drawing unit from the start pit towards the end pit
    int reference = 0;   // FL-GL difference
    int allowance = 0;   // between a pit's invert and its depth
};

// Writes the pipe's levels: the pipe first turned to run from the start pit when it does not;
// S401 its centre level at mid-length, S402 the ratio, its height note; then each pit's SM06,
// SSH0 and S401 from the lowest invert of the pipes connected to it. False, with a note on the
// command line and nothing written, when the pipe has no outer diameter (no size row).
bool BoxApplyPipeLevels(const BoxSlopeWrite& write);

}  // namespace tarvo::rack::box
