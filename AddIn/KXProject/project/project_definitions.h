// The project definition data: the text files that offer candidate floor names, levels and
// mounting heights to the project dialogs, and the RVM customer's RVM.ini with its duct system
// names, layers and default colour. Read only; a missing file gives empty lists, silently.
#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kxproject {

// [ﾌﾟﾛｼﾞｪｸﾄ管理] 定義ﾃﾞｰﾀ of KxConfig.ini, else "<system>\プロジェクト定義データ" (the system
// folder as written, the text appended directly); empty without a system folder.
std::wstring DefinitionFolder();

struct FloorDefinitions {
    host::StringList names;
    std::vector<int> levels;
    std::vector<int> ceilings;
};

// Heights above the own floor, below the ceiling and below the upper floor.
struct HeightDefinitions {
    std::vector<int> fitting;
    std::vector<int> ceiling;
    std::vector<int> upper;
};

// The definition files of the folder: "階・階高データ.dat", the pipe, duct and wiring height files
// and the height file of one wiring use.
std::wstring FloorDefinitionFile(const std::wstring& folder);
std::wstring PipeHeightFile(const std::wstring& folder);
std::wstring DuctHeightFile(const std::wstring& folder);
std::wstring WiringHeightFile(const std::wstring& folder);
std::wstring UseHeightFile(const std::wstring& folder, const std::wstring& use);

// The floor file's three lists: lines trimmed; empty lines and "#" lines skipped; a "[" line
// selects the list whose word it contains (階名称, 階高さ, 天井高さ, in that order) or none; data
// lines are whole names, or a level's leading whole number (0 when none).
FloorDefinitions ReadFloorDefinitions(const std::wstring& file);

// A height file's three lists: a "[" line naming 取付け高さ, 天井基準高さ or 上階基準高さ selects
// that list (any other header keeps the one before); a data line counts only when it begins with
// "-" or a digit, its leading whole number appended.
HeightDefinitions ReadHeightDefinitions(const std::wstring& file);

// RVM.ini's [系統] system names and [レイヤ] layers: 項目数 entries "系統名%d" / "画層%d" from 1,
// the empty ones left out.
host::StringList PrjDef_ReadSystemNames(const std::wstring& file);
host::StringList PrjDef_ReadLayers(const std::wstring& file);
// [色] デフォルト色(RGB) as red | green << 8 | blue << 16; white when missing or empty. Each part
// up to the next ","; without one the parsing starts over at the beginning ("200" is grey 200,
// "10,20" is 10, 20, 10).
std::uint32_t PrjDef_ReadDefaultColour(const std::wstring& file);

}  // namespace kxproject
