// The numbering commands on a small drainage run, answered as a user answers them: picks, the
// number dialog, Enter and Esc.
#include "AddIn/KxBox/numbering/numbering_commands.h"

#include "AddIn/KxBox/numbering/number_marks.h"
#include "AddIn/KxBox/tests/box_fixture.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

namespace nid = kxbox::number_ids;
using kxbox_test::BoxFixture;

// 1 -P1- 2 -P2- 3 along x, where 2 is a "KK" part without SM01; at 3 the run branches up -P3- 4
// and on -P5- 5 -P6- to the tee RBT-1, beyond which -P7- 8 and -P8- 9 lie: the walk of
// KX_BOX_ORDERL follows branches met at "KK" parts, not at the tee. 6 lies apart.
class NumberingCommands : public BoxFixture {
protected:
    // Pits start with "-" as their number, so a test can tell a part that was passed over from one
    // that was numbered. The strings sent while building are dropped at the end, or SentTool could
    // see them.
    void SetUp() override
    {
        BoxFixture::SetUp();
        const kxbox_test::Items pit = {{L"SM01", L"1"}, {L"S001", L"-"}, {L"SM10", L"1"}};
        Pit(L"1", {0, 0, 0}, pit);
        Pipe(L"P1", {0, 0, 0}, {3000, 0, 0});
        // Without SM01 this part is still counted along a route, but clearing leaves it alone.
        Pit(L"2", {3000, 0, 0}, {{L"S001", L"-"}, {L"SM10", L"1"}});
        Pipe(L"P2", {3000, 0, 0}, {6000, 0, 0});
        Pit(L"3", {6000, 0, 0}, pit);
        Pipe(L"P3", {6000, 0, 0}, {6000, 3000, 0});
        Pit(L"4", {6000, 3000, 0}, pit);
        Pipe(L"P5", {6000, 0, 0}, {9000, 0, 0});
        Pit(L"5", {9000, 0, 0}, pit);
        Pipe(L"P6", {9000, 0, 0}, {12000, 0, 0});
        // Stored under the short name "T" so that the group below can name the tee like the other
        // parts.
        m_ids[L"T"] = m_drawing->PartAt(L"RBT-1", {12000, 0, 0}, {{12000, 0, 0}}, 1);
        Pipe(L"P7", {12000, 0, 0}, {12000, 3000, 0});
        Pit(L"8", {12000, 3000, 0}, pit);
        Pipe(L"P8", {12000, 0, 0}, {15000, 0, 0});
        Pit(L"9", {15000, 0, 0}, pit);
        Pit(L"6", {20000, 0, 0}, pit);
        // Part 6 is in the group as well, although no pipe touches it. That it cannot be reached
        // is therefore due to the missing pipe and not to the group.
        Group({L"1", L"P1", L"2", L"P2", L"3", L"P3", L"4", L"P5", L"5", L"P6", L"T", L"P7", L"8",
               L"P8", L"9", L"6"});
        (void)TakeSent();
    }
    // Queues two events for one dialog, the typed number and then OK, so it must be called in the
    // order in which the dialogs will open.
    static void QueueNumber(const wchar_t* number)
    {
        Queue(host::UiAction{.windowId = nid::kResource,
                             .controlId = nid::kNumber,
                             .verb = host::UiVerb::Set,
                             .value = std::wstring(number)});
        Queue(host::UiAction{.windowId = nid::kResource, .controlId = host::kIdOk});
    }
    std::vector<std::wstring> Numbers(std::initializer_list<const wchar_t*> names)
    {
        std::vector<std::wstring> numbers;
        for (const wchar_t* name : names)
            numbers.push_back(Value(name, L"S001"));
        return numbers;
    }
    // Goes through TakeSent, so it should be asked once after each command and its answer kept if
    // needed again.
    static bool SentTool()
    {
        const auto sent = TakeSent();
        return std::any_of(sent.begin(), sent.end(), [](const std::wstring& text) {
            return text.find(L"KX_BOX_TOOL") != std::wstring::npos;
        });
    }
    // Counts entities, not marks: a mark is a frame and a text, so three numbered parts give 6.
    int MarkCount()
    {
        int count = 0;
        host::Database& db = Doc().GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            count += host::OpenForRead<host::Entity>(id)->Layer() == kxbox::kNumberLayer;
        return count;
    }
};

TEST_F(NumberingCommands, BetweenTwoPitsEveryKKPartOnTheRouteCountsOn)
{
    // Counting starts at 9 on part 1, gives 10 to part 2 on the way although it lacks SM01, and
    // ends with 11 on part 3. Part 4 hangs on a branch off the route and keeps its dash.
    QueuePick(Id(L"1"));
    QueuePick(Id(L"3"));
    QueueNumber(L"9");
    kxbox::KxBox_CmdOrderI();
    EXPECT_EQ(Numbers({L"1", L"2", L"3", L"4"}),
              (std::vector<std::wstring>{L"9", L"10", L"11", L"-"}));
    EXPECT_TRUE(SentTool());
    EXPECT_EQ(MarkCount(), 6) << "a frame and a text for each numbered part";
}

TEST_F(NumberingCommands, TheSamePitAsStartAndEndIsNumberedAlone)
{
    // Start and end coincide, so the route is the pit itself, and the branches that leave it are
    // not numbered.
    QueuePick(Id(L"3"));
    QueuePick(Id(L"3"));
    QueueNumber(L"A");
    kxbox::KxBox_CmdOrderI();
    EXPECT_EQ(Numbers({L"1", L"3", L"4"}), (std::vector<std::wstring>{L"-", L"A", L"-"}));
    EXPECT_TRUE(SentTool());
}

TEST_F(NumberingCommands, NoRouteBetweenThePicksNumbersNothing)
{
    // No number is queued, since there is nothing to number. The pit tool must come back all the
    // same.
    QueuePick(Id(L"1"));
    QueuePick(Id(L"6"));
    kxbox::KxBox_CmdOrderI();
    EXPECT_EQ(Numbers({L"1", L"6"}), (std::vector<std::wstring>{L"-", L"-"}));
    EXPECT_TRUE(SentTool());
}

TEST_F(NumberingCommands, AlongARouteTheWalkFollowsBranchesMetAtKKParts)
{
    QueuePick(Id(L"1"));
    // The second pick is a pipe joined to the first pit and gives the direction of the walk.
    QueuePick(Id(L"P1"));
    QueueNumber(L"1");
    kxbox::KxBox_CmdOrderL();
    // The positions do not match the names, because there is no part 7: numbers[3] and [4] are
    // parts 4 and 5, numbers[5] is part 6, and numbers[6] and [7] are parts 8 and 9.
    const auto numbers = Numbers({L"1", L"2", L"3", L"4", L"5", L"6", L"8", L"9"});
    EXPECT_EQ(numbers[0], L"1");
    EXPECT_EQ(numbers[1], L"2");
    EXPECT_EQ(numbers[2], L"3");
    // Both branches at 3 are walked, in the order the route search lists them.
    EXPECT_NE(numbers[3], L"-");
    EXPECT_NE(numbers[4], L"-");
    EXPECT_NE(numbers[3], numbers[4]);
    EXPECT_EQ(numbers[5], L"-");
    EXPECT_EQ(numbers[6], L"-") << "beyond the tee";
    EXPECT_EQ(numbers[7], L"-") << "beyond the tee";
    EXPECT_TRUE(SentTool());
}

TEST_F(NumberingCommands, OneByOneCancelKeepsThePitAndOffersTheNumberAgain)
{
    // Part 1 takes 5, so 6 is offered at part 3. Cancel there uses nothing up, and part 4 is
    // offered 6 again and takes it without typing.
    QueuePick(Id(L"1"));
    QueueNumber(L"5");
    QueuePick(Id(L"3"));
    Queue(host::UiAction{.windowId = nid::kResource, .controlId = host::kIdCancel});
    QueuePick(Id(L"4"));
    Queue(host::UiAction{.windowId = nid::kResource, .controlId = host::kIdOk});  // as offered
    // The command goes on asking for pits, so the queue needs an event that ends it.
    Queue(host::EscapeKey{});
    kxbox::KxBox_CmdOrderM();
    EXPECT_EQ(Numbers({L"1", L"3", L"4"}), (std::vector<std::wstring>{L"5", L"-", L"6"}));
    EXPECT_FALSE(SentTool()) << "Esc at a pick ends without the pit tool";
}

TEST_F(NumberingCommands, ClearingSetsADashAndErasesTheMarks)
{
    QueuePick(Id(L"1"));
    QueuePick(Id(L"3"));
    QueueNumber(L"1");
    kxbox::KxBox_CmdOrderI();
    ASSERT_EQ(MarkCount(), 6);
    (void)TakeSent();
    // The area spans x from -1000 to 7000 and y up to 1000, which takes in parts 1, 2 and 3 but
    // not part 4 at y 3000. Enter then ends the selection.
    Queue(host::AreaSelection{host::AreaKind::Crossing, {{-1000, -1000, 0}, {7000, 1000, 0}}});
    Queue(host::EnterKey{});
    kxbox::KxBox_CmdOrderD();
    EXPECT_EQ(Numbers({L"1", L"2", L"3"}), (std::vector<std::wstring>{L"-", L"2", L"-"}))
        << "a part without SM01 is no pit to clear";
    EXPECT_EQ(Value(L"1", L"SM10"), L"1") << "the frame stays";
    // Marks are erased by place, so the test asks only that some are gone and not how many stay.
    EXPECT_LT(MarkCount(), 6);
    EXPECT_TRUE(SentTool());
}

TEST_F(NumberingCommands, EscAtAPickEndsWithoutTheToolAndEnterBringsItBack)
{
    // Esc and Enter both end a pick without a part, but only Enter leads back to the pit tool.
    // Each of the three checks looks at the command just before it.
    Queue(host::EscapeKey{});
    kxbox::KxBox_CmdOrderI();
    EXPECT_FALSE(SentTool());
    Queue(host::EnterKey{});
    kxbox::KxBox_CmdOrderL();
    EXPECT_TRUE(SentTool());
    Queue(host::EnterKey{});
    kxbox::KxBox_CmdOrderM();
    EXPECT_TRUE(SentTool());
}

}  // namespace
