/*
 * Checks the changes made to the 3D pipe table when a use is added, renamed or deleted, and which
 * lines are passed on to the 3D side. Update calls UpdatePipeTable on a copied table and collects
 * the passed lines in m_sent, while m_landed holds the table's bytes from before the change. A
 * case either starts from that table or overwrites it with a few short lines.
 */
#include "AddIn/KxPipeTool/library/pipe_table.h"

#include "AddIn/KxPipeTool/tests/library_fixture.h"

#include <filesystem>
#include <fstream>

namespace kxpipetool::testing {
namespace {
namespace fs = std::filesystem;

// Takes the narrow string of a path made from the text, to compare with the table's raw bytes.
std::string Utf8(std::wstring_view text)
{
    const std::string bytes = host::ToPath(text).string();
    return bytes;
}

class PipeTableTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / host::ToPath(L"data/System/KX3D"), m_root / "KX3D",
                 fs::copy_options::recursive);
        m_table = m_root / "KX3D" / "pipe.csv";
        m_landed = Bytes(m_table);
    }
    // The others are the uses still standing elsewhere in the library; they decide whether an old
    // line may go.
    int Update(TableChange change, std::wstring_view newName, std::wstring_view oldName,
               const host::StringList& others = {})
    {
        return UpdatePipeTable(m_table, change, newName, oldName, others,
                               [this](std::wstring_view line) { m_sent.emplace_back(line); });
    }
    fs::path m_table;
    std::string m_landed;
    std::vector<std::wstring> m_sent;
};

TEST_F(PipeTableTest, AnExistingUseChangesNothingAndANewOneIsAppendedAndSent)
{
    // SGP already has a line, so the add succeeds without writing or sending.
    EXPECT_EQ(Update(TableChange::Add, L"SGP", L""), 0);
    EXPECT_EQ(Bytes(m_table), m_landed);
    EXPECT_TRUE(m_sent.empty());

    EXPECT_EQ(Update(TableChange::Add, L"caf\u00E9", L""), 0);
    EXPECT_EQ(Bytes(m_table), m_landed + Utf8(L"直管/chokkan_01.kxx||SBNM|caf\u00E9\n"));
    EXPECT_EQ(m_sent, (std::vector<std::wstring>{L"直管/chokkan_01.kxx||SBNM|caf\u00E9"}));
}

TEST_F(PipeTableTest, ALastLineWithoutALineEndGetsOneBeforeTheNewLine)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Update reads them.
    std::ofstream(m_table, std::ios::binary) << "a.kxx||SBNM|X";
    EXPECT_EQ(Update(TableChange::Add, L"Y", L""), 0);
    EXPECT_EQ(Bytes(m_table), "a.kxx||SBNM|X\n" + Utf8(PipeTableLine(L"Y")) + "\n");
}

TEST_F(PipeTableTest, ARenameReplacesInPlaceUnlessTheOldNameIsStillUsed)
{
    std::ofstream(m_table, std::ios::binary) << "a.kxx||SBNM|X|S040|1\nb.kxx||SBNM|Z\n";
    // The whole line gives way to W's standard line: a.kxx and the tail S040|1 go with it, and the
    // position stays.
    EXPECT_EQ(Update(TableChange::Rename, L"W", L"X", {L"Z"}), 0);
    EXPECT_EQ(Bytes(m_table), Utf8(PipeTableLine(L"W")) + "\nb.kxx||SBNM|Z\n");
    EXPECT_EQ(m_sent.size(), 1u);

    // Z is among the others, so its line is kept and V's line is added at the end.
    EXPECT_EQ(Update(TableChange::Rename, L"V", L"Z", {L"Z"}), 0);
    EXPECT_EQ(Bytes(m_table),
              Utf8(PipeTableLine(L"W")) + "\nb.kxx||SBNM|Z\n" + Utf8(PipeTableLine(L"V")) + "\n");

    const std::string before = Bytes(m_table);
    // W has its line already, so nothing is written and V's line stays.
    EXPECT_EQ(Update(TableChange::Rename, L"W", L"V", {L"W"}), 0);
    EXPECT_EQ(Bytes(m_table), before);
}

TEST_F(PipeTableTest, ADeleteKeepsALineStillUsedElsewhere)
{
    EXPECT_EQ(Update(TableChange::Delete, L"", L"SGP", {L"SGP"}), 0);
    EXPECT_EQ(Bytes(m_table), m_landed);
    // Every line whose fourth field names the use goes; other lines stay.
    std::ofstream(m_table, std::ios::binary) << m_landed << "a.kxx||SBNM|VP\n";
    EXPECT_EQ(Update(TableChange::Delete, L"", L"SGP", {L"VP"}), 0);
    // The landed table named only SGP, so the added VP line is what remains.
    EXPECT_EQ(Bytes(m_table), "a.kxx||SBNM|VP\n");
}

TEST_F(PipeTableTest, AMissingOrUnwritableTableIsLeftAsItWas)
{
    EXPECT_EQ(UpdatePipeTable(m_root / "none.csv", TableChange::Add, L"Y", L"", {}, {}), -1);
    EXPECT_FALSE(fs::exists(m_root / "none.csv"));
    // A CP932 table keeps its encoding and goes through the library's writer.
    std::ofstream(m_table, std::ios::binary) << Cp932(L"直管/a.kxx||SBNM|給水\n");
    const std::string before = Bytes(m_table);
    SetLibraryWriterForTest(&FailingWriter);
    EXPECT_EQ(Update(TableChange::Add, L"Y", L""), -3);
    EXPECT_EQ(Bytes(m_table), before);
    // A line is sent only after the table was written.
    EXPECT_TRUE(m_sent.empty());
}

}  // namespace
}  // namespace kxpipetool::testing
