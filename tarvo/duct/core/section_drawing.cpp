// Whether the duct engine works in a linked section drawing.
#include "tarvo/duct/core/section_drawing.h"

#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

namespace tarvo::duct {

bool InSectionDrawing()
{
    return CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
}

}  // namespace tarvo::duct
