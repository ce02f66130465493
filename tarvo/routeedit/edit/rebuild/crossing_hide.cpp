// The crossing search that breaks the route pieces a rebuilt piece crosses again.
#include "tarvo/routeedit/edit/rebuild/crossing_hide.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/gap_quad_hide.h"
#include "tarvo/routeedit/edit/marker_routines.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <string>
#include <vector>

namespace {

constexpr int kRouteLinePiece = 1;  // PipeComn_PgetPartsType of an "RT" piece
constexpr double kCrossingBoxMargin = 1.0;

// Every program object whose box meets the box, through the drawing's box selection.
host::ObjectIdList CrossingSearchSelect(const host::Extents3d& box)
{
    const host::CodedList filter{
        {-3, {}}, {1001, host::Format(L"%s,%s", L"KX_LINK", L"KX_ATTR")}};
    // From the upper corner to the lower one: the box takes what it crosses. Grown a little, as
    // the box of a single-line piece along x or y has no width to cross.
    const double p1[3] = {box.Max().x + kCrossingBoxMargin, box.Max().y + kCrossingBoxMargin,
                          box.Max().z};
    const double p2[3] = {box.Min().x - kCrossingBoxMargin, box.Min().y - kCrossingBoxMargin,
                          box.Min().z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_B", p1, p2, &filter, &name, 0) != 5100)
        return {};
    return host::SelectionSet(name).Ids();
}

// Whether the hidden-line condition keeps a candidate lower than the given height unbroken: its
// route kind is a pipe, duct or wiring whose condition is 0.
bool KeptUnbrokenByCondition(host::ObjectId candidate, const wchar_t* height)
{
    int kind = -1;
    if (RootComn_GetBlockRootKind(candidate, kind) != 0 || kind < 1 || kind > 3)
        return false;
    if (tarvo::Settings().hideConditions[static_cast<std::size_t>(kind - 1)] != 0)
        return false;
    CAttributeData attributes;
    const double own = host::WtoF(attributes.GetValueAttID(candidate, L"S401"));
    return host::WtoF(height) > own;
}

// Whether a hide mark of the candidate already lies at one of the outline's corners along its
// axis: its break is there.
bool HasBreakMarkAt(host::ObjectId candidate, const std::vector<host::Point3d>& axis,
                    const std::vector<host::Point3d>& outline)
{
    std::vector<host::Point3d> marks;
    if (GetHideMarkPoints(candidate, marks, false, nullptr) == 0)
        return false;
    for (const host::Point3d& corner : outline)
        if (MatchPointAlongAxis(axis[0], axis[1], corner, marks, nullptr, nullptr,
                                host::ObjectId()) == 1)
            return true;
    return false;
}

}  // namespace

int FindCrossingRoutesForHide(host::ObjectId piece, const wchar_t* height, int heightTest)
{
    if (PipeComn_PgetPartsType(piece) != kRouteLinePiece)
        return -1;
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(piece, axis);
    if (axis.size() < 2)
        return -1;
    host::Extents3d extents;
    if (KxComn_getBlockRefGeomExtents(piece, extents, host::Matrix3d::Identity(), 0) != 0 ||
        !extents.IsValid())
        return -1;
    const host::ObjectIdList selected = CrossingSearchSelect(extents);
    if (selected.empty())
        return -1;
    const bool testHeight = heightTest != 0 && height != nullptr;
    for (const host::ObjectId candidate : selected) {
        if (candidate == piece || PipeComn_PgetPartsType(candidate) != kRouteLinePiece)
            continue;
        if (testHeight && KeptUnbrokenByCondition(candidate, height))
            continue;
        std::vector<host::Point3d> candidateAxis;
        GetRouteConnectPoints(candidate, candidateAxis);
        if (candidateAxis.size() < 2)
            continue;
        host::Point3d crossing;
        if (IntersectSegmentsFlat(candidateAxis[0], candidateAxis[1], axis[0], axis[1], crossing,
                                  0) != 0)
            continue;
        std::vector<host::Point3d> gaps;
        if (ReadPartGapPoints(candidate, gaps) != 0 || gaps.size() < 4)
            continue;
        std::vector<host::Point3d> outline;
        if (RouteEdit_FindCrossedQuad(gaps, crossing, outline) == 0 || outline.size() < 4)
            continue;
        if (HasBreakMarkAt(candidate, candidateAxis, outline))
            continue;
        HideByGapQuad(candidate, outline);
    }
    return 0;
}
