// The add-in list files.
#include "tarvo/common/addin_paths.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/editor/command_line.h"

namespace tarvo {

namespace {

// Composes the add-in list paths from the main settings file: AddinFolder reads the folder from
// it, AddinListName derives the list's name from its name, and the two list functions join both
// parts. Nothing is kept between calls, and whether a list exists is left to the caller.
// IsPassablePath stands apart and only tests a path's characters.
constexpr wchar_t kProgramFolderKey[] = L"ﾌﾟﾛｸﾞﾗﾑ";

}  // namespace

std::optional<std::wstring> AddinFolder()
{
    const std::wstring section = LoadText(res::kEnvironmentSection);
    if (auto program = ReadKey(Settings().settingsFile, section, kProgramFolderKey))
        return program;
    return ReadKey(Settings().settingsFile, section, LoadText(res::kSystemFolderKey));
}

std::wstring AddinListName()
{
    const std::wstring& settings = Settings().settingsFile;
    const std::size_t dot = settings.rfind(L'.');
    // The substring keeps the dot, so "a.b.ini" becomes "a.b.ain", while "plan" becomes "planain".
    return (dot == std::wstring::npos ? settings : settings.substr(0, dot + 1)) + L"ain";
}

std::optional<std::wstring> FolderAddinList()
{
    const auto folder = AddinFolder();
    if (!folder)
        return std::nullopt;
    return JoinPath(*folder, AddinListName());
}

std::optional<std::wstring> SubfolderAddinList()
{
    const auto folder = AddinFolder();
    if (!folder)
        return std::nullopt;
    return JoinPath(JoinPath(*folder, L"Addin"), AddinListName());
}

}  // namespace tarvo

namespace tarvo {

bool IsPassablePath(const std::wstring& path)
{
    if (path.find_first_of(L"\"\r\n") == std::wstring::npos)
        return true;
    host::Print(L"\n" + path + L": a path holding a quote or a line end is not loaded.");
    return false;
}

}  // namespace tarvo
