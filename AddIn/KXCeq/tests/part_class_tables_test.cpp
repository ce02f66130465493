#include "AddIn/KXCeq/tables/part_class_tables.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "kxcomn/data/data_warnings.h"

#include "host/editor/data_problems.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;

namespace {

class PartClassTables : public CeqFixture {};

std::wstring JointKinds(const ExportElementRecord& record)
{
    std::wstring out;
    for (const auto& port : record.ports)
        out += std::to_wstring(port.connectedPortNumber);
    return out;
}

}  // namespace

TEST_F(PartClassTables, ImportKeysAreTheTextBeforeTheLastBar)
{
    EXPECT_EQ(LookupImportPartPath(kDuctElement, L"|6|2"), L"ダクト\\角ダクト\\チャンバー");
    EXPECT_EQ(LookupImportPartPath(kDuctElement, L"|3|1"), L"ダクト\\角ダクト\\直管");  // not the "#" row
    EXPECT_EQ(LookupImportPartPath(kPipeElement, L"|A10|1|1"), L"配管\\給水\\鋼管");
    EXPECT_EQ(LookupImportPartPath(kDuctElement, L"|9|9"), std::nullopt);
    EXPECT_EQ(LookupImportPartPath(3, L"|6|2"), std::nullopt);
}

// A classification row that is no key of whole-number kinds and a path is named and passed over.
TEST_F(PartClassTables, AnImportRowOfTheWrongShapeIsNamed)
{
    const fs::path table = root / "System/KXCeq/ダクト経路部品分類対応表(読込).csv";
    struct Case {
        const char* what;
        const char* rows;
        std::optional<std::wstring> path;
        bool said;
    };
    const Case cases[] = {
        {"a sound row", "|6|2|ダクト\\角ダクト\\チャンバー\r\n", L"ダクト\\角ダクト\\チャンバー", false},
        {"a field missing", "|6|ダクト\\角ダクト\\チャンバー\r\n|6|2|ダクト\\x\r\n", L"ダクト\\x", true},
        {"two fields more", "|6|2|ダクト\\角ダクト\\チャンバー|x|x\r\n", std::nullopt, true},
        {"a kind of abc", "|abc|2|ダクト\\角ダクト\\チャンバー\r\n", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(table, std::ios::binary) << c.rows;
        kxcomn::ResetDataWarnings();
        const std::size_t before = host::DataProblemsReported().size();
        EXPECT_EQ(LookupImportPartPath(kDuctElement, L"|6|2"), c.path);
        const auto reported = host::DataProblemsReported();
        EXPECT_EQ(reported.size() > before &&
                      reported.back().find(L"is not a key of whole-number kinds and a path") !=
                          std::wstring::npos,
                  c.said);
    }
    kxcomn::ResetDataWarnings();
}

// A classified part's path is taken below the parts folder: one from the drive's top, above the
// folder or on a drive is refused and said with the table and the key.
TEST_F(PartClassTables, AnImportPathOutOfThePartsFolderIsRefused)
{
    const fs::path table = root / "System/KXCeq/ダクト経路部品分類対応表(読込).csv";
    for (const char* path : {"\\ダクト\\x", "/ダクト/x", "..\\ダクト\\x", "C:\\ダクト\\x"}) {
        SCOPED_TRACE(path);
        std::ofstream(table, std::ios::binary) << "|6|2|" << path << "\r\n";
        kxcomn::ResetDataWarnings();
        const std::size_t before = host::DataProblemsReported().size();
        EXPECT_EQ(LookupImportPartPath(kDuctElement, L"|6|2"), std::nullopt);
        const auto reported = host::DataProblemsReported();
        ASSERT_EQ(reported.size(), before + 1);
        EXPECT_NE(reported.back().find(L"ダクト経路部品分類対応表(読込).csv: the row of \"|6|2\""),
                  std::wstring::npos);
        EXPECT_NE(reported.back().find(L"leads out of the parts folder"), std::wstring::npos);
    }
    kxcomn::ResetDataWarnings();
}

// Sample rows: pipes VP|A10|1|1|3x|VP管, 雑排水管|A20|2|1|1|排水|雑; ducts 角ダクト経路|3|1|1,
// 吹出口|7|4|2.
TEST_F(PartClassTables, ExportCodesComeFromTheRowOfThePartsKey)
{
    struct Case {
        const char* what;
        int kind;
        const wchar_t* sbnm;
        const wchar_t* snam;
        const wchar_t* pipeType;
        int rectangular;
        const wchar_t* codes;  // code 1/code 2/code 3/joint kinds/rest of row
    };
    const Case cases[] = {
        {"a standard pipe use is looked up by its pipe type", kPipeElement, L"給水管", L"", L"VP",
         1, L"A10/1/1/3333/VP管"},
        {"another pipe use by itself; the rest of the row keeps its bars", kPipeElement,
         L"雑排水管", L"", L"VP", 1, L"A20/2/1/1111/排水|雑"},
        {"a pipe part without a row", kPipeElement, L"冷温水", L"", L"VP", 1, L"B00/00/00/0000/"},
        {"a standard duct use named ダクト is a rectangular duct run", kDuctElement, L"排気ダクト",
         L"ダクト", L"", 1, L"3/keep/1/1111/"},
        {"a duct row name|7|4|2", kDuctElement, L"", L"吹出口", L"", 1, L"7/keep/4/2222/"},
        {"a round duct without a row", kDuctElement, L"", L"丸ダクト継手", L"", 0, L"13//0/0000/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& record = CurrentExport(c.kind);
        record.sbnm = c.sbnm;
        record.snam = c.snam;
        record.s040 = c.pipeType;
        record.rectangular = c.rectangular;
        record.subCode1 = L"keep";
        EXPECT_EQ(CeqExport_LookupOutputClass(state), 0);
        EXPECT_EQ(record.kindCode + L"/" + record.subCode1 + L"/" + record.subCode2 + L"/" +
                      JointKinds(record) + L"/" + record.restOfRow,
                  c.codes);
    }
}

TEST_F(PartClassTables, RoundDuctRunsOfAStandardUseUseTheirOwnKey)
{
    auto& record = CurrentExport(kDuctElement);
    record.sbnm = L"排気ダクト";
    record.snam = L"丸ダクト";
    EXPECT_EQ(CeqExport_LookupOutputClass(state), 0);
    EXPECT_EQ(record.kindCode, L"13");
}

TEST_F(PartClassTables, AMissingTableLeavesTheRecordAndGivesMinusOne)
{
    fs::remove(root / "System/KXCeq/配管経路部品分類対応表(出力).csv");
    auto& record = CurrentExport(kPipeElement);
    record.sbnm = L"雑排水管";
    EXPECT_EQ(CeqExport_LookupOutputClass(state), -1);
    EXPECT_EQ(record.kindCode, L"");
}

TEST_F(PartClassTables, PipeRunsTakeTheirSizeTextFromTheMaterialTable)
{
    struct Case {
        const wchar_t* kindCode;
        const wchar_t* diameter;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"A10", L"25", L"25,34.0"},  // "25 |x|34.0 ": blanks removed
        {L"A10", L"32", L"0"},        // no row
        {L"B10", L"25", L"kept"},     // not a pipe run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.diameter));
        auto& record = CurrentExport(kPipeElement);
        record.kindCode = c.kindCode;
        record.s040 = L"SGP";
        record.s120 = c.diameter;
        record.sizeParameterText = L"kept";
        CeqExport_LookupPipeMaterial(state);
        EXPECT_EQ(record.sizeParameterText, c.expected);
    }
    auto& noTable = CurrentExport(kPipeElement);
    noTable.kindCode = L"A10";
    noTable.s040 = L"NONE";
    noTable.sizeParameterText = L"kept";
    RunExportLookups(state);
    EXPECT_EQ(noTable.sizeParameterText, L"kept");  // no material file: nothing changes
}

TEST(FittingCodeMap, GivesTheDuctFittingCodeOfEachListedKey)
{
    struct Case {
        std::initializer_list<const wchar_t*> keys;
        const wchar_t* code;
    };
    const Case cases[] = {
        {{L"|1|1", L"|1|2", L"|1|8"}, L"LJD120"},
        {{L"|1|3", L"|1|4", L"|1|5", L"|1|6"}, L"LJD121"},
        {{L"|1|7"}, L"LMJD12A"},
        {{L"|1|9", L"|1|10"}, L"LJD126"},
        {{L"|2|1", L"|2|4"}, L"LJD112"},
        {{L"|2|2", L"|2|3"}, L"LJD113"},
        {{L"|3|2", L"|3|3"}, L"LJD110"},
        {{L"|3|4"}, L"LJD116"},
        {{L"|4|1", L"|4|2", L"|4|3", L"|4|4"}, L"LJD170"},
        {{L"|5|1", L"|5|3"}, L"LJD14A"},
        {{L"|5|2"}, L"LJD150"},
        {{L"|5|4", L"|5|5", L"|5|6", L"|5|7"}, L"LJD151"},
        {{L"|6|1", L"|6|2", L"|6|3"}, L"LMDP001"},
        {{L"|7|1"}, L"D001"},
        {{L"|7|2", L"|7|3"}, L"LJD117"},
        {{L"|7|4"}, L"LMDP011"},
        {{L"|7|5"}, L"LJD11T"},
        {{L"|7|6", L"|7|7", L"|7|8"}, L"LJD110"},
        {{L"|8|1", L"|8|2", L"|8|3", L"|8|4"}, L"LJD111"},
        {{L"|11|1"}, L"LJD420"},
        {{L"|11|2"}, L"LMJD12D"},
        {{L"|13|2"}, L"LJD410"},
        {{L"|14|1", L"|14|2"}, L"LJD470"},
        {{L"|15|1", L"|15|2", L"|15|3", L"|15|4", L"|15|5"}, L"LJD440"},
        {{L"|16|1"}, L"LMDP001S"},
        {{L"|17|1"}, L"LJD421"},
        {{L"|12|1", L"|3|1", L"|99|1", L""}, L"unchanged"},
    };
    for (const auto& c : cases) {
        for (const wchar_t* key : c.keys) {
            SCOPED_TRACE(host::ToUtf8(key));
            std::wstring code = L"unchanged";
            CeqImport_GetFittingCode(key, code);
            EXPECT_EQ(code, c.code);
        }
    }
    kxceq::ExchangeState state;
    auto& element = state.importList.Append(NewImportRecord());
    element.elementKey = L"|16|1";
    state.importList.cursor = &element;
    std::wstring code;
    FittingCodeOfElementKey(state, code);
    EXPECT_EQ(code, L"LMDP001S");
}
