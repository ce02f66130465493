// The plan drawing of straight double-line duct pieces: end lines, flanges, joints, seams, side
// lines, the hidden outline, texts and hatch, by the piece's data and the engine's switches.
#include "tarvo/duct/piece/hatch_duct_piece.h"

#include "hatch_duct_piece_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using PieceLines = std::vector<PieceLine>;

// Span of a 500-wide piece's end lines and joints in flange mode, and of its flanges.
constexpr double kFlangeSpan = 550.0;
// Flanges are as wide as the piece itself, while end lines and joints reach 25 past each side: 500
// + 2 x 25 = 550. The two spans let AcrossAt tell them apart.
constexpr double kBodySpan = 500.0;

// Runs a table of pieces through one path: reset the switches, let the row prepare its request,
// draw it into a new block, read the lines back and hand them to the row's check. The side lines
// are checked for all rows in the same way at the end.
TEST_F(HatchDuctPieceTest, DrawsEachPieceByItsDataAndTheEngineSwitches)
{
    struct Row {
        const char* name;
        // May also set engine, palette or scale switches, which is why the loop resets those
        // before it calls this.
        std::function<void(duct::DuctPieceRequest&)> prepare;
        std::function<void(const PieceLines&)> check;
    };
    // Builds a row for one length and counting direction. The row's functions run long after this
    // helper has returned, so they capture its parameters by value; captured by reference they
    // would dangle.
    auto joints = [](double length, bool fromEnd, std::vector<double> expected) {
        return Row{"joints",
                   [=](duct::DuctPieceRequest& r) {
                       // Replaces the whole request, so it has to come before the settings below.
                       r = Rectangular(length);
                       r.jointPitchText = L"1820";
                       r.jointsFromEnd = fromEnd;
                   },
                   [=](const PieceLines& lines) {
                       std::vector<double> inner;
                       // End lines have the same style and span as joints, so those within 1 of
                       // either end are left out and what remains are the joints.
                       for (double x : AcrossAt(lines, IsPieceStyle, kFlangeSpan))
                           if (x > 1.0 && x < length - 1.0)
                               inner.push_back(x);
                       ExpectPositions(inner, expected);
                       std::vector<double> flanges;
                       // Each joint has a flange 25 before and 25 after it, and each end has one
                       // 25 inside. For 5000 with joints at 1820 and 3640 that gives 25, 1795,
                       // 1845, 3615, 3665 and 4975.
                       for (double x : expected) {
                           flanges.push_back(x - 25.0);
                           flanges.push_back(x + 25.0);
                       }
                       flanges.push_back(25.0);
                       flanges.push_back(length - 25.0);
                       // AcrossAt returns sorted positions, so the expected ones must be sorted
                       // before they are compared one by one.
                       std::sort(flanges.begin(), flanges.end());
                       ExpectPositions(AcrossAt(lines, IsFineLine, kBodySpan), flanges);
                   }};
    };
    // Joints come at multiples of 1820, but not close to the far end: in 3700 the one at 3640
    // would leave 60 and is dropped, while in 1900 the one at 1820 leaves 80 and stays. Counted
    // from the end, 5000 gives 5000 - 1820 = 3180 and 5000 - 3640 = 1360.
    const Row rows[] = {
        joints(5000, false, {1820, 3640}),
        joints(3700, false, {1820}),
        joints(1900, false, {1820}),
        joints(1820, false, {}),
        joints(5000, true, {1360, 3180}),
        {"round material 2 is 50 wider; 620 long gets six seams 88.57 apart",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(620, 300);
             r.rectangular = false;
             r.material = 2;
         },
         [](const PieceLines& lines) {
             // 620 has seven started hundreds, so the length is split into seven equal parts of
             // 620 / 7 = 88.57 by six seams. They span 300 + 50 = 350, as the end lines do.
             ExpectPositions(AcrossAt(lines, IsFineLine, 350.0),
                             {88.57, 177.14, 265.71, 354.29, 442.86, 531.43});
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 350.0), {0.0, 620.0});
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
         }},
        {"round material 0 has no seams",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(620, 300);
             r.rectangular = false;
         },
         [](const PieceLines& lines) {
             // Without the extra width of material 2 the end lines keep the plain 300.
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 300.0), {0.0, 620.0});
         }},
        {"a sloped piece has no end lines, flanges or joints",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(5000);
             // A joint pitch is given on purpose: without the slope this length would get joints
             // at 1820 and 3640.
             r.jointPitchText = L"1820";
             r.slope = 2.5;
             r.material = 3;
         },
         [](const PieceLines& lines) {
             EXPECT_TRUE(AcrossAt(lines, IsPieceStyle, kFlangeSpan).empty());
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
             EXPECT_GT(CountOf(lines, IsHatch), 0u);
         }},
        {"a slope of 0 is no slope",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             // The slope is given here and is zero, which must act like no slope: both end lines
             // appear at the full flange-mode span.
             r.slope = 0.0;
         },
         [](const PieceLines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, kFlangeSpan), {0.0, 3000.0});
         }},
        {"flange mode: 400 wide gives end lines of 450 and flanges of 400, 25 inside",
         [](duct::DuctPieceRequest& r) { r = Rectangular(3000, 400); },
         [](const PieceLines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 450.0), {0.0, 3000.0});
             ExpectPositions(AcrossAt(lines, IsFineLine, 400.0), {25.0, 2975.0});
         }},
        {"the customer variant: end lines of 400 and no flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000, 400);
             // Set in the shared options and not in the request; the loop turns it off again
             // before the next row.
             duct::DuctOptions().rvmEngineVariant = true;
         },
         [](const PieceLines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 400.0), {0.0, 3000.0});
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"bus-duct mode: end lines of 400 and no flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000, 400);
             // Has the same effect on the end lines as the variant switch of the row before, but
             // is a separate engine setting.
             duct::DuctEngine().BusDuctMode = 1;
         },
         [](const PieceLines& lines) {
             ExpectPositions(AcrossAt(lines, IsPieceStyle, 400.0), {0.0, 3000.0});
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"end flags 16 and 32 leave out both end lines and flanges",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             // The flags are bits and combine; each one takes away the flange at its end together
             // with the end line.
             r.endFlags = duct::piece_end::kNoStartLine | duct::piece_end::kNoFarLine;
         },
         [](const PieceLines& lines) {
             EXPECT_TRUE(AcrossAt(lines, IsPieceStyle, kFlangeSpan).empty());
             EXPECT_EQ(CountOf(lines, IsFineLine), 0u);
         }},
        {"material 3 is hatched with the palette's hatch off",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             // Material 3 asks for a hatch by itself, whatever the palette says; the palette's
             // switch was set to 0 before this function ran.
             r.material = 3;
         },
         [](const PieceLines& lines) { EXPECT_GT(CountOf(lines, IsHatch), 0u); }},
        {"material 0 with the hatch off is not hatched",
         [](duct::DuctPieceRequest& r) { r = Rectangular(3000); },
         [](const PieceLines& lines) { EXPECT_EQ(CountOf(lines, IsHatch), 0u); }},
        {"the palette's hatch on hatches every piece",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             duct::DuctPaletteGlobals().ductHatch = 1;
         },
         [](const PieceLines& lines) { EXPECT_GT(CountOf(lines, IsHatch), 0u); }},
        {"a hatch scale that is not positive draws no hatch and the rest",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.material = 3;
             // Overrides the 100 that the loop has just set. The drawing still succeeds; the hatch
             // alone is missing.
             KxComn_SetScale(0.0);
         },
         [](const PieceLines& lines) {
             EXPECT_EQ(CountOf(lines, IsHatch), 0u);
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
             ExpectPositions(AcrossAt(lines, IsPieceStyle, kFlangeSpan), {0.0, 3000.0});
         }},
        {"a hatch of more lines than one hatch may have is left out, the rest drawn",
         [](duct::DuctPieceRequest& r) {
             r = Rectangular(3000);
             r.material = 3;
             KxComn_SetScale(0.01);  // a pattern spacing of about 0.016
         },
         [](const PieceLines& lines) {
             // Too many hatch lines are no error either: Draw still answers 0 and the hidden
             // outline keeps its four lines.
             EXPECT_EQ(CountOf(lines, IsHatch), 0u);
             EXPECT_EQ(CountOf(lines, IsHidden), 4u);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // These four settings outlive a row, so they are put back before prepare; resetting them
        // after it would undo what the row has set up.
        duct::DuctOptions().rvmEngineVariant = false;
        duct::DuctEngine().BusDuctMode = 0;
        duct::DuctPaletteGlobals().ductHatch = 0;
        KxComn_SetScale(100.0);
        duct::DuctPieceRequest request;
        row.prepare(request);
        ASSERT_EQ(Draw(request), 0);
        const PieceLines lines = Lines();
        row.check(lines);
        // Every piece gets its side lines at the half width along the whole axis.
        const double half = request.planWidth / 2.0 + (request.material == 2 ? 25.0 : 0.0);
        // The side lines are the first two lines of the block, and the indexing below needs both
        // to exist.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(Runs(lines[0], {0, half, 0}, {request.end.x, half, 0}));
        EXPECT_TRUE(Runs(lines[1], {0, -half, 0}, {request.end.x, -half, 0}));
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Supplies requests with all the texts a label needs, since Rectangular leaves them unset and a
// piece without its use text gets no texts at all.
class HatchDuctPieceTexts : public HatchDuctPieceTest {
protected:
    // A rectangular piece 500 by 300 used by "SA" at the height, long enough for its texts.
    static duct::DuctPieceRequest Labelled(double length, const wchar_t* height)
    {
        duct::DuctPieceRequest request = Rectangular(length);
        request.widthText = L"500";
        request.depthText = L"300";
        request.heightText = height;
        request.useText = L"SA";
        return request;
    }
};

TEST_F(HatchDuctPieceTexts, TextsStandSideBySideWithTheSizeCentred)
{
    struct Row {
        const char* name;
        // Kept unchanged in the table; the loop draws from a copy, because Draw takes a reference
        // it may write to.
        duct::DuctPieceRequest request;
        const wchar_t* heightText;
        const wchar_t* sizeText;
        // The block sits at the start of the piece, so the middle of the westward piece, which
        // starts at x 10000, is at -5000.
        Point3d centre;      // block coordinates
        // The size is counted with two leading blanks: "  500X300" has 9 characters and gives 4.5,
        // "  300" has 5 and gives 2.5.
        double spreadChars;  // half the primed size's characters
        host::TextVertMode vertical;
    };
    // Start and end change places while the texts must still read eastwards, with a rotation of 0.
    duct::DuctPieceRequest west = Labelled(10000, L"2500");
    west.start = Point3d(10000, 0, 0);
    west.end = Point3d(0, 0, 0);
    duct::DuctPieceRequest round = Labelled(10000, L"2500");
    round.rectangular = false;
    // A diameter of 300 puts the texts 300 / 2 + 100 = 250 beside the axis, the y expected for the
    // round row.
    round.planWidth = 300;
    round.diameterText = L"300";
    // clang-format off
    const Row rows[] = {
        {"height 2500", Labelled(10000, L"2500"), L"FL+2500", L"500X300", {5000, 0, 0}, 4.5,
         host::TextVertMode::Middle},
        {"height 0", Labelled(10000, L"0"), L"FL±0", L"500X300", {5000, 0, 0}, 4.5,
         host::TextVertMode::Middle},
        {"height -300", Labelled(10000, L"-300"), L"FL-300", L"500X300", {5000, 0, 0}, 4.5,
         host::TextVertMode::Middle},
        {"drawn westwards it still reads from the left", west, L"FL+2500", L"500X300",
         {-5000, 0, 0}, 4.5, host::TextVertMode::Middle},
        // Half the diameter and the gap (1 x 100) to the left of the reading direction.
        {"round: beside the pipe, on the baseline", round, L"FL+2500", L"300", {5000, 250, 0}, 2.5,
         host::TextVertMode::Base},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        duct::DuctPieceRequest request = row.request;
        ASSERT_EQ(Draw(request), 0);
        const std::vector<PieceText> texts = Texts();
        ASSERT_EQ(texts.size(), 3u);
        // For nine characters this is 200 x 4.5 = 900: the use text ends at 4100 and the height
        // text begins at 5900, with the size centred on 5000 between them.
        const double spread = kCharacter * row.spreadChars;
        // Listed in the order in which the block holds the texts: use, size, height. The outer two
        // are aligned towards the middle, so they grow away from the size whatever their length.
        const struct {
            const wchar_t* contents;
            std::wstring layer;
            double along;
            host::TextHorzMode horizontal;
        } expected[] = {
            {L"SA", KXANNOVARIOUS_LAYER, -spread, host::TextHorzMode::Right},
            {row.sizeText, KXANNOSIZE_LAYER, 0.0, host::TextHorzMode::Center},
            {row.heightText, KXANNOFL_LAYER, spread, host::TextHorzMode::Left},
        };
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i].contents, expected[i].contents);
            EXPECT_EQ(texts[i].layer, expected[i].layer);
            EXPECT_EQ(texts[i].horizontal, expected[i].horizontal);
            EXPECT_EQ(texts[i].vertical, row.vertical);
            EXPECT_TRUE(Near(texts[i].alignment,
                             Point3d(row.centre.x + expected[i].along, row.centre.y, 0), 1e-6));
            EXPECT_DOUBLE_EQ(texts[i].height, kTextHeight);
            EXPECT_DOUBLE_EQ(texts[i].widthFactor, 0.8);
            EXPECT_NEAR(texts[i].rotationDeg, 0.0, 1e-9);
        }
    }
}

TEST_F(HatchDuctPieceTexts, NoTextsWithoutRoomOrAMissingTextOrInASideView)
{
    struct Row {
        const char* name;
        duct::DuctPieceRequest request;
        int sectionStart;
    };
    duct::DuctPieceRequest noUse = Labelled(10000, L"2500");
    // The use text is taken away altogether here, which is not the same as an empty one; the size
    // and height texts are then left out as well.
    noUse.useText.reset();
    const Row rows[] = {
        // "SA", "  500X300", "  FL+2500": twice 9 plus 9 characters of 200 need more than 5400.
        {"too short", Labelled(5400, L"2500"), 0},
        {"no use text", noUse, 0},
        {"side view of a section", Labelled(10000, L"2500"), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set for each row, since the engine keeps the value from one drawing to the next.
        duct::DuctEngine().route.SectionStart = row.sectionStart;
        duct::DuctPieceRequest request = row.request;
        // Material 3 brings a hatch, which shows that missing texts do not stop the rest of the
        // drawing.
        request.material = 3;
        ASSERT_EQ(Draw(request), 0);
        EXPECT_TRUE(Texts().empty());
        const PieceLines lines = Lines();
        EXPECT_GT(CountOf(lines, IsHatch), 0u) << "still hatched";
        EXPECT_EQ(CountOf(lines, IsHidden), 4u);
    }
    // The last row left the section switch at 1, which would suppress the texts of the piece
    // below.
    duct::DuctEngine().route.SectionStart = 0;
    // The texts need 27 x 200 = 5400 and the length has to exceed that: 5400 gives none and 5401
    // gives all three.
    duct::DuctPieceRequest roomy = Labelled(5401, L"2500");
    ASSERT_EQ(Draw(roomy), 0);
    EXPECT_EQ(Texts().size(), 3u) << "just long enough";
}

// Whether a hatch line passes within the square of half side about centre.
bool HatchCrosses(const PieceLines& lines, const Point3d& centre, double half)
{
    for (const PieceLine& line : lines) {
        if (line.hatchMarker.empty())
            continue;
        // Probes 401 points along the line instead of solving for the crossing. A line at 45
        // degrees across a 500-wide piece is about 707 long, so the steps are about 1.8, far
        // smaller than the 200-wide square probed below.
        for (int k = 0; k <= 400; ++k) {
            const double f = k / 400.0;
            const double x = line.a.x + (line.b.x - line.a.x) * f;
            const double y = line.a.y + (line.b.y - line.a.y) * f;
            // Strict comparisons: a line that just touches the edge of the square does not count
            // as crossing it.
            if (std::abs(x - centre.x) < half && std::abs(y - centre.y) < half)
                return true;
        }
    }
    return false;
}

TEST_F(HatchDuctPieceTexts, HatchLinesKeepClearOfTheTextsAndCarryTheirMarker)
{
    for (const int clipOff : {0, 1}) {
        SCOPED_TRACE(clipOff);
        // A process-wide switch: 1 lets the hatch run through the texts, 0 cuts it around them.
        tarvo::routeedit::HatchClipOff = clipOff;
        duct::DuctPieceRequest request = Labelled(10000, L"2500");
        request.material = 3;
        ASSERT_EQ(Draw(request), 0);
        const PieceLines lines = Lines();
        // Without this a piece with no hatch at all would pass the clipped round.
        ASSERT_GT(CountOf(lines, IsHatch), 0u);
        // The square reaches 100 each way from the centre of the size text. That text is 250 high
        // and centred on the same point, so the square lies within its height.
        EXPECT_EQ(HatchCrosses(lines, {5000, 0, 0}, 100.0), clipOff == 1)
            << "the size text's box is kept free unless clipping is off";
        for (const PieceLine& line : lines) {
            if (!IsHatch(line))
                continue;
            // The marker starts with the pattern name, followed by two numbers written as text
            // with six decimals; the comparison is exact, so their format counts too.
            EXPECT_EQ(line.hatchMarker, (host::StringList{L"ANSI31", L"0.000000", L"50.000000"}));
            EXPECT_EQ(line.layer, L"0");
            EXPECT_EQ(line.colour, 0);
            EXPECT_EQ(line.linetype, L"ByBlock");
            // 250 is half the width of 500; the small margin allows for rounding where a hatch
            // line ends on the side line.
            EXPECT_LE(std::abs(line.a.y), 250.0 + 1e-6) << "inside the outline";
            EXPECT_LE(std::abs(line.b.y), 250.0 + 1e-6);
        }
    }
}

TEST_F(HatchDuctPieceTest, ASectionDrawingGetsNoHatch)
{
    host::Document* plan = *host::DocumentManager::Get().New();
    // The piece is drawn in the fixture's document, so that one is made current after the second
    // document has been created.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_doc), host::Status::Ok);
    // Registers the fixture's document as a section of the new plan, which is what turns its hatch
    // off.
    CSecCtrl::RegisterPlan({plan, {L"A"}, {m_doc}});
    // The palette's hatch and material 3 would each be enough for a hatch, so its absence comes
    // from the section registration.
    duct::DuctPaletteGlobals().ductHatch = 1;
    duct::DuctPieceRequest request = Rectangular(3000);
    request.material = 3;
    ASSERT_EQ(Draw(request), 0);
    const PieceLines lines = Lines();
    EXPECT_EQ(CountOf(lines, IsHatch), 0u);
    EXPECT_EQ(CountOf(lines, IsHidden), 4u) << "the rest is drawn";
}

TEST_F(HatchDuctPieceTest, EndLineSkipCounterLeavesOutTheEndLinesWhereTwoPiecesMeet)
{
    // At 1 the next piece leaves out its far end line and flange and moves the counter to 2; the
    // piece after that leaves out its start and returns the counter to 0.
    duct::DuctEngine().EndLineSkipCounter = 1;
    duct::DuctPieceRequest first = Rectangular(3000);
    ASSERT_EQ(Draw(first), 0);
    // Without the counter the end lines would be at 0 and 3000, and the flanges at 25 and 2975.
    ExpectPositions(AcrossAt(Lines(), IsPieceStyle, kFlangeSpan), {0.0});
    ExpectPositions(AcrossAt(Lines(), IsFineLine, kBodySpan), {25.0});
    EXPECT_EQ(duct::DuctEngine().EndLineSkipCounter, 2);

    duct::DuctPieceRequest second = Rectangular(3000);
    // Begins where the first piece ended, so the two lines left out are the ones at the shared
    // point.
    second.start = Point3d(3000, 0, 0);
    second.end = Point3d(6000, 0, 0);
    ASSERT_EQ(Draw(second), 0);
    // In block coordinates: the block stands at 3000, so this is the far end at 6000 in the
    // drawing.
    ExpectPositions(AcrossAt(Lines(), IsPieceStyle, kFlangeSpan), {3000.0});
    EXPECT_EQ(duct::DuctEngine().EndLineSkipCounter, 0);
    EXPECT_TRUE(Near(m_piece->Position(), Point3d(3000, 0, 0)));
}

TEST_F(HatchDuctPieceTest, RepositionMovesTheMarkersAndAddsNothing)
{
    duct::DuctPieceRequest request = Rectangular(3000);
    request.material = 3;
    // The pitch and material 3 would bring joints and a hatch in an ordinary drawing; with
    // reposition set neither may appear.
    request.jointPitchText = L"1000";
    request.reposition = true;
    // Shifts the side lines but not the connection points: the half width of 250 gives 250 + 100 =
    // 350 and -250 + 100 = -150.
    request.sideOffset = 100.0;
    request.start = request.centreA = Point3d(500, 500, 0);
    request.end = request.centreB = Point3d(3500, 500, 0);
    ASSERT_EQ(Draw(request), 0);
    const auto drawn = Drawn();
    // What remains are the block's own markers: two connection points, two length points, two side
    // lines and one line of no length. The checks below rely on this order.
    ASSERT_EQ(drawn.size(), 7u) << "no texts, end lines, joints or hatch";
    EXPECT_TRUE(Near(drawn[0].a, Point3d(0, 0, 0)));  // connection points at s and e
    EXPECT_TRUE(Near(drawn[1].a, Point3d(3000, 0, 0)));
    EXPECT_TRUE(Near(drawn[2].a, Point3d(0, 0, 0)));  // length points at A and B
    EXPECT_TRUE(Near(drawn[3].a, Point3d(3000, 0, 0)));
    EXPECT_TRUE(Joins(drawn[4], 0, 350, 3000, 350)) << "moved by 100 to the left";
    EXPECT_TRUE(Joins(drawn[5], 0, -150, 3000, -150));
    // The seventh entity is collapsed to a point at the block's origin and stands on the shelter
    // layer with weight W000.
    EXPECT_TRUE(Near(drawn[6].a, Point3d()));
    EXPECT_TRUE(Near(drawn[6].b, Point3d()));
    EXPECT_EQ(drawn[6].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[6].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Near(m_piece->Position(), Point3d(500, 500, 0)));
}

TEST_F(HatchDuctPieceTest, ABlockShortOfMarkersIsLeftAsItIs)
{
    // The second line, then the first connection point, taken out of a fresh piece block.
    for (const std::size_t erased : {5u, 0u}) {
        SCOPED_TRACE(erased);
        ASSERT_EQ(DuctCore_CreatePieceBlock(m_piece), 0);
        m_block = m_piece->BlockRecordId();
        {
            // The index follows the marker order of a fresh block: 0 is the first connection point
            // and 5 the second side line.
            const host::ObjectId id =
                host::OpenForRead<host::BlockRecord>(m_block)->EntityIds()[erased];
            ASSERT_EQ(host::OpenForWrite<host::Entity>(id)->Erase(), host::Status::Ok);
        }
        // Taken after the erasure, so the comparison covers what the refused drawing itself might
        // have changed.
        const auto before = Drawn();
        duct::DuctPieceRequest request = Rectangular(3000);
        // A start away from the origin, so that a block moved before the refusal would be noticed
        // by the position check.
        request.start = Point3d(10, 20, 0);
        request.material = 3;
        EXPECT_EQ(duct::DrawDuctPiece(*m_piece, request), -1);
        ExpectSameDrawing(Drawn(), before);
        EXPECT_TRUE(Near(m_piece->Position(), Point3d()));
    }
    host::Point3d a, b;
    // Without an axis the entry answers -1 as well, even though it gets an existing piece block.
    EXPECT_EQ(DuctCore_HatchDuctPiece(nullptr, a, b, m_piece.get(), 500, 0, 1, 0, 0, nullptr, 0,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                      L"ANSI31", nullptr, 0, 0, 0),
              -1);
}

TEST_F(HatchDuctPieceTest, TheEntryDrawsARoundPieceWithItsCentreLineOnTheAxis)
{
    ASSERT_EQ(DuctCore_CreatePieceBlock(m_piece), 0);
    m_block = m_piece->BlockRecordId();
    // The axis is 6000 long and runs north, while the two points below mark a shorter stretch of
    // it, from 2500 to 4500.
    const host::Line axis(Point3d(1000, 2000, 0), Point3d(1000, 8000, 0));
    Point3d a(1100, 2500, 0);  // beside the axis: taken to its foot
    Point3d b(1000, 4500, 0);  // on it
    const double slope = 0.0;
    ASSERT_EQ(DuctCore_HatchDuctPiece(&axis, a, b, m_piece.get(), 200, 0, 0, 1, 1, L"DUCT", 0,
                                      L"200", nullptr, nullptr, L"2500", L"SA", nullptr, 0,
                                      L"ANSI31", &slope, 0, 0, 0),
              0);
    // The points are passed by reference and come back moved onto the axis: the first loses its
    // 100 of sideways distance, the second was there already.
    EXPECT_TRUE(Near(a, Point3d(1000, 2500, 0)));
    EXPECT_TRUE(Near(b, Point3d(1000, 4500, 0)));
    // The block stands at the start of the axis, not at the first point, so in block coordinates
    // the two points lie at 2500 - 2000 = 500 and 4500 - 2000 = 2500.
    EXPECT_TRUE(Near(m_piece->Position(), Point3d(1000, 2000, 0)));
    const auto drawn = Drawn();
    ASSERT_GE(drawn.size(), 7u);
    EXPECT_TRUE(Near(drawn[1].a, Point3d(0, 6000, 0)));
    EXPECT_TRUE(Near(drawn[2].a, Point3d(0, 500, 0)));
    EXPECT_TRUE(Near(drawn[3].a, Point3d(0, 2500, 0)));
    // Northwards the normal points west: side line 1 on the west, both on the given layer.
    EXPECT_TRUE(Joins(drawn[4], -100, 0, -100, 6000));
    EXPECT_TRUE(Joins(drawn[5], 100, 0, 100, 6000));
    EXPECT_EQ(drawn[4].layer, L"DUCT");
    // The centre line covers the stretch between the two points, whereas the side lines above run
    // along the full 6000.
    EXPECT_TRUE(Joins(drawn[6], 0, 500, 0, 2500));
    EXPECT_EQ(drawn[6].layer, KXCENTERLINE_LAYER);
    EXPECT_EQ(drawn[6].props, Props::ByLayer);
    // Material 1: a seam for every started 100 of length, less one.
    const PieceLines lines = Lines();
    std::size_t seams = 0;
    for (const PieceLine& line : lines)
        seams += IsFineLine(line) && line.colour == 0 ? 1 : 0;
    // Counted over the whole axis and not over the 2000 between the points: 6000 / 100 = 60 parts,
    // so 59 seams.
    EXPECT_EQ(seams, 59u);
    // The texts read upwards along the pipe, on its west side: half the diameter and the gap
    // (1 x 100) from the axis. "SA", "  200", "  FL+2500" need more than 23 x 200 of length.
    const std::vector<PieceText> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].contents, L"200");
    EXPECT_NEAR(texts[1].rotationDeg, 90.0, 1e-9);
    // 100 of radius and 100 of gap put the texts at x -200. The y is the middle of the whole axis,
    // 3000, not the middle between the two points, which would be 1500.
    EXPECT_TRUE(Near(texts[1].alignment, Point3d(-200, 3000, 0)));
}

}  // namespace
}  // namespace tarvo::testing
