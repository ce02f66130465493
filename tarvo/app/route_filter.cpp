// The route selection filter's state, its cancel clean-up and its destruction.
#include "tarvo/app/route_filter.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

CSSGetFilter::CSSGetFilter() = default;

CSSGetFilter::~CSSGetFilter()
{
    if (!pieceRecords.empty()) {
        if (endStatus == -5002)
            CancelExplodedPieces(*this);
        ReleasePieceSelections(*this);
    }
}

void CSSGetFilter::OnItemsAdded(unsigned, host::SelectionService& service, host::SelectionSetName,
                                const host::ObjectIdList& added)
{
    std::vector<host::Point3d> points = service.CurrentPoints();
    if (commandName == L"STRETCH") {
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
    CAcMonitor*& monitor = CurrentMonitor();
    if (monitor == nullptr)
        return;
    (void)host::SetVarInt(L"ORTHOMODE", 1);
    (void)host::InputPoints().RemoveMonitor(monitor);
    delete monitor;
    monitor = nullptr;
}

void CancelExplodedPieces(CSSGetFilter& filter)
{
    host::Database* db = host::WorkingDatabase();
    const bool redraw = filter.commandName == L"TRIM" || filter.commandName == L"EXTEND";
    for (const ExplodedPieceRecord& record : filter.pieceRecords) {
        for (const std::wstring& text : record.handles) {
            const auto handle = host::Handle::FromText(text);
            auto id = db != nullptr && handle ? db->IdFromHandle(*handle)
                                              : host::Result<host::ObjectId>(host::Status::NullId);
            if (!id)
                continue;
            auto entity = host::OpenForWrite<host::Entity>(*id);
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
