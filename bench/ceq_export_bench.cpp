// A whole CEQ export of a drawing of generated program parts: the host's 2004 DXF of the drawing,
// the export reader, the preparation of the part records with their port linking, the DXF rewrite
// and the CEQ writer. A user waits on this for every exported drawing.
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_run.h"

#include "bench/bench_targets.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One part of a run of four: a straight duct, a duct elbow, a straight pipe, a pipe elbow.
struct CeqBenchPart {
    const wchar_t* link;
    std::vector<std::wstring> attributes;
    std::vector<std::wstring> ductParameters;
};

const CeqBenchPart kCeqBenchParts[] = {
    {L"2|角ダクト|角ダクト経路|",
     {L"SNAM|ダクト|1|0|99|1|", L"S401|2500|1|0|99|1|", L"S121|400|1|0|99|1|",
      L"S122|200|1|0|99|1|"},
     {L"H1:200"}},
    {L"2|角ダクト|角ダクトエルボ|",
     {L"SNAM|エルボ|1|0|99|1|", L"S401|2500|1|0|99|1|"},
     {L"VsNo:1", L"W1:400", L"H1:200", L"R2:200"}},
    {L"1|給水|SGP|x|y|01|", {L"S120|25|1|0|99|1|", L"S040|SGP|1|0|99|1|"}, {}},
    {L"1|給水|L|x|y|01|", {L"S120|25|1|0|99|1|"}, {}},
};

// count parts, each a reference to its own anonymous block of an outline and two connection
// points, in rows of 50 that touch end to end, with the records the main plug-in writes.
host::Database CeqBenchDrawing(int count)
{
    host::Database db = host::Database::CreateDefault();
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"})
        (void)host::RegisterApp(db, app);
    {
        auto layers = db.OpenForWrite<host::SymbolTable>(db.LayerTableId());
        (void)layers->Add(std::make_unique<host::LayerRecord>(L"_KX_CONNECT"));
    }
    for (int i = 0; i < count; ++i) {
        const CeqBenchPart& part = kCeqBenchParts[i % 4];
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto definition = db.OpenForWrite<host::BlockRecord>(block);
            (void)definition->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1000, 0, 0}));
            for (double x : {0.0, 1000.0}) {
                auto point = std::make_unique<host::PointEntity>(host::Point3d{x, 0, 0});
                (void)point->SetLayer(L"_KX_CONNECT");
                (void)definition->AppendEntity(std::move(point));
            }
        }
        const host::Point3d at{1000.0 * (i % 50), 3000.0 * (i / 50), 0};
        host::ObjectId reference;
        {
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            reference = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
        }
        host::CodedList xdata{{1001, std::wstring(L"KX_LINK")},
                              {1000, std::wstring(part.link)},
                              {1000, std::wstring(L"link")},
                              {1001, std::wstring(L"KX_ATTR")},
                              {1000, std::to_wstring(part.attributes.size()) + L"|PART|1|"}};
        for (const std::wstring& item : part.attributes)
            xdata.push_back({1000, item});
        if (!std::empty(part.ductParameters)) {
            xdata.push_back({1001, std::wstring(L"KX_DUCTPARA")});
            for (const std::wstring& item : part.ductParameters)
                xdata.push_back({1000, item});
        }
        (void)db.OpenForWrite(reference)->SetXData(xdata);
    }
    return db;
}

// A folder of its own with the sample exchange tables and a main settings file naming them.
fs::path CeqBenchRoot()
{
    const fs::path root = fs::temp_directory_path() / ("ceq_export_bench_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "System");
    fs::copy(fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "System" / "KXCeq", root / "System" / "KXCeq",
             fs::copy_options::recursive);
    const std::wstring settings = L"[環境設定]\r\nｼｽﾃﾑ=" + host::PathToText(root / "System") + L"\r\n";
    const auto bytes = host::Encode(settings, host::TextEncoding::Cp932);
    std::ofstream(root / "main.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    return root;
}

void BM_CeqExportDrawing(benchmark::State& state)
{
    const fs::path root = CeqBenchRoot();
    const host::Database drawing = CeqBenchDrawing(static_cast<int>(state.range(0)));
    const std::wstring target = host::PathToText(root / "export.dxf");
    for (auto _ : state) {
        kxceq::ExchangeState exchange;
        if (kxceq::CeqExport_Run(exchange, drawing, target, 2) != 0) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    KxComn_SetIniFile(nullptr);
    fs::remove_all(root);
}
BENCHMARK(BM_CeqExportDrawing)->Arg(2'000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_CeqExportDrawing/2000", 300.0),
};

}  // namespace
