// The in-place drop-down and edit box of the facility dialogs' list, and the module's one slot
// for each.
#include "AddIn/KXPlant/ui/ex_editors.h"

#include "AddIn/KXPlant/ui/ex_list_messages.h"

#include "host/ui/clipboard_text.h"
#include "host/ui/input_messages.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <utility>

namespace kxplant {

namespace {

// Both editors live through the same cycle: CreateOver makes the window as a child of the list and
// takes the focus, and losing the focus ends the edit. Enter and Esc finish nothing themselves;
// they hand the focus to the list, and the kKillFocus handler then calls EndEdit, which sends the
// record and posts the close. ExEditors owns the editor objects, so a pointer from OpenCombo or
// OpenEdit holds only until that slot is refilled or DeleteAll runs.
constexpr host::WParam kEnterKey = 0x0D;
constexpr host::WParam kEscapeKey = 0x1B;
// Control characters the edit box's filter lets through: Ctrl+C, Backspace, Ctrl+V, Ctrl+X.
constexpr wchar_t kCopyChar = 0x03, kBackspaceChar = 0x08, kPasteChar = 0x16, kCutChar = 0x18;
// The platform's paste request to an edit control.
constexpr host::MessageId kPasteMessage = 0x0302;

bool IsEditorKey(const host::Message& m)
{
    // Serves both kKeyDown and kChar, because Enter (0x0D) and Esc (0x1B) have the same value as
    // key codes and as characters.
    return m.wParam == kEnterKey || m.wParam == kEscapeKey;
}

// Esc and Enter give the focus back to the list; Esc also cancels the edit.
void TakeEditorKey(ExEditedCell& cell, host::WindowHandle editor, host::WParam key)
{
    // Set before the focus moves, since the focus loss leads to EndEdit, which picks the text by
    // this flag. An earlier Esc stays in force if Enter follows.
    cell.cancelled = cell.cancelled || key == kEscapeKey;
    (void)editor.Parent().TakeFocus();
}

// The end of the edit, told to the list as its own end-of-label-edit notification; the editor's
// window then closes.
void EndEdit(ExEditedCell& cell, host::WindowHandle editor, std::wstring text)
{
    if (cell.ended)
        return;
    // Raised before the notification goes out, so that a further focus loss while the list handles
    // it, or while the window is destroyed, sends no second record.
    cell.ended = true;
    const host::WindowHandle list = editor.Parent();
    ExListEditRecord record;
    // The list's OnMessage compares the sender with its own handle, so the record must name the
    // list, not the editor.
    record.header = {list, static_cast<std::uintptr_t>(list.Id()), host::notify::kListEndLabelEdit};
    record.row = cell.row;
    record.column = cell.column;
    // A cancelled edit reports too, with the old text: a cell holding 12, edited to 15, sends 12
    // after Esc and 15 after Enter.
    record.text = cell.cancelled ? cell.startText : std::move(text);
    (void)host::Send(list, host::msg::kNotify, static_cast<host::WParam>(list.Id()),
                     host::LParamFromPointer(&record));
    // Posted rather than sent, so the window outlives the kKillFocus handler that is still
    // running. A window already being destroyed needs no close.
    if (!editor.IsBeingDestroyed())
        (void)host::Post(editor, host::msg::kClose);
}

// Enter and Esc belong to the editor, before any dialog turns them into OK or Cancel.
bool PreTranslateEditorKey(host::Window& editor, host::Message& m)
{
    if (m.window != editor.Handle() || m.id != host::msg::kKeyDown || !IsEditorKey(m))
        return false;
    (void)host::RemoveCharOfKeyDown(m);
    (void)host::Send(editor.Handle(), host::msg::kChar, m.wParam, 0);
    return true;
}

}  // namespace

CExComboBox::CExComboBox(int row, int column, std::wstring startText, host::StringList choices)
    : m_cell{row, column, std::move(startText)}, m_choices(std::move(choices))
{
}

CExComboBox::~CExComboBox() = default;

bool CExComboBox::CreateOver(host::WindowHandle list, const host::RectPx& rect, unsigned style)
{
    m_dropRect = rect;
    if (!Create({.className = L"ComboBox",
                 .style = style,
                 .rect = rect,
                 .parent = list,
                 .id = kExEditorId}))
        return false;
    (void)host::Send(Handle(), host::msg::kSetFont,
                     static_cast<host::WParam>(host::Send(list, host::msg::kGetFont)));
    // The choices go in by order, so unless the style sorts them an index in the drop-down is also
    // an index in m_choices. OpenEditorAt selects by such an index.
    ResetContent();
    for (const std::wstring& choice : m_choices)
        (void)AddString(choice);
    (void)Handle().TakeFocus();
    (void)SetSelection(-1);
    return true;
}

host::LResult CExComboBox::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kGetDialogCode:
            return Default(m) | host::dialog_code::kWantAllKeys;
        case host::msg::kKeyDown:
            // Covers a key press that did not pass through PreTranslate, such as one sent straight
            // to the window.
            if (IsEditorKey(m)) {
                (void)host::Send(Handle(), host::msg::kChar, m.wParam, 0);
                return 0;
            }
            return Default(m);
        case host::msg::kChar:
            if (IsEditorKey(m)) {
                TakeEditorKey(m_cell, Handle(), m.wParam);
                return 0;
            }
            return Default(m);
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            const int chosen = Selection();
            // With no entry chosen the index is negative, and the window's own text is reported
            // instead.
            EndEdit(m_cell, Handle(), chosen >= 0 ? ItemText(chosen) : Handle().Text());
            return result;
        }
        default:
            return Default(m);
    }
}

bool CExComboBox::PreTranslate(host::Message& m)
{
    return PreTranslateEditorKey(*this, m) || host::ComboBox::PreTranslate(m);
}

bool CExComboBox::OnReflected(host::Message& m, host::LResult& result)
{
    // Closing the dropped list hands the focus back to the list, which ends the edit.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kComboCloseUp) {
        (void)Handle().Parent().TakeFocus();
        result = 0;
        return true;
    }
    return host::ComboBox::OnReflected(m, result);
}

CExEdit::CExEdit(int row, int column, std::wstring startText, std::wstring allowed)
    : m_cell{row, column, std::move(startText)}, m_allowed(std::move(allowed))
{
}

CExEdit::~CExEdit() = default;

bool CExEdit::CreateOver(host::WindowHandle list, const host::RectPx& rect, unsigned style)
{
    if (!Create({.className = L"Edit",
                 .style = style,
                 .rect = rect,
                 .parent = list,
                 .id = kExEditorId}))
        return false;
    (void)host::Send(Handle(), host::msg::kSetFont,
                     static_cast<host::WParam>(host::Send(list, host::msg::kGetFont)));
    (void)Handle().SetText(m_cell.startText);
    SetSel(0, -1);  // all selected, the caret at the end and so in view
    (void)Handle().TakeFocus();
    return true;
}

bool CExEdit::IsAllowed(wchar_t typed) const
{
    // False for every character while m_allowed is empty. Typing and pasting therefore test for
    // empty first: typing then goes through, pasting is refused.
    return m_allowed.find(typed) != std::wstring::npos;
}

bool CExEdit::PasteAllowed()
{
    if (m_allowed.empty())
        return false;
    if (!host::OpenClipboard(Handle()))
        return false;
    const std::optional<std::wstring> text = host::ClipboardUnicodeText();
    host::CloseClipboard();
    // All or nothing: with the ten digits allowed, 42 replaces the selection while 4,2 leaves the
    // box as it was.
    if (!text || !std::all_of(text->begin(), text->end(), [&](wchar_t c) { return IsAllowed(c); }))
        return false;
    ReplaceSel(*text);
    return true;
}

host::LResult CExEdit::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kGetDialogCode:
            return Default(m) | host::dialog_code::kWantAllKeys;
        case host::msg::kKeyDown:
            if (IsEditorKey(m)) {
                (void)host::Send(Handle(), host::msg::kChar, m.wParam, 0);
                return 0;
            }
            return Default(m);
        case host::msg::kChar: {
            if (IsEditorKey(m)) {
                TakeEditorKey(m_cell, Handle(), m.wParam);
                return 0;
            }
            const auto typed = static_cast<wchar_t>(m.wParam);
            if (typed == kPasteChar) {
                (void)PasteAllowed();
                return 0;
            }
            // Copy, Backspace and Cut pass although they are not in m_allowed, since they add no
            // text.
            if (!m_allowed.empty() && !IsAllowed(typed) && typed != kCopyChar &&
                typed != kBackspaceChar && typed != kCutChar) {
                // The host has no sound: the refusal's beep is written where a user would see it.
                host::Transcript::Get().AddLine(L"beep (exclamation)");
                return 0;
            }
            return Default(m);
        }
        // A paste that does not come from Ctrl+V, such as one from the box's context menu, meets
        // the same check here.
        case kPasteMessage:
            (void)PasteAllowed();
            return 0;
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            EndEdit(m_cell, Handle(), Handle().Text());
            return result;
        }
        default:
            return Default(m);
    }
}

bool CExEdit::PreTranslate(host::Message& m)
{
    return PreTranslateEditorKey(*this, m) || host::EditBox::PreTranslate(m);
}

ExEditors& ExEditors::Get()
{
    static ExEditors editors;
    return editors;
}

CExComboBox* ExEditors::OpenCombo(std::unique_ptr<CExComboBox> combo, host::WindowHandle list,
                                  const host::RectPx& rect, unsigned style)
{
    // The old drop-down goes before the new one is made, so a failed creation leaves the slot
    // empty and Combo() null.
    m_combo.reset();
    if (!combo->CreateOver(list, rect, style))
        return nullptr;
    m_combo = std::move(combo);
    return m_combo.get();
}

CExEdit* ExEditors::OpenEdit(std::unique_ptr<CExEdit> edit, host::WindowHandle list,
                             const host::RectPx& rect, unsigned style)
{
    m_edit.reset();
    if (!edit->CreateOver(list, rect, style))
        return nullptr;
    m_edit = std::move(edit);
    return m_edit.get();
}

void ExEditors::DeleteAll()
{
    // Moved out first: a window losing the focus while destroyed may call back into the list.
    std::unique_ptr<CExComboBox> combo = std::move(m_combo);
    // Both slots are empty by now, so a nested DeleteAll finds nothing to delete. The locals are
    // destroyed in reverse order, the edit box first.
    std::unique_ptr<CExEdit> edit = std::move(m_edit);
}

}  // namespace kxplant
