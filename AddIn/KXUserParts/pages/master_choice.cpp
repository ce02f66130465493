/*
 * Turns five list positions into folders and files, one level at a time from the top. A level's
 * list file gives its entries, the chosen entry gives its folder, and that folder holds the list
 * file of the next level, so a level must be derived before the one below is read. Show walks down
 * from stored positions, while Select rereads one level and resets those below it. Both look up
 * the master folder afresh and leave the result at the deepest level specified.
 */
#include "AddIn/KXUserParts/pages/master_choice.h"

#include "AddIn/KXUserParts/app/main_settings.h"
#include "AddIn/KXUserParts/app/path_names.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"

namespace kxup {

bool MasterChoice::LocateMaster()
{
    // The system folder is required even when the master folder has its own key.
    const std::optional<std::wstring> system = MainSetting(res::kSystemKey);
    if (!system)
        return false;
    const std::optional<std::wstring> master = MainSetting(res::kUserMasterKey);
    m_master = master ? *master : host::Format(LoadText(res::kUserMasterFolder), *system);
    return true;
}

std::wstring MasterChoice::ListFileOf(int level) const
{
    // The top list is named after its folder: when StripFolder leaves "ﾏｽﾀCSV", the file is
    // "<master>\ﾏｽﾀCSV.odr". Lower levels use the path that DeriveLevel stored one level up.
    if (level == 1)
        return host::Format(L"%s.odr", host::Format(L"%s\\%s", m_master, StripFolder(m_master)));
    return Level(level - 1).childList;
}

bool MasterChoice::ReadLevel(int level, int index)
{
    MasterLevel& at = At(level);
    at.index = index;
    at.list.clear();
    at.chosen.clear();
    const std::wstring file = ListFileOf(level);
    // A failed read may have left entries behind, so the list is emptied and counts as having
    // none.
    if (KxComn_ReadConfigFile(file.c_str(), at.list, 0, nullptr, L"|", 0) != 0)
        at.list.clear();
    std::erase_if(at.list, [](const std::wstring& entry) { return entry.empty(); });  // "a|b|"
    if (at.list.empty())
        return false;
    // Checked after the empty entries are gone, so positions match what the combo box shows. A
    // position of -1, or 7 in a list of 4, falls back to entry 0.
    if (index >= 0 && static_cast<std::size_t>(index) < at.list.size()) {
        at.chosen = at.list[static_cast<std::size_t>(index)];
    } else {
        at.index = 0;
        at.chosen = at.list.front();
    }
    return true;
}

void MasterChoice::DeriveLevel(int level)
{
    // With parent "M" and entry "A" this gives "M\A", "M\A\A.odr" and "M\A\A.csv". The parent's
    // subFolder must be up to date.
    MasterLevel& at = At(level);
    const std::wstring& parent = level == 1 ? m_master : Level(level - 1).subFolder;
    at.subFolder = host::Format(L"%s\\%s", parent, at.chosen);
    at.childList = host::Format(L"%s\\%s.odr", at.subFolder, at.chosen);
    at.tablePath = host::Format(L"%s\\%s.csv", at.subFolder, at.chosen);
}

void MasterChoice::ShowList(int level)
{
    MasterLevel& at = At(level);
    at.shown = at.list;
    at.shownChoice = at.chosen;
}

void MasterChoice::ShowNotSpecifiedFrom(int level)
{
    // A start beyond level 5 is allowed and does nothing; callers pass level + 1 or level + 2
    // without checking.
    for (int below = level; below <= kMasterLevels; ++below) {
        MasterLevel& at = At(below);
        at.shown = {LoadText(res::kNotSpecified)};
        at.shownChoice = at.shown.front();
    }
}

void MasterChoice::TakeResult(int level)
{
    m_resultFolder = Level(level).subFolder;
    m_resultTable = Level(level).tablePath;
}

bool MasterChoice::Show(const std::array<int, kMasterLevels>& indexes)
{
    if (!LocateMaster())
        return false;
    for (int level = 1; level <= kMasterLevels; ++level) {
        At(level) = MasterLevel{};
        At(level).index = indexes[static_cast<std::size_t>(level - 1)];
    }
    (void)ReadLevel(1, indexes[0]);
    ShowList(1);
    DeriveLevel(1);
    (void)ReadLevel(2, indexes[1]);
    ShowList(2);
    // Level 1 has no "not specified" entry, so its folder is the result until a deeper level
    // replaces it.
    TakeResult(1);
    for (int level = 2; level <= kMasterLevels; ++level) {
        // Tests the index after ReadLevel may have reset it to 0. With {2, 1, 0, 0, 0} levels 1
        // and 2 are derived, level 3 shows its list, 4 and 5 show the single entry, and the result
        // is level 2's.
        if (Level(level).index == 0) {
            ShowNotSpecifiedFrom(level + 1);
            return true;
        }
        DeriveLevel(level);
        TakeResult(level);
        if (level < kMasterLevels) {
            (void)ReadLevel(level + 1, indexes[static_cast<std::size_t>(level)]);
            ShowList(level + 1);
        }
    }
    return true;
}

bool MasterChoice::Select(int level, int index)
{
    if (level < 1 || level > kMasterLevels)
        return true;
    if (!LocateMaster())
        return false;
    if (!ReadLevel(level, index))
        return true;  // the level's own list can no longer be read: nothing else changes
    ShowList(level);
    // Positions below belong to the old parent's lists, so they return to 0.
    for (int below = level + 1; below <= kMasterLevels; ++below) {
        At(below) = MasterLevel{};
    }
    if (level == 1 || Level(level).index != 0) {
        DeriveLevel(level);
        if (level < kMasterLevels) {
            (void)ReadLevel(level + 1, 0);
            ShowList(level + 1);
            ShowNotSpecifiedFrom(level + 2);
        }
        TakeResult(level);
    } else {
        // Index 0 at level 3 makes level 2 the result, while level 3 keeps its list on show. The
        // level is at least 2 here, so level - 1 exists.
        DeriveLevel(level - 1);
        TakeResult(level - 1);
        ShowNotSpecifiedFrom(level + 1);
    }
    return true;
}

std::array<int, kMasterLevels> MasterChoice::Indexes() const
{
    std::array<int, kMasterLevels> indexes{};
    for (int level = 1; level <= kMasterLevels; ++level)
        indexes[static_cast<std::size_t>(level - 1)] = Level(level).index;
    return indexes;
}

}  // namespace kxup
