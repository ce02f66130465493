// Stored flexible-duct fittings regenerated in place, as the stored-fitting regeneration runs
// them: a drawing of 1,000 fittings of mixed programmes (the stored-fittings drawing's fittings
// that have a redraw function, in turn, each with its own definition and KX_DUCTPARA list), and
// each iteration regenerates all of them (the engine's current list loaded from and stored back
// onto the reference). Target: 15 ms for the 1,000. Then one redraw function on one existing
// block, each programme a run of its own. Target: 10 µs a call (one bound for every programme,
// three times the slowest). A run fails when a regeneration
// fails or a definition loses or gains an entity after the first pass.
#include "bench_targets.h"
#include "kregen_flex_fittings.h"
#include "kregen_stored_regen_run.h"
#include "kregen_stored_selectors.h"
#include "tarvo/app/process_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace kt = tarvo::testing;

constexpr int kFittings = 1000;
constexpr double kAllTargetMs = 15.0;
constexpr double kOneTargetMs = 0.010;

// The fixture's fittings that have a redraw function, with the row of each.
std::vector<std::pair<const kt::FlexFitting*, const kt::StoredSelector*>> RegeneratedKinds()
{
    std::vector<std::pair<const kt::FlexFitting*, const kt::StoredSelector*>> kinds;
    for (const kt::FlexFitting& fitting : kt::FlexFittings()) {
        if (const kt::StoredSelector* row = kt::StoredSelectorFor(fitting.block))
            kinds.emplace_back(&fitting, row);
    }
    return kinds;
}

struct PlacedFitting {
    host::ObjectId reference;
    host::ObjectId definition;
    const kt::StoredSelector* row = nullptr;
};

// A new current drawing with the engine values the stored rows run with.
host::Database* NewDrawing()
{
    tarvo::ResetProcessState();
    host::Document* document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    if (document == nullptr)
        return nullptr;
    host::SetWorkingDatabase(&document->GetDatabase());
    kt::SetStoredRegenEngine();
    return &document->GetDatabase();
}

// count fittings of the kinds in turn, 1000 apart on a grid; empty when one was not built.
std::vector<PlacedFitting> PlaceFittings(host::Database& db, int count)
{
    const auto kinds = RegeneratedKinds();
    std::vector<PlacedFitting> placed;
    if (kinds.empty())
        return placed;
    for (int i = 0; i < count; ++i) {
        const auto& [fitting, row] = kinds[static_cast<std::size_t>(i) % kinds.size()];
        const std::wstring name = std::wstring(fitting->block) + L"-" + std::to_wstring(i);
        const host::Point3d at(1000.0 * (i % 40), 1000.0 * (i / 40), 0.0);
        const auto id = kt::BuildFlexFitting(db, *fitting, name, at);
        if (!id)
            return {};
        placed.push_back({*id, host::OpenForRead<host::BlockReference>(*id)->BlockRecordId(), row});
    }
    return placed;
}

std::size_t EntityCount(host::ObjectId definition)
{
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    return record ? record->EntityIds().size() : 0;
}

// Regenerates every fitting once; false when one failed.
bool RegenerateAll(const std::vector<PlacedFitting>& fittings)
{
    bool ok = true;
    for (const PlacedFitting& fitting : fittings)
        ok = kt::RegenerateStoredFitting(fitting.reference, *fitting.row) == 0 && ok;
    return ok;
}

void BM_RegenerateStoredFittings1000(benchmark::State& state)
{
    host::Database* db = NewDrawing();
    const std::vector<PlacedFitting> fittings =
        db != nullptr ? PlaceFittings(*db, kFittings) : std::vector<PlacedFitting>{};
    if (fittings.size() != static_cast<std::size_t>(kFittings)) {
        state.SkipWithError("the fittings were not built");
        return;
    }
    // The first pass completes each definition (missing points and ticks are created).
    if (!RegenerateAll(fittings)) {
        state.SkipWithError("a regeneration failed");
        return;
    }
    std::vector<std::size_t> counts;
    for (const PlacedFitting& fitting : fittings)
        counts.push_back(EntityCount(fitting.definition));
    for (auto _ : state) {
        if (!RegenerateAll(fittings)) {
            state.SkipWithError("a regeneration failed");
            return;
        }
    }
    for (std::size_t i = 0; i < fittings.size(); ++i) {
        if (EntityCount(fittings[i].definition) != counts[i]) {
            state.SkipWithError("a definition's entity count changed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFittings);
    tarvo::ResetProcessState();
}
BENCHMARK(BM_RegenerateStoredFittings1000)->Unit(benchmark::kMillisecond);

// One redraw function on one existing block: the reference opened for write and the selector
// called, as the route drag calls it for each cursor sample.
void BM_OneSelector(benchmark::State& state, const kt::StoredSelector* row)
{
    host::Database* db = NewDrawing();
    const kt::FlexFitting* fitting = nullptr;
    for (const auto& [kind, kindRow] : RegeneratedKinds()) {
        if (kindRow == row)
            fitting = kind;
    }
    const auto id = db != nullptr && fitting != nullptr
                        ? kt::BuildFlexFitting(*db, *fitting, fitting->block, host::Point3d())
                        : std::nullopt;
    if (!id) {
        state.SkipWithError("the fitting was not built");
        return;
    }
    const host::Point3d at;
    const auto redraw = [&] {
        auto entity = host::OpenForWrite<host::Entity>(*id);
        return entity ? row->redraw(&*entity, at) : -1;
    };
    if (redraw() != 0) {
        state.SkipWithError("the redraw failed");
        return;
    }
    for (auto _ : state) {
        if (redraw() != 0) {
            state.SkipWithError("the redraw failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    tarvo::ResetProcessState();
}

std::string OneSelectorRun(const kt::StoredSelector& row)
{
    return "BM_OneSelector/" + host::ToUtf8(row.block);
}

// One run per programme, registered before the report starts, with the targets beside them.
const kx_bench::Targets kTargets = [] {
    std::vector<kx_bench::Target> targets{
        kx_bench::AtMostMs("BM_RegenerateStoredFittings1000", kAllTargetMs)};
    for (const kt::StoredSelector& row : kt::StoredSelectors()) {
        benchmark::RegisterBenchmark(OneSelectorRun(row).c_str(), [&row](benchmark::State& state) {
            BM_OneSelector(state, &row);
        })->Unit(benchmark::kMicrosecond);
        targets.push_back(
            kx_bench::AtMostMs(OneSelectorRun(row), kOneTargetMs, kx_bench::kSharedBound));
    }
    return kx_bench::Targets(targets);
}();

}  // namespace
