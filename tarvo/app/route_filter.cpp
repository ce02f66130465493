// The route selection filter's state, its cancel clean-up and its destruction.
#include "tarvo/app/route_filter.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"

CSSGetFilter::CSSGetFilter() = default;

CSSGetFilter::~CSSGetFilter()
{
    if (!pieceRecords.empty()) {
        if (endStatus == -5002)
            CancelExplodedPieces(*this);
        ReleasePieceSelections(*this);
    }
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
