// Copying a route palette's controls into the main dialog bar: the palette behind each mirror
// kind, the copy of a combo box, a check box or a text, and the copy a page makes of its palette
// while it is built. The palettes own every setting; the bar only shows what they hold.
#pragma once

#include "tarvo/common/windows/combo_items.h"
#include "tarvo/common/windows/palette_registry.h"

#include "host/ui/window_handle.h"

#include <initializer_list>
#include <string>
#include <vector>

class CTarvoDlgBar;

namespace tarvo::bar {

// Mirror kinds: the palette numbers the copies take. Adding kKeepList to a kind keeps the bar's
// list when both lists hold as many items and copies only the selection.
namespace mirror_kind {
constexpr int kEquipment = 0;
constexpr int kPipe = 1;
constexpr int kDuct = 2;  // also the bus-duct page
constexpr int kWiring = 3;
constexpr int kCableRack = 4;
constexpr int kBoxRoute = 5;
constexpr int kConduit = 6;
constexpr int kKeepList = 100;
}  // namespace mirror_kind

// The palette kind of the registry behind a mirror kind (0 to 6, without kKeepList).
PaletteKind PaletteOfMirrorKind(int kind);
// The palette's window of the mirror kind; null when the kind is out of range or the palette was
// never opened (or its window is gone).
host::WindowHandle MirrorPalette(int kind);
// The palette's control of the mirror kind; null when the palette or the control is missing.
host::WindowHandle MirrorPaletteControl(int kind, int controlId);
// The palette's extra calls; null when the palette is not registered.
const PaletteCalls* MirrorPaletteCalls(int kind);
// The duct palette takes the state of its control controlId, which the bar set without a
// message, into its model (PaletteCalls::takeControlState); nothing without the palette.
void TakeDuctControlState(int controlId);

// The check state of a button; 0 for a null window.
int CheckState(host::WindowHandle button);
// Shows or hides the bar's controls; a missing control is skipped.
void ShowBarControls(CTarvoDlgBar& bar, std::initializer_list<int> ids, bool visible);

// Adds a number to a combo box of numbers with the common library's number rule in the format
// mode (0 whole numbers, 99 one decimal without a trailing ".0") and answers the index of the
// item showing it; -1 for a missing window or when no item shows it.
int AddNumberItem(host::WindowHandle combo, const std::wstring& text, int formatMode);

// Sets the combo box's dropped-list width to 15 pixels per character of its longest item.
void FitDroppedWidth(host::WindowHandle combo);

// The material the pipe palette's spec fixes for the current size; empty without the pipe
// palette or without a spec.
std::wstring PipeSpecMaterialText();
// The spec-material rule of the pipe page: a fixed material shows in the read-only edit 12142
// in the place of the material combo 12108; without one the combo comes back. Nothing without the
// pipe palette.
void ApplySpecMaterialRule(CTarvoDlgBar& bar);

// Runs a palette's opening command by its global name: the host's command of that name when one
// is registered, else the plug-in's own handler (which reports the command as not available
// while its palette's subsystem is missing).
void RunPaletteCommand(const wchar_t* globalName);

// What a page does with its palette before the page is built: the cable-rack and wiring pages
// open theirs when missing and hide it, the box-route page opens its own, the duct pages hide
// the duct palette and the bus-duct page clears its even-connection box, the pipe page selects
// the second riser entry and the equipment page checks the palette's centre-line box.
void PreparePagePalette(CTarvoDlgBar& bar);
// Copies the palette of the current page into the page's controls (combo boxes, texts, check
// states) and the view direction 13000 from the palette the page takes it from. Nothing for a
// palette that does not exist: the controls keep what they held.
void CopyPaletteIntoPage(CTarvoDlgBar& bar);

}  // namespace tarvo::bar
