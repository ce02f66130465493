// The add-in interface's queries of settings and part records: the main settings file, the
// attributes and link record of a part, its route kind, part name, program-part parameters and
// the path of its part file. Each export is a firewall over the C++ query below it; a query that
// fails leaves its outputs as they were.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace tarvo::addin {

// The value of key in section of the main settings file; none when the key is missing or holds
// the missing marker "error" (any case).
std::optional<std::wstring> ConfigValue(const wchar_t* section, const wchar_t* key);
// The "|"-fields of the first element of the part's KX_LINK record, trailing blanks trimmed;
// none without the record or with an empty one.
std::optional<host::StringList> LinkFields(host::ObjectId part);
// The path of the part file of a placed part, or the failure code: -1 without a link record or
// without the folder setting of its kind, -2 when the attribute is empty.
struct PartsFile {
    int code = 0;
    std::wstring path;
};
PartsFile PartsFileOf(host::ObjectId part, const wchar_t* attributeId);

}  // namespace tarvo::addin

extern "C" {
// The full path of the main settings file; the text stays owned by the common library.
[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept;
// 0 with value = the key of the section of the main settings file; -1 when it is missing or a
// text is null (value untouched).
[[gnu::visibility("default")]] int KXAddinGetConfigData(const wchar_t* section, const wchar_t* key,
                                                        std::wstring& value) noexcept;
// value = the part's attribute (KX_ATTR) of that ID; empty when absent or unreadable.
[[gnu::visibility("default")]] void KXAddinGetAttData(host::ObjectId part,
                                                      const wchar_t* attributeId,
                                                      std::wstring& value) noexcept;
// 0 with fields = the "|"-fields of the first KX_LINK element; -1 without one (fields untouched).
[[gnu::visibility("default")]] int KXAddinGetAttLinkData(host::ObjectId part,
                                                         host::StringList& fields) noexcept;
// The route kind of the part (first KX_LINK field: 0 equipment, 1 pipe, 2 duct, 3 wiring, 4
// cable rack, ...); -1 without the record.
[[gnu::visibility("default")]] int KXAddinGetRootKind(host::ObjectId part) noexcept;
// name = the part name of a block reference; empty for anything else.
[[gnu::visibility("default")]] void KXAddinGetRtKind(host::ObjectId part,
                                                     std::wstring& name) noexcept;
// 0 with value = the rest of the part's first KX_DUCTPARA element beginning with key (the caller
// writes the colon, "W1:"); -1 when none does (value untouched).
[[gnu::visibility("default")]] int KXAddinGetDuctProgParam(host::ObjectId part, const wchar_t* key,
                                                           std::wstring& value) noexcept;
// 0 with path = the part file of the placed part: for link kind 0 "<standard-parts folder>/<fifth
// link field><attribute>", for other kinds "<route-parts index folder>/<attribute>"; -1 without
// the link record or the folder setting, -2 for an empty attribute (path untouched).
[[gnu::visibility("default")]] int KXAddinGetPartsFile(host::ObjectId part,
                                                       const wchar_t* attributeId,
                                                       std::wstring& path) noexcept;
}
