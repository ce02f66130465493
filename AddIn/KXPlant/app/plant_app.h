// The facility add-in's steps beyond the shared frame: the context menu, the editor reactor and
// the hand-over file at load, the database reactor with the drawings, and their removal.
#pragma once

#include "AddIn/shared/frame_policy.h"

namespace kxplant {

extern const kxaddin::AddInHooks kPlantHooks;

}  // namespace kxplant
