#include "AddIn/KXPlant/app/plant_state.h"

#include "AddIn/KXPlant/app/copy_reactors.h"
#include "AddIn/KXPlant/link/blink_window.h"
#include "AddIn/KXPlant/link/entity_context.h"

namespace kxplant {

ModuleState::ModuleState() = default;
ModuleState::~ModuleState() = default;

ModuleState& PlantState()
{
    static ModuleState state;
    return state;
}

void ResetPlantState()
{
    ModuleState& state = PlantState();
    state.blink.reset();
    state.contextMenu.reset();
    state.editorReactor.reset();
    state.databaseReactor.reset();
    state.searchNumber = 0;
}

}  // namespace kxplant
