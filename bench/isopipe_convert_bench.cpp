// The isometric conversion of a large plan: 2,000 route pieces in chains with 800 elbow symbols
// at their joints, 50 pieces of equipment and 20,000 other entities are copied out of the plan
// into a new drawing and converted there. The route lines find their symbols and equipment
// through a grid of the candidates' connection points built once (tolerance 2.0), so the pass
// grows linearly with the plan; copy and conversion together must stay under 500 ms. The automatic
// dimensioning of 2,000 isometric pieces must stay under 400 ms, and grouping 3,000 parts by
// their key values for the parts list under 7 ms.
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/convert/iso_conversion.h"
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"
#include "AddIn/KXIsoPipe/sheet/buhin_list.h"
#include "bench_targets.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kPieces = 2'000;
constexpr int kChain = 50;
constexpr int kSymbols = 800;
constexpr int kEquipment = 50;
constexpr int kOthers = 20'000;
constexpr double kPieceLength = 1000.0;

// The plan: chains along x, one every 3000 in y; an elbow at two joints in five; a pump above each
// fortieth chain's start; plain lines (no records) below the chains.
host::ObjectIdList BuildPlan(kxcomn_test::RouteDrawingBuilder& builder)
{
    host::ObjectIdList ids;
    int symbols = 0;
    for (int i = 0; i < kPieces; ++i) {
        const double x = (i % kChain) * kPieceLength;
        const double y = (i / kChain) * 3000.0;
        ids.push_back(builder.Piece(L"RT-PIPE", {x, y, 0}, {x + kPieceLength, y, 0}, 1,
                                    {{L"S401", L"2500"}, {L"S120", L"50"}}));
        if (symbols < kSymbols && i % 5 < 2 && i % kChain != kChain - 1) {
            const host::Point3d joint{x + kPieceLength, y, 0};
            kxcomn_test::PartSpec elbow;
            elbow.name = L"RBL-E";
            elbow.at = joint;
            elbow.connectMarks = {{0, 0, 0}};
            elbow.codeLayerLines = {{L"1", {50, 50, 0}}};
            elbow.linkRecord = L"1|P|0|";
            elbow.attributes = {{L"S401", L"2500"}};
            ids.push_back(builder.Place(elbow));
            ++symbols;
        }
    }
    for (int i = 0; i < kEquipment; ++i) {
        kxcomn_test::PartSpec pump;
        pump.name = L"KK-PUMP";
        pump.at = {-2000.0, i * 3000.0, 0};
        pump.connectMarks = {{0, 0, 0}};
        pump.codeLayerLines = {{L"1", {400, 300, 0}}};
        pump.linkRecord = L"0|P|";
        pump.attributes = {{L"S401", L"300"}, {L"SSH0", L"800"}};
        ids.push_back(builder.Place(pump));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
    for (int i = 0; i < kOthers; ++i) {
        const double x = (i % 200) * 250.0;
        const double y = -5000.0 - (i / 200) * 100.0;
        if (auto added = space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{x, y, 0}, host::Point3d{x + 200, y, 0})))
            ids.push_back(added.ValueOr(host::ObjectId{}));
    }
    return ids;
}

void BM_CopyAndConvertALargePlan(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder plan;
    const host::ObjectIdList ids = BuildPlan(plan);
    for (auto _ : state) {
        auto copy = plan.Db().Wblock(ids, host::Point3d::kOrigin);
        if (!copy) {
            state.SkipWithError("the plan could not be copied");
            break;
        }
        host::Database drawing = host::Database::CreateDefault();
        host::SetWorkingDatabase(&drawing);
        if (drawing.Insert(host::Matrix3d::Identity(), *copy, true) != host::Status::Ok) {
            state.SkipWithError("the copy could not be inserted");
            break;
        }
        if (!kxisopipe::ConvertToIsometric()) {
            state.SkipWithError("the copy was not converted");
            break;
        }
        state.counters["model_objects"] =
            static_cast<double>(kxisopipe::Conversion().isoObjIds.size());
        state.PauseTiming();
        kxisopipe::Conversion().Clear();
        host::SetWorkingDatabase(&plan.Db());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyAndConvertALargePlan)->Unit(benchmark::kMillisecond)->Iterations(2);

// Isometric pieces as a conversion leaves them: lifted route pieces with their length marks and
// the $ISO element, in rows of 50.
void BuildIsoPieces(kxcomn_test::RouteDrawingBuilder& builder)
{
    for (int i = 0; i < kPieces; ++i) {
        kxcomn_test::PartSpec piece;
        piece.name = L"RT-PIPE";
        piece.at = {(i % kChain) * kPieceLength, (i / kChain) * 3000.0, 2500};
        piece.lengthMarks = {{0, 0, 0}, {kPieceLength, 0, 0}};
        piece.connectMarks = piece.lengthMarks;
        piece.linkKind = 1;
        piece.attributes = {{L"S304", L"1000"}, {L"$ISO", L"1"}};
        (void)builder.Place(piece);
    }
}

void BM_AutoDimensionOfAnIsometricDrawing(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    BuildIsoPieces(drawing);
    kxisopipe::RunState().automatic = true;
    for (auto _ : state)
        kxisopipe::AutoDimensionCommand();
    kxisopipe::ResetRunState();
    std::size_t dimensions = 0;
    if (auto space = host::OpenForRead<host::BlockRecord>(drawing.Db().ModelSpaceId()))
        for (host::ObjectId id : space->EntityIds())
            dimensions += host::OpenForRead<host::RotatedDimension>(id) ? 1 : 0;
    state.counters["dimensions_per_run"] =
        static_cast<double>(dimensions) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoDimensionOfAnIsometricDrawing)->Unit(benchmark::kMillisecond)->Iterations(2);

// 3,000 parts of the three categories with 40 sizes, written in either case, and two names.
void BM_GroupThreeThousandParts(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const wchar_t* const names[] = {L"RT-PIPE", L"RBL-ELBOW", L"KK-PUMP"};
    host::ObjectIdList parts;
    for (int i = 0; i < 3'000; ++i) {
        kxcomn_test::PartSpec part;
        part.name = names[i % 3];
        part.at = {(i % 60) * 100.0, (i / 60) * 100.0, 0};
        part.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        const std::wstring size = std::to_wstring(15 + (i % 40) * 5) + (i % 2 ? L"a" : L"A");
        part.attributes = {{L"S120", size}, {L"SNAM", i % 7 ? L"SGP" : L"STPG"}};
        parts.push_back(drawing.Place(part));
    }
    std::size_t groups = 0;
    for (auto _ : state) {
        CBuhinList list;
        list.routeKeys = list.partKeys = list.equipmentKeys = {L"S120", L"SNAM"};
        for (host::ObjectId id : parts)
            kxisopipe::AddBuhinEntity(list, id, false);
        groups = list.routes.size() + list.parts.size() + list.equipment.size();
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_GroupThreeThousandParts)->Unit(benchmark::kMillisecond)->Iterations(3);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CopyAndConvertALargePlan/iterations:2", 500.0),
    kx_bench::AtMostMs("BM_AutoDimensionOfAnIsometricDrawing/iterations:2", 400.0),
    kx_bench::AtMostMs("BM_GroupThreeThousandParts/iterations:3", 7.0)};

}  // namespace
