// Size-leader text measurement in a drawing of 50,000 other entities: the widest-number width of
// a ten-piece joined size text (ten measurements of a leader text, each a temporary text in the
// drawing's current style) and the field template of each of its pieces, with a glyph width
// table of unequal digits kept for the whole run.
#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/leader_settings.h"

#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kOtherEntities = 50'000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_WidestNumberWidth/iterations:1000", 2.0),
    kx_bench::AtMostMs("BM_FieldTemplates/iterations:1000", 2.0),
};

const std::wstring kJoined = L"150A,80A,65A,50A,40A,32A,25A,20A,1000A,300X200";

host::Document* MakeDrawing()
{
    static host::Document* doc = nullptr;
    if (doc != nullptr)
        return doc;
    doc = host_bench::AdoptCurrentDrawing();
    host::Database& db = doc->GetDatabase();
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    space->ReserveEntities(kOtherEntities);
    std::mt19937 random(23);
    std::uniform_real_distribution<double> place(-200'000.0, 200'000.0);
    for (int i = 0; i < kOtherEntities; ++i) {
        const host::Point3d at(place(random), place(random), 0);
        (void)space->AppendEntity(std::make_unique<host::Line>(at, at + host::Vector3d(500, 0, 0)));
    }
    KxComn_SetScale(100.0);
    host::textmetrics::SetGlyphWidths({{L'0', 0.6}, {L'1', 0.3}, {L'2', 0.6}, {L'3', 0.6},
                                       {L'4', 0.7}, {L'5', 0.6}, {L'6', 0.6}, {L'7', 0.7},
                                       {L'8', 0.6}, {L'9', 0.6}, {L'A', 0.7}, {L',', 0.2}});
    return doc;
}

void BM_WidestNumberWidth(benchmark::State& state)
{
    if (MakeDrawing() == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        double width = 0;
        const int result = GetWidestNumberWidth(1, 1.0, kJoined, 2.5, 2.0, 100.0, width);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_WidestNumberWidth)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_FieldTemplates(benchmark::State& state)
{
    if (MakeDrawing() == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    const host::Text joined(host::Point3d(0, 0, 0), kJoined, 250.0);
    for (auto _ : state)
        for (int field = 0; field < 10; ++field)
            benchmark::DoNotOptimize(GetWidestSizeTemplate({}, 250.0, 0.8, &joined, field));
}
BENCHMARK(BM_FieldTemplates)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
