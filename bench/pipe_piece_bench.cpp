// Straight pipe pieces refitted and rebuilt: the refit of a large route-mark block the first time
// (its stretch list built and written) and again with the list read back, and the rebuild of a
// plain piece with its notes.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_root.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kMarkEntities = 500;

const kx_bench::Targets kPieceTargets{
    kx_bench::AtMostMs("BM_RefitRouteMark500First", 1.5),
    kx_bench::AtMostMs("BM_RefitRouteMark500ListReadBack", 1.0),
    kx_bench::AtMostMs("BM_RebuildPlainPieceWithNotes", 0.25),
};

// A route-mark piece of 500 entities, 1000 long: its two connection points, the outlines and
// the centre line, and short lines and circles spread over both halves.
host::ObjectId MarkPiece(host::Database& db)
{
    host::ObjectId block;
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    {
        auto record = db.OpenForWrite<host::BlockRecord>(block);
        for (const double x : {0.0, 1000.0}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        for (const double y : {-30.0, 30.0})
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(1000, y, 0)));
        auto centre = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0));
        (void)centre->SetLayer(KXCENTERLINE_LAYER);
        (void)record->AppendEntity(std::move(centre));
        for (int i = 5; i < kMarkEntities; ++i) {
            const double x = 2.0 * i;
            if (i % 2 == 0)
                (void)record->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(x, -20, 0), host::Point3d(x + 1, 20, 0)));
            else
                (void)record->AppendEntity(std::make_unique<host::Circle>(
                    host::Point3d(x, 0, 0), host::Vector3d::kZAxis, 0.5));
        }
    }
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(), block));
}

int Refit(host::ObjectId piece, double length)
{
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    return PipeComn_UpdateSizeHeightNotes(
        {{0, 0, 0}, {length, 0, 0}, {0, 0, 0}, {length, 0, 0}}, *reference, 0, nullptr, nullptr,
        nullptr, -1, nullptr);
}

// The first refit of a fresh piece: its stretch list built from its 500 entities and written.
void BM_RefitRouteMark500First(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_piece_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    for (auto _ : state) {
        state.PauseTiming();
        const host::ObjectId piece = MarkPiece(db);
        state.ResumeTiming();
        if (Refit(piece, 1500.0) != 0)
            state.SkipWithError("the refit failed");
    }
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RefitRouteMark500First)->Unit(benchmark::kMillisecond);

// Refits of one piece to alternating lengths, its stretch list read back each time.
void BM_RefitRouteMark500ListReadBack(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_piece_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    const host::ObjectId piece = MarkPiece(db);
    (void)Refit(piece, 1500.0);
    double length = 1500.0;
    for (auto _ : state) {
        length = length == 1500.0 ? 1200.0 : 1500.0;
        if (Refit(piece, length) != 0)
            state.SkipWithError("the refit failed");
    }
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RefitRouteMark500ListReadBack)->Unit(benchmark::kMillisecond);

// The rebuild of a plain piece along alternating lines: its block redrawn with the size and
// height notes, its attributes written.
void BM_RebuildPlainPieceWithNotes(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("pipe_piece_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    KxComn_SetScale(1.0);
    host::Line line({0, 0, 0}, {1000, 0, 0});
    host::ObjectId piece;
    (void)RuleComn_rootBlock(&line, {0, 0, 0}, {1000, 0, 0}, &piece, nullptr);
    CPipeRoot pipeRoot{};
    pipeRoot.mode = 0;
    double length = 1000.0;
    for (auto _ : state) {
        length = length == 1000.0 ? 800.0 : 1000.0;
        const host::Point3d end(length, 0, 0);
        if (pipeRoot.RebuildRoutePiece(piece, {{0, 0, 0}, end, {0, 0, 0}, end}, L"50", L"1000") != 0)
            state.SkipWithError("the rebuild failed");
    }
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RebuildPlainPieceWithNotes)->Unit(benchmark::kMillisecond);

}  // namespace
