// The stool's placement drag as the placement window answers it: Ctrl-clicks move the base
// corner, a click builds a stool whose footprint is the outline shown, Enter hides the window and
// opens the stool dialog again, and the height pick-up reads a placed stool's height.
#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/3DStep/model/stool_pieces.h"
#include "AddIn/3DStep/placement/stool_height_pick.h"
#include "AddIn/3DStep/placement/stool_plot_dialog.h"
#include "AddIn/3DStep/placement/stool_plot_template.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/steel_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace step {
namespace {

namespace fs = std::filesystem;

// Each test starts from a drag that carries one preview polyline and a window built by
// MakeStoolPlotWindow and kept in steel3d::Placement(). The tests play the mouse and keyboard:
// they set the point, status or keys, send a drag message through Notify and look at the answer,
// the window and the drawing.
class StoolDragTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        ResetStep();
        steel3d::Steel3D_State().supportTemplate =
            Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "Custom" / "ダクトサポート" /
                 "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        // Positional values: step index 1, board thickness 30, kind 0, the size, height 1000,
        // width 500, tread depth 400, top depth 600. The stool is therefore 1 * 400 + 600 = 1000
        // long.
        Step().params = {1, 30, 0, L"L-50x50x6", 1000, 500, 400, 600};
        Step().kindName = L"Ｌ形鋼";
        auto polyline = std::make_unique<host::Polyline>();
        // Five vertices are put at the origin as placeholders. Steel3D_UpdatePlacementPreview
        // gives them their places later, and the footprint test reads the first four as the
        // corners.
        for (int i = 0; i < 5; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 1);
        // Notify passes only the drag's data, so this back pointer is what leads from the data to
        // the drag itself, whose preview entities are removed at Enter.
        m_drag.Data().drag = &m_drag;
        // A Ctrl key left down would turn the next accept from placing a stool into a step of the
        // base corner.
        host::ReleaseAllKeys();
        host::Transcript::Get().Clear();
        steel3d::Placement().plotDlg = MakeStoolPlotWindow();
        // Dialog() dereferences this pointer unchecked. A fatal failure in SetUp keeps the test
        // body from running, so no test reaches a null window.
        ASSERT_TRUE(StoolPlotDialog());
    }
    void TearDown() override
    {
        // Keys and queued picks live in process-wide objects, so whatever a test leaves pressed or
        // unread would otherwise be met by the next one. The test's own state goes before the base
        // fixture's, the reverse of SetUp.
        host::ReleaseAllKeys();
        host::InputQueue::Get().Clear();
        steel3d::ResetPlacement();
        ResetStep();
        SteelTest::TearDown();
    }
    CStoolPlotDlg& Dialog() { return *StoolPlotDialog(); }
    // Sends the message synchronously and returns the window's answer. Point, status and entities
    // travel in the drag's data, so a test has to set them before the call.
    host::LResult Notify(host::MessageId id)
    {
        return host::Send(Dialog().Handle(), id, 0, host::LParamFromPointer(&m_drag.Data()));
    }
    // Tells stools from other model space entities by two tests: the entity opens as a block
    // reference, and it carries KX_STEEL extended data. A plain block or a line is passed over.
    std::vector<host::ObjectId> Stools()
    {
        std::vector<host::ObjectId> stools;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (!reference->XData(L"KX_STEEL").empty())
                    stools.push_back(id);
        return stools;
    }
    // The scripted picks name entities by handle text, so ids are turned into that form before
    // they are queued.
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    CDrag m_drag;
};

// ResetPlacement leaves the base corner at 0. With Ctrl down each accept moves it on by one, 0 to
// 1, 2, 3 and back to 0, and still answers 1, so the drag goes on.
TEST_F(StoolDragTest, FourCtrlClicksBringTheBaseCornerBackAndPlaceNothing)
{
    m_drag.Data().point = {5000, 5000, 0};
    EXPECT_EQ(Notify(DRAGMSG_MOVE), 1);
    // The key stays down for all four accepts; TearDown lets it go.
    host::PressKey(host::kVirtualKeyControl);
    for (int next : {1, 2, 3, 0}) {
        EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 1);
        EXPECT_EQ(steel3d::Placement().baseCorner, next);
    }
    EXPECT_TRUE(Stools().empty());
}

// Corner 2 is the far corner, (1400, 500) from the stool's origin. Turned by 90 degrees that
// offset becomes (-500, 1400), and taking it from the point (1000, 1000) gives the origin (1500,
// -400). The length 1400 is 2 * 400 + 600.
TEST_F(StoolDragTest, TheOriginOfATurnedStoolFollowsItsBaseCorner)
{
    Step().params = {2, 30, 0, L"L-50x50x6", 900, 500, 400, 600};  // L 1400, W 500
    const PlacementOutline outline = Dialog().Outline();
    EXPECT_EQ(outline.width, 1400);
    EXPECT_EQ(outline.depth, 500);
    const host::Point3d origin = Steel3D_PlacementOrigin({1000, 1000, 0}, 2, 90, outline);
    // The cosine of 90 degrees does not come out as exactly zero in floating point, hence the
    // tolerance.
    EXPECT_NEAR(origin.x, 1500, 1e-9);
    EXPECT_NEAR(origin.y, -400, 1e-9);
}

// Compares two separate calculations: the polyline the preview shows, and the model's length and
// width turned about the placement origin. If they differed, a stool would land beside the outline
// the user clicked on.
TEST_F(StoolDragTest, ForEveryStepCountAndBaseCornerThePlacedFootprintIsThePreview)
{
    // At 30 degrees sine and cosine differ and neither is 0 or 1, so a swapped or wrongly signed
    // term shows up as a wrong corner.
    const double angleDeg = 30;
    const host::Point3d point(2000, 1000, 0);
    for (int steps = 0; steps <= 2; ++steps) {
        for (int corner = 0; corner <= 3; ++corner) {
            SCOPED_TRACE(std::to_string(steps) + " steps, corner " + std::to_string(corner));
            // With no step there is no lower tread, so its depth is 0. The lengths are 400, 300 +
            // 400 = 700 and 2 * 300 + 400 = 1000.
            Step().params = {steps, 30, 0, L"L-50x50x6", 900, 500, steps ? 300.0 : 0.0, 400};
            const PlacementOutline outline = Dialog().Outline();
            m_drag.Data().point = point;
            (void)Steel3D_UpdatePlacementPreview(m_drag.Data(), corner, angleDeg, outline);
            auto* preview = host::Cast<host::Polyline>(m_drag.Data().entities[0]);
            ASSERT_NE(preview, nullptr);
            // The stool's footprint: its outline from the origin, turned about the origin.
            const host::Point3d origin = Steel3D_PlacementOrigin(point, corner, angleDeg, outline);
            const double a = angleDeg * 3.141592653589793 / 180;
            // The stool's own length and width, as its model lays them out.
            const double L = StoolLength(Step().params), W = Step().params.widthMm;
            const host::Point2d local[4] = {{0, 0}, {L, 0}, {L, W}, {0, W}};
            for (const host::Point2d& p : local) {
                const double x = origin.x + p.x * std::cos(a) - p.y * std::sin(a);
                const double y = origin.y + p.x * std::sin(a) + p.y * std::cos(a);
                // The order of the preview's vertices is left open: a footprint corner passes when
                // one of the first four vertices lies within 1e-6 of it in both x and y.
                bool shown = false;
                for (int v = 0; v < 4; ++v) {
                    const host::Point2d q = *preview->Point2dAt(v);
                    shown = shown || (std::abs(q.x - x) < 1e-6 && std::abs(q.y - y) < 1e-6);
                }
                EXPECT_TRUE(shown) << "footprint corner " << x << "," << y;
            }
        }
    }
}

// The test sends no kill-focus notice after setting the texts, so the accept has to read the
// height field itself. It must take 1200 from there although the EL was set later.
TEST_F(StoolDragTest, AClickBuildsAStoolAtTheHeightFieldEvenWhenTheElWasEditedLast)
{
    ASSERT_TRUE(Dialog().Item(plot_ids::kHeight).SetText(L"1200"));
    ASSERT_TRUE(Dialog().Item(plot_ids::kEl).SetText(L"4700"));
    m_drag.Data().point = {5000, 5000, 0};
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 1) << "the drag goes on";
    const std::vector<host::ObjectId> stools = Stools();
    // Stops before stools[0] is read from an empty list, and prints the transcript to show what
    // the placement reported.
    ASSERT_EQ(stools.size(), 1u) << host::ToUtf8(host::Transcript::Get().Text());
    auto reference = host::OpenForRead<host::BlockReference>(stools[0]);
    // Base corner 0 at angle 0 puts the block's origin on the clicked point. The height field
    // supplies z, as the point's own z is 0.
    EXPECT_EQ(reference->Position().x, 5000);
    EXPECT_EQ(reference->Position().y, 5000);
    EXPECT_EQ(reference->Position().z, 1200);
    EXPECT_EQ(Dialog().m_dHeight, 1200);
}

TEST_F(StoolDragTest, EnterHidesTheWindowAndOpensTheStoolDialogAgain)
{
    // An accept with status -1 stands for Enter; the same message with the status left alone is a
    // click.
    m_drag.Data().status = -1;
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 0);
    ASSERT_EQ(StoolPlotDialog(), &Dialog()) << "hidden, kept for the next placement";
    EXPECT_FALSE(Dialog().Handle().IsVisible());
    EXPECT_EQ(m_drag.Length(), 0) << "the preview is removed";
    // The command is queued on the document and has not run yet when Notify returns.
    const auto& queued = host::DocumentManager::Get().Current()->PendingStrings();
    ASSERT_EQ(queued.size(), 1u);
    // rfind with start 0 can match only at the beginning, so this checks the prefix and leaves
    // open what follows the command name.
    EXPECT_EQ(queued.front().text.rfind(L"KX_3DSTEP", 0), 0u);
}

// Places a stool at 850, then queues two picks: a line, which gives no height, and a solid inside
// the stool, which must lead back to the height of the stool that holds it.
TEST_F(StoolDragTest, PickingATreadOfAPlacedStoolTakesItsHeightAndALineAsksAgain)
{
    ASSERT_TRUE(Dialog().Item(plot_ids::kHeight).SetText(L"850"));
    m_drag.Data().point = {0, 0, 0};
    ASSERT_EQ(Notify(DRAGMSG_ACCEPT), 1);
    ASSERT_EQ(Stools().size(), 1u);
    const host::ObjectId stool = Stools()[0];
    host::ObjectId tread;
    {
        auto reference = host::OpenForRead<host::BlockReference>(stool);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // Takes the first solid found in the stool's block. The scope closes the reference and the
        // block again before the window does its own picking.
        for (const host::ObjectId& id : block->EntityIds())
            if (tread.IsNull() &&
                host::Cast<host::Solid3d>(host::OpenForRead<host::Entity>(id).get()))
                tread = id;
    }
    ASSERT_FALSE(tread.IsNull());
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 5)));
    // Cleared to 0 so that the 850 expected below can only come from the pick.
    ASSERT_TRUE(Dialog().Item(plot_ids::kHeight).SetText(L"0"));
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(line)}});
    // A nested pick names the container first and the piece inside it second.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(stool), HandleOf(tread)}});
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the line was asked past";
    EXPECT_EQ(Dialog().Item(plot_ids::kHeight).Text(), L"850")
        << "the stool's height, not the tread's";
    EXPECT_EQ(Dialog().m_dHeight, 850);
    EXPECT_NE(host::Transcript::Get().Text().find(L"高さを設定する躯体要素を選択"),
              std::wstring::npos);
}

// The plain block stands at z 700, so a pick that used a block's position without looking for
// KX_STEEL would return 700.
TEST_F(StoolDragTest, APieceOfAPlainBlockGivesNoHeightAndASolidAloneItsTop)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"PLAIN"));
    }
    const host::ObjectId plain =
        Append(std::make_unique<host::BlockReference>(host::Point3d(0, 0, 700), block));
    // A value no pick here would yield: still finding -1 afterwards shows that a refused pick
    // leaves the output untouched.
    double height = -1;
    EXPECT_EQ(StoolHeightOfPick(plain, {}, height), HeightPick::NoId) << "a block picked whole";
    EXPECT_EQ(StoolHeightOfPick(plain, {plain}, height), HeightPick::NoId) << "no KX_STEEL";
    EXPECT_EQ(height, -1);

    std::optional<host::SolidRegion> region;
    // A closed square at z 200, extruded by 50, has its top at 250.
    const host::Polyline3d square({{0, 0, 200}, {100, 0, 200}, {100, 100, 200}, {0, 100, 200}},
                                  true);
    ASSERT_TRUE(Steel3D_RegionFromCurve(square, region));
    std::unique_ptr<host::Solid3d> solid;
    ASSERT_TRUE(Steel3D_ExtrudeRegion(*region, 50, solid));
    const host::ObjectId alone = Append(std::move(solid));
    EXPECT_EQ(StoolHeightOfPick(alone, {}, height), HeightPick::Read);
    EXPECT_NEAR(height, 250, 1e-9);
}

}  // namespace
}  // namespace step
