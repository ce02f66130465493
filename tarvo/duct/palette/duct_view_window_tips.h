// The duct palette's tooltips: which control shows which text, by variant and option, and the
// keys the palette passes on to its controls.
#pragma once

#include "host/ui/fwd.h"

#include <span>

class CDuctView;

namespace tarvo::duct {

inline constexpr host::WParam kPaletteKeyEnter = 0x0D;
inline constexpr host::WParam kPaletteKeyEscape = 0x1B;

struct PaletteTip {
    int controlId;
    unsigned textId;
    const wchar_t* prefix = nullptr;  // put in front of the text
};

// Gives each control of tips that the palette has its text (a control's earlier text is
// replaced); nothing before the tooltip control exists.
void AddDuctPaletteTips(CDuctView& palette, std::span<const PaletteTip> tips);

}  // namespace tarvo::duct
