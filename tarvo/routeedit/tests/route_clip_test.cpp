// Route clipping at crossings on pieces written through the host: the cut order with three
// pieces, the gap at the drawing scale, the stretch between two picks, break symbols, the restore
// to one line with the notes kept, and the picks that are never recorded or deselect.
#include "tarvo/routeedit/edit/clip/clip_commands.h"
#include "tarvo/routeedit/edit/clip/clip_cuts.h"
#include "tarvo/routeedit/edit/clip/clip_dialog.h"
#include "tarvo/routeedit/edit/clip/clip_settings.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/text.h"
#include "host/geom/angles.h"
#include "host/ui/frame_window.h"
#include "host/ui/geometry_px.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

namespace clip = tarvo::routeedit::clip;

// Builds small drawings of pipe pieces, runs the clipping calls on them and reads the blocks back
// to see which stretches of line are left. ClipPiece makes the input; PipeRanges and MembersOn
// read the result from the piece's block, so the checks see what was stored and not just what a
// call returned. Picks and expected ranges are in drawing coordinates, while entities inside a
// block are measured from the piece's insertion point. The cut calls get the fixture's own
// settings; the dialog test works on the shared clip::Settings() instead.
class RouteClipTest : public HideDrawingTest {
protected:
    // A single-line piece on PIPE from a to b, inserted at a, without other lines.
    host::ObjectId ClipPiece(const host::Point3d& a, const host::Point3d& b,
                             const wchar_t* name = L"RT-P", const wchar_t* link = L"1|0|0|0|01|0|")
    {
        // Line ends, connection marks and length marks are the same two points, so the piece's
        // axis and its drawn line coincide. S401 is 2500 for every piece made here, so it gives no
        // ground for choosing which of two crossing pieces is cut.
        HidePartSpec spec;
        spec.name = name;
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = spec.lengths = {a, b};
        spec.link = link;
        spec.attributes = {{L"S401", L"2500"}};
        return Part(spec);
    }
    // The ranges (x, or y with alongY) of the piece's lines on PIPE, in drawing coordinates.
    std::vector<std::pair<double, double>> PipeRanges(host::ObjectId piece, bool alongY = false)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        // Lines gives block coordinates, so the insertion point is added to both ends: for a piece
        // inserted at (3000, -3000) a block y of 2900 comes back as -100. Only this shift is
        // applied, no rotation, so a turned piece has to be checked in block coordinates.
        const host::Point3d at = reference->Position();
        std::vector<HideMember> lines = On(Lines(piece), L"PIPE");
        for (HideMember& m : lines) {
            m.start = m.start + (at - host::Point3d());
            m.end = m.end + (at - host::Point3d());
        }
        return Ranges(lines, alongY);
    }
    // Puts the entity into the piece's block definition, so its position counts from the insertion
    // point. The layer is made first because the entity is assigned to it by name, and that
    // happens before the block takes ownership. A failed ASSERT ends this helper, not the calling
    // test.
    void AddToBlock(host::ObjectId piece, std::unique_ptr<host::Entity> entity, const wchar_t* layer)
    {
        ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        (void)entity->SetLayer(layer);
        ASSERT_TRUE(record->AppendEntity(std::move(entity)));
    }
    // The members of the piece's block on layer.
    std::vector<host::ObjectId> MembersOn(host::ObjectId piece, const std::wstring& layer)
    {
        // Ids are returned instead of open entities, so a caller can open each one as the type it
        // expects. Layer names are matched without regard to case.
        std::vector<host::ObjectId> found;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && host::EqualCaseless(entity->Layer(), layer))
                found.push_back(id);
        return found;
    }
    // GoogleTest makes a new fixture for each test, so a cutOrder or breakSymbol set in one does
    // not reach the next.
    clip::ClipSettings settings;
};

void ExpectClipRanges(const std::vector<std::pair<double, double>>& actual,
                      const std::vector<std::pair<double, double>>& expected)
{
    // The sizes are asserted first because the loop indexes both lists with one counter. Ranges
    // are compared by position, so the order matters too.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-6) << i;
    }
}

TEST_F(RouteClipTest, TheCutOrderDecidesWhichPiecesGetTheGaps)
{
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order);
        // a crosses b at x 2000 and c at x 4000; b and c are parallel and do not meet. Each pass
        // lays three new pieces over those of the pass before, and only the new ids go to
        // CutCrossings.
        const host::ObjectId a = ClipPiece({0, 0, 0}, {6000, 0, 0});
        const host::ObjectId b = ClipPiece({2000, -1000, 0}, {2000, 1000, 0});
        const host::ObjectId c = ClipPiece({4000, -1000, 0}, {4000, 1000, 0});
        settings.cutOrder = order;
        clip::CutCrossings({a, b, c}, 1.0, settings);
        if (order == 0) {
            // Gap 2.0 at scale 1: one unit to either side of the crossing.
            ExpectClipRanges(PipeRanges(a), {{0, 6000}});
            ExpectClipRanges(PipeRanges(b, true), {{-1000, -1}, {1, 1000}});
            ExpectClipRanges(PipeRanges(c, true), {{-1000, -1}, {1, 1000}});
        } else {
            // Here the first piece of the list takes both gaps: 2000 ± 1 and 4000 ± 1 leave three
            // stretches, and the other two stay whole.
            ExpectClipRanges(PipeRanges(a), {{0, 1999}, {2001, 3999}, {4001, 6000}});
            ExpectClipRanges(PipeRanges(b, true), {{-1000, 1000}});
            ExpectClipRanges(PipeRanges(c, true), {{-1000, 1000}});
        }
        // Order 1 is the telling case: a is cut twice, and a second copy taken after the first cut
        // would already show a gap.
        EXPECT_EQ(MembersOn(order == 0 ? b : a, KXPRIMARY_LAYER).size(), 1u)
            << "the drawing before the first cut is kept once";
    }
}

TEST_F(RouteClipTest, TwoMillimetresAtOneToHundredGiveAGapOfTwoHundred)
{
    const host::ObjectId upper = ClipPiece({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId lower = ClipPiece({3000, -3000, 0}, {3000, 3000, 0});
    // The first argument is the piece that gets cut, the second the one that stays whole. The gap
    // grows with the scale: 2.0 × 100 = 200, so y -100 to 100 goes around the crossing at (3000,
    // 0).
    EXPECT_TRUE(clip::CutUnder(lower, upper, 100.0, settings));
    ExpectClipRanges(PipeRanges(lower, true), {{-3000, -100}, {100, 3000}});
}

TEST_F(RouteClipTest, PiecesThatDoNotCrossAreLeftAlone)
{
    const host::ObjectId upper = ClipPiece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId lower = ClipPiece({3000, -3000, 0}, {3000, 3000, 0});
    // The upper piece ends at x 1000 and the lower one stands at x 3000. A miss must return false
    // and also leave no copy on KXPRIMARY_LAYER.
    EXPECT_FALSE(clip::CutUnder(lower, upper, 1.0, settings));
    ExpectClipRanges(PipeRanges(lower, true), {{-3000, 3000}});
    EXPECT_TRUE(MembersOn(lower, KXPRIMARY_LAYER).empty());
}

TEST_F(RouteClipTest, TwoPicksOnOneLineCutTheStretchAndShortRemaindersVanish)
{
    struct Case {
        double d, p;
        std::vector<std::pair<double, double>> left;
    };
    const Case cases[] = {
        {300, 700, {{0, 300}, {700, 1000}}},
        {100, 700, {{700, 1000}}},  // 100 before the first pick is no remainder
        {300, 950, {{0, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const host::ObjectId piece = ClipPiece({0, 0, 0}, {1000, 0, 0});
        // The second pick lies 40 beside the line and counts by its foot on the axis, so the first
        // case loses exactly 300 to 700. In the last case the 1000 - 950 = 50 left at the far end
        // is dropped as well.
        EXPECT_TRUE(clip::CutBetween(piece, {c.d, 0, 0}, {c.p, 40, 0}, 1.0, settings));
        ExpectClipRanges(PipeRanges(piece), c.left);
    }
}

TEST_F(RouteClipTest, BreakSymbolsStandAtBothEndsOfTheGap)
{
    const host::ObjectId upper = ClipPiece({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId lower = ClipPiece({3000, -3000, 0}, {3000, 3000, 0});
    settings.breakSymbol = 2;
    ASSERT_TRUE(clip::CutUnder(lower, upper, 100.0, settings));
    const auto marks = MembersOn(lower, KXHIDEMARK_LAYER);
    ASSERT_EQ(marks.size(), 2u);
    // Perpendicular strokes of half length s = 100 across the vertical piece at y ±100 (drawing
    // coordinates; the piece is inserted at (3000, -3000)).
    std::vector<double> ys;
    for (const host::ObjectId id : marks) {
        auto line = host::OpenForRead<host::Line>(id);
        ASSERT_TRUE(line);
        EXPECT_NEAR(std::fabs(line->Start().x - line->End().x), 200.0, 1e-6);
        EXPECT_NEAR(line->Start().y, line->End().y, 1e-6);
        // Colour index 0 means by-block in the DXF convention: the strokes take the colour of the
        // piece's reference.
        EXPECT_EQ(line->ColorIndex(), 0);
        // Block y 2900 and 3100 become -100 and 100, the two ends of the gap.
        ys.push_back(line->Start().y - 3000.0);
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -100.0, 1e-6);
    EXPECT_NEAR(ys[1], 100.0, 1e-6);
}

TEST_F(RouteClipTest, TheSCurveEndsInItsPointAndTheSlantedStrokeCrossesIt)
{
    // m is the point the symbol stands at; n only gives the direction. They are 40 apart, yet the
    // arcs below have radius 50, half of the size 100 passed in.
    const host::Point3d m{10, 20, 0}, n{50, 20, 0};
    const auto curve = clip::BreakSymbolEntities(3, m, n, 100.0);
    ASSERT_EQ(curve.size(), 2u);
    for (const auto& entity : curve) {
        const auto* arc = host::Cast<host::Arc>(entity.get());
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->Radius(), 50.0, 1e-9);
        const host::Point3d end = *arc->EndPoint();
        EXPECT_NEAR(end.x, m.x, 1e-6);
        EXPECT_NEAR(end.y, m.y, 1e-6);
    }
    const auto stroke = clip::BreakSymbolEntities(1, m, n, 100.0);
    ASSERT_EQ(stroke.size(), 1u);
    const auto* line = host::Cast<host::Line>(stroke[0].get());
    ASSERT_NE(line, nullptr);
    const host::Point3d middle = line->Start() + (line->End() - line->Start()) / 2.0;
    EXPECT_NEAR(middle.x, m.x, 1e-6);
    EXPECT_NEAR(middle.y, m.y, 1e-6);
    EXPECT_NEAR(host::RadToDeg(host::AngleOf(line->End(), line->Start())), 60.0, 1e-6);
    EXPECT_TRUE(clip::BreakSymbolEntities(0, m, n, 100.0).empty());
    // A direction pointing left is turned to point right: the same stroke both ways.
    const auto back = clip::BreakSymbolEntities(1, m, {-30, 20, 0}, 100.0);
    // n now lies at x -30, left of m at x 10. Comparing the start points shows that the stroke is
    // not turned round with it.
    const auto* backLine = host::Cast<host::Line>(back[0].get());
    EXPECT_NEAR(backLine->Start().x, line->Start().x, 1e-9);
    EXPECT_NEAR(backLine->Start().y, line->Start().y, 1e-9);
}

TEST_F(RouteClipTest, ARestoreGivesOneLineOnThePiecesLayerAndKeepsItsNotes)
{
    const host::ObjectId upper = ClipPiece({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId piece = ClipPiece({3000, -3000, 0}, {3000, 3000, 0});
    settings.breakSymbol = 3;
    ASSERT_TRUE(clip::CutUnder(piece, upper, 100.0, settings));
    // Both picks lie on the remainder from y 100 to 3000 that the first cut left, so the piece has
    // two separate gaps before the restore.
    ASSERT_TRUE(clip::CutBetween(piece, {3000, 1000, 0}, {3000, 2000, 0}, 100.0, settings));
    // Without this check the later one for no break symbols could pass on a piece that had none to
    // begin with.
    ASSERT_FALSE(MembersOn(piece, KXHIDEMARK_LAYER).empty());
    AddToBlock(piece, std::make_unique<host::Text>(host::Point3d(50, 100, 0), L"50A", 100.0),
               KXANNOSIZE_LAYER.c_str());
    AddToBlock(piece, std::make_unique<host::Text>(host::Point3d(50, 300, 0), L"memo", 100.0),
               L"PIPE");
    ASSERT_TRUE(clip::RestorePiece(piece));
    ExpectClipRanges(PipeRanges(piece, true), {{-3000, 3000}});
    const auto lines = On(Lines(piece), L"PIPE");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(MembersOn(piece, KXHIDEMARK_LAYER).empty()) << "the break symbols are gone";
    EXPECT_EQ(MembersOn(piece, KXANNOSIZE_LAYER).size(), 1u) << "the size note stays";
    EXPECT_EQ(MembersOn(piece, KXPRIMARY_LAYER).size(), 1u) << "the copy from before the cuts stays";
    std::size_t texts = 0;
    // The layer decides what stays: the memo sits on PIPE with the cut lines and goes with them,
    // while the size note on its own layer is kept. The restored line is also among these members,
    // but opening it as Text gives nothing.
    for (const host::ObjectId id : MembersOn(piece, L"PIPE"))
        texts += host::OpenForRead<host::Text>(id) ? 1u : 0u;
    EXPECT_EQ(texts, 0u);
}

TEST_F(RouteClipTest, ARestoreOfARotatedPieceDrawsItsLineInsideTheBlock)
{
    // A piece whose block reference is turned by a quarter: its line runs along the block's x
    // axis and along y in the drawing.
    const host::ObjectId piece = ClipPiece({0, 0, 0}, {1000, 0, 0});
    {
        // The inner scope closes the write access before the cut opens the same reference.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        (void)reference->SetRotationRad(host::kHalfPi);
    }
    ASSERT_TRUE(clip::CutBetween(piece, {0, 300, 0}, {0, 700, 0}, 1.0, settings));
    ASSERT_TRUE(clip::RestorePiece(piece));
    const auto lines = On(Lines(piece), L"PIPE");
    ASSERT_EQ(lines.size(), 1u);
    // Block coordinates: from the origin along x.
    EXPECT_NEAR(std::min(lines[0].start.x, lines[0].end.x), 0.0, 1e-6);
    // A restore that wrote drawing coordinates into the block would give x 0 and y up to 1000
    // here. Minimum and maximum are used because the line may run either way.
    EXPECT_NEAR(std::max(lines[0].start.x, lines[0].end.x), 1000.0, 1e-6);
    EXPECT_NEAR(lines[0].start.y, 0.0, 1e-6);
    EXPECT_NEAR(lines[0].end.y, 0.0, 1e-6);
}

TEST_F(RouteClipTest, RacksAndDoubleLinePiecesAreNeverRecordedAndARepeatedPickDeselects)
{
    // The link record starting with 4 makes this piece a rack; the next one has the ordinary link
    // and is told apart by its name RTM-P.
    const host::ObjectId rack = ClipPiece({0, 0, 0}, {1000, 0, 0}, L"RT-R", L"4|0|0|0|01|0|");
    const host::ObjectId twin = ClipPiece({0, 500, 0}, {1000, 500, 0}, L"RTM-P");
    const host::ObjectId a = ClipPiece({0, 1000, 0}, {1000, 1000, 0});
    const host::ObjectId b = ClipPiece({0, 2000, 0}, {1000, 2000, 0});
    std::vector<clip::ClipPick> picks;
    EXPECT_EQ(clip::HandleClipPick(picks, rack, {500, 0, 0}, 1.0), clip::ClipPickOutcome::AskAgain);
    EXPECT_EQ(clip::HandleClipPick(picks, twin, {500, 500, 0}, 1.0),
              clip::ClipPickOutcome::AskAgain);
    EXPECT_TRUE(picks.empty());
    (void)clip::HandleClipPick(picks, a, {500, 1010, 0}, 1.0);
    (void)clip::HandleClipPick(picks, b, {500, 2000, 0}, 1.0);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[0].foot.y, 1000.0, 1e-9) << "the pick's foot on the axis";
    // A refused pick and a deselecting one both answer AskAgain, so the list has to be checked as
    // well. The new point at x 600 cuts nothing, because b is recorded too.
    EXPECT_EQ(clip::HandleClipPick(picks, a, {600, 1000, 0}, 1.0), clip::ClipPickOutcome::AskAgain);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].piece, b);
    // The only recorded piece picked again on its line: the stretch between goes.
    EXPECT_EQ(clip::HandleClipPick(picks, b, {800, 2000, 0}, 1.0), clip::ClipPickOutcome::CutDone);
    EXPECT_TRUE(picks.empty());
    // The picks at x 500 and 800 bound the cut, and the remainder of 200 is long enough to stay.
    ExpectClipRanges(PipeRanges(b), {{0, 500}, {800, 1000}});
}

TEST_F(RouteClipTest, TheClippingDialogOpensWhereItWasLastClosed)
{
    // The corner is shared state that outlives a dialog, so it is cleared first to let the first
    // dialog open at its default place.
    clip::Settings().dialogCorner.reset();
    RootClipping first(&host::MainFrame());
    ASSERT_TRUE(first.CreateModeless(&host::MainFrame()));
    const host::RectPx opened = first.Handle().PlacedRect();
    // An offset from the default place, so a second dialog that ignored the stored corner would be
    // off by 37 and 21.
    const int left = opened.left + 37, top = opened.top + 21;
    ASSERT_TRUE(first.Handle().Place({left, top, left + opened.Width(), top + opened.Height()}));
    // Closing is what stores the corner, so it must come before the second dialog is created.
    ASSERT_TRUE(first.Handle().Destroy());
    ASSERT_TRUE(clip::Settings().dialogCorner);
    EXPECT_EQ(*clip::Settings().dialogCorner, (std::pair{left, top}));

    RootClipping second(&host::MainFrame());
    ASSERT_TRUE(second.CreateModeless(&host::MainFrame()));
    const host::RectPx reopened = second.Handle().PlacedRect();
    EXPECT_EQ(reopened.left, left);
    EXPECT_EQ(reopened.top, top);
    EXPECT_EQ(reopened.Width(), opened.Width()) << "the size stays the template's";
    (void)second.Handle().Destroy();
}

}  // namespace
}  // namespace tarvo::testing
