// The KX_PROG_PARTS record of a program part's block definition: its texts read from a placed
// part, written back to a definition, and the "key:value" elements looked up and changed.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <string_view>

// Registers the application in the object's drawing and replaces the object's data of that
// application (the object open for write) by the name followed by one text per element, in
// order. 0; -1 when the object is not writable or the drawing refuses the data.
int KxceComn_PutXData(host::DbObject& object, const std::wstring& application,
                      const host::StringList& strings);
// The same write; the host's status value (as int) of the object's SetXData.
int KxceComn_SetXData(host::DbObject& object, const std::wstring& application,
                      const host::StringList& strings);
// KxceComn_SetXData with one text.
int KxceComn_SetXDataString(host::DbObject& object, const std::wstring& application,
                            const std::wstring& text);

// The KX_PROG_PARTS texts of the definition of a placed part (erased references are opened
// too). 0 read; -1 when the object cannot be opened, is no block reference, or its definition
// has no record (strings unchanged then).
int KxceComn_ReadProgPartsOfRef(host::ObjectId reference, host::StringList& strings);

namespace tarvo::progparts {

inline constexpr wchar_t kViewKey[] = L"VsNo:";
inline constexpr wchar_t kDoubleLineCodeKey[] = L"複線PG:";
// The index of the view element as the pipe route functions write the record.
inline constexpr std::size_t kViewIndex = 8;

// The index of the first element beginning with key ("VsNo:" and the like); nullopt when none.
std::optional<std::size_t> FindElement(const host::StringList& strings, std::wstring_view key);
// The real behind the element's first ":"; 0 without ":" (as the record's numbers parse).
double ElementValue(const std::wstring& element);
// The text before the element's first ":" (the whole element without ":").
std::wstring ElementKey(const std::wstring& element);
// Sets the element at index to text, growing the list with empty texts when it is shorter.
void SetElementAt(host::StringList& strings, std::size_t index, const std::wstring& text);
// Sets the first "VsNo:" element to "VsNo:<view>"; without one, the element at the view index.
void SetViewElement(host::StringList& strings, int view);

}  // namespace tarvo::progparts
