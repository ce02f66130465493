// The plug-in's palettes and bars, by kind: each registers its window object when it is created,
// hooks that push settings into a palette ask here for its window, and the unload destroys them
// in one fixed order. A palette that was never opened is simply absent: it answers "no window".
// Main thread only.
#pragma once

#include "host/ui/window_handle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace host {
class Window;
}

namespace tarvo {

// The message the route palettes get, when a drawing becomes active, with wParam 1 and the
// activated document as lParam.
inline constexpr unsigned kDrawingActivatedMessage = 0x4400;

// Every palette kind the plug-in can open, in the order the unload destroys them: the parts,
// menu, attribute and composite-drawing palettes and the history bar first, then the route
// palettes and the main dialog bar.
enum class PaletteKind {
    DesignManager,    // parts palette of KX_DRAW_MANAGER
    Menu,             // the menu palette
    PipeParts,        // KX_PIPE_PARTS
    DuctParts,        // KX_DUCT_PARTS
    ConduitParts,     // KX_DENRO_PARTS
    PipeWiringParts,  // KX_PIPE_WPARTS
    AttributeEdit2,   // KX_ATTR_EDIT2
    AttributeEdit,    // KX_ATTR_EDIT
    RouteAttribute,   // the route attribute pane of the duct and pipe palettes
    HistoryBar,
    BoxParts,          // KX_BOX_PARTS
    BusDuctParts,      // KX_BDUCT_PARTS
    WireParts,         // KX_WIRE_PARTS
    CompositeDrawing,  // KX_DWG_DDRAW, KX_DWG_SDRAW
    Pipe,              // route palettes
    Wiring,
    Conduit,
    Duct,
    CableRack,
    FlexDuct,
    BoxRoute,
    FlexPipe,
    Equipment,  // the equipment placement palette
    RouteEdit,  // the route-edit view, hidden, carrying reworks over to the plan drawing
    MainDialogBar,
};
inline constexpr int kPaletteKindCount = static_cast<int>(PaletteKind::MainDialogBar) + 1;

// What a palette offers besides its window; every member may be empty.
struct PaletteCalls {
    // Re-reads what depends on the system mode (route palettes).
    std::function<void()> refreshSystemMode{};
    // Main dialog bar: its section page after a drawing load, its pages hidden after a close.
    std::function<void()> showSectionPage{};
    std::function<void()> hidePages{};
    // Main dialog bar: its cable-rack page, for a rack route started from the bar.
    std::function<void()> showCableRackPage{};
    // What the main dialog bar reads from and hands to a route palette besides its controls.
    // Pipe: the material the piping spec fixes for the current size (empty without a spec).
    std::function<std::wstring()> specMaterialText{};
    // Pipe and duct: the height text the palette draws with; duct: its stored EL text.
    std::function<void(const std::wstring&)> setHeightText{};
    std::function<void(const std::wstring&)> setElText{};
    // Pipe: shows the B-size or the normal size list, as the automatic annotation's B notation
    // now says.
    std::function<void()> switchBSizeList{};
    // Duct: reloads the hatching patterns for the current kind, use and system; whether a route
    // drag is in progress.
    std::function<void()> reloadHatchingPatterns{};
    std::function<bool()> isDragging{};
    // Duct: chooses row of the palette list controlId in the palette's model where the model
    // holds that list, so the choice is the palette's before it hears the change; false when the
    // model holds no such list (the bar then selects the row in the control).
    std::function<bool(int controlId, int row)> chooseListRow{};
    // Duct: takes the state of palette control controlId, which the bar set without a message,
    // into the palette's model, without the palette's handling of a change.
    std::function<void(int controlId)> takeControlState{};
    // Wiring: the name of the current line type.
    std::function<std::wstring()> lineTypeName{};
    // Equipment: the part colour, and the two pitches the palette holds for its action 2.
    std::function<host::Rgb()> partColor{};
    std::function<std::pair<double, double>()> actionValues{};
};

// Takes over the palette object of the kind (replacing and destroying an earlier one). A null
// palette removes the kind's entry.
void RegisterPalette(PaletteKind kind, std::unique_ptr<host::Window> palette,
                     PaletteCalls calls = {});
// Takes over frame, the window the palette is shown in (a palette set), as the kind's object,
// while PaletteWindow answers the palette window inside it; destroying the kind destroys the
// frame's window, and the palette's with it.
void RegisterHostedPalette(PaletteKind kind, std::unique_ptr<host::Window> frame,
                           host::WindowHandle palette, PaletteCalls calls = {});
// The palette object of the kind; null when none was registered.
host::Window* FindPalette(PaletteKind kind);
// The palette's window when the object exists and its window is live; a null handle otherwise.
host::WindowHandle PaletteWindow(PaletteKind kind);
// The palette's extra calls; null when no palette of the kind is registered.
const PaletteCalls* FindPaletteCalls(PaletteKind kind);
// Destroys the kind's window when it exists and deletes the object.
void DestroyPalette(PaletteKind kind);
// The unload: every registered palette, each window destroyed only when it exists, in the fixed
// order of the kinds above.
void DestroyAllPalettes();
// How many palettes are registered; for leak checks.
int RegisteredPaletteCount();

}  // namespace tarvo
