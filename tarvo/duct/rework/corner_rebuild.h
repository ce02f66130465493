// The rebuild of a two-leg route point after a height change when its legs now lie at one
// height: the level change there gives way to one plain elbow. Also the elbow maker the corner
// rebuilds share and the block refresh of a list. Main thread only, inside a command with the
// drawing open for writing.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

// The first family: joint is a level-change symbol, leg1 and leg2 the parts joined on its two
// sides. When leg1's S401 equals the leg-2 height (leg2's S401 when leg1 is a straight piece,
// else newHeight) as numbers, the joint, its joined symbol and its stand symbol give way to one
// plain elbow at the joint's insertion point taking leg1's height, and both legs are refitted to
// it. pickedIds is not read. The point is left as it is when the heights differ, when it has
// fewer than two leg points, or when no elbow could be made. workList and otherList are
// searched and not changed. 0 in every case.
int DuctCore_RebuildFlatCorner(const std::wstring& newHeight, host::ObjectId joint,
                               host::ObjectIdList pickedIds, host::ObjectId leg1,
                               host::ObjectId leg2, const host::ObjectIdList& workList,
                               const host::ObjectIdList& otherList);

// The core family's form for the continued height change: the joint's fitting parameters are
// kept first, the leg order is measured from leg point 1, the elbow takes the leg-2 height, and
// force not 0 rebuilds whatever the heights. For a rectangular duct the engine's height-change
// elbow offset becomes (h1 + H1 / 2) - (h2 + H2 / 2), H being each leg's S122. The ids erased
// leave workList and otherList; joint then holds the new elbow, which joins workList. 0.
int DuctCore_RebuildFlatCornerCore(const std::wstring& newHeight, host::ObjectId& joint,
                                   host::ObjectIdList pickedIds, host::ObjectId leg1,
                                   host::ObjectId leg2, host::ObjectIdList& workList,
                                   host::ObjectIdList& otherList, int force);

// The plain elbow of the corner symbols at joint from the two leg points (shape 1 rectangular;
// forked the junction shape; linkKind the drawing mode), in no drawing and the caller's; the
// corner symbols' other pieces are deleted with their unreferenced definitions. tableName, when
// given, receives the elbow's attribute table. Null when the maker made no elbow.
std::unique_ptr<host::Entity> DuctCore_PlaceCornerElbow(const host::Point3d& joint,
                                                        const host::Point3d& firstLegPoint,
                                                        const host::Point3d& secondLegPoint,
                                                        int rectangular, int forked, int whisker,
                                                        int linkKind, int material,
                                                        std::wstring* tableName);

// Marks every block reference of the list as modified, in list order.
void DuctCore_RefreshBlocks(const host::ObjectIdList& ids);
