// The main plug-in's small shared routines.
#include "tarvo/common/routines/shared_routines.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/polyline.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"
#include "host/ui/status_progress.h"

#include <array>
#include <numbers>
#include <optional>
#include <string_view>

// Answers small questions about drawing objects by opening them for read, with results passed back
// through the caller's arguments. The outline routines work as a pair: KxceComn_GetOutlinePoints
// builds free-standing entities and KxceComn_OutlinesMeet intersects two such lists. The link
// record is read from its front for the route kind and from its back for the display mode. Group
// and box queries empty their list first, whereas the outline routine appends.
bool KxceComn_GetObjectGroups(host::ObjectId id, host::ObjectIdList& groups, bool includeErased)
{
    groups.clear();
    auto object = host::OpenForRead(id, includeErased);
    if (!object)
        return false;
    // A persistent reactor can be any object, so the typed open doubles as the test: what does not
    // open as a group is passed over.
    for (host::ObjectId reactor : object->PersistentReactors())
        if (host::OpenForRead<host::Group>(reactor))
            groups.push_back(reactor);
    return !groups.empty();
}

int KxceComn_GetRouteKind(host::ObjectId id, int& kind, int& second)
{
    if (const auto fields = tarvo::routeedit::LinkFields(id)) {
        // A record without fields ends the search here; the connection-point rule below is only
        // for objects that have no record at all.
        if (fields->empty())
            return -1;
        kind = host::WtoI((*fields)[0]);
        second = fields->size() > 1 ? host::WtoI((*fields)[1]) : 0;
        return 0;
    }
    if (!host::OpenForRead<host::BlockReference>(id))
        return -1;
    std::vector<host::Point3d> points;
    // Both outputs are written only after this last check, so a block with two connection points
    // returns -1 and leaves the caller's values alone.
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() != 1)
        return -1;
    kind = 0;
    second = 0;
    return 0;
}

void KxceComn_MidPoint(host::Point3d& out, const host::Point3d& a, const host::Point3d& b)
{
    // The point is built in full before it is assigned, so out may be the same variable as a or b.
    out = host::Point3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0);
}

namespace tarvo {
namespace {

// Copies of the exploded members on the layer (ignoring case).
std::vector<std::unique_ptr<host::Entity>> ExplodedOnLayer(const host::BlockReference& reference,
                                                           const std::wstring& layer)
{
    std::vector<std::unique_ptr<host::Entity>> parts, kept;
    if (reference.Explode(parts) != host::Status::Ok)
        return {};
    // Matching members move to the result; the rest stay in parts and are freed with it on return.
    for (auto& part : parts)
        if (host::EqualCaseless(part->Layer(), layer))
            kept.push_back(std::move(part));
    return kept;
}

std::unique_ptr<host::Entity> ExtentsOutline(const host::Entity& entity)
{
    const auto box = entity.GeomExtents();
    if (!box || !box->IsValid())
        return nullptr;
    auto outline = std::make_unique<host::Polyline>();
    const host::Point3d low = box->Min(), high = box->Max();
    // The corners run round the box, so the closed line does not cross itself: a box from (0,0) to
    // (4,2) gives (0,0), (4,0), (4,2), (0,2). The outline is flat, at the lowest Z of the extents.
    const host::Point2d corners[] = {
        {low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, corners[i]);
    (void)outline->SetClosed(true);
    (void)outline->SetElevation(low.z);
    return outline;
}

}  // namespace
}  // namespace tarvo

int KxceComn_GetOutlinePoints(host::ObjectId id, std::vector<std::unique_ptr<host::Entity>>& out)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return 0;
    std::vector<std::unique_ptr<host::Entity>> found;
    if (const auto* reference = host::Cast<host::BlockReference>(entity.get())) {
        found = tarvo::ExplodedOnLayer(*reference, KXHIDE_LAYER);
        if (found.empty() && PipeComn_PgetPartsType(id) == 1)
            found = tarvo::ExplodedOnLayer(*reference, KXCENTERLINE_LAYER);
    }
    // Entities that are no block come straight here, as do blocks that failed to explode or had no
    // matching member, since ExplodedOnLayer returns an empty list for both.
    if (found.empty())
        if (auto outline = tarvo::ExtentsOutline(*entity))
            found.push_back(std::move(outline));
    // Counted from found, because out may already hold entities of earlier calls.
    const int count = static_cast<int>(found.size());
    for (auto& e : found)
        out.push_back(std::move(e));
    return count;
}

bool KxceComn_OutlinesMeet(const std::vector<std::unique_ptr<host::Entity>>& a,
                           const std::vector<std::unique_ptr<host::Entity>>& b)
{
    std::vector<host::Point3d> hits;
    for (const auto& first : a)
        for (const auto& second : b) {
            hits.clear();
            // Neither entity is prolonged for the test, so lines that would meet only when
            // extended do not count. An outline lying wholly inside another without touching it
            // does not count either.
            if (host::IntersectWith(*first, *second, host::Intersect::OnBothOperands, hits) ==
                    host::Status::Ok &&
                !hits.empty())
                return true;
        }
    return false;
}

bool KxceComn_SelectKxEntitiesInBox(const host::Point3d& corner1, const host::Point3d& corner2,
                                    host::ObjectIdList& ids)
{
    ids.clear();
    const host::CodedList filter{{-3, {}},
                                 {1001, std::wstring(kxcomn::kLinkApp)},
                                 {1001, std::wstring(kxcomn::kAttributeApp)}};
    const double p1[3] = {corner1.x, corner1.y, corner1.z};
    const double p2[3] = {corner2.x, corner2.y, corner2.z};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"_W", p1, p2, &filter, &name, 0) != 5100)
        return false;
    host::SelectionSet set(name);
    ids = set.Ids();
    return !ids.empty();
}

int GetLinkKindById(host::ObjectId id)
{
    // Split as written, keeping the empty field the closing "|" leaves: the display mode is the
    // record's last field, the second-last element of that split.
    const auto object = host::OpenForRead(id);
    if (!object)
        return -1;
    const auto strings = hostutil::XDataStrings(*object, kxcomn::kLinkApp);
    if (!strings || strings->empty())
        return -1;
    const host::StringList fields = host::Split(strings->front(), L"|");
    // A text without any "|" splits into one element and has no second-last one to read.
    if (fields.size() < 2)
        return -1;
    // For "1|0|2|" the split is "1", "0", "2" and an empty text, so index 4 - 2 = 2 gives 2. The
    // reading relies on the closing bar.
    return host::WtoI(fields[fields.size() - 2]);
}

void StepProgressMeter()
{
    host::ProgressMeter& meter = host::StatusProgress();
    if (meter.IsShown())
        (void)meter.SetPosition(meter.Position() + 1);
}
