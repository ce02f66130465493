// Modified-piece groups, the crossing search and the recorded command name.
#include "tarvo/common/modified_pieces.h"

#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvo {
namespace {

// Gathers what is known of the route pieces a command touches, one group per kind, and tests
// linked objects against a polygon. The groups and the command name sit in one function-local
// static, which ResetModifiedPieces replaces as a whole. ModifiedPieceGroups hands out the list
// itself, so a caller that empties it also ends the life of the groups AddModifiedPiece returned.
// FindCrossingLinkedObjects does not touch this state: it works on the corners and the outline it
// is given.
struct ModifiedPieceState {
    std::vector<std::unique_ptr<ModifiedPieceGroup>> groups;
    std::wstring commandName;
};

// Main thread only: the editor reactor's per-command state.
ModifiedPieceState& State()
{
    static ModifiedPieceState state;
    return state;
}

// The groups are held by pointer, so a returned reference stays good when a later kind makes the
// vector grow.
ModifiedPieceGroup& GroupOfKind(int kind)
{
    auto& groups = State().groups;
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [kind](const auto& group) { return group->kind == kind; });
    if (found != groups.end())
        return **found;
    groups.push_back(std::make_unique<ModifiedPieceGroup>());
    groups.back()->kind = kind;
    return *groups.back();
}

// Route pieces are the parts whose part name begins "RT".
bool IsRoutePieceId(host::ObjectId id)
{
    // The name counts only when the look-up returns 0. After a failed look-up the object is taken
    // for no route piece, and the search then adds it without a crossing test.
    std::array<wchar_t, 1024> name{};
    return KxComn_GetIDByBlockName(id, name.data()) == 0 &&
           std::wstring_view(name.data()).starts_with(L"RT");
}

bool IsRoutePiece(const host::Entity& entity)
{
    std::array<wchar_t, 1024> name{};
    return KxComn_GetEntityByBlockName(&entity, name.data()) == 0 &&
           std::wstring_view(name.data()).starts_with(L"RT");
}

// Whether the segment a-b crosses an edge of the closed polygon.
bool CrossesOutline(const host::Point3d& a, const host::Point3d& b,
                    const std::vector<host::Point3d>& outline)
{
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const host::Point3d& from = outline[k];
        // The modulo closes the polygon: with four points, k = 3 joins point 3 to point 0. A
        // segment wholly inside the polygon meets no edge and gives false.
        const host::Point3d& to = outline[(k + 1) % outline.size()];
        host::Point3d crossing;
        if (IntersectSegmentsFlat(a, b, from, to, crossing, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

void ResetModifiedPieces()
{
    State() = ModifiedPieceState{};
}

}  // namespace tarvo

std::vector<std::unique_ptr<ModifiedPieceGroup>>& ModifiedPieceGroups()
{
    return tarvo::State().groups;
}

ModifiedPieceGroup& AddModifiedPiece(const host::Entity& piece, int kind)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(const_cast<host::Entity*>(&piece), points,
                                 KXCONECT_LAYER.c_str(), nullptr);
    host::Extents3d extents;
    if (const auto* reference = host::Cast<host::BlockReference>(const_cast<host::Entity*>(&piece)))
        (void)KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0);
    else if (auto box = piece.GeomExtents())
        extents = *box;

    ModifiedPieceGroup& group = tarvo::GroupOfKind(kind);
    // Each call pushes one entry to connectPointSets, ids and routePieceFlags, even when no points
    // were read, so one index means the same piece in all three.
    group.connectPointSets.push_back(std::make_unique<std::vector<host::Point3d>>(points));
    if (extents.IsValid())
        group.extents.AddExtents(extents);
    group.ids.push_back(piece.Id());
    group.lastIsRoutePiece = tarvo::IsRoutePiece(piece) ? 1 : -1;
    // The cast turns -1 into the largest unsigned value, so readers must compare the flag with 1
    // and not with zero.
    group.routePieceFlags.push_back(static_cast<unsigned>(group.lastIsRoutePiece));
    GetRouteOutline(piece, group.outline);
    return group;
}

bool FindCrossingLinkedObjects(const host::Point3d& minCorner, const host::Point3d& maxCorner,
                               std::vector<host::Point3d>& outline, host::ObjectIdList& result)
{
    // Taken over before the first return, so the caller's outline is emptied on the failing paths
    // too; the clear is needed because a moved-from vector has no guaranteed content.
    const std::vector<host::Point3d> polygon = std::move(outline);
    outline.clear();
    if (polygon.empty())
        return false;
    const std::wstring apps =
        host::Format(L"%s,%s", kxcomn::kLinkApp, kxcomn::kAttributeApp);
    // The comma in the application name pattern means "or": data of either application is enough
    // to be selected.
    const host::CodedList filter{{-3, {}}, {1001, apps}};
    const double p1[3] = {maxCorner.x, maxCorner.y, maxCorner.z};
    const double p2[3] = {minCorner.x, minCorner.y, minCorner.z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_B", p1, p2, &filter, &name, 0) != 5100)
        return false;
    const host::ObjectIdList selected = host::SelectionSet(name).Ids();
    for (host::ObjectId id : selected) {
        if (!tarvo::IsRoutePieceId(id)) {
            result.push_back(id);
            continue;
        }
        std::vector<host::Point3d> ends;
        GetRouteConnectPoints(id, ends);
        if (ends.size() < 2)
            continue;
        if (tarvo::CrossesOutline(ends[0], ends[1], polygon))
            result.push_back(id);
    }
    // The ids are appended and result is not cleared first, so it has to come in empty for true to
    // mean that this search found something.
    return !result.empty();
}

std::wstring GetCurrentCmdName()
{
    return tarvo::State().commandName;
}

void SetCurrentCmdName(const std::wstring& name)
{
    tarvo::State().commandName = name;
}
