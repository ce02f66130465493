/*
 * Shows the pits as list rows, copies the selected row into an edit row, and writes list texts
 * back into the pits' records. OnInit binds the controls, reads the data and fills the lists;
 * after that OnMessage routes clicks and buttons to the handlers. An edit travels in two steps:
 * the update button moves the edit row into the list, and the write buttons store what the list
 * holds. List row, m_rows and m_ids share one index, and the column tables, the cells and
 * mid::kEditRow share another, so each group must stay in step.
 */
#include "AddIn/KxKXMSL/ui/masu_dialog.h"

#include "AddIn/KxKXMSL/records/attribute_items.h"
#include "AddIn/KxKXMSL/records/check_colour.h"
#include "AddIn/KxKXMSL/ui/masu_dialog_template.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace {

namespace mid = kxmsl::masu_ids;

constexpr wchar_t kEscapeChar = 0x1B;
// Sizes every per-column table. Raising it without adding entries leaves zero-filled ones, and
// InitListColumns divides by widthDivisor.
constexpr int kColumnCount = 11;

struct ListColumn {
    const wchar_t* title;
    int widthDivisor;  // the column is the list's client width divided by it
};
// With a client width of 900 the divisors 18, 9 and 6 give columns of 50, 100 and 150.
constexpr ListColumn kColumns[kColumnCount] = {
    {L"記号", 18}, {L"桝タイプ", 9},    {L"幅又は径", 11}, {L"奥行き", 11},
    {L"管底", 10}, {L"地盤レベル", 10}, {L"格子", 15},     {L"防臭", 15},
    {L"耐重", 11}, {L"化粧", 15},       {L"備考", 6},
};

// How each sub-item goes back into the record: its attribute, and whether its text is a display
// text to turn into a code, or a number that reads "0" when empty.
enum class WriteRule { Trimmed, Code, Number, AsIs };
struct ColumnWrite {
    const wchar_t* id;
    WriteRule rule;
};
// Entry n stores list column n, so reordering kColumns alone would write texts under the wrong
// attribute ids.
constexpr ColumnWrite kWrites[kColumnCount] = {
    {L"S001", WriteRule::Trimmed}, {L"SM01", WriteRule::Code},    {L"SSL0", WriteRule::Number},
    {L"SSW0", WriteRule::Number},  {L"SM06", WriteRule::Number},  {L"SM05", WriteRule::Number},
    {L"SM02", WriteRule::Code},    {L"SM07", WriteRule::Code},    {L"SM03", WriteRule::AsIs},
    {L"SM04", WriteRule::Code},    {L"S315", WriteRule::Trimmed},
};

// %g drops trailing zeros: 450.0 becomes "450" and -150.5 stays "-150.5". This text is also what a
// later write stores.
std::wstring Number(double value)
{
    return host::Format(L"%g", value);
}

}  // namespace

cKXMSL_Masudlg::cKXMSL_Masudlg(host::Window* parent, kxmsl::AttributeReader read)
    : host::Dialog(kxmsl::MasuDialogTemplate(), parent), m_read(std::move(read))
{
}

cKXMSL_Masudlg::~cKXMSL_Masudlg() = default;

// Call this before OnInit, which reads the rows from m_ids once. A later call changes the ids but
// not the list, so row indexes would lead to other pits.
void cKXMSL_Masudlg::SetMasuIds(const std::vector<host::ObjectId>& ids)
{
    m_ids = ids;
}

void cKXMSL_Masudlg::GetMasuIds(std::vector<host::ObjectId>& ids) const
{
    ids = m_ids;
}

std::wstring cKXMSL_Masudlg::GetTableNote() const
{
    return {};
}

bool cKXMSL_Masudlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_list.Bind(Item(mid::kList));
    (void)m_kind.Bind(Item(mid::kKind));
    (void)m_grating.Bind(Item(mid::kGrating));
    (void)m_odourTrap.Bind(Item(mid::kOdourTrap));
    (void)m_cover.Bind(Item(mid::kCover));
    (void)m_width.Bind(Item(mid::kWidth));
    (void)m_depthInPlan.Bind(Item(mid::kDepthInPlan));
    (void)m_pipeBottom.Bind(Item(mid::kPipeBottom));
    (void)m_groundLevel.Bind(Item(mid::kGroundLevel));
    // The untitled column goes in first, so that the titled ones push it to the end.
    (void)m_list.InsertColumn(0, L"", 500);
    (void)ReadCheckColour(m_checkColour);
    (void)m_list.SetExtendedStyle(host::style::kListViewExGridLines |
                                  host::style::kListViewExFullRowSelect);
    InitListColumns();
    (void)kxmsl::ReadAttributeParameters(L"", m_parameters);
    // m_ids has to come out in the order of m_rows, because highlighting and writing look up the
    // pit by list row. The steps below depend on order too: both fills need m_parameters, and
    // selecting the first row needs the list rows and the choice texts in place.
    kxmsl::ReadMasuRows(m_ids, m_rows, m_read);
    FillList();
    FillChoiceLists();
    SelectFirstRow();
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

void cKXMSL_Masudlg::InitListColumns()
{
    const int width = m_list.Handle().ClientRect().right;
    for (int i = 0; i < kColumnCount; ++i)
        (void)m_list.InsertColumn(i, kColumns[i].title, width / kColumns[i].widthDivisor);
}

void cKXMSL_Masudlg::FillList()
{
    const auto text = [&](const wchar_t* id, const std::wstring& code) {
        return kxmsl::TextForCode(m_parameters, id, code);
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const kxmsl::MasuRow& row = m_rows[i];
        const int item = m_list.InsertItem(static_cast<int>(i), row.number);
        const std::wstring cells[kColumnCount] = {
            row.number,
            text(L"SM01", row.kind),
            Number(row.width),
            Number(row.depthInPlan),
            Number(row.pipeBottom),
            Number(row.groundLevel),
            text(L"SM02", row.grating),
            text(L"SM07", row.odourTrap),
            row.loadClass,
            text(L"SM04", row.cover),
            row.remarks,
        };
        // Starts at 1 because InsertItem has already set the text of column 0.
        for (int sub = 1; sub < kColumnCount; ++sub)
            (void)m_list.SetItemText(item, sub, cells[sub]);
    }
}

void cKXMSL_Masudlg::FillChoiceLists()
{
    const std::pair<host::ComboBox*, const wchar_t*> lists[] = {
        {&m_kind, L"SM01"}, {&m_grating, L"SM02"}, {&m_odourTrap, L"SM07"}, {&m_cover, L"SM04"}};
    for (const auto& [list, id] : lists) {
        // Emptying the list first keeps a repeated fill from doubling the choices.
        list->ResetContent();
        for (const std::wstring& text : kxmsl::ChoiceTexts(m_parameters, id))
            (void)list->AddString(text);
        if (list->Count() > 0)
            (void)list->SetSelection(0);
    }
    (void)OnChoiceListsFilled();
}

bool cKXMSL_Masudlg::OnChoiceListsFilled()
{
    return true;
}

// Loads and highlights row 0 itself instead of waiting for a click. With an empty list the edit
// fields are cleared and nothing is highlighted.
void cKXMSL_Masudlg::SelectFirstRow()
{
    (void)m_list.SetItemState(0, host::kListStateSelected | host::kListStateFocused,
                              host::kListStateSelected | host::kListStateFocused);
    LoadRowIntoEditRow(0);
    HighlightMasu(0);
}

// A null result tells the callers that the control is a plain entry field and not a drop-down
// list.
host::ComboBox* cKXMSL_Masudlg::ChoiceOf(int control)
{
    switch (control) {
        case mid::kKind:
            return &m_kind;
        case mid::kGrating:
            return &m_grating;
        case mid::kOdourTrap:
            return &m_odourTrap;
        case mid::kCover:
            return &m_cover;
        default:
            return nullptr;
    }
}

void cKXMSL_Masudlg::SelectChoice(host::ComboBox& list, const std::wstring& text)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.ItemText(i) == text) {
            (void)list.SetSelection(i);
            return;
        }
}

// A row outside the list, such as -1 for no selection, empties the entry fields but leaves the
// drop-down lists as they are.
void cKXMSL_Masudlg::LoadRowIntoEditRow(int row)
{
    const bool none = row < 0 || row >= m_list.Count();
    for (int sub = 0; sub < kColumnCount; ++sub) {
        const int control = mid::kEditRow[sub];
        if (host::ComboBox* list = ChoiceOf(control)) {
            if (!none)
                SelectChoice(*list, m_list.ItemText(row, sub));
            continue;
        }
        (void)Item(control).SetText(none ? std::wstring() : m_list.ItemText(row, sub));
    }
}

std::wstring cKXMSL_Masudlg::EditRowText(int control)
{
    if (host::ComboBox* list = ChoiceOf(control))
        return list->Selection() >= 0 ? list->ItemText(list->Selection()) : std::wstring();
    return Item(control).Text();
}

int cKXMSL_Masudlg::SelectedRow() const
{
    return m_list.GetNextItem(-1, host::kListNextSelected);
}

// Moving from pit A to pit B colours B, restores A and then remembers B. An index without a pit
// leaves the present highlight alone.
void cKXMSL_Masudlg::HighlightMasu(int index)
{
    if (index < 0 || index >= static_cast<int>(m_ids.size()))
        return;
    const host::ObjectId pit = m_ids[static_cast<std::size_t>(index)];
    // Without this return, a second click on the same row would colour the pit and then restore it
    // at once, since it is also the remembered one.
    if (pit == m_highlighted)
        return;
    (void)kxmsl::SetMasuColour(pit, m_checkColour, true, m_read);
    if (!m_highlighted.IsNull())
        (void)kxmsl::SetMasuColour(m_highlighted, 0, false, m_read);
    m_highlighted = pit;
    (void)host::Post(Handle(), host::msg::kActivate, 1, 0);
}

bool cKXMSL_Masudlg::ReadCheckColour(std::int16_t& colour)
{
    return kxmsl::ReadCheckColour(colour);
}

// Takes its values from the list texts, not from m_rows, so it stores edits that OnUpdateRow has
// put there. The index must fit both the list and m_ids.
void cKXMSL_Masudlg::WriteRowAttributes(int index)
{
    if (index < 0 || index >= m_list.Count() || index >= static_cast<int>(m_ids.size()))
        return;
    const host::ObjectId pit = m_ids[static_cast<std::size_t>(index)];
    for (int sub = 0; sub < kColumnCount; ++sub) {
        const std::wstring text = m_list.ItemText(index, sub);
        std::wstring value;
        // Under Number, " 450 " is stored as "450" and a blank cell as "0". AsIs keeps surrounding
        // spaces, while Code looks up the code for the displayed text.
        switch (kWrites[sub].rule) {
            case WriteRule::Trimmed:
                value = host::Trim(text);
                break;
            case WriteRule::Code:
                value = kxmsl::CodeForText(m_parameters, kWrites[sub].id, text);
                break;
            case WriteRule::Number:
                value = host::Trim(text);
                if (value.empty())
                    value = L"0";
                break;
            case WriteRule::AsIs:
                value = text;
                break;
        }
        (void)kxmsl::SetAttributeItem(pit, kWrites[sub].id, value, kxcomn::kAttributeApp);
    }
}

void cKXMSL_Masudlg::OnListClick()
{
    const int row = SelectedRow();
    LoadRowIntoEditRow(row);
    HighlightMasu(row);
}

// Changes the list only; the pit's record stays as it was until one of the write buttons is used.
void cKXMSL_Masudlg::OnUpdateRow()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    for (int sub = 0; sub < kColumnCount; ++sub)
        (void)m_list.SetItemText(row, sub, EditRowText(mid::kEditRow[sub]));
}

void cKXMSL_Masudlg::OnWriteRow()
{
    const int row = SelectedRow();
    if (row >= 0)
        WriteRowAttributes(row);
}

void cKXMSL_Masudlg::OnWriteAll()
{
    // Goes through every row, edited or not, and ignores the selection.
    for (int row = 0; row < m_list.Count(); ++row)
        WriteRowAttributes(row);
}

void cKXMSL_Masudlg::OnDismiss()
{
    // Stops a second pass once the window is gone or going, which would otherwise post the Escapes
    // and send the command again.
    if (!Handle().Exists() || Handle().IsBeingDestroyed())
        return;
    (void)kxmsl::SetMasuColour(m_highlighted, 0, false, m_read);
    // A command still waiting for input is cancelled, as two Escapes typed on the command line.
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    for (int i = 0; i < 2; ++i)
        (void)host::Post(line, host::msg::kChar, static_cast<host::WParam>(kEscapeChar), 0);
    (void)Handle().Destroy();
    (void)ApiComn_sendCommand(L"KX_BOX_TOOL", true, false, true);
}

host::LResult cKXMSL_Masudlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Closing ends here and does not reach the base class, because OnDismiss destroys the window
    // itself.
    if (m.id == host::msg::kClose) {
        OnDismiss();
        return 0;
    }
    // lParam is read as a pointer to the notify header, so zero is ruled out first. Only clicks
    // from the pit list are taken; other notifications go on to the base class.
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        const auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        if (header->from == m_list.Handle() && header->code == host::notify::kClick) {
            OnListClick();
            return 0;
        }
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case mid::kUpdate:
                OnUpdateRow();
                return 0;
            case mid::kWriteRow:
                OnWriteRow();
                return 0;
            case mid::kWriteAll:
                OnWriteAll();
                return 0;
            case mid::kPlaceTable:
                (void)ApiComn_sendCommand(L"KX_MSL_CREATEMASULIST", true, false, true);
                return 0;
            // Other buttons leave the switch and reach host::Dialog below.
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
