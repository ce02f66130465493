// Reads of route pieces in their plane document.
#include "tarvo/duct/core/plane_accessors.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <optional>

namespace {

using tarvo::duct::PlaneDocumentFrame;

// The plane document of the current one, locked for the frame's life.
class PlaneFrame : public PlaneDocumentFrame {
public:
    // Use it as a named local that outlives the reads; a temporary would give up the lock at the
    // end of its statement.
    PlaneFrame() : PlaneDocumentFrame(tarvo::duct::PlaneDocumentOfCurrent(), Mode::LockOnly) {}
};

// The source of the angle: ByBlockName chooses between the other two by the linked block's name.
enum class PlaneAngle { ByBlockName, Rotation, ConnectPoints };

bool IsRoutePieceName(const std::wstring& name)
{
    // Only the prefix counts and case is ignored: "rt-200" and "RTM-1" match, "RT200" does not.
    return host::CompareCaseless(host::Left(name, 3), L"RT-") == 0 ||
           host::CompareCaseless(host::Left(name, 4), L"RTM-") == 0;
}

// Follows the link from id to its block in the plane document, reads that block's name and angle,
// and returns the number in its sixth link field. A 0 can mean no plane document, no link, too few
// fields or a stored 0. In the case of too few fields the name and angle have already been filled
// in.
int PlaneLinkNumber(host::ObjectId id, PlaneAngle rule, double& angleDeg, std::wstring* blockName)
{
    // Clearing the outputs first gives every early return below known values.
    angleDeg = 0.0;
    if (blockName != nullptr)
        blockName->clear();
    const PlaneFrame frame;
    if (!frame.IsOpen())
        return 0;
    const auto block = frame.LinkTargetOf(id);
    if (!block)
        return 0;
    const std::wstring name = tarvo::duct::PartNameOf(*block);
    if (blockName != nullptr)
        *blockName = name;
    const bool byConnectPoints = rule == PlaneAngle::ConnectPoints ||
                                 (rule == PlaneAngle::ByBlockName && IsRoutePieceName(name));
    if (byConnectPoints)
        (void)GetPartAngleFromConnectPoints(*block, angleDeg);
    else
        angleDeg = GetBlockRotationRaw(*block);
    // The fields come from the linked block, not from id; index 5 needs at least six of them.
    const auto fields = tarvo::routeedit::LinkFields(*block);
    if (!fields || fields->size() < 6)
        return 0;
    return host::WtoI((*fields)[5]);
}

}  // namespace

int DuctCore_GetPlaneLinkNumber(host::ObjectId id, double& angleDeg, std::wstring& blockName)
{
    return PlaneLinkNumber(id, PlaneAngle::ByBlockName, angleDeg, &blockName);
}

int DuctCore_GetPlaneLinkNumber2(int rotation, host::ObjectId id, double& angleDeg)
{
    // This entry fixes the rule itself, so the block's name has no say in how the angle is read.
    return PlaneLinkNumber(id, rotation != 0 ? PlaneAngle::Rotation : PlaneAngle::ConnectPoints,
                           angleDeg, nullptr);
}

int DuctCore_GetPlaneId2(host::ObjectId id, host::ObjectId& planeId)
{
    return DuctCore_GetPlaneId(id, planeId);
}

int DuctCore_GetPlaneIdCurrentDoc(host::ObjectId id, host::ObjectId& planeId)
{
    // The link look-up's own result is dropped and 0 means only that a current document exists, so
    // planeId has to be tested by the caller.
    planeId = host::ObjectId();
    host::Document* current = host::DocumentManager::Get().Current();
    if (current == nullptr)
        return -1;
    (void)KxceComn_GetPlaneLink(id, *current, nullptr, &planeId);
    return 0;
}

int DuctCore_GetConnectPointsLocked(host::ObjectId id, std::vector<host::Point3d>& points)
{
    points.clear();
    const PlaneFrame frame;
    if (!frame.IsOpen())
        return -1;
    // The marks are those of id itself; no link is followed. An entity without marks still gives
    // 0, with an empty list.
    points = tarvo::MarksOn(id, KXCONECT_LAYER);
    return 0;
}

int DuctCore_GetOriginPoint(host::ObjectId id, host::Point3d& point)
{
    const PlaneFrame frame;
    if (!frame.IsOpen())
        return -1;
    // Reads id itself, unlike DuctCore_GetPlaneOriginPoint, which reads the linked block. When the
    // frame is not open, point is left untouched.
    return RootComn_GetOriginPoint(id, point);
}

int DuctCore_GetPlaneOriginPoint(host::ObjectId id, host::Point3d& point)
{
    // Every path returns 0, so a default point is the only hint that nothing was read.
    point = host::Point3d();
    const PlaneFrame frame;
    if (!frame.IsOpen())
        return 0;
    if (const auto block = frame.LinkTargetOf(id))
        (void)RootComn_GetOriginPoint(*block, point);
    return 0;
}

int DuctCore_GetPlaneBlockName(host::ObjectId id, std::wstring& name)
{
    name.clear();
    const PlaneFrame frame;
    if (frame.IsOpen()) {
        if (const auto block = frame.LinkTargetOf(id))
            name = tarvo::duct::PartNameOf(*block);
    }
    // Success is judged by the name alone, so a closed frame, a missing link and an empty name all
    // give -1.
    return name.empty() ? -1 : 0;
}

void DuctCore_GetPlaneConnectPoint(host::ObjectId id, const host::Point3d& reference,
                                   host::Point3d& point)
{
    // Stays the default point when the frame does not open or there are no marks.
    point = host::Point3d();
    const PlaneFrame frame;
    if (!frame.IsOpen())
        return;
    const std::vector<host::Point3d> points = tarvo::MarksOn(id, KXCONECT_LAYER);
    const std::optional<std::wstring> sideText = tarvo::duct::ReadPlaneLinkSide(id).side;
    // Only the first character counts, and in upper case; a missing or empty text gives L'\0',
    // which is then handled like side A.
    const wchar_t side = sideText && !sideText->empty() ? sideText->front() : L'\0';
    // The view's horizontal: x for sides A and C, y for B and D, mirrored for C and D.
    double key = side == L'B' || side == L'D' ? reference.y : reference.x;
    // For side D and a reference y of 300 the key is -300; of marks at x -290 and 50 the first
    // wins, at a distance of 10 against 350.
    if (side == L'C' || side == L'D')
        key = -key;
    double nearest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = std::fabs(points[i].x - key);
        // The first mark sets the starting distance. The strict comparison keeps the earlier of
        // two equally near marks, and only x is compared, so height plays no part.
        if (i == 0 || distance < nearest) {
            nearest = distance;
            point = points[i];
        }
    }
}
