// The equipment's note list in its KX_ATTR record: item SN01, value in the item's second field.
// This add-in only rewrites an SN01 item that is there; a record without one is left alone.
#pragma once
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxnotemodify {

// The value of the equipment's SN01 item; nullopt when the equipment, its record or the item
// is missing.
std::optional<std::wstring> ReadNoteList(host::ObjectId equipment);

// Writes value into the existing SN01 item, refreshing the display; false, with nothing
// written, when the record or the item is missing or the write fails.
bool WriteNoteList(host::ObjectId equipment, const std::wstring& value);

}  // namespace kxnotemodify
