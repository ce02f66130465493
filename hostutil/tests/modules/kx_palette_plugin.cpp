// A plug-in for the tests of palettes driven from scripts: KXPALETTE shows a one-button palette;
// its button queues KXRUN by name and watches it, and the watch's continuations say how KXRUN
// ended. KXRUN asks for a point and says it ran once it has one.
#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"

#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/prompts.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <memory>

namespace {

using namespace host;

constexpr wchar_t kGroup[] = L"KXPALETTE";
constexpr int kRunButton = 1001;
constexpr int kPaletteId = 4200;

void Continue(const wchar_t* line)
{
    Print(line);
    ApiComn_CommandStateEnd();  // one run watched per click
}
void AfterRun()
{
    Continue(L"continued after KXRUN");
}
void AfterCancel()
{
    Continue(L"KXRUN cancelled");
}
void AfterFailure()
{
    Continue(L"KXRUN failed");
}

class RunDialog : public Dialog {
public:
    RunDialog()
        : Dialog({.id = 320,
                  .caption = L"KX tools",
                  .style = style::kPopup | style::kCaption,
                  .rectDlu = {0, 0, 120, 40},
                  .items = {{kRunButton, L"Button", L"Run", {8, 12, 60, 26}}}})
    {
    }

    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && LowWord(m.wParam) == kRunButton &&
            HighWord(m.wParam) == static_cast<unsigned>(notify::kButtonClicked)) {
            ApiComn_CommandStateBegin(L"KXRUN", &AfterRun, &AfterCancel, &AfterFailure, nullptr,
                                      nullptr);
            if (!ApiComn_sendCommand(L"KXRUN", false, true, false)) {
                ApiComn_CommandStateEnd();
                Print(L"KXRUN was not queued");
            }
            return 0;
        }
        return Dialog::OnMessage(m);
    }
};

class PaletteApp : public PlugInApp {
public:
    EntryResult OnInit(void* appId) override
    {
        auto& commands = CommandStack::Get();
        if (commands.Add(kGroup, L"KXPALETTE", L"KXPALETTE", CommandFlags::Modal,
                         [this] { ShowPalette(); }) != Status::Ok ||
            commands.Add(kGroup, L"KXRUN", L"KXRUN", CommandFlags::Modal, &Run) != Status::Ok)
            return EntryResult::Error;
        SetUnloadable(appId);
        return EntryResult::Ok;
    }
    EntryResult OnUnload(void*) override
    {
        ApiComn_CommandStateEnd();
        (void)CommandStack::Get().RemoveGroup(kGroup);
        // The windows go before the code that handles them.
        m_palette.reset();
        m_dialog.reset();
        return EntryResult::Ok;
    }

private:
    void ShowPalette()
    {
        // A palette closed through its dialog's cancel comes back with a dialog made anew.
        if (m_dialog == nullptr || !m_dialog->Handle().Exists() || !m_palette->Handle().Exists()) {
            m_palette.reset();
            m_dialog = std::make_unique<RunDialog>();
            if (!m_dialog->CreateModeless()) {
                Print(L"KXPALETTE: the dialog could not be made");
                return;
            }
            m_palette = std::make_unique<CPaletteDialog>(m_dialog.get(), false);
            if (!m_palette->Create(L"KX palette", style::kVisible, {}, MainFrame(), kPaletteId)) {
                Print(L"KXPALETTE: the palette could not be made");
                return;
            }
        }
        m_palette->DoModeless();
    }

    static void Run()
    {
        if (PromptPoint({L"Point for KXRUN: "}).status == Status::Normal)
            Print(L"KXRUN ran");
    }

    std::unique_ptr<RunDialog> m_dialog;
    std::unique_ptr<CPaletteDialog> m_palette;
};

PaletteApp& App()
{
    static PaletteApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
