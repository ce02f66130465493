// The stage placement window as the drag and the user drive it: the outline at each base corner,
// Ctrl+clicks moving the corner on, a click building a stage from it at the window's height, the
// turn buttons and the typed angle and height with their checks, and the height picked from a
// solid or a structural member; Enter in the window keeps it.
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/placement/stage_plot_template.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

namespace plids = deck::plot_ids;
using deck::Stage;

// Plays the part of the drag: the tests put a point or status in m_drag's data and send the window
// the drag messages, then check the window's values, the shared placement state and the solids in
// model space. A result of 1 means the drag goes on.
class StagePlacementTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        deck::ResetStageSettings();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        deck::StageSettings& s = Stage();
        s.width = 3000;
        s.depth = 2000;
        // Decks() recognises a deck by this thickness, so the two must change together.
        s.thickness = 6;
        // A single level at 1500. A deck's underside is therefore expected at the window's height
        // + 1500 - 6.
        s.levelHeights = {1500, 0, 0, 0, 0};
        s.deckLayer = L"KX_STAGE";
        // The preview outline: four corners and a fifth vertex that repeats the first to close it.
        // All start at the origin, and the window is expected to move them on each drag message.
        // The drag takes the polyline over through release().
        auto polyline = std::make_unique<host::Polyline>();
        for (int i = 0; i < 5; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 1);
        // Messages carry a pointer to the data, not to the drag, so this link is how the window
        // reaches the drag.
        m_drag.Data().drag = &m_drag;
        // Keys, transcript and input queue are shared by the whole process. A Ctrl key left down
        // by an earlier test would turn a building click into a corner change.
        host::ReleaseAllKeys();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::ReleaseAllKeys();
        host::InputQueue::Get().Clear();
        steel3d::ResetPlacement();
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
    // The placement state owns the window, as it does in use, so that ending the placement can
    // close it. The reference is taken before the move and stays good because the dialog object
    // itself does not move; do not use it once the placement has ended.
    deck::CStagePlotDlg& Open()
    {
        auto dialog = std::make_unique<deck::CStagePlotDlg>(&host::MainFrame());
        EXPECT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        deck::CStagePlotDlg& ours = *dialog;
        steel3d::Placement().plotDlg = std::move(dialog);
        return ours;
    }
    host::LResult Notify(deck::CStagePlotDlg& dialog, host::MessageId id)
    {
        // The drag data travels as a pointer in the message, so the window sees whatever point and
        // status the test has just set.
        return host::Send(dialog.Handle(), id, 0, host::LParamFromPointer(&m_drag.Data()));
    }
    static void Command(deck::CStagePlotDlg& dialog, int id, int code)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    // Setting the text alone changes no value: the field is read when it loses the focus, so that
    // notice is sent too. The function returns void because ASSERT_TRUE needs it.
    static void Type(deck::CStagePlotDlg& dialog, int id, const std::wstring& text)
    {
        ASSERT_TRUE(dialog.Item(id).SetText(text));
        Command(dialog, id, host::notify::kEditKillFocus);
    }
    // The plan corners of each deck drawn, lower left first, and its underside.
    std::vector<std::pair<host::Extents3d, host::ObjectId>> Decks()
    {
        std::vector<std::pair<host::Extents3d, host::ObjectId>> decks;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            auto object = host::OpenForRead<host::DbObject>(id);
            // The height in z, exactly 6, picks the decks out from any other solids of the stage.
            if (const auto* solid = host::Cast<host::Solid3d>(object.get()))
                if (solid->GeomExtents()->Max().z - solid->GeomExtents()->Min().z == 6)
                    decks.emplace_back(*solid->GeomExtents(), id);
        }
        return decks;
    }
    CDrag m_drag;
};

TEST_F(StagePlacementTest, TheOutlineFollowsTheCursorFromItsBaseCornerAndIsTurnedByTheAngle)
{
    struct Case {
        // Numbered clockwise from the lower left: 0 lower left, 1 upper left, 2 upper right, 3
        // lower right. The outline starts at this corner, which lies on the cursor, and runs
        // counter-clockwise from it.
        int corner;
        double angle;
        // With a turn of 90 about the cursor, the corner at (3000, 2000) from it goes to (-2000,
        // 3000), so from (100, 200) it lands on (-1900, 3200).
        host::Point2d vertices[4];
    };
    const Case cases[] = {
        {0, 0, {{100, 200}, {3100, 200}, {3100, 2200}, {100, 2200}}},
        {1, 0, {{100, 200}, {100, -1800}, {3100, -1800}, {3100, 200}}},
        {2, 0, {{100, 200}, {-2900, 200}, {-2900, -1800}, {100, -1800}}},
        {3, 0, {{100, 200}, {100, 2200}, {-2900, 2200}, {-2900, 200}}},
        {0, 90, {{100, 200}, {100, 3200}, {-1900, 3200}, {-1900, 200}}},
    };
    deck::CStagePlotDlg& dialog = Open();
    for (const Case& c : cases) {
        // Corner and angle packed in one number: 3000 is corner 3 unturned, 90 is corner 0 turned
        // by 90.
        SCOPED_TRACE(c.corner * 1000 + static_cast<int>(c.angle));
        steel3d::Placement().baseCorner = c.corner;
        dialog.m_dAngle = c.angle;
        m_drag.Data().point = {100, 200, 0};
        EXPECT_EQ(Notify(dialog, DRAGMSG_MOVE), 1);
        // The first move also marks the drag as running and lets the window remember which drag it
        // serves.
        EXPECT_EQ(steel3d::Placement().dragRunning, 1);
        EXPECT_EQ(dialog.m_pDrag, &m_drag);
        const auto* outline = host::Cast<host::Polyline>(m_drag.At(0));
        ASSERT_NE(outline, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(outline->PointAt(i)->x, c.vertices[i].x, 1e-9) << i;
            EXPECT_NEAR(outline->PointAt(i)->y, c.vertices[i].y, 1e-9) << i;
        }
        EXPECT_NEAR(outline->PointAt(4)->x, c.vertices[0].x, 1e-9);
    }
}

TEST_F(StagePlacementTest, CtrlClicksMoveTheBaseCornerAndAClickBuildsTheStageFromIt)
{
    deck::CStagePlotDlg& dialog = Open();
    Type(dialog, plids::kHeight, L"300");
    m_drag.Data().point = {5000, 4000, 0};
    host::PressKey(host::kVirtualKeyControl);
    // The placement was reset in SetUp(), so the count starts from corner 0. The fourth step, back
    // to 0, comes after the build below.
    for (int next : {1, 2, 3}) {
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
        EXPECT_EQ(steel3d::Placement().baseCorner, next);
    }
    EXPECT_TRUE(Decks().empty()) << "a Ctrl+click builds nothing";
    host::ReleaseAllKeys();
    EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1) << "the drag goes on";
    auto decks = Decks();
    ASSERT_EQ(decks.size(), 1u);
    // Corner 3: the click is at the stage's lower right corner.
    EXPECT_EQ(decks[0].first.Min().x, 2000);
    // The stage extends 3000 to the left of the click at x 5000 and upward from y 4000.
    EXPECT_EQ(decks[0].first.Max().x, 5000);
    EXPECT_EQ(decks[0].first.Min().y, 4000);
    EXPECT_EQ(decks[0].first.Min().z, 300 + 1500 - 6) << "at the window's height";
    host::PressKey(host::kVirtualKeyControl);
    EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
    EXPECT_EQ(steel3d::Placement().baseCorner, 0) << "a fourth brings it back to lower left";
    EXPECT_EQ(deck::StagePlotDialog(), &dialog) << "still open for the next stage";
}

TEST_F(StagePlacementTest, TurnsAndTypedAnglesStayInAFullTurn)
{
    struct Case {
        const char* what;
        double before;
        int button;                  // 0: type instead
        const wchar_t* typed;
        // The value in use, brought into 0 up to 360: 270 + 90 gives 0, 0 - 90 gives 270, -450 +
        // 720 gives 270 and 725 - 720 gives 5.
        double angle;
        // The turn buttons rewrite the field with one decimal, a valid typed text stays as typed
        // even when the angle in use differs, and a bad one is replaced by 0.
        const wchar_t* text;
        bool warned;
    };
    const Case cases[] = {
        {"270 turned left", 270, plids::kTurnLeft, nullptr, 0, L"0.0", false},
        {"0 turned right", 0, plids::kTurnRight, nullptr, 270, L"270.0", false},
        {"-450 typed", 0, 0, L"-450", 270, L"-450", false},
        {"0.004 typed", 0, 0, L"0.004", 0, L"0.004", false},
        {"725 typed", 0, 0, L"725", 5, L"725", false},
        {"a letter typed", 90, 0, L"9O", 90, L"0", true},
    };
    deck::CStagePlotDlg& dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is shared by all cases, so the message boxes are cleared to count those of
        // one case.
        host::Transcript::Get().Clear();
        // Set directly, so the field may still show the text of the previous case until the step
        // below.
        dialog.m_dAngle = c.before;
        if (c.button != 0)
            Command(dialog, c.button, host::notify::kButtonClicked);
        else
            Type(dialog, plids::kAngle, c.typed);
        // The tolerance is far below 0.004, so that case passes only if the small angle is really
        // dropped to 0. After the bad text the angle must still be 90, although the field shows 0.
        EXPECT_NEAR(dialog.m_dAngle, c.angle, 1e-9);
        EXPECT_EQ(dialog.Item(plids::kAngle).Text(), c.text);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        // Must be an ASSERT, since the text check below indexes the first box.
        ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
        if (c.warned)
            EXPECT_EQ(boxes[0].text, L"角度を正しく入力して下さい。　");
    }
}

TEST_F(StagePlacementTest, ABadHeightWarnsShowsZeroAndTheLastValidHeightStaysInUse)
{
    deck::CStagePlotDlg& dialog = Open();
    // A negative height is valid and gives the test a value other than 0, so that keeping it can
    // be told from falling back to the 0 shown.
    Type(dialog, plids::kHeight, L"-250");
    EXPECT_EQ(dialog.m_dHeight, -250);
    Type(dialog, plids::kHeight, L"1.2.3");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"設置高さを正しく入力して下さい。　");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
    EXPECT_EQ(dialog.Item(plids::kHeight).Text(), L"0");
    EXPECT_EQ(dialog.m_dHeight, -250) << "kept as specified until a valid height is confirmed";
    m_drag.Data().point = {0, 0, 0};
    EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
    ASSERT_EQ(Decks().size(), 1u);
    // Built from the kept height and not from the 0 shown: -250 + 1500 - 6 = 1244.
    EXPECT_EQ(Decks()[0].first.Min().z, -250 + 1500 - 6);
}

TEST_F(StagePlacementTest, TheHeightButtonWithoutADragOnlySendsTheElevationCommand)
{
    deck::CStagePlotDlg& dialog = Open();
    // No drag message has been sent, so the window has no drag yet. The button then queues a
    // command for later instead of asking for an object at once.
    Command(dialog, plids::kPickHeight, host::notify::kButtonClicked);
    host::StringList queued;
    for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
        queued.push_back(pending.text);
    EXPECT_EQ(queued, (host::StringList{L"KX_3DDECK_GETELEV "}));
    // The queued command has not run, so the height is still the initial one.
    EXPECT_EQ(dialog.m_dHeight, 0);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"高さを設定する"), std::wstring::npos)
        << "nothing is picked";
}

TEST_F(StagePlacementTest, TheHeightIsPickedFromASolidOrAMemberAndOtherObjectsAreAskedAgain)
{
    auto model = host::SolidModel::Box(100, 100, 2500);
    ASSERT_TRUE(model);
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    // From Z 0 to 2500 whatever box the model makes.
    ASSERT_EQ(solid->TransformBy(host::Matrix3d::Translation({0, 0, -solid->GeomExtents()->Min().z})),
              host::Status::Ok);
    const host::ObjectId box = Append(std::move(solid));
    auto beam = std::make_unique<host::AecStructuralMember>();
    // The ends differ in height so that the test can tell them apart; 2700 is both the second end
    // and the higher one. With a section of 100 x 200, the result also shows that the height comes
    // from the axis and not from the member's upper face.
    ASSERT_EQ(beam->SetAxis({0, 0, 2000}, {1000, 0, 2700}), host::Status::Ok);
    ASSERT_EQ(beam->SetSection(100, 200), host::Status::Ok);
    const host::ObjectId member = Append(std::move(beam));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 5)));
    // Queued picks name their object by handle text, so the ids are turned into that form.
    auto handleOf = [](host::ObjectId id) {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    };
    deck::CStagePlotDlg& dialog = Open();
    // Both picks are queued before a single message: the line is turned down and the same request
    // goes on to the box. An empty queue afterwards proves that both were used.
    host::InputQueue::Get().Push(host::PickByHandle{{handleOf(line)}});
    host::InputQueue::Get().Push(host::PickByHandle{{handleOf(box)}});
    EXPECT_EQ(Notify(dialog, DRAGMSG_FREE), 0);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the line was asked past";
    // The top of the box is taken, not its base at 0.
    EXPECT_EQ(dialog.m_dHeight, 2500);
    EXPECT_EQ(dialog.Item(plids::kHeight).Text(), L"2500");

    host::InputQueue::Get().Push(host::PickByHandle{{handleOf(member)}});
    EXPECT_EQ(Notify(dialog, DRAGMSG_FREE), 0);
    EXPECT_EQ(dialog.m_dHeight, 2700) << "a member's end";
    EXPECT_EQ(dialog.Item(plids::kHeight).Text(), L"2700");

    host::InputQueue::Get().Push(host::EscapeKey{});
    // A marker that differs from the field's 2700. If a cancelled pick still wrote the window's
    // strings to its fields, 77 would appear.
    dialog.m_strHeight = L"77";
    EXPECT_EQ(Notify(dialog, DRAGMSG_FREE), 0);
    EXPECT_EQ(dialog.Item(plids::kHeight).Text(), L"2700") << "a cancel leaves the window";
}

// Enter in the window reads what was typed and leaves the window over the running drag.
TEST_F(StagePlacementTest, EnterInTheWindowKeepsItOpenWithTheTypedHeight)
{
    deck::CStagePlotDlg& dialog = Open();
    // No focus notice is sent here, unlike in Type(), so the text can be read only by the command
    // that follows.
    ASSERT_TRUE(dialog.Item(plids::kHeight).SetText(L"400"));
    // Enter reaches a dialog as its OK command, which would normally close it.
    Command(dialog, host::kIdOk, host::notify::kButtonClicked);
    EXPECT_EQ(deck::StagePlotDialog(), &dialog);
    EXPECT_TRUE(dialog.Handle().Exists());
    EXPECT_EQ(dialog.m_strHeight, L"400") << "the typed text is read";
    // Enter here must not be taken for Enter in the drag, which ends the placement and queues the
    // stage command.
    EXPECT_TRUE(host::DocumentManager::Get().Current()->PendingStrings().empty());
}

TEST_F(StagePlacementTest, EnterEndsThePlacementAndOpensTheStageDialogAgainEscOnlyEnds)
{
    {
        deck::CStagePlotDlg& dialog = Open();
        // Copied beforehand, because the dialog is no longer to be used once the message has ended
        // the placement.
        const host::WindowHandle window = dialog.Handle();
        // The same message reports a click or Enter; the status of -1 makes this one Enter, so no
        // stage may be built at the point.
        m_drag.Data().status = -1;
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 0);
        EXPECT_EQ(deck::StagePlotDialog(), nullptr);
        EXPECT_FALSE(window.Exists());
        EXPECT_EQ(m_drag.Length(), 0) << "the preview is removed";
        const auto& pending = host::DocumentManager::Get().Current()->PendingStrings();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_EQ(pending[0].text, L"KX_3DDECK ");
        EXPECT_TRUE(Decks().empty());
    }
    // The second half expects an empty list, so the command queued by the first must go.
    host::DocumentManager::Get().Current()->PendingStrings().clear();
    // Drops the window object kept from the first placement before another is opened.
    steel3d::Placement().retiredDlg.reset();
    deck::CStagePlotDlg& dialog = Open();
    const host::WindowHandle window = dialog.Handle();
    // No move was sent to this window, so the flag is set by hand; otherwise the check that a
    // cancel clears it would prove nothing.
    steel3d::Placement().dragRunning = 1;
    EXPECT_EQ(Notify(dialog, DRAGMSG_CANCEL), 0);
    EXPECT_EQ(steel3d::Placement().dragRunning, 0);
    EXPECT_EQ(deck::StagePlotDialog(), nullptr);
    EXPECT_FALSE(window.Exists());
    // Esc ends the placement in the same way but queues no command, so the stage dialog does not
    // come back.
    EXPECT_TRUE(host::DocumentManager::Get().Current()->PendingStrings().empty());
}

}  // namespace
