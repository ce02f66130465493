// The equipment tools over large drawings: the batch move's preparation over 1,000 placed
// equipment parts (the parts equal to the reference by their attribute records, then the parts on
// its frontage row and depth column), and the lighting fixture count table of 10,000 numbered
// fixtures (each fixture's number read from its record, the rows counted, sorted and laid out).
// The drawing is built once outside the timing.
#include "bench_targets.h"

#include "tarvo/equipment/tools/fixture_count.h"
#include "tarvo/equipment/tools/kiki_copy_commands.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kEquipment = 1'000;
constexpr int kFixtures = 10'000;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_BatchMovePreparation1000Equipment", 0.7),
    kx_bench::AtMostMs("BM_FixtureCountTable10000Fixtures", 6.0)};

// A drawing of count parts in rows of 40, every third one of a larger size; each part's record
// holds its name, a number "A<k>" of ten and the size.
struct PartsDrawing {
    host::Database db = host::Database::CreateDefault();
    host::ObjectIdList parts;

    explicit PartsDrawing(int count)
    {
        host::SetWorkingDatabase(&db);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"KK-PUMP"));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < count; ++i) {
            const host::Point3d at{600.0 * (i % 40), 900.0 * (i / 40), 0};
            parts.push_back(*space->AppendEntity(std::make_unique<host::BlockReference>(at, block)));
        }
        space = {};
        for (int i = 0; i < count; ++i) {
            const std::wstring size = i % 3 == 0 ? L"1500" : L"1200";
            const host::StringList record{L"3|KK-PUMP|1|", L"SNAM|照明器具|1|0|99|1|",
                                          L"S001|A" + std::to_wstring(i % 10) + L"|1|0|99|1|",
                                          L"S401|" + size + L"|1|0|99|1|"};
            (void)hostutil::WriteXDataStrings(parts[static_cast<std::size_t>(i)],
                                              kxcomn::kAttributeApp, record);
        }
    }
    ~PartsDrawing() { host::SetWorkingDatabase(nullptr); }
};

// Every character 0.6 of the height wide per unit of width factor.
double EstimatedWidth(std::wstring_view text, double height, double factor)
{
    return static_cast<double>(text.size()) * height * 0.6 * factor;
}

void BM_BatchMovePreparation1000Equipment(benchmark::State& state)
{
    const PartsDrawing drawing(kEquipment);
    const host::ObjectId reference = drawing.parts[1];
    for (auto _ : state) {
        host::ObjectIdList kept;
        const int same =
            tarvo::equipment::tools::FilterSameAttributes(reference, drawing.parts, kept);
        int along = 0, across = 0;
        (void)tarvo::equipment::tools::CountOnReferenceAxes(reference, kept, 0, along, across);
        benchmark::DoNotOptimize(same + along + across);
    }
}
BENCHMARK(BM_BatchMovePreparation1000Equipment)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FixtureCountTable10000Fixtures(benchmark::State& state)
{
    const PartsDrawing drawing(kFixtures);
    for (auto _ : state) {
        CAttributeData attributes;
        std::vector<std::wstring> numbers;
        numbers.reserve(drawing.parts.size());
        for (const host::ObjectId fixture : drawing.parts)
            numbers.push_back(attributes.GetValueAttID(fixture, L"S001"));
        const std::vector<std::wstring> rows =
            tarvo::equipment::tools::CountFixtureRows(L"会議室", numbers);
        const tarvo::equipment::tools::FixtureTableLayout layout =
            tarvo::equipment::tools::BuildTableRows(rows, 50, &EstimatedWidth);
        benchmark::DoNotOptimize(layout.rows.size());
    }
}
BENCHMARK(BM_FixtureCountTable10000Fixtures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
