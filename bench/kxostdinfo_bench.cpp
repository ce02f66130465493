// The standard-drawing add-in's collection of the sheet-number texts that 拾い確認 starts with: a
// drawing of 100,000 entities (lines, 20,000 texts on other layers, multi-line texts on the
// sheet-number layer and nine sheet numbers) searched for its single-line texts on the layer
// (budget: under 50 ms).
#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "bench_targets.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBenchEntities = 100'000;
constexpr int kSheets = 9;

void FillSheet(host::Database& db)
{
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        for (const wchar_t* name : {L"5", L"NOTE"})
            (void)layers->Add(std::make_unique<host::LayerRecord>(name));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto add = [&space](std::unique_ptr<host::Entity> entity, const wchar_t* layer) {
        (void)entity->SetLayer(layer);
        (void)space->AppendEntity(std::move(entity));
    };
    int entities = 0;
    for (int sheet = 0; sheet < kSheets; ++sheet, ++entities) {
        const double x = (sheet % 3) * 28000.0 + 22000, y = (sheet / 3) * 19800.0 + 1500;
        add(std::make_unique<host::Text>(host::Point3d(x, y, 0), L"A-" + std::to_wstring(sheet),
                                         350.0),
            L"5");
    }
    for (int i = 0; i < 1000; ++i, ++entities)
        add(std::make_unique<host::MText>(host::Point3d(i * 80.0, 500, 0), L"note", 350.0), L"5");
    for (int i = 0; i < 20'000; ++i, ++entities)
        add(std::make_unique<host::Text>(host::Point3d((i % 200) * 400.0, (i / 200) * 500.0, 0),
                                         L"label", 350.0),
            L"NOTE");
    for (int i = 0; entities < kBenchEntities; ++i, ++entities) {
        const double x = (i % 1000) * 80.0, y = (i / 1000) * 500.0;
        add(std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 50, y, 0)),
            L"0");
    }
}

void BM_CollectSheetNoTexts(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = host::DocumentManager::Get().New().value();
    FillSheet(doc->GetDatabase());
    kxostd::Settings().sheetNoLayer = L"5";
    for (auto _ : state) {
        host::ObjectIdList ids;
        (void)kxostd::StdDwg_CollectSheetNoTexts(ids);
        if (ids.size() != static_cast<std::size_t>(kSheets))
            state.SkipWithError("the sheet numbers were not all found");
        benchmark::DoNotOptimize(ids.data());
    }
    host::DocumentManager::Get().CloseAll();
    kxostd::ResetSettings();
}
BENCHMARK(BM_CollectSheetNoTexts)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CollectSheetNoTexts", 50.0)};

}  // namespace
