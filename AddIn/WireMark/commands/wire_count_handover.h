// What a palette hands to the placement commands before it sends one by name: the symbol, the
// size text, the linetype and the scales of the mark or size text to place. The palettes fill it;
// the commands read it. One block per process; main thread only.
#pragma once

#include "host/ui/fwd.h"
#include "host/ui/window_handle.h"

#include <optional>
#include <string>

namespace wiremark {

struct WiringPattern;

// Private messages to the pattern palette: open the project and pattern a legend names.
inline constexpr unsigned kOpenLegendProjectMessage = 0x7EE;
// To the palettes: the placement's pick was cancelled.
inline constexpr unsigned kPlacementCancelledMessage = 0x7F1;
// The palette's command that a legend command sends when it ends; the palette does nothing.
inline constexpr int kLegendDoneCommand = 241;

struct WireCountHandover {
    std::wstring symbolPath;    // the wire-count symbol drawing (DXF), empty: no symbol
    std::wstring sizeText;      // the size string, empty: none
    std::wstring linetypeName;  // given to every piece of the run
    int linetypeIndex = -1;     // position in the linetype table, -1 none
    double markScale = 1.0;     // the wire-count scale
    double textHeight = 2.5;    // size-text height, mm on paper
    double clearance = 1.0;     // gap between route line and size text, mm on paper
    bool paletteOpen = false;   // a wire-count palette started the command
    bool stampPalette = false;  // it was the stamp palette
    bool filterOn = false;      // automatic writing treats only the stored filter's work items
    // The legend: the palette's current pattern (not owned), its project and pattern names,
    // and the pattern palette's window (null: none is open).
    const WiringPattern* pattern = nullptr;
    std::wstring legendProject;
    std::wstring legendPattern;
    host::WindowHandle patternPalette{};
};

WireCountHandover& Handover();
// The clearance the add-in holds for size texts (mm on paper).
double HeldClearance();
// Puts the block back to its state before any palette filled it.
void ResetHandover();

}  // namespace wiremark
