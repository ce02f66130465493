// The symbol builders under the names the route reworks call them by: the corner (elbow and end
// piece), the rise elbow set, the rise tee set and the straight piece. Each draws from the shape
// program with the part's material, hands back new references in no database (the caller's) and
// returns 0. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

// The corner set at centre with the legs towards arm1 and arm2 (whole degrees): the elbow into
// corner, its joint piece or hopper into end; elbowName and endName their table names. linkKind
// is not read.
int KDuctCore_MakeCornerSymbol(std::unique_ptr<host::BlockReference>& corner,
                               std::unique_ptr<host::BlockReference>& end, int rect, int forked,
                               int whisker, const host::Point3d& arm1, const host::Point3d& centre,
                               const host::Point3d& arm2, int linkKind, int material,
                               std::wstring* elbowName = nullptr, std::wstring* endName = nullptr);

// The two-leg set at centre: the corner elbow, then the incline-up elbow into rise1 and the
// incline-down elbow into rise2; lowerFirst swaps the legs they take. While the engine's elbow
// swap flag is set a round set's two halves exchange their arm angles. linkKind is not read.
int KDuctCore_MakeRiseElbowSymbols(std::unique_ptr<host::Entity>& corner,
                                   std::unique_ptr<host::Entity>& rise1,
                                   std::unique_ptr<host::Entity>& rise2, int rect, int forked,
                                   int whisker, int lowerFirst, const host::Point3d& centre,
                                   const host::Point3d& arm1, const host::Point3d& arm2,
                                   int linkKind, int material, std::wstring* name1 = nullptr,
                                   std::wstring* name2 = nullptr, std::wstring* name3 = nullptr);

// The three-leg set at centre: round the riser tee into out1 and its rise piece along arm3 into
// out2; rectangular the tee, the edge piece and the incline pair into out1 to out3 (a fourth
// piece is deleted with its definition). orientation picks the up or down form; linkKind is the
// branch value; standPattern is not read. name4 is left as it is.
int KDuctCore_MakeRiseTeeSymbols(std::unique_ptr<host::Entity>& out1,
                                 std::unique_ptr<host::Entity>& out2,
                                 std::unique_ptr<host::Entity>& out3, int rect, int standPattern,
                                 int forked, int whisker, int orientation,
                                 const host::Point3d& centre, const host::Point3d& arm1,
                                 const host::Point3d& arm2, const host::Point3d& arm3,
                                 int linkKind, int material, std::wstring* name1 = nullptr,
                                 std::wstring* name2 = nullptr, std::wstring* name3 = nullptr,
                                 std::wstring* name4 = nullptr);

// The straight piece from start, length long along angleDeg (its end into end), at the current
// leg size: the fitting edge, hatched from origin with its edge line into line when hatch is set,
// else an "RT" piece alone. linkKind is not read.
int KDuctCore_MakePieceEntity(std::unique_ptr<host::Entity>& entity,
                              std::unique_ptr<host::Entity>& line, int shape, int linkKind,
                              double length, double angleDeg, const host::Point3d& origin,
                              const host::Point3d& start, host::Point3d& end, int hatch);
