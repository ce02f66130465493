// The rules of a route part placed on a section drawing, by case: the drawing-scale factor, the
// snap of a sloped pipe's angle, the duct view without a table answer, the plan angle by plane,
// the fold of a section rotation, the names of cut section pieces, the slope values of the cut
// plan pipe and their pairing, the plan riser cut at the part and the pairing of accompanying
// parts.
#include "tarvo/equipment/engine/section_placement_rules.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace section = equipment::section;

TEST(SectionPlacementRules, DrawingScaleFactor)
{
    // The factor is not one fixed ratio of the scale. Scales 30 and 50 give scale / 80 (50 / 80 =
    // 0.625), 10, 100 and 150 give scale / 100, and 200 and 300 give scale / 125 (300 / 125 =
    // 2.4), so the cases take samples from each divisor.
    const std::pair<double, double> cases[] = {
        {50, 0.625}, {150, 1.5}, {300, 2.4}, {10, 0.1}, {100, 1.0}, {30, 0.375}, {200, 1.6}};
    for (const auto& [scale, factor] : cases)
        EXPECT_DOUBLE_EQ(section::DrawingScaleFactor(scale), factor) << scale;
}

TEST(SectionPlacementRules, SlopedAnglesSnapToTheNearestDiagonalTheFirstOnATie)
{
    // The results are the odd multiples of 45. 90 is as far from 45 as from 135 and goes to 45;
    // 180 is as far from 135 as from 225 and goes to 135. 350 goes to 315, which is 35 away.
    const std::pair<double, double> cases[] = {
        {100, 135}, {90, 45}, {0, 45}, {180, 135}, {200, 225}, {350, 315}, {300, 315}};
    for (const auto& [angle, snapped] : cases)
        EXPECT_EQ(section::SnapToSlopedAngle(angle), snapped) << angle;
}

TEST(SectionPlacementRules, DuctViewWithoutATableAnswer)
{
    // An empty expected value means that the function gives no replacement and the table's answer
    // stands. That differs from a replacement whose view code is empty, as view type 3 gives.
    struct Case {
        int viewType;
        double angle;
        const wchar_t* tableCode;
        std::optional<section::ViewAndAngle> expected;
    };
    // The view depends on the view type and on the range the slant falls in: type 1 faces "06" at
    // 30 but "05" at 120. A table code of "07" is replaced just like an empty one. Type 3 gives no
    // view code and the angle 90, the value passed as the last argument.
    const Case cases[] = {
        {1, 30, L"", section::ViewAndAngle{L"06", 180}},
        {1, 120, L"07", section::ViewAndAngle{L"05", 180}},
        {2, 300, L"", section::ViewAndAngle{L"05", 0}},
        {5, 200, L"", section::ViewAndAngle{L"02", 180}},
        {6, 45, L"", section::ViewAndAngle{L"01", 180}},
        {3, 30, L"", section::ViewAndAngle{L"", 90}},
        {1, 90, L"", std::nullopt},     // a right angle keeps the table's answer
        {1, 30, L"03", std::nullopt},   // so does a table code of 6 or less
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewType);
        SCOPED_TRACE(c.angle);
        const auto got = section::DuctViewWithoutTableAnswer(c.viewType, c.angle, c.tableCode, 90);
        // This has to be a fatal check: with a result where none is expected, the lines below
        // would dereference an empty optional.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->viewCode, c.expected->viewCode);
            EXPECT_EQ(got->planAngle, c.expected->planAngle);
        }
    }
}

TEST(SectionPlacementRules, PlanAngleByPlaneAndFoldOfASectionRotation)
{
    // Planes "A" to "D" add 0, 90, 180 and 270 to the angle, and "F" adds the plane angle passed
    // last (90 + 30 = 120). The sum is brought back below a full turn, so on "D" 90 + 270 = 360 is
    // expected as 0.
    EXPECT_EQ(section::PlanAngleForPlane(90, L"A", 0), 90);
    EXPECT_EQ(section::PlanAngleForPlane(90, L"B", 0), 180);
    EXPECT_EQ(section::PlanAngleForPlane(90, L"C", 0), 270);
    EXPECT_EQ(section::PlanAngleForPlane(90, L"D", 0), 0);
    EXPECT_EQ(section::PlanAngleForPlane(90, L"F", 30), 120);

    struct Case {
        double rotation;
        const wchar_t* plane;
        double angle;
        bool reversed;
    };
    // Rotations pointing left are mirrored to 180 less the rotation and marked reversed: 120 gives
    // 60 and 200 gives -20. 300 only loses a full turn and gives -60. On "C" and "D" the angle is
    // the same but the mark is the opposite, so 120 on "C" is not reversed and 30 on "D" is.
    const Case cases[] = {{30, L"A", 30, false},  {120, L"A", 60, true}, {200, L"A", -20, true},
                          {300, L"A", -60, false}, {120, L"C", 60, false}, {30, L"D", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        const auto folded = section::FoldSectionRotation(c.rotation, c.plane);
        EXPECT_EQ(folded.angleDeg, c.angle);
        EXPECT_EQ(folded.reversed, c.reversed);
    }
}

TEST(SectionPlacementRules, CutSectionPiecesAreNamedFromThePieceNamesPrefix)
{
    // The number is dropped with or without a hyphen before it. A short name such as "RT01" gives
    // an empty prefix, which callers have to allow for.
    EXPECT_EQ(section::SectionPiecePrefix(L"RTSEC-0012"), L"RTSEC");
    EXPECT_EQ(section::SectionPiecePrefix(L"RTSEC0012"), L"RTSEC");
    EXPECT_EQ(section::SectionPiecePrefix(L"RT01"), L"");
}

TEST(SectionPlacementRules, ThePlanPartsLinkByRouteKind)
{
    struct Case {
        int kind;
        const wchar_t *c1, *c2, *c3;
        bool doubleLine;
        const wchar_t* link;
    };
    // The categories are written together or not at all. Kind 1 does without the third but drops
    // the first as well when the second is empty; kind 2 drops all three when the third is empty.
    // The view code "03" appears only in the links of kind 1, and a kind other than these two
    // gives an empty text.
    const Case cases[] = {
        {1, L"給水", L"SGP", L"", false, L"1|給水|SGP|||03|0|"},
        {1, L"給水", L"", L"", true, L"1|||||03|1|"},
        {2, L"角ダクト", L"給気", L"SA", true, L"2|角ダクト|給気|SA|1|"},
        {2, L"角ダクト", L"給気", L"", false, L"2||||0|"},
        {3, L"a", L"b", L"c", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link));
        EXPECT_EQ(section::PlanPartLinkText(c.kind, c.c1, c.c2, c.c3, L"03", c.doubleLine),
                  c.link);
    }
}

TEST(SectionPlacementRules, TheCutPlanPipeTakesTheSectionsSlopeValues)
{
    // A section piece falling 50 over its run, a plan piece 2000 long.
    const auto direct = section::PlanPieceFromSection({0, 1100, 0}, {2000, 1050, 0}, 2000, 1);
    // The difference runs from the first point to the second, 1050 - 1100 = -50. The slope divides
    // it by the plan length, -50 / 2000 = -0.025, and the level is the mean of both heights, 1075.
    EXPECT_DOUBLE_EQ(direct.heightDifference, -50);
    EXPECT_DOUBLE_EQ(direct.slope, -0.025);
    EXPECT_DOUBLE_EQ(direct.length, 2000);
    EXPECT_DOUBLE_EQ(direct.level, 1075);
    const auto swapped = section::PlanPieceFromSection({0, 1100, 0}, {2000, 1050, 0}, 2000, -1);
    EXPECT_DOUBLE_EQ(swapped.heightDifference, 50) << "the sign changes with the pairing";
    EXPECT_DOUBLE_EQ(swapped.slope, 0.025);
    const auto level = section::PlanPieceFromSection({0, 1100, 0}, {2000, 1100, 0}, 2000, 1);
    EXPECT_EQ(level.slope, 0.0);

    // r = (1001 + 1100) / 2 = 1050, truncated.
    EXPECT_FALSE(section::PlanPiecesSwapped(1001, 1100, 1050, 1000));
    // The third argument is now 50 away from the mean 1050 and the fourth only 10 away, so the
    // pairing is swapped. In the line above the third lies on the mean and the order stays.
    EXPECT_TRUE(section::PlanPiecesSwapped(1001, 1100, 1100, 1060));
}

TEST(SectionPlacementRules, APlanRiserIsCutAtThePartsHeight)
{
    struct Case {
        const char* what;
        double low;
        const wchar_t* length;
        double y;
        const wchar_t* oldLength;
        const wchar_t* newLength;
        bool eraseOld, eraseNew;
    };
    // The old riser keeps its foot and ends at y: 2500 - 1000 = 1500, or 400 - 1000 = -600 for a
    // drop. The new one starts at y and takes what is left up to the old top, 1000 + 3000 - 2500 =
    // 1500. The marks "+" and "-" stand for no number, so they pass on unchanged. A riser left
    // with length "0" is flagged for erasing.
    const Case cases[] = {
        {"1000 + 3000 met at 2500", 1000, L"3000", 2500, L"1500", L"1500", false, false},
        {"a rise mark stays on the new riser", 1000, L"+", 2500, L"1500", L"+", false, false},
        {"a drop below the foot", 1000, L"-", 400, L"-600", L"-", false, false},
        {"met at its top", 1000, L"3000", 4000, L"3000", L"0", false, true},
        {"a riser of no length at its foot", 1000, L"0", 1000, L"0", L"0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cut = section::CutPlanRiser(c.low, c.length, c.y);
        EXPECT_EQ(cut.oldLength, c.oldLength);
        EXPECT_EQ(cut.newLevel, c.y);
        EXPECT_EQ(cut.newLength, c.newLength);
        EXPECT_EQ(cut.eraseOld, c.eraseOld);
        EXPECT_EQ(cut.eraseNew, c.eraseNew);
    }
}

TEST(SectionPlacementRules, AccompanyingPartsHalfATurnApartPairCrosswise)
{
    EXPECT_TRUE(section::AccompanyingPartsCrosswise(2, 180, 0, L"A", 0));
    EXPECT_FALSE(section::AccompanyingPartsCrosswise(2, 0, 0, L"A", 0));
    EXPECT_FALSE(section::AccompanyingPartsCrosswise(1, 180, 0, L"A", 0)) << "one pairs directly";
    // The plane's turn is taken off before the test for half a turn: 270 - 270 leaves 0, so the
    // parts pair directly. On "C" equal rotations therefore end up half a turn apart, while 0 -
    // 180 - 180 is a full turn and counts as none.
    EXPECT_FALSE(section::AccompanyingPartsCrosswise(2, 270, 0, L"B", 0)) << "B turns by 270";
    EXPECT_TRUE(section::AccompanyingPartsCrosswise(2, 0, 0, L"C", 0)) << "C turns by 180";
    EXPECT_FALSE(section::AccompanyingPartsCrosswise(2, 0, 180, L"C", 0)) << "a full turn is none";
}

TEST(SectionPlacementRules, APartLiesAlongASymbolWithinOneDegreeOfItsHalfTurn)
{
    // Both angles are folded into half a turn and then compared as plain numbers: 190 becomes 10
    // and differs from 10.5 by 0.5. Kind 4 passes whatever the angles are, here 90 apart.
    const struct {
        int locatedKind;
        double piece, part;
        bool along;
    } cases[] = {
        {4, 0, 90, true},       // a route piece: always
        {5, 10, 10.9, true},    {5, 10, 11.1, false},
        {6, 190, 10.5, true},   // 190 folds to 10
        {6, 0, 180, true},      {5, 359.5, 0, false},  // 179.5 against 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.locatedKind << " " << c.piece << " " << c.part);
        EXPECT_EQ(section::PlacedAlongSectionPiece(c.locatedKind, c.piece, c.part), c.along);
    }
}

// A part beside a plan route symbol: the symbol's point takes the section x as its x or y by
// plane (negated on "C" and "D"); a free plane goes the section x along its angle.
TEST(SectionPlacementRules, APartBesideAPlanSymbolStandsWhereThePlaneMapsTheSectionX)
{
    // The point and the origin differ by 100 in x, so each result shows which one was used: "A" to
    // "D" keep the other coordinate of the point, while "F" starts from the origin (950 - 1100 =
    // -150 at 180).
    const host::Point3d point{1050, 20, 0};
    const host::Point3d origin{950, 20, 0};
    const struct {
        const wchar_t* letter;
        double planeAngle;
        host::Point3d expected;
    } cases[] = {
        {L"A", 0, {1100, 20, 0}},   {L"B", 0, {1050, 1100, 0}},
        {L"C", 0, {-1100, 20, 0}},  {L"D", 0, {1050, -1100, 0}},
        {L"F", 90, {950, 1120, 0}}, {L"F", 180, {-150, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.letter) << " " << c.planeAngle);
        const host::Point3d got =
            section::PlanPointBesideSymbol(c.letter, point, 1100, origin, c.planeAngle);
        // The free plane's direction comes from an angle, so the result is compared by distance
        // with a small tolerance instead of exactly.
        EXPECT_LT(got.DistanceTo(c.expected), 1e-9) << got.x << "," << got.y;
    }
    const host::Point3d onFree = section::PointOnFreePlane({10, 20, 300}, 0, -40);
    EXPECT_LT(onFree.DistanceTo({-30, 20, 300}), 1e-9) << "the origin's height kept";
}

TEST(SectionPlacementRules, ADuctFittingReplacingASectionSymbolTakesItsLinkWithThePlanView)
{
    // Counting the leading "2" as field 0, only field 5, the view code, is exchanged; the other
    // fields are carried over as they are.
    EXPECT_EQ(section::FittingLinkFromSectionSymbol(
                  L"2|角ダクト|一般|x|x|03|ByLayer|-1|ByLayer|-1|0|", L"01"),
              L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
    EXPECT_EQ(section::FittingLinkFromSectionSymbol(L"2|a|b|c|d|05|", L"06"),
              L"2|a|b|c|d|06||||||")
        << "fields 6 to 10 empty when the symbol has none";
    // A link too short to hold a view code gives an empty text, not a padded one.
    EXPECT_EQ(section::FittingLinkFromSectionSymbol(L"2|a|b|", L"06"), L"");
}

// y - f * min(y1, y2) + min(h1, h2).
TEST(SectionPlacementRules, ASectionViewInAPlanGivesTheLevelFromTheDrawingScale)
{
    // The two minimums are taken independently: 5040 - 0.625 * 5000 + 900 = 2815 uses the first y
    // but the second height. The next line exchanges both pairs, and its result is below zero,
    // which is not clamped.
    EXPECT_DOUBLE_EQ(section::SectionViewLevel(5040, 5000, 5100, 1200, 900, 0.625), 2815);
    EXPECT_DOUBLE_EQ(section::SectionViewLevel(5040, 5100, 5000, 900, 1200, 1.5), -1560);
}

TEST(SectionPlacementRules, TheRiserSpansFollowTheAccompanyingParts)
{
    // Section piece from 1000 to 4000, the accompanying parts between 2400 and 2600, SELD 50.
    const auto input = [](int w, int cq, int cp, double lo = 2400, double hi = 2600) {
        // The defaults put the middle of the parts at 2500, exactly the middle of the piece from
        // 1000 to 4000, which makes the midway cases a tie. A part direction of 0 stands for a
        // part without its own span.
        section::RiserRangeInput in;
        in.lowest = lo;
        in.highest = hi;
        in.bottom = 1000;
        in.top = 4000;
        in.riserElevationOffset = 50;
        in.pieceDirection = w;
        in.riserDirection = cq;
        in.partDirection = cp;
        return in;
    };
    using Span = section::Span;
    // Each span is level, length and elevation, the elevation being the level plus the offset 50.
    // Rising, the riser runs from 1000 to the lowest part (2400 - 1000 = 1400) and the part's span
    // from the highest to the top (4000 - 2600 = 1400). Without a piece direction the spans are
    // present but zero, leaving the bare offset 50; without a riser direction they are absent.
    const struct {
        const char* what;
        section::RiserRangeInput in;
        std::optional<Span> riser, part;
    } cases[] = {
        {"rising, part with its own span: riser below, part above", input(1, 1, 1),
         Span{1000, 1400, 1050}, Span{2600, 1400, 2650}},
        {"dropping: lowest and highest change places", input(2, 1, 2),
         Span{1000, 1600, 1050}, Span{2400, 1600, 2450}},
        {"no piece direction: all nothing", input(0, 1, 1), Span{0, 0, 50}, Span{0, 0, 50}},
        {"rising, parts midway (a tie counts as the top): riser up to the lowest", input(1, 1, 0),
         Span{1000, 1400, 1050}, std::nullopt},
        {"dropping, midway: riser up to the highest", input(2, 2, 0),
         Span{1000, 1600, 1050}, std::nullopt},
        {"rising, nearer the bottom: riser from the highest", input(1, 1, 0, 1100, 1300),
         Span{1300, 2700, 1350}, std::nullopt},
        {"dropping, nearer the bottom: riser from the lowest", input(2, 1, 0, 1100, 1300),
         Span{1100, 2900, 1150}, std::nullopt},
        {"no riser direction: nothing changes", input(1, 0, 1), std::nullopt, std::nullopt},
    };
    // A failed ASSERT returns only from this lambda, so the part span and the remaining cases are
    // still checked after a mismatch.
    const auto same = [](const std::optional<Span>& got, const std::optional<Span>& want) {
        ASSERT_EQ(got.has_value(), want.has_value());
        if (!want)
            return;
        EXPECT_DOUBLE_EQ(got->level, want->level);
        EXPECT_DOUBLE_EQ(got->length, want->length);
        EXPECT_DOUBLE_EQ(got->elevation, want->elevation);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const section::RiserRange range = section::AccompanyingRiserRange(c.in);
        same(range.riser, c.riser);
        same(range.part, c.part);
    }
}

}  // namespace
}  // namespace tarvo::testing
