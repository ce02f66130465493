// Stairs beside decks already drawn, checked on what model space holds: treads and risers from
// the slope, the flight rising away from the picked side, posts along the flight, flights from
// the floor and from the deck below, slopes refused before anything is built; and the decks'
// corners read back from the solids, the decks large enough to pick and their order by level.
#include "AddIn/3DDeck/picks/deck_picks.h"
#include "AddIn/3DDeck/picks/deck_selection.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/stairs/stair_flights.h"
#include "AddIn/Steel3D/stage/stage_solids.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/xdata.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/editor/selection.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using host::Point3d;

// A 4000 x 1000 deck with its top at z, counter-clockwise from (0, 0).
std::vector<Point3d> DeckCorners(double z)
{
    // Side k runs from corner k to the next one: side 0 lies on y = 0 and side 2 on y = 1000. The
    // tests below depend on this numbering when they pick a side.
    return {{0, 0, z}, {4000, 0, z}, {4000, 1000, z}, {0, 1000, z}};
}

// The pointers belong to the drawing's database, so they are good only while the entities stay in
// it. The lists follow model space order, which some checks index into.
struct StairsDrawn {
    std::vector<const host::AecStructuralMember*> members;
    std::vector<double> treadTops;  // each tread solid's highest z, in the order made
    std::vector<double> treadRuns;  // each tread solid's extent along x (the flights run along x)
};

// Decks are drawn with MakeDeck, which remembers their ids. After the stairs are built, Drawn()
// reads back everything else in model space, so the tests judge the entities themselves and not
// what the builder reports.
class StairFlightsTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        steel3d::Steel3D_State().configIni = Text(SystemFolder() / "KxConfig.ini");
        deck::StageSettings& s = deck::Stage();
        s.stairKindName = L"Ｃ形鋼";
        s.stairMember = L"C-100x50x5x7.5";
        s.stairRailKindName = L"平鋼";
        s.stairRailMember = L"FB65x9";
        s.stairWidth.value = 600;
        // The flight's 2500 and the landing's 600 make 3100 along the deck's side. On a side of
        // 4000 the stairs therefore cover x from 900 to 4000, or from 0 to 3100 when they rise the
        // other way.
        s.stairLength.value = 2500;
        s.landingLength.value = 600;
        s.riserHeight.value = 200;
        s.treadThickness.value = 4.5;
        s.stairRailHeight.value = 1100;
        s.stairMidRailHeight.value = 550;
        s.stairRailPosts.value = 2;
        // With the rail off a flight has just four members. The case that needs rails and posts
        // turns it on.
        s.drawStairRail = 0;
        s.stairGap = 20;
        s.treadColour = 8;
        host::Transcript::Get().Clear();
        // The case loop calls SetUp again on the same object, so ids from the case before have to
        // go.
        m_decks.clear();
    }
    void TearDown() override
    {
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
    // A deck solid 6 thick with its top at z and the stage's record of level and height.
    host::ObjectId MakeDeck(double top, int level, double topAbovePlacement)
    {
        host::ObjectId id;
        // The outline lies at z 0 and the solid starts at top - 6. With its thickness of 6 it ends
        // exactly at top.
        EXPECT_EQ(Steel3D_MakeStageSolidWithId(DeckCorners(0), top - 6, 6, 68, 0, id), 0);
        // The record is all text: the level first, the height third and the thickness last.
        // std::to_wstring writes a height of 1500 as 1500.000000.
        const host::StringList record = {std::to_wstring(level), L"0",
                                         std::to_wstring(topAbovePlacement), L"6"};
        (void)ApiComn_appendAttributesArray(id, L"KX_STAGE", &record, true);
        m_decks.push_back(id);
        return id;
    }
    StairsDrawn Drawn()
    {
        StairsDrawn drawn;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            // Decks and treads are both solids, so the decks have to be left out by id or they
            // would be counted as treads.
            if (std::find(m_decks.begin(), m_decks.end(), id) != m_decks.end())
                continue;
            const host::DbObject* object = host::OpenForRead<host::DbObject>(id).get();
            if (const auto* member = host::Cast<host::AecStructuralMember>(object))
                drawn.members.push_back(member);
            else if (const auto* solid = host::Cast<host::Solid3d>(object)) {
                drawn.treadTops.push_back(solid->GeomExtents()->Max().z);
                drawn.treadRuns.push_back(solid->GeomExtents()->Max().x -
                                          solid->GeomExtents()->Min().x);
            }
        }
        return drawn;
    }
    bool Saved()
    {
        auto text = host::ReadTextFile(SystemFolder() / "KxConfig.ini");
        // The stairs section gets into the file only when the settings are saved. A file that
        // cannot be read counts as not saved.
        return text && text->text.find(deck::kStageStairsSection) != std::wstring::npos;
    }
    std::vector<host::ObjectId> m_decks;
};

TEST(StairStepsTest, TreadDepthAndRisersFollowTheSlope)
{
    // A rise of 1500 over a run of 2500 is 0.6, whose angle is 30.96 degrees.
    const double slope = std::atan2(1500.0, 2500.0) * 180 / std::acos(-1.0);
    EXPECT_NEAR(slope, 30.96, 0.01);
    struct Case {
        double slope;
        double riser;
        std::optional<double> depth;
    };
    // The slope chooses a band and the riser one of three depths in it, divided at 180 and 200:
    // near 31 degrees a riser of 179 gives 335, 180 gives 365 and 200 gives 400. Exactly 45 still
    // has a depth, while 45.1 and 29.9 have none.
    const Case depths[] = {{slope, 200, 400}, {slope, 179, 335}, {slope, 180, 365},
                           {32.5, 200, 365},  {44.9, 199, 240},  {45, 200, 260},
                           {45, 179, 220},    {45.1, 200, std::nullopt}, {29.9, 200, std::nullopt}};
    for (const Case& c : depths)
        EXPECT_EQ(deck::StairTreadDepth(c.slope, c.riser), c.depth) << c.slope << " " << c.riser;
    // 1500 / 200 is 7.5, so eight steps are needed and each rises 1500 / 8 = 187.5. There is one
    // tread fewer than steps, because the last step is the landing.
    const auto a = deck::StairStepsOf(1500, 200);
    EXPECT_EQ(a.treads, 7);
    EXPECT_EQ(a.riser, 187.5);
    // 1600 divides evenly into eight steps of 200, and no ninth step may be added.
    const auto b = deck::StairStepsOf(1600, 200);
    EXPECT_EQ(b.treads, 7);
    EXPECT_EQ(b.riser, 200);
}

TEST(StairStepsTest, StairMemberNamesGiveTheirSizes)
{
    struct Case {
        const wchar_t* name;
        int result;
        double h;
        double b;
    };
    // A name without usable sizes, such as FB or Cx50, still succeeds and gives 100 by 50. Only
    // φ34 is refused, and it sets its outputs all the same, to 34 and 0.
    const Case cases[] = {{L"C-100x50x5x7.5", 0, 100, 50}, {L"C-150x75x6.5x10", 0, 150, 75},
                          {L"FB75x9", 0, 75, 9},           {L"FB", 0, 100, 50},
                          {L"φ34", -1, 34, 0},             {L"Cx50", 0, 100, 50}};
    for (const Case& c : cases) {
        // Neither output is ever expected to be -1, so a value left unset shows up even in the
        // case that returns -1.
        double h = -1;
        double b = -1;
        EXPECT_EQ(deck::ParseStairMember(c.name, h, b), c.result);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(StairFlightsTest, EachDeckGetsAFlightWhoseSlopeIsInRange)
{
    // The upper flight rises 4100 - 1500 = 2600 over 2500, which is 46.1 degrees. The text is
    // compared whole, with the blank before the number and the wide blank at its end.
    const std::wstring refusedLevel2 = L"2段目のステージ下側階段の角度 ( 46.1°) が適用外です。　";
    // 2509 over 2500 is just over 45.1 degrees, while 2500 over 2500 is exactly 45 and is built.
    const std::wstring refusedLevel1 = L"1段目のステージ下側階段の角度 ( 45.1°) が適用外です。　";
    struct Case {
        const char* what;
        std::vector<double> tops;  // deck tops, level 1 first, placed at z 0
        Point3d pick;
        // Runs after SetUp and before the decks are made, to change a setting for this case alone.
        std::function<void()> set;
        int result;
        std::size_t members;
        // Left empty when the tops are not compared. A refused case is checked separately for
        // having no treads.
        std::vector<double> treadTops;
        std::wstring message;
        std::function<void(const StairsDrawn&)> more;
    };
    // The tread thickness as SetUp gives it. The first expected top is 187.5 + 30 - 4.5 = 213,
    // while the last one is the landing plate, level with the deck at 1500.
    const double tt = 4.5;
    const Case cases[] = {
        {"rise 1500: eight treads at 187.5, the last the landing plate", {1500}, {3900, -50, 0},
         [] {}, 0, 4,
         {187.5 + 30 - tt, 375 + 30 - tt, 562.5 + 30 - tt, 750 + 30 - tt, 937.5 + 30 - tt,
          1125 + 30 - tt, 1312.5 + 30 - tt, 1500},
         L"",
         [](const StairsDrawn& d) {
             // Nearer corner 1: the flight rises towards it, its landing level with corner 1.
             for (const auto* m : d.members)
                 for (const Point3d& p : {m->Start(), m->End()}) {
                     // The lower bound is 4000 - 600 - 2500 = 900, where the flight meets the
                     // floor.
                     EXPECT_GE(p.x, 900 - 1e-6);
                     EXPECT_LE(p.x, 4000 + 1e-6);
                     EXPECT_LT(p.y, 0) << "outside the deck";
                 }
             // The third member made belongs to the landing, so this index depends on the order in
             // which the builder draws its members.
             const auto* landing = d.members[2];
             // The larger x of the two ends is taken, so the check does not depend on which way
             // the member was drawn.
             EXPECT_NEAR(std::max(landing->Start().x, landing->End().x), 4000, 1e-6);
             EXPECT_NEAR(landing->Start().y, -20, 1e-6) << "the gap from the edge";
         }},
        {"rise 1600: riser 200 kept, eight treads", {1600}, {3900, -50, 0}, [] {}, 0, 4,
         {230 - tt, 430 - tt, 630 - tt, 830 - tt, 1030 - tt, 1230 - tt, 1430 - tt, 1600}, L"",
         [](const StairsDrawn&) {}},
        {"nearer corner 0: rises towards corner 0", {1500}, {100, -50, 0}, [] {}, 0, 4, {}, L"",
         [](const StairsDrawn& d) {
             for (const auto* m : d.members)
                 for (const Point3d& p : {m->Start(), m->End()}) {
                     EXPECT_GE(p.x, -1e-6);
                     EXPECT_LE(p.x, 3100 + 1e-6);
                 }
             // The mirror image of the first case: the landing now ends at x 0 and the flight's
             // foot is at 3100.
             const auto* landing = d.members[2];
             EXPECT_NEAR(std::min(landing->Start().x, landing->End().x), 0, 1e-6);
         }},
        {"P 2: four post positions, eight flight posts", {1500},
         {3900, -50, 0}, [] { deck::Stage().drawStairRail = 1; }, 0, 4 + 4 + 8 + 2 + 1 + 1, {},
         L"",
         [](const StairsDrawn& d) {
             // A post is known by its two ends sharing x and y. Stringers and rails run along x
             // and drop out.
             std::vector<double> upright;
             for (const auto* m : d.members)
                 if (std::abs(m->Start().x - m->End().x) < 1e-6 &&
                     std::abs(m->Start().y - m->End().y) < 1e-6)
                     upright.push_back(m->Start().x);
             EXPECT_EQ(upright.size(), 9u) << "eight along the flight, one at the landing's end";
             // Two posts between the ends divide the 2500 run into three parts of 833.3, which
             // gives 900, 1733.3, 2566.7 and 3400. There are two posts at each position, and the
             // ninth upright is not among these.
             for (const double x : {900.0, 900 + 2500.0 / 3, 900 + 5000.0 / 3, 3400.0})
                 EXPECT_EQ(std::count_if(upright.begin(), upright.end(),
                                         [x](double u) { return std::abs(u - x) < 1e-6; }),
                           2)
                     << x;
         }},
        {"two decks: the upper flight starts on the lower deck", {1500, 3000}, {3900, -50, 0},
         [] {}, 0, 8, {}, L"",
         [](const StairsDrawn& d) {
             // Each flight rises 1500 and has eight solids, seven treads and the landing plate, so
             // two flights have 16.
             EXPECT_EQ(d.treadTops.size(), 16u);
             // A member's lowest end tells which deck it starts from: two members of the upper
             // flight and two of the lower landing give the four.
             EXPECT_EQ(std::count_if(d.members.begin(), d.members.end(),
                                     [](auto* m) {
                                         return std::min(m->Start().z, m->End().z) == 1500;
                                     }),
                       4)
                 << "the upper flight's stringers from 1500, the lower flight's landing at 1500";
         }},
        {"rise 2600 on level 2 refused with its level", {1500, 4100}, {3900, -50, 0}, [] {}, -1,
         0, {}, refusedLevel2, [](const StairsDrawn&) {}},
        {"a slope of exactly 45 is built, with the last band's treads", {2500}, {3900, -50, 0},
         [] {}, 0, 4, {}, L"",
         [](const StairsDrawn& d) {
             // The band is chosen by the riser that was set, 200, and not by the actual 2500 / 13
             // = 192.3. The expected depth is therefore 260 and not 240.
             const double riser = deck::Stage().riserHeight.value;
             const auto steps = deck::StairStepsOf(2500, riser);
             ASSERT_EQ(d.treadRuns.size(), static_cast<std::size_t>(steps.treads) + 1);
             const double lastBand = riser < 180 ? 220 : riser < 200 ? 240 : 260;
             // The last solid is left out because it is the landing plate, whose length is not a
             // tread depth.
             for (std::size_t k = 0; k + 1 < d.treadRuns.size(); ++k)
                 EXPECT_NEAR(d.treadRuns[k], lastBand, 1e-6) << "tread " << k;
         }},
        {"a slope of 45.1 refused before anything is built", {2509}, {3900, -50, 0}, [] {}, -1, 0,
         {}, refusedLevel1, [](const StairsDrawn&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has already called SetUp once, so the fixture is taken down first. Each case then
        // begins without the decks and stairs of the one before, which the member counts depend
        // on.
        TearDown();
        SetUp();
        // This has to come after SetUp, which would reset the setting again.
        c.set();
        std::vector<Point3d> corners;
        std::vector<host::ObjectId> ids;
        for (std::size_t k = 0; k < c.tops.size(); ++k) {
            // Ids and corners are filled in the same order, so deck k owns the four corners from
            // 4k on. BuildStairs gets both lists and must find them in step.
            ids.push_back(MakeDeck(c.tops[k], int(k) + 1, c.tops[k]));
            for (const Point3d& p : DeckCorners(c.tops[k]))
                corners.push_back(p);
        }
        EXPECT_EQ(deck::BuildStairs(int(c.tops.size()), corners, ids, c.pick), c.result);
        const StairsDrawn d = Drawn();
        EXPECT_EQ(d.members.size(), c.members);
        if (!c.treadTops.empty()) {
            ASSERT_EQ(d.treadTops.size(), c.treadTops.size());
            for (std::size_t k = 0; k < c.treadTops.size(); ++k)
                EXPECT_NEAR(d.treadTops[k], c.treadTops[k], 1e-6) << "tread " << k;
        }
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // The count is asserted before boxes[0] is read. A refusal gives exactly one message,
            // even with several decks.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_TRUE(d.treadTops.empty());
        }
        // The stairs settings are written back only when the stairs were built, so a refusal
        // leaves no section in the file.
        EXPECT_EQ(Saved(), c.result == 0);
        // The further checks index into the members, so they run only when the count was right.
        if (d.members.size() == c.members)
            c.more(d);
    }
}

TEST_F(StairFlightsTest, DecksAreReadBackPickedBySizeAndOrderedByLevel)
{
    // The upper deck is made first, so that the order in the drawing is the reverse of the order
    // by level.
    const host::ObjectId upper = MakeDeck(3000, 2, 3000);
    const host::ObjectId lower = MakeDeck(1500, 1, 1500);
    std::array<Point3d, 4> top{};
    double thickness = 0;
    ASSERT_TRUE(deck::GetDeckTopCorners(host::OpenForWrite<host::Entity>(upper).get(), top,
                                        thickness));
    EXPECT_NEAR(thickness, 6, 1e-6);
    // Each corner is looked for among all four, because the order in which they are read from the
    // solid is not part of what is checked.
    for (const Point3d& want : DeckCorners(3000))
        EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const Point3d& p) {
            return std::abs(p.x - want.x) < 1e-6 && std::abs(p.y - want.y) < 1e-6 &&
                   std::abs(p.z - want.z) < 1e-6;
        })) << want.x << "," << want.y;

    struct Size {
        double width;
        double depth;
        bool picked;
    };
    // One long side is enough, and it may fall a little short of 1000: 999.95 is taken and 999.85
    // is not. An 800 x 900 deck fails on both sides, although its area is larger than that of the
    // 1000 x 500 one.
    for (const Size& c : {Size{800, 900, false}, Size{1000, 500, true}, Size{999.95, 500, true},
                          Size{500, 999.85, false}}) {
        const std::array<Point3d, 4> corners = {
            Point3d{0, 0, 0}, {c.width, 0, 0}, {c.width, c.depth, 0}, {0, c.depth, 0}};
        EXPECT_EQ(deck::IsPickableDeck(corners), c.picked) << c.width << " x " << c.depth;
    }

    // Picked top first beside the third side: lowest first, all turned to start there.
    std::vector<Point3d> corners = DeckCorners(3000);
    for (const Point3d& p : DeckCorners(1500))
        corners.push_back(p);
    std::vector<host::ObjectId> ids = {upper, lower};
    // The point lies 40 outside the side on y = 1000, so each deck's corners are turned to begin
    // at (4000, 1000). Its z of 0 is below both decks and does not matter.
    ASSERT_TRUE(deck::TurnDeckCorners({2000, 1040, 0}, corners, false, 0));
    // The four corners of a deck move together with its id. Sorting only one of the lists would
    // pair a deck with another's corners.
    deck::OrderDecksByLevel(corners, ids);
    EXPECT_EQ(ids, (std::vector<host::ObjectId>{lower, upper}));
    const std::vector<Point3d> want = {{4000, 1000, 1500}, {0, 1000, 1500}, {0, 0, 1500},
                                       {4000, 0, 1500},    {4000, 1000, 3000}, {0, 1000, 3000},
                                       {0, 0, 3000},       {4000, 0, 3000}};
    ASSERT_EQ(corners.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        // Exact comparison is right here, since turning and ordering only move the coordinates
        // about. The inset below is calculated and gets a tolerance.
        EXPECT_EQ(corners[k].x, want[k].x) << k;
        EXPECT_EQ(corners[k].y, want[k].y) << k;
        EXPECT_EQ(corners[k].z, want[k].z) << k;
    }

    // The handrail's outline: inset by 50 on every side, still from the picked side.
    std::vector<Point3d> rail = DeckCorners(1500);
    // The picked side is already the first one, so the corners keep their order and only move
    // inwards: (0, 0) becomes (50, 50) and (4000, 0) becomes (3950, 50).
    ASSERT_TRUE(deck::TurnDeckCorners({2000, -40, 0}, rail, true, 50));
    const std::vector<Point3d> inset = {{50, 50, 1500}, {3950, 50, 1500}, {3950, 950, 1500},
                                        {50, 950, 1500}};
    for (std::size_t k = 0; k < inset.size(); ++k) {
        EXPECT_NEAR(rail[k].x, inset[k].x, 1e-6) << k;
        EXPECT_NEAR(rail[k].y, inset[k].y, 1e-6) << k;
    }
}

}  // namespace

namespace {

// The picks through the input queue: decks selected by their shape and size, then the side.
class DeckSelectionTest : public StairFlightsTest {
protected:
    // Unlike MakeDeck, this adds no stage record and does not put the id into m_decks, so Drawn()
    // would take such a slab for a tread.
    host::ObjectId MakeSlab(double width, double depth, double top)
    {
        host::ObjectId id;
        const std::vector<Point3d> outline = {
            {0, 0, 0}, {width, 0, 0}, {width, depth, 0}, {0, depth, 0}};
        EXPECT_EQ(Steel3D_MakeStageSolidWithId(outline, top - 6, 6, 68, 0, id), 0);
        return id;
    }
};

TEST_F(DeckSelectionTest, DecksAreSelectedAndTurnedToTheSidePicked)
{
    const host::ObjectId upper = MakeDeck(3000, 2, 3000);
    const host::ObjectId lower = MakeDeck(1500, 1, 1500);
    (void)MakeSlab(800, 900, 500);  // too small to take stairs
    auto& queue = host::InputQueue::Get();
    queue.Clear();
    // The prompts are answered from the queue, so the answers go in before the call: ALL takes
    // every solid and Enter ends the selection.
    queue.Push(host::TypedText{L"ALL"});
    queue.Push(host::EnterKey{});
    int count = -1;
    // The point already in the list has to be replaced and not added to, or the size checked below
    // would be 9 and not 8.
    std::vector<Point3d> corners = {{1, 2, 3}};
    std::vector<host::ObjectId> ids;
    ASSERT_EQ(deck::SelectStageDecks(count, corners, ids), int(host::Status::Normal));
    ASSERT_EQ(count, 2);
    ASSERT_EQ(corners.size(), 8u);
    // The selection leaves the decks in the order they were drawn. Sorting them by level comes
    // with the side pick below.
    EXPECT_EQ(ids, (std::vector<host::ObjectId>{upper, lower}));
    EXPECT_EQ(host::SelectionSetCount(), 0u) << "the selection is released";

    queue.Push(host::TypedText{L"2000,-40"});
    // The odd start values show that the pick sets the whole point, including z, which the typed
    // text does not give.
    Point3d pick{9, 9, 9};
    ASSERT_EQ(deck::PickStairUpSide(count, pick, corners, ids), int(host::Status::Normal));
    EXPECT_EQ(pick.x, 2000);
    EXPECT_EQ(pick.z, 0);
    EXPECT_EQ(ids, (std::vector<host::ObjectId>{lower, upper}));
    // Index 0 is the first corner of the lower deck and index 4 that of the upper one, as each
    // deck has four.
    EXPECT_EQ(corners[0].z, 1500);
    EXPECT_EQ(corners[4].z, 3000);

    // Cancel keeps the lists; a list that does not match is refused before any prompt.
    const auto before = corners;
    queue.Push(host::EscapeKey{});
    EXPECT_EQ(deck::PickOpeningSide(count, pick, corners), int(host::Status::Cancel));
    EXPECT_EQ(corners.size(), before.size());
    EXPECT_EQ(corners[0].x, before[0].x);
    queue.Push(host::TypedText{L"2000,-40"});
    // Three decks would need twelve corners and the list has eight, so the call returns -1 and the
    // typed point stays in the queue.
    EXPECT_EQ(deck::PickOpeningSide(3, pick, corners), -1);
    EXPECT_FALSE(queue.IsEmpty()) << "no prompt was shown";
    // The point left over would otherwise answer the next selection before the Esc does.
    queue.Clear();

    queue.Push(host::EscapeKey{});
    // A cancelled selection returns -1 and not Status::Cancel, and it empties its results, whereas
    // a cancelled side pick leaves the lists as they were.
    EXPECT_EQ(deck::SelectStageDecks(count, corners, ids), -1);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(corners.empty());
}

}  // namespace
