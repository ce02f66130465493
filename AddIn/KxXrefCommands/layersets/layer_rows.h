// One record to and from one line of the layer-set file: rows are fields joined with "|", read
// through the field splitter. A reader answers false for a row without its key field (callers
// drop it); a writer answers false for an empty row.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <string>
#include <string_view>

namespace kxxref {

inline constexpr wchar_t kRowSeparator[] = L"|";

// name|set list|plot style|colour name|red|green|blue; missing trailing fields leave their
// members as they were, fields past the seventh are ignored.
bool ReadGroupRow(std::wstring_view row, XrefLayerGroup& group);
// layer|group|display flag; the deleted mark is set to 0.
bool ReadEntryRow(std::wstring_view row, XrefLayerEntry& entry);
bool ReadSetRow(std::wstring_view row, XrefLayerSet& set);

bool WriteGroupRow(const XrefLayerGroup& group, std::wstring& row);
bool WriteEntryRow(const XrefLayerEntry& entry, std::wstring& row);
bool WriteSetRow(const XrefLayerSet& set, std::wstring& row);

// Whether a name reads back from the file as written: no "|", "/" or tab, no white space at
// either end, no leading double quote. An empty name passes (its callers decide on it). The
// name-input dialog refuses the others.
bool IsStorableName(std::wstring_view name);

}  // namespace kxxref
