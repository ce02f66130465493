// Clicks of route palettes' controls posted from outside the palette.
#include "tarvo/common/windows/palette_buttons.h"

#include "host/ui/button.h"
#include "host/ui/message.h"

#include <utility>

namespace tarvo::bar {

// Turns a request to press a palette's control into a posted click message, and holds the one set
// of duct palette openers.
void PressPaletteButton(PaletteKind palette, int controlId)
{
    const host::WindowHandle window = PaletteWindow(palette);
    if (window.IsNull())
        return;
    // The click is queued, so this function returns before the palette has handled it.
    const host::WindowHandle control = window.Child(controlId);
    (void)host::Post(
        window, host::msg::kCommand,
        host::MakeWParam(static_cast<unsigned>(controlId), host::notify::kButtonClicked),
        control.AsLParam());
}

namespace {

DuctPaletteOpeners& Openers()
{
    static DuctPaletteOpeners openers;  // main thread only
    return openers;
}

}  // namespace

void InstallDuctPaletteOpeners(DuctPaletteOpeners openers)
{
    // The whole set is replaced: an opener left empty in the argument drops the one installed
    // before.
    Openers() = std::move(openers);
}

const DuctPaletteOpeners& InstalledDuctPaletteOpeners()
{
    return Openers();
}

}  // namespace tarvo::bar
