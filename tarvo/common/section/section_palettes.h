// The route palettes' row for linked sections as the section routines read and write it: the
// direction combo (265), the reference-line interval (269), the read-only angle box (270) and
// the axis check boxes (pipe 340, duct 277). A palette that was never opened answers nothing.
#pragma once

#include "tarvo/common/windows/palette_registry.h"

#include <optional>
#include <string>

namespace tarvo {

namespace section_control {
inline constexpr int kDirection = 265;
inline constexpr int kInterval = 269;
inline constexpr int kAngle = 270;
inline constexpr int kPipeAxis = 340;
inline constexpr int kDuctAxis = 277;
}  // namespace section_control

// The palette of a section route kind: 1 pipe, 2 duct, 4 cable rack, 5 flexible duct; nullopt
// for any other kind.
std::optional<PaletteKind> RoutePaletteOfKind(int kind);
// The text of the control of the palette; empty when the palette or the control is missing.
std::wstring PaletteControlText(PaletteKind palette, int controlId);
// The reference-line interval of the palette (its control 269 as a number).
double PaletteInterval(PaletteKind palette);
// Writes the angle box and the axis check box of the pipe and the duct palette: the text and a
// check when angleText is not empty, else an empty box and no check. Missing palettes are
// passed over.
void ShowArbitraryAngle(const std::wstring& angleText);

}  // namespace tarvo
