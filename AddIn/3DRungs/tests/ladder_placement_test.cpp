// The ladder's placement window as the placement drag drives it: the footprint follows the cursor
// from the base corner, turned by the angle; a click builds a ladder at the corner's origin, Ctrl
// moves the base corner on, Enter closes the window and opens the ladder dialog again; a typed
// angle is brought into a full turn; without a project the floor and EL stay off and the height
// text is both texts of every steel element.
#include "AddIn/3DRungs/placement/ladder_plot_dialog.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"

#include "host/base/modules.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

namespace pids = steel3d::plot_ids;
constexpr double kPlacePi = std::numbers::pi;

// Fixture that plays the drag by hand: a test fills m_drag's data and sends the drag messages
// straight to the window, so no drag loop runs. The placement and the ladder settings are shared
// by the whole process, which is why both SetUp and TearDown reset them.
class LadderPlacementTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        steel3d::SteelState& state = steel3d::Steel3D_State();
        // The settings path is set before the load, and the ladder's own values are assigned after
        // it, so nothing the load brings in can replace the numbers the tests count on.
        state.configIni = Text(SystemFolder() / "KxConfig.ini");
        rungs::LoadLadderSettings();
        rungs::LadderSettings& s = rungs::Ladder();
        s.side = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.support = {0, L"丸鋼", L"RBφ16", 16, 0};
        s.cage = {1, L"平鋼", L"FB50x6", 50, 6};
        // The shared steel state gets the same kind and member names as the ladder settings, so
        // the two agree on the profiles.
        state.side = {s.side.kindName, s.side.member};
        state.support = {s.support.kindName, s.support.member};
        state.cage = {s.cage.kindName, s.cage.member};
        // Four rungs: the first at 300, then three steps of 300 to 1200, and 1100 above that gives
        // rails 2300 high.
        s.rungCount = 4;
        s.bottomSpacing = 300;
        s.middleSpacing = 300;
        s.topSpacing = 1100;
        s.ladderWidth = 500;
        s.footprintWidth = 500;
        s.footprintDepth = 100;
        steel3d::RegisterPlotDialogBitmap(host::ThisModule());
        // Five vertices for a closed rectangle, the last one lying on the first again. All start
        // at 0,0, so any other position a test reads was written by a drag message. The polyline
        // has to be the first entity appended, as PreviewVertex reads entities[0].
        auto polyline = std::make_unique<host::Polyline>();
        for (int i = 0; i < 5; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 1);
        // The window is handed only the drag data, so the data must point back to the drag for the
        // preview to be reachable from there.
        m_drag.Data().drag = &m_drag;
        // A Ctrl key still held from an earlier test would turn a plain click into a change of
        // base corner.
        host::ReleaseAllKeys();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::ReleaseAllKeys();
        steel3d::ResetPlacement();
        rungs::ResetLadderSettings();
        rungs::ResetLadderCatalogues();
        SteelTest::TearDown();
    }
    // Creates the window and hands it to Placement(), which owns it from then on. The reference is
    // taken before the move, since the local pointer is null afterwards; it stays valid until the
    // placement lets the window go, as Enter makes it do.
    steel3d::CLadderPlotDlg& Open()
    {
        auto dialog = std::make_unique<rungs::CRungsPlotDlg>(&host::MainFrame());
        EXPECT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        steel3d::CLadderPlotDlg& ours = *dialog;
        steel3d::Placement().plotDlg = std::move(dialog);
        return ours;
    }
    // Setting the text is followed by the lost-focus notification a user would cause by leaving
    // the field. The code depends on the control: the angle is an edit, the height a combo box. A
    // failed ASSERT here leaves only this helper, and the calling test runs on.
    static void Type(steel3d::CLadderPlotDlg& dialog, int id, const std::wstring& text, int code)
    {
        ASSERT_TRUE(dialog.Item(id).SetText(text));
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    // The drag data travels as a pointer in the last message parameter. For an accept, the result
    // 1 keeps the drag going and 0 ends it.
    host::LResult Notify(steel3d::CLadderPlotDlg& dialog, host::MessageId id)
    {
        return host::Send(dialog.Handle(), id, 0, host::LParamFromPointer(&m_drag.Data()));
    }
    // The ladder references in model space.
    std::vector<host::ObjectId> Ladders()
    {
        // A ladder is recognised by its KX_STEEL data; a plain block reference without it is not
        // counted.
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (!reference->XData(L"KX_STEEL").empty())
                    found.push_back(id);
        return found;
    }
    // A missing polyline or vertex gives the point 0,0,0 instead of a null dereference, so the
    // test can report the failure and continue.
    host::Point3d PreviewVertex(int index)
    {
        auto* polyline = host::Cast<host::Polyline>(m_drag.Data().entities[0]);
        EXPECT_NE(polyline, nullptr);
        const auto point = polyline != nullptr ? polyline->PointAt(index) : host::Point3d();
        return point ? *point : host::Point3d();
    }
    CDrag m_drag;
};

// Compares x and y only; the height has checks of its own.
void ExpectNearPoint(const host::Point3d& got, double x, double y)
{
    EXPECT_NEAR(got.x, x, 1e-9);
    EXPECT_NEAR(got.y, y, 1e-9);
}

// Footprint W 500 by D 100, cursor at (1000, 1000).
TEST_F(LadderPlacementTest, TheFootprintFollowsTheBaseCornerAndAClickBuildsTheLadderAtItsOrigin)
{
    struct Case {
        const char* what;
        int corner;
        const wchar_t* angle;
        host::Point3d second;  // the preview's vertex 1
        host::Point3d origin;  // the ladder reference's x and y
    };
    // From the origin the corners lie at (0,0), (0,100), (500,100) and (500,0), and vertex 1 is
    // the corner before the base corner. For corner 2 the origin is offset by (-500,-100) from the
    // cursor, giving (500,900). Turned by 90 the offset becomes (100,-500), giving (1100,500).
    const Case cases[] = {
        {"corner 0: the cursor is the origin", 0, L"0", {1500, 1000, 0}, {1000, 1000, 0}},
        {"corner 1: the back of the first rail", 1, L"0", {1000, 900, 0}, {1000, 900, 0}},
        {"corner 2: the back of the second rail", 2, L"0", {500, 1000, 0}, {500, 900, 0}},
        {"corner 3: the front of the second rail", 3, L"0", {1000, 1100, 0}, {500, 1000, 0}},
        {"corner 0 turned 90: the width runs along +y", 0, L"90", {1000, 1500, 0}, {1000, 1000, 0}},
        {"corner 2 turned 90: the origin turned about the cursor",
         2,
         L"90",
         {1000, 500, 0},
         {1100, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steel3d::ResetPlacement();
        steel3d::CLadderPlotDlg& dialog = Open();
        Type(dialog, pids::kAngle, c.angle, host::notify::kEditKillFocus);
        // Set directly instead of by Ctrl-clicks, and after the reset, which would otherwise undo
        // it.
        steel3d::Placement().baseCorner = c.corner;
        m_drag.Data().point = {1000, 1000, 0};
        EXPECT_EQ(Notify(dialog, DRAGMSG_MOVE), 1);
        EXPECT_EQ(steel3d::Placement().dragRunning, 1);
        ExpectNearPoint(PreviewVertex(0), 1000, 1000);
        ExpectNearPoint(PreviewVertex(1), c.second.x, c.second.y);
        ExpectNearPoint(PreviewVertex(4), 1000, 1000);
        // The ladders of earlier cases stay in the drawing, so the click is judged by the increase
        // and the newest reference is the last one.
        const std::size_t before = Ladders().size();
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1) << "the drag goes on";
        const std::vector<host::ObjectId> ladders = Ladders();
        ASSERT_EQ(ladders.size(), before + 1);
        auto reference = host::OpenForRead<host::BlockReference>(ladders.back());
        ExpectNearPoint(reference->Position(), c.origin.x, c.origin.y);
        // The window holds the angle in degrees, the reference in radians: 90 becomes pi/2.
        EXPECT_NEAR(reference->RotationRad(), dialog.m_dAngle * kPlacePi / 180, 1e-12);
        EXPECT_EQ(steel3d::PlotDialog(), &dialog) << "open for the next ladder";
    }
}

TEST_F(LadderPlacementTest, TwoConfirmationsShowOnePlacementWindowAndSendTheDragEachTime)
{
    ASSERT_TRUE(steel3d::StartPlacement(&rungs::MakeLadderPlacementWindow, L"KX_3DRUNGS_DRAG"));
    steel3d::CLadderPlotDlg* first = steel3d::PlotDialog();
    ASSERT_NE(first, nullptr) << "the ladder's placement window";
    EXPECT_TRUE(first->Handle().IsVisible());
    EXPECT_EQ(first->Outline().width, 500);
    EXPECT_EQ(first->Outline().depth, 100);
    EXPECT_FALSE(first->Outline().stageArcs) << "a footprint, no stage";
    // A corner other than 0, so that the 0 expected after the second start can only come from that
    // start.
    steel3d::Placement().baseCorner = 2;
    ASSERT_TRUE(steel3d::StartPlacement(&rungs::MakeLadderPlacementWindow, L"KX_3DRUNGS_DRAG"));
    EXPECT_EQ(steel3d::PlotDialog(), first);
    EXPECT_EQ(steel3d::Placement().baseCorner, 0) << "each confirmation starts at corner 0";
    const auto& queued = host::DocumentManager::Get().Current()->PendingStrings();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued.front().text, L"KX_3DRUNGS_DRAG ");
    EXPECT_EQ(queued.back().text, L"KX_3DRUNGS_DRAG ");
}

TEST_F(LadderPlacementTest, FourCtrlClicksBringTheBaseCornerBackToZeroAndPlaceNothing)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    m_drag.Data().point = {1000, 1000, 0};
    (void)Notify(dialog, DRAGMSG_MOVE);
    // Ctrl is read from the key state, not from the message: the accept sent below is the same one
    // that builds a ladder without the key.
    host::PressKey(host::kVirtualKeyControl);
    for (int next : {1, 2, 3, 0}) {
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
        EXPECT_EQ(steel3d::Placement().baseCorner, next);
    }
    EXPECT_TRUE(Ladders().empty());
}

TEST_F(LadderPlacementTest, ATypedAngleIsBroughtIntoAFullTurnAndABadOneWarnsAndBecomesZero)
{
    struct Case {
        const wchar_t* typed;
        double angle;
        bool warned;
    };
    // -90 + 360 gives 270 and 450 - 360 gives 90; whole turns such as -720 end at 0, not 360.
    // 0.004 becomes exactly 0, while 359.5 keeps its fraction.
    const Case cases[] = {{L"-90", 270, false},     {L"450", 90, false}, {L"0.004", 0, false},
                          {L"359.5", 359.5, false}, {L"-720", 0, false}, {L"abc", 0, true}};
    steel3d::CLadderPlotDlg& dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // Starting from 45 shows that an expected 0 was really written by the handler.
        dialog.m_dAngle = 45;
        host::Transcript::Get().Clear();
        Type(dialog, pids::kAngle, c.typed, host::notify::kEditKillFocus);
        EXPECT_DOUBLE_EQ(dialog.m_dAngle, c.angle);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), c.warned ? 1u : 0u);
        if (c.warned)
            EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                      L"角度を正しく入力して下さい。　");
    }
}

TEST_F(LadderPlacementTest, EnterClosesTheWindowAndSendsTheLadderCommandAgain)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    // The handle is copied first because the accept destroys the window; the dialog reference must
    // not be used after it.
    const host::WindowHandle window = dialog.Handle();
    // Status -1 makes the accept message act as Enter, where otherwise it would build a ladder.
    m_drag.Data().status = -1;
    EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 0) << "the drag ends";
    EXPECT_EQ(steel3d::PlotDialog(), nullptr);
    EXPECT_FALSE(window.Exists());
    EXPECT_EQ(m_drag.Length(), 0) << "the preview is removed";
    const auto& queued = host::DocumentManager::Get().Current()->PendingStrings();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().text, L"KX_3DRUNGS ");
    EXPECT_TRUE(Ladders().empty());
}

TEST_F(LadderPlacementTest, WithoutAProjectFloorAndElAreOffAndEveryElementCarriesTheHeightTwice)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    EXPECT_FALSE(dialog.FloorList().Handle().IsEnabled());
    EXPECT_FALSE(dialog.ElList().Handle().IsEnabled());
    Type(dialog, pids::kHeight, L"1200", host::notify::kComboKillFocus);
    // The cursor's z is 0, so the 1200 found in the reference's z comes from the typed height.
    m_drag.Data().point = {0, 0, 0};
    ASSERT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
    const std::vector<host::ObjectId> ladders = Ladders();
    ASSERT_EQ(ladders.size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(ladders[0]);
    EXPECT_EQ(reference->Position().z, 1200);
    const host::CodedList data = reference->XData(L"KX_STEEL");
    ASSERT_GT(data.size(), 2u);
    // Item 0 is the application name, so the elements start at 1.
    for (std::size_t i = 1; i < data.size(); ++i) {
        const auto* element = std::get_if<std::wstring>(&data[i].value);
        ASSERT_NE(element, nullptr);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: two empty fields, then the height as the third and fourth.
        EXPECT_EQ(element->rfind(L"||1200|1200|", 0), 0u) << host::ToUtf8(*element);
    }
}

// The height pick-up of the drag's free function (the height button) and of the option "Z": the
// picked block's insertion height becomes the height, as a whole number in the list; any other
// option picks nothing; the drag goes on after the option.
TEST_F(LadderPlacementTest, TheFreeFunctionAndTheOptionZPickTheHeightFromAnObject)
{
    host::ObjectId block;
    {
        // The inner scope releases the block table, open for write, before the reference is
        // appended.
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BOX"));
    }
    const host::ObjectId box =
        Append(std::make_unique<host::BlockReference>(host::Point3d(10, 20, 1800.4), block));
    const std::wstring handle = host::OpenForRead<host::DbObject>(box)->GetHandle().ToText();
    struct Case {
        const char* what;
        host::MessageId message;
        const wchar_t* option;
        bool picks;
        host::LResult result;
    };
    const Case cases[] = {
        {"the height button's free function", DRAGMSG_FREE, L"", true, 0},
        {"the option Z", DRAGMSG_OPTION, L"Z", true, 1},
        {"another option", DRAGMSG_OPTION, L"X", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steel3d::ResetPlacement();
        steel3d::CLadderPlotDlg& dialog = Open();
        m_drag.Data().optionKeyword = c.option;
        // A pick is queued only where one is expected. The empty queue afterwards proves that it
        // was used.
        if (c.picks)
            host::InputQueue::Get().Push(host::PickByHandle{{handle}});
        EXPECT_EQ(Notify(dialog, c.message), c.result);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        // The text is rounded to 1800 while the number keeps 1800.4, and the placement takes the
        // unrounded number.
        EXPECT_EQ(dialog.m_strHeight, c.picks ? L"1800" : L"0");
        EXPECT_DOUBLE_EQ(dialog.m_dHeight, c.picks ? 1800.4 : 0);
        EXPECT_DOUBLE_EQ(rungs::CurrentLadderPlacement().height, c.picks ? 1800.4 : 0);
    }
}

}  // namespace
