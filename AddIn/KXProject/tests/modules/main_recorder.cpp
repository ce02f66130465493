// A Tarvo.arx for the project add-in's cases: KXAddinGetIniFile answers the path the case set
// with MainRecorderSetIniFile; KXAddinAddMenu keeps each record as "group|caption|command|id" and
// KXAddinSetProject each project it is told, read back with MainRecorderLines.
#include "AddIn/shared/main_plugin_exports.h"

#include <string>
#include <vector>

namespace {

std::vector<std::wstring>& Lines()
{
    static std::vector<std::wstring> lines;
    return lines;
}

std::wstring& IniFile()
{
    static std::wstring path;
    return path;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return IniFile().c_str();
}

[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept
{
    if (items == nullptr)
        return;
    for (const KXMenuParam& item : *items)
        Lines().push_back(L"menu:" + std::wstring(group != nullptr ? group : L"") + L"|" +
                          item.caption + L"|" + item.command + L"|" + std::to_wstring(item.id));
}

[[gnu::visibility("default")]] void KXAddinSetProject(const wchar_t* project) noexcept
{
    Lines().push_back(L"project:" + std::wstring(project != nullptr ? project : L"<null>"));
}

[[gnu::visibility("default")]] void MainRecorderSetIniFile(const wchar_t* path) noexcept
{
    IniFile() = path != nullptr ? path : L"";
}

[[gnu::visibility("default")]] std::vector<std::wstring>* MainRecorderLines() noexcept
{
    return &Lines();
}

}  // extern "C"
