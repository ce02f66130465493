// What the route palettes and the engines ask of the main dialog bar, which belongs to the
// plug-in's shell above them: the bar implements this port, and they find it among the registered
// palettes (PaletteKind::MainDialogBar). Main thread only.
#pragma once

#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <string>

namespace tarvo::bar {

// The route palettes whose notifications the bar mirrors.
enum class MirroredPalette { CableRack, Conduit, Duct, BoxRoute, Equipment, Pipe, Wiring };

class MainBarPort {
public:
    // The bar's own window, and one of its controls; null handles when they are gone.
    virtual host::WindowHandle BarWindow() const = 0;
    virtual host::WindowHandle Control(int id) const = 0;
    // The name of the page the bar shows, and whether the bar is shown at all.
    virtual const std::wstring& PageName() const = 0;
    virtual bool BarShown() const = 0;

    // The pages of the route palettes and the section page.
    virtual void ShowSectionPage() = 0;
    virtual void ShowDuctPage(bool circular) = 0;
    virtual void ShowBusDuctPage() = 0;
    virtual void ShowConduitPage() = 0;
    virtual void ShowBoxRoutePage() = 0;
    virtual void ShowEquipmentPage(int mode) = 0;
    virtual void ShowPipePage(bool conduitPipe) = 0;
    virtual void ShowWiringPage() = 0;

    // The cable-rack combo boxes on or off (off in a linked section drawing).
    virtual void EnableRackCombos(bool enable) = 0;
    // The equipment page's part colour and its placement pitches.
    virtual void SetSwatchColor(host::Rgb color) = 0;
    virtual void ShowEquipmentPitches(double front, double depth, double offset) = 0;

    // A palette's command parameter (control id in the low word, notification code in the high
    // word) after the palette's own handling, for the bar to mirror.
    virtual void OnPaletteCommand(MirroredPalette palette, host::WParam wParam) = 0;

protected:
    ~MainBarPort() = default;
};

// The bar when it has been made (its window may be gone since); null otherwise.
MainBarPort* ExistingMainBar();

}  // namespace tarvo::bar
