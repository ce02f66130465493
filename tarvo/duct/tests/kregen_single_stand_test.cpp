// The single-line riser settings read from the main settings file.
#include "tarvo/flexduct/kduct/kregen_single_stand.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class KRegenSingleStand : public TarvoTest {};

TEST_F(KRegenSingleStand, TheOptionsSetTheSwitchAndTheSize)
{
    struct Row {
        const char* options;
        int switchBefore;
        int sizeBefore;
        int switchAfter;
        int sizeAfter;
    };
    const Row rows[] = {
        {"KPIPE_SINGLE_STAND=ON\nKPIPE_SINGLE_STAND_SIZE=90", 0, 140, 1, 90},
        {"KPIPE_SINGLE_STAND=on\nKPIPE_SINGLE_STAND_SIZE=250", 0, 140, 1, 250},
        {"KPIPE_SINGLE_STAND=OFF\nKPIPE_SINGLE_STAND_SIZE=140", 0, 75, 0, 140},
        // Never turned off here.
        {"KPIPE_SINGLE_STAND=OFF\nKPIPE_SINGLE_STAND_SIZE=140", 1, 75, 1, 140},
        {"KPIPE_SINGLE_STAND=OFF\nKPIPE_SINGLE_STAND_SIZE=0", 0, 75, 0, 140},
        {"KPIPE_SINGLE_STAND_SIZE=-5", 0, 75, 0, 140},
        {"KPIPE_SINGLE_STAND_SIZE=abc", 0, 75, 0, 140},
        {"KPIPE_SINGLE_STAND_SIZE=120mm", 0, 75, 0, 120},
        // Missing keys leave both values.
        {"", 1, 75, 1, 75},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.options);
        UseSettingsText("", row.options);
        duct::flex::KDuctEngine().singleStandSwitch = row.switchBefore;
        duct::flex::KDuctEngine().singleStandSize = row.sizeBefore;
        duct::flex::LoadSingleStandSettings();
        EXPECT_EQ(SingleStandSwitch(), row.switchAfter);
        EXPECT_EQ(SingleStandSize(), row.sizeAfter);
    }
}

TEST_F(KRegenSingleStand, AResetEngineHasTheSwitchOffAndTheDefaultSize)
{
    duct::flex::KDuctEngine().singleStandSwitch = 1;
    duct::flex::KDuctEngine().singleStandSize = 60;
    duct::flex::ResetKDuctEngineState();
    EXPECT_EQ(SingleStandSwitch(), 0);
    EXPECT_EQ(SingleStandSize(), 140);
}

}  // namespace
}  // namespace tarvo::testing
