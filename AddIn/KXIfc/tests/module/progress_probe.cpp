// A test module that shows the IFC add-in's progress window in hostcad, as a long conversion
// shows it, so that a script can take its picture. KXIFC_PROBE_PROGRESS opens it modal with its
// cancel button, a two-line text and four of nine steps done, and says whether the main window
// is still enabled; KXIFC_PROBE_PROGRESS_END closes it and says the same again.
#include "AddIn/KXIfc/ui/progress_window.h"

#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/ui/frame_window.h"

#include <memory>

namespace {

constexpr wchar_t kGroup[] = L"KXIFC_PROBE";

std::unique_ptr<kxifc::CProgressWnd>& Shown()
{
    static std::unique_ptr<kxifc::CProgressWnd> progress;
    return progress;
}

void SayMainWindowState()
{
    host::PrintF(L"\nmain window enabled: %d", host::MainFrame().Handle().IsEnabled() ? 1 : 0);
}

void ShowProgress()
{
    auto& progress = Shown();
    progress = std::make_unique<kxifc::CProgressWnd>(nullptr, L"IFC出力", true);
    (void)progress->GoModal(L"IFC出力", true);
    progress->SetRange(0, 9, 1);
    progress->SetText(L"IFCファイルを書き換えています...\n配管・ダクト・機器の属性を書き出し中");
    for (int i = 0; i < 4; ++i)
        (void)progress->StepIt();
    SayMainWindowState();
}

void EndProgress()
{
    Shown().reset();
    SayMainWindowState();
}

class ProbeApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        const bool added =
            host::CommandStack::Get().Add(kGroup, L"KXIFC_PROBE_PROGRESS", L"KXIFC_PROBE_PROGRESS",
                                          host::CommandFlags::Modal, ShowProgress) ==
                host::Status::Ok &&
            host::CommandStack::Get().Add(kGroup, L"KXIFC_PROBE_PROGRESS_END",
                                          L"KXIFC_PROBE_PROGRESS_END", host::CommandFlags::Modal,
                                          EndProgress) == host::Status::Ok;
        return added ? host::EntryResult::Ok : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void*) override
    {
        Shown().reset();
        (void)host::CommandStack::Get().Remove(kGroup, L"KXIFC_PROBE_PROGRESS");
        (void)host::CommandStack::Get().Remove(kGroup, L"KXIFC_PROBE_PROGRESS_END");
        return host::EntryResult::Ok;
    }
};

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static ProbeApp app;
    return host::RunEntry(app, message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

}  // extern "C"
