// The riser rebuilds of a three-leg route point: a corner with a riser tee, or a tee, whose legs
// no longer lie at one height becomes a riser tee and an incline elbow with a stand symbol
// between them; each joined piece is refitted to the new piece of its role, the rise flag follows
// the heights of the sides, and a point that cannot be measured or whose heights agree is left.
#include "tarvo/duct/rework/junction_level_rebuild.h"

#include "rework_corner_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/junction_level_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/connect_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
using host::Point3d;

// The third leg of the point, east of the corner, carried by the riser tee.
const Point3d kLeg3Port{2200, 0, 0};

// The values index the legs array and are printed as numbers in failure messages, so "leg 1" is
// north. This is not the point order of a tee, which runs west, east, north.
enum Leg { West, North, East };

// The fixture draws a three-leg point either as a corner with a riser tee or as a tee, keeps the
// ids of its parts, and finds the parts that a rebuild made by their symbol codes. A test draws
// the point, passes a copy of the full id list to the rebuild, and then reads heights, sizes and
// connection points from the drawing.
class JunctionLevelRebuild : public ReworkCornerTest {
protected:
    // The direction is that of the riser tee, which takes the run. In the cases below a run at
    // 2700 with its branch at 2500 gives the upward code, and a run at 2500 with its branch at
    // 2700 the downward one.
    static constexpr int kRiserUpCode = 10;
    static constexpr int kRiserDownCode = 11;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkCornerTest::SetUp());
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
    }
    void TearDown() override
    {
        // The flag belongs to the shared engine state and not to the fixture. Clearing it here
        // keeps it from reaching the next test, even when an assertion ended the current one
        // early.
        duct::DuctEngine().continuedChange = false;
        ReworkCornerTest::TearDown();
    }

    // The three legs: west along the x axis to (1800, 0), north from (2000, 200), east from
    // (2200, 0); use texts "SW", "SN" and "SE".
    void AddLegs(const wchar_t* west, const wchar_t* north, const wchar_t* east)
    {
        // The first two points stop at the leg's port, while the last two run on to the centre of
        // the corner. The other two legs are built in the same way.
        legs[West] = Piece({0, 0, 0}, kLeg1Port, {0, 0, 0}, kCorner, LegItems(west, L"SW"));
        legs[North] = Piece(kLeg2Port, {2000, 2000, 0}, kCorner, {2000, 2000, 0},
                            LegItems(north, L"SN"));
        legs[East] = Piece(kLeg3Port, {4000, 0, 0}, kCorner, {4000, 0, 0}, LegItems(east, L"SE"));
        for (const host::ObjectId leg : legs)
            builder->SetLink(leg, tarvo_test::RectangularDuctLink());
    }

    // The corner turning from the west leg to the north leg with the riser tee carrying the east
    // leg, all in one route group.
    void CornerWithRiserTee(const wchar_t* west, const wchar_t* north, const wchar_t* east,
                            const host::StringList& cornerPara = {L"RBL", L"複線PG:LJD120",
                                                                  L"複線角度:0", L"VsNo:1"})
    {
        AddLegs(west, north, east);
        // The joint and the riser tee take the west leg's height text, whatever the other legs
        // have. The joint's third point is the centre, where the riser tee begins.
        joint = Symbol(L"RBL-001", {kLeg1Port, kLeg2Port, kCorner}, west, 0.0, cornerPara);
        riserTee = Symbol(L"RBSTU-001", {kCorner, kLeg3Port}, west, 0.0,
                          {L"角T管", L"複線PG:LJD140", L"VsNo:1"});
        // This list serves both as the members of the route group and as the work list the tests
        // hand to a rebuild.
        all = {joint, riserTee, legs[West], legs[North], legs[East]};
        (void)builder->Group(host::Format(L"RTGR9%04d", ++groups), all);
    }

    // A tee with its run west-east and its branch north.
    void Tee(const wchar_t* west, const wchar_t* north, const wchar_t* east,
             const host::StringList& para = {L"角T管", L"複線PG:LJD140", L"VsNo:1"})
    {
        AddLegs(west, north, east);
        // The two run ports come first and the branch port last. The sides, points and pieces
        // given to the riser tee rebuild follow this order, so all three lists must change
        // together.
        joint = Symbol(L"RBT-001", {kLeg1Port, kLeg3Port, kLeg2Port}, west, 0.0, para);
        all = {joint, legs[West], legs[North], legs[East]};
        (void)builder->Group(host::Format(L"RTGR9%04d", ++groups), all);
    }

    // The order of the result is the order asked for. It matters because the first piece of side A
    // is the reference piece.
    host::ObjectIdList Ids(const std::vector<Leg>& which) const
    {
        host::ObjectIdList ids;
        for (const Leg leg : which)
            ids.push_back(legs[leg]);
        return ids;
    }

    // The new parts: the riser tee (piece 1), the incline elbow (piece 2) and the stand symbol.
    struct Made {
        host::ObjectId first, second, stand;
        int firstCode = 0;
    };
    // A wrong number of parts is reported without ending the test, and the id concerned stays
    // null. Callers therefore assert that the ids they need are not null before they read
    // attributes.
    Made NewParts()
    {
        Made made;
        const host::ObjectIdList up = PartsOfCode(kRiserUpCode);
        const host::ObjectIdList down = PartsOfCode(kRiserDownCode);
        // The upward and downward forms are counted together, so one of each also fails. Which of
        // them was found is kept in firstCode for the check of the rise flag.
        EXPECT_EQ(up.size() + down.size(), 1u) << "one riser tee";
        if (up.size() + down.size() == 1) {
            made.first = up.empty() ? down[0] : up[0];
            made.firstCode = up.empty() ? kRiserDownCode : kRiserUpCode;
        }
        // Either form of the elbow is accepted and its direction is not recorded; only the riser
        // tee's direction is compared later.
        host::ObjectIdList elbows = PartsOfCode(kUpCode);
        for (const host::ObjectId id : PartsOfCode(kDownCode))
            elbows.push_back(id);
        EXPECT_EQ(elbows.size(), 1u) << "one incline elbow";
        if (elbows.size() == 1)
            made.second = elbows[0];
        made.stand = OnlyPartOfCode(kStandCode);
        return made;
    }

    // Beyond the joint itself, this looks for traces of a rebuild that started and then stopped: a
    // part outside its route group, a stand symbol, an upward elbow, or a block definition that
    // nothing inserts.
    void ExpectLeft(host::ObjectId part)
    {
        EXPECT_FALSE(RuleComn_getGroupID(part, duct::kDuctRouteKind).IsNull());
        EXPECT_TRUE(host::OpenForRead<host::Entity>(part)) << "the joint stays";
        EXPECT_TRUE(PartsOfCode(kStandCode).empty());
        EXPECT_TRUE(PartsOfCode(kUpCode).empty());
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }

    static bool Gone(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }

    // Filled by AddLegs and indexed by Leg. The ids belong to the current drawing, so they must be
    // taken again after ClearDrawing.
    host::ObjectId legs[3];
    host::ObjectId joint, riserTee;
    host::ObjectIdList all;
    // Counts on through all cases of one test, so that each group drawn gets a new name:
    // RTGR90001, then RTGR90002.
    int groups = 0;
};

// Piece 1 is the riser tee on the west-east run and piece 2 the elbow on the north branch. The
// cases vary which side holds the reference piece and which leg is higher, and the roles must
// follow the geometry and not the sides.
TEST_F(JunctionLevelRebuild, TheRiserJunctionGivesEachRoleItsPieceHeightAndRiseFlag)
{
    // toFirst and toSecond list the legs whose ends must meet each new part. A leg that is on
    // neither side, such as east in the first three cases, is not checked.
    struct Case {
        const char* what;
        std::vector<Leg> sideA, sideB;
        const wchar_t *west, *north, *east;
        int firstCode;  // the rise flag: the upward or the downward riser tee
        const wchar_t *firstHeight, *secondHeight;
        std::vector<Leg> toFirst, toSecond;
    };
    // In the third case the reference is north at 2700 on side A. Piece 1 still takes 2500 and the
    // west leg, because west lies on the run, and the elbow takes 2700 and the north leg.
    const Case cases[] = {
        {"one piece each side, the reference on the run, the other leg higher",
         {West}, {North}, L"2500", L"2700", L"2500",
         kRiserDownCode, L"2500", L"2700", {West}, {North}},
        {"the same with the other leg lower: the riser tee rises",
         {West}, {North}, L"2700", L"2500", L"2700",
         kRiserUpCode, L"2700", L"2500", {West}, {North}},
        {"the reference on the branch: piece 1 takes the other piece's height and the piece",
         {North}, {West}, L"2500", L"2700", L"2500",
         kRiserDownCode, L"2500", L"2700", {West}, {North}},
        {"one piece on side A, two on side B",
         {North}, {West, East}, L"2500", L"2700", L"2500",
         kRiserDownCode, L"2500", L"2700", {West, East}, {North}},
        {"two pieces on side A, one on side B",
         {West, East}, {North}, L"2500", L"2700", L"2500",
         kRiserDownCode, L"2500", L"2700", {West, East}, {North}},
        {"two pieces on side A, one on side B, the branch lower",
         {West, East}, {North}, L"2700", L"2500", L"2700",
         kRiserUpCode, L"2700", L"2500", {West, East}, {North}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        CornerWithRiserTee(c.west, c.north, c.east);
        host::ObjectIdList work = all, other;
        // No leg has the height 9999, so the heights found on the new parts must come from the
        // pieces and not from this argument. The answer is 0 for a rebuild as well as for a
        // junction left alone, which is why the old parts are checked next.
        EXPECT_EQ(DuctCore_RebuildRiserJunction(L"9999", joint, {}, Ids(c.sideA), Ids(c.sideB),
                                                work, other),
                  0);
        EXPECT_TRUE(Gone(joint));
        EXPECT_TRUE(Gone(riserTee));
        const Made made = NewParts();
        ASSERT_FALSE(made.first.IsNull());
        ASSERT_FALSE(made.second.IsNull());
        EXPECT_EQ(made.firstCode, c.firstCode);
        EXPECT_EQ(Attr(made.first, L"S401"), c.firstHeight);
        EXPECT_EQ(Attr(made.second, L"S401"), c.secondHeight);
        EXPECT_EQ(Attr(made.first, L"SSP1"), L"400x300");
        EXPECT_EQ(Attr(made.second, L"SSP1"), L"300x300") << "the square of the size's height";
        // The use text follows the reference piece and not the run. In the third case piece 1
        // carries north's "SN", although north is joined to piece 2.
        EXPECT_EQ(Attr(made.first, L"S303"), Attr(legs[c.sideA[0]], L"S303"));
        for (const Leg leg : c.toFirst)
            EXPECT_TRUE(Meets(legs[leg], made.first)) << "leg " << leg << " on piece 1";
        for (const Leg leg : c.toSecond)
            EXPECT_TRUE(Meets(legs[leg], made.second)) << "leg " << leg << " on piece 2";
        for (const host::ObjectId part : {made.first, made.second, made.stand})
            EXPECT_TRUE(InGroupOf(part, legs[West]));
        // The stand symbol stands across the section of its source piece (400 x 300).
        EXPECT_EQ(Attr(made.stand, L"S121"), L"300");
        EXPECT_EQ(Attr(made.stand, L"S122"), L"400");
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// Both the plain and the continued entry answer 0 when they leave a junction. For the plain one
// this is also the answer of a successful rebuild, so the drawing itself has to be examined.
TEST_F(JunctionLevelRebuild, AJunctionThatAgreesOrCannotBeMeasuredIsLeft)
{
    struct Case {
        const char* what;
        const wchar_t* north;
        bool withRiserTee;
        bool shortReference;
        bool tableHeld = false;  // the block table held open: the maker makes nothing
    };
    // In the last three cases north is at 2700, so the heights alone would call for a rebuild. The
    // missing leg, the missing connection point or the held table must be what stops it.
    const Case cases[] = {
        {"all three legs at one height", L"2500", true, false},
        {"two leg points only", L"2700", false, false},
        {"a reference piece with one connection point", L"2700", true, true},
        {"no pieces made", L"2700", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        CornerWithRiserTee(L"2500", c.north, L"2500");
        if (!c.withRiserTee) {
            auto tee = host::OpenForWrite<host::Entity>(riserTee);
            ASSERT_TRUE(tee);
            ASSERT_EQ(tee->Erase(), host::Status::Ok);
        }
        if (c.shortReference)
            EraseMarks(legs[West], KXCONECT_LAYER, 1);
        host::ObjectIdList work = all, other;
        {
            // The optional lets one block serve cases with and without the held table. Leaving the
            // braces closes the table before ExpectLeft reads the drawing.
            std::optional<host::Opened<host::BlockTable>> table;
            if (c.tableHeld)
                table.emplace(host::OpenForRead<host::BlockTable>(Db().BlockTableId()));
            EXPECT_EQ(DuctCore_RebuildRiserJunction(L"2500", joint, {}, Ids({West}),
                                                    Ids({North}), work, other),
                      0);
            // The second entry can run on the same drawing because the first one changed nothing.
            // If the first did rebuild, this call would get a joint that no longer exists.
            EXPECT_EQ(DuctCore_RebuildRiserJunctionContinued(L"2500", joint, {}, Ids({West}),
                                                             Ids({North}), work, other),
                      0);
        }
        ExpectLeft(joint);
        EXPECT_EQ(Gone(riserTee), !c.withRiserTee);
    }
}

// The raise is half of the W1 item: 2500 + 400 / 2 = 2700. An odd W1 shows the number format,
// since 2500 + 301 / 2 = 2650.5 is written "2650" with no decimals and "2650.5" with one.
TEST_F(JunctionLevelRebuild, AnLJD461ListRaisesTheHeightByHalfW1)
{
    struct Case {
        const char* what;
        host::StringList list0;
        int decimals;
        bool raised;
        const wchar_t* height;
    };
    const Case cases[] = {
        {"LJD461 with W1 400", {L"角立ﾁｰｽﾞ", L"複線PG:LJD461", L"W1:400.000000"}, 0, true,
         L"2700"},
        {"any case of the code, an odd W1 with whole numbers",
         {L"複線PG:ljd461", L"W1:301"}, 0, true, L"2650"},
        {"an odd W1 with one decimal", {L"複線PG:LJD461", L"W1:301"}, 1, true, L"2650.5"},
        {"another code", {L"複線PG:LJD141", L"W1:400"}, 0, false, L"2500"},
        {"no code", {L"W1:400"}, 0, false, L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function receives only the height text. The number of decimals and the parameter
        // list reach it through shared state, so each case sets both before the call.
        duct::DuctOptions().realDecimals = c.decimals;
        DuctCore_SetRouteAttrKind(0);
        DuctCore_GetRouteAttrArray() = c.list0;
        // The text is both input and result. When the answer is false it must come back as "2500".
        std::wstring height = L"2500";
        EXPECT_EQ(duct::RaiseByHalfW1(height), c.raised);
        EXPECT_EQ(height, c.height);
    }
}

// The continued members on a rectangular drawing, whose riser tee the maker names LJD141: both
// rebuild and answer 1, the heights as they were.
TEST_F(JunctionLevelRebuild, TheContinuedMembersRebuildAndAnswerOne)
{
    // Set once for both halves of the test; TearDown clears it.
    duct::DuctEngine().continuedChange = true;
    CornerWithRiserTee(L"2500", L"2700", L"2500",
                       {L"RBL", L"複線PG:LJD461", L"複線角度:0", L"VsNo:1"});
    host::ObjectIdList work = all, other;
    EXPECT_EQ(DuctCore_RebuildRiserJunctionContinued(L"9999", joint, {}, Ids({West}),
                                                     Ids({North}), work, other),
              1);
    Made made = NewParts();
    ASSERT_FALSE(made.second.IsNull());
    EXPECT_EQ(Attr(made.first, L"S401"), L"2500");
    EXPECT_EQ(Attr(made.second, L"S401"), L"2700");
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());

    ASSERT_NO_FATAL_FAILURE(ClearDrawing());
    Tee(L"2500", L"2700", L"2500", {L"角T管", L"複線PG:LJD461", L"VsNo:1"});
    // The old list holds ids from the drawing that was just cleared, so it is filled again from
    // the new tee.
    work = all;
    // The sides follow the tee's points: west is the changed piece (1), east is on neither side
    // (0) and north is on the other side (2).
    EXPECT_EQ(DuctCore_RebuildRiserTeeContinued(L"9999", joint, {}, {1, 0, 2},
                                                {kLeg1Port, kLeg3Port, kLeg2Port},
                                                {legs[West], legs[East], legs[North]}, work,
                                                other),
              1);
    made = NewParts();
    ASSERT_FALSE(made.second.IsNull());
    EXPECT_EQ(Attr(made.first, L"S401"), L"2500");
    EXPECT_EQ(Attr(made.second, L"S401"), L"2700");
    EXPECT_TRUE(Meets(legs[West], made.first));
    EXPECT_TRUE(Meets(legs[North], made.second));
}

// Unlike the corner with a riser tee, the sides come here as one number per point: 1 for a changed
// piece, 2 for the other side and 0 for neither.
TEST_F(JunctionLevelRebuild, TheRiserTeeKeepsTheRunHeightOnPieceOneWhateverTheSides)
{
    struct Case {
        const char* what;
        std::vector<int> sides;  // west, east, north in the tee's point order
        const wchar_t *west, *north;
        int firstCode;
        const wchar_t* runUse;  // of the last changed piece on the run
        std::vector<Leg> toFirst, toSecond;
    };
    // With sides 2, 0, 1 the changed piece is north on the branch, yet piece 1 still gets the
    // run's 2500 and the west leg. With 1, 1, 2 both run pieces are changed, and the later one in
    // point order, east, gives the use text "SE".
    const Case cases[] = {
        {"the changed piece on the run, the branch higher", {1, 0, 2}, L"2500", L"2700",
         kRiserDownCode, L"SW", {West}, {North}},
        {"the changed piece on the branch: the roles swap", {2, 0, 1}, L"2500", L"2700",
         kRiserDownCode, L"SW", {West}, {North}},
        {"the run higher, both run pieces changed: the riser tee rises", {1, 1, 2}, L"2700",
         L"2500", kRiserUpCode, L"SE", {West, East}, {North}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        // The west height is also given to the east leg, so the run is level and only the branch
        // differs.
        Tee(c.west, c.north, c.west);
        host::ObjectIdList work = all, other;
        EXPECT_EQ(DuctCore_RebuildRiserTee(L"9999", joint, {}, c.sides,
                                           {kLeg1Port, kLeg3Port, kLeg2Port},
                                           {legs[West], legs[East], legs[North]}, work, other),
                  0);
        EXPECT_TRUE(Gone(joint));
        const Made made = NewParts();
        ASSERT_FALSE(made.first.IsNull());
        ASSERT_FALSE(made.second.IsNull());
        EXPECT_EQ(made.firstCode, c.firstCode);
        EXPECT_EQ(Attr(made.first, L"S401"), c.west);
        EXPECT_EQ(Attr(made.second, L"S401"), c.north);
        // Here each new part takes its use text from its own side of the tee: piece 1 from the run
        // and the elbow from the north leg.
        EXPECT_EQ(Attr(made.first, L"S303"), c.runUse);
        EXPECT_EQ(Attr(made.second, L"S303"), L"SN");
        EXPECT_EQ(Attr(made.second, L"SSP1"), L"300x300");
        for (const Leg leg : c.toFirst)
            EXPECT_TRUE(Meets(legs[leg], made.first)) << "leg " << leg << " on piece 1";
        for (const Leg leg : c.toSecond)
            EXPECT_TRUE(Meets(legs[leg], made.second)) << "leg " << leg << " on piece 2";
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    }
}

// A tee that is left answers -1 from both entries, whereas a junction that is left answers 0. A
// caller cannot test the two kinds of rebuild in the same way.
TEST_F(JunctionLevelRebuild, ATeeWithoutBothSidesOrAtOneHeightIsLeft)
{
    struct Case {
        const char* what;
        std::vector<int> sides;
        const wchar_t* north;
        bool shortPiece;
        bool tableHeld = false;
    };
    // Sides 1, 1, 0 mark both run pieces as changed and give no piece the number 2, so there is no
    // second height to work with, although north does stand at 2700.
    const Case cases[] = {
        {"run and branch at one height", {1, 0, 2}, L"2500", false},
        {"no piece on the other side", {1, 1, 0}, L"2700", false},
        {"the changed piece with one connection point", {1, 0, 2}, L"2700", true},
        {"no pieces made", {1, 0, 2}, L"2700", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        Tee(L"2500", c.north, L"2500");
        if (c.shortPiece)
            EraseMarks(legs[West], KXCONECT_LAYER, 1);
        host::ObjectIdList work = all, other;
        const std::vector<Point3d> points{kLeg1Port, kLeg3Port, kLeg2Port};
        const host::ObjectIdList pieces{legs[West], legs[East], legs[North]};
        {
            std::optional<host::Opened<host::BlockTable>> table;
            if (c.tableHeld)
                table.emplace(host::OpenForRead<host::BlockTable>(Db().BlockTableId()));
            EXPECT_EQ(DuctCore_RebuildRiserTee(L"2700", joint, {}, c.sides, points, pieces, work,
                                               other),
                      -1);
            EXPECT_EQ(DuctCore_RebuildRiserTeeContinued(L"2700", joint, {}, c.sides, points,
                                                        pieces, work, other),
                      -1);
        }
        ExpectLeft(joint);
    }
}

// A file that cannot be opened gives an empty text and no error. The tests call this only to fill
// the message of a failed check.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The quotes let a path with spaces pass through the shell as one argument. The path must not hold
// a single quote itself.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// Both rebuilds, saved: ezdxf audits the drawings clean and finds no block definition that
// nothing inserts.
TEST_F(JunctionLevelRebuild, TheSavedDrawingsAuditCleanWithoutUnusedDefinitions)
{
    // The import is tried first, so a machine without the interpreter or the module skips the test
    // and does not fail it.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // The audit is given this whole folder, so only the drawings go in here. The text output of
    // both commands is written one level up.
    const fs::path folder = Root() / "saved";
    fs::create_directories(folder);
    CornerWithRiserTee(L"2500", L"2700", L"2500");
    host::ObjectIdList work = all, other;
    ASSERT_EQ(DuctCore_RebuildRiserJunction(L"2700", joint, {}, Ids({West}), Ids({North}), work,
                                            other),
              0);
    ASSERT_FALSE(NewParts().stand.IsNull());
    // The first drawing must be written before ClearDrawing, because the second rebuild uses the
    // same database.
    ASSERT_TRUE(host::dxf::Write(Db(), folder / "riser_junction_rebuilt.dxf"));
    ASSERT_NO_FATAL_FAILURE(ClearDrawing());
    Tee(L"2500", L"2700", L"2500");
    work = all;
    ASSERT_EQ(DuctCore_RebuildRiserTee(L"2700", joint, {}, {1, 0, 2},
                                       {kLeg1Port, kLeg3Port, kLeg2Port},
                                       {legs[West], legs[East], legs[North]}, work, other),
              0);
    ASSERT_TRUE(host::dxf::Write(Db(), folder / "riser_tee_rebuilt.dxf"));

    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py " + Quoted(folder) + " > " +
                              Quoted(Root() / "audit.txt") + " 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << ReadText(Root() / "audit.txt");
    // The script gathers the names inserted in any block, the model space included, and lists each
    // block whose name begins with RB or RT and is not among them. It exits with 1 if the list is
    // not empty. It stands in double quotes for the shell, so the Python text uses only single
    // quotes.
    const std::string orphans =
        "/usr/bin/python3 -c \""
        "import ezdxf,sys\n"
        "bad=[]\n"
        "for path in sys.argv[1:]:\n"
        "    doc=ezdxf.readfile(path)\n"
        "    used={e.dxf.name for b in doc.blocks for e in b if e.dxftype()=='INSERT'}\n"
        "    bad+=[b.name for b in doc.blocks if b.name[:2] in ('RB','RT') and "
        "b.name not in used]\n"
        "print(' '.join(sorted(bad)))\n"
        "sys.exit(1 if bad else 0)\" " +
        Quoted(folder / "riser_junction_rebuilt.dxf") + " " +
        Quoted(folder / "riser_tee_rebuilt.dxf") + " > " + Quoted(Root() / "orphans.txt") +
        " 2>&1";
    EXPECT_EQ(std::system(orphans.c_str()), 0) << ReadText(Root() / "orphans.txt");
}

}  // namespace
}  // namespace tarvo::testing
