// Double clicks scripted in hostcad over double_click.dxf (double_click/make_double_click.py):
// the message filter takes clicks on program blocks away from the host and the plug-in queues the
// edit that fits, with the 3D view, side-note and wire-count add-ins loaded beside it; the saved
// drawing passes an independent reader's audit.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class DoubleClickScriptTest : public TarvoTest {
protected:
    host::test::HostcadRun Run(const std::string& options, const std::string& script,
                               const std::vector<std::string>& moreModules = {})
    {
        UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON\n" + options);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        // The pump's variable-part table where its KX_LINK leads, inside the standard-parts
        // folder.
        WriteBytes(Installation() / "Parts" / "機器" / "P_PUMP.csv", "SSNM|PUMP|6|0|99|0|\n");
        fs::copy_file(TestData() / "double_click" / "double_click.dxf", Root() / "in.dxf");
        fs::create_directories(Root() / "out");
        WriteBytes(Root() / "job.scr", script);
        std::vector<std::string> arguments{
            "--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
            KX_TARVO_MODULE_PATH, "--load", KX_DRAG3D_MODULE_PATH, "--load",
            KX_NOTE_MODIFY_MODULE_PATH, "--load", KX_WIREMARK_MODULE_PATH};
        for (const std::string& module : moreModules) {
            arguments.push_back("--load");
            arguments.push_back(module);
        }
        for (const std::string& argument : {std::string("--script"), (Root() / "job.scr").string(),
                                            std::string("--save-as"),
                                            (Root() / "out" / "after.dxf").string()})
            arguments.push_back(argument);
        return host::test::RunHostcad(arguments, Root() / "stderr.txt");
    }
    void ExpectAuditClean()
    {
        EXPECT_EQ(host::test::RunReaderScript(std::filesystem::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }
    // Each line appears in the transcript after the one before it.
    static void ExpectInOrder(const std::string& transcript, const std::vector<std::string>& lines)
    {
        std::size_t from = 0;
        for (const std::string& line : lines) {
            const std::size_t at = transcript.find(line + "\n", from);
            ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << transcript;
            from = at + line.size();
        }
    }
};

TEST_F(DoubleClickScriptTest, AltCtrlAndViewBlocksQueueTheEditThatFits)
{
    // Rows of double_click.dxf: equipment at y 60, symbols and noted parts at y 300, 3D view
    // blocks at y 380; each circle is clicked on its outline, a note on its text.
    const auto run = Run("PIPE_RSLIDE_MODIFY=ON\nALT_NOTE_MODIFTY=ON\n",
                         "KX_MAIN_AWAKU\n"
                         "@dblclick 520,60\n"       // $PEM 1 with connection points
                         "@dblclick 610,60 ctrl\n"  // equipment with Ctrl
                         "@dblclick 415,298 alt\n"  // a. wire-size text of the part
                         "@dblclick 70,300 alt\n"   // b. pipe elbow with a part size
                         "@dblclick 160,300 alt\n"  // c. wiring symbol of kind 12
                         "@dblclick 250,300 alt\n"  // d. $PAW 1 on wiring
                         "@dblclick 325,298 alt\n"  // e. side note
                         "@dblclick 610,60 alt\n"   // f. parametric equipment, no routes
                         "@dblclick 520,300 alt\n"  // g. anything else
                         "@dblclick 160,380 alt\n"  // 3D view of the pipe piece
                         "@dblclick 250,380 alt\n"  // 3D view whose add-in call throws
                         "@dblclick 520,60\n");     // and the filter takes clicks again
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string kUngrouped = "移動する機器がｸﾞﾙｰﾌﾟに所属していません。";
    // f. opens the variable-part dimension dialog for the pump's table, whose pattern file this
    // installation lacks: its working copy cannot be made, which the dialog says.
    // The route edit takes each part handed to it without asking: the equipment, in no route
    // group, is refused; the pipe piece behind its 3D view block is dragged until the next click
    // cancels the drag.
    ExpectInOrder(
        run.out, {"KcDclick3D 64 520,60", kUngrouped, "AutoMoveJosu CB CA 415,298 2",
                  // The clicked symbol stays selected for the drag move: it takes the pipe elbow
                  // (no lines attached: nothing to drag, so no prompt) and asks for a fitting
                  // instead of the two wiring symbols that are no bends, which the script's
                  // next line cancels.
                  "KcDclick3D A9 70,300", "KcDclick3D B1 160,300", "ｵﾌﾞｼﾞｪｸﾄを選択:*Cancel*",
                  "KcDclick3D B9 250,300", "ｵﾌﾞｼﾞｪｸﾄを選択:*Cancel*",
                  "KXAddinNoteModify C2 C1 325,298",
                  "message box \"Tarvo\" (error): パターンファイルのコピーに失敗しました(2). -> ok "
                  "(default)",
                  "KcDclick3D D3 520,300", kUngrouped, "KcDclick3D DF 160,380",
                  "経路編集[連動移動(WM)]:*Cancel*", "KcDclick3D E5 250,380",
                  "KcDclick3D 64 520,60", kUngrouped});
    // The equipment parts command a Ctrl double click on equipment sends has no effect of its own.
    EXPECT_EQ(run.out.find("KX_KIKI_PARTS is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_ROOT_EDIT is not available yet"), std::string::npos) << run.out;

    // Both view blocks carry their own names again, the failing one too.
    const std::string saved = ReadBytes(Root() / "out" / "after.dxf");
    EXPECT_NE(saved.find("_KX_3D75"), std::string::npos);
    EXPECT_NE(saved.find("_KX_3D77"), std::string::npos);
    ExpectAuditClean();
}

TEST_F(DoubleClickScriptTest, AProgramBlockGetsItsCommandThenTheClickedPoint)
{
    // The box part opens KX_ROOT_BOX: the box-route palette, whose drag does not start in this
    // installation without pit drawings, so nothing takes the point that follows.
    // A division of box routes without its order file, which the palette says as it opens.
    fs::create_directories(Installation() / "Parts" / "経路" / "桝" / "汚水");
    const auto run = Run("", "KX_MAIN_AWAKU\n@dblclick 70,60\n");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    ExpectInOrder(run.out, {"KcDclick3D 3C 70,60", ".odr: not found; the found order is kept",
                            "Unknown command \"70.000000,60.000000\"."});
    EXPECT_EQ(run.out.find("KX_ROOT_BOX is not available yet"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("no prompt waits for \"70.000000,60.000000\""), std::string::npos)
        << run.err;
}

// The set-up starts the views of the annotation and 3D view add-ins loaded beside the plug-in;
// the double clicks after it, which would start them had they come first, find them started.
// The 3D view's toggleRealTimeOn at the end says whether the start switched its real time on:
// it reports only when it has to switch it.
TEST_F(DoubleClickScriptTest, TheAddInViewsStartOnceAtTheSetUp)
{
    struct Case {
        const char* what;
        std::string options;
        std::vector<std::string> lines;  // the add-ins' lines, each once, in order
        bool realTime;
    };
    const Case cases[] = {
        {"both views", "",
         {"AinAnnoDialog", "KcDclick3D 64 520,60", "KcDclick3D 64 520,60"}, true},
        {"the 3D view switched off", "DRAWING_MANAGER=ON,3D=OFF\n",
         {"AinAnnoDialog", "KcDclick3D 64 520,60", "KcDclick3D 64 520,60",
          "リアルタイム処理をOnにしました"},
         false},
    };
    // The 3D view add-in reads its settings file and part-kind tables from the system folder.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx3denv.xml",
                  SystemDir() / "kx3denv.xml", fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(CopySampleFolders({"System/KX3D"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root() / "out");
        fs::remove(Root() / "in.dxf");
        const auto run = Run(c.options,
                             "KX_MAIN_AWAKU\n@dblclick 520,60\n@dblclick 520,60\ntoggleRealTimeOn\n",
                             {KX_ANNOTATION_ADDIN_PATH, KX_3DVIEW_ADDIN_PATH});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        ExpectInOrder(run.out, c.lines);
        const auto count = [&](const std::string& line) {
            std::size_t found = 0;
            for (std::size_t at = run.out.find(line); at != std::string::npos;
                 at = run.out.find(line, at + 1))
                ++found;
            return found;
        };
        EXPECT_EQ(count("AinAnnoDialog"), 1u) << run.out;
        EXPECT_EQ(count("リアルタイム処理を"), c.realTime ? 0u : 1u) << run.out;
        EXPECT_EQ(run.out.find("refused to load"), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
