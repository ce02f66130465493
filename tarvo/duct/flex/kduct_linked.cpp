// Reads of a flexible-duct part in the linked drawing.
#include "tarvo/duct/flex/kduct_linked.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/plane_document_frame.h"

namespace {

using tarvo::duct::PlaneDocumentFrame;

// The linked document locked and current for one read.
class LinkedReadFrame : public PlaneDocumentFrame {
public:
    LinkedReadFrame()
        : PlaneDocumentFrame(tarvo::duct::LinkedDocumentOfCurrent(), Mode::MakeCurrent)
    {
    }
};

}  // namespace

void KDuctCore_GetParaValueInPlan(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    value.clear();
    const LinkedReadFrame frame;
    if (frame.IsOpen() && DuctCore_GetPartParaValue(id, key, value) != 0)
        value.clear();
}

int KDuctCore_IsSinglePlacedInPlan(host::ObjectId id)
{
    const LinkedReadFrame frame;
    return frame.IsOpen() ? DuctCore_IsSinglePlaced(id) : 0;
}

std::wstring KDuctCore_GetAttrInPlan(host::ObjectId id, const std::wstring& attributeId)
{
    const LinkedReadFrame frame;
    if (!frame.IsOpen())
        return {};
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attributeId);
}
