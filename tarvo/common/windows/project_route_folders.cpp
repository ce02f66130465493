// The current project's route folders for the design manager's route tabs.
#include "tarvo/common/windows/project_route_folders.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/ui/designmgr/folder_order.h"

#include "host/base/text.h"

namespace tarvo {

void BuildProjectRouteFolderLists()
{
    // The lists are shared state reached by reference. They are cleared before the project is
    // looked at, so a missing project leaves no folders of an earlier one behind.
    ui::RouteFolderLists& lists = ui::ProjectRouteFolders();
    lists = {};
    const std::wstring& project = CurrentProjectName();
    if (project.empty())
        return;
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    const std::wstring pipeBase = parts + L"\\経路\\配管\\";
    const std::wstring ductBase = parts + L"\\経路\\ダクト\\";
    // Every path goes in through this helper, which keeps the lists uniformly in upper case. It
    // does not look for duplicates.
    const auto add = [](std::vector<std::wstring>& list, const std::wstring& path) {
        list.push_back(host::ToUpperWide(path));
    };

    host::StringList systems;
    (void)KxPrj_ReadPipeSystems(project.c_str(), systems, L"配管");
    for (const std::wstring& system : systems) {
        // The system's own folder is added before its entries are read, so it stays listed when
        // that read fails.
        add(lists.pipe, pipeBase + system);
        KxPrjPipeSystemNode* first = nullptr;
        if (!KxPrj_ReadPipeSystem(project.c_str(), system.c_str(), &first))
            continue;
        // An entry's name becomes a folder below its system. Nodes without a record are passed
        // over.
        for (KxPrjPipeSystemNode* node = first; node != nullptr; node = node->next)
            if (node->record != nullptr)
                add(lists.pipe, pipeBase + system + L"\\" + node->record->name);
        // The node chain belongs to this function once the read succeeds. The paths were built as
        // separate strings, so they outlive it.
        KxPrj_FreePipeSystemList(first);
    }

    host::StringList kinds;
    (void)KxPrj_ReadDuctSystems(project.c_str(), kinds, L"\\経路\\ダクト");
    // The duct tree is walked level by level: kind, use, type, then size tables. Each level's
    // folder is added before the level below is read, so a branch that ends early still
    // contributes its upper folders.
    for (const std::wstring& kind : kinds) {
        const std::wstring kindPath = ductBase + kind;
        add(lists.duct, kindPath);
        host::StringList uses;
        (void)KxPrj_ReadDuctUses(project.c_str(), kind.c_str(), uses, L"\\経路\\ダクト");
        for (const std::wstring& use : uses) {
            const std::wstring usePath = kindPath + L"\\" + use;
            add(lists.duct, usePath);
            host::StringList types;
            (void)KxPrj_ReadDuctMaterial1(project.c_str(), kind.c_str(), use.c_str(), types,
                                          L"\\経路\\ダクト");
            for (const std::wstring& type : types) {
                add(lists.duct, usePath + L"\\" + type);
                host::StringList tables;
                (void)KxPrj_ReadDuctMaterials(project.c_str(), kind.c_str(), use.c_str(),
                                              type.c_str(), tables, L"\\経路\\ダクト");
                for (const std::wstring& table : tables) {
                    // A size table contributes the folder it lies in, and its path is used as
                    // read, without ductBase in front. Example: "K\U\T\a.csv" adds "K\U\T"; a name
                    // without a backslash is added whole. Several tables of one folder add that
                    // folder several times.
                    const std::size_t sep = table.rfind(L'\\');
                    add(lists.duct, sep == std::wstring::npos ? table : table.substr(0, sep));
                }
            }
        }
    }
}

}  // namespace tarvo
