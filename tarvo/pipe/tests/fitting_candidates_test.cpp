// The fitting candidates of the pipe drag's preview set on the sample library: for each fitting
// kind the ordered tags, keys, sizes and shown flags; the candidates a failed insertion leaves
// out; and a preview set emptied with its blocks leaving none of them behind.
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// One entry of the preview set as the tests compare it. The defaulted equality takes both members,
// so a candidate with the right key but the wrong visibility fails too.
struct Candidate {
    std::wstring text;
    bool shown;
    bool operator==(const Candidate&) const = default;
};

// GoogleTest prints a failed comparison through this operator, found because it stands in the
// type's own namespace. The wide key is turned into UTF-8 for the narrow stream.
std::ostream& operator<<(std::ostream& out, const Candidate& c)
{
    return out << host::ToUtf8(c.text) << (c.shown ? " (shown)" : " (hidden)");
}

// Each folder ends in a backslash because the table name, the view and the extension are appended
// directly: kScrewed, then "L", then "-01.dxf".
const std::wstring kScrewed = L"C:\\kx\\Parts\\配管部品\\ねじ込み\\";
const std::wstring kWelded = L"C:\\kx\\Parts\\配管部品\\溶接\\";
const std::wstring kOther = L"C:\\kx\\Parts\\配管部品\\その他部品\\";

// The texts of the plain-joint pieces.
Candidate Joint(const wchar_t* tag, const wchar_t* table)
{
    // The 60.500000 is a diameter printed with six decimals, as the exact text comparison needs.
    // It is fixed here, so the helper is used only by tests that keep the palette size 50.
    return {host::Format(L"%s %s%s-01.dxf 60.500000", tag, kOther, table), false};
}

Candidate Shown(const std::wstring& text)
{
    return {text, true};
}

Candidate Hidden(const std::wstring& text)
{
    return {text, false};
}

// Each test changes the palette, the settings or the fixture's reads first and calls Prepare
// afterwards. A list already returned is a copy and does not follow later changes.
class FittingCandidatesTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base function. The wrapper ends this
        // set-up as well, before the database is used.
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
    }
    void TearDown() override
    {
        // The set is a member and would outlive TearDown, so it is emptied here, before the
        // builder and the base fixture are taken down.
        drag.RemoveAll(1);
        builder.reset();
        FittingLibraryTest::TearDown();
    }
    // Fills the shared preview set for one fitting kind and reads it back in order, so index i of
    // the result is also index i in drag. A call replaces what the call before it left there. A
    // default picked id means that no route part was picked.
    std::vector<Candidate> Prepare(int kind, int variant, host::ObjectId picked = {},
                                   unsigned char viewFlag = 0)
    {
        PipeComn_DragPrepareFittings(kind, variant, drag, {100, 0, 0}, palette.get(), picked,
                                     viewFlag);
        std::vector<Candidate> made;
        for (int i = 0; i < drag.Length(); ++i) {
            int flag = 0;
            std::wstring text;
            // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value.
            EXPECT_NE(drag.At(i, &flag, &text), nullptr);
            made.push_back({text, flag != 0});
        }
        return made;
    }
    // Draws a route piece whose S120 row carries the size the reducer tests set against the
    // palette's. The counter gives each piece its own name: RT-1, RT-2 and so on.
    host::ObjectId RoutePiece(const wchar_t* size)
    {
        return builder->Piece(L"RT-" + std::to_wstring(++pieces), {0, 0, 0}, {100, 0, 0}, 1,
                              {{L"S120", size}});
    }

    CDrag drag;
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    int pieces = 0;
};

// The lists are compared whole, so an extra candidate, a changed order or a wrong flag fails as
// well as a wrong key. The fixture's palette size of 50 appears in each sized fitting.
TEST_F(FittingCandidatesTest, EachFittingKindOffersItsCandidatesInOrder)
{
    const std::wstring& f = kScrewed;
    struct Case {
        const char* what;
        int kind;
        int variant;
        unsigned char viewFlag;
        std::vector<Candidate> expected;
    };
    const Case cases[] = {
        {"a level bend: the two elbows and the hidden plain joints",
         0,
         0,
         0,
         {Shown(L"L90 " + f + L"L-01.dxf 50x50"), Shown(L"L45 " + f + L"45L-01.dxf 50x50"),
          Joint(L"LNO", L"LED"), Joint(L"LNO", L"LEU")}},
        {"a sloped bend at no slope class end: up, slope symbol, down",
         0,
         1,
         0,
         {Shown(L"SPU " + f + L"L-06.dxf 50x50"), Shown(L"SP " + kOther + L"SP-01.dxf"),
          Shown(L"SPD " + f + L"L-05.dxf 50x50")}},
        {"a branch with no picked part: the tee sizes are S x P x S",
         1,
         0,
         0,
         {Shown(L"T90 " + f + L"T-01.dxf 50x50x50"), Shown(L"T45 " + f + L"Y-01.dxf 50x50x50"),
          Joint(L"TNO", L"TE"), Joint(L"TNO", L"LEU")}},
        {"a sloped branch: hidden tee views, symbol and down elbows",
         1,
         1,
         0,
         {Hidden(L"SPU1 " + f + L"T-05.dxf 50x50x50"), Hidden(L"SPU2 " + f + L"T-06.dxf 50x50x50"),
          Hidden(L"SP " + kOther + L"SP-01.dxf"), Hidden(L"SPD1 " + f + L"L-03.dxf 50x50"),
          Hidden(L"SPD2 " + f + L"L-04.dxf 50x50")}},
        {"a cross", 2, 0, 0, {Shown(L"CS " + f + L"X-01.dxf x50")}},
        {"a 45-degree rise: the elbow of view 06 and the two 90-degree elbows",
         3,
         0,
         0,
         {Shown(L"L45 " + f + L"45L-06.dxf 50x50"), Shown(L"L901 " + f + L"L-13.dxf 50x50"),
          Shown(L"L902 " + f + L"L-15.dxf 50x50"), Joint(L"LNO", L"LED"), Joint(L"LNO", L"LEU")}},
        {"the other hand of a 45-degree drop",
         4,
         1,
         0,
         {Shown(L"L45 " + f + L"45L-06.dxf 50x50"), Joint(L"LNO", L"LED"), Joint(L"LNO", L"LEU")}},
        {"a 90-degree rise",
         5,
         0,
         0,
         {Shown(L"L90 " + f + L"L-05.dxf 50x50"), Shown(L"SP " + kOther + L"SP-01.dxf"),
          Shown(L"L90 " + f + L"L-03.dxf 50x50"), Joint(L"LNO", L"LEU")}},
        {"a 90-degree drop",
         6,
         0,
         0,
         {Shown(L"L90 " + f + L"L-06.dxf 50x50"), Shown(L"SP " + kOther + L"SP-01.dxf"),
          Shown(L"L90 " + f + L"L-04.dxf 50x50"), Joint(L"LNO", L"LEU")}},
        {"slope pieces beginning with a tee, view flag clear",
         7,
         0,
         0,
         {Shown(L"SPU1 " + f + L"T-06.dxf 50x50x50 0"), Shown(L"SPU " + f + L"L-06.dxf 50x50 0"),
          Shown(L"SPD " + f + L"L-05.dxf 50x50 0")}},
        {"the same with the view flag set",
         7,
         0,
         1,
         {Shown(L"SPU1 " + f + L"T-03.dxf 50x50x50 0"), Shown(L"SPU " + f + L"L-03.dxf 50x50 0"),
          Shown(L"SPD " + f + L"L-04.dxf 50x50 0")}},
        {"slope pieces of the slope table",
         8,
         0,
         0,
         {Shown(L"SPU1 " + f + L"L-06.dxf 50x50 0"), Shown(L"SPU " + f + L"L-06.dxf 50x50 0"),
          Shown(L"SPD " + f + L"L-05.dxf 50x50 0")}},
        {"kind 9 takes view 05 both ways",
         9,
         0,
         0,
         {Shown(L"SPU1 " + f + L"L-05.dxf 50x50 0"), Shown(L"SPU " + f + L"L-05.dxf 50x50 0"),
          Shown(L"SPD " + f + L"L-05.dxf 50x50 0")}},
    };
    // The slope table is a path without view or extension; with "-06.dxf" added it gives the
    // L-06.dxf of the slope table case. Both values must be set before the loop prepares that
    // case.
    reads.slopeTable = f + L"L";
    reads.slopeSize = L"50x50";
    for (const Case& c : cases) {
        // Names the case in a failure message. As the check below is not fatal, the remaining
        // kinds still run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Prepare(c.kind, c.variant, {}, c.viewFlag), c.expected);
    }
}

TEST_F(FittingCandidatesTest, AHeightChangeAddsThe3DSlopeElbowFirst)
{
    reads.nextHeight = 100.0;
    std::vector<Candidate> rising = Prepare(0, 0);
    // Calling front on an empty vector is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(rising.empty());
    EXPECT_EQ(rising.front(), Shown(L"SP3D " + kScrewed + L"45L-05.dxf 50x50"));
    reads.nextHeight = -100.0;
    const std::vector<Candidate> falling = Prepare(0, 0);
    ASSERT_FALSE(falling.empty());
    // Its drawing is view 05 either way; only the key names the falling view.
    EXPECT_EQ(falling.front(), Shown(L"SP3D " + kScrewed + L"45L-06.dxf 50x50"));
    // The sign of the height change swaps the key of the first candidate and neither adds nor
    // drops one.
    EXPECT_EQ(falling.size(), rising.size());
}

TEST_F(FittingCandidatesTest, WithRDrawingOnTheElbowListIsIgnored)
{
    // Large sizes take the welded family, which has its long elbows "LL" and "45LL".
    palette->m_strSize = L"80";
    palette->m_nCornerKind = 1;
    // The fourth column names folder and table: 溶接/LL becomes the LL table of the welded folder
    // once the list is in use.
    WriteBytes(SystemDir() / "配管エルボ.csv", "ショート|0|0|溶接/LL|\r\n");
    reads.radiusBend = true;
    std::vector<Candidate> made = Prepare(0, 0);
    ASSERT_GE(made.size(), 2u);
    // This entry is what tells the two halves of the test apart, L here and LL below. The
    // 45-degree entry is 45LL in both.
    EXPECT_EQ(made[0], Shown(L"L90 " + kWelded + L"L-01.dxf 80x80"));
    EXPECT_EQ(made[1], Shown(L"L45 " + kWelded + L"45LL-01.dxf 80x80"));
    // With it off the list's elbow table is the bend's, its 45-degree table named after it.
    reads.radiusBend = false;
    made = Prepare(0, 0);
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], Shown(L"L90 " + kWelded + L"LL-01.dxf 80x80"));
    EXPECT_EQ(made[1], Shown(L"L45 " + kWelded + L"45LL-01.dxf 80x80"));
}

// The third column is 1 in this row and 0 in the elbow rows of the other tests. With it the bend
// gets tee tags and three sizes instead of two.
TEST_F(FittingCandidatesTest, TheElbowListChoosesTeeElbowsAndTurnsRisesIntoSlopedBends)
{
    palette->m_strSize = L"80";
    palette->m_nCornerKind = 1;
    // Row 1: bends made with tees of the welded family's tee table.
    WriteBytes(SystemDir() / "配管エルボ.csv", "ティー|0|1|溶接/T|\r\n");
    std::vector<Candidate> made = Prepare(0, 0);
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], Shown(L"T90 " + kWelded + L"T-01.dxf 80x80x80"));
    // The row names only the T table, yet the 45-degree candidate comes from Y.
    EXPECT_EQ(made[1], Shown(L"T45 " + kWelded + L"Y-01.dxf 80x80x80"));
    // A 90-degree rise becomes the sloped bend, with tees of three sizes.
    made = Prepare(5, 0);
    ASSERT_GE(made.size(), 3u);
    // Without the list, kind 5 gives L90, SP and L90. Here it has the tags of the sloped bend,
    // SPU, SP and SPD, with T in place of L in views 06 and 05.
    EXPECT_EQ(made[0], Shown(L"SPU " + kWelded + L"T-06.dxf 80x80x80"));
    EXPECT_EQ(made[1], Shown(L"SP " + kOther + L"SP-01.dxf"));
    EXPECT_EQ(made[2], Shown(L"SPD " + kWelded + L"T-05.dxf 80x80x80"));
}

TEST_F(FittingCandidatesTest, AnElbowListRowOfThreeColumnsFallsBackToThePlainElbow)
{
    palette->m_strSize = L"80";
    palette->m_nCornerKind = 1;
    // The row ends before the column with the table name, so the list gives no table to use.
    WriteBytes(SystemDir() / "配管エルボ.csv", "ショート|0|0\r\n");
    const std::vector<Candidate> made = Prepare(0, 0);
    ASSERT_GE(made.size(), 2u);
    // The result is the same pair as with the list ignored: L for 90 degrees, but still the long
    // 45LL for 45 degrees.
    EXPECT_EQ(made[0], Shown(L"L90 " + kWelded + L"L-01.dxf 80x80"));
    EXPECT_EQ(made[1], Shown(L"L45 " + kWelded + L"45LL-01.dxf 80x80"));
}

TEST_F(FittingCandidatesTest, AnAngleStepOffersTheAngleElbowsWhoseTablesExist)
{
    palette->m_strSize = L"80";
    UseLibrarySettings("配管経路角=30");
    const std::vector<Candidate> made = Prepare(0, 0);
    ASSERT_FALSE(made.empty());
    // Only "30.00L.csv" exists of 30.00 to 180.00.
    EXPECT_EQ(made.back(), Shown(L"30.00 " + kWelded + L"30.00L-01.dxf 80x80"));
    // Four candidates of the level bend, L90, L45 and two plain joints, and one angle elbow after
    // them. A second angle elbow would make six.
    EXPECT_EQ(made.size(), 5u);
}

TEST_F(FittingCandidatesTest, AnAngleElbowIsTaggedWithItsBendToTwoDecimals)
{
    palette->m_strSize = L"80";
    // The table is created here under the full angle, 7.3333L, because an angle elbow is offered
    // only when its table exists.
    WriteBytes(Installation() / "Parts" / "配管部品" / "溶接" / "7.3333L.csv",
               "SSNM|単線/L|\r\nSDNM|複線/L|\r\n");
    // The setting is negative, while the expected tag and table name carry no sign. A step of 30
    // names its table with two decimals, 30.00L, but this one keeps all four.
    UseLibrarySettings("配管経路角=-7.3333");
    const std::vector<Candidate> made = Prepare(0, 0);
    ASSERT_FALSE(made.empty());
    // The table and the key keep every decimal of the step.
    EXPECT_EQ(made.back(), Shown(L"7.33 " + kWelded + L"7.3333L-01.dxf 80x80"));
}

TEST_F(FittingCandidatesTest, DoubleLinePlainJointsAreScaledAndRed)
{
    // The double-line mode is read from the shared drag state, so it has to be set before the
    // candidates are prepared.
    PipeDrag().m_doubleLine = 1;
    (void)Prepare(0, 0);
    // Counting the joints keeps the test from passing when the loop finds none to check.
    int joints = 0;
    for (int i = 0; i < drag.Length(); ++i) {
        std::wstring text;
        const auto* joint = host::Cast<host::BlockReference>(drag.At(i, nullptr, &text));
        if (!text.starts_with(L"LNO "))
            continue;
        // Only the joints are checked for null, since the other entries have been skipped by now.
        // The assertion is fatal because the block is opened through this pointer next.
        ASSERT_NE(joint, nullptr);
        ++joints;
        auto block = host::OpenForRead<host::BlockRecord>(joint->BlockRecordId());
        double largest = 0.0;
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            EXPECT_EQ(entity->ColorIndex(), 1);
            // Opening an entity of another type as a point gives nothing, so only the ports count
            // towards the largest x, expected at 10 * 1.25 * 60.5 = 756.25.
            if (auto point = host::OpenForRead<host::PointEntity>(id))
                largest = std::max(largest, point->Position().x);
        }
        // The piece's ports at 10 scaled by 1.25 times the second diameter, the outer 60.5.
        EXPECT_NEAR(largest, 10 * 1.25 * 60.5, 1e-9);
    }
    EXPECT_EQ(joints, 2);
}

TEST_F(FittingCandidatesTest, ACastIronRiseTakesTheDrawingOfView26)
{
    // The material stays CIP for both halves and only the option changes, so the return to view 06
    // is due to the option alone.
    palette->m_strMaterial = L"CIP";
    UseLibrarySettings("QMTOOL174=ON");
    std::vector<Candidate> made = Prepare(3, 0);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), Shown(L"L45 " + kScrewed + L"45L-26.dxf 50x50"));
    // Without the option the material is not looked at.
    UseLibrarySettings("");
    made = Prepare(3, 0);
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front(), Shown(L"L45 " + kScrewed + L"45L-06.dxf 50x50"));
}

TEST_F(FittingCandidatesTest, ASmallerRouteSizeAddsTheHiddenReducerGroup)
{
    palette->m_strSize = L"25";
    const std::vector<Candidate> made = Prepare(0, 0, RoutePiece(L"20"));
    // Guards the step back of two from the end below, which would be undefined on a shorter list.
    ASSERT_GE(made.size(), 2u);
    // No material drawing in the palette's size table: the group has no route-mark piece.
    const std::vector<Candidate> group(made.end() - 2, made.end());
    // The texts are compared exactly, including the two blanks after RDS. The reducer's sizes run
    // from the palette's 25 to the route's 20.
    EXPECT_EQ(group, (std::vector<Candidate>{Hidden(L"RDS  20"),
                                             Hidden(L"RD " + kScrewed + L"S-01.dxf 25x20")}));
    // Equal sizes make none.
    palette->m_strSize = L"20";
    for (const Candidate& c : Prepare(0, 0, RoutePiece(L"20")))
        EXPECT_FALSE(c.text.starts_with(L"RD")) << c;
}

// Both sides give the same key, SE-01.dxf 25x20, so the key cannot show which reducer was taken.
// The block name can: RBRDSET for reference 0 and RBRDSEB for reference 2.
TEST_F(FittingCandidatesTest, ATopOrBottomReferenceTakesTheEccentricReducerOfItsSide)
{
    palette->m_strSize = L"25";
    for (const auto& [reference, form] : {std::pair{0, L"SET"}, std::pair{2, L"SEB"}}) {
        SCOPED_TRACE(host::ToUtf8(form));
        reads.heightReference = reference;
        const std::vector<Candidate> made = Prepare(0, 0, RoutePiece(L"20"));
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.back(), Hidden(L"RD " + kScrewed + L"SE-01.dxf 25x20"));
        // The reducer is the last entry of the preview set, as it was the last in the list just
        // read from it.
        const auto* reducer = host::Cast<host::BlockReference>(drag.At(drag.Length() - 1));
        ASSERT_NE(reducer, nullptr);
        auto block = host::OpenForRead<host::BlockRecord>(reducer->BlockRecordId());
        EXPECT_TRUE(block->Name().starts_with(std::wstring(L"RBRD") + form))
            << host::ToUtf8(block->Name());
    }
}

TEST_F(FittingCandidatesTest, ACandidateWhoseDrawingIsMissingIsLeftOut)
{
    // The drawing is removed from 配管継手, while the candidate's key names the folder 配管部品. The key
    // is therefore not the path of the drawing that is loaded.
    fs::remove(Installation() / "Parts" / "配管継手" / "単線" / "Y-01.dxf");
    const std::vector<Candidate> made = Prepare(1, 0);
    // Only T45 is gone from the four branch candidates; those after it still come, in their usual
    // order.
    EXPECT_EQ(made, (std::vector<Candidate>{Shown(L"T90 " + kScrewed + L"T-01.dxf 50x50x50"),
                                            Joint(L"TNO", L"TE"), Joint(L"TNO", L"LEU")}));
}

TEST_F(FittingCandidatesTest, NoRoutePartsFolderLeavesThePreviewSetEmpty)
{
    // The first call proves that the set can be filled, so the empty result below comes from the
    // changed settings and also shows that nothing is carried over.
    ASSERT_FALSE(Prepare(0, 0).empty());
    UseSettingsText("継手=C:\\kx\\Parts\\配管継手");
    EXPECT_TRUE(Prepare(0, 0).empty());
}

TEST_F(FittingCandidatesTest, EmptyingThePreviewSetLeavesNoCandidateBlockBehind)
{
    // A palette size of 25 against route pieces of 20 brings the reducer blocks into the check as
    // well.
    palette->m_strSize = L"25";
    // Each pass empties the set of the pass before, so blocks left by those refills would be found
    // too, not only those of the last removal.
    for (int kind = 0; kind <= 9; ++kind)
        (void)Prepare(kind, 0, RoutePiece(L"20"));
    // Without candidates the removal would have nothing to prove and the test would pass for no
    // reason.
    ASSERT_GT(drag.Length(), 0);
    // Removed here and not left to TearDown, because the drawing has to be saved after the
    // removal.
    drag.RemoveAll(1);
    const fs::path saved = Root() / "after-remove.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    // The script receives the saved drawing and the block name prefixes RB and RTM. Its output,
    // errors included, goes to a file that becomes the failure message; an exit code other than 0
    // fails the test.
    const std::string command = "/usr/bin/python3 \"" + std::string(KX_SOURCE_ROOT) +
                                "/tools/testing/unreferenced_blocks.py\" \"" + saved.string() +
                                "\" RB RTM > \"" + (Root() / "left.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(Root() / "left.txt");
}

}  // namespace
}  // namespace tarvo::testing
