// A rack route begun on a straight piece of a linked plan/section pair.
#include "tarvo/rack/rack_start_linked.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/routeedit/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <string>

namespace tarvo::rack {
namespace {

// Element 1 of the part's KX_PLANE record, "A" when it has none.
std::wstring StartViewLetterOf(host::ObjectId part)
{
    const auto plane = hostutil::XDataStrings(part, kPlaneLinkApp);
    return plane && plane->size() > 1 && !(*plane)[1].empty() ? (*plane)[1] : std::wstring(L"A");
}

}  // namespace

void FollowRackStartInLinkedDrawing(host::ObjectId piece, const host::Point3d& start,
                                    CCRackView& palette)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (piece.IsNull() || current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr)
        return;
    const bool inSection = CSecCtrl::GetDocumentRole(current) == CSecCtrl::kSectionDrawingRole;
    const host::DocumentLock lock(*linked);
    host::ObjectId counterpart;
    host::Point3d point;
    if (GetRackPlanLink(piece, *linked, &point, &counterpart, 0) != 0 || counterpart.IsNull())
        return;
    SecPlanRecord* record = nullptr;
    if (CSecCtrl::FindLivePlanOfDocument(record, current) != CSecCtrl::kNoSectionRole &&
        record != nullptr) {
        record->lastObjectId = piece;
        record->lastPoint = start;
    }
    const std::wstring letter = StartViewLetterOf(inSection ? piece : counterpart);
    if (letter == L"A") {
        point.x = start.x;
    } else if (letter == L"C") {
        point.x = -start.x;
    } else if (inSection) {
        if (letter == L"B")
            point.y = start.x;
        else if (letter == L"D")
            point.y = -start.x;
        else if (letter == L"F")
            point = {};
    } else if (letter == L"B") {
        point.x = start.y;
    } else if (letter == L"D") {
        point.x = -start.y;
    }
    palette.linkedObject = counterpart;
    palette.linkedPoint = point;
}

}  // namespace tarvo::rack
