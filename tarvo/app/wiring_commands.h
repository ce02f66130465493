// The wiring rework commands: KX_WIRE_UNITY gives the second picked wiring the system, kind and
// construction of the first and merges the two pieces; KX_WIRE_JOINT joins two selected wiring
// pieces by a bend. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

inline constexpr wchar_t kWiringPrompt[] = L"\n配線を選択:";  // 802
inline constexpr int kWiringRouteKind = 3;

// Asks for one program object of route kind 3 (KX_LINK field 0) until one is picked; nullopt on
// cancel.
std::optional<host::ObjectId> PickWiringPiece(const wchar_t* prompt);

// The path of a wiring kind's files without extension: the standard parts folder, then
// "\経路\配線\<system>\<kind>\<construction>\<construction>".
std::wstring WiringKindPath(const std::wstring& system, const std::wstring& kind,
                            const std::wstring& construction);

// The second piece's wiring group and every wiring piece connected to the second piece, directly
// or through others, the second piece first.
host::ObjectIdList WiringRunOf(host::ObjectId piece);

void WireUnity();

// Selects program objects (block references with KX_LINK and KX_ATTR data); with two or more,
// joins the first two by a bend of radius 150 (JoinWiringPiecesWithArc).
void WireJoint();

}  // namespace tarvo
