// KX_AIN_KIKINO_SETSYMBOL: the shape chosen in the palette becomes a block on "_KX_KIKINO", the
// user drags its reference to its place and the click writes the palette's symbol and number into
// the block; KX_AIN_KIKINO_SETATT then asks for the item that takes the number. Esc leaves
// nothing in the drawing.
#pragma once

#include "host/ui/framework.h"

namespace kikino {

class CAinKikiNo;

inline constexpr wchar_t kSymbolLayer[] = L"_KX_KIKINO";

void SetSymbolCommand();

// The drag's notifications to the palette (pointer sample, cancel, accepted point, forwarded
// pick); the answer the drag takes.
host::LResult OnSymbolDragMessage(CAinKikiNo& palette, const host::Message& m);

}  // namespace kikino
