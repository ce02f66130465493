// The choice the master-attribute dialog makes: five classification levels below the master CSV
// folder, each a choice among the entries of the list file of the level above, and the folder
// and attribute table of the deepest level chosen. Entry 0 of levels 2 to 5 stands for no choice:
// the levels below it are not read and hold the single entry "00指定しない". Kept apart from the
// dialog so that the rules are followed without a window.
//
// On disk an entry E listed in folder F has its folder F\E, its next level's list file F\E\E.odr
// and its attribute table F\E\E.csv; the first level is listed in <root>\<root name>.odr.
#pragma once

#include "AddIn/3DBlockMake/app/block_state.h"

#include "host/base/text.h"

#include <array>
#include <string>

namespace block3d {

struct MasterLevel {
    host::StringList entries;  // in file order
    int index = 0;             // the chosen position
    std::wstring text;         // the chosen entry
    std::wstring folder;       // <parent>\<text>
    std::wstring nextList;     // <folder>\<text>.odr
    std::wstring csv;          // <folder>\<text>.csv
};

class MasterTree {
public:
    using Indices = std::array<int, kMasterLevels>;

    // The first fill from the saved positions (one beyond its list falls back to 0). False, with
    // nothing read, when the main settings file names no system folder.
    bool Start(const Indices& saved);
    // The user chose position index at level (1 to 5). False when the system folder is no longer
    // set; an empty list at that level changes nothing else.
    bool Change(int level, int index);

    const MasterLevel& Level(int level) const { return m_levels[Slot(level)]; }
    Indices Positions() const;
    const std::wstring& RootFolder() const { return m_root; }
    const std::wstring& ResultFolder() const { return m_resultFolder; }
    const std::wstring& ResultCsv() const { return m_resultCsv; }

private:
    static std::size_t Slot(int level) { return static_cast<std::size_t>(level - 1); }
    MasterLevel& At(int level) { return m_levels[Slot(level)]; }
    bool LocateRoot();
    std::wstring ListFileOf(int level) const;
    // -1 when the level's list is empty, else 0.
    int ReadLevel(int level, int index);
    // ReadLevel, and the single "00指定しない" entry when the list is empty.
    void ReadLevelOrNone(int level, int index);
    void EntryPaths(int level);
    void NotSpecifiedFrom(int level);
    void TakeResult(int level);

    std::array<MasterLevel, kMasterLevels> m_levels;
    std::wstring m_root;
    std::wstring m_resultFolder;
    std::wstring m_resultCsv;
};

}  // namespace block3d
