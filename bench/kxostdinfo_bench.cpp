// The standard-drawing add-in's collection of the sheet-number texts that 拾い確認 starts with: a
// drawing of 100,000 entities (lines, 20,000 texts on other layers, multi-line texts on the
// sheet-number layer and nine sheet numbers) searched for its single-line texts on the layer
// (target: under 10 ms). And the take-off list of 36,000 rows (1,200 sheet numbers with a group
// of 30 items each, half of them B-material rows whose codes are worked out from the tables)
// filled into a report list (target: under 250 ms). The take-off file of those rows built and
// written in CP932 (under 100 ms), and the summary merge of 36,000 rows (under 100 ms). And a
// registration of six size rows through a workbook whose data block has 100 rows of formulas
// over the input cells, each row recalculated as it is read (under 30 ms).
#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/KXOStdInfo/size/sheet_layout.h"
#include "AddIn/KXOStdInfo/size/size_registration.h"
#include "AddIn/KXOStdInfo/takeoff/code_assignment.h"
#include "AddIn/KXOStdInfo/takeoff/output.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"
#include "bench_targets.h"
#include "hostutil/xdata_core.h"
#include "sheetlink/sheet_link.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/framework.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kBenchEntities = 100'000;
constexpr int kSheets = 9;

void FillSheet(host::Database& db)
{
    {
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        for (const wchar_t* name : {L"5", L"NOTE"})
            (void)layers->Add(std::make_unique<host::LayerRecord>(name));
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto add = [&space](std::unique_ptr<host::Entity> entity, const wchar_t* layer) {
        (void)entity->SetLayer(layer);
        (void)space->AppendEntity(std::move(entity));
    };
    int entities = 0;
    for (int sheet = 0; sheet < kSheets; ++sheet, ++entities) {
        const double x = (sheet % 3) * 28000.0 + 22000, y = (sheet / 3) * 19800.0 + 1500;
        add(std::make_unique<host::Text>(host::Point3d(x, y, 0), L"A-" + std::to_wstring(sheet),
                                         350.0),
            L"5");
    }
    for (int i = 0; i < 1000; ++i, ++entities)
        add(std::make_unique<host::MText>(host::Point3d(i * 80.0, 500, 0), L"note", 350.0), L"5");
    for (int i = 0; i < 20'000; ++i, ++entities)
        add(std::make_unique<host::Text>(host::Point3d((i % 200) * 400.0, (i / 200) * 500.0, 0),
                                         L"label", 350.0),
            L"NOTE");
    for (int i = 0; entities < kBenchEntities; ++i, ++entities) {
        const double x = (i % 1000) * 80.0, y = (i / 1000) * 500.0;
        add(std::make_unique<host::Line>(host::Point3d(x, y, 0), host::Point3d(x + 50, y, 0)),
            L"0");
    }
}

void BM_CollectSheetNoTexts(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = host::DocumentManager::Get().New().value();
    FillSheet(doc->GetDatabase());
    kxostd::Settings().sheetNoLayer = L"5";
    for (auto _ : state) {
        host::ObjectIdList ids;
        (void)kxostd::StdDwg_CollectSheetNoTexts(ids);
        if (ids.size() != static_cast<std::size_t>(kSheets))
            state.SkipWithError("the sheet numbers were not all found");
        benchmark::DoNotOptimize(ids.data());
    }
    host::DocumentManager::Get().CloseAll();
    kxostd::ResetSettings();
}
BENCHMARK(BM_CollectSheetNoTexts)->Unit(benchmark::kMillisecond);

constexpr int kTakeoffTexts = 1200;
constexpr int kItemsPerGroup = 30;

// Sheet-number texts with one information group each: two header records and the items.
host::ObjectIdList FillInformedTexts(host::Database& db)
{
    host::ObjectIdList texts;
    for (int i = 0; i < kTakeoffTexts; ++i) {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        texts.push_back(space
                            ->AppendEntity(std::make_unique<host::Text>(
                                host::Point3d(i * 100.0, 0, 0), L"A-1", 350.0))
                            .value());
    }
    for (const host::ObjectId text : texts) {
        host::StringList records = {L"記号,機器名称", L"台数"};
        for (int item = 0; item < kItemsPerGroup; ++item) {
            kxostd::InfoRecord record;
            record[0] = L"P-" + std::to_wstring(item);
            record[2] = L"配管";
            record[3] = item % 2 == 0 ? L"A" : L"";
            record[5] = item % 2 == 0 ? L"ポンプ" : L"鋼管";
            record[6] = L"25";
            records.push_back(kxostd::JoinInfoRecord(record));
        }
        (void)hostutil::WriteXDataStrings(text, kxostd::InfoAppName(1), records);
    }
    return texts;
}

kxostd::TakeoffCodeTables BenchTables()
{
    kxostd::TakeoffCodeTables tables;
    tables.bMaterialSettings.lines = {{L"鋼管", L"0", L"SGP", L"白", L"",
                                       L"1234567890ABCD&XSSL0,\"A\"", L"01", L"PS", L"", L"1", L"0",
                                       L"1"}};
    tables.memberCodes.lines = {{L"ポンプ", L"P0000000000001", L""}};
    tables.useAssignments.lines = {{L"1", L"配管", L"-", L"給水"}};
    tables.attributeCodeLists[L"SC01"].lines = {{L"SC01", L"0", L"なし"},
                                                {L"SC01", L"01", L"給水"}};
    tables.attributeCodeLists[L"SC03"].lines = {{L"SC03", L"0", L"標準"},
                                                {L"SC03", L"PS", L"ＰＳ"}};
    for (const wchar_t* id : {L"SC04", L"SC05", L"SC06"})
        tables.attributeCodeLists[id].lines = {{id, L"0", L"なし"}, {id, L"1", L"あり"}};
    return tables;
}

void BM_FillTakeoffList(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = host::DocumentManager::Get().New().value();
    kxostd::TakeoffRowSet rows;
    rows.CollectRows(FillInformedTexts(doc->GetDatabase()));
    const kxostd::TakeoffCodeTables tables = BenchTables();
    host::Window parent;
    CListCtrl2 list;
    (void)parent.Create(
        {.text = L"takeoff", .style = host::style::kPopup, .rect = {0, 0, 800, 400}});
    (void)list.Create({.className = L"ListView",
                       .style = host::style::kChild | host::style::kListViewReport,
                       .rect = {0, 0, 780, 380},
                       .parent = parent.Handle(),
                       .id = 389});
    kxostd::InsertTakeoffColumns(list);
    for (auto _ : state) {
        rows.FillList(list, kxostd::ListValuesFrom(tables));
        if (list.Count() != kTakeoffTexts * kItemsPerGroup)
            state.SkipWithError("the take-off rows were not all listed");
    }
    (void)parent.Handle().Destroy();
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_FillTakeoffList)->Unit(benchmark::kMillisecond);

void BM_WriteTakeoffFile(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = host::DocumentManager::Get().New().value();
    kxostd::TakeoffRowSet rows;
    const host::ObjectIdList texts = FillInformedTexts(doc->GetDatabase());
    const kxostd::TakeoffCodeTables tables = BenchTables();
    kxostd::OutputFormat format;
    format.titles = {L"記号", L"名称", L"部材", L"数量", L"ｺｰﾄﾞ"};
    format.ids = {L"S001", L"SNAM", L"SMAT", L"S304", L"SNET"};
    // Every record with a quantity, so that each of the 36,000 rows gives a line.
    for (const host::ObjectId text : texts) {
        host::StringList records = {L"記号,機器名称", L"台数"};
        for (int item = 0; item < kItemsPerGroup; ++item) {
            kxostd::InfoRecord record;
            record[0] = item == 1 ? L"1" : L"P-" + std::to_wstring(item);
            record[3] = item % 2 == 0 ? L"A" : L"";
            record[5] = L"鋼管";
            record[6] = L"25";
            record[14] = L"1.5";
            record[18] = L"1234567890ABCD";
            records.push_back(kxostd::JoinInfoRecord(record));
        }
        (void)hostutil::WriteXDataStrings(text, kxostd::InfoAppName(1), records);
    }
    rows.CollectRows(texts);
    const std::wstring path =
        host::PathToText(std::filesystem::temp_directory_path() / "kxostdinfo_bench_takeoff.txt");
    for (auto _ : state) {
        const host::StringList lines = kxostd::BuildTakeoffLines(
            rows.Entries(), tables, format, {kxostd::kKindTakeoff, kxostd::kSeparatorTab, L""});
        if (lines.size() != kTakeoffTexts * kItemsPerGroup + 1 || !kxostd::WriteLines(path, lines))
            state.SkipWithError("the take-off file was not written whole");
    }
    std::filesystem::remove(host::ToPath(path));
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_WriteTakeoffFile)->Unit(benchmark::kMillisecond);

void BM_MergeSummaryRows(benchmark::State& state)
{
    const host::StringList ids = {L"S001", L"SNAM", L"SMAT", L"SPEC", L"S304", L"SNET"};
    std::vector<host::StringList> rows;
    for (int i = 0; i < kTakeoffTexts * kItemsPerGroup; ++i)
        rows.push_back({L"P-" + std::to_wstring(i % 3000), L"鋼管", L"SGP", L"白", L"1.5",
                        L"1234567890ABCD", L"", L"", L"", L"", L"", L"", L"", L"", L"", L""});
    for (auto _ : state) {
        const auto merged = kxostd::MergeSummaryRows(rows, ids);
        if (merged.size() != 3000)
            state.SkipWithError("the summary rows were not merged");
        benchmark::DoNotOptimize(merged.data());
    }
}
BENCHMARK(BM_MergeSummaryRows)->Unit(benchmark::kMillisecond);

constexpr int kBlockRows = 100;

// A size workbook: "番号" in A1, a block of kBlockRows rows whose cells are formulas over the
// input cells A122 to D122 (the header row 120 holds 記号, ①, ② and 台数, the inputs below are
// bordered) and the quantities in column G.
bool WriteBenchBook(const std::string& path)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* border = workbook_add_format(book);
    format_set_right(border, LXW_BORDER_THIN);
    worksheet_write_string(sheet, 0, 0, "番号", nullptr);
    worksheet_write_string(sheet, 0, 1, "名称", nullptr);
    worksheet_write_string(sheet, 1, 2, "mm", nullptr);
    for (int i = 0; i < kBlockRows; ++i) {
        const int row = 2 + i;
        const std::string r = std::to_string(row + 1);
        worksheet_write_number(sheet, row, 0, i + 1, nullptr);
        worksheet_write_string(sheet, row, 1, ("item" + r).c_str(), nullptr);
        worksheet_write_formula(sheet, row, 5, "=A122", nullptr);
        worksheet_write_formula(sheet, row, 2, ("=B122*" + std::to_string(i % 7 + 1)).c_str(),
                                nullptr);
        worksheet_write_formula(sheet, row, 3, ("=C122+A" + r).c_str(), nullptr);
        worksheet_write_formula(sheet, row, 4, ("=G" + r + "*D122").c_str(), nullptr);
        worksheet_write_number(sheet, row, 6, i % 5 + 1, nullptr);
    }
    const char* headers[] = {"記号", "①", "②", "台数"};
    for (int c = 0; c < 4; ++c) {
        worksheet_write_string(sheet, 119, c, headers[c], nullptr);
        worksheet_write_blank(sheet, 121, c, border);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

void BM_RegisterSizeRows(benchmark::State& state)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = host::DocumentManager::Get().New().value();
    host::ObjectId text;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        text = *space->AppendEntity(
            std::make_unique<host::Text>(host::Point3d(100, 100, 0), L"A-1", 350.0));
    }
    const std::filesystem::path book =
        std::filesystem::temp_directory_path() / "kxostdinfo_bench_sizes.xlsx";
    if (!WriteBenchBook(book.string())) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    kxostd::ExcelSettings settings;
    settings.headerRow = 100;
    settings.quantityColumn = L"G";
    std::vector<std::vector<std::wstring>> rows;
    for (int i = 1; i <= 6; ++i)
        rows.push_back({L"P-" + std::to_wstring(i), std::to_wstring(20 + 5 * i), L"", L"2"});
    for (auto _ : state) {
        CSheetLink link;
        if (!link.Init() || !link.Open(host::PathToText(book)) || !link.OpenSheet(0)) {
            state.SkipWithError("the workbook could not be opened");
            break;
        }
        std::vector<std::wstring> messages;
        const kxostd::ColumnDefinition definition =
            kxostd::ReadSheetLayout(link, settings, messages);
        if (!messages.empty() ||
            kxostd::RegisterSizeRows(link, definition, settings, rows, text)) {
            state.SkipWithError("the rows were not registered");
            break;
        }
        (void)link.Quit();
    }
    std::filesystem::remove(book);
    host::DocumentManager::Get().CloseAll();
}
BENCHMARK(BM_RegisterSizeRows)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CollectSheetNoTexts", 10.0),
                                 kx_bench::AtMostMs("BM_FillTakeoffList", 250.0),
                                 kx_bench::AtMostMs("BM_WriteTakeoffFile", 100.0),
                                 kx_bench::AtMostMs("BM_MergeSummaryRows", 100.0),
                                 kx_bench::AtMostMs("BM_RegisterSizeRows", 30.0)};

}  // namespace
