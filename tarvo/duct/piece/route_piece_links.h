// Operations of the duct engine on single route objects that hand them on: the even connection
// of the route's last pair (equipment and a straight piece), a straight piece handed to the
// route opening around an inserted part, the erase of an object's counterpart in the linked
// drawing, and the move of a block reference. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct SecPlanRecord;
struct dragdata;

namespace tarvo::duct {

// The pitch of the palette's even connection from the text of its ratio list: "均等" (any case)
// 0, "1:2:1" -1, a number above 0 itself. Any other text (0, a negative number, no number)
// resets the list: resetIndex gets 1 with the result -1 for the Ormund customer, else 0 with the
// result 0. resetIndex is -1 when the list keeps its choice.
double EvenConnectPitch(const std::wstring& ratioText, bool ormundCustomer, int& resetIndex);

// The size of the piece seen across its run: S120 for any shape but "KAKU" (S016, else S041);
// for "KAKU" S122, except along 90 or 270 degrees (its first two connection points, rounded to
// whole degrees), where the side letter of its KX_PLANE record (second element) decides:
// "B" and "D" S121, any other letter S122, a record of fewer than two elements S121.
double PieceVisibleSize(host::ObjectId piece);

}  // namespace tarvo::duct

// With the route objects exactly one equipment and one straight piece (either order) and the
// palette's "均等接続" switch checked, runs DuctCore_EvenConnect(equipment, piece, 0, pitch, 0)
// with the pitch of the palette's ratio list (0 without the list), setting the list's choice
// back when its text is no usable ratio. Nothing otherwise. The drag record is not read.
void DuctCore_EvenConnectLastPair(dragdata* drag, const host::ObjectIdList& routeObjects,
                                  tarvo::duct::DuctPaletteModel* palette);

// Hands the piece to SplitRouteAroundPart with the part, ids, record, mode, flag 0 and the
// piece's visible size. The first argument is not read. 0.
int DuctCore_SplitPieceForPart(int unused, host::ObjectId piece, host::ObjectId part,
                               host::ObjectIdList& ids, const SecPlanRecord* record, int mode);

// When the current document has a linked plan or section document, erases (with its route-group
// membership) the object that the object's KX_PLANE link names in the current document. -1.
int DuctCore_EraseLinkedPlanObject(host::ObjectId object);

// Moves the block reference by the vector. 0; -1 when the object cannot be opened for write or
// is no block reference (then it is left unchanged).
int DuctCore_MoveBlockReference(host::ObjectId object, const host::Vector3d& vector);
