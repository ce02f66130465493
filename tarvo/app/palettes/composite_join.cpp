// Joining a placed composite drawing into a route piece, and grouping and levelling its parts
// with the route afterwards.
#include "tarvo/app/palettes/composite_placement.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/addin/route_line_makers.h"
#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/routines/display_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_change.h"
#include "tarvo/pipe/edit/port_reducer.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::palettes {
namespace join_local {

constexpr double kOnLineTolerance = 0.1;
constexpr int kEquipmentType = 0;
constexpr int kRoutePieceType = 1;

double DistanceXy(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Whether p lies on the segment from a to b (within the tolerance, in plan).
bool OnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double length = DistanceXy(a, b);
    if (length <= kOnLineTolerance)
        return DistanceXy(p, a) <= kOnLineTolerance;
    const double cross = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
    const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
    return std::abs(cross) <= kOnLineTolerance && along >= -kOnLineTolerance &&
           along <= length + kOnLineTolerance;
}

// Whether all points lie on the segment between the two farthest apart (the first such pair).
bool AllInLine(const std::vector<host::Point3d>& points)
{
    if (points.size() < 2)
        return false;
    std::size_t first = 0;
    std::size_t second = 1;
    double longest = -1;
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (const double d = DistanceXy(points[i], points[j]); d > longest) {
                longest = d;
                first = i;
                second = j;
            }
    return std::all_of(points.begin(), points.end(), [&](const host::Point3d& p) {
        return OnSegment(p, points[first], points[second]);
    });
}

std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

std::wstring LevelOf(host::ObjectId part)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(part, L"S401");
}

void SetLevel(host::ObjectId part, const std::wstring& level)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) !=
        hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    if (attributes.SetAtAtt(&record, L"S401|", level) == 0)
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

bool IsRoutePiece(host::ObjectId part)
{
    return PipeComn_PgetPartsType(part) == kRoutePieceType;
}

host::ObjectIdList ConnectedAmong(const host::ObjectIdList& candidates, host::ObjectId part)
{
    host::ObjectIdList connected;
    if (RootComn_GetConnectBlock4(candidates, part, connected, 0, 0) != 0)
        return {};
    std::erase(connected, part);
    return connected;
}

// The pipe piece rebuilt at the part; the piece itself when nothing was made.
host::ObjectId RebuildPipeAt(host::ObjectId piece, host::ObjectId part, bool split,
                             bool skipAttachCheck, bool endMode)
{
    host::ObjectIdList made;
    if (RuleComn_rootReplace(tarvo::addin::PipeOrDuctLineMaker(kxcomn::route::kPipeRouteKind),
                             piece, part, made, nullptr, kxcomn::route::kPipeRouteKind, split,
                             skipAttachCheck, endMode) != 0 ||
        made.empty())
        return piece;
    return made.front();
}

// The size of a part: its S120, else the second of the sizes in SSP1 ("AxBx..."), else SSP1.
std::optional<std::wstring> SizeOf(host::ObjectId part)
{
    CAttributeData attributes;
    if (std::wstring size = attributes.GetValueAttID(part, L"S120"); !size.empty())
        return size;
    const std::wstring sizes = attributes.GetValueAttID(part, L"SSP1");
    if (sizes.empty())
        return std::nullopt;
    const std::size_t x = sizes.find(L'x');
    if (x == std::wstring::npos)
        return sizes;
    const std::size_t next = sizes.find(L'x', x + 1);
    return sizes.substr(x + 1, next == std::wstring::npos ? std::wstring::npos : next - x - 1);
}

// Selects the palette's row whose text is the value, the change announced as the user's.
void SelectPaletteRow(CPipeView& palette, CJComboBox* list, int listId, const std::wstring& value)
{
    if (list == nullptr || value.empty())
        return;
    for (int row = 0; row < list->Count(); ++row) {
        if (!host::EqualCaseless(list->ItemText(row), value))
            continue;
        if (list->Selection() != row) {
            (void)list->SetSelection(row);
            duct::controls::AnnounceSelection(palette.Handle(), listId, list->Handle());
        }
        return;
    }
}

// The connection point of the piece nearest the point.
std::optional<host::Point3d> NearestConnectPoint(host::ObjectId piece, const host::Point3d& point)
{
    std::optional<host::Point3d> nearest;
    for (const host::Point3d& p : ConnectPoints(piece))
        if (!nearest || p.DistanceTo(point) < nearest->DistanceTo(point))
            nearest = p;
    return nearest;
}

// A reducer of the part's size where the joined pipe piece meets a placed part of another size.
// At a fitting's port a filler of the port's size goes between the reducer and the port (cast
// iron joins the reducer straight to the port). At a placed route piece the reducer stands at
// the pipe's end, the pipe shortened to it and the placed piece rebuilt to reach it, in its
// place among the placed parts. The joined piece as it is after.
host::ObjectId ReducerAtJoint(host::ObjectId piece, host::ObjectId part, const std::wstring& size,
                              host::ObjectIdList& placed)
{
    const CPipeRoot root;
    const bool routePiece = IsRoutePiece(part);
    std::optional<host::Point3d> at;
    if (routePiece)
        if (const std::vector<host::Point3d> partPoints = ConnectPoints(part); !partPoints.empty())
            at = NearestConnectPoint(piece, partPoints.front());
    host::ObjectIdList made;
    (void)tarvo::pipe::InsertPortReducer(root, size, piece, part, &made, !routePiece,
                                         at ? &*at : nullptr, false);
    if (!routePiece || made.empty())
        return piece;
    const host::ObjectId pipe = made.size() > 1 ? made[1] : piece;
    const host::ObjectId rebuilt = RebuildPipeAt(part, made.front(), false, false, false);
    std::replace(placed.begin(), placed.end(), part, rebuilt);
    return pipe;
}

// Where the joined pipe piece meets a placed part: a part of another size gets a reducer; a part
// of the same size has the piece rebuilt at it; a placed route piece of the same size goes, the
// joined piece reaching on to the part beyond it. The joined piece as it is after.
host::ObjectId RepairPipeJoint(host::ObjectId piece, host::ObjectIdList& placed)
{
    if (RouteKindOf(piece) != kxcomn::route::kPipeRouteKind)
        return piece;
    const host::ObjectIdList connected = ConnectedAmong(placed, piece);
    if (connected.empty())
        return piece;
    const host::ObjectId part = connected.front();
    if (PipeComn_PgetPartsType(part) == kEquipmentType)
        return piece;
    if (ConnectPoints(piece).size() + ConnectPoints(part).size() <= 3)
        return piece;
    CAttributeData attributes;
    const std::wstring pieceSize = attributes.GetValueAttID(piece, L"S120");
    const std::optional<std::wstring> partSize = SizeOf(part);
    if (!partSize)
        return piece;
    if (*partSize != pieceSize)
        return ReducerAtJoint(piece, part, *partSize, placed);
    if (!IsRoutePiece(part))
        return RebuildPipeAt(piece, part, false, false, false);
    const host::ObjectIdList beyond = ConnectedAmong(placed, part);
    std::erase(placed, part);
    (void)RuleComn_eraseAll(part);
    return beyond.empty() ? piece : RebuildPipeAt(piece, beyond.front(), false, false, false);
}

// The placed parts levelled with the joined pipe pieces (the connected part takes the piece's
// level, the others keep their height difference to it), the pieces rebuilt at the parts they
// meet, the placed route pieces changed to the pipe's settings and the joints repaired.
void AlignWithPipe(const host::ObjectIdList& joined, host::ObjectIdList& placed)
{
    host::ObjectId first = joined.front();
    if (const host::ObjectIdList connected = ConnectedAmong(placed, first); !connected.empty()) {
        const host::ObjectId touching = connected.front();
        const std::wstring pieceLevel = LevelOf(first);
        const double before = host::WtoF(LevelOf(touching));
        const double route = host::WtoF(pieceLevel);
        SetLevel(touching, pieceLevel);
        for (const host::ObjectId part : placed) {
            if (part == touching)
                continue;
            const std::wstring own = LevelOf(part);
            if (!own.empty())
                SetLevel(part, host::Format(L"%.2lf", host::WtoF(own) + route - before));
        }
        if (!IsRoutePiece(touching))
            first = RebuildPipeAt(first, touching, true, true, true);
    }
    host::ObjectId second = joined.size() > 1 ? joined[1] : host::ObjectId();
    if (!second.IsNull())
        if (const host::ObjectIdList connected = ConnectedAmong(placed, second);
            !connected.empty() && !IsRoutePiece(connected.front()))
            second = RebuildPipeAt(second, connected.front(), true, true, true);
    const auto placedPiece = std::find_if(placed.begin(), placed.end(), IsRoutePiece);
    if (placedPiece == placed.end())
        return;
    const std::optional<host::StringList> link = tarvo::routeedit::LinkFields(first);
    const std::wstring category = link && link->size() > 1 ? (*link)[1] : std::wstring();
    if (category.empty())
        return;
    if (CPipeView* palette = tarvo::pipe::LivePipePalette()) {
        SelectPaletteRow(*palette, palette->m_classificationList.get(),
                         tarvo::pipe::pipe_view::kClassificationList, category);
        if (link->size() > 2)
            SelectPaletteRow(*palette, palette->m_useList.get(), tarvo::pipe::pipe_view::kUseList,
                             (*link)[2]);
        KxceComn_SetCurrentFromRoute(first);
        PipeComn_ChangePipeRoutes(*placedPiece);
    }
    first = RepairPipeJoint(first, placed);
    if (!second.IsNull())
        (void)RepairPipeJoint(second, placed);
}

}  // namespace join_local

host::ObjectIdList JoinIntoRoute(host::ObjectId piece, host::ObjectId placedReference)
{
    using namespace join_local;
    const RouteLineMaker maker = tarvo::addin::PipeOrDuctLineMaker(RouteKindOf(piece));
    if (maker == nullptr)
        return {};
    std::vector<host::Point3d> points = ConnectPoints(piece);
    const std::vector<host::Point3d> placed = ConnectPoints(placedReference);
    points.insert(points.end(), placed.begin(), placed.end());
    if (placed.empty() || !AllInLine(points))
        return {};  // not in line: placed unjoined
    host::ObjectIdList made;
    if (RuleComn_rootReplace(maker, piece, placedReference, made, nullptr, RouteKindOf(piece), true,
                             true, false) != 0)
        return {};
    return made;
}

void GroupAndAlignJoined(const host::ObjectIdList& joined, host::ObjectIdList& placed,
                         double partScale)
{
    using namespace join_local;
    if (joined.empty())
        return;
    host::ObjectIdList groups;
    host::ObjectIdList parts{joined.front()};
    (void)KxceComn_GetObjectGroups(joined.front(), groups, false);
    for (const host::ObjectId part : placed) {
        host::ObjectIdList own;
        (void)KxceComn_GetObjectGroups(part, own, false);
        groups.insert(groups.end(), own.begin(), own.end());
        parts.push_back(part);
    }
    (void)RootComn_MakeGroup(parts, groups);
    if (RouteKindOf(joined.front()) != kxcomn::route::kPipeRouteKind)
        return;
    // The rebuilds and the pipe change run as the pipe change command does, at the placed
    // drawing's scale.
    const std::wstring command = GetCurrentCmdName();
    SetCurrentCmdName(L"KX_PIPE_CHANGE");
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    const double paletteScale = palette != nullptr ? palette->m_dDrawingScale : 1.0;
    if (palette != nullptr)
        palette->m_dDrawingScale = partScale;
    AlignWithPipe(joined, placed);
    if (palette != nullptr)
        palette->m_dDrawingScale = paletteScale;
    SetCurrentCmdName(command);
}

}  // namespace tarvo::palettes
