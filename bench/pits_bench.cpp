// The drainage pits on a plan of many pits: the pit list's reading and sorting of every pit's
// record and its table block, and the pit tool's numbering walk along a long route and the
// erasing of one pit's number mark.
#include "AddIn/KxBox/numbering/number_marks.h"
#include "AddIn/KxBox/numbering/numbering_commands.h"
#include "AddIn/KxKXMSL/records/masu_row.h"
#include "AddIn/KxKXMSL/table/masu_list_block.h"
#include "bench/bench_targets.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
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
    kx_bench::AtMostMs("BM_ReadAndSortPits/1000", 6.0),
    kx_bench::AtMostMs("BM_BuildPitTable/1000", 25.0),
    kx_bench::AtMostMs("BM_NumberAlongRoute/500", 25.0),
    kx_bench::AtMostMs("BM_EraseOneMark/500", 0.025),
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

// A network of 5,000 route pieces: a straight drainage route of pits ("KK", 600 square) and the
// pipe pieces joining them, in one route group, beside a second route of plain pipe pieces that
// makes up the rest; numbered from the first pit along the first piece.
struct PitNetwork {
    explicit PitNetwork(int pits)
    {
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
        constexpr double kStep = 2000;
        constexpr int kPieces = 5'000;
        host::ObjectIdList route;
        for (int i = 0; i < pits; ++i) {
            const double x = i * kStep;
            kxcomn_test::PartSpec spec;
            spec.name = host::Format(L"KK-%d", i);
            spec.at = {x, 0, 0};
            spec.connectMarks = {{0, 0, 0}};
            spec.hiddenOutline = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
            spec.linkKind = 0;
            spec.attributes = {{L"SM01", L"1"}, {L"S001", L"-"}, {L"SM10", L"1"}};
            route.push_back(builder->Place(spec));
            pitIds.push_back(route.back());
            if (i + 1 < pits)
                route.push_back(
                    builder->Piece(host::Format(L"RT-%d", i), {x, 0, 0}, {x + kStep, 0, 0}, 1));
        }
        (void)builder->Group(L"*", route);
        firstPiece = route[1];
        host::ObjectIdList others;
        for (int i = pits - 1; i < kPieces; ++i) {
            const double x = (i % 100) * kStep, y = 50'000.0 + (i / 100) * kStep;
            others.push_back(
                builder->Piece(host::Format(L"RT-X%d", i), {x, y, 0}, {x + kStep, y, 0}, 1));
        }
        (void)builder->Group(L"*", others);
    }
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    host::ObjectIdList pitIds;
    host::ObjectId firstPiece;
};

void BM_NumberAlongRoute(benchmark::State& state)
{
    const PitNetwork network(static_cast<int>(state.range(0)));
    std::wstring number;
    for (auto _ : state) {
        host::ObjectIdList visited;
        number = L"1";
        kxbox::KxBox_NumberAlongRoute(2.0, 1.0, visited, network.pitIds.front(), network.firstPiece,
                                      number, L"1");
        benchmark::DoNotOptimize(number.data());
    }
    state.counters["numbered"] = host::WtoI(number) - 1;  // every pit of the route
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NumberAlongRoute)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// One pit's mark erased on the numbered network: the box selection finds it among the marks and
// parts of the whole plan.
void BM_EraseOneMark(benchmark::State& state)
{
    const PitNetwork network(static_cast<int>(state.range(0)));
    for (const host::ObjectId pit : network.pitIds)
        kxbox::KxBox_DrawNumberMark(pit, 2.0, 1.0);
    const host::ObjectId pit = network.pitIds[network.pitIds.size() / 2];
    for (auto _ : state) {
        state.PauseTiming();
        kxbox::KxBox_DrawNumberMark(pit, 2.0, 1.0);
        state.ResumeTiming();
        kxbox::KxBox_EraseNumberMarks(pit);
    }
}
BENCHMARK(BM_EraseOneMark)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
