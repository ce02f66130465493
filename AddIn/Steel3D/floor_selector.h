// A form's floor selector kept in line with the drawing frame's project and floor: reloaded
// when the frame names another project, reselected when it names another floor, and left alone
// otherwise, so that a floor chosen by hand stays chosen.
#pragma once

#include "host/base/text.h"

#include <functional>
#include <string>

namespace host {
class ComboBox;
}

namespace steel3d {

// What a form shows of the project's floors. The form owns the lists; a refresh rebuilds them.
struct FloorForm {
    host::ComboBox* floorSelector = nullptr;
    std::wstring project;  // the frame's project text, as last read
    host::StringList floorNames{};
    host::StringList storeyHeights{};         // parallel to floorNames
    std::function<void()> recomputeLevels{};  // the form's shown elevations; may be empty
};

// Outside EL mode, without a selector or without a frame nothing changes. Otherwise the frame's
// project is stored as the form's; when it differs from the module's last project the floors are
// reloaded into the form and the selector (first entry selected) and the levels recomputed. When
// the frame's floor text differs from the module's last floor, the first entry beginning with it
// (any case) is selected and the levels recomputed; an entry that is not there leaves the
// selection. Both texts are remembered in the module's state.
void RefreshFloors(FloorForm& form, bool elMode);

}  // namespace steel3d
