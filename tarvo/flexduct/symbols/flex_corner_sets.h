// The fitting edge and the corner assemblies the flexible-duct route preview shows at a route
// point: the elbow, and after it the joint piece or hopper, or a straight edge piece with a hopper,
// an offset or a transition at its end. The assemblies set the engine's list kind before each
// piece (0 the elbow, 1 or 3 the next fitting) so that each parameter list has its own slot, fill
// the table-name texts when given, go on past a builder that failed and return 0. Pieces made are
// the caller's and in no database. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

// The edge from base: its end c at length along directionDeg (z 0, x and y also into endX and
// endY, c into finish and end, base into start). Unhatched: an "RT" straight piece from base to c
// into piece. Hatched: a piece block into piece carrying the duct hatching "ANSI31" from
// hatchStart to c at the width of sizeSide (rectangular 0 W2, 1 W1, 2 H2, 3 H1, other W2; round
// 1 D1, other D2), and the line base-c into edgeLine. A piece that cannot be made stays empty. 0.
int KDuctCore_DrawFittingEdge(std::unique_ptr<host::Entity>& piece,
                              std::unique_ptr<host::Entity>& edgeLine, int rect, int hatch,
                              double& endX, double& endY, double length, double directionDeg,
                              const host::Point3d& hatchStart, host::Point3d& start,
                              host::Point3d& finish, const host::Point3d& base, host::Point3d& end,
                              int sizeSide);
// The update form for an edge whose entities the drag holds: unhatched the piece is stretched to
// base-c; hatched it is hatched again between the new points, edgeLine (when a line) is moved to
// base-c and then cleared, any other entity left as it is. 0.
int KDuctCore_DrawFittingEdge(host::Entity* piece, host::Entity*& edgeLine, int rect, int hatch,
                              double& endX, double& endY, double length, double directionDeg,
                              const host::Point3d& hatchStart, host::Point3d& start,
                              host::Point3d& finish, const host::Point3d& base, host::Point3d& end,
                              int sizeSide);

// The corner set at corner with the legs towards previous and next (directions rounded half up):
// the elbow into elbow (its connection points into c1, c2), then round the joint piece 15 along
// the second leg, rectangular the hopper "RBHPRR" at the next point's distance along it, into
// second. elbowText gets the elbow's table name, secondText the joint's or the reducer's.
int KDuctCore_MakeCornerSymbols(std::unique_ptr<host::BlockReference>& elbow,
                                std::unique_ptr<host::BlockReference>& second, int rect, int forked,
                                int whisker, const host::Point3d& previous,
                                const host::Point3d& corner, const host::Point3d& next,
                                host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                                int variant, std::wstring* elbowText = nullptr,
                                std::wstring* secondText = nullptr);

// What a corner-then-fitting assembly makes: the elbow, the edge piece after it with its edge line
// (hatched sets), and the fitting at the edge's end.
struct KDuctCornerThenPieces {
    std::unique_ptr<host::BlockReference> elbow;
    std::unique_ptr<host::Entity> edge;
    std::unique_ptr<host::BlockReference> fitting;
    std::unique_ptr<host::Entity> edgeLine;
};
// The points an assembly reads and hands back; edgeStart and edgeEnd are the edge's ends.
struct KDuctCornerThenPoints {
    host::Point3d previous;
    host::Point3d corner;
    host::Point3d next;
    host::Point3d c1;
    host::Point3d c2;
    host::Point3d edgeStart;
    host::Point3d edgeEnd;
};

// The elbow at the corner, the edge along the second leg from the elbow's end (hand-drawn:
// symbolScale x symbolLength from the corner, symbolScale x (K / 2 + 100) long; from the shape
// program: the elbow's second connection point's distance, the fitting's probed length / 2 + 100),
// hatched with the shape program, then the fitting at its end. outLength is set to 0.
// The hopper "RBHPHI" (smallerEnd its smaller-end flag).
int KDuctCore_MakeCornerThenHopperHI(KDuctCornerThenPieces& out, double& outLength,
                                     KDuctCornerThenPoints& points, int rect, int forked,
                                     int whisker, int useShapeProgram, int variant, int smallerEnd,
                                     std::wstring* elbowText, std::wstring* fittingText);
// The hopper "RBHP".
int KDuctCore_MakeCornerThenHopper(KDuctCornerThenPieces& out, double& outLength,
                                   KDuctCornerThenPoints& points, int rect, int forked, int whisker,
                                   int useShapeProgram, int variant, int smallerEnd,
                                   std::wstring* elbowText, std::wstring* fittingText);
// The offset "RBMS" with sideValue; its last value 1 unless the legs run straight on or back
// (their folded directions differ by exactly 0 or 180). The edge's width is side 1.
int KDuctCore_MakeCornerThenOffset(KDuctCornerThenPieces& out, double& outLength,
                                   KDuctCornerThenPoints& points, int rect, int forked, int whisker,
                                   int useShapeProgram, int variant, int sideValue,
                                   std::wstring* elbowText, std::wstring* fittingText);
// The transition "RBVA"-"RBVD" of kind; the elbow and the edge take the other shape than rect
// (the transition's end), K is 200, and the edge's end is written into points.corner.
int KDuctCore_MakeCornerThenTransition(KDuctCornerThenPieces& out, double& outLength,
                                       KDuctCornerThenPoints& points, int rect, int forked,
                                       int whisker, int useShapeProgram, int variant, int kind,
                                       std::wstring* elbowText, std::wstring* fittingText);
