// The duct palette's host: the palette set "ﾀﾞｸﾄ" that shows CDuctView, made once and then only
// shown and switched between the duct and bus-duct route folders, and the commands and routines
// that open it for a drawing or for other modules. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CDuctView;
class CPaletteDialog;

namespace tarvo::duct {

// The palette set the duct palette is shown in; null until the palette is first shown, and after
// the set's window was destroyed.
CPaletteDialog* DuctPaletteSet();

// The name of a layer or linetype record; empty when it cannot be opened.
std::wstring RecordNameOf(host::ObjectId id);

// Route folder of the bus-duct mode: "\経路\バスダクト" when 1, "\経路\ダクト" otherwise.
std::wstring RouteFolderOfMode(int busDuctMode);

// Hands the main dialog bar the openers of the duct palette (at load and after the process reset).
void InstallBarDuctPaletteOpeners();

}  // namespace tarvo::duct

// Shows the duct palette for the route folder, making it and its palette set the first time:
// the other route palettes are hidden, [ｵﾌﾟｼｮﾝ] SPA_ROUTE_DIALOG "ON" turns the own-palettes switch
// on, an existing palette is switched to the folder (and shown with the refresh of its route
// style when its set was hidden), the set is named by the bus-duct mode and the drawing gets the
// keyboard back. A palette that cannot be made prints why and leaves nothing behind.
void DuctView_ShowPalette(const std::wstring& routeFolder);
// KX_VIEW_DUCT: duct mode, the palette shown, then the draw button pressed (posted); while the
// route-entry switch is set the type and material lists are refreshed instead.
void DuctView_OpenDuctPalette();
// KX_VIEW_BUSDUCT: only with the bus-duct option on; bus-duct mode, the palette shown and, unless
// the route-entry switch is set, the draw button pressed.
void DuctView_OpenBusDuctPalette();
// KX_ROOT_DUCT and KX_ROOT_BUSDUCT: the palette opened with the draw button left alone, the main
// dialog bar's duct (bus-duct) page chosen and one route drawn at once.
void DuctView_RootDuct();
void DuctView_RootBusDuct();
// The palette when its window exists; otherwise it is opened in bus-duct mode (whatever the
// bus-duct option says) without pressing draw, and null is returned.
CDuctView* DuctView_GetBusDuctPalette();
// KX_DRAW_MNGINIT: when the palette window is missing, the palette is made in duct mode in its
// palette set "ﾀﾞｸﾄ", the set hidden; an existing palette is left as it is. A palette that cannot be
// made prints why and leaves nothing behind.
void DuctView_CreateHiddenPalette();
// 0 when the palette window exists; otherwise it is opened in duct mode without pressing draw,
// and 1 is returned.
int DuctView_EnsureDuctPalette();
// In a plan drawing with sections: its current colour, layer, line weight and linetype become
// current in every open drawing. Nothing in other drawings.
void DuctView_SyncCurrentProperties();
