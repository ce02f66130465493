// Passing changed flexible-duct objects to the plug-in's 3D change queue.
#include "tarvo/flexduct/linked/flex_model_updates.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

namespace {

// The role is read from whichever document is current at the moment of the call, so a caller that
// has switched to the plan gets the plan's answer.
bool FlexCurrentIsLinkedSection()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

}  // namespace

void KDuctCore_Make3DModel(host::ObjectId part, int mode, int flag)
{
    if (part.IsNull() || FlexCurrentIsLinkedSection())
        return;
    KxceComn_Draw3D(part, mode, flag);
}

void KDuctCore_Draw3DListInPlan(host::ObjectIdList& parts, int mode, int flag)
{
    if (!FlexCurrentIsLinkedSection()) {
        host::ObjectIdList copy = parts;
        KxceComn_Draw3DList(copy, mode, flag);
    }
    // The list is emptied even when nothing was queued, so a caller that collects parts step by
    // step never hands the same ones on twice. Callers that still need theirs go through
    // KDuctCore_Make3DModels.
    host::ObjectIdList().swap(parts);
}

void KDuctCore_Make3DModels(const host::ObjectIdList& parts, int mode, int flag)
{
    host::ObjectIdList copy = parts;
    KDuctCore_Draw3DListInPlan(copy, mode, flag);
}

void KDuctCore_Suspend3DLinked(int suspend)
{
    host::Document* current = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole) {
        KxceComn_Suspend3D(suspend, false);
        return;
    }
    host::Document* plan = nullptr;
    if (!CSecCtrl::GetPlanRecord(current, plan) || plan == nullptr)
        return;
    // The frame is a named local, so the plan stays current until the function returns. A
    // temporary would give the section back before KxceComn_Suspend3D runs.
    const tarvo::duct::PlaneDocumentFrame frame(plan,
                                                tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (frame.IsOpen())
        KxceComn_Suspend3D(suspend, false);
}
