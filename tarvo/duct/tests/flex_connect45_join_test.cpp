// The 45-degree join of a round flexible-duct route piece D 145 (leg 60.06, shortest drop m
// 130.12) to an equipment port: the refusals it prints and where the incline's two points fall.
#include "duct_route_builder.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/flex_connect45_join.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Draws one straight route piece and one equipment part that meet at this port, asks for the join
// plan and checks its outcome. There are three outcomes: no plan for a part that is no route
// piece, a plan marked refused with its reasons printed, or a plan with the two incline points.
// The port is the origin and the piece runs along x, so an expected x is simply the distance from
// the port. Engine state and transcript outlive a call, so both are reset around the runs.
const Point3d kJoinPort{0, 0, 0};
// The texts are compared whole, line breaks included. When several apply they are printed in this
// order, one after the other.
const std::wstring kSameLevel = L"\n45接続できません。経路 と 機器の接続点の高さが同じです。\n";
const std::wstring kTooSmall = L"\n45接続できません。経路 と 機器の接続点の高さの差が小さすぎます。\n";
const std::wstring kTooShort = L"\n45接続できません。機器に繋がる経路の長さが短すぎます。\n";

class FlexConnect45Test : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one too, so no test runs on a half-built
        // drawing.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::ResetKDuctEngineState();
    }
    void TearDown() override
    {
        // The level stored by one test must not be seen by the next.
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    // A round piece of the given length running from (length, 0) to the port at level, and
    // equipment whose port lies at portLevel.
    void Draw(double length, int level, int portLevel)
    {
        tarvo_test::DuctRouteBuilder builder(Db());
        piece_ = builder.Piece(L"RT-F01", {length, 0, 0}, kJoinPort, 2,
                               {{L"S016", L"MARU"}, {L"S120", L"145"},
                                {L"S401", std::to_wstring(level)}});
        equipment_ = builder.Equipment(L"KK-001", kJoinPort, {kJoinPort},
                                       {{L"S401", std::to_wstring(portLevel)}});
        // Cleared last, so that the transcript holds only what the check itself prints.
        host::Transcript::Get().Clear();
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }

    host::ObjectId piece_;
    host::ObjectId equipment_;
};

double ShortestDrop()
{
    // Two legs of 60.06 and 10 more: 130.12.
    return 2.0 * 145.0 * std::tan(std::numbers::pi / 8.0) + 10.0;
}

TEST_F(FlexConnect45Test, EachRefusalPrintsItsReasons)
{
    const struct {
        double length;
        int level, portLevel;
        std::wstring printed;
    } rows[] = {
        {2000, 3000, 2900, kTooSmall},
        {500, 3000, 2700, kTooShort},
        {500, 2500, 2500, kSameLevel + kTooSmall + kTooShort},
        {2000, 2000, 2500, kTooSmall},
        {600, 2000, 2500, kTooSmall + kTooShort},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        SCOPED_TRACE(row.level);
        Draw(row.length, row.level, row.portLevel);
        std::wstring levelText;
        const auto plan = flexduct::CheckFlexConnect45(piece_, equipment_, kJoinPort, &levelText);
        // A refusal still returns a plan; only its flag tells it from a usable one. Both levels
        // are handed out in that case too.
        ASSERT_TRUE(plan.has_value());
        EXPECT_TRUE(plan->refused);
        EXPECT_EQ(Printed(), row.printed);
        EXPECT_EQ(duct::flex::KDuctEngine().connect45Level, row.level);
        EXPECT_EQ(std::stod(levelText), row.portLevel);
    }
}

TEST_F(FlexConnect45Test, ALargeDropPutsTheInclineItsShortestDropFromThePort)
{
    Draw(2000, 3000, 2000);
    const auto plan = flexduct::CheckFlexConnect45(piece_, equipment_, kJoinPort);
    ASSERT_TRUE(plan.has_value());
    ASSERT_FALSE(plan->refused);
    // At 45 degrees the incline runs as far along x as it drops, so the 1000 between the levels
    // separates the two points: 1130.12 and 130.12.
    EXPECT_NEAR(plan->upper.x, ShortestDrop() + 1000.0, 1e-6);
    EXPECT_NEAR(plan->lower.x, ShortestDrop(), 1e-6);
    EXPECT_NEAR(plan->upper.y, 0.0, 1e-6);
    EXPECT_EQ(Printed(), L"");
}

TEST_F(FlexConnect45Test, ASmallDropStaysWithinTheReachOfThePort)
{
    Draw(2000, 2500, 2200);
    const auto plan = flexduct::CheckFlexConnect45(piece_, equipment_, kJoinPort);
    ASSERT_TRUE(plan.has_value());
    ASSERT_FALSE(plan->refused);
    const double leg = 145.0 * std::tan(std::numbers::pi / 8.0);
    // The upper point lies one leg short of 600, at 539.94, and the lower one 300 nearer the port,
    // at 239.94. A drop of 1000 placed this way would end beyond the port, at -460.06.
    EXPECT_NEAR(plan->upper.x, 600.0 - leg, 1e-6);
    EXPECT_NEAR(plan->lower.x, 600.0 - leg - 300.0, 1e-6);
}

TEST_F(FlexConnect45Test, APartThatIsNoRoutePieceIsLeftAlone)
{
    Draw(2000, 3000, 2000);
    // A marker value: it shows that the check gives up before it stores a level.
    duct::flex::KDuctEngine().connect45Level = 77;
    EXPECT_FALSE(flexduct::CheckFlexConnect45(equipment_, equipment_, kJoinPort).has_value());
    EXPECT_EQ(duct::flex::KDuctEngine().connect45Level, 77);
    EXPECT_EQ(Printed(), L"");
}

}  // namespace
}  // namespace tarvo::testing
