// KX_WIRETOOL2: the stamp palette made once, hosted in a palette set captioned 配線情報設定,
// shown again by later calls, only with option WIREING_STAMP on.
#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/stamp/stamp_palette.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/profile.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace wiremark {

namespace {

constexpr int kStampPaletteSetId = 0x7E01;

struct StampPaletteWindows {
    std::unique_ptr<CMainDlg2> palette;
    std::unique_ptr<CPaletteDialog> set;
};

// Main thread only: the one stamp palette of the process and its set.
StampPaletteWindows& Windows()
{
    static StampPaletteWindows windows;
    return windows;
}

bool StampOptionOn()
{
    const std::wstring option =
        host::ReadProfileString(KXCE_INIFILE, L"ｵﾌﾟｼｮﾝ", L"WIREING_STAMP", L"", 260);
    return option == L"ON" || option == L"On" || option == L"on";
}

}  // namespace

CMainDlg2* StampPalette()
{
    return Windows().palette.get();
}

void DestroyStampPalette()
{
    StampPaletteWindows& windows = Windows();
    if (windows.set && windows.set->Handle().Exists())
        (void)windows.set->Handle().Destroy();
    if (windows.palette && windows.palette->Handle().Exists())
        (void)windows.palette->Handle().Destroy();
    windows = StampPaletteWindows{};
}

void WireTool2Command()
{
    if (!StampOptionOn())
        return;
    StampPaletteWindows& windows = Windows();
    if (windows.palette && windows.palette->Handle().Exists() && windows.set) {
        KxComn_SetCurrentWindow(windows.palette->Handle(), true, host::msg::kCommand, 2, 0);
        windows.set->ShowBar(true);
        (void)windows.palette->Handle().Show(host::ShowCommand::Show);
        return;
    }
    DestroyStampPalette();
    auto palette = std::make_unique<CMainDlg2>();
    if (!palette->CreateModeless(&host::MainFrame())) {
        host::Print(L"\nERROR:配線情報設定を開けませんでした。");
        return;
    }
    auto set = std::make_unique<CPaletteDialog>(palette.get(), false);
    if (!set->Create(LoadText(res::kStampCaption), host::style::kVisible | host::style::kDialogFrame,
                     {}, host::MainFrame(), kStampPaletteSetId)) {
        (void)palette->Handle().Destroy();
        host::Print(L"\nERROR:配線情報設定を開けませんでした。");
        return;
    }
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    set->DoModeless();
    windows.palette = std::move(palette);
    windows.set = std::move(set);
}

}  // namespace wiremark
