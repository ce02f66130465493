// The file output over a drawing built here: the code lines of an item's entity found again by
// its handle, none for an item of an external drawing the current one does not have, and the
// code tables read from 拾い or from the chosen code set.
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/report_output.h"
#include "AddIn/KxAinReport/tests/items_fixture.h"

namespace kxreport::testing {
namespace {

class ReportOutputTest : public ItemsFixture {
protected:
    TakeOffItem ItemOf(host::ObjectId entity, double length)
    {
        TakeOffItem item;
        const std::uint64_t handle = entity.GetHandle().Value();
        item.handleLow = static_cast<std::uint32_t>(handle);
        item.handleHigh = static_cast<std::uint32_t>(handle >> 32);
        item.lengthFlag = 1;
        item.length = length;
        return item;
    }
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
    work.ciNetCodes = {{L"インデックス", L"名称", L"数量"},
                       {L"SA", L"\"給気\"", L"*SDST", L"S304"},
                       {L"Z9999999999999", L"\"ERR\"", L"SNET", L"S304"}};
    work.separatorText = L",";
    work.materialDivision = 2;
    const host::ObjectId fan =
        Part(L"KK-FAN", 0, {{L"SNET", L"SA"}, {L"SNE1", L"XA"}, {L"SDST", L"3F"}});
    std::vector<std::wstring> lines;
    std::vector<std::wstring> errors;
    ItemCodeLines(ItemOf(fan, 2500), lines, errors);
    EXPECT_EQ(lines, std::vector<std::wstring>{L"給気,\"3F\",2.5"});
    EXPECT_EQ(errors, std::vector<std::wstring>{L"ERR,Z9999999999999,2.5"}) << "XA has no row";
    for (const int external : {1, 2, -1}) {
        lines.clear();
        errors.clear();
        TakeOffItem item = ItemOf(fan, 2500);
        item.externalDrawing = external;
        ItemCodeLines(item, lines, errors);
        EXPECT_TRUE(lines.empty() && errors.empty())
            << "external drawing " << external << " of a drawing that has none";
    }
    work.materialDivision = 1;
    lines.clear();
    errors.clear();
    ItemCodeLines(ItemOf(fan, 2500), lines, errors);
    EXPECT_TRUE(lines.empty() && errors.empty()) << "B材 takes no part";
}

TEST_F(ReportOutputTest, TheSiblingTablesComeFrom拾いOrTheChosenCodeSet)
{
    WriteTable("拾い/配管用CI-NETコード.csv", L"SGP|P-TOP\r\n");
    WriteTable("拾い/セット/配管用CI-NETコード.csv", L"SGP|P-SET\r\n");
    WriteTable("拾い/CI-NETコードゾルム.csv", L"#A01\r\nK1\r\nK2\r\nEND\r\nK9\r\n");
    TakeOffWorkRecord& work = TakeOffWork();
    work.zolmOutput = true;
    const std::wstring system = RootText("items/System");
    LoadCodeTables(system);
    std::wstring code;
    EXPECT_EQ(PipingCodeFor(work.pipingCodes, L"SGP", code), 0);
    EXPECT_EQ(code, L"P-TOP");
    EXPECT_EQ(work.zolmCiNetCodes.size(), 3u) << "read up to END";
    work.codeSetFolder = L"\\拾い\\セット\\";
    work.codeTablePath = L"\\拾い\\セット\\CI-NETコード.csv";
    LoadCodeTables(system);
    code.clear();
    EXPECT_EQ(PipingCodeFor(work.pipingCodes, L"SGP", code), 0);
    EXPECT_EQ(code, L"P-SET");
}

}  // namespace
}  // namespace kxreport::testing
