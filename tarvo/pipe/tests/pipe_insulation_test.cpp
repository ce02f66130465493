// Pipe insulation: the jacket length by the setting, the thickness written into the pieces of a
// picked run, one insulation block per double-line piece with its own link and attribute
// records, no block or thickness for a single-line piece or without a usable table, and the
// erase of the insulation blocks over a picked piece.
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/equipment/paramparts/pipe_part_views.h"
#include "tarvo/pipe/commands/insulation_blocks.h"
#include "tarvo/pipe/commands/pipe_insulation.h"
#include "tarvo/pipe/engine/part_view_blocks.h"
#include "tarvo/common/progparts/insulation_part.h"

#include "tarvo/common/routines/part_reads.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

// Runs the pipe insulation commands and the run selection on a drawing built in the test, then
// reads the result back from its parts. SetUp writes the settings and a parts table, opens the
// palette and makes a route builder. A test places pieces, queues its picks and then calls the
// command, which takes them from the host's input queue, so the picks have to be there before the
// call. Where blocks are expected the host is pumped until idle before model space is scanned.
// Settings, file cache, input queue and view builders are shared state, which the helpers and
// TearDown put in order.
class PipeInsulationTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the steps below use the installation folder and the document
        // it provides.
        PipePaletteTest::SetUp();
        UseEnvironment("");
        WriteTable(L"SDNM|HON|1|0|99|1|\nS120|0|1|0|99|1|\n");
        OpenPalette();
        host::PumpUntilIdle();
        paramparts::InstallPipePartViews();
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        // The makers and the view builder are process-wide, so they are taken out here or they
        // would stay installed for the next test. The route builder goes before the base teardown
        // because it works on the document's database.
        pipe::SetPartViewBlockMakers({});
        SetInsulationViewBuilder(nullptr);
        pipes.reset();
        PipePaletteTest::TearDown();
    }
    // An empty argument leaves the INSULATION key out of the settings altogether, which is a
    // different case from the key set to "0".
    void UseEnvironment(const std::string& insulation)
    {
        std::string environment = "区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品";
        if (!insulation.empty())
            environment += "\nINSULATION=" + insulation;
        UseSettingsText(environment);
        // Both ways to the settings have to name the same file, and the cache is cleared so that
        // the text just written is read. A test may therefore call this again after SetUp.
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
    }
    // The table's rows (ID|value|type|flags...) behind the part and folder columns.
    void WriteTable(const std::wstring& rows)
    {
        // Each row gets the two leading columns and a CRLF: "S120|0|1|0|99|1|" is written as
        // "H|INSULATION|S120|0|1|0|99|1|".
        std::wstring text;
        for (const std::wstring& row : host::Split(rows, L"\n", false))
            text += L"H|INSULATION|" + row + L"\r\n";
        const fs::path path = Installation() / "Parts" / "経路部品" / "INSULATION" / "H.csv";
        fs::create_directories(path.parent_path());
        // The file is stored in code page 932. ASSERT_TRUE returns from the function it stands in,
        // so this helper has to stay void.
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
        host::ClearFileCache();
    }
    // A double-line piece 300 long with an outside diameter.
    host::ObjectId DoublePiece(host::Point3d a = {0, 0, 0}, host::Point3d b = {300, 0, 0})
    {
        // The attribute record is read, extended and written back as a whole, so the entries the
        // builder made stay beside the new $P40 one. The check is an EXPECT because an ASSERT does
        // not compile in a function that returns a value.
        const host::ObjectId piece = pipes->RouteMark(a, b, L"1000");
        host::StringList record = tarvo::AttributesOf(piece);
        record.push_back(L"$P40|60.5|1|0|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        return piece;
    }
    // Queues one pick by handle and the Enter that ends the selection; nothing happens until a
    // command reads the queue. The tests that pick two parts push their picks themselves, without
    // an Enter.
    void Pick(host::ObjectId part)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{part.GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    static std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        return CAttributeData().GetValueAttID(part, id);
    }
    // Counting shows a record written twice, which a lookup by id would hide. A prefix that ends
    // in the bar, such as "S475|", keeps longer ids from matching.
    static int Count(const host::StringList& record, const std::wstring& prefix)
    {
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](const auto& e) {
            return e.starts_with(prefix);
        }));
    }
    // The insulation blocks of the drawing ($PHN set), in drawing order.
    host::ObjectIdList InsulationBlocks() const
    {
        // A part whose $PHN value is empty is left out just like one without the record. The order
        // matters to the callers: after a second insulation the newer block is expected at index
        // 1.
        host::ObjectIdList blocks;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (!CAttributeData().GetValueAttID(id, L"$PHN").empty())
                blocks.push_back(id);
        return blocks;
    }
    // The route pieces of the drawing, in drawing order.
    host::ObjectIdList Pieces() const
    {
        host::ObjectIdList pieces;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        // Zero is the answer for a route piece here, not a failure. The list has to be fetched
        // again after a command, because the route rebuild can split a piece.
        for (const host::ObjectId id : space->EntityIds())
            if (IsPipeRoutePiece(id) == 0)
                pieces.push_back(id);
        return pieces;
    }
    // Measures along x, so it gives the jacket length just for a block lying along that axis. -1
    // stands for a block that can't be opened or has no extents, a value no real width can have.
    static double BlockWidth(host::ObjectId block)
    {
        auto reference = host::OpenForRead<host::BlockReference>(block);
        if (!reference)
            return -1;
        const auto extents = reference->GeomExtents();
        return extents ? extents->Max().x - extents->Min().x : -1;
    }

    // Held by pointer because it needs the document's database, which is there only once SetUp has
    // run.
    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
};

// Two picks on a grouped run (four pieces turning at three elbows) select the parts from the
// first pick to the second, in that order, whichever way along the run they were picked.
TEST_F(PipeInsulationTest, TwoPicksSelectTheRunFromTheFirstToTheSecond)
{
    // Even indexes are pieces and odd ones elbows. The ends of an elbow lie 50 from its corner,
    // where its neighbours stop: the first piece ends at x 950, the corner is at x 1000 and the
    // next piece starts at y 50.
    const host::ObjectIdList run{
        pipes->RouteMark({0, 0, 0}, {950, 0, 0}, L"1000"),
        pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, {{L"S401", L"1000"}}),
        pipes->RouteMark({1000, 50, 0}, {1000, 950, 0}, L"1000"),
        pipes->Elbow({1000, 1000, 0}, {{1000, 950, 0}, {1050, 1000, 0}}, {{L"S401", L"1000"}}),
        pipes->RouteMark({1050, 1000, 0}, {1950, 1000, 0}, L"1000"),
        pipes->Elbow({2000, 1000, 0}, {{1950, 1000, 0}, {2000, 1050, 0}}, {{L"S401", L"1000"}}),
        pipes->RouteMark({2000, 1050, 0}, {2000, 1950, 0}, L"1000")};
    (void)pipes->Group(L"*", run);
    struct Case {
        const char* what;
        std::size_t first, second;
        host::ObjectIdList selected;
    };
    // The expected lists include the elbows between the picks, and their order follows the picks:
    // 4 then 2 gives 4, 3, 2.
    const Case cases[] = {
        {"the two middle pieces", 2, 4, {run[2], run[3], run[4]}},
        {"the two middle pieces the other way", 4, 2, {run[4], run[3], run[2]}},
        {"both ends", 0, 6, run},
        {"both ends the other way", 6, 0, host::ObjectIdList(run.rbegin(), run.rend())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::InputQueue::Get().Push(host::PickByHandle{{run[c.first].GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::PickByHandle{{run[c.second].GetHandle().ToText()}});
        // The list starts with a part that the first two cases must not select, so a selection
        // that added to the list instead of replacing it would fail.
        host::ObjectIdList ids{run[5]};
        EXPECT_TRUE(PipeComn_SelectPipeRun(ids));
        EXPECT_EQ(ids, c.selected);
        // A pick left in the queue would be taken as the first pick of the next case.
        host::InputQueue::Get().Clear();
    }
}

// A run that changes height at riser symbols: P0 at 1000 rises at R1 to P1 at 1500, which turns
// at an elbow into P2, which rises at R2 to P3 at 2000. Two picks select the parts from the first
// to the second across the risers, in either order.
TEST_F(PipeInsulationTest, TwoPicksSelectARunAcrossRiserSymbols)
{
    // A riser has both ends at one point, since in plan it has no length. Its height change is in
    // S304: 1000 and 500 lead to the 1500 of the next piece, and 1500 and 500 to 2000. Indexes 1
    // and 5 are the risers, 3 is the elbow.
    const host::ObjectIdList run{
        pipes->RouteMark({0, 0, 0}, {1000, 0, 0}, L"1000"),
        pipes->Special({1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}},
                       {{L"S401", L"1000"}, {L"S304", L"500"}}),
        pipes->RouteMark({1000, 0, 0}, {1950, 0, 0}, L"1500"),
        pipes->Elbow({2000, 0, 0}, {{1950, 0, 0}, {2000, 50, 0}}, {{L"S401", L"1500"}}),
        pipes->RouteMark({2000, 50, 0}, {2000, 1000, 0}, L"1500"),
        pipes->Special({2000, 1000, 0}, {{2000, 1000, 0}, {2000, 1000, 0}},
                       {{L"S401", L"1500"}, {L"S304", L"500"}}),
        pipes->RouteMark({2000, 1000, 0}, {2000, 2000, 0}, L"2000")};
    (void)pipes->Group(L"*", run);
    const auto reversed = [](host::ObjectIdList ids) {
        std::reverse(ids.begin(), ids.end());
        return ids;
    };
    struct Case {
        const char* what;
        std::size_t first, second;
        host::ObjectIdList selected;
    };
    // The cases cross no riser, one or both, so the walk along the run is checked where neighbours
    // differ in height as well as where they agree.
    const Case cases[] = {
        {"over one riser", 0, 2, {run[0], run[1], run[2]}},
        {"over one riser the other way", 2, 0, {run[2], run[1], run[0]}},
        {"over both risers", 0, 6, run},
        {"over both risers the other way", 6, 0, reversed(run)},
        {"from the middle over the second riser", 2, 6, {run[2], run[3], run[4], run[5], run[6]}},
        {"between the risers", 4, 2, {run[4], run[3], run[2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::InputQueue::Get().Push(host::PickByHandle{{run[c.first].GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::PickByHandle{{run[c.second].GetHandle().ToText()}});
        host::ObjectIdList ids;
        EXPECT_TRUE(PipeComn_SelectPipeRun(ids));
        EXPECT_EQ(ids, c.selected);
        host::InputQueue::Get().Clear();
    }
}

// The insulation of a run picked across a riser: both pieces get their blocks, the riser between
// them its thickness.
TEST_F(PipeInsulationTest, ARunPickedAcrossARiserIsInsulatedOnBothSides)
{
    // With 200 the jacket is shorter than either piece of 1000.
    UseEnvironment("200");
    const host::ObjectId low = DoublePiece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId riser = pipes->Special({1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}},
                                                {{L"S401", L"1000"}, {L"S304", L"500"}});
    const host::ObjectId high = DoublePiece({1000, 0, 0}, {2000, 0, 0});
    (void)pipes->Group(L"*", {low, riser, high});
    host::InputQueue::Get().Push(host::PickByHandle{{low.GetHandle().ToText()}});
    host::InputQueue::Get().Push(host::PickByHandle{{high.GetHandle().ToText()}});
    PipeView_MakeInsulation();
    host::PumpUntilIdle();
    // Three parts are in the picked run but just two blocks result, as the riser gets the
    // thickness without a block. The test doesn't set the palette's thickness, so the 20 below is
    // the value it starts with.
    EXPECT_EQ(InsulationBlocks().size(), 2u);
    EXPECT_EQ(Value(riser, L"S475"), L"20");
}

TEST_F(PipeInsulationTest, TheJacketLengthFollowsTheSetting)
{
    // The function gives two results: the block length as its return value, and the piece length
    // through its argument, which it may change.
    struct Case {
        const char* setting;
        double block, piece;
    };
    // For a piece of 300, a setting of 500 is cut to 300 and 200 shortens both lengths to 200. -1
    // takes the whole piece, while an empty setting or 0 gives a block of 100 and leaves the piece
    // length at 300.
    for (const Case c : {Case{"500", 300, 300}, Case{"200", 200, 200}, Case{"-1", 300, 300},
                         Case{"", 100, 300}, Case{"0", 100, 300}}) {
        UseEnvironment(c.setting);
        // Set anew for each case, because the call can overwrite it.
        double piece = 300;
        EXPECT_DOUBLE_EQ(PipeComn_InsulationLength(piece), c.block) << c.setting;
        EXPECT_DOUBLE_EQ(piece, c.piece) << c.setting;
    }
}

// Insulates a piece, then picks one of the remaining sides and insulates it with another
// thickness, to show what a second run changes and what it leaves.
TEST_F(PipeInsulationTest, ADoubleLinePieceGetsTheThicknessAndOneInsulationBlock)
{
    UseEnvironment("200");
    const host::ObjectId piece = DoublePiece();
    Pick(piece);
    PipeView_MakeInsulation();
    host::PumpUntilIdle();
    // The route rebuild against the block leaves the piece in two, each side of the block.
    const host::ObjectIdList sides = Pieces();
    // The block of 200 is centred on 150 and so covers 50 to 250 of the piece's 300, which leaves
    // a stretch of 50 at each end. The count is asserted because sides[0] is picked later.
    ASSERT_EQ(sides.size(), 2u);
    for (const host::ObjectId side : sides)
        EXPECT_EQ(Count(tarvo::AttributesOf(side), L"S475|20|2|1|18|1|1|"), 1);
    const host::ObjectIdList blocks = InsulationBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    const host::StringList record = tarvo::AttributesOf(blocks[0]);
    // The whole record is compared, not just its value, so a change in the type or flag columns
    // shows up too.
    EXPECT_EQ(Count(record, L"$PHN|1|6|0|99|0|"), 1);
    EXPECT_EQ(Count(record, L"$PHA|20|6|0|99|0|"), 1) << "the value, then type 6 and flag 0";
    EXPECT_EQ(Count(record, L"$PHL|200|6|0|99|0|"), 1);
    EXPECT_EQ(Value(blocks[0], L"SSP1"), L"50x50");
    EXPECT_EQ(Value(blocks[0], L"S401"), L"1000");
    EXPECT_EQ(Value(blocks[0], L"SDNM"), L"HON") << "the table's record is the template";
    EXPECT_NEAR(BlockWidth(blocks[0]), 200.0, 1.0);
    const auto link = tarvo::LinkFieldsOf(blocks[0]);
    // Fields 4 and 5 are read next, so the link must have at least six.
    ASSERT_TRUE(link && link->size() > 5);
    EXPECT_EQ((*link)[5], L"01");
    EXPECT_EQ((*link)[4], L"SGP") << "the piece's fields keep their order";
    auto reference = host::OpenForRead<host::BlockReference>(blocks[0]);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->Position().x, 150.0, 1e-6) << "at the piece's midpoint";

    // A second run replaces the thickness only.
    Palette().m_dInsulationThickness = 25.0;
    Pick(sides[0]);
    PipeView_MakeInsulation();
    host::PumpUntilIdle();
    // The pieces are read again because the second insulation rebuilds the route, and the ids in
    // sides may no longer be the full set.
    for (const host::ObjectId side : Pieces()) {
        if (Value(side, L"S475") == L"20")
            continue;  // the other side, not picked
        EXPECT_EQ(Count(tarvo::AttributesOf(side), L"S475|"), 1);
        EXPECT_EQ(Value(side, L"S475"), L"25");
    }
    const host::ObjectIdList blocks2 = InsulationBlocks();
    // The first block stays in place and the second run adds its own, which comes last in drawing
    // order.
    ASSERT_EQ(blocks2.size(), 2u);
    EXPECT_EQ(Count(tarvo::AttributesOf(blocks2[1]), L"$PHA|25|"), 1) << "its own values";
    EXPECT_EQ(Count(tarvo::AttributesOf(blocks2[1]), L"$PHN|"), 1);
}

TEST_F(PipeInsulationTest, ASingleLinePieceOrAMissingTableChangesNothing)
{
    // Drawn at y 500, away from the double-line piece that is placed at y 0 later on.
    const host::ObjectId single = pipes->Pipe({0, 500, 0}, {300, 500, 0}, L"1000");
    Pick(single);
    PipeView_MakeInsulation();
    EXPECT_EQ(Value(single, L"S475"), L"");
    EXPECT_TRUE(InsulationBlocks().empty());

    // Without clearing the cache the table could still be served from memory after its file is
    // gone.
    fs::remove(Installation() / "Parts" / "経路部品" / "INSULATION" / "H.csv");
    host::ClearFileCache();
    const host::ObjectId piece = DoublePiece();
    Pick(piece);
    PipeView_MakeInsulation();
    EXPECT_EQ(Value(piece, L"S475"), L"") << "no thickness without the table";
    EXPECT_TRUE(InsulationBlocks().empty());

    // This table can be read but lacks the SDNM row, which is where the stem HON comes from in the
    // other tests. The same piece is used again, since the failed attempt before left no thickness
    // on it.
    WriteTable(L"S120|0|1|0|99|1|\n");
    Pick(piece);
    PipeView_MakeInsulation();
    EXPECT_EQ(Value(piece, L"S475"), L"") << "no thickness without a drawing stem";
    EXPECT_TRUE(InsulationBlocks().empty());
}

TEST_F(PipeInsulationTest, TheDeleteErasesTheBlocksOverThePickedPieceAndNothingWithoutThem)
{
    const host::ObjectId piece = DoublePiece();
    (void)pipes->Group(L"*", {piece});
    // The piece is not insulated yet, so this checks that the command sends nothing when it finds
    // no blocks.
    Pick(piece);
    PipeView_DeleteInsulation();
    EXPECT_TRUE(TakeSentCommands().empty()) << "no blocks, no erase";

    Pick(piece);
    PipeView_MakeInsulation();
    host::PumpUntilIdle();
    const host::ObjectIdList blocks = InsulationBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    (void)TakeSentCommands();
    // The piece picked now is one side the block's route rebuild left.
    const host::ObjectIdList pieces = Pieces();
    // The original piece was split by the rebuild, so the pick has to use an id read after it.
    ASSERT_FALSE(pieces.empty());
    Pick(pieces.front());
    PipeView_DeleteInsulation();
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].starts_with(L"erase")) << host::ToUtf8(sent[0]);
    // The command doesn't erase by itself: it selects the blocks and sends an erase that works on
    // that selection. The check is therefore on the selection and the sent text, not on the blocks
    // being gone.
    EXPECT_EQ(doc->PickFirst(), blocks);
}

TEST_F(PipeInsulationTest, TheProgramPartViewDrawingRebuildsAnInsulationBlocksView)
{
    const host::ObjectId piece = DoublePiece();
    Pick(piece);
    PipeView_MakeInsulation();
    host::PumpUntilIdle();
    const host::ObjectIdList blocks = InsulationBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    // The file name begins with the table's stem HON and the size 50x50 that the block carries in
    // SSP1.
    const std::wstring path = L"C:\\kx\\Parts\\経路部品\\HON50x50-03.dxf";
    EXPECT_FALSE(PipeComn_RebuildInsulationView(blocks[0], path, false, L"INS-VIEW", false))
        << "a single-line call builds nothing";
    EXPECT_FALSE(hostutil::BlockExists(L"INS-VIEW"));
    // Needed before the next call, which reaches the pipe commands through the installed builder;
    // TearDown takes it out again.
    pipe::InstallInsulationViewBuilder();
    EXPECT_TRUE(PipeComn_MakeInsulationBlock(blocks[0], L"INS-VIEW", path, false, true))
        << "the program-part view drawing reaches the pipe commands' builder";
    EXPECT_TRUE(hostutil::BlockExists(L"INS-VIEW"));
    // INS-VIEW was made by the call above, so this call differs from a working one in that the
    // name is taken.
    EXPECT_FALSE(PipeComn_RebuildInsulationView(blocks[0], path, false, L"INS-VIEW", true))
        << "a block of that name is there already";
    // INS-OTHER is a new name, so the refusal can't come from an existing block.
    EXPECT_FALSE(PipeComn_RebuildInsulationView(piece, path, false, L"INS-OTHER", true))
        << "a part without the insulation marker";
}

}  // namespace
}  // namespace tarvo::testing
