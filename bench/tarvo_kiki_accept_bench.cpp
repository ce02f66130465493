// One accepted point of the placement palette on a drawing of 50,000 entities: six previews
// become six parts, each with a 40-item KX_ATTR from the part's table, its KX_LINK and a route
// group of its own, and the next preview is built. A run fails when a click places other than
// six parts.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Times CKikiDlg::OnDragAccept and checks by counting model space entities what it placed.
// Drawing() keeps one database for the whole process, so the parts placed by one run are still
// there for the next. BM_PlaceSixCopies first writes the settings, table and figure under a
// temporary root, then points a palette at them and at a CDrag on its own stack. Each pass refills
// the drag, notes the entity count, accepts one point in the timed stretch and compares the
// counts.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_PlaceSixCopies", 1.5)};

constexpr int kDrawingEntities = 50'000;
constexpr int kCopies = 6;
constexpr int kAttributeItems = 40;

// The first call fills the drawing and makes it the working database; later calls return the same
// one, so the cost of filling stays out of the timed loop.
host::Database& Drawing()
{
    static host::Document* doc = nullptr;
    if (doc == nullptr) {
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&doc->GetDatabase());
        auto model = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        // Short lines in rows of 500, the integer division giving the row: i = 1234 is column 234
        // of row 2 and runs from (2340, 20) to (2345, 20).
        for (int i = 0; i < kDrawingEntities; ++i)
            (void)model->AppendEntity(std::make_unique<host::Line>(
                host::Point3d(i % 500 * 10.0, i / 500 * 10.0, 0),
                host::Point3d(i % 500 * 10.0 + 5, i / 500 * 10.0, 0)));
    }
    return doc->GetDatabase();
}

// A part block of twenty lines.
host::ObjectId PartBlock()
{
    host::ObjectId block;
    {
        // The scope closes the block table before the new record is opened for writing.
        auto table = host::OpenForWrite<host::SymbolTable>(Drawing().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"KK-ACCEPT"));
        if (!added)
            return {};
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    for (int i = 0; i < 20; ++i)
        (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, i, 0),
                                                                host::Point3d(100, i, 0)));
    return block;
}

std::size_t ModelSpaceCount()
{
    auto model = host::OpenForRead<host::BlockRecord>(Drawing().ModelSpaceId());
    return model ? model->EntityIds().size() : 0;
}

void BM_PlaceSixCopies(benchmark::State& state)
{
    const std::filesystem::path root =
        kx_bench::MakeSettingsRoot("kiki_accept_bench", L"区切り記号=|\r\n");
    (void)Drawing();
    const std::filesystem::path folder = root / "drive-c" / "kx" / "Parts" / "機器";
    std::wstring rows;
    // For i = 7 the row reads PUMP|機器|S007|7|1|0|1|1|, so every row has its own key and value.
    for (int i = 1; i <= kAttributeItems; ++i)
        rows += host::Format(L"PUMP|機器|S%03d|%d|1|0|1|1|\r\n", i, i);
    kx_bench::WriteCp932(folder / "PUMP.csv", rows);
    kx_bench::WriteCp932(folder / "PUMP-01.kxf",
                         L"H 0 0 100 100\r\nL 0\r\nC 256\r\nS 0\r\nW 256\r\n2 0 0 0\r\n0 100 0 0\r\n");
    const host::ObjectId block = PartBlock();
    CKikiDlg palette;
    palette.m_mode = 0;
    palette.m_layer = L"0";
    palette.m_colourIndex = L"7";
    palette.m_scale = 1;
    palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\PUMP-01.dxf";
    tarvo::equipment::KikiPlacement().currentPart.tablePaths[0] = L"C:\\kx\\Parts\\機器\\PUMP.csv";
    CDrag drag;
    // The palette only borrows the drag. As the later local it is destroyed before the palette,
    // which is why m_drag is set back to null at the end.
    palette.m_drag = &drag;
    double x = 0;
    for (auto _ : state) {
        state.PauseTiming();
        drag.RemoveAll(0);
        // Copies stand 500 apart from x; on the third click x is 20 and they lie at 20, 520 and so
        // on up to 2520.
        for (int i = 0; i < kCopies; ++i)
            (void)drag.Append(new host::BlockReference(host::Point3d(x + i * 500.0, 0, 0), block));
        const std::size_t before = ModelSpaceCount();
        dragdata data;
        data.drag = &drag;
        data.point = host::Point3d(x, 0, 0);
        x += 10;
        state.ResumeTiming();
        benchmark::DoNotOptimize(palette.OnDragAccept(data));
        state.PauseTiming();
        // An unsigned difference: if the model space cannot be opened the count is 0, the result
        // wraps to a huge number and the check still fails the run.
        const std::size_t placed = ModelSpaceCount() - before;
        // Resumed before the check because the library wants pause and resume in turn, and neither
        // after SkipWithError.
        state.ResumeTiming();
        if (placed != kCopies) {
            state.SkipWithError("a click placed other than six parts");
            break;
        }
    }
    drag.RemoveAll(0);
    palette.m_drag = nullptr;
    // The next run writes new files under the same C: paths, so the cache is emptied along with
    // the folder.
    host::ClearFileCache();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PlaceSixCopies)->Unit(benchmark::kMillisecond);

}  // namespace
