// The junction sets the flexible-duct route preview shows where a route branches off at a tee or a
// cross and changes its size or shape right after it: the tee or cross symbol, a short edge piece
// along the branching leg (the third leg of a tee, the fourth of a cross) and a reducer or a
// square-to-round transition at the piece's end. Each set clears its four pieces first, goes on
// past a builder that failed (that piece stays empty), sets the engine's list kind to 0 for the
// tee or cross and to 3 for the last fitting (it stays 3), fills the labels when given and
// returns 0. Pieces: 0 the tee or cross, 1 and 3 the edge piece and its edge line, 2 the reducer
// or transition; all the caller's, in no database. Main thread only.
#pragma once

#include "tarvo/flexduct/symbols/flex_level_placers.h"

#include "host/geom/point_vector.h"

#include <string>

// The points of a tee set: the centre, the legs and the tee's connection points (c3 becomes the
// edge's start), and the edge's end.
struct KDuctTeeSetPoints {
    host::Point3d centre;
    host::Point3d leg1, leg2, leg3;
    host::Point3d c1, c2, c3;
    host::Point3d edgeEnd;
};
// The points of a cross set; the edge's ends are the set's own.
struct KDuctCrossSetPoints {
    host::Point3d centre;
    host::Point3d leg1, leg2, leg3, leg4;
    host::Point3d c1, c2, c3, c4;
    host::Point3d edgeStart, edgeEnd;
};
// What the tee builder takes besides the shape: its kind and the two further values.
struct KDuctTeeValues {
    int teeKind = 0;
    int roundBranch = 0;
    int armValue = 0;
};

// The tee (a rectangular unforked one as tee kind 2) with the reducer "RBHP" at the edge's end.
// Hand-drawn the edge starts symbolScale x symbolLength from the centre and is symbolScale x
// (138.564064606 / 2 + 100) long; from the shape program it starts at the tee's third
// connection point's distance and is half the probed reducer length + 100 long (hatched).
// outReal is set to 0.
int KDuctCore_MakeTeeReducerSet(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                                int reducerWhisker, int smallerEnd, KDuctTeeSetPoints& points,
                                int useShapeProgram, int calculatorValue,
                                const KDuctTeeValues& tee, std::wstring* branchLabel,
                                std::wstring* reducerLabel);
// The tee in the other shape than rect (a round route's tee kind becomes 1) with the transition
// of transitionKind placed square-to-round-length / 2 + half the other size from the centre
// (round route without an arm value: T / 2 + 100); the edge starts at the third connection
// point's distance. The branch label is the route's own shape's.
int KDuctCore_MakeTeeTransitionSet(KDuctPlacedPieces& pieces, double& outReal, int rect,
                                   int forked, int transitionWhisker, int transitionKind,
                                   KDuctTeeSetPoints& points, int useShapeProgram,
                                   int calculatorValue, KDuctTeeValues& tee,
                                   std::wstring* branchLabel, std::wstring* transitionLabel);
// The cross with the reducer "RBHP"; the edge starts symbolScale x symbolLength along the fourth
// leg, its length as in the tee set.
int KDuctCore_MakeCrossReducerSet(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                  int reducerValue, KDuctCrossSetPoints& points,
                                  int useShapeProgram, int calculatorValue,
                                  std::wstring* crossLabel, std::wstring* reducerLabel);
// The cross with the transition of transitionKind: from the shape program the edge starts at the
// fourth connection point's distance and is T / 2 + 100 long; hand-drawn symbolScale x
// symbolLength out and symbolScale x 200 long.
int KDuctCore_MakeCrossTransitionSet(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                     int transitionKind, KDuctCrossSetPoints& points,
                                     int useShapeProgram, int calculatorValue,
                                     std::wstring* crossLabel, std::wstring* transitionLabel);
