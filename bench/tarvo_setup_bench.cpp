// The drawing set-up's add-in loading and the 3D change queue: 62 small add-ins named by the
// program folder's list and the Addin folder's list, read and loaded as the first set-up does; and
// 10,000 changed block references reported under one suspension and handed to the 3D add-in once
// when it ends.
#include "bench_targets.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/setup/addin_loading.h"
#include "tarvo/common/addin_paths.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/setup/setup_state.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Names run from _0 to _30 in each list, so the two lists give 2 * 31 = 62 add-ins.
constexpr int kAddInsPerList = 31;
constexpr int kReports = 10'000;

// Each string repeats the name of a function registered at the end of the file, so renaming a
// benchmark means changing its string here too.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_LoadAddInsFromTwoLists", 10.0),
                                 kx_bench::AtMostMs("BM_ReportsUnderOneSuspension", 2.0)};

// The list number is part of the name because plug-ins are found and unloaded by bare file name,
// without their folder. AddInName(1, 30) gives BenchAddIn1_30.arx.
std::wstring AddInName(int list, int i)
{
    return L"BenchAddIn" + std::to_wstring(list) + L"_" + std::to_wstring(i) + L".arx";
}

// A host root of its own: the settings file, both lists with their add-ins (copies of the bench
// add-in), the 3D row of the Addin list, and one drawing.
bool SetUp()
{
    // Both benchmarks call this, and the library may enter each of them more than once. The flag
    // is set only after the last step, so the folders and the drawing are made once per process
    // and then shared.
    static bool ready = false;
    if (ready)
        return true;
    const fs::path root = fs::temp_directory_path() / "tarvo_setup_bench";
    const fs::path program = root / "drive-c" / "kx" / "Program";
    fs::remove_all(root);
    fs::create_directories(root / "Windows");
    fs::create_directories(program / "Addin");
    host::SetHostRoot(root);
    // The settings name the program folder by its drive path. C:\kx\Program stands for
    // drive-c/kx/Program under the host root, which is the folder made above.
    std::ofstream(root / "Windows" / "QZMEAEEEE2017.ini")
        << "[環境設定]\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n";
    tarvo::Settings().settingsFile = L"QZMEAEEEE2017.ini";
    // List 0 lies in the program folder and list 1 in its Addin folder. Both list files have the
    // same name, so only the folder tells them apart.
    for (int list = 0; list < 2; ++list) {
        const fs::path folder = list == 0 ? program : program / "Addin";
        std::ofstream text(folder / "QZMEAEEEE2017.ain");
        text << "# bench add-ins\n";
        // TestCount3D is also the word that BM_ReportsUnderOneSuspension expects at the start of
        // the transcript line, so the two must stay the same.
        if (list == 1)
            text << "BenchView3d.arx|KX3D|TestCount3D\n";
        for (int i = 0; i < kAddInsPerList; ++i) {
            const fs::path addIn = folder / host::PathToText(AddInName(list, i));
            fs::copy_file(KX_BENCH_ADDIN, addIn, fs::copy_options::overwrite_existing);
            text << host::ToUtf8(AddInName(list, i)) << "\n";
        }
    }
    // No overwrite option is needed here, because the whole root was removed above and the loop
    // does not write this name.
    fs::copy_file(KX_BENCH_ADDIN, program / "Addin" / "BenchView3d.arx");
    (void)host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ready = true;
    return true;
}

// Takes the 62 numbered add-ins out again so that the next round has to load them anew.
// BenchView3d.arx is not among the names and is left alone.
void UnloadAddIns()
{
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < kAddInsPerList; ++i)
            (void)host::UnloadPlugIn(AddInName(list, i));
}

void BM_LoadAddInsFromTwoLists(benchmark::State& state)
{
    if (!SetUp()) {
        state.SkipWithError("the add-in folders were not made");
        return;
    }
    for (auto _ : state) {
        tarvo::ReadAddinList(tarvo::FolderAddinList()->c_str());
        tarvo::ReadAddinList(tarvo::SubfolderAddinList()->c_str());
        tarvo::LoadAddinModules();
        // The check and the clean-up stay off the clock, so a round measures two list reads and
        // one load.
        state.PauseTiming();
        // This is the last row written to the second list, BenchAddIn1_30.arx.
        if (!host::FindPlugIn(AddInName(1, kAddInsPerList - 1)))
            state.SkipWithError("the add-ins did not load");
        UnloadAddIns();
        // The other benchmark demands exactly one transcript line, so text left over from loading
        // would make it fail.
        host::Transcript::Get().Clear();
        state.ResumeTiming();
    }
    state.counters["add-ins"] = 2 * kAddInsPerList;
}

host::ObjectIdList MakeReferences(host::Database& db, int count)
{
    // The inner scope closes the block table before model space is opened; only the new block's id
    // is carried out of it.
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BENCH-PART"));
    }
    host::ObjectIdList ids;
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    // Rows of 100 references, 10 units apart. The integer division comes first: i = 250 gives x =
    // 50 * 10 = 500 and y = 2 * 10 = 20.
    for (int i = 0; i < count; ++i)
        ids.push_back(*space->AppendEntity(std::make_unique<host::BlockReference>(
            host::Point3d(i % 100 * 10.0, i / 100 * 10.0, 0), block)));
    return ids;
}

void BM_ReportsUnderOneSuspension(benchmark::State& state)
{
    if (!SetUp()) {
        state.SkipWithError("the add-in folders were not made");
        return;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    // Static, so a repeated call with a larger iteration count reuses the same 10,000 references
    // instead of adding as many again to the shared drawing.
    static const host::ObjectIdList ids = MakeReferences(doc->GetDatabase(), kReports);
    std::size_t handedOver = 0;
    for (auto _ : state) {
        KxceComn_Suspend3D(1, false);
        for (const host::ObjectId id : ids)
            KxceComn_Draw3D(id, 2, 1);
        // Read while the suspension still holds, before the next call ends it and hands the queue
        // over.
        handedOver = tarvo::Queue3D().gbl3DParamList.size();
        KxceComn_Suspend3D(0, false);
        state.PauseTiming();
        const auto& lines = host::Transcript::Get().Lines();
        // One line reading "TestCount3D 10000" shows both that there was a single hand-over and
        // that it held every report. A second line or another count stops the benchmark with an
        // error.
        if (lines.size() != 1 || lines.front() != L"TestCount3D " + std::to_wstring(kReports))
            state.SkipWithError("the queue was not handed over exactly once");
        // Without this the second round would find two lines and fail the check above.
        host::Transcript::Get().Clear();
        state.ResumeTiming();
    }
    state.counters["reports"] = static_cast<double>(handedOver);
}

}  // namespace

BENCHMARK(BM_LoadAddInsFromTwoLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportsUnderOneSuspension)->Unit(benchmark::kMillisecond);
