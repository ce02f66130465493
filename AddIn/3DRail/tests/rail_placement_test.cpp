// The handrail's placement window and drag as the user meets them: the angle's check and turn
// buttons, the base corners Ctrl-clicks run through, the placed footprint equal to the preview for
// every base corner, the height pick-up from a placed handrail or a solid, and Enter reopening
// the parameter dialog.
#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/model/rail_layout.h"
#include "AddIn/3DRail/placement/rail_plot_dialog.h"
#include "AddIn/3DRail/placement/rail_plot_template.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/solids.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"

#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace rail {
namespace {

namespace fs = std::filesystem;
namespace pids = plot_ids;

// Drives the real placement window without a mouse loop: Notify sends a drag message that carries
// m_drag's data, Command sends a control's notification, and the tests then read the window, the
// shared placement state and the drawing. The rail and placement states outlive a test, so both
// are reset before and after each one.
class RailPlacementTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        ResetRail();
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        steel.catalogueFolder = L"C:\\kx\\Parts\\経路\\鋼材";
        steel.supportTemplate = Text(fs::path(KX_TEST_DATA_DIR) / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        steel.configIni = Text(SystemFolder() / "KxConfig.ini");
        RailParams& p = Rail().params;
        p.handrailMember = L"φ13";
        p.supportMember = L"φ13";
        // With all three legs above 0 the Ctrl-clicks can reach all four base corners; a test that
        // needs fewer sets its own legs.
        SetLegs(500, 1000, 500);
        p.upperHeightMm = 900;
        host::ReleaseAllKeys();
        // The angle test expects exactly one message box, so the transcript has to start empty.
        host::Transcript::Get().Clear();
        // Made after the reset, which would drop it, and checked at once because Dialog()
        // dereferences the pointer without a test of its own.
        steel3d::Placement().plotDlg = MakeRailPlotWindow();
        ASSERT_TRUE(steel3d::PlotDialog());
        ResetPreview(4);
    }
    void TearDown() override
    {
        host::ReleaseAllKeys();
        // A pick that a failed test left unread would otherwise answer the next test's prompt.
        host::InputQueue::Get().Clear();
        steel3d::ResetPlacement();
        ResetRail();
        SteelTest::TearDown();
    }
    static void SetLegs(double left, double middle, double right)
    {
        Rail().params.leftWidthMm = left;
        Rail().params.middleWidthMm = middle;
        Rail().params.rightWidthMm = right;
    }
    // Replaces the drag's entities by one polyline whose vertices all lie at (0, 0), so a shape
    // seen later can only come from a move message. release() gives the polyline up to the drag;
    // the test keeps no owner of it.
    void ResetPreview(int vertices)
    {
        m_drag.RemoveAll(1);
        auto polyline = std::make_unique<host::Polyline>();
        for (int i = 0; i < vertices; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 1);
        // The handler gets only the data, so the data has to lead back to the drag that holds the
        // preview.
        m_drag.Data().drag = &m_drag;
    }
    steel3d::CLadderPlotDlg& Dialog() { return *steel3d::PlotDialog(); }
    // Passes the live data, not a copy: set point or status first, then send. In these tests 1
    // means that the drag goes on; the height pick-up and Enter give 0.
    host::LResult Notify(host::MessageId id)
    {
        return host::Send(Dialog().Handle(), id, 0, host::LParamFromPointer(&m_drag.Data()));
    }
    // Packs the control's id and the notification code into one WPARAM, as Win32 does for
    // WM_COMMAND. SetText alone does not stand for the user leaving a field; the kill-focus code
    // sent here does.
    void Command(int id, int code)
    {
        (void)host::Send(Dialog().Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    // Finds the placed handrails by their KX_STEEL data, in the order in which model space lists
    // its entities. Lines, solids and references without that data are left out, so tests can add
    // such entities freely.
    std::vector<host::ObjectId> Handrails()
    {
        std::vector<host::ObjectId> placed;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (!reference->XData(L"KX_STEEL").empty())
                    placed.push_back(id);
        return placed;
    }
    // The text form of the handle, which is what a queued PickByHandle takes.
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    CDrag m_drag;
};

TEST_F(RailPlacementTest, LettersAsTheAngleAreRefusedAndThePreviousAngleStaysInUse)
{
    ASSERT_TRUE(Dialog().Item(pids::kAngle).SetText(L"45"));
    Command(pids::kAngle, host::notify::kEditKillFocus);
    ASSERT_TRUE(Dialog().Item(pids::kAngle).SetText(L"abc"));
    Command(pids::kAngle, host::notify::kEditKillFocus);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"角度を正しく入力して下さい。　");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
    // Field and member differ from here on: the text falls back to 0 while m_dAngle keeps the 45
    // accepted before.
    EXPECT_EQ(Dialog().Item(pids::kAngle).Text(), L"0");
    EXPECT_EQ(Dialog().m_dAngle, 45) << "the next placement uses the previous angle";
}

TEST_F(RailPlacementTest, TheLeftTurnButtonAddsAQuarterTurnKeptBelowAFullTurn)
{
    EXPECT_EQ(Dialog().Item(pids::kAngle).Text(), L"0") << "it opens at 0";
    // 300 + 90 = 390, less a full turn 30; 270 + 90 = 360, which has to become 0 and not stay 360.
    // The button writes one decimal, unlike the plain 0 shown at the start.
    for (const auto& [from, shown] : {std::pair{L"300", L"30.0"}, {L"270", L"0.0"}}) {
        SCOPED_TRACE(host::ToUtf8(from));
        ASSERT_TRUE(Dialog().Item(pids::kAngle).SetText(from));
        Command(pids::kAngle, host::notify::kEditKillFocus);
        Command(pids::kTurnLeft, host::notify::kButtonClicked);
        EXPECT_EQ(Dialog().Item(pids::kAngle).Text(), shown);
    }
}

TEST_F(RailPlacementTest, CtrlClicksRunThroughTheCornersTheLegsGive)
{
    struct Case {
        double left, middle, right;
        std::vector<int> order;
    };
    // Each order lists the base corner after each click, starting from corner 0 and ending there
    // again. The rule is not symmetric: the left leg alone gives 1, 0, but the right leg alone
    // runs through all four corners.
    const Case cases[] = {
        {500, 1000, 0, {1, 3, 0}}, {0, 1000, 500, {2, 3, 0}},      {0, 1000, 0, {2, 0}},
        {500, 0, 0, {1, 0}},       {500, 1000, 500, {1, 2, 3, 0}}, {0, 0, 500, {1, 2, 3, 0}},
    };
    m_drag.Data().point = {5000, 5000, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.middle) + " " +
                     std::to_string(c.right));
        SetLegs(c.left, c.middle, c.right);
        // Corner and keys are shared state, so each row resets them; a row that failed halfway
        // would otherwise shift the next one.
        steel3d::Placement().baseCorner = 0;
        host::ReleaseAllKeys();
        EXPECT_EQ(Notify(DRAGMSG_MOVE), 1);
        // Stays down for all clicks of the row, which is what makes them change the corner instead
        // of placing a handrail.
        host::PressKey(host::kVirtualKeyControl);
        for (int next : c.order) {
            EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 1);
            EXPECT_EQ(steel3d::Placement().baseCorner, next);
        }
    }
    EXPECT_TRUE(Handrails().empty()) << "Ctrl-clicks place nothing";
}

TEST_F(RailPlacementTest, BaseTwoAtAQuarterTurnPutsTheRightCornerOnTheClick)
{
    const host::Point3d click(2000, 1000, 0);
    const PlacementOutline outline = RailOutline(Rail().params);
    // The origin is the click less the turned corner: (2000 + 500, 1000 - 1000) = (2500, 0). The
    // two checks below add the turned corner again and must arrive at the click.
    const host::Point3d origin = Steel3D_PlacementOrigin(click, 2, 90, outline);
    // Corner 2 (M, L) = (1000, 500) of the block, turned by 90 degrees: (-500, 1000).
    EXPECT_NEAR(origin.x - 500, click.x, 1e-9);
    EXPECT_NEAR(origin.y + 1000, click.y, 1e-9);
}

TEST_F(RailPlacementTest, ForEveryBaseCornerThePlacedFootprintIsThePreview)
{
    const host::Point3d point(2000, 1000, 0);
    const double angleDeg = 30;
    ASSERT_TRUE(Dialog().Item(pids::kAngle).SetText(L"30"));
    Command(pids::kAngle, host::notify::kEditKillFocus);
    // Left and right legs differ in both sets, so an exchange of the two would show; the second
    // set also covers a missing left leg. The angle typed above serves all eight placements.
    for (const auto& legs : {std::array{500.0, 1000.0, 300.0}, std::array{0.0, 800.0, 400.0}}) {
        SetLegs(legs[0], legs[1], legs[2]);
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE(std::to_string(legs[0]) + ", corner " + std::to_string(corner));
            steel3d::Placement().baseCorner = corner;
            m_drag.Data().point = point;
            // The move comes first because it lays the preview out for the new legs and corner;
            // the click then places with the same point.
            ASSERT_EQ(Notify(DRAGMSG_MOVE), 1);
            const auto* preview = host::Cast<host::Polyline>(m_drag.Data().entities[0]);
            ASSERT_EQ(Notify(DRAGMSG_ACCEPT), 1) << "the drag goes on";
            const std::vector<host::ObjectId> placed = Handrails();
            ASSERT_FALSE(placed.empty());
            // Earlier handrails stay in the drawing, so the list grows from one to eight and the
            // newest is taken from its end.
            auto reference = host::OpenForRead<host::BlockReference>(placed.back());
            const double a = reference->RotationRad();
            EXPECT_NEAR(a, angleDeg * std::numbers::pi / 180, 1e-12);
            const auto corners = RailCorners(Rail().params);
            for (int v = 0; v < 4; ++v) {
                const host::Point3d& c = corners[v];
                // Turns the block's corner about the block origin and adds the insertion point,
                // using the angle read back from the reference. At 30 degrees a corner (1000, 0)
                // lands about (866.03, 500) from that point.
                const double x = reference->Position().x + c.x * std::cos(a) - c.y * std::sin(a);
                const double y = reference->Position().y + c.x * std::sin(a) + c.y * std::cos(a);
                const host::Point2d shown = *preview->Point2dAt(v);
                EXPECT_NEAR(shown.x, x, 1e-6) << "vertex " << v;
                EXPECT_NEAR(shown.y, y, 1e-6) << "vertex " << v;
            }
        }
    }
}

TEST_F(RailPlacementTest, PickingAPlacedHandrailTakesItsExactHeightAndShowsItWhole)
{
    // Neither a handrail nor a solid, so it is the pick that has to be refused.
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 5)));
    ASSERT_TRUE(Dialog().Item(pids::kHeight).SetText(L"1200.4"));
    Command(pids::kHeight, host::notify::kComboKillFocus);
    m_drag.Data().point = {0, 0, 0};
    ASSERT_EQ(Notify(DRAGMSG_MOVE), 1);
    ASSERT_EQ(Notify(DRAGMSG_ACCEPT), 1);
    ASSERT_EQ(Handrails().size(), 1u);
    const host::ObjectId handrail = Handrails()[0];
    // Back to 0, so that the 1200.4 found later can only come from the picked handrail.
    ASSERT_TRUE(Dialog().Item(pids::kHeight).SetText(L"0"));
    Command(pids::kHeight, host::notify::kComboKillFocus);
    // Two answers for one pick-up: the line is refused and the prompt asks again, then the
    // handrail is taken. An empty queue afterwards proves that both were read.
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(line)}});
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(handrail)}});
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the line was asked past";
    EXPECT_EQ(Dialog().Item(pids::kHeight).Text(), L"1200");
    // The field shows a whole number, but the member keeps the fraction; placing from the shown
    // text would lose 0.4.
    EXPECT_DOUBLE_EQ(Dialog().m_dHeight, 1200.4);
    EXPECT_NE(host::Transcript::Get().Text().find(L"高さを設定する手摺を選択"), std::wstring::npos);

    std::optional<host::SolidRegion> region;
    // A closed square at z = 200, extruded by 50, has its top at 250. Base and top differ, so a
    // height taken from the base would fail.
    const host::Polyline3d square({{0, 0, 200}, {100, 0, 200}, {100, 100, 200}, {0, 100, 200}},
                                  true);
    ASSERT_TRUE(Steel3D_RegionFromCurve(square, region));
    std::unique_ptr<host::Solid3d> solid;
    ASSERT_TRUE(Steel3D_ExtrudeRegion(*region, 50, solid));
    const host::ObjectId box = Append(std::move(solid));
    host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(box)}});
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_DOUBLE_EQ(Dialog().m_dHeight, 250) << "a solid's top";
}

TEST_F(RailPlacementTest, AClickPlacesAtTheHeightTypedInItsField)
{
    // No kill-focus is sent after the text, so the click itself has to read the field.
    ASSERT_TRUE(Dialog().Item(pids::kHeight).SetText(L"750"));
    m_drag.Data().point = {5000, 5000, 0};
    ASSERT_EQ(Notify(DRAGMSG_MOVE), 1);
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 1) << "the drag goes on";
    ASSERT_EQ(Handrails().size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(Handrails()[0]);
    EXPECT_EQ(reference->Position().z, 750);
    host::StringList lines;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(Handrails()[0], L"KX_STEEL", &lines, false), 0);
    ASSERT_FALSE(lines.empty());
    // rfind from position 0 matches only at the start of the text. The height is the third field
    // of the record, after two empty ones.
    EXPECT_EQ(lines[0].rfind(L"||750|", 0), 0u) << host::ToUtf8(lines[0]);
}

TEST_F(RailPlacementTest, AnotherProjectRebuildsTheFloorsAndKeepsTheHeight)
{
    // Drops the window made by SetUp: the new one has to open with the project files, the
    // configured store and the frame already in place.
    steel3d::ResetPlacement();
    const fs::path store = Folder() / "store";
    WriteFile(store / "ONE.prj",
              L"[PROJECT]\r\nNAME=ONE\r\n[KIKI-001]\r\nFLOOR=1F\r\n"
              L"ELEV=3500\r\n[KIKI-002]\r\nFLOOR=2F\r\nELEV=3000\r\n");
    WriteFile(store / "TWO.prj",
              L"[PROJECT]\r\nNAME=TWO\r\n[KIKI-001]\r\nFLOOR=1F\r\n"
              L"ELEV=4000\r\n[KIKI-002]\r\nFLOOR=2F\r\nELEV=4000\r\n"
              L"[KIKI-003]\r\nFLOOR=3F\r\nELEV=4000\r\n");
    WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
    const host::ObjectId frame = AppendFrame(L"ONE", L"1F");
    steel3d::Placement().plotDlg = MakeRailPlotWindow();
    steel3d::CLadderPlotDlg& dialog = Dialog();
    EXPECT_EQ(dialog.FloorList().Count(), 2);
    ASSERT_TRUE(dialog.Item(pids::kHeight).SetText(L"1200"));
    Command(pids::kHeight, host::notify::kComboKillFocus);
    // Kept for comparison, since rebuilding the floors must leave both the text and the choice of
    // the height list alone.
    const int heightChoice = dialog.HeightList().Selection();

    dialog.Refresh();
    EXPECT_EQ(dialog.FloorList().Count(), 2) << "the same project keeps its lists";

    SetFrameTexts(frame, L"TWO", L"1F");
    dialog.Refresh();
    EXPECT_EQ(dialog.FloorList().Count(), 3) << "another project's floors";
    EXPECT_EQ(dialog.Item(pids::kHeight).Text(), L"1200") << "the height stays";
    EXPECT_EQ(dialog.HeightList().Selection(), heightChoice);
    EXPECT_EQ(steel3d::Placement().projectName, L"TWO");

    // A frame with empty texts names no project. Floor and EL are then disabled, but the three
    // floors of TWO stay in the list.
    SetFrameTexts(frame, L"", L"");
    dialog.Refresh();
    EXPECT_FALSE(dialog.Item(pids::kFloor).IsEnabled());
    EXPECT_FALSE(dialog.Item(pids::kEl).IsEnabled());
    EXPECT_EQ(dialog.FloorList().Count(), 3) << "disabled, not emptied";
}

TEST_F(RailPlacementTest, EnterHidesTheWindowAndOpensTheParameterDialogAgain)
{
    // With this status the accept message stands for Enter instead of a click.
    m_drag.Data().status = -1;
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 0);
    ASSERT_EQ(steel3d::PlotDialog(), &Dialog()) << "hidden, kept for the next placement";
    EXPECT_FALSE(Dialog().Handle().IsVisible());
    EXPECT_EQ(m_drag.Length(), 0) << "the preview is removed";
    const auto& queued = host::DocumentManager::Get().Current()->PendingStrings();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().text.rfind(L"KX_3DRAIL", 0), 0u);
    // KX_3DRAIL is also the beginning of KX_3DRAIL_DRAG, so the check above would pass for either
    // command; this one rules the drag command out.
    EXPECT_EQ(queued.front().text.rfind(L"KX_3DRAIL_DRAG", 0), std::wstring::npos);
}

}  // namespace
}  // namespace rail
