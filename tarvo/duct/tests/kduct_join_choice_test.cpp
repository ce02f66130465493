// The joint the flexible-duct route drag builds at a located route piece: the kind for open and
// closed pieces at the same and at other heights, sizes and shapes; the points handed back; the
// rise flag, join side and current size left for the fitting calculators; nothing written when
// the points or the route group are missing. Also the level comparison by the palette's height
// reference and the link record the choice loads.
#include "tarvo/flexduct/kduct/kduct_join_checks.h"
#include "tarvo/flexduct/kduct/kduct_join_choice.h"

#include "duct_route_builder.h"
#include "kduct_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "hostutil/drag/drag_data.h"

#include "host/geom/point_vector.h"

#include "tarvo/flexduct/core/flex_part_readers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctEngine;
using duct::flex::KDuctEngineState;

// The distance takes in the height too, so a point at the right place but another z does not count
// as the same.
bool Same(const host::Point3d& p, const host::Point3d& q)
{
    return p.DistanceTo(q) < 1e-6;
}

// The choice takes most of its input from the one engine state and leaves part of its result
// there, so a test first builds the route, then changes the engine fields it needs, and only then
// calls Choose. Calling Build after such changes would overwrite them.
class KDuctJoinChoiceTest : public KDuctTest {
protected:
    // The located piece RT-T01 (0,0)-(1000,0), 400 x 400 at level 2500, in a route group with a
    // fitting at its second end (and, for a closed piece, one at its first end too); the route's
    // last piece starts at (1500, 800). The engine draws a rectangular route 400 x 400.
    void Build(bool closed)
    {
        route = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        located = route->DuctPiece(L"RT-T01", {0, 0, 0}, {1000, 0, 0}, 400, 400, 2500);
        host::ObjectIdList members{located};
        members.push_back(route->Fitting(L"RBL-E01", {1100, 0, 0},
                                         {{1000, 0, 0}, {1100, 100, 0}}, {}, 400, 400, 2500));
        if (closed)
            members.push_back(route->Fitting(L"RBL-E02", {-100, 0, 0},
                                             {{0, 0, 0}, {-100, 100, 0}}, {}, 400, 400, 2500));
        route->Group(L"*", members);
        last = route->DuctPiece(L"RT-N01", {1500, 800, 0}, {1500, 1500, 0}, 400, 400, 2500);

        // These fields are set anew at each Build because the tests call it once per row, and a
        // choice changes some of them. The join side and shape change start at -1 to show whether
        // they were written. The rise flag starts at 0, so an untouched flag and a written 0 look
        // alike.
        KDuctEngineState& engine = KDuctEngine();
        engine.locatedPart = located;
        engine.rectangularRoute = 1;
        engine.currentLevel = 2500;
        engine.shown = {400, 400, 0};
        engine.current = {400, 400, 0};
        engine.crossSectionArea = 400 * 400;
        engine.riseFlag = 0;
        engine.joinSide = -1;
        engine.shapeChange = -1;
    }
    void TearDown() override
    {
        // The builder works on the fixture's drawing, so it has to go before the base class tears
        // down. Left to the member's own destructor it would outlive that, since the test object
        // is destroyed after TearDown.
        route.reset();
        KDuctTest::TearDown();
    }

    // No expected point has a height of -1, so a point still equal to this one was not written.
    static constexpr host::Point3d kUnset{-1, -1, -1};
    // The presets of -99 are no kind or flag that a row expects, which makes an unwritten result
    // visible.
    struct Outcome {
        int kind = -99;
        int heightDiffers = -99;
        host::Point3d a = kUnset, b = kUnset, c = kUnset, d = kUnset;
    };
    // The drag point (200, 50) lies near the first end of the piece, yet an open piece is expected
    // to answer with its second end: the end with the fitting counts, not the nearer one.
    Outcome Choose(const CKDuctView* paletteRecord = nullptr)
    {
        Outcome out;
        dragdata drag;
        drag.point = host::Point3d(200, 50, 0);
        // The return value is -1 here, where a joint is decided, and also where nothing is, so
        // success can only be read from the outputs. An ASSERT could not be used in this function
        // because it returns a value.
        EXPECT_EQ(-1, KDuctCore_ChooseJoinFitting(&drag, {last}, paletteRecord, 0, out.kind,
                                                  out.a, out.b, out.c, out.d, 0,
                                                  out.heightDiffers));
        return out;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> route;
    host::ObjectId located, last;
};

// At an open piece the join side is 1 for a route above and 0 for one below; at a closed piece it
// is the other way round. The level of a round route is its centre: the piece spans 2500 to 2900,
// so a round route at 2700 lies at the same height and differs in shape only.
TEST_F(KDuctJoinChoiceTest, JoinKindsAtOpenAndClosedPieces)
{
    enum Route { kRectangular, kRound };
    const struct {
        const char* what;
        bool closed;
        Route route;
        double level;  // the engine's current level; the piece lies at 2500
        // Open and closed pieces have separate kinds for the same situation: 0 and 1 with nothing
        // to change, 4 and 5 for 800 between rectangular ones, 9 and 10 for a change of shape
        // alone.
        int kind;
        int heightDiffers;
        // Not the same as the height result: a change of shape at equal height leaves that at 0
        // and still raises this flag.
        int riseFlag;
        int joinSide;  // -1: left alone
    } cases[] = {
        {"open, same height and size", false, kRectangular, 2500, 0, 0, 0, -1},
        {"open, 300 above a route 400 high: the heights overlap", false, kRectangular, 2800, 19,
         1, 1, 1},
        {"open, 500 above: below (200 + 200) x 2", false, kRectangular, 3000, 20, 1, 1, 1},
        {"open, 800 above: two elbows", false, kRectangular, 3300, 4, 1, 1, 1},
        {"open, 800 below", false, kRectangular, 1700, 4, 1, 1, 0},
        {"open, a round route at the piece's centre: shape only", false, kRound, 2700, 9, 0, 1,
         -1},
        {"open, a round route above the piece's centre", false, kRound, 3500, 4, 1, 1, 1},
        {"closed, same height and size", true, kRectangular, 2500, 1, 0, 0, -1},
        {"closed, 800 below the piece", true, kRectangular, 1700, 5, 1, 1, 1},
        {"closed, 800 above the piece", true, kRectangular, 3300, 5, 1, 1, 0},
        {"closed, a round route: shape only", true, kRound, 2700, 10, 0, 1, -1},
        {"closed, a round route at another height", true, kRound, 3500, 23, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Build per row puts back the level, sizes and flags that the previous row and its
        // choice have changed.
        Build(c.closed);
        KDuctEngineState& engine = KDuctEngine();
        engine.currentLevel = c.level;
        if (c.route == kRound) {
            engine.rectangularRoute = 0;
            // A round size has only the third member, the diameter; width and height are 0.
            engine.shown = engine.current = {0, 0, 300};
        }
        const Outcome out = Choose();
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.heightDiffers, c.heightDiffers);
        EXPECT_EQ(engine.riseFlag, c.riseFlag);
        EXPECT_EQ(engine.joinSide, c.joinSide);
        // Build left -1 here, so the expectation also says that a rectangular route does not write
        // the field.
        EXPECT_EQ(engine.shapeChange, c.route == kRound ? 1 : -1);
        const host::Point3d g0(1500, 800, 0);
        // The meaning of the points depends on the piece. A closed one hands back both its ends
        // and then the start of the route's last piece, (1500, 800). An open one hands back the
        // joined end and that start, one place earlier, and leaves the fourth point alone.
        if (c.closed) {
            EXPECT_TRUE(Same(out.b, {0, 0, 0}));
            EXPECT_TRUE(Same(out.c, {1000, 0, 0}));
            EXPECT_TRUE(Same(out.d, g0));
        } else {
            EXPECT_TRUE(Same(out.b, {1000, 0, 0}))
                << "the end the fitting is joined to; the route joins the free one";
            EXPECT_TRUE(Same(out.c, g0));
            EXPECT_TRUE(Same(out.d, kUnset));
        }
    }
}

// Three comparisons are told apart, each row failing just one of them first: the area (150000
// against 160000), the shown width (800 x 200 has the same area as 400 x 400), and the current
// height (350 against 400). Whichever differs, the current size becomes that of the piece, and the
// kind is 6.
TEST_F(KDuctJoinChoiceTest, AnotherSizeBecomesTheCurrentSize)
{
    const struct {
        const char* what;
        duct::flex::FlexSize shown, current;
        double area;
        int kind;
        duct::flex::FlexSize expected;
    } cases[] = {
        {"another area: both sides", {500, 300, 0}, {500, 300, 0}, 500 * 300, 6, {400, 400, 0}},
        {"same area, another shown width", {800, 200, 0}, {800, 200, 0}, 400 * 400, 6,
         {400, 400, 0}},
        {"same area and width, another current height", {400, 400, 0}, {400, 350, 0},
         400 * 400, 6, {400, 400, 0}},
        {"the same size", {400, 400, 0}, {400, 400, 0}, 400 * 400, 0, {400, 400, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(false);
        KDuctEngineState& engine = KDuctEngine();
        engine.shown = c.shown;
        engine.current = c.current;
        engine.crossSectionArea = c.area;
        EXPECT_EQ(Choose().kind, c.kind);
        EXPECT_EQ(engine.current.width, c.expected.width);
        EXPECT_EQ(engine.current.height, c.expected.height);
        // The levels are equal in all rows, so here the flag is raised by the size alone.
        EXPECT_EQ(engine.riseFlag, c.kind == 0 ? 0 : 1);
    }
}

TEST_F(KDuctJoinChoiceTest, WithoutPointsOrAGroupNothingIsDecided)
{
    Build(false);
    // A pipe piece: grouped, if at all, in no duct route group.
    const host::ObjectId ungrouped = route->Piece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 1);
    const host::ObjectId oneMark = route->PartAt(L"RBL-X01", {0, 900, 0}, {{0, 900, 0}}, 2);
    // The part with one connection point is put in a group so that the missing second point is the
    // only thing that stops the choice.
    route->Group(L"*", {oneMark});
    const struct {
        const char* what;
        host::ObjectId locatedPart;
        bool withRoute;
    } cases[] = {
        {"no located piece", host::ObjectId(), true},
        {"a located piece in no route group", ungrouped, true},
        {"a located piece with one connection point", oneMark, true},
        {"no route", located, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KDuctEngine().locatedPart = c.locatedPart;
        // 800 above the piece would give kind 4 and a raised flag if a joint were decided, so an
        // early exit can't be mistaken for a choice with nothing to change.
        KDuctEngine().currentLevel = 3300;
        Outcome out;
        dragdata drag;
        host::ObjectIdList routeIds;
        if (c.withRoute)
            routeIds.push_back(located);
        EXPECT_EQ(-1, KDuctCore_ChooseJoinFitting(&drag, routeIds, nullptr, 0, out.kind, out.a,
                                                  out.b, out.c, out.d, 0, out.heightDiffers));
        EXPECT_EQ(out.kind, -99);
        EXPECT_EQ(out.heightDiffers, -99);
        EXPECT_TRUE(Same(out.a, kUnset) && Same(out.b, kUnset) && Same(out.c, kUnset) &&
                    Same(out.d, kUnset));
        // Build runs once, before the loop, and nothing lowers the flag between rows, so a row
        // that raised it would fail the following ones too.
        EXPECT_EQ(KDuctEngine().riseFlag, 0);
    }
}

// The reference decides what is compared when both are rectangular: 0 tops, 1 centres, 2 bottoms,
// -1 the bare levels. With a round one involved the round level counts as a centre. A rectangular
// piece at 2300, 400 high, has its centre at 2500 and matches; a round piece at 2700 less half the
// route's 400 also gives 2500.
TEST_F(KDuctJoinChoiceTest, LevelsAreComparedAsThePalettesHeightReferenceHasIt)
{
    KDuctEngineState& engine = KDuctEngine();
    engine.currentLevel = 2500;
    engine.shown = {400, 400, 0};
    const struct {
        const char* what;
        int routeRectangular;
        int reference;  // the height-reference selection; -1 none
        int shape;
        double height, level;
        int differs;
    } cases[] = {
        {"tops: 2300 + 600 against 2500 + 400", 1, 0, 1, 600, 2300, 0},
        {"tops differ", 1, 0, 1, 400, 2300, 1},
        {"centres: 2400 + 300 against 2500 + 200", 1, 1, 1, 600, 2400, 0},
        {"bottoms: the levels", 1, 2, 1, 400, 2500, 0},
        {"no reference: the levels", 1, -1, 1, 600, 2300, 1},
        {"two round ones: the levels", 0, 0, 0, 0, 2500, 0},
        {"a rectangular piece on a round route: its centre", 0, 0, 1, 400, 2300, 0},
        {"a round piece on a rectangular route: its level less half the height", 1, 0, 0, 0,
         2700, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.rectangularRoute = c.routeRectangular;
        palette.m_heightReference.selection = c.reference;
        EXPECT_EQ(KDuctCore_IsHeightDifferent(&palette, c.shape, c.height, c.level), c.differs);
    }
    // The preset of 7 shows that the side is left alone when there is no section drawing to
    // compare in.
    int side = 7;
    EXPECT_EQ(KDuctCore_IsSectionHeightDifferent(&palette, located, located, side), 0)
        << "no section drawing";
    EXPECT_EQ(side, 7);
}

// The second and third fields of the link text become folders under the parts library, and the
// SZAI attribute of the piece gives both the last folder and the file name. The first and fourth
// fields do not show up in the path.
TEST_F(KDuctJoinChoiceTest, TheLinkRecordGivesTheSizeTableWithinTheLibrary)
{
    route = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    const host::ObjectId piece =
        route->Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2, {{L"SZAI", L"アルミ"}});
    KDuctEngineState& engine = KDuctEngine();
    const std::wstring parts =
        ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    // With an empty setting the expected path would have no library in front, and the comparison
    // would no longer say that the table lies within it.
    ASSERT_FALSE(parts.empty());

    route->SetLink(piece, L"2|丸ダクト|フレキ|x|");
    EXPECT_EQ(KDuctCore_LoadLinkRecord(piece, 0, 0, 0, 250, 2800), 0);
    EXPECT_EQ(engine.sizeTablePath, parts + L"\\経路\\vez配管\\丸ダクト\\フレキ\\アルミ\\アルミ.csv");
    EXPECT_EQ(engine.rememberedLink, L"2|丸ダクト|フレキ|x|");
    // The last two arguments of the call go to the engine: 250 as the current diameter, 2800 as
    // both the start and the previous level.
    EXPECT_EQ(engine.current.diameter, 250);
    EXPECT_EQ(engine.startLevel, 2800);
    EXPECT_EQ(engine.previousLevel, 2800);

    // A field that climbs to the parent folder, an absolute path and an empty field are all
    // refused, because each would give a path other than the two named folders under the library.
    for (const wchar_t* unsafe : {L"2|..|フレキ|", L"2|丸ダクト|C:\\Windows|", L"2||フレキ|"}) {
        SCOPED_TRACE(host::ToUtf8(unsafe));
        route->SetLink(piece, unsafe);
        // The 300 and 100 differ from the values loaded before, so anything stored ahead of the
        // refusal would show in the checks that follow.
        EXPECT_NE(KDuctCore_LoadLinkRecord(piece, 0, 0, 0, 300, 100), 0);
        EXPECT_EQ(engine.rememberedLink, L"2|丸ダクト|フレキ|x|") << "nothing set";
        EXPECT_EQ(engine.current.diameter, 250);
        EXPECT_EQ(engine.startLevel, 2800);
        EXPECT_EQ(KDuctCore_SetPartTablePath(piece, 0, 0, 0, 300, 100), -1)
            << "the readers' name of the same refusal";
    }
}

}  // namespace
}  // namespace tarvo::testing
