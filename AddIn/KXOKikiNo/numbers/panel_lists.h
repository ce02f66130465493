// Where the panel-number add-in finds its files and what it reads from them: the system folder
// from the main settings file the frame keeps, KxConfig.ini there with the symbol's text size
// (section 機器番号設定), and the customer's five list files below 機器番号設定\Custom\.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace okikino {

inline constexpr wchar_t kConfigSection[] = L"機器番号設定";
inline constexpr wchar_t kHeightKey[] = L"文字高さ";
inline constexpr wchar_t kWidthKey[] = L"縦横比";

// Key ｼｽﾃﾑ of section 環境設定 of the frame's main settings file, with a closing "\"; empty
// when the key is missing.
std::wstring SystemFolder();
// KxConfig.ini in the system folder.
std::wstring ConfigPath();
// The system folder followed by 機器番号設定\Custom\.
std::wstring ListFolder();

// The symbol's text size as the panel-number dialog starts with it: 文字高さ "3" when missing or
// empty; 縦横比 "1.0" when missing, "0.8" when present but empty; each the number its text
// starts with.
struct SymbolTextSize {
    double height = 3.0;
    double widthFactor = 1.0;
};
SymbolTextSize ReadSymbolTextSize(const std::wstring& configPath);

struct ShapeEntry {
    std::wstring path;   // the shape's drawing in the list folder
    unsigned value = 0;  // the row's second field, kept and not used
};

// The five list files; a missing or empty one gives an empty list.
struct PanelLists {
    std::vector<ShapeEntry> shapes;  // 形状.dat, rows of at least two fields
    host::StringList itemCodes;      // 工事項目.dat field 1 ...
    host::StringList itemNames;      // ... and field 2, rows of at least two fields
    host::StringList loadNames;      // 盤・負荷名称.dat, every field
    host::StringList numbers;        // 番号.dat, every field
    host::StringList subNumbers;     // 追番.dat, every field
};
PanelLists ReadPanelLists(const std::wstring& listFolder);

// Every field of every line of the list file, in order ("a|b|" gives a, b and an empty one).
host::StringList ReadFlatList(const std::wstring& path);

}  // namespace okikino
