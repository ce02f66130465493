// The assemblies the flexible-duct route preview places at a route point: the 45-degree elbow,
// the 90-degree pair on the legs of a corner, the riser branch tee and the riser elbow with the
// straight piece and the hopper after them. Each clears its four pieces and its out real first,
// ignores its builders' failures (a piece that could not be made stays empty) and returns 0; a
// piece made is the caller's, in no database. Texts, when given, receive the table names of the
// pieces. They take only the values they read. Main thread only.
//
// The corner set (the elbow with its joint piece or hopper) and the straight piece with its edge
// line are KDuctCore_MakeCornerSymbols and KDuctCore_DrawFittingEdge unless others are set through
// KDuctCore_SetCornerSetAndEdge.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

using KDuctPlacedPieces = std::array<std::unique_ptr<host::Entity>, 4>;

// The corner set at the corner with the legs towards leg1 and leg2: the elbow into elbow, its
// second piece into second, the elbow's connection points into c1 and c2.
using KDuctCornerSetRoutine = int (*)(std::unique_ptr<host::BlockReference>& elbow,
                                      std::unique_ptr<host::BlockReference>& second, int rect,
                                      int forked, int whisker, const host::Point3d& leg1,
                                      const host::Point3d& corner, const host::Point3d& leg2,
                                      host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                                      int variant);
// The straight piece of length along directionDeg from base (its end into end), with its edge
// line; hatchStart starts the hatch when hatch is set.
using KDuctFittingEdgeRoutine = int (*)(std::unique_ptr<host::Entity>& piece,
                                        std::unique_ptr<host::Entity>& edgeLine, int rect,
                                        int hatch, double length, double directionDeg,
                                        const host::Point3d& hatchStart, host::Point3d& start,
                                        host::Point3d& finish, const host::Point3d& base,
                                        host::Point3d& end, int update, int sizeSide);
// Sets both; null sets that one back to its own routine.
void KDuctCore_SetCornerSetAndEdge(KDuctCornerSetRoutine cornerSet,
                                   KDuctFittingEdgeRoutine fittingEdge);

// "RB45L" at the corner f with the directions towards g and h (whole degrees, half up) into the
// first piece.
int KDuctCore_Place45Elbow(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                           int whisker, int upDown, int swingNo, const host::Point3d& f,
                           const host::Point3d& g, const host::Point3d& h, host::Point3d& c1,
                           host::Point3d& c2, int useShapeProgram, int material, int swingType,
                           std::wstring* text);

// The corner elbow into the first piece (its second piece is not kept), then "RB90LU" along the
// first leg and "RB90LD" along the second (order 0), or the other way round, into the second and
// third pieces; the fourth stays empty.
int KDuctCore_Place90Elbows(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                            int whisker, int order, const host::Point3d& f, const host::Point3d& g,
                            const host::Point3d& h, host::Point3d& c1, host::Point3d& c2,
                            int useShapeProgram, int variant, std::wstring* text1,
                            std::wstring* text2, std::wstring* text3);

// The riser branch tee at a along the direction towards b, the straight piece from its arm end
// and the hopper at the piece's end; pieces: tee, straight piece, hopper, edge line.
int KDuctCore_PlaceRouteTee(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                            int whisker, int upDown, const host::Point3d& a, const host::Point3d& b,
                            host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                            host::Point3d& pieceStart, host::Point3d& pieceEnd,
                            host::Point3d& hopper1, host::Point3d& hopper2, int useShapeProgram,
                            int material, int further, std::wstring* teeText,
                            std::wstring* reducerText);
// The riser elbow at a along the direction towards b; round, also the straight piece from its
// arm end and the hopper.
int KDuctCore_PlaceRouteElbow(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                              int whisker, int upDown, const host::Point3d& a,
                              const host::Point3d& b, host::Point3d& c1, host::Point3d& c2,
                              host::Point3d& pieceStart, host::Point3d& pieceEnd,
                              host::Point3d& hopper1, host::Point3d& hopper2, int useShapeProgram,
                              int material, std::wstring* elbowText, std::wstring* reducerText);
