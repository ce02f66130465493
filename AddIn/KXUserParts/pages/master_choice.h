// The choice the master-attribute page makes: five levels of the user parts' master
// classification, each a choice among the entries of the level above's list file, and the folder
// and table of the deepest level chosen. Index 0 of levels 2 to 5 means "not specified": the
// levels below it are not read and show the single entry "00指定しない". Kept apart from the page
// so that the rules can be followed without a window.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>

namespace kxup {

inline constexpr int kMasterLevels = 5;

struct MasterLevel {
    int index = 0;          // the chosen position, from 0
    host::StringList list;  // the entries of the level's list file
    std::wstring chosen;
    std::wstring subFolder;  // "<parent>\<chosen>"
    std::wstring childList;  // "<sub-folder>\<chosen>.odr"
    std::wstring tablePath;  // "<sub-folder>\<chosen>.csv"
    host::StringList shown;  // what the level's combo box holds
    std::wstring shownChoice;
};

class MasterChoice {
public:
    // The master folder: key ﾕｰｻﾞﾏｽﾀCSV, else "<system>\ﾕｰｻﾞ部品\ﾏｽﾀCSV". False (nothing
    // read) when the system folder is not set; the page then ends with -1.
    bool Show(const std::array<int, kMasterLevels>& indexes);
    // A selection change at level 1 to 5; false when the system folder is not set.
    bool Select(int level, int index);

    const MasterLevel& Level(int level) const
    {
        return m_levels[static_cast<std::size_t>(level - 1)];
    }
    std::array<int, kMasterLevels> Indexes() const;
    const std::wstring& ResultFolder() const { return m_resultFolder; }
    const std::wstring& ResultTable() const { return m_resultTable; }
    const std::wstring& MasterFolder() const { return m_master; }

private:
    MasterLevel& At(int level) { return m_levels[static_cast<std::size_t>(level - 1)]; }
    bool LocateMaster();
    std::wstring ListFileOf(int level) const;
    bool ReadLevel(int level, int index);
    void DeriveLevel(int level);
    void ShowList(int level);
    void ShowNotSpecifiedFrom(int level);
    void TakeResult(int level);

    std::array<MasterLevel, kMasterLevels> m_levels;
    std::wstring m_master;
    std::wstring m_resultFolder;
    std::wstring m_resultTable;
};

}  // namespace kxup
