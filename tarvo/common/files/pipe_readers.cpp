// The pipe-system readers.
#include "tarvo/common/files/pipe_readers.h"

#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/material_definition.h"
#include "tarvo/common/routines/use_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <memory>

namespace tarvo::project {
namespace {

std::wstring RouteKindOf(const wchar_t* routeKind)
{
    return Empty(routeKind) ? LoadText(res::kPipeRoute) : std::wstring(routeKind);
}

bool IsConduit(const std::wstring& routeKind)
{
    return routeKind == LoadText(res::kConduitRoute);
}

// "%s\経路\%s\%s\%s\%s.csv": the route table of a system.
std::wstring RouteTable(const std::wstring& parts, const std::wstring& routeKind,
                        std::wstring_view use, std::wstring_view system)
{
    return host::Format(L"%s\\経路\\%s\\%s\\%s\\%s.csv", parts, routeKind, use, system, system);
}

// The pipe kinds of the system's material definition file; empty (said) when it cannot be read
// or names none.
host::StringList MaterialDefinition(const std::wstring& parts, const std::wstring& routeKind,
                                    std::wstring_view use, std::wstring_view system)
{
    return tarvo::MaterialDefinitionFields(host::Format(L"%s\\経路\\%s\\%s\\%s\\%s", parts,
                                                        routeKind, use, system,
                                                        LoadText(res::kMaterialDefinitionFile)));
}

// The file title of a path: the name after the last separator, without its extension.
std::wstring FileTitle(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const auto dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

// Appends a new node for record to the list of *first.
void AppendNode(KxPrjPipeSystemNode** first, std::unique_ptr<KxPrjPipeSystem> record)
{
    auto* node = new KxPrjPipeSystemNode;
    node->record = record.release();
    if (*first == nullptr) {
        node->first = node;
        *first = node;
        return;
    }
    KxPrjPipeSystemNode* last = *first;
    while (last->next != nullptr)
        last = last->next;
    node->first = *first;
    last->next = node;
}

}  // namespace
}  // namespace tarvo::project

int KxPrj_ReadPipeSystems(const wchar_t* project, host::StringList& uses, const wchar_t* routeKind)
{
    using namespace tarvo::project;
    const std::wstring kind = RouteKindOf(routeKind);
    uses.clear();
    if (!IsConduit(kind)) {
        const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
        Walk(file, L"PIPE", L"USED", [&](const std::wstring&, const std::wstring& use) {
            if (!KxPrj_ArrayContains(uses, use))
                uses.push_back(use);
            return true;
        });
    }
    if (uses.empty()) {
        std::wstring first;
        const std::wstring folder =
            host::Format(tarvo::LoadText(tarvo::res::kRouteKindFolder), kind);
        if (!RootComn_DivisionComboboxDataSetting(folder.c_str(), uses, first))
            uses.clear();
    }
    return static_cast<int>(uses.size());
}

int KxPrj_ReadPipeKinds(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                        host::StringList& kinds, const wchar_t* routeKind)
{
    using namespace tarvo::project;
    if (Empty(use) || Empty(system))
        return 0;
    const std::wstring route = RouteKindOf(routeKind);
    kinds.clear();
    bool any = false;
    if (!IsConduit(route)) {
        const ProjectFile file(CheckedFile(project != nullptr ? project : L""));
        Walk(file, L"PIPE", L"USED", [&](const std::wstring& section, const std::wstring& value) {
            any = true;
            if (value != use || Key(file, section, L"LINEAGE") != system)
                return true;
            const std::wstring kind = Key(file, section, L"KIND");
            if (!kind.empty())
                kinds.push_back(kind);
            return true;
        });
    }
    if (!any) {
        const std::wstring parts = StandardPartsFolder();
        if (!parts.empty())
            kinds = MaterialDefinition(parts, route, use, system);
    }
    return static_cast<int>(kinds.size());
}

bool KxPrj_ReadPipeSystemHeight(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                                const wchar_t* kind, std::wstring& height, const wchar_t* floor)
{
    using namespace tarvo::project;
    if (Empty(use) || Empty(system) || Empty(kind))
        return false;
    height.clear();
    const std::wstring projectText = project != nullptr ? project : L"";
    const ProjectFile file(CheckedFile(projectText));
    Walk(file, L"PIPE", L"USED", [&](const std::wstring& section, const std::wstring& value) {
        if (value != use || Key(file, section, L"LINEAGE") != system ||
            Key(file, section, L"KIND") != kind)
            return true;
        height = ChooseHeight(file, section, projectText, FloorOr(floor));
        return height.empty();
    });
    return true;
}

bool KxPrj_GetPipeHeight(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                         const wchar_t* kind, std::wstring& height, const wchar_t* floor,
                         const wchar_t* routeKind)
{
    using namespace tarvo::project;
    if (!KxPrj_ReadPipeSystemHeight(project, use, system, kind, height, floor))
        return false;
    if (!height.empty())
        return true;
    const std::wstring parts = StandardPartsFolder();
    if (parts.empty())
        return false;
    const auto s401 = TableS401(RouteTable(parts, RouteKindOf(routeKind), use, system));
    if (!s401)
        return false;
    height = *s401;
    return true;
}

bool KxPrj_ReadPipeSystem(const wchar_t* project, const wchar_t* use, KxPrjPipeSystemNode** first,
                          const wchar_t* floor, const wchar_t* routeKind)
{
    using namespace tarvo::project;
    if (Empty(use) || first == nullptr)
        return false;
    *first = nullptr;
    const std::wstring floorName = FloorOr(floor);
    const std::wstring route = RouteKindOf(routeKind);
    const std::wstring projectText = project != nullptr ? project : L"";
    const ProjectFile file(CheckedFile(projectText));
    Walk(file, L"PIPE", L"USED", [&](const std::wstring& section, const std::wstring& value) {
        if (value != use)
            return true;
        const std::wstring system = Key(file, section, L"LINEAGE");
        const std::wstring kind = Key(file, section, L"KIND", {}, 128);
        const unsigned height = static_cast<unsigned>(host::WtoI(ChooseHeight(
            file, section, projectText, floorName, 128, OnFailedCorrection::ReadHeight)));
        if (KxPrjPipeSystem* known = KxPrj_FindPipeSystem(*first, system.c_str())) {
            if (!KxPrj_ArrayContains(known->kinds, kind))
                known->kinds.push_back(kind);
            known->heights.push_back(height);
            return true;
        }
        auto record = std::make_unique<KxPrjPipeSystem>();
        record->name = system;
        record->kinds = {kind};
        record->heights = {height};
        AppendNode(first, std::move(record));
        return true;
    });
    if (*first != nullptr && !IsConduit(route))
        return true;
    KxPrj_FreePipeSystemList(*first);
    *first = nullptr;
    const std::wstring parts = StandardPartsFolder();
    if (parts.empty())
        return false;
    const std::wstring folder = host::Format(L"%s\\経路\\%s\\%s", parts, route, use);
    for (const std::wstring& table : tarvo::ListedUseTables(folder)) {
        const std::wstring title = FileTitle(table);
        const unsigned height = static_cast<unsigned>(
            host::WtoI(TableS401(RouteTable(parts, route, use, title)).value_or(L"0")));
        auto record = std::make_unique<KxPrjPipeSystem>();
        record->name = title;
        record->kinds = MaterialDefinition(parts, route, use, title);
        record->heights.assign(record->kinds.size(), height);
        AppendNode(first, std::move(record));
    }
    return true;
}

KxPrjPipeSystem* KxPrj_FindPipeSystem(KxPrjPipeSystemNode* first, const wchar_t* name)
{
    if (name == nullptr)
        return nullptr;
    for (KxPrjPipeSystemNode* node = first; node != nullptr; node = node->next)
        if (node->record != nullptr && node->record->name == name)
            return node->record;
    return nullptr;
}

void KxPrj_FreePipeSystemList(KxPrjPipeSystemNode* node)
{
    KxPrjPipeSystemNode* current = node != nullptr ? node->first : nullptr;
    while (current != nullptr) {
        KxPrjPipeSystemNode* next = current->next;
        delete current->record;
        delete current;
        current = next;
    }
}

int KxPrj_ReadPipeMvParams(const wchar_t* project, const wchar_t* use, const wchar_t* system,
                           const wchar_t* filter, std::vector<host::StringList*>& entries)
{
    using namespace tarvo::project;
    if (Empty(use) || Empty(system))
        return 0;
    KxComn_RemoveAllFree(entries);
    const std::wstring name = NameOf(project != nullptr ? project : L"");
    std::wstring path = FilePath(name, false);
    if (!path.empty() && Key(path, L"PROJECT", L"NAME").empty())
        path.clear();
    const ProjectFile file(path);
    Walk(file, L"PIPE", L"USED", [&](const std::wstring& section, const std::wstring& value) {
        if (value != use || Key(file, section, L"LINEAGE") != system)
            return true;
        const std::wstring second = Key(file, section, L"MVPARAM-2");
        if (!Empty(filter) && second != filter)
            return true;
        auto entry = std::make_unique<host::StringList>(
            host::StringList{Key(file, section, L"MVPARAM-1"), second,
                             Key(file, section, L"MVPARAM-3"), Key(file, section, L"KIND")});
        // Entries of the same MVPARAM-1 stay together: the new one goes after the last of the
        // first run that shares it.
        auto place = entries.end();
        bool inRun = false;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((**it)[0] == (*entry)[0]) {
                inRun = true;
                place = it + 1;
            } else if (inRun) {
                break;
            }
        }
        entries.insert(place, entry.release());
        return true;
    });
    return static_cast<int>(entries.size());
}
