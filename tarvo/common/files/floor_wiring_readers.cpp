// The floor and wiring readers.
#include "tarvo/common/files/floor_wiring_readers.h"

#include "kxcomn/data/route/folder_lists.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/use_tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace tarvo::project {
namespace {

// The sub-folders of a folder below the standard-parts folder; empty when none.
int WiringFolders(const std::wstring& folder, host::StringList& names)
{
    std::wstring first;
    if (!RootComn_DivisionComboboxDataSetting(folder.c_str(), names, first))
        return 0;
    return static_cast<int>(names.size());
}

}  // namespace
}  // namespace tarvo::project

void KxPrj_ReadFloors(std::wstring project, host::StringList& floors, host::StringList& heights)
{
    using namespace tarvo::project;
    if (NameOf(project).empty())
        return;
    floors.clear();
    heights.clear();
    const ProjectFile file(CheckedFile(project));
    Walk(file, L"KIKI", L"FLOOR", [&](const std::wstring& section, const std::wstring& floor) {
        const std::wstring storey = Key(file, section, L"ELEV");
        if (storey.empty())
            return false;
        floors.push_back(floor);
        heights.push_back(storey);
        return true;
    });
}

int KxPrj_ReadFloorList(const wchar_t* project, host::StringList& floors,
                        std::vector<unsigned>& heights)
{
    using namespace tarvo::project;
    const std::wstring name = NameOf(project != nullptr ? project : L"");
    if (name.empty())
        return 0;
    floors.clear();
    heights.clear();
    const ProjectFile file(FilePath(name));
    Walk(file, L"KIKI", L"FLOOR", [&](const std::wstring& section, const std::wstring& floor) {
        floors.push_back(floor);
        heights.push_back(static_cast<unsigned>(host::WtoI(Key(file, section, L"ELEV"))));
        return true;
    });
    return static_cast<int>(floors.size());
}

bool KxPrj_GetFloorHeight(const wchar_t* project, const wchar_t* floor, std::wstring* storeyHeight,
                          std::wstring* ceilingHeight)
{
    using namespace tarvo::project;
    const std::wstring name = NameOf(project != nullptr ? project : L"");
    if (name.empty() || floor == nullptr)
        return false;
    const ProjectFile file(FilePath(name));
    bool found = false;
    Walk(file, L"KIKI", L"FLOOR", [&](const std::wstring& section, const std::wstring& value) {
        if (value != floor)
            return true;
        if (storeyHeight != nullptr)
            *storeyHeight = Key(file, section, L"ELEV");
        if (ceilingHeight != nullptr)
            *ceilingHeight = Key(file, section, L"HEIGHT");
        found = true;
        return false;
    });
    return found;
}

int KxPrj_ReadWiringDivisions(const wchar_t* /*unused*/, host::StringList& categories)
{
    return tarvo::project::WiringFolders(tarvo::LoadText(tarvo::res::kWiringFolder), categories);
}

int KxPrj_ReadWiringDivisionsOf(const wchar_t* category, host::StringList& uses)
{
    using namespace tarvo::project;
    if (Empty(category))
        return 0;
    return WiringFolders(
        host::Format(L"%s\\%s", tarvo::LoadText(tarvo::res::kWiringFolder), category), uses);
}

int KxPrj_ReadWiringKinds(const wchar_t* /*unused1*/, const wchar_t* /*unused2*/,
                          const wchar_t* category, const wchar_t* use, host::StringList& kinds)
{
    using namespace tarvo::project;
    kinds.clear();
    const std::wstring parts = StandardPartsFolder();
    if (Empty(category) || Empty(use) || parts.empty())
        return 0;
    const std::wstring folder = host::Format(L"%s\\経路\\配線\\%s\\%s", parts, category, use);
    // A kind folder without a readable table of its own name lists no kind, and that is said.
    for (const std::wstring& table : tarvo::ListedKindTables(folder)) {
        const auto slash = table.find_last_of(L"\\/");
        std::wstring title = slash == std::wstring::npos ? table : table.substr(slash + 1);
        const auto dot = title.rfind(L'.');
        if (dot != std::wstring::npos)
            title.resize(dot);
        kinds.push_back(title);
    }
    return static_cast<int>(kinds.size());
}

bool KxPrj_ReadWiringHeight(const wchar_t* project, const wchar_t* floor, const wchar_t* category,
                            const wchar_t* use, const wchar_t* kind, std::wstring& height)
{
    using namespace tarvo::project;
    if (Empty(kind))
        return false;
    const std::wstring floorName = FloorOr(floor);
    const std::wstring projectText = project != nullptr ? project : L"";
    const std::wstring name = NameOf(projectText);
    if (!name.empty() && !floorName.empty()) {
        const ProjectFile file(FilePath(name));
        bool found = false;
        Walk(file, L"WIRE", L"KIND", [&](const std::wstring& section, const std::wstring& value) {
            if (value != kind)
                return true;
            found = true;
            const std::wstring base = Key(file, section, L"BASE", {}, 128);
            int mode = 0;
            const wchar_t* key = L"HEIGHT";
            if (base == tarvo::LoadText(tarvo::res::kCeiling)) {
                key = L"HEIGHT-2";
                mode = 1;
            } else if (base == tarvo::LoadText(tarvo::res::kUpperFloor)) {
                key = L"HEIGHT-3";
                mode = 2;
            }
            height = Key(file, section, key);
            int corrected = 0;
            if (mode != 0 && FloorBasedHeight(file, projectText, floorName, mode,
                                              host::WtoI(height), &corrected))
                height = host::Format(L"%d", corrected);
            return false;
        });
        if (found)
            return true;
    }
    const std::wstring parts = StandardPartsFolder();
    if (parts.empty() || Empty(category) || Empty(use))
        return false;
    const auto s401 = TableS401(
        host::Format(L"%s\\経路\\配線\\%s\\%s\\%s\\%s.csv", parts, category, use, kind, kind));
    if (!s401)
        return false;
    height = *s401;
    return true;
}
