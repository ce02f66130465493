// Operations on the linked document of the current one, under that document's lock.
#include "tarvo/duct/core/linked_doc_ops.h"

#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"

namespace tarvo::duct {

host::Document* LinkedDocumentOfCurrent()
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return nullptr;
    return linked;
}

}  // namespace tarvo::duct

namespace {

using tarvo::duct::LinkedDocumentOfCurrent;
using tarvo::duct::PlaneDocumentFrame;

constexpr int kChangedFor3D = 2;

// The linked document locked (reads) or also made current (edits) for one operation.
class LinkedFrame : public PlaneDocumentFrame {
public:
    explicit LinkedFrame(Mode mode) : PlaneDocumentFrame(LinkedDocumentOfCurrent(), mode) {}
};

}  // namespace

void DuctCore_Redraw3DInDoc(host::ObjectIdList& ids)
{
    {
        const LinkedFrame frame(PlaneDocumentFrame::Mode::MakeCurrent);
        if (frame.IsOpen()) {
            DuctCore_Suspend3DLinked(1);
            for (const host::ObjectId id : ids)
                DuctCore_Draw3DInPlan(id, kChangedFor3D, 0);
            DuctCore_Suspend3DLinked(0);
        }
    }
    host::ObjectIdList().swap(ids);
}

void DuctCore_GetPartParaValueInDoc(host::ObjectId id, const std::wstring& key,
                                    std::wstring& value)
{
    value.clear();
    const LinkedFrame frame(PlaneDocumentFrame::Mode::LockOnly);
    if (frame.IsOpen())
        (void)DuctCore_GetPartParaValue(id, key, value);
}

void DuctCore_SetAttrValueInDoc(host::ObjectId id, const std::wstring& attributeId,
                                const std::wstring& value)
{
    const LinkedFrame frame(PlaneDocumentFrame::Mode::MakeCurrent);
    if (frame.IsOpen())
        DuctCore_SetAttrValue(id, attributeId, value);
}

int DuctCore_EraseLinkedRouteInDoc(host::ObjectId id)
{
    const LinkedFrame frame(PlaneDocumentFrame::Mode::MakeCurrent);
    if (const auto target = frame.LinkTargetOf(id))
        (void)RuleComn_eraseAll(*target);
    return -1;
}

int DuctCore_GetPartKindInDoc(host::ObjectId id)
{
    const LinkedFrame frame(PlaneDocumentFrame::Mode::LockOnly);
    return frame.IsOpen() ? DuctCore_GetPartKind(id) : -1;
}
