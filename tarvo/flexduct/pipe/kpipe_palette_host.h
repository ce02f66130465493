// The flexible-pipe palette's host: the palette set "可とう配管経路配置" that shows CKPipeView,
// made once and then only shown again, and the palette's four commands. Main thread only.
#pragma once

#include <string_view>

namespace tarvo::flexpipe {

// KX_VIEW_KPIPE: the other route palettes hidden, the palette shown (made with its palette set on
// first use; shown again with the refresh of its line style and layer when it was hidden). It
// starts no drawing. A palette that cannot be made prints why and leaves nothing behind.
void ShowFlexPipePalette();
// KX_ROOT_KPIPE: KX_VIEW_KPIPE, then KX_MAKE_KPIPE.
void RootFlexPipe();
// KX_MAKE_KPIPE: one flexible pipe drawn from the palette (nothing without the palette).
void MakeFlexPipeRoute();
// KX_KPIPE_HEIGHT: the palette's height taken from a picked entity.
void PickFlexPipeHeight();

// The unload and the process reset: the palette destroyed with its palette set.
void ResetFlexPipePalette();

// The flexible-pipe palette's commands by global name; null for any other name.
using FlexPipeCommandRoutine = void (*)();
FlexPipeCommandRoutine FlexPipeCommandHandler(std::wstring_view globalName);

}  // namespace tarvo::flexpipe
