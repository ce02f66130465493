/*
 * Looks up and changes records of the working drawing and reduces picked entities to straight
 * segments. Records are held through scoped handles, and several inner blocks exist just to close
 * one record before the next step opens another. The block maker is the longest path: it copies
 * the entities into a new block, erases the originals, rebinds copied hatches, gets the layer
 * through GetOrMakeLayer and appends a reference. GetOrMakeLayer may take a write lock while the
 * block maker already holds one, so these locks have to nest.
 */
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "aecutil/aec_objects.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kxta {

namespace {

constexpr wchar_t kSleeveLayer[] = L"_KX_Sleeve";
// Lengths below this count as no segment at all; it is compared with the plan length in
// DistanceToLine and with the full 3D length of a picked line.
constexpr double kShortSegment = 1e-5;

host::Database* Working()
{
    return host::WorkingDatabase();
}

// The point comes in by value, so the caller's point stays as it was.
host::Point3d Transformed(host::Point3d p, const host::Matrix3d& m)
{
    return p.TransformBy(m);
}

// Perpendicular plan distance from p to the infinite line a-b.
double DistanceToLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Without a direction there is no line to measure from, and the division below would be by
    // almost zero. Infinity makes the nearest-segment search pass such a segment over, since it
    // accepts only smaller distances.
    if (length < kShortSegment)
        return std::numeric_limits<double>::infinity();
    // The cross product divided by the length: for a (0, 0), b (10, 0) and p (3, 4) it is |10 * 4
    // - 0 * 3| / 10 = 4. Heights play no part.
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

using GetConfigFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;

}  // namespace

bool FindLayer(std::wstring_view name, host::ObjectId& id)
{
    host::Database* db = Working();
    if (db == nullptr)
        return false;
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    const std::wstring wanted = host::ToUpperWide(name);
    for (const host::ObjectId record : table->Records()) {
        auto layer = host::OpenForRead<host::SymbolRecord>(record);
        if (layer && host::ToUpperWide(layer->Name()) == wanted) {
            id = record;
            return true;
        }
    }
    return false;
}

bool GetOrMakeLayer(std::wstring_view name, host::ObjectId& id)
{
    // Cleared first because FindLayer leaves id alone when it finds nothing, and a failure here
    // has to leave it null.
    id = host::ObjectId{};
    if (FindLayer(name, id))
        return true;
    host::Database* db = Working();
    if (db == nullptr)
        return false;
    // Taken only once a layer has to be added; FindLayer has closed its read of the table by now,
    // so the table can be opened for writing.
    const kxcomn::CurrentDocumentWriteLock lock;
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return false;
    auto added = table->Add(std::make_unique<host::LayerRecord>(name));
    if (!added)
        return false;  // the refused record went with its owner
    id = *added;
    return true;
}

std::wstring FreeBlockName(std::wstring_view prefix)
{
    host::Database* db = Working();
    // With prefix "A" and blocks A001 and A003 present the answer is A002; after 999 the number
    // simply grows to four digits. The name is not reserved, so the caller has to create the block
    // before asking again, or it gets the same name.
    for (int n = 1;; ++n) {
        const std::wstring name = host::Format(L"%s%03d", std::wstring(prefix), n);
        // Without a drawing or a readable table no name can be tested, so the current one is
        // returned and the endless loop ends.
        if (db == nullptr)
            return name;
        auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!table || !table->Has(name))
            return name;
    }
}

bool IsSkippedInsert(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return true;
    const auto* reference = dynamic_cast<const host::BlockReference*>(&*entity);
    if (reference == nullptr)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return !block || block->IsFromExternalReference();
}

namespace drawing_utilities_local {

// A hatch copied into a block together with its boundary lines: its loops are made of the
// copies, so that it does not name the erased originals.
void RelinkClonedHatch(host::ObjectId id, const std::map<host::ObjectId, host::ObjectId>& clones)
{
    // Called for every copy; one that is not a hatch does not open as one and is left alone.
    auto hatch = host::OpenForWrite<host::Hatch>(id);
    if (!hatch)
        return;
    const int count = hatch->NumLoops();
    for (int i = 0; i < count; ++i) {
        // Always index 0, because each pass moves the front loop to the back: A B C becomes B C
        // A', then C A' B', then A' B' C'. After count passes each loop has been rebuilt once.
        auto loop = hatch->LoopAt(0);
        if (!loop)
            return;
        host::ObjectIdList copies;
        for (const host::ObjectId source : loop->sources)
            if (const auto found = clones.find(source); found != clones.end())
                copies.push_back(found->second);
        // Loops taken off the front and put back at the end keep their order.
        if (copies.empty() || copies.size() != loop->sources.size() ||
            hatch->RemoveLoopAt(0) != host::Status::Ok)
            return;
        (void)hatch->AppendLoop(loop->flags & ~host::hatch_loop::kPolyline, copies);
    }
}

}  // namespace drawing_utilities_local

bool MakeBlockOfEntities(host::ObjectIdList& ids, host::ObjectId& block,
                         const host::Point3d& insertion, std::wstring_view layer,
                         unsigned openFailedText)
{
    // The list is taken over at once and then cleared, since a moved-from list has no guaranteed
    // content. The caller's list is therefore empty after a failure too.
    const host::ObjectIdList sources = std::move(ids);
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const kxcomn::CurrentDocumentWriteLock lock;
    // Declared outside the block so that the id outlives the table, which is closed before the new
    // record is opened.
    host::ObjectId blockId;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return false;
        blockId = *added;
    }
    // Maps each original to its copy; an entity that could not be copied or appended has no entry,
    // and a hatch loop that names it is not rebuilt.
    std::map<host::ObjectId, host::ObjectId> clones;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!record)
            return false;
        // All clones are taken before any source goes: an associative hatch goes with its lines.
        std::vector<host::Opened<host::Entity>> opened;
        for (const host::ObjectId id : sources) {
            auto source = host::OpenForWrite<host::Entity>(id);
            if (!source)
                continue;
            // The copy is not transformed, so inside the block it keeps the coordinates of its
            // original.
            std::unique_ptr<host::DbObject> clone = source->Clone();
            // Ownership is released only after the cast has succeeded; a copy that is no entity
            // stays with clone and is freed there.
            if (auto* entity = dynamic_cast<host::Entity*>(clone.get())) {
                (void)clone.release();
                if (auto added = record->AppendEntity(std::unique_ptr<host::Entity>(entity)))
                    clones[id] = *added;
            }
            // Kept open until every copy exists, then erased through the same handle in the loop
            // below.
            opened.push_back(std::move(source));
        }
        // Erasing a boundary line can take its hatch along, so an original may already be erased
        // when its turn comes.
        for (auto& source : opened)
            if (!source->IsErased())
                (void)source->Erase();
    }
    // Runs after the copying is complete, because a hatch may stand before its boundary lines in
    // the list and needs their entries in the map.
    for (const auto& [source, clone] : clones)
        drawing_utilities_local::RelinkClonedHatch(clone, clones);
    auto reference = std::make_unique<host::BlockReference>(insertion, blockId);
    host::ObjectId layerId;
    // The layer has to exist before the reference can be put on it. If it can be neither found nor
    // made, the reference keeps its default layer and is still inserted.
    if (GetOrMakeLayer(layer, layerId))
        (void)reference->SetLayer(layer);
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space) {
        host::Print(LoadText(openFailedText));
        return false;
    }
    auto appended = space->AppendEntity(std::move(reference));
    if (!appended)
        return false;
    // The caller receives the id of the reference in model space, not that of the block
    // definition, and only on success.
    block = *appended;
    return true;
}

bool MakeSleeveBlockFromEntities(host::ObjectIdList& ids, host::ObjectId& reference,
                                 const host::Point3d& insertion)
{
    return MakeBlockOfEntities(ids, reference, insertion, kSleeveLayer, res::kBlockOpenFailed);
}

bool IsPointOnSegment(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& point)
{
    // The z values are dropped, so a point at another height still counts when it lies on the
    // segment in plan.
    kxcomn::esg::Line segment{{p1.x, p1.y}, {p2.x, p2.y}};
    kxcomn::esg::Point at{point.x, point.y};
    return Esg_check_onPnt(&segment, &at, 0.5) == 1;
}

bool InsertionPointOf(host::ObjectId id, host::Point3d& point)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return false;
    point = reference->Position();
    return true;
}

bool GetMainSetting(std::wstring_view section, std::wstring_view key, std::wstring& text)
{
    text.clear();
    const auto get = kxaddin::MainExportAs<GetConfigFn>(L"KXAddinGetConfigData");
    if (get == nullptr)
        return false;
    // A string_view need not end in a null character, which the exported function's plain pointers
    // require, so both are copied.
    const std::wstring s(section), k(key);
    (void)get(s.c_str(), k.c_str(), text);
    // True says that the export was found and called; its own result is discarded, so text may
    // still be empty.
    return true;
}

// The flags select among lines, construction lines and polylines only; an entity no branch takes,
// including a line whose flag is not set, reaches the beam test at the end. Result 3 leaves out
// untouched, as does 0.
int SegmentOfPickedEntity(int flags, host::ObjectId entity, const host::Point3d& pick,
                          const host::Matrix3d& transform, PlanSegment& out)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return 0;
    const host::Entity* picked = &*opened;
    if (const auto* line = dynamic_cast<const host::Line*>(picked); line && (flags & kPickLines)) {
        const host::Point3d a = Transformed(line->Start(), transform);
        const host::Point3d b = Transformed(line->End(), transform);
        if (a.DistanceTo(b) < kShortSegment)
            return 0;
        out = {a, b};
        return 1;
    }
    if (const auto* polyline = dynamic_cast<const host::Polyline*>(picked);
        polyline && (flags & kPickPolylines)) {
        const int count = polyline->NumVerts();
        // A closed polyline of 4 vertices has 4 segments, the last running from vertex 3 back to
        // (3 + 1) % 4 = 0; an open one has 3. With no vertices the loop does not run, so the
        // remainder is never taken by zero.
        const int segments = polyline->Closed() ? count : count - 1;
        double nearest = std::numeric_limits<double>::infinity();
        std::optional<PlanSegment> found;
        for (int i = 0; i < segments; ++i) {
            // Arcs are skipped, so a polyline made only of arcs ends with nothing found and the
            // answer 0.
            if (polyline->SegmentType(i) != host::Polyline::SegType::Line)
                continue;
            auto a = polyline->PointAt(i);
            auto b = polyline->PointAt((i + 1) % count);
            if (!a || !b)
                continue;
            const host::Point3d ta = Transformed(*a, transform);
            const host::Point3d tb = Transformed(*b, transform);
            const double distance = DistanceToLine(ta, tb, pick);
            // The strict comparison keeps the earlier segment when two are equally near.
            if (distance < nearest) {
                nearest = distance;
                found = PlanSegment{ta, tb};
            }
        }
        if (!found)
            return 0;
        out = *found;
        return 1;
    }
    if (const auto* xline = dynamic_cast<const host::Xline*>(picked);
        xline && (flags & kPickLines)) {
        const host::Point3d base = xline->BasePoint();
        const host::Vector3d dir = xline->UnitDir();
        // A construction line has no ends, so its base point and the point one unit along stand
        // for it: base (5, 5, 0) with direction (0, 1, 0) gives (5, 5, 0) to (5, 6, 0) before the
        // transform. Only the direction is meaningful, not the length.
        out = {
            Transformed(base, transform),
            Transformed(host::Point3d{base.x + dir.x, base.y + dir.y, base.z + dir.z}, transform)};
        return 1;
    }
    // picked points into the opened entity and must not be used after this; the check below works
    // from the id alone.
    opened.Close();
    int kind = 0;
    return ADTObjApi_Check(entity, &kind) == 0 && kind == 1 ? 3 : 0;
}

}  // namespace kxta
