// Tarvo.arx as the host loads it: hostcad with the module and a script, the refused loads with
// their message boxes, and the module loaded and unloaded in this process.
#include "tarvo_fixture.h"

#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/double_click.h"
#include "host/editor/context_menus.h"
#include "host/editor/plugin.h"

#include <cstdlib>
#include <functional>
#include <optional>

namespace tarvo::testing {
namespace {

using host::test::HostcadRun;

class PlugInLoadTest : public TarvoTest {
public:
    fs::path HandOverFile() const { return Root() / "Temp" / "Kx_Edition.ekx"; }
    // The hand-over file naming the settings file, as the launcher leaves it.
    void HandOver(const std::string& line = "QZMEAEEEE2017.ini\r\n")
    {
        WriteBytes(HandOverFile(), line);
        fs::permissions(HandOverFile(), fs::perms::owner_read | fs::perms::owner_write);
    }
    HostcadRun Run(const std::string& script, const std::vector<std::string>& more = {})
    {
        const fs::path scriptPath = Root() / "job.scr";
        WriteBytes(scriptPath, script);
        std::vector<std::string> args{"--root", Root().string()};
        args.insert(args.end(), more.begin(), more.end());
        for (const std::string& a : {std::string("--load"), std::string(KX_TARVO_MODULE_PATH),
                                     std::string("--script"), scriptPath.string()})
            args.push_back(a);
        return host::test::RunHostcad(args, Root() / "stderr.txt");
    }
};

// Where the line stands in the transcript; npos when no line is exactly it.
std::size_t LineAt(const std::string& transcript, const std::string& line)
{
    std::size_t at = 0;
    while ((at = transcript.find(line, at)) != std::string::npos) {
        const bool starts = at == 0 || transcript[at - 1] == '\n';
        const std::size_t end = at + line.size();
        if (starts && (end == transcript.size() || transcript[end] == '\n'))
            return at;
        at = end;
    }
    return std::string::npos;
}

// Whether the drawing saved by the job's last line went through the drawing set-up: the set-up
// registers the application KX_PLANE in every drawing it prepares.
bool SavedAfterSetUp(const fs::path& saved)
{
    const std::string dxf = ReadBytes(saved);
    return LineAt(dxf, "AcDbRegAppTableRecord") != std::string::npos &&
           dxf.find("\nKX_PLANE\n") != std::string::npos;
}

std::string SaveLine(const fs::path& saved)
{
    return "@save \"" + saved.string() + "\"\n";
}

TEST_F(PlugInLoadTest, LoadsWithTheHandOverAndRunsItsCommandsFromAScript)
{
    UseSettingsFixture("debug");
    HandOver();
    const fs::path saved = Root() / "saved.dxf";
    const HostcadRun run = Run("KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES\nKX_GROUP_AMKE\nKX_REPORT\n" +
                               SaveLine(saved));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(fs::exists(HandOverFile()));
    // The debug installation's golden list less the two plant commands: no plant library here.
    EXPECT_NE(LineAt(run.out, "Group TESSAL: 274 commands registered"), std::string::npos)
        << run.out;
    // The typed name runs the group-making handler: nothing to group in the new drawing.
    EXPECT_EQ(run.out.find("KX_GROUP_AMKE"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_GROUP_MAKE is not available yet"), std::string::npos) << run.out;
    // KX_REPORT has its handler: its options dialog, cancelled by the end of the script.
    EXPECT_EQ(run.out.find("KX_REPORT is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES is not"), std::string::npos);
    // The drawing set-up ran through the queued expression, and the unload at the end left
    // nothing registered behind.
    EXPECT_TRUE(SavedAfterSetUp(saved)) << run.out;
    EXPECT_EQ(run.err.find("removed at unload"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("Tarvo をアンロードしました。"), std::string::npos) << run.out;
    // The progress lines of the load, in order, at debug level 2.
    const std::string log = ReadBytes(SystemDir() / "Kxce.Log");
    std::size_t from = 0;
    for (const char* line : {"InitApplication 0...", "InitApplication 1...", "loadTessal 0...",
                             "loadTessal 1...", "loadTessal 2...", "loadTessal 3...",
                             "loadTessal 31...", "loadTessal 32...", "loadTessal 4...",
                             "loadTessal 5...", "loadTessal 6...", "dwgLoad 0..."}) {
        const std::size_t at = LineAt(log.substr(from), line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        from += at + 1;
    }
}

TEST_F(PlugInLoadTest, UnloadingLeavesNothingRegisteredWithTheHost)
{
    struct Case {
        const char* what;
        const char* options;
    };
    // The drawing set-up registers the double-click editing with 自動ｺﾏﾝﾄﾞ on; the default menus
    // exist only with a command history.
    const Case cases[] = {
        {"command history 5", "ｺﾏﾝﾄﾞ履歴=5\n自動ｺﾏﾝﾄﾞ=ON\n"},
        {"command history 0", "ｺﾏﾝﾄﾞ履歴=0\n自動ｺﾏﾝﾄﾞ=ON\n"},
        {"no command history", "自動ｺﾏﾝﾄﾞ=ON\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", c.options);
        HandOver();
        const fs::path saved = Root() / "saved.dxf";
        const HostcadRun run = Run(SaveLine(saved));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_TRUE(SavedAfterSetUp(saved)) << run.out;
        EXPECT_NE(run.out.find("Tarvo をアンロードしました。"), std::string::npos) << run.out;
        // The host names every context menu, reactor, message filter or double-click handler a
        // module leaves behind.
        EXPECT_EQ(run.err.find("removed at unload"), std::string::npos) << run.err;
    }
}

struct RefusalCase {
    const char* what;
    std::function<void(PlugInLoadTest&)> arrange;
    const char* box;        // the message box line's text
    bool handOverLeft;      // the hand-over file is still there afterwards
};

TEST_F(PlugInLoadTest, RefusedLoadsShowTheirMessageAndUnloadTheModule)
{
    auto settings = [](PlugInLoadTest& t, const std::string& environment) {
        WriteBytes(t.Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n" + environment);
        t.HandOver();
    };
    const RefusalCase cases[] = {
        {"no temporary folder",
         [](PlugInLoadTest& t) {
             fs::remove_all(t.Root() / "Temp");
             WriteBytes(t.Root() / "Temp", "not a folder");
         },
         "テンポラリ・パスが取得出来ません。(3)", false},
        {"no hand-over file and no fallback", [](PlugInLoadTest&) {},
         "Edition ﾌｧｲﾙがありません", false},
        {"an empty line in the hand-over file",
         [](PlugInLoadTest& t) { t.HandOver("\r\n"); }, "Edition ﾌｧｲﾙがありません", false},
        {"a hand-over file others may write",
         [](PlugInLoadTest& t) {
             t.HandOver();
             fs::permissions(t.HandOverFile(), fs::perms::group_write, fs::perm_options::add);
         },
         "Edition ﾌｧｲﾙがありません", true},
        {"a hand-over file naming a path",
         [](PlugInLoadTest& t) { t.HandOver("..\\Windows\\QZMEAEEEE2017.ini\n"); },
         "Edition ﾌｧｲﾙがありません", false},
        {"no system folder",
         [=](PlugInLoadTest& t) { settings(t, "標準部品=C:\\kx\\Parts\n"); },
         "環境設定を確認してください", false},
        {"no standard-parts folder",
         [=](PlugInLoadTest& t) { settings(t, "ｼｽﾃﾑ=C:\\kx\\System\n"); },
         "環境設定を確認してください", false},
        {"an attribute-ID table missing",
         [=](PlugInLoadTest& t) {
             settings(t, "ｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n");
             fs::remove(t.Installation() / "Parts" / "属性IDタイトル.csv");
         },
         "部品の読込みが出来ません。確認してください", false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange(*this);
        const HostcadRun run = Run("");
        EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string("message box \"Tarvo\" (error): ") + c.box),
                  std::string::npos)
            << run.out;
        EXPECT_NE((run.out + run.err).find("refused to load"), std::string::npos)
            << run.out << run.err;
        EXPECT_EQ(fs::exists(fs::symlink_status(HandOverFile())), c.handOverLeft);
    }
}

TEST_F(PlugInLoadTest, EnglishTextsComeFromTheLanguageModuleAndAMissingOneIsReported)
{
    ::setenv("KX_UI_LANGUAGE", "1033", 1);
    HostcadRun english = Run("");
    ::setenv("KX_UI_LANGUAGE", "1034", 1);
    HostcadRun spanish = Run("");
    ::unsetenv("KX_UI_LANGUAGE");
    EXPECT_EQ(english.exitCode, 3);
    EXPECT_NE(english.out.find("message box \"Tarvo\" (error): No edition file was found"),
              std::string::npos)
        << english.out;
    EXPECT_EQ(english.out.find("Resource dll load failed"), std::string::npos) << english.out;
    EXPECT_NE(spanish.out.find("ERROR:Resource dll load failed."), std::string::npos)
        << spanish.out;
    EXPECT_NE(spanish.out.find("1034/TarvoARX.dll"), std::string::npos) << spanish.out;
    EXPECT_NE(spanish.out.find("message box \"Tarvo\" (error): Edition ﾌｧｲﾙがありません"),
              std::string::npos)
        << spanish.out;
}

class InProcessLoadTest : public PlugInLoadTest {
protected:
    void SetUp() override
    {
        PlugInLoadTest::SetUp();
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        PlugInLoadTest::TearDown();
    }
};

TEST_F(InProcessLoadTest, OnlyOffExactlyMakesThePlugInSingleDocument)
{
    for (const char* mdi : {"ON", "off", "OFF", ""}) {
        SCOPED_TRACE(mdi);
        UseSettingsText("", std::string("MDI=") + mdi + "\n");
        HandOver();
        auto module = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
        EXPECT_EQ(host::IsMultiDocumentAware(module->m_impl), std::string(mdi) != "OFF");
        ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    }
}

TEST_F(InProcessLoadTest, UnloadingLeavesNoCommandOrMenuAndASecondLoadFallsBack)
{
    UseSettingsFixture("debug");
    HandOver();
    ASSERT_TRUE(host::LoadPlugIn(KX_TARVO_MODULE_PATH));
    const auto groups = host::CommandStack::Get().Groups();
    EXPECT_NE(std::find(groups.begin(), groups.end(), L"TESSAL"), groups.end());
    EXPECT_EQ(host::InvokeContextMenu({}, L"集計表"), host::Status::Ok);
    host::Transcript::Get().Clear();
    ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    EXPECT_NE(host::Transcript::Get().Text().find(L"Tarvo をアンロードしました。"),
              std::wstring::npos);
    const auto after = host::CommandStack::Get().Groups();
    EXPECT_EQ(std::find(after.begin(), after.end(), L"TESSAL"), after.end());
    EXPECT_EQ(host::InvokeContextMenu({}, L"集計表"), host::Status::KeyNotFound);

    // The hand-over file was read once: the next load takes kxkk.ini, which lacks the parts.
    WriteBytes(Root() / "Windows" / "kxkk.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    host::Transcript::Get().Clear();
    auto second = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
    ASSERT_FALSE(second);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"環境設定を確認してください");
}

// A dimension double-click handler of another module, there before the plug-in loads.
class EarlierDimensionEdit : public host::DoubleClickHandler {
public:
    void StartEdit(host::Entity&, const host::Point3d&) override { ++edits; }
    void FinishEdit() override {}
    int edits = 0;
};

TEST_F(InProcessLoadTest, UnloadingGivesDimensionsBackTheirEarlierDoubleClickHandler)
{
    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON\n");
    HandOver();
    auto earlier = std::make_shared<EarlierDimensionEdit>();
    (void)host::AddDoubleClickHandler(host::Dimension::Type(), earlier);
    // Dimensions are left without a handler for the tests after this one, however it ends.
    struct RemoveAtEnd {
        ~RemoveAtEnd() { host::RemoveDoubleClickHandler(host::Dimension::Type()); }
    } removeAtEnd;
    ASSERT_TRUE(host::LoadPlugIn(KX_TARVO_MODULE_PATH));
    // The drawing set-up puts the plug-in's handler in front of the earlier one.
    ASSERT_EQ(host::RunCommand(L"KX_MAIN_AWAKU"), host::Status::Ok);
    {
        // Let go before the unload: the plug-in's handler goes with its code.
        const auto loaded = host::DoubleClickHandlerOf(host::Dimension::Type());
        ASSERT_TRUE(loaded);
        EXPECT_NE(loaded, earlier);
    }

    ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    EXPECT_EQ(host::DoubleClickHandlerOf(host::Dimension::Type()), earlier);
    // A double click on a dimension reaches it again.
    host::ObjectId dimension;
    {
        host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        dimension = *space->AppendEntity(std::make_unique<host::Angular3PointDimension>(
            host::Point3d(0, 0, 0), host::Point3d(10, 0, 0), host::Point3d(0, 10, 0),
            host::Point3d(7, 7, 0)));
    }
    EXPECT_EQ(host::InvokeDoubleClick(dimension, {5, 5, 0}), host::Status::Ok);
    EXPECT_EQ(earlier->edits, 1);
}

}  // namespace
}  // namespace tarvo::testing
