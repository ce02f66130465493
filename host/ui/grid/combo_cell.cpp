// The grid's combo-box cell control.
#include "host/ui/grid/combo_cell.h"

#include "host/ui/controls.h"
#include "host/ui/messages.h"

namespace host::grid {

// Fills a combo box from a cell's choice list and writes the pick back to the grid. CreateIn has
// to run first, as it makes the box and registers it; OpenOver then records the cell, loads the
// texts ChoicesOf splits out and shows the box. OnReflected passes the box's own command messages
// to OnCommand, which stores the choice at the recorded row and column.
std::vector<std::wstring> ChoicesOf(const std::wstring& choiceList)
{
    std::vector<std::wstring> choices;
    std::size_t start = 0;
    while (start < choiceList.size()) {
        std::size_t end = choiceList.find(L"\r\n", start);
        // The last text needs no break after it, and a final break adds no empty choice.
        if (end == std::wstring::npos)
            end = choiceList.size();
        choices.push_back(choiceList.substr(start, end - start));
        start = end + 2;
    }
    return choices;
}

ComboCell::~ComboCell() = default;

bool ComboCell::CreateIn(int id, unsigned comboStyle)
{
    if (!m_grid.Handle().Exists())
        return false;
    if (!Create({std::wstring(kComboBoxClass), L"", (comboStyle | style::kChild) & ~style::kVisible,
                 0, {0, 0, kDefaultColumnWidthPx, kComboFieldHeightPx}, m_grid.Handle(), id, 0}))
        return false;
    m_grid.RegisterControl(id, this);
    return true;
}

void ComboCell::OpenOver(CellGrid&, int row, int col, const RectPx& rect,
                         const ResolvedCellStyle& style)
{
    m_row = row;
    m_col = col;
    ResetContent();
    int selected = -1;
    for (const std::wstring& choice : ChoicesOf(style.choiceList)) {
        const int index = AddString(choice);
        // Among equal choices the first is selected; selected stays -1 when none equals the value.
        if (selected < 0 && choice == style.value)
            selected = index;
    }
    SetSelection(selected);
    Handle().Place({rect.left, rect.top, rect.right, rect.top + kComboFieldHeightPx}, false);
    Handle().Show(ShowCommand::Show);
}

LResult ComboCell::OnCommand(int code, WindowHandle)
{
    // m_row is -1 until the first OpenOver, so there is no cell to store into before that.
    if (code == notify::kComboSelChange && m_row >= 0) {
        const int selected = Selection();
        m_grid.StoreCellValue(m_row, m_col, selected < 0 ? std::wstring() : ItemText(selected));
    } else if (code == notify::kComboCloseUp) {
        Handle().Show(ShowCommand::Hide);
    }
    return 0;
}

bool ComboCell::OnReflected(Message& m, LResult& result)
{
    if (m.id != msg::kCommand || m.lParam != Handle().AsLParam())
        return ComboBox::OnReflected(m, result);
    // The code is a signed high word: 0xFFFF has to become -1, not 65535.
    result = OnCommand(static_cast<int>(static_cast<std::int16_t>(HighWord(m.wParam))), Handle());
    return true;
}

}  // namespace host::grid
