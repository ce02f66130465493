// The flexible-duct piece block: its name and fixed content, the layout by shape and material
// (ribs, widening, hatch, end caps), the preview re-layout, the texts and the refusals.
#include "kduct_piece_fixture.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/flexduct/kduct/kduct_view.h"

#include "host/db/entities/hatch.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctPieceLayout;
using duct::flex::KDuctPieceState;
using host::Point3d;

// The tolerance is absolute, in drawing units, and a difference of exactly that size still counts
// as equal.
bool NearValue(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// The distance between the two side lines (lines 1 and 2) of a piece along x.
double SideDistance(const PieceContent& content)
{
    // Comparing the y of the start points gives the width only for a piece along x. The caller
    // must first make sure that the piece has its lines.
    return std::abs(content.lines[0].start.y - content.lines[1].start.y);
}

// The x of every line across a piece along x on the layer, ascending.
std::vector<double> CrossingsOn(const PieceContent& content, const std::wstring& layer)
{
    std::vector<double> xs;
    // The second condition drops lines without length, which also have equal x at both ends.
    for (const LineSeen& line : content.LinesOn(layer))
        if (NearValue(line.start.x, line.end.x) && !NearValue(line.start.y, line.end.y))
            xs.push_back(line.start.x);
    // Sorted, so that the expected lists do not depend on the order in which the lines were drawn.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The lines on the current layer that run at 45 degrees: the exploded ANSI31 hatch.
std::vector<LineSeen> HatchLines(const PieceContent& content)
{
    std::vector<LineSeen> hatch;
    // Equal steps in x and y mean 45 degrees, whichever end comes first. The x check below is
    // needed because a line without length has equal steps too, both 0.
    for (const LineSeen& line : content.LinesOn(L"0"))
        if (NearValue(line.end.x - line.start.x, line.end.y - line.start.y, 1e-6) &&
            !NearValue(line.start.x, line.end.x))
            hatch.push_back(line);
    return hatch;
}

TEST_F(KDuctPieceTest, ANewPieceBlockIsNamedRtmAndHoldsItsFixedContentInOrder)
{
    std::unique_ptr<host::BlockReference> first;
    std::unique_ptr<host::BlockReference> second;
    ASSERT_EQ(KDuctCore_CreatePieceBlock(first), 0);
    // The second block exists just to show that two calls in a row do not give the same name.
    ASSERT_EQ(KDuctCore_CreatePieceBlock(second), 0);
    EXPECT_TRUE(first->BlockName().starts_with(L"RTM-"));
    EXPECT_NE(first->BlockName(), second->BlockName());
    EXPECT_TRUE(first->Id().IsNull()) << "the caller adds the reference";
    EXPECT_DOUBLE_EQ(first->RotationRad(), 0.0);
    EXPECT_DOUBLE_EQ(first->ScaleFactors().sx, 1.0);

    // The reference is not in the drawing yet, but its block record already is and can be opened
    // through the reference.
    auto block = host::OpenForRead<host::BlockRecord>(first->BlockRecordId());
    ASSERT_TRUE(block);
    std::vector<std::wstring> order;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        if (const auto* point = host::Cast<host::PointEntity>(entity.get())) {
            order.push_back(L"point " + point->Layer());
            EXPECT_EQ(point->ColorIndex(), 2);
            EXPECT_TRUE(SamePoint(point->Position(), Point3d()));
        } else if (const auto* line = host::Cast<host::Line>(entity.get())) {
            order.push_back(L"line");
            EXPECT_TRUE(SamePoint(line->Start(), Point3d()));
            EXPECT_TRUE(SamePoint(line->End(), Point3d()));
        }
    }
    const std::vector<std::wstring> expected{L"point " + KXCONECT_LAYER,
                                             L"point " + KXCONECT_LAYER,
                                             L"point " + KXLENGTH_LAYER,
                                             L"point " + KXLENGTH_LAYER,
                                             L"line",
                                             L"line",
                                             L"line"};
    EXPECT_EQ(order, expected);
}

TEST_F(KDuctPieceTest, RoundPiecesAreDrawnByTheirMaterial)
{
    struct Case {
        const char* what;
        int material;
        double length;
        double drawnWidth;
        std::vector<double> ribs;
        bool hatched;
    };
    // Ribs divide the length into the fewest equal parts no longer than 100, and the ends get
    // none. 1000 makes ten parts and nine ribs; 250 makes three parts of 83.3, since two of 125
    // would be too long; 100 is a single part without a rib. Of the materials tested, 2 alone is
    // widened, from 150 to 200.
    const Case cases[] = {
        {"material 2 is 50 wider, ribs 100 apart",
         2,
         1000.0,
         200.0,
         {100, 200, 300, 400, 500, 600, 700, 800, 900},
         false},
        {"ribs evenly spaced, never more than 100 apart",
         2,
         250.0,
         200.0,
         {250.0 / 3.0, 500.0 / 3.0},
         false},
        {"material 1 keeps its diameter; 100 or less has no rib", 1, 100.0, 150.0, {}, false},
        {"material 0 is plain", 0, 1000.0, 150.0, {}, false},
        {"material 3 is hatched and has no ribs", 3, 1000.0, 150.0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            PlacePiece(Round(150.0, c.material, Point3d(0, 0, 0), Point3d(c.length, 0, 0)));
        const PieceContent content = ContentOf(piece);
        ASSERT_GE(content.lines.size(), 3u);
        EXPECT_NEAR(SideDistance(content), c.drawnWidth, 1e-6);
        const std::vector<double> ribs = CrossingsOn(content, KXSLENDER_LAYER);
        // Stops the test on a wrong count, because the loop below indexes the expected ribs by the
        // position of the drawn ones.
        ASSERT_EQ(ribs.size(), c.ribs.size());
        for (std::size_t i = 0; i < ribs.size(); ++i)
            EXPECT_NEAR(ribs[i], c.ribs[i], 1e-6);
        for (const LineSeen& rib : content.LinesOn(KXSLENDER_LAYER)) {
            // Ribs reach across the drawn width, so those of material 2 are 200 long and not 150.
            EXPECT_NEAR(std::abs(rib.end.y - rib.start.y), c.drawnWidth, 1e-6);
            EXPECT_EQ(rib.linetype, L"CONTINUOUS");
        }
        EXPECT_EQ(!HatchLines(content).empty(), c.hatched);
        EXPECT_EQ(content.LinesOn(KXHIDE_LAYER).size(), 4u) << "the outline is always drawn";
    }
}

TEST_F(KDuctPieceTest, TheHatchIsExplodedAnsi31AtHalfTheDrawingScale)
{
    const PieceContent content =
        ContentOf(PlacePiece(Round(150.0, 3, Point3d(0, 0, 0), Point3d(1000, 0, 0))));
    const std::vector<LineSeen> hatch = HatchLines(content);
    // The spacing loop below compares neighbours, so with fewer than two different intercepts it
    // would check nothing.
    ASSERT_GE(hatch.size(), 3u);
    std::set<double> intercepts;  // y - x of each 45-degree line
    for (const LineSeen& line : hatch) {
        // The difference y - x is the same along the whole of a 45-degree line, so it identifies
        // the line wherever it starts. Rounding to a thousandth merges values that differ by
        // floating-point noise, which the set would otherwise keep as separate lines.
        intercepts.insert(std::round((line.start.y - line.start.x) * 1000.0) / 1000.0);
        EXPECT_EQ(line.colour, 0);
        EXPECT_EQ(line.weight, host::LineWeight::ByBlock);
        EXPECT_EQ(line.linetype, L"ByBlock");
    }
    // ANSI31 lines lie 3.175 apart; at 0.5 x scale 10 their intercepts differ by 15.875 x sqrt 2.
    const std::vector<double> values(intercepts.begin(), intercepts.end());
    // The lines lie 3.175 x 0.5 x 10 = 15.875 apart at right angles; measured along y, that is
    // 15.875 x 1.41421 = 22.45.
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_NEAR(values[i] - values[i - 1], 3.175 * 0.5 * kScale * std::sqrt(2.0), 0.01);
}

TEST_F(KDuctPieceTest, EndCapsFollowTheSequenceAndASlopeSuppressesThem)
{
    struct Case {
        const char* what;
        std::optional<double> slope;
        std::vector<double> firstCaps, secondCaps;  // x of caps (block coordinates)
        std::vector<double> firstFine, secondFine;
        std::vector<int> sequence;  // after the first and the second piece
    };
    // Starting from 1, the first piece draws the cap at its start and moves the sequence to 2; the
    // second draws the one at its end and sets it back to 0. The joint between them stays open. A
    // fine line goes with each cap, 25 inside it: at 25 and at 1000 - 25 = 975. The sloped run
    // draws neither but still moves the sequence on.
    const Case cases[] = {
        {"a shared joint has no caps", std::nullopt, {0.0}, {1000.0}, {25.0}, {975.0}, {2, 0}},
        {"a sloped piece has none", 100.0, {}, {}, {}, {}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sequence lives in state shared between pieces, so a case must set its own start and
        // not take over what the previous one left.
        KDuctPieceState().endCapSequence = 1;
        std::vector<PieceContent> contents;
        std::vector<int> sequence;
        for (double x : {0.0, 1000.0}) {
            KDuctPieceLayout layout = Round(400.0, 0, Point3d(x, 0, 0), Point3d(x + 1000, 0, 0));
            layout.rectangular = true;
            const double slope = c.slope.value_or(0.0);
            // The layout keeps a pointer, so slope has to stay alive until PlacePiece has
            // returned. Null means that the piece has no second height, which is different from a
            // height of 0.
            layout.secondHeight = c.slope ? &slope : nullptr;
            contents.push_back(ContentOf(PlacePiece(layout)));
            sequence.push_back(KDuctPieceState().endCapSequence);
        }
        EXPECT_EQ(sequence, c.sequence);
        EXPECT_EQ(CrossingsOn(contents[0], L"0"), c.firstCaps);
        EXPECT_EQ(CrossingsOn(contents[1], L"0"), c.secondCaps);
        EXPECT_EQ(CrossingsOn(contents[0], KXSLENDER_LAYER), c.firstFine);
        EXPECT_EQ(CrossingsOn(contents[1], KXSLENDER_LAYER), c.secondFine);
        // The crossing test is repeated here because CrossingsOn returns just the x values, while
        // the cap's length needs both of its ends: 400 + 2 x 25 = 450.
        for (const LineSeen& cap : contents[0].LinesOn(L"0"))
            if (NearValue(cap.start.x, cap.end.x) && !NearValue(cap.start.y, cap.end.y)) {
                EXPECT_NEAR(std::abs(cap.end.y - cap.start.y), 450.0, 1e-6) << "w + 25 each side";
            }
    }
    // Sequence 0 stands for a piece on its own: it gets both caps and the sequence does not move.
    KDuctPieceState().endCapSequence = 0;
    const PieceContent both = ContentOf(PlacePiece([] {
        KDuctPieceLayout layout = Round(400.0, 0, Point3d(0, 0, 0), Point3d(1000, 0, 0));
        layout.rectangular = true;
        return layout;
    }()));
    EXPECT_EQ(CrossingsOn(both, L"0"), (std::vector<double>{0.0, 1000.0}));
    EXPECT_EQ(KDuctPieceState().endCapSequence, 0);
}

TEST_F(KDuctPieceTest, APreviewReLayoutOnlyMovesTheFixedContent)
{
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(KDuctCore_CreatePieceBlock(reference), 0);
    const Point3d ends[] = {Point3d(1000, 0, 0), Point3d(1200, 500, 0), Point3d(-300, 800, 0)};
    for (const Point3d& end : ends) {
        // Material 3 would bring a hatch, and the texts set below would be drawn as well; preview
        // must hold both back. Dragging lays out the same reference repeatedly, so anything
        // appended here would pile up.
        KDuctPieceLayout layout = Round(150.0, 3, Point3d(100, 100, 0), end);
        layout.preview = true;
        layout.diameterText = L"150";
        layout.heightText = L"2700";
        layout.useText = L"SA";
        ASSERT_EQ(duct::flex::LayoutPieceBlock(*reference, layout), 0);
        // The reference is inserted at the start point, and the content of the block is measured
        // from there.
        EXPECT_TRUE(SamePoint(reference->Position(), Point3d(100, 100, 0)));
    }
    // The reference is handed over here and must not be used afterwards; the checks go through the
    // returned id.
    const host::ObjectId piece = AppendThroughRouteRules(std::move(reference));
    const PieceContent content = ContentOf(piece);
    EXPECT_EQ(content.count, 7u) << "nothing appended";
    ASSERT_EQ(content.connectPoints.size(), 2u);
    // The last end minus the start: (-300 - 100, 800 - 100) = (-400, 700). The two earlier layouts
    // leave no trace.
    EXPECT_TRUE(SamePoint(content.connectPoints[1], Point3d(-400, 700, 0)))
        << "D = E - S of the last layout";
    EXPECT_TRUE(SamePoint(content.otherPoints[1], Point3d(-400, 700, 0)));
    EXPECT_NEAR(content.lines[2].end.x, -400.0, 1e-9) << "the centre line follows";
}

TEST_F(KDuctPieceTest, TextsStayUprightAboveTheDuctAndNeedRoom)
{
    struct Case {
        const char* what;
        Point3d start, end;
        std::size_t texts;
    };
    // The two long rows are the same duct drawn in opposite directions and must look alike, so the
    // text may not turn by 180 degrees. At a length of 300 both texts are dropped, not just the
    // one that lacks room.
    const Case cases[] = {
        {"left to right", Point3d(0, 0, 0), Point3d(2000, 0, 0), 2},
        {"right to left", Point3d(2000, 0, 0), Point3d(0, 0, 0), 2},
        {"too short", Point3d(0, 0, 0), Point3d(300, 0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KDuctPieceLayout layout = Round(150.0, 0, c.start, c.end);
        layout.diameterText = L"150";
        layout.heightText = L"2700";
        layout.useText = L"SA";
        const PieceContent content = ContentOf(PlacePiece(layout));
        ASSERT_EQ(content.texts.size(), c.texts);
        // Without texts there is nothing to index below.
        if (c.texts == 0)
            continue;
        const TextSeen& size = content.texts[0];
        const TextSeen& height = content.texts[1];
        EXPECT_EQ(size.text, L"150A");
        EXPECT_EQ(size.layer, KXANNOSIZE_LAYER);
        EXPECT_EQ(height.text, L"FL+2700");
        EXPECT_EQ(height.layer, KXANNOFL_LAYER);
        for (const TextSeen* text : {&size, &height}) {
            EXPECT_NEAR(text->rotationDeg, 0.0, 1e-9) << "read from the left";
            // Beside the duct on the upper side: half the diameter and the gap x scale.
            EXPECT_NEAR(c.start.y + text->at.y, 75.0 + 0.5 * kScale, 1e-6);
        }
        // The size ends and the height begins beside the middle at x = 1000, so longer texts grow
        // away from each other.
        EXPECT_EQ(size.horizontal, host::TextHorzMode::Right);
        EXPECT_EQ(height.horizontal, host::TextHorzMode::Left);
        EXPECT_LT(c.start.x + size.at.x, 1000.0);
        EXPECT_GT(c.start.x + height.at.x, 1000.0);
    }
}

TEST_F(KDuctPieceTest, HeightTextsCarryTheirSign)
{
    struct Case {
        const wchar_t* height;
        const wchar_t* text;
    };
    // Zero gets its own ± sign, a positive height gains a plus, and a negative one keeps its minus
    // without a second sign.
    const Case cases[] = {{L"0", L"FL±0"}, {L"-200", L"FL-200"}, {L"300", L"FL+300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        KDuctPieceLayout layout = Round(400.0, 0, Point3d(0, 0, 0), Point3d(3000, 0, 0));
        layout.rectangular = true;
        layout.widthText = L"400";
        layout.depthText = L"200";
        layout.heightText = c.height;
        layout.useText = L"SA";
        const PieceContent content = ContentOf(PlacePiece(layout));
        // The width and depth texts are filled in above, so their absence comes from the shape and
        // not from missing input.
        ASSERT_EQ(content.texts.size(), 1u) << "a rectangular piece notes only its height";
        EXPECT_EQ(content.texts[0].text, c.text);
        EXPECT_TRUE(SamePoint(content.texts[0].at, Point3d(1500, 0, 0))) << "on the axis";
        EXPECT_EQ(content.texts[0].vertical, host::TextVertMode::Middle);
    }
}

TEST_F(KDuctPieceTest, NoTextsInASectionOrWithoutTheirSources)
{
    // The same length gives two texts in the upright-text test, so a lack of room cannot be the
    // reason for an empty result here.
    KDuctPieceLayout layout = Round(150.0, 0, Point3d(0, 0, 0), Point3d(2000, 0, 0));
    layout.diameterText = L"150";
    layout.useText = L"SA";
    // The missing height text also suppresses the size text, although its own source is set.
    EXPECT_TRUE(ContentOf(PlacePiece(layout)).texts.empty()) << "no height text given";
    // With the height filled in, the section switch is the one thing left that can hold the texts
    // back.
    layout.heightText = L"2700";
    KDuctPieceState().sectionSwitch = 1;
    EXPECT_TRUE(ContentOf(PlacePiece(layout)).texts.empty()) << "section switch on";
}

TEST_F(KDuctPieceTest, ABlockShortOfItsFixedContentIsRefusedUnchanged)
{
    struct Case {
        const char* what;
        bool eraseLine;  // else a connection point
    };
    for (const Case c : {Case{"two lines", true}, Case{"one connection point", false}}) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<host::BlockReference> reference;
        ASSERT_EQ(KDuctCore_CreatePieceBlock(reference), 0);
        {
            // The inner braces end the open block record and the erased entity before the drawing
            // call works on the same block.
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            const host::ObjectIdList ids = block->EntityIds();
            // By the fixed creation order, the last entity is a line and the first a connection
            // point.
            auto victim = host::OpenForWrite<host::Entity>(c.eraseLine ? ids.back() : ids.front());
            ASSERT_TRUE(victim);
            ASSERT_EQ(victim->Erase(), host::Status::Ok);
        }
        host::Line line(Point3d(0, 0, 0), Point3d(1000, 0, 0));
        Point3d a(0, 0, 0);
        Point3d b(1000, 0, 0);
        // Material 3 and the given texts would add a hatch and notes to a complete block. The
        // refusal must come before anything is appended.
        EXPECT_EQ(KDuctCore_DrawPieceBlock(&line, a, b, reference.get(), 150.0, false, false, 3,
                                           false, nullptr, 0, 0.0, L"150", nullptr, nullptr,
                                           L"2700", L"SA", nullptr, nullptr, 0, L"ANSI31", nullptr),
                  -1);
        const PieceContent content = ContentOf(AppendThroughRouteRules(std::move(reference)));
        // Seven fixed entities less the erased one, so the refused call has added nothing.
        EXPECT_EQ(content.count, 6u);
    }
    host::Line line(Point3d(0, 0, 0), Point3d(1000, 0, 0));
    Point3d a, b;
    // A line is passed where the block reference belongs: the entity's type is checked, and the
    // wrong one is refused with -1.
    EXPECT_EQ(KDuctCore_DrawPieceBlock(&line, a, b, &line, 150.0, false, false, 0, false, nullptr,
                                       0, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, 0, L"ANSI31", nullptr),
              -1)
        << "no block reference";
}

TEST_F(KDuctPieceTest, FineLinesTakeTheSettingsColourOnlyWithTheRecolouringOn)
{
    struct Case {
        const char* options;
        int colour;  // of the ribs after the call
    };
    // The first field of HIGE_LAYER is the colour, and it is applied just with HIGE_KPIPE=ON. If
    // that field is empty or the entry is missing, the ribs keep colour 0, even though recolouring
    // is on.
    const Case cases[] = {
        {"HIGE_KPIPE=ON\nHIGE_LAYER=3,5,ByBlock", 3},
        {"HIGE_KPIPE=OFF\nHIGE_LAYER=3,5,ByBlock", 0},
        {"HIGE_KPIPE=ON\nHIGE_LAYER=,5", 0},
        {"HIGE_KPIPE=ON", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        // The flag has to be loaded again after the settings change and before the recolouring;
        // otherwise a case would run with the flag of the one before.
        KDuctCore_LoadWhiskerFlag();
        const host::ObjectId piece =
            PlacePiece(Round(150.0, 2, Point3d(0, 0, 0), Point3d(500, 0, 0)));
        // Recolouring is a separate step on the placed piece; placing alone does not apply the
        // settings colour.
        KDuctCore_ColourFineLines(piece);
        const PieceContent content = ContentOf(piece);
        // A length of 500 makes five parts of 100 and so four ribs. The check also keeps the
        // colour loop from passing on an empty list.
        ASSERT_EQ(content.LinesOn(KXSLENDER_LAYER).size(), 4u);
        for (const LineSeen& rib : content.LinesOn(KXSLENDER_LAYER))
            EXPECT_EQ(rib.colour, c.colour);
        EXPECT_EQ(content.lines[0].colour, 0) << "other lines keep theirs";
    }
}

TEST_F(KDuctPieceTest, TheHatchWriterAppendsOneEvaluatedHatch)
{
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(KDuctCore_CreatePieceBlock(reference), 0);
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // The outline is closed by repeating its first point, which makes five points for four sides;
    // flat gets one zero for each of them.
    const std::vector<host::Point2d> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const std::vector<double> flat(square.size(), 0.0);
    EXPECT_EQ(KDuctCore_AddHatchToBlock(*block, square, flat, {}, {}, L"ANSI31", 1.0, 0.0), 0);
    // The negative scale is refused before the block changes, so the count below stays at one.
    EXPECT_EQ(KDuctCore_AddHatchToBlock(*block, square, flat, {}, {}, L"ANSI31", -1.0, 0.0), -1)
        << "a refused scale appends nothing";
    std::size_t hatches = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto hatch = host::OpenForRead<host::Hatch>(id)) {
            ++hatches;
            EXPECT_EQ(hatch->PatternName(), L"ANSI31");
            EXPECT_EQ(hatch->NumLoops(), 1);
            EXPECT_EQ(hatch->GetLineWeight(), host::LineWeight::W000);
        }
    EXPECT_EQ(hatches, 1u);
}

TEST(KDuctOffsetSegment, LiesBesideTheFoldedWholeDegreeDirection)
{
    struct Case {
        const char* what;
        Point3d p, q;
        double distance;
        Point3d out1, out2;
    };
    // Results are measured from p when no reference is given. For the west row, the segment 10
    // above runs from (100, 10) to (0, 10); less p = (100, 0) this is (0, 10) and (-100, 10).
    // Without the folding, left of west would be down and y would be -10.
    const Case cases[] = {
        {"east: left is up", Point3d(0, 0, 0), Point3d(100, 0, 0), 10, Point3d(0, 10, 0),
         Point3d(100, 10, 0)},
        {"west folds to east: still up", Point3d(100, 0, 0), Point3d(0, 0, 0), 10,
         Point3d(0, 10, 0), Point3d(-100, 10, 0)},
        {"north: left is west", Point3d(0, 0, 0), Point3d(0, 100, 0), 10, Point3d(-10, 0, 0),
         Point3d(-10, 100, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d out1, out2;
        KDuctCore_OffsetSegment(c.p, c.q, c.distance, 90.0, out1, out2, nullptr);
        EXPECT_NEAR(out1.x, c.out1.x, 1e-9);
        EXPECT_NEAR(out1.y, c.out1.y, 1e-9);
        EXPECT_NEAR(out2.x, c.out2.x, 1e-9);
        EXPECT_NEAR(out2.y, c.out2.y, 1e-9);
    }
    Point3d out1, out2;
    const Point3d reference(50, 50, 0);
    // A reference point replaces p as the origin of the results: the start moves up to (100, 10),
    // and less (50, 50) that is (50, -40).
    KDuctCore_OffsetSegment(Point3d(100, 0, 0), Point3d(200, 0, 0), 10, 90.0, out1, out2,
                            &reference);
    EXPECT_NEAR(out1.x, 50.0, 1e-9);
    EXPECT_NEAR(out1.y, -40.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
