// The rules of the number marks that hold no drawing: the symbol kinds and their template files,
// the counting on of the number (by digits or through the count-up table), the places of the
// texts inside a symbol, and the dialog's settings in section "ENTRY_NUMBER" of KxConfig.ini.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::annotation {

// One template of a kind: its file name in the mark folder and the number of texts it holds.
struct MarkTemplate {
    std::wstring file;
    int textCount = 1;
};
inline constexpr int kMarkKindCount = 3;  // 0 一般, 1 回路番号, 2 警戒区域
// The kind's templates in list order; empty for a kind outside 0 to 2.
const std::vector<MarkTemplate>& MarkTemplates(int kind);

// The number after a placed mark counted by digits: an empty number gives "1", a number of
// decimal digits alone counts on by one with carry at any length (leading zeros dropped, "0099"
// gives "100"); any other text stays.
std::wstring CountUpDigits(const std::wstring& number);
// The index after the first table entry equal to text, 0 when that entry is the last, -1 when no
// entry is equal.
int NextCountUpIndex(const std::vector<std::wstring>& table, const std::wstring& text);
// The number after text through the table: the entry after it, or text itself when it is not
// in the table.
std::wstring CountUpThroughTable(const std::vector<std::wstring>& table, const std::wstring& text);
// The count-up table file: every line trimmed of blanks, empty lines and "#" lines left out.
// None when the file cannot be read.
std::optional<std::vector<std::wstring>> ReadCountUpTable(const std::wstring& path);
// The count-up table's path: "<system folder>\番号記入\文字カウントアップテーブル.dat"; empty
// without a system folder.
std::wstring CountUpTablePath();

// Where texts 1 to textCount stand in the symbol's own axes (before rotation), from the upper
// and lower y of the scaled symbol's extents; empty for a count outside 1 to 3.
std::vector<host::Point3d> MarkTextPlaces(int textCount, double top, double bottom);

// The dialog's settings, as texts, read and written unchanged.
struct MarkSettings {
    int kind = 1;
    std::wstring height = L"2.0";
    std::wstring widthFactor = L"0.8";
    std::wstring scaleX = L"1.0";
    std::wstring scaleY = L"1.0";
    std::wstring angle = L"0.0";
};
// The settings of KxConfig.ini, the defaults for keys missing or without a system folder; a kind
// outside 0 to 2 reads as 1.
MarkSettings ReadMarkSettings();
// Writes the six keys when the system folder is known. A value holding a line break would start
// a line of its own in the file: such a value is not written (false), the others are.
bool SaveMarkSettings(const MarkSettings& settings);

}  // namespace tarvo::annotation
