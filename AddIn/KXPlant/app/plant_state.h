// What the facility add-in keeps from its load to its unload: the editor and database reactors,
// the entity context menu, the search number of the last hand-over file and the blink window.
// One set per loaded module; main thread only.
#pragma once

#include <memory>

class CFMEditorReactor;
class CFMDatabaseReactor;
class CFMEntityContext;
class CBlinkDlg;

namespace kxplant {

struct ModuleState {
    ModuleState();
    ~ModuleState();
    std::unique_ptr<CFMEntityContext> contextMenu;
    std::unique_ptr<CFMEditorReactor> editorReactor;
    std::unique_ptr<CFMDatabaseReactor> databaseReactor;  // from the first drawing load
    int searchNumber = 0;  // module-wide: replaced by each hand-over file, kept after a search
    std::unique_ptr<CBlinkDlg> blink;  // made by the first search that made a mark
};

ModuleState& PlantState();

// Takes down what the load set up, in the unload's order, and forgets the rest.
void ResetPlantState();

}  // namespace kxplant
