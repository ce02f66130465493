// The model space of a floating viewport on a layout, where the water commands that work inside
// a viewport draw: entered when the layout has only one, else the user is told what to do.
#pragma once

namespace kxwater {

// True when a floating viewport's model space is active or, on a layout with exactly one
// floating viewport, once it has been entered. Otherwise an error box says why and false:
// the model tab, no viewport, or several to choose from by a double click.
bool Water_EnsureViewportModelSpace();

}  // namespace kxwater
