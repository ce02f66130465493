#include "AddIn/KXDrag3D/companion/drag_steps.h"

#include "AddIn/KXDrag3D/companion/keywords.h"

namespace kxdrag3d {

long Drag3dSteps::ChooseKeyword(CKxDrag3D& companion, dragdata& data)
{
    const long handled = HandleDragKeyword(companion, data);
    return handled != kKeywordNotHandled ? handled : CompanionSteps::ChooseKeyword(companion, data);
}

}  // namespace kxdrag3d
