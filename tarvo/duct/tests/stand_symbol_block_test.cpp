// The stand symbol block: its name, outline, pattern, hidden copy, connection and snap points,
// the reference handed back, and no definition left behind when it is dropped or not made.
#include "tarvo/duct/preview/stand_symbol_block.h"

#include "kxcomn/data/layer_names.h"
#include "stand_symbol_test_values.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/preview/preview_pieces.h"
#include "tarvo/duct/piece/stand_symbol_support.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Reference = std::unique_ptr<host::BlockReference>;

// Drives DuctCore_MakeStandBlock and checks both of its products: the block reference handed back
// and the block definition that holds the drawn entities. Most tests go through Make, which builds
// a stand, reads its definition into a list of plain entities and lets the reference go; the tests
// then filter that list by kind or layer. OnLayer works on the definition read last, so its
// results have to be taken before the next Make. The last test works on the references themselves
// and follows the number of definitions in the drawing.
class StandSymbolBlock : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves just that function, so without the macro this
        // one would carry on with a half-built drawing.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("");
    }

    // The insertion point is fixed at (500, 700), yet the coordinates the tests expect lie around
    // (0, 0), because they are read from the definition and not from the placed reference.
    std::vector<DrawnEntity> Make(int rectangular, int pattern, int arcFlag, int patternFlag,
                                  double size, double height)
    {
        Reference reference;
        // EXPECT and not ASSERT: a fatal assertion needs a void function, and this one returns a
        // list.
        EXPECT_EQ(DuctCore_MakeStandBlock(reference, rectangular, pattern, arcFlag,
                                          Point3d(500, 700, 0), 0.0, patternFlag, size, height),
                  0);
        // A failed call has already been reported above; the empty list lets the test go on to its
        // own count checks instead of dereferencing null.
        if (!reference)
            return {};
        made = reference->BlockRecordId();
        return DefinitionOf(*reference);
    }

    host::ObjectId made;
};

TEST_F(StandSymbolBlock, ReferenceAtThePointUnturnedUnderAFreshNamePerCall)
{
    Reference first, second;
    ASSERT_EQ(DuctCore_MakeStandBlock(first, 1, 0, 0, Point3d(500, 700, 0), 0.0, 0, 400, 300), 0);
    // Same shape and sizes as the first call while the first reference is still held, so a
    // definition shared between equal stands would show up as equal names.
    ASSERT_EQ(DuctCore_MakeStandBlock(second, 1, 0, 0, Point3d(), 0.0, 0, 400, 300), 0);
    EXPECT_TRUE(Near(first->Position(), 500, 700));
    EXPECT_DOUBLE_EQ(first->RotationRad(), 0.0);
    // The scale stays 1 because a stand's size is drawn into its definition, never applied by
    // stretching the reference.
    EXPECT_DOUBLE_EQ(first->ScaleFactors().sx, 1.0);
    EXPECT_DOUBLE_EQ(first->ScaleFactors().sy, 1.0);
    EXPECT_DOUBLE_EQ(first->ScaleFactors().sz, 1.0);
    EXPECT_TRUE(IsCounterName(NameOf(*first), L"RBS"));
    EXPECT_TRUE(IsCounterName(NameOf(*second), L"RBS"));
    EXPECT_NE(NameOf(*first), NameOf(*second));
    // The reference is the caller's to add: it is in no drawing yet.
    EXPECT_TRUE(first->Id().IsNull());
}

TEST_F(StandSymbolBlock, WithoutStandSnapOnlyTheTwoConnectionPoints)
{
    // Both outlines have to give the same two points. They lie on top of each other at the origin,
    // so the count is what tells two from one.
    for (const int rectangular : {1, 0}) {
        SCOPED_TRACE(rectangular);
        const auto points = OfKind(Make(rectangular, 0, 0, 0, 400, 300), DrawnEntity::Kind::Point);
        ASSERT_EQ(points.size(), 2u);
        for (const DrawnEntity& p : points) {
            EXPECT_EQ(p.layer, KXCONECT_LAYER);
            EXPECT_TRUE(Near(p.a, 0, 0));
            EXPECT_EQ(p.lineWeight, host::LineWeight::W000);
        }
    }
}

TEST_F(StandSymbolBlock, StandSnapAddsFourPointsOnTheSidesOrQuadrants)
{
    // The snap setting has to be in place before Make runs, since the points are drawn while the
    // definition is built.
    UseSettingsText("", "STAND_SNAP=ON");
    struct Case {
        const char* what;
        int rectangular;
        std::vector<Point3d> expected;  // in the order the block holds them
    };
    // The rectangle's points lie at half its sides, 400 / 2 = 200 and 300 / 2 = 150. The circle's
    // lie at the full size value, 150, from the centre: here the size acts as a radius.
    const Case cases[] = {
        {"rectangle 400 x 300: middles of top, left, bottom, right",
         1,
         {{0, 150, 0}, {-200, 0, 0}, {0, -150, 0}, {200, 0, 0}}},
        {"circle of size 150: at 90, 180, 270 and 0 degrees",
         0,
         {{0, 150, 0}, {-150, 0, 0}, {0, -150, 0}, {150, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pattern flag is 1 so that the given sizes are used. The height of 300 is passed for
        // the circle too and must not move its points.
        const std::vector<DrawnEntity> drawn =
            Make(c.rectangular, 0, 0, 1, c.rectangular != 0 ? 400 : 150, 300);
        std::vector<DrawnEntity> snaps;
        // Connection points are of the same entity kind, so the layer is what separates the snap
        // points from them.
        for (const DrawnEntity& e : OfKind(drawn, DrawnEntity::Kind::Point))
            if (e.layer == KXSNAP_LAYER)
                snaps.push_back(e);
        // Two connection points plus four snap points.
        EXPECT_EQ(CountKind(drawn, DrawnEntity::Kind::Point), 6u);
        // Fatal, because the loop below indexes the expected list by the position of each snap
        // point.
        ASSERT_EQ(snaps.size(), c.expected.size());
        // Compared by position, so the order top, left, bottom, right, counterclockwise from 90
        // degrees, is part of what is checked.
        for (std::size_t i = 0; i < snaps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(snaps[i].a, c.expected[i]));
            EXPECT_EQ(snaps[i].lineWeight, host::LineWeight::W000);
        }
    }
}

TEST_F(StandSymbolBlock, RoundArcFlagLeavesAThirtyDegreeGapAboutZero)
{
    // The pattern type without lines keeps the definition down to the outline, its hidden copy and
    // the points.
    const std::vector<DrawnEntity> withArc = Make(0, kNoStandPattern, 1, 0, 120, 0);
    const auto arcs = OfKind(withArc, DrawnEntity::Kind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // Arcs run counterclockwise, so 15 to 345 covers 330 degrees and leaves open the 30 degrees
    // centred on 0.
    EXPECT_NEAR(arcs[0].startDeg, 15.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 345.0, 1e-9);
    // At symbol size the circle has radius 80 whatever the size given.
    EXPECT_NEAR(arcs[0].radius, 80.0, 1e-9);
    EXPECT_EQ(arcs[0].lineWeight, host::LineWeight::W005);
    // The hidden copy is a full circle on the hide layer.
    const auto circles = OfKind(withArc, DrawnEntity::Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].layer, KXHIDE_LAYER);
    EXPECT_EQ(circles[0].props, Props::ByLayer);

    const std::vector<DrawnEntity> without = Make(0, kNoStandPattern, 0, 0, 120, 0);
    EXPECT_EQ(CountKind(without, DrawnEntity::Kind::Arc), 0u);
    // Without the flag the visible outline is a full circle as well, which together with the
    // hidden copy makes two.
    EXPECT_EQ(CountKind(without, DrawnEntity::Kind::Circle), 2u);
}

TEST_F(StandSymbolBlock, PatternFlagDrawsAtDutySizeWithTheFrameAndThinnestLines)
{
    // Type 0: both diagonals.
    const std::vector<DrawnEntity> drawn = Make(1, 0, 0, 1, 400, 300);
    // Taken now, because the later Make points OnLayer at another definition.
    const std::vector<DrawnEntity> visible = OnLayer(L"0");
    // Outline, frame 25 further out, two diagonals.
    ASSERT_EQ(OfKind(visible, DrawnEntity::Kind::Line).size(), 10u);
    // The outline is 400 / 2 = 200 by 300 / 2 = 150. The frame adds 25 on each side: 200 + 25 =
    // 225 and 150 + 25 = 175.
    for (const auto& [x1, y1, x2, y2] :
         std::vector<std::array<double, 4>>{{-200, 150, 200, 150},
                                            {-200, 150, -200, -150},
                                            {200, 150, 200, -150},
                                            {-200, -150, 200, -150},
                                            {-225, 175, 225, 175},
                                            {-225, -175, 225, -175},
                                            {-200, -150, 200, 150},
                                            {-200, 150, 200, -150}}) {
        SCOPED_TRACE(x1);
        EXPECT_TRUE(HasLine(visible, x1, y1, x2, y2));
    }
    for (const DrawnEntity& e : visible)
        EXPECT_EQ(e.lineWeight, host::LineWeight::W000);
    const auto hidden = OnLayer(KXHIDE_LAYER);
    // Four lines mean that the hidden copy repeats the outline alone, without frame or diagonals.
    ASSERT_EQ(hidden.size(), 4u);
    EXPECT_TRUE(HasLine(hidden, -200, 150, 200, 150));
    EXPECT_TRUE(HasLine(hidden, 200, -150, -200, -150));

    // Without the flag the outline keeps 0.05 mm and has no frame.
    const std::vector<DrawnEntity> plain = Make(1, kNoStandPattern, 0, 0, 400, 300);
    const auto plainVisible = OnLayer(L"0");
    EXPECT_EQ(plainVisible.size(), 4u);
    for (const DrawnEntity& e : plainVisible)
        EXPECT_EQ(e.lineWeight, host::LineWeight::W005);
    // The first list is a copy and outlives the second Make. Ten visible lines, four hidden ones
    // and two connection points account for everything in that definition.
    EXPECT_EQ(drawn.size(), 10u + 4u + 2u);
}

TEST_F(StandSymbolBlock, NoDefinitionStaysWhenItIsNotMadeOrDropped)
{
    const std::size_t before = Definitions();
    Reference reference;
    // Taking away the working database is how the test makes the call fail. It is put back before
    // the checks, so that a failing check cannot leave later code without one.
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(DuctCore_MakeStandBlock(reference, 1, 0, 0, Point3d(), 0.0, 0, 400, 300), -1);
    host::SetWorkingDatabase(&Db());
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(Definitions(), before);

    // A stand made and then dropped unadded takes its definition with it.
    ASSERT_EQ(DuctCore_MakeStandBlock(reference, 0, 0, 0, Point3d(), 0.0, 0, 100, 0), 0);
    // The definition enters the drawing as soon as the reference is made, before the reference
    // itself is added anywhere.
    EXPECT_EQ(Definitions(), before + 1);
    // DropPreviewPiece takes a pointer to the base entity, so ownership moves over first.
    std::unique_ptr<host::Entity> piece = std::move(reference);
    tarvo::duct::DropPreviewPiece(piece);
    EXPECT_EQ(Definitions(), before);

    // So does one the drawing refuses to take.
    ASSERT_EQ(DuctCore_MakeStandBlock(reference, 1, 0, 0, Point3d(), 0.0, 0, 100, 100), 0);
    // Removed after the stand is made, since making it would fail too. The reference is moved into
    // the call, so AddSymbolToModelSpace is the last one able to remove the definition when the
    // adding fails.
    host::SetWorkingDatabase(nullptr);
    const host::ObjectId added = tarvo::duct::preview::AddSymbolToModelSpace(std::move(reference));
    host::SetWorkingDatabase(&Db());
    EXPECT_TRUE(added.IsNull());
    EXPECT_EQ(Definitions(), before);
}

}  // namespace
}  // namespace tarvo::testing
