// The contact sheet of the rack fitting blocks: every builder for both girder styles, each at a
// known place of one drawing (five cells a row) with a label, saved as rack-fittings.dxf (read
// back by an independent reader) and pictured as rack-fittings.png with its connection points
// drawn.
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "rack_sheet_support.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_blocks.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/db/coded_value.h"
#include "host/db/entities/text.h"

#include <functional>
#include <memory>

namespace tarvo::rack {
namespace {

constexpr double kPitch = 2000.0;  // between the cells of a row, and between the rows
constexpr int kColumns = 5;        // cells a row, the main-girder cells first
constexpr double kLeg = 800.0;     // how far the leg points lie from a fitting's centre

struct SheetCell {
    const wchar_t* label;
    const char* prefix;
    // Builds the cell's references at centre for the girder style; their number.
    std::function<int(int girder, const host::Point3d& centre, host::BlockReference* (&made)[2])>
        build;
};

host::Point3d Off(const host::Point3d& c, double dx, double dy)
{
    return {c.x + dx, c.y + dy, 0.0};
}

const SheetCell kCells[] = {
    {L"elbow RBL", "RBL-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         host::Point3d ends[2];
         MakeRackElbowBlock(made[0], g, 0, Off(c, -kLeg, 0), c, Off(c, 0, kLeg), ends);
         return 1;
     }},
    {L"tee RBTH", "RBTH-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRackTeeBlock(made[0], g, Off(c, -kLeg, 0), c, Off(c, kLeg, 0), Off(c, 0, -kLeg), 0);
         return 1;
     }},
    {L"cross RBC", "RBC-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRackCrossBlock(made[0], g, Off(c, -kLeg, 0), c, Off(c, 0, -kLeg), Off(c, kLeg, 0),
                            false);
         return 1;
     }},
    {L"size change RBHP", "RBHP-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         RackBranchWidth = 200;
         MakeRackReducerBlock(made[0], g, c, 0.0, 1);
         RackBranchWidth = 300;
         return 1;
     }},
    {L"down elbow RBSLD", "RBSLD-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRackDownElbowBlock(made[0], g, 0.0, c);
         return 1;
     }},
    {L"up elbow RBSLU", "RBSLU-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRackUpElbowBlock(made[0], g, 0.0, c);
         return 1;
     }},
    {L"riser RBS", "RBS-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRackRiserPieceBlock(made[0], g, 0.0, c, true, false, L"", 0);
         return 1;
     }},
    {L"universal RB45L", "RB45L-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         MakeRack45Block(made[0], g, 1, 0.0, c);
         return 1;
     }},
    {L"elbow + size change", "RBL-",
     [](int g, const host::Point3d& c, host::BlockReference* (&made)[2]) {
         RackBranchWidth = 200;
         MakeRackElbowReducerPair(made[0], made[1], g, 0, c, Off(c, -kLeg, 0), Off(c, 0, kLeg), 1);
         RackBranchWidth = 300;
         return 2;
     }},
};

class RackFittingsSheetTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = 2500;
        // Connection points show as crosses big enough to see beside the fittings.
        ASSERT_EQ(Db().SetHeaderVar(L"PDMODE", {host::rt::kShort, std::int16_t{3}}),
                  host::Status::Ok);
        ASSERT_EQ(Db().SetHeaderVar(L"PDSIZE", {host::rt::kReal, 60.0}), host::Status::Ok);
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    host::Database& Db() { return builder->Db(); }
    void AddToModel(std::unique_ptr<host::Entity> entity)
    {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(std::move(entity)));
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(RackFittingsSheetTest, EveryBuilderForBothGirderStylesWithItsConnectionPoints)
{
    int references = 0;
    for (int girder = 0; girder <= 1; ++girder) {
        for (std::size_t column = 0; column < std::size(kCells); ++column) {
            const SheetCell& cell = kCells[column];
            SCOPED_TRACE(::testing::Message() << cell.prefix << " girder style " << girder);
            const int at = girder * static_cast<int>(std::size(kCells)) + static_cast<int>(column);
            const host::Point3d centre((at % kColumns) * kPitch, -(at / kColumns) * kPitch, 0);
            host::BlockReference* made[2] = {};
            const int count = cell.build(girder, centre, made);
            for (int i = 0; i < count; ++i) {
                ASSERT_NE(made[i], nullptr);
                std::unique_ptr<host::BlockReference> reference(made[i]);
                const std::string name = host::ToUtf8(
                    host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name());
                if (i == 0)
                    EXPECT_EQ(name.rfind(cell.prefix, 0), 0u) << name;
                // Every fitting sits in its cell: its connection points within the leg reach.
                for (const host::Point3d& p : testing::WorldConnectPoints(*reference))
                    EXPECT_LE(p.DistanceTo(centre), kLeg + 1e-6) << name;
                ASSERT_NO_FATAL_FAILURE(AddToModel(std::move(reference)));
                ++references;
            }
            const std::wstring label =
                std::wstring(cell.label) + (girder == 0 ? L" 親桁" : L" 子桁");
            ASSERT_NO_FATAL_FAILURE(AddToModel(
                std::make_unique<host::Text>(Off(centre, -kLeg, -kLeg - 250), label, 90.0)));
        }
    }
    EXPECT_EQ(references, 2 * (static_cast<int>(std::size(kCells)) + 1));

    const std::map<std::string, int> own = testing::OwnConnectPoints(Db());
    for (const auto& [name, count] : own) {
        SCOPED_TRACE(name);
        // A riser piece seen from above has the one end; every other fitting its two or more.
        EXPECT_GE(count, name.rfind("RBS-", 0) == 0 ? 1 : 2);
    }
    const auto checked = testing::SaveAndCheck(Db(), Root() / "rack-fittings.dxf");
    EXPECT_EQ(checked.auditErrors, 0);
    EXPECT_EQ(checked.auditFixes, 0);
    EXPECT_EQ(checked.connectPoints, own) << "the independent reader finds the same points";
    ASSERT_NO_FATAL_FAILURE(
        testing::RenderModelSpace(Db(), Root() / "rack-fittings.png", 1600, 1200));
}

}  // namespace
}  // namespace tarvo::rack
