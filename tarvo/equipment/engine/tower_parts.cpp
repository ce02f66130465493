// Tower parts: which parts are towers and what each of their three blocks is drawn with.
#include "tarvo/equipment/engine/tower_parts.h"

#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace tarvo::equipment {
namespace {

// Positions (0-based) in the body's values of the skirt's and the base's two values.
struct TowerValuePositions {
    const wchar_t* bodyCode;
    std::array<std::size_t, 2> skirt, base;
    std::size_t skirtHeight, baseHeight;  // the positions the heights above the foot read
};

// Positions count from 0, while the header's lists count from 1. In both rows a piece's height is
// the second of its own two values: the P391 skirt takes {0, 2} and its height is at 2. Keep the
// two in step when a row is added.
constexpr std::array<TowerValuePositions, 2> kTowerValuePositions{{
    {L"P391", {0, 2}, {3, 4}, 2, 4},
    {L"P392", {1, 5}, {6, 7}, 5, 7},
}};

// The code must match exactly, without trimming. The pointer leads into the constant table and
// stays valid; nullptr means the body has no row and each caller chooses its own fallback.
const TowerValuePositions* TowerPositionsOf(const std::wstring& bodyCode)
{
    for (const TowerValuePositions& row : kTowerValuePositions)
        if (bodyCode == row.bodyCode)
            return &row;
    return nullptr;
}

}  // namespace

std::optional<TablePathParts> SplitTablePath(const std::wstring& attributeTable)
{
    const std::size_t slash = attributeTable.rfind(L'\\');
    const std::size_t dot = attributeTable.rfind(L'.');
    // The last test rejects an empty name and also a dot that belongs to the folder. In
    // "C:\t\.csv" the slash is at 4 and the dot at 5, so 5 <= 4 + 1 fails it; in "C:\a.b\P" the
    // dot lies before the slash.
    if (slash == std::wstring::npos || dot == std::wstring::npos || dot <= slash + 1)
        return std::nullopt;
    return TablePathParts{attributeTable.substr(0, slash),
                          attributeTable.substr(slash + 1, dot - slash - 1)};
}

bool IsTowerTable(const std::wstring& attributeTable)
{
    const std::optional<TablePathParts> parts = SplitTablePath(attributeTable);
    if (!parts)
        return false;
    const std::wstring definition = parts->folder + L"\\" + kTowerDefinitionTable;
    host::StringList fields;
    if (KxComn_ReadConfigFile(definition.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return false;
    // Every field of the table is compared, whatever its row or column. The field is trimmed but
    // the part's name is not, and case counts.
    return std::any_of(fields.begin(), fields.end(), [&](const std::wstring& field) {
        return host::Trim(field) == parts->name;
    });
}

std::wstring TowerPieceTable(const std::wstring& attributeTable, TowerPiece piece)
{
    if (piece == TowerPiece::Body)
        return attributeTable;
    const std::optional<TablePathParts> parts = SplitTablePath(attributeTable);
    if (!parts)
        return {};
    return parts->folder + L"\\" + (piece == TowerPiece::Skirt ? kTowerSkirtTable : kTowerBaseTable);
}

std::wstring TowerPieceCode(const std::wstring& bodyCode, TowerPiece piece)
{
    switch (piece) {
    case TowerPiece::Skirt:
        return kTowerSkirtCode;
    case TowerPiece::Base:
        return kTowerBaseCode;
    case TowerPiece::Body:
        break;
    }
    return bodyCode;
}

std::optional<tarvo::ParamValues> TowerPieceValues(const std::wstring& bodyCode,
                                                   const tarvo::ParamValues& body, TowerPiece piece)
{
    if (piece == TowerPiece::Body)
        return body;
    const TowerValuePositions* positions = TowerPositionsOf(bodyCode);
    if (positions == nullptr)
        return std::nullopt;
    // The dereferences below hold because the body has already returned, and the body is the one
    // piece for which TowerPieceItemValues gives nullopt.
    const std::optional<std::array<double, 2>> taken = TowerPieceItemValues(bodyCode, body, piece);
    tarvo::ParamValues values;
    // All places are set to the unset value before the first two are filled. For the P392 base,
    // places 0 and 1 get the body's values at 6 and 7 and the rest stay unset.
    values.fill(tarvo::kUnsetParamValue);
    values[0] = (*taken)[0];
    values[1] = (*taken)[1];
    return values;
}

std::optional<std::array<double, 2>> TowerPieceItemValues(const std::wstring& bodyCode,
                                                          const tarvo::ParamValues& body,
                                                          TowerPiece piece)
{
    if (piece == TowerPiece::Body)
        return std::nullopt;
    const TowerValuePositions* positions = TowerPositionsOf(bodyCode);
    // An unknown code still yields values here, whereas TowerPieceValues refuses the same code:
    // such a piece can be given items but cannot be drawn.
    if (positions == nullptr)
        return std::array<double, 2>{body[0], body[0]};
    const std::array<std::size_t, 2>& taken =
        piece == TowerPiece::Skirt ? positions->skirt : positions->base;
    return std::array<double, 2>{body[taken[0]], body[taken[1]]};
}

double TowerPieceOffset(const std::wstring& bodyCode, const tarvo::ParamValues& p,
                        TowerPiece piece)
{
    const TowerValuePositions* positions = TowerPositionsOf(bodyCode);
    if (positions == nullptr || piece == TowerPiece::Base)
        return 0;
    // The skirt stands on the base, the body on the skirt.
    const double baseTop = p[positions->baseHeight];
    // With P391, p[4] = 500 and p[2] = 3000 the base lies at 0, the skirt at 500 and the body at
    // 3500.
    return piece == TowerPiece::Skirt ? baseTop : baseTop + p[positions->skirtHeight];
}

}  // namespace tarvo::equipment
