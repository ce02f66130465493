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

// The radius, in drawing units, of the bend KX_WIRE_JOINT puts between two wiring pieces.
inline constexpr double kWireJointRadius = 150.0;

// Joins two wiring pieces by a bend of the radius. The bend itself belongs to the wiring route
// engine, which is not part of this module yet: the call is kept (see WiringFilletJoins) and -1
// (not joined) is answered.
int WiringFilletJoin(host::ObjectId first, host::ObjectId second, double radius);
struct FilletJoinCall {
    host::ObjectId first;
    host::ObjectId second;
    double radius = 0.0;
};
// The joins asked for so far, oldest first; and their clearing.
const std::vector<FilletJoinCall>& WiringFilletJoins();
void ClearWiringFilletJoins();

// Selects program objects (block references with KX_LINK and KX_ATTR data); with two or more,
// joins the first two by a bend of kWireJointRadius.
void WireJoint();

}  // namespace tarvo
