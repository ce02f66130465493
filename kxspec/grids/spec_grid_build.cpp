// The spec grids: titles in the header rows and columns, a style per column group, a material
// list per row group, and their stacking in the frame.
#include "kxspec/grids/spec_grid_build.h"

#include "kxspec/tables/table_readers.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include "host/ui/painting.h"

namespace kxspec {

namespace {

// Whether count lies in 0..limit; said, naming the definition file, when it does not (its
// reader stopped once the count passed the limit).
bool CountFits(const std::wstring& file, const wchar_t* what, int count, int limit)
{
    // The limit itself is allowed, and so is 0; a negative count fails as well as one that is too
    // large.
    if (count >= 0 && count <= limit)
        return true;
    const std::wstring shown = host::PathToText(host::NormalizePath(file));
    kxcomn::WarnDataOnce(count > limit
                             ? host::Format(L"%s: more than %d %s; the table is not made", shown,
                                            limit, what)
                             : host::Format(L"%s: %d %s in all; the table is not made", shown,
                                            count, what));
    return false;
}

using host::grid::CellRange;
using host::grid::CellStyle;

// With null choices the style's list is left unset, which differs from setting an empty list.
CellStyle ListCellStyle(bool enabled, const std::wstring* choices)
{
    CellStyle style;
    style.control = kSpecComboControl;
    style.enabled = enabled;
    style.interior = enabled ? kActiveCellRgb : kInactiveCellRgb;
    if (choices != nullptr)
        style.choiceList = *choices;
    return style;
}

// Style of a typed attribute cell before a material is known. UpdateAttributeCells enables it once
// the row has a material.
CellStyle InactiveTypedStyle()
{
    CellStyle style;
    style.control = host::grid::kDefaultCellControl;
    style.enabled = false;
    style.interior = kInactiveCellRgb;
    return style;
}

// The style of a column group's data cells; nullopt when the group's cells keep the defaults.
std::optional<CellStyle> DataStyleOf(const SpecColumnDef& group, const std::wstring& sizeChoices)
{
    // Flag 0 means a value picked from a list, any other flag a typed one. Size cells have their
    // choices from the start; other list cells start disabled, as their choices depend on the row.
    // A typed group with a kind waits for a material, and one without a kind is left alone.
    if (group.flag == 0 && group.kind == kKindFromTo) {
        CellStyle size;
        size.control = kSpecComboControl;
        size.choiceList = sizeChoices;
        return size;
    }
    if (group.flag == 0)
        return ListCellStyle(false, nullptr);
    if (!group.kind.empty())
        return InactiveTypedStyle();
    return std::nullopt;
}

// Keeps the column arithmetic valid. The first group must cover exactly the header columns, so
// data starts at column headerColumns. A size group needs two columns because the lower bound goes
// into its first and the upper bound into the next; a material group is addressed by its first
// column only.
bool SpansFit(const std::vector<SpecColumnDef>& groups, int headerColumns)
{
    if (groups.empty() || groups.front().span != headerColumns)
        return false;
    for (const SpecColumnDef& group : groups) {
        if (group.kind == kKindFromTo && group.span != 2)
            return false;
        if (group.kind == kKindMaterial && group.span != 1)
            return false;
    }
    return true;
}

void SetColumnTitles(CObjGridCtrl& grid, const std::wstring& sizeChoices)
{
    const int V = grid.headerRows;
    // RowCount is the index of the last row here, since BuildSpecGrid sets V + R - 1 and rows
    // count from 0. With V = 2 and R = 10 it is 11, and the data rows are 2 to 11.
    const int lastRow = grid.RowCount();
    int c = 0;
    for (const SpecColumnDef& group : grid.columnDefs) {
        const std::optional<CellStyle> data = DataStyleOf(group, sizeChoices);
        for (int col = c; col < c + group.span; ++col) {
            for (int i = 0; i < V; ++i)
                grid.SetValue(i, col, i == 0 ? group.title0 : group.title1);
            if (data)
                grid.ApplyStyle({V, col, lastRow, col}, *data);
        }
        // Equal titles in both header rows become one cell: a group at column 3 with span 2 covers
        // rows 0 to 1, columns 3 to 4.
        if (V == 2 && group.title0 == group.title1)
            grid.CoverCells({0, c, 1, c + group.span - 1});
        c += group.span;
    }
}

// Keeps the order of the group's materials and any duplicates. A group without materials still
// gets a list holding the empty choice.
std::wstring MaterialChoicesOf(const SpecRowDef& group)
{
    host::StringList names;
    for (const MaterialRecord& record : group.materials)
        names.push_back(record.material);
    return ChoiceListOf(names);
}

// Walks the row groups downwards from the first data row, with r as the first row of the current
// group. Must run after SetColumnTitles, whose whole-column style would otherwise disable the
// material cells enabled here.
void SetRowTitles(CObjGridCtrl& grid)
{
    const int H = grid.headerColumns;
    int r = grid.headerRows;
    for (const SpecRowDef& group : grid.rowDefs) {
        const std::wstring materials = MaterialChoicesOf(group);
        // Only a title that stands beside a different category is turned; it sits in column 0,
        // which BuildSpecGrid makes narrow when there are two header columns.
        const bool turned = H == 2 && group.title != group.category;
        for (int row = r; row < r + group.count; ++row) {
            for (int j = 0; j < H; ++j) {
                CellStyle title;
                // Each row gets its own copy of both titles, even where cells are covered later.
                // The contents code reads the name of a row back from column H - 1.
                title.value = j == 0 ? group.title : group.category;
                title.fontWeight = host::kFontWeightBold;
                title.horizontal = host::grid::CellAlign::Centre;
                title.verticalCentre = true;
                if (j == 0 && turned)
                    title.fontOrientation = 900;
                grid.ApplyStyle({row, j, row, j}, title);
            }
            int c = 0;
            for (const SpecColumnDef& column : grid.columnDefs) {
                // Replaces the disabled list style from DataStyleOf, so the material is the cell a
                // user can pick before the attributes open up.
                if (column.kind == kKindMaterial)
                    grid.ApplyStyle({row, c, row, c}, ListCellStyle(true, &materials));
                c += column.span;
            }
        }
        // The count test matters: for an empty group the range would end at r - 1, above its own
        // start.
        if (H == 2 && group.title == group.category && group.count > 0)
            grid.CoverCells({r, 0, r + group.count - 1, 1});
        r += group.count;
    }
}

}  // namespace

// For the choices A and B the result is "\r\nA\r\nB\r\n"; for none it is a single line break.
// UpdateAttributeCells searches this same text to decide whether a cell's value is still allowed.
std::wstring ChoiceListOf(const host::StringList& choices)
{
    std::wstring list = L"\r\n";
    for (const std::wstring& choice : choices)
        list += choice + L"\r\n";
    return list;
}

// Reads and checks both definition files before it touches the grid, so any result other than
// Built leaves the grid's size and definitions as they were. Only after that are the definitions
// stored, the grid sized and the titles and styles applied.
GridBuild BuildSpecGrid(CObjGridCtrl& grid, const std::wstring& rowFile,
                        const std::wstring& columnFile, int table, SpecState& state,
                        const std::wstring& sizeChoices)
{
    std::vector<SpecRowDef> rows;
    int H = 0, R = 0;
    if (!SpecTable_ReadRowDefs(rowFile, rows, H, R, state.materials) || rows.empty())
        return GridBuild::Empty;
    // The loop works on copies: the table number goes into the state's entries only, and rows
    // stays intact to be moved into the grid below. The entries are added before the later checks,
    // so they remain in the state even if the build then fails.
    for (SpecRowDef group : rows) {
        group.table = table;
        state.rowDefs.push_back(std::move(group));
    }
    if (H != 1 && H != 2)
        return GridBuild::Failed;
    std::vector<SpecColumnDef> columns;
    int V = 0, C = 0;
    if (!SpecTable_ReadColumnDefs(columnFile, columns, V, C) || columns.empty())
        return GridBuild::Empty;
    for (SpecColumnDef group : columns) {
        group.table = table;
        state.columnDefs.push_back(std::move(group));
    }
    if (V != 1 && V != 2)
        return GridBuild::Failed;
    // Runs before the counts are checked and the grid is sized, because every later step finds its
    // columns by adding up these spans.
    if (!SpansFit(columns, H))
        return GridBuild::Failed;
    if (!CountFits(rowFile, L"rows", R, kSpecGridMaxRows) ||
        !CountFits(columnFile, L"columns", C, kSpecGridMaxColumns))
        return GridBuild::Failed;
    // The title functions below take everything from these four fields, so they must be set first.
    grid.rowDefs = std::move(rows);
    grid.columnDefs = std::move(columns);
    grid.headerColumns = H;
    grid.headerRows = V;

    // The setters take the last index rather than a total: 2 header rows and 10 data rows give 11.
    // The frozen counts follow the same pattern, 1 for two header rows and 0 for one.
    grid.SetRowCount(V + R - 1);
    grid.SetColCount(C - 1);
    grid.SetFrozenRows(V - 1, V - 1);
    grid.SetFrozenCols(H - 1, H - 1);
    grid.SetMergeCellsMode(1);
    CellStyle acrossHeaders;  // titles centred over their columns
    acrossHeaders.mergeCells = host::grid::merge::kHorizontal;
    acrossHeaders.horizontal = host::grid::CellAlign::Centre;
    grid.ApplyStyle({0, 0, V - 1, C - 1}, acrossHeaders);
    CellStyle downTitles;
    downTitles.mergeCells = host::grid::merge::kVertical;
    grid.ApplyStyle({V, 0, V + R - 1, H - 1}, downTitles);

    // Order matters: column styles cover all data rows, then the row pass refines the title and
    // material cells inside them.
    SetColumnTitles(grid, sizeChoices);
    SetRowTitles(grid);
    grid.SetDefaultColWidth(80);
    // With two header columns the first holds only the turned group titles, hence the small width.
    grid.SetColWidth(0, H == 2 ? 20 : 80);
    return GridBuild::Built;
}

// Stacks the grids from 20 below the frame's top, 10 in from each side, and leaves 10 free at the
// bottom. With no grids the frame comes back unchanged.
SpecGridLayout LayoutSpecGridRects(const std::vector<int>& rowsShown, int rowHeight,
                                   const host::RectPx& frame)
{
    SpecGridLayout layout;
    layout.frame = frame;
    if (rowsShown.empty())
        return layout;
    int total = 0;
    for (const int rows : rowsShown)
        total += rows;
    const int top = frame.top + 20;
    const int count = static_cast<int>(rowsShown.size());
    // For a frame from 0 to 400 and rows 20 high, 5 and 10 rows need 300 and end at 320, within
    // 390, so they fit. 10 and 15 rows would end at 520 and do not.
    if (top + total * rowHeight > frame.bottom - 10) {
        // Too tall for the frame: the frame keeps its size and the grids share it equally.
        const int each = (frame.Height() - 30) / count;
        for (int i = 0; i < count; ++i)
            layout.grids.push_back({frame.left + 10, top + i * each, frame.right - 10,
                                    top + (i + 1) * each});
        return layout;
    }
    // The grids fit: each is as tall as its rows, so none is cut (this grid kit does not
    // scroll), and the frame shrinks around them.
    int y = top;
    for (const int rows : rowsShown) {
        layout.grids.push_back({frame.left + 10, y, frame.right - 10, y + rows * rowHeight});
        y += rows * rowHeight;
    }
    // Again 20 above and 10 below the rows: 15 rows of 20 in a frame starting at 0 put its bottom
    // at 330.
    layout.frame.bottom = frame.top + total * rowHeight + 30;
    return layout;
}

// Goes through the attribute groups of one row and gives each cell one of three states: a list of
// the allowed texts, a typed cell, or an inactive cell. An empty material is a valid argument and
// is how a row is reset.
int UpdateAttributeCells(CObjGridCtrl& grid, int row, const std::wstring& material,
                         const AttributeSources& sources)
{
    int c = 0;
    for (const SpecColumnDef& group : grid.columnDefs) {
        // The column is saved and c advanced before the skip below, so groups that are not
        // attributes still count towards the position.
        const int col = c;
        c += group.span;
        if (!IsAttributeKind(group.kind))
            continue;
        std::wstring found;
        host::StringList codes, texts;
        // A list needs a readable value file for the material, at least one code and a parameter
        // table to turn codes into texts. If one is missing, texts stays empty and the group's
        // flag decides.
        const bool listed =
            SpecTable_ReadValueList(sources.infoFolder + group.kind + L".csv", material, found,
                                    codes) &&
            !codes.empty() && sources.params != nullptr;
        if (listed)
            texts = sources.params->TextsOfCodes(group.kind, codes);
        CellStyle style;
        if (listed && !texts.empty()) {
            const std::wstring choices = ChoiceListOf(texts);
            // When the text is kept, style.value stays unset, so applying the style changes the
            // list and state but not the cell's text.
            const std::wstring current = grid.ValueOf(row, col);
            // A plain text search: a value that is part of a longer choice is kept.
            if (current.empty() || choices.find(current) == std::wstring::npos)
                style.value = L"";
            style.choiceList = choices;
            style.enabled = true;
            style.interior = kActiveCellRgb;
        } else if (group.flag != 0) {
            // A typed attribute always loses its old text when the material changes, and accepts
            // input only while there is a material.
            style.value = L"";
            style.enabled = !material.empty();
            style.interior = material.empty() ? kInactiveCellRgb : kActiveCellRgb;
        } else {
            style.value = L"";
            // An empty string is set on purpose, so the choices of the previous material do not
            // linger in the disabled cell.
            style.choiceList = L"";
            style.enabled = false;
            style.interior = kInactiveCellRgb;
        }
        grid.ApplyStyle({row, col, row, col}, style);
    }
    return 1;
}

}  // namespace kxspec
