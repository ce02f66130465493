// The shared palette-set frame of the rack engine's route palettes.
#include "tarvo/rack/palette/route_palette_frame.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_line.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>
#include <utility>

namespace tarvo::rack {
namespace {

constexpr host::WParam kRouteKeyEnter = 0x0D;
constexpr host::WParam kRouteKeyEscape = 0x1B;

}  // namespace

bool RouteDialogShown()
{
    return ReadOption(L"SPA_ROUTE_DIALOG") == L"ON";
}

void RegisterRoutePaletteForClosing(const host::Dialog& palette)
{
    KxComn_SetCurrentWindow(palette.Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

CPaletteDialog* RoutePaletteSet(PaletteKind kind)
{
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(kind));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

bool HostRoutePalette(const RoutePaletteFrame& frame, host::Dialog& palette, PaletteCalls calls,
                      bool shown)
{
    if (!palette.CreateModeless(&host::MainFrame())) {
        host::Print(frame.notMadeLine);
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(&palette, false);
    const unsigned style =
        shown ? host::style::kVisible | host::style::kDialogFrame : host::style::kDialogFrame;
    if (!set->Create(frame.title, style, {}, host::MainFrame(), frame.setId)) {
        (void)palette.Handle().Destroy();
        host::Print(frame.notMadeLine);
        return false;
    }
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(frame.kind, std::move(set), palette.Handle(), std::move(calls));
    RegisterRoutePaletteForClosing(palette);
    hosting->DoModeless();
    // Running a set shows it; a hidden one goes back out of sight.
    if (!shown)
        hosting->ShowBar(false);
    return true;
}

void ShowRoutePalette(const RoutePaletteFrame& frame, host::Dialog* existing,
                      const std::function<bool(bool shown)>& make)
{
    for (const PaletteKind other : frame.hidden)
        if (const host::WindowHandle window = PaletteWindow(other); !window.IsNull())
            KxComn_ShowWindow(window, 0);
    CPaletteDialog* set = RoutePaletteSet(frame.kind);
    if (set != nullptr && existing != nullptr && existing->Handle().Exists()) {
        if (!set->IsShown()) {
            RegisterRoutePaletteForClosing(*existing);
            set->ShowBar(RouteDialogShown());
            (void)host::Send(existing->Handle(), frame.refresh, 0, 0);
        }
    } else if (!make(RouteDialogShown())) {
        return;
    }
    PostActivateToDocument();
}

void PostPaletteButton(const host::Dialog& palette, int id)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(id),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette.Item(id).AsLParam());
}

bool PassRouteKeyToControl(const host::Message& m)
{
    return m.id == host::msg::kKeyDown &&
           (m.wParam == kRouteKeyEnter || m.wParam == kRouteKeyEscape);
}

}  // namespace tarvo::rack
