#include "AddIn/KXPlant/link/blink_window.h"

#include "AddIn/KXPlant/app/plant_state.h"
#include "AddIn/KXPlant/link/blink_settings.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands_core.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <optional>

namespace {

constexpr wchar_t kBlinkClass[] = L"KXPlantBlinkWindow";

host::LResult BlinkProc(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                        host::LParam lParam)
{
    if (id == host::msg::kTimer) {
        if (CBlinkDlg* blink = kxplant::PlantState().blink.get())
            blink->OnTimer(static_cast<std::uintptr_t>(wParam));
        return 0;
    }
    return host::DefaultProcedure(window, id, wParam, lParam);
}

// Changes the mark with the current drawing locked for writing, then repaints the view.
template <class Change>
void ChangeMark(host::ObjectId mark, Change change)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    {
        host::DocumentLock lock(*doc);
        if (auto entity = host::OpenForWrite<host::Entity>(mark))
            change(*entity);
    }
    doc->Redraw();
}

}  // namespace

CBlinkDlg::CBlinkDlg()
{
    if (!host::FindWindowClass(kBlinkClass))
        (void)host::RegisterWindowClass({.name = kBlinkClass, .proc = BlinkProc});
    m_window = host::NewWindow(
        {.className = kBlinkClass, .text = L"点滅表示用ダイアログ", .parent = host::MainWindow()});
}

CBlinkDlg::~CBlinkDlg()
{
    if (IsCreated()) {
        (void)host::StopTimer(m_window, kTimerId);
        (void)m_window.Destroy();
    }
    (void)host::UnregisterWindowClass(kBlinkClass);
}

void CBlinkDlg::StartBlink(host::ObjectId hatch, std::uint32_t intervalMs, int blinkCount)
{
    m_intervalMs = intervalMs;
    m_blinkCount = blinkCount;
    m_hideCounter = 0;
    m_shown = true;
    m_finished = false;
    m_mark = hatch;
    (void)host::StartTimer(m_window, kTimerId, m_intervalMs);
}

void CBlinkDlg::ShowMark()
{
    if (m_mark.IsNull())
        return;
    ChangeMark(m_mark, [](host::Entity& mark) { (void)mark.SetVisible(true); });
}

void CBlinkDlg::HideMark()
{
    if (m_mark.IsNull())
        return;
    if (!m_finished) {
        ChangeMark(m_mark, [](host::Entity& mark) { (void)mark.SetVisible(false); });
        return;
    }
    const bool keep = kxplant::ReadBlinkSettings(kxaddin::State().settingsFile).keepMark;
    ChangeMark(m_mark, [keep](host::Entity& mark) {
        if (!keep)
            (void)mark.Erase();
    });
    m_mark = {};
}

void CBlinkDlg::OnTimer(std::uintptr_t id)
{
    if (id != kTimerId)
        return;
    if (m_shown) {
        ++m_hideCounter;
        if (m_hideCounter >= m_blinkCount)
            m_finished = true;
        (void)hostutil::SendCommandLine(L"KX_STBBLINK_OFF", true, false, false);
        if (m_finished)
            (void)host::StopTimer(m_window, kTimerId);
    } else {
        (void)hostutil::SendCommandLine(L"KX_STBBLINK_ON", true, false, false);
    }
    m_shown = !m_shown;
}
