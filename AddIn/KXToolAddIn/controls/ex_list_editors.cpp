/*
 * Turns keys, focus changes and selections in the list's two in-place editors into writes of the
 * current cell and notices to the list. In both, losing the focus commits the text: Enter merely
 * hides the window and lets the focus loss do the writing, while Esc sets m_cancelled first so
 * that the same path skips the write. The flag is cleared at each focus loss, which readies the
 * editor for its next use.
 */
#include "AddIn/KXToolAddIn/controls/ex_list_editors.h"

#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"
#include "AddIn/KXToolAddIn/controls/list_keys.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace list_key = kxtool::list_key;

// With nothing selected the index is -1, the length comes back negative and the result is empty.
// The buffer is one character longer than the text because the copy ends with a null, which the
// last resize cuts off.
std::wstring SelectedText(host::WindowHandle combo)
{
    const auto index = static_cast<host::WParam>(host::Send(combo, host::msg::kComboGetCurSel));
    const auto length = host::Send(combo, host::msg::kComboGetItemTextLength, index);
    if (length < 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, index,
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

CExEdit::~CExEdit() = default;

// Kind 1 turns "1,234" into "1234"; kind 6 also drops backslashes, so "\1,234" becomes "1234" too.
// Other kinds copy the text unchanged.
std::wstring CExEdit::StripFormat(const std::wstring& text, int formatKind)
{
    std::wstring stripped;
    for (const wchar_t c : text) {
        if ((formatKind == 1 || formatKind == 6) && c == L',')
            continue;
        if (formatKind == 6 && c == L'\\')
            continue;
        stripped += c;
    }
    return stripped;
}

void CExEdit::SetEditText(const std::wstring& text)
{
    // The stripped text is the baseline for the comparison at focus loss, so removing separators
    // here does not count as an edit.
    m_startText = StripFormat(text, m_formatKind);
    (void)Handle().SetText(m_startText);
}

host::LResult CExEdit::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeyDown:
            if (m.wParam == list_key::kEscape)
                m_cancelled = true;
            // kEditEnded is posted, so the list handles it after the hide below and the write that
            // comes with it.
            if (m.wParam == list_key::kEscape || m.wParam == list_key::kEnter) {
                (void)host::Post(m_list.Handle(), CExListCtrl::kEditEnded);
                (void)Handle().Show(host::ShowCommand::Hide);  // its focus loss writes the cell
                return 0;
            }
            if (m.wParam == list_key::kUp || m.wParam == list_key::kDown)
                return 0;
            return Default(m);
        case host::msg::kKillFocus: {
            // The cell is written even if the text was left alone; kEditChanged goes out only for
            // a real difference, and after the write.
            if (!m_cancelled) {
                const std::wstring text = Handle().Text();
                m_list.WriteCurrentCell(text);
                if (text != m_startText)
                    (void)host::Send(m_list.Handle(), CExListCtrl::kEditChanged);
            }
            m_cancelled = false;
            const host::LResult result = Default(m);
            (void)Handle().Show(host::ShowCommand::Hide);
            (void)host::Post(m_list.Handle(), CExListCtrl::kEditClosed);
            return result;
        }
        default:
            return Default(m);
    }
}

CExComboBox::~CExComboBox() = default;

void CExComboBox::Close()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

bool CExComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kCommand)
        return false;
    result = 0;
    switch (static_cast<int>(host::HighWord(m.wParam))) {
        case host::notify::kComboSelChange:
            m_list.WriteCurrentCell(SelectedText(Handle()));
            Close();
            (void)host::Send(m_list.Handle(), CExListCtrl::kComboChosen);
            return true;
        case host::notify::kComboKillFocus:
            if (!m_cancelled)
                m_list.WriteCurrentCell(SelectedText(Handle()));
            m_cancelled = false;
            Close();
            return true;
        case host::notify::kComboCloseUp:
            Close();
            return true;
        default:
            return false;
    }
}

host::LResult CExComboBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kMouseMove)
        m_hot = true;
    if (m.id != host::msg::kKeyDown)
        return Default(m);
    const auto index = static_cast<int>(host::Send(Handle(), host::msg::kComboGetCurSel));
    const auto count = static_cast<int>(host::Send(Handle(), host::msg::kComboGetCount));
    switch (m.wParam) {
        case list_key::kEscape:
            m_cancelled = true;
            Close();
            return 0;
        case list_key::kEnter:
            Close();
            return 0;
        // Setting the selection by message raises no kComboSelChange, so stepping through the
        // choices leaves the cell alone until the focus is lost. The ends do not wrap: with 3
        // choices Down at index 2 stays there, and with no selection (-1) it picks index 0.
        case list_key::kUp:
            if (index > 0)
                (void)host::Send(Handle(), host::msg::kComboSetCurSel,
                                 static_cast<host::WParam>(index - 1));
            return 0;
        case list_key::kDown:
            if (index + 1 < count)
                (void)host::Send(Handle(), host::msg::kComboSetCurSel,
                                 static_cast<host::WParam>(index + 1));
            return 0;
        default:
            return Default(m);
    }
}
