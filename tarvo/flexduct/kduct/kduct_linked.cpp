// Reads of a flexible-duct part in the linked drawing.
#include "tarvo/flexduct/kduct/kduct_linked.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/linked_doc_ops.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/kduct/kduct_records.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using tarvo::duct::PlaneDocumentFrame;

// The linked document locked and current for one read.
class LinkedReadFrame : public PlaneDocumentFrame {
public:
    // The linked document is looked up from the document that is current at this moment, so the
    // frame has to be built before anything in a reader changes the current one.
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
    // Any nonzero result counts as not found, and the clear drops whatever text the failed read
    // may have left in value.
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

void KDuctCore_GetSectionConnectPoint(host::ObjectId id, const host::Point3d& planPoint,
                                      host::Point3d& out)
{
    out = host::Point3d(0, 0, 0);
    const LinkedReadFrame frame;
    if (!frame.IsOpen())
        return;
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    // The view letter is read while the frame is still open, so it comes from the part in the
    // linked drawing. If no letter comes back, none of the tests below match and the target stays
    // the plan X.
    std::wstring view;
    KDuctCore_GetPlaneDirection(id, view);
    double target = planPoint.x;
    // With view "D" and a plan point (100, 250) the target is -250. Of connection points at X -240
    // and X 300 the first is taken, 10 away against 550.
    if (view == L"B")
        target = planPoint.y;
    else if (view == L"C")
        target = -planPoint.x;
    else if (view == L"D")
        target = -planPoint.y;
    double best = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = std::fabs(points[i].x - target);
        // The first point is taken whatever its distance, so the 0.0 in best is never compared.
        // The strict test keeps the earlier of two equals: for target 20, X 10 wins over a later X
        // 30.
        if (i == 0 || distance < best) {
            best = distance;
            out = points[i];
        }
    }
}

int KDuctCore_GetCounterpartInOtherDoc(host::ObjectId id, host::ObjectId& counterpart)
{
    counterpart = host::ObjectId();
    const LinkedReadFrame frame;
    if (!frame.IsOpen())
        return -1;
    // A part without a link still returns 0, so callers must test counterpart for null and not
    // rely on the result.
    counterpart = frame.LinkTargetOf(id).value_or(host::ObjectId());
    return 0;
}

int KDuctCore_GetCounterpartInDoc(host::ObjectId id, host::ObjectId& counterpart)
{
    host::Document* current = host::DocumentManager::Get().Current();
    // This check comes before counterpart is touched: on -1 the caller's old value stays, unlike
    // in KDuctCore_GetCounterpartInOtherDoc.
    if (current == nullptr)
        return -1;
    counterpart = host::ObjectId();
    (void)DuctCore_GetPlaneLinkPoint(id, *current, nullptr, &counterpart, nullptr, 0, 0);
    return 0;
}

int KDuctCore_GetOriginPointInOtherDoc(host::ObjectId id, host::Point3d& origin)
{
    const LinkedReadFrame frame;
    if (!frame.IsOpen())
        return -1;
    // Declared after the frame, so the reference is released before the frame's destructor runs.
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    origin = reference->Position();
    return 0;
}
