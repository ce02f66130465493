// The drainage-pit records of the pit-list add-in on a plan of many pits: reading every pit's
// record into its row and sorting the rows as the list shows them, and building the pit-list
// table block of them.
#include "AddIn/KxKXMSL/records/masu_row.h"
#include "AddIn/KxKXMSL/table/masu_list_block.h"
#include "bench/bench_targets.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ReadAndSortPits/1000", 50.0),
    kx_bench::AtMostMs("BM_BuildPitTable/1000", 200.0),
};

// A plan of pits in a grid, each a reference to a circle block with its KX_ATTR record: kinds
// and numbers drawn with a fixed seed, so that the sort has work to do.
struct PitPlan {
    explicit PitPlan(int count)
    {
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::Database& db = doc->GetDatabase();
        host::SetWorkingDatabase(&db);
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        (void)db.OpenForWrite<host::BlockRecord>(block)->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{}, host::Vector3d{0, 0, 1}, 300));
        std::mt19937 random(7);
        std::uniform_int_distribution<int> kind(1, 3);
        std::uniform_int_distribution<int> number(1, count);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < count; ++i) {
            const host::Point3d at{(i % 40) * 2000.0, (i / 40) * 2000.0, 0};
            const host::ObjectId pit =
                *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
            const host::StringList record = {
                L"8|KK-001|1.0|",
                host::Format(L"S001|%d|0|1|1|1|", number(random)),
                host::Format(L"SM01|%d|0|1|2|1|", kind(random)),
                L"SSL0|600|0|1|3|1|",
                L"SSW0|0|0|1|4|1|",
                L"SSH0|900|0|1|5|1|",
                L"SM05|120|0|1|6|1|",
                L"SM06|-650|0|1|7|1|",
                L"S315|起点|0|1|8|1|",
            };
            (void)hostutil::WriteXDataStrings(pit, kxcomn::kAttributeApp, record);
            pits.push_back(pit);
        }
    }
    std::vector<host::ObjectId> pits;
};

// KXAddinGetAttData reads the record so.
kxmsl::AttributeReader RecordReader()
{
    return [](host::ObjectId part, const wchar_t* id) {
        return CAttributeData().GetValueAttID(part, id);
    };
}

void BM_ReadAndSortPits(benchmark::State& state)
{
    const PitPlan plan(static_cast<int>(state.range(0)));
    const kxmsl::AttributeReader read = RecordReader();
    for (auto _ : state) {
        std::vector<host::ObjectId> ids = plan.pits;
        std::vector<kxmsl::MasuRow> rows;
        kxmsl::ReadMasuRows(ids, rows, read);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAndSortPits)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

void BM_BuildPitTable(benchmark::State& state)
{
    const PitPlan plan(static_cast<int>(state.range(0)));
    const kxmsl::TableInputs inputs{100.0, L"-300", RecordReader()};
    for (auto _ : state) {
        host::ObjectId block;
        benchmark::DoNotOptimize(kxmsl::BuildMasuListBlock({}, plan.pits, inputs, block));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildPitTable)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace
