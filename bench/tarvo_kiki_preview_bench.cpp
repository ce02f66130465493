// The placement palette's drag on its hot paths: an ordinary preview sample (3 x 2 copies of a
// part of 300 lines laid out for the cursor), and the located-entity test offered 20 route pieces
// in turn. A run fails when a sample opened a file or rebuilt an entity.
#include "bench_targets.h"

#include "hostutil/drag/drag.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/base/file_open_count.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_PreviewSample", 1.0),
                                 kx_bench::AtMostMs("BM_LocateTwentyPieces", 1.0)};

host::Document* Drawing()
{
    static host::Document* doc = nullptr;
    if (doc == nullptr) {
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&doc->GetDatabase());
    }
    return doc;
}

// A block of count lines under name.
host::ObjectId MakeBlock(const std::wstring& name, int count)
{
    host::Database& db = Drawing()->GetDatabase();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return {};
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    for (int i = 0; i < count; ++i)
        (void)record->AppendEntity(std::make_unique<host::Line>(
            host::Point3d(0, i, 0), host::Point3d(100, i, 0)));
    return block;
}

void BM_PreviewSample(benchmark::State& state)
{
    (void)Drawing();
    const host::ObjectId block = MakeBlock(L"KK-BENCH", 300);
    CKikiDlg palette;
    palette.m_countFront = 3;
    palette.m_countDepth = 2;
    palette.m_pitchFront = 500;
    palette.m_pitchDepth = 300;
    palette.m_angle = 30;
    CDrag drag;
    for (int i = 0; i < 6; ++i)
        (void)drag.Append(new host::BlockReference(host::Point3d(), block));
    const std::uint64_t opened = host::FileOpenCount();
    std::vector<const host::Entity*> before;
    for (int i = 0; i < drag.Length(); ++i)
        before.push_back(drag.At(i));
    double t = 0;
    for (auto _ : state) {
        t += 0.01;
        palette.LayOutCopies(host::Point3d(1000 * std::cos(t), 1000 * std::sin(t), 0), drag,
                             palette.m_pitchFront, palette.m_pitchDepth);
        benchmark::DoNotOptimize(drag.At(0));
    }
    bool rebuilt = drag.Length() != 6;
    for (int i = 0; !rebuilt && i < drag.Length(); ++i)
        rebuilt = drag.At(i) != before[static_cast<std::size_t>(i)];
    if (host::FileOpenCount() != opened || rebuilt)
        state.SkipWithError("a preview sample opened a file or rebuilt an entity");
}
BENCHMARK(BM_PreviewSample)->Unit(benchmark::kMillisecond);

void BM_LocateTwentyPieces(benchmark::State& state)
{
    (void)Drawing();
    host::Database& db = Drawing()->GetDatabase();
    host::ObjectIdList pieces;
    for (int i = 0; i < 20; ++i) {
        const host::ObjectId block = MakeBlock(L"RT-BENCH" + std::to_wstring(i), 2);
        auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto added = model->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, i * 10.0, 0), block));
        if (added)
            pieces.push_back(*added);
    }
    CKikiDlg palette;
    palette.m_mode = 1;
    for (auto _ : state) {
        for (const host::ObjectId id : pieces) {
            dragdata record;
            record.locate.id = id;
            benchmark::DoNotOptimize(palette.OnDragLocate(record));
        }
    }
}
BENCHMARK(BM_LocateTwentyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
