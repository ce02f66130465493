// The pipe palette's host: the palette set "配管" that shows CPipeView, made once and then shown
// again and switched between the route kinds 配管, プラント and 電線管, and the commands and
// routines that open it. Main thread only.
#pragma once

#include <string>

class CPaletteDialog;
class CPipeView;

namespace tarvo::pipe {

// The palette set; null until the palette is first shown, and after its window was destroyed.
CPaletteDialog* PipePaletteSet();
// Hands the current project's handlers the pipe palette's drawing scale and floors, and the pipe
// drag the straight-piece drawer (at load and after the process reset).
void InstallPipePaletteHandlers();
// The palette set and the palette gone (process reset).
void ResetPipePalette();

}  // namespace tarvo::pipe

// Shows the pipe palette for the route kind, making it and its palette set the first time: the
// other route palettes are hidden, an existing palette switches kind (and is shown, and applies
// its use, when its set was hidden); [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG "ON" shows the set, otherwise the
// palette exists hidden and the main dialog bar's pipe page stands for it.
void ShowPipeView(const std::wstring& kind);
// The three kinds; the piping kind also reloads the pipe route attribute settings when
// ATTRTRANSFER is on.
void ShowPipeViewPiping();
void ShowPipeViewPlant();
void ShowPipeViewConduit();
// 0 while the palette window exists (whatever its kind); otherwise opens the kind and gives 1.
int ShowPipeViewOnce();
int ShowConduitViewOnce();
// Reloads the palette's pipe systems at once, when the palette exists.
void RefreshPipeViewSystems();

// KX_VIEW_PIPE and KX_VIEW_WPIPE: the kind shown and the draw button pressed (posted);
// KX_VIEW_PLANT: only shown.
void PipeView_ViewPipe();
void PipeView_ViewConduit();
void PipeView_ViewPlant();
// KX_ROOT_PIPE, KX_ROOT_WPIPE, KX_ROOT_PLANT: the kind shown (the main dialog bar's pipe page
// chosen for pipe and conduit) and a route drawn at once.
void PipeView_RootPipe();
void PipeView_RootConduit();
void PipeView_RootPlant();
// KX_PIPE_HEIGHT: the palette height taken from a picked program entity.
void PipeView_PickHeight();
