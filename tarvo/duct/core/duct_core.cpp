// The duct route core's small services used by the main plug-in's repairs.
#include "tarvo/duct/core/duct_core.h"

#include "tarvo/app/pending_calls.h"
#include "tarvo/routeedit/section_control.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/editor/document_manager.h"

int DuctCore_GetBD1(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, L"$BD1"));
}

void DuctCore_Draw3DInPlan(host::ObjectId id, int /*mode*/, int /*refresh*/)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == 2)
        return;
    tarvo::RecordPendingCall(L"DuctCore_Draw3DInPlan", id);
}

int DuctCore_RebuildPieceMaker(host::ObjectId oldLine, host::Line* /*line*/,
                               host::Point3d /*measureStart*/, host::Point3d /*measureEnd*/,
                               host::ObjectId* /*newId*/, double* /*length*/)
{
    tarvo::RecordPendingCall(L"DuctCore_RebuildPieceMaker", oldLine);
    return -1;
}
