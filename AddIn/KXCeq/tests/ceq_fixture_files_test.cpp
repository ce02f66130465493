// The CEQ reader and the piece records over the fixture files of ceq_fixtures/: short lines, id
// lines of the wrong length, unknown uses, a three-ended pipe tee and the FG lines that choose a
// sleeve, damper and box part file. One table, each file read whole and its records written.
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"
#include "AddIn/KXCeq/import/reference_records.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;

namespace ceq_fixture_files {

class CeqFixtureFiles : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        fs::copy(host::test::DataFile("ceq_fixtures"), root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

public:
    // The records of element n (from 1) as the rewrite writes them onto its reference.
    std::wstring Records(std::size_t n)
    {
        ImportElementRecord* e = state.importList.Head();
        for (std::size_t i = 1; i < n && e != nullptr; ++i)
            e = e->next;
        if (e == nullptr)
            return L"<no element>";
        state.importList.cursor = e;
        state.importDxfText.clear();
        WriteReferenceRecords(state);
        return state.importDxfText;
    }
    const ImportElementRecord& At(std::size_t n) const
    {
        const ImportElementRecord* e = state.importList.Head();
        for (std::size_t i = 1; i < n; ++i)
            e = e->next;
        return *e;
    }
};

bool Holds(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

TEST_F(CeqFixtureFiles, EachFileReadsAndWritesItsPiecesAsItsCaseSays)
{
    struct Case {
        const char* file;
        std::size_t elements;
        std::function<void(CeqFixtureFiles&)> check;
    };
    const Case cases[] = {
        {"id_lines.ceq", 1,
         [](CeqFixtureFiles& t) {
             EXPECT_EQ(t.At(1).elementId, L"D0000000000000000003");
             EXPECT_EQ(t.At(1).blockName, L"*U1");
         }},
        {"unknown_use.ceq", 2,
         [](CeqFixtureFiles& t) {
             EXPECT_EQ(t.At(1).layerText, L"AD-PA");
             EXPECT_EQ(t.At(1).colourText, L"131");
             EXPECT_EQ(t.At(2).layerText, L"PW-P");
             EXPECT_EQ(t.At(2).colourText, L"131");
             EXPECT_EQ(t.At(1).productPath, L"");
         }},
        {"three_ended_tee.ceq", 1,
         [](CeqFixtureFiles& t) {
             EXPECT_EQ(t.At(1).parameterList, L"50;40;40;");
             EXPECT_EQ(t.At(1).pointCount, 3);
             const std::wstring records = t.Records(1);
             EXPECT_TRUE(Holds(records, L"1000\nSSP1|50x40x40|1|1|5|1|\n"));
             EXPECT_TRUE(records.starts_with(L"1001\nKX_LINK\n")) << records.size();
         }},
        {"fg_parts.ceq", 3,
         [](CeqFixtureFiles& t) {
             EXPECT_TRUE(Holds(t.Records(1), L"1000\nSNAM|内フランジ|1|1|1|1|\n"));
             EXPECT_TRUE(Holds(t.Records(2), L"1000\nSNAM|SFD|1|1|1|1|\n"));
             const std::wstring box = t.Records(3);
             EXPECT_TRUE(Holds(box, L"ラインボックス（内貼）.pat|0|01||1|\n"));
             EXPECT_TRUE(Holds(box, L"1000\nSNAM|内貼ボックス|1|1|1|1|\n"));
             EXPECT_FALSE(Holds(box, L"KX_DUCTPARA"));  // a part file: no parameter record
             EXPECT_EQ(box.find(L"1001\nKX_LINK\n"), box.rfind(L"1001\nKX_LINK\n"));  // one link
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ResetExchangeState(state);
        ASSERT_EQ(ReadCeqAttributes(state, host::PathToText(root / c.file)), 0);
        ASSERT_EQ(state.importList.Size(), c.elements);
        c.check(*this);
    }
}

// The fixture whose file ends inside its second element is refused whole, naming its last line.
TEST_F(CeqFixtureFiles, AFileEndingInsideAnElementIsRefused)
{
    EXPECT_EQ(ReadCeqAttributes(state, host::PathToText(root / "short_lines.ceq")), -1);
    EXPECT_TRUE(state.importList.Empty());
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    const std::wstring& message = host::Transcript::Get().MessageBoxes().back().text;
    EXPECT_NE(message.find(L"short_lines.ceq\n66行目: 要素 D0000000000000000002 の途中"),
              std::wstring::npos)
        << host::ToUtf8(message);
}

}  // namespace ceq_fixture_files
