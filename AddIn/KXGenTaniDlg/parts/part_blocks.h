// Part block services of the placement: restyling a part block and its nested blocks, turning a
// colour setting into a colour index, independent copies of a placed part, one attribute of a
// part table, putting entities on layers and erasing layers, and the handle text of an object.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace gentani {

// For a block reference (anything else is ignored), with L0 its layer: every member of its
// block not on a special layer that lies on L0 (and not on the slender-line layer) moves to
// newLayer; members on L0 or the slender-line layer take the colour index of colourText and, when
// linetypeText is not empty, that linetype. Nested block references not on the centre-line layer
// are restyled the same way. Finally the reference moves to newLayer.
void RestyleBlockMembers(host::ObjectId blockRef, const std::wstring& newLayer,
                         const std::wstring& colourText, const std::wstring& linetypeText);
// colourText read as a number when it lies in 0..255; otherwise the host colour index nearest to
// rgb (red | green << 8 | blue << 16), and colourText is rewritten with it.
int ColourIndexFromText(std::wstring& colourText, int rgb);
// A copy of the part reference pointing to a copy of its block, named after the part name (cut
// before its first "-") with a free 4-digit counter, in model space, with the source's KX_LINK,
// KX_ATTR, KX_REPORT and KX_PLANE records (each when the source has it) and no other. The new id,
// or the null id when the source cannot be read, no name is free or a copy fails.
host::ObjectId DuplicatePartBlock(host::ObjectId sourceId);
// The value of attributeId in the "|"-separated part table; empty when the file cannot be read or
// the ID is absent.
std::wstring ReadAttributeFromTable(const std::wstring& tablePath, const std::wstring& attributeId);
// Puts the entity (and a block reference's attributes) on the layer, creating a missing layer
// with the plottable flag and colour index (when given) and the frozen flag, or unlocking a
// locked one. 0, or -1 when the existing layer or the entity cannot be opened.
int PutOnLayer(host::ObjectId entityId, const std::wstring& layerName,
               std::optional<bool> plottable, std::optional<int> colourIndex, bool frozen);
// Erases every listed layer of the working drawing that exists.
void EraseLayers(const host::StringList& layerNames);
// The handle text of the object; empty when it cannot be opened.
std::wstring GetHandleText(host::ObjectId id);
// The name the part-record code uses for the same service.
inline std::wstring GetObjectHandleText(host::ObjectId id)
{
    return GetHandleText(id);
}

}  // namespace gentani
