/*
 * Finds the three materials of a piece in a table file and builds its nominal size texts.
 * GetPipeMaterialValue fills the cache in the piece state through ReadMaterials on first use and
 * then serves any index from it. The cache doesn't record which piece it belongs to, so the state
 * must be reset before another piece is asked for.
 */
#include "AddIn/KXIfc/values/pipe_material.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include <memory>

namespace kxifc {

namespace pipe_material_steps {

constexpr std::size_t kMaterialColumns = 6;

// Frees the rows on every way out of the reader. It must not be copied, or two owners would free
// the same rows.
struct OwnedRows {
    std::vector<host::StringList*> rows;
    ~OwnedRows() { KxComn_RemoveAllFree(rows); }
};

// Whether the row's condition holds for the piece: the attribute's value contains the text
// after a leading "*", else equals the condition.
bool ConditionHolds(host::ObjectId piece, const host::StringList& row)
{
    // A condition of just "*" holds for any value, even an empty one; an empty condition holds
    // only for an empty value.
    const std::wstring value = AttrText(piece, row[1]);
    const std::wstring& condition = row[2];
    if (!condition.empty() && condition.front() == L'*')
        return value.find(condition.substr(1)) != std::wstring::npos;
    return value == condition;
}

host::StringList ReadMaterials(host::ObjectId piece)
{
    OwnedRows table;
    const std::wstring path = PipeMaterialTablePath();
    if (KxComn_ReadConfigFile(path.c_str(), table.rows, 0, nullptr, L"|", 0) != 0 ||
        table.rows.empty())
        return {};
    const std::wstring key = PipeMaterialKey(piece);
    // Three empty texts mean the table was read but no row applied. That result is cached, while
    // the empty list returned above makes the next call read again.
    host::StringList found(3);
    for (std::size_t n = 0; n < table.rows.size(); ++n) {
        const host::StringList& row = *table.rows[n];
        // Checked before any column is used, since the code below reads up to index 5.
        if (row.size() < kMaterialColumns) {
            NoteExportMessage(path + L": row " + std::to_wstring(n + 1) + L" has " +
                              std::to_wstring(row.size()) +
                              L" of the six columns (part, attribute, condition, three "
                              L"materials) and is skipped");
            continue;
        }
        if (row[0] != L"*" && row[0] != key)
            continue;
        // A row without attribute and condition is a default: the last one before a matching
        // conditional row counts, and that conditional row overrides it and ends the search.
        if (row[1].empty() && row[2].empty()) {
            found.assign(row.begin() + 3, row.begin() + 6);
            continue;  // a later applying row replaces these
        }
        if (ConditionHolds(piece, row)) {
            found.assign(row.begin() + 3, row.begin() + 6);
            break;
        }
    }
    return found;
}

}  // namespace pipe_material_steps

std::wstring PipeMaterialTablePath()
{
    std::wstring system = IfcSetting(res::kSystemFolderKey);
    return system + L"\\IFC\\PipeComnMaterial.csv";
}

std::wstring PipeMaterialKey(host::ObjectId piece)
{
    if (IsStraightKind(PieceKind(piece)))
        return L"-";
    std::wstring name = AttrText(piece, L"SDNM");
    for (wchar_t& c : name)
        if (c == L'\\')
            c = L'/';
    if (const std::size_t slash = name.rfind(L'/'); slash != std::wstring::npos)
        name = name.substr(slash + 1);
    // "A\B-" becomes "B". A name of just "-" becomes empty and so doesn't match the rows for
    // straight pieces.
    if (!name.empty() && name.back() == L'-')
        name.pop_back();
    return name;
}

std::wstring GetPipeMaterialValue(host::ObjectId piece, int index)
{
    host::StringList& cache = PieceState().materials;
    if (cache.size() < 3) {
        cache.clear();
        cache = pipe_material_steps::ReadMaterials(piece);
        if (cache.empty())
            return {};
    }
    if (index < 0 || index >= static_cast<int>(cache.size()))
        return {};
    return cache[static_cast<std::size_t>(index)];
}

std::wstring GetNominalSizeText(host::ObjectId piece, int n)
{
    if (IsStraightKind(PieceKind(piece))) {
        // Straight pieces ignore n: S120 "100" and $P40 "114" give "100,114" for a pipe and "100"
        // otherwise.
        std::wstring text = AttrText(piece, L"S120");
        if (RouteKind(piece) == 1)
            text += L"," + AttrText(piece, L"$P40");
        return text;
    }
    const std::wstring sizes = AttrText(piece, L"SSP1");
    host::StringList fields;
    if (!sizes.empty())
        (void)KxComn_GetSplitString(sizes.c_str(), fields, nullptr, L"x");
    // With "100x80", 2 gives "80" and 3 gives an empty text.
    if (n < 1 || n > static_cast<int>(fields.size()))
        return {};
    return fields[static_cast<std::size_t>(n - 1)];
}

}  // namespace kxifc
