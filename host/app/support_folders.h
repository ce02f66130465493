// The support folders of hostcad's --support: where a bare-named script, template or loader list
// is found when the current folder does not hold it, as the host finds its start-up files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The folders of one --support value: split at ";", blanks around each kept, empty pieces and
// one pair of enclosing double quotes dropped. Windows-style folders ("C:\A") stay as given;
// they are normalised when looked in.
std::vector<std::wstring> SplitSupportFolders(const std::wstring& value);

// name itself when it names a folder ("/" or "\") or is found as given; else the file of the
// first support folder that holds it, ignoring case (for a ".dwg" or ".dwt" name the DXF of the
// same base name, which the drawing reader takes for it, is found as well and returned); else
// name unchanged, so that the caller's "cannot open" names what was asked for.
std::filesystem::path FindInSupportFolders(const std::filesystem::path& name,
                                           const std::vector<std::wstring>& folders);

// The host's own loader list "acad.rx" of the first support folder that holds one (ignoring
// case): without --loader-list it names the modules loaded at start, as the launcher writes it
// for its option STARTUP ON. nullopt when no support folder holds it.
std::optional<std::filesystem::path> FindStartupLoaderList(const std::vector<std::wstring>& folders);

}  // namespace host
