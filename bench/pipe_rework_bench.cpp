// The pipe height and size changes over a long run: 500 parts, plain pieces joined by reducers,
// moved to a new height with their notes and their reference heights put back, or changed to a
// new size (and the drawing taken back to the undo mark set before the change); the crossings
// of one piece with 2,000 others found for KX_SPPIPE_CONNECT. The connection points of the parts
// are read per block within the call.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/crossing_fittings.h"
#include "tarvo/pipe/edit/pipe_height_change.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kReworkRunParts = 500;
constexpr int kCrossingCandidates = 2000;
constexpr double kReworkPieceLength = 1000.0;
constexpr double kReworkFittingLength = 100.0;

const kx_bench::Targets kReworkTargets{
    kx_bench::AtMostMs("BM_HeightChangeRun500", 90.0),
    kx_bench::AtMostMs("BM_SizeChangeRun500", 90.0),
    kx_bench::AtMostMs("BM_CrossingsOf2000Pieces", 2.0),
    kx_bench::AtMostMs("BM_UndoBackAfterSizeChange500", 1.5),
};

void WriteReworkAttributes(host::ObjectId part, const wchar_t* height)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp,
                                      {std::wstring(L"S401|") + height + L"|",
                                       L"S402|0|", L"S120|50|", L"S040|SGP|", L"$P04|30|",
                                       L"$TCB|BOP|"});
}

// A plain piece from a to b at the height.
host::ObjectId ReworkPiece(const host::Point3d& a, const host::Point3d& b, const wchar_t* height)
{
    host::Line line(a, b);
    host::ObjectId piece;
    (void)RuleComn_rootBlock(&line, a, b, &piece, nullptr);
    WriteReworkAttributes(piece, height);
    return piece;
}

// A reducer at x: an anonymous block named by its KX_ELEMENT record with connection points at
// both ends.
host::ObjectId ReworkReducer(host::Database& db, double x)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    {
        auto record = db.OpenForWrite<host::BlockRecord>(block);
        for (const double at : {0.0, kReworkFittingLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(at, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RBRD-001"});
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    const host::ObjectId part =
        *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(x, 0, 0), block));
    space.Close();
    WriteReworkAttributes(part, L"900");
    return part;
}

// The run: pieces and reducers in turn along the x axis, all at 900.
host::ObjectIdList ReworkRun(host::Database& db)
{
    host::ObjectIdList run;
    double x = 0.0;
    for (int i = 0; i < kReworkRunParts; ++i) {
        if (i % 2 == 1) {
            run.push_back(ReworkReducer(db, x));
            x += kReworkFittingLength;
            continue;
        }
        run.push_back(ReworkPiece({x, 0, 0}, {x + kReworkPieceLength, 0, 0}, L"900"));
        x += kReworkPieceLength;
    }
    return run;
}

// The whole run moved to alternating heights.
void BM_HeightChangeRun500(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_rework_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    KxComn_SetScale(1.0);
    const host::ObjectIdList run = ReworkRun(db);
    double height = 1000.0;
    for (auto _ : state) {
        height = height == 1000.0 ? 1200.0 : 1000.0;
        host::ObjectIdList parents = run;
        host::ObjectIdList branches;
        PipeComn_PipeHeightChange(height, {run.front()}, {}, &parents, &branches);
    }
    state.counters["parts"] = kReworkRunParts;
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_HeightChangeRun500)->Unit(benchmark::kMillisecond);

// The size change merges the run, so every iteration changes a run drawn anew (not timed).
void BM_SizeChangeRun500(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_rework_bench");
    KxComn_SetScale(1.0);
    for (auto _ : state) {
        state.PauseTiming();
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        host::ObjectIdList parents = ReworkRun(db);
        const host::ObjectIdList located{parents.front()};
        host::ObjectIdList branches;
        state.ResumeTiming();
        PipeComn_PipeSizeChange(L"65", located, {}, parents, branches, 1);
        state.PauseTiming();
        host::SetWorkingDatabase(nullptr);
        state.ResumeTiming();
    }
    state.counters["parts"] = kReworkRunParts;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SizeChangeRun500)->Unit(benchmark::kMillisecond);

// Going back to the undo mark set where a 500-part size change began (the change not timed).
void BM_UndoBackAfterSizeChange500(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_rework_bench");
    KxComn_SetScale(1.0);
    for (auto _ : state) {
        state.PauseTiming();
        host::Database db = host::Database::CreateDefault();
        host::SetWorkingDatabase(&db);
        host::ObjectIdList parents = ReworkRun(db);
        const host::ObjectIdList located{parents.front()};
        host::ObjectIdList branches;
        host::BeginUndoStep(db);
        host::SetUndoMark(db);
        PipeComn_PipeSizeChange(L"65", located, {}, parents, branches, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(host::UndoBackToMark(db));
        state.PauseTiming();
        host::SetWorkingDatabase(nullptr);
        state.ResumeTiming();
    }
    state.counters["parts"] = kReworkRunParts;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_UndoBackAfterSizeChange500)->Unit(benchmark::kMillisecond);

// One piece against 2,000 pieces beside it that it does not cross: the crossing search alone.
void BM_CrossingsOf2000Pieces(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_rework_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    KxComn_SetScale(1.0);
    const host::ObjectId main = ReworkPiece({0, 0, 0}, {100000, 0, 0}, L"900");
    host::ObjectIdList pieces;
    for (int i = 0; i < kCrossingCandidates; ++i) {
        const double x = 50.0 * i;
        pieces.push_back(ReworkPiece({x, 100, 0}, {x, 1100, 0}, L"900"));
    }
    CPipeRoot pipeRoot;
    for (auto _ : state) {
        host::ObjectIdList candidates = pieces;
        tarvo::pipe::ConnectCrossingRoutes(pipeRoot, main, candidates);
        benchmark::DoNotOptimize(candidates.size());
    }
    state.counters["pieces"] = kCrossingCandidates;
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_CrossingsOf2000Pieces)->Unit(benchmark::kMillisecond);

}  // namespace
