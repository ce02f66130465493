// The route tee updater on code-built blocks: the rectangular slots with the sixth line parked
// and one tick, hidden lines left alone, the round tee's single circle and its forked form.
#include "tarvo/flexduct/kduct/kregen_route_tee.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

class KRegenRouteTeeTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
    }
    void AddLines(int count, const std::wstring& layer)
    {
        DrawInto([&](host::BlockRecord& block) {
            for (int i = 0; i < count; ++i) {
                auto line = std::make_unique<host::Line>(Point3d(i, 1, 0), Point3d(i, 2, 0));
                ASSERT_EQ(line->SetLayer(layer), host::Status::Ok);
                ASSERT_TRUE(block.AppendEntity(std::move(line)));
            }
        });
    }
    int Update(int shape, int branchForm, int whisker, Point3d (&ends)[3])
    {
        int status = -2;
        DrawInto([&](host::BlockRecord& block) {
            status = KDuctCore_UpdateRouteTeeBlockArms(block, shape, branchForm, whisker, 1, 90,
                                                       ends[0], ends[1], ends[2]);
        });
        return status;
    }
};

TEST_F(KRegenRouteTeeTest, RectangularTeeParksItsSixthLineAndTicksOnce)
{
    AddLines(1, KXHIDE_LAYER);
    AddLines(9, L"0");
    Point3d ends[3];
    ASSERT_EQ(Update(1, 0, 1, ends), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 10u);
    EXPECT_TRUE(Joins(drawn[0], 0, 1, 0, 2));  // the hidden line as it was
    EXPECT_EQ(drawn[0].layer, KXHIDE_LAYER);
    // Arm 90: the box turned a quarter, the branch from its edge (0, 100) to (0, 200).
    EXPECT_TRUE(Joins(drawn[1], -100, -100, -100, 100));
    EXPECT_TRUE(Joins(drawn[5], 0, 100, 0, 200));
    for (const std::size_t parked : {6u, 8u, 9u}) {
        SCOPED_TRACE(parked);
        EXPECT_TRUE(Joins(drawn[parked], 0, 0, 0, 0));
        EXPECT_EQ(drawn[parked].layer, KXSHELTER_LAYER);
        EXPECT_EQ(drawn[parked].lineWeight, host::LineWeight::W000);
    }
    EXPECT_TRUE(Joins(drawn[7], -60, 200, 60, 200));
    EXPECT_EQ(drawn[7].layer, KXSLENDER_LAYER);
    EXPECT_TRUE(Near(ends[1], 0, 200));
    EXPECT_TRUE(Near(ends[0], 0, 0));
}

TEST_F(KRegenRouteTeeTest, RoundTeeHoldsOneCircleAfterTwoRegenerations)
{
    AddLines(1, L"BRANCH");
    Point3d ends[3];
    ASSERT_EQ(Update(0, 0, 0, ends), 0);
    ASSERT_EQ(Update(0, 0, 0, ends), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Joins(drawn[0], 0, 80, 0, 200));
    const std::vector<DrawnEntity> circles = OfKind(drawn, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radius, 80.0, 1e-9);
    EXPECT_EQ(circles[0].layer, L"BRANCH");
}

TEST_F(KRegenRouteTeeTest, ForkedRoundTeeHasNoBranchLine)
{
    struct Case {
        int whisker;
        std::size_t lines;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.whisker);
        NewBlock();
        AddLines(3, L"0");
        Point3d ends[3];
        ASSERT_EQ(Update(0, 1, c.whisker, ends), 0);
        const std::vector<DrawnEntity> drawn = Drawn();
        const std::vector<DrawnEntity> lines = OfKind(drawn, Kind::Line);
        ASSERT_EQ(lines.size(), c.lines);
        if (c.whisker != 0) {
            EXPECT_TRUE(Joins(lines[0], -60, 200, 60, 200));
        }
        const std::vector<DrawnEntity> circles = OfKind(drawn, Kind::Circle);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].layer == KXSLENDER_LAYER, c.whisker != 0);
    }
}

}  // namespace
}  // namespace tarvo::testing
