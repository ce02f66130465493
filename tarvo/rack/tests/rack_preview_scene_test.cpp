// A rack drag's preview as the drag shows it along a route: the elbow at the corner (5000,0) of
// legs to (0,0) and (5000,4000), then the tee at (2500,0) of a branch down to (2500,-3000), W 300,
// H 100 at level 2500. The scene is saved as rack_preview.dxf and pictured as rack_preview.png.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "rack_sheet_support.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/db/coded_value.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"

#include <memory>

namespace tarvo::rack {
namespace {

// All points are at z 0, so the height comes from the route levels set in SetUp. kJoint is the
// middle of the leg from kStart to kCorner: the tee's straight run therefore lies on a leg of the
// elbow, and its branch leaves that leg at a right angle.
const host::Point3d kCorner{5000, 0, 0}, kStart{0, 0, 0}, kEnd{5000, 4000, 0};
const host::Point3d kJoint{2500, 0, 0}, kBranch{2500, -3000, 0};
// Expected piece texts are put together as a prefix, this folder and a table's file name, so the
// trailing backslash has to stay.
constexpr wchar_t kFolder[] = L"C:\\kx\\Parts\\経路部品\\ｹｰﾌﾞﾙﾗｯｸ\\親桁\\";

// Holds one drawing, one drag and one palette for a test. ShowElbow or ShowTee fills the drag, and
// the helpers then read a piece back by its index or look its block up in the drawing.
class RackPreviewSceneTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The folder given here is the root that kFolder starts with, so the two have to change
        // together.
        tarvo::testing::WriteBytes(Root() / "Windows" / "Rack.ini",
                                   "[環境設定]\n標準部品=C:\\kx\\Parts\n");
        tarvo::Settings().settingsFile = L"Rack.ini";
        // The optional lets the drawing be made after the base SetUp and destroyed before the base
        // TearDown; a plain member would outlive both.
        builder.emplace();
        // These sizes and levels are globals rather than fixture members, so they are set again
        // for each test, and the palette texts repeat the same 300 x 100.
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = RackBranchLevel = 2500;
        palette.widthText = L"300";
        palette.heightText = L"100";
    }
    void TearDown() override
    {
        // The pieces refer to block definitions in the builder's drawing, so they are removed
        // while that drawing still exists.
        drag.RemoveAll(1);
        builder.reset();
        TarvoTest::TearDown();
    }
    host::Database& Db() { return builder->Db(); }
    void ShowElbow() { BuildRackDragPreview(0, drag, kCorner, kStart, kEnd, {}, {}, palette); }
    // The insertion is kJoint with kStart and kCorner on either side, so the route runs straight
    // through and kBranch is the third leg. The elbow call passes an empty point in that place.
    void ShowTee() { BuildRackDragPreview(1, drag, kJoint, kStart, kCorner, kBranch, {}, palette); }
    std::wstring TextAt(int i)
    {
        std::wstring text;
        drag.At(i, nullptr, &text);
        return text;
    }
    host::BlockReference* PieceAt(int i) { return host::Cast<host::BlockReference>(drag.At(i)); }
    std::wstring BlockNameAt(int i)
    {
        return host::OpenForRead<host::BlockRecord>(PieceAt(i)->BlockRecordId())->Name();
    }
    bool HasBlock(const std::wstring& name)
    {
        return Db().OpenForRead<host::BlockTable>(Db().BlockTableId())->Has(name);
    }
    // A copy of preview piece i in model space: the copy keeps its block definition.
    void CopyPieceToModel(int i)
    {
        // A clone goes to the model because the drag still holds the piece itself and removes it
        // later.
        std::unique_ptr<host::DbObject> copy = drag.At(i)->Clone();
        auto* entity = host::Cast<host::Entity>(copy.get());
        ASSERT_NE(entity, nullptr);
        (void)copy.release();
        // The copy is released only after the cast has been checked, so a failed check still frees
        // it. From here the raw pointer has no owner until AppendEntity is handed a new
        // unique_ptr.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(model->AppendEntity(std::unique_ptr<host::Entity>(entity)));
    }
    // Every point lies on one of the segments from the centre to the leg points.
    static void ExpectOnLegs(const std::vector<host::Point3d>& points, const host::Point3d& centre,
                             std::initializer_list<host::Point3d> legs)
    {
        for (const host::Point3d& p : points) {
            bool onLeg = false;
            for (const host::Point3d& leg : legs) {
                // A point is on a segment when its distances to both ends add up to the segment's
                // length. With centre (5000,0) and leg (0,0), the point (4700,0) gives 300 + 4700
                // = 5000 and passes, while (5200,0) gives 200 + 5200 = 5400 and fails.
                const double along = p.DistanceTo(centre) + p.DistanceTo(leg);
                onLeg = onLeg || std::fabs(along - centre.DistanceTo(leg)) < 1e-6;
            }
            EXPECT_TRUE(onLeg) << p.x << "," << p.y;
            // The centre itself passes the sum test, with 0 + 5000, so it has to be ruled out
            // separately.
            EXPECT_GT(p.DistanceTo(centre), 1.0) << "an end away from the centre";
        }
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    CDrag drag;
    CCRackView palette;
};

TEST_F(RackPreviewSceneTest, ElbowThenTeeAlongTheRoute)
{
    ShowElbow();
    ASSERT_EQ(drag.Length(), 1);
    EXPECT_EQ(TextAt(0), std::wstring(L"LXX ") + kFolder + L"水平エルボ.csv");
    EXPECT_EQ(RackPieceTable[0].code, L"LJDF20");
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);
    EXPECT_EQ(RackPieceTable[0].count, 1.0);
    // The name is kept as text because the check after the tee looks for the definition by name,
    // when the elbow piece is no longer there to ask.
    const std::wstring elbowBlock = BlockNameAt(0);
    EXPECT_EQ(elbowBlock.rfind(L"RBL-", 0), 0u);
    const auto elbowEnds = testing::WorldConnectPoints(*PieceAt(0));
    ASSERT_EQ(elbowEnds.size(), 2u);
    ExpectOnLegs(elbowEnds, kCorner, {kStart, kEnd});
    // Two ends on the same leg would satisfy ExpectOnLegs. The end on the leg to kStart has y 0
    // and the one on the leg to kEnd has y above 0, so the two comparisons must differ.
    EXPECT_NE(std::fabs(elbowEnds[0].y) < 1e-6, std::fabs(elbowEnds[1].y) < 1e-6)
        << "one end on each leg";

    ShowTee();
    // Still one piece: the second preview takes the place of the first instead of being added to
    // it, and row 0 of RackPieceTable now describes the tee.
    ASSERT_EQ(drag.Length(), 1);
    EXPECT_EQ(TextAt(0), std::wstring(L"TXX ") + kFolder + L"両側分岐.csv");
    EXPECT_EQ(RackPieceTable[0].code, L"LJDF50");
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);
    EXPECT_EQ(BlockNameAt(0).rfind(L"RBTH-", 0), 0u);
    const auto teeEnds = testing::WorldConnectPoints(*PieceAt(0));
    ASSERT_EQ(teeEnds.size(), 3u);
    ExpectOnLegs(teeEnds, kJoint, {kStart, kCorner, kBranch});
    EXPECT_FALSE(HasBlock(elbowBlock)) << "the first preview's definition is gone";
}

// The scene as a drawing: the route's legs and both fittings, each copied out of the preview
// while it is shown.
TEST_F(RackPreviewSceneTest, SceneDrawingShowsBothFittings)
{
    // PDMODE 3 draws point entities as X marks and a positive PDSIZE gives their size in drawing
    // units, so points show in the picture as more than dots.
    ASSERT_EQ(Db().SetHeaderVar(L"PDMODE", {host::rt::kShort, std::int16_t{3}}), host::Status::Ok);
    ASSERT_EQ(Db().SetHeaderVar(L"PDSIZE", {host::rt::kReal, 80.0}), host::Status::Ok);
    {
        // The inner block closes model space before CopyPieceToModel opens it for writing again.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        for (const auto& [a, b] :
             {std::pair{kStart, kCorner}, std::pair{kCorner, kEnd}, std::pair{kJoint, kBranch}})
            ASSERT_TRUE(model->AppendEntity(std::make_unique<host::Line>(a, b)));
    }
    ShowElbow();
    // The elbow has to be copied before ShowTee replaces it in the drag.
    ASSERT_NO_FATAL_FAILURE(CopyPieceToModel(0));
    ShowTee();
    ASSERT_NO_FATAL_FAILURE(CopyPieceToModel(0));
    // With the preview emptied, the two fittings counted next are the copies in model space, which
    // must keep their definitions without it.
    drag.RemoveAll(1);
    const std::map<std::string, int> own = testing::OwnConnectPoints(Db());
    ASSERT_EQ(own.size(), 2u) << "the elbow and the tee";
    const auto checked = testing::SaveAndCheck(Db(), Root() / "rack_preview.dxf");
    EXPECT_EQ(checked.auditErrors, 0);
    EXPECT_EQ(checked.auditFixes, 0);
    // The counts taken from the open drawing are compared with those read from the saved file, so
    // a connection point lost in saving shows up here.
    EXPECT_EQ(checked.connectPoints, own);
    ASSERT_NO_FATAL_FAILURE(
        testing::RenderModelSpace(Db(), Root() / "rack_preview.png", 1600, 1200));
}

}  // namespace
}  // namespace tarvo::rack
