// One shared copy of each record name entities carry (layers, linetypes): an entity keeps a
// pointer instead of its own string, and millions of entities on a few layers cost no
// allocations. Names are kept for the life of the process; any thread may intern.
#pragma once

#include <string>
#include <string_view>

namespace host::detail {

// The pool's copy of name, spelled exactly as given; stays valid until the process ends.
const std::wstring& InternName(std::wstring_view name);

}  // namespace host::detail
