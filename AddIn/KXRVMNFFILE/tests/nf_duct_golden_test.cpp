// The duct line files of the sample drawing nf_duct.dxf, written as the export writes them,
// compared byte for byte with golden files laid out by hand from the record layouts (CR LF), and
// read back field by field through the NF record slicer.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_export.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "host/dxf/dxf_file.h"

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace nf_duct_golden_test {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The duct category's twelve header items in the dialog's field order.
const wchar_t* const kHeaderItems[] = {L"MODEL1",   L"DWG-0001",  L"A",    L"YAMADA",
                                       L"20240401", L"20240402",  L"1",    L"PLANTABBR",
                                       L"SUBMODEL1", L"PL",       L"BL",   L"2F"};

class NfDuctGolden : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        Open("nf_duct_lines.dxf");
    }
    void Open(const char* drawing)
    {
        m_dialog.reset();
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / drawing);
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(1);
        ASSERT_TRUE(m_dialog->CreateModeless());
        int n = 0;
        for (const wchar_t* item : kHeaderItems)
            ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kFirstEdit + n++).SetText(item));
        ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
        ASSERT_TRUE(m_dialog->TakeFields());
        kxrvmnf::Shared().systemFolder = host::PathToText(SystemFolder());
    }
    void TearDown() override
    {
        m_dialog.reset();
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMainPlugInFixture::TearDown();
    }

    // Converts and writes the drawing's duct lines: the file names written.
    host::StringList WriteLines()
    {
        kxrvmnf::NfLineTable table;
        EXPECT_EQ(kxrvmnf::ConvertDuctLines(*m_dialog, table), 0);
        host::StringList written;
        EXPECT_EQ(kxrvmnf::WriteDuctLineFiles(*m_dialog, table, host::PathToText(Folder()),
                                              L"nf_duct", written),
                  0);
        return written;
    }

    static std::string GoldenOf(const std::string& file)
    {
        return FileBytes(fs::path(KX_TEST_DATA_DIR) /
                         (file.substr(0, file.size() - 4) + ".golden"));
    }

    std::optional<host::dxf::ReadOutcome> m_read;
    std::unique_ptr<CKXNFDlg> m_dialog;
};

TEST_F(NfDuctGolden, LineFilesEqualTheirGoldensByteForByte)
{
    const host::StringList written = WriteLines();
    // No S031 and no SFLN: a blank system letter and floor code, shown as "-"; the system code
    // "1" of SA1 in the sample project's table.
    const host::StringList expected = {L"nf_duct_D-1 -001.csv", L"nf_duct_D-1 -002.csv"};
    ASSERT_EQ(written, expected);
    for (const std::wstring& name : written) {
        const std::string file = host::ToUtf8(name);
        SCOPED_TRACE(file);
        const std::string golden = GoldenOf(file);
        ASSERT_FALSE(golden.empty());
        const std::string bytes = FileBytes(Folder() / file);
        EXPECT_EQ(bytes.size(), golden.size());
        std::istringstream got(bytes), want(golden);
        std::string gotLine, wantLine;
        int line = 0;
        while (std::getline(want, wantLine)) {
            ++line;
            std::getline(got, gotLine);
            EXPECT_EQ(gotLine, wantLine) << "line " << line;
        }
        EXPECT_EQ(bytes, golden);
    }
}

TEST_F(NfDuctGolden, SlicerReadsEveryRecordOfTheLineFilesBack)
{
    const host::StringList written = WriteLines();
    ASSERT_EQ(written.size(), 2u);
    std::vector<std::string> files{"--category=DUCT"};
    for (const std::wstring& name : written)
        files.push_back((Folder() / host::ToUtf8(name)).string());
    const fs::path sliced = Folder() / "nf_duct_fields.txt";
    ASSERT_EQ(host::test::RunReaderScript(
                  fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "nf_fields.py", files, sliced),
              0);
    std::multiset<std::string> fields;
    std::ifstream in(sliced, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        fields.insert(line.substr(line.find(' ') + 1));
    EXPECT_EQ(fields.count("DUCT01 kind=DUCT01"), 2u);
    EXPECT_EQ(fields.count("DUCT02 kind=DUCT02"), 4u);
    for (const char* fact :
         {"DUCT01 line=D-1 -001", "DUCT01 line=D-1 -002", "DUCT01 system_a=CDEF",
          "DUCT02 type=ELBW", "DUCT02 name=FREE", "DUCT02 point2=230.000,0.000,285.000",
          "DUCT02 axis6=-1.000,0.000,0.000", "DUCT02 value4=90.000", "DUCT02 end2=2.500"})
        EXPECT_GE(fields.count(fact), 1u) << fact;
    EXPECT_EQ(fields.count("DUCT02 value3=200.000"), 3u) << "the length of each straight";
}

// The route drawing nf_duct.dxf puts its branch tee LJD141 in the run, between two run pieces
// and on no duct. The run goes on through the tee, an element of line 1 like any fitting, and its
// branch leaves as line 2 of its own: the drawing exports with result 0.
TEST_F(NfDuctGolden, TheRouteDrawingsLineOneRunsThroughItsInLineTee)
{
    Open("nf_duct.dxf");
    kxrvmnf::NfLineTable table;
    ASSERT_EQ(kxrvmnf::ConvertDuctLines(*m_dialog, table), 0);
    EXPECT_TRUE(m_dialog->Problems().empty());
    const auto& data = kxrvmnf::ExportData();
    ASSERT_EQ(table.LineCount(), 2);
    std::vector<std::wstring> kinds, numbers;
    for (int line = 0; line < table.LineCount(); ++line) {
        std::wstring k, n;
        for (const int m : table.Line(line)) {
            k += data.elements[static_cast<std::size_t>(m)].nfKind + L" ";
            n += data.names[static_cast<std::size_t>(m)].lineNumber + L" ";
        }
        kinds.push_back(k);
        numbers.push_back(n);
    }
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"DUCT ELBW DUCT BTEE TRAN CRDT DMCR ",
                                               L"DUCT DUCT DMCR "}));
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"001 001 001 001 001 001 001 ",
                                                  L"002 002 002 "}));
    // The tee joins the straight before it and the transition after it end to start; its branch
    // point is where line 2 leaves.
    const std::vector<int>& first = table.Line(0);
    const NfDuctElement& tee = data.elements[static_cast<std::size_t>(first[3])];
    EXPECT_EQ(tee.attached, 0);
    EXPECT_NEAR(tee.start.y, 2300.0, 0.5);
    EXPECT_NEAR(tee.end.y, 2900.0, 0.5);
    EXPECT_NEAR(tee.branch.x, 2600.0, 0.5);
    EXPECT_NEAR(tee.branch.y, 2600.0, 0.5);
    for (std::size_t j = 0; j < first.size(); ++j)
        EXPECT_EQ(data.elements[static_cast<std::size_t>(first[j])].number, static_cast<int>(j) + 1)
            << "numbered along the line through the tee";
}

// The line fixtures: two lone ducts numbered 7 stop the export with -6 after the lines are
// built; the run of line 3 is entered at its open ends only and forms one line; the grille on no
// duct is a line of its own.
TEST_F(NfDuctGolden, LineFixturesFormTheirLinesAndTwoLinesNumberedSevenStopTheExport)
{
    Open("nf_duct_line_fixtures.dxf");
    kxrvmnf::NfLineTable table;
    EXPECT_EQ(kxrvmnf::ConvertDuctLines(*m_dialog, table), -6);
    EXPECT_EQ(m_dialog->DuplicatedLineNumber(), 7);
    const auto& data = kxrvmnf::ExportData();
    ASSERT_EQ(data.elements.size(), 8u);
    std::vector<std::wstring> lines;
    for (int line = 0; line < table.LineCount(); ++line) {
        std::wstring kinds;
        for (const int m : table.Line(line))
            kinds += data.elements[static_cast<std::size_t>(m)].nfKind + L" ";
        lines.push_back(kinds);
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"DMCR ", L"DUCT ", L"DUCT ",
                                               L"DUCT ELBW DUCT ELBW DUCT "}));
    ASSERT_EQ(m_dialog->Problems().size(), 2u) << "the two ducts of line 7";
    for (const NfProblem& problem : m_dialog->Problems())
        EXPECT_EQ(problem.code, -6);
}

}  // namespace nf_duct_golden_test
