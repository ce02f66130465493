// The rows of the wiring-height dialog: the first seven wiring uses of the standard parts'
// wiring folder and the three raceway kinds, each with three heights and a level base, started
// from the project's WIRE sections (found by name, ignoring case) or else from the use's own
// table (its S401 value above the own floor).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kxproject {

// Level bases in the order of the dialog's check boxes; None for a row with none set.
enum class LevelBase { None = -1, OwnFloor = 0, Ceiling = 1, UpperFloor = 2 };

inline constexpr int kWiringUses = 7;   // wiring-use rows at most
inline constexpr int kWiringRows = 10;  // with the three raceway rows

struct WiringRow {
    std::wstring name;
    std::array<int, 3> heights{};  // above the own floor, below the ceiling, below the upper floor
    LevelBase base = LevelBase::OwnFloor;
    bool raceway = false;
};

// The project file's WIRE sections as the dialog reads them: KIND, BASE (天井 and 上階, anything
// else own floor) and the three heights as whole numbers, up to the first empty KIND.
std::vector<WiringRow> ReadStoredWires(const std::wstring& projectFile);

// The value after the field "S401" in a "|" table; 0 when the file cannot be read or has none.
int TableMountingHeight(const std::wstring& table);

// The dialog's rows: the use rows (the first seven kind tables of the first sub-division of the
// first division of "<standard parts>\経路\配線") and the three raceway rows (the first two
// divisions of "\経路\電路", else フロアダクト and レースウエイ, then ケーブルラック).
std::vector<WiringRow> BuildWiringRows(const std::vector<WiringRow>& stored);

// The name a level base is saved as: 自階, 天井, 上階, or 不明 for none.
std::wstring BaseName(LevelBase base);

}  // namespace kxproject
