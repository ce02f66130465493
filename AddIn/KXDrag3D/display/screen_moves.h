// Screen moves of the other viewports during a followed route drag (the transparent commands
// Cmove and Smove): every other viewport with a 3D view is zoomed to the 5200 square around the
// working point (Cmove) or around a picked route piece (Smove). Main thread only.
#pragma once

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kPickRoutePrompt[] = L"\n経路を選択:";

// Cmove; the number of viewports zoomed (0 without a running drag or another 3D viewport).
int MoveOtherViewports(CKxDrag3D& companion);

// Smove: the host's selection result (5100 after a pick, -5002 when cancelled).
int MoveOtherViewportsToPick(CKxDrag3D& companion);

}  // namespace kxdrag3d
