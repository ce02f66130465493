// The handrail of decks already drawn, checked on the members model space holds: the opening at
// the end of side A nearest the pick, the rails round each deck, the posts at corners, opening
// edge and along each side, one save for several decks, and input refused with nothing drawn.
#include "AddIn/3DDeck/handrail/stage_handrails.h"

#include "AddIn/3DDeck/dialog/handrail_dialog_template.h"
#include "AddIn/3DDeck/dialog/handrail_sketch.h"
#include "AddIn/3DDeck/handrail/handrail_flow.h"
#include "AddIn/Steel3D/stage/stage_solids.h"

#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/db/entities/aec_member.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using host::Point3d;

// Drawn() fills both lists in model space order. The checks index rails by that order: for one
// deck rails[0] is expected to be the top rail of side A and rails[4] a mid rail, so a change in
// drawing order breaks them. The pointers are not owned here.
struct HandrailsDrawn {
    std::vector<const host::AecStructuralMember*> rails;
    std::vector<const host::AecStructuralMember*> posts;
};

// A 3000 x 2000 deck at z 1500, counter-clockwise from (0, 0).
std::vector<Point3d> Deck(double z = 1500, double width = 3000)
{
    // Side A runs from corner 0 to corner 1 along y 0, side B from corner 1 to corner 2 at x =
    // width, and sides C and D lead back to corner 0.
    return {{0, 0, z}, {width, 0, z}, {width, 2000, z}, {0, 2000, z}};
}

// Compares exactly, which works because the expected places are whole numbers. It looks at the
// foot in plan and ignores z, so it cannot tell on which level a post stands.
bool HasPostAt(const HandrailsDrawn& d, double x, double y)
{
    return std::any_of(d.posts.begin(), d.posts.end(),
                       [&](auto* p) { return p->Start().x == x && p->Start().y == y; });
}

class StageHandrailsTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        deck::ResetHandrailSettings();
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        // Saved() reads this same path, so a save made while drawing lands where the test looks
        // for it.
        steel.configIni = Text(SystemFolder() / "KxConfig.ini");
        steel.stageRail = {L"丸鋼", L"φ34"};
        steel.stagePost = {L"パイプ", L"φ42.7"};
        auto& rows = deck::Handrail().rows;
        rows[0].realValue = 1100;  // rail height
        rows[1].realValue = 550;   // mid rail height
        rows[2].realValue = 1000;  // opening width
        // Rows 3 to 6 hold the post counts of sides A to D, here 1, 2, 1 and 1. With four corner
        // posts and one at the opening edge, a deck gets 4 + 1 + 5 = 10 posts.
        for (int side = 0; side < 4; ++side)
            rows[std::size_t(3 + side)].intValue = side == 1 ? 2 : 1;
        // Rows 0 to 2 also get the text of their intValue, not of the realValue set above, so a
        // test that depends on the texts must write them itself.
        for (auto& row : rows)
            row.valueText = std::to_wstring(row.intValue);
    }
    void TearDown() override
    {
        deck::ResetHandrailSettings();
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
    // Splits the members by direction: one whose two ends share x and y is a post, any other is a
    // rail. Entities that are not structural members are skipped.
    HandrailsDrawn Drawn()
    {
        HandrailsDrawn drawn;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            const auto* member = host::Cast<host::AecStructuralMember>(
                host::OpenForRead<host::DbObject>(id).get());
            if (member == nullptr)
                continue;
            const bool upright =
                member->Start().x == member->End().x && member->Start().y == member->End().y;
            (upright ? drawn.posts : drawn.rails).push_back(member);
        }
        return drawn;
    }
    // Looks for the section name anywhere in the ini text; a missing or unreadable file counts as
    // not saved.
    bool Saved()
    {
        auto text = host::ReadTextFile(SystemFolder() / "KxConfig.ini");
        return text && text->text.find(deck::kStageHandrailSection) != std::wstring::npos;
    }
};

TEST_F(StageHandrailsTest, EachDeckGetsItsRunWithTheOpeningNearestThePick)
{
    struct Case {
        const char* what;
        int decks;
        std::vector<Point3d> corners;
        Point3d pick;
        // Changes settings for one case. It is a function because it has to run after SetUp(),
        // which would otherwise overwrite the change.
        std::function<void()> set;
        int result;
        // One rail per side at each of two heights gives 4 x 2 = 8 for a deck; a refused run must
        // leave 0.
        std::size_t rails;
        std::size_t posts;
        std::function<void(const HandrailsDrawn&)> more;
    };
    // Eight corners in one list, four per deck: the deck at 1500 first, then the one at 2700.
    auto twoDecks = Deck(1500);
    for (const Point3d& c : Deck(2700))
        twoDecks.push_back(c);
    const Case cases[] = {
        {"nearer corner 1: the opening at the corner-1 end", 1, Deck(), {2900, -50, 0}, [] {}, 0,
         8, 4 + 1 + 1 + 2 + 1 + 1,
         [](const HandrailsDrawn& d) {
             // The pick at x 2900 is 100 from corner 1 in x and 2900 from corner 0, so the 1000
             // opening takes x 2000 to 3000. The closed part is 0 to 2000 and its single post
             // stands at 1000.
             const auto* top = d.rails[0];
             EXPECT_EQ(top->Start().x, 0);
             EXPECT_EQ(top->End().x, 2000) << "closed from corner 0 to the opening edge";
             EXPECT_EQ(top->Start().z, 1500 + 1100);
             EXPECT_EQ(d.rails[4]->Start().z, 1500 + 550);
             EXPECT_TRUE(HasPostAt(d, 2000, 0)) << "the opening edge";
             EXPECT_TRUE(HasPostAt(d, 1000, 0)) << "midway along the closed part";
             for (const auto* post : d.posts) {
                 EXPECT_EQ(post->Start().z, 1500);
                 EXPECT_EQ(post->End().z, 1500 + 1100);
             }
         }},
        {"equal distances: the opening at the corner-0 end", 1, Deck(), {1500, -50, 0}, [] {}, 0,
         8, 10,
         [](const HandrailsDrawn& d) {
             // On a tie corner 0 wins: the opening takes x 0 to 1000, the closed part runs from
             // 1000 to 3000, and its middle is 2000.
             EXPECT_EQ(d.rails[0]->Start().x, 1000);
             EXPECT_EQ(d.rails[0]->End().x, 3000);
             EXPECT_TRUE(HasPostAt(d, 1000, 0)) << "the opening edge";
             EXPECT_TRUE(HasPostAt(d, 2000, 0)) << "midway along the closed part";
         }},
        {"no posts on side A: corner posts only there", 1, Deck(), {100, -50, 0},
         [] { deck::Handrail().rows[3].intValue = 0; }, 0, 8, 4 + 2 + 1 + 1,
         [](const HandrailsDrawn& d) {
             // The pick near corner 0 puts the opening edge at x 1000. A count of 0 for side A
             // drops that post as well as the one along the side, leaving 4 + 2 + 1 + 1 = 8.
             EXPECT_FALSE(HasPostAt(d, 1000, 0)) << "no opening-edge post";
             EXPECT_TRUE(HasPostAt(d, 0, 0));
             EXPECT_TRUE(HasPostAt(d, 3000, 0));
         }},
        {"side B of 3000 with two posts: at 1000 and 2000", 1,
         {{0, 0, 0}, {2000, 0, 0}, {2000, 3000, 0}, {0, 3000, 0}}, {0, -50, 0}, [] {}, 0, 8, 10,
         [](const HandrailsDrawn& d) {
             // Two posts cut the side into three equal parts: 3000 / (2 + 1) = 1000.
             EXPECT_TRUE(HasPostAt(d, 2000, 1000));
             EXPECT_TRUE(HasPostAt(d, 2000, 2000));
         }},
        {"two decks: a run on each level", 2, twoDecks, {2900, -50, 0}, [] {}, 0, 16, 20,
         [](const HandrailsDrawn& d) {
             // The total of 20 would also fit two runs on the same level, so the posts at 2700 are
             // counted separately.
             EXPECT_EQ(std::count_if(d.posts.begin(), d.posts.end(),
                                     [](auto* p) { return p->Start().z == 2700; }),
                       10);
         }},
        {"no decks", 0, {}, {0, 0, 0}, [] {}, -1, 0, 0, [](const HandrailsDrawn&) {}},
        {"fewer than four corners", 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 0}, [] {}, -1,
         0, 0, [](const HandrailsDrawn&) {}},
        {"corners not four per deck", 2, Deck(), {0, 0, 0}, [] {}, -1, 0, 0,
         [](const HandrailsDrawn&) {}},
        {"an opening wider than side A", 2, twoDecks, {0, 0, 0},
         [] { deck::Handrail().rows[2].realValue = 3000.5; }, -1, 0, 0,
         [](const HandrailsDrawn&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh model space and ini file. Otherwise members drawn earlier would
        // be counted again, and a section saved by a drawn case would make Saved() true for a
        // refused one.
        TearDown();
        SetUp();
        c.set();
        EXPECT_EQ(deck::DrawStageHandrails(c.decks, c.corners, c.pick), c.result);
        const HandrailsDrawn d = Drawn();
        EXPECT_EQ(d.rails.size(), c.rails);
        EXPECT_EQ(d.posts.size(), c.posts);
        EXPECT_EQ(Saved(), c.result == 0) << "saved after drawing only";
        // A failed EXPECT does not stop the test, so this guard keeps the detailed checks from
        // indexing rails that were not drawn.
        if (d.rails.size() == c.rails && d.posts.size() == c.posts)
            c.more(d);
    }
}

// The flow after the handrail dialog: the decks and the side picked, then the handrails; a run
// the generator refuses shows the handrail dialog again, a run it draws does not.
TEST_F(StageHandrailsTest, ARefusedRunShowsTheHandrailDialogAgain)
{
    deck::RegisterHandrailSketch(host::ThisModule());
    struct Case {
        const char* what;
        // Used both as the row's text and, converted, as its realValue, so the two agree.
        const wchar_t* openingText;
        std::size_t rails;
        bool dialogShown;
    };
    const Case cases[] = {
        {"drawn: the dialog is not shown", L"1000.00", 8, false},
        {"an opening wider than side A: nothing drawn, the dialog again", L"5000.00", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        host::ObjectId deckId;
        // The flow picks among decks already in model space, so one has to be drawn before it
        // runs.
        ASSERT_EQ(Steel3D_MakeStageSolidWithId(Deck(0), 1494, 6, 68, 0, deckId), 0);
        // In row order: rail height, mid rail height, opening width, then the post counts of sides
        // A to D. Only rails are counted below, so the post counts do not affect the result.
        const std::array<const wchar_t*, 7> texts = {L"1100", L"550", c.openingText, L"1",
                                                     L"2",    L"1",   L"2"};
        for (std::size_t row = 0; row < texts.size(); ++row)
            deck::Handrail().rows[row].valueText = texts[row];
        deck::Handrail().rows[2].realValue = std::wcstod(c.openingText, nullptr);
        auto& queue = host::InputQueue::Get();
        queue.Clear();
        // The answers are taken in this order: ALL and Enter pick the decks, then the point picks
        // the side and the end for the opening.
        queue.Push(host::TypedText{L"ALL"});
        queue.Push(host::EnterKey{});
        queue.Push(host::TypedText{L"2900,-50"});
        // Left for the handrail dialog. If the dialog is not shown again, nothing takes this
        // action and it stays in the queue, which is how the check below tells the two cases
        // apart.
        queue.Push(host::UiAction{.windowId = deck::handrail_ids::kResource,
                                  .controlId = deck::handrail_ids::kPlace});
        deck::RunHandrailFlow();
        EXPECT_EQ(Drawn().rails.size(), c.rails);
        EXPECT_EQ(queue.IsEmpty(), c.dialogShown) << "the dialog takes the queued 配置";
        // The drawn case leaves its button action behind, and the queue is shared, so it must not
        // reach whatever runs next.
        queue.Clear();
    }
}

}  // namespace
