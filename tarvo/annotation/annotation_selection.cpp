// The annotation selection filter and the three selection routines built on it.
#include "tarvo/annotation/annotation_selection.h"

#include "tarvo/annotation/part_records.h"
#include "tarvo/common/section/plan_links.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/drawing_view.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/selection_filter.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

// Turns picks on route pieces into selections of the annotations nested in their blocks. RunPrompt
// attaches the one shared CRaDUVezFilter for a single prompt; meanwhile OnItemsAdded replaces
// picked pieces with highlighted model-space copies of the nested entities touched, and
// OnSelectionEnd swaps the copies for their sources through the handle stored under this record
// name. Holders then finds the block reference of each source, and GroupByHolder orders the
// result. SelectRoutePartsForAnnotation runs the same prompt with the filter disabled and orders
// whole pieces by direction instead.
constexpr wchar_t kCopyRecord[] = L"KX_SSGET";
constexpr int kSelectionPicked = 5100;
constexpr int kSelectionCancelled = -5002;

// The integer rectangle the overlap test compares: widened by one unit, cut toward zero.
struct IntRect {
    // top holds the smaller y and bottom the larger, because ToIntRect fills the low corner first.
    long left, top, right, bottom;
};

// The widening gives flat or tiny boxes an area, which the strict comparison in RectsOverlap
// needs. A horizontal line at y 5 gets top 4 and bottom 6; without the extra unit both would be 5
// and it could not overlap anything.
IntRect ToIntRect(const host::Point3d& low, const host::Point3d& high)
{
    return {static_cast<long>(low.x - 1.0), static_cast<long>(low.y - 1.0),
            static_cast<long>(high.x + 1.0), static_cast<long>(high.y + 1.0)};
}

// The larger of the starts must lie below the smaller of the ends on both axes. Rectangles that
// merely share an edge do not overlap.
bool RectsOverlap(const IntRect& a, const IntRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Keeps the order of the pick data and flattens z to 0, since the overlap test is made in plan.
// One point means a single pick; more are the corners of an area.
std::vector<host::Point3d> PickDataPoints(const host::CodedList& pickData)
{
    std::vector<host::Point3d> points;
    for (const host::CodedValue& value : pickData)
        if (value.code == host::rt::kPoint3d)
            if (const auto* p = std::get_if<host::Point3d>(&value.value))
                points.push_back({p->x, p->y, 0.0});
    return points;
}

// Works on its own copy of the list, so the caller's pick data stays unchanged. The points and
// other values are kept, which lets the replacement item look as if it had been picked in the same
// way.
host::CodedList WithEntity(host::CodedList pickData, host::ObjectId entity)
{
    for (host::CodedValue& value : pickData)
        if (value.code == host::rt::kEntityName)
            value.value = entity;
    return pickData;
}

// Half the pick box's width in drawing units around a single pick.
double PickBoxHalfWidth(const host::Point3d& pick)
{
    const int pickbox = host::GetVarInt(L"PICKBOX");
    const int viewport = host::GetVarInt(L"CVPORT");
    if (viewport == 0)
        return 0.5 * 18.0 * pickbox;
    const host::PointPx pixel = host::WorldToPixel(viewport, pick);
    // The step goes along both axes, so the distance measured is a diagonal. With PICKBOX 3 and
    // one drawing unit to a pixel, the step is (6, 6), its length about 8.49 and the result about
    // 4.24.
    const host::Point3d moved =
        host::PixelToWorld(viewport, {pixel.x + 2 * pickbox, pixel.y + 2 * pickbox});
    return 0.5 * std::hypot(moved.x - pick.x, moved.y - pick.y);
}

bool OnAnnotationLayer(const std::wstring& layer)
{
    for (const std::wstring* name :
         {&KXANNOSIZE_LAYER, &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER, &KXANNO_LAYER})
        if (host::CompareCaseless(layer, *name) == 0)
            return true;
    return false;
}

// The one filter of the plug-in: route pieces give way to copies of their nested annotations.
class CRaDUVezFilter final : public host::SelectionFilter {
public:
    // When true, items pass through unchanged, so whole route pieces stay selected. It keeps its
    // value after a prompt, which is why each public selection routine sets it first.
    bool disabled = false;
    // Null selects the annotation-layer check. data is handed to the test untouched.
    NestedEntityTest test = nullptr;
    void* data = nullptr;
    // The route piece each copied nested entity was selected through.
    std::unordered_map<host::ObjectId, host::ObjectId> pickedThrough;

    void OnItemsAdded(unsigned /*flags*/, host::SelectionService& service,
                      host::SelectionSetName /*set*/, const host::ObjectIdList& added) override
    {
        const int n = static_cast<int>(added.size());
        if (n == 0 || disabled)
            return;
        // The copies are added behind the items being walked, so indexes 0 to n - 1 keep naming
        // the original picks until the loop is done.
        for (int j = 0; j < n; ++j)
            CopyNested(service, j, added[static_cast<std::size_t>(j)]);
        (void)service.RemoveItems(0, n);
    }

    // A window dragged from its left edge that caught nothing becomes a crossing over the same
    // rectangle, so that annotations only partly inside it are caught; the exact halfway stays.
    void OnAddFailed(unsigned flags, int method, const std::vector<host::Point3d>& points) override
    {
        if (method != host::pick_method::kWindow || points.size() != 2 ||
            (flags & host::selection_flags::kRemoving) != 0)
            return;
        const double first = points[0].x;
        const double left = std::min(points[0].x, points[1].x);
        const double right = std::max(points[0].x, points[1].x);
        // For x values 10 then 50, the distances to left and right are 0 and 40, so a crossing is
        // requested. Dragged from 50 to 10 they are 40 and 0, and nothing happens.
        if (std::fabs(first - left) < std::fabs(first - right))
            host::RequestCrossingSelection(points[0], points[1]);
    }

    void OnSelectionEnd(host::Status /*status*/, unsigned /*flags*/,
                        host::SelectionService& service, host::SelectionSetName /*set*/) override
    {
        if (disabled)
            return;
        // The count is taken before sources are added. Sources land behind the first m items, so
        // removing those m afterwards leaves just the sources. Items without a usable copy record
        // add nothing and drop out.
        const int m = service.ItemCount();
        host::Database* db = host::WorkingDatabase();
        for (int j = 0; j < m; ++j) {
            const host::Result<host::CodedList> item = service.Item(j);
            if (!item)
                continue;
            const std::optional<host::ObjectId> source = SourceOf(*item, db);
            if (source)
                (void)service.AddItem(WithEntity(*item, *source));
        }
        (void)service.RemoveItems(0, m);
        // Comes last because SourceOf reads the handle from the copy's extended data, so the
        // copies must exist until every item has been translated.
        EraseCopies();
    }

    // Clears the list as well, so a second call does nothing. RunPrompt relies on this when it
    // cleans up after a selection that has already ended normally.
    void EraseCopies()
    {
        for (const host::ObjectId id : m_copies)
            if (auto copy = host::OpenForWrite<host::Entity>(id))
                (void)copy->Erase();
        m_copies.clear();
    }

private:
    static std::optional<host::ObjectId> SourceOf(const host::CodedList& item, host::Database* db)
    {
        // The first entity name in the item decides: the loop returns for it, whether or not it
        // leads to a source.
        for (const host::CodedValue& value : item) {
            const auto* id = std::get_if<host::ObjectId>(&value.value);
            if (value.code != host::rt::kEntityName || id == nullptr)
                continue;
            const auto record = hostutil::XDataStrings(*id, kCopyRecord);
            if (!record || record->empty() || db == nullptr)
                return std::nullopt;
            const auto handle = host::Handle::FromText(record->front());
            if (!handle)
                return std::nullopt;
            const auto source = db->IdFromHandle(*handle);
            // A copy whose source is gone is dropped.
            return source ? std::optional<host::ObjectId>(*source) : std::nullopt;
        }
        return std::nullopt;
    }

    void CopyNested(host::SelectionService& service, int index, host::ObjectId route)
    {
        bool rtm = false;
        // 0 is the answer for a route block. Other picks get no copies, and OnItemsAdded still
        // removes them from the selection.
        if (IsRouteBlock(route, rtm) != 0)
            return;
        const host::Result<host::CodedList> pickData = service.Item(index);
        if (!pickData)
            return;
        std::vector<host::Point3d> points = PickDataPoints(*pickData);
        if (points.empty())
            return;
        // The corner last inserted at the front is what the entity test is handed.
        host::Point3d probe = points.back();
        if (points.size() == 1) {
            const host::Point3d pick = points.front();
            const double h = PickBoxHalfWidth(pick);
            // A single pick becomes a square around it: a pick at (100, 50) with h 4 gives corners
            // (96, 46) and (104, 54), and the test is handed (104, 54).
            points = {{pick.x - h, pick.y - h, 0.0}, {pick.x + h, pick.y + h, 0.0}};
            probe = points.back();
        }
        host::Extents3d box;
        for (const host::Point3d& p : points)
            box.AddPoint(p);
        // The box orders the corners, so the direction in which a window was dragged does not
        // matter here.
        const IntRect area = ToIntRect(box.Min(), box.Max());

        auto reference = host::OpenForRead<host::BlockReference>(route);
        if (!reference)
            return;
        const host::Matrix3d transform = reference->BlockTransform();
        auto definition = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        if (!definition)
            return;
        const host::ObjectIdList members = definition->EntityIds();
        // Definition and reference are closed before the loop, because CopyIfTouched opens the
        // members and adds entities to model space. The transform and the id list are all it needs
        // from them.
        definition.Close();
        reference.Close();
        for (const host::ObjectId id : members)
            if (CopyIfTouched(service, *pickData, id, transform, probe, area))
                pickedThrough[id] = route;
    }

    // Returns true only when a copy now stands in the selection for the nested entity. The cheap
    // checks, test or layer and then extents, come before anything is created.
    bool CopyIfTouched(host::SelectionService& service, const host::CodedList& pickData,
                       host::ObjectId id, const host::Matrix3d& transform,
                       const host::Point3d& probe, const IntRect& area)
    {
        std::unique_ptr<host::Entity> copy;
        {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                return false;
            const bool candidate =
                test != nullptr ? test(id, probe, data) == 0 : OnAnnotationLayer(entity->Layer());
            if (!candidate)
                return false;
            auto extents = entity->GeomExtents();
            if (!extents)
                return false;
            // Nested extents are in block coordinates. They are moved to the reference's place
            // before being compared with the picked area, and the copy below gets the same
            // transform so that it covers the original on screen.
            extents->TransformBy(transform);
            if (!RectsOverlap(ToIntRect(extents->Min(), extents->Max()), area))
                return false;
            copy = hostutil::CopyOfEntity(*entity);
        }
        if (!copy || copy->TransformBy(transform) != host::Status::Ok)
            return false;
        host::ObjectId copyId;
        // The id decides: a result other than Added is still accepted when the copy has received
        // an id, so that it is tracked and erased later.
        if (hostutil::AddToModelSpace(copy, copyId) != hostutil::EntityAdding::Added &&
            copyId.IsNull())
            return false;
        // Recorded before the remaining steps, whose results are ignored, so the copy is erased
        // even if one of them fails.
        m_copies.push_back(copyId);
        // The handle is that of the nested source, not of the copy; SourceOf turns it back into an
        // id when the selection ends.
        const host::StringList record{KxceComn_GetHandleStringById(id)};
        (void)ApiComn_appendAttributesArray(copyId, kCopyRecord, &record, false);
        (void)service.AddItem(WithEntity(pickData, copyId));
        (void)host::Redraw(copyId, static_cast<int>(host::RedrawMode::Highlight));
        return true;
    }

    host::ObjectIdList m_copies;
};

// One instance for the process, since Holders must read the pickedThrough map that the last prompt
// filled.
CRaDUVezFilter& AnnotationFilter()
{
    static CRaDUVezFilter filter;
    return filter;
}

// Runs one selection prompt with the filter attached; the set, or the status.
host::Result<host::SelectionSet> RunPrompt(const wchar_t* prompt, const host::CodedList* list)
{
    CRaDUVezFilter& filter = AnnotationFilter();
    // Cleared at the start and not at the end, because Holders still needs the map after this
    // function has returned.
    filter.pickedThrough.clear();
    (void)host::AddSelectionFilter(&filter);
    host::SelectionPrompts prompts;
    if (prompt != nullptr)
        prompts.select = prompt;
    host::SelectionSetName name{};
    host::Status status = host::Status::Ok;
    try {
        status = host::SelectionGet(L":$", nullptr, nullptr, list, name,
                                    prompt != nullptr ? &prompts : nullptr);
    } catch (...) {
        (void)host::RemoveSelectionFilter(&filter);
        // Copies are temporary model-space entities and must not outlive the prompt. This covers
        // an exception; the same two calls below cover a cancel or any other normal return.
        filter.EraseCopies();
        throw;
    }
    (void)host::RemoveSelectionFilter(&filter);
    filter.EraseCopies();
    // Normal is the one status that comes with a set; the initial Ok would count as an error.
    if (status != host::Status::Normal)
        return host::Error{status, L""};
    return host::SelectionSet(name);
}

// A cancel gets its own fixed code; other failures pass the host's status through as a number.
int SelectionStatus(const host::Result<host::SelectionSet>& selection)
{
    if (selection)
        return kSelectionPicked;
    return selection.error().status == host::Status::Cancel ? kSelectionCancelled
                                                     : static_cast<int>(selection.error().status);
}

// The block reference holding a nested entity: the route piece it was selected through, else the
// first or last direct reference of its block. Looking a block's references up walks the
// drawing, so each block is looked up once.
class Holders {
public:
    explicit Holders(bool first) : m_first(first) {}
    host::ObjectId Of(host::ObjectId entity)
    {
        // The piece actually picked wins, because a definition may have several references and
        // only this map knows which one the user touched.
        const auto& through = AnnotationFilter().pickedThrough;
        if (const auto known = through.find(entity); known != through.end())
            return known->second;
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return {};
        const host::ObjectId owner = opened->OwnerId();
        opened.Close();
        if (const auto known = m_known.find(owner); known != m_known.end())
            return known->second;
        host::ObjectId holder;
        if (auto block = host::OpenForRead<host::BlockRecord>(owner)) {
            // The order of this list decides the holder: of references r1, r2, r3 the result is r1
            // with m_first set and r3 without. A block with no direct references gives a null id.
            const host::ObjectIdList references = block->BlockReferenceIds(true);
            if (!references.empty())
                holder = m_first ? references.front() : references.back();
        }
        // A null holder is stored too, so a block without references is not searched again for its
        // next entity.
        m_known.emplace(owner, holder);
        return holder;
    }

private:
    bool m_first;
    std::unordered_map<host::ObjectId, host::ObjectId> m_known;
};

// Appends the entities with their holders, those of one holder next to each other.
void GroupByHolder(host::ObjectIdList entities, host::ObjectIdList holders,
                   host::ObjectIdList& outEntities, host::ObjectIdList& outHolders)
{
    for (std::size_t k = 0; k < entities.size(); ++k) {
        outEntities.push_back(entities[k]);
        outHolders.push_back(holders[k]);
        // Walking down from the end keeps the indexes still to be visited valid after an erase.
        // Entities a, b, c, d with holders 1, 2, 1, 1 come out as a, d, c, b: the group's first
        // entity leads and the others follow in reverse.
        for (std::size_t l = entities.size() - 1; l > k; --l) {
            if (holders[l] != holders[k])
                continue;
            outEntities.push_back(entities[l]);
            outHolders.push_back(holders[l]);
            entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(l));
            holders.erase(holders.begin() + static_cast<std::ptrdiff_t>(l));
        }
    }
}

int SelectWithHolders(const wchar_t* prompt, bool firstHolder, host::ObjectIdList& entities,
                      host::ObjectIdList& holders)
{
    const host::Result<host::SelectionSet> selection = RunPrompt(prompt, nullptr);
    const int status = SelectionStatus(selection);
    // On any other status both output lists stay as the caller passed them; on success the results
    // are appended.
    if (status != kSelectionPicked)
        return status;
    host::ObjectIdList picked, pickedHolders;
    Holders holderOf(firstHolder);
    for (const host::ObjectId id : selection->Ids()) {
        const host::ObjectId holder = holderOf.Of(id);
        // An entity of model space has no holder and is left out.
        if (holder.IsNull())
            continue;
        picked.push_back(id);
        pickedHolders.push_back(holder);
    }
    GroupByHolder(std::move(picked), std::move(pickedHolders), entities, holders);
    return kSelectionPicked;
}

std::optional<std::pair<host::Point3d, host::Point3d>> FirstTwoConnections(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    // The number of points found is the only check, as the call's own answer is discarded.
    if (points.size() < 2)
        return std::nullopt;
    return std::pair{points[0], points[1]};
}

// RunsParallel within 0.5 on the unit directions; a piece without two connection points is parallel
// to none.
bool RunsParallel(host::ObjectId a, host::ObjectId b)
{
    const auto first = FirstTwoConnections(a);
    const auto second = FirstTwoConnections(b);
    if (!first || !second)
        return false;
    host::Vector3d u = first->second - first->first;
    host::Vector3d v = second->second - second->first;
    // Coinciding connection points give no direction, and dividing by the length would not give a
    // unit vector.
    if (u.Length() == 0.0 || v.Length() == 0.0)
        return false;
    u = u / u.Length();
    v = v / v.Length();
    const double same = (u - v).Length(), opposite = (u + v).Length();
    // Taking the smaller value makes the order of the connection points irrelevant. For unit
    // vectors the difference is 2 sin(angle / 2), so 0.5 admits up to about 29 degrees: 20 degrees
    // gives 0.35 and passes, 45 gives 0.77 and fails.
    return std::min(same, opposite) <= 0.5;
}

}  // namespace

int SelectNestedEntities(const wchar_t* prompt, host::ObjectIdList& entities,
                         host::ObjectIdList& holders, NestedEntityTest test, void* data)
{
    CRaDUVezFilter& filter = AnnotationFilter();
    if (test != nullptr)
        filter.test = test;
    if (data != nullptr)
        filter.data = data;
    filter.disabled = false;
    // A destructor clears the test and data even when the prompt throws. Otherwise the next
    // SelectAnnotations, which sets neither, would run with this caller's test.
    struct Reset {
        ~Reset()
        {
            AnnotationFilter().test = nullptr;
            AnnotationFilter().data = nullptr;
        }
    } reset;
    // false asks for the last reference of a block when the entity was not selected through a
    // known piece.
    return SelectWithHolders(prompt, false, entities, holders);
}

int SelectAnnotations(void* /*owner*/, host::ObjectIdList& entities, host::ObjectIdList& holders)
{
    AnnotationFilter().disabled = false;
    return SelectWithHolders(L"\n注記を選択:", true, entities, holders);
}

int SelectRoutePartsForAnnotation(void* /*owner*/, host::ObjectIdList& parts,
                                  std::vector<host::Point3d>* points)
{
    AnnotationFilter().disabled = true;
    // Block references with data of both applications: the host's {-3} group names the first.
    const host::CodedList list{{0, std::wstring(L"INSERT")},
                               {-3, std::wstring(L"KX_LINK")},
                               {1001, std::wstring(L"KX_ATTR")}};
    const host::Result<host::SelectionSet> selection = RunPrompt(L"\n経路を選択: ", &list);
    const int status = SelectionStatus(selection);
    if (status != kSelectionPicked)
        return status;
    host::ObjectIdList found;
    std::vector<host::Point3d> at;
    const host::ObjectIdList ids = selection->Ids();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        bool rtm = false;
        if (IsRouteBlock(ids[i], rtm) != 0)
            continue;
        // i is the position in the selection set, not in found, which falls behind as soon as an
        // entry is skipped.
        const auto pickData = host::SelectionPickData(selection->Name(), static_cast<int>(i));
        if (!pickData)
            continue;
        const std::vector<host::Point3d> picked = PickDataPoints(*pickData);
        found.push_back(ids[i]);
        // A piece without a pick point gets a default one, so that found and at stay the same
        // length and share their indexes.
        at.push_back(picked.empty() ? host::Point3d{} : picked.front());
    }
    for (std::size_t j = 0; j < found.size(); ++j) {
        parts.push_back(found[j]);
        if (points != nullptr)
            points->push_back(at[j]);
        // Pieces are compared with the group's first piece only, not with each other. Directions
        // of 0, 90, 0 and 20 degrees for A, B, C, D come out as A, D, C, B. The matching erases
        // keep each point with its piece.
        for (std::size_t k = found.size() - 1; k > j; --k) {
            if (!RunsParallel(found[j], found[k]))
                continue;
            parts.push_back(found[k]);
            if (points != nullptr)
                points->push_back(at[k]);
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(k));
            at.erase(at.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return kSelectionPicked;
}

// Has the signature of NestedEntityTest, so it can be passed to SelectNestedEntities. An entity
// that cannot be opened is refused with -1.
int AcceptRouteSymbolEntity(host::ObjectId entity, const host::Point3d& /*point*/, void* /*data*/)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && host::CompareCaseless(opened->Layer(), L"_KX_経路記号") == 0 ? 0 : -1;
}
