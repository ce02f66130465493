// Equipment marks: KX_DrawMark writes the chosen mark, name, sub-number and facility onto a
// picked piece of equipment and puts a mark text above it (both joined by KX_CABLEINFO, the
// text's handle and the equipment's); KX_DeleteMark takes marks off again, one per run.
#pragma once

#include "AddIn/KXSetCableInfo/marks/mark_lists.h"

#include "host/db/ids.h"

#include <optional>

namespace cableinfo {

inline constexpr wchar_t kCableInfoApp[] = L"KX_CABLEINFO";

// What a mark button does before it sends KX_DrawMark: 0 when it may be sent, else the message
// it shows (123 nothing chosen, 126 no entities, 127 that equipment is marked already).
unsigned CheckMarkChoice(const std::optional<MarkItem>& choice, const std::wstring& facility);

// Marks the equipment with the item: the mark text (with the sub-number when the settings ask
// for it) above its extents, a replaced earlier text erased, the records and items written.
// The new text, or none when the equipment cannot be opened (message 128).
std::optional<host::ObjectId> MarkEquipment(host::ObjectId equipment, const MarkItem& item);

// Takes the mark off a picked mark text or piece of equipment; true when a text was erased.
bool DeleteMarkOf(host::ObjectId picked);

void KX_DrawMark();
void KX_DeleteMark();

}  // namespace cableinfo
