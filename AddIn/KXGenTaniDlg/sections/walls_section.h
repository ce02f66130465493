// A section made from the wall lines round a picked block: the walls nearest the block are
// followed end to end until they close, and the loop becomes a hatched section block.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

namespace gentani {

// Results of CreateSectionFromWalls.
namespace walls_result {
inline constexpr int kCreated = 0;
inline constexpr int kSeedUnreadable = -1;
inline constexpr int kSeedNoBlock = -2;
inline constexpr int kSelectionFailed = -3;
inline constexpr int kSelectionEmpty = -4;
inline constexpr int kNoWall = -5;
inline constexpr int kNotClosed = -6;
inline constexpr int kNoBlockName = -7;
inline constexpr int kNoBlockTable = -8;
inline constexpr int kNoReference = -9;
inline constexpr int kContainerUnreadable = -10;
inline constexpr int kContainerBlockUnreadable = -12;
}  // namespace walls_result

// The section of the walls on "A31", "A41_31" or "A42" round the seed block reference. At the
// top level the walls are every such entity of the drawing; nested, those of the container's
// block (an external reference's drawing for an xref), and the section angle is the container's
// rotation. transform carries the container's coordinates into the drawing (identity at the top
// level). On 0 the section's reference is in outSectionId, the section measures hold its width,
// depth and area and its KX_GENTANI_AUTOCREATE the angle ("0.0", "90.0").
int CreateSectionFromWalls(host::ObjectId seedId, bool nested, host::ObjectId containerId,
                           const host::Matrix3d& transform, host::ObjectId& outSectionId);
// The wall-following step: the first candidate (a line, or a block reference by one of its
// member lines on "A31" or "A41_31") with an end at point within tolerance gives its other end
// and leaves the list whole (a block reference with all its walls). False when none touches.
bool FindNextWall(host::ObjectIdList& candidates, const host::Point3d& point, bool nested,
                  double tolerance, const host::Matrix3d& transform, host::Point3d& outOtherEnd);

}  // namespace gentani
