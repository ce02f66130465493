// The layer of size-check texts: plain texts showing a route piece's size beside it until they
// are confirmed as its size annotation or erased. It has no string id (the name is a convention
// between the main plug-in and the add-ins), so it sits apart from the resource-loaded layer
// names of layer_names.h, and including it costs nothing.
#pragma once

namespace kxcomn {

inline constexpr wchar_t kSizeCheckLayer[] = L"_KX_SIZECHECK";

}  // namespace kxcomn
