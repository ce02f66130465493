// The rebuild of the plan symbols at flexible-duct route points after a height change has moved
// some pieces: where the pieces meeting at a point now share one height a plain corner or tee
// stands there, where they differ a rise elbow or rise tee (two symbol entities and an "RBS"
// level mark). Each rebuild erases the old symbols, has the route core build the new ones,
// writes their records, joins them to the route group, re-fits the pieces, redoes the hidden
// lines and queues everything for the 3D view. Builder outputs a rebuild does not keep are
// deleted with their block definitions before they reach the drawing. All answer 0 and report
// nothing; a point whose symbols give too few arm points, whose main piece has fewer than two
// connection points or that has no route-side piece is left as it is. Main thread only, inside
// the caller's command.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}

// Corners (two legs). first and second are the pieces met at the symbol; heights: first's
// S401, and second's S401 when first is a route piece, else heightText. picked is not read.
// A rise elbow whose legs now meet: one plain corner at the first piece's height.
int KDuctCore_RebuildCorner(const std::wstring& heightText, host::ObjectId symbol,
                            host::ObjectIdList picked, host::ObjectId first,
                            host::ObjectId second, const host::ObjectIdList& routeList,
                            const host::ObjectIdList& otherList);
// A rise elbow between two heights built anew (with the lower-first flag, the first piece's
// height and use go to the second rise entity).
int KDuctCore_RebuildRiseElbow(const std::wstring& heightText, host::ObjectId symbol,
                               host::ObjectIdList picked, host::ObjectId first,
                               host::ObjectId second, const host::ObjectIdList& routeList,
                               const host::ObjectIdList& otherList);
// A plain corner between two heights becomes a rise elbow (its own connection points as arms).
int KDuctCore_RebuildCornerAsRise(const std::wstring& heightText, host::ObjectId symbol,
                                  host::ObjectIdList picked, host::ObjectId first,
                                  host::ObjectId second, const host::ObjectIdList& routeList,
                                  const host::ObjectIdList& otherList);

// Tees (three legs) from the route-side and other-side pieces: a standpipe whose legs now share
// one height becomes one plain tee; RebuildRiseTee builds the standpipe anew when they differ.
int KDuctCore_RebuildTee(const std::wstring& heightText, host::ObjectId symbol,
                         host::ObjectIdList picked, host::ObjectIdList routeSide,
                         host::ObjectIdList otherSide, host::ObjectIdList& routeList,
                         host::ObjectIdList& otherList);
int KDuctCore_RebuildRiseTee(const std::wstring& heightText, host::ObjectId symbol,
                             host::ObjectIdList picked, host::ObjectIdList routeSide,
                             host::ObjectIdList otherSide, host::ObjectIdList& routeList,
                             host::ObjectIdList& otherList);
// A plain tee whose route-side and other-side pieces differ in height becomes a rise tee.
// sides, points and pieces run in the order of the tee's connection points (side 1 a route-list
// piece, 2 an other-list piece, 0 none).
int KDuctCore_RebuildTeeAsRise(const std::wstring& heightText, host::ObjectId tee,
                               host::ObjectIdList picked, std::vector<int> sides,
                               std::vector<host::Point3d> points, host::ObjectIdList pieces,
                               host::ObjectIdList& routeList, host::ObjectIdList& otherList);

// The three arm points sorted: the pair whose directions from centre lie exactly 180 degrees
// apart is the run (a, b), the remaining one the branch c. No such pair: outputs unchanged.
void KDuctCore_SortTeeArms(const host::Point3d& centre, const std::vector<host::Point3d>& arms,
                           host::Point3d& a, host::Point3d& b, host::Point3d& c);

// "%dx%d" with the whole number after the size's first "x" twice ("300x200" gives "200x200");
// without "x" its leading number twice ("150" gives "150x150").
void KDuctCore_SquareSizeText(const std::wstring& size, std::wstring& out);

// The builders the rebuilds call. items and standPattern are not read.
// The plain tee (the engine's whisker switch, list index 0).
int KDuctCore_BuildTeeEntity(const host::StringList& items,
                             std::unique_ptr<host::BlockReference>& out,
                             const host::Point3d& centre, const host::Point3d& arm1,
                             const host::Point3d& arm2, const host::Point3d& arm3, int rect,
                             int standPattern, int forked, int whisker, int linkKind,
                             int material, std::wstring* name);
// The rise tee's tee into tee and its rise piece into rise; any further piece is dropped.
int KDuctCore_BuildRiseTeeEntities(const host::StringList& items,
                                   std::unique_ptr<host::Entity>& tee,
                                   std::unique_ptr<host::Entity>& rise,
                                   const host::Point3d& centre, const host::Point3d& arm1,
                                   const host::Point3d& arm2, const host::Point3d& arm3,
                                   int rect, int standPattern, int forked, int whisker,
                                   int linkKind, int material, int orientation,
                                   std::wstring* teeName, std::wstring* riseName);
// The plain corner; the end piece the corner set also makes is dropped.
int KDuctCore_BuildCornerEntity(const host::StringList& items,
                                std::unique_ptr<host::BlockReference>& out,
                                const host::Point3d& centre, const host::Point3d& p1,
                                const host::Point3d& p2, int rect, int standPattern, int forked,
                                int whisker, int linkKind, int material, std::wstring* name);
// The two halves of a rise elbow; the corner elbow the set also makes is dropped.
int KDuctCore_BuildRiseElbowEntities(const host::StringList& items,
                                     std::unique_ptr<host::Entity>& rise1,
                                     std::unique_ptr<host::Entity>& rise2,
                                     const host::Point3d& centre, const host::Point3d& p1,
                                     const host::Point3d& p2, int rect, int standPattern,
                                     int forked, int whisker, int linkKind, int material,
                                     int lowerFirst, std::wstring* name1, std::wstring* name2);
