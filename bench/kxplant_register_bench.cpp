// KX_UPDATE_SETUBI and KX_STB_IMPORTDB as the user runs them, Enter at the selection, on a drawing
// of 2,000 equipment blocks with ten catalogued attributes and two components each, over an
// embedded facility database: the registration in one transaction, then the import back.
#include "AddIn/KXPlant/commands/add_setubi.h"
#include "AddIn/KXPlant/commands/import_att_data.h"
#include "AddIn/KXPlant/drawing/drawing_properties.h"
#include "bench/bench_targets.h"
#include "bench/kxplant_bench_database.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Written both as the drawing's property and as F001 of its T_ZUMEN row, so the drawing and the
// database agree on the number.
constexpr int kDrawingNumber = 1;
// Serves as the document's file name under the root and, without a folder, as F008 of the T_ZUMEN
// row.
constexpr wchar_t kFileName[] = L"plant.dxf";

// The host root, the settings naming the database, a new drawing registered as drawing 1 and its
// equipment; false when a step failed.
bool MakeDrawing(const fs::path& database, int count, unsigned seed)
{
    const fs::path root = fs::temp_directory_path() / "kxplant_register_bench";
    // Each call starts from an empty root, so settings or files left by an earlier iteration
    // cannot reach this one.
    fs::remove_all(root);
    fs::create_directories(root / "Temp");
    host::SetHostRoot(root);
    const fs::path ini = root / "main.ini";
    // These are the same kind, server, database name and user that the Open call at the end
    // passes, so the settings and that connection lead to one file.
    for (const auto& [key, value] : {std::pair{L"KIND", std::wstring(L"0")},
                                     {L"SERVER", L"sqlite:" + database.wstring()},
                                     {L"DBNAME", std::wstring(L"facility")},
                                     {L"USER", std::wstring(L"kx")}})
        if (!host::WriteProfileString(ini, L"DATABASE", key, value))
            return false;
    KXCE_INIFILE = host::PathToText(ini);
    // Documents of an earlier iteration are closed before the new one is made, so they do not pile
    // up over the run.
    host::DocumentManager::Get().CloseAll();
    const auto made = host::DocumentManager::Get().New();
    if (!made)
        return false;
    host::Document* doc = *made;
    doc->SetFileName(host::PathToText(root / kFileName));
    host::Database& db = doc->GetDatabase();
    if (!kxplant::SetDrawingProperty(db, L"図面番号", std::to_wstring(kDrawingNumber)))
        return false;

    // A fixed seed gives every iteration the same attribute values, which keeps the timings
    // comparable.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> size(100, 999);
    host::ObjectIdList ids;
    {
        // The braces end the document lock and the write access to the block table and model space
        // before the loop below writes extended data by id.
        host::DocumentLock lock(*doc);
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // One definition with a single line serves every reference. The line spans 10 units and
        // references stand 20 apart, so equipment 3 lies at x = 60 and none overlap.
        const host::ObjectId block = *table->Add(std::make_unique<host::BlockRecord>(L"EQ"));
        (void)host::OpenForWrite<host::BlockRecord>(block)->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 10, 0}));
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int e = 0; e < count; ++e)
            ids.push_back(*space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{20.0 * e, 0, 0}, block)));
    }
    for (const host::ObjectId id : ids) {
        host::StringList attributes{L"16|EQ|1.00|"};
        // With a = 3 and a draw of 512 this gives S103|512|0|0|0|0|, an id from the catalogue that
        // MakePlantDatabase fills.
        for (int a = 0; a < kx_bench::kPlantAttributes; ++a)
            attributes.push_back(L"S" + std::to_wstring(100 + a) + L"|" +
                                 std::to_wstring(size(random)) + L"|0|0|0|0|");
        for (int slot : {1, 2}) {
            const std::wstring group = L"K" + std::to_wstring(slot);
            // Slot 2 gives K201|13|1|0|0|0|, followed by two drawn parameters under K202 and K203.
            // Codes 12 and 13 are the ones T_TABLE_LIST maps to component tables.
            attributes.push_back(group + L"01|" + std::to_wstring(11 + slot) + L"|1|0|0|0|");
            attributes.push_back(group + L"02|" + std::to_wstring(size(random)) + L"|2|0|0|0|");
            attributes.push_back(group + L"03|" + std::to_wstring(size(random)) + L"|2|0|0|0|");
        }
        // Every reference needs both records. The first write that does not report Written ends
        // the setup, and the benchmark then skips with an error instead of timing a partly filled
        // drawing.
        if (hostutil::WriteXDataStrings(id, L"KX_LINK", {L"0|E|0|"}) !=
                hostutil::XDataWrite::Written ||
            hostutil::WriteXDataStrings(id, L"KX_ATTR", attributes) !=
                hostutil::XDataWrite::Written)
            return false;
    }
    CAdoDatabase facility;
    // The row is inserted only after Open has returned 0, and Execute must return 0 as well;
    // either failure makes the whole setup false.
    return facility.Open(0, L"sqlite:" + database.wstring(), L"facility", L"kx", L"", true) == 0 &&
           facility.Execute(LR"(INSERT INTO "T_ZUMEN" VALUES (?, '2', ?))",
                            {kxplant::db::DbValue::Number(kDrawingNumber),
                             kxplant::db::DbValue::Text(kFileName)}) == 0;
}

// Seconds one command took, Enter answering its selection.
template <class Command>
double Timed(Command command)
{
    // Cleared first because Registered and Imported judge a command by the transcript alone; a
    // message left by an earlier command could pass for this one's success.
    host::Transcript::Get().Clear();
    // Queued before the call, since the command runs to its end inside command() and nothing could
    // answer its selection meanwhile.
    host::InputQueue::Get().Push(host::EnterKey{});
    const auto start = std::chrono::steady_clock::now();
    command();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Whether the run ended as it does when every equipment went through.
bool Registered()
{
    // The text must match a whole message box; other boxes are passed over, and with no match the
    // run counts as failed.
    for (const auto& box : host::Transcript::Get().MessageBoxes())
        if (box.text == L"登録が終了しました。")
            return true;
    return false;
}

// Succeeds only when the report names the full count and no failure phrase appears. For 200
// equipment it looks for 200件の設備情報を更新しました。
bool Imported(int count)
{
    const std::wstring text = host::Transcript::Get().Text();
    return text.find(std::to_wstring(count) + L"件の設備情報を更新しました。") !=
               std::wstring::npos &&
           text.find(L"更新出来ませんでした") == std::wstring::npos;
}

void BM_RegisterDrawing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Database and drawing are made anew in each iteration, so a registration never meets rows
        // written by the one before. This setup stays out of the result, as manual time holds just
        // what Timed returns.
        const fs::path database = kx_bench::MakePlantDatabase("register");
        if (database.empty() || !MakeDrawing(database, count, 7)) {
            state.SkipWithError("the drawing or its database could not be made");
            return;
        }
        state.SetIterationTime(Timed(kxplant::UpdateSetubi));
        if (!Registered()) {
            state.SkipWithError("the registration failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RegisterDrawing)->Arg(200)->Arg(2'000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportDrawing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const fs::path database = kx_bench::MakePlantDatabase("import");
        // The import needs a drawing that is already registered, so the registration runs here
        // untimed: the comma drops its seconds and leaves Registered to decide. The checks stop at
        // the first failure, so no drawing is made without a database.
        if (database.empty() || !MakeDrawing(database, count, 7) ||
            (Timed(kxplant::UpdateSetubi), !Registered())) {
            state.SkipWithError("the registered drawing could not be made");
            return;
        }
        // Timed clears the transcript again, so Imported reads the import's messages without those
        // of the registration.
        state.SetIterationTime(Timed(kxplant::ImportSetubiAttributes));
        if (!Imported(count)) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ImportDrawing)->Arg(200)->Arg(2'000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both limits apply to the 2,000 equipment runs; the names carry the argument and the manual_time
// suffix because they must match the reported benchmark names.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_RegisterDrawing/2000/manual_time", 700.0),
    kx_bench::AtMostMs("BM_ImportDrawing/2000/manual_time", 1500.0),
};

}  // namespace
