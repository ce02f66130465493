/*
 * Shows the option rows of one kind, duct or pipe, in a report list and lets a single drop-down
 * edit them cell by cell. A click goes from OnMessage to OnCellClick, which looks up the entries
 * that fit the row's other cells and opens the drop-down; a pick with the mouse comes back through
 * FollowUp, which resets the dependent cells to its right. The lookups use the text the cells hold
 * at that moment, so the order in which cells are refreshed matters. The list is also the page's
 * only store of rows: Rows reads them back and ShowRows replaces them.
 */
#include "AddIn/KXCeq/ui/option_pages.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/option_files.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"

#include <optional>

namespace kxceq {

namespace {

constexpr int kPageList = 211;
constexpr int kPageEscapeKey = 0x1B;

struct PageColumn {
    const wchar_t* title;
    int width;
};
constexpr PageColumn kDuctPageColumns[] = {
    {L"CEQ用途項目", 90}, {L"区分", 60}, {L"KX用途項目", 95}, {L"タイプ", 120}, {L"材質", 132}};
constexpr PageColumn kPipePageColumns[] = {
    {L"CEQ用途項目", 150}, {L"区分", 100}, {L"KX用途項目", 150}, {L"管材", 80}};

host::DialogTemplate PageTemplate(OptionPageKind kind)
{
    using namespace host::style;
    const bool duct = kind == OptionPageKind::Duct;
    host::DialogTemplate t{.id = duct ? 219 : 220, .style = kChild, .rectDlu = {0, 0, 357, 233}};
    t.items.push_back({kPageList, L"ListView", L"", {7, 28, 341, duct ? 206 : 219},
                       kListViewReport | kListViewShowSelAlways | kBorder | kTabStop});
    return t;
}

// An empty list gives empty text, so a follow-up clears a dependent cell instead of leaving a
// value that no longer fits.
std::wstring FirstOf(const host::StringList& list)
{
    return list.empty() ? std::wstring() : list.front();
}

void ShowMaterialFailure()
{
    host::ShowMessageBox(host::WindowHandle(), L"材質を取得することが失敗でした！", L"KXCeq",
                         host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

// Keeps a reference to paths, not a copy: the owner may change them later, and they must outlive
// the page.
OptionPage::OptionPage(OptionPageKind kind, const OptionFilePaths& paths)
    : host::Dialog(PageTemplate(kind)), m_kind(kind), m_paths(paths),
      m_list(std::make_unique<CListCtrlEx>())
{
}

// Defined here because the header only declares CListCtrlEx, and the unique_ptr needs the complete
// type to delete it.
OptionPage::~OptionPage() = default;

std::wstring OptionPage::DuctFile() const
{
    return m_paths.ductMaterialIniPath;
}

std::wstring OptionPage::PipeFile() const
{
    return m_paths.pipeMaterialIniPath;
}

bool OptionPage::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list->Bind(Item(kPageList));
    using namespace host::style;
    (void)m_editor.CreateOver(*m_list, kChild | kVisible | kVScroll | kTabStop | kComboDropList, -1);
    // Capturing this is sound because the editor is a member and goes away with the page.
    m_editor.SetFollowUp([this](int row, int column) { FollowUp(row, column); });
    const bool duct = m_kind == OptionPageKind::Duct;
    int index = 0;
    if (duct)
        for (const PageColumn& column : kDuctPageColumns)
            m_list->InsertColumn(index++, column.title, host::kListColumnLeft, column.width);
    else
        for (const PageColumn& column : kPipePageColumns)
            m_list->InsertColumn(index++, column.title, host::kListColumnLeft, column.width);
    m_list->DeleteAllItems();
    OptionPages pages;
    bool filled = true;
    // Both pages read the same option file, and each shows only the rows of its own kind from the
    // result. Without a file in use, each page fills its defaults from the material files.
    if (m_paths.optionFileInUse == 1)
        filled = FillRowsFromOptionFile(m_paths.optionFilePath, pages);
    else if (duct)
        FillDefaultDuctRows(m_paths, pages);
    else
        filled = FillDefaultPipeRows(m_paths, pages);
    ShowRows(duct ? pages.ductRows : pages.pipeRows);
    // A failed fill ends the pipe page's start here, before the grid lines and full-row selection
    // are set; the duct page goes on with the rows it has.
    if (!filled && !duct)
        return false;
    m_list->SetExtendedStyle(kListViewExFullRowSelect | kListViewExGridLines);
    return true;
}

std::vector<host::StringList> OptionPage::Rows() const
{
    std::vector<host::StringList> rows;
    const int columns = m_list->ColumnCount();
    for (int row = 0; row < m_list->Count(); ++row) {
        host::StringList cells;
        for (int column = 0; column < columns; ++column)
            cells.push_back(m_list->ItemText(row, column));
        rows.push_back(std::move(cells));
    }
    return rows;
}

void OptionPage::ShowRows(const std::vector<host::StringList>& rows)
{
    m_list->DeleteAllItems();
    int row = 0;
    for (const host::StringList& cells : rows) {
        // Cells beyond the list's columns are dropped, and a row with fewer cells leaves the
        // remaining columns unset.
        for (int column = 0; column < static_cast<int>(cells.size()) && column < m_list->ColumnCount();
             ++column)
            m_list->AddItem(row, column, cells[static_cast<std::size_t>(column)]);
        // A row without cells still takes its place, so later rows keep their index: of three rows
        // with the middle one empty, the last stays at row 2. The duct page depends on this, as it
        // pairs rows by even and odd index.
        if (cells.empty())
            m_list->AddItem(row, 0, L"");
        ++row;
    }
}

std::wstring OptionPage::Cell(int row, int column) const
{
    return m_list->ItemText(row, column);
}

void OptionPage::OnCellClick(int row, int column)
{
    // A click beside or below the rows arrives with item -1.
    if (row < 0 || row >= m_list->Count())
        return;
    // No value means the cell cannot be edited and the drop-down is hidden; an empty list means it
    // can be edited but has no choices. Column 0 on both pages, and column 1 on the duct page,
    // have no branch and so stay without a value.
    std::optional<host::StringList> entries;
    if (m_kind == OptionPageKind::Duct) {
        // Both rows of a pair use the CEQ use named in the upper one: row 5 gives 5 - 1 = 4, and
        // row 4 stays 4.
        const int pairRow = row - row % 2;  // the rectangular row of the pair
        if (column == 2)
            entries = OptionList(DuctFile(), L"KX用途項目", Cell(pairRow, 0));
        else if (column == 3)
            entries = OptionList(DuctFile(), Cell(row, 1), Cell(row, 2));
        else if (column == 4)
            entries = OptionList(DuctFile(), Cell(row, 1) + Cell(row, 2), Cell(row, 3));
    } else {
        if (column == 1)
            entries = OptionList(PipeFile(), L"区分", Cell(row, 0));
        else if (column == 2)
            entries = OptionList(PipeFile(), Cell(row, 0), Cell(row, 1));
        else if (column == 3) {
            // A failed lookup (no value) is told apart from one that found nothing; the latter
            // goes on to the blank entry below.
            entries = PipeMaterials(Cell(row, 1), Cell(row, 2));
            if (!entries) {
                // The drop-down opens with the entries it held before.
                ShowMaterialFailure();
                m_editor.ShowAt(row, column);
                return;
            }
        }
    }
    if (!entries) {
        m_editor.ResetContent();
        (void)m_editor.Handle().Show(host::ShowCommand::Hide);
        return;
    }
    m_editor.ResetContent();
    // One blank entry keeps the drop-down selectable, and committing it writes an empty cell.
    if (entries->empty())
        entries->push_back(L"");
    // Index -1 appends, so the entries keep the order of the lookup. The first one is then
    // selected, whatever text the cell holds.
    for (const std::wstring& entry : *entries)
        (void)m_editor.InsertString(-1, entry);
    (void)m_editor.SetSelection(0);
    m_editor.ShowAt(row, column);
}

// Refreshes from left to right, because each lookup reads the cell set just before it. On the duct
// page a pick in column 2 resets 3 and then 4, a pick in 3 resets only 4, and a pick in 4 changes
// nothing else; on the pipe page column 1 resets 2 and then 3, and column 2 resets only 3.
void OptionPage::FollowUp(int row, int column)
{
    if (m_kind == OptionPageKind::Duct) {
        if (column == 2)
            (void)m_list->SetItemText(row, 3, FirstOf(OptionList(DuctFile(), Cell(row, 1), Cell(row, 2))));
        // The material is looked up under the texts of columns 1 and 2 joined without a separator,
        // "A" and "B" as "AB", with the type from column 3. OnCellClick builds the same key, so
        // both must change together.
        if (column == 2 || column == 3)
            (void)m_list->SetItemText(
                row, 4, FirstOf(OptionList(DuctFile(), Cell(row, 1) + Cell(row, 2), Cell(row, 3))));
        return;
    }
    if (column == 1)
        (void)m_list->SetItemText(row, 2, FirstOf(OptionList(PipeFile(), Cell(row, 0), Cell(row, 1))));
    if (column == 1 || column == 2) {
        const auto materials = PipeMaterials(Cell(row, 1), Cell(row, 2));
        // After a failed lookup the material cell keeps its former text.
        if (!materials)
            ShowMaterialFailure();
        else
            (void)m_list->SetItemText(row, 3, FirstOf(*materials));
    }
}

bool OptionPage::PreTranslate(host::Message& m)
{
    // Escape in a page neither closes it nor the dialog (the open drop-down takes it first).
    if (m.id == host::msg::kKeyDown && static_cast<int>(m.wParam) == kPageEscapeKey)
        return true;
    return host::Dialog::PreTranslate(m);
}

host::LResult OptionPage::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->from == Item(kPageList) && header->code == host::notify::kClick) {
            // The longer structure is read only once the sender and the code are known, since
            // other notifications need not carry an item and a subitem.
            const auto* click = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
            OnCellClick(click->item, click->subItem);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace kxceq
