// What the variable-part dimension dialog reads of the plug-in and asks it to do: the part being
// edited, the parametric-editing mode, the kind of part chosen in the preview pane, the settings
// and the current project's floors, and the few steps that belong to the engines above (the floor
// level, a tower link, the model-number editor, the edit and nozzle state). The shell fills it at
// load; until then the dialog sees a new part, no project and no editor. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/geometry_px.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Canvas;
}

namespace tarvo::ui::variablepart {

struct VariablePartEnvironment {
    host::ObjectId editedPart;  // null when a new part is placed
    int editedView = 0;         // 1 to 6 (平面 底面 右面 左面 正面 背面) of the edited part
    int paramEditMode = 0;      // 1 model editing offered; 2 adding, 3 modifying a model line
    bool airOutlet = false;
    bool sideAirOutlet = false;
    bool sleevePart = false;
    bool customerVariant = false;  // CUSTOMNAME "RVM"
    int realDigits = 8;            // 0: heights as whole numbers
    std::wstring systemFolder;     // 環境設定/ｼｽﾃﾑ
    std::wstring standardPartsFolder;
    std::wstring projectName;  // empty: no floors
    host::StringList floorNames;
    host::StringList floorHeights;  // storey heights, one per floor
    std::wstring currentFloor;      // the drawing's floor
};

struct VariablePartHooks {
    std::function<VariablePartEnvironment()> environment;
    // The level (mm) of the floor named floor among the project's floors and storey heights.
    std::function<double(const std::wstring& floor, const host::StringList& names,
                         const host::StringList& heights)>
        floorLevel;
    // The edited part's tower link (its first KX_TOWER handle) is set.
    std::function<bool(host::ObjectId part)> linkedToTower;
    // Runs the model-number editor on the part's pattern file with the editing folder; 1 for OK.
    std::function<int(const std::wstring& partName, const std::wstring& patternFile,
                      const std::wstring& editingFolder)>
        editModels;
    // Cancel: the keep flag set by the double-click is cleared, else the edited part forgotten.
    std::function<void()> cancelEdit;
    // The nozzle request: cleared at loading; at OK the arrangement asked for and its number.
    std::function<void(bool place, const std::wstring& number)> setNozzleRequest;
    // The picture standing beside the part drawing, drawn into rect when the settings show
    // pictures; false when nothing was drawn (the drawing itself is shown then).
    std::function<bool(const std::wstring& drawing, const host::RectPx& rect, host::Canvas& canvas)>
        drawPreviewImage;
};

// The shell's hooks; hooks left empty answer as for a new part without a project.
void SetVariablePartHooks(VariablePartHooks hooks);
const VariablePartHooks& CurrentVariablePartHooks();
VariablePartEnvironment CurrentVariablePartEnvironment();

}  // namespace tarvo::ui::variablepart
