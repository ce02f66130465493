// The project list's in-place drop-down list and edit box: one object each for the process,
// a window for each edit, the result sent to the list when the window loses the focus.
#include "AddIn/KXProject/ui/in_place_editors.h"

#include "AddIn/KXProject/ui/cell_edit_notify.h"

#include "host/ui/clipboard_text.h"
#include "host/ui/font_object.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxproject {

namespace {

constexpr int kKeyEnter = 13, kKeyEscape = 27;
// Characters the edit box always lets through: copy, backspace, paste, cut.
constexpr wchar_t kClipboardKeys[] = {3, 8, 22, 24};
// The platform's paste message, which an edit box receives from its context menu or a parent.
constexpr host::MessageId kPasteMessage = 0x0302;

// The process's two editors (main thread only).
std::unique_ptr<CInPlaceCombo>& ComboSlot()
{
    static std::unique_ptr<CInPlaceCombo> combo;
    return combo;
}

std::unique_ptr<CInPlaceEdit>& EditSlot()
{
    static std::unique_ptr<CInPlaceEdit> edit;
    return edit;
}

host::WindowSpec EditorSpec(const wchar_t* className, unsigned style, const host::RectPx& rect,
                            host::WindowHandle parent, int id)
{
    host::WindowSpec spec;
    spec.className = className;
    spec.style = style | host::style::kChild;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return spec;
}

bool IsEnterOrEscape(const host::Message& m)
{
    return m.id == host::msg::kKeyDown && (m.wParam == static_cast<host::WParam>(kKeyEnter) ||
                                           m.wParam == static_cast<host::WParam>(kKeyEscape));
}

}  // namespace

void SendCellEditEnd(host::WindowHandle list, int editorId, int row, int column,
                     const std::wstring& text)
{
    if (!list.Exists() || list.IsBeingDestroyed())
        return;
    CellEditNotify record;
    record.header = {list, static_cast<std::uintptr_t>(editorId), host::notify::kListEndLabelEdit};
    record.item = row;
    record.subItem = column;
    record.text = text.c_str();
    record.textLength = static_cast<int>(text.size());
    (void)host::Send(list, host::msg::kNotify, static_cast<host::WParam>(list.Id()),
                     host::LParamFromPointer(&record));
}

CInPlaceCombo::~CInPlaceCombo() = default;

CInPlaceCombo* CInPlaceCombo::GetInstance()
{
    auto& slot = ComboSlot();
    if (!slot)
        slot.reset(new CInPlaceCombo);
    return slot.get();
}

void CInPlaceCombo::DeleteInstance()
{
    auto& slot = ComboSlot();
    if (slot && slot->Handle().Exists())
        (void)slot->Handle().Destroy();
    slot.reset();
}

bool CInPlaceCombo::Open(unsigned style, const host::RectPx& rect, host::WindowHandle parent,
                         int id, int row, int column, const host::StringList& choices,
                         const std::wstring& text, int selection)
{
    m_row = row;
    m_column = column;
    m_cancelled = false;
    m_choices = choices;
    const bool chosen = selection >= 0 && selection < static_cast<int>(choices.size());
    m_startingText = chosen ? choices[static_cast<std::size_t>(selection)] : text;
    if (Handle().Exists())
        return true;
    if (!Create(EditorSpec(L"ComboBox", style, rect, parent, id)))
        return false;
    host::SetWindowFont(Handle(), host::WindowFont(parent));
    (void)Handle().TakeFocus();
    ResetContent();
    for (const std::wstring& choice : m_choices)
        (void)AddString(choice);
    (void)SetSelection(selection);
    return true;
}

void CInPlaceCombo::EndEdit()
{
    const int chosen = Selection();
    const std::wstring text = m_cancelled ? m_startingText : chosen >= 0 ? ItemText(chosen) : L"";
    SendCellEditEnd(Handle().Parent(), Handle().Id(), m_row, m_column, text);
    host::Post(Handle(), host::msg::kClose);
}

host::LResult CInPlaceCombo::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kChar:
            if (m.wParam == static_cast<host::WParam>(kKeyEscape)) {
                m_cancelled = true;
                (void)Handle().Parent().TakeFocus();
                return 0;
            }
            if (m.wParam == static_cast<host::WParam>(kKeyEnter)) {
                (void)Handle().Parent().TakeFocus();
                return 0;
            }
            return Default(m);
        case kKillFocus: {
            const host::LResult answer = Default(m);
            if (!Handle().IsBeingDestroyed())
                EndEdit();
            return answer;
        }
        case kClose:
            (void)Handle().Destroy();
            return 0;
        default:
            return Default(m);
    }
}

bool CInPlaceCombo::PreTranslate(host::Message& m)
{
    if (m.window != Handle() || !IsEnterOrEscape(m))
        return false;
    (void)host::Send(Handle(), host::msg::kChar, m.wParam, 0);
    return true;
}

bool CInPlaceCombo::OnReflected(host::Message& m, host::LResult& result)
{
    // Choosing an item or dismissing the list ends the edit.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kComboCloseUp) {
        (void)Handle().Parent().TakeFocus();
        result = 0;
        return true;
    }
    return false;
}

CInPlaceEdit::~CInPlaceEdit() = default;

CInPlaceEdit* CInPlaceEdit::GetInstance()
{
    auto& slot = EditSlot();
    if (!slot)
        slot.reset(new CInPlaceEdit);
    return slot.get();
}

void CInPlaceEdit::DeleteInstance()
{
    auto& slot = EditSlot();
    if (slot && slot->Handle().Exists())
        (void)slot->Handle().Destroy();
    slot.reset();
}

bool CInPlaceEdit::Open(unsigned style, const host::RectPx& rect, host::WindowHandle parent, int id,
                        int row, int column, const std::wstring& accepted, const std::wstring& text)
{
    m_row = row;
    m_column = column;
    m_accepted = accepted;
    m_startingText = text;
    m_cancelled = false;
    if (Handle().Exists())
        return true;
    if (!Create(EditorSpec(L"Edit", style | host::style::kVisible, rect, parent, id)))
        return false;
    host::SetWindowFont(Handle(), host::WindowFont(parent));
    (void)Handle().SetText(m_startingText);
    SetSel(0, -1);
    (void)Handle().TakeFocus();
    return true;
}

bool CInPlaceEdit::Accepts(wchar_t typed) const
{
    if (m_accepted.empty() || m_accepted.find(typed) != std::wstring::npos)
        return true;
    for (const wchar_t key : kClipboardKeys)
        if (typed == key)
            return true;
    return false;
}

bool CInPlaceEdit::AcceptsPaste() const
{
    if (m_accepted.empty())
        return true;
    // The clipboard is read only while this box holds it open.
    if (!host::OpenClipboard(Handle()))
        return false;
    const std::optional<std::wstring> text = host::ClipboardUnicodeText();
    host::CloseClipboard();
    if (!text)
        return false;
    return text->find_first_not_of(m_accepted) == std::wstring::npos;
}

void CInPlaceEdit::EndEdit()
{
    const std::wstring text = m_cancelled ? m_startingText : Handle().Text();
    SendCellEditEnd(Handle().Parent(), Handle().Id(), m_row, m_column, text);
    host::Post(Handle(), host::msg::kClose);
}

host::LResult CInPlaceEdit::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kChar:
            // A refused character is dropped; the host has no warning sound to give.
            return Accepts(static_cast<wchar_t>(m.wParam)) ? Default(m) : 0;
        case kPasteMessage:
            return AcceptsPaste() ? Default(m) : 0;
        case kKillFocus: {
            const host::LResult answer = Default(m);
            if (!Handle().IsBeingDestroyed())
                EndEdit();
            return answer;
        }
        case kClose:
            (void)Handle().Destroy();
            return 0;
        default:
            return Default(m);
    }
}

bool CInPlaceEdit::PreTranslate(host::Message& m)
{
    if (m.window != Handle() || !IsEnterOrEscape(m))
        return false;
    if (m.wParam == static_cast<host::WParam>(kKeyEscape))
        m_cancelled = true;
    (void)Handle().Parent().TakeFocus();
    return true;
}

}  // namespace kxproject
