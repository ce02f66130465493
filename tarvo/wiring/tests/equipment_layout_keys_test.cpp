// The layout keys of the standard-equipment drag: what each key held at a click changes.
#include "tarvo/wiring/equipment_layout_keys.h"

#include <gtest/gtest.h>

namespace tarvo::wiring {
namespace {

// A layout in ray mode whose rowDirection matches the first entry of dirs; fields not set here
// keep their defaults. Tests switch it to free mode by setting side to -1.
EquipmentLayout RayLayout()
{
    EquipmentLayout layout;
    layout.dirs = {14.036, 90, 300};
    layout.rowDirection = 14.036;
    return layout;
}

TEST(EquipmentLayoutKeys, ShiftBeforeControlBeforeAltBeforeTab)
{
    // The arguments are shift, control, alt and tab. Each call releases the strongest key of the
    // one before, so each line shows one key winning over all those after it.
    EXPECT_EQ(HeldEquipmentLayoutKey(true, true, true, true), EquipmentLayoutKey::Shift);
    EXPECT_EQ(HeldEquipmentLayoutKey(false, true, true, true), EquipmentLayoutKey::Control);
    EXPECT_EQ(HeldEquipmentLayoutKey(false, false, true, true), EquipmentLayoutKey::Alt);
    EXPECT_EQ(HeldEquipmentLayoutKey(false, false, false, true), EquipmentLayoutKey::Tab);
    EXPECT_EQ(HeldEquipmentLayoutKey(false, false, false, false), EquipmentLayoutKey::None);
}

TEST(EquipmentLayoutKeys, ShiftTurnsTheRowDirectionOrSwapsTheFreeAxis)
{
    EquipmentLayout ray = RayLayout();
    ray.rowDirection = 300;
    EXPECT_TRUE(ApplyEquipmentLayoutKey(ray, EquipmentLayoutKey::Shift));
    // Shift adds a quarter turn and wraps: 300 + 90 = 390, less 360 is 30. The result need not be
    // one of the entries in dirs.
    EXPECT_DOUBLE_EQ(ray.rowDirection, 30);
    EXPECT_FALSE(ray.rowsStale) << "the new direction alone makes the rows be collected again";

    EquipmentLayout free = RayLayout();
    free.side = -1;
    EXPECT_TRUE(ApplyEquipmentLayoutKey(free, EquipmentLayoutKey::Shift));
    EXPECT_EQ(free.rowAngle, 90);
    // In free mode the axis is kept in rowAngle and rowDirection does not signal the change, so
    // the flag has to ask for the rows to be collected again.
    EXPECT_TRUE(free.rowsStale);
    EXPECT_TRUE(ApplyEquipmentLayoutKey(free, EquipmentLayoutKey::Shift));
    EXPECT_EQ(free.rowAngle, 0);
}

TEST(EquipmentLayoutKeys, ControlStepsThroughTheDirectionsAndDoesNothingInFreeMode)
{
    EquipmentLayout ray = RayLayout();
    // The steps start from the first entry, so the third press wraps round to 14.036.
    for (const double expected : {90.0, 300.0, 14.036}) {
        EXPECT_TRUE(ApplyEquipmentLayoutKey(ray, EquipmentLayoutKey::Control));
        EXPECT_DOUBLE_EQ(ray.rowDirection, expected);
    }
    EquipmentLayout free = RayLayout();
    free.side = -1;
    free.rowDirection = 0;
    // The return value is true although none of the fields checked below changes, so true does not
    // mean that the layout is different.
    EXPECT_TRUE(ApplyEquipmentLayoutKey(free, EquipmentLayoutKey::Control)) << "asks again";
    EXPECT_EQ(free.dir, 0);
    EXPECT_DOUBLE_EQ(free.rowDirection, 0);
    EXPECT_EQ(free.rowAngle, 0);
    EXPECT_FALSE(free.rowsStale);
}

TEST(EquipmentLayoutKeys, AltSwitchesBetweenRowsAlongADirectionAndOneRowAlongAnAxis)
{
    EquipmentLayout layout = RayLayout();
    // Starting from 90 makes the reset of rowAngle to 0 visible.
    layout.rowAngle = 90;
    EXPECT_TRUE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::Alt));
    EXPECT_EQ(layout.side, -1);
    EXPECT_EQ(layout.rowAngle, 0);
    EXPECT_DOUBLE_EQ(layout.rowDirection, 0);
    EXPECT_TRUE(layout.rowsStale);
    // Cleared by hand, since otherwise the flag left by the first press would satisfy the check
    // after the second.
    layout.rowsStale = false;
    EXPECT_TRUE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::Alt));
    EXPECT_EQ(layout.side, 1);
    // Coming back to ray mode moves on from the first direction, 14.036, to the second, 90,
    // instead of restoring the one in use before.
    EXPECT_DOUBLE_EQ(layout.rowDirection, 90) << "the next direction is taken";
    EXPECT_TRUE(layout.rowsStale);
}

TEST(EquipmentLayoutKeys, TabStepsTheBendShapeInRayModeOnly)
{
    EquipmentLayout layout = RayLayout();
    layout.bendShape = 3;
    EXPECT_TRUE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::Tab));
    EXPECT_EQ(layout.bendShape, 0) << "after 2曲がり90 back to 直結";
    EXPECT_TRUE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::Tab));
    EXPECT_EQ(layout.bendShape, 1);
    // In free mode Tab reports false and leaves the shape at 1; the None key below reports false
    // as well.
    layout.side = -1;
    EXPECT_FALSE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::Tab));
    EXPECT_EQ(layout.bendShape, 1);
    EXPECT_FALSE(ApplyEquipmentLayoutKey(layout, EquipmentLayoutKey::None));
}

}  // namespace
}  // namespace tarvo::wiring
