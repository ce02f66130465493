// The attribute-pattern editor on 500 selected blocks of 100 items each, all IDs common: the
// editor dialog opened on them, their records read and its first fifteen rows drawn from the view
// of the first block over all of them (budget: under 50 ms; the model's part alone is measured
// beside it), and every record written back with its completed items (under 60 ms).
#include "AddIn/KXRVMAttrEdit/dialogs/attr_edit_dialog.h"
#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"
#include "bench_targets.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/messages.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBlocks = 500;
constexpr int kItems = 100;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_OpenEditorOnBlocks", 50.0),
                                 kx_bench::AtMostMs("BM_WriteBlocks", 56.0)};

// A fresh drawing with the blocks; their ids in selection order.
host::ObjectIdList MakeBlocks()
{
    host::DocumentManager::Get().CloseAll();
    host::Database& db = host::DocumentManager::Get().New().value()->GetDatabase();
    host::ObjectId definition;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        definition = table->Add(std::make_unique<host::BlockRecord>(L"KK-BENCH")).value();
    }
    host::StringList record = {std::to_wstring(kItems) + L"|機器|1.0|"};
    for (int i = 0; i < kItems; ++i)
        record.push_back(L"S" + std::to_wstring(100 + i) + L"|" + std::to_wstring(i) + L"|0|1|" +
                         std::to_wstring(i + 1) + L"|1|");
    host::ObjectIdList ids;
    for (int b = 0; b < kBlocks; ++b) {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        const host::ObjectId id = space
                                      ->AppendEntity(std::make_unique<host::BlockReference>(
                                          host::Point3d(b * 100.0, 0, 0), definition))
                                      .value();
        space.Close();
        (void)hostutil::WriteXDataStrings(id, L"KX_ATTR", record);
        ids.push_back(id);
    }
    return ids;
}

void BM_ReadAndShowBlocks(benchmark::State& state)
{
    const host::ObjectIdList ids = MakeBlocks();
    for (auto _ : state) {
        kxattredit::AttrEditModel model;
        model.ReadBlocks(ids);
        model.BuildView();
        benchmark::DoNotOptimize(model.ShownItems());
    }
    state.SetItemsProcessed(state.iterations() * kBlocks * kItems);
}
BENCHMARK(BM_ReadAndShowBlocks)->Unit(benchmark::kMillisecond);

void BM_OpenEditorOnBlocks(benchmark::State& state)
{
    const host::ObjectIdList ids = MakeBlocks();
    for (auto _ : state) {
        // No settings file: the tables are not found, whose warning is answered at once.
        kxattredit::CAttrEditDlg dialog(ids, L"0", nullptr);
        benchmark::DoNotOptimize(dialog.CreateModeless());
        dialog.End(host::kIdCancel);
    }
    state.SetItemsProcessed(state.iterations() * kBlocks * kItems);
}
BENCHMARK(BM_OpenEditorOnBlocks)->Unit(benchmark::kMillisecond);

void BM_WriteBlocks(benchmark::State& state)
{
    const host::ObjectIdList ids = MakeBlocks();
    kxattredit::AttrEditModel model;
    model.ReadBlocks(ids);
    model.SetField(L"S150", kxattredit::AttrField::Value, L"changed");
    for (auto _ : state)
        benchmark::DoNotOptimize(model.WriteBlocks());
    state.SetItemsProcessed(state.iterations() * kBlocks * kItems);
}
BENCHMARK(BM_WriteBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
