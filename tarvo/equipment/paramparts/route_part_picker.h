// The route part picker: KX_PARTS_SELECT shows the eighteen variants of the route-part family
// the parts palette handed over (gblRoutePart_drawingPath), with its sizes and companion parts;
// the choice becomes the program-wide route-part selection and the placing command KX_PIPE_OTHER
// is queued. Names read from the family's files stay inside the route-parts index folder or the
// family's folder. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::paramparts {

inline constexpr int kRoutePartSlots = 18;
inline constexpr int kSlotsPerPage = 6;

// A variant drawing's path without its "S-NN.dxf" ("…\GV\VS-03.dxf" gives "…\GV\V"); empty for
// a path too short to have one.
std::wstring RoutePartFamilyPrefix(std::wstring_view drawing);
// Slot k (1-18) of a family: "<prefix>S-NN.dxf", or "<prefix>D-NN.dxf" in double-line.
std::wstring RoutePartSlotPath(std::wstring_view prefix, int slot, bool doubleLine);
// The folder of a path, with its trailing "\" ("C:\A\B" gives "C:\A\").
std::wstring FolderOf(std::wstring_view path);
// [環境設定] 経路部品索引 with a "\" appended when missing; empty when the key is missing.
std::wstring RoutePartsIndexFolder();
// folder followed by name and extension when name is a relative path that stays inside the
// folder (no drive, no leading separator, no ".." part); nullopt otherwise and for no folder.
std::optional<std::wstring> FileInFolder(std::wstring_view folder, std::wstring_view name,
                                         std::wstring_view extension);

// KX_PARTS_SELECT: runs the picker over the main frame. -1 when it was cancelled; 0 otherwise,
// the selection set and KX_PIPE_OTHER queued (unless it is the command running) after a complete
// choice, nothing changed when a table it needs cannot be read; a family table that names no part
// table or drawing is said with its file and line and fails the running command. The line mode is
// double-line for the run when the conduit parts palette was the last opened, and back as it was
// afterwards.
int SelectAndPlacePart();
void PartsSelectCommand();

}  // namespace tarvo::paramparts
