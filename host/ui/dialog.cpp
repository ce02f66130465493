// Dialog windows: creation from the template, the modal loop fed by the input queue, the OK and
// Cancel paths and the position kept in the key store.
#include "host/ui/dialog.h"

#include "host/base/key_store.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/detail/dialog_actions.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace host {

namespace {

// Modal dialogs now running, innermost last. UI actions at the front of the input queue go to
// the innermost one unless they name another by caption or id.
std::vector<Dialog*>& ModalDialogs()
{
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

Dialog* TargetOf(const UiAction& action)
{
    auto& dialogs = ModalDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        const Dialog& d = **it;
        if (!action.windowCaption.empty() &&
            !EqualCaseless(d.Template().caption, action.windowCaption))
            continue;
        if (action.windowId != 0 && d.Template().id != action.windowId)
            continue;
        return *it;
    }
    return nullptr;
}

std::wstring Where(const SourceLine* where)
{
    if (where == nullptr || where->file.empty())
        return {};
    return where->file + L":" + std::to_wstring(where->line) + L": ";
}

// Takes a UI action from the front of the input queue to a modal dialog. Anything else at the
// front is left for whoever waits for it (the modal loop then ends with cancel).
constexpr int kKeyEnter = 0x0D;
constexpr int kKeyEscape = 0x1B;

// Enter presses the default push button (OK when there is none), Escape cancels.
void PressDialogKey(Dialog& dialog, int virtualKey)
{
    int id = kIdCancel;
    if (virtualKey == kKeyEnter) {
        id = kIdOk;
        for (WindowHandle c : dialog.Handle().Children()) {
            if (c.ClassName() == kButtonClass &&
                (c.Style() & style::kButtonTypeMask) == style::kButtonDefaultPush) {
                id = c.Id();
                break;
            }
        }
    }
    const WindowHandle button = dialog.Item(id);
    if (!button.IsNull() && !button.IsEnabled())
        return;  // a disabled default button ignores Enter
    Send(dialog.Handle(), msg::kCommand,
         MakeWParam(static_cast<unsigned>(id), notify::kButtonClicked), button.AsLParam());
}

// The dialog keys for keys without typed text aimed at the innermost modal dialog or at it by
// caption. The key is a copy: the queue's front event it comes from is taken here.
bool DispatchDialogKey(KeyPress key)
{
    if (!key.text.empty() || (key.virtualKey != kKeyEnter && key.virtualKey != kKeyEscape))
        return false;
    UiAction byCaption;
    byCaption.windowCaption = key.window;
    Dialog* dialog = TargetOf(byCaption);
    if (dialog == nullptr)
        return false;
    // A control of the dialog that keeps every key (an in-place cell editor) takes Enter and
    // Escape as key messages, as it does from the keyboard.
    const WindowHandle focus = FocusedWindow();
    if (key.window.empty() && focus.IsDescendantOf(dialog->Handle()) &&
        (Send(focus, msg::kGetDialogCode, static_cast<WParam>(key.virtualKey)) &
         dialog_code::kWantAllKeys) != 0)
        return false;
    InputQueue::Get().Take();
    PressDialogKey(*dialog, key.virtualKey);
    return true;
}

ModalDialogWaitHook& WaitHook()
{
    static ModalDialogWaitHook hook;
    return hook;
}

bool DispatchFrontUiAction()
{
    InputQueue& queue = InputQueue::Get();
    if (queue.IsEmpty() && WaitHook() && !ModalDialogs().empty()) {
        // A copy, so that the hook may replace itself while it runs.
        const ModalDialogWaitHook hook = WaitHook();
        hook(*ModalDialogs().back());
    }
    const InputEvent* front = queue.Peek();
    if (front != nullptr && std::holds_alternative<KeyPress>(*front)) {
        if (DispatchDialogKey(std::get<KeyPress>(*front)))
            return true;
        // Other keys go to the focused or named window as key messages (a modeless palette's Esc).
        if (!PostKeyPress(std::get<KeyPress>(*front)))
            return false;
        queue.Take();
        return true;
    }
    if (front != nullptr && PostQueuedMouse(*front)) {
        queue.Take();
        return true;
    }
    if (front == nullptr || !std::holds_alternative<UiAction>(*front))
        return false;
    const SourceLine where = queue.PeekWhere() ? *queue.PeekWhere() : SourceLine{};
    const UiAction action = std::get<UiAction>(*queue.Take());
    if (Dialog* dialog = TargetOf(action)) {
        dialog->ApplyAction(action, &where);
    } else {
        const std::wstring line =
            Where(&where) + L"no dialog \"" + action.windowCaption + L"\" to act on";
        Transcript::Get().AddLine(line);
        LogLine(line);
    }
    return true;
}

// Texts of controls compare without the mnemonic marks.
std::wstring WithoutMnemonics(std::wstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return text;
}

constexpr const wchar_t* kPositionLeft = L"Left";
constexpr const wchar_t* kPositionTop = L"Top";

}  // namespace

bool DeliverAsOrdinaryKey(const Message& m)
{
    (void)Send(m.window, m.id, m.wParam, m.lParam);
    return true;
}

bool detail::PressModelessDialogKey(const Message& keyDown)
{
    if (keyDown.id != msg::kKeyDown || (keyDown.wParam != static_cast<WParam>(kKeyEnter) &&
                                        keyDown.wParam != static_cast<WParam>(kKeyEscape)))
        return false;
    // The innermost dialog holding the window, up to its top-level window.
    const std::vector<Dialog*> modeless = ModelessDialogs();
    Dialog* dialog = nullptr;
    for (WindowHandle w = keyDown.window; w.Exists() && dialog == nullptr; w = w.Parent()) {
        auto* candidate = dynamic_cast<Dialog*>(Window::FromHandle(w));
        if (candidate != nullptr &&
            std::find(modeless.begin(), modeless.end(), candidate) != modeless.end())
            dialog = candidate;
        if ((w.Style() & style::kChild) == 0)
            break;
    }
    // A control that keeps every key (an in-place editor of a grid) takes Enter and Escape.
    if (dialog == nullptr || (Send(keyDown.window, msg::kGetDialogCode, keyDown.wParam) &
                              dialog_code::kWantAllKeys) != 0)
        return false;
    (void)RemoveCharOfKeyDown(keyDown);
    PressDialogKey(*dialog, static_cast<int>(keyDown.wParam));
    return true;
}

Dialog::Dialog(DialogTemplate dialogTemplate, Window* parent, std::wstring persistKey)
    : m_template(std::move(dialogTemplate)), m_parent(parent), m_persistKey(std::move(persistKey))
{
}

Dialog::~Dialog()
{
    detail::NoteModelessDialog(*this, false);
}

bool Dialog::Make(WindowHandle parent, bool modal)
{
    if (!Handle().IsNull())
        return false;
    m_modal = modal;
    m_ended = false;
    m_result = 0;
    const SizePx base = DialogBaseUnits(m_template);
    const RectPx clientPx = DialogUnitsToPixels(m_template.rectDlu, base);
    const bool child = (m_template.style & style::kChild) != 0;
    unsigned windowStyle = m_template.style;
    if (!child)
        windowStyle |= style::kPopup;
    // A top-level dialog is placed relative to its parent's client area.
    PointPx at = clientPx.TopLeft();
    if (!child && !parent.IsNull())
        at = parent.ToScreen(at);
    if (!m_persistKey.empty()) {
        if (const auto key = KeyStore::Get().OpenKey(KeyHive::CurrentUser, m_persistKey)) {
            const auto left = key->ReadDword(kPositionLeft);
            const auto top = key->ReadDword(kPositionTop);
            if (left && top)  // stored as the bits of signed numbers
                at = {static_cast<std::int32_t>(*left), static_cast<std::int32_t>(*top)};
        }
    }
    RectPx outer = OuterRectForClient(MakeRectPx({0, 0}, clientPx.Size()), windowStyle, 0);
    outer.Offset(at.x - outer.left, at.y - outer.top);
    WindowSpec spec;
    spec.text = m_template.caption;
    spec.style = windowStyle & ~style::kVisible;
    spec.rect = outer;
    spec.parent = parent;
    spec.id = m_template.id;
    if (!Create(spec))
        return false;
    detail::NoteModelessDialog(*this, !modal);
    // A template that names its font gives it to the dialog and every control, as they are made.
    if (!m_template.fontFace.empty()) {
        m_font.CreatePointFont(10 * (m_template.fontPt > 0 ? m_template.fontPt : 8),
                               m_template.fontFace);
        SetWindowFont(Handle(), m_font.Handle());
    }
    for (const DialogItem& item : m_template.items) {
        WindowSpec itemSpec;
        itemSpec.className = item.className;
        itemSpec.text = item.text;
        itemSpec.style = item.style | style::kChild | style::kVisible;
        itemSpec.exStyle = item.exStyle;
        itemSpec.rect = DialogUnitsToPixels(item.rectDlu, base);
        itemSpec.parent = Handle();
        itemSpec.id = item.id;
        const WindowHandle control = NewWindow(itemSpec);
        if (!control.IsNull() && m_font.Handle() != kNoFont)
            SetWindowFont(control, m_font.Handle());
        if (control.IsNull())
            LogLine(L"dialog \"" + m_template.caption + L"\": control " + std::to_wstring(item.id) +
                    L" of class \"" + item.className + L"\" could not be made");
    }
    Send(Handle(), msg::kInitDialog);
    const bool defaultFocus = OnInit();
    Handle().Show(ShowCommand::Normal);
    if (defaultFocus) {
        for (WindowHandle c : Handle().Children()) {
            if ((c.Style() & style::kTabStop) != 0 && c.IsEnabled()) {
                c.TakeFocus();
                break;
            }
        }
    }
    return true;
}

void SetModalDialogWaitHook(ModalDialogWaitHook hook)
{
    WaitHook() = std::move(hook);
}

int Dialog::RunModal()
{
    const WindowHandle parent = m_parent ? m_parent->Handle() : WindowHandle{};
    if (!Make(parent, true))
        return -1;
    const bool wasEnabled = !parent.IsNull() && parent.IsEnabled();
    if (wasEnabled)
        parent.Enable(false);
    auto& dialogs = ModalDialogs();
    dialogs.push_back(this);
    SetFrontEventHandler(&DispatchFrontUiAction);
    const int loopAnswer = RunModalLoop(Handle(), [this] { return !m_ended; });
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
    if (dialogs.empty())
        SetFrontEventHandler({});
    if (wasEnabled)
        parent.Enable(true);
    const int result = m_ended ? m_result : loopAnswer;
    if (!Handle().IsNull()) {
        SavePosition();
        Handle().Destroy();
    }
    m_modal = false;
    return result;
}

bool Dialog::CreateModeless(Window* parent)
{
    if (parent != nullptr)
        m_parent = parent;
    return Make(m_parent ? m_parent->Handle() : WindowHandle{}, false);
}

void Dialog::End(int result)
{
    m_result = result;
    m_ended = true;
    if (!m_modal && !Handle().IsNull()) {
        SavePosition();
        Handle().Destroy();
    }
}

void Dialog::SavePosition() const
{
    if (m_persistKey.empty() || Handle().IsNull())
        return;
    auto key = KeyStore::Get().CreateKey(KeyHive::CurrentUser, m_persistKey);
    const RectPx r = Handle().ScreenRect();
    if (!key || !Succeeded(key->WriteDword(kPositionLeft, static_cast<std::uint32_t>(r.left))) ||
        !Succeeded(key->WriteDword(kPositionTop, static_cast<std::uint32_t>(r.top))))
        LogLine(L"dialog \"" + m_template.caption + L"\": position not kept in " + m_persistKey);
}

bool Dialog::OnInit()
{
    TransferData(false);
    return true;
}

void Dialog::OnAccept()
{
    if (TransferData(true))
        End(kIdOk);
}

void Dialog::OnDismiss()
{
    End(kIdCancel);
}

void Dialog::ExchangeData(DataExchange&) {}

bool Dialog::TransferData(bool toMembers)
{
    DataExchange exchange(*this, toMembers);
    ExchangeData(exchange);
    return !exchange.Failed();
}

WindowHandle Dialog::Item(int id) const
{
    return Handle().Child(id);
}

bool Dialog::ApplyAction(const UiAction& action, const SourceLine* where)
{
    const std::wstring problem = detail::CarryOutDialogAction(*this, action);
    if (problem.empty())
        return true;
    const std::wstring line = Where(where) + problem;
    Transcript::Get().AddLine(line);
    LogLine(line);
    return false;
}

namespace {

// The first window below parent with the id, searching each child's windows after the child.
WindowHandle DescendantWithIdAmong(WindowHandle parent, int id, bool shownOnly)
{
    for (WindowHandle child : parent.Children()) {
        if (shownOnly && (child.Style() & style::kVisible) == 0)
            continue;
        if (child.Id() == id)
            return child;
        if (WindowHandle found = DescendantWithIdAmong(child, id, shownOnly); !found.IsNull())
            return found;
    }
    return {};
}

// The control a user sees first: among the shown windows (a page of tabs holds the same ids on
// each tab), else any.
WindowHandle DescendantWithId(WindowHandle parent, int id)
{
    const WindowHandle shown = DescendantWithIdAmong(parent, id, true);
    return shown.IsNull() ? DescendantWithIdAmong(parent, id, false) : shown;
}

// The first shown window below parent whose text, without mnemonic marks, is the text.
WindowHandle DescendantWithText(WindowHandle parent, const std::wstring& text)
{
    for (WindowHandle child : parent.Children()) {
        if ((child.Style() & style::kVisible) == 0)
            continue;
        if (EqualCaseless(WithoutMnemonics(child.Text()), text))
            return child;
        if (WindowHandle found = DescendantWithText(child, text); !found.IsNull())
            return found;
    }
    return {};
}

// An edit box, or a combo box with an edit part: the fields a scripted "set" types into.
bool TakesTypedText(WindowHandle control)
{
    const std::wstring kind = control.ClassName();
    if (EqualCaseless(kind, L"Edit"))
        return true;
    return (EqualCaseless(kind, L"ComboBox") || EqualCaseless(kind, L"ComboBoxEx32")) &&
           (control.Style() & style::kComboTypeMask) != style::kComboDropList;
}

// The list row a check names, as a select takes it; none when it names no row.
std::optional<UserValue> RowOf(const UiAction& action)
{
    if (const int* index = std::get_if<int>(&action.row))
        return UserValue(*index);
    if (const auto* text = std::get_if<std::wstring>(&action.row))
        return UserValue(*text);
    return std::nullopt;
}

}  // namespace

bool detail::ActOnControl(WindowHandle control, const UiAction& action)
{
    UserValue value = std::wstring();
    if (const int* number = std::get_if<int>(&action.value))
        value = *number;
    else if (const auto* text = std::get_if<std::wstring>(&action.value))
        value = *text;
    LResult done = 0;
    // Typing into a control or choosing in it puts the focus there first, as for a user; keys
    // that follow in the script then reach it.
    if ((action.verb == UiVerb::Set || action.verb == UiVerb::Select ||
         action.verb == UiVerb::DoubleClick) &&
        control.IsEnabled())
        (void)control.TakeFocus();
    switch (action.verb) {
        case UiVerb::Set:
            done = Send(control, msg::kUserSetValue, 0, LParamFromPointer(&value));
            break;
        case UiVerb::Click:
            done = Send(control, msg::kUserClick);
            break;
        case UiVerb::Check: {
            // A row's box is ticked as a click on it ticks it: the click focuses the row first.
            if (const std::optional<UserValue> row = RowOf(action))
                if (Send(control, msg::kUserSelect, 0, LParamFromPointer(&*row)) == 0)
                    break;
            const int* state = std::get_if<int>(&action.value);
            done = Send(control, msg::kUserCheck, static_cast<WParam>(state ? *state : kChecked));
            break;
        }
        case UiVerb::Select:
            done = Send(control, msg::kUserSelect, 0, LParamFromPointer(&value));
            break;
        case UiVerb::DoubleClick:
            done = Send(control, msg::kUserDoubleClick, 0, LParamFromPointer(&value));
            break;
        case UiVerb::DropDown:
            done = control.IsEnabled() ? Send(control, msg::kUserDropDown) : 0;
            break;
        case UiVerb::RightClick: {
            // As the platform does for a right click: the request goes to the control, whose
            // default handling hands it on to its parent.
            const RectPx screen = control.ScreenRect();
            (void)Send(control, msg::kContextMenu, control.Value(),
                       MakeLParam((screen.left + screen.right) / 2,
                                  (screen.top + screen.bottom) / 2));
            done = 1;
            break;
        }
        case UiVerb::Close:
            break;
    }
    // A typed value ends as a user leaving the field ends it: the field's parent hears that it
    // lost the focus, which is where many dialogs take the value over. The focus itself stays,
    // so keys that follow in the script (Enter to confirm) still reach the field.
    if (action.verb == UiVerb::Set && done != 0 && TakesTypedText(control))
        (void)Send(control, msg::kUserLeave);
    return done != 0;
}

WindowHandle detail::FindWindowControl(WindowHandle window, const UiAction& action)
{
    if (action.controlId != 0)
        return DescendantWithId(window, action.controlId);
    return DescendantWithText(window, WithoutMnemonics(action.controlText));
}

std::wstring detail::CarryOutDialogAction(Dialog& dialog, const UiAction& action)
{
    const auto fail = [&](const std::wstring& why) {
        return L"dialog \"" + dialog.Template().caption + L"\": " + why;
    };
    if (action.verb == UiVerb::Close) {
        const int* id = std::get_if<int>(&action.value);
        const int answer = id ? *id : kIdCancel;
        Send(dialog.Handle(), msg::kCommand,
             MakeWParam(static_cast<unsigned>(answer), notify::kButtonClicked),
             dialog.Item(answer).AsLParam());
        return {};
    }
    WindowHandle control;
    if (action.controlId != 0) {
        control = dialog.Item(action.controlId);
        // A control of a view the dialog holds (a list in a frame's pane) is reached by its id
        // too, as a user reaches it.
        if (control.IsNull())
            control = DescendantWithId(dialog.Handle(), action.controlId);
    } else {
        for (WindowHandle c : dialog.Handle().Children()) {
            if (EqualCaseless(WithoutMnemonics(c.Text()), WithoutMnemonics(action.controlText))) {
                control = c;
                break;
            }
        }
    }
    const std::wstring name = action.controlId != 0 ? std::to_wstring(action.controlId)
                                                    : L"\"" + action.controlText + L"\"";
    if (control.IsNull())
        return fail(L"no control " + name);
    const bool done = detail::ActOnControl(control, action);
    return done ? std::wstring() : fail(L"control " + name + L" refused the action");
}

LResult Dialog::OnMessage(Message& m)
{
    switch (m.id) {
        case msg::kCommand:
            if (HighWord(m.wParam) == static_cast<unsigned>(notify::kButtonClicked)) {
                if (LowWord(m.wParam) == static_cast<unsigned>(kIdOk)) {
                    OnAccept();
                    return 0;
                }
                if (LowWord(m.wParam) == static_cast<unsigned>(kIdCancel)) {
                    OnDismiss();
                    return 0;
                }
            }
            return Default(m);
        case msg::kClose:
            OnDismiss();
            return 0;
        default:
            return Default(m);
    }
}

}  // namespace host
