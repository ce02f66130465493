/*
 * Compares the drawing frame's project and floor with the texts remembered in the module's state,
 * which the forms share, and changes the selector only where they differ. The project comes first,
 * because a reload refills the list in which the floor is then looked up.
 */
#include "AddIn/Steel3D/floor_selector.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/ui/combo_box.h"

namespace steel3d {

namespace {

void RecomputeLevels(FloorForm& form)
{
    if (form.recomputeLevels)
        form.recomputeLevels();
}

void ReloadFloors(FloorForm& form)
{
    Steel3D_ReadProjectFloors(form.project, form.floorNames, form.storeyHeights);
    host::ComboBox& selector = *form.floorSelector;
    selector.ResetContent();
    for (const std::wstring& floor : form.floorNames)
        selector.AddString(floor);
    // An empty project leaves the selector without a selection, but the levels are still
    // recomputed.
    if (selector.Count() > 0)
        selector.SetSelection(0);
    RecomputeLevels(form);
}

}  // namespace

void RefreshFloors(FloorForm& form, bool elMode)
{
    if (!elMode || form.floorSelector == nullptr)
        return;
    const host::ObjectId frame = Steel3D_FindFrameBlock();
    if (frame.IsNull())
        return;
    SteelState& state = Steel3D_State();
    form.project = Steel3D_GetDrawingProject(frame);
    if (form.project != state.lastProject) {
        state.lastProject = form.project;
        ReloadFloors(form);
    }
    std::wstring floor;
    (void)Steel3D_GetDrawingFloor(&floor, nullptr);  // no record: an empty floor text
    if (floor == state.lastFloor)
        return;
    // A floor the selector lacks is not looked for again until the frame names another one.
    state.lastFloor = floor;
    // The search covers the whole list from the top and accepts an entry that merely begins with
    // the floor text.
    const int found = form.floorSelector->FindString(-1, floor);
    if (found < 0)
        return;
    form.floorSelector->SetSelection(found);
    RecomputeLevels(form);
}

}  // namespace steel3d
