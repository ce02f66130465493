// The joined snapshot of two adjacent route pieces: both pieces' notes in the first piece's
// block coordinates with one size, height and use note, the line points trimmed at the joint,
// the gaps of both; nothing unless route symbols are kept or the route succeeds.
#include "tarvo/routeedit/edit/rebuild/run_merge.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Draws pairs of pieces 1000 long that meet at x 1000, hands them to MergeRouteRunStates in one
// order or both, and compares the lists it fills. Pieces are placed in drawing coordinates, but
// signs and notes are added in the coordinates of their own block, so a mark at 500 in the second
// piece stands at 1500 in the drawing. The tests steer the merge through the shared duct options:
// SetUp turns keepRouteSymbols on, and TearDown turns both switches off again so that no later
// test inherits them.
class RunMergeTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp only leaves that function, so it is checked here
        // before Db() is used.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer :
             {KXANNOSIZE_LAYER, KXANNOFL_LAYER, KXANNOVARIOUS_LAYER, KXRTSIGN_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        duct::DuctOptions().keepRouteSymbols = true;
    }
    void TearDown() override
    {
        duct::DuctOptions().keepRouteSymbols = false;
        duct::DuctOptions().routeSuccession = false;
        HideDrawingTest::TearDown();
    }
    // A single-line piece based at its start from x0 to x0 + 1000 at y 0, broken around a route
    // sign at its middle when asked.
    host::ObjectId PieceFrom(double x0, bool brokenAtSign)
    {
        HidePartSpec spec;
        spec.at = {x0, 0, 0};
        // The break is 20 wide: for x0 = 1000 the lines run 1000..1490 and 1510..2000, which gives
        // the 1490 and 1510 expected below.
        if (brokenAtSign)
            spec.lines = {{{x0, 0, 0}, {x0 + 490, 0, 0}}, {{x0 + 510, 0, 0}, {x0 + 1000, 0, 0}}};
        else
            spec.lines = {{{x0, 0, 0}, {x0 + 1000, 0, 0}}};
        spec.connects = {{x0, 0, 0}, {x0 + 1000, 0, 0}};
        spec.lengths = spec.connects;
        const host::ObjectId piece = Part(spec);
        if (brokenAtSign)
            AddBlockText(piece, KXRTSIGN_LAYER, {500, 0, 0}, L"S");
        return piece;
    }
    // Order and repeats are kept, because the expected lists hold both far ends twice when a piece
    // is broken.
    static std::vector<double> Xs(const std::vector<host::Point3d>& points)
    {
        std::vector<double> xs;
        for (const host::Point3d& p : points)
            xs.push_back(p.x);
        return xs;
    }
};

TEST_F(RunMergeTest, TheLinePointsAreTrimmedAtTheJointAndOrderedFromTheFirstPiecesFarEnd)
{
    struct Case {
        const char* what;
        bool brokenA, brokenB;
        std::vector<double> xs;  // in the first piece's block coordinates
    };
    // The joint at 1000 appears in none of the lists. Two unbroken pieces leave only the outer
    // ends; each break adds its two edges.
    const Case cases[] = {
        {"two unbroken pieces", false, false, {0, 2000}},
        {"a broken first piece and an unbroken second", true, false,
         {0, 0, 490, 510, 2000, 2000}},
        {"an unbroken first piece and a broken second", false, true,
         {0, 0, 1490, 1510, 2000, 2000}},
        {"two broken pieces", true, true, {0, 0, 490, 510, 1490, 1510, 2000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId a = PieceFrom(0, c.brokenA);
        const host::ObjectId b = PieceFrom(1000, c.brokenB);
        routeedit::EntityCopies copies;
        std::vector<host::Point3d> linePoints, gapPoints;
        MergeRouteRunStates(a, b, copies, linePoints, gapPoints);
        EXPECT_EQ(Xs(linePoints), c.xs);
        // Taken from the second piece, the first one's points come in its coordinates.
        MergeRouteRunStates(b, a, copies, linePoints, gapPoints);
        ASSERT_FALSE(linePoints.empty());
        // The second piece is based at 1000, so its far end 2000 reads 1000 and the first piece's
        // start 0 reads -1000.
        EXPECT_NEAR(linePoints.front().x, 1000, 1e-9) << "its far end comes first";
        EXPECT_NEAR(linePoints.back().x, -1000, 1e-9) << "the first piece's far start last";
        // The vectors still held the first call's points, so an equal size also shows that they
        // were replaced and not added to.
        EXPECT_EQ(linePoints.size(), c.xs.size());
        // Every case draws at the same place, so its pieces are erased before the next one.
        for (const host::ObjectId id : {a, b})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(RunMergeTest, OnlyTheFirstSizeHeightAndUseNotesAreKeptAndBothPiecesGapsCome)
{
    const host::ObjectId a = PieceFrom(0, false);
    const host::ObjectId b = PieceFrom(1000, false);
    AddBlockText(a, KXANNOSIZE_LAYER, {200, 100, 0}, L"50A");
    AddBlockText(a, KXANNOFL_LAYER, {200, -100, 0}, L"FL+2500");
    AddBlockText(b, KXANNOSIZE_LAYER, {300, 100, 0}, L"50A");
    AddBlockText(b, KXANNOVARIOUS_LAYER, {400, 100, 0}, L"SA");
    AddBlockText(b, KXANNOVARIOUS_LAYER, {600, 100, 0}, L"RA");
    AddBlockText(b, KXRTSIGN_LAYER, {700, 0, 0}, L"S");
    AddBlockText(b, KXRTSIGN_LAYER, {800, 0, 0}, L"S");
    for (const double x : {500.0, 1500.0}) {
        const host::ObjectId cover = Piece({x, -500, 0}, {x, 500, 0}, L"2800");
        // The cover at 500 cuts a and the one at 1500 cuts b. The cuts must exist before the
        // merge, which reads its gap points from them.
        ASSERT_EQ(KxceComn_HideUnderObject(cover, x < 1000 ? a : b, nullptr, false), 0);
    }

    routeedit::EntityCopies copies;
    std::vector<host::Point3d> linePoints, gapPoints;
    MergeRouteRunStates(a, b, copies, linePoints, gapPoints);

    std::vector<std::pair<std::wstring, double>> kept;
    for (const auto& copy : copies)
        if (const auto* text = host::Cast<host::Text>(copy.get()))
            kept.emplace_back(text->Layer(), text->Position().x);
    // The second piece's notes move by 1000: 400 becomes 1400, 700 and 800 become 1700 and 1800.
    // Its size note at 300 and its second use note at 600 drop out, while both route signs stay.
    // The first piece has no use note, so the second one's fills that place.
    const std::vector<std::pair<std::wstring, double>> want{
        {KXANNOSIZE_LAYER, 200}, {KXANNOFL_LAYER, 200}, {KXANNOVARIOUS_LAYER, 1400},
        {KXRTSIGN_LAYER, 1700},  {KXRTSIGN_LAYER, 1800}};
    EXPECT_EQ(kept, want);
    // Each gap gives four points, so 0 to 3 belong to the first piece and 4 to 7 to the second.
    // The middle of a gap's first two points is where the cover crosses.
    ASSERT_EQ(gapPoints.size(), 8u);
    EXPECT_NEAR((gapPoints[0].x + gapPoints[1].x) / 2, 500, 1e-6) << "the first piece's gap first";
    EXPECT_NEAR((gapPoints[4].x + gapPoints[5].x) / 2, 1500, 1e-6);

    // With neither the route-symbol keep switch nor the succession option nothing is merged.
    duct::DuctOptions().keepRouteSymbols = false;
    // The lists still hold the last result here, so finding them empty shows that a refused merge
    // clears them.
    MergeRouteRunStates(a, b, copies, linePoints, gapPoints);
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(linePoints.empty());
    EXPECT_TRUE(gapPoints.empty());
    duct::DuctOptions().routeSuccession = true;
    MergeRouteRunStates(a, b, copies, linePoints, gapPoints);
    EXPECT_EQ(copies.size(), 5u) << "the succession option alone merges";
    EXPECT_EQ(gapPoints.size(), 8u);
}

}  // namespace
}  // namespace tarvo::testing
