// The parts list's quantities: the decimals the settings and the palette choose, route lengths
// summed as absolutes (sloped ones at their true length in slope mode) and the texts written.
#include "AddIn/KXIsoPipe/sheet/parts_quantity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kxisopipe::LengthDecimals;
using kxisopipe::ReadLengthDecimals;

// Checks the quantity helpers on plain values, without a drawing. ReadLengthDecimals turns two
// settings and the palette's choice into a switch and a number of decimals, RoutePieceLength gives
// the length a piece adds to the sum, and the text functions write the total with its unit.
struct DecimalsCase {
    const wchar_t* dimDec;
    const wchar_t* place;
    std::optional<int> palette;
    bool on;
    int decimals;
};

TEST(IsoPartsQuantity, DecimalsFollowTheSettingsAndThePalette)
{
    // Only the part before the comma switches decimals on, so "ON,X" counts as ON. A place of 12
    // is capped at 10. ON as the place defers to the palette, and without a palette value the
    // result is on with -1.
    const DecimalsCase cases[] = {
        {L"ON", L"2", std::nullopt, true, 2},
        {L"ON,X", L"12", std::nullopt, true, 10},
        {L"ON", L"0", std::nullopt, true, 0},
        {L"ON", L"OFF", std::nullopt, false, -1},
        {L"ON", L"-1", std::nullopt, false, -1},
        {L"ON", L"A3", std::nullopt, false, -1},
        {L"ON", L"", std::nullopt, false, -1},
        {L"OFF", L"3", std::nullopt, false, -1},
        {L"", L"ON", 3, false, -1},
        {L"ON", L"ON", 3, true, 3},
        {L"ON", L"ON", std::nullopt, true, -1},
    };
    for (const DecimalsCase& c : cases) {
        const LengthDecimals got = ReadLengthDecimals(c.dimDec, c.place, c.palette);
        EXPECT_EQ(got.on, c.on) << c.dimDec << L" " << c.place;
        EXPECT_EQ(got.decimals, c.decimals) << c.dimDec << L" " << c.place;
    }
}

TEST(IsoPartsQuantity, PieceLengthsAreAbsoluteAndTrueInSlopeMode)
{
    EXPECT_DOUBLE_EQ(kxisopipe::RoutePieceLength(-1500, L"", true), 1500);
    EXPECT_DOUBLE_EQ(kxisopipe::RoutePieceLength(1500, L"0", true), 1500);
    EXPECT_DOUBLE_EQ(kxisopipe::RoutePieceLength(1000, L"0.75", false), 1000);
    // The slope is the rise per unit of run: 1000 × √(1 + 0.75²) = 1250, with the sign dropped. An
    // empty or zero slope leaves the plain length.
    EXPECT_DOUBLE_EQ(kxisopipe::RoutePieceLength(-1000, L"0.75", true), 1250);
}

TEST(IsoPartsQuantity, RouteTextsByDecimals)
{
    EXPECT_EQ(kxisopipe::RouteQuantityText(2.345, L"m", {}), L"2.3m");
    // Decimals of -1 mean that no number was chosen, so the text has one decimal, as with the
    // switch off.
    EXPECT_EQ(kxisopipe::RouteQuantityText(2.345, L"m", {true, -1}), L"2.3m");
    EXPECT_EQ(kxisopipe::RouteQuantityText(2.6, L"m", {true, 0}), L"3m");
    EXPECT_EQ(kxisopipe::RouteQuantityText(2.345, L"", {true, 2}), L"2.35");
    // A whole number with decimals asked for keeps the one-decimal form.
    EXPECT_EQ(kxisopipe::RouteQuantityText(2.0, L"m", {true, 3}), L"2.0m");
    EXPECT_EQ(kxisopipe::CountQuantityText(4, L"個"), L"4個");
    EXPECT_EQ(kxisopipe::CountQuantityText(1, L""), L"1");
}

}  // namespace
