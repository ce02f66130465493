// The file output over a drawing built here: the code lines of an item's entity found again by
// its handle, none for an item of an external drawing the current one does not have, and the
// code tables read from 拾い or from the chosen code set.
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/report_output.h"
#include "AddIn/KxAinReport/tests/items_fixture.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <memory>

namespace kxreport::testing {
namespace {

// The tests put tables and options into the process-wide TakeOffWork record, then call the output
// functions and look at the lines, the loaded tables or the written files. ItemOf makes an item
// that refers to its entity by handle alone, so ItemCodeLines has to find the entity again in the
// current or the external drawing. WriteTable lays CSV files below items/System, the folder that
// LoadCodeTables is then given.
class ReportOutputTest : public ItemsFixture {
protected:
    TakeOffItem ItemOf(host::ObjectId entity, double length)
    {
        TakeOffItem item;
        // The 64-bit handle is kept in two halves: 0x1A2 gives low 0x1A2 and high 0.
        const std::uint64_t handle = entity.GetHandle().Value();
        item.handleLow = static_cast<std::uint32_t>(handle);
        item.handleHigh = static_cast<std::uint32_t>(handle >> 32);
        // Marks the item as one measured by length, in millimetres: 2500 comes out as 2.5.
        item.lengthFlag = 1;
        item.length = length;
        return item;
    }
    // The folder is made as needed, and the text is stored as CP932 like the tables of the add-in.
    void WriteTable(const fs::path& relative, const std::wstring& text)
    {
        const fs::path path = m_root / "items" / "System" / relative;
        fs::create_directories(path.parent_path());
        ASSERT_EQ(host::WriteTextFile(host::PathToText(path), text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
};

TEST_F(ReportOutputTest, AnItemsEntityIsFoundByItsHandleAndWritesItsCodeLine)
{
    TakeOffWorkRecord& work = TakeOffWork();
    // The first row holds titles; each later row starts with its key. For key SA the quoted cell
    // gives the literal 給気, *SDST the part's attribute in quotes, "3F", and S304 the quantity 2.5.
    // The last row serves codes that have no row.
    work.ciNetCodes = {{L"インデックス", L"名称", L"数量"},
                       {L"SA", L"\"給気\"", L"*SDST", L"S304"},
                       {L"Z9999999999999", L"\"ERR\"", L"SNET", L"S304"}};
    work.separatorText = L",";
    work.materialDivision = 2;
    // The part has two codes: SA has a row and gives a code line, XA has none and gives an error
    // line.
    const host::ObjectId fan =
        Part(L"KK-FAN", 0, {{L"SNET", L"SA"}, {L"SNE1", L"XA"}, {L"SDST", L"3F"}});
    std::vector<std::wstring> lines;
    std::vector<std::wstring> errors;
    ItemCodeLines(ItemOf(fan, 2500), lines, errors);
    EXPECT_EQ(lines, std::vector<std::wstring>{L"給気,\"3F\",2.5"});
    EXPECT_EQ(errors, std::vector<std::wstring>{L"ERR,Z9999999999999,2.5"}) << "XA has no row";
    // Neither a number past the end nor a negative one may fall back to the current drawing,
    // although the handle would be found there.
    for (const int external : {1, 2, -1}) {
        // The vectors still hold the result of the call before, which would hide an empty one.
        lines.clear();
        errors.clear();
        TakeOffItem item = ItemOf(fan, 2500);
        item.externalDrawing = external;
        ItemCodeLines(item, lines, errors);
        EXPECT_TRUE(lines.empty() && errors.empty())
            << "external drawing " << external << " of a drawing that has none";
    }
    // The same part that gave two lines under division 2 must give none under 1.
    work.materialDivision = 1;
    lines.clear();
    errors.clear();
    ItemCodeLines(ItemOf(fan, 2500), lines, errors);
    EXPECT_TRUE(lines.empty() && errors.empty()) << "B材 takes no part";
}

TEST_F(ReportOutputTest, AnItemOfTheExternalDrawingIsReadFromItsFile)
{
    TakeOffWorkRecord& work = TakeOffWork();
    work.ciNetCodes = {{L"インデックス", L"名称", L"数量"}, {L"SA", L"\"給気\"", L"S304"}};
    work.separatorText = L",";
    work.materialDivision = 2;
    // plan.dxf with one fan, attached to the current drawing as its only external drawing.
    host::Database plan = host::Database::CreateDefault();
    // The id belongs to plan, which stays alive to the end of the test because ItemOf asks the id
    // for its handle later.
    host::ObjectId fan;
    {
        // The builder is gone before the drawing is written.
        kxcomn_test::RouteDrawingBuilder builder(plan);
        fan = builder.PartAt(L"KK-FAN", {0, 0, 0}, {}, 0, {{L"SNET", L"SA"}});
    }
    ASSERT_EQ(host::dxf::Write(plan, m_root / "plan.dxf").status(), host::Status::Ok);
    host::Database& drawing = *host::WorkingDatabase();
    // Gives the current drawing a place beside plan.dxf, from which the block's relative path can
    // be resolved; office.dxf itself is not written.
    drawing.SetFileName(RootText("office.dxf"));
    auto block = std::make_unique<host::BlockRecord>(L"PLAN");
    ASSERT_EQ(block->SetPathName(L"plan.dxf"), host::Status::Ok);
    ASSERT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
    {
        // The scope closes the block table again before the items are read.
        auto table = host::OpenForWrite<host::SymbolTable>(drawing.BlockTableId());
        ASSERT_TRUE(table->Add(std::move(block)));
    }
    struct Case {
        int external;
        std::size_t lines;
    };
    // External drawings are numbered from 1: 1 is the block added above, 2 has nothing behind it.
    for (const Case c : {Case{1, 1}, Case{2, 0}}) {
        TakeOffItem item = ItemOf(fan, 1000);
        item.externalDrawing = c.external;
        std::vector<std::wstring> lines;
        std::vector<std::wstring> errors;
        ItemCodeLines(item, lines, errors);
        EXPECT_EQ(lines.size(), c.lines) << "external drawing " << c.external;
        // A whole number of metres keeps its decimal: 1000 gives 1.0.
        if (!lines.empty())
            EXPECT_EQ(lines.front(), L"給気,1.0");
    }
}

TEST_F(ReportOutputTest, TheSiblingTablesComeFrom拾いOrTheChosenCodeSet)
{
    WriteTable("拾い/配管用CI-NETコード.csv", L"SGP|P-TOP\r\n");
    // Same file name and key as the table above, but another code, so the code found tells which
    // of the two files was read.
    WriteTable("拾い/セット/配管用CI-NETコード.csv", L"SGP|P-SET\r\n");
    WriteTable("拾い/CI-NETコードゾルム.csv", L"#A01\r\nK1\r\nK2\r\nEND\r\nK9\r\n");
    TakeOffWorkRecord& work = TakeOffWork();
    work.zolmOutput = true;
    const std::wstring system = RootText("items/System");
    LoadCodeTables(system);
    std::wstring code;
    EXPECT_EQ(PipingCodeFor(work.pipingCodes, L"SGP", code), 0);
    // A lookup that finds its key returns 0 and fills the code.
    EXPECT_EQ(code, L"P-TOP");
    // The rows #A01, K1 and K2 count; END itself and K9 after it do not.
    EXPECT_EQ(work.zolmCiNetCodes.size(), 3u) << "read up to END";
    // Both paths are relative to the system folder and begin with a backslash.
    work.codeSetFolder = L"\\拾い\\セット\\";
    work.codeTablePath = L"\\拾い\\セット\\CI-NETコード.csv";
    LoadCodeTables(system);
    code.clear();
    EXPECT_EQ(PipingCodeFor(work.pipingCodes, L"SGP", code), 0);
    EXPECT_EQ(code, L"P-SET");
}

TEST_F(ReportOutputTest, AnUnreadableTableIsSaidOnTheCommandLineAndLeftEmpty)
{
    TakeOffWorkRecord& work = TakeOffWork();
    // A row as an earlier run would leave it; loading must drop it even though no new table can be
    // read.
    work.pipingCodes = {{L"OLD", L"OLD"}};
    LoadCodeTables(RootText("no-system"));
    EXPECT_TRUE(work.pipingCodes.empty()) << "no rows of an earlier run";
    EXPECT_TRUE(work.ciNetCodes.empty());
    // One unreadable table does not stop the load: each of the four is tried and named on its own
    // line.
    for (const wchar_t* line : {L"CI-NETコード.csvを読み込めません", L"配管用CI-NETコード.csvを読み込めません",
                                L"配線用CI-NETコード.csvを読み込めません",
                                L"丸ダクト板厚テーブル.csvを読み込めません"})
        EXPECT_TRUE(TranscriptHas(line)) << host::ToUtf8(line);
    // Has to be checked before the switch below is set, because the transcript is not emptied
    // between the two loads.
    EXPECT_FALSE(TranscriptHas(L"行く先.csvを読み込めません")) << "a table of モルヴァン only";
    work.morvanCustomer = true;
    LoadCodeTables(RootText("no-system"));
    EXPECT_TRUE(TranscriptHas(L"CI-NETコードMV.csvを読み込めません"));
    EXPECT_TRUE(TranscriptHas(L"行く先.csvを読み込めません"));
}

TEST_F(ReportOutputTest, TheChosenCodeSetGivesTheQuantityColumnsPerLine)
{
    WriteTable("拾い/セット/拾い設定.csv", L"拾い出力数量個数|5\r\n");
    WriteTable("拾い/ゼロ/拾い設定.csv", L"拾い出力数量個数|0\r\n");
    TakeOffWorkRecord& work = TakeOffWork();
    work.outputClass = 0;
    work.outputPath = RootText("sheet.csv");
    struct Case {
        const wchar_t* set;
        int columns;
    };
    // A 0 in the set's table gives 20 columns, a 5 gives 5. The order counts: with no set chosen,
    // the last case expects the 5 of the case before it.
    for (const Case c : {Case{L"\\拾い\\ゼロ\\", 20}, Case{L"\\拾い\\セット\\", 5},
                         Case{L"", 5}}) {
        work.codeSetFolder = c.set;
        const ReportResult result = WriteReportFiles();
        // The sheet is reported as done although this test adds no items.
        EXPECT_EQ(result.messageId, res::kTakeOffSheetDone);
        EXPECT_EQ(work.quantityColumns, c.columns) << host::ToUtf8(c.set);
    }
    EXPECT_TRUE(fs::exists(m_root / "sheet.csv"));
}

}  // namespace
}  // namespace kxreport::testing
