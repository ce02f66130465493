// The line properties the placement engine sets on the parts it places, and adding a part with
// its hatches exploded.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"

#include <string>

namespace host {
class Entity;
}

// Loads the linetype from "KikiLineTable.lin" in the system folder (else "Kxce.lin" there) when
// the drawing lacks it, and sets it on a block reference. 0, or -1 when the system folder is not
// set.
int KikiDlg_SetPartLinetype(host::Entity& entity, const std::wstring& linetype);
inline int ApplyPartLinetype(host::Entity& entity, const std::wstring& linetype)
{
    return KikiDlg_SetPartLinetype(entity, linetype);
}
// Explodes the hatches of the entity's block, then adds the entity to model space; its id (null
// when it could not be added), also into *id when given.
host::ObjectId AddPartExplodingHatches(host::Entity* entity, host::ObjectId* id = nullptr);
// Colour index, layer, linetype and line weight, in this order; nothing when the part cannot be
// opened for write.
void SetPartProperties(host::ObjectId part, const std::wstring& layer, const std::wstring& linetype,
                       host::LineWeight weight, int colourIndex);
// The same for every block reference nested directly in the part's block (in block order), then
// for the part; a part that is no block reference is left alone.
void SetNestedPartProperties(host::ObjectId part, const std::wstring& layer,
                             const std::wstring& linetype, host::LineWeight weight,
                             int colourIndex);
