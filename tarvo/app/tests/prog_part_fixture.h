// Program part tests: a drawing with empty definitions to draw into (from the symbol-block
// fixture), a fake generator that records what it was handed and returns a small elbow, and the
// KX_PROG_PARTS texts of a round elbow as the pipe route functions write them.
#pragma once

#include "tarvo/duct/tests/symbol_block_fixture.h"

#include "ductform/model/entity_model.h"

#include "host/base/text.h"

#include <array>
#include <cstdint>

namespace tarvo::testing {

// What the fake generator was last handed, and whether it should fail.
struct FakeGeneratorLog {
    int calls = 0;
    std::uint32_t view = 0;
    std::array<double, 8> record{};
    bool fail = false;
};
FakeGeneratorLog& FakeLog();

// A plan elbow as a generator would give it: the bend arc (centre 0,0, radius 100, 0 to 90
// degrees), two outline lines that miss the connection points, and connection points 1 (100,0)
// and 2 (0,100).
std::int32_t FakeElbow(std::uint32_t type, const double* record, KXGroup** result) noexcept;

// D1, D2, L1, L2, B, R2, A2, the double-line code, the view and the material.
inline host::StringList ElbowTexts(double diameter, double radius, int view)
{
    return {L"D1:" + std::to_wstring(diameter), L"D2:" + std::to_wstring(diameter), L"L1:0",
            L"L2:0", L"B:0", L"R2:" + std::to_wstring(radius), L"A2:90.000000",
            L"複線PG:LJD420", L"VsNo:" + std::to_wstring(view), L"材質:0"};
}

}  // namespace tarvo::testing
