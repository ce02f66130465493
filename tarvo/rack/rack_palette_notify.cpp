// Selection changes sent to the cable-rack palette.
#include "tarvo/rack/rack_palette_notify.h"

#include "tarvo/rack/rack_palette_view.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo::rack {

// Settles on one target window first, then sends it a command for each control id, with the
// control's handle as the long parameter.
void NotifyRackPaletteSelections(CCRackView& palette, std::initializer_list<int> controls)
{
    // The dialog's own handle wins; the window field serves a record that has no dialog window.
    const host::WindowHandle window =
        !palette.Handle().IsNull() ? palette.Handle() : palette.window;
    if (window.IsNull())
        return;
    for (const int id : controls)
        (void)host::Send(window, host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id),
                                          static_cast<unsigned>(host::notify::kComboSelChange)),
                         palette.Item(id).AsLParam());
}

}  // namespace tarvo::rack
