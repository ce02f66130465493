// The flexible-duct piece layout drawn for good: one round piece 20,000 long of diameter 150 at
// 1:100 into a new piece block an iteration, with its texts, either ribbed (material 2: 199 ribs
// 100 apart on a piece drawn 200 wide) or hatched (material 3: exploded ANSI31 at 0.5 x the
// drawing scale).
#include "bench_targets.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/hatch_pattern.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Target: each layout under 0.1 ms (Release).
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FlexPieceLayout/2", 0.1),
                                 kx_bench::AtMostMs("BM_FlexPieceLayout/3", 0.06)};

constexpr double kPieceLength = 20'000.0;
constexpr double kDiameter = 150.0;
constexpr double kScale = 100.0;

// A new working drawing with the layers the layout uses, the sample hatch patterns, the drawing
// scale and the pipe notes on; false when the patterns could not be read.
bool OpenFlexDrawing(std::unique_ptr<host::Database>& db)
{
    tarvo::ResetProcessState();
    db = std::make_unique<host::Database>(host::Database::CreateDefault());
    host::SetWorkingDatabase(db.get());
    for (const std::wstring* layer :
         {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER, &KXSLENDER_LAYER, &KXCENTERLINE_LAYER,
          &KXANNOSIZE_LAYER, &KXANNOFL_LAYER})
        (void)host::FindOrAddLayer(*db, *layer);
    KxComn_SetScale(kScale);
    AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    pipe.sizeEntry = true;
    pipe.heightEntry = true;
    pipe.sizeSuffix = L"A";
    pipe.heightPrefix = L"FL";
    pipe.routeDistance = 0.5;
    return host::LoadHatchPatternFile(std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" /
                                      "System" / "kx.pat") == host::Status::Ok;
}

void CloseFlexDrawing(std::unique_ptr<host::Database>& db)
{
    host::SetWorkingDatabase(nullptr);
    db.reset();
    KxComn_SetScale(1.0);
    tarvo::ResetProcessState();
}

std::size_t EntitiesOf(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block ? block->EntityIds().size() : 0;
}

void BM_FlexPieceLayout(benchmark::State& state)
{
    std::unique_ptr<host::Database> db;
    if (!OpenFlexDrawing(db)) {
        state.SkipWithError("the sample hatch patterns could not be read");
        return;
    }
    const int material = static_cast<int>(state.range(0));
    std::size_t drawn = 0;
    bool laidOut = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<host::BlockReference> reference;
        laidOut = KDuctCore_CreatePieceBlock(reference) == 0 && laidOut;
        state.ResumeTiming();
        if (!reference)
            break;
        tarvo::duct::flex::KDuctPieceLayout layout;
        layout.start = host::Point3d(0, 0, 0);
        layout.end = host::Point3d(kPieceLength, 0, 0);
        layout.lengthA = layout.start;
        layout.lengthB = layout.end;
        layout.size = kDiameter;
        layout.material = material;
        layout.diameterText = L"150";
        layout.heightText = L"2700";
        layout.useText = L"SA";
        laidOut = tarvo::duct::flex::LayoutPieceBlock(*reference, layout) == 0 && laidOut;
        state.PauseTiming();
        drawn = EntitiesOf(*reference);
        reference.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = static_cast<double>(drawn);
    // Fixed content 7, outline 4, texts 2, and 199 ribs or the hatch lines.
    if (!laidOut || drawn < 13 + (material == 2 ? 199u : 20u))
        state.SkipWithError("the piece should be laid out with its ribs or its hatch");
    CloseFlexDrawing(db);
}
BENCHMARK(BM_FlexPieceLayout)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
