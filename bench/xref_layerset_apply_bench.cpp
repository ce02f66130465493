// Applying layer sets to a large plan: 300 layers, each in a group of its own of one selected
// set, and 200,000 lines spread over them. The layouts are walked once, the entities bucketed
// by layer, instead of one all-entities selection per layer; the whole apply must stay under
// 100 ms. The run checks that every layer and line took its group's state.
#include "AddIn/KxXrefCommands/apply/apply_layer_sets.h"
#include "bench_targets.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLayers = 300;
constexpr int kEntities = 200'000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ApplyLayerSetsToThreeHundredLayers/iterations:1", 100.0),
};

std::wstring LayerName(int i)
{
    return L"L" + std::to_wstring(i);
}

// Colour of group i: indexes 1 to 255 in turn.
int GroupColor(int i)
{
    return 1 + i % 255;
}

void BuildPlan(host::Database& db)
{
    for (int i = 0; i < kLayers; ++i)
        (void)host::FindOrAddLayer(db, LayerName(i));
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < kEntities; ++i) {
        auto line = std::make_unique<host::Line>(host::Point3d(i, 0, 0), host::Point3d(i, 10, 0));
        (void)line->SetLayer(LayerName(i % kLayers));
        (void)space->AppendEntity(std::move(line));
    }
}

kxxref::LayerSetModel Model()
{
    kxxref::LayerSetModel model;
    model.sets = {{.name = L"S", .selected = true}};
    for (int i = 0; i < kLayers; ++i) {
        model.groups.push_back({.setList = L"S",
                                .name = L"G" + std::to_wstring(i),
                                .colorName = std::to_wstring(GroupColor(i)),
                                .plotStyleName = L"Style1"});
        model.entries.push_back({.groupName = L"G" + std::to_wstring(i),
                                 .layerName = LayerName(i),
                                 .displayFlag = i % 2});
    }
    return model;
}

bool AllApplied(const host::Database& db)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    int i = 0;
    for (host::ObjectId id : space->EntityIds())
        if (host::OpenForRead<host::Entity>(id)->ColorIndex() != GroupColor(i++ % kLayers))
            return false;
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    for (int layer = 0; layer < kLayers; ++layer) {
        auto record = host::OpenForRead<host::LayerRecord>(*table->GetId(LayerName(layer)));
        if (record->IsOff() != (layer % 2 == 0) || record->PlotStyleName() != L"Style1")
            return false;
    }
    return true;
}

void BM_ApplyLayerSetsToThreeHundredLayers(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    BuildPlan(db);
    const kxxref::LayerSetModel model = Model();
    for (auto _ : state)
        kxxref::ApplyLayerSets(db, model);
    if (!AllApplied(db))
        state.SkipWithError("a layer or a line kept its old state");
    state.SetItemsProcessed(kEntities);
}
BENCHMARK(BM_ApplyLayerSetsToThreeHundredLayers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
