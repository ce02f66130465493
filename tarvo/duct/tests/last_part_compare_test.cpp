// The comparison of the part a duct route continues from with the route being drawn.
#include "tarvo/duct/drag/last_part_compare.h"

#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Apart from the empty-list case, a test sets the route, builds one part and calls Compare. The
// outcome lands in two places: the result struct, and the palette members m_nLevelChangeFlag and
// m_dHalfHeightOffset, so both need checking when the comparison changes.
class LastPartCompareTest : public DuctPaletteDrawingTest {
protected:
    // A reference into the engine state, not a copy: the comparison gets no route argument, so the
    // tests steer it by writing here.
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    // A fitting at the origin, 400 x 300 at level 2500 unless attributes change it.
    host::ObjectId Part(std::vector<std::pair<std::wstring, std::wstring>> attributes = {},
                        const host::StringList& ductPara = {})
    {
        // The ends at (-200, 0) and (0, 200) make a right-angled fitting.
        const host::ObjectId id =
            duct->Fitting(L"RBL-C01", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}}, ductPara, 400, 300,
                          2500);
        // Written after the fitting is built, so a value given here replaces the default, as S401
        // does for the level 2500. EXPECT rather than ASSERT, because a function that returns a
        // value cannot use ASSERT.
        for (const auto& [key, value] : attributes)
            EXPECT_EQ(DuctCore_SetEntityAttr(id, key, value), 0);
        return id;
    }
    // A rectangular route 400 x 300 at level level, height reference 3 (bottom).
    void RectangularRoute(double level)
    {
        Route().RectangularShape = 1;
        Route().HeightReference = 3;
        Route().CurrentHeight = level;
        Route().PieceWidth = 400;
        Route().PieceDepth = 300;
        // The area is a field of its own, so it has to be set in step with width and depth.
        Route().PieceArea = 400 * 300;
    }
    void RoundRoute(double level, double diameter)
    {
        // Width, depth and area keep whatever an earlier rectangular setup left in them.
        Route().RectangularShape = 0;
        Route().HeightReference = 2;
        Route().CurrentHeight = level;
        Route().PieceDiameter = diameter;
    }
    DuctLastPartComparison Compare(host::ObjectId part, double heightIn = 0.0)
    {
        DuctLastPartComparison result;
        // height goes in as well as out: a test can seed it before the call, and the half-height
        // offset is worked out from it.
        result.height = heightIn;
        EXPECT_EQ(DuctCore_CompareWithLastPart(nullptr, {part}, &Palette(), result), 0);
        return result;
    }
};

TEST_F(LastPartCompareTest, ARoundPartWithoutS120TakesItsDiameterFromD1)
{
    RoundRoute(2500, 250);
    // With S120 at 0 the diameter can only come from the D1:250 entry, which equals the route's
    // 250, so no size change is reported.
    const auto result = Compare(Part({{L"S016", L"MARU"}, {L"S120", L"0"}}, {L"D1:250"}));
    EXPECT_EQ(result.rectangular, 0);
    EXPECT_EQ(result.diameter, 250.0);
    EXPECT_EQ(result.shapeChanged, 0);
    EXPECT_EQ(result.sizeChanged, 0);
    EXPECT_EQ(result.levelChanged, 0);
}

TEST_F(LastPartCompareTest, ARectangularRouteAfterARoundPartMovesByMinusHalfTheHeight)
{
    RectangularRoute(2500);
    // Set to 1 beforehand so that the 0 expected below shows the comparison cleared it.
    Palette().m_nLevelChangeFlag = 1;
    // The seeded height 300 gives the offset -300 / 2 = -150.
    const auto result = Compare(Part({{L"S016", L"MARU"}, {L"S120", L"200"}}), 300.0);
    EXPECT_EQ(result.shapeChanged, 1);
    EXPECT_EQ(result.partShape, 0);
    EXPECT_EQ(Palette().m_dHalfHeightOffset, -150.0);
    EXPECT_EQ(Palette().m_nLevelChangeFlag, 0);
    EXPECT_EQ(result.sizeChanged, 1);  // a rectangular route against a part without W or H
}

TEST_F(LastPartCompareTest, ARoundRouteAfterARectangularPartComparesItsCentre)
{
    struct Case {
        const char* what;
        double routeLevel;
        int levelChanged;
    };
    // The part's bottom is at 2500 and it is 300 high, so its centre is 2500 + 300 / 2 = 2650. A
    // round route at 2650 is level with it; one at 2500 is 150 off.
    for (const Case c : {Case{"route at the part's centre", 2650, 0},
                         Case{"route at the part's bottom", 2500, 1}}) {
        SCOPED_TRACE(c.what);
        RoundRoute(c.routeLevel, 200);
        // An arbitrary value no calculation here would give, so finding it again proves the offset
        // was not written.
        Palette().m_dHalfHeightOffset = 7.0;
        const auto result = Compare(Part());
        EXPECT_EQ(result.shapeChanged, 1);
        EXPECT_EQ(result.partShape, 1);
        EXPECT_EQ(result.rectangular, 1);
        EXPECT_EQ(result.area, 400.0 * 300.0);
        EXPECT_EQ(result.levelChanged, c.levelChanged);
        EXPECT_EQ(Palette().m_dHalfHeightOffset, 7.0);  // the part was not turned in 3D
    }
}

TEST_F(LastPartCompareTest, SameShapesCompareLevelsSlopesAndSizes)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        int reference;
        int levelChanged, tooClose, tooShort, slopeSign, sizeChanged;
    };
    // Differences are taken against a route at 2500 with a section 300 high. 2300 is 200 away,
    // less than 300, so tooClose is set; 2000 is 500 away, so tooShort is set instead. With a
    // slope in S402 the same 2000 is no level change, only a slope sign. For the top reference,
    // 2600 + 200 and 2500 + 300 both give 2800, so only the size differs.
    const Case cases[] = {
        {"same level and size", {}, 3, 0, 0, 0, 0, 0},
        {"200 lower: closer than the section height", {{L"S401", L"2300"}}, 3, 1, 1, 0, 0, 0},
        {"500 lower: no room for two elbows", {{L"S401", L"2000"}}, 3, 1, 0, 1, 0, 0},
        {"sloped downwards", {{L"S401", L"2000"}, {L"S402", L"-0.5"}}, 3, 0, 0, 0, -1, 0},
        {"tops aligned with a top reference", {{L"S122", L"200"}, {L"S401", L"2600"}}, 1, 0, 0, 0,
         0, 1},
        {"wider", {{L"S121", L"500"}}, 3, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The route outlives each pass of the loop, so it is set anew; the reference is written
        // after it because RectangularRoute puts 3 there.
        RectangularRoute(2500);
        Route().HeightReference = c.reference;
        const auto result = Compare(Part(c.attributes));
        EXPECT_EQ(result.shapeChanged, 0);
        EXPECT_EQ(result.levelChanged, c.levelChanged);
        EXPECT_EQ(result.tooClose, c.tooClose);
        EXPECT_EQ(result.tooShort, c.tooShort);
        EXPECT_EQ(result.slopeSign, c.slopeSign);
        EXPECT_EQ(result.sizeChanged, c.sizeChanged);
    }
}

TEST_F(LastPartCompareTest, APieceTurnedIn3DHoldsTheLevel)
{
    RectangularRoute(2500);
    // The piece lies 500 below the route, a gap that counts as a level change for a part that is
    // not turned.
    const host::ObjectId piece = duct->DuctPiece(L"RT-D09", {0, 0, 0}, {1000, 0, 0}, 400, 300, 2000);
    duct->TurnIn3D(piece);
    Palette().m_nLevelChangeFlag = 1;
    const auto result = Compare(piece);
    EXPECT_EQ(result.levelChanged, 0);
    EXPECT_EQ(result.slopeSign, 0);
    EXPECT_EQ(Palette().m_nLevelChangeFlag, 0);
}

TEST_F(LastPartCompareTest, AnEmptyListChangesNothing)
{
    RectangularRoute(2500);
    Palette().m_nLevelChangeFlag = 1;
    DuctLastPartComparison result;
    EXPECT_EQ(DuctCore_CompareWithLastPart(nullptr, {}, &Palette(), result), 0);
    // The flag stays at 1 here, whereas a comparison with a real part clears it in the tests
    // above.
    EXPECT_EQ(Palette().m_nLevelChangeFlag, 1);
    EXPECT_EQ(result.shapeChanged, 0);
}

}  // namespace
}  // namespace tarvo::testing
