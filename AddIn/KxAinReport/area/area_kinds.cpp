/*
 * Reads the kind list into plain strings and forms the paths beside it, all from a system folder
 * that SystemFolder asks of the main plug-in's settings. The lists hold copies, so nothing in them
 * depends on the reader's rows after the read.
 */
#include "AddIn/KxAinReport/area/area_kinds.h"

#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "kxcomn/data/tables.h"

namespace kxreport {

AreaKinds ReadAreaKinds(const std::wstring& systemFolder)
{
    AreaKinds kinds;
    const std::wstring file = systemFolder + L"\\区画設定\\区画種類.csv";
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(file.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        // The row pointers are handed back on the failed read as well as at the normal end.
        KxComn_RemoveAllFree(rows);
        return kinds;
    }
    for (const host::StringList* row : rows) {
        if (row == nullptr || row->size() < 3)
            continue;  // the reader's rows need three fields
        const std::wstring name = host::Trim((*row)[1]);
        const std::wstring colour = host::Trim((*row)[2]);
        if (!name.empty())
            kinds.names.push_back(name);
        if (!colour.empty())
            kinds.colours.push_back(colour);
    }
    KxComn_RemoveAllFree(rows);
    return kinds;
}

int KindColour(const AreaKinds& kinds, int index)
{
    // The colour list can be shorter than the name list, so a position that is valid for a name is
    // still checked here; -1 for no choice ends here too.
    if (index < 0 || static_cast<std::size_t>(index) >= kinds.colours.size())
        return 0;
    return host::WtoI(kinds.colours[static_cast<std::size_t>(index)]);
}

std::wstring KindAttributeFile(const std::wstring& systemFolder, const std::wstring& kind)
{
    return systemFolder + L"\\区画設定\\" + kind + L".csv";
}

std::optional<std::wstring> SystemFolder()
{
    auto folder = MainConfigValue(LoadText(res::kSettingsSection), LoadText(res::kSystemFolderKey));
    // An empty folder would give paths that begin with a bare backslash, so it counts as not set.
    if (!folder || folder->empty())
        return std::nullopt;
    return folder;
}

}  // namespace kxreport
