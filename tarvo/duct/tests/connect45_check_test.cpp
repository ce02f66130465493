// The 45-degree drop checked on a round route piece D 200 that ends at an equipment port.
#include "tarvo/duct/drag/connect45_check.h"

#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

constexpr double kTolerance = 0.01;
const host::Point3d kPort{1500, 0, 0};

class Connect45CheckTest : public DuctPaletteDrawingTest {
protected:
    // A round piece from the origin to the port at height level, and equipment whose port there
    // lies at 2700.
    void Draw(double pieceStartX, int level)
    {
        piece = duct->Piece(L"RT-001", {pieceStartX, 0, 0}, kPort, 2,
                            {{L"S016", L"MARU"}, {L"S120", L"200"},
                             {L"S401", std::to_wstring(level)}});
        equipment = duct->Equipment(L"KK-001", kPort, {kPort}, {{L"S401", L"2700"}});
        host::Transcript::Get().Clear();
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }

    host::ObjectId piece;
    host::ObjectId equipment;
};

TEST_F(Connect45CheckTest, APieceWellAboveThePortIsPlannedBackAlongIt)
{
    Draw(0, 3000);
    const auto plan = duct::CheckConnect45(piece, equipment, kPort);
    ASSERT_TRUE(plan.has_value());
    ASSERT_FALSE(plan->refused);
    EXPECT_NEAR(plan->upper.x, 1500 - 517.16, kTolerance);
    EXPECT_NEAR(plan->upper.y, 0, kTolerance);
    EXPECT_NEAR(plan->lower.x, 1500 - 217.16, kTolerance);
    EXPECT_EQ(duct::DuctEngine().lastRouteHeight, 3000);
    EXPECT_EQ(Printed(), L"");
}

TEST_F(Connect45CheckTest, ARefusalPrintsItsReasonsAndStillSetsTheLastRouteHeight)
{
    Draw(900, 3200);  // 600 long, drop 500
    const auto plan = duct::CheckConnect45(piece, equipment, kPort);
    ASSERT_TRUE(plan.has_value());
    EXPECT_TRUE(plan->refused);
    // The transcript keeps each message as a line of its own.
    EXPECT_EQ(Printed(), L"\n45接続できません。経路 と 機器の接続点の高さの差が大きすぎます。\n"
                         L"\n45接続できません。機器に繋がる経路の長さが短すぎます。\n");
    EXPECT_EQ(duct::DuctEngine().lastRouteHeight, 3200);
}

TEST_F(Connect45CheckTest, APartThatIsNoRoutePieceIsLeftAlone)
{
    Draw(0, 3000);
    duct::DuctEngine().lastRouteHeight = 77;
    EXPECT_FALSE(duct::CheckConnect45(equipment, equipment, kPort).has_value());
    EXPECT_EQ(duct::DuctEngine().lastRouteHeight, 77);
    EXPECT_EQ(Printed(), L"");
}

}  // namespace
}  // namespace tarvo::testing
