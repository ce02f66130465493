// The add-in's one reset of its module-wide state (the export data and the shared texts), called
// at unload and by the test fixtures.
#pragma once

namespace kxrvmnf {

void ResetModuleState();

}  // namespace kxrvmnf
