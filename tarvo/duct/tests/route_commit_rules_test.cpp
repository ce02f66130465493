// The duct route commit's rules on the sample run: the sloped piece of a two-step offset, the
// next run moved onto a reducer's outlet, a small turn drawn as a hopper, and the height a section
// route takes from the drag point.
#include "route_commit_fixture.h"

#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/route/route_commit_reducer.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "host/base/encoding.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Turns attribute text into a number so that levels compare by value, whatever number of decimals
// was written. Text without a number gives 0.
double Number(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

// The tests switch on engine-wide modes for the rise and the small turn. Both are cleared here,
// since either would change how an unrelated commit treats its parts.
class RouteCommitRulesTest : public RouteCommitTest {
protected:
    void TearDown() override
    {
        duct::DuctEngine().route.RiseActive = 0;
        duct::DuctEngine().pieceEnd.smallTurn = 0;
        RouteCommitTest::TearDown();
    }
    // Reads the centre from the palette each time, because it depends on settings that the tests
    // and the commit can change.
    double Centre()
    {
        std::wstring text;
        DuctCore_GetCenterHeightText(text, &Palette());
        return Number(text);
    }
};

// The piece lies halfway between the palette's centre and the target height. For a target 600
// above, its level is centre + 300 and its slope -1; for 600 below, centre - 300 and 1.
TEST_F(RouteCommitRulesTest, ASlopedPieceOfATwoStepOffsetLiesHalfwayAndFallsTowardsTheTarget)
{
    struct Case {
        const char* what;
        double targetAboveCentre;
        const wchar_t* slope;
    };
    const Case cases[] = {{"target above", 600, L"-1"}, {"target below", -600, L"1"}};
    double y = -8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 1000;
        duct::ResetRouteCommitState();
        // Set after the reset, together with the target height below, so that the commit sees a
        // two-step offset in progress.
        duct::DuctEngine().route.RiseActive = 2;
        const double centre = Centre();
        // The engine keeps this height as a whole number, hence the cast.
        duct::DuctEngine().route.SlopeStartHeight = static_cast<int>(centre + c.targetAboveCentre);
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {300, y, 0}));
        host::ObjectIdList route;
        Commit(route);
        ASSERT_EQ(route.size(), 1u);
        EXPECT_DOUBLE_EQ(Number(Attr(route[0], L"S401")), centre + c.targetAboveCentre / 2);
        EXPECT_EQ(Attr(route[0], L"S402"), c.slope);
        EXPECT_EQ(duct::DuctEngine().routeCommit.slopeDirection, Number(c.slope));
    }
}

// The line is drawn from x 2200, but the reducer's outlet lies at 2250. After a rectangular
// reducer the whole run shifts by 50 and keeps its direction; in the other two rows it stays at
// 2200.
TEST_F(RouteCommitRulesTest, TheRunAfterARectangularReducerMovesOntoItsOutlet)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        bool round;
        double x;  // where the committed run lies
    };
    // The reducer's outlet is 50 to the side of the elbow's port the rubber line was drawn from.
    const Case cases[] = {
        {"a rectangular reducer", L"RBHP-NEW", false, 2250},
        {"a hopper stays put", L"RBHPRR-NEW", false, 2200},
        {"a round palette stays put", L"RBHP-NEW", true, 2200},
    };
    // Takes parts out of the drawing. An id that cannot be opened for writing, such as one erased
    // already, is passed over.
    const auto erase = [](const host::ObjectIdList& ids) {
        for (const host::ObjectId id : ids)
            if (auto open = host::OpenForWrite<host::Entity>(id))
                (void)open->Erase();
    };
    // Each row builds a fresh sample run, so the fixture's own run is removed first to keep a
    // second set of parts from lying on top of it.
    erase({run.fan, run.piece1, run.elbow, run.piece2, run.tee, run.branch});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tarvo_test::SampleDuctRun sample = tarvo_test::BuildSampleDuctRun(*duct);
        UseRound(c.round);
        duct::ResetRouteCommitState();
        // The inlet sits on the elbow's port at (2200, 200) and the outlet at (2250, 500), which
        // gives the sideways step of 50.
        const host::ObjectId reducer =
            duct->Fitting(c.name, {2225, 350, 0}, {{2200, 200, 0}, {2250, 500, 0}},
                          {L"角レジューサ"}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(reducer));
        ASSERT_NO_FATAL_FAILURE(PreviewLine({2200, 500, 0}, {2200, 2000, 0}));
        host::ObjectIdList route{sample.fan, sample.piece1, sample.elbow};
        Commit(route);
        // The three parts handed in, plus the reducer and the run behind it.
        ASSERT_EQ(route.size(), 5u);
        EXPECT_EQ(route[2], sample.elbow) << "a reducer does not supersede the elbow";
        EXPECT_EQ(DuctCore_GetPartKind(route[3]), 10);
        EXPECT_TRUE(RunsFromTo(route[4], {c.x, 500, 0}, {c.x, 2000, 0}));
        // The route covers the parts handed in and those committed. The rest of the sample was
        // never in it and is removed separately, so the next row starts from an empty place.
        erase(route);
        erase({sample.piece2, sample.tee, sample.branch});
        UseRound(false);
    }
}

// The shift leads from one end of the line to the port it lies closest to. Both ends are tried,
// because a line may be drawn towards the reducer as well as away from it.
TEST_F(RouteCommitRulesTest, TheReducerShiftTakesTheLineEndNearestToAPort)
{
    const host::ObjectId reducer =
        duct->Fitting(L"RBHP-R", {0, 9000, 0}, {{0, 8800, 0}, {80, 9200, 0}}, {}, 400, 300, 2500);
    struct Case {
        const char* what;
        Point3d start;
        Point3d end;
        host::Vector3d shift;
    };
    // In the first row the start (0, 9200) is 80 from the outlet (80, 9200), giving (80, 0). In
    // the second the end (-30, 8800) is 30 from the inlet (0, 8800), giving (30, 0).
    const Case cases[] = {
        {"the start next to the outlet", {0, 9200, 0}, {0, 11000, 0}, {80, 0, 0}},
        {"the end next to the inlet", {-30, 7000, 0}, {-30, 8800, 0}, {30, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Vector3d shift;
        ASSERT_EQ(DuctCore_GetReducerShift(reducer, c.start, c.end, shift), 0);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-9);
        EXPECT_NEAR(shift.y, c.shift.y, 1e-9);
    }
    // A null id gives -1 and leaves the output alone, so a caller's earlier value survives a
    // failed call.
    host::Vector3d untouched(1, 2, 3);
    EXPECT_EQ(DuctCore_GetReducerShift(host::ObjectId(), {}, {}, untouched), -1);
    EXPECT_EQ(untouched.x, 1);
}

// The preview holds both the hopper and the run leaving it at (2100, 200). With the small-turn
// flag set, the hopper ends the route and the run is dropped.
TEST_F(RouteCommitRulesTest, ASmallTurnDrawnAsAHopperCommitsTheHopperAlone)
{
    const host::ObjectId hopper = duct->Fitting(L"RBHPRR-NEW", {2000, 100, 0},
                                                {{2000, 0, 0}, {2100, 200, 0}}, {}, 400, 300, 2500);
    ASSERT_NO_FATAL_FAILURE(PreviewBlock(hopper));
    ASSERT_NO_FATAL_FAILURE(PreviewLine({2100, 200, 0}, {4000, 200, 0}));
    duct::DuctEngine().pieceEnd.smallTurn = 1;
    host::ObjectIdList route{run.fan, run.piece1};
    Commit(route);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(duct::PartNameOf(route.back()), L"RBHPRR-NEW");
    // The route still contains straight pieces from before, so each one is compared with the
    // dropped run instead of expecting no pieces at all.
    for (const host::ObjectId id : route)
        if (DuctCore_GetPartKind(id) == 1) {
            EXPECT_FALSE(RunsFromTo(id, {2100, 200, 0}, {4000, 200, 0}))
                << "the run beside the hopper is not committed";
        }
    // The dropped run must not linger in the preview either.
    EXPECT_EQ(drag->Length(), 0);
}

// With the flag set, the height comes from the drag point's y. A rectangular duct 300 high gives
// 3000 - 150 = 2850, a round one gives 3000 unchanged, and without the flag the palette keeps
// 2500.
TEST_F(RouteCommitRulesTest, InASectionTheDragPointSetsTheRouteHeight)
{
    struct Case {
        const char* what;
        int division;  // 0 角ダクト, 1 丸ダクト
        bool sectionHeight;
        const wchar_t* fl;
    };
    // The drag point stands at y 3000; a 300 high rectangular duct's bottom lies 150 below.
    const Case cases[] = {
        {"rectangular", 0, true, L"2850"},
        {"round", 1, true, L"3000"},
        {"without the section-height flag", 0, false, L"2500"},
    };
    ASSERT_NO_FATAL_FAILURE(MakeLinkedSection());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::ResetRouteCommitState();
        UseRound(c.division == 1);
        // Put back for each row, since a commit with the flag set writes its result into this
        // field.
        Palette().m_strFL = L"2500";
        Palette().m_strSizeH = L"300";
        // Switched off, so no part is made and the height is the only result of the commit.
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, 3000, 0}, {1000, 3000, 0}, 0));
        drag->Data().point = {1000, 3000, 0};
        host::ObjectIdList route;
        // Called directly instead of through the fixture's helper, because the section-height flag
        // is the last argument and has to vary by row.
        EXPECT_EQ(DuctCore_CommitRoute(&drag->Data(), route, &Palette(), 1, nullptr, 1,
                                       c.sectionHeight ? 1 : 0),
                  0);
        EXPECT_DOUBLE_EQ(Number(Palette().m_strFL), Number(c.fl));
        EXPECT_TRUE(route.empty());
    }
}

// The remembered list offers 77 for S390 and RA for S500. The templates start from 0 and x, so the
// values read back show whether the list reached the parts.
TEST_F(RouteCommitRulesTest, CarriedRouteAttributesReachPiecesAndFittings)
{
    // The remembered list holds S390 (in the piece template) and S500 (in the fitting
    // template); parts take S500 over.
    const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(
        folder / "継手.csv", L"継手",
        {L"S401|0|6", L"S121|0|6", L"S122|0|6", L"S303|x|1", L"SSP1|x|1", L"S500|x|1"}));
    // The template has just been rewritten on disk, so cached file contents are dropped before the
    // commit reads it.
    host::ClearFileCache();
    // The first row is a header; in the others the id comes first and its value second, separated
    // by bars.
    const host::StringList remembered{L"2|経路|1|", L"S390|77|6|1|1|1|", L"S500|RA|1|1|2|1|"};
    struct Case {
        const char* what;
        bool transfer;
        const wchar_t* pieceS390;
        const wchar_t* fittingS500;
    };
    const Case cases[] = {{"carried over", true, L"77", L"RA"}, {"not carried", false, L"0", L"x"}};
    double y = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 1000;
        duct::ResetRouteCommitState();
        duct::DuctOptions().sharedRouteAttributes = c.transfer;
        // Names the attributes that fittings accept from the remembered list. Set after the reset,
        // like the list itself.
        duct::DuctEngine().routeAttrLists.rtParts = {L"S500"};
        duct::DuctEngine().routeCommit.routeAttrs = remembered;
        const host::ObjectId elbow =
            duct->Fitting(L"RBL-NEW", {3000, y, 0}, {{2800, y, 0}, {3000, y + 200, 0}},
                          {L"角エルボ"}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {2800, y, 0}));
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(elbow));
        host::ObjectIdList route;
        Commit(route);
        // Switched off before the assertions, because a failing ASSERT leaves the test at once and
        // would carry the option into later tests.
        duct::DuctOptions().sharedRouteAttributes = false;
        ASSERT_EQ(route.size(), 2u);
        EXPECT_EQ(Attr(route[0], L"S390"), c.pieceS390);
        EXPECT_EQ(Attr(route[1], L"S500"), c.fittingS500);
        const host::StringList& kept = duct::DuctEngine().routeCommit.routeAttrs;
        // When attributes are carried, the commit stores a merged list in place of the old one,
        // with S390 still at 77. Otherwise the remembered list must come through unchanged.
        if (c.transfer) {
            EXPECT_NE(kept, remembered) << "the piece's merged list is remembered";
            EXPECT_EQ(duct::AttrItemValue(kept, L"S390"), L"77");
        } else {
            EXPECT_EQ(kept, remembered);
        }
    }
}

// Ids have to be compared as a whole, up to the bar. A prefix match would take S40 for the S401
// already present and drop it.
TEST_F(RouteCommitRulesTest, ACarriedRowIsAppendedUnlessARowOfTheSameWholeIdIsThere)
{
    // The piece's list holds S401 and S390; a carried "S40" is another item, not S401.
    struct Case {
        const wchar_t* row;
        const wchar_t* id;
        int rows;  // rows of that id in the remembered list after the commit
    };
    // S40 is the beginning of S401, and S3901 begins with S390, so both directions of a prefix
    // mix-up are tried. The last row repeats an id that the piece has, which must not give a
    // second row.
    const Case cases[] = {
        {L"S40|5|6|1|1|1|", L"S40", 1},
        {L"S3901|8|6|1|1|1|", L"S3901", 1},
        {L"S390|77|6|1|1|1|", L"S390", 1},
    };
    double y = 24000;
    for (const Case& c : cases) {
        // The trace is written to a narrow stream, so the wide id is converted first.
        SCOPED_TRACE(host::ToUtf8(c.id));
        y += 1000;
        duct::ResetRouteCommitState();
        duct::DuctOptions().sharedRouteAttributes = true;
        duct::DuctEngine().routeCommit.routeAttrs = {L"1|経路|1|", c.row};
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {2800, y, 0}));
        host::ObjectIdList route;
        Commit(route);
        duct::DuctOptions().sharedRouteAttributes = false;
        ASSERT_EQ(route.size(), 1u);
        const host::StringList& kept = duct::DuctEngine().routeCommit.routeAttrs;
        // Counts by the text before the first bar, the same whole-id comparison that the test
        // expects of the commit.
        const auto rows = std::count_if(kept.begin(), kept.end(), [&c](const std::wstring& row) {
            return row.substr(0, row.find(L'|')) == c.id;
        });
        EXPECT_EQ(rows, c.rows);
        // The piece's own S401 row must be there exactly once, neither pushed out by the carried
        // S40 nor doubled.
        EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                                [](const std::wstring& row) {
                                    return row.starts_with(L"S401|");
                                }),
                  1);
    }
}

// Two riser symbols stand at the ends of one line. Only when both are switched on does the commit
// add the extra symbol and remember its ends; one alone leaves the first end null.
TEST_F(RouteCommitRulesTest, ARouteRisingThroughTwoRiserSymbolsGetsItsRiserSymbolAfterTheWalk)
{
    struct Case {
        const char* what;
        int enabledRisers;  // of the two riser symbols of the preview
        bool placed;
    };
    const Case cases[] = {{"two risers", 2, true}, {"one riser without a riser join", 1, false}};
    double y = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 3000;
        duct::ResetRouteCommitState();
        duct::DuctEngine().sizeTexts = {};
        const host::StringList riserPara{L"角立ﾀﾞｸﾄ", L"単線角度:0.000000", L"ARM1:30.000000",
                                         L"複線角度:0.000000", L"材質:2"};
        duct::DuctEngine().ductParaLists[0] = riserPara;
        const host::ObjectId first =
            duct->Fitting(L"RBS-UP", {0, y, 0}, {{0, y, 0}}, {}, 400, 300, 2500);
        const host::ObjectId second =
            duct->Fitting(L"RBS-DN", {2000, y, 0}, {{2000, y, 0}}, {}, 400, 300, 2500);
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(first));
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {2000, y, 0}));
        // The second symbol is in the preview in both rows, but in the second row its flag is 0,
        // so the commit meets just one active riser.
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(second, c.enabledRisers == 2 ? 1 : 0));
        host::ObjectIdList route;
        host::ObjectIdList& committed = duct::CommittedParts(Palette());
        committed.clear();
        Commit(route);
        const duct::RouteCommitState& state = duct::DuctEngine().routeCommit;
        ASSERT_FALSE(route.empty());
        std::size_t symbols = 0;
        // The extra symbol is left out of the route, so what the committed list has beyond the
        // route is counted.
        for (const host::ObjectId id : committed)
            if (std::find(route.begin(), route.end(), id) == route.end())
                ++symbols;
        EXPECT_EQ(symbols, c.placed ? 1u : 0u) << "the symbol placed after the walk";
        if (c.placed) {
            EXPECT_EQ(state.firstEnd, route.front()) << "the first riser symbol is the first end";
            EXPECT_EQ(state.secondEnd, route.back());
            EXPECT_EQ(state.firstRiserPara, riserPara);
            // Checked before the index below is formed: size() is unsigned, and subtracting 2 from
            // a shorter list would wrap round to a huge index.
            ASSERT_GE(committed.size(), 2u);
            EXPECT_EQ(std::find(route.begin(), route.end(), committed[committed.size() - 2]),
                      route.end())
                << "it stands before the last committed part";
            // The part kind confirms that the entry next to last is a riser symbol and not another
            // part missing from the route.
            EXPECT_EQ(DuctCore_GetPartKindDetail(committed[committed.size() - 2]), 5);
        } else {
            EXPECT_TRUE(state.firstEnd.IsNull());
        }
    }
}

// In the detailed mode both the level and the sizes depend on the part's name. The template sets
// width and height to 0, so a 0 read back means that the commit left them alone.
TEST_F(RouteCommitRulesTest, InTheDetailedKindModeARectangularPartsLevelFollowsItsSymbolCode)
{
    const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
    ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "継手.csv", L"継手",
                                          {L"S016|KAKU|1", L"S401|0|6", L"S121|0|6", L"S122|0|6"}));
    host::ClearFileCache();
    struct Case {
        const char* what;
        const wchar_t* fitting;  // null: a straight piece
        int detailMode;
        // NAN works as a marker, since no real step can equal it. It has to be tested with isnan,
        // because NAN compares unequal even to itself.
        double belowCentre;  // the level below the palette's centre; NAN: S401 left empty
        const wchar_t* width;
        const wchar_t* height;
    };
    // Width and height at the last accepted point 500 x 250; the reducer's H1 500 against the
    // palette's H 300 at the bottom reference: 200 lower.
    const Case cases[] = {
        {"a straight piece: the centre and the last sizes", nullptr, 1, 0, L"500", L"250"},
        {"a reducer: lowered by its height step", L"RBHP-NEW", 1, 200, L"0", L"0"},
        {"a riser through symbol: lowered by its W2 step", L"RBSTH-NEW", 1, 100, L"0", L"0"},
        {"an elbow has no level of its own", L"RBL-NEW", 1, NAN, L"0", L"0"},
        {"out of the mode the palette's sizes", nullptr, 0, 0, L"400", L"300"},
    };
    duct::DuctRouteState& state = duct::DuctEngine().route;
    double y = -20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 1000;
        duct::ResetRouteCommitState();
        // These fields belong to the route state and not to the commit state reset above, so they
        // are given in full for each row.
        state.DetailKindMode = c.detailMode;
        state.HeightReference = 1;
        state.LastWidth = 500;
        state.LastDepth = 250;
        duct::DuctEngine().ductParaLists[0] = {L"H1:500.000000", L"W2:400.000000"};
        if (c.fitting != nullptr) {
            const host::ObjectId part =
                duct->Fitting(c.fitting, {0, y, 0}, {{0, y, 0}, {300, y, 0}}, {}, 400, 300, 2500);
            ASSERT_NO_FATAL_FAILURE(PreviewBlock(part));
        } else {
            ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {1000, y, 0}));
        }
        host::ObjectIdList route;
        Commit(route);
        // The mode goes back to 0 ahead of the assertions, so a failing one cannot leave it on for
        // other tests.
        state.DetailKindMode = 0;
        ASSERT_EQ(route.size(), 1u);
        if (std::isnan(c.belowCentre)) {
            EXPECT_EQ(Attr(route[0], L"S401"), L"");
        } else {
            EXPECT_DOUBLE_EQ(Number(Attr(route[0], L"S401")), Centre() - c.belowCentre);
        }
        EXPECT_EQ(Attr(route[0], L"S121"), c.width);
        EXPECT_EQ(Attr(route[0], L"S122"), c.height);
    }
}

// The advised texts and the chosen system are the same in both rows, so the variant option alone
// decides whether they reach the piece.
TEST_F(RouteCommitRulesTest, TheRvmVariantAddsTheAdvisedTextsAndTheSystem)
{
    struct Case {
        const char* what;
        bool variant;
        const wchar_t* s100;
        const wchar_t* s008;
    };
    const Case cases[] = {{"the variant", true, L"A-1", L"SA系統"},
                          {"no variant", false, L"", L""}};
    // The choice is made by position, so the list has to be filled before its first entry can be
    // selected. It then holds for both rows.
    Fill(duct::duct_view::kSystemList, {L"SA系統"});
    Choose(duct::duct_view::kSystemList, 0);
    double y = -40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 1000;
        duct::ResetRouteCommitState();
        duct::DuctOptions().rvmEngineVariant = c.variant;
        duct::DuctEngine().advisedS100Text = L"A-1";
        // Left empty on purpose: even with the variant on, S117 must stay empty while S100 is
        // written.
        duct::DuctEngine().advisedS117Text = L"";
        ASSERT_NO_FATAL_FAILURE(PreviewLine({0, y, 0}, {1000, y, 0}));
        host::ObjectIdList route;
        Commit(route);
        // Put back before the assertions, which may leave the test early.
        duct::DuctOptions().rvmEngineVariant = false;
        ASSERT_EQ(route.size(), 1u);
        EXPECT_EQ(Attr(route[0], L"S100"), c.s100);
        EXPECT_EQ(Attr(route[0], L"S008"), c.s008);
        EXPECT_EQ(Attr(route[0], L"S117"), L"") << "an empty advice adds nothing";
    }
}

// The elbow comes first in the preview and its own template only says x, so its shape must be
// looked up ahead, in the template of the piece that follows.
TEST_F(RouteCommitRulesTest, AFittingTakesTheShapeTheFollowingTemplatesCarry)
{
    struct Case {
        const char* what;
        const wchar_t* pieceShape;  // S041 of the following piece's template; null: none
        const wchar_t* fittingShape;
    };
    const Case cases[] = {{"given after it", L"KAKU-B", L"KAKU-B"},
                          {"given nowhere", nullptr, L"x"}};
    const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
    ASSERT_NO_FATAL_FAILURE(
        WriteTemplate(folder / "継手.csv", L"継手", {L"S401|0|6", L"S041|x|1"}));
    double y = -50000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 1000;
        duct::ResetRouteCommitState();
        std::vector<std::wstring> pieceItems{L"S016|KAKU|1", L"S401|0|6"};
        // The item is left out entirely in the second row, which differs from giving it an empty
        // value. The elbow then keeps the x of its own template.
        if (c.pieceShape != nullptr)
            pieceItems.push_back(std::wstring(L"S041|") + c.pieceShape + L"|1");
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "直管.csv", L"直管", pieceItems));
        // The same file gets new contents for each row, so without this the second row could still
        // see the first row's shape.
        host::ClearFileCache();
        const host::ObjectId elbow = duct->Fitting(
            L"RBL-NEW", {0, y, 0}, {{0, y, 0}, {200, y + 200, 0}}, {}, 400, 300, 2500);
        // The elbow must be previewed before the piece, or the shape would no longer come from a
        // part that follows it.
        ASSERT_NO_FATAL_FAILURE(PreviewBlock(elbow));
        ASSERT_NO_FATAL_FAILURE(PreviewLine({200, y + 200, 0}, {200, y + 2000, 0}));
        host::ObjectIdList route;
        Commit(route);
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(duct::PartNameOf(route[0]), L"RBL-NEW");
        EXPECT_EQ(Attr(route[0], L"S041"), c.fittingShape);
    }
}

// The rows differ only in the text stored with the tee's preview entry. The drawn part has the
// same name and position in both, so the text is what marks a T-collar.
TEST_F(RouteCommitRulesTest, ARouteStartedWithATCollarUnderARiserElbowCountsItsHide)
{
    struct Case {
        const char* what;
        const wchar_t* firstText;  // of the tee's preview entity
        int hides;
    };
    const Case cases[] = {{"a T-collar", L"RBST Ｔカラー（ドン付）.csv", 1},
                          {"another tee", L"RBST 角T管.csv", 0}};
    double y = -60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y -= 3000;
        duct::ResetRouteCommitState();
        const host::ObjectId start =
            duct->DuctPiece(L"RT-TC", {0, y, 0}, {1000, y, 0}, 400, 300, 2500);
        // The parts step up from 2500 through 2800 to 3100, and each begins where the one before
        // it ends, at x 1000 and then 1200.
        const host::ObjectId tee = duct->Fitting(L"RBST-NEW", {1200, y, 0},
                                                 {{1000, y, 0}, {1200, y, 0}}, {}, 400, 300, 2800);
        const host::ObjectId elbow = duct->Fitting(
            L"RBSL-NEW", {1400, y, 0}, {{1200, y, 0}, {1400, y + 200, 0}}, {}, 400, 300, 3100);
        // The preview entries are made by hand here, because the text that goes with each one has
        // to be chosen by the test.
        for (const auto& [part, text] :
             {std::pair{tee, std::wstring(c.firstText)},
              std::pair{elbow, std::wstring(L"RBSL エルボ９０゜.csv")}}) {
            // Holds the copy until it is handed to the preview, so an assertion that fails in
            // between does not leak it.
            std::unique_ptr<host::Entity> copy;
            {
                // The inner block closes the opened part before its copy is appended. The original
                // is erased so that the copy in the preview is the only one left to commit.
                auto reference = host::OpenForWrite<host::BlockReference>(part);
                ASSERT_TRUE(reference);
                copy.reset(static_cast<host::Entity*>(reference->Clone().release()));
                ASSERT_EQ(reference->Erase(), host::Status::Ok);
            }
            // release() gives up the pointer in the call itself, so the test must not use or
            // delete the copy afterwards. A result of 1 is expected for both entries.
            ASSERT_EQ(drag->Append(copy.release(), text.c_str(), 1), 1);
        }
        ASSERT_NO_FATAL_FAILURE(PreviewLine({1400, y + 200, 0}, {1400, y + 2000, 0}));
        // A line of no length, switched off, ends the preview without adding a part to the route.
        ASSERT_NO_FATAL_FAILURE(PreviewLine({1400, y + 2000, 0}, {1400, y + 2000, 0}, 0));
        host::ObjectIdList route{start};
        Commit(route);
        // The starting piece plus tee, elbow and run. The three kinds checked next confirm that
        // they were committed in preview order.
        ASSERT_EQ(route.size(), 4u);
        EXPECT_EQ(DuctCore_GetPartKindDetail(route[1]), 52);
        EXPECT_EQ(DuctCore_GetPartKindDetail(route[2]), 51);
        EXPECT_EQ(DuctCore_GetPartKindDetail(route[3]), 1);
        // The route has the same shape in both rows, so a count of 1 against 0 comes from the
        // T-collar text alone.
        EXPECT_EQ(duct::DuctEngine().routeCommit.tCollarHides, c.hides);
    }
}

}  // namespace
}  // namespace tarvo::testing
