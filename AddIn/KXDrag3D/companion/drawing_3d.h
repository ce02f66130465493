// Entering 3D drawing during a followed drag and asking the drag for a 3D step: the offer of
// "KX$3D" while no piece is drawn, the 3D layer and linetype the companion's previews use, and
// the keyword a part or equipment command sends when its preview has changed. Main thread only,
// inside a followed drag.
#pragma once

#include "host/db/ids.h"

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kPartStepKeyword[] = L"UP$3D";
inline constexpr wchar_t kEquipmentStepKeyword[] = L"KK$3D";
inline constexpr wchar_t kPreviewLinetype[] = L"CONTINUOUS";

// While the drag is not in 3D: elevation 0, keyword "2" removed, "KX$3D" offered.
void Offer3dDrawing(CKxDrag3D& companion, dragdata& data);

// The drag in 3D: without layerEntity the 3D layer of the current layer (made when missing),
// else that entity's layer; a start on a route symbol (part kind 7) is noted.
void Enter3dDrawing(CKxDrag3D& companion, host::ObjectId start, host::ObjectId layerEntity,
                    dragdata& data);

// "KX$3D": the drag switched to 3D drawing as its command's kind asks: a part or equipment
// step, or for a route the 3D block of its newest piece to go on from; then the 3D layer of the
// current layer and the viewport pair.
void SwitchTo3dDrawing(CKxDrag3D& companion, dragdata& data);

// Offers and sends keyword once the drag's preview differs from the snapshot of the last
// request; the first request only takes the snapshot. Nothing while Shift, Alt or Tab is held
// or while the drag already offers keyword. True when sent.
bool RequestStep(CKxDrag3D& companion, dragdata& data, const wchar_t* keyword);

}  // namespace kxdrag3d
