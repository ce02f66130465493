// The pipe line files of the sample drawing nf_pipe.dxf, written as the export writes them,
// compared byte for byte with golden files laid out by hand from the record layouts (CR LF), and
// read back field by field through the NF record slicer.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_grid.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_joins.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_lines.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/result.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace nf_pipe_golden_test {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The pipe category's fourteen header items in the dialog's field order.
const wchar_t* const kHeaderItems[] = {L"MODEL1",    L"YAMADA",    L"USER01", L"20240401",
                                       L"20240402",  L"PLANTABBR", L"SUBMODEL1", L"PL",
                                       L"BL",        L"2F",        L"AR",     L"DWG-0001",
                                       L"A",         L"1"};

class NfPipeGolden : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        const fs::path parts = fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "経路部品" / "配管部品";
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"経路部品索引",
                                             host::PathToText(parts)));
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "nf_pipe.dxf");
        ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(3);
        ASSERT_TRUE(m_dialog->CreateModeless());
        int n = 0;
        for (const wchar_t* item : kHeaderItems)
            ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kFirstEdit + n++).SetText(item));
        ASSERT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
        ASSERT_TRUE(m_dialog->TakeFields());
    }
    void TearDown() override
    {
        host::SetLogSink(nullptr);
        m_dialog.reset();
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMainPlugInFixture::TearDown();
    }

    // Collects, converts and writes the drawing's pipe lines: the file names written.
    host::StringList WriteLines(int collected = 13)
    {
        std::vector<CNfPipe> pipes;
        EXPECT_EQ(kxrvmnf::CollectPipeElements(*m_dialog, pipes), collected);
        if (collected == 13)
            EXPECT_TRUE(m_dialog->Problems().empty());
        kxrvmnf::NfLineTable table;
        EXPECT_EQ(kxrvmnf::ConvertPipeLines(pipes, table, *m_dialog), 0);
        host::StringList written;
        EXPECT_EQ(kxrvmnf::WritePipeLineFiles(pipes, table, host::PathToText(Folder()),
                                              L"nf_pipe", written),
                  0);
        return written;
    }

    // The pipe blocks of the drawing in drawing order.
    std::vector<host::ObjectId> PipeParts() const
    {
        std::vector<host::ObjectId> parts;
        auto space = m_read->db.OpenForRead<host::BlockRecord>(m_read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (hostutil::XDataStrings(id, L"KX_LINK"))
                parts.push_back(id);
        return parts;
    }

    // The golden file of a written line file.
    static std::string GoldenOf(const std::string& file)
    {
        return FileBytes(fs::path(KX_TEST_DATA_DIR) /
                         (file.substr(0, file.size() - 4) + ".golden"));
    }

    std::optional<host::dxf::ReadOutcome> m_read;
    std::unique_ptr<CKXNFDlg> m_dialog;
};

TEST_F(NfPipeGolden, LineFilesEqualTheirGoldensByteForByte)
{
    const host::StringList written = WriteLines();
    const host::StringList expected = {L"nf_pipe_WP1-0007.csv", L"nf_pipe_WP1-0009.csv",
                                       L"nf_pipe_WP2-0008.csv"};
    ASSERT_EQ(written, expected);
    for (const std::wstring& name : written) {
        const std::string file = host::ToUtf8(name);
        SCOPED_TRACE(file);
        const std::string golden = GoldenOf(file);
        ASSERT_FALSE(golden.empty());
        const std::string bytes = FileBytes(Folder() / file);
        EXPECT_EQ(bytes.size(), golden.size());
        // Line by line, so that a difference names its record.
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

TEST_F(NfPipeGolden, SlicerReadsEveryRecordOfTheLineFilesBack)
{
    const host::StringList written = WriteLines();
    ASSERT_EQ(written.size(), 3u);
    // Pipe line files are named after their lines: the category is given.
    std::vector<std::string> files{"--category=PIPE"};
    for (const std::wstring& name : written)
        files.push_back((Folder() / host::ToUtf8(name)).string());
    const fs::path sliced = Folder() / "nf_pipe_fields.txt";
    ASSERT_EQ(host::test::RunReaderScript(
                  fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "nf_fields.py", files, sliced),
              0);
    std::multiset<std::string> fields;
    std::ifstream in(sliced, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        fields.insert(line.substr(line.find(' ') + 1));
    // One header per line, an element and a connection record per element (11 + 1 + 1).
    EXPECT_EQ(fields.count("PIPE01 kind=PIPE01"), 3u);
    EXPECT_EQ(fields.count("PIPE02 kind=PIPE02"), 13u);
    EXPECT_EQ(fields.count("PIPE03 kind=PIPE03"), 13u);
    for (const char* fact :
         {"PIPE01 line=WP1 0007", "PIPE01 line=WP1 0009", "PIPE01 line=WP2 0008",
          "PIPE01 system4=RA", "PIPE01 exclusion1=WP2 0008", "PIPE02 type=TEE",
          "PIPE02 valve_number=V-001", "PIPE02 valve_angle=90.00", "PIPE02 size=100",
          "PIPE03 position0=400.000,500.000,300.000", "PIPE03 position2=400.000,500.000,540.000",
          "PIPE03 position0=410.000,210.000,298.100", "PIPE03 code3=L1"})
        EXPECT_GE(fields.count(fact), 1u) << fact;
    EXPECT_EQ(fields.count("PIPE02 type=ELL"), 1u);
    EXPECT_EQ(fields.count("PIPE02 joint=T"), 1u);
    EXPECT_EQ(fields.count("PIPE02 incoming=L1"), 1u);
}

TEST_F(NfPipeGolden, DamagedPartIsReportedAndTheOtherLinesAreWritten)
{
    std::vector<std::wstring>& log = nf_test::CapturedLog();
    log.clear();
    host::SetLogSink(&nf_test::CaptureLogLine);
    // The crossing pipe of system RA1, the last part, gets an outside diameter that is no number.
    const std::vector<host::ObjectId> parts = PipeParts();
    ASSERT_EQ(parts.size(), 13u);
    const host::ObjectId damaged = parts.back();
    auto attributes = hostutil::XDataStrings(damaged, L"KX_ATTR");
    ASSERT_TRUE(attributes);
    bool replaced = false;
    for (std::wstring& row : *attributes)
        if (row.starts_with(L"$P40|")) {
            row = L"$P40|6O.5|1|0|99|1|";
            replaced = true;
        }
    ASSERT_TRUE(replaced);
    ASSERT_EQ(hostutil::WriteXDataStrings(damaged, L"KX_ATTR", *attributes),
              hostutil::XDataWrite::Written);

    const host::StringList written = WriteLines(12);
    ASSERT_EQ(m_dialog->Problems().size(), 1u);
    EXPECT_EQ(m_dialog->Problems()[0].entity, damaged);
    EXPECT_EQ(m_dialog->Problems()[0].code, kxrvmnf::kDamagedRecord);
    const std::wstring handle = damaged.GetHandle().ToText();
    const bool named = std::any_of(log.begin(), log.end(), [&handle](const std::wstring& line) {
        return line.find(L"block " + handle + L" ") != std::wstring::npos &&
               line.find(L"$P40") != std::wstring::npos;
    });
    EXPECT_TRUE(named) << "no note names block " << host::ToUtf8(handle);
    // The two lines of SA1 are written as they are without the damaged part; RA1 has none.
    const host::StringList expected = {L"nf_pipe_WP1-0007.csv", L"nf_pipe_WP1-0009.csv"};
    ASSERT_EQ(written, expected);
    for (const std::wstring& name : written) {
        const std::string file = host::ToUtf8(name);
        EXPECT_EQ(FileBytes(Folder() / file), GoldenOf(file)) << file;
    }
    EXPECT_FALSE(fs::exists(Folder() / "nf_pipe_WP2-0008.csv"));
}

TEST_F(NfPipeGolden, GridAndScanAgreeOnTheSampleDrawing)
{
    std::vector<CNfPipe> scanned;
    ASSERT_EQ(kxrvmnf::CollectPipeElements(*m_dialog, scanned), 13);
    std::vector<CNfPipe> gridded = scanned;
    kxrvmnf::SortPipesBySize(scanned);
    kxrvmnf::SortPipesBySize(gridded);
    ASSERT_EQ(kxrvmnf::SetPipeJoinCounts(scanned, kxrvmnf::NfPipeCandidates()), 0);
    const kxrvmnf::NfPipeCandidates grid(gridded);
    ASSERT_EQ(kxrvmnf::SetPipeJoinCounts(gridded, grid), 0);
    kxrvmnf::NfLineTable scanLines, gridLines;
    CKXNFDlg other;
    ASSERT_EQ(kxrvmnf::BuildPipeLines(scanned, kxrvmnf::NfPipeCandidates(), scanLines, *m_dialog), 0);
    ASSERT_EQ(kxrvmnf::BuildPipeLines(gridded, grid, gridLines, other), 0);
    ASSERT_EQ(scanLines.LineCount(), 3);
    ASSERT_EQ(gridLines.LineCount(), 3);
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(scanLines.Line(line), gridLines.Line(line)) << line;
    int joined = 0;
    for (std::size_t i = 0; i < scanned.size(); ++i) {
        EXPECT_EQ(scanned[i].GetConnectionCount(), gridded[i].GetConnectionCount()) << i;
        joined += scanned[i].GetConnectionCount();
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(scanned[i].slots.points[slot].z, gridded[i].slots.points[slot].z) << i;
            EXPECT_EQ(scanned[i].slots.points[slot].x, gridded[i].slots.points[slot].x) << i;
        }
    }
    // The flange 1, the eight parts from the first pipe to the valve 2 each, the last pipe 1
    // (the riser beside it is a pipe too), the sloped branch 1 (set when it was moved to the
    // tee's height), the riser and the crossing pipe none.
    EXPECT_EQ(joined, 1 + 8 * 2 + 1 + 1);
    EXPECT_EQ(scanned[11].slots.points[0].z, 2981);
    EXPECT_EQ(scanned[11].slots.points[2].z, 3000);
}

}  // namespace nf_pipe_golden_test
