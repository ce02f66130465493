// Names that the NF export puts into paths (drawing names, project texts, system and line names
// from attributes and tables) made safe to use inside one folder.
#pragma once

#include <string>
#include <string_view>

namespace kxrvmnf {

// The name with every "\", "/" and ":" replaced by "_", so it names a file in the folder it is
// put into; the empty text when it holds ".." (a name that would climb out of it).
// An empty name stays empty.
std::wstring SafeFileNamePart(std::wstring_view name);
// Whether the name can be used as one folder or file name as it is: no "\", "/", ":" and no "..".
bool IsPlainNamePart(std::wstring_view name);

}  // namespace kxrvmnf
