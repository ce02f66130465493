// The drag of the lump move: previews of the moved set following the cursor, the linked-move
// option, and the commit of the accepted point. Main thread only.
#pragma once

#include "tarvo/equipment/tools/routemove/lump_move_item.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;

namespace tarvo::equipment {

// Printed when parts on locked layers, or whose blocks use them, are left out of the move.
inline constexpr wchar_t kLumpLockedLayerWarning[] = L"\nWARNING:ﾚｲﾔﾛｯｸされた要素は除外します。";

// The foot of cursor on the horizontal or the vertical line through base, whichever is nearer to
// it (the vertical one on equal distance); false only when neither exists.
bool SnapOrthoToBase(const host::Point3d& base, const host::Point3d& cursor, host::Point3d& out);
// False when an entity of the block reference's definition lies on a locked layer; true for
// anything else, also when the object is no block reference or cannot be opened.
bool IsBlockFreeOfLockedLayers(host::ObjectId id);
// The route piece of the list that a dimension's KX_DIMENSION record names, and that piece's
// length now (0 with fewer than two length points).
bool FindLinkedPieceOfDimension(const host::Entity& dimension, const LumpMoveItem& anyItem,
                                LumpMoveItem*& piece, double& length);
// The length of a piece between its first two length points; 0 with fewer.
double PieceLengthOf(host::ObjectId piece);

// Fills the item's kind, class and placement for the base point.
void DescribeLumpItem(LumpMoveItem& item, const host::Point3d& base);
// Clones the object as the item's preview (owned by the caller of Append on a drag) and hides
// the object; false when no clone could be made (the object stays visible).
bool MakeLumpPreview(LumpMoveItem& item);

// Moves the previews to the cursor point; with commit the drawing follows them.
void MoveLumpTo(LumpMoveItem* first, const host::Point3d& cursor, bool commit);
// Dimensions of a route piece of the set keep measuring it after the commit at point.
void FollowLinkedDimensions(LumpMoveItem* first, const host::Point3d& point);

// The drag's callbacks; the user data is the first item of the list.
void LumpMoveStart(dragdata* data);
void LumpMoveUpdate(dragdata* data);
int LumpMoveAccept(dragdata* data);
int LumpMoveCancel(dragdata* data);
int LumpMoveOption(dragdata* data);

}  // namespace tarvo::equipment
