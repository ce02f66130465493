// What the rework benchmarks share: a fresh drawing, made the working database with the process
// state reset, holding the connection, length and hidden-line layers the route builders use.
#pragma once

#include "tarvo/app/process_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <memory>
#include <string>

namespace kx_bench {

inline std::unique_ptr<host::Database> FreshReworkDrawing()
{
    tarvo::ResetProcessState();
    auto db = std::make_unique<host::Database>(host::Database::CreateDefault());
    host::SetWorkingDatabase(db.get());
    for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER})
        (void)host::FindOrAddLayer(*db, *layer);
    return db;
}

// Plain lines below the route, numbered on from the entities already drawn (from) until the
// model space holds total: the rest of a large drawing the rework must not touch.
inline void PadWithLines(host::Database& db, int from, int total)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = from; i < total; ++i) {
        const double y = -1000.0 - (i % 500) * 20.0;
        const double x = (i / 500) * 3000.0;
        (void)space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 2000, y, 0)));
    }
}

}  // namespace kx_bench
