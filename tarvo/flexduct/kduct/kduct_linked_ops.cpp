// Changes of a flexible-duct route in the linked drawing, over the duct engine's operations.
#include "tarvo/flexduct/kduct/kduct_linked_ops.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/plane_link_ops.h"

namespace {

// The flexible-duct engine writes plain "%f" texts: no decimals setting, no sign override.
constexpr int kPlainDecimals = 0;

}  // namespace

host::ObjectId KDuctCore_GetPlanGroupId(host::ObjectId& id, host::ObjectId object)
{
    // The same id goes out both ways, so a caller's earlier value in id is overwritten even when
    // the result is null.
    id = tarvo::duct::RouteGroupOfLinkTargetIn(tarvo::duct::LinkedDocumentOfCurrent(), object);
    return id;
}

int KDuctCore_EraseAllInDoc(host::ObjectId object)
{
    // The object id is used as it stands, not followed to a counterpart, so it must belong to the
    // linked drawing.
    return tarvo::duct::EraseAllIn(tarvo::duct::LinkedDocumentOfCurrent(), object);
}

void KDuctCore_SetPlaneAttrValue(host::ObjectId object, double value,
                                 const std::wstring& attributeId)
{
    tarvo::duct::SetLinkTargetAttrIn(tarvo::duct::LinkedDocumentOfCurrent(), object, value,
                                     attributeId, kPlainDecimals, nullptr);
}

void KDuctCore_AddToPlanGroup(host::ObjectId group, host::ObjectId object)
{
    // Here the object is a part whose link leads to the member to add, while
    // KDuctCore_AddGroupMemberInDoc takes the member itself. Swapping the two calls would add a
    // different object.
    tarvo::duct::AddLinkTargetToGroupIn(tarvo::duct::LinkedDocumentOfCurrent(), group, object);
}

int KDuctCore_AddGroupMemberInDoc(host::ObjectId group, host::ObjectId part)
{
    return tarvo::duct::AddGroupMemberIn(tarvo::duct::LinkedDocumentOfCurrent(), group, part);
}

int KDuctCore_SetPlaneInPlan(host::ObjectId object, host::ObjectId planObject,
                             const host::StringList& texts)
{
    // The other operations hand the linked document to the duct engine; KxceComn_SetPlane takes no
    // document, so this frame has to stay open until it has returned.
    const tarvo::duct::PlaneDocumentFrame frame(tarvo::duct::LinkedDocumentOfCurrent(),
                                                tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return -1;
    // The plan object goes first here, the reverse of this function's own parameter order; the
    // record is written on object.
    return KxceComn_SetPlane(planObject, object, &texts, tarvo::kPlaneLinkApp);
}
