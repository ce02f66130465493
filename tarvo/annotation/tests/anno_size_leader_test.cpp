// Size leaders drawn from the editing context: the joined text of a two-point leader, the reversed
// order of a left-reading one, arrow marks on the nearer pieces, half arrows, stacked leaders,
// the parallel refusal, the leader records and their re-make after a scale change, and the
// add-in export with its bounds.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/leader_export.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/size_leader.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"

#include "host/db/dictionary.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/group.h"
#include "host/ui/transcript.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// Each test starts with three pieces already selected in the context, so it only has to add leader
// points and call DrawSizeLeader. The leader settings and the half arrow switch live outside the
// fixture and outlast a test, which is why both SetUp and TearDown put them back.
class SizeLeaderTest : public AnnoPlacementTest {
protected:
    // A fatal failure inside the base SetUp only returns from that function. The macro stops this
    // one too, before pipes are made in a drawing that was never set up.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        // Several tests lean on these defaults: the stacked leaders, for instance, expect the
        // default spacing of 4 and the default arrangement.
        annotation::Leader() = {};
        annotation::HalfArrowSwitch() = false;
        ResetAutoAnnoSettings();
        host::Transcript::Get().Clear();
        // The first argument is the y of the run. The pipes lie along x at y 0, 600 and 1200, so a
        // leader along y crosses them squarely and one along x is parallel to them.
        pipes = {Pipe(0, L"80"), Pipe(600, L"125"), Pipe(1200, L"150")};
        context.routeKind = 1;
        context.mode = 1;
        // The size text handed over with each piece is its S120 value with "A" behind it, so 80
        // becomes "80A". The context keeps it in a list parallel to the targets.
        for (const host::ObjectId pipe : pipes)
            ASSERT_TRUE(context.AddTarget(pipe, AttributeOf(pipe, L"S120") + L"A"));
    }
    void TearDown() override
    {
        annotation::Leader() = {};
        annotation::HalfArrowSwitch() = false;
        AnnoPlacementTest::TearDown();
    }

    // The lists keep the order in which LiveIds yields the entities. The stacked test depends on
    // that when it takes leaders[1] for the second leader drawn.
    struct Drawn {
        std::vector<host::ObjectId> leaders, texts, marks;
    };
    // Looks at model space alone, so texts lying inside the pieces' blocks are not counted. The
    // kind of an entity is found by trying to open it as each type in turn.
    Drawn InModelSpace()
    {
        Drawn drawn;
        for (const host::ObjectId id : LiveIds(ModelSpace())) {
            if (host::OpenForRead<host::Leader>(id))
                drawn.leaders.push_back(id);
            else if (host::OpenForRead<host::Text>(id) || host::OpenForRead<host::MText>(id))
                drawn.texts.push_back(id);
            else if (auto mark = host::OpenForRead<host::BlockReference>(id);
                     mark && mark->Layer() == L"_KX_引出線")
                drawn.marks.push_back(id);
        }
        return drawn;
    }
    // The opened leader is used without a check, so pass only ids taken from Drawn::leaders.
    std::vector<host::Point3d> VerticesOf(host::ObjectId leader)
    {
        return host::OpenForRead<host::Leader>(leader)->Vertices();
    }
    // A size text is single-line or multiline depending on the settings in force, and the two hold
    // their string under different calls. An id that is neither gives an empty string.
    std::wstring StringOf(host::ObjectId text)
    {
        if (auto single = host::OpenForRead<host::Text>(text))
            return single->TextString();
        auto lines = host::OpenForRead<host::MText>(text);
        return lines ? lines->Contents() : std::wstring();
    }
    // Tests take the last entry as the group just made, so they count on the dictionary listing a
    // new group at the end.
    std::vector<host::ObjectId> Groups()
    {
        std::vector<host::ObjectId> groups;
        auto dictionary = host::OpenForRead<host::Dictionary>(Db().GroupDictionaryId());
        for (const auto& [name, id] : dictionary->Entries())
            groups.push_back(id);
        return groups;
    }

    std::vector<host::ObjectId> pipes;
    // A successful DrawSizeLeader empties the targets in here, while a refused one keeps them. A
    // test that draws twice must therefore select again after a success.
    annotation::AnnoModifyContext context;
};

// The leader runs up x 2000 from y -200 to 1400 and crosses the pipes at 0, 600 and 1200. The pipe
// at 0 lies farthest from the end point, so its size opens the text.
TEST_F(SizeLeaderTest, TwoPointsJoinTheSizesAndMarkTheTwoNearerPieces)
{
    ASSERT_TRUE(context.AddLeaderPoint({2000, -200, 0}));
    ASSERT_TRUE(context.AddLeaderPoint({2000, 1400, 0}));
    // Counted before drawing, so that groups already in the drawing do not matter and only the
    // difference is tested.
    const std::size_t groupsBefore = Groups().size();
    // Remembers which block each piece refers to now. A different id after the call is the proof
    // that the piece was drawn again.
    std::vector<host::ObjectId> drawnBlocks;
    for (const host::ObjectId pipe : pipes)
        drawnBlocks.push_back(host::OpenForRead<host::BlockReference>(pipe)->BlockRecordId());
    ASSERT_EQ(DrawSizeLeader(context, 0, 1), 0);

    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.leaders.size(), 1u);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(StringOf(drawn.texts[0]), L"80A,125A,150A") << "farthest from the end first";
    EXPECT_EQ(drawn.marks.size(), 2u) << "the two nearer pieces";
    for (const host::ObjectId mark : drawn.marks)
        EXPECT_NEAR(host::OpenForRead<host::BlockReference>(mark)->Position().x, 2000, 1e-9);
    auto text = host::OpenForRead<host::Text>(drawn.texts[0]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Layer(), KXANNOSIZE_LAYER);
    // The text follows the leader, which points straight up: 90 degrees.
    EXPECT_NEAR(text->RotationRad(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right) << "two points: right-aligned";
    text.Close();
    // Lengthened past the crossings by four character widths and the text.
    const std::vector<host::Point3d> vertices = VerticesOf(drawn.leaders[0]);
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_NEAR(vertices[1].x, 2000, 1e-9);
    // The bound is -200 + 1200 + 800 = 1800, which lies beyond the picked end at 1400. A leader
    // that merely kept its picked points would fail here.
    EXPECT_GT(vertices[1].y, -200 + 1200 + 4 * 0.8 * 2.5 * 100);
    EXPECT_EQ(host::OpenForRead<host::Entity>(drawn.leaders[0])->Layer(), L"_KX_引出線");

    ASSERT_EQ(Groups().size(), groupsBefore + 1);
    auto group = host::OpenForRead<host::Group>(Groups().back());
    EXPECT_TRUE(group->IsSelectable());
    EXPECT_EQ(group->AllEntityIds().size(), 4u) << "leader, text and two marks";
    group.Close();

    // Every piece is drawn again without its own size note, the switches came back.
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        SCOPED_TRACE(i);
        auto reference = host::OpenForRead<host::BlockReference>(pipes[i]);
        EXPECT_NE(reference->BlockRecordId(), drawnBlocks[i]);
        // The size now stands at the leader, so a text on the size layer inside the new block
        // would show it a second time.
        for (const host::ObjectId id : LiveIds(reference->BlockRecordId()))
            if (auto note = host::OpenForRead<host::Text>(id))
                EXPECT_NE(note->Layer(), KXANNOSIZE_LAYER);
    }
    // These values are shared too. One left changed would alter how pieces are drawn afterwards,
    // outside this call.
    EXPECT_EQ(annotation::KeepBlockSwitch(), 0);
    EXPECT_EQ(tarvo::routeedit::HatchClipOff, 0);
    EXPECT_TRUE(AutoAnno_Settings().pipe.sizeEntry);
    EXPECT_TRUE(context.targets.empty());
}

// The third point lies left of the bend, so the last segment points to 180 degrees and a text
// along it would stand on its head. Turned by 180 degrees it reads from the far end back towards
// the bend, and the sizes must swap order to match.
TEST_F(SizeLeaderTest, ALeftReadingLeaderReversesTheOrderAndReadsLeftToRight)
{
    for (const host::Point3d& p : {host::Point3d(2000, -200, 0), host::Point3d(2000, 1400, 0),
                                   host::Point3d(1000, 1400, 0)})
        ASSERT_TRUE(context.AddLeaderPoint(p));
    // Keeps all sizes in one text although the leader has a bend. With the default arrangement
    // three points give stacked leaders instead, as the next test shows.
    annotation::Leader().arrangement = 1;
    ASSERT_EQ(DrawSizeLeader(context, 0, 1), 0);
    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(StringOf(drawn.texts[0]), L"150A,125A,80A");
    auto text = host::OpenForRead<host::Text>(drawn.texts[0]);
    EXPECT_NEAR(text->RotationRad(), 0.0, 1e-9) << "180 degrees less";
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right) << "left-reading, with a bend";
}

// Three points with the default arrangement give one leader and one text to each piece. The
// leaders form a ladder: each later one begins where the one before it bends.
TEST_F(SizeLeaderTest, StackedLeadersStartAtThePreviousBendWithoutArrowheads)
{
    for (const host::Point3d& p : {host::Point3d(2000, -200, 0), host::Point3d(2000, 1400, 0),
                                   host::Point3d(3000, 1400, 0)})
        ASSERT_TRUE(context.AddLeaderPoint(p));
    ASSERT_EQ(DrawSizeLeader(context, 0, 1), 0);
    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.leaders.size(), 3u);
    std::vector<std::wstring> strings;
    for (const host::ObjectId text : drawn.texts)
        strings.push_back(StringOf(text));
    EXPECT_EQ(strings, (std::vector<std::wstring>{L"80A", L"125A", L"150A"}));
    // Spacing 4 at 1:100, the shelf square to the segment before it.
    const std::vector<host::Point3d> second = VerticesOf(drawn.leaders[1]);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_TRUE(second[0].IsEqualTo({2000, 1400, 0}));
    // The spacing is 4 * 100 = 400 in the drawing, so the bends climb from 1400 to 1800 and then
    // to 2200.
    EXPECT_TRUE(second[1].IsEqualTo({2000, 1800, 0}));
    // Equal y at the bend and at the end is what makes the shelf square to the upright segment.
    // Its length is left open here.
    EXPECT_NEAR(second[2].y, 1800, 1e-9);
    const std::vector<host::Point3d> third = VerticesOf(drawn.leaders[2]);
    EXPECT_TRUE(third[0].IsEqualTo({2000, 1800, 0}));
    EXPECT_TRUE(third[1].IsEqualTo({2000, 2200, 0}));
    // Only the first leader starts at the pieces and carries the dot. The later ones start on
    // another leader's bend, where an arrowhead would point at nothing.
    EXPECT_EQ(host::OpenForRead<host::Leader>(drawn.leaders[0])->DimStyleName(), L"Leader$DOT");
    EXPECT_EQ(host::OpenForRead<host::Leader>(drawn.leaders[1])->DimStyleName(), L"Leader$NONE");
}

TEST_F(SizeLeaderTest, HalfArrowsFaceTheFirstSegment)
{
    // Both variants are defined before drawing, so the block name checked below shows which one
    // was chosen for the direction and not merely which one existed.
    ASSERT_TRUE(MakeHalfArrowBlock({0, 0, 0}, false));
    ASSERT_TRUE(MakeHalfArrowBlock({0, 0, 0}, true));
    annotation::HalfArrowSwitch() = true;
    annotation::Leader().arrowType = 3;
    // The points are given in the opposite order to the first test, so the first segment runs
    // downwards.
    ASSERT_TRUE(context.AddLeaderPoint({2000, 1400, 0}));
    ASSERT_TRUE(context.AddLeaderPoint({2000, -200, 0}));  // pointing down: 270 degrees
    ASSERT_EQ(DrawSizeLeader(context, 0, 1), 0);
    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.leaders.size(), 1u);
    auto leader = host::OpenForRead<host::Leader>(drawn.leaders[0]);
    EXPECT_EQ(leader->DimStyleName(), L"Leader$INTEGRAL");
    // DimVar gives an optional holding a variant, hence the check that it is set before the string
    // is taken out. std::get would throw if the variable held another type.
    const auto block = leader->DimVar(L"DIMLDRBLK");
    ASSERT_TRUE(block);
    EXPECT_EQ(std::get<std::wstring>(*block), L"_KX_Open30H");
    leader.Close();
    ASSERT_EQ(drawn.marks.size(), 2u);
    for (const host::ObjectId mark : drawn.marks) {
        auto reference = host::OpenForRead<host::BlockReference>(mark);
        // The marks on the other pieces must use the same half arrow as the leader's own head, or
        // the arrows along one leader would face different ways.
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        EXPECT_EQ(block->Name(), L"_KX_Open30H");
    }
}

TEST_F(SizeLeaderTest, NothingIsDrawnWithoutPiecesPointsOrAcrossAParallelPiece)
{
    // This context has two good points and no targets, so the missing pieces are the only ground
    // for the refusal.
    annotation::AnnoModifyContext empty;
    empty.routeKind = 1;
    ASSERT_TRUE(empty.AddLeaderPoint({0, 0, 0}));
    ASSERT_TRUE(empty.AddLeaderPoint({0, 100, 0}));
    EXPECT_EQ(DrawSizeLeader(empty, 0, 1), 1);

    ASSERT_TRUE(context.AddLeaderPoint({0, -100, 0}));
    EXPECT_EQ(DrawSizeLeader(context, 0, 1), 1) << "one point";

    // With the point before it this makes a line along x at y -100, the direction of the pipes, so
    // there is no crossing to draw at.
    ASSERT_TRUE(context.AddLeaderPoint({6000, -100, 0}));
    EXPECT_EQ(DrawSizeLeader(context, 0, 1), 1);
    // SetUp cleared the transcript, so the message can only come from this test.
    EXPECT_NE(host::Transcript::Get().Text().find(L"引出線方向が経路と平行です。"),
              std::wstring::npos);
    EXPECT_TRUE(InModelSpace().leaders.empty());
    // A refusal leaves the targets alone, so the user can give another direction without picking
    // the pieces again.
    EXPECT_EQ(context.targets.size(), 3u) << "the selection stays";
}

TEST_F(SizeLeaderTest, TheContextsListsAreBounded)
{
    annotation::AnnoModifyContext bounded;
    // Fills the list exactly to its limit. The next point must be refused and must leave the size
    // as it is.
    for (std::size_t i = 0; i < annotation::kMaxLeaderPoints; ++i)
        ASSERT_TRUE(bounded.AddLeaderPoint({double(i), 0, 0}));
    EXPECT_FALSE(bounded.AddLeaderPoint({99, 0, 0}));
    EXPECT_EQ(bounded.leaderPts.size(), annotation::kMaxLeaderPoints);
    // The same pipe is added over and over, which works because AddTarget does not turn duplicates
    // away.
    for (std::size_t i = 0; i < annotation::kMaxLeaderTargets; ++i)
        ASSERT_TRUE(bounded.AddTarget(pipes[0], L"80A"));
    EXPECT_FALSE(bounded.AddTarget(pipes[1], L"125A"));
    // A refused target must not leave its text behind: the two lists are matched by index and have
    // to stay equally long.
    EXPECT_EQ(bounded.targets.size(), bounded.texts.size());
}

// Follows the links from piece to text to leader and marks, then changes the scale and passes the
// worker nothing but one pipe.
TEST_F(SizeLeaderTest, TheSizeLeaderRecordsLetTheWorkerRescaleAfterAScaleChange)
{
    // With this entry on, the size is a multiline text tied to its leader and the group cannot be
    // selected. The first test shows the other form: a single-line text in a selectable group.
    UseSettingsText("", "QMTOOL_SIZE_LEADER=ON");
    ASSERT_TRUE(context.AddLeaderPoint({2000, -200, 0}));
    ASSERT_TRUE(context.AddLeaderPoint({2000, 1400, 0}));
    ASSERT_EQ(DrawSizeLeader(context, 0, 1), 0);
    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.texts.size(), 1u);
    const host::ObjectId text = drawn.texts[0];
    ASSERT_TRUE(host::OpenForRead<host::MText>(text)) << "a multiline text";
    EXPECT_EQ(host::OpenForRead<host::Leader>(drawn.leaders[0])->AnnotationId(), text);
    const auto scale = hostutil::XDataStrings(text, kTextScaleApp);
    ASSERT_TRUE(scale);
    // The scale is stored as a string with six decimals and compared as such, so a change of
    // number format would show here.
    EXPECT_EQ(scale->front(), L"100.000000");
    EXPECT_EQ(hostutil::XDataStrings(text, kTextLeaderApp)->front(),
              KxceComn_GetHandleStringById(drawn.leaders[0]));
    EXPECT_EQ(hostutil::XDataStrings(text, kAnnoLeaderApp)->size(), 3u);
    EXPECT_EQ(hostutil::XDataStrings(text, kMarkLeaderApp)->size(), 3u) << "\"\" and two marks";
    for (const host::ObjectId pipe : pipes)
        EXPECT_EQ(hostutil::XDataStrings(pipe, kAnnoLeaderApp)->front(),
                  KxceComn_GetHandleStringById(text));
    EXPECT_FALSE(host::OpenForRead<host::Group>(Groups().back())->IsSelectable());

    // Checked at 1:100 first, so that the same check at 1:50 proves a change to half the height.
    EXPECT_NEAR(host::OpenForRead<host::MText>(text)->TextHeight(), KxceComn_GetScaleSize(1) * 100,
                1e-9);
    KxComn_SetScale(50.0);
    // One pipe is enough as the way in, because its record names the text and the text's records
    // name the leader, the pieces and the marks.
    ASSERT_EQ(KxceComn_ReMakeLeaderAnnoSelf(pipes[0]), 0);
    EXPECT_NEAR(host::OpenForRead<host::MText>(text)->TextHeight(), KxceComn_GetScaleSize(1) * 50,
                1e-9);
    auto leader = host::OpenForRead<host::Leader>(drawn.leaders[0]);
    EXPECT_NEAR(leader->ArrowSize(), 1.0 * 50, 1e-9);
    EXPECT_NEAR(leader->Gap(), AutoAnno_Settings().pipe.routeDistance * 50, 1e-9);
    leader.Close();
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(drawn.marks[0])->ScaleFactors().sx, 50,
                1e-9);
}

TEST_F(SizeLeaderTest, WithQmtoolTheFieldsLineUpAndGoIntoTheirPieces)
{
    // "4" the widest digit; 1000A is wider than three widest digits and "A".
    host::textmetrics::SetGlyphWidths({{L'0', 0.65}, {L'1', 0.3}, {L'2', 0.6}, {L'3', 0.6},
                                       {L'4', 0.7}, {L'5', 0.6}, {L'6', 0.6}, {L'7', 0.6},
                                       {L'8', 0.6}, {L'9', 0.6}, {L'A', 0.7}, {L',', 0.2}});
    UseSettingsText("", "QMTOOL=ON");
    // A context of its own is needed, as the fixture's already holds the three pipes made in
    // SetUp.
    annotation::AnnoModifyContext sized;
    sized.routeKind = 1;
    sized.mode = 1;
    const std::vector<host::ObjectId> sizes = {Pipe(3000, L"50"), Pipe(3600, L"100"),
                                               Pipe(4200, L"1000")};
    for (const host::ObjectId pipe : sizes)
        ASSERT_TRUE(sized.AddTarget(pipe, AttributeOf(pipe, L"S120") + L"A"));
    ASSERT_TRUE(sized.AddLeaderPoint({2000, 2800, 0}));
    ASSERT_TRUE(sized.AddLeaderPoint({2000, 4400, 0}));
    // The result is kept and asserted only after the glyph widths are reset. An ASSERT placed here
    // would return on failure and leave the made-up widths to later tests.
    const int drawnResult = DrawSizeLeader(sized, 0, 1);
    host::textmetrics::SetGlyphWidths({});
    ASSERT_EQ(drawnResult, 0);

    // The fields left model space for their pieces; the two commas stay with the leader.
    const Drawn drawn = InModelSpace();
    std::vector<std::wstring> left;
    for (const host::ObjectId text : drawn.texts)
        left.push_back(StringOf(text));
    EXPECT_EQ(left, (std::vector<std::wstring>{L",", L","}));
    std::vector<double> ends;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const host::ObjectId blockId =
            host::OpenForRead<host::BlockReference>(sizes[i])->ReferencedBlockId();
        std::vector<std::wstring> own;
        for (const host::ObjectId id : LiveIds(blockId))
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER) {
                own.push_back(text->TextString());
                // The alignment point is relative to the piece's block, so the y of the run is
                // added: 3000, 3600 or 4200. As the texts are right-aligned, this is where each
                // field ends along the leader.
                ends.push_back(text->AlignmentPoint().y + 3000 + 600 * double(i));
                EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right);
            }
        EXPECT_EQ(own, (std::vector<std::wstring>{AttributeOf(sizes[i], L"S120") + L"A"}));
    }
    // Two ends lie apart by the later field's width and the gap. Set by its own glyphs "100A"
    // would be (0.3 + 2 * 0.65 + 0.7) * 200 = 460 wide, so 560 shows that it was padded.
    ASSERT_EQ(ends.size(), 3u);
    // Height 250, width factor 0.8: "444A" is 560 wide, "1000A" 590, half a character 100.
    EXPECT_NEAR(ends[1] - ends[0], 560 + 100, 1e-6) << "100A takes the width of 50A";
    // (0.3 + 3 * 0.65 + 0.7) * 200 = 590 exceeds the common 560 of (3 * 0.7 + 0.7) * 200, so the
    // field is not squeezed into it.
    EXPECT_NEAR(ends[2] - ends[1], 590 + 100, 1e-6) << "1000A takes its own width";
}

TEST_F(SizeLeaderTest, TheExportDrawsWithItsOwnSettingsAndRefusesLongLists)
{
    EXPECT_EQ(KxAddIn_DrawLeaderLine({pipes[0], pipes[1]}, {{2000, -200, 0}, {2000, 1400, 0}}, 1, 1,
                                     2, 1.5, 3.0),
              0);
    // The arrow type, arrow size and spacing passed in are written to the shared leader settings
    // and stay there after the call.
    EXPECT_EQ(annotation::Leader().arrowType, 2);
    EXPECT_DOUBLE_EQ(annotation::Leader().arrowSize, 1.5);
    EXPECT_DOUBLE_EQ(annotation::Leader().spacing, 3.0);
    const Drawn drawn = InModelSpace();
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(StringOf(drawn.texts[0]), L"80A,125A");

    // One more than the limit, the smallest list that has to be refused. The points below are
    // tested in the same way.
    const host::ObjectIdList many(annotation::kMaxLeaderTargets + 1, pipes[2]);
    EXPECT_EQ(KxAddIn_DrawLeaderLine(many, {{2000, -200, 0}, {2000, 1400, 0}}, 1, 1, 0, 1, 4), 1);
    const std::vector<host::Point3d> points(annotation::kMaxLeaderPoints + 1, {2000, 0, 0});
    EXPECT_EQ(KxAddIn_DrawLeaderLine({pipes[2]}, points, 1, 1, 0, 1, 4), 1);
    // The one leader is from the first call, so both refusals came before anything was drawn.
    EXPECT_EQ(InModelSpace().leaders.size(), 1u) << "nothing more drawn";
}

// KAKU under S016 gives S121 and S122 joined by X, and maru under S041 gives S120 with the round
// suffix. With $P0K set to 1 the suffix is not used and the size ends in "A" like a pipe's.
TEST_F(SizeLeaderTest, TheExportsSizeTextsFollowTheKindAndShape)
{
    const host::ObjectId rectangular = Piece(L"RT-D1", {0, 3000, 0}, {6000, 3000, 0}, 2,
                                             {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}});
    const host::ObjectId round = Piece(L"RT-D2", {0, 3600, 0}, {6000, 3600, 0}, 2,
                                       {{L"S041", L"maru"}, {L"S120", L"250"}});
    const host::ObjectId flexible = Piece(L"RT-D3", {0, 4200, 0}, {6000, 4200, 0}, 2,
                                          {{L"$P0K", L"1"}, {L"S120", L"150"}});
    AutoAnno_Settings().duct.RoundSizeSuffix = L"φ";
    EXPECT_EQ(LeaderSizeTextOf(rectangular), L"400X300");
    EXPECT_EQ(LeaderSizeTextOf(round), L"250φ");
    EXPECT_EQ(LeaderSizeTextOf(flexible), L"150A") << "a flexible duct is written as a pipe";
    EXPECT_EQ(LeaderSizeTextOf(pipes[0]), L"80A");
}

}  // namespace
}  // namespace tarvo::testing
