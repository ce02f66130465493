// The main plug-in's object menu for one picked part: each right click reads the part's category
// menu file and 共通.mni again from a menu folder holding the five object-menu files (40 rows each,
// with conditions), tests every row's conditions against the part and builds the menu.
#include "bench_targets.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/plugin_settings.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/menu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kRowsPerFile = 40;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ObjectMenuForOnePart", 0.08)};

// Rows of one menu file: plain rows, rows for single parts, name-prefix rows and attribute rows.
std::string MenuFileText(const std::string& category)
{
    std::string text = "# " + category + "\n";
    for (int i = 0; i < kRowsPerFile; ++i) {
        const std::string command = "KX_" + category + "_" + std::to_string(i);
        switch (i % 4) {
            case 0:
                text += command + "|Entry " + std::to_string(i) + "|icon.ico\n";
                break;
            case 1:
                text += command + "|Single " + std::to_string(i) + "||単複|単\n";
                break;
            case 2:
                text += command + "|Named " + std::to_string(i) + "||種別|LT,PW,KK\n";
                break;
            default:
                text += command + "|Valued " + std::to_string(i) + "||属性|S390,S225\n";
                break;
        }
    }
    return text;
}

host::ObjectId MakePart(host::Database& db)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto record = std::make_unique<host::BlockRecord>();
        (void)record->SetName(L"LT-01");
        block = *table->Add(std::move(record));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    const host::ObjectId part =
        *space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d{}, block));
    space.Close();
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {L"3|P|0|", L"link"});
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp,
                                      {L"1|LT-01|1|", L"S390|5|1|0|99|1|"});
    return part;
}

// A host root of its own with the settings file and the menu folder; one part picked.
bool SetUp()
{
    static bool ready = false;
    if (ready)
        return true;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "tarvo_context_menu_bench";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Windows");
    std::filesystem::create_directories(root / "drive-c" / "kx" / "Menu");
    host::SetHostRoot(root);
    std::ofstream(root / "Windows" / "QZMEAEEEE2017.ini")
        << "[環境設定]\nﾒﾆｭｰ=C:\\kx\\Menu\n[ｵﾌﾟｼｮﾝ]\nｺﾏﾝﾄﾞ履歴=5\n";
    tarvo::Settings().settingsFile = L"QZMEAEEEE2017.ini";
    for (const char* category : {"機器", "衛生", "空調", "電気", "共通"})
        std::ofstream(root / "drive-c" / "kx" / "Menu" / (std::string(category) + ".mni"))
            << MenuFileText(category);
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    doc->SetPickFirst({MakePart(doc->GetDatabase())});
    // The host merges the program's menu into its own: no owner-drawn menu to answer.
    (void)host::SetVarInt(L"SHORTCUTMENU", 1);
    ready = true;
    return true;
}

void BM_ObjectMenuForOnePart(benchmark::State& state)
{
    if (!SetUp()) {
        state.SkipWithError("the menu folder was not made");
        return;
    }
    CKXContextMenu menu;
    int entries = 0;
    for (auto _ : state) {
        const host::Menu* shown = menu.GetMenu();
        entries = shown != nullptr ? shown->SubMenu(0)->Count() : 0;
        benchmark::DoNotOptimize(entries);
    }
    if (entries == 0)
        state.SkipWithError("the part got no menu");
    state.counters["entries"] = entries;
}

}  // namespace

BENCHMARK(BM_ObjectMenuForOnePart)->Unit(benchmark::kMillisecond);
