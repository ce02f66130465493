// The square-duct side offset of the edit and the side of a point to a part's axis.
#include "tarvo/routeedit/edit/square_duct_side.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/routeedit/edit/connection_end_choice.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/editor/document_manager.h"

#include <cwchar>

namespace tarvo::routeedit {

// Works out how far and which way a square duct's side lies from its axis, and on which side of an
// axis a point falls. PrepareSquareDuctSideOffset clears the side fields of the shared
// RouteEditState before any return, so a part that gets no offset leaves zeros instead of the last
// part's values. It then reads size and shape and hands a KAKU part to
// ComputeSquareDuctSideOffset, which fills the fields in. The other two functions return a side
// code, or -1 when an axis has fewer than two connection points.
int PrepareSquareDuctSideOffset(host::ObjectId part, const host::Point3d& point)
{
    RouteEditState& state = RouteEditStateValue();
    state.sideHalfSize = 0.0;
    state.sideRunAngle = 0.0;
    state.sideOppositeAngle = 0.0;
    state.sideOffsetAngle = 0.0;
    state.sideOffset = host::Vector3d();
    CAttributeData attributes;
    const bool inSection = CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
                           CSecCtrl::kSectionDrawingRole;
    const std::wstring size = attributes.GetValueAttID(part, inSection ? L"S122" : L"S121");
    std::wstring shape = attributes.GetValueAttID(part, L"S016");
    if (shape.empty())
        shape = attributes.GetValueAttID(part, L"S041");
    const int linkKind = DuctCore_GetLinkKind(part);
    // 0 means that no square-duct offset applies; past this test the answer is 1, even for a part
    // whose offset stayed zero.
    if (state.slopeConnectEdit || host::CompareCaseless(shape, L"KAKU") != 0)
        return 0;
    return ComputeSquareDuctSideOffset(linkKind, part, size, point);
}

int ComputeSquareDuctSideOffset(int linkKind, host::ObjectId part, const std::wstring& sizeText,
                                const host::Point3d& point)
{
    if (linkKind == 0)
        return 1;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    if (points.size() < 2)
        return 1;
    RouteEditState& state = RouteEditStateValue();
    // For points (0,0) and (1000,0) and size "400" the half size is 200; with run angle 0, a point
    // on side 1 gives the offset (0,200) and one on side 2 gives (0,-200). Text with no leading
    // number reads as 0.
    state.sideHalfSize = std::wcstod(sizeText.c_str(), nullptr) * 0.5;
    state.sideRunAngle = KxComn_C4O5I(RootComn_Get2PointAngle(points[1], points[0]));
    state.sideOppositeAngle = KXComn_AngleAptitude(state.sideRunAngle + 180.0);
    switch (RuleComn_isSide(points[0], points[1], point)) {
        case 1:
            state.sideOffsetAngle = KXComn_AngleAptitude(state.sideRunAngle + 90.0);
            break;
        case 2:
            state.sideOffsetAngle = KXComn_AngleAptitude(state.sideRunAngle - 90.0);
            break;
        // For a point on neither side the half size goes back to zero, which makes the offset a
        // zero vector while the angle still holds a value.
        default:
            state.sideOffsetAngle = KXComn_AngleAptitude(state.sideRunAngle + 90.0);
            state.sideHalfSize = 0.0;
            break;
    }
    host::Point3d offsetEnd;
    RootComn_PointRotation2(points[0], state.sideHalfSize, state.sideOffsetAngle, offsetEnd);
    state.sideOffset = offsetEnd - points[0];
    return 1;
}

int SideToPartAxis(host::ObjectId part, const host::Point3d& point, host::ObjectId other)
{
    const bool routePiece = host::CompareCaseless(PartNameOf(part).substr(0, 2), L"RT") == 0;
    const std::vector<host::Point3d> axis = ConnectPointsOfPart(routePiece ? part : other);
    if (axis.size() < 2)
        return -1;
    if (routePiece)
        return RuleComn_isSide(axis[0], axis[1], point);
    // A part not named RT borrows only the direction of other's axis, laid through its own
    // insertion point; the 100 units just supply a second point on that line.
    const host::Point3d position = RuleComn_getInsertPos(part);
    host::Point3d ahead;
    RootComn_PointRotation2(position, 100.0, RootComn_Get2PointAngle(axis[1], axis[0]), ahead);
    return RuleComn_isSide(position, ahead, point);
}

int SideToConnectionAxis(dragdata* drag, host::ObjectId a, host::ObjectId b,
                         const host::Point3d& point)
{
    (void)SelectConnectionEnd(kPrepareConnectionEnd, drag, a, b);
    const int facesFirst = SelectConnectionEnd(kAnswerConnectionEnd, drag, a, b);
    const std::vector<host::Point3d> ofA = ConnectPointsOfPart(a);
    const std::vector<host::Point3d> ofB = ConnectPointsOfPart(b);
    if (ofA.size() < 2 || ofB.size() < 2)
        return -1;
    // The direction comes from a, but the axis is laid through an end of b.
    const host::Point3d& base = facesFirst != 0 ? ofB[0] : ofB[1];
    host::Point3d ahead;
    RootComn_PointRotation2(base, 100.0, RootComn_Get2PointAngle(ofA[1], ofA[0]), ahead);
    return RuleComn_isSide(base, ahead, point);
}

}  // namespace tarvo::routeedit
