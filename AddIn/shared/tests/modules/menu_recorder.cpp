// A Tarvo.arx for the menu cases: the settings-file query and a KXAddinAddMenu that keeps each
// record it receives as "section|caption|command|id", read back with MenuRecorderLines.
#include "AddIn/shared/main_plugin_exports.h"

#include <string>
#include <vector>

namespace {
std::vector<std::wstring>& Lines()
{
    static std::vector<std::wstring> lines;
    return lines;
}
}  // namespace

extern "C" {

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return L"";
}

[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept
{
    if (items == nullptr)
        return;
    for (const KXMenuParam& item : *items)
        Lines().push_back(std::wstring(group != nullptr ? group : L"") + L"|" + item.caption +
                          L"|" + item.command + L"|" + std::to_wstring(item.id));
}

[[gnu::visibility("default")]] const std::vector<std::wstring>* MenuRecorderLines() noexcept
{
    return &Lines();
}

}  // extern "C"
