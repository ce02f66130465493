// KX_ISO_BUHIN: the finished sheet of an isometric drawing. Every group of equal routes, parts
// and equipment is numbered and ballooned, the paper-space viewport is fitted to the model seen
// along the palette's direction, and the template's parts list is filled one row per group. A
// second run replaces the balloons and table texts of the first.
#pragma once

namespace kxisopipe {

void PartsListCommand();

}  // namespace kxisopipe
