// The connection points' rows in the wizard: the working rows the page shows and edits, and the
// registered rows with one flag per point, of which only the flagged reach the part table. The
// point step seeds and grows them at its entry and adds, removes and registers rows as the user
// works.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

namespace kxup {

// Every working row becomes a registered row with its flag set.
void SeedRegisteredRows(UserPartsWizardState& state);
// For each point found beyond the working rows: a working row of the defaults and, while the
// registered rows are fewer, an unregistered row of blanks (so every point has both).
void GrowPointRows(UserPartsWizardState& state, int pointsFound, int workingCount,
                   int registeredCount);
// The current point kept inside the points found (0 with none) and its working values shown.
// The first point's working values come back from its registered row when it is flagged.
void LoadCurrentPoint(UserPartsWizardState& state, int pointsFound);

// A row for a new point: its registered values while the current number is below the
// registered count taken at entry and flagged, else the defaults with a blank unregistered row.
// The current number then grows by one. withIds: the id and position are already recorded;
// otherwise they are appended first.
void AddPointRow(UserPartsWizardState& state, bool withIds, host::ObjectId id,
                 const host::Point3d& position);
// Takes entry index out of the ids, positions, working rows, flags and registered rows, each
// only when the index lies within it.
void RemovePointRow(UserPartsWizardState& state, std::size_t index);
// The current point's flag set and its working values copied into its registered row.
void RegisterPointRow(UserPartsWizardState& state);

}  // namespace kxup
