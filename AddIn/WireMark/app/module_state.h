// The module-wide values of the wire-count add-in, kept from load to unload: the language module
// (kept by the add-in frame) and the symbol pictures kept between openings. Main thread only.
#pragma once

namespace wiremark {

// Frees the language module and drops the symbol pictures (the unload and the test fixtures).
void ResetModuleState();

}  // namespace wiremark
