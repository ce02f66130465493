// The run state of a replaced route piece with the routes crossing its hidden-line gaps and the
// gap each left, and its carry onto the piece that replaced it: the notes come back, every
// crossing route hides the new piece again with the gap it had.
#include "tarvo/routeedit/edit/rebuild/run_outline.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

// Cuts pieces with crossing routes, reads the result with BuildRouteRunOutline, and in the later
// tests has CarryNotesToReplacedPart apply such a state to a new piece whose PIPE lines and notes
// are then measured. The snapshot and the crossing list pass from the first call to the second as
// arguments, but the gap widths travel through the shared list CarriedGapWidths(). The outline
// must therefore run, or the list be filled by hand, before the carry. The fixture empties that
// list and resets the scale change state around the tests.
class RunOutlineTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXRTSIGN_LAYER));
        routeedit::CarriedGapWidths().clear();
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave the scale change running, so it is ended
        // here and not only in the test body.
        scaleChangeRunning = 0;
        ScaleChange() = {};
        routeedit::CarriedGapWidths().clear();
        HideDrawingTest::TearDown();
    }
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // A part that can't be opened gives a null id.
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    void AddText(host::ObjectId part, const host::Point3d& at)
    {
        auto text = std::make_unique<host::Text>(at, L"50A", 100);
        (void)text->SetLayer(KXANNOSIZE_LAYER);
        auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(part));
        ASSERT_TRUE(record);
        // The record takes over the text, which is why the ASSERT on the record comes before the
        // move.
        ASSERT_TRUE(record->AppendEntity(std::move(text)));
    }
    std::vector<host::Point3d> TextsOf(host::ObjectId part)
    {
        std::vector<host::Point3d> at;
        // Opening an entity of another kind as Text gives nothing, so the piece's lines are passed
        // over. Sorting by x lets the tests name the notes by index.
        if (auto record = host::OpenForRead<host::BlockRecord>(BlockOf(part)))
            for (const host::ObjectId id : record->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id))
                    at.push_back(text->Position());
        std::sort(at.begin(), at.end(),
                  [](const host::Point3d& a, const host::Point3d& b) { return a.x < b.x; });
        return at;
    }
    // The x ranges of the piece's lines on PIPE, sorted.
    std::vector<std::pair<double, double>> PipeRanges(host::ObjectId part)
    {
        // A line may be drawn in either direction and the pieces of a cut line may come in any
        // order, so each range is turned low to high and the list sorted before comparing.
        std::vector<std::pair<double, double>> ranges;
        for (const HideMember& m : On(Lines(part), L"PIPE"))
            ranges.emplace_back(std::min(m.start.x, m.end.x), std::max(m.start.x, m.end.x));
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
    static void ExpectRanges(const std::vector<std::pair<double, double>>& got,
                             const std::vector<std::pair<double, double>>& want)
    {
        // The sizes must agree before the loop indexes both lists. A failure here leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1e-6) << i;
        }
    }
};

TEST_F(RunOutlineTest, TheRouteCrossingAGapIsFoundWithItsGapScaledByAScaleChange)
{
    struct Case {
        const char* what;
        double oldScale, newScale;
        double width;
    };
    // The width is the distance from the crossing route to one edge of the gap, 50 as cut. It is
    // multiplied by new over old scale: 50 * 100 / 50 = 100 and 50 * 50 / 100 = 25.
    const Case cases[] = {
        {"no scale change", 50, 50, 50},
        {"1:50 to 1:100 doubles the gap", 50, 100, 100},
        {"1:100 to 1:50 halves it", 100, 50, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
        // The scales are set after the cut, so the gap is made at the usual 50 and only the
        // outline works under the change.
        ScaleChange().registered = c.oldScale;
        ScaleChange().current = c.newScale;
        scaleChangeRunning = c.oldScale != c.newScale ? 1 : 0;

        routeedit::RoutePieceSnapshot snapshot;
        host::ObjectIdList crossings;
        ASSERT_EQ(BuildRouteRunOutline(lower, snapshot, crossings, 0), 1);
        // The change ends here so that the next case draws and cuts its pieces without one.
        scaleChangeRunning = 0;

        EXPECT_EQ(snapshot.gapPoints.size(), 4u);
        ASSERT_EQ(crossings.size(), 1u);
        EXPECT_EQ(crossings[0], upper);
        ASSERT_EQ(routeedit::CarriedGapWidths().size(), 1u);
        EXPECT_EQ(routeedit::CarriedGapWidths()[0].route, upper);
        EXPECT_NEAR(routeedit::CarriedGapWidths()[0].width, c.width, 1e-9);
        // The outline looks in the drawing for whatever crosses a gap, so pieces left at this
        // place would be found again by the next case.
        for (const host::ObjectId id : {lower, upper})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(RunOutlineTest, ARouteCrossingTwoGapsGivesTwoPairsAndAPartWithoutTwoEndsNone)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {6000, 0, 0}, L"2500");
    for (const double x : {1000.0, 4000.0}) {
        const host::ObjectId cover = Piece({x, -500, 0}, {x, 500, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(cover, lower, nullptr, false), 0);
        // The covers go but their gaps stay in the lower piece. What the outline finds later must
        // then come from the position of the routes and not from which route made the cut.
        auto entity = host::OpenForWrite<host::Entity>(cover);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    // A route running flat through both gaps.
    const host::ObjectId slanted = Piece({0, -40, 0}, {6000, 40, 0}, L"2800");

    routeedit::RoutePieceSnapshot snapshot;
    host::ObjectIdList crossings;
    ASSERT_EQ(BuildRouteRunOutline(lower, snapshot, crossings, 0), 1);
    // The slanted route passes x 1000 at y -26.7 and x 4000 at y 13.3, within the 50 on either
    // side of the axis at both gaps. It is therefore listed once for each gap, with no merging of
    // duplicates.
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0], slanted);
    EXPECT_EQ(crossings[1], slanted);
    ASSERT_EQ(routeedit::CarriedGapWidths().size(), 2u);
    // The corners above and below the axis lie at different distances from the slanted route, but
    // the mean is 50 times the cosine of its slope, about 49.9956. The tolerance is tight enough
    // to tell this from a plain 50.
    for (const auto& pair : routeedit::CarriedGapWidths()) {
        EXPECT_EQ(pair.route, slanted);
        // The corners lie 50 across the piece from its axis on both sides of the route.
        EXPECT_NEAR(pair.width, 50.0 * 6000.0 / std::hypot(6000.0, 80.0), 1e-6);
    }

    HidePartSpec tee;
    tee.lines = {{{0, 0, 0}, {100, 0, 0}}};
    tee.connects = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}};
    const host::ObjectId threeEnds = Part(tee);
    // Three connection points are refused with -1. The snapshot and both lists still held the two
    // gaps from the call before, so the checks below show that a refusal also clears old results.
    EXPECT_EQ(BuildRouteRunOutline(threeEnds, snapshot, crossings, 0), -1);
    EXPECT_TRUE(crossings.empty());
    EXPECT_TRUE(routeedit::CarriedGapWidths().empty());
    EXPECT_TRUE(snapshot.gapPoints.empty());
}

TEST_F(RunOutlineTest, SymbolGapsOfASingleLineAreCheckedForCrossingsInTheSymbolMode)
{
    // A piece broken around a symbol at 490..510, a route crossing there.
    HidePartSpec spec;
    spec.lines = {{{0, 0, 0}, {490, 0, 0}}, {{510, 0, 0}, {1000, 0, 0}}};
    spec.connects = {{0, 0, 0}, {1000, 0, 0}};
    spec.lengths = spec.connects;
    const host::ObjectId piece = Part(spec);
    {
        // The sign stands at the middle of the break, on the route sign layer, which marks the
        // break as a symbol gap.
        auto text = std::make_unique<host::Text>(host::Point3d(500, 0, 0), L"S", 10);
        (void)text->SetLayer(KXRTSIGN_LAYER);
        auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(piece));
        ASSERT_TRUE(record->AppendEntity(std::move(text)));
    }
    const host::ObjectId crossing = Piece({500, -500, 0}, {500, 500, 0}, L"2800");

    routeedit::RoutePieceSnapshot snapshot;
    host::ObjectIdList crossings;
    // The result 1 says that the piece could be read, not that a crossing was found.
    ASSERT_EQ(BuildRouteRunOutline(piece, snapshot, crossings, 0), 1);
    EXPECT_TRUE(crossings.empty()) << "no hidden-line gap, and symbol gaps only count in mode 1";
    ASSERT_EQ(BuildRouteRunOutline(piece, snapshot, crossings, 1), 1);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(crossings[0], crossing);
    ASSERT_EQ(routeedit::CarriedGapWidths().size(), 1u);
    // Corners 1 across the axis, 10 along it from the route: the mean distance is 10.
    EXPECT_NEAR(routeedit::CarriedGapWidths()[0].width, 10.0, 1e-9);
}

TEST_F(RunOutlineTest, AnEmptyCopyListStillRehidesEveryCrossingRouteWithTheFirstWidthItHad)
{
    const host::ObjectId replacing = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    AddText(replacing, {200, 100, 0});
    const host::ObjectId first = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    const host::ObjectId second = Piece({800, -500, 0}, {800, 500, 0}, L"2800");
    // The same route has two widths, 30 and 80. Taking the first gives a gap of 470..530, where
    // the second would give 420..580. The route at 800 has no entry and is cut at 750..850.
    routeedit::CarriedGapWidths() = {{first, 30.0}, {first, 80.0}};
    routeedit::RoutePieceSnapshot snapshot;
    // The first route is listed twice, as the outline does for a route crossing two gaps, so
    // cutting it again must not widen its gap.
    host::ObjectIdList crossings{first, first, second};

    EXPECT_EQ(CarryNotesToReplacedPart(replacing, snapshot, crossings), 1);

    // The first pair's 30 both times; the route without a pair takes the usual 50.
    ExpectRanges(PipeRanges(replacing), {{0, 470}, {530, 750}, {850, 1000}});
    const auto texts = TextsOf(replacing);
    ASSERT_EQ(texts.size(), 1u) << "without copies the piece is not rebuilt";
    EXPECT_NEAR(texts[0].x, 200, 1e-9);
    EXPECT_TRUE(crossings.empty());
    // CarriedGapWidth() is a single value, separate from the list CarriedGapWidths() filled above.
    EXPECT_EQ(CarriedGapWidth(), 0.0) << "the carried gap is not left for the next cut";
}

TEST_F(RunOutlineTest, NotesAndGapsOfTheReplacedPieceComeBackOnTheNewOneBesideItsOwn)
{
    const host::ObjectId old = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(upper, old, nullptr, false), 0);
    AddText(old, {200, 100, 0});
    routeedit::RoutePieceSnapshot snapshot;
    host::ObjectIdList crossings;
    ASSERT_EQ(BuildRouteRunOutline(old, snapshot, crossings, 0), 1);
    // The one copy is the size note; with a copy present the carry has to rebuild the block,
    // unlike the test before.
    ASSERT_EQ(snapshot.copies.size(), 1u);
    {
        // The old piece is erased before the carry, so the snapshot has to own its copies and
        // can't lean on the old block. The inner scope closes the piece before the new one is
        // drawn.
        auto entity = host::OpenForWrite<host::Entity>(old);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    // The replacing piece along the same line holds the note its maker wrote.
    const host::ObjectId replacing = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    AddText(replacing, {700, 100, 0});
    const host::Handle handle = replacing.GetHandle();

    EXPECT_EQ(CarryNotesToReplacedPart(replacing, snapshot, crossings), 1);

    // The same handle shows that the part itself was kept and only its content rebuilt.
    EXPECT_EQ(replacing.GetHandle(), handle);
    const auto texts = TextsOf(replacing);
    ASSERT_EQ(texts.size(), 2u) << "the carried note and its own, each once";
    EXPECT_NEAR(texts[0].x, 200, 1e-9);
    EXPECT_NEAR(texts[1].x, 700, 1e-9);
    // The crossing route at 500 cuts again with the 50 it had on the old piece: 450..550.
    ExpectRanges(PipeRanges(replacing), {{0, 450}, {550, 1000}});
    EXPECT_TRUE(snapshot.copies.empty());
}

}  // namespace
}  // namespace tarvo::testing
