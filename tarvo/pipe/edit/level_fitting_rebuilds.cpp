// The slots of the level-change fitting rebuilds.
#include "tarvo/pipe/edit/level_fitting_rebuilds.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

// Holds one process-wide table of rebuild functions, which SetLevelRebuilds replaces as a whole
// and LevelRebuilds hands out by reference. The table is built on first use, so it can be filled
// while other static objects are still being set up.
tarvo::pipe::LevelFittingRebuilds& RebuildSlots()
{
    static tarvo::pipe::LevelFittingRebuilds slots;
    return slots;
}

// The lambda runs when the declaration is queried, so it reports the slot as it is then, not as it
// was at load.
const tarvo::StandInDeclaration kRebuildLevelElbowsSlot{
    tarvo::StandInKind::Registry, "CPipeRoot::RebuildLevelElbows",
    tarvo::owner::kPipeHeightChange, [] { return RebuildSlots().rebuildLevelElbows != nullptr; }};
const tarvo::StandInDeclaration kRestoreFlatElbowSlot{
    tarvo::StandInKind::Registry, "CPipeRoot::RestoreFlatElbow", tarvo::owner::kPipeHeightChange,
    [] { return RebuildSlots().restoreFlatElbow != nullptr; }};
const tarvo::StandInDeclaration kRebuildLevelTeeSlot{
    tarvo::StandInKind::Registry, "CPipeRoot::RebuildLevelTee", tarvo::owner::kPipeHeightChange,
    [] { return RebuildSlots().rebuildLevelTee != nullptr; }};

}  // namespace

namespace tarvo::pipe {

const LevelFittingRebuilds& LevelRebuilds()
{
    return RebuildSlots();
}

void SetLevelRebuilds(const LevelFittingRebuilds& rebuilds)
{
    RebuildSlots() = rebuilds;
}

}  // namespace tarvo::pipe
