// The batch registration of maker parts without its two pages (the point elements and the 3D
// attributes, where the user answers): a catalogue of 200 records, each with a plan and a front
// view, read record by record, each view's drawing copied, inserted, prepared, converted and
// written as the part's view drawing, and each part's table made from the master table and the
// catalogue's attributes and written; and the writing of one prepared view's part drawing.
#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "AddIn/KXUserParts/maker/maker_job.h"
#include "AddIn/KXUserParts/prep/part_dxf_output.h"
#include "AddIn/KXUserParts/table/table_file.h"

#include "bench/bench_targets.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr int kRecords = 200;

void WriteCp932(const fs::path& file, const std::wstring& text)
{
    fs::create_directories(file.parent_path());
    (void)host::WriteTextFile(file, text, host::TextEncoding::Cp932);
}

// A maker's view: a valve body on DETAIL, its figure on OUTLINE, a connection cross on NOTE at
// each flange end.
host::Database ViewDrawing()
{
    host::Database db = host::Database::CreateDefault();
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    const auto line = [&space](double x1, double y1, double x2, double y2, const wchar_t* layer) {
        auto made = std::make_unique<host::Line>(host::Point3d{x1, y1, 0}, host::Point3d{x2, y2, 0});
        (void)made->SetLayer(layer);
        (void)space->AppendEntity(std::move(made));
    };
    line(-100, -50, 100, 50, L"DETAIL");
    line(-100, 50, 100, -50, L"DETAIL");
    line(-100, -50, 100, -50, L"OUTLINE");
    line(-100, 50, 100, 50, L"OUTLINE");
    for (double x : {-100.0, 100.0}) {
        line(x - 10, 0, x + 10, 0, L"NOTE");
        line(x, -10, x, 10, L"NOTE");
    }
    return db;
}

// A folder of its own: the settings, the conversion tables, a master table, the catalogue and
// its 400 view drawings, and the folder the parts go into.
fs::path BatchRoot()
{
    const fs::path root = fs::temp_directory_path() / ("userparts_batch_bench_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path userParts = root / "System" / "ﾕｰｻﾞ部品";
    WriteCp932(userParts / "ﾏｽﾀCSV" / "空調設備" / "空調設備.csv",
               L"空調設備||SSNM| |1|1|1|1|1|部品名\r\n空調設備||SPP1| |1|1|2|1|1|経路接続条件1\r\n");
    WriteCp932(userParts / "機器分類ｺｰﾄﾞﾏｽﾀ.csv", L"No,ｺｰﾄﾞ,分野,大,中,小,細,備考\r\n1,C10,空調設備,,,,,x\r\n");
    WriteCp932(userParts / "ﾒｰｶｰ名ﾏｽﾀ.csv", L"M01|Maker\r\n");
    WriteCp932(userParts / "IDXテーブル.csv", L"1100|MAKERCODE\r\nSSL0|WIDTH\r\n");
    WriteCp932(userParts / "IDX属性KX属性変換.csv", L"SSL0|S120\r\n");
    WriteCp932(root / "main.ini", L"[環境設定]\r\nｼｽﾃﾑ=" + host::PathToText(root / "System") +
                                      L"\r\n標準部品=" + host::PathToText(root / "Parts") + L"\r\n");
    fs::create_directories(root / "Parts");
    const fs::path catalogue = root / "catalogue";
    fs::create_directories(catalogue);
    const host::Database view = ViewDrawing();
    std::wstring idx = L"MAKERCODE,CGRYCODE,NAME1,FLA_FILE,FRO_FILE,WIDTH\r\n";
    for (int n = 1; n <= kRecords; ++n) {
        const std::wstring name = L"V" + std::to_wstring(1000 + n);
        for (const wchar_t* suffix : {L"1.DXF", L"5.DXF"})
            (void)host::dxf::Write(view, catalogue / host::ToPath(name + suffix));
        idx += L"M01,C10," + name + L"," + name + L"1.DXF," + name + L"5.DXF,200\r\n";
    }
    WriteCp932(catalogue / "A.IDX", idx);
    kxup::ModuleState().mainSettingsFile = host::PathToText(root / "main.ini");
    KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    return root;
}

// One record's parts, the pages' answers left out.
void RegisterRecord(kxup::UserPartsWizardState& state)
{
    for (state.maker.view = 1; state.maker.view <= 6; ++state.maker.view) {
        if (!kxup::ImportMakerView(state))
            continue;
        kxup::PrepareMakerView();
        kxup::ConvertMakerView();
        (void)kxup::WriteMakerView(state);
    }
    host::StringList rows = kxup::CompletionRows(state);
    (void)kxup::WriteTableFile(state, rows);
}

void BM_RegisterCatalogue(benchmark::State& state)
{
    const fs::path root = BatchRoot();
    if (!host::DocumentManager::Get().New()) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        kxup::UserPartsWizardState job;
        kxup::StartMakerJob(job);
        job.targetFolder = host::PathToText(root / "Parts");
        if (!kxup::LoadCatalogue(job, host::PathToText(root / "catalogue" / "A.IDX"))) {
            state.SkipWithError("the catalogue could not be read");
            break;
        }
        int parts = 0;
        while (kxup::NextRecord(job)) {
            RegisterRecord(job);
            ++parts;
        }
        if (parts != kRecords || !fs::exists(root / "Parts" / "V1200-05.dxf")) {
            state.SkipWithError("not every part was written");
            break;
        }
    }
    fs::remove_all(root);
}

void BM_WriteOneView(benchmark::State& state)
{
    const fs::path root = BatchRoot();
    if (!host::DocumentManager::Get().New()) {
        state.SkipWithError("no drawing");
        return;
    }
    kxup::UserPartsWizardState job;
    kxup::StartMakerJob(job);
    job.targetFolder = host::PathToText(root / "Parts");
    (void)kxup::LoadCatalogue(job, host::PathToText(root / "catalogue" / "A.IDX"));
    (void)kxup::NextRecord(job);
    job.maker.view = 1;
    if (!kxup::ImportMakerView(job)) {
        state.SkipWithError("the view could not be imported");
        return;
    }
    kxup::PrepareMakerView();
    kxup::ConvertMakerView();
    job.view = 1;
    job.dxfBasePath = host::PathToText(root / "Parts" / "ONE");
    for (auto _ : state)
        if (kxup::WritePartDxf(job) != 0) {
            state.SkipWithError("the view could not be written");
            break;
        }
    fs::remove_all(root);
}

}  // namespace

BENCHMARK(BM_RegisterCatalogue)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WriteOneView)->Unit(benchmark::kMillisecond);

namespace {
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_RegisterCatalogue/iterations:1", 710.0),
    kx_bench::AtMostMs("BM_WriteOneView", 0.77),
};
}  // namespace
