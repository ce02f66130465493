// PQV1000101 (a box unit with a short stub, on a pole) and PQV1000102 (a drum with a band, on
// the same pole). p: unit width or drum diameter, height to the unit's top, unit height. Views 1
// to 6; 0 drawn, -1 refused (a unit not above the ground is refused with a message).
#pragma once

namespace partgeom::kit {
class Sketch;
}

int ParaDraw_PQV1000101(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV1000102(partgeom::kit::Sketch& drawing, const double* p, int view);

// The message of a unit that does not fit above the ground.
inline constexpr const wchar_t* kPoleUnitTooHighMessage =
    L"H1(制御部1高さ)には「高さ」より大きい値を指定してください";
