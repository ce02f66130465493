// Where a fitting's duct connections lie, without drawing it for the caller: the fitting's own
// generator draws it in plan into a scratch list, its connection points (meaning 4) and origin
// point (meaning 3) are read, the fitting's height offsets are added and the result is mapped
// into the frame of the requested view.
#pragma once

#include "ductform/export.h"
#include "ductform/model/entity_model.h"

#include <cstdint>
#include <span>
#include <string_view>

extern "C" {

// Connection n (from 1) of the fitting with the code (compared exactly) and parameter record, in
// view 1-6 (plan, plan from the other side, section, its mirror, elevation, its mirror) into X, Y
// and Z. -1 when the code, the record or X is null; otherwise 0, also when the code has no
// connection family or no built generator, the generator fails, the view is not 1-6 or the
// fitting has no connection n, and then X, Y and Z stay as the caller set them. The record is
// the generator's own; a family whose preparation changes it says so below.
DUCTFORM_API std::int32_t DuctUtil_GetDuctPartsCPPos(const wchar_t* code, std::int32_t view,
                                                     std::int32_t n, double* record, double* x,
                                                     double* y, double* z) noexcept;

// Walks the list from the node *list points to: the origin point (meaning 3, the last one wins)
// into (bx, by, bz) and connections 1-4 (meaning 4, in list order) into their triples, each value
// rounded to 8 decimals; absent points leave their outputs unchanged (null outputs are skipped).
// Returns the plane distance from (bx, by) as they stand after the walk to connection n ((0, 0)
// when the list has fewer connections; later connections are counted too); 0 when the list holds
// no connection point or the two points coincide.
DUCTFORM_API double DuctUtil_Get_DLineConnectPointLength(KXGroup** list, std::int32_t n, double* bx,
                                                         double* by, double* bz, double* c1x,
                                                         double* c1y, double* c1z, double* c2x,
                                                         double* c2y, double* c2z, double* c3x,
                                                         double* c3y, double* c3z, double* c4x,
                                                         double* c4y, double* c4z) noexcept;

}  // extern "C"

namespace ductform::query {

// What the record needs before the generator runs.
enum class Preparation {
    None,
    ZeroSizes,     // positions 2 to 6 are set to 0 and stay so
    SwapFourFive,  // positions 4 and 5 are exchanged for the run and restored afterwards
};

// A fitting family the query answers for: its code (or the prefix of its codes), the generator
// run in plan, its connection numbers (1 to count) and the record position of each connection's
// height offset (index 1-3; -1 for none).
struct ConnectionFamily {
    std::string_view code;
    bool prefix = false;
    std::string_view generator;
    int connections = 2;
    int offsetPosition[4] = {-1, -1, -1, -1};
    Preparation preparation = Preparation::None;
};

// Every family of the query, whether or not its generator is built yet.
std::span<const ConnectionFamily> ConnectionFamilies() noexcept;
// The family of the code: exact, case-sensitive, or by prefix for the prefix family; null when
// the code has none.
const ConnectionFamily* FindConnectionFamily(std::wstring_view code) noexcept;
// v to 8 decimals, halves away from zero.
double Round8(double v) noexcept;

}  // namespace ductform::query
