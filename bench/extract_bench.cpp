// The extraction add-in: its filter over model-space entities that carry KX_LINK and KX_ATTR
// (records read once per entity, then decided), and the copy of the chosen entities of a drawing
// into another one (wblock, then insert) as the run does it for the own drawing.
#include "AddIn/KXExtract/filter/entity_records.h"
#include "AddIn/KXExtract/filter/extract_filter.h"
#include "bench/bench_targets.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Measures the two halves of an extraction separately, each on a drawing that MakeDrawing
// generates before the loop and whose ids ModelSpace lists. The filter benchmark reads the records
// of each id and decides on them under the fixed choices of Settings(). The copy benchmark does no
// filtering: it sends every id through Wblock and inserts the result into an empty database. The
// limits apply to the larger size of each benchmark only.
const kx_bench::Targets kTargets = {
    kx_bench::AtMostMs("BM_ExtractFilter/100000", 100.0),
    kx_bench::AtMostMs("BM_ExtractCopy/20000", 90.0),
};

// A drawing of count line pieces on layer 配管, each with KX_LINK of a kind 0..4 and KX_ATTR with
// a height, a position and the piping sub-kind, in a fixed random mix.
host::Database MakeDrawing(int count, unsigned seed)
{
    host::Database db = host::Database::CreateDefault();
    // Both names are registered before any line carries them, since extended data belongs to a
    // registered application name.
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        (void)host::RegisterApp(db, app);
    {
        auto layers = db.OpenForWrite<host::SymbolTable>(db.LayerTableId());
        (void)layers->Add(std::make_unique<host::LayerRecord>(L"配管"));
    }
    const wchar_t* divisions[] = {L"給水", L"排水", L"給湯", L"通気"};
    const wchar_t* positions[] = {L"CEIL", L"WALL", L"SLAB", L"UPCEIL"};
    // The raw generator output is used with a remainder, not a distribution, because the standard
    // fixes the sequence of mt19937 for a seed but leaves the results of distributions to the
    // library.
    std::mt19937 random(seed);
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < count; ++i) {
        const double y = i * 10.0;
        auto line = std::make_unique<host::Line>(host::Point3d{0, y, 0}, host::Point3d{1000, y, 0});
        (void)line->SetLayer(L"配管");
        const unsigned kind = random() % 5;
        const std::wstring division = divisions[random() % 4];
        // A 1001 group opens the data of one application, and the 1000 strings after it belong to
        // that name until the next 1001. With i = 12, kind 3 and 排水 the first strings are
        // "3|排水|排水|排水|" and "4|P-12|1.0|". The elements of a braced list are evaluated left to
        // right, so the random draws inside it keep a fixed order.
        const host::CodedList xdata = {
            {1001, std::wstring(L"KX_LINK")},
            {1000,
             host::Format(L"%d|%s|%s|%s|", static_cast<int>(kind), division, division, division)},
            {1000, std::wstring(L"link")},
            {1001, std::wstring(L"KX_ATTR")},
            {1000, host::Format(L"4|P-%d|1.0|", i)},
            {1000, host::Format(L"S401|%d|0|1|1|1|", static_cast<int>(random() % 4000))},
            {1000, host::Format(L"SPOS|%s|0|1|2|1|", positions[random() % 4])},
            {1000, host::Format(L"$P02|%d|0|1|3|1|", static_cast<int>(random() % 4))},
        };
        (void)line->SetXData(xdata);
        (void)space->AppendEntity(std::move(line));
    }
    return db;
}

// Switches, ranges and name lists are deliberately uneven, so entities do not all meet the same
// choices. 排水 is listed as off and 給水 as on, 通気 is in no list, and ケーブルラック never occurs among the
// generated divisions.
kxextract::ExtractSettings Settings()
{
    kxextract::ExtractSettings s;
    s.equipment = true;
    s.equipmentRange = {true, 1000, 3000};
    s.attributes = true;
    s.ceil = true;
    s.routes = true;
    s.route1 = {true, 0, 2000};
    s.pipe = {true, true, true, {{L"排水", false}, {L"給水", true}}};
    s.duct = {true, false, false, {}};
    s.wire = {true, false, true, {{L"給湯", true}}};
    s.rack = {true, false, true, {{L"ケーブルラック", true}}};
    s.otherRoutes = true;
    return s;
}

host::ObjectIdList ModelSpace(const host::Database& db)
{
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    return space->EntityIds();
}

void BM_ExtractFilter(benchmark::State& state)
{
    const host::Database db = MakeDrawing(static_cast<int>(state.range(0)), 7);
    const host::ObjectIdList ids = ModelSpace(db);
    const kxextract::ExtractSettings settings = Settings();
    for (auto _ : state) {
        int taken = 0;
        // An id without records is passed over and adds nothing to the count, yet it still counts
        // as an item in the reported rate.
        for (host::ObjectId id : ids)
            if (const auto records = kxextract::ReadEntityRecords(id))
                taken += kxextract::IsTarget(settings, *records, kxextract::kOwnDrawingKey);
        benchmark::DoNotOptimize(taken);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtractFilter)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ExtractCopy(benchmark::State& state)
{
    const host::Database own = MakeDrawing(static_cast<int>(state.range(0)), 11);
    const host::ObjectIdList ids = ModelSpace(own);
    const host::Matrix3d shown =
        host::Matrix3d::Rotation(0.5, {0, 0, 1}) * host::Matrix3d::Scaling(2.0);
    for (auto _ : state) {
        state.PauseTiming();
        // A new target each time keeps Insert from meeting the entities of earlier iterations;
        // making it is left out of the timing.
        host::Database target = host::Database::CreateDefault();
        state.ResumeTiming();
        auto copy = own.Wblock(ids, host::Point3d{0, 0, 0});
        benchmark::DoNotOptimize(target.Insert(shown, *copy));
        state.PauseTiming();
        {
            // Moving the filled database into an inner scope frees it here, while the timer is
            // paused; left in target, it would be freed at the end of the body, after timing
            // resumes.
            host::Database gone = std::move(target);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtractCopy)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
