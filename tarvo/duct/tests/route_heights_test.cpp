// The levels and elevations written onto the last riser symbols of a route.
#include "tarvo/duct/piece/route_heights.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

class RouteHeightsTest : public RouteDrawingTest {};

TEST_F(RouteHeightsTest, TheLastThreeRiserSymbolsTakeTheLevelsByModeAndKind)
{
    using Values = std::array<const wchar_t*, 5>;  // RBS-1, RBSL-2, RBST-3, RBSX-4, RBS-5
    struct Case {
        const char* what;
        int mode;
        const wchar_t* second;
        bool elRoute;
        Values s401;
        Values selv;
    };
    // From the last: RBS-5 (kind 5), RBSX-4 (53), RBST-3 (52) are written; RBSL-2 and RBS-1
    // lie past the three.
    const Case cases[] = {
        {"mode 1: the level on all three",
         1,
         L"3000",
         false,
         {L"100", L"100", L"2500", L"2500", L"2500"},
         {L"7", L"7", L"7", L"7", L"7"}},
        {"mode 0: plain symbols the second",
         0,
         L"3000",
         false,
         {L"100", L"100", L"3000", L"2500", L"3000"},
         {L"7", L"7", L"7", L"7", L"7"}},
        {"mode 0 without a second: skipped but counted",
         0,
         nullptr,
         false,
         {L"100", L"100", L"100", L"2500", L"100"},
         {L"7", L"7", L"7", L"7", L"7"}},
        {"mode 2 without elevations: nothing",
         2,
         L"3000",
         false,
         {L"100", L"100", L"100", L"100", L"100"},
         {L"7", L"7", L"7", L"7", L"7"}},
        {"mode 2: elevations, plain ones the second",
         2,
         L"3000",
         true,
         {L"100", L"100", L"100", L"100", L"100"},
         {L"7", L"7", L"3000", L"2500", L"3000"}},
        {"mode 3: the elevation on all three",
         3,
         L"3000",
         true,
         {L"100", L"100", L"100", L"100", L"100"},
         {L"7", L"7", L"2500", L"2500", L"2500"}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().elRoute = c.elRoute;
        const std::wstring tag = std::to_wstring(++row);
        host::ObjectIdList pieces{
            builder->Piece(L"RT-D" + tag, {0, 0, 0}, {1000, 0, 0}, 2, {{L"S401", L"100"}})};
        for (const wchar_t* name : {L"RBS-1", L"RBSL-2", L"RBST-3", L"RBSX-4", L"RBS-5"})
            pieces.push_back(builder->PartAt(name + tag, {1000, 0, 0}, {{1000, 0, 0}}, 2,
                                             {{L"S401", L"100"}, {L"SELV", L"7"}}));
        DuctCore_SetRiserSymbolLevels(c.mode, pieces, L"2500", c.second);
        for (size_t i = 0; i < c.s401.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(DuctCore_GetValueAttID(pieces[i + 1], L"S401"), c.s401[i]);
            EXPECT_EQ(DuctCore_GetValueAttID(pieces[i + 1], L"SELV"), c.selv[i]);
        }
        EXPECT_EQ(DuctCore_GetValueAttID(pieces[0], L"S401"), L"100");
    }
}

TEST_F(RouteHeightsTest, TheMergeNameWritesTheSameLevels)
{
    const host::ObjectId symbol =
        builder->PartAt(L"RBS-1", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"100"}});
    DuctCore_SetLevelSymbolHeights(0, {symbol}, L"2500", L"2800");
    EXPECT_EQ(DuctCore_GetValueAttID(symbol, L"S401"), L"2800");
}

TEST_F(RouteHeightsTest, AMissingElevationRowIsAdded)
{
    duct::DuctOptions().elRoute = true;
    const host::ObjectId symbol =
        builder->PartAt(L"RBSX-1", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"100"}});
    DuctCore_SetRiserSymbolLevels(3, {symbol}, L"2500", nullptr);
    EXPECT_EQ(DuctCore_GetValueAttID(symbol, L"SELV"), L"2500");
}

TEST_F(RouteHeightsTest, TheRiserSymbolBeforeAPieceStandsAtTheNearerLevel)
{
    struct Case {
        const char* what;
        const wchar_t* riserLevel;
        const wchar_t* level;  // S401, S304 and SELV written; "%f" trimmed with 0 decimals
        const wchar_t* rise;
    };
    // The new piece at 2500, the elbow bounding the risers at 3000.
    const Case cases[] = {
        {"nearer the piece", L"2000", L"2500.0", L"500.0"},
        {"nearer the elbow", L"2900", L"3000.0", L"-500.0"},
    };
    duct::DuctOptions().realDecimals = 0;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring tag = std::to_wstring(++row);
        const host::ObjectId elbow =
            builder->PartAt(L"RBL-E" + tag, {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"3000"}});
        const host::ObjectId riser =
            builder->PartAt(L"RBS-R" + tag, {0, 0, 0}, {{0, 0, 0}}, 2,
                            {{L"S401", c.riserLevel}, {L"SELV", L"2100"}, {L"S304", L""}});
        const host::ObjectId piece =
            builder->Piece(L"RT-P" + tag, {0, 0, 0}, {1000, 0, 0}, 2, {{L"S401", L"2500"}});
        DuctCore_SetRiserSymbolHeights(piece, {elbow, riser, piece}, 2);
        EXPECT_EQ(DuctCore_GetValueAttID(riser, L"S401"), c.level);
        EXPECT_EQ(DuctCore_GetValueAttID(riser, L"S304"), c.rise);
        EXPECT_EQ(DuctCore_GetValueAttID(riser, L"SELV"), L"2100.0");
        EXPECT_DOUBLE_EQ(duct::DuctEngine().lastSymbolLevel, 3000.0);
    }
}

TEST_F(RouteHeightsTest, WithoutARiserSymbolBeforeThePieceNothingIsWritten)
{
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-E1", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"3000"}});
    const host::ObjectId riser =
        builder->PartAt(L"RBS-R1", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2000"}});
    const host::ObjectId piece =
        builder->Piece(L"RT-P1", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S401", L"2500"}});
    // The riser symbol lies past the elbow, which ends the walk.
    DuctCore_SetRiserSymbolHeights(piece, {riser, elbow, piece}, 2);
    EXPECT_EQ(DuctCore_GetValueAttID(riser, L"S401"), L"2000");
    EXPECT_EQ(DuctCore_GetValueAttID(riser, L"S304"), L"");
}

}  // namespace
}  // namespace tarvo::testing
