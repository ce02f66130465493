// The P&ID attribute CSV file of a drawing of 10,000 elements (4,000 closed route lines of four
// vertices, 3,000 point symbols and 3,000 line symbols of their own blocks), written whole
// (budget: under 100 ms), and one drag sample of the point symbol's preview: the drag's point
// taken, the reference moved and turned to it and its block carried there as drawing walks it
// (target: under 0.6 µs).
#include "AddIn/KXPid/app/placement_drag.h"
#include "AddIn/KXPid/output/attribute_csv.h"
#include "AddIn/KXPid/symbols/symbol_blocks.h"
#include "AddIn/KXPid/symbols/symbol_records.h"
#include "bench/bench_targets.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_PidAttributeCsv", 100.0),
    kx_bench::AtMostMs("BM_PidSymbolPreviewSample", 0.0006),
};

constexpr int kRoutes = 4'000;
constexpr int kPointSymbols = 3'000;
constexpr int kLineSymbols = 3'000;

std::unique_ptr<host::Polyline> Square(double x, double y, const wchar_t* layer)
{
    auto polyline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {{x, y}, {x + 40, y}, {x + 40, y + 20}, {x, y + 20}};
    for (const host::Point2d& p : corners)
        (void)polyline->AddVertexAt(polyline->NumVerts(), p);
    (void)polyline->SetClosed(true);
    (void)polyline->SetLayer(layer);
    return polyline;
}

host::StringList Attributes(int i)
{
    return {L"5|ＰＩＤ| 1.00|", L"S001|P-" + std::to_wstring(i) + L"|0|1|1|1|",
            L"SBNM|ポンプ|0|1|2|1|", L"S002|P|0|1|3|1|", L"SLV4|0.0|0|1|4|0|"};
}

void Records(host::ObjectId id, const wchar_t* link, int i)
{
    const host::StringList linkRecord{link};
    const host::StringList attributes = Attributes(i);
    (void)ApiComn_appendAttributesArray(id, kxcomn::kLinkApp, &linkRecord, false);
    (void)ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &attributes, false);
}

// The drawing, current, with the symbol block PIDSYM_SW (a circle) and the elements.
struct PidDrawing {
    PidDrawing()
    {
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::Database& db = doc->GetDatabase();
        host::SetWorkingDatabase(&db);
        host::ObjectId symbol = AddBlock(db, kxpid::kSymbolBlockName);
        {
            auto block = db.OpenForWrite<host::BlockRecord>(symbol);
            (void)block->AppendEntity(std::make_unique<host::Circle>(host::Point3d{0, 0, 0},
                                                                     host::Vector3d{0, 0, 1}, 5.0));
        }
        for (int i = 0; i < kRoutes; ++i)
            (void)Add(db, Square((i % 100) * 50.0, (i / 100) * 30.0, L"_kx_l"));
        for (int i = 0; i < kPointSymbols; ++i) {
            auto reference = std::make_unique<host::BlockReference>(
                host::Point3d{(i % 100) * 50.0, 2000.0 + (i / 100) * 30.0, 0}, symbol);
            (void)reference->SetLayer(L"_kx_s");
            Records(Add(db, std::move(reference)), kxpid::kPointSymbolLink, i);
        }
        for (int i = 0; i < kLineSymbols; ++i) {
            const host::ObjectId block = AddBlock(db, L"PIDSYM_SW-" + std::to_wstring(i + 1));
            {
                auto record = db.OpenForWrite<host::BlockRecord>(block);
                (void)record->AppendEntity(Square(0, 0, L"0"));
            }
            auto reference = std::make_unique<host::BlockReference>(
                host::Point3d{(i % 100) * 50.0, 4000.0 + (i / 100) * 30.0, 0}, block);
            (void)reference->SetLayer(L"_kx_s");
            Records(Add(db, std::move(reference)), kxpid::kLineSymbolLink, i);
        }
    }
    static host::ObjectId AddBlock(host::Database& db, const std::wstring& name)
    {
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        return *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    static host::ObjectId Add(host::Database& db, std::unique_ptr<host::Entity> entity)
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }
};

void BM_PidAttributeCsv(benchmark::State& state)
{
    const PidDrawing drawing;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "kx_pid_csv_bench.csv";
    for (auto _ : state)
        benchmark::DoNotOptimize(kxpid::PidWriteAttributeCsv(host::PathToText(file)));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * (kRoutes + kPointSymbols + kLineSymbols));
}
BENCHMARK(BM_PidAttributeCsv)->Unit(benchmark::kMillisecond);

void BM_PidSymbolPreviewSample(benchmark::State& state)
{
    const PidDrawing drawing;
    CDrag drag;
    std::unique_ptr<host::BlockReference> preview;
    (void)kxpid::PidCreateBlockRef(preview, kxpid::kSymbolBlockName, {0, 0, 0}, 0.0, 1.0, 1.0, 1.0);
    (void)drag.Append(preview.release(), nullptr, -1);
    double x = 0.0;
    for (auto _ : state) {
        x = x > 400.0 ? 0.0 : x + 1.0;
        drag.Data().samplePoint = host::Point3d{x, 100.0, 0};
        benchmark::DoNotOptimize(drag.update());
        kxpid::PidMoveSymbolPreview(drag.Data(), 90.0);
        // What drawing the preview walks: the reference's block carried to the cursor.
        benchmark::DoNotOptimize(drag.At(0)->GeomExtents());
    }
}
BENCHMARK(BM_PidSymbolPreviewSample)->Unit(benchmark::kMicrosecond);

}  // namespace
