// Heights and 3D placement of duct elements: KX_NF_3DCORD coordinates of parts placed in 3D,
// vertical pieces spanning the fittings they touch, sloped straight ducts following their
// neighbours in a line, and the KX_CONNECT3D ends of 3D-placed pieces.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

struct NfDuctElement;
namespace kxrvmnf {
class NfLineTable;
}

// Applies a KX_NF_3DCORD list (heights relative to the entity's SELD): 0 when applied, -1 when it
// holds fewer than ten items. Directions only with sixteen or more items.
int NfDuct_Read3DCoords(host::ObjectId entity, NfDuctElement& element,
                        const host::StringList& strings);
// Gives every vertical duct of the run the heights of the fittings it touches, or its own span.
// Always true.
bool NfDuct_SetVerticalRanges();
// Per line and element: the crossed elbow sizes, lone sloped ducts and sloped ducts between
// neighbours. Always true.
bool NfLine_SetHeights(const kxrvmnf::NfLineTable& lines);
// A sloped straight duct between its previous and next element (-1 for none).
void NfLine_SetSlopedHeights(int element, int previous, int next);
// A sloped straight duct alone in its line, from the round tee whose branch it starts on.
void NfLine_SetLoneSlopedHeight(const kxrvmnf::NfLineTable& lines, int element);
// The ends of 3D-placed elements from their KX_CONNECT3D points and their neighbours in the lines.
void NfLine_Apply3DPlacement(const kxrvmnf::NfLineTable& lines);
