// Link and record helpers of the duct drag.
#include "tarvo/duct/linked/section_link_helpers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/plan_link_rehatch.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// Separate helpers that read or change one part's records and connection points, without state of
// their own. Failed reads turn into plain results such as 0, -1 or empty text, so a caller cannot
// tell a failure from a negative answer. Only the slope query leaves the current drawing, by
// opening the partner plan for the length of the call.
constexpr double kConnectNoTolerance = 0.1;
constexpr int kHelperPieceKind = 1;

}  // namespace

// Both angles are normalised before the subtraction and the difference again after it, since 90 -
// 270 gives -180, which has to count as 180. The match is exact, so any remaining fraction of a
// degree gives 0.
int DuctCore_IsParallelToPart(host::ObjectId piece, host::ObjectId part)
{
    std::wstring angleText;
    if (DuctCore_GetPartParaValue(piece, L"複線角度:", angleText) != 0 || angleText.empty())
        return 0;
    double partAngleDeg = 0.0;
    if (GetPartAngleFromConnectPoints(part, partAngleDeg) != 0)
        return 0;
    const double difference = KXComn_AngleAptitude(KXComn_AngleAptitude(host::WtoF(angleText)) -
                                                   KXComn_AngleAptitude(partAngleDeg));
    return difference == 0.0 || difference == 180.0 ? 1 : 0;
}

int DuctCore_GetConnectNoAt(host::ObjectId part, const host::Point3d& point)
{
    // The number is looked up with the connection point that was found, not with the caller's
    // point, which may be slightly off. A distance of 0.05 is accepted; exactly 0.1 is not.
    host::Point3d asked = point;
    host::Point3d nearest;
    if (KxComn_GetNearConnectPoint(part, asked, nearest, nullptr) != 0 ||
        nearest.DistanceTo(point) >= kConnectNoTolerance)
        return -1;
    int count = 0;
    return RootComn_GetConnectPointNo(part, nearest, count);
}

int DuctCore_IsRectangularPiece(host::ObjectId id)
{
    if (id.IsNull() || DuctCore_GetPartKind(id) != kHelperPieceKind)
        return 0;
    return tarvo::duct::IsRectangularShapeText(tarvo::duct::AttrText(id, L"S016")) ? 1 : 0;
}

double DuctCore_GetSlopeValue(host::ObjectId id)
{
    host::ObjectId source = id;
    // Declared outside the if so that the plan stays open until S402 has been read from the
    // counterpart at the end. Without an open partner or a counterpart, the object's own S402 is
    // used.
    std::optional<tarvo::PartnerDocumentScope> plan;
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current())) {
        plan.emplace();
        host::ObjectId counterpart;
        if (plan->IsOpen() &&
            DuctCore_GetPlaneLinkPoint(id, *plan->Partner(), nullptr, &counterpart, nullptr, 0,
                                       0) == 0 &&
            !counterpart.IsNull())
            source = counterpart;
    }
    return host::WtoF(tarvo::duct::AttrText(source, L"S402"));
}

std::wstring DuctCore_GetPaletteCombo442Text()
{
    const tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr)
        return {};
    return palette->FieldSelection(tarvo::duct::DuctPaletteField::System);
}

void DuctCore_DuplicateWithDuctPara(host::ObjectId part, host::ObjectId& newId)
{
    // newId is overwritten at once, also with null when the copy fails. A part without the record
    // still counts as duplicated.
    newId = KxceComn_DuplicatePartBlock(part);
    if (newId.IsNull())
        return;
    if (auto para = hostutil::XDataStrings(part, L"KX_DUCTPARA"))
        (void)hostutil::WriteXDataStrings(newId, L"KX_DUCTPARA", *para);
}

void DuctCore_ClearSlope(host::ObjectId id)
{
    auto record = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!record)
        return;
    // Changes the copy in memory; the whole record is then written back, not just this item.
    DuctCore_SetAttrS402(*record, 0.0);
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, *record);
}
