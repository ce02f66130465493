// The plain tee and cross symbols, the view sector of a direction and a block reference's
// position.
#include "tarvo/duct/core/plain_joint_symbols.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/block_insert_point.h"
#include "tarvo/duct/core/view_sector.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <vector>

namespace {

// Checks three small drawing helpers on their own: the sector number of an angle in a view, the
// tee and cross symbols drawn into an empty block, and the insertion point of a block reference.
// The sector test needs no drawing, while the others work in one made by the builder of their
// fixture. The symbols are checked twice, by the leg ends handed back to the caller and by the
// lines and points found in the block. For the insertion point the return code and the output
// argument are checked together, since the code alone does not tell whether a point was set.
TEST(DuctViewSector, RightAnglesAreEvenSectorsAndPlanViewsSplitTheRest)
{
    // Multiples of 90 give twice their quarter in every view listed, so 270 is 6, and a full turn
    // wraps to 0. Between them views 1 and 2 give the odd number of the quarter: 0.5 and 45 are
    // both 1, 315 is 7. The other views give 0 there, the same answer as for angle 0.
    struct Case {
        int view;
        double angle;
        int sector;
    } cases[] = {
        {1, 0, 0},   {1, 90, 2},  {2, 180, 4}, {3, 270, 6}, {5, 90, 2},   // right angles
        {1, 45, 1},  {1, 135, 3}, {2, 225, 5}, {2, 315, 7}, {1, 0.5, 1},  // plan views between
        {3, 45, 0},  {4, 135, 0}, {6, 359, 0},                            // other views: 0
        {1, 360, 0},                                                      // a full turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " at " << c.angle);
        EXPECT_EQ(GetViewSector(c.view, c.angle), c.sector);
    }
}

class PlainJointSymbolsTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // Made after the base fixture is up and dropped in TearDown before the base goes down, so
        // the drawing never outlives what it was built on.
        builder.emplace();
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    // What the symbol put into the block: arm ends and connection marks.
    struct Drawn {
        // Both lists keep the order in which the block holds its entities, which lets the test
        // compare the i-th arm and mark with the i-th angle.
        std::vector<host::Point3d> armEnds;
        std::vector<host::Point3d> marks;
    };
    // Uses EXPECT because a function that returns a value cannot use gtest's ASSERT macros; a
    // wrong arm is reported and the reading goes on.
    static Drawn Contents(const host::BlockRecord& block)
    {
        Drawn drawn;
        for (const host::ObjectId id : block.EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                EXPECT_EQ(line->StartPoint()->DistanceTo({0, 0, 0}), 0.0)
                    << "arms start at the origin";
                EXPECT_EQ(line->ColorIndex(), 0) << "ByBlock";
                drawn.armEnds.push_back(*line->EndPoint());
            } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
                EXPECT_EQ(point->Layer(), KXCONECT_LAYER);
                drawn.marks.push_back(point->Position());
            }
        }
        return drawn;
    }
    // The block table is closed again on return, before the caller opens the new record for
    // writing.
    host::ObjectId AddBlock(const wchar_t* name)
    {
        host::Database& db = builder->Db();
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        return *blocks->Add(std::make_unique<host::BlockRecord>(name));
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(PlainJointSymbolsTest, TeeAndCrossDrawOneArmAndOneConnectionPointPerLeg)
{
    // 225 lies off the axes, so this leg needs both its cosine and its sine right; the legs at 0
    // and 90 would hide a mix-up of sign or length in one of them.
    const double tee[3] = {0, 90, 225};
    const double cross[4] = {0, 90, 180, 270};
    const host::ObjectId teeId = AddBlock(L"TEE");
    const host::ObjectId crossId = AddBlock(L"CROSS");
    host::Point3d teeEnds[3], crossEnds[4];
    {
        // Both records are open for writing only inside this scope; Contents opens them again for
        // reading below.
        auto teeBlock = host::OpenForWrite<host::BlockRecord>(teeId);
        auto crossBlock = host::OpenForWrite<host::BlockRecord>(crossId);
        EXPECT_EQ(DuctCore_DrawPlainTeeSymbol(*teeBlock, tee, teeEnds), 0);
        EXPECT_EQ(DuctCore_DrawPlainCrossSymbol(*crossBlock, cross, crossEnds), 0);
    }
    const Drawn teeDrawn = Contents(*host::OpenForRead<host::BlockRecord>(teeId));
    const Drawn crossDrawn = Contents(*host::OpenForRead<host::BlockRecord>(crossId));
    ASSERT_EQ(teeDrawn.armEnds.size(), 3u);
    ASSERT_EQ(teeDrawn.marks.size(), 3u);
    ASSERT_EQ(crossDrawn.armEnds.size(), 4u);
    ASSERT_EQ(crossDrawn.marks.size(), 4u);
    // The arm of 200 at 225 degrees ends at -200 / sqrt(2), about -141.42, in both x and y.
    const double r = kPlainJointArm / std::sqrt(2.0);
    const host::Point3d expectedTee[3] = {{200, 0, 0}, {0, 200, 0}, {-r, -r, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The tolerance is needed because the sine and cosine of right angles in radians are not
        // exactly 0 in floating point.
        EXPECT_NEAR(teeEnds[i].DistanceTo(expectedTee[i]), 0.0, 1e-9);
        EXPECT_NEAR(teeDrawn.armEnds[i].DistanceTo(expectedTee[i]), 0.0, 1e-9);
        EXPECT_NEAR(teeDrawn.marks[i].DistanceTo(expectedTee[i]), 0.0, 1e-9);
    }
    const host::Point3d expectedCross[4] = {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}, {0, -200, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(crossEnds[i].DistanceTo(expectedCross[i]), 0.0, 1e-9);
        EXPECT_NEAR(crossDrawn.marks[i].DistanceTo(expectedCross[i]), 0.0, 1e-9);
    }
}

// A reference gives 0 and its position, another entity gives -1, and an id that cannot be opened
// gives 0 again but sets no point. A caller that must tell the first from the last has to preset
// the point.
TEST_F(PlainJointSymbolsTest, InsertPointOfAReferenceOnlyAndTheOpenFailureAnswersZero)
{
    const host::ObjectId part = builder->PartAt(L"RT-1", {1200, 300, 0}, {{1200, 300, 0}}, 4);
    host::ObjectId line;
    {
        // The scope closes model space before the new line is opened through its id.
        host::Database& db = builder->Db();
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    // A value none of the calls can produce here, so a point still at 7, 7, 7 proves that the
    // output was not written.
    const host::Point3d untouched{7, 7, 7};
    host::Point3d point = untouched;
    EXPECT_EQ(DuctCore_GetInsertPoint(part, point), 0);
    EXPECT_EQ(point.DistanceTo({1200, 300, 0}), 0.0);
    point = untouched;
    EXPECT_EQ(DuctCore_GetInsertPoint(line, point), -1) << "no block reference";
    EXPECT_EQ(point.DistanceTo(untouched), 0.0);
    EXPECT_EQ(DuctCore_GetInsertPoint(host::ObjectId{}, point), 0) << "cannot be opened";
    EXPECT_EQ(point.DistanceTo(untouched), 0.0);
}

}  // namespace
