// The riser-centre entry of the command menu while a riser part is dragged: "立管中心", checked
// while the palette's riser-centre state is 1, toggles the state between 0 and 1 and keeps it as
// PVERT ("ON" or "OFF") in section ROUTE of KxConfig.ini; turning it on clears "部品接触".
#pragma once

class CCmdsContextMenu;

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

#include "host/db/ids.h"

inline constexpr unsigned kRiserCentreItem = 100;
// The shape and size entries: "形状変更" and the sizes of the part's ".siz" table, offered as
// kShapeSizeBase + 200 and kShapeSizeBase + 300 + row.
inline constexpr unsigned kShapeSizeBase = 20000;
inline constexpr unsigned kShapeChangeItem = 200;
inline constexpr unsigned kSizeItemBase = 300;

// The builder and the handler of the palette's hook; word is the palette (CKikiDlg*).
host::Menu* BuildRiserCentreMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                                 host::Menu* menu, CCmdsContextMenu* owner, void* word);
void OnRiserCentreMenu(unsigned id, CCmdsContextMenu* owner, void* word);
// The shape-change builder of a route part's drag: "形状変更", and while the drag has located
// nothing, the popup "口径変更" of the rows of the size table beside the chosen part's drawing.
host::Menu* BuildShapeSizeMenu(const host::ClassInfo* hostClass, const host::ObjectIdList* ids,
                               host::Menu* menu, CCmdsContextMenu* owner, void* word);

#include <string>
// The size table of a part drawing chosen in the part selection ("<name><S|D>-<view>.dxf"):
// the eight characters from four before the last "." replaced by ".siz"; empty when too short.
std::wstring ShapeSizeTablePath(const std::wstring& selectDrawing);
