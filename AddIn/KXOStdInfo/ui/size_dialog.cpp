/*
 * Edits a sheet's size rows in a grid of combo boxes and writes them to a workbook and to a table
 * in the drawing. CreateModeless must come first, as it makes the controls; InitSizeData then
 * reads the workbook's column layout, the choice lists and the drawn table, in that order. The row
 * buttons change texts and m_rows, and LayoutRows fits the window to the result. OnRegister
 * collects the shown fields and writes the workbook before the drawing. The object deletes itself
 * once its window is destroyed.
 */
#include "AddIn/KXOStdInfo/ui/size_dialog.h"

#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/info/size_data.h"
#include "AddIn/KXOStdInfo/settings/setup_dialog.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/KXOStdInfo/size/size_registration.h"
#include "AddIn/KXOStdInfo/size/size_rows.h"
#include "AddIn/KXOStdInfo/size/workbook_session.h"
#include "AddIn/shared/view_corner.h"
#include "kxcomn/data/combo_box_numbers.h"
#include "sheetlink/sheet_link.h"

#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <utility>

namespace kxostd {

namespace {

namespace sids = size_ids;

constexpr int kButtonGapPx = 16;
constexpr int kBottomMarginPx = 44;
constexpr int kCountGapPx = 30;
constexpr int kRightMarginPx = 20;
// The buttons that LayoutRows keeps below the last shown row.
constexpr int kRowButtons[] = {sids::kUp,        sids::kDown,         sids::kAddRow,
                               sids::kDeleteRow, sids::kTextSettings, sids::kRegister};

// The one open size dialog (main thread only).
CSizeDlg* g_openSizeDialog = nullptr;

void ShowSizeError(host::WindowHandle owner, const std::wstring& text)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// Gives the field's place in m_combos, which runs row by row: field 1 of row 2 is 2 *
// kFieldsPerRow + 1. An unknown id gives 0, the same as the first field, so pass only ids that
// come from RowFieldIds.
int SizeFieldIndex(int id)
{
    for (int r = 0; r < sids::kRows; ++r) {
        const auto fields = RowFieldIds(r);
        for (int f = 0; f < sids::kFieldsPerRow; ++f)
            if (fields[f] == id)
                return r * sids::kFieldsPerRow + f;
    }
    return 0;
}

}  // namespace

}  // namespace kxostd

using namespace kxostd;

CSizeDlg::CSizeDlg(host::ObjectId sheetNoText, std::vector<host::Point3d> outline,
                   host::Window* parent)
    : host::Dialog(SizeDialogTemplate(), parent),
      m_sheetNoText(sheetNoText),
      m_outline(std::move(outline)),
      m_parent(parent)
{
}

CSizeDlg::~CSizeDlg()
{
    // The comparison keeps one dialog's end from clearing the pointer to another.
    if (g_openSizeDialog == this)
        g_openSizeDialog = nullptr;
}

CSizeDlg* CSizeDlg::Open()
{
    return g_openSizeDialog;
}

bool CSizeDlg::CreateModeless()
{
    // Set before the window is made: a refused window takes the object with it, and the clearing
    // done on that way out has to come after this. No member may be touched once the base call has
    // failed.
    g_openSizeDialog = this;
    return host::Dialog::CreateModeless(m_parent);
}

bool CSizeDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // At least one row must be shown, because LayoutRows hangs the buttons below row rows - 1.
    m_rows = std::clamp(m_rows, 1, sids::kRows);
    for (int r = 0; r < sids::kRows; ++r) {
        const auto fields = RowFieldIds(r);
        // Each combo object is tied to its control at the position SizeFieldIndex computes; Combo
        // relies on this.
        for (int f = 0; f < sids::kFieldsPerRow; ++f)
            (void)m_combos[r * sids::kFieldsPerRow + f].Bind(Item(fields[f]));
    }
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    kxaddin::MoveToViewCorner(Handle());
    // A provisional layout with all the size fields; InitSizeData repeats it once the sheet's own
    // columns are known.
    LayoutRows(m_rows, sids::kSizes, false);
    return true;
}

host::ComboBox& CSizeDlg::Combo(int id)
{
    return m_combos[SizeFieldIndex(id)];
}

std::wstring CSizeDlg::FieldText(int id) const
{
    return Item(id).Text();
}

// Returns false only when the sheet number, the data folder or the workbook is not found, and the
// caller then closes the window. Later failures are reported in a message box, and the dialog
// still opens with what could be read.
bool CSizeDlg::InitSizeData()
{
    if (!StdDwg_GetSheetNo(m_sheetNoText, m_sheetNo)) {
        ShowSizeError(Handle(), kNoSheetNameMessage);
        return false;
    }
    (void)Handle().SetText(m_sheetNo + L" - サイズ設定");
    const int found = FindWorkbook(StdDwg_DataFolder(), m_sheetNo, m_workbookPath);
    if (found != 0) {
        // FindWorkbook gives 0 for success and -1 for no workbook; any other value is reported as
        // a folder that is not set.
        ShowSizeError(Handle(), found == -1 ? kNoWorkbookMessage : kFolderNotSetMessage);
        return false;
    }
    const std::wstring settingsFile = StdDwg_SettingsFile(StdDwg_DataFolder());
    m_excel = ReadExcelSettings(settingsFile);
    {
        CSheetLink link;
        if (auto failure = OpenSizeWorkbook(link, m_workbookPath)) {
            ShowSizeError(Handle(), *failure);
            return true;  // shown with empty lists
        }
        // The messages are gathered now and shown after the workbook is closed and the link has
        // quit, so a waiting message box does not keep the workbook in use.
        std::vector<std::wstring> messages;
        m_definition = ReadSheetLayout(link, m_excel, messages);
        (void)link.CloseSheet();
        (void)link.Quit();
        for (const std::wstring& message : messages)
            ShowSizeError(Handle(), message);
    }
    for (std::size_t j = 0; j < m_definition.sizeHeaders.size() && j < sids::kSizes; ++j)
        (void)Item(SizeHeaderId(static_cast<int>(j))).SetText(m_definition.sizeHeaders[j]);
    const int sizes = ShownSizes();
    // The size fields start at index 2 of a row. With 3 sizes, fields 2 to 4 are enabled and the
    // later ones disabled in every row, including rows not shown yet.
    for (int r = 0; r < sids::kRows; ++r)
        for (int j = 0; j < sids::kSizes; ++j)
            (void)Item(RowFieldIds(r)[2 + j]).Enable(j < sizes);
    const TextSettings text = StdDwg_ReadTextSettings(settingsFile);
    // The width is kept as a factor of the height: 3 mm high and 2.4 mm wide gives 0.8. A height
    // of zero gives a factor of 0 instead of a division by zero.
    m_text = {text.heightMm, text.heightMm != 0.0 ? text.widthMm / text.heightMm : 0.0,
              text.lineSpacingMm};
    // If the table cannot be located, only the reading of its rows is skipped; the choice lists
    // are still loaded.
    const bool located = [&] {
        if (auto failure = LocateSizeTable(m_outline, Settings().placementLayer, m_geometry)) {
            ShowSizeError(Handle(), *failure);
            return false;
        }
        return true;
    }();
    LayoutColumns(m_definition.Count());
    // Must come before the drawn table is read: it empties and refills the combo boxes, which
    // would wipe the drawn values, and those values are looked up in the lists loaded here.
    ReadSymbolSizeData();
    if (located)
        ReadTableFromDrawing();
    // Laid out again because reading the table may have changed m_rows.
    LayoutRows(m_rows, sizes, false);
    (void)Item(RowFieldIds(0)[0]).TakeFocus();
    return true;
}

// The sheet's first column holds symbol and number together and its last the count, so two columns
// are not sizes: 5 columns give 3 sizes. Fewer than two columns give 0, and the grid's capacity is
// the upper limit.
int CSizeDlg::ShownSizes() const
{
    return std::clamp(m_definition.Count() - 2, 0, static_cast<int>(sids::kSizes));
}

void CSizeDlg::ReadSymbolSizeData()
{
    const SymbolSizeData data = kxostd::ReadSymbolSizeData(StdDwg_DataFolder());
    m_defaults = data.defaults;
    // Hidden rows get their lists too, so a row added later needs only its default values.
    for (int r = 0; r < sids::kRows; ++r) {
        const auto fields = RowFieldIds(r);
        for (int f = 0; f < sids::kFieldsPerRow; ++f) {
            // The symbol field uses list 0, the number field list 1, the last field list 3, and
            // the size fields between them share list 2. A negative default means that nothing is
            // preselected.
            const int list = f == 0 ? 0 : f == 1 ? 1 : f == sids::kFieldsPerRow - 1 ? 3 : 2;
            host::ComboBox& combo = Combo(fields[f]);
            combo.ResetContent();
            for (const std::wstring& item : data.lists[list])
                (void)combo.AddString(item);
            if (data.defaults[list] >= 0) {
                (void)combo.SetSelection(data.defaults[list]);
                (void)combo.Handle().SetText(data.lists[list][data.defaults[list]]);
            }
        }
    }
}

void CSizeDlg::ReadTableFromDrawing()
{
    const std::vector<SizeRowValues> rows =
        ReadSizeTable(m_geometry, m_definition.tableColumns, m_text);
    const int last = m_definition.Count() - 1;
    for (int i = 0; i < static_cast<int>(rows.size()) && i < sids::kRows; ++i) {
        const auto fields = RowFieldIds(i);
        for (int k = 0; k <= last && k < static_cast<int>(rows[i].size()); ++k) {
            const std::wstring& text = rows[i][k];
            if (k == 0) {
                // "P-1": the symbol before the first "-" after its first character, the number
                // after it; a text without such a "-" is the symbol whole.
                const std::size_t dash = text.size() > 1 ? text.find(L'-', 1) : std::wstring::npos;
                if (dash != std::wstring::npos) {
                    SetFieldText(fields[0], text.substr(0, dash), false);
                    SetFieldText(fields[1], text.substr(dash + 1), false);
                } else {
                    SetFieldText(fields[0], text, false);
                }
            } else {
                // Column 0 fills two fields, so each size lands one field further on. With 5
                // columns, columns 1 to 3 go to fields 2 to 4 and column 4, the last, to the count
                // field.
                SetFieldText(k == last ? fields[14] : fields[1 + k], text, true);
            }
        }
    }
    // An empty table leaves the row count as it was, and drawn rows beyond the grid's capacity are
    // not taken over.
    if (!rows.empty())
        m_rows = std::min(static_cast<int>(rows.size()), static_cast<int>(sids::kRows));
}

// Selects the entry that matches the text. A number is first brought to half width and is added to
// the list when missing; other text that is not listed is simply written into the box.
void CSizeDlg::SetFieldText(int id, const std::wstring& text, bool asNumber)
{
    host::ComboBox& combo = Combo(id);
    // The selection and the shown text are set separately, so both have to be cleared.
    if (text.empty()) {
        (void)combo.SetSelection(-1);
        (void)combo.Handle().SetText(L"");
        return;
    }
    const std::wstring sought = asNumber ? StdDwg_ToHalfWidth(text) : text;
    int index = combo.FindStringExact(-1, sought);
    if (index < 0 && asNumber)
        index = KxComn_ComboBoxAdd(&combo, sought.c_str(), 0);
    if (index >= 0) {
        (void)combo.SetSelection(index);
        (void)combo.Handle().SetText(combo.ItemText(index));
        return;
    }
    (void)combo.Handle().SetText(text);
}

// Gives the first ticked row among those shown, or -1 when none is ticked; callers must test for
// that before using it as an index.
int CSizeDlg::GetCheckedRow() const
{
    for (int r = 0; r < m_rows; ++r)
        if (host::Send(Item(RowCheckId(r)), host::msg::kButtonGetCheck) == host::kChecked)
            return r;
    return -1;
}

// Goes through hidden rows as well, so no old tick reappears when a row is shown again.
void CSizeDlg::TickOnly(int row)
{
    for (int r = 0; r < sids::kRows; ++r)
        (void)host::Send(Item(RowCheckId(r)), host::msg::kButtonSetCheck,
                         r == row ? host::kChecked : host::kUnchecked);
}

// Shows the first rows rows (at least 1) with the first sizes size fields of each, then moves the
// buttons and the window's lower edge to suit. withDefaults fills only the last shown row, so the
// values in the rows above stay as they are.
void CSizeDlg::LayoutRows(int rows, int sizes, bool withDefaults)
{
    for (int r = 0; r < sids::kRows; ++r) {
        const bool shown = r < rows;
        const auto command = shown ? host::ShowCommand::Show : host::ShowCommand::Hide;
        const auto fields = RowFieldIds(r);
        (void)Item(RowCheckId(r)).Show(command);
        for (int f = 0; f < sids::kFieldsPerRow; ++f) {
            const bool sizeField = f >= 2 && f < 2 + sids::kSizes;
            (void)Item(fields[f]).Show(shown && (!sizeField || f - 2 < sizes)
                                           ? host::ShowCommand::Show
                                           : host::ShowCommand::Hide);
        }
    }
    const host::RectPx check = Item(RowCheckId(rows - 1)).PlacedRect();
    for (int id : kRowButtons) {
        host::RectPx rect = Item(id).PlacedRect();
        const int height = rect.Height();
        // The tops depend only on the last shown check box: a bottom at 200 puts them at 216,
        // while each button keeps its own height.
        rect.top = check.bottom + kButtonGapPx;
        rect.bottom = rect.top + height;
        (void)Item(id).Place(rect);
        (void)Item(id).Show(host::ShowCommand::Show);
    }
    host::RectPx window = Handle().PlacedRect();
    // Item positions count from the client area, so the height of caption and frame is added to
    // get the window's height. With 30 for these and the buttons ending at 231, the window becomes
    // 30 + 231 + 44 = 305 high.
    const int captionPx = window.Height() - Handle().ClientRect().Height();
    window.bottom = window.top + captionPx + Item(sids::kUp).PlacedRect().bottom + kBottomMarginPx;
    (void)Handle().Place(window);
    if (withDefaults) {
        const auto fields = RowFieldIds(rows - 1);
        for (int f = 0; f < sids::kFieldsPerRow; ++f) {
            const int list = f == 0 ? 0 : f == 1 ? 1 : f == sids::kFieldsPerRow - 1 ? 3 : 2;
            host::ComboBox& combo = Combo(fields[f]);
            // Checked against the combo box itself, whose list may be empty or shorter than the
            // default expects.
            if (m_defaults[list] >= 0 && m_defaults[list] < combo.Count()) {
                (void)combo.SetSelection(m_defaults[list]);
                (void)combo.Handle().SetText(combo.ItemText(m_defaults[list]));
            }
        }
    }
    Handle().Invalidate();
}

// Takes the count of all the sheet's columns, including symbol and count, and sets the horizontal
// layout: the count column, its header, the register button and the window's width.
void CSizeDlg::LayoutColumns(int dataColumns)
{
    const int sizes = std::clamp(dataColumns - 2, 0, static_cast<int>(sids::kSizes));
    for (int j = 0; j < sids::kSizes; ++j)
        (void)Item(SizeHeaderId(j))
            .Show(j < sizes ? host::ShowCommand::Show : host::ShowCommand::Hide);
    // The count column follows the last shown size but never moves left of the third size field's
    // place: 4 sizes give index 3, while 2 sizes still give index 2.
    const int reference = sizes >= 3 ? sizes - 1 : 2;
    const int countLeft = Item(RowFieldIds(0)[2 + reference]).PlacedRect().right + kCountGapPx;
    for (int r = 0; r < sids::kRows; ++r) {
        const int count = RowFieldIds(r)[14];
        host::RectPx rect = Item(count).PlacedRect();
        const int width = rect.Width();
        rect.left = countLeft;
        rect.right = countLeft + width;
        (void)Item(count).Place(rect);
    }
    const host::RectPx countRect = Item(RowFieldIds(0)[14]).PlacedRect();
    // Only left and right change here and only top and bottom in LayoutRows, so neither undoes the
    // other's placing of this button.
    host::RectPx reg = Item(sids::kRegister).PlacedRect();
    const int regWidth = reg.Width();
    reg.right = countRect.right;
    reg.left = reg.right - regWidth;
    (void)Item(sids::kRegister).Place(reg);
    host::RectPx window = Handle().PlacedRect();
    const int framePx = window.Width() - Handle().ClientRect().Width();
    window.right = window.left + framePx + reg.right + kRightMarginPx;
    (void)Handle().Place(window);
    host::RectPx header = Item(sids::kCountHeader).PlacedRect();
    const int headerWidth = header.Width();
    header.left = countRect.left;
    header.right = header.left + headerWidth;
    (void)Item(sids::kCountHeader).Place(header);
}

void CSizeDlg::ClearRow(int row)
{
    for (const int id : RowFieldIds(row)) {
        (void)Combo(id).SetSelection(-1);
        (void)Item(id).SetText(L"");
    }
}

// Copies the texts alone; the tick of either row stays where it is, and the callers set it
// afterwards.
void CSizeDlg::CopyRow(int from, int to)
{
    const auto source = RowFieldIds(from);
    const auto target = RowFieldIds(to);
    for (int f = 0; f < sids::kFieldsPerRow; ++f)
        (void)Item(target[f]).SetText(FieldText(source[f]));
}

void CSizeDlg::OnAddRow()
{
    if (m_rows >= sids::kRows)
        return;
    ++m_rows;
    // Emptied first, because the row may hold old texts and the defaults below fill only the
    // fields that have one.
    ClearRow(m_rows - 1);
    LayoutRows(m_rows, ShownSizes(), true);
    (void)Item(RowFieldIds(m_rows - 1)[0]).TakeFocus();
}

void CSizeDlg::OnDeleteRow()
{
    // The last remaining row is emptied instead of removed, ticked or not, since the layout needs
    // one row.
    if (m_rows == 1) {
        ClearRow(0);
        TickOnly(0);
        return;
    }
    const int row = GetCheckedRow();
    if (row < 0)
        return;
    // Runs from the top down, so each row is copied before it is overwritten. Deleting row 1 of
    // rows 0 to 3 copies 2 to 1 and 3 to 2, and then row 3 is cleared and hidden.
    for (int r = row; r + 1 < m_rows; ++r)
        CopyRow(r + 1, r);
    ClearRow(m_rows - 1);
    --m_rows;
    LayoutRows(m_rows, ShownSizes(), false);
    // The tick stays in place, on the row that moved up. When the last row was deleted it goes to
    // the new last one: removing row 3 of 4 ticks row 2.
    TickOnly(row == m_rows ? m_rows - 1 : row);
}

void CSizeDlg::OnRowUp()
{
    const int row = GetCheckedRow();
    // Covers both no ticked row (-1) and the first row, which has none above it.
    if (row < 1)
        return;
    for (int f = 0; f < sids::kFieldsPerRow; ++f) {
        const int a = RowFieldIds(row)[f], b = RowFieldIds(row - 1)[f];
        const std::wstring text = FieldText(a);
        (void)Item(a).SetText(FieldText(b));
        (void)Item(b).SetText(text);
    }
    // The tick follows the moved row, so pressing the button again moves the same row further.
    TickOnly(row - 1);
}

void CSizeDlg::OnRowDown()
{
    const int row = GetCheckedRow();
    // The limit is the last shown row, not the last of the grid, so values never move into a
    // hidden row.
    if (row < 0 || row + 1 >= m_rows)
        return;
    for (int f = 0; f < sids::kFieldsPerRow; ++f) {
        const int a = RowFieldIds(row)[f], b = RowFieldIds(row + 1)[f];
        const std::wstring text = FieldText(a);
        (void)Item(a).SetText(FieldText(b));
        (void)Item(b).SetText(text);
    }
    TickOnly(row + 1);
}

void CSizeDlg::OnTextSettings()
{
    CSetupDlg setup;
    // A height of zero is turned away because the width factor below divides by it; then, as after
    // a cancel, the former text settings stay.
    if (setup.RunModal() != host::kIdOk || setup.m_textHeight == 0.0)
        return;
    m_text = {setup.m_textHeight, setup.m_textWidth / setup.m_textHeight, setup.m_lineSpacing};
}

void CSizeDlg::OnRegister()
{
    const int sizes = ShownSizes();
    std::vector<SizeRowFields> fields;
    // Reads only shown rows and shown size fields, so texts left in hidden controls are not
    // registered.
    for (int r = 0; r < m_rows; ++r) {
        const auto ids = RowFieldIds(r);
        SizeRowFields row{FieldText(ids[0]), FieldText(ids[1]), {}, FieldText(ids[14])};
        for (int j = 0; j < sizes; ++j)
            row.sizes.push_back(FieldText(ids[2 + j]));
        fields.push_back(std::move(row));
    }
    // No question means that the rows go through directly. Any answer other than Yes ends here,
    // before the workbook or the drawing is touched.
    if (const auto question = SizeRowsQuestion(fields))
        if (host::ShowMessageBox(Handle(), *question, L"", host::MessageBoxButtons::YesNo,
                                 host::MessageBoxIcon::Question, 1) != host::kIdYes)
            return;
    std::vector<SizeRowValues> rows;
    for (const SizeRowFields& row : fields)
        rows.push_back(SizeRowValuesOf(row));
    // Read afresh, so changes to the settings file since the dialog opened take effect; the column
    // layout stays the one read at opening.
    m_excel = ReadExcelSettings(StdDwg_SettingsFile(StdDwg_DataFolder()));
    CSheetLink link;
    if (auto failure = OpenSizeWorkbook(link, m_workbookPath)) {
        ShowSizeError(Handle(), *failure);
        return;
    }
    // The outcome is held back until the workbook is closed and the link has quit, so a failed
    // write releases them too.
    const auto failure = RegisterSizeRows(link, m_definition, m_excel, rows, m_sheetNoText);
    (void)link.CloseSheet();
    (void)link.Quit();
    if (failure) {
        ShowSizeError(Handle(), *failure);
        return;
    }
    // Drawn only after the workbook has accepted the rows; a failed write above therefore leaves
    // the drawing's table as it was.
    if (auto lookup = DrawSizeTable(m_outline, Settings().placementLayer, m_definition.tableColumns,
                                    rows, m_text, m_geometry))
        ShowSizeError(Handle(), *lookup);
    (void)host::ShowMessageBox(Handle(), kRegisteredMessage, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Information);
}

void CSizeDlg::OnAccept() {}

void CSizeDlg::OnDismiss()
{
    // Cleared before End, so that Open reports no dialog from this moment, whenever the window
    // itself goes.
    if (g_openSizeDialog == this)
        g_openSizeDialog = nullptr;
    End(host::kIdCancel);
}

void CSizeDlg::OnFinalDestroy()
{
    if (g_openSizeDialog == this)
        g_openSizeDialog = nullptr;
    // Requires that the object was made with new, and no member may be used after this line.
    delete this;
}

host::LResult CSizeDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        switch (id) {
            case sids::kRegister:
                OnRegister();
                return 0;
            case sids::kAddRow:
                OnAddRow();
                return 0;
            case sids::kDeleteRow:
                OnDeleteRow();
                return 0;
            case sids::kUp:
                OnRowUp();
                return 0;
            case sids::kDown:
                OnRowDown();
                return 0;
            case sids::kTextSettings:
                OnTextSettings();
                return 0;
            default:
                break;
        }
        // A click that ticks a row unticks the others, and a click that removes a tick leaves
        // none. Setting a check by message raises no click, so TickOnly does not lead back here.
        for (int r = 0; r < sids::kRows; ++r)
            if (id == RowCheckId(r) &&
                host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked)
                TickOnly(r);
    }
    return host::Dialog::OnMessage(m);
}
