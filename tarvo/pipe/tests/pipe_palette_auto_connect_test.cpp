// The pipe palette's part of the automatic connections: computed vertices replayed into the drag
// (height, bore, the connected parts as picks, the end of the list), the piece between two bends
// handed to the route edit, and a flanged part read as equipment while a route starts from it.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;
namespace ctl = duct::controls;

// Calls the palette's replay and its follow-up functions directly, without running a drawing
// command. Each test fills by hand what the connection would have left behind, such as the
// continuation record, the route parts or CDrag's list of automatic vertices, and then reads the
// palette, the drag and whatever was queued. The vertices, the notify functions, the interactive
// flag and the route edit preset are shared beyond a single test, so TearDown puts them back.
// NoMove only fills a notify slot, so that a test can see whether the slot was emptied.
void NoMove(dragdata*) {}

class PipeAutoConnectTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        OpenPalette();
        // The builder adds its parts to this document's database, so it is made after the base
        // set-up and released before the base tear-down.
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
        // The replay is handed only the drag data, so the data must point back to the drag whose
        // readout and point are checked.
        drag.Data().drag = &drag;
    }
    void TearDown() override
    {
        CDrag::ClearAuto();
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        pipePaletteInteractive = true;
        routeedit::ResetRouteEditPreset();
        pipes.reset();
        PipePaletteTest::TearDown();
    }
    // Reads the element name from the block record, not from the insert itself. A block without
    // that data gives an empty list.
    host::StringList ElementOf(host::ObjectId part)
    {
        const auto reference = host::OpenForRead<host::BlockReference>(part);
        return hostutil::XDataStrings(reference->BlockRecordId(), kKxElementApp)
            .value_or(host::StringList{});
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
    CDrag drag;
};

TEST_F(PipeAutoConnectTest, AReplayedVertexGivesThePaletteItsHeight)
{
    struct Case {
        // With different bores and no interactive flag, the vertex height is shifted by half the
        // difference of the outer sizes: (60 - 34) / 2 = 13. Mode 0 adds it (1013), mode 2
        // subtracts it (987) and mode 1 leaves 1000. Equal bores, the interactive flag or an end
        // row without its third column also leave the height as it came.
        const char* what;
        double z;
        const wchar_t* startBore;
        int savedMode;
        bool interactive;
        host::StringList endRow;
        std::wstring height;
    };
    // Outer sizes 34 (the palette's) and 60 (the end part's row): half the difference 13.
    const Case cases[] = {
        {"taken as it is", 1000.5, L"50", 0, false, {L"50", L"x", L"60"}, L"1000.5"},
        {"from the top between bores", 1000, L"25", 0, false, {L"50", L"x", L"60"}, L"1013"},
        {"from the bottom between bores", 1000, L"25", 2, false, {L"50", L"x", L"60"}, L"987"},
        {"from the centre", 1000, L"25", 1, false, {L"50", L"x", L"60"}, L"1000"},
        {"the palette's own connection", 1000, L"25", 0, true, {L"50", L"x", L"60"}, L"1000"},
        {"a row without its outer size", 1000, L"25", 0, false, {L"50", L"x"}, L"1000"},
        {"the palette's height already", 2500, L"25", 0, false, {L"50", L"x", L"60"}, L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list is static and a replay does not use up both vertices, so the rest of the
        // previous case would otherwise be replayed first.
        CDrag::ClearAuto();
        CDrag::AddAuto({0, 0, c.z}, {});
        // A second vertex keeps the replayed one from being the last, so what happens at the end
        // of the list stays out of this test.
        CDrag::AddAuto({100, 0, c.z}, {});
        CPipeView& palette = Palette();
        palette.m_strHeight = L"2500";
        palette.m_sizeRows = {{L"25", L"x", L"30"}, c.endRow};
        // Differs on purpose from the 30 in the 25 row. Taking the row's size would shift by 15
        // and give 1015 instead of 1013.
        palette.m_dSizeValue2 = 34.0;
        palette.m_continuation.startBore = c.startBore;
        palette.m_continuation.endBore = L"50";
        palette.m_continuation.savedTcbMode = c.savedMode;
        pipePaletteInteractive = c.interactive;
        CPipeView_ReplayAutoPoint(&drag.Data());
        EXPECT_TRUE(palette.m_bAutoVertex);
        EXPECT_EQ(drag.m_distEnabled, 0) << "the readout is off while vertices are replayed";
        EXPECT_EQ(palette.m_strHeight, c.height);
        // The list's choice is checked only where the height changes. A vertex at 2500 already
        // agrees with the palette.
        if (c.height != L"2500")
            EXPECT_EQ(Chosen(ids::kHeightList), c.height);
    }
}

TEST_F(PipeAutoConnectTest, AReplayedVertexTakesItsBoreAndTheConnectedPartsBecomePicks)
{
    // Both list entries are needed: without 50 the expected choice could not be made, and starting
    // from 15 makes the change visible.
    ASSERT_GE(ctl::FindExact(Control(ids::kSizeList), L"50"), 0);
    ASSERT_TRUE(Choose(ids::kSizeList, L"15"));
    const host::ObjectId start = pipes->Line({0, 0, 0}, {1, 0, 0});
    const host::ObjectId end = pipes->Line({0, 5, 0}, {1, 5, 0});
    CDrag::AddAuto({0, 0, 2500}, {});
    CPipeView& palette = Palette();
    // Equal to the vertex's height, so only the bore and the picks change here.
    palette.m_strHeight = L"2500";
    CPipeView::ContinuationRecord& record = palette.m_continuation;
    record.vertexBores = {L"50"};
    // Comes back below as the selection of the height reference list.
    record.savedTcbMode = 2;
    record.startPart = start;
    record.startPortCode = L"E";
    record.points[0] = {5, 6, 0};
    record.endPart = end;
    record.endPortCode = L"A";
    record.points[1] = {7, 8, 0};
    CPipeView_ReplayAutoPoint(&drag.Data());
    EXPECT_EQ(palette.m_strSize, L"50");
    EXPECT_EQ(Chosen(ids::kSizeList), L"50");
    EXPECT_EQ(ctl::Selection(Control(ids::kHeightReferenceList)), 2);
    // The list's only vertex is also its last: both parts are taken, the end part last.
    EXPECT_EQ(drag.Data().locate.ids, (host::ObjectIdList{start, end}));
    ASSERT_EQ(drag.Data().locate.points.size(), 2u);
    EXPECT_TRUE(drag.Data().locate.points[1].IsEqualTo(host::Point3d(7, 8, 0)));
    // The drag ends up on the end part's recorded point, not on the replayed vertex at 0,0.
    EXPECT_TRUE(drag.GetPoint().IsEqualTo(host::Point3d(7, 8, 0)));
    // Both parts are cleared once taken, so a further replay cannot pick them a second time.
    EXPECT_TRUE(record.startPart.IsNull());
    EXPECT_TRUE(record.endPart.IsNull());
    EXPECT_EQ(ctl::Selection(Control(ids::kRiserList)), 0) << "the end port is not vertical";
}

TEST_F(PipeAutoConnectTest, AfterTheLastVertexTheDragEndsOrTheUserGoesOnByHand)
{
    // No vertex is added, so both passes begin at the end of the list.
    for (const bool endAfter : {true, false}) {
        SCOPED_TRACE(endAfter ? "the record ends the drag" : "the user goes on");
        // Installed anew in each pass, so that both slots are filled before the replay decides
        // whether to empty them.
        CDrag::notifyFunc(&CPipeView_ReplayAutoPoint, &NoMove, nullptr, nullptr);
        // The drag's readout as the drawing command set it, with a snap angle of 30, then off.
        drag.DistEnabled(1, 30.0, 1, 50.0, 50.0, 1, nullptr, 1);
        // This call passes an angle of 0, yet 30 is expected after the replay in both passes.
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        // The Escape is recognised as the only pending string, so earlier ones have to go first.
        doc->PendingStrings().clear();
        Palette().m_continuation.endAfterReplay = endAfter;
        CPipeView_ReplayAutoPoint(&drag.Data());
        DragVoidFunc move = nullptr;
        DragVoidFunc ok = nullptr;
        CDrag::GetNotifyFunc(&move, &ok, nullptr, nullptr);
        // The Escape cancels what runs and leaves an empty line.
        const bool escaped =
            doc->PendingStrings().size() == 1 && doc->PendingStrings().front().text.empty();
        EXPECT_EQ(escaped, endAfter);
        // Going on by hand removes both callbacks and turns the readout on again. Ending the drag
        // leaves the callbacks in place and the readout off.
        EXPECT_EQ(move == nullptr && ok == nullptr, !endAfter);
        EXPECT_EQ(drag.m_distEnabled, endAfter ? 0 : 1);
        EXPECT_DOUBLE_EQ(drag.m_snapAngle, 30.0) << "the snap angle the drag had";
    }
}

TEST_F(PipeAutoConnectTest, ThePieceBetweenTheTwoBendsGoesToTheRouteEdit)
{
    const host::ObjectId before = pipes->Pipe({0, 0, 0}, {100, 0, 0}, L"2500");
    const host::ObjectId between = pipes->Pipe({100, 0, 0}, {100, 100, 0}, L"2500");
    // Starts 0.05 off the bend and must still match. The offset also tells it from the piece
    // before: its middle lies at y = (0.05 + 100) / 2 = 50.025 instead of 50.
    const host::ObjectId again = pipes->Pipe({100, 0.05, 0}, {100, 100, 0}, L"2500");
    const host::ObjectId elbow = pipes->Elbow({100, 100, 0}, {{100, 100, 0}, {150, 150, 0}});
    const host::ObjectId erased = pipes->Pipe({100, 0, 0}, {100, 100, 0}, L"2500");
    // The erased piece has the same ends as a matching one and comes last in the route, so it
    // would win if erased parts were not passed over.
    ASSERT_EQ(host::OpenForWrite<host::Entity>(erased)->Erase(), host::Status::Ok);
    struct Case {
        const char* what;
        const char* options;
        int kind;
        host::ObjectIdList route;
        host::Point3d bends[2];
        host::ObjectId handed;  // null: nothing handed over
        // Expected in the preset's firstMode: 1 without the option, 0 with PIPE_LEVEL_SPOT=ON. It
        // is compared only when a piece is handed over.
        int levelSpot;
    };
    const Case cases[] = {
        {"the last match, fittings and erased pieces passed",
         "",
         1,
         {before, between, again, elbow, erased},
         {{100, 0, 0}, {100, 100, 0}},
         again,
         1},
        {"the level spot off with PIPE_LEVEL_SPOT on",
         "PIPE_LEVEL_SPOT=ON",
         1,
         {before, between},
         {{100, 0, 0}, {100, 100, 0}},
         between,
         0},
        {"the points in the other order",
         "",
         1,
         {before, between},
         {{100, 100, 0}, {100, 0, 0}},
         {},
         0},
        {"another connection kind", "", 2, {before, between}, {{100, 0, 0}, {100, 100, 0}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.options);
        // Cases that hand nothing over expect an empty preset and no command, so the results of
        // the previous case are removed first.
        routeedit::ResetRouteEditPreset();
        (void)TakeSentCommands();
        CPipeView& palette = Palette();
        palette.m_nConnectionKind = c.kind;
        palette.m_routeParts = c.route;
        palette.m_bendPoints[0] = c.bends[0];
        palette.m_bendPoints[1] = c.bends[1];
        CPipeView_EditConnectPiece(palette);
        const routeedit::RouteEditPresetValues& preset = routeedit::RouteEditPreset();
        // A mode other than 0 marks the preset as filled.
        EXPECT_EQ(preset.mode != 0, !c.handed.IsNull());
        EXPECT_EQ(preset.object, c.handed);
        EXPECT_EQ(TakeSentCommands(), c.handed.IsNull()
                                          ? std::vector<std::wstring>{}
                                          : std::vector<std::wstring>{L"KX_ROOT_EDIT "});
        if (!c.handed.IsNull()) {
            EXPECT_EQ(preset.firstMode, c.levelSpot);
            EXPECT_NEAR(preset.point.y, c.handed == again ? 50.025 : 50.0, 1e-9);
        }
    }
}

TEST_F(PipeAutoConnectTest, AFlangedSlopeEndReadsAsEquipmentWhileTheRouteIsDrawn)
{
    struct Case {
        const char* what;
        const wchar_t* view;
        const wchar_t* flange;
        bool applies;
    };
    // Both conditions must hold: view 03 or 04, and a flange type other than "-".
    const Case cases[] = {
        {"a flanged slope end", L"03", L"JIS10K", true},
        {"the other slope end", L"04", L"JIS10K", true},
        {"a flange type of -", L"03", L"-", false},
        {"not a slope end", L"01", L"JIS10K", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = pipes->Fitting(L"RBL9", {0, 0, 0}, {{0, 0, 0}, {50, 50, 0}},
                                                   c.view, {{L"FGTP", c.flange}});
        const host::StringList element = ElementOf(part);
        // With an empty element the comparison after the restore would pass without proving
        // anything.
        ASSERT_FALSE(element.empty());
        CPipeView& palette = Palette();
        palette.m_pendingElementPart = {};
        EXPECT_EQ(CPipeView_TreatPartAsEquipment(palette, part), c.applies);
        // The name is replaced in the drawing itself, so the part has to be remembered in
        // m_pendingElementPart for the restore to find it.
        EXPECT_EQ(ElementOf(part), c.applies ? host::StringList{L"KK-001"} : element);
        EXPECT_EQ(palette.m_pendingElementPart, c.applies ? part : host::ObjectId{});
        // The drawing's end writes the name back.
        CPipeView_RestorePendingElement(palette);
        // Holds for the refused cases too: with no pending part the restore leaves the element as
        // it was.
        EXPECT_EQ(ElementOf(part), element);
    }
}

}  // namespace
}  // namespace tarvo::testing
