// Where the add-in lists are: the program folder ([環境設定] ﾌﾟﾛｸﾞﾗﾑ, else ｼｽﾃﾑ, of the main
// settings file) and its "Addin" subfolder, each holding a list named like the main settings
// file with "ain" after its last ".".
#pragma once

#include <optional>
#include <string>

namespace tarvo {

// The program folder as the settings give it; nullopt when neither key is there.
std::optional<std::wstring> AddinFolder();
// "QZMEAEEEE2017.ini" gives "QZMEAEEEE2017.ain"; a name without "." gets "ain" appended.
std::wstring AddinListName();
// "<folder>\<list>" and "<folder>\Addin\<list>"; nullopt without a program folder.
std::optional<std::wstring> FolderAddinList();
std::optional<std::wstring> SubfolderAddinList();

}  // namespace tarvo

namespace tarvo {

// Paths go to the host's expression and command facility as single arguments; one holding a quote
// or a line end could still end the argument early in a host that reads them as text, so such a
// path is refused: false, with a command-line message naming it.
bool IsPassablePath(const std::wstring& path);

}  // namespace tarvo
