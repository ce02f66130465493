// Tower parts: a parametric part placed as three stacked blocks (body, skirt, octagonal base).
// Which parts are towers, the codes and values each block is drawn with, and how far each block
// lies above the tower's foot.
#pragma once

#include "tarvo/pipe/common/part_variables.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::equipment {

inline constexpr wchar_t kTowerDefinitionTable[] = L"塔配置定義.csv";
inline constexpr wchar_t kTowerSkirtTable[] = L"スカート.csv";
inline constexpr wchar_t kTowerBaseTable[] = L"基礎(八角形).csv";
inline constexpr wchar_t kTowerSkirtCode[] = L"P394";
inline constexpr wchar_t kTowerBaseCode[] = L"P393";

enum class TowerPiece { Body = 0, Skirt = 1, Base = 2 };

// The folder of an attribute table path (the text before its last "\") and its name (between
// the last "\" and the last "." after it); nullopt without either or with an empty name.
struct TablePathParts {
    std::wstring folder, name;
};
std::optional<TablePathParts> SplitTablePath(const std::wstring& attributeTable);

// Whether a field of the tower definition table in the attribute table's folder equals the
// table's name. A path without folder or extension, or a missing definition table: no tower.
bool IsTowerTable(const std::wstring& attributeTable);

// The table in the attribute table's folder whose SSCL the piece reads: the attribute table
// itself for the body, the skirt or base table for the others; empty when the path has no folder.
std::wstring TowerPieceTable(const std::wstring& attributeTable, TowerPiece piece);

// The code a piece is drawn with: the body's own code, "P394" for the skirt, "P393" for the base.
std::wstring TowerPieceCode(const std::wstring& bodyCode, TowerPiece piece);

// The values a piece is drawn with: the body's all; the skirt and base two of the body's (P391:
// skirt 1 and 3, base 4 and 5; P392: skirt 2 and 6, base 7 and 8, counted from 1) with 1000 after
// them. nullopt for the skirt or base of a body of any other code (it has none).
std::optional<tarvo::ParamValues> TowerPieceValues(const std::wstring& bodyCode,
                                                   const tarvo::ParamValues& body, TowerPiece piece);

// The two parameters a placed skirt or base carries as PM01 and PM02 (counted from 1): P391 skirt
// 1 and 3, base 4 and 5; P392 skirt 2 and 6, base 7 and 8; a body of another code parameter 1
// twice. nullopt for the body.
std::optional<std::array<double, 2>> TowerPieceItemValues(const std::wstring& bodyCode,
                                                          const tarvo::ParamValues& body,
                                                          TowerPiece piece);

// How far the piece lies above the tower's foot (p 0-based): P391 body p[4] + p[2], skirt p[4];
// P392 body p[7] + p[5], skirt p[7]; the base and every piece of another code 0.
double TowerPieceOffset(const std::wstring& bodyCode, const tarvo::ParamValues& p,
                        TowerPiece piece);

}  // namespace tarvo::equipment
