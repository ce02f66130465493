// The "/"-separated name lists that tie groups to layer sets, and the names given to copies.
// Names are split with the field splitter (tabs vanish, names trimmed) and compared whole,
// exactly and case-sensitively.
#pragma once

#include "AddIn/KxXrefCommands/layersets/layer_set_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxxref {

inline constexpr wchar_t kNameListSeparator[] = L"/";
inline constexpr wchar_t kCopyPrefix[] = L"コピー～";

bool NameListContains(std::wstring_view list, std::wstring_view name);
// Appends name when the list lacks it; an empty list becomes the name alone. Always true.
bool NameListAdd(std::wstring& list, std::wstring_view name);
// Keeps the elements other than name, in order. Always true.
bool NameListRemove(std::wstring& list, std::wstring_view name);

// The copy prefix and name, with the prefix put in front once more while a group has that name.
std::wstring CopyName(const std::vector<XrefLayerGroup>& groups, std::wstring_view name);

}  // namespace kxxref
