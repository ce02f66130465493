// The program-wide route-part selection: the route part a parts palette handed over and the one
// chosen in the route part picker, with its table, variant, size and companion part, which the
// placing command KX_PIPE_OTHER reads. Also the line mode routes and route parts are drawn in and
// the two flags the parts palettes and their preview pane set before the picker runs. Main thread
// only; ResetRoutePartSelection is the plug-in's process reset.
#pragma once

#include <string>

extern std::wstring gblRoutePart_drawingPath;        // the current route part's drawing
extern std::wstring gblRoutePart_tablePath;          // the chosen part's table
extern int gblRoutePart_viewNo;                      // the chosen variant, 1-18
extern std::wstring gblRoutePart_size;               // the chosen size (the size list's key)
extern std::wstring gblRoutePart_flangeDrawingPath;  // the companion's drawing; empty for none
extern std::wstring gblRoutePart_flangeTablePath;    // the companion's table; empty for none
extern std::wstring gblRoutePart_withPartPath;       // the part placed together with the chosen one
extern std::wstring gblRoutePart_withListName;       // "同時配置.odr"
extern std::wstring gblRoutePart_flangeListName;     // "フランジ.siz" or "同時配置.odr"
// Routes and route parts are drawn double-line (the pipe palette's switch; other route tools set
// it too).
extern bool gblRoute_doubleLine;
// The single (0) or double (1) line state handed to the vertical placement commands: the
// cable-rack palette sets 1 before it sends KX_CRACK_STAND.
extern int StandDoubleLineFlag;
// The conduit route-parts palette was the last route-parts palette opened.
extern bool gblRoute_conduitParts;
// The route-parts preview pane asked for the picker through KX_PARTS_SELECT.
extern bool gblRoutePart_autoPick;

namespace tarvo::paramparts {

// Every value empty, 0 or false, as at load.
void ResetRoutePartSelection();

}  // namespace tarvo::paramparts
