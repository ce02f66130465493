/*
 * Runs a small dialog beside a long task on one thread, driven by the task's own calls. The
 * constructor builds and shows the dialog; the task then sets a range, moves the position and
 * calls PeekAndPump now and then, so that the cancel button or Escape gets through. Both lead to
 * OnCancel, which hides the window and sets m_cancelled for the task to read. The dialog can close
 * while the CProgressWnd lives on, so the methods ask Handle() before they touch it.
 */
#include "AddIn/KXIfc/ui/progress_window.h"

#include "AddIn/KXIfc/app/module_state.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_centring.h"

namespace kxifc {

namespace {

using namespace host::style;

constexpr wchar_t kCancelText[] = L" ｷｬﾝｾﾙ ";
constexpr host::WParam kEscapeKey = 27;

host::DialogTemplate ProgressTemplate(const std::wstring& caption, bool cancelButton)
{
    // 390 x 130 pixels: four lines of text above the bar and the button.
    host::DialogTemplate t{.id = progress_ids::kWindow,
                           .caption = caption,
                           .style = kPopup | kCaption,
                           .rectDlu = {0, 0, 260, 66}};
    t.items.push_back({progress_ids::kText, L"Static", L"", {7, 7, 253, 40}});
    t.items.push_back({progress_ids::kBar, L"ProgressBar", L"", {7, 46, cancelButton ? 200 : 253, 56}});
    if (cancelButton)
        t.items.push_back({progress_ids::kCancel, L"Button", kCancelText, {207, 44, 253, 58}, kTabStop});
    return t;
}

host::Window* MainWindow()
{
    return &host::MainFrame();
}

}  // namespace

class CProgressWnd::Window : public host::Dialog {
public:
    Window(CProgressWnd& owner, const std::wstring& caption, bool cancelButton, host::Window* parent)
        : host::Dialog(ProgressTemplate(caption, cancelButton), parent), m_owner(owner)
    {
    }
    host::LResult OnMessage(host::Message& m) override
    {
        // A command packs the notification in the high word and the control's id in the low word;
        // both must match, and returning here keeps the base dialog from handling the click as
        // well.
        if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
            static_cast<int>(host::LowWord(m.wParam)) == progress_ids::kCancel) {
            m_owner.OnCancel();
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }
    // Escape in the window is a cancel, not the dialog's own end.
    void OnDismiss() override
    {
        if (!m_closing) {
            m_closing = true;
            End(host::kIdCancel);
        }
    }

private:
    CProgressWnd& m_owner;
    // Set before End is called, so a second dismissal does not end the dialog twice.
    bool m_closing = false;
};

CProgressWnd::CProgressWnd(host::Window* parent, std::wstring caption, bool cancelButton, bool smooth)
    : m_parent(parent != nullptr ? parent : MainWindow()), m_caption(std::move(caption))
{
    (void)Create(cancelButton, smooth);
}

CProgressWnd::~CProgressWnd()
{
    (void)MainWindow()->Handle().Show(host::ShowCommand::Normal);
    // The disabled window is enabled again before the dialog ends, so that it can take the
    // activation back.
    if (m_modal && m_disabled.Exists())
        (void)m_disabled.Enable(true);
    if (m_window && m_window->Handle().Exists())
        m_window->End(host::kIdCancel);
}

bool CProgressWnd::Create(bool cancelButton, bool /*smooth: the host's bar is drawn smooth*/)
{
    const host::ScopedResourceModule resources(ResourceModule());
    m_window = std::make_unique<Window>(*this, m_caption, cancelButton, m_parent);
    if (!m_window->CreateModeless(m_parent)) {
        // Dropped so that Handle() answers null after a failed creation.
        m_window.reset();
        return false;
    }
    (void)host::CentreWindowOver(m_window->Handle(), m_parent->Handle());
    (void)m_window->Handle().Show(host::ShowCommand::NoActivate);
    return true;
}

host::WindowHandle CProgressWnd::Handle() const
{
    if (!m_window || !m_window->Handle().Exists())
        return {};
    return m_window->Handle();
}

bool CProgressWnd::GoModal(std::wstring caption, bool cancelButton, bool smooth)
{
    // A window still open is kept, and the three arguments are then ignored.
    if (!Handle().Exists()) {
        m_caption = std::move(caption);
        if (!Create(cancelButton, smooth))
            return false;
    }
    // The highest enabled window above this one: the host's main window.
    host::WindowHandle top = m_parent->Handle();
    // Stops at the first owner that is missing or disabled: with parent A owned by enabled B,
    // itself owned by disabled C, top is B.
    for (host::WindowHandle up = top.Owner(); up.Exists() && up.IsEnabled(); up = up.Owner())
        top = up;
    // Only a window disabled here is remembered; one that was already disabled is not, and the
    // destructor leaves it as it is.
    if (top.IsEnabled()) {
        (void)top.Enable(false);
        m_disabled = top;
    }
    (void)Handle().Enable(true);
    m_modal = true;
    return true;
}

void CProgressWnd::SetRange(int lower, int upper, int step)
{
    const host::WindowHandle window = Handle();
    if (!window.Exists())
        return;
    const host::WindowHandle bar = m_window->Item(progress_ids::kBar);
    (void)host::Send(bar, host::msg::kProgressSetRange32, static_cast<host::WParam>(lower),
                     static_cast<host::LParam>(upper));
    (void)host::Send(bar, host::msg::kProgressSetStep, static_cast<host::WParam>(step));
    m_lower = lower;
    m_upper = upper;
    m_step = step;
}

int CProgressWnd::SetPos(int position)
{
    const host::WindowHandle window = Handle();
    if (!window.Exists())
        return m_position;
    if (!window.IsVisible())
        (void)window.Show(host::ShowCommand::NoActivate);
    m_position = position;
    // Range 0 to 250 at position 100 gives 10000 / 250 = 40. The long long keeps the differences
    // and the product from overflowing an int; an empty or reversed range gives 0 instead of a
    // division by zero.
    const int percent = m_lower < m_upper
                            ? static_cast<int>((static_cast<long long>(m_position) - m_lower) * 100 /
                                               (static_cast<long long>(m_upper) - m_lower))
                            : 0;
    // The title is rewritten only for a new percentage. The second test serves the first call:
    // m_percent starts at 0, so a position of 0 would otherwise leave the bare caption without its
    // [0%].
    if (percent != m_percent || window.Text() == m_caption) {
        m_percent = percent;
        (void)window.SetText(host::Format(L"%s [%d%%]", m_caption, m_percent));
    }
    const host::WindowHandle bar = m_window->Item(progress_ids::kBar);
    return static_cast<int>(host::Send(bar, host::msg::kProgressSetPos,
                                       static_cast<host::WParam>(position)));
}

int CProgressWnd::StepIt()
{
    const host::WindowHandle window = Handle();
    if (window.Exists() && !window.IsVisible())
        (void)window.Show(host::ShowCommand::NoActivate);
    return SetPos(m_position + m_step);
}

void CProgressWnd::SetText(std::wstring_view text)
{
    if (!Handle().Exists())
        return;
    (void)m_window->Item(progress_ids::kText).SetText(text.substr(0, 511));
}

void CProgressWnd::PeekAndPump(bool cancelOnEscape)
{
    if (m_modal && Handle().Exists() && host::FocusedWindow() != Handle())
        (void)Handle().TakeFocus();
    for (;;) {
        if (m_cancelled)
            return;
        host::Message waiting;
        // Looks without removing, so that anything but Escape is still queued for PumpOne.
        if (!host::PeekNext(waiting, {}, 0, 0, false))
            return;
        if (cancelOnEscape && waiting.id == host::msg::kChar && waiting.wParam == kEscapeKey) {
            (void)host::PeekNext(waiting, {}, 0, 0, true);  // the key is the cancel's
            OnCancel();
            continue;
        }
        if (!host::PumpOne()) {
            // A quit met here belongs to the outer loop: its code is posted again so that the
            // application still ends.
            if (auto code = host::TakeQuit())
                host::PostQuit(*code);
            return;
        }
    }
}

void CProgressWnd::OnCancel()
{
    (void)m_parent->Handle().Show(host::ShowCommand::Normal);
    m_cancelled = true;
    const host::WindowHandle window = Handle();
    if (!window.Exists())
        return;
    (void)window.Show(host::ShowCommand::Hide);
    // Posted, not sent: OnCancel may be running inside this window's own OnMessage, which has to
    // return before the window closes.
    if (m_modal)
        (void)host::Post(window, host::msg::kClose);
}

}  // namespace kxifc
