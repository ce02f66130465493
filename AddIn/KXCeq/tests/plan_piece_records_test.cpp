// The records each piece of the sample pair data/Drawings/ceq/plan.ceq gets, in the order the
// import's DXF rewrite writes them, against the table beside the tests (plan_records_expected.txt).
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"
#include "AddIn/KXCeq/import/reference_records.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include <gtest/gtest.h>

#include <map>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;

namespace {

// The element code and the reference records of the cursor piece, the parts folder of the test
// written "<parts>".
std::wstring PieceRecordText(ExchangeState& state, long index, const std::wstring& root)
{
    state.importDxfText.clear();
    std::wstring text = ImportElementCode(state, index);
    WriteReferenceRecords(state);
    text += state.importDxfText;
    host::ReplaceAll(text, root, L"<root>");
    return text;
}

}  // namespace

namespace {

// The table: a "[<element id>]" line opens a piece, the lines after it are its records; "#" lines
// are comments.
std::map<std::wstring, std::wstring> ExpectedRecords()
{
    std::map<std::wstring, std::wstring> pieces;
    auto table = host::ReadTextFile(host::test::DataFile("plan_records_expected.txt"));
    EXPECT_TRUE(table);
    if (!table)
        return pieces;
    std::wstring* current = nullptr;
    for (const std::wstring& line : host::Split(table.value().text, L"\n", false)) {
        if (line.starts_with(L"#"))
            continue;
        if (line.starts_with(L"[") && line.ends_with(L"]"))
            current = &pieces[line.substr(1, line.size() - 2)];
        else if (current != nullptr)
            *current += line + L"\n";
    }
    return pieces;
}

// The sample installation with the classification tables and part files of the sample's pieces.
class PlanPieceRecords : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        fs::copy(host::test::DataFile("plan_records"), root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

TEST_F(PlanPieceRecords, EveryPieceOfTheSampleGetsTheRecordsOfItsTable)
{
    const fs::path ceq = fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq";
    ASSERT_EQ(ReadCeqAttributes(state, host::PathToText(ceq)), 0);
    const auto expected = ExpectedRecords();
    ASSERT_EQ(expected.size(), state.importList.Size());
    long index = 0;
    for (ImportElementRecord* e = state.importList.Head(); e != nullptr; e = e->next, ++index) {
        SCOPED_TRACE(std::string(e->elementId.begin(), e->elementId.end()));
        state.importList.cursor = e;
        const auto row = expected.find(e->elementId);
        ASSERT_NE(row, expected.end());
        const std::wstring got = PieceRecordText(state, index, host::PathToText(root));
        EXPECT_EQ(got, row->second);
    }
}

}  // namespace
