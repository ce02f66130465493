// KX_BOX_SECTION as the user runs it on a drawing of three basins and two pipes: the dialog, the
// start basin, the range and the placement; what the section holds (header, outlines, texts and
// marks, pipe pieces, dimensions) and what the command sends; and the layout's rules (direction,
// header text, level offsets).
#include "tarvo/routeedit/section/box_section_command.h"

#include "tarvo/routeedit/section/basin_section_dimension.h"
#include "tarvo/routeedit/section/basin_section_drawing.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/routeedit/section/tests/basin_route_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvo::testing {
namespace {

namespace box_ids = section::basin_dialog;

// The command is driven without a user: the dialog's actions are queued through Do, the answers to
// its drawing prompts through the host's input queue, and BoxSectionCommand then runs once and
// uses them up in that order. Results are read back in three ways: from model space by layer or by
// KX_MASUSECTION data, from the text the command sent to the document, and from the layout state
// in BoxSections. The queues must therefore be filled before the command is called.
class BoxSectionCommandTest : public BasinRouteTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BasinRouteTest::SetUp());
        // The basins stand 5000 apart on the x axis, so spans and dimensions can be worked out
        // from that one number. The last arguments 1, 2 and 0 differ on purpose: a placed section
        // is expected to show one circle, one diamond and one basin without a mark.
        basins = {Basin(L"1号桝", {0, 0, 0}, L"1"), Basin(L"2号桝", {5000, 0, 0}, L"2"),
                  Basin(L"3号桝", {10000, 0, 0}, L"0")};
        // The pipes start and end exactly on the basins' points, which makes the three basins one
        // connected run.
        pipes = {Pipe({0, 0, 0}, {5000, 0, 0}), Pipe({5000, 0, 0}, {10000, 0, 0})};
    }
    // The dialog's edits, OK, the start basin, Enter, a window over the route and the point.
    void Script(const std::vector<std::pair<int, std::wstring>>& edits, const wchar_t* place,
                double windowEndX = 11000, host::AreaKind area = host::AreaKind::Window)
    {
        // The left button has no value to set and is clicked. An empty text becomes an empty
        // variant, so the action carries no value at all rather than an empty string.
        for (const auto& [control, text] : edits)
            Do(control, control == box_ids::kLeftButton ? host::UiVerb::Click : host::UiVerb::Set,
               text.empty() ? std::variant<std::monostate, int, std::wstring>{}
                            : std::variant<std::monostate, int, std::wstring>{text});
        Do(host::kIdOk, host::UiVerb::Click);
        auto& queue = host::InputQueue::Get();
        // The start basin is named by handle and not by a point, so the pick does not depend on
        // what lies under the cursor. Enter then ends that prompt, and the second Enter ends the
        // range selection.
        queue.Push(host::PickByHandle{{basins[0].GetHandle().ToText()}});
        queue.Push(host::EnterKey{});
        // With the default end of 11000 the area runs from -1000 to 11000 and holds the basin at
        // 10000. A test with a longer or shorter run has to move this edge.
        queue.Push(host::AreaSelection{area, {{-1000, -1000, 0}, {windowEndX, 1000, 0}}});
        queue.Push(host::EnterKey{});
        // A null place stands for Escape at the placement prompt, which leaves the computed layout
        // readable without anything being drawn.
        if (place != nullptr)
            queue.Push(host::TypedText{place});
        else
            queue.Push(host::EscapeKey{});
    }
    // Gives a readable marker instead of failing, so a mismatch shows whether nothing was sent or
    // something other than text. Only the first item sent is looked at.
    std::wstring Sent()
    {
        const auto sent = host::TakeSentText(*m_doc);
        if (!sent || sent->empty())
            return L"<nothing>";
        const auto* word = std::get_if<host::TypedText>(&sent->front());
        return word != nullptr ? word->text : L"<not text>";
    }
    // Model space's entities on the catch-basin section layer.
    std::vector<host::ObjectId> SectionEntities()
    {
        // Only entities directly in model space are collected. Lines inside a block's definition
        // are not, which is why the line counts of the tests leave out the outlines held in
        // blocks.
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id))
                if (host::EqualCaseless(entity->Layer(), KXMSECTION_LAYER))
                    found.push_back(id);
        return found;
    }
    // Returns the first string of each KX_MASUSECTION record: "0" marks a basin outline and "1" a
    // pipe piece. A record without strings adds an empty entry, which counts as neither. The layer
    // plays no part here.
    std::vector<std::wstring> MasuSectionKinds()
    {
        std::vector<std::wstring> kinds;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (const auto record = hostutil::XDataStrings(id, L"KX_MASUSECTION"))
                kinds.push_back(record->empty() ? L"" : record->front());
        return kinds;
    }
    // The block stays empty, since the tests look only at its name. The assertions leave this
    // helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void AddArrowBlock(const wchar_t* name)
    {
        auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(table);
        ASSERT_TRUE(table->Add(std::make_unique<host::BlockRecord>(name)));
    }

    // Filled anew by SetUp. The first basin is the one Script picks as the start, so their order
    // matters.
    host::ObjectIdList basins;
    host::ObjectIdList pipes;
};

// Cancel in the dialog still goes back to the box tool, unlike Escape at the placement. No answers
// for the later prompts are queued, because the command must end before it reaches them.
TEST_F(BoxSectionCommandTest, CancellingTheDialogSendsTheBoxToolAndNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    Do(host::kIdCancel, host::UiVerb::Click);
    BoxSectionCommand();
    EXPECT_EQ(Sent(), L"KX_BOX_TOOL");
    EXPECT_TRUE(SectionEntities().empty());
}

// Counts the parts by entity type and checks the sizes that follow from the input. The drawing
// factor is 100, so a text height of 2.0 gives texts of 200.
TEST_F(BoxSectionCommandTest, APlacedSectionHoldsTheRunAndSendsTheBoxTool)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    // The placement point is away from the plan, so a section drawn at the origin by mistake would
    // fail the check of the circle's centre.
    Script({{box_ids::kTextHeightEdit, L"2.0"}}, L"20000,0");
    BoxSectionCommand();
    EXPECT_EQ(Sent(), L"KX_BOX_TOOL");
    int texts = 0, circles = 0, lines = 0, dimensions = 0;
    std::vector<std::wstring> textStrings;
    for (const host::ObjectId id : SectionEntities()) {
        if (auto text = host::OpenForRead<host::Text>(id)) {
            ++texts;
            textStrings.push_back(text->TextString());
            EXPECT_DOUBLE_EQ(text->Height(), 200.0) << host::ToUtf8(text->TextString());
        } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
            ++circles;
            EXPECT_DOUBLE_EQ(circle->Radius(), 150.0);
            // The start basin lands on the placement point itself, hence x is 20000 and not an
            // offset from it.
            EXPECT_NEAR(circle->Center().x, 20000.0, 1e-6) << "around the first basin's name";
        } else if (auto dimension = host::OpenForRead<host::Dimension>(id)) {
            ++dimensions;
            EXPECT_NEAR(dimension->Measurement(), 5000.0, 1e-6) << "the basin spacing";
        } else if (host::OpenForRead<host::Line>(id)) {
            ++lines;
        }
    }
    // Besides its name, a basin has a text for its pipe bottom and one for its ground level, so
    // the total is 10.
    EXPECT_EQ(texts, 1 + 3 * 3) << "the header and three texts per basin";
    EXPECT_EQ(circles, 1) << "SM10 1 only";
    // The total is 7. The third basin, with 0, adds neither a circle nor a diamond.
    EXPECT_EQ(lines, 1 + 2 + 4) << "the reference line, two ground lines, the diamond of SM10 2";
    EXPECT_EQ(dimensions, 2);
    // The expected strings pin down the signs: 35000 and a level of 0 are both written with a
    // plus, and the pipe bottom with its minus.
    EXPECT_NE(std::find(textStrings.begin(), textStrings.end(), L"▽基準地盤面：BM+35000"),
              textStrings.end());
    EXPECT_NE(std::find(textStrings.begin(), textStrings.end(), L"管  底：-800"), textStrings.end());
    EXPECT_NE(std::find(textStrings.begin(), textStrings.end(), L"地盤面：+0"), textStrings.end());
    const std::vector<std::wstring> kinds = MasuSectionKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"0"), 3) << "three basin outlines";
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"1"), 2) << "two pipe pieces";
}

// Escape at the last prompt comes after the whole layout has been computed, so this also covers
// the cleanup of the items collected by then.
TEST_F(BoxSectionCommandTest, ACancelledPlacementDrawsNothingAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    Script({}, nullptr);
    BoxSectionCommand();
    EXPECT_EQ(Sent(), L"<nothing>");
    EXPECT_TRUE(SectionEntities().empty());
    EXPECT_TRUE(section::basin::BoxSections().basins.empty()) << "the item lists are freed";
}

// Reads the layout from BoxSections after a cancelled placement. The item lists are emptied then,
// but the header, the line end and the offsets keep their values.
TEST_F(BoxSectionCommandTest, TheLayoutFollowsTheDirectionTheLevelAndTheBenchmark)
{
    struct Case {
        const char* name;
        host::StringList levels;
        std::vector<std::pair<int, std::wstring>> edits;
        std::wstring header;
        double headerX;   // the header text's x: 1.6 x 100 per character and one more
        double lineEndX;  // the reference line's end
        double groundOffset, seaOffset;
    };
    // The header of the first case has 15 characters, so it starts at -160 x 16 = -2560; BM-1500
    // is one character shorter and starts at -2400. The reference line covers the 10000 between
    // the outer basins and 800 more, and going left only turns its sign. The value -1500.5 loses
    // its fraction in the header.
    const Case cases[] = {
        {"to the right", {L"0", L"35000", L"0"}, {}, L"▽基準地盤面：BM+35000", -160 * 16, 10800,
         0, 0},
        {"to the left: the header right of the start basin", {L"0", L"35000", L"0"},
         {{box_ids::kLeftButton, L""}}, L"▽基準地盤面：BM+35000", 700, -10800, 0, 0},
        {"a negative BM keeps its sign and whole part", {L"100", L"-1500.5", L"200"}, {},
         L"▽基準地盤面：BM-1500", -160 * 15, 10800, -100, 200},
        {"no level record: no offsets", {}, {{box_ids::kBenchmarkCombo, L"12500"}},
         L"▽基準地盤面：BM+12500", -160 * 16, 10800, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already set the fixture up once, so a case first tears that down and
        // then builds a fresh drawing. The last SetUp is matched by the framework's own TearDown.
        // The basin picked by Script also comes from this new set.
        TearDown();
        SetUp();
        // Without a frame the drawing has no level record, and the benchmark can only come from
        // the dialog's combo.
        if (!c.levels.empty())
            ASSERT_NO_FATAL_FAILURE(Frame(c.levels));
        Script(c.edits, nullptr);
        BoxSectionCommand();
        // Taken after the command has run, because the layout it computes is what the case checks.
        const auto& state = section::basin::BoxSections();
        EXPECT_EQ(state.headerText, c.header);
        EXPECT_NEAR(state.headerPosition.x, c.headerX, 1e-6);
        EXPECT_NEAR(state.lineEnd.x, c.lineEndX, 1e-6);
        EXPECT_DOUBLE_EQ(state.groundOffset, c.groundOffset);
        EXPECT_DOUBLE_EQ(state.seaOffset, c.seaOffset);
    }
}

// The scale stretches the drawn geometry but must not change the length the user reads. The
// dimension measures 10000 and is multiplied by DIMLFAC 0.5, which gives 5000 again.
TEST_F(BoxSectionCommandTest, AHorizontalScaleOfTwoDrawsTwiceAsLongAndDimensionsThePlanLength)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    // The blocks carry a leading underscore, while the variables below are set with the plain
    // names Dot and Closed.
    ASSERT_NO_FATAL_FAILURE(AddArrowBlock(L"_DOT"));
    ASSERT_NO_FATAL_FAILURE(AddArrowBlock(L"_CLOSED"));
    // Both ends are set to the same arrow and DIMBLK to another one, so the result shows which
    // variable was used: _DOT would mean the ends' own setting, _CLOSED the common one.
    ASSERT_EQ(host::SetVarString(L"DIMBLK1", L"Dot"), host::Status::Normal);
    ASSERT_EQ(host::SetVarString(L"DIMBLK2", L"Dot"), host::Status::Normal);
    ASSERT_EQ(host::SetVarString(L"DIMBLK", L"Closed"), host::Status::Normal);
    Script({{box_ids::kHorizontalEdit, L"2"}}, L"0,0");
    BoxSectionCommand();
    int dimensions = 0;
    for (const host::ObjectId id : SectionEntities()) {
        auto dimension = host::OpenForRead<host::Dimension>(id);
        if (!dimension)
            continue;
        ++dimensions;
        // The measurement is the distance in the drawing, before DIMLFAC is applied.
        EXPECT_NEAR(dimension->Measurement(), 10000.0, 1e-6) << "drawn at twice the length";
        const auto factor = dimension->DimVar(L"DIMLFAC");
        ASSERT_TRUE(factor);
        EXPECT_DOUBLE_EQ(host::RealOf(*factor).value_or(0), 0.5);
        // Only the first four characters are compared, so decimals or a suffix after the number do
        // not matter.
        EXPECT_EQ(dimension->DisplayedText().substr(0, 4), L"5000");
        for (const wchar_t* end : {L"DIMBLK1", L"DIMBLK2"}) {
            const auto arrow = dimension->DimVar(end);
            ASSERT_TRUE(arrow);
            const auto* block = std::get_if<host::ObjectId>(&*arrow);
            ASSERT_NE(block, nullptr);
            auto record = host::OpenForRead<host::BlockRecord>(*block);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->Name(), L"_CLOSED") << "equal ends take DIMBLK";
        }
    }
    // Guards the loop: without dimensions its checks would pass without having looked at anything.
    EXPECT_EQ(dimensions, 2);
}

// A crossing area takes what it touches, a plain window only what lies wholly inside. With the
// edge at 9000, the pipe from 5000 to 10000 is selected only by crossing. Two basins and two pipes
// remain, and the last dimension has no basin at its far end.
TEST_F(BoxSectionCommandTest, ARunEndingOnAPipeKeepsThatPipeAndItsDimension)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    // The crossing window takes the pipe to 3号桝 and leaves 3号桝 at 10000 out.
    Script({}, L"0,0", 9000, host::AreaKind::Crossing);
    BoxSectionCommand();
    const std::vector<std::wstring> kinds = MasuSectionKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"0"), 2);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"1"), 2);
    int dimensions = 0;
    for (const host::ObjectId id : SectionEntities())
        dimensions += host::OpenForRead<host::Dimension>(id) ? 1 : 0;
    EXPECT_EQ(dimensions, 2);
}

// A missing material must cost only the piece that needs it and not stop the command. The fourth
// basin is reached through that very pipe and is still drawn.
TEST_F(BoxSectionCommandTest, ARouteMarkWithoutItsMaterialDrawingIsLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    // A third basin further on, reached by a route-mark pipe of a material without a table.
    (void)Basin(L"4号桝", {15000, 0, 0});
    (void)m_builder->Piece(L"RTM-0001", {10000, 0, 0}, {15000, 0, 0}, 1,
                           {{L"S401", L"-700"}, {L"S304", L"5000"}, {L"S120", L"100"},
                            {L"S040", L"XX"}});
    // The edge moves to 16000 so that the basin at 15000 is inside the window.
    Script({}, L"0,0", 16000);
    BoxSectionCommand();
    const std::vector<std::wstring> kinds = MasuSectionKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"0"), 4) << "every basin is drawn";
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"1"), 2) << "the route mark is not";
    int dimensions = 0;
    for (const host::ObjectId id : SectionEntities())
        dimensions += host::OpenForRead<host::Dimension>(id) ? 1 : 0;
    EXPECT_EQ(dimensions, 2) << "nor its dimension";
}

// Builds a material table and a mark drawing of its own, proves that both can be read, and then
// runs the command on a run whose last pipe is a route mark of that material.
TEST_F(BoxSectionCommandTest, ARouteMarkWithItsMaterialDrawingBecomesAnOutlinedPipePiece)
{
    ASSERT_NO_FATAL_FAILURE(Frame({L"0", L"35000", L"0"}));
    fs::create_directories(SystemDir() / "材質");
    WriteBytes(SystemDir() / "材質" / "VU-RT.csv", "100|VU|114|0|0|RT100|V100\n");
    {
        // This scope keeps the mark drawing's lifetime apart from the test drawing. The inner one
        // closes its model space before the file is written.
        host::Database drawing = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 60, 0))));
        }
        ASSERT_TRUE(host::dxf::Write(drawing, SystemDir() / "材質" / "RT100.dxf"));
    }
    std::wstring markDrawing;
    double outer = 0.0;
    // The lookup and the insertion are tried directly first, so a mistake in the prepared files
    // shows up here and not as a missing piece later.
    ASSERT_EQ(PipeComn_ReadMaterialTable(markDrawing, outer, L"VU", L"100", nullptr, nullptr), 0);
    std::unique_ptr<host::BlockReference> probe;
    ASSERT_EQ(PipeComn_InsertRouteMarkFromDwg(probe, markDrawing, 114.0), 0)
        << host::ToUtf8(markDrawing);
    // The trial insertion made a block that nothing in the drawing refers to. It has to go, or the
    // count of unused blocks at the end would find it.
    EraseUnusedSectionBlock(probe->BlockRecordId());
    (void)Basin(L"4号桝", {15000, 0, 0});
    (void)m_builder->Piece(L"RTM-0001", {10000, 0, 0}, {15000, 0, 0}, 1,
                           {{L"S401", L"-700"}, {L"S304", L"5000"}, {L"S120", L"100"},
                            {L"S040", L"VU"}});
    // The lambda closes the block table again before the command runs and adds its blocks.
    const std::size_t blocksBefore = [&] {
        auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
        return table->Records().size();
    }();
    Script({}, L"0,0", 16000);
    BoxSectionCommand();
    int outlined = 0;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        const auto kind = hostutil::XDataStrings(id, L"KX_MASUSECTION");
        // The drawing keeps route blocks anonymous, their names in KX_ELEMENT.
        if (kind && kind->front() == L"1" &&
            host::StartsWithCaseless(tarvo::PartNameOf(id), L"RTM"))
            ++outlined;
    }
    EXPECT_EQ(outlined, 1) << "the route mark's section piece is an outlined pipe block";
    const std::vector<std::wstring> kinds = MasuSectionKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L"1"), 3) << "all three pipes are drawn";
    auto table = Db().OpenForRead<host::BlockTable>(Db().BlockTableId());
    // Counts named RTM blocks without a reference. Such a block would be left over if the mark
    // were inserted and then redrawn as an outline without a cleanup.
    std::size_t unused = 0;
    for (const host::ObjectId id : table->Records())
        if (auto block = host::OpenForRead<host::BlockRecord>(id))
            if (!block->IsAnonymous() && host::StartsWithCaseless(block->Name(), L"RTM") &&
                block->BlockReferenceIds().empty())
                ++unused;
    EXPECT_EQ(unused, 0u) << "no route-mark block is left without a reference";
    EXPECT_GT(table->Records().size(), blocksBefore);
}

// Shows the cleanup for a failure between making a block and placing its reference.
// MakeBasinOutlineBlock leaves the reference with the caller, so dropping it leaves the block
// without a user.
TEST_F(BoxSectionCommandTest, AnOutlineBlockNoReferenceUsesIsErased)
{
    std::unique_ptr<host::BlockReference> reference;
    // The corners go from bottom left up and round to bottom right: 600 wide, and from -800 up to
    // 300.
    ASSERT_EQ(MakeBasinOutlineBlock(reference, {0, 0, 0}, {-300, -800, 0}, {-300, 300, 0},
                                    {300, 300, 0}, {300, -800, 0}),
              0);
    ASSERT_NE(reference, nullptr);
    // The id is kept because the reference is gone by the time the block is erased.
    const host::ObjectId block = reference->BlockRecordId();
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        ASSERT_TRUE(record);
        EXPECT_TRUE(host::StartsWithCaseless(record->Name(), L"KK"));
        // Four sides drawn twice make 8 entities.
        EXPECT_EQ(record->EntityIds().size(), 8u) << "the outline twice";
    }
    reference.reset();  // a later step failed: the reference never reached the drawing
    EraseUnusedSectionBlock(block);
    EXPECT_FALSE(host::OpenForRead<host::BlockRecord>(block)) << "no block is left behind";
}

// Matching ignores case. The code 0 stands both for the empty name and for names that are not
// known, and a block name with its underscore, such as _DOT, counts as not known.
TEST(ArrowNameTest, EveryArrowNameHasItsCode)
{
    struct Case {
        const wchar_t* name;
        int code;
    };
    const Case cases[] = {{L"", 0},        {L"Dot", 1},       {L"dot", 1},      {L"Closed", 9},
                          {L"CLOSED", 9},  {L"None", 11},     {L"ArchTick", 19}, {L"Integral", 18},
                          {L"ClosedBlank", 15}, {L"_DOT", 0}, {L"anything", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(ArrowNameToCode(c.name), c.code);
    }
}

}  // namespace
}  // namespace tarvo::testing
