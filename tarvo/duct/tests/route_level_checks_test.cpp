// The level checks of the duct route being drawn, on the engine's route record.
#include "tarvo/duct/drag/route_level_checks.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Sets the engine's shared route record to a known state and compares what the level checks answer
// with values worked out by hand. Draw fills in the shape, the current level of 3000, the section
// heights and the previous run, and each test then adds the field it needs, such as the height
// reference or the leg depths. The record belongs to the engine and not to the fixture, so a row
// must set the fields it depends on before it calls a check.
class RouteLevelChecksTest : public TarvoTest {
protected:
    duct::DuctRouteState& Route() { return duct::DuctEngine().route; }
    // A route at level 3000 whose section height is depth (rectangular when depth > 0).
    void Draw(int rectangular, double depth, double previousLevel = 0.0, double previousDepth = 0.0)
    {
        Route().RectangularShape = rectangular;
        Route().CurrentHeight = 3000.0;
        Route().PieceDepth = depth;
        Route().PreviousHeight = previousLevel;
        Route().LastDepth = previousDepth;
    }
};

TEST_F(RouteLevelChecksTest, LevelsAreComparedWhereShapesAndTheHeightReferenceAlignThem)
{
    struct Case {
        const char* what;
        int routeRectangular;
        int reference;
        int partRectangular;
        double partHeight;
        double partLevel;
        int differs;
    };
    // A rectangular level is the bottom of the section and a round one is the centre. With
    // reference 1 the tops are compared: 3000 + 300 and 2900 + 400 are both 3300. With reference 2
    // the centres are: 3000 + 150 and 2950 + 200 are both 3150. With reference 3 the bottoms are.
    // A round route at 3000 meets a 400 high part at 2800, whose centre is 3000.
    for (const Case c : {
             Case{"tops aligned", 1, 1, 1, 400, 2900, 0},
             Case{"bottoms aligned with a top reference", 1, 1, 1, 400, 3000, 1},
             Case{"centres aligned", 1, 2, 1, 400, 2950, 0},
             Case{"centres apart", 1, 2, 1, 400, 3000, 1},
             Case{"bottoms with another reference", 1, 3, 1, 400, 3000, 0},
             Case{"a round part's centre half the previous depth above", 1, 1, 0, 0, 3150, 0},
             Case{"a round part at the route's bottom", 1, 1, 0, 0, 3000, 1},
             Case{"a rectangular part's centre at a round route's level", 0, 2, 1, 400, 2800, 0},
             Case{"a rectangular part's bottom at a round route's level", 0, 2, 1, 400, 3000, 1},
             Case{"both round, same level", 0, 2, 0, 0, 3000, 0},
             Case{"both round, apart", 0, 2, 0, 0, 3001, 1},
         }) {
        SCOPED_TRACE(c.what);
        // The piece depth and the previous depth are both 300, so the route's centre lies at 3150
        // by either of them.
        Draw(c.routeRectangular, 300, 0, 300);
        Route().HeightReference = c.reference;
        EXPECT_EQ(DuctCore_LevelDiffers(c.partRectangular, c.partHeight, c.partLevel), c.differs);
    }
}

TEST_F(RouteLevelChecksTest, ALevelChangeNeedsTheSectionHeightAndRoomForTwoElbows)
{
    struct Case {
        const char* what;
        bool rvm;
        double depth;
        double previousLevel;
        double previousDepth;
        double newLevel;
        int tooClose;
        int tooShort;
    };
    // Depth 300: elbow radius 200, so two elbows need 2 x (200 + 150) = 700.
    for (const Case c : {
             // The distance from 3000 decides. A change of 200 is under the 300 section and raises
             // tooClose, 500 clears that but is under 700 and raises tooShort, and 800 raises
             // neither. The first row is also under 700, yet tooShort stays 0, so tooClose takes
             // precedence.
             Case{"less than the section height", false, 300, 0, 0, 2800, 1, 0},
             Case{"less than two elbows", false, 300, 0, 0, 2500, 0, 1},
             Case{"room enough", false, 300, 0, 0, 2200, 0, 0},
             Case{"upward as downward", false, 300, 0, 0, 3500, 0, 1},
             Case{"RVM, same depths", true, 300, 2000, 300, 2800, 1, 0},
             Case{"RVM, same depths, short", true, 300, 2000, 300, 2500, 0, 1},
             Case{"RVM, deeper: previous bottom inside the section", true, 400, 3200, 300, 2000, 1,
                  0},
             Case{"RVM, deeper, below the previous run: short", true, 400, 2000, 300, 2500, 0, 1},
             Case{"RVM, deeper, room enough", true, 400, 2000, 300, 2000, 0, 0},
             Case{"RVM, shallower: route inside the previous section", true, 200, 2900, 400, 2000,
                  1, 0},
         }) {
        SCOPED_TRACE(c.what);
        // Set in every row, because the setting would otherwise carry over from the row before. In
        // the deeper row with previous level 3200, that level lies within 3000 to 3400, which
        // raises tooClose even though the new level is 1000 away.
        Settings().rvmCustomer = c.rvm;
        Draw(1, c.depth, c.previousLevel, c.previousDepth);
        int tooClose = 0;
        int tooShort = 0;
        DuctCore_CheckLevelChange(c.newLevel, tooClose, tooShort);
        EXPECT_EQ(tooClose, c.tooClose);
        EXPECT_EQ(tooShort, c.tooShort);
    }
}

TEST_F(RouteLevelChecksTest, TheLevelChangeCheckOnlyRaisesFlagsAndLeavesARoundRouteAlone)
{
    Draw(0, 300);
    int tooClose = 0;
    int tooShort = 0;
    // A change of 100 would be too close for a rectangular section of 300, but a round route
    // raises no flag.
    DuctCore_CheckLevelChange(2900, tooClose, tooShort);
    EXPECT_EQ(tooClose, 0);
    EXPECT_EQ(tooShort, 0);
    Draw(1, 300);
    // Both flags go in raised and a change of 2000 leaves them so. A caller must set them to 0
    // before the first check, and can gather the result of several checks in the same pair.
    tooClose = 1;
    tooShort = 1;
    DuctCore_CheckLevelChange(1000, tooClose, tooShort);  // room enough
    EXPECT_EQ(tooClose, 1) << "never cleared";
    EXPECT_EQ(tooShort, 1);
}

TEST_F(RouteLevelChecksTest, TheLegDirectionChoosesWhichLegHeightCounts)
{
    const host::Point3d centre{0, 0, 0};
    const host::Point3d ignored{123, 456, 0};
    const host::Point3d east{1000, 0, 0};  // direction 0
    struct Case {
        const char* what;
        int flag;
        double x;
        double firstLegDepth;
        double fourthLegDepth;
        int result;
    };
    for (const Case c : {
             // With the reference direction at 0, x = 0 stands for 180, -90 for 90 and 90 for 270.
             // Inside, the first leg counts and the result is 1 when its depth equals the route's
             // 300. Outside, the fourth leg counts and the sense turns round: the result is 1 when
             // its depth differs.
             Case{"180, middle: the first leg is equal", 0, 0, 300, 999, 1},
             Case{"180, middle: the first leg differs", 1, 0, 250, 300, 0},
             Case{"90 with flag 0 is outside: the fourth differs", 0, -90, 300, 250, 1},
             Case{"90 with flag 1 is inside", 1, -90, 300, 250, 1},
             Case{"90 with flag 1, first differs", 1, -90.4, 250, 300, 0},
             Case{"270 with flag 0 is inside", 0, 90, 250, 250, 0},
             Case{"270 with flag 1 is outside: the fourth equal", 1, 90, 250, 300, 0},
             Case{"360 becomes 0, outside", 0, 180, 300, 250, 1},
         }) {
        SCOPED_TRACE(c.what);
        Draw(1, 300);
        // The first and fourth entries are the two that can decide. The others are 0, which never
        // equals the route depth of 300.
        Route().LegDepths = {c.firstLegDepth, 0, 0, c.fourthLegDepth, 0};
        EXPECT_EQ(DuctCore_CheckLegHeight(c.flag, c.x, centre, ignored, ignored, east), c.result);
    }
}

}  // namespace
}  // namespace tarvo::testing
