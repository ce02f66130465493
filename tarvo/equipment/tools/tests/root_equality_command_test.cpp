// Parallel route pieces spaced equally with KX_ROOT_EQUALITY as a user does it: the pieces
// selected, the spacing typed (Enter: evenly between the outermost), the base pieces picked; the
// moves are queued for the equal-spacing chain.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/root_equality_command.h"

#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

// Drives the command through scripted input: a test places pieces, queues the whole dialogue with
// Queue, starts the command with Run, then reads the result out of the shared EqualSpacing()
// state. Moves flattens the queued jobs into one target per piece and ExpectMove compares single
// entries, so what is checked is the planned position, not the piece in the drawing. The queue and
// the sent commands outlast a run, so a test that runs the command twice empties both in between.
class RootEqualityTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("");
    }
    void TearDown() override
    {
        // The paper test leaves the scale at 50; it is put back before the base fixture is torn
        // down.
        KxComn_SetScale(1);
        EquipmentToolsTest::TearDown();
    }
    host::ObjectId Horizontal(double y) { return builder->Piece(L"RT-001", {0, y, 0}, {2000, y, 0}, 1); }
    host::ObjectId Vertical(double x) { return builder->Piece(L"RT-001", {x, 5000, 0}, {x, 7000, 0}, 1); }
    // Every queued move: piece to target.
    static std::map<host::ObjectId, host::Point3d> Moves()
    {
        // Keyed by piece, so a piece queued twice counts once, with its last target. The size
        // therefore tells how many different pieces move, not how many entries were queued.
        std::map<host::ObjectId, host::Point3d> moves;
        for (const StEqualConnect& job : EqualSpacing().queue) {
            // Jobs of this command carry pieces and targets alone. The two lists run in parallel:
            // targets[i] belongs to pieces[i], and the loop relies on their equal length.
            EXPECT_TRUE(job.equipment.IsNull());
            EXPECT_TRUE(job.ends.empty());
            for (std::size_t i = 0; i < job.pieces.size(); ++i)
                moves[job.pieces[i]] = job.targets[i];
        }
        return moves;
    }
    static void ExpectMove(const std::map<host::ObjectId, host::Point3d>& moves,
                           host::ObjectId piece, const host::Point3d& target)
    {
        const auto found = moves.find(piece);
        // Keeps the missing entry from being dereferenced. It leaves this helper only; the calling
        // test goes on with its next expectation. z is not compared.
        ASSERT_NE(found, moves.end());
        EXPECT_NEAR(found->second.x, target.x, 1e-6);
        EXPECT_NEAR(found->second.y, target.y, 1e-6);
    }
};

TEST_F(RootEqualityTest, FivePiecesWithoutASpacingSpreadEvenlyBetweenTheOutermost)
{
    // Picked out of order on purpose: by y they are 0, 100, 400, 450, 1000, so the command has to
    // sort them. Four gaps over 1000 give 250 each, and the targets are 250, 500 and 750 at the
    // pieces' middle, x 1000.
    const host::ObjectId p[] = {Horizontal(400), Horizontal(0), Horizontal(1000), Horizontal(100),
                                Horizontal(450)};
    // The first Enter ends the selection, the second answers the spacing prompt with nothing.
    Queue({Pick(p[0]), Pick(p[1]), Pick(p[2]), Pick(p[3]), Pick(p[4]), host::EnterKey{},
           host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    const auto moves = Moves();
    EXPECT_EQ(moves.size(), 3u) << "the lowest and the highest stay";
    ExpectMove(moves, p[3], {1000, 250, 0});
    ExpectMove(moves, p[0], {1000, 500, 0});
    ExpectMove(moves, p[4], {1000, 750, 0});
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_STEP_EQUALITY "});
}

TEST_F(RootEqualityTest, ASpacingAroundAMiddleBasePlacesTheOthersOnBothSides)
{
    // With the base at 1000 and 300 between neighbours, the lower two go to 700 and 400 and the
    // upper two to 1300 and 1600, each keeping its place in the order.
    const host::ObjectId p[] = {Horizontal(0), Horizontal(200), Horizontal(1000),
                                Horizontal(1100), Horizontal(1500)};
    Queue({Pick(p[0]), Pick(p[1]), Pick(p[2]), Pick(p[3]), Pick(p[4]), host::EnterKey{},
           Typed(L"300"), Pick(p[2]), host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    const auto moves = Moves();
    EXPECT_EQ(moves.size(), 4u) << "the base stays";
    ExpectMove(moves, p[0], {1000, 400, 0});
    ExpectMove(moves, p[1], {1000, 700, 0});
    ExpectMove(moves, p[3], {1000, 1300, 0});
    ExpectMove(moves, p[4], {1000, 1600, 0});
}

// All at the base selection: the selected pieces of the picked piece's route group all stay
// (the pieces of another group do not), and the run is spaced from the first of them; the marker
// is set. Without All only the picked piece stays.
TEST_F(RootEqualityTest, AllAtTheBaseSelectionKeepsEveryPieceOfThePickedPiecesGroup)
{
    const host::ObjectId p[] = {Horizontal(0), Horizontal(200), Horizontal(1000),
                                Horizontal(1100), Horizontal(1500)};
    (void)builder->Group(L"RTGR1", {p[0], p[1], p[2]});
    (void)builder->Group(L"RTGR2", {p[3], p[4]});
    // "Al" is the short form of the keyword and ends the base selection by itself, so no Enter
    // follows it; the input queue must be empty afterwards.
    Queue({Pick(p[0]), Pick(p[1]), Pick(p[2]), Pick(p[3]), Pick(p[4]), host::EnterKey{},
           Typed(L"300"), Pick(p[1]), Typed(L"Al")});
    Run(&RunRootEqualityCommand);
    EXPECT_EQ(EqualSpacing().allMarker, L"ALL");
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u);
    const auto moves = Moves();
    EXPECT_EQ(moves.size(), 2u) << "the pieces of the base's group stay";
    // Places are counted from the group's first piece at 0: p[3] is the third after it, 3 × 300 =
    // 900, and p[4] the fourth, 1200. The group's pieces at 200 and 1000 stay off that grid.
    ExpectMove(moves, p[3], {1000, 900, 0});
    ExpectMove(moves, p[4], {1000, 1200, 0});

    // Without this the first run's moves and marker would still be there and be counted with the
    // second run's.
    ResetEqualSpacing();
    (void)TakeSentCommands();
    Queue({Pick(p[0]), Pick(p[1]), Pick(p[2]), Pick(p[3]), Pick(p[4]), host::EnterKey{},
           Typed(L"300"), Pick(p[1]), host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    EXPECT_TRUE(EqualSpacing().allMarker.empty());
    EXPECT_EQ(Moves().size(), 4u) << "only the picked base stays";
    EXPECT_TRUE(AllKeywordCallback(L"All"));
    EXPECT_FALSE(AllKeywordCallback(L"Al")) << "the global word only";
}

TEST_F(RootEqualityTest, PiecesAtRightAnglesFormTwoRunsSpacedEachOnItsOwn)
{
    // In each direction the piece at 100 lies between two outer ones: 0 and 900 put it at 450, 0
    // and 1000 at 500. Mixing the directions into one run would give other targets.
    const host::ObjectId h[] = {Horizontal(0), Horizontal(900), Horizontal(100)};
    const host::ObjectId v[] = {Vertical(0), Vertical(100), Vertical(1000)};
    Queue({Pick(h[0]), Pick(h[1]), Pick(h[2]), Pick(v[0]), Pick(v[1]), Pick(v[2]),
           host::EnterKey{}, host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    EXPECT_EQ(EqualSpacing().queue.size(), 2u);
    const auto moves = Moves();
    ExpectMove(moves, h[2], {1000, 450, 0});
    ExpectMove(moves, v[1], {500, 6000, 0});
}

TEST_F(RootEqualityTest, OnPaperTheSpacingIsScaledAndABaseAtTheEndSpacesTowardsTheOthers)
{
    UseSettingsText("", "PAPERVAL=ON");
    KxComn_SetScale(50);
    const host::ObjectId low = Horizontal(0), high = Horizontal(2000);
    // P switches to the length on paper: 10 at scale 50 is 500.
    Queue({Pick(low), Pick(high), host::EnterKey{}, Typed(L"P"), Typed(L"10"), Pick(low),
           host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    const auto moves = Moves();
    // Stops here unless just the one piece moves. The base at 0 is the lower end, so the other
    // comes down from 2000 to 500.
    ASSERT_EQ(moves.size(), 1u);
    ExpectMove(moves, high, {1000, 500, 0});

    EqualSpacing() = {};
    TakeSentCommands();
    Queue({Pick(low), Pick(high), host::EnterKey{}, host::EnterKey{}});
    Run(&RunRootEqualityCommand);
    // Both pieces are outermost, so nothing lies between them to spread, and the chain is not
    // started either.
    EXPECT_TRUE(EqualSpacing().queue.empty()) << "two pieces without a spacing stay";
    EXPECT_TRUE(TakeSentCommands().empty());
}

}  // namespace
}  // namespace tarvo::testing
