// The add-in interface's hiding of the route palettes.
#include "tarvo/addin/route_window_exports.h"

#include "tarvo/common/windows/palette_registry.h"

#include "host/base/result.h"
#include "host/ui/window_handle.h"

namespace {

struct RouteWindowBit {
    int bit;
    tarvo::PaletteKind kind;
};
constexpr RouteWindowBit kRouteWindowBits[] = {
    {0x01, tarvo::PaletteKind::Pipe},     {0x02, tarvo::PaletteKind::Duct},
    {0x04, tarvo::PaletteKind::Wiring},   {0x08, tarvo::PaletteKind::CableRack},
    {0x10, tarvo::PaletteKind::FlexPipe}, {0x20, tarvo::PaletteKind::Conduit},
    {0x40, tarvo::PaletteKind::BoxRoute}, {0x80, tarvo::PaletteKind::FlexDuct},
};

}  // namespace

void KXAddinHideDialogView(int flags) noexcept
{
    (void)host::Guarded(0, [&] {
        for (const RouteWindowBit& entry : kRouteWindowBits) {
            if ((flags & entry.bit) == 0)
                continue;
            const host::WindowHandle window = tarvo::PaletteWindow(entry.kind);
            if (!window.IsNull())
                (void)window.Show(host::ShowCommand::Hide);
        }
        return 0;
    });
}
