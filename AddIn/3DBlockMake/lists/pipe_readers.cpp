/*
 * Answers which divisions, usages and materials a pipe point can choose from, looking first at the
 * project file and then at the library folders. The three readers build on PipeSystems, which
 * reads the project's sections afresh on each call, so they share no state and can be called in
 * any order. Each narrows the choice with the values picked before it: a division selects usages,
 * and a division with a usage selects materials. They differ in when they fall back to the
 * library, which matters when changing one of them.
 */
#include "AddIn/3DBlockMake/lists/pipe_readers.h"

#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/profile.h"

#include <algorithm>
#include <optional>

namespace block3d {

namespace {

// One PIPE-nnn section. In the list PipeSystems returns, used is non-empty, while lineage and kind
// may be empty.
struct PipeSystem {
    std::wstring used;
    std::wstring lineage;
    std::wstring kind;
};

bool Holds(const host::StringList& list, const std::wstring& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The project file of the name when the project counts as present: a name, a store folder in the
// shared settings file and a non-empty PROJECT NAME.
std::optional<std::wstring> ProjectFile(const std::wstring& project)
{
    if (project.empty())
        return std::nullopt;
    const std::wstring shared = SharedSettingsFile();
    if (shared.empty())
        return std::nullopt;
    const std::wstring store = host::ReadProfileString(
        shared, BlockText(text::kSharedProjectSection), BlockText(text::kSharedStoreKey), L"");
    if (store.empty())
        return std::nullopt;
    const std::wstring file = host::Format(L"%s\\%s.prj", store, project);
    if (host::ReadProfileString(file, L"PROJECT", L"NAME", L"").empty())
        return std::nullopt;
    return file;
}

// The pipe systems of the project, PIPE-001 upward up to the first section without USED.
std::vector<PipeSystem> PipeSystems(const std::wstring& project)
{
    std::vector<PipeSystem> systems;
    const std::optional<std::wstring> file = ProjectFile(project);
    if (!file)
        return systems;
    // Only an empty USED ends the loop, so sections after a gap are not reached: PIPE-001 and
    // PIPE-003 without PIPE-002 give one system.
    for (int number = 1;; ++number) {
        const std::wstring section = host::Format(L"PIPE-%03d", number);
        PipeSystem system{host::ReadProfileString(*file, section, L"USED", L""),
                          host::ReadProfileString(*file, section, L"LINEAGE", L""),
                          host::ReadProfileString(*file, section, L"KIND", L"")};
        if (system.used.empty())
            return systems;
        systems.push_back(std::move(system));
    }
}

// Cuts at the last dot only, so a table "A.2.tbl" is listed as "A.2"; a name without a dot stays
// whole.
std::wstring FileTitle(const std::wstring& path)
{
    std::wstring name = LastPathPart(path);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

}  // namespace

int ReadPipeDivisions(const std::wstring& project, host::StringList& divisions)
{
    divisions.clear();
    const std::vector<PipeSystem> systems = PipeSystems(project);
    for (const PipeSystem& system : systems)
        if (!Holds(divisions, system.used))
            divisions.push_back(system.used);
    // Each system has a non-empty USED, so no systems is the same as no divisions from the
    // project.
    if (systems.empty()) {
        std::wstring firstPath;
        // A failed folder read must count as no divisions, whatever it left in the list.
        if (!RootComn_DivisionComboboxDataSetting(BlockText(text::kPipeFolder).c_str(), divisions,
                                                  firstPath))
            divisions.clear();
    }
    return static_cast<int>(divisions.size());
}

bool ReadPipeUsages(const std::wstring& project, const std::wstring& division,
                    host::StringList& usages)
{
    usages.clear();
    if (division.empty())
        return false;
    for (const PipeSystem& system : PipeSystems(project))
        if (system.used == division && !Holds(usages, system.lineage))
            usages.push_back(system.lineage);
    // The test is on this division's usages, not on the project as a whole, so the library still
    // answers for a division that the project file does not mention.
    if (!usages.empty())
        return true;
    const std::optional<std::wstring> parts = PartsFolder();
    if (!parts)
        return false;
    const std::wstring folder =
        host::Format(BlockText(text::kPipeDivisionFolder), *parts, division);
    host::StringList tables;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(folder.c_str(), tables, unused);
    for (const std::wstring& table : tables)
        usages.push_back(FileTitle(table));
    return !usages.empty();
}

int ReadPipeMaterials(const std::wstring& project, const std::wstring& division,
                      const std::wstring& usage, host::StringList& materials)
{
    // This return comes before the clear, so the caller's old materials survive it. A caller that
    // wants an empty list has to empty it beforehand, as the cascade does.
    if (division.empty() || usage.empty())
        return 0;
    materials.clear();
    const std::vector<PipeSystem> systems = PipeSystems(project);
    // One declared system is enough to rule out the library, even if none matches. Three matching
    // sections with kinds "SGP", "" and "SGP" give two entries and the result 2.
    if (!systems.empty()) {
        for (const PipeSystem& system : systems)
            if (system.used == division && system.lineage == usage && !system.kind.empty())
                materials.push_back(system.kind);
        return static_cast<int>(materials.size());
    }
    const std::optional<std::wstring> parts = PartsFolder();
    if (!parts)
        return 0;
    const std::wstring file = host::Format(BlockText(text::kMaterialFile), *parts, division, usage);
    // The reader reports success as 0; after a failure the list is emptied so that the result is
    // 0.
    if (KxComn_ReadConfigFile(file.c_str(), materials, 0, nullptr, L"|", 0) != 0)
        materials.clear();
    // Rows end with a bar ("SGP|VLP|"): the empty cell after it names no material.
    std::erase_if(materials, [](const std::wstring& cell) { return cell.empty(); });
    return static_cast<int>(materials.size());
}

}  // namespace block3d
