// A pipe group switched to double-line and back as a user runs it: hostcad with the plug-in, a
// drawing of a noted pipe group and a script; the saved drawings are read back with an
// independent reader and audited.
#include "pipe_route_builder.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/pipe/common/piece_notes.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarvo::testing {
namespace {

// Runs the line switch commands in a separate hostcad process and checks the drawings it saves.
// SaveGroup writes a noted pipe group to in.dxf, Run executes a script on that file and saves the
// result elsewhere, and Describe turns a saved drawing into a set of facts to look up. Run always
// opens in.dxf, so a second step has to copy the first result over it.
class PipeLineSwitchScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n");
        // The switch needs the material data in the test's own system folder. Files already there
        // are kept.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    }

    // Two noted SGP 50 pieces (S501 "P": pieces that carry notes) 6000 long in one route group along y = 0 (long enough for notes at
    // the drawing's scale), saved as in.dxf; the first one's handle.
    std::vector<std::string> SaveGroup()
    {
        host::Database db = host::Database::CreateDefault();
        // The working database is global and db is local to this function, so it is set before the
        // parts and notes are made and set back to null before db goes away.
        host::SetWorkingDatabase(&db);
        KxComn_SetScale(1.0);
        pipe::testing::PipeRouteBuilder pipes(db);
        const host::ObjectId a = pipes.PieceWith({0, 0, 0}, {6000, 0, 0}, L"RT-001", {{L"S401", L"1000"}, {L"S501", L"P"}});
        const host::ObjectId b = pipes.PieceWith({6000, 0, 0}, {12000, 0, 0}, L"RT-002", {{L"S401", L"1000"}, {L"S501", L"P"}});
        for (const host::ObjectId piece : {a, b})
            EXPECT_EQ(PipeComn_MakeSizeHeightNote(piece, {0, 0, 0}, {6000, 0, 0}, L"50", L"1000",
                                                  -1, nullptr, nullptr),
                      0);
        (void)pipes.Group(L"*", {a, b});
        // Handles are kept in the DXF file, so the text can name the same piece in the other
        // process, where an object id would mean nothing.
        std::vector<std::string> handles{host::ToUtf8(a.GetHandle().ToText())};
        EXPECT_TRUE(host::dxf::Write(db, Root() / "in.dxf"));
        host::SetWorkingDatabase(nullptr);
        return handles;
    }

    host::test::HostcadRun Run(const std::string& script, const fs::path& saved)
    {
        // The script is written anew on each call, so a run never sees the commands of the one
        // before.
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        return host::test::RunHostcad({"--root", Root().string(), "--open",
                                       (Root() / "in.dxf").string(), "--load",
                                       KX_TARVO_MODULE_PATH, "--script",
                                       (Root() / "job.scr").string(), "--save-as", saved.string()},
                                      Root() / "stderr.txt");
    }

    std::set<std::string> Describe(const fs::path& drawing)
    {
        // The output is named after the drawing, double.txt or single.txt, so the two descriptions
        // don't overwrite each other.
        return host::test::DescribedFacts(
            fs::path(KX_PIPE_TEST_DATA_DIR) / "scripts" / "describe_pipe_pieces.py", drawing,
            Root() / (drawing.stem().string() + ".txt"));
    }
};

TEST_F(PipeLineSwitchScriptTest, APipeGroupGoesDoubleLineFromItsDrawingsAndBack)
{
    const std::vector<std::string> handles = SaveGroup();
    fs::create_directories(Root() / "out");
    // The script starts the command, picks the first piece by its handle, gives an empty line and
    // then answers 50. The switch back has an empty line in place of the 50.
    const auto doubled =
        Run("KX_CHGE_MULTI\n@pick " + handles[0] + "\n\n50\n", Root() / "out" / "double.dxf");
    // Asserted first because the checks below need the saved drawing; the process output is shown
    // on failure.
    ASSERT_EQ(doubled.exitCode, 0) << doubled.out << doubled.err;
    const std::set<std::string> facts = Describe(Root() / "out" / "double.dxf");
    EXPECT_TRUE(facts.contains("piece 0 RTM 1 5")) << "the SGP50 drawing: hatch and lines";
    EXPECT_TRUE(facts.contains("note 0 50A"));
    EXPECT_TRUE(facts.contains("note 0 FL+1000"));
    // The audit covers the whole out folder, which holds just double.dxf at this point.
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");

    // The doubled drawing becomes the input of the next run, so the switch back starts from what
    // was saved and not from the original group.
    fs::copy_file(Root() / "out" / "double.dxf", Root() / "in.dxf",
                  fs::copy_options::overwrite_existing);
    // The same handle is picked again, so this also relies on the piece keeping its handle through
    // the first switch and the save.
    const auto single =
        Run("KX_CHGE_SINGLE\n@pick " + handles[0] + "\n\n\n", Root() / "out" / "single.dxf");
    ASSERT_EQ(single.exitCode, 0) << single.out << single.err;
    const std::set<std::string> back = Describe(Root() / "out" / "single.dxf");
    // The piece had one hatch and five lines when doubled; here it has no hatch and one line, and
    // its type is RT instead of RTM.
    EXPECT_TRUE(back.contains("piece 0 RT 0 1")) << "one plain line again";
    EXPECT_TRUE(back.contains("note 0 FL+1000"));
}

}  // namespace
}  // namespace tarvo::testing
