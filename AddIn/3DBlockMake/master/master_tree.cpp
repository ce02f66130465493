/*
 * Follows the choices in the five-level master attribute tree by reading one list file per level
 * and building paths from the chosen entries. Start fills the levels from saved positions, and
 * Change redoes the part below one new choice. Both first find the root folder, then for a level
 * read the list, build the paths and take the result, in that order, because the paths come from
 * the text just read and the next list file from those paths.
 */
#include "AddIn/3DBlockMake/master/master_tree.h"

#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/3DBlockMake/app/settings_files.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"

namespace block3d {

bool MasterTree::LocateRoot()
{
    const std::wstring system = SystemFolder();
    if (system.empty())
        return false;
    const std::optional<std::wstring> user = MainSetting(text::kUserMasterKey);
    m_root = user ? *user : host::Format(BlockText(text::kMasterFolder), system);
    return true;
}

std::wstring MasterTree::ListFileOf(int level) const
{
    if (level == 1)
        return host::Format(L"%s\\%s.odr", m_root, LastPathPart(m_root));
    return Level(level - 1).nextList;
}

// The position and text are set together: position 5 in a list of 3 entries becomes index 0 with
// the first entry's text. The folder and file paths still belong to the earlier choice until
// EntryPaths runs.
int MasterTree::ReadLevel(int level, int index)
{
    MasterLevel& at = At(level);
    at.entries.clear();
    at.text.clear();
    at.index = index;
    const std::wstring file = ListFileOf(level);
    if (file.empty() || KxComn_ReadConfigFile(file.c_str(), at.entries, 0, nullptr, L"|", 0) != 0)
        at.entries.clear();
    if (at.entries.empty())
        return -1;
    if (index >= 0 && static_cast<std::size_t>(index) < at.entries.size()) {
        at.text = at.entries[static_cast<std::size_t>(index)];
    } else {
        at.index = 0;
        at.text = at.entries.front();
    }
    return 0;
}

void MasterTree::ReadLevelOrNone(int level, int index)
{
    if (ReadLevel(level, index) != 0)
        NotSpecifiedFrom(level);
}

void MasterTree::EntryPaths(int level)
{
    MasterLevel& at = At(level);
    const std::wstring& parent = level == 1 ? m_root : Level(level - 1).folder;
    at.folder = host::Format(L"%s\\%s", parent, at.text);
    at.nextList = host::Format(L"%s\\%s.odr", at.folder, at.text);
    at.csv = host::Format(L"%s\\%s.csv", at.folder, at.text);
}

// Resetting a level also empties its nextList, so ListFileOf answers an empty name for the level
// below it. A level of 6 leaves the loop without work, which lets callers pass level + 1 at level
// 5.
void MasterTree::NotSpecifiedFrom(int level)
{
    for (int below = level; below <= kMasterLevels; ++below) {
        MasterLevel& at = At(below);
        at = MasterLevel{};
        at.entries = {BlockText(text::kNotSpecified)};
        at.text = at.entries.front();
    }
}

void MasterTree::TakeResult(int level)
{
    m_resultFolder = Level(level).folder;
    m_resultCsv = Level(level).csv;
}

bool MasterTree::Start(const Indices& saved)
{
    if (!LocateRoot())
        return false;
    m_levels = {};
    (void)ReadLevel(1, saved[0]);
    EntryPaths(1);
    TakeResult(1);  // level 1 always counts, also at its entry 0
    (void)ReadLevel(2, saved[1]);
    for (int level = 2; level <= kMasterLevels; ++level) {
        // Stops at the first level without a choice; the result stays at the last level taken.
        // Saved positions 2, 3, 0, 4, 1, all within their lists, end with level 2's folder and
        // csv, and the 4 and 1 are not used.
        if (Level(level).index == 0) {
            NotSpecifiedFrom(level + 1);
            return true;
        }
        EntryPaths(level);
        TakeResult(level);
        if (level < kMasterLevels)
            ReadLevelOrNone(level + 1, saved[Slot(level + 1)]);
    }
    return true;
}

bool MasterTree::Change(int level, int index)
{
    if (level < 1 || level > kMasterLevels)
        return true;
    if (!LocateRoot())
        return false;
    if (ReadLevel(level, index) != 0)
        return true;
    for (int below = level + 1; below <= kMasterLevels; ++below)
        At(below) = MasterLevel{};
    if (level == 1) {
        EntryPaths(1);
        (void)ReadLevel(2, 0);
        NotSpecifiedFrom(3);
        TakeResult(1);
        return true;
    }
    if (Level(level).index != 0) {
        EntryPaths(level);
        TakeResult(level);
        if (level < kMasterLevels) {
            ReadLevelOrNone(level + 1, 0);
            if (level + 2 <= kMasterLevels)
                NotSpecifiedFrom(level + 2);
        }
        return true;
    }
    // Back to no choice at this level: the level above is the result again.
    (void)ReadLevel(level - 1, Level(level - 1).index);
    EntryPaths(level - 1);
    TakeResult(level - 1);
    if (level < kMasterLevels)
        NotSpecifiedFrom(level + 1);
    return true;
}

MasterTree::Indices MasterTree::Positions() const
{
    Indices positions{};
    for (int level = 1; level <= kMasterLevels; ++level)
        positions[Slot(level)] = Level(level).index;
    return positions;
}

}  // namespace block3d
