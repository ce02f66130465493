// The free-standing cell editors: an edit box and a drop-down list over one cell.
#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/ui/font_metrics.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// Runs an edit box or a drop-down list as a child window over one cell and reports the result to
// the edited control's parent. CreateOver makes the window and gives it the focus. Return and
// Escape merely hand the focus back to the edited control; the kKillFocus that follows calls
// EndEdit, which sends the result once and posts kClose. Closing destroys the window, and
// OnFinalDestroy deletes the object, so editors must be created with new and not used afterwards.
constexpr int kInPlaceKeyTab = 0x09, kInPlaceKeyReturn = 0x0D, kInPlaceKeyEscape = 0x1B,
              kInPlaceKeyDelete = 0x2E;
constexpr int kInPlaceTabCode = 2025;
// The box grows to its text's width plus this.
constexpr int kInPlaceGrowMarginPx = 5;

// The edited control's parent may hear of the edit only while neither is being torn down.
bool EditedControlListens(host::WindowHandle edited, host::WindowHandle editor)
{
    // The parent is asked for after the edited control is known to exist, since it is reached
    // through that control.
    return edited.Exists() && !edited.IsBeingDestroyed() && !editor.IsBeingDestroyed() &&
           edited.Parent().Exists() && !edited.Parent().IsBeingDestroyed();
}

void SendEndOfEdit(host::WindowHandle edited, int editorId, int row, int column,
                   const std::wstring* text, host::LParam itemData)
{
    // The record lives on the stack and its text points into the caller's string. Both last just
    // for the synchronous Send, so a receiver that keeps the text must copy it.
    GridEndEditNotify record;
    record.hdr = {edited, static_cast<std::uintptr_t>(editorId), host::notify::kListEndLabelEdit};
    record.item = row;
    record.subItem = column;
    record.text = text != nullptr ? text->c_str() : nullptr;
    record.itemData = itemData;
    (void)host::Send(edited.Parent(), host::msg::kNotify, static_cast<host::WParam>(edited.Id()),
                     host::LParamFromPointer(&record));
}

void SendTabMove(host::WindowHandle edited, int editorId)
{
    host::NotifyHeader header{edited, static_cast<std::uintptr_t>(editorId), kInPlaceTabCode};
    (void)host::Send(edited.Parent(), host::msg::kNotify, static_cast<host::WParam>(edited.Id()),
                     host::LParamFromPointer(&header));
}

// Keys the dialog around must not take: they are the editor's own.
bool IsEditorOwnKey(const host::Message& m, bool withDelete)
{
    if (m.id != host::msg::kKeyDown)
        return false;
    const int key = static_cast<int>(m.wParam);
    // A negative key state means the key is held down, so while Ctrl is down every key-down
    // message counts as the editor's own, shortcuts included.
    return key == kInPlaceKeyReturn || key == kInPlaceKeyEscape ||
           (withDelete && key == kInPlaceKeyDelete) ||
           host::KeyState(host::kVirtualKeyControl) < 0;
}

}  // namespace

CInPlaceEdit::CInPlaceEdit(int row, int column, std::wstring initialText, host::FontHandle font)
    : m_row(row), m_column(column), m_initialText(std::move(initialText)), m_font(font)
{
}

bool CInPlaceEdit::CreateOver(host::WindowHandle edited, const host::RectPx& rect,
                              unsigned alignStyle, int id, bool border)
{
    m_edited = edited;
    host::WindowSpec spec;
    spec.className = L"Edit";
    spec.style = host::style::kChild | host::style::kVisible | host::style::kEditAutoHScroll |
                 alignStyle | (border ? host::style::kBorder : 0u);
    spec.rect = rect;
    spec.parent = edited;
    spec.id = id;
    // A failed Create has already deleted this object, so no member may be touched from here on.
    if (!Create(spec))
        return false;
    host::SetWindowFont(Handle(), m_font != host::kNoFont ? m_font : host::WindowFont(edited));
    (void)Handle().SetText(m_initialText);
    (void)Handle().TakeFocus();
    SetSel(0, -1);
    return true;
}

void CInPlaceEdit::EndEdit()
{
    if (m_ended)
        return;
    // Set before the notification goes out: if the parent's handler moves the focus again, the
    // nested EndEdit returns at once and the result is not sent twice.
    m_ended = true;
    if (EditedControlListens(m_edited, Handle())) {
        const std::wstring text = Handle().Text();
        SendEndOfEdit(m_edited, Handle().Id(), m_row, m_column, m_cancelled ? nullptr : &text, 0);
    }
    // Posted, not destroyed on the spot: EndEdit runs inside kKillFocus handling, and destroying
    // the window there would delete the object while OnMessage is still using it.
    if (!Handle().IsBeingDestroyed())
        host::Post(Handle(), host::msg::kClose);
}

host::LResult CInPlaceEdit::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kGetDialogCode:
            // Without this answer a surrounding dialog would use Tab, Return and Escape for its
            // own navigation and the kChar cases below would not see them.
            return host::dialog_code::kWantAllKeys;
        case kChar: {
            const auto typed = static_cast<int>(m.wParam);
            if (typed == kInPlaceKeyEscape) {
                // Must be set before the focus moves, because EndEdit reads it on the focus loss
                // to decide between the text and null.
                m_cancelled = true;
                (void)m_edited.TakeFocus();
                return 0;
            }
            // Nothing is stored here; the focus loss alone commits the text.
            if (typed == kInPlaceKeyReturn) {
                (void)m_edited.TakeFocus();
                return 0;
            }
            if (typed == kInPlaceKeyTab) {
                // Copied first because moving the focus ends the edit and the parent's handler
                // runs meanwhile; the code after it relies on no member of the editor. The
                // end-of-edit record thus goes out before the Tab code.
                const host::WindowHandle edited = m_edited;
                const int id = Handle().Id();
                (void)edited.TakeFocus();
                // The edited control stands in for the editor as well, since the editor may be
                // closing by now.
                if (EditedControlListens(edited, edited))
                    SendTabMove(edited, id);
                return 0;
            }
            // The control takes the character first, so that the text measured below includes it.
            const host::LResult answer = Default(m);
            // Wider as the text grows, never beyond the edited control.
            const host::RectPx placed = Handle().PlacedRect();
            const host::FontSpec* spec = host::FontObjectSpec(host::WindowFont(Handle()));
            const int wanted = host::MeasureTextWidth(host::Font{spec ? *spec : host::FontSpec{}},
                                                      Handle().Text()) + kInPlaceGrowMarginPx;
            // Grows but does not shrink. A box from 10 to 60 with text 70 wide wants 75, so its
            // right edge goes to 85, or to 80 if the client area ends there. If the client area
            // ends at 55, the box stays as it is.
            if (placed.Width() < wanted) {
                host::RectPx wider = placed;
                wider.right = std::min(placed.left + wanted, m_edited.ClientRect().right);
                if (wider.right > placed.right)
                    (void)Handle().Place(wider);
            }
            return answer;
        }
        case kKillFocus: {
            const host::LResult answer = Default(m);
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
    // The key is sent straight to the editor, and returning true keeps the surrounding dialog from
    // handling it too. Delete is included because it edits the text.
    if (m.window != Handle() || !IsEditorOwnKey(m, true))
        return false;
    (void)host::Send(Handle(), m.id, m.wParam, m.lParam);
    return true;
}

void CInPlaceEdit::OnFinalDestroy()
{
    // Destroyed with the control it edits: the edit ends quietly.
    m_ended = true;
    delete this;
}

CGridCombo::CGridCombo(int row, int column, host::StringList choices, host::FontHandle font)
    : m_row(row), m_column(column), m_choices(std::move(choices)), m_font(font)
{
}

bool CGridCombo::CreateOver(host::WindowHandle edited, const host::RectPx& rect, int id)
{
    m_edited = edited;
    host::WindowSpec spec;
    spec.className = L"ComboBox";
    spec.style = host::style::kChild | host::style::kVisible | host::style::kVScroll |
                 host::style::kComboDropList;
    spec.rect = rect;
    spec.parent = edited;
    spec.id = id;
    if (!Create(spec))
        return false;
    host::SetWindowFont(Handle(), m_font != host::kNoFont ? m_font : host::WindowFont(edited));
    // The choices are added without selecting one; the caller does that with SetCurSel once the
    // window exists.
    for (const std::wstring& choice : m_choices)
        (void)AddString(choice);
    (void)Handle().TakeFocus();
    return true;
}

void CGridCombo::EndEdit()
{
    if (m_ended)
        return;
    m_ended = true;
    const int chosen = Selection();
    // With nothing selected the parent gets no notification at all, not even a cancelled one,
    // unlike the edit box. A cancelled edit with a selection sends null text but still the item
    // data.
    if (chosen >= 0 && EditedControlListens(m_edited, Handle())) {
        const std::wstring text = ItemText(chosen);
        SendEndOfEdit(m_edited, Handle().Id(), m_row, m_column, m_cancelled ? nullptr : &text,
                      ItemData(chosen));
    }
    if (!Handle().IsBeingDestroyed())
        host::Post(Handle(), host::msg::kClose);
}

host::LResult CGridCombo::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kGetDialogCode:
            return host::dialog_code::kWantAllKeys;
        // Tab has no case of its own here: it goes to the control's default handling and no Tab
        // code is sent.
        case kChar:
            if (m.wParam == kInPlaceKeyEscape) {
                // As in the edit box, the flag has to be in place before the focus loss runs
                // EndEdit.
                m_cancelled = true;
                (void)m_edited.TakeFocus();
                return 0;
            }
            if (m.wParam == kInPlaceKeyReturn) {
                (void)m_edited.TakeFocus();
                return 0;
            }
            return Default(m);
        case kKillFocus: {
            const host::LResult answer = Default(m);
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

bool CGridCombo::PreTranslate(host::Message& m)
{
    // Delete is not claimed, as a drop-down list has no text to edit; it stays with the
    // surrounding window.
    if (m.window != Handle() || !IsEditorOwnKey(m, false))
        return false;
    (void)host::Send(Handle(), m.id, m.wParam, m.lParam);
    return true;
}

void CGridCombo::OnFinalDestroy()
{
    // Keeps a late EndEdit from notifying the parent; after the delete nothing may use the object.
    m_ended = true;
    delete this;
}
