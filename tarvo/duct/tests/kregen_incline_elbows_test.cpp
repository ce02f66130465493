// The incline elbow updaters on code-built blocks: an empty block completed with its created
// connection points at the arm's start and end, parked lines taken back as hidden edges, existing
// points moved to the arm end and the corner, and the round downward elbow's parked arcs.
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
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

// Runs the two incline updaters on a block held by the fixture and reads back what they drew. A
// test first puts entities into the block through Add, or leaves it empty, then calls an updater
// inside DrawInto and checks the status, the two returned ends and the entities listed by Drawn.
// Entities are checked by index, so the order in which a test adds them is part of its
// expectations. SetUp fixes the symbol length and bend radius in the shared engine state, from
// which the expected coordinates follow.
class KRegenInclineTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function; the wrapper stops
        // this one too, so no test runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
        duct::flex::KDuctEngine().bendRadius = 300;
    }
    int Down(int shape, int whisker, Point3d& e1, Point3d& e2)
    {
        // Starts at a value no test expects, so a drawing step that never ran cannot pass as
        // status 0.
        int status = -2;
        DrawInto([&](host::BlockRecord& block) {
            status = KDuctCore_UpdateInclineDownElbowBlockArms(block, shape, 0, whisker, 0, e1, e2,
                                                               nullptr, nullptr);
        });
        return status;
    }
    void Add(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        DrawInto([&](host::BlockRecord& block) {
            // A failed ASSERT leaves only the lambda, not the calling test.
            ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
            ASSERT_TRUE(block.AppendEntity(std::move(entity)));
        });
    }
};

TEST_F(KRegenInclineTest, EmptyRectangularDownwardElbowIsCompleted)
{
    Point3d e1, e2;
    ASSERT_EQ(Down(1, 1, e1, e2), 0);
    EXPECT_TRUE(Near(e1, 100, 0));
    EXPECT_TRUE(Near(e2, 200, 0));
    const std::vector<DrawnEntity> drawn = Drawn();
    // One arm line, four hidden edges, one whisker bar and two points.
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_TRUE(Joins(drawn[0], 100, 0, 200, 0));
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    const std::vector<DrawnEntity> hidden = OnLayer(KXHIDE_LAYER);
    ASSERT_EQ(hidden.size(), 4u);
    EXPECT_TRUE(Joins(hidden[0], 100, 50, 100, -50));
    EXPECT_TRUE(Joins(hidden[2], 200, -50, 200, 50));
    EXPECT_EQ(hidden[0].props, Props::ByLayer);
    // The whisker bar crosses the arm's end, 60 to each side, and is there because the whisker
    // flag is 1.
    EXPECT_TRUE(Joins(drawn[5], 200, 60, 200, -60));
    EXPECT_EQ(drawn[5].layer, KXSLENDER_LAYER);
    // Missing points are made at the arm's start, then its end.
    EXPECT_TRUE(Near(drawn[6].a, 100, 0));
    EXPECT_TRUE(Near(drawn[7].a, 200, 0));
}

TEST_F(KRegenInclineTest, ExistingPointsGoToTheArmEndAndTheCornerAndParkedLinesComeBack)
{
    Add(std::make_unique<host::Line>(Point3d(1, 1, 0), Point3d(2, 2, 0)), L"0");
    Add(std::make_unique<host::Line>(Point3d(), Point3d()), KXSHELTER_LAYER);
    Add(std::make_unique<host::PointEntity>(Point3d(5, 5, 0)), KXCONECT_LAYER);
    Add(std::make_unique<host::PointEntity>(Point3d(6, 6, 0)), KXCONECT_LAYER);
    Add(std::make_unique<host::Arc>(Point3d(), host::Vector3d(0, 0, 1), 80.0, 0.0, 1.0), L"0");
    const host::ObjectIdList before = host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    Point3d e1, e2;
    ASSERT_EQ(Down(0, 0, e1, e2), 0);
    // Round: the arm from the circle of radius 80 to the 90-degree bend leg (the radius, 300).
    EXPECT_TRUE(Near(e1, 80, 0));
    EXPECT_TRUE(Near(e2, 300, 0));
    const std::vector<DrawnEntity> drawn = Drawn();
    // The updater needs four hidden edges and the one parked line serves as the first, so 5
    // entities become 8.
    ASSERT_EQ(drawn.size(), before.size() + 3);  // three more hidden edges
    EXPECT_TRUE(Joins(drawn[0], 80, 0, 300, 0));
    EXPECT_EQ(drawn[1].layer, KXHIDE_LAYER);
    EXPECT_TRUE(Joins(drawn[1], 80, 50, 80, -50));
    // The first existing point takes the arm's end and the second the corner, not the arm's start
    // at 80 where a created point would go.
    EXPECT_TRUE(Near(drawn[2].a, 300, 0));
    EXPECT_TRUE(Near(drawn[3].a, 0, 0));
    EXPECT_EQ(drawn[4].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[4].lineWeight, host::LineWeight::W000);
    EXPECT_EQ(OnLayer(KXHIDE_LAYER).size(), 4u);
}

TEST_F(KRegenInclineTest, RoundUpwardElbowDrawsTheSectionArcOpenTowardsTheArm)
{
    Point3d e1, e2;
    DrawInto([&](host::BlockRecord& block) {
        ASSERT_EQ(KDuctCore_UpdateInclineUpElbowBlockArms(block, 0, 0, 0, 90, e1, e2), 0);
    });
    EXPECT_TRUE(Near(e1, 0, 0));
    EXPECT_TRUE(Near(e2, 0, 300));
    const std::vector<DrawnEntity> arcs = OfKind(Drawn(), Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].radius, 80.0, 1e-9);
    // Counted anticlockwise from 120 round to 60 the arc covers 300 degrees, which leaves a gap of
    // 60 centred on the arm's direction, 90.
    EXPECT_NEAR(arcs[0].startDeg, 120.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 60.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
