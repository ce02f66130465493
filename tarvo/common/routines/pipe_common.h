// The pipe route common functions the main plug-in's repairs and reactors share: the kind of a
// program block by its name, the removal of one application's extended data, the display update
// after route edits and the whole number of a size text. The pipe edit object and its route-part
// queries are in pipe_root.h. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Kind of a program block by its part name: "KK" 0 (equipment), "RT" 1 (route piece); "RB"
// followed by a third letter "4" 10, "C" 4, "E" 9, "L" 2, "R" 8, "S" then "L" 5, "S" then "T" 6,
// "S" otherwise 7, "T" 3, "9" 11, any other (none included) 12. -1 for anything that is no
// program block: an object that cannot be opened, no block reference, another name. Letters are
// compared as they are written: "rbl9" is no program block.
int PipeComn_PgetPartsType(host::ObjectId id);
// The kind PipeComn_PgetPartsType gives a route piece.
inline constexpr int kPartsTypeRoutePiece = 1;

// Removes the application's extended data from the entity; nothing when it has none or cannot be
// opened for write.
void PipeComn_RemoveXData(host::ObjectId id, const wchar_t* application);

// Flushes the current document's queued graphics and updates the display, unless [ｵﾌﾟｼｮﾝ]
// UPDATEDISPLAY of the main settings file is "OFF".
void PipeComn_UpdateDisplay();

// The whole number a size text begins with, as atoi reads it ("65A" 65, "1/2" 1); 0 for a null
// text or one without leading digits.
int PipeComn_WideAtoi(const wchar_t* text);

namespace tarvo::pipe {

// The kind PipeComn_PgetPartsType gives for a part name; -1 for a name of no program block.
int PartsTypeOfName(std::wstring_view partName);

// The value of the part's attribute item id; empty when the part or the item is missing.
std::wstring PartAttribute(host::ObjectId part, const wchar_t* id);

// Writes the values of the part's attribute items (id, value) into its KX_ATTR record at once
// (each appended when missing), and nothing else: no note is rewritten and no hidden line undone.
// Nothing happens to a part without a record.
void WritePartAttributes(host::ObjectId part,
                         const std::vector<std::pair<std::wstring, std::wstring>>& items);
// The same for one item.
void WritePartAttribute(host::ObjectId part, const std::wstring& id, const std::wstring& value);

}  // namespace tarvo::pipe
