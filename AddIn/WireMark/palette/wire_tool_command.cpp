// KX_WIRETOOL: the pattern palette made once, hosted in a palette set captioned 配線情報設定,
// and shown again by later calls; the set's close query runs the palette's close procedure.
#include "AddIn/WireMark/palette/main_dialog.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace wiremark {

namespace {

constexpr int kPatternPaletteSetId = 0x7E00;

struct PatternPaletteWindows {
    std::unique_ptr<CMainDlg> palette;
    std::unique_ptr<CPaletteDialog> set;
};

// Main thread only: the one pattern palette of the process and its set.
PatternPaletteWindows& Windows()
{
    static PatternPaletteWindows windows;
    return windows;
}

bool QueryClose()
{
    CMainDlg* palette = PatternPalette();
    return palette == nullptr || palette->CloseProcedure();
}

}  // namespace

CMainDlg* PatternPalette()
{
    return Windows().palette.get();
}

void DestroyPatternPalette()
{
    PatternPaletteWindows& windows = Windows();
    if (windows.set && windows.set->Handle().Exists())
        (void)windows.set->Handle().Destroy();
    if (windows.palette && windows.palette->Handle().Exists())
        (void)windows.palette->Handle().Destroy();
    windows = PatternPaletteWindows{};
}

void WireToolCommand()
{
    PatternPaletteWindows& windows = Windows();
    if (windows.palette && windows.palette->Handle().Exists() && windows.set) {
        KxComn_SetCurrentWindow(windows.palette->Handle(), true, host::msg::kCommand, 2, 0);
        windows.set->ShowBar(true);
        return;
    }
    DestroyPatternPalette();
    auto palette = std::make_unique<CMainDlg>();
    if (!palette->CreateModeless(&host::MainFrame())) {
        host::Print(L"\nERROR:配線情報設定を開けませんでした。");
        return;
    }
    // A palette that ended at its start (no linetype table) has said why.
    if (!palette->Handle().Exists())
        return;
    auto set = std::make_unique<CPaletteDialog>(palette.get(), false);
    if (!set->Create(L"配線情報設定", host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kPatternPaletteSetId)) {
        (void)palette->Handle().Destroy();
        host::Print(L"\nERROR:配線情報設定を開けませんでした。");
        return;
    }
    set->setQueryCloseFunc(&QueryClose);
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    set->DoModeless();
    windows.palette = std::move(palette);
    windows.set = std::move(set);
}

}  // namespace wiremark
