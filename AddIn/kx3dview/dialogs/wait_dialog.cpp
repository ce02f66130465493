/*
 * Keeps a modeless wait window up for the life of a WaitWindowScope and counts the windows that
 * are up. The constructor pumps messages after showing the window, so that it gets painted before
 * the caller starts its long work.
 */
#include "AddIn/kx3dview/dialogs/wait_dialog.h"

#include "AddIn/kx3dview/app/mode_state.h"

#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_centring.h"

namespace kx3d {

namespace {

int& WaitWindowCount()
{
    static int count = 0;
    return count;
}

}  // namespace

host::DialogTemplate WaitDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = kWaitDialogResource,
                           .caption = kWaitCaptionConversion,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 18,
                           .style = kPopup | kCaption | kDialogFrame,
                           .rectDlu = {0, 0, 152, 16}};
    t.items.push_back({-1, L"Static", kWaitText, {4, 3, 148, 13}, 0});
    return t;
}

CwaitDlg::CwaitDlg(host::Window* parent) : host::Dialog(WaitDialogTemplate(), parent) {}

// The caption is chosen here once, so conversionMode must be set before the scope is constructed.
bool CwaitDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    if (const host::WindowHandle text = Item(-1); !text.IsNull())
        (void)text.SetText(kWaitText);
    (void)Handle().SetText(ModeState().conversionMode == 2 ? kWaitCaptionInterference
                                                           : kWaitCaptionConversion);
    return true;
}

WaitWindowScope::WaitWindowScope() : m_dialog(std::make_unique<CwaitDlg>(&host::MainFrame()))
{
    if (!m_dialog->CreateModeless()) {
        // A null m_dialog marks the failed window: it is never counted, and Close then does
        // nothing.
        m_dialog.reset();
        return;
    }
    ++WaitWindowCount();
    (void)host::CentreWindowOver(m_dialog->Handle(), host::MainWindow());
    (void)m_dialog->Handle().Show(host::ShowCommand::NoActivate);
    PumpWaitingMessages();
}

WaitWindowScope::~WaitWindowScope()
{
    Close();
}

void WaitWindowScope::Close()
{
    // Makes Close repeatable. The destructor calls it again after an early Close, and the count
    // must drop only once per window.
    if (m_dialog == nullptr)
        return;
    m_dialog->End(host::kIdCancel);
    m_dialog.reset();
    --WaitWindowCount();
}

int OpenWaitWindows()
{
    return WaitWindowCount();
}

void PumpWaitingMessages()
{
    host::PumpUntilIdle();
}

}  // namespace kx3d
