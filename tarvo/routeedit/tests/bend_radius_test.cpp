// The bend-radius rework KX_REJOB5 over drawn pipe and wiring bends: the picked programmed elbow
// takes the radius chosen, 複数選択 changes only the programmed elbows of the window, the
// refusals (a fixed elbow, a sloped bend, a bend turned in 3D) leave the drawing as it was, and
// the repeat option runs the command again after a change only.
#include "tarvo/routeedit/rework/bend_radius.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tarvo/routeedit/tests/bend_radius_parts.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

namespace v = tarvo::routeedit::root_edit_value;
using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// The three refusal texts are compared as parts of the transcript.
// RefusedBendsLeaveTheDrawingAsItWas expects each of them exactly once, so a reworded prompt in
// the command has to be changed here too.
constexpr wchar_t kFixedElbowRefused[] = L"配管のRｴﾙﾎﾞｰか配線の曲がりを選択して下さい。";
constexpr wchar_t kSlopeRefused[] = L"勾配が無い経路を選択して下さい。";
constexpr wchar_t kTurnedIn3D[] = L"3D特殊振上げ経路は選択できません。";

// Each test draws its corners first, then queues the whole dialogue (pick, dialog answer,
// selection) and only then runs the command. The command takes its input from the queue, so the
// events must be pushed in the order in which it asks for them.
class BendRadiusTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "RSIZE_MODIFY=ON");
        pipes = std::make_unique<PipeRouteBuilder>(Db());
        // The tests search and count in the whole transcript, so it has to hold nothing from the
        // set-up.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // RefusedBendsLeaveTheDrawingAsItWas ends with its dialog answer still queued. Without
        // this call those events would be the first input of a later test.
        host::InputQueue::Get().Clear();
        // A relay left pending would let a later run take its bend from there instead of from the
        // queued pick.
        routeedit::ResetReworkRelay();
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    // A pipe run along x at row y: piece, elbow at 1000 turning up, piece; the elbow programmed
    // or a fixed part drawing. The elbow's id.
    host::ObjectId PipeCorner(double y, bool programmed, const std::wstring& slope = L"0")
    {
        // The slope goes to the first piece only. The elbow does not get it, so a test that needs
        // a sloped bend writes the S402 row on the elbow itself.
        const host::ObjectId first = pipes->Pipe({0, y, 0}, {950, y, 0}, L"1000", slope);
        // The ports lie 50 from the corner along each leg, exactly where the pieces end. For y =
        // 2000 they are (950, 2000) and (1000, 2050), and the second piece runs on to (1000,
        // 2900).
        const std::vector<Point3d> ports{{950, y, 0}, {1000, y + 50, 0}};
        const host::ObjectId elbow = PlaceTestElbow(*pipes, {1000, y, 0}, ports, programmed);
        const host::ObjectId second = pipes->Pipe({1000, y + 50, 0}, {1000, y + 900, 0}, L"1000");
        (void)pipes->Group(L"*", {first, elbow, second});
        // Only the pieces are remembered, not the elbow, because PieceBlocks compares the blocks
        // of the straight parts alone.
        straight.push_back(first);
        straight.push_back(second);
        return elbow;
    }
    // A pick on the elbow of the corner at row y.
    static void PickElbow(double y) { Pick(ElbowPickPoint({1000, y, 0})); }
    // Reads the records stored on the block that the part references, not those on the reference
    // itself. A part that cannot be opened and a block without such a record both give an empty
    // list.
    static host::StringList Records(host::ObjectId part, const wchar_t* app)
    {
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->ReferencedBlockId();
        return hostutil::XDataStrings(block, app).value_or(host::StringList{});
    }
    // The "R2:" row of the elbow's programmed-part record.
    static std::wstring RadiusRow(host::ObjectId elbow)
    {
        for (const std::wstring& row : Records(elbow, L"KX_PROG_PARTS"))
            if (row.starts_with(L"R2:"))
                return row;
        // The text cannot equal an "R2:" row, so an elbow without the row fails the comparison and
        // shows why.
        return L"(none)";
    }
    static void Pick(Point3d at) { host::InputQueue::Get().Push(host::PickAtPoint{at, 1.0}); }
    // Queues the dialog's two actions: the radius is set first, then the button is clicked. The
    // button decides what follows: kOk applies the radius, kRange goes on to a window selection,
    // which needs further events behind these, and kCancel ends without a change.
    static void Answer(const wchar_t* radius, int button)
    {
        auto& queue = host::InputQueue::Get();
        queue.Push(host::UiAction{.windowId = v::kTemplateId,
                                  .controlId = v::kRadiusCombo,
                                  .verb = host::UiVerb::Set,
                                  .value = std::wstring(radius)});
        queue.Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = button, .verb = host::UiVerb::Click});
    }
    static int Count(const wchar_t* text)
    {
        const std::wstring all = host::Transcript::Get().Text();
        int count = 0;
        // The search goes on one character behind each hit, so the loop ends once the last
        // occurrence is passed.
        for (std::size_t at = all.find(text); at != std::wstring::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }
    // Every block record the pieces reference: a redraw would make new ones.
    std::vector<host::ObjectId> PieceBlocks() const
    {
        // The ids come in drawing order, two per corner, so two calls can be compared directly. A
        // piece that cannot be opened is left out, which shortens the list and makes the
        // comparison fail as well.
        std::vector<host::ObjectId> blocks;
        for (const host::ObjectId piece : straight)
            if (auto reference = host::OpenForRead<host::BlockReference>(piece))
                blocks.push_back(reference->ReferencedBlockId());
        return blocks;
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    host::ObjectIdList straight;
};

// The row a programmed test elbow has before any change; finding it again means the elbow was not
// touched. Radii are stored with six decimals, so an answer of "150" is read back as
// "R2:150.000000".
constexpr wchar_t kDefaultRadius[] = L"R2:31.000000";

TEST_F(BendRadiusTest, ThePickedProgrammedElbowTakesTheRadiusChosen)
{
    const host::ObjectId elbow = PipeCorner(0, true);
    const host::ObjectId other = PipeCorner(3000, true);
    PickElbow(0);
    Answer(L"150", v::kOk);
    RouteEdit_ChangeBendRadius();
    EXPECT_EQ(RadiusRow(elbow), L"R2:150.000000");
    EXPECT_EQ(RadiusRow(other), kDefaultRadius) << "only the picked bend";
    EXPECT_TRUE(TakeSentCommands().empty()) << "no repeat without RSIZE_ROOT_EDIT_ROOP";
}

// The window reaches from y = -100 to 5000 and from x = -100 to 1200. The corner at row 4000 ends
// at 4900 and is therefore inside, so the fixed elbow is kept out by its kind and not by its
// place; the corner at 9000 is outside.
TEST_F(BendRadiusTest, SeveralBendsChangeOnlyTheProgrammedElbowsOfTheWindow)
{
    const host::ObjectId picked = PipeCorner(0, true);
    const host::ObjectId second = PipeCorner(2000, true);
    const host::ObjectId fixed = PipeCorner(4000, false);
    const host::ObjectId outside = PipeCorner(9000, true);
    // Read before the command runs, to compare the fixed elbow's attributes afterwards.
    const host::StringList fixedRecords = Records(fixed, L"KX_ATTR");
    PickElbow(0);
    Answer(L"100", v::kRange);
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-100, -100, 0}, {1200, 5000, 0}}});
    // The window alone does not end the selection; Enter does.
    host::InputQueue::Get().Push(host::EnterKey{});
    RouteEdit_ChangeBendRadius();
    EXPECT_EQ(RadiusRow(picked), L"R2:100.000000");
    EXPECT_EQ(RadiusRow(second), L"R2:100.000000");
    EXPECT_EQ(RadiusRow(outside), kDefaultRadius) << "outside the window";
    EXPECT_TRUE(Records(fixed, L"KX_PROG_PARTS").empty()) << "the fixed elbow stays one";
    EXPECT_EQ(Records(fixed, L"KX_ATTR"), fixedRecords);
    EXPECT_NE(host::Transcript::Get().Text().find(L"同時に変更する曲がり(R)を選択："),
              std::wstring::npos);
}

TEST_F(BendRadiusTest, TheSelectionKeepsOnlyBendsOfTheRouteKind)
{
    // Both corners lie in the window with their four straight pieces, yet only the programmed
    // elbow may remain.
    const host::ObjectId elbow = PipeCorner(0, true);
    (void)PipeCorner(2000, false);
    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-100, -100, 0}, {1200, 3000, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
    // The list starts with a null id, so the comparison below also shows that earlier contents are
    // replaced and not added to.
    host::ObjectIdList bends{host::ObjectId{}};
    EXPECT_EQ(RouteEdit_SelectBends(1, bends), 5100);
    EXPECT_EQ(bends, host::ObjectIdList{elbow});

    // The list still holds the elbow from the first call; a cancelled selection has to empty it
    // and return -5002 instead of 5100.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(RouteEdit_SelectBends(1, bends), -5002);
    EXPECT_TRUE(bends.empty());
}

// Each refusal changes nothing: the elbows keep their radius and the pieces their blocks.
TEST_F(BendRadiusTest, RefusedBendsLeaveTheDrawingAsItWas)
{
    const host::ObjectId fixed = PipeCorner(0, false);
    const host::ObjectId sloped = PipeCorner(2000, true, L"0.01");
    // The sloped bend: the elbow itself carries the slope of its run.
    host::StringList rows = AttributesOf(sloped);
    // The old S402 row is taken out first, so that the elbow has a single slope row with 0.01 in
    // its first field. The other attributes are written back with it.
    std::erase_if(rows, [](const std::wstring& row) { return row.starts_with(L"S402|"); });
    rows.push_back(L"S402|0.01|6|1|99|1|");
    ASSERT_EQ(hostutil::WriteXDataStrings(sloped, L"KX_ATTR", rows), hostutil::XDataWrite::Written);
    const host::ObjectId turned = PipeCorner(4000, true);
    ASSERT_EQ(hostutil::WriteXDataStrings(turned, L"KX_ROTATE3D", {L"1"}),
              hostutil::XDataWrite::Written);
    // Taken after the whole set-up, so that a difference can only come from the command.
    const std::vector<host::ObjectId> blocks = PieceBlocks();

    PickElbow(0);            // fixed: 904, asked again
    PickElbow(2000);         // sloped: 850, asked again
    PickElbow(4000);         // turned in 3D: 2025, the command ends
    // If one of the three bends were accepted, this answer would give it 150 and the radius checks
    // below would fail.
    Answer(L"150", v::kOk);  // never reached
    RouteEdit_ChangeBendRadius();
    EXPECT_EQ(Count(kFixedElbowRefused), 1);
    EXPECT_EQ(Count(kSlopeRefused), 1);
    EXPECT_EQ(Count(kTurnedIn3D), 1);
    EXPECT_TRUE(Records(fixed, L"KX_PROG_PARTS").empty());
    EXPECT_EQ(RadiusRow(sloped), kDefaultRadius);
    EXPECT_EQ(RadiusRow(turned), kDefaultRadius);
    EXPECT_EQ(PieceBlocks(), blocks);
    EXPECT_TRUE(TakeSentCommands().empty());
}

// The cases share one elbow and depend on their order: the first sets 150, and the later ones must
// leave it at that.
TEST_F(BendRadiusTest, TheRepeatOptionRunsTheCommandAgainAfterAChangeOnly)
{
    UseSettingsText("", "RSIZE_MODIFY=ON\nRSIZE_ROOT_EDIT_ROOP=ON");
    const host::ObjectId elbow = PipeCorner(0, true);
    struct Case {
        const char* what;
        int button;
        bool escapeAfter;  // the window selection (複数選択) or the pick after it cancelled
        bool sent;
    };
    // The first case changes the radius to 150; each later one asks for 100 and ends before.
    const Case cases[] = {
        {"changed", v::kOk, false, true},
        {"dialog cancelled", v::kCancel, false, false},
        {"selection cancelled", v::kRange, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool first = &c == &cases[0];
        PickElbow(0);
        // The later cases ask for 100, so a cancelled run that still applied its radius would
        // differ from the 150 expected below.
        Answer(first ? L"150" : L"100", c.button);
        if (c.escapeAfter)
            host::InputQueue::Get().Push(host::EscapeKey{});
        RouteEdit_ChangeBendRadius();
        EXPECT_EQ(RadiusRow(elbow), L"R2:150.000000");
        EXPECT_EQ(TakeSentCommands(),
                  c.sent ? std::vector<std::wstring>{L"KX_REJOB5 "} : std::vector<std::wstring>{});
        // Every queued event must have been used, otherwise the rest would be read by the next
        // case.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

// A bend picked in a section drawing and handed to the plan is taken without a pick.
TEST_F(BendRadiusTest, ABendRelayedFromASectionIsTakenWithoutAPick)
{
    const host::ObjectId elbow = PipeCorner(0, true);
    // This is the pending relay itself, not a copy, so filling its fields is all the handing over
    // needed.
    routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    relay.part = elbow;
    relay.point = {1000, 0};
    relay.routeKind = 1;
    relay.command = L"KX_REJOB5";
    Answer(L"150", v::kOk);
    RouteEdit_ChangeBendRadius();
    EXPECT_EQ(RadiusRow(elbow), L"R2:150.000000");
    // The multiple-selection prompt contains the same words, so this excludes that prompt as well
    // as the pick prompt.
    EXPECT_EQ(host::Transcript::Get().Text().find(L"曲がり(R)を選択"), std::wstring::npos);
    // The relay is emptied once taken; otherwise the next run would use the same bend again.
    EXPECT_TRUE(routeedit::PendingReworkRelay().part.IsNull());
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
}

TEST_F(BendRadiusTest, AWiringBendIsScaledToTheRadius)
{
    const std::wstring link = L"3|電灯コンセント|電灯|天井隠ぺい|VVF|";
    const auto linked = [&](host::ObjectId part) {
        // EXPECT is used here since an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        return part;
    };
    const std::vector<std::pair<std::wstring, std::wstring>> height{{L"S401", L"2400"}};
    const host::ObjectId first = linked(builder->Piece(L"RT-W", {0, 0, 0}, {900, 0, 0}, 3, height));
    const host::ObjectId bend =
        linked(builder->PartAt(L"RB-W", {1000, 0, 0}, {{900, 0, 0}, {1000, 100, 0}}, 3, height));
    const host::ObjectId second =
        linked(builder->Piece(L"RT-W", {1000, 100, 0}, {1000, 1500, 0}, 3, height));
    (void)builder->Group(L"*", {first, bend, second});
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(bend))
        definition = reference->BlockRecordId();
    {
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        ASSERT_TRUE(block);
        // In block coordinates, with the block at (1000, 0), the arc's centre is (900, 100) in the
        // drawing. From -90 to 0 degrees with radius 100 it joins (900, 0) to (1000, 100), the two
        // ports of the bend.
        auto arc = std::make_unique<host::Arc>(Point3d{-100, 100, 0}, host::Vector3d{0, 0, 1},
                                               100.0, -1.5707963267948966, 0.0);
        ASSERT_EQ(arc->SetLayer(L"0"), host::Status::Ok);
        ASSERT_TRUE(block->AppendEntity(std::move(arc)));
    }
    // The arc's middle at -45 degrees: 900 + 70.71 and 100 - 70.71.
    Pick({970.71067811865476, 29.289321881345245, 0});  // on the arc
    Answer(L"300", v::kOk);
    RouteEdit_ChangeBendRadius();
    // The definition is looked up again through the reference, so the check also holds if the bend
    // was given another block. Without an arc the value stays empty and the assertion fails.
    std::optional<double> radius;
    if (auto reference = host::OpenForRead<host::BlockReference>(bend))
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto arc = host::OpenForRead<host::Arc>(id))
                    radius = arc->Radius();
    ASSERT_TRUE(radius);
    EXPECT_NEAR(*radius, 300.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
