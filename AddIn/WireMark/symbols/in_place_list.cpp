#include "AddIn/WireMark/symbols/in_place_list.h"

#include "host/ui/input_messages.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <memory>

namespace {

constexpr host::WParam kEnterKey = 0x0D;
constexpr host::WParam kEscapeKey = 0x1B;

}  // namespace

CInPlaceList::CInPlaceList(int row, int column, const host::StringList& choices, int initialIndex)
    : m_row(row), m_column(column), m_choices(choices), m_initialIndex(initialIndex)
{
}

CInPlaceList::~CInPlaceList() = default;

CInPlaceList* CInPlaceList::Open(host::WindowHandle list, const host::RectPx& rect, unsigned style,
                                 int id, int row, int column, const host::StringList& choices,
                                 int initialIndex)
{
    auto editor = std::make_unique<CInPlaceList>(row, column, choices, initialIndex);
    if (!editor->Create({.className = L"ComboBox",
                         .style = style | host::style::kChild,
                         .rect = rect,
                         .parent = list,
                         .id = id}))
        return nullptr;
    // The editor owns itself from here: its final destroy deletes it.
    editor->m_ownsItself = true;
    return editor.release();
}

void CInPlaceList::OnCreated()
{
    const host::WindowHandle list = Handle().Parent();
    (void)host::Send(Handle(), host::msg::kSetFont,
                     static_cast<host::WParam>(host::Send(list, host::msg::kGetFont)));
    for (const std::wstring& choice : m_choices)
        (void)AddString(choice);
    // An index past the choices selects none; the creator then selects the cell's text.
    if (m_initialIndex >= 0 && m_initialIndex < Count())
        (void)SetSelection(m_initialIndex);
    else
        (void)SetSelection(-1);
    (void)Handle().TakeFocus();
}

void CInPlaceList::ReportAndClose()
{
    if (m_reported)
        return;
    m_reported = true;
    const int selected = Selection();
    const std::wstring current = selected >= 0 ? ItemText(selected) : std::wstring();
    const host::WindowHandle list = Handle().Parent();

    wiremark::CellEditNotify notify;
    notify.header = {list, static_cast<std::uintptr_t>(Handle().Id()),
                     host::notify::kListEndLabelEdit};
    notify.item = m_row;
    notify.subItem = m_column;
    notify.hasText = !m_cancelled;
    if (!m_cancelled)
        notify.text = current;
    notify.textLength = static_cast<int>(current.size());
    // The list's parent hands the notification back to the list, which writes the cell.
    (void)host::Send(list.Parent(), host::msg::kNotify, static_cast<host::WParam>(list.Id()),
                     host::LParamFromPointer(&notify));
    (void)host::Post(Handle(), host::msg::kClose);
}

host::LResult CInPlaceList::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kCreate: {
            const host::LResult result = Default(m);
            if (result != -1)
                OnCreated();
            return result;
        }
        case host::msg::kGetDialogCode:
            // Enter and Esc are the editor's, also where a dialog hands keys out.
            return Default(m) | host::dialog_code::kWantAllKeys;
        case host::msg::kKeyDown:
            if (m.wParam == kEscapeKey || m.wParam == kEnterKey) {
                (void)host::Send(Handle(), host::msg::kChar, m.wParam, 0);
                return 0;
            }
            return Default(m);
        case host::msg::kChar:
            if (m.wParam == kEscapeKey || m.wParam == kEnterKey) {
                m_cancelled = m_cancelled || m.wParam == kEscapeKey;
                (void)Handle().Parent().TakeFocus();
                return 0;
            }
            return Default(m);
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            ReportAndClose();
            return result;
        }
        default:
            return Default(m);
    }
}

bool CInPlaceList::PreTranslate(host::Message& m)
{
    // Enter and Esc belong to the editor, never to the dialog's OK or Cancel.
    if (m.window == Handle() && m.id == host::msg::kKeyDown &&
        (m.wParam == kEnterKey || m.wParam == kEscapeKey)) {
        (void)host::RemoveCharOfKeyDown(m);
        (void)host::Send(Handle(), host::msg::kChar, m.wParam, 0);
        return true;
    }
    return host::ComboBox::PreTranslate(m);
}

bool CInPlaceList::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kComboCloseUp) {
        (void)Handle().Parent().TakeFocus();
        result = 0;
        return true;
    }
    return host::ComboBox::OnReflected(m, result);
}

void CInPlaceList::OnFinalDestroy()
{
    // A create that failed half-way ends here too, while Open still holds the object.
    if (m_ownsItself)
        delete this;
}
