// Look-ups and edits of the items of a duct fitting's parameter record KX_DUCTPARA: element 0 the
// part name, every further element a key with its colon followed by the value ("ARM1:90.000000").
// Keys compare with case ("Z2:" never finds "z2:", "L2:" never "LL2:") except in
// DuctCore_SetOrAddParaValue. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// value = the rest of the first item of list that begins with key (the key passed with its
// colon); 0, or -1 with value untouched when no item begins with key. An empty key finds the
// first item whole.
int DuctCore_FindParaValue(const host::StringList& list, const std::wstring& key,
                           std::wstring& value);

// The same look-up under the name the route rebuild and the fitting code call.
int DuctCore_GetParaValue(const host::StringList& list, std::wstring key, std::wstring& value);

// The first item that begins with key becomes key followed by value; 0, or -1 and the list
// unchanged when no item does (nothing is appended).
int DuctCore_SetParaValue(host::StringList& list, std::wstring key, const std::wstring& value);

// As DuctCore_SetParaValue but the key compares without regard to case, and the item keeps its
// own spelling of the key. When no item matches and addWhenMissing points at a non-zero value,
// key and value are appended as one item; 0 replaced or appended, else -1.
int DuctCore_SetOrAddParaValue(host::StringList& list, std::wstring key, const std::wstring& value,
                               const int* addWhenMissing);

// The look-up on the object's stored record (erased objects are not opened): 0 found; -1 when
// the key is missing, the object has no record or cannot be opened (value untouched then).
int DuctCore_GetPartParaValue(host::ObjectId id, std::wstring key, std::wstring& value);

namespace tarvo::duct {

// The application name of the record.
inline constexpr const wchar_t* kDuctParaRecordApp = L"KX_DUCTPARA";

enum class KeyCase { Exact, Ignored };

// Index of the first item of list whose first key.size() characters are key; nullopt when none.
std::optional<std::size_t> FindParaItem(const host::StringList& list, std::wstring_view key,
                                        KeyCase keyCase);

// The object's record into list (emptied first); false when it has none or cannot be opened.
bool ReadDuctParaRecord(host::ObjectId id, host::StringList& list);

// Replaces the object's record with list whole, the display refreshed; false when the object
// cannot be written.
bool StoreDuctParaRecord(host::ObjectId id, const host::StringList& list);

}  // namespace tarvo::duct
