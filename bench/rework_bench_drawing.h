// What the rework benchmarks share: a fresh drawing, made the working database with the process
// state reset, holding the connection, length and hidden-line layers the route builders use.
#pragma once

#include "tarvo/app/process_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"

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

}  // namespace kx_bench
