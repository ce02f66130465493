// What the flexible-duct preview and symbol benchmarks share: the duct bench drawing with the
// flexible-duct engine set to one route's sizes, and the size of its block table, which a build
// and its erase must leave as they found it.
#pragma once

#include "duct_bench_setup.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace kx_bench {

// The drawing is opened once per program (name names its host root).
inline host::Database& FlexBenchDrawing(const std::string& name)
{
    static host::Document* document = [&name] {
        std::filesystem::path root;
        return OpenDuctBenchDrawing(name, root);
    }();
    auto& engine = tarvo::duct::flex::KDuctEngine();
    engine.shown = {400, 300, 250};
    engine.current = {300, 200, 200};
    engine.bendRadius = 200;
    engine.symbolLength = 200.0;
    engine.symbolScale = 1.0;
    return document->GetDatabase();
}

inline std::size_t BlockTableSize(host::Database& db)
{
    return host::OpenForRead<host::BlockTable>(db.BlockTableId())->Records().size();
}

}  // namespace kx_bench
