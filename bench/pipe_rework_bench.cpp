// The pipe height change over a long run: 500 parts, plain pieces joined by reducers, moved to
// a new height with their notes and their reference heights put back. The connection points of
// the parts are read per block within the call.
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "tarvo_bench_root.h"

#include "tarvo/pipe/edit/pipe_height_change.h"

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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kReworkRunParts = 500;
constexpr double kReworkPieceLength = 1000.0;
constexpr double kReworkFittingLength = 100.0;

const kx_bench::Targets kReworkTargets{
    kx_bench::AtMostMs("BM_HeightChangeRun500", 2000.0),
};

void WriteReworkAttributes(host::ObjectId part, const wchar_t* height)
{
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp,
                                      {std::wstring(L"S401|") + height + L"|",
                                       L"S402|0|", L"S120|50|", L"S040|SGP|", L"$P04|30|",
                                       L"$TCB|BOP|"});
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
        host::Line line({x, 0, 0}, {x + kReworkPieceLength, 0, 0});
        host::ObjectId piece;
        (void)RuleComn_rootBlock(&line, {x, 0, 0}, {x + kReworkPieceLength, 0, 0}, &piece, nullptr);
        WriteReworkAttributes(piece, L"900");
        run.push_back(piece);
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

}  // namespace
