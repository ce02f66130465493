// The spec grids' contents.
#include "kxspec/grids/spec_grid_contents.h"

#include "kxspec/specfile/size_ranges.h"
#include "kxspec/tables/table_readers.h"

#include <algorithm>
#include <cwchar>
#include <utility>

namespace kxspec {

namespace {

using host::grid::CellStyle;

// Sets an empty value explicitly, which clears the cell's text; a value left unset would keep it.
// Control and choice list are not part of this style.
CellStyle EmptyCell(bool enabled)
{
    CellStyle style;
    style.value = L"";
    style.enabled = enabled;
    style.interior = enabled ? kActiveCellRgb : kInactiveCellRgb;
    return style;
}

// The row count doubles as the last row index, because BuildSpecGrid sets it to V + R - 1.
int LastDataRow(const CObjGridCtrl& grid)
{
    return grid.RowCount();
}

// The first column of each column group, in order.
std::vector<int> GroupColumns(const CObjGridCtrl& grid)
{
    // Spans 1, 2 and 1 give 0, 1 and 3. The result runs parallel to columnDefs, so one index
    // serves both.
    std::vector<int> firsts;
    int c = 0;
    for (const SpecColumnDef& group : grid.columnDefs) {
        firsts.push_back(c);
        c += group.span;
    }
    return firsts;
}

// A value without a label for this bSize shows as an empty cell.
std::wstring LabelOf(const std::wstring& value, int bSize)
{
    std::wstring label;
    return FromTo_LabelOfValue(value, bSize, label) ? label : std::wstring();
}

// The allowed codes of material for an attribute group and their display texts.
void AllowedCodes(const SpecColumnDef& group, const std::wstring& material,
                  const AttributeSources& sources, host::StringList& codes,
                  host::StringList& texts)
{
    std::wstring found;
    // Both outputs are cleared first so nothing from an earlier call survives. Without a parameter
    // table codes can be filled while texts stays empty, so callers must test the two separately.
    codes.clear();
    texts.clear();
    if (!SpecTable_ReadValueList(sources.infoFolder + group.kind + L".csv", material, found,
                                 codes) ||
        sources.params == nullptr)
        return;
    texts = sources.params->TextsOfCodes(group.kind, codes);
}

// Sets one attribute cell from a record. A list attribute is stored as a code but shown as its
// text; a typed attribute is shown as stored.
void FillAttribute(CObjGridCtrl& grid, int row, int col, const SpecColumnDef& group,
                   const SpecRecord& record, const AttributeSources& sources)
{
    host::StringList codes, texts;
    AllowedCodes(group, record.material, sources, codes, texts);
    if (group.flag == 0 && codes.empty())
        return;  // the cell keeps its state
    const std::pair<std::wstring, std::wstring>* pair = nullptr;
    for (const auto& attribute : record.attributes) {
        // For a list attribute the kind alone is not enough: an entry whose code the material does
        // not allow is passed over, and a later entry of the same kind may still match. For a
        // typed attribute the first entry of the kind wins.
        if (attribute.first != group.kind)
            continue;
        if (group.flag != 0 ||
            std::find(codes.begin(), codes.end(), attribute.second) != codes.end()) {
            pair = &attribute;
            break;
        }
    }
    CellStyle style;
    if (group.flag != 0) {
        // Without a material the typed cell is emptied and disabled, even if the record holds a
        // value for it.
        style = EmptyCell(!record.material.empty());
        if (!record.material.empty() && pair != nullptr)
            style.value = pair->second;
    } else {
        const std::wstring choices = ChoiceListOf(texts);
        style = EmptyCell(!texts.empty());
        style.choiceList = choices;
        if (pair != nullptr) {
            // The code's position selects the text. If codes are B1, B2, B3 and the record holds
            // B2, the second text is shown; the size test covers a texts list shorter than codes.
            const auto at = std::find(codes.begin(), codes.end(), pair->second) - codes.begin();
            if (static_cast<std::size_t>(at) < texts.size())
                style.value = texts[static_cast<std::size_t>(at)];
        }
    }
    grid.ApplyStyle({row, col, row, col}, style);
}

// Turns a shown label back into a number for the range check. An empty label, one without a value
// and a value that does not start with a number all count as no bound, so the caller passes the
// marker that suits its side.
double SizeBound(const std::wstring& label, int bSize, double unbounded)
{
    std::wstring value;
    if (label.empty() || !FromTo_ValueOfLabel(label, bSize, value) || value.empty())
        return unbounded;
    wchar_t* end = nullptr;
    const double number = std::wcstod(value.c_str(), &end);
    return end == value.c_str() ? unbounded : number;
}

}  // namespace

// Works in two passes per grid. The first empties the groups and leaves only the size cells
// enabled, which also disables the material cells; the second enables those again, so the passes
// cannot be swapped.
void ClearSpecGrids(const std::vector<CObjGridCtrl*>& grids)
{
    for (CObjGridCtrl* grid : grids) {
        const int V = grid->headerRows;
        const std::vector<int> firsts = GroupColumns(*grid);
        for (std::size_t g = 0; g < grid->columnDefs.size(); ++g) {
            const SpecColumnDef& group = grid->columnDefs[g];
            if (g == 0 || (group.flag != 0 && group.kind.empty()))
                continue;  // the header group and plain typed groups keep theirs
            const bool enabled = group.flag == 0 && group.kind == kKindFromTo;
            // The row range starts below the header rows and the column range covers the whole
            // group, so both cells of a size group are emptied.
            grid->ApplyStyle({V, firsts[g], LastDataRow(*grid), firsts[g] + group.span - 1},
                             EmptyCell(enabled));
        }
        for (std::size_t g = 0; g < grid->columnDefs.size(); ++g)
            if (grid->columnDefs[g].kind == kKindMaterial)
                grid->ApplyStyle({V, firsts[g], LastDataRow(*grid), firsts[g]}, EmptyCell(true));
    }
}

// Only writes cells that a record addresses, so rows without a record keep what they hold;
// ClearSpecGrids has to run first if old contents must go.
void FillSpecGrids(const std::vector<CObjGridCtrl*>& grids, const std::vector<SpecRecord>& records,
                   int bSize, const AttributeSources& sources)
{
    for (const SpecRecord& record : records) {
        for (CObjGridCtrl* grid : grids) {
            // Counts the rows of the groups above the match, starting below the headers. With 2
            // header rows and groups of 3 and 4 rows, the second group starts at row 5, and its
            // record no 2 goes to row 6.
            int first = grid->headerRows;
            const SpecRowDef* group = nullptr;
            for (const SpecRowDef& rows : grid->rowDefs) {
                if (rows.category == record.name) {
                    group = &rows;
                    break;
                }
                first += rows.count;
            }
            // A number outside 1 to the group's count is skipped, as it would land in a
            // neighbouring group or a header.
            if (group == nullptr || record.no < 1 || record.no > group->count)
                continue;
            const int row = first + record.no - 1;
            const std::vector<int> firsts = GroupColumns(*grid);
            for (std::size_t g = 0; g < grid->columnDefs.size(); ++g) {
                const SpecColumnDef& column = grid->columnDefs[g];
                const int col = firsts[g];
                if (column.kind == kKindFromTo) {
                    grid->SetValue(row, col, LabelOf(record.lower, bSize));
                    grid->SetValue(row, col + 1, LabelOf(record.upper, bSize));
                } else if (column.kind == kKindMaterial) {
                    grid->SetValue(row, col, record.material);
                } else if (IsAttributeKind(column.kind)) {
                    // The attribute cells are set from the record's own material, not from the
                    // cell written above, so the order of the column groups does not matter.
                    FillAttribute(*grid, row, col, column, record, sources);
                }
            }
        }
    }
}

// Rebuilds the lists kept in the row groups, then goes through the rows and drops materials that
// no longer exist. Materials that still exist stay selected.
void RefreshMaterialCells(const std::vector<CObjGridCtrl*>& grids,
                          const std::vector<MaterialRecord>& materials,
                          const AttributeSources& sources)
{
    for (CObjGridCtrl* grid : grids) {
        const int H = grid->headerColumns;
        grid->SetCurrentCell(grid->headerRows, H);
        for (SpecRowDef& group : grid->rowDefs) {
            // With one header column the title itself is the category. Column H - 1 shows the same
            // text in both cases, which is why the rows below can be matched by it.
            const std::wstring& category = H == 1 ? group.title : group.category;
            group.materials.clear();
            for (const MaterialRecord& record : materials)
                if (record.category == category)
                    group.materials.push_back(record);
        }
        const std::vector<int> firsts = GroupColumns(*grid);
        for (int row = grid->headerRows; row <= LastDataRow(*grid); ++row) {
            const std::wstring name = grid->ValueOf(row, H - 1);
            for (std::size_t g = 0; g < grid->columnDefs.size(); ++g) {
                if (grid->columnDefs[g].kind != kKindMaterial)
                    continue;
                const int col = firsts[g];
                const std::wstring material = grid->ValueOf(row, col);
                // An empty cell is skipped, so the attributes of a row without a material are not
                // touched.
                if (!material.empty() && !MaterialExists(materials, name, material)) {
                    grid->SetValue(row, col, L"");
                    // Passing an empty material clears and disables the attribute cells that
                    // depended on the removed one, unless a value list exists for it.
                    UpdateAttributeCells(*grid, row, L"", sources);
                }
                host::StringList names;
                for (const MaterialRecord& record : materials)
                    if (record.category == name)
                        names.push_back(record.material);
                CellStyle cell = EmptyCell(true);
                // Unsetting the value is essential: the empty one from EmptyCell would wipe the
                // material that was just found valid.
                cell.value.reset();
                cell.choiceList = ChoiceListOf(names);
                grid->ApplyStyle({row, col, row, col}, cell);
            }
        }
    }
}

// Collects the ranges of consecutive rows with the same name and checks them whenever the name
// changes. Name and ranges carry over from one grid to the next, so a run may span two grids; the
// same name after a different one starts a new run.
bool CheckSpecGridRanges(const std::vector<CObjGridCtrl*>& grids, int bSize,
                         std::wstring& message)
{
    message.clear();
    std::wstring current;
    std::vector<std::pair<double, double>> ranges;
    const auto check = [&]() {
        if (ranges.empty())
            return true;
        // Of the results, 1 passes, 0 reports an overlap and -1 a lower bound above its upper one.
        const int result = SpecRanges_Check(ranges);
        if (result == 0)
            message = L"[" + current + L"]項目でサイズ範囲が重複しています。";
        else if (result == -1)
            message = L"[" + current + L"]項目でサイズ範囲が不正な項目があります。";
        return result == 1;
    };
    for (const CObjGridCtrl* grid : grids) {
        const int H = grid->headerColumns;
        for (int row = grid->headerRows; row <= LastDataRow(*grid); ++row) {
            const std::wstring name = grid->ValueOf(row, H - 1);
            if (name != current) {
                // The finished run is checked before current changes, because the message names
                // the run by it. On the first named row there are usually no ranges yet and the
                // check passes at once.
                if (!check())
                    return false;
                current = name;
                ranges.clear();
            }
            // The two columns right after the headers are read as lower and upper bound.
            ranges.push_back({SizeBound(grid->ValueOf(row, H), bSize, kNoLowerBound),
                              SizeBound(grid->ValueOf(row, H + 1), bSize, kNoUpperBound)});
        }
    }
    // The loop only checks a run when the next one begins, so the last run is checked here.
    return check();
}

}  // namespace kxspec
