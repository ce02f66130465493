// The drawings of the rack symbol blocks: the vertical elbow and 45-degree symbols drawn into a
// symbol block whose reference keeps its place, the cross-section outline and the riser symbol
// at its true size.
#include "tarvo/rack/rack_piece_drawers.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Draws rack symbols into blocks of a scratch drawing and checks what ends up there. Each test
// makes an empty block, calls one drawer on it and reads the entities back, mostly through Count,
// which tallies lines, circles and connect marks. Rack sizes, size texts and the resulting fitting
// code travel through shared engine variables rather than arguments, so a test sets them before
// the call and reads them straight after it. The elbow and sloped drawers get a block reference
// from Symbol, while the cross-section and stand drawers get the open block record itself.
class RackPieceDrawersTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
        // Main and branch get the same 300 by 100 section, so the elbow cases differ in their side
        // and option alone.
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
    }
    void TearDown() override
    {
        // The reference points by id into the builder's drawing, so it is released while that
        // drawing still exists.
        reference.reset();
        builder.reset();
        TarvoTest::TearDown();
    }
    // A reference at (10,20) turned by 90 degrees to a fresh empty block.
    host::BlockReference& Symbol(const std::wstring& name)
    {
        // Non-fatal checks are used because the ASSERT macros need a function returning void, and
        // this one returns a reference.
        EXPECT_TRUE(AddBlockTo(builder->Db(), name));
        EXPECT_EQ(hostutil::MakeInsert(reference, name, {10, 20, 0}, std::numbers::pi / 2.0,
                                       {1, 1, 1}),
                  hostutil::InsertMaking::Made);
        // The insert lives in the fixture's single slot, so the returned reference holds until the
        // next Symbol call or TearDown.
        return *reference;
    }
    struct Census {
        int lines = 0, circles = 0, connects = 0, onRiserLayer = 0, byBlock = 0;
        std::vector<host::Point3d> connectPoints;
    };
    // Tallies what a drawer left in a block. A block that cannot be opened gives zeros throughout,
    // so a caller expecting entities fails on the counts.
    static Census Count(host::ObjectId blockId)
    {
        Census census;
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return census;
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            // A point counts as a connect mark only on the connect layer. The continue below keeps
            // marks out of the layer and colour tallies, so onRiserLayer can be compared directly
            // with the number of outline entities.
            if (auto* point = dynamic_cast<const host::PointEntity*>(entity.get());
                point != nullptr && host::EqualCaseless(entity->Layer(), KXCONECT_LAYER)) {
                ++census.connects;
                census.connectPoints.push_back(point->Position());
                continue;
            }
            if (dynamic_cast<const host::Line*>(entity.get()) != nullptr)
                ++census.lines;
            if (dynamic_cast<const host::Circle*>(entity.get()) != nullptr)
                ++census.circles;
            // Both the layer and colour index 1 are required: an outline on the right layer in
            // another colour is not counted.
            if (host::EqualCaseless(entity->Layer(), STANDPIPE_LAYER) && entity->ColorIndex() == 1)
                ++census.onRiserLayer;
            if (entity->ColorIndex() == 0)
                ++census.byBlock;
        }
        return census;
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    std::unique_ptr<host::BlockReference> reference;
};

TEST_F(RackPieceDrawersTest, ElbowSymbolsFillTheBlockAndKeepTheReference)
{
    // The inside flag picks the drawer and option1 the variant, which covers the four fitting
    // codes expected below.
    struct Case {
        const wchar_t* name;
        bool inside;
        int option1;
    } cases[] = {{L"RBL-8001", false, 1}, {L"RBL-8002", false, 0}, {L"RBL-8003", true, 1},
                 {L"RBL-8004", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        host::BlockReference& symbol = Symbol(c.name);
        const host::Point3d centre{10, 20, 0};
        // The ends lie 500 to either side of the insertion point along x: 10 + 500 = 510 and 10 -
        // 500 = -490.
        const host::Point3d right{510, 20, 0}, left{-490, 20, 0};
        const int result = c.inside ? DrawRackBendSymbol2(&symbol, c.option1, 1, right, centre, left)
                                    : DrawRackBendSymbol(&symbol, c.option1, 1, right, centre, left);
        ASSERT_EQ(result, 0);
        const std::wstring code = RackFittingCode;
        // For example, inside = false with option1 = 0 expects LJDF2B, and inside = true with
        // option1 = 1 expects LJDF22.
        const wchar_t* expected = c.inside ? (c.option1 != 0 ? L"LJDF22" : L"LJDF2C")
                                           : (c.option1 != 0 ? L"LJDF21" : L"LJDF2B");
        EXPECT_EQ(code, expected);
        const Census census = Count(symbol.BlockRecordId());
        EXPECT_GT(census.lines, 0);
        EXPECT_EQ(census.connects, 2);
        // The insert was made at 90 degrees although the points passed run along x. Drawing has to
        // fill the block without turning or moving the insert to match them.
        EXPECT_NEAR(symbol.RotationRad(), std::numbers::pi / 2.0, 1e-12);
        EXPECT_EQ(symbol.Position().x, 10.0);
        EXPECT_EQ(symbol.Position().y, 20.0);
    }
    EXPECT_EQ(DrawRackBendSymbol(nullptr, 1, 1, {}, {}, {}), -1);
}

// Checks the link from shape code to view parameter, and that the insert keeps its angle here too.
TEST_F(RackPieceDrawersTest, SlopedSymbolIsTheFreeConnectionElbowOfItsView)
{
    host::BlockReference& symbol = Symbol(L"RB4-8001");
    ASSERT_EQ(DrawRackSlopedSymbol(&symbol, false, 2, {10, 20, 0}, 180.0, 45.0, 0), 0);
    EXPECT_EQ(RackFittingCode, L"LJDF30");
    EXPECT_EQ(RackFittingParams[10], 5.0) << "shape code 2 is view 5";
    EXPECT_GT(Count(symbol.BlockRecordId()).lines, 0);
    EXPECT_NEAR(symbol.RotationRad(), std::numbers::pi / 2.0, 1e-12);
    // The arguments repeat the successful call except for the shape code, so the -1 comes from
    // code 0 alone.
    EXPECT_EQ(DrawRackSlopedSymbol(&symbol, false, 0, {10, 20, 0}, 180.0, 45.0, 0), -1);
}

TEST_F(RackPieceDrawersTest, CrossSectionIsTheRackOutlineOnTheRiserLayer)
{
    RackCurrentWidth = 400;
    RackCurrentHeight = 100;
    ASSERT_TRUE(AddBlockTo(builder->Db(), L"RBS-8001"));
    const auto id = AddBlockTo(builder->Db(), L"RBS-8002");
    ASSERT_TRUE(id);
    {
        // The inner scope closes the block after writing, before Count opens it again for reading.
        auto block = host::OpenForWrite<host::BlockRecord>(*id);
        ASSERT_TRUE(block);
        ASSERT_EQ(DrawRackCrossSection(*block, 1, 90.0, host::Point3d{}), 0);
    }
    const Census census = Count(*id);
    EXPECT_EQ(census.lines, 4);
    EXPECT_EQ(census.onRiserLayer, 4);
    EXPECT_EQ(census.connects, 2);
    // Turned by 90 degrees, the height runs along y and the width along x.
    double maxX = 0, maxY = 0;
    auto block = host::OpenForRead<host::BlockRecord>(*id);
    for (const host::ObjectId member : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(member)) {
            // Start points are enough here: the corners lie at plus or minus 200 and 50, from
            // width 400 / 2 and height 100 / 2, so the largest absolute values give both half
            // sizes.
            maxX = std::max(maxX, std::fabs(line->Start().x));
            maxY = std::max(maxY, std::fabs(line->Start().y));
        }
    EXPECT_NEAR(maxX, 200.0, 1e-9);
    EXPECT_NEAR(maxY, 50.0, 1e-9);

    // A zero width must be refused with -1 and leave the new block empty, with no partial outline
    // behind.
    RackCurrentWidth = 0;
    auto other = host::OpenForWrite<host::BlockRecord>(*AddBlockTo(builder->Db(), L"RBS-8003"));
    ASSERT_TRUE(other);
    EXPECT_EQ(DrawRackCrossSection(*other, 1, 0.0, host::Point3d{}), -1);
    EXPECT_TRUE(other->EntityIds().empty());
}

TEST_F(RackPieceDrawersTest, StandSymbolTakesTheRiserSizeTexts)
{
    auto& texts = duct::DuctEngine().sizeTexts;
    // The sizes are given as text, as the stand drawer reads them: width and height shape the
    // rectangle, the diameter shapes the circle.
    texts.width = L"300";
    texts.height = L"100";
    texts.diameter = L"250";
    struct Case {
        bool rectangle;
        int lines, circles;
    } cases[] = {{true, 4, 0}, {false, 0, 1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rectangle);
        const auto id = AddBlockTo(builder->Db(), L"RBS-900" + std::to_wstring(n++));
        ASSERT_TRUE(id);
        // Both points start away from the origin, so the zero distances below show that the call
        // wrote them.
        host::Point3d first{1, 1, 1}, second{1, 1, 1};
        {
            auto block = host::OpenForWrite<host::BlockRecord>(*id);
            ASSERT_EQ(RackCore_DrawStandSymbol(*block, c.rectangle, first, second), 0);
        }
        EXPECT_EQ(first.DistanceTo(host::Point3d{}), 0.0);
        EXPECT_EQ(second.DistanceTo(host::Point3d{}), 0.0);
        const Census census = Count(*id);
        EXPECT_EQ(census.lines, c.lines);
        EXPECT_EQ(census.circles, c.circles);
        // The whole outline belongs on the riser layer: four lines for the rectangle, one circle
        // otherwise.
        EXPECT_EQ(census.onRiserLayer, c.lines + c.circles);
        EXPECT_EQ(census.connects, 2);
        auto block = host::OpenForRead<host::BlockRecord>(*id);
        for (const host::ObjectId member : block->EntityIds()) {
            // Opening a member as another type yields null, so each check applies to matching
            // entities: 100 / 2 = 50 and 300 / 2 = 150 for lines, 250 / 2 = 125 for the circle.
            if (auto line = host::OpenForRead<host::Line>(member)) {
                // H1 along x, W1 along y.
                EXPECT_NEAR(std::fabs(line->Start().x), 50.0, 1e-9);
                EXPECT_NEAR(std::fabs(line->Start().y), 150.0, 1e-9);
            }
            if (auto circle = host::OpenForRead<host::Circle>(member))
                EXPECT_NEAR(circle->Radius(), 125.0, 1e-9);
        }
    }
}

}  // namespace
}  // namespace tarvo::rack
