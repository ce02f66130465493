// The steps of a riser-note placement on the shared state: the risers kept and ordered, their
// positions and the arrow prototypes loaded from the installation's drawings. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

// The riser block's position; 0, or -1 for a null id or one that opens as no block reference.
int RiserNote_GetRiserPosition(host::ObjectId id, host::Point3d& point);

// Keeps the first of the selected risers and each further one standing more than one drawing
// unit from all kept so far; the kept ones become the state's risers.
void RiserNote_KeepDistinctRisers(const std::vector<host::ObjectId>& selected);
// With two or more risers: the upper one of a taller-than-wide group, else the leftmost, swapped
// to the front.
void RiserNote_MoveBaseRiserFirst();
// The arrangement (vertical when the risers spread more in y than in x), the order (top first in
// a vertical arrangement, else left first) and the base riser's index after it.
void RiserNote_SortRisers();

// Loads the four arrow prototypes from the system folder's drawings; a slot whose drawing is
// missing or cannot be made a block prints its message and stays empty.
void RiserNote_LoadArrowShapes();
void RiserNote_FreeArrowShapes();

namespace host {
class BlockReference;
}

// The leader and note previews of the drag: references not in the drawing to blocks made for
// them ("ANPL", "ANDY"). All give 0, or -1 when the reference's block cannot be read or written.
int RiserNote_CreateLeaderPreview(std::unique_ptr<host::BlockReference>& reference,
                                  const host::Point3d& start, const host::Point3d& end);
int RiserNote_CreateNotePreview(std::unique_ptr<host::BlockReference>& reference,
                                const host::Point3d& point);
// A line from the end of the block's last line to point.
int RiserNote_AddLeaderSegment(host::BlockReference& reference, const host::Point3d& point);
// The block's last line ends at point.
int RiserNote_MoveLeaderEnd(host::BlockReference& reference, const host::Point3d& point);
int RiserNote_EraseLastLeaderSegment(host::BlockReference& reference);
// The state's leader points: the start of every line of the block, then the end of the last.
int RiserNote_CollectLeaderPoints(const host::BlockReference& reference);
void RiserNote_ClearLeaderPoints();
void RiserNote_AppendLeaderPoint(const host::Point3d& point);
void RiserNote_RemoveLeaderPoint(int index);
// Erases the preview's block definition once its drag is over.
void RiserNote_ErasePreviewBlock(host::ObjectId block);
