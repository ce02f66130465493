// Pipe partitions: the division points along a piece, the material's joint symbol table (the
// size at the threshold, the fall-back table), and the partition command dividing a piece with
// joint symbols in its group.
#include "tarvo/pipe/commands/pipe_partition.h"
#include "tarvo/pipe/engine/material_symbol.h"

#include "connect_library_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing::pipe_partition_test {
namespace {

// The points are multiples of the length, counted from the first point given, as long as they lie
// on the piece. The far end belongs to the piece, with a small tolerance beyond it.
TEST(DivisionPoints, EveryLengthWhileOnThePiece)
{
    struct Case {
        const char* what;
        double length;
        std::vector<double> expected;  // x of the points along 0,0 to 2500,0
    };
    // With 1000 the points are 1000 and 2000, since 3000 lies past the end at 2500. With 1250.02
    // the second point is 2500.04, which is 0.04 past the end and still returned, so a caller can
    // get a point on the end or slightly beyond it.
    const Case cases[] = {
        {"every 1000", 1000, {1000, 2000}},
        {"an exact multiple ends on the far end", 1250, {1250, 2500}},
        {"a point just past the far end still counts", 1250.02, {1250.02, 2500.04}},
        {"longer than the piece", 3000, {}},
        {"a length of 0 divides nothing", 0, {}},
        {"a negative length divides nothing", -500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<host::Point3d> points =
            pipe::DivisionPoints({0, 0, 0}, {2500, 0, 0}, c.length);
        // Asserted, because the loop below indexes the expected values by the position of each
        // point.
        ASSERT_EQ(points.size(), c.expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.expected[i], 1e-6);
            EXPECT_NEAR(points[i].y, 0, 1e-6);
        }
    }
    // From the other end the points run back.
    const auto back = pipe::DivisionPoints({2500, 0, 0}, {0, 0, 0}, 1000);
    // Measured from 2500 the points are 2500 - 1000 = 1500 and then 500; the order follows the
    // direction of the piece, not rising x.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_NEAR(back[0].x, 1500, 1e-6);
}

class PipePartitionTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function. The macro makes it
        // end this one too, before files are copied from an installation that may not be there.
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        const fs::path other = Installation() / "Parts" / "配管部品" / "その他部品";
        // Gives the library a drawing named M-01 with the contents of RBS-01. The copy fails if
        // the target already exists, so the installation must not hold one yet.
        fs::copy_file(other / "RBS-01.dxf", other / "M-01.dxf");
    }
    fs::path IndexDir() const { return Installation() / "Parts" / "配管部品"; }
    // The model-space parts carrying KX_LINK whose part name begins with prefix.
    std::vector<host::ObjectId> Parts(const std::wstring& prefix)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            // Entities without link data are skipped before their block name is asked, so other
            // entities in model space never count as parts.
            if (!hostutil::XDataStrings(id, L"KX_LINK"))
                continue;
            if (BlockName(id).starts_with(prefix))
                found.push_back(id);
        }
        return found;
    }
};

TEST_F(PipePartitionTest, TheSymbolTableFollowsTheSizeThresholdElseFallsBack)
{
    // SGP's row: 溶接 from 65 on, ねじ込み below; only 溶接 has an M table.
    fs::create_directories(IndexDir() / "溶接");
    // The M table is copied into 溶接 only. ねじ込み stays without one, which is what sends the smaller
    // size to the fall-back.
    fs::copy_file(IndexDir() / "その他部品" / "M.csv", IndexDir() / "溶接" / "M.csv");
    const host::ObjectId piece = Piece({0, 0, 0}, {2500, 0, 0}, L"2500");
    // The call can change this flag, so it starts as true to make a change visible. The order of
    // the two calls matters: the first must leave it true, the second clears it.
    bool doubleLine = true;
    EXPECT_EQ(pipe::MaterialSymbolTable(piece, L"65", doubleLine),
              L"C:\\kx\\Parts\\配管部品\\溶接\\M.csv");
    EXPECT_TRUE(doubleLine) << "a table found keeps the line kind";
    // 50 is below the threshold of 65, so the row gives ねじ込み; no M table is found there and the
    // one in その他部品 is taken.
    EXPECT_EQ(pipe::MaterialSymbolTable(piece, L"50", doubleLine),
              L"C:\\kx\\Parts\\配管部品\\その他部品\\M.csv");
    EXPECT_FALSE(doubleLine) << "the fall-back table is single-line";
}

TEST_F(PipePartitionTest, TheCommandDividesThePieceWithJointSymbolsInItsGroup)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {2500, 0, 0}, L"2500");
    // Read before the command runs, while the piece is still whole, to compare the joints' group
    // with it afterwards.
    const host::ObjectId group = RuleComn_getGroupID(piece, kxcomn::route::kPipeRouteKind);
    auto& queue = host::InputQueue::Get();
    // The command takes its answers from the queue in the order pushed, so all of them are queued
    // before it starts: the pick on the piece, the end to measure from, then the length.
    queue.Push(host::PickAtPoint{{1200, 0, 0}, 1.0});
    queue.Push(host::TypedText{L"0,0"});
    queue.Push(host::TypedText{L"1000"});
    pipe::PipeView_PipePartition();

    const std::vector<host::ObjectId> joints = Parts(L"RB");
    ASSERT_EQ(joints.size(), 2u);
    const std::vector<host::ObjectId> pieces = Parts(L"RT");
    // Cuts at 1000 and 2000 leave the pieces 0 to 1000, 1000 to 2000 and the rest of 500 up to
    // 2500.
    ASSERT_EQ(pieces.size(), 3u) << "the piece split at both joints";
    CAttributeData attributes;
    for (const host::ObjectId joint : joints) {
        EXPECT_EQ(attributes.GetValueAttID(joint, L"$P03"), L"M");
        EXPECT_EQ(attributes.GetValueAttID(joint, L"SSP1"), L"50x50");
        EXPECT_EQ(attributes.GetValueAttID(joint, L"S401"), L"2500");
        // Compared only if the piece had a group to begin with.
        if (!group.IsNull())
            EXPECT_EQ(RuleComn_getGroupID(joint, kxcomn::route::kPipeRouteKind), group);
    }
    // The joints stand 1000 and 2000 from the indicated end.
    std::vector<double> xs;
    for (const host::ObjectId joint : joints)
        if (auto reference = host::OpenForRead<host::BlockReference>(joint))
            xs.push_back(reference->Position().x);
    // Sorted, because the order in which model space lists the joints is not what is tested.
    std::sort(xs.begin(), xs.end());
    // Counted again, since a joint that could not be opened as a block reference adds no position.
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 1000, 0.01);
    EXPECT_NEAR(xs[1], 2000, 0.01);
}

TEST_F(PipePartitionTest, ALengthLongerThanThePieceOrOfZeroChangesNothing)
{
    // 3000 is longer than the piece of 2500 and 0 gives no step, so neither yields a division
    // point.
    for (const wchar_t* length : {L"3000", L"0"}) {
        SCOPED_TRACE(host::ToUtf8(length));
        const host::ObjectId piece = Piece({0, 0, 0}, {2500, 0, 0}, L"2500");
        // Called directly, without the command's prompts; the result of 0 has to agree with no
        // joint being found in the drawing.
        EXPECT_EQ(pipe::DividePipePiece(piece, {0, 0, 0}, host::WtoF(length)), 0);
        EXPECT_TRUE(Parts(L"RB").empty());
        (void)RuleComn_eraseAll(piece);
    }
}

TEST_F(PipePartitionTest, EnterStartsThePartitionChange)
{
    (void)Piece({0, 0, 0}, {2500, 0, 0}, L"2500");
    // Enter is the only answer queued, in place of the pick. The piece is in the drawing, so the
    // absence of joints comes from the answer and not from having nothing to divide.
    host::InputQueue::Get().Push(host::EnterKey{});
    pipe::PipeView_PipePartition();
    EXPECT_TRUE(Parts(L"RB").empty());
    std::vector<std::wstring> sent;
    for (const auto& pending : m_doc->PendingStrings())
        sent.push_back(pending.text);
    // The other command is not run here, only left as text pending in the document. The comparison
    // includes the blank at its end and allows no second entry.
    EXPECT_EQ(sent, std::vector<std::wstring>{L"Kx_Partition_Change "});
}

}  // namespace
}  // namespace tarvo::testing::pipe_partition_test
