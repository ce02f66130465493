// Program-object picks and segment picks shared by the engines.
#include "tarvo/common/routines/pick_routines.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/route_height_pick.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr wchar_t kSegmentPrompt[] = L"\n線分を選択: ";  // 291
constexpr wchar_t kNotLineSegment[] =
    L"\nﾎﾟﾘﾗｲﾝはﾗｲﾝｾｸﾞﾒﾝﾄ以外は対応していません。";  // 290
constexpr std::wstring_view kView3dPrefix = L"_KX_3D";
constexpr int kEnterErrno = 52;

void SetHighlight(const host::ObjectIdList& ids, host::RedrawMode mode)
{
    for (const host::ObjectId id : ids)
        if (!id.IsNull())
            (void)host::Redraw(id, static_cast<int>(mode));
}

// The object a pick stands for: the picked object when it has a KX_LINK record, else the plan
// object a "_KX_3D" view block names; with that record.
struct LinkedPick {
    host::ObjectId object;
    host::StringList link;
};
std::optional<LinkedPick> LinkedObjectOf(host::ObjectId picked)
{
    if (auto link = hostutil::XDataStrings(picked, kxcomn::kLinkApp))
        return LinkedPick{picked, std::move(*link)};
    const auto name = hostutil::BlockNameOf(picked);
    host::Database* db = picked.GetDatabase();
    if (!name || db == nullptr || !name->starts_with(kView3dPrefix))
        return std::nullopt;
    const host::ObjectId planObject =
        tarvo::IdOfHandleText(*db, std::wstring_view(*name).substr(kView3dPrefix.size()));
    if (planObject.IsNull())
        return std::nullopt;
    auto link = hostutil::XDataStrings(planObject, kxcomn::kLinkApp);
    if (!link)
        return std::nullopt;
    return LinkedPick{planObject, std::move(*link)};
}

bool KindAllowed(const host::StringList& link, const std::vector<int>& kinds)
{
    if (kinds.empty())
        return true;
    const std::wstring& first = link.empty() ? std::wstring() : link.front();
    const int kind = host::WtoI(std::wstring_view(first).substr(0, first.find(L'|')));
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

struct PickList {
    host::ObjectIdList& ids;
    std::vector<host::Point3d>* points;

    void Clear()
    {
        SetHighlight(ids, host::RedrawMode::Unhighlight);
        ids.clear();
        if (points != nullptr)
            points->clear();
    }
    void Append(host::ObjectId id, const host::Point3d& at)
    {
        ids.push_back(id);
        if (points != nullptr)
            points->push_back(at);
    }
};

}  // namespace

host::Status KxceComn_PickLinkedObjects(const wchar_t* prompt, host::ObjectIdList& ids,
                                        const std::vector<int>& kinds, int mode, bool unhighlight,
                                        int wanted, KxcePickAcceptFn callback, void* data,
                                        std::vector<host::Point3d>* points)
{
    PickList list{ids, points};
    host::PromptOptions options;
    options.prompt = prompt != nullptr ? prompt : L"";
    const auto full = [&] { return static_cast<int>(ids.size()) >= wanted; };
    for (;;) {
        const auto answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel) {
            SetHighlight(ids, host::RedrawMode::Unhighlight);
            return host::Status::Cancel;
        }
        if (answer.status != host::Status::Normal) {
            if (host::GetVarInt(L"ERRNO") != kEnterErrno)
                continue;  // a miss asks again
            const bool ends = mode == 2 || full();
            if (!ends && !(callback != nullptr && callback({}, answer.value.point, data) == 0))
                continue;
            if (!ends)
                list.Append({}, answer.value.point);
            SetHighlight(ids, host::RedrawMode::Unhighlight);
            return host::Status::Normal;
        }
        const auto linked = LinkedObjectOf(answer.value.entity);
        if (!linked || !KindAllowed(linked->link, kinds))
            continue;
        const host::ObjectId picked = linked->object;
        if (callback != nullptr && callback(picked, answer.value.point, data) != 0)
            continue;
        if (full())
            list.Clear();
        list.Append(picked, answer.value.point);
        (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Highlight));
        if (mode != 0 && full()) {
            if (unhighlight)
                SetHighlight(ids, host::RedrawMode::Unhighlight);
            return host::Status::Normal;
        }
    }
}

host::Status KxceComn_PickLineSegment(host::Point3d& start, host::Point3d& end,
                                      host::ObjectId* picked)
{
    host::PromptOptions options;
    options.prompt = kSegmentPrompt;
    for (;;) {
        const auto answer = host::PickNested(options);
        if (answer.status == host::Status::Cancel)
            return answer.status;
        if (answer.status != host::Status::Normal)
            continue;
        const host::NestedPick& pick = answer.value;
        bool found = false;
        if (auto line = host::OpenForRead<host::Line>(pick.entity)) {
            start = pick.xform * line->Start();
            end = pick.xform * line->End();
            found = true;
        } else {
            found = KxceComn_GetPickedSegment(pick.entity, pick.point, pick.xform, start, end) == 0;
        }
        if (found) {
            if (picked != nullptr)
                *picked = pick.entity;
            return host::Status::Normal;
        }
    }
}

namespace {

// The 0-based segment of the curve nearest to the point given in its own coordinates.
std::optional<int> SegmentAt(const host::Curve& curve, const host::Point3d& local, int segments)
{
    const auto closest = curve.ClosestPointTo(local);
    if (!closest || segments < 1)
        return std::nullopt;
    const auto param = curve.ParamAtPoint(*closest);
    if (!param)
        return std::nullopt;
    return std::clamp(static_cast<int>(std::floor(*param)), 0, segments - 1);
}

// The full index of the drawn (not spline control) vertex number drawnIndex.
template <class Poly, class Kind>
std::optional<int> DrawnVertexIndex(const Poly& poly, int drawnIndex, Kind controlKind)
{
    int drawn = 0;
    for (int i = 0; i < poly.NumVerts(); ++i) {
        if (poly.Vertices()[i].kind == controlKind)
            continue;
        if (drawn++ == drawnIndex)
            return i;
    }
    return std::nullopt;
}

template <class Poly, class Kind>
int SegmentOfHeavy(const Poly& poly, const host::Point3d& local, Kind controlKind,
                   host::Point3d& start, host::Point3d& end)
{
    int drawn = 0;
    for (const auto& v : poly.Vertices())
        drawn += v.kind == controlKind ? 0 : 1;
    const auto segment = SegmentAt(poly, local, poly.IsClosed() ? drawn : drawn - 1);
    const auto vertex = segment ? DrawnVertexIndex(poly, *segment, controlKind) : std::nullopt;
    if (!vertex)
        return -1;
    return KxceComn_GetVertexSegment(poly.Id(), *vertex, start, end);
}

}  // namespace

int KxceComn_GetPickedSegment(host::ObjectId entity, const host::Point3d& pick,
                              const host::Matrix3d& xform, host::Point3d& start,
                              host::Point3d& end)
{
    const auto toLocal = xform.Inverse();
    auto curve = host::OpenForRead<host::Curve>(entity);
    if (!curve || !toLocal)
        return -1;
    const host::Point3d local = *toLocal * pick;
    if (const auto* poly = host::Cast<host::Polyline>(curve.get())) {
        const int count = poly->NumVerts();
        const auto segment = SegmentAt(*poly, local, poly->Closed() ? count : count - 1);
        if (!segment)
            return -1;
        if (poly->SegmentType(*segment) != host::Polyline::SegType::Line) {
            host::Print(kNotLineSegment);
            return -1;
        }
        const auto a = poly->PointAt(*segment);
        const auto b = poly->PointAt((*segment + 1) % count);  // the closing segment wraps
        if (!a || !b)
            return -1;
        start = xform * *a;
        end = xform * *b;
        return 0;
    }
    int result = -1;
    if (const auto* poly2d = host::Cast<host::Polyline2d>(curve.get()))
        result = SegmentOfHeavy(*poly2d, local, host::Vertex2dKind::SplineControl, start, end);
    else if (const auto* poly3d = host::Cast<host::Polyline3d>(curve.get()))
        result = SegmentOfHeavy(*poly3d, local, host::Vertex3dKind::Control, start, end);
    if (result == 0) {
        start = xform * start;
        end = xform * end;
    }
    return result;
}

namespace {

// The positions of the drawn vertices (world) and the place of vertexIndex among them.
template <class Poly, class Kind, class PositionFn>
int HeavyVertexSegment(const Poly& poly, int vertexIndex, Kind controlKind, PositionFn position,
                       host::Point3d& point, host::Point3d& next)
{
    if (vertexIndex < 0 || vertexIndex >= poly.NumVerts() || poly.Vertices()[vertexIndex].kind == controlKind)
        return -1;
    std::vector<host::Point3d> drawn;
    std::optional<std::size_t> at;
    for (int i = 0; i < poly.NumVerts(); ++i) {
        if (poly.Vertices()[i].kind == controlKind)
            continue;
        if (i == vertexIndex)
            at = drawn.size();
        drawn.push_back(position(i));
    }
    if (poly.IsClosed() && !drawn.empty())
        drawn.push_back(drawn.front());
    if (!at || *at + 1 >= drawn.size())
        return -1;
    point = drawn[*at];
    next = drawn[*at + 1];
    return 0;
}

}  // namespace

int KxceComn_GetVertexSegment(host::ObjectId polyline, int vertexIndex, host::Point3d& point,
                              host::Point3d& next)
{
    auto curve = host::OpenForRead<host::Curve>(polyline);
    if (!curve)
        return -1;
    if (const auto* poly2d = host::Cast<host::Polyline2d>(curve.get()))
        return HeavyVertexSegment(
            *poly2d, vertexIndex, host::Vertex2dKind::SplineControl,
            [&](int i) {
                const auto p = poly2d->VertexPosition(i);
                return p ? *p : host::Point3d{};
            }, point,
            next);
    if (const auto* poly3d = host::Cast<host::Polyline3d>(curve.get()))
        return HeavyVertexSegment(
            *poly3d, vertexIndex, host::Vertex3dKind::Control,
            [&](int i) { return poly3d->Vertices()[i].position; }, point, next);
    return -1;
}

bool KxceComn_PickHeight(double& height, host::ObjectId* object)
{
    return tarvo::routeedit::CallRouteHeightPick(height, object);
}

bool KxceComn_PickHeightInt(int& height, host::ObjectId* object)
{
    double picked = 0;
    if (!KxceComn_PickHeight(picked, object))
        return false;
    height = static_cast<int>(std::trunc(picked));
    return true;
}

namespace {

// The entity the picked edge becomes: a line along a polyline's straight segment, or a copy of a
// line, arc or circle carried by the nesting transform; none for anything else.
std::unique_ptr<host::Entity> EdgeOf(const host::NestedPick& pick)
{
    auto entity = host::OpenForRead<host::Entity>(pick.entity);
    if (!entity)
        return nullptr;
    if (host::Cast<host::Line>(entity.get()) != nullptr ||
        host::Cast<host::Arc>(entity.get()) != nullptr ||
        host::Cast<host::Circle>(entity.get()) != nullptr) {
        auto copy = hostutil::CopyOfEntity(*entity);
        if (!copy || !host::Succeeded(copy->TransformBy(pick.xform)))
            return nullptr;
        return copy;
    }
    entity.Close();
    host::Point3d start;
    host::Point3d end;
    if (KxceComn_GetPickedSegment(pick.entity, pick.point, pick.xform, start, end) != 0)
        return nullptr;
    return hostutil::MakeLine(start, end);
}

}  // namespace

int KxceComn_CopyPickedEdge(const host::Point3d& pick, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    const auto nested = host::NestedAt(db->CurrentSpaceId(), pick, host::GetVarInt(L"PICKBOX"));
    if (!nested)
        return -1;
    std::unique_ptr<host::Entity> edge = EdgeOf(*nested);
    if (!edge || !host::Succeeded(edge->SetLayer(L"0")) ||
        !host::Succeeded(edge->SetVisible(false)))
        return -1;
    host::ObjectId added;
    const auto adding = hostutil::AddToModelSpace(edge, added);
    if (adding != hostutil::EntityAdding::Added && adding != hostutil::EntityAdding::NotRedrawn)
        return -1;
    id = added;
    return 0;
}
