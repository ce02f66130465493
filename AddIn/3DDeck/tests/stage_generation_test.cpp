// One stage drawn from the stage settings, each case checked on what model space holds: columns
// on every grid point with their rolls, footings and plates under them, the beams of each level,
// the decks with their KX_STAGE records, the level elevations, and a slab that cannot be made.
#include "AddIn/3DDeck/generation/stage_generation.h"

#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/xdata.h"

#include "host/base/profile.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/opaque_entity.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using deck::Stage;
constexpr double kPi = std::numbers::pi;

// What one call of BuildStage left in model space, sorted by role. The member pointers are
// borrowed from the database, so the values must be read before the entities are erased.
struct StageDrawn {
    std::vector<const host::AecStructuralMember*> columns;
    std::vector<const host::AecStructuralMember*> beams;
    std::vector<double> slabBottoms;  // footings and plates, in the order made
    std::vector<host::StringList> decks;  // the KX_STAGE record of each deck; empty: none
    std::size_t solids = 0;
};

// Gives each test a complete stage of 2000 x 1500 with one level at 1500, a deck of 6, footings of
// 100 and plates of 9. The expected heights in the cases are worked out from these numbers, so a
// change here moves them all.
class StageGenerationTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        steel3d::SteelState& steel = steel3d::Steel3D_State();
        // The settings file lies in the test's own system folder, so the section written by
        // BuildStage can be read back there.
        steel.configIni = Text(SystemFolder() / "KxConfig.ini");
        steel.catalogueFolder = L"C:\\kx\\Parts\\経路\\鋼材";
        // The template is the real drawing from the source tree, not one made by the test.
        steel.supportTemplate = Text(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                                     "ダクトサポート" / "ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg");
        deck::StageSettings& s = Stage();
        s.columnKindName = s.beamKindName = L"Ｈ形鋼";
        s.columnMember = s.beamMember = L"H-150x75x5x7";
        s.columnSectionH = 150;
        s.columnSectionB = 75;
        s.width = 2000;
        s.depth = 1500;
        s.thickness = 6;
        s.footingWidth = 175;
        s.footingDepth = 250;
        s.footingThickness = 100;
        s.plateWidth = 125;
        s.plateDepth = 200;
        s.plateThickness = 9;
        s.levelHeights = {1500, 1000, 0, 0, 0};
        s.deckColour = 68;
        s.deckTransparency = 35;
        s.deckLayer = L"KX_STAGE";
        s.footingColour = 19;
        s.plateColour = 41;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        deck::ResetStageSettings();
        SteelTest::TearDown();
    }
    // Sorts the entities by what they are and not by the order of drawing: a member whose ends
    // share x and y is a column, any other a beam, and a solid is a deck if it carries a KX_STAGE
    // record.
    StageDrawn Drawn()
    {
        StageDrawn drawn;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds()) {
            const host::DbObject* object = host::OpenForRead<host::DbObject>(id).get();
            if (const auto* member = host::Cast<host::AecStructuralMember>(object)) {
                // The comparison is exact, which works as long as both ends of a column are
                // computed from the same grid point.
                const bool upright = member->Start().x == member->End().x &&
                                     member->Start().y == member->End().y;
                (upright ? drawn.columns : drawn.beams).push_back(member);
            } else if (const auto* solid = host::Cast<host::Solid3d>(object)) {
                ++drawn.solids;
                host::StringList record;
                // A result of 0 means that the record was found. Solids without it are footings or
                // plates, told apart later by their lowest z.
                if (ApiComn_extractAttributesArrayID(id, L"KX_STAGE", &record, false) == 0)
                    drawn.decks.push_back(record);
                else
                    drawn.slabBottoms.push_back(solid->GeomExtents()->Min().z);
            }
        }
        return drawn;
    }
    // Gives each beam height once, in the order of first appearance, so the expected lists run
    // from the lowest level up as the beams are drawn. The exact comparison keeps 994 and 994.5
    // apart.
    static std::vector<double> BeamHeights(const StageDrawn& drawn)
    {
        std::vector<double> heights;
        for (const host::AecStructuralMember* beam : drawn.beams)
            if (std::find(heights.begin(), heights.end(), beam->Start().z) == heights.end())
                heights.push_back(beam->Start().z);
        return heights;
    }
};

TEST_F(StageGenerationTest, EachSettingDrawsTheStageItAsksFor)
{
    struct Case {
        const char* what;
        std::function<void(deck::StageSettings&)> set;
        double z0;
        std::size_t columns;
        std::size_t beams;
        std::size_t slabs;
        std::size_t decks;
        std::vector<double> beamHeights;
        std::function<void(const StageDrawn&)> more;
    };
    // With nx and ny mid columns there are (nx + 2) x (ny + 2) columns, and each has a footing and
    // a plate. A level has ny + 2 beams along the width and nx + 2 along the depth, whatever the
    // number of columns they pass. The numbers after each setter are the base height, then
    // columns, beams, slabs and decks.
    const Case cases[] = {
        {"no mid columns: four columns, footings and plates, 2 + 2 beams",
         [](deck::StageSettings&) {}, 0, 4, 4, 8, 1, {1494},
         [](const StageDrawn& d) {
             EXPECT_EQ(std::count(d.slabBottoms.begin(), d.slabBottoms.end(), 0.0), 4);
             EXPECT_EQ(std::count(d.slabBottoms.begin(), d.slabBottoms.end(), 100.0), 4);
             for (const auto* column : d.columns) {
                 // The column starts on the footing and plate, 100 + 9 = 109, and ends under the
                 // deck at 1500 - 6 = 1494. The level height is thus the top of the deck, and the
                 // beams lie lower by its thickness.
                 EXPECT_EQ(column->Start().z, 109) << "on footing and plate";
                 EXPECT_EQ(column->End().z, 1494);
                 EXPECT_EQ(column->RollRad(), 0);
             }
         }},
        {"one mid column each way: nine columns, 3 + 3 beams",
         [](deck::StageSettings& s) { s.widthMidColumns = s.depthMidColumns = 1; }, 0, 9, 6, 18,
         1, {1494},
         [](const StageDrawn& d) {
             // Half of 2000 and half of 1500: one mid column each way divides both spans evenly.
             const bool centre = std::any_of(d.columns.begin(), d.columns.end(), [](auto* c) {
                 return c->Start().x == 1000 && c->Start().y == 750;
             });
             EXPECT_TRUE(centre) << "a column at the centre";
         }},
        {"levels 1200, 0, 0 rise by 1200 each",
         [](deck::StageSettings& s) {
             // A height of 0 for an upper level repeats the one below. The tops are 1200, 2400 and
             // 3600, and with the deck of 6 taken off the beams lie at 1194, 2394 and 3594. Three
             // levels of four beams make 12.
             s.levelIndex = 2;
             s.levelHeights = {1200, 0, 0, 0, 0};
         },
         0, 4, 12, 8, 3, {1194, 2394, 3594}, nullptr},
        {"a level height of 0.5 is used as it is",
         [](deck::StageSettings& s) {
             // Only 0 stands for the height below; 0.5 counts as given. The second level is at
             // 1000 + 0.5 - 6 = 994.5.
             s.levelIndex = 1;
             s.levelHeights = {1000, 0.5, 0, 0, 0};
         },
         0, 4, 8, 8, 2, {994, 994.5}, nullptr},
        {"no deck: no deck solid, no record, beams at the full heights",
         [](deck::StageSettings& s) {
             // Without a deck its thickness of 6 is not taken off, so the beams lie at 1500 and
             // 1500 + 1000.
             s.levelIndex = 1;
             s.drawDeck = 0;
         },
         0, 4, 8, 8, 0, {1500, 2500}, nullptr},
        {"placed at 300: everything rises by it",
         [](deck::StageSettings&) {}, 300, 4, 4, 8, 1, {1794},
         [](const StageDrawn& d) {
             EXPECT_EQ(std::count(d.slabBottoms.begin(), d.slabBottoms.end(), 300.0), 4);
             ASSERT_EQ(d.decks.size(), 1u);
             // The record holds the level number, the elevation under the deck, the level's height
             // and the thickness. The elevation includes the base height, 300 + 1500 - 6 = 1794,
             // while the level's height stays 1500 as measured from the base.
             EXPECT_EQ(d.decks[0], (host::StringList{L"1", L"1794.00", L"1500.00", L"6.00"}));
         }},
        {"level 2 of 1500 and 1000 with t 6 records 2, 2494.00, 2500.00, 6.00",
         [](deck::StageSettings& s) { s.levelIndex = 1; }, 0, 4, 8, 8, 2, {1494, 2494},
         [](const StageDrawn& d) {
             ASSERT_EQ(d.decks.size(), 2u);
             EXPECT_EQ(d.decks[0], (host::StringList{L"1", L"1494.00", L"1500.00", L"6.00"}));
             // The third value is the sum of the heights up to this level, 1500 + 1000 = 2500, and
             // not the 1000 entered for it.
             EXPECT_EQ(d.decks[1], (host::StringList{L"2", L"2494.00", L"2500.00", L"6.00"}));
         }},
        {"C columns, direction 1, ny 1: rows 0 and 1 roll +90, row 2 -90",
         [](deck::StageSettings& s) {
             s.columnKind = 1;
             s.columnKindName = L"Ｃ形鋼";
             s.depthMidColumns = 1;
         },
         0, 6, 5, 12, 1, {1494},
         [](const StageDrawn& d) {
             for (const auto* column : d.columns) {
                 SCOPED_TRACE(column->Start().y);
                 // The rows stand at y 0, 750 and 1500, so 1000 separates the first two from the
                 // last. With three rows the middle one counts to the first half.
                 const double want = column->Start().y < 1000 ? kPi / 2 : -kPi / 2;
                 EXPECT_NEAR(column->RollRad(), want, 1e-12);
             }
         }},
        {"a footing of no width cannot become a region: the rest is drawn",
         [](deck::StageSettings& s) { s.footingWidth = 0; }, 0, 4, 4, 4, 1, {1494},
         [](const StageDrawn&) {
             // The failure is reported and skipped. Only the four footings are missing, which
             // leaves the four plates, and columns, beams and deck are drawn as before.
             const std::wstring said = host::Transcript::Get().Text();
             EXPECT_NE(said.find(L"リージョンが生成出来ません。"), std::wstring::npos) << host::ToUtf8(said);
         }},
    };
    const deck::StageSettings start = Stage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the common settings through its setter, so the changes of the previous
        // case are undone first.
        Stage() = start;
        c.set(Stage());
        host::Transcript::Get().Clear();
        deck::BuildStage({0, 0, 0}, 0, host::Matrix3d::Identity(), c.z0);
        const StageDrawn drawn = Drawn();
        EXPECT_EQ(drawn.columns.size(), c.columns);
        EXPECT_EQ(drawn.beams.size(), c.beams);
        EXPECT_EQ(drawn.slabBottoms.size(), c.slabs);
        EXPECT_EQ(drawn.decks.size(), c.decks);
        EXPECT_EQ(BeamHeights(drawn), c.beamHeights);
        if (c.more)
            c.more(drawn);
        // All cases draw into the same model space. It is emptied only after the case's own
        // checks, as they still read the members through the pointers in drawn.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            (void)host::OpenForWrite<host::DbObject>(id)->Erase();
    }
}

TEST_F(StageGenerationTest, RollsAndReversalsFollowKindDirectionAndHalf)
{
    // The first half of the n + 2 grid positions, rounded up. One mid column gives three positions
    // and a first half of 2, and two give four positions and also 2.
    EXPECT_EQ(deck::StageHalfCount(0), 1);
    EXPECT_EQ(deck::StageHalfCount(1), 2);
    EXPECT_EQ(deck::StageHalfCount(2), 2);
    EXPECT_EQ(deck::StageHalfCount(3), 3);
    EXPECT_EQ(deck::StageHalfCount(4), 3);
    struct Case {
        int kind, direction, row, line;
        double roll;  // beyond θ = 1
    };
    // An H section rolls by its direction alone. A C section turns round between the two halves,
    // so that its sides face each other: direction 1 decides by the row, direction 2 by the line.
    // With one mid column each way, indexes 0 and 1 are the first half and 2 is the second.
    const Case rolls[] = {{0, 1, 0, 0, 0},          {0, 2, 2, 2, kPi / 2},
                          {1, 1, 1, 0, kPi / 2},    {1, 1, 2, 0, -kPi / 2},
                          {1, 2, 0, 1, 0},          {1, 2, 0, 2, kPi}};
    deck::StageSettings s;
    s.widthMidColumns = s.depthMidColumns = 1;
    for (const Case& c : rolls) {
        SCOPED_TRACE(c.kind * 1000 + c.direction * 100 + c.row * 10 + c.line);
        s.columnKind = c.kind;
        s.columnDirection = c.direction;
        // The stage's own angle is passed as 1 and not 0, which shows that the roll is added to it
        // and does not replace it.
        EXPECT_NEAR(deck::StageColumnRoll(s, 1, c.row, c.line), 1 + c.roll, 1e-12);
    }
    struct Reverse {
        int kind, side;
        bool widthBeam;
        int index;
        bool reversed;
    };
    // An H beam is not reversed. For a C beam with web side 1, beams along the width are reversed
    // in the second half and those along the depth in the first. Web side 2 exchanges the two, so
    // index 0 along the width is then reversed and index 0 along the depth is not.
    const Reverse reverses[] = {{0, 1, true, 2, false}, {1, 1, true, 1, false},
                                {1, 1, true, 2, true},  {1, 1, false, 1, true},
                                {1, 1, false, 2, false}, {1, 2, true, 0, true},
                                {1, 2, false, 2, true},  {1, 2, false, 0, false}};
    for (const Reverse& r : reverses) {
        SCOPED_TRACE(r.kind * 1000 + r.side * 100 + r.widthBeam * 10 + r.index);
        s.beamKind = r.kind;
        s.beamWebSide = r.side;
        EXPECT_EQ(deck::IsStageBeamReversed(s, r.widthBeam, r.index), r.reversed);
    }
}

TEST_F(StageGenerationTest, ATurnedStageStandsOnTheTurnedGridAndItsSectionIsWritten)
{
    const host::Point3d picked{5000, 3000, 0};
    // Turns by 90 degrees about the picked point, which therefore stays a corner of the stage. The
    // width of 2000 then runs along +y, up to 5000, and the depth of 1500 along -x, down to 3500.
    const host::Matrix3d turn = host::Matrix3d::Rotation(kPi / 2, {0, 0, 1}, picked);
    deck::BuildStage(picked, kPi / 2, turn, 0);
    const StageDrawn drawn = Drawn();
    ASSERT_EQ(drawn.columns.size(), 4u);
    std::vector<std::pair<double, double>> feet;
    for (const auto* column : drawn.columns) {
        // The rotation leaves tiny remainders in the coordinates, so they are rounded before the
        // exact comparison. The sort below makes the result independent of the order in which
        // columns are drawn.
        feet.emplace_back(std::round(column->Start().x), std::round(column->Start().y));
        // For an H column in direction 1 the roll is the turn alone.
        EXPECT_NEAR(column->RollRad(), kPi / 2, 1e-12);
    }
    std::sort(feet.begin(), feet.end());
    EXPECT_EQ(feet, (std::vector<std::pair<double, double>>{
                        {3500, 3000}, {3500, 5000}, {5000, 3000}, {5000, 5000}}));
    // Drawing the stage also saves its settings. The width is written as text with two decimals,
    // and the fallback would show up in the failure if the entry were missing.
    EXPECT_EQ(host::ReadProfileString(SystemFolder() / "KxConfig.ini", deck::kStageSection,
                                      L"ステージ幅", L"<none>"),
              L"2000.00");
}

}  // namespace
