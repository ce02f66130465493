// The route selection filter: its end-of-selection work, its cancel clean-up and destruction,
// and the watch of one host command.
#include "tarvo/app/route_filter.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/log_options.h"
#include "tarvo/app/piece_explosion.h"
#include "tarvo/app/piece_rebuild.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace {

// Lets the host edit route pieces by swapping them for plain model-space entities while STRETCH,
// TRIM or EXTEND runs. BeginRouteCommandWatch creates and attaches one filter; during the command
// OnItemsAdded collects crossing outlines and OnSelectionEnd explodes the chosen pieces into
// pieceRecords. EndRouteCommandWatch stores the final status and deletes the filter, and the
// destructor then either erases the temporary entities or rebuilds the pieces from them. The
// filter, its document and the ORTHOMODE monitor are held in function-local statics, so a second
// watch cannot start before the first has ended.
constexpr int kCancelStatus = -5002;
constexpr int kHandledStatus = 5000;
constexpr wchar_t kSlopeId[] = L"S402";
constexpr wchar_t kSlopedStretchRefused[] = L"勾配経路のストレッチはできません。";

bool IsTrimOrExtend(const std::wstring& command)
{
    return command == L"TRIM" || command == L"EXTEND";
}

// The item's points, back in world coordinates. A window's two corners stand for its rectangle.
std::vector<host::Point3d> ItemOutline(const host::CodedList& item)
{
    // The stored points are relative to the view target: with TARGET (100,0,0), a stored (5,5,0)
    // becomes (105,5,0).
    const host::Point3d target = host::GetVarPoint(L"TARGET");
    std::vector<host::Point3d> points;
    for (const host::CodedValue& v : item)
        if (v.code == host::rt::kPoint3d)
            if (const auto p = host::PointOf(v.value))
                points.push_back({p->x + target.x, p->y + target.y, p->z + target.z});
    // Corners (0,0) and (10,5) become (0,0), (10,0), (10,5), (0,5), in ring order so that
    // neighbours form edges; the first corner's Z serves for all four.
    if (points.size() == 2) {
        const host::Point3d a = points[0];
        const host::Point3d b = points[1];
        points = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}};
    }
    return points;
}

host::ObjectId ItemEntity(const host::CodedList& item)
{
    for (const host::CodedValue& v : item)
        if (v.code == host::rt::kEntityName)
            return host::IdOf(v.value).value_or(host::ObjectId{});
    return {};
}

// Twice the signed area of the triangle o, a, b in plan: positive when b lies left of the line
// from o through a, 0 when the three are in line. Z is ignored.
double Cross(const host::Point3d& o, const host::Point3d& a, const host::Point3d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsMeet(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                  const host::Point3d& d)
{
    // A proper crossing needs opposite signs in both pairs. For (0,0)-(4,4) against (0,4)-(4,0),
    // d1 is -16, d2 is 16, d3 is 16 and d4 is -16, so they cross.
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A box test is enough here because it is asked only for a point already in line with the
    // segment. Segments that merely touch therefore count as meeting.
    const auto within = [](const host::Point3d& p, const host::Point3d& q, const host::Point3d& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) ||
           (d3 == 0 && within(a, b, c)) || (d4 == 0 && within(a, b, d));
}

// Whether the piece's end-to-end line crosses the closed outline's boundary: a piece lying wholly
// inside a crossing window moves as a block.
bool CrossesOutline(host::ObjectId piece, const std::vector<host::Point3d>& outline)
{
    // A single picked point encloses nothing, so STRETCH leaves a piece picked that way whole; the
    // same holds when its end points cannot be read.
    if (outline.size() < 3)
        return false;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return false;
    // The modulo joins the last vertex to the first, closing the outline.
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (SegmentsMeet(start, end, outline[i], outline[(i + 1) % outline.size()]))
            return true;
    return false;
}

bool IsSloped(host::ObjectId piece)
{
    // A piece without the attribute record counts as not sloped.
    const auto record = hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    return record && host::WtoF(tarvo::AttributeValue(*record, kSlopeId).value_or(L"")) != 0.0;
}

void RefuseSlopedStretch()
{
    (void)host::ShowMessageBox({}, kSlopedStretchRefused, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        host::SendOptions options;
        options.echo = false;
        (void)doc->SendString(L"\x1b", options);
    }
}

void SetLayerLockedWithoutUndo(host::ObjectId layer, bool locked)
{
    auto record = host::OpenForWrite<host::LayerRecord>(layer);
    if (!record)
        return;
    // Recording is off only around the lock change, so undoing the user's command does not step
    // through it.
    record->DisableUndoRecording(true);
    (void)record->SetLocked(locked);
    record->DisableUndoRecording(false);
}

}  // namespace

CSSGetFilter::CSSGetFilter() = default;

CSSGetFilter::~CSSGetFilter()
{
    // The status decides what happens to the held pieces, so it must be set before deletion. The
    // polygon lists are released last, after the rebuild has had the whole filter.
    if (!pieceRecords.empty()) {
        if (endStatus == kCancelStatus)
            CancelExplodedPieces(*this);
        else
            RebuildRoutePieces(*this);
        pieceRecords.clear();
    }
    ReleasePieceSelections(*this);
}

void CSSGetFilter::OnSelectionEnd(host::Status, unsigned flags, host::SelectionService& service,
                                  host::SelectionSetName)
{
    // Only the first counted selection can switch the filter off: two items at count 0 set -1, but
    // after a one-item selection the count is 1 and a later five-item selection is still handled.
    const bool trimOrExtend = IsTrimOrExtend(commandName);
    if (trimOrExtend &&
        (selectionCount == -1 || (selectionCount == 0 && service.ItemCount() >= 2))) {
        selectionCount = -1;
        return;
    }
    if (selectionCount < 0)
        return;
    // Counted before the flags test, so a selection skipped for flags 4 still uses up the first
    // place.
    ++selectionCount;
    if (flags == 4)
        return;
    const bool stretch = commandName == L"STRETCH";
    std::vector<int> itemIndexes;
    host::ObjectIdList pieceIds;
    for (int i = 0; i < service.ItemCount(); ++i) {
        const auto item = service.Item(i);
        if (!item)
            continue;
        const host::ObjectId id = ItemEntity(*item);
        if (id.IsNull())
            continue;
        const int kind = PipeComn_PgetPartsType(id);
        if (kind < 0)
            continue;
        // Guards against exploding a piece twice, whether it was taken by an earlier selection of
        // this command or by an earlier item of this one.
        const auto held = [id](const ExplodedPieceRecord& r) { return r.pieceId == id; };
        const bool known = std::any_of(pieceRecords.begin(), pieceRecords.end(), held) ||
                           std::find(pieceIds.begin(), pieceIds.end(), id) != pieceIds.end();
        // The outline is worked out only for STRETCH; TRIM and EXTEND take a route piece however
        // it was selected.
        if (kind == 1 && !known && (!stretch || CrossesOutline(id, ItemOutline(*item)))) {
            if (IsSloped(id)) {
                // Leaving here comes before any explosion, so pieces already gathered from this
                // selection stay intact.
                RefuseSlopedStretch();
                return;
            }
            itemIndexes.push_back(i);
            pieceIds.push_back(id);
        }
        // Reached for equipment, known pieces and uncrossed pieces too, not just for those about
        // to be exploded.
        if (std::find(touchedObjects.begin(), touchedObjects.end(), id) == touchedObjects.end())
            touchedObjects.push_back(id);
    }
    if (pieceIds.empty())
        return;
    // With ORTHOMODE 0, 0 is saved and EndInputMonitor later sets 1. A further selection then
    // finds 1 and skips this block, so the saved 0 is not overwritten.
    if (stretch && host::GetVarInt(L"ORTHOMODE") != 1 && CurrentMonitor() == nullptr) {
        savedOrthoMode = host::GetVarInt(L"ORTHOMODE");
        CurrentMonitor() = new CAcMonitor();
        (void)host::InputPoints().AddMonitor(CurrentMonitor());
    }
    // Must run before the items are removed, since itemIndexes refer to the selection as it stands
    // now.
    ExplodeRoutePieces(*this, itemIndexes, pieceIds, service);
    endStatus = kHandledStatus;
    // The pieces' own items leave the selection, last first so that the earlier indexes hold.
    for (auto at = itemIndexes.rbegin(); at != itemIndexes.rend(); ++at)
        (void)service.RemoveItem(*at);
}

void CSSGetFilter::OnItemsAdded(unsigned, host::SelectionService& service, host::SelectionSetName,
                                const host::ObjectIdList& added)
{
    std::vector<host::Point3d> points = service.CurrentPoints();
    if (commandName == L"STRETCH") {
        // The second value of the first item holds the pick method; an empty selection or any
        // method but crossing records nothing for STRETCH.
        auto first = service.Item(0);
        const auto method =
            first && first->size() > 1 ? host::IntOf((*first)[1].value) : std::nullopt;
        if (!method || *method != host::pick_method::kCrossing)
            return;
    }
    if (points.size() == 2) {
        const host::Point3d a = points[0];
        const host::Point3d b = points[1];
        points = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}};
    }
    if (points.size() <= 2)
        return;
    // The two lists grow together: entry i of polygonSelections belongs to outline i of polygons.
    polygons.push_back(points);
    polygonSelections.push_back(added);
}

CAcMonitor::CAcMonitor() = default;
CAcMonitor::~CAcMonitor() = default;

void CAcMonitor::Monitor(const host::InputPoint& point, std::wstring&)
{
    if (!point.computed || !host::InputPoints().IsDragging())
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // The apostrophe makes the command transparent, so it runs inside the active STRETCH, and the
    // trailing space enters it. Removing the monitor is left to that command rather than done
    // inside the monitor's own callback.
    host::SendOptions options;
    options.echo = false;
    if (doc->SendString(L"'EndMonitor ", options) == host::Status::Ok)
        sent = true;
}

CAcMonitor*& CurrentMonitor()
{
    static CAcMonitor* monitor = nullptr;
    return monitor;
}

void EndInputMonitor()
{
    // Held by reference so that the reset below clears the shared pointer. The monitor is taken
    // off the host's list before deletion, or the host would keep a dangling pointer.
    CAcMonitor*& monitor = CurrentMonitor();
    if (monitor == nullptr)
        return;
    (void)host::SetVarInt(L"ORTHOMODE", 1);
    (void)host::InputPoints().RemoveMonitor(monitor);
    delete monitor;
    monitor = nullptr;
}

CSSGetFilter*& CurrentRouteFilter()
{
    static CSSGetFilter* filter = nullptr;
    return filter;
}

namespace {

// The document the route filter is attached to: the command may end while another is current.
host::Document*& RouteFilterDocument()
{
    static host::Document* document = nullptr;
    return document;
}

}  // namespace

void BeginRouteCommandWatch(const std::wstring& commandName)
{
    if (CurrentRouteFilter() != nullptr)
        return;
    auto* filter = new CSSGetFilter();
    CurrentRouteFilter() = filter;
    if (host::Database* db = host::WorkingDatabase()) {
        host::ObjectId layerZero;
        if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
            layerZero = table->GetId(L"0").ValueOr(host::ObjectId{});
        bool locked = false;
        if (auto layer = host::OpenForRead<host::LayerRecord>(layerZero))
            locked = layer->IsLocked();
        // The read access has gone out of scope by now, so the layer can be opened for write. Only
        // a layer unlocked here is noted, so one that was already unlocked is not locked at the
        // end.
        if (locked) {
            SetLayerLockedWithoutUndo(layerZero, false);
            filter->relockLayers.push_back(layerZero);
        }
    }
    filter->selectionCount = 0;
    filter->pieceRecords.clear();
    filter->commandName = commandName;
    host::Document* active = host::DocumentManager::Get().MdiActive();
    (void)host::AddSelectionFilter(filter, active);
    RouteFilterDocument() = active;
}

void StartRouteCommandWatch(const std::wstring& commandName)
{
    // The option is tested only at the start; EndRouteCommandWatch needs no such test because it
    // returns when no filter is held.
    if (KxceComn_IsOptionOn(L"AcadComJoint"))
        BeginRouteCommandWatch(commandName);
}

void EndRouteCommandWatch(int status)
{
    CSSGetFilter*& filter = CurrentRouteFilter();
    if (filter == nullptr)
        return;
    if (CAcMonitor*& monitor = CurrentMonitor(); monitor != nullptr) {
        (void)host::InputPoints().RemoveMonitor(monitor);
        delete monitor;
        monitor = nullptr;
    }
    if (filter->savedOrthoMode != -1)
        (void)host::SetVarInt(L"ORTHOMODE", filter->savedOrthoMode);
    (void)host::RemoveSelectionFilter(filter, RouteFilterDocument());
    RouteFilterDocument() = nullptr;
    // The destructor reads this status, so it has to be in place before the delete below.
    filter->endStatus = status;
    // Copied because the list is deleted with the filter but is needed afterwards.
    const host::ObjectIdList relock = filter->relockLayers;
    // Cleared first: the rebuild the deletion runs must not find the filter any more.
    CSSGetFilter* ending = filter;
    filter = nullptr;
    delete ending;
    // Locking waits until the destructor has finished, so that rebuilding or erasing runs while
    // layer "0" is still open to changes.
    for (const host::ObjectId layer : relock)
        SetLayerLockedWithoutUndo(layer, true);
    host::Regen();
}

void CancelExplodedPieces(CSSGetFilter& filter)
{
    host::Database* db = host::WorkingDatabase();
    const bool redraw = filter.commandName == L"TRIM" || filter.commandName == L"EXTEND";
    for (const ExplodedPieceRecord& record : filter.pieceRecords) {
        for (const std::wstring& text : record.handles) {
            const auto handle = host::Handle::FromText(text);
            // Without a database or a readable handle the result is an error and the entry is
            // skipped, so db is not null further down.
            auto id = db != nullptr && handle ? db->IdFromHandle(*handle)
                                              : host::Result<host::ObjectId>(host::Status::NullId);
            if (!id)
                continue;
            auto entity = host::OpenForWrite<host::Entity>(*id);
            // A handle that now leads to something outside model space is left alone.
            if (!entity || entity->BlockId() != db->ModelSpaceId())
                continue;
            entity->DisableUndoRecording(true);
            (void)entity->Erase();
            entity->DisableUndoRecording(false);
        }
        if (redraw)
            (void)host::Redraw(record.pieceId, 1);
    }
    filter.pieceRecords.clear();
}

void ReleasePieceSelections(CSSGetFilter& filter)
{
    filter.polygons.clear();
    filter.polygonSelections.clear();
}
