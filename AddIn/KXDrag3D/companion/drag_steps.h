// The steps the companion runs at load: the display steps, and the drag keywords of 3D editing
// (companion/keywords.h) in place of the owner's answer for the keywords they handle.
#pragma once

#include "AddIn/KXDrag3D/display/display_steps.h"

namespace kxdrag3d {

class Drag3dSteps : public DisplaySteps {
public:
    long ChooseKeyword(CKxDrag3D& companion, dragdata& data) override;
};

}  // namespace kxdrag3d
