// The names a user sees for the standard arrowheads, beside the global names the drawing format
// keeps, and the conversion between them. The user's own arrowhead block is offered as
// kUserArrowheadName, which has no global name.
#pragma once

#include "host/export.h"

#include <span>
#include <string>
#include <string_view>

namespace host::arrowhead {

inline constexpr wchar_t kUserArrowheadName[] = L"ユーザ矢印";

struct NamePair {
    std::wstring_view local;   // shown to the user
    std::wstring_view global;  // the standard name without its leading "_"
};

// One pair per standard arrowhead, in the order of StandardNames().
HOST_API std::span<const NamePair> LocalNames();

// The global name of a local name (exact match); the name itself when it is no local name, so
// that a global name passes through unchanged.
HOST_API std::wstring GlobalName(std::wstring_view localName);

}  // namespace host::arrowhead
