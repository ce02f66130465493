// The services around a calculation command: free block names, text placement beside a piece,
// the terminal pick with its refusals and the direct run, the direction pick, and the undo group
// that makes the command one UNDO step.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"
#include "host/editor/command_loop.h"

#include <cmath>
#include <numbers>

namespace {

using kxcal_test::Attributes;

// Fixture with helpers for the drawing and the input queue. Tests queue their picks first, then
// call the calculator, and judge it by its result and by the messages collected in Said().
class UndoPicksTest : public kxcal_test::CalRouteFixture {
protected:
    void AddBlock(const std::wstring& name)
    {
        // The block table is opened for write below, and the lock has to be held while that is
        // done.
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        // A fatal assertion in a helper leaves only the helper, so a failure here is reported but
        // the calling test goes on.
        ASSERT_TRUE(table->Add(std::make_unique<host::BlockRecord>(name)));
    }
    static void Pick(host::ObjectId id)
    {
        // Nothing is picked yet: the piece is queued by its handle and answers the next prompt, so
        // this must run before the call that asks.
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    std::size_t LineCount()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            count += host::OpenForRead<host::Line>(id) ? 1 : 0;
        return count;
    }
    static std::size_t Count(const std::string& text, const std::string& part)
    {
        std::size_t n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(UndoPicksTest, AFreeBlockNameSkipsEveryNameInUseWhateverItsCase)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> blocks;
        const wchar_t* expected;
    };
    // The lowest free number wins, so a gap is filled: with only BSM002 in use the answer is
    // BSM001.
    const Case cases[] = {
        {"none yet", {}, L"BSM001"},
        {"BSM001 and BSM002", {L"BSM001", L"BSM002"}, L"BSM003"},
        {"only BSM002", {L"BSM002"}, L"BSM001"},
        {"a lower-case name is the same block", {L"bsm001"}, L"BSM002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand to give each case a new drawing, or the blocks of the case before would
        // still hold their names. The test framework does the final TearDown after the last SetUp.
        TearDown();
        SetUp();
        for (const std::wstring& block : c.blocks)
            AddBlock(block);
        EXPECT_EQ(cKXCAL_ComFunc(5).GetFreeBlockName(), c.expected);
    }
}

TEST_F(UndoPicksTest, ATextBesidePieceReadsLeftToRightAQuarterTurnClockwise)
{
    const double scale = kxcal::CalMain_GetScale();
    // A scale of zero would make the offset below vanish and leave the last check without meaning.
    ASSERT_GT(scale, 0.0);
    const cKXCAL_ComFunc calc(1);
    struct Case {
        const char* name;
        host::Point3d from, to;
        bool placed;
    };
    // The limit itself is excluded: a piece of length 3 gets no text, one of 3.01 does. The last
    // two cases are the same piece drawn both ways and must give the same angle and point.
    const Case cases[] = {
        {"length 3: no text", {0, 0, 0}, {3, 0, 0}, false},
        {"length 3.01", {0, 0, 0}, {3.01, 0, 0}, true},
        {"left to right", {0, 0, 0}, {10, 0, 0}, true},
        {"right to left", {10, 0, 0}, {0, 0, 0}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece =
            AddPiece(L"RT-T" + std::to_wstring(++n), c.from, c.to, {100, 100, 0});
        // Values no case expects, so that a refused piece has to set angle and point back to zero.
        double angle = -1;
        host::Point3d point{-1, -1, -1};
        ASSERT_EQ(calc.GetTextPlacement(piece, 2.0, angle, point), c.placed);
        if (!c.placed) {
            EXPECT_EQ(angle, 0.0);
            EXPECT_TRUE(point.x == 0 && point.y == 0 && point.z == 0) << "cleared";
            continue;
        }
        // The piece is shifted by 100 in x and y, so one from 0 to 10 has its middle at 100 + 5 =
        // 105.
        const double middle = 100 + (c.from.x + c.to.x) / 2;
        EXPECT_EQ(angle, 0.0);
        EXPECT_NEAR(point.x, middle, 1e-9);
        EXPECT_NEAR(point.y, 100 - 2.0 * scale, 1e-9) << "below a text that reads to the right";
    }
    double angle = 0;
    host::Point3d point;
    EXPECT_FALSE(calc.GetTextPlacement(host::ObjectId{}, 2.0, angle, point));
}

TEST_F(UndoPicksTest, TheDuctPickRefusesAPieceMarkedNotToBeSizedAndAsksAgain)
{
    // The marker $P0K refuses a duct only when its value is 1. The third piece carries it with 0
    // and stays pickable.
    const host::ObjectId marked = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2, {{L"$P0K", L"1"}});
    const host::ObjectId pipe = Pipe(L"RT-002", {0, 50, 0}, {100, 50, 0}, 1);
    const host::ObjectId duct = Pipe(L"RT-003", {0, 90, 0}, {100, 90, 0}, 2, {{L"$P0K", L"0"}});
    const cKXCAL_ComFunc calc(3);
    EXPECT_EQ(calc.IsPickablePiece(marked), 0);
    EXPECT_EQ(calc.IsPickablePiece(pipe), 0) << "a pipe for the duct calculator";
    EXPECT_EQ(calc.IsPickablePiece(duct), 1);
    EXPECT_EQ(cKXCAL_ComFunc(1).IsPickablePiece(pipe), 1);
    EXPECT_EQ(cKXCAL_ComFunc(1).IsPickablePiece(duct), 0);

    // Two pieces that are refused, then one that is accepted, all within a single call of
    // PickTerminalPiece. This gives two refusal messages and three prompts.
    Pick(marked);
    Pick(pipe);
    Pick(duct);
    host::ObjectId picked;
    ASSERT_TRUE(calc.PickTerminalPiece(picked));
    EXPECT_EQ(picked, duct);
    EXPECT_EQ(Count(Said(), "\n指示図形が不正です。再指示を行って下さい"), 2u);
    EXPECT_EQ(Count(Said(), "末端経路を選択"), 3u) << "asked again after each refusal";
    // The queue is used up by now, so the prompt gets no piece and the call fails instead of
    // asking forever.
    EXPECT_FALSE(calc.PickTerminalPiece(picked)) << "nothing picked";
}

TEST_F(UndoPicksTest, ADirectRunTakesThePrePickedPieceOnceWithoutAsking)
{
    const host::ObjectId pipe = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    // A reference to state shared by the whole module, not a copy: the pick reads what is set
    // here, and the checks below see what it resets.
    kxcal::CalModuleState& state = kxcal::ModuleState();
    state.directRun = true;
    state.prePicked = pipe;
    state.directRepeatGuard = true;
    const cKXCAL_ComFunc calc(1);
    host::ObjectId picked;
    // No pick was queued, so the piece can only come from prePicked. The call then clears all
    // three members, and a later pick asks the user again.
    ASSERT_TRUE(calc.PickTerminalPiece(picked));
    EXPECT_EQ(picked, pipe);
    EXPECT_FALSE(state.directRun);
    EXPECT_TRUE(state.prePicked.IsNull());
    EXPECT_FALSE(state.directRepeatGuard);
    EXPECT_EQ(Count(Said(), "末端経路を選択"), 0u);
}

TEST_F(UndoPicksTest, TheStartPieceMustBeASingleLineRouteBeforeTheDirectionIsAsked)
{
    const host::ObjectId single = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId twin = Pipe(L"RT-002", {0, 50, 0}, {100, 50, 0}, 1);
    // This link record on the second pipe makes it part of a double line; the first pipe has none
    // and counts as single.
    const host::StringList doubleLine{L"1|P|1|", L"link"};
    ASSERT_EQ(hostutil::WriteXDataStrings(twin, L"KX_LINK", doubleLine),
              hostutil::XDataWrite::Written);
    const cKXCAL_ComFunc calc(1);
    CalPickRecord record;
    Pick(twin);
    // Only the piece is queued, no direction, as the refusal has to come before that second
    // prompt.
    EXPECT_FALSE(calc.PickStartPieceAndDirection(record));
    EXPECT_NE(Said().find("本機能は単線経路に対してのみ行えます。"), std::string::npos);

    Pick(single);
    // The typed coordinates answer the direction prompt and end up as the point of the record,
    // next to the picked piece.
    host::InputQueue::Get().Push(host::TypedText{L"30,40"});
    ASSERT_TRUE(calc.PickStartPieceAndDirection(record));
    EXPECT_EQ(record.entity, single);
    EXPECT_TRUE(record.point.x == 30 && record.point.y == 40);
    EXPECT_NE(Said().find("処理方向を指示"), std::string::npos);
    // The piece is accepted this time, but with no point queued after it the whole pick still
    // fails.
    Pick(single);
    EXPECT_FALSE(calc.PickStartPieceAndDirection(record)) << "no direction given";
}

TEST_F(UndoPicksTest, TheFartherBlockIsTheOneWhosePositionLiesFarther)
{
    const host::ObjectId near = Fitting(L"RBL-001", {10, 0, 0}, 2, 1);
    const host::ObjectId far = Fitting(L"RBL-002", {50, 0, 0}, 2, 1);
    const cKXCAL_ComFunc calc(1);
    // Seen from the origin the blocks lie 10 and 50 away, and the answer is true only when the
    // first one given is the farther. A null block gives false, even beside a valid one.
    EXPECT_TRUE(calc.IsFirstFartherFromPoint({0, 0, 99}, far, near)) << "z of the point ignored";
    EXPECT_FALSE(calc.IsFirstFartherFromPoint({0, 0, 0}, near, far));
    EXPECT_FALSE(calc.IsFirstFartherFromPoint({0, 0, 0}, far, host::ObjectId{}));
}

TEST_F(UndoPicksTest, TheUndoGroupMakesTheCommandsBetweenOneUndoStep)
{
    const cKXCAL_ComFunc calc(1);
    // The group must be open before the first command and closed before U, so that both LINE
    // commands fall inside it.
    EXPECT_TRUE(calc.BeginUndoGroup());
    for (const wchar_t* end : {L"10,0", L"0,10"})
        ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", end, L""}),
                  host::Status::Ok);
    EXPECT_TRUE(calc.EndUndoGroup());
    // Both lines have to exist before the undo, or a count of 0 afterwards would prove nothing.
    ASSERT_EQ(LineCount(), 2u);
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"U"}), host::Status::Ok);
    EXPECT_EQ(LineCount(), 0u) << "one step took both lines";
}

}  // namespace
