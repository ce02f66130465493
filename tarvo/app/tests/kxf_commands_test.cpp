// The KXF commands: the batch conversion chain run at the command prompt in this process, and the
// input, output and conversion commands scripted through hostcad with the plug-in loaded.
#include "tarvo/app/files/kxf_commands.h"

#include "tarvo/app/command_registration.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/host_commands/host_commands.h"

namespace tarvo::testing {
namespace {

// The kinds and layers of a drawing file's model space, in order ("LINE@0").
std::vector<std::string> ModelSpaceOf(const fs::path& drawing)
{
    // Read hands back a result that may hold an error instead of a drawing, so the message is
    // taken from error() only when the read failed. EXPECT is used because an ASSERT cannot leave
    // a function that returns a value.
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << (read ? "" : host::ToUtf8(read.error().message));
    // The marker entry keeps an unreadable file from comparing equal to an expected list, and from
    // passing for an empty drawing.
    if (!read)
        return {"unreadable"};
    std::vector<std::string> out;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Kind and layer are joined in one text so that a single vector comparison checks order,
        // kind and layer together: a polyline on layer 1 gives "LWPOLYLINE@1".
        out.push_back(host::ToUtf8(entity->Class().DxfName()) + "@" +
                      host::ToUtf8(entity->Layer()));
    }
    return out;
}

// Runs the batch inside the test process: a home drawing is open, the plug-in's and the host's
// commands are registered, and a private copy of the batch fixtures stands in Tree(), so a test
// may add, damage or delete figures there.
class KxfBatchTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The batch's target list is reached through free functions and so outlives a single test.
        // It is reset here and again in TearDown, so that no test starts with the targets of
        // another.
        kxf::ResetKxfBatch();
        UseSettingsFixture("plain");
        RegisterPlugInCommands();
        // The host's own commands are needed beside the plug-in's, since PURGE is run by name in
        // these tests.
        host::RegisterHostCommands();
        auto home = host::DocumentManager::Get().New();
        ASSERT_TRUE(home);
        // The pointer is kept for identity checks: after a finished batch the open documents must
        // be exactly this one, and it must be current.
        m_home = *home;
        fs::copy(TestData() / "kxf" / "batch", Tree(), fs::copy_options::recursive);
    }
    void TearDown() override
    {
        // A test may stop in the middle of a batch, as the purge test does, so what is left of it
        // is dropped before the commands are unregistered and the base fixture is torn down.
        kxf::ResetKxfBatch();
        UnregisterPlugInCommands();
        TarvoTest::TearDown();
    }
    fs::path Tree() const { return Root() / "tree"; }
    // Runs the command with the folder answered, then the chain at the prompt until idle.
    void Convert(const fs::path& folder)
    {
        // The answer has to be queued before the command runs, because the command's file dialog
        // takes it from the queue. The false says that the dialog was not cancelled.
        host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(folder)}, false});
        (void)host::RunCommand(L"KX_KXF_DXF");
        // RunCommand only starts the batch; the conversions happen in steps at the prompt. A step
        // handed back here carries a problem text and fails the test, so a clean run hands back
        // none.
        for (const host::PromptStep& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
    }
    // The transcript grows through the whole test. A test that looks for the same message several
    // times has to clear it in between.
    std::string Said() const { return host::ToUtf8(host::Transcript::Get().Text()); }

    host::Document* m_home = nullptr;
};

TEST_F(KxfBatchTest, CollectsTheFigureFilesOfTheTreeDepthFirst)
{
    // The text file must be passed over for its extension, while d.Kxf must be collected although
    // it is empty and its extension is in mixed case: collecting goes by the name and does not
    // look at the content.
    WriteBytes(Tree() / "c.txt", "not a figure");
    WriteBytes(Tree() / "sub" / "deeper" / "d.Kxf", "");
    // An entry already in the list shows that the collector appends and leaves earlier targets
    // alone.
    std::vector<kxf::BatchTarget> targets{{L"kept", L"kept"}};
    kxf::CollectKxfFiles(host::PathToText(Tree()), targets, L".dxf");
    std::vector<std::wstring> found;
    for (const kxf::BatchTarget& t : targets)
        found.push_back(t.target);
    // Only the extension is replaced and the base name keeps its case: B.KXF gives B.dxf and d.Kxf
    // gives d.dxf. The separators added below the tree are forward slashes, and the texts are
    // compared exactly.
    const std::wstring tree = host::PathToText(Tree());
    EXPECT_EQ(found, (std::vector<std::wstring>{L"kept", tree + L"/a.dxf", tree + L"/sub/B.dxf",
                                                tree + L"/sub/deeper/d.dxf"}));
    // Index 2 is the figure in sub, after the kept entry and a.dxf. The source keeps the spelling
    // found on disk.
    EXPECT_EQ(targets[2].source, tree + L"/sub/B.KXF");
}

TEST_F(KxfBatchTest, ConvertsEveryFigureOfTheTreeAndClosesTheNewDrawings)
{
    // A third figure with no records makes the batch meet one failure among two good figures,
    // which gives the "2 converted, 1 failed" checked below.
    fs::copy_file(TestData() / "kxf" / "empty.kxf", Tree() / "sub" / "empty.kxf");
    WriteBytes(Tree() / "a.dxf", "an old drawing");  // replaced
    Convert(Tree());

    EXPECT_EQ(ModelSpaceOf(Tree() / "a.dxf"), (std::vector<std::string>{"LINE@0", "CIRCLE@0"}));
    EXPECT_EQ(ModelSpaceOf(Tree() / "sub" / "B.dxf"), std::vector<std::string>{"LWPOLYLINE@1"});
    // An empty figure is refused: no drawing is made of it.
    EXPECT_FALSE(fs::exists(Tree() / "sub" / "empty.dxf"));
    EXPECT_NE(Said().find(host::ToUtf8(host::PathToText(Tree() / "sub" / "empty.kxf")) +
                          " is refused: no figure record"),
              std::string::npos)
        << Said();
    // Zoomed to the extents: they are the figure's.
    auto a = host::dxf::Read(Tree() / "a.dxf");
    ASSERT_TRUE(a);
    const auto extMax = a->db.HeaderVar(L"EXTMAX");
    // Both the presence of the variable and its type are asserted first, because std::get throws
    // when the variant holds another type.
    ASSERT_TRUE(extMax && std::holds_alternative<host::Point3d>(extMax->value));
    // The line of a.kxf ends at (100,50). Its circle, with centre (50,25) and radius 10, reaches
    // only (60,35), so the line alone sets the upper corner.
    EXPECT_TRUE(std::get<host::Point3d>(extMax->value).IsEqualTo({100, 50, 0}));
    // Only the home drawing is left open, and it is current again.
    EXPECT_EQ(host::DocumentManager::Get().All(), std::vector<host::Document*>{m_home});
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_home);
    EXPECT_NE(Said().find("KX_KXF: 2 drawing(s) converted, 1 failed."), std::string::npos)
        << Said();
    // A finished batch leaves its list empty, so a following run does not convert these targets
    // again.
    EXPECT_TRUE(kxf::BatchTargets().empty());
}

TEST_F(KxfBatchTest, AFailedSaveIsReportedLeavesTheTargetAndTheBatchCarriesOn)
{
    // A folder where a.dxf should go: the save fails and the folder stays as it was.
    fs::create_directories(Tree() / "a.dxf" / "kept");
    Convert(Tree());
    EXPECT_TRUE(fs::exists(Tree() / "a.dxf" / "kept"));
    EXPECT_NE(Said().find("a.dxf could not be saved"), std::string::npos) << Said();
    EXPECT_EQ(ModelSpaceOf(Tree() / "sub" / "B.dxf"), std::vector<std::string>{"LWPOLYLINE@1"});
    EXPECT_NE(Said().find("1 drawing(s) converted, 1 failed."), std::string::npos) << Said();
    // The drawing whose save failed is closed as well; only the home drawing remains.
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 1u);
}

TEST_F(KxfBatchTest, LinksNeverLeadTheBatchOutOfTheTree)
{
    const fs::path outside = Root() / "outside";
    // The outside figure is a valid one, a line from (0,0) to (1,1). If the linked folder were
    // entered, x.dxf would appear, so its absence proves something.
    WriteBytes(outside / "x.kxf", "2 0 0 0\n0 1 1 0\n");
    WriteBytes(outside / "victim.dxf", "outside the tree");
    fs::create_directory_symlink(outside, Tree() / "linked");
    // This link sits exactly where the drawing of sub/B.KXF is to be saved, so a save that
    // followed it would overwrite victim.dxf.
    fs::create_symlink(outside / "victim.dxf", Tree() / "sub" / "B.dxf");
    Convert(Tree());
    EXPECT_FALSE(fs::exists(outside / "x.dxf"));  // the linked folder is not entered
    EXPECT_EQ(ReadBytes(outside / "victim.dxf"), "outside the tree");
    // The link in the tree is replaced by the drawing, not written through.
    EXPECT_FALSE(fs::is_symlink(Tree() / "sub" / "B.dxf"));
    EXPECT_EQ(ModelSpaceOf(Tree() / "sub" / "B.dxf"), std::vector<std::string>{"LWPOLYLINE@1"});
}

TEST_F(KxfBatchTest, WithoutATemplateTheNewDrawingIsRetriedThenReported)
{
    fs::remove(SystemDir() / "Kxce.dxf");
    // With sub gone a.kxf is the only figure left, and the summary must count exactly one failure.
    fs::remove_all(Tree() / "sub");
    Convert(Tree());
    EXPECT_FALSE(fs::exists(Tree() / "a.dxf"));
    EXPECT_NE(Said().find("no new drawing could be made for"), std::string::npos) << Said();
    EXPECT_NE(Said().find("0 drawing(s) converted, 1 failed."), std::string::npos) << Said();
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 1u);
}

// Damaged copies of a.kxf: each is refused naming the file and line, counted failed, and the
// drawing already at its target stays as it was.
TEST_F(KxfBatchTest, ADamagedFigureIsRefusedAndItsTargetKept)
{
    fs::remove_all(Tree() / "sub");
    const std::string whole = ReadBytes(Tree() / "a.kxf");
    // The cuts and replacements below rely on the fixture's exact text, so its last 13 bytes,
    // twelve characters and the line feed, are checked before anything is derived from it.
    ASSERT_EQ(whole.substr(whole.size() - 13), "6 50 25 0 10\n");
    std::string withNan = whole, withHuge = whole, withText = whole;
    // Each replaced text must occur in the fixture: find would otherwise give npos, and replace
    // throws for a position past the end.
    withNan.replace(withNan.find("100 50 0"), 8, "nan 50 0");
    // 1e999 is written like a number but lies beyond the range of a double, which ends near
    // 1.8e308, so it must be refused as not finite.
    withHuge.replace(withHuge.find("6 50 25 0 10"), 12, "6 50 25 0 1e999");
    withText.replace(withText.find("W 25"), 4, "W abc");
    struct Case {
        const char* what;
        std::string bytes;
        const char* named;
    };
    const Case cases[] = {
        {"empty", "", "no figure record"},
        {"cut at 10%", whole.substr(0, whole.size() / 10), "line 1: field 3 is missing"},
        {"cut at 50%", whole.substr(0, whole.size() / 2), "line 6: field 1 is missing"},
        {"cut at 90%", whole.substr(0, whole.size() * 9 / 10), "line 8: field 3 is missing"},
        {"cut after the line's start", whole.substr(0, whole.find("0 100 50 0")),
         "line 6: the line or polyline that begins here has no closing record"},
        {"NaN", withNan, "line 7: field 1 \"nan\" is no finite number"},
        {"1e999", withHuge, "line 8: field 4 \"1e999\" is no finite number"},
        {"a style of abc", withText, "line 5: field 1 \"abc\" is no finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the summary line of an earlier case would satisfy the check of a later
        // one.
        host::Transcript::Get().Clear();
        WriteBytes(Tree() / "a.kxf", c.bytes);
        // The old drawing is laid down afresh for each case, so the comparison after the run shows
        // what this case alone did to it.
        WriteBytes(Tree() / "a.dxf", "an old drawing");
        Convert(Tree());
        EXPECT_EQ(ReadBytes(Tree() / "a.dxf"), "an old drawing");
        const std::string refused =
            host::ToUtf8(host::PathToText(Tree() / "a.kxf")) + " is refused: " + c.named;
        EXPECT_NE(Said().find(refused), std::string::npos) << Said();
        EXPECT_NE(Said().find("0 drawing(s) converted, 1 failed."), std::string::npos) << Said();
        EXPECT_EQ(host::DocumentManager::Get().All(), std::vector<host::Document*>{m_home});
    }
}

TEST_F(KxfBatchTest, APurgeOutsideTheBatchDrawingResumesNothing)
{
    fs::remove_all(Tree() / "sub");
    // Convert is not used here because it would run the chain to its end; this test has to stop
    // after the first step.
    host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(Tree())}, false});
    (void)host::RunCommand(L"KX_KXF_DXF");
    // The first step makes the drawing and sends the purge step to it; that step is dropped.
    (void)host::StepCommandPrompt();
    // Two documents, the home drawing and the batch's new one, show that the first step ran and
    // that the batch is now waiting on its purge step.
    ASSERT_EQ(host::DocumentManager::Get().All().size(), 2u);
    host::Document* drawing = host::DocumentManager::Get().Current();
    ASSERT_NE(drawing, m_home);
    // The queued step is thrown away, so the batch can go on only if one of the PURGE runs below
    // wrongly resumes it.
    drawing->PendingStrings().clear();

    // The purge step run in the home drawing watches PURGE, but its end there continues nothing,
    // and a later PURGE anywhere finds no watch.
    ASSERT_EQ(host::DocumentManager::Get().Activate(*m_home), host::Status::Ok);
    (void)host::RunCommand(L"KX_KXF_PURGE");
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"PURGE", L"A", L"*", L"N"});
    ASSERT_EQ(host::DocumentManager::Get().Activate(*drawing), host::Status::Ok);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L"PURGE", L"A", L"*", L"N"});
    // The chain moves on by strings queued to a document, so empty queues in both drawings mean
    // that neither PURGE queued a following step.
    EXPECT_FALSE(m_home->HasPendingStrings());
    EXPECT_FALSE(drawing->HasPendingStrings());
    (void)host::RunCommandPromptUntilIdle();
    ASSERT_EQ(host::DocumentManager::Get().Activate(*m_home), host::Status::Ok);
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_FALSE(fs::exists(Tree() / "a.dxf"));
    EXPECT_EQ(Said().find("converted"), std::string::npos) << Said();
    // Both drawings are still open: the step that saves and closes the batch drawing never came,
    // which fits the missing a.dxf and the missing summary.
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 2u);
}

// Runs hostcad on a script with the plug-in module loaded. The tests see only its exit code, its
// output and the files it leaves under Root().
class KxfCommandsScriptTest : public TarvoTest {
protected:
    host::test::HostcadRun Run(const std::string& script)
    {
        UseSettingsFixture("plain");
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const fs::path scriptPath = Root() / "job.scr";
        WriteBytes(scriptPath, script);
        return host::test::RunHostcad({"--root", Root().string(), "--load", KX_TARVO_MODULE_PATH,
                                       "--script", scriptPath.string()},
                                      Root() / "stderr.txt");
    }
};

TEST_F(KxfCommandsScriptTest, InputOutputAndConversionRunFromAScript)
{
    // The conversion writes its drawings beside the figures, so it works on a copy and leaves the
    // test data as it was.
    fs::copy(TestData() / "kxf" / "batch", Root() / "tree", fs::copy_options::recursive);
    const std::string figure = (TestData() / "kxf" / "line.kxf").string();
    // The order matters: the output comes after both inputs, so out.kxf shows what the good input
    // drew and that the cancelled one added nothing. The empty line after KX_KXF_OUTPUT is the
    // Enter at its selection prompt, and the paths are quoted because they may hold spaces.
    const host::test::HostcadRun run =
        Run("KX_KXF_INPUT\n@file \"" + figure +
            "\"\n"
            "KX_KXF_INPUT\n@file cancel\n"  // cancelled after a good input: draws nothing
            "KX_KXF_OUTPUT\n\n@file \"" +
            (Root() / "out.kxf").string() +
            "\"\n"  // Enter: all
            "KX_KXF_DWG\n"
            "KX_KXF_DXF\n@file \"" +
            (Root() / "tree").string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The drawing holds the one line the first input drew, written with the figure's empty style.
    EXPECT_EQ(ReadBytes(Root() / "out.kxf"),
              "H 0 0 10.5 20\r\nL 0\r\nC 0\r\nS 0\r\nW 0\r\n2 0 0 0\r\n0 10.5 20 0\r\n");
    // The DWG command only reports that it cannot write, and the script goes on to the DXF
    // conversion after it.
    EXPECT_NE(run.out.find("KX_KXF_DWG: this host writes no DWG drawings"), std::string::npos)
        << run.out;
    EXPECT_EQ(ModelSpaceOf(Root() / "tree" / "a.dxf"),
              (std::vector<std::string>{"LINE@0", "CIRCLE@0"}));
    EXPECT_EQ(ModelSpaceOf(Root() / "tree" / "sub" / "B.dxf"),
              std::vector<std::string>{"LWPOLYLINE@1"});
    EXPECT_NE(run.out.find("KX_KXF: 2 drawing(s) converted, 0 failed."), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace tarvo::testing
