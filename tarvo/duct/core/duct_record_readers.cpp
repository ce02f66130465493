// Record readers of the duct route core.
#include "tarvo/duct/core/duct_record_readers.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string_view>
#include <utility>

// Reads duct parts through their extended data and follows links from one drawing to another.
// Shape and height come from the attribute record, size items and the whole list from the
// KX_DUCTPARA data. DuctCore_GetDuctParaList and DuctCore_GetPlaneId find the other document
// themselves and hold its lock until they return; DuctCore_GetPlaneLinkPoint works on the document
// its caller passes and takes no lock itself.
int DuctCore_IsRoundShape(host::ObjectId id)
{
    CAttributeData attributes;
    std::wstring shape = attributes.GetValueAttID(id, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(id, L"S041");
    return host::EqualCaseless(shape, L"KAKU") ? 0 : 1;
}

void DuctCore_GetFittingSizes(host::ObjectId id, const DuctFittingSizes& sizes)
{
    // Each key is three characters with its colon, so no key is the start of another and the order
    // of the table does not matter.
    const std::array<std::pair<std::wstring_view, double*>, 18> keys{{
        {L"W1:", sizes.w1}, {L"H1:", sizes.h1}, {L"W2:", sizes.w2}, {L"H2:", sizes.h2},
        {L"W3:", sizes.w3}, {L"H3:", sizes.h3}, {L"W4:", sizes.w4}, {L"H4:", sizes.h4},
        {L"D1:", sizes.d1}, {L"D2:", sizes.d2}, {L"D3:", sizes.d3}, {L"D4:", sizes.d4},
        {L"Z2:", sizes.z2}, {L"Z3:", sizes.z3}, {L"Z4:", sizes.z4}, {L"S2:", sizes.s2},
        {L"S3:", sizes.s3}, {L"S4:", sizes.s4},
    }};
    host::StringList items;
    if (hostutil::ReadXDataStrings(id, tarvo::duct::kDuctParaRecordApp, items) != hostutil::XDataRead::Found)
        return;
    for (const std::wstring& item : items) {
        for (const auto& [key, output] : keys) {
            if (!item.starts_with(key))
                continue;
            // The number begins right behind the key: "W1:450" stores 450. A matched key without
            // an output still ends the inner search.
            if (output != nullptr)
                *output = host::WtoF(std::wstring_view(item).substr(key.size()));
            break;
        }
    }
}

int DuctCore_GetDuctParaList(host::ObjectId id, host::StringList& list)
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return -1;
    const host::DocumentLock lock(*linked);
    // Emptied only once a linked document is found, so a return of -1 for want of one leaves the
    // caller's list as it was.
    list.clear();
    // The enumerator's number is the return code, so callers depend on the numbering of XDataRead.
    return static_cast<int>(hostutil::ReadXDataStrings(id, tarvo::duct::kDuctParaRecordApp, list));
}

int DuctCore_GetPlaneId(host::ObjectId id, host::ObjectId& planeId)
{
    planeId = host::ObjectId();
    host::Document* plane = tarvo::duct::PlaneDocumentOfCurrent();
    if (plane == nullptr)
        return -1;
    const host::DocumentLock lock(*plane);
    (void)KxceComn_GetPlaneLink(id, *plane, nullptr, &planeId);
    return 0;
}

int DuctCore_GetPlaneLinkPoint(host::ObjectId id, host::Document& document, host::Point3d* point,
                               host::ObjectId* linked, const host::Point3d* reference, int mode,
                               int /*flag*/)
{
    // The link resolves into a local first: linked may be null, and the target is needed below for
    // the kind and shape tests.
    host::ObjectId target;
    if (KxceComn_GetPlaneLink(id, document, point, &target, reference) != 0)
        return -1;
    if (linked != nullptr)
        *linked = target;
    constexpr int kRoutePiece = 1;
    if (mode == 1 && point != nullptr && DuctCore_GetPartKindDetail(target) == kRoutePiece &&
        DuctCore_IsRoundShape(target) == 0) {
        CAttributeData attributes;
        // Works on the z that the link call has just stored: 2700 with an S122 of 300 becomes
        // 2550.
        point->z -= host::WtoF(attributes.GetValueAttID(target, L"S122")) / 2.0;
    }
    return 0;
}
