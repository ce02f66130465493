// The add-in interface's section view of one item of equipment.
#include "tarvo/app/section/equipment_section_export.h"

#include "tarvo/app/section/section_updates.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/plane_link_ops.h"

#include "host/base/result.h"
#include "host/editor/document_manager.h"

namespace {

// Draws the section view of one equipment item through the plug-in's object section maker, after
// checking the arguments and the current document's role.
constexpr int kRemakeMode = 1;

}  // namespace

int KXAddinKikiMakeSection(host::ObjectId equipment, int mode) noexcept
{
    // Tested before the id, so mode 5 with a null id gives -1, not -2.
    if (mode < 0 || mode > kRemakeMode)
        return -1;
    if (equipment.IsNull())
        return -2;
    return host::Guarded(-1, [&] {
        if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
            CSecCtrl::kSectionDrawingRole)
            return -3;
        // A failed lookup or a null link only skips the erase, so mode 1 also makes the view of
        // equipment that has none yet.
        if (mode == kRemakeMode) {
            host::ObjectId view;
            if (DuctCore_GetPlaneId2(equipment, view) == 0 && !view.IsNull())
                (void)DuctCore_EraseAllInDoc(view);
        }
        host::ObjectIdList objects{equipment};
        KxceComn_MakeObjectSections(objects);
        return 0;
    });
}
