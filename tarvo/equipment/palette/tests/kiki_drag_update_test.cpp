// The placement drag on the real palette: the copies laid out in rows for the cursor, restyled
// without moving, the drawing of the other line mode, the magnification of the tooltip, a bound
// route piece taken as located, the notifications of cancel, "FL" and Tab, and the reference
// point of the variable part's outline drag.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/file_open_count.h"
#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <filesystem>
#include <functional>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// The tests run the palette that OpenKikiPalette returns, either through a whole drag fed from the
// input queue or by calling its handlers with a record made by hand. Palette and placement data
// are shared beyond one test, so TearDown resets both.
class KikiDragUpdateTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The part is written under the test installation before any palette opens. Open names it
        // by its C:\\kx path with the extension dxf, while the file itself is a kxf.
        WriteBytes(Installation() / "Parts" / "機器" / "ポンプ-01.kxf",
                   "H 0 0 100 50\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 100 0 0\r\n");
    }
    void TearDown() override
    {
        // The hook goes first, so that no scripted step can run while the palette closes. Palette
        // and placement data are reset before the base class takes down the drawing they may refer
        // to.
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // Opens the palette on the pump part. A test that changes the mode passes 1 for a route part;
    // the default is 0.
    CKikiDlg& Open(int mode = 0)
    {
        KikiPartRecord part;
        part.drawing = L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf";
        CKikiDlg* palette = equipment::OpenKikiPalette(part, mode, 0);
        EXPECT_NE(palette, nullptr);
        // Tests go on reading the palette's fields after the drag has ended, so it is told to
        // stay. The two section tests set this back to false to see it survive by other means.
        palette->m_handlers.staysOpen = true;
        return *palette;
    }
    static void Move(const host::Point3d& p) { host::InputQueue::Get().Push(host::CursorMove{p}); }
    // Runs the drag; each step runs when the drag waits and may queue the input of the next.
    void Drag(CKikiDlg& palette, std::vector<std::function<void()>> steps)
    {
        // The hook captures next and the steps by reference, which works because
        // StartPlacementDrag returns only when the drag is over and the hook is removed before
        // this function does. Waits beyond the last step do nothing.
        std::size_t next = 0;
        host::SetDragWaitHook([&] {
            if (next < steps.size())
                steps[next++]();
        });
        // Two moves are queued because one update does not finish the preview: when the number of
        // copies is new, the first update counts them and the next lays them out. The first step
        // thus finds copies in place.
        Move({0, 0, 0});
        Move({1, 1, 0});
        EXPECT_TRUE(palette.StartPlacementDrag(0, nullptr));
        // Expectations inside a step that never ran would pass unnoticed, so a drag that ends
        // early has to fail here.
        EXPECT_EQ(next, steps.size()) << "every step ran";
        host::SetDragWaitHook({});
    }
    // Reads the preview of the running drag, so it is called from within a step; with no drag it
    // returns an empty list. Guide lines and other previews that are not block references are
    // passed over.
    static std::vector<host::Point3d> Positions(CKikiDlg& palette)
    {
        std::vector<host::Point3d> positions;
        for (int i = 0; palette.m_drag != nullptr && i < palette.m_drag->Length(); ++i)
            if (auto* reference = host::Cast<host::BlockReference>(palette.m_drag->At(i)))
                positions.push_back(reference->Position());
        return positions;
    }
};

// Copies are numbered from 0 and fill a row before the next begins. With three to a row, copy 2 is
// at column 2 of row 0, 2 * 500 = 1000 along, and copy 3 is at column 0 of row 1, 300 up.
TEST(KikiDragRules, CopiesRunInRowsTurnedAndTheTooltipGivesTheMagnification)
{
    EXPECT_TRUE(equipment::CopyOffset(2, 3, 500, 300).IsEqualTo({1000, 0, 0}));
    EXPECT_TRUE(equipment::CopyOffset(3, 3, 500, 300).IsEqualTo({0, 300, 0}));
    EXPECT_TRUE(equipment::TurnOffsetPoint({500, 0, 0}, 90).IsEqualTo({0, 500, 0}));
    EXPECT_EQ(equipment::MagnificationOfToolTip(L"名称：A   倍率：2.5   高さ：1"), 2.5);
    // The two texts differ only in the field after the magnification: a value that ends the text
    // is not read.
    EXPECT_EQ(equipment::MagnificationOfToolTip(L"名称：A   倍率：2.5"), std::nullopt);
    EXPECT_EQ(equipment::MagnificationOfToolTip(L""), std::nullopt);

    const host::StringList fields = {L"複線", L"1", L"複線", L"SDNM", L"ABC"};
    // The switch to double lines looks up SDNM and puts its value in place of the name before the
    // hyphen, so XYZ-02 becomes ABC-02. Folder, number and extension are kept.
    EXPECT_EQ(equipment::SwitchedLineDrawing(L"C:\\p\\XYZ-02.dxf", fields, 1),
              L"C:\\p\\ABC-02.dxf");
    EXPECT_EQ(equipment::SwitchedLineDrawing(L"C:\\p\\XYZ-02.dxf", fields, 0),
              L"C:\\p\\XYZ-02.dxf")
        << "no SSNM: the path stays";
}

// Copy 4 is at column 1 of row 1, an offset of (500, 300). Turned by 90 degrees that is (-300,
// 500), which from the cursor at (1000, 1000) gives (700, 1500), the fifth wanted point.
TEST_F(KikiDragUpdateTest, SixCopiesFollowTheCursorInRowsOfThreeTurnedBy90Degrees)
{
    CKikiDlg& palette = Open();
    std::vector<host::Point3d> seen;
    const auto type = [&] {
        // As typed into the palette's fields while the part hangs on the cursor.
        for (const auto& [id, text] : {std::pair{equipment::kiki::kCountFrontEdit, L"3"},
                                       std::pair{equipment::kiki::kCountDepthEdit, L"2"},
                                       std::pair{equipment::kiki::kPitchFrontEdit, L"500"},
                                       std::pair{equipment::kiki::kPitchDepthEdit, L"300"},
                                       std::pair{equipment::kiki::kAngleEdit, L"90"}})
            EXPECT_TRUE(palette.Item(id).SetText(text));
        // Setting the edit texts does not change the palette's fields; this transfer does. The
        // move after it gives the drag an update in which it can see the new counts.
        EXPECT_TRUE(palette.TransferData(true));
        Move({500, 500, 0});
    };
    // Three steps are needed: the update after typing deals with the changed number of copies, the
    // one at (1000, 1000) lays them out, and the last step reads them.
    Drag(palette, {type, [&] { Move({1000, 1000, 0}); }, [&] { seen = Positions(palette); }});
    ASSERT_EQ(seen.size(), 6u);
    const host::Point3d want[] = {{1000, 1000, 0}, {1000, 1500, 0}, {1000, 2000, 0},
                                  {700, 1000, 0},  {700, 1500, 0},  {700, 2000, 0}};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(seen[i].IsEqualTo(want[i])) << i << ": " << seen[i].x << "," << seen[i].y;
}

// The rectangle runs from the stored first corner (0, 0) to the cursor at (400, 200), and its four
// lines follow one another, each starting where the previous one ended.
TEST_F(KikiDragUpdateTest, TheRectangleOfABatchPlacementShowsItsEdgesToTheCursor)
{
    CKikiDlg& palette = Open();
    std::vector<std::pair<host::Point3d, host::Point3d>> guides;
    const auto pickFirstCorner = [&] {
        palette.m_operation = 4;  // "一括"
        // Reset comes before the corner is stored, as it would otherwise wipe it. The state is set
        // by hand in place of a click on the first corner.
        palette.m_layoutRect.Reset();
        palette.m_layoutRect.points[0] = {0, 0, 0};
        palette.m_layoutRect.crossCount = 1;  // the first corner is taken
        Move({400, 200, 0});
    };
    const auto look = [&] {
        // The ends are copied as values, since the lines belong to the drag and follow the cursor
        // to (500, 300) on the move queued below.
        for (int i = 0; i < palette.m_drag->Length(); ++i)
            if (auto* line = host::Cast<host::Line>(palette.m_drag->At(i)))
                guides.emplace_back(line->Start(), line->End());
        Move({500, 300, 0});
    };
    // The same move is sent twice, so the lines are read after a second update at that place. The
    // empty last step makes Drag check that it still waits for input after the guides were read.
    Drag(palette, {pickFirstCorner, [] { Move({400, 200, 0}); }, look, [] {}});
    ASSERT_EQ(guides.size(), 4u);
    const std::pair<host::Point3d, host::Point3d> want[] = {
        {{0, 0, 0}, {400, 0, 0}},
        {{400, 0, 0}, {400, 200, 0}},
        {{400, 200, 0}, {0, 200, 0}},
        {{0, 200, 0}, {0, 0, 0}}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(guides[i].first.IsEqualTo(want[i].first) &&
                    guides[i].second.IsEqualTo(want[i].second))
            << i << ": " << guides[i].first.x << "," << guides[i].first.y << " - "
            << guides[i].second.x << "," << guides[i].second.y;
}

// Edges are numbered from 0, and edge 1 is the one ending at the opposite corner. At stage 1 it
// ends at the cursor (40, 30); at stage 2 it runs from (100, 0) to the stored (100, 50) and the
// cursor no longer counts.
TEST(KikiLayoutGuides, TheOppositeCornerIsTheCursorAtStage1AndTheStoredCornerAtStage2)
{
    equipment::KikiLayoutRect rect;
    rect.points[0] = {0, 0, 0};
    rect.points[1] = {100, 50, 0};
    const auto edge = [&](int n, int stage) {
        return equipment::LayoutGuideEdge(rect, {40, 30, 0}, n, stage, 0);
    };
    ASSERT_TRUE(edge(1, 1));
    EXPECT_TRUE(edge(1, 1)->second.IsEqualTo({40, 30, 0}));
    ASSERT_TRUE(edge(1, 2));
    EXPECT_TRUE(edge(1, 2)->first.IsEqualTo({100, 0, 0}));
    EXPECT_TRUE(edge(1, 2)->second.IsEqualTo({100, 50, 0}));
    EXPECT_FALSE(edge(4, 1)) << "four edges";
    EXPECT_FALSE(edge(0, 0)) << "nothing before the first corner";
}

// The inserted piece shows the rule best: its definition runs from (0, 0) to (50, 50) and the
// insert is turned by 90 degrees more, yet the angle taken is 45 and not 135.
TEST_F(KikiDragUpdateTest, APendingAngleTakesTheLocatedLineOrRoutePiece)
{
    CKikiDlg& palette = Open();
    // The lambda limits the life of the write handle on the model space, so it is closed before
    // the route piece is inserted and the palette reads the line.
    const host::ObjectId line = [&] {
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *model->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 57.735, 0}));
    }();
    // A route piece whose definition runs at 45 degrees, inserted turned by a further 90: the
    // definition's direction counts.
    const host::ObjectId piece = Insert(
        MakeBlock(L"RT-045", List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{0, 0, 0}),
                                  On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{50, 50, 0}))),
        {0, 0, 0}, L"0", 1.5707963267948966);
    CDrag drag;
    dragdata record;
    record.drag = &drag;
    record.point = {10, 10, 0};
    (void)palette.OnDragUpdate(0, record);  // counts the copies
    (void)palette.OnDragUpdate(0, record);  // lays them out
    struct Case {
        host::ObjectId located;
        double angle;
    };
    for (const Case c : {Case{line, 30}, Case{piece, 45}}) {
        // The angle is cleared and the request raised in every row, because a successful pick
        // lowers the request again and would leave the second row with nothing to do.
        palette.m_pickedAngle = 0;
        palette.m_update.anglePending = true;
        record.locate.ids = {c.located};
        (void)palette.OnDragUpdate(0, record);
        // The line rises 57.735 over 100, which is about 29.99999 degrees. That it compares equal
        // to 30 shows the measured angle is rounded before it is stored.
        EXPECT_DOUBLE_EQ(palette.m_pickedAngle, c.angle);
        EXPECT_FALSE(palette.m_update.anglePending);
        EXPECT_EQ(palette.m_locate.locateMode, 3) << "the pick was offered as an object pick";
    }
    palette.m_update.anglePending = true;
    // With an empty list the request must survive, since an update comes with every cursor move
    // and the user may not have reached the line yet.
    record.locate.ids.clear();
    (void)palette.OnDragUpdate(0, record);
    EXPECT_TRUE(palette.m_update.anglePending) << "nothing located yet";
}

// The outline is 1000 by 400 and starts on its Q side, so the part sits at (0, 200), midway
// between the base and cornerQ, and not at the cursor. The point sent as text is (500, 400): half
// of 1000 and the full 400.
TEST_F(KikiDragUpdateTest, APartDrawnIntoAnOutlineSitsOnItsReferenceSideAndHandsOverItsPointOnce)
{
    CKikiDlg& palette = Open();
    // The outline state is shared and outlives the palette. The test fills in what drawing an
    // outline would have left there.
    auto& outline = equipment::KikiRectDrag();
    outline.base = {0, 0, 0};
    outline.cursor = {1000, 400, 0};
    outline.angle = 0;
    outline.cornerP = {1000, 0, 0};
    outline.cornerQ = {0, 400, 0};
    outline.qSide = true;
    outline.reference = {0, 200, 0};
    // These flags carry requests between the outline drag and the placement drag: outlinePicked
    // has the point sent, repeatRequest asks for another outline, and outlineRepeat remains set
    // for the command that draws it.
    auto& part = KikiPlacement().variablePart;
    CDrag drag;
    dragdata record;
    record.drag = &drag;
    record.point = {100, 100, 0};
    (void)palette.OnDragUpdate(0, record);  // counts the copies
    (void)palette.OnDragUpdate(0, record);  // lays them out
    (void)TakeSentCommands();
    part.outlinePicked = true;
    (void)palette.OnDragUpdate(0, record);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"500.000000,400.000000 "}))
        << "across the outline and half along it, for the drag to accept";
    auto* first = host::Cast<host::BlockReference>(drag.At(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Position().IsEqualTo({0, 200, 0}));
    EXPECT_NEAR(first->RotationRad(), 1.5707963267948966, 1e-9) << "toward the reference corner";
    // The cursor moves on, but no second point may be sent: the text is input for the drag, and
    // sending it on each update would accept the placement again.
    record.point = {200, 200, 0};
    (void)palette.OnDragUpdate(0, record);
    EXPECT_TRUE(TakeSentCommands().empty()) << "the point goes once";
    part.repeatRequest = true;
    (void)palette.OnDragUpdate(0, record);
    // The order matters: the cancel ends the running drag before the command for the next outline
    // starts.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"KX_KIKI_VARIABLE "}))
        << "a placed outline part draws the next outline";
    EXPECT_TRUE(part.outlineRepeat);
}

// A tower builder as the parametric-parts engine registers one: three blocks of one line each.
host::ObjectId g_towerBlock;
// The signature has no room for the block, so it is read from g_towerBlock, which the test must
// set before the first update. The caller receives ownership of the three references; 0 reports
// success.
int BuildTestTower(CKikiDlg&, std::unique_ptr<host::Entity>& body,
                   std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base)
{
    for (auto* block : {&body, &skirt, &base})
        *block = std::make_unique<host::BlockReference>(host::Point3d(), g_towerBlock);
    return 0;
}

// The number of previews is copies times three, so two copies give 6 and one gives 3. Removal has
// to work in whole groups, or parts of a tower would stay on the cursor.
TEST_F(KikiDragUpdateTest, ATowerCopyIsItsThreeBlocksStyledAsThePart)
{
    CKikiDlg& palette = Open();
    g_towerBlock = MakeBlock(L"KK-TOWER", List(On<host::Line>(L"0", host::Point3d{0, 0, 0},
                                                                host::Point3d{10, 0, 0})));
    palette.m_layer = L"機器";
    CDrag drag;
    dragdata record;
    record.drag = &drag;
    record.point = {10, 10, 0};
    // The first service answers true for any palette, which makes the ordinary pump part count as
    // a tower here.
    equipment::SetTowerPreviewServices(
        {[](const CKikiDlg&) { return true; }, &BuildTestTower});
    palette.m_countFront = 2;
    (void)palette.OnDragUpdate(0, record);
    EXPECT_EQ(drag.Length(), 6) << "two copies of three blocks";
    for (int i = 0; i < drag.Length(); ++i)
        EXPECT_EQ(drag.At(i)->Layer(), L"機器") << i;
    palette.m_countFront = 1;
    (void)palette.OnDragUpdate(0, record);
    EXPECT_EQ(drag.Length(), 3) << "the second copy's three blocks go";
    (void)palette.OnDragUpdate(0, record);  // lays the copy out
    ASSERT_EQ(drag.Length(), 3);
    // The three blocks share one copy's position. If each preview were placed as a copy of its
    // own, the second and third would be moved by the pitch.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(host::Cast<host::BlockReference>(drag.At(i))->Position().IsEqualTo({10, 10, 0}))
            << "the tower's blocks stand together: " << i;
    // The services are held outside the palette, so clearing them both ends the test's setup and
    // gives the state checked next, in which the builder answers -1 and leaves its three outputs
    // empty.
    equipment::SetTowerPreviewServices({});
    EXPECT_FALSE(equipment::IsTowerPart(palette)) << "without the engine no part is a tower";
    std::unique_ptr<host::Entity> body, skirt, base;
    EXPECT_EQ(equipment::KikiDlg_BuildTower(palette, body, skirt, base), -1);
    EXPECT_EQ(body, nullptr);
}

// Reading the part's drawing on each cursor move would make the drag slow, so the count of opened
// files must stay the same across a plain move.
TEST_F(KikiDragUpdateTest, AnOrdinaryUpdateOpensNoFile)
{
    CKikiDlg& palette = Open();
    std::uint64_t before = 0, after = 0;
    std::vector<host::Point3d> moved;
    Drag(palette, {[&] { Move({100, 100, 0}); },
                   [&] {
                       // The first count is taken in the second step, when the preview has been
                       // built, so files opened to build it do not enter the comparison.
                       before = host::FileOpenCount();
                       Move({200, 200, 0});
                   },
                   [&] {
                       after = host::FileOpenCount();
                       moved = Positions(palette);
                   }});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(moved[0].IsEqualTo({200, 200, 0}));
    EXPECT_EQ(after, before) << "the preview only moved";
}

// An update either restyles or moves. After the colour change the cursor is at (200, 200), but the
// copy stays where it was and shows colour 3; the next update takes it to (300, 300).
TEST_F(KikiDragUpdateTest, AColourChangeRestylesThePreviewWithoutMovingIt)
{
    CKikiDlg& palette = Open();
    std::vector<host::Point3d> before, restyled, after;
    int colour = -1;
    Drag(palette, {[&] { Move({100, 100, 0}); },
                   [&] {
                       before = Positions(palette);
                       // The field is changed directly, without a transfer from the controls. The
                       // drag has to notice the difference by itself on the next update.
                       palette.m_colourIndex = L"3";
                       Move({200, 200, 0});
                   },
                   [&] {
                       restyled = Positions(palette);
                       colour = palette.m_drag->At(0)->ColorIndex();
                       Move({300, 300, 0});
                   },
                   [&] { after = Positions(palette); }});
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(restyled.size(), 1u);
    EXPECT_TRUE(restyled[0].IsEqualTo(before[0])) << "the restyling update moves nothing";
    EXPECT_EQ(colour, 3);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0].IsEqualTo({300, 300, 0}));
}

// The table row is the one used in the rules test above: it has SDNM for double lines but no SSNM
// for single ones. Going to double turns XYZ-02 into ABC-02, and going back finds nothing and
// leaves ABC-02.
TEST_F(KikiDragUpdateTest, TheLineModeSwitchTakesTheTablesDrawingAndResetsTheMagnification)
{
    CKikiDlg& palette = Open();
    WriteBytes(Installation() / "Parts" / "機器" / "ポンプ.csv", "複線|1|複線|SDNM|ABC\r\n");
    palette.m_doubleLine = 0;
    KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\ポンプ.csv";
    std::wstring on, off;
    double scaleAfter = 0;
    Drag(palette, {[&] {
                       palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\XYZ-02.dxf";
                       // A magnification other than 1 is set so that the reset can be seen. It is
                       // read in the second step, after the first switch and before the switch
                       // back.
                       palette.m_scale = 3;
                       palette.m_doubleLine = 1;
                       Move({100, 100, 0});
                   },
                   [&] {
                       on = palette.m_partRecord.drawing;
                       scaleAfter = palette.m_scale;
                       palette.m_doubleLine = 0;
                       Move({200, 200, 0});
                   },
                   [&] { off = palette.m_partRecord.drawing; }});
    EXPECT_EQ(on, L"C:\\kx\\Parts\\機器\\ABC-02.dxf");
    EXPECT_EQ(off, on) << "no SSNM: the path stays";
    EXPECT_DOUBLE_EQ(scaleAfter, 1.0);
}

// The piece is bound before the drag starts and the single step queues no input, so contact 2 must
// come from the drag's first updates and not from a pick.
TEST_F(KikiDragUpdateTest, ABoundRoutePieceIsLocatedAtTheFirstUpdate)
{
    CKikiDlg& palette = Open(1);
    const host::ObjectId pipe = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    palette.m_locate.boundPiece = pipe;
    int located = -1;
    Drag(palette, {[&] { located = palette.m_contactKind; }});
    EXPECT_EQ(located, 2);
    EXPECT_FALSE(palette.m_locate.rebuildPreview);
}

// The request works as a toggle: one press queues the replacement when the drag is cancelled, a
// second press takes it back. The pending record carries the palette's layer, drawing and mode, so
// the command can run after the drag is gone.
TEST_F(KikiDragUpdateTest, EscapeAfterAReplaceRequestQueuesTheReplaceWithThePalettesChoice)
{
    struct Case {
        const char* name;
        int presses;
        bool queued;
    };
    const Case cases[] = {{"置 once", 1, true}, {"置 twice withdraws it", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKikiDlg& palette = Open();
        palette.m_layer = L"機器";
        // Both the document's queued strings and the pending replacement outlast a palette, so
        // each row starts by emptying them; otherwise the second row could find the first one's
        // request.
        doc->PendingStrings().clear();
        PendingReplacement() = {};
        Drag(palette, {[&] {
                           for (int i = 0; i < c.presses; ++i)
                               palette.RequestReplace(1);
                           // Whatever the presses queued is dropped, so the drag ends through the
                           // Esc key and the replace command found afterwards was sent by the
                           // cancel.
                           doc->PendingStrings().clear();
                           host::InputQueue::Get().Push(host::EscapeKey{});
                       }});
        const std::vector<std::wstring> sent = TakeSentCommands();
        const bool replaced =
            std::find(sent.begin(), sent.end(), L"KX_KIKI_REPLACE ") != sent.end();
        EXPECT_EQ(replaced, c.queued);
        EXPECT_EQ(PendingReplacement().pending, c.queued);
        if (c.queued) {
            EXPECT_EQ(PendingReplacement().layer, L"機器");
            EXPECT_EQ(PendingReplacement().drawing, L"C:\\kx\\Parts\\機器\\ポンプ-01.dxf");
            EXPECT_EQ(PendingReplacement().kind, 0);
        }
        // Closing the palette makes the next row open a new one, with no press counted yet.
        equipment::ResetKikiPalette();
    }
}

// Full-width characters are narrowed before the search, so both spellings of FL-150 give -150. A
// sign directly before the digits belongs to the number, text on either side is passed over, and a
// text without digits gives no value.
TEST(KikiFloorLevelText, TheFirstIntegerOfTheHalfWidthTextIsTheHeight)
{
    struct Case {
        const wchar_t* text;
        std::optional<int> level;
    };
    const Case cases[] = {
        {L"FL-150", -150},  {L"FL+100", 100},     {L"ＦＬ－１５０", -150},
        {L"FL", std::nullopt}, {L"床 2400 上", 2400}, {L"ﾃｽﾄ50", 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKikiDlg::FloorLevelOfText(c.text), c.level) << host::ToUtf8(c.text);
}

TEST_F(KikiDragUpdateTest, TheFlOptionTakesTheHeightOfAPickedText)
{
    CKikiDlg& palette = Open();
    auto text = std::make_unique<host::Text>();
    (void)text->SetTextString(L"FL-150");
    (void)text->SetPosition({500, 500, 0});
    auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const auto id = model->AppendEntity(std::move(text));
    ASSERT_TRUE(id);
    // The write handle is released before the option runs, since the palette has to open the
    // picked text itself.
    model = {};
    dragdata record;
    record.optionKeyword = L"FL";
    // The option prompts for a pick and reads it from the input queue, so the answer must be
    // waiting before the handler is called.
    host::InputQueue::Get().Push(host::PickByHandle{{id->GetHandle().ToText()}});
    EXPECT_EQ(palette.OnDragOption(record), 1);
    EXPECT_DOUBLE_EQ(palette.m_height, -150);
    record.optionKeyword = L"1";
    palette.m_height = 7;
    EXPECT_EQ(palette.OnDragOption(record), 1) << "another option goes on";
    EXPECT_DOUBLE_EQ(palette.m_height, 7);
}

// The grip alternates between 1 and 2 and does not reach 3, although there are three grip points.
// With any other count, here 2, the key is passed on with the same result 0 and no change.
TEST_F(KikiDragUpdateTest, TabTogglesTheGripOfAFlangeSetWithThreeGripPoints)
{
    CKikiDlg& palette = Open();
    palette.m_update.flangeSet = true;
    palette.m_gripCount = 3;
    palette.m_gripNo = 1;
    host::Message key{};
    key.id = host::msg::kKeyDown;
    // 0x09 is the virtual key code of Tab.
    key.wParam = 0x09;
    dragdata record;
    record.message = &key;
    EXPECT_EQ(palette.OnDragFilter(record), 0);
    EXPECT_EQ(palette.m_gripNo, 2);
    EXPECT_EQ(palette.OnDragFilter(record), 0);
    EXPECT_EQ(palette.m_gripNo, 1);
    palette.m_gripCount = 2;
    EXPECT_EQ(palette.OnDragFilter(record), 0);
    EXPECT_EQ(palette.m_gripNo, 1) << "two grip points: Tab changes nothing";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The signs of the drawn corner choose the side. Equal signs, as in (10, 5), give the side along Y
// with its middle at (0, 2.5) and qSide true; different signs, as in (10, -5), give the side along
// X with its middle at (5, 0).
TEST(KikiRectDrag, TheReferencePointIsTheMiddleOfTheSideTheOutlineStartsOn)
{
    struct Case {
        host::Point3d corner;
        host::Point3d reference;
        bool qSide;
    };
    const Case cases[] = {
        {{10, 5, 0}, {0, 2.5, 0}, true},
        {{-10, -5, 0}, {0, -2.5, 0}, true},
        {{10, -5, 0}, {5, 0, 0}, false},
        {{-10, 5, 0}, {-5, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner.x);
        // The drag state is shared, so each row starts from a reset one, whose base is the origin
        // the wanted points are measured from.
        equipment::ResetKikiRectDrag();
        dragdata record;
        record.point = c.corner;
        // The update stores the cursor and the accept derives the reference point from it, so the
        // accept needs an update before it.
        equipment::RectDragUpdate(&record);
        EXPECT_EQ(equipment::RectDragAccept(&record), 0);
        EXPECT_TRUE(equipment::KikiRectDrag().reference.IsEqualTo(c.reference))
            << equipment::KikiRectDrag().reference.x << "," << equipment::KikiRectDrag().reference.y;
        EXPECT_EQ(equipment::KikiRectDrag().qSide, c.qSide);
        EXPECT_EQ(equipment::KikiRectDrag().result, 0);
    }
    dragdata confirmed;
    // A status of -1 stands for Enter without a point. The handler still returns 0, so the caller
    // has to read result to tell the outcomes apart: 0 for a point, 2 for this case, 1 for a
    // cancel.
    confirmed.status = -1;
    EXPECT_EQ(equipment::RectDragAccept(&confirmed), 0);
    EXPECT_EQ(equipment::KikiRectDrag().result, 2) << "confirmed without a point";
    EXPECT_EQ(equipment::RectDragCancel(&confirmed), 0);
    EXPECT_EQ(equipment::KikiRectDrag().result, 1);
    equipment::ResetKikiRectDrag();
}

// Both calls return 1, so the number of previews is what shows the difference: 0 without an
// outline and 1 with one.
TEST_F(KikiDragUpdateTest, AfterAnOutlineTheDragsStartBuildsThePreviewAtOnce)
{
    CKikiDlg& palette = Open();
    CDrag drag;
    dragdata& record = drag.Data();
    record.drag = &drag;
    EXPECT_EQ(palette.OnDragStart(record), 1);
    EXPECT_EQ(drag.Length(), 0) << "no outline: the first cursor move builds it";
    equipment::KikiRectDrag().outlineDrawn = true;
    EXPECT_EQ(palette.OnDragStart(record), 1);
    EXPECT_EQ(drag.Length(), 1) << "the part is built before the cursor moves";
    // TearDown does not reset the outline state itself, and a flag left true would make the drags
    // of later tests build their preview at the start.
    equipment::ResetKikiRectDrag();
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The direction counts from the line's start to its end, so (0, 0) to (0, 100) gives 90. The
// handler returns 0 for a pick and for a cancel, and only the angle tells them apart.
TEST_F(KikiDragUpdateTest, KeywordFTakesTheBaseAngleOfAPickedLine)
{
    CKikiDlg& palette = Open();
    auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const auto id = model->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                                     host::Point3d{0, 100, 0}));
    ASSERT_TRUE(id);
    model = {};
    dragdata record;
    host::InputQueue::Get().Push(host::PickByHandle{{id->GetHandle().ToText()}});
    EXPECT_EQ(palette.OnDragFree(record), 0);
    EXPECT_DOUBLE_EQ(palette.m_pickedAngle, 90.0) << "from its start to its end";
    // A value that no pick in this test produces is stored, so an angle reset to 0 or measured
    // again would be noticed.
    palette.m_pickedAngle = 5;
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(palette.OnDragFree(record), 0);
    EXPECT_DOUBLE_EQ(palette.m_pickedAngle, 5.0) << "a cancelled pick changes nothing";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The drag sees a change of view as a difference between m_view and m_prevView. Without a route
// piece it puts view and turn back to 1 and 0; on a piece it keeps 2 and 90 and brings m_prevView
// up to 2. Either way the two agree afterwards.
TEST_F(KikiDragUpdateTest, AnotherViewIsTakenOnlyOnALocatedRoutePiece)
{
    struct Case {
        const char* name;
        bool onPiece;
        int view;
        double turn;
    };
    const Case cases[] = {{"no route piece: the view goes back", false, 1, 0},
                          {"on a route piece: the copies are built in the new view", true, 2, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKikiDlg& palette = Open(1);
        // Binding the piece before the drag lets its first update locate it, so it is in place
        // when the step changes the view.
        if (c.onPiece)
            palette.m_locate.boundPiece =
                builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
        int view = 0, applied = 0;
        // The start values match neither row, so a step that did not run cannot look like a
        // result.
        double turn = -1;
        Drag(palette, {[&] {
                           palette.m_prevView = 1;
                           palette.m_view = 2;
                           palette.m_prevTurnAngle = 0;
                           palette.m_turnAngle = 90;
                           Move({5, 5, 0});
                       },
                       [&] {
                           view = palette.m_view;
                           applied = palette.m_prevView;
                           turn = palette.m_turnAngle;
                       }});
        EXPECT_EQ(view, c.view);
        EXPECT_EQ(applied, c.view);
        EXPECT_DOUBLE_EQ(turn, c.turn);
        equipment::ResetKikiPalette();
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A copy is its body followed by four arrows, so two copies make 10 previews, index 1 is the first
// arrow of the first copy, and going down to one copy removes the last 5.
TEST_F(KikiDragUpdateTest, AnAirTerminalWithFourArrowsHoldsFivePreviewsPerCopy)
{
    WriteSupplyArrowDrawing();
    equipment::SetOutletPartBuilder(&TestOutletPart);
    CKikiDlg& palette = Open();
    int two = 0, one = 0;
    std::wstring arrowLayer;
    bool arrowBlockBack = false;
    // Typing alone does not reach the palette's fields, so each change of the count is followed by
    // a transfer, as in the six-copy test.
    const auto setCount = [&](const wchar_t* count) {
        EXPECT_TRUE(palette.Item(equipment::kiki::kCountFrontEdit).SetText(count));
        EXPECT_TRUE(palette.TransferData(true));
    };
    Drag(palette, {[&] {
                       palette.m_update.airTerminal.on = true;
                       palette.m_update.airTerminal.arrowOn = true;
                       setCount(L"2");
                       Move({100, 100, 0});
                   },
                   [&] {
                       two = palette.m_drag->Length();
                       arrowLayer = palette.m_drag->At(1)->Layer();
                       // The drag's removals erase the block of a removed preview.
                       auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
                       auto block =
                           host::OpenForWrite<host::BlockRecord>(*table->GetId(L"KXSKARROW1"));
                       // The table is closed before the block is erased, and the block handle is
                       // closed before the next update, which must be able to make the block
                       // again.
                       table = {};
                       (void)block->Erase();
                       block = {};
                       setCount(L"1");
                       Move({200, 200, 0});
                   },
                   [&] {
                       one = palette.m_drag->Length();
                       auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
                       arrowBlockBack = table->GetId(L"KXSKARROW1").HasValue();
                   }});
    // The builder is registered outside the palette and is taken out again as soon as the drag has
    // ended, ahead of the checks.
    equipment::SetOutletPartBuilder(nullptr);
    EXPECT_EQ(two, 10);
    EXPECT_EQ(arrowLayer, L"_KX_矢印");
    EXPECT_EQ(one, 5) << "the last five go";
    EXPECT_TRUE(arrowBlockBack) << "the arrow block is restored";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The same state goes through every call, and the tables are written between calls, so each call
// must look at the folder afresh. The first table together with the option turns the mode on; the
// second adds the side placement.
TEST_F(KikiDragUpdateTest, TheFoldersTablesMakeThePartAnAirTerminalWhenTheOptionIsOn)
{
    const std::wstring folder = L"C:\\kx\\Parts\\機器";
    equipment::KikiAirTerminal state;
    equipment::ReadAirTerminalMode(folder, true, state);
    EXPECT_FALSE(state.on) << "no table";
    WriteBytes(Installation() / "Parts" / "機器" / "制気口配置.csv", "A|1|B|C|D\r\n");
    equipment::ReadAirTerminalMode(folder, false, state);
    EXPECT_FALSE(state.on) << "the option is off";
    equipment::ReadAirTerminalMode(folder, true, state);
    EXPECT_TRUE(state.on);
    EXPECT_FALSE(state.sidePlacement);
    WriteBytes(Installation() / "Parts" / "機器" / "制気口側面配置.csv", "A|1|B|C|D\r\n");
    equipment::ReadAirTerminalMode(folder, true, state);
    EXPECT_TRUE(state.on);
    EXPECT_TRUE(state.sidePlacement);
    // The group size is the body plus its arrows: 1 + 4 = 5 by default, 1 + 1 = 2 with
    // arrowOnePlace at 1. The drag relies on it to map a preview index to its copy.
    state.arrowOn = true;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 5);
    state.arrowOnePlace = 1;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 2);
    // Settings other than 0 and 1 make no arrows: each copy is its body alone.
    state.arrowOnePlace = 2;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 1);
    state.arrowOnePlace = 0;
    state.arrowReturn = 2;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 1);
    state.arrowReturn = 1;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 5);
    // With the mode off the size is 1, even though arrowOn is still true from above.
    state.on = false;
    EXPECT_EQ(equipment::AirTerminalGroupSize(state), 1);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The filter is called by hand here, so the posted work can be watched step by step. The next test
// takes the same path through real cursor input.
TEST_F(KikiDragUpdateTest, MovingIntoTheLinkedSectionEndsTheDragAndRestartsTheCommandThere)
{
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* section = *made;
    SecPlanRecord record;
    record.plan = doc;
    record.sectionNames = {L"A"};
    record.sections = {section};
    CSecCtrl::RegisterPlan(record);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    CKikiDlg& palette = Open();
    // The palette would normally close with the drag. It has to outlive it here, because it
    // receives the activation message that starts the command in the other drawing.
    palette.m_handlers.staysOpen = false;
    KikiPlacement().restartCommand = L"KX_PIPE_OTHER";
    std::vector<std::wstring> ended;
    Drag(palette, {[&] {
        // The cursor enters the section drawing's view.
        host::Message move{};
        move.id = host::msg::kMouseMove;
        dragdata& data = palette.m_drag->Data();
        data.message = &move;
        data.messageDocument = section;
        EXPECT_EQ(palette.OnDragFilter(data), 0);
        // The record belongs to the drag and the message to this step, so the pointer is taken
        // back before the message goes out of scope.
        data.message = nullptr;
        // The cancel commands are sent from a posted message, so the posted queue is emptied
        // first. Taking them at once keeps them for the check; left in place, the drag would
        // consume them.
        while (host::DispatchPosted()) {
        }
        ended = TakeSentCommands();
    }});
    EXPECT_EQ(ended, (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    EXPECT_TRUE(palette.Handle().Exists()) << "the palette survives for the restart";

    // The section drawing becomes active: the command starts there.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    // Strings already waiting in the section drawing are dropped, so the single entry counted
    // below is the restarted command.
    section->PendingStrings().clear();
    EXPECT_EQ(host::Send(palette.Handle(), kKikiDocumentActivated, 1,
                         reinterpret_cast<host::LParam>(section)),
              0);
    ASSERT_EQ(section->PendingStrings().size(), 1u);
    EXPECT_EQ(section->PendingStrings().front().text, L"KX_PIPE_OTHER ");
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    // Only once.
    EXPECT_EQ(host::Send(palette.Handle(), kKikiDocumentActivated, 1, 0), 0);
    EXPECT_EQ(section->PendingStrings().size(), 1u);
    (void)CSecCtrl::RemoveDocument(doc);
    // The test's own drawing is made current again, as the base teardown expects to find it.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
}

// Nothing is called by hand: the drag's filter has to notice the foreign drawing, end the drag and
// keep the palette for the restart.
TEST_F(KikiDragUpdateTest, ACursorMovedIntoTheSectionViewEndsTheDragForTheRestartThere)
{
    auto made = host::DocumentManager::Get().New();
    ASSERT_TRUE(made);
    host::Document* section = *made;
    SecPlanRecord record;
    record.plan = doc;
    record.sectionNames = {L"A"};
    record.sections = {section};
    CSecCtrl::RegisterPlan(record);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    CKikiDlg& palette = Open();
    palette.m_handlers.staysOpen = false;
    KikiPlacement().restartCommand = L"KX_PIPE_OTHER";
    int waits = 0;
    Drag(palette, {[&] {
                       ++waits;
                       host::CursorMove into{{50, 50, 0}};
                       // The move names the section drawing by its title, which is how the input
                       // queue sends it to that drawing's view instead of the current one.
                       into.drawing = section->Title();
                       host::InputQueue::Get().Push(into);
                   },
                   [&] { ++waits; }});
    // The second wait shows that the drag went back to its loop after the move was queued, so the
    // move was really processed before the drag ended.
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(palette.m_update.restartDocument, section) << "the drag's filter saw the move";
    // Unlike in the test above, the commands are not taken out during the step, so the running
    // drag consumes both and none is left.
    EXPECT_TRUE(TakeSentCommands().empty()) << "both CANCELCMD went to the drag";
    EXPECT_TRUE(palette.Handle().Exists()) << "the palette survives for the restart";
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    // The section drawing's queue is emptied after the switch, so the one string found after the
    // activation message is the restart.
    section->PendingStrings().clear();
    EXPECT_EQ(host::Send(palette.Handle(), kKikiDocumentActivated, 1,
                         reinterpret_cast<host::LParam>(section)),
              0);
    ASSERT_EQ(section->PendingStrings().size(), 1u);
    EXPECT_EQ(section->PendingStrings().front().text, L"KX_PIPE_OTHER ");
    (void)CSecCtrl::RemoveDocument(doc);
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The rows are tried in order and a row that fails is passed over: the first names a module that
// is not loaded, the second an export that refuses, the third an export that does not exist. The
// fourth answers 0 and gives 1234.
TEST_F(KikiDragUpdateTest, TheFlOptionTakesTheHeightALoadedProxyModuleReads)
{
    UseSettingsText("区切り記号=|\nﾌﾟﾛｷｼ=proxy.csv");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    WriteBytes(Installation() / "System" / "proxy.csv",
               "GHO|KxNoSuchModule.arx|Kx_GetHeight\r\nGHO|KxHeightProxy.arx|Kx_Refuse\r\n"
               "GHO|KxHeightProxy.arx|Kx_NoSuchExport\r\nGHO|KxHeightProxy.arx|Kx_GetHeight\r\n");
    // The proxy module is loaded by the test because the option uses modules that are already
    // loaded and does not load them from the table.
    auto module = host::LoadModule(std::filesystem::path(KX_HEIGHT_PROXY_MODULE_PATH));
    ASSERT_TRUE(module) << module.error().message;
    CKikiDlg& palette = Open();
    auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const auto id = model->AppendEntity(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    ASSERT_TRUE(id);
    model = {};
    // A start value different from 1234 shows that the height was really replaced.
    palette.m_height = 300;
    dragdata record;
    record.optionKeyword = L"FL";
    host::InputQueue::Get().Push(host::PickByHandle{{id->GetHandle().ToText()}});
    EXPECT_EQ(palette.OnDragOption(record), 1);
    EXPECT_DOUBLE_EQ(palette.m_height, 1234) << "the first export answering 0 gave it";
    // One pick was queued and it has been used, so the module's answer ended the option without
    // asking for another object.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "no second prompt";
    (void)host::UnloadModule(*module);
}

// The picked line has no text to read a height from, and neither row helps: one names a module
// that is not loaded, the other has too few fields. The option therefore prompts again, and the
// height stays at 300.
TEST_F(KikiDragUpdateTest, TheFlOptionPassesOverAProxyRowOfAModuleNotLoaded)
{
    // The setting names the table by a path that leads out: only its file name in the system
    // folder is read.
    UseSettingsText("区切り記号=|\nﾌﾟﾛｷｼ=..\\..\\proxy.csv");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    WriteBytes(Installation() / "System" / "proxy.csv",
               "GHO|KxNoSuchModule.arx|Kx_GetHeight\r\nGHO|short\r\n");
    CKikiDlg& palette = Open();
    auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const auto id = model->AppendEntity(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    ASSERT_TRUE(id);
    model = {};
    palette.m_height = 300;
    dragdata record;
    record.optionKeyword = L"FL";
    // Two inputs are queued for two prompts: the pick answers the first and Esc the second.
    // Without the Esc the second prompt would have nothing to read.
    host::InputQueue::Get().Push(host::PickByHandle{{id->GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(palette.OnDragOption(record), 1) << "asked again, then cancelled";
    EXPECT_DOUBLE_EQ(palette.m_height, 300) << "no module gave a height";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the second prompt took the Esc";
}

}  // namespace
}  // namespace tarvo::testing
