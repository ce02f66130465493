// In-place editing of the folder-bar menu's header captions and item labels: the editor that
// grows with its text and reports it when it loses the focus, and the bar's side of it.
#include "kxcomn/ui/bar_menu_ctrl.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/canvas.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

// Room for the caret and the editor's border around the measured text.
constexpr int kEditPaddingPx = 8;

}  // namespace

CGfxGroupEdit::CGfxGroupEdit() = default;

CGfxGroupEdit::~CGfxGroupEdit() = default;

// The editor answers for its own lifetime from here on: false means the object is already deleted
// and the caller must not touch it again. After true it lives until its window is destroyed and
// OnFinalDestroy deletes it.
bool CGfxGroupEdit::Start(host::WindowHandle parent, const host::RectPx& rect, unsigned editStyle,
                          unsigned exStyle, int id, const std::wstring& text)
{
    host::WindowSpec spec;
    spec.className = L"Edit";
    spec.text = text;
    spec.style = host::style::kChild | host::style::kVisible | editStyle;
    spec.exStyle = exStyle;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    // With no window ever created, OnFinalDestroy would not run, so the object is deleted here.
    if (!parent.Exists()) {
        delete this;
        return false;
    }
    // A refused create has already deleted the object through OnFinalDestroy.
    if (!Create(spec))
        return false;
    // The system's default GUI font.
    host::Send(Handle(), host::msg::kSetFont, 0, 0);
    // The edit ends when the focus leaves, so the editor must hold it from the start; otherwise no
    // kill-focus message would report the text or close the window.
    Handle().TakeFocus();
    return true;
}

bool CGfxGroupEdit::PreTranslate(host::Message& m)
{
    if (m.window == Handle() && m.id == host::msg::kKeyDown &&
        (m.wParam == kxcomn::kKeyEnter || m.wParam == kxcomn::kKeyEscape)) {
        // Set before Close, which moves the focus and so runs the kill-focus case that reads this
        // flag to decide whether to report the text.
        if (m.wParam == kxcomn::kKeyEscape)
            m_cancelled = true;
        host::RemoveCharOfKeyDown(m);
        Close();
        return true;
    }
    return EditBox::PreTranslate(m);
}

host::LResult CGfxGroupEdit::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kChar:
            if (m.wParam == kxcomn::kKeyEnter) {
                Handle().Parent().TakeFocus();
                return 0;
            }
            if (m.wParam == kxcomn::kKeyEscape) {
                m_cancelled = true;
                return 0;
            }
            {
                // The control takes the character first, so that GrowToFit measures the text with
                // it included. Header editors keep their starting size.
                const host::LResult result = Default(m);
                if (m_notifyCode == BarNotifyItemLabel)
                    GrowToFit();
                return result;
            }
        case host::msg::kKillFocus: {
            const host::LResult result = Default(m);
            // Lets only the first loss of focus report and close; focus changes caused by the
            // bar's handler or by the closing itself pass through.
            if (!m_closing) {
                m_closing = true;
                if (!m_cancelled) {
                    m_text = Handle().Text();
                    // An emptied label is not reported, so the old one stays. The message is sent,
                    // not posted, because it carries a pointer to this object and the bar reads
                    // m_index and m_text from it during the call.
                    if (!m_text.empty())
                        host::Send(Handle().Parent(), WM_BARMENU_NOTIFY,
                                   static_cast<host::WParam>(m_notifyCode),
                                   host::LParamFromPointer(this));
                }
                // Posted so that the window, and with it this object, goes away only after this
                // handler has returned.
                host::Post(Handle(), host::msg::kClose);
            }
            return result;
        }
        default:
            return Default(m);
    }
}

void CGfxGroupEdit::Close()
{
    // Handing the focus back ends the edit through the kill-focus path.
    if (host::FocusedWindow() == Handle())
        Handle().Parent().TakeFocus();
}

// A multi-line editor widens first and grows down only when no more width is needed or none is
// left. With a left edge of 10, a right edge of 60, text 100 wide and the bar ending at 100, the
// need is 108 and the right edge becomes min(118, 100) = 100; the next call finds it at the limit
// and measures the wrapped height instead. Shorter text leaves the size as it is.
void CGfxGroupEdit::GrowToFit()
{
    const host::WindowHandle parent = Handle().Parent();
    host::Canvas measure(1, 1);
    measure.Use(host::Font{kxcomn::FontOfWindow(parent)});
    const std::wstring text = Handle().Text();
    const host::RectPx bounds = parent.ClientRect();
    host::RectPx placed = Handle().PlacedRect();
    const int needWidth = measure.MeasureText(text).cx + kEditPaddingPx;
    if (m_singleLine) {
        if (needWidth > placed.Width())
            placed.right = std::min(placed.left + needWidth, bounds.right - 1);
    } else if (needWidth > placed.Width() && placed.right < bounds.right) {
        placed.right = std::min(placed.left + needWidth, bounds.right);
    } else {
        host::RectPx box{0, 0, std::max(1, placed.Width() - kEditPaddingPx), 0};
        measure.DrawTextIn(
            box, text,
            host::text_flag::kCalcRect | host::text_flag::kWordBreak | host::text_flag::kCenter);
        const int needHeight = box.Height() + kEditPaddingPx;
        if (needHeight > placed.Height())
            placed.bottom = std::min(placed.top + needHeight, bounds.bottom);
    }
    if (placed != Handle().PlacedRect())
        Handle().Place(placed);
}

void CGfxGroupEdit::OnFinalDestroy()
{
    // Made with new by the bar; nobody else holds it.
    delete this;
}

// The bar's side ----------------------------------------------------------------------------------

void CBarMenuCtrl::StartGroupEdit(int folder)
{
    host::RectPx rect;
    if (!GetFolderRect(folder, rect))
        return;
    rect.Inflate(-2, -2);
    auto* editor = new CGfxGroupEdit;
    // Code and index are filled in before Start, which may delete the editor; the report on losing
    // the focus hands both back to the bar.
    editor->m_notifyCode = BarNotifyFolderLabel;
    editor->m_index = folder;
    if (!editor->Start(Handle(), rect, host::style::kEditMultiLine | host::style::kEditCenter,
                       host::style::kExClientEdge, 1, FolderAt(folder)->m_text.value_or(L"")))
        return;
}

void CBarMenuCtrl::StartItemEdit(int item)
{
    if (!IsValidItem(item))
        return;
    host::RectPx rect;
    GetLabelRect(m_selFolder, item, rect);
    auto* editor = new CGfxGroupEdit;
    editor->m_notifyCode = BarNotifyItemLabel;
    editor->m_index = item;
    unsigned style = host::style::kBorder;
    if (IsSmallIconView()) {
        editor->m_singleLine = true;
        rect.Offset(GetItemSize(m_selFolder, item, 1).cx + 1, -6);
        style |= host::style::kEditAutoHScroll;
    } else {
        const host::RectPx inside = GetInsideRect();
        rect.left = inside.left + 5;
        rect.right = inside.right - 5;
        rect.bottom += 5;
        style |= host::style::kEditMultiLine | host::style::kEditCenter;
    }
    editor->Start(Handle(), rect, style, 0, 1, GetItemText(item));
}

// Handles the report the editor sends on losing the focus. Notify decides: an answer of 0 keeps
// the old label, while another answer lets the text be stored and is returned to the sender.
host::LResult CBarMenuCtrl::OnEndLabelEdit(host::WParam code, host::LParam editorParam)
{
    if (code != BarNotifyItemLabel && code != BarNotifyFolderLabel)
        return 0;
    const auto* editor = host::PointerFromParam<const CGfxGroupEdit>(editorParam);
    if (editor == nullptr)
        return 0;
    BarNotifyInfo info;
    info.index = editor->m_index;
    info.text = editor->m_text.c_str();
    const host::LResult accepted = Notify(static_cast<int>(code), host::LParamFromPointer(&info));
    if (accepted == 0)
        return 0;
    if (code == BarNotifyFolderLabel) {
        host::RectPx header;
        // Notify has let other code run since the edit began, so the index is checked again before
        // it is used.
        if (GetFolderRect(editor->m_index, header)) {
            SetFolderText(editor->m_index, editor->m_text.c_str());
            Handle().Invalidate(&header, false);
        }
    } else if (IsValidItem(editor->m_index)) {
        SetItemText(editor->m_index, editor->m_text.c_str());
        RepaintInside();
    }
    return accepted;
}
