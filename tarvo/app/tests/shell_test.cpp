// The shell set-up and the drawing load and unload, called directly.
#include "tarvo/app/drawing_load.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/app/shell.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/side_database.h"

#include "tarvo_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/db/database.h"
#include "host/db/entities/dimension.h"
#include "host/db/symbol_table.h"
#include "host/db/open.h"
#include "host/editor/context_menus.h"
#include "host/editor/document.h"
#include "host/editor/double_click.h"
#include "host/editor/expressions.h"

namespace tarvo::testing {
namespace {

// Sets up the shell from settings written for each case, then calls drawing load, drawing unload
// and the set-up command directly and reads the outcome from the shell, the selection records and
// each document's queues. Settings have to be written before SetUpShell, which builds from them,
// and a drawing opened before OnDrawingLoaded, which is given no document. Tests that loop over
// cases rebuild the fixture each round, so what one case set up does not decide the next. The
// variable below only lends its address.
int g_appId;  // stands for the plug-in's application id

class ShellTest : public TarvoTest {
protected:
    void SetUpShellWith(const std::string& environment, const std::string& options)
    {
        // The menu folder line goes in every time, ahead of the case's own lines, because the
        // default menus are looked for there.
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n" + environment, options);
        SetUpShell(&g_appId);
    }
    host::Document& Open(const char* drawing)
    {
        auto doc = host::DocumentManager::Get().Open(TestData() / "drawings" / drawing);
        EXPECT_TRUE(doc);
        return **doc;
    }
};

std::vector<std::wstring> Captions(const CKXDefaultMenu& menu)
{
    std::vector<std::wstring> captions;
    // Joins the three fields so that one comparison covers a whole row; a separator reads as two
    // bare bars.
    for (const DefaultMenuItem& item : menu.Items())
        captions.push_back(item.command + L"|" + item.caption + L"|" + item.icon);
    return captions;
}

TEST_F(ShellTest, DefaultMenusFollowTheCommandHistorySetting)
{
    struct Case {
        const char* what;
        const char* history;
        bool removeRegistrationList;
        std::vector<std::wstring> menuFiles;
    };
    // With the history setting at 2, the registration list decides: its rows with a menu file give
    // one menu each, in this order. Only when the list is gone does the single right-click menu
    // take their place.
    const Case cases[] = {
        {"zero: no default menu", "ｺﾏﾝﾄﾞ履歴=0\n", false, {}},
        {"missing reads as zero", "", false, {}},
        {"one menu per row with a menu file", "ｺﾏﾝﾄﾞ履歴=2\n", false,
         {L"C:\\kx\\Menu\\設備.mni", L"C:\\kx\\Menu\\電気.mni"}},
        {"no rows: the right-click menu", "ｺﾏﾝﾄﾞ履歴=2\n", true, {L"C:\\kx\\Menu\\右ｸﾘｯｸ.mni"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Has to come after SetUp, which lays the installation out anew, and before the shell
        // reads the list.
        if (c.removeRegistrationList)
            fs::remove(Installation() / "Menu" / "ｺﾏﾝﾄﾞ.mni");
        SetUpShellWith("", c.history);
        // The object menu is made whatever the history setting says, even when there are no
        // default menus.
        EXPECT_NE(Shell().objectMenu, nullptr);
        std::vector<std::wstring> files;
        for (const auto& menu : Shell().defaultMenus)
            files.push_back(menu->MenuFile());
        EXPECT_EQ(files, c.menuFiles);
    }
}

TEST_F(ShellTest, TheRightClickMenuKeepsItsRowsAndAnswersTheHost)
{
    // Removing the registration list brings up the right-click menu, whose rows are checked here.
    fs::remove(Installation() / "Menu" / "ｺﾏﾝﾄﾞ.mni");
    SetUpShellWith("", "ｺﾏﾝﾄﾞ履歴=1\n");
    ASSERT_EQ(Shell().defaultMenus.size(), 1u);
    // A short row is skipped; an empty caption is a separator.
    EXPECT_EQ(Captions(*Shell().defaultMenus[0]),
              (std::vector<std::wstring>{L"KX_DRAW_MANAGER|図面管理|", L"||",
                                         L"KX_ATTR_EDIT|属性編集|attr.ico"}));
    EXPECT_EQ(host::InvokeContextMenu({}, L"属性編集"), host::Status::Ok);
    // Shutting down must take the menu back from the host: the caption that was answered a moment
    // ago is then unknown.
    ShutDownShell();
    EXPECT_EQ(host::InvokeContextMenu({}, L"属性編集"), host::Status::KeyNotFound);
}

TEST_F(ShellTest, WatchedCommandListsFollowTheTableAndTheJointOption)
{
    struct Case {
        const char* joint;
        host::StringList shapeEdit;
    };
    // An entry counts only when its comma is not the first character of the value. In
    // ",EX10D,10RI6" the second entry starts at index 6 and adds TRIM, while the first, at 0, adds
    // nothing. In "ON,EX10D" the comma is at index 2, so EXTEND is added.
    const Case cases[] = {
        {"", {L"STRETCH"}},
        {"AcadComJoint=,EX10D,10RI6\n", {L"STRETCH", L"TRIM"}},  // ,EX10D at 0 does not count
        {"AcadComJoint=ON,EX10D\n", {L"STRETCH", L"EXTEND"}},
        {"AcadComJoint=ON,EX10D,10RI6\n", {L"STRETCH", L"EXTEND", L"TRIM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint);
        TearDown();
        SetUp();
        SetUpShellWith("", c.joint);
        ASSERT_NE(Shell().editorReactor, nullptr);
        // The joint option must leave this list alone, so the same names are expected in every
        // case.
        EXPECT_EQ(Shell().editorReactor->copyLikeCommands,
                  (host::StringList{L"PASTECLIP", L"KX_KIKI_COPY", L"COPYCLIP", L"COPY",
                                    L"DROPGEOM", L"ARRAY", L"MIRROR", L"ROTATE"}));
        EXPECT_EQ(Shell().editorReactor->shapeEditCommands, c.shapeEdit);
        EXPECT_TRUE(Shell().editorReactor->enabled);
    }
}

TEST_F(ShellTest, TheFastRouteSettingReadsTheSideDatabaseFromTheTemplate)
{
    SetUpShellWith("高速経路=On\n", "");
    ASSERT_NE(tarvo::SideDatabase(), nullptr);
    {
        auto layers = host::OpenForRead<host::LayerTable>(tarvo::SideDatabase()->LayerTableId());
        ASSERT_TRUE(layers);
        EXPECT_TRUE(layers->Has(L"SIDE_DATABASE"));
    }
    EXPECT_TRUE(drawingLoadEnabled);
    EXPECT_NE(Shell().entityReactor, nullptr);
    EXPECT_NE(Shell().replaceReactor, nullptr);
    EXPECT_FALSE(Shell().attributeParameterRows.empty());

    // Starts afresh for the other value; a side database that outlived the rebuild would make the
    // last check fail.
    TearDown();
    SetUp();
    SetUpShellWith("高速経路=OFF\n", "");
    EXPECT_EQ(tarvo::SideDatabase(), nullptr);
}

TEST_F(ShellTest, ADrawingLoadBuildsOneRecordAndAttachesTheDatabaseReactor)
{
    SetUpShellWith("", "");
    host::Document& plan = Open("program_blocks.dxf");
    OnDrawingLoaded();
    ASSERT_EQ(KxceComn_FindDocSelData(&plan), 0);
    EXPECT_EQ(CurrentSelectionData()->params.size(), 2u);
    ASSERT_NE(Shell().databaseReactor, nullptr);
    // Kept only to compare addresses: the shell owns the reactor, and a second load must not
    // replace it.
    CKXDatabaseReactor* reactor = Shell().databaseReactor.get();
    OnDrawingLoaded();  // the same document again: no second record, the same reactor
    EXPECT_EQ(SelectionDataList().size(), 1u);
    EXPECT_EQ(Shell().databaseReactor.get(), reactor);

    // The reactor keeps the record in step: 3B gains a link, 39 is erased.
    const auto idOf = [&](const wchar_t* handle) {
        return *plan.GetDatabase().IdFromHandle(*host::Handle::FromText(handle));
    };
    // The list goes from two entries to three and back to two: 39 and 3D, then 3B at the end once
    // it has a link, then 39 out. That leaves 3D before 3B.
    ASSERT_EQ(hostutil::WriteXDataStrings(idOf(L"3B"), L"KX_LINK", {L"1"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(host::OpenForWrite(idOf(L"39"))->Erase(), host::Status::Ok);
    std::vector<std::wstring> listed;
    for (const SSGetParam& param : CurrentSelectionData()->params)
        listed.push_back(param.handle);
    EXPECT_EQ(listed, (std::vector<std::wstring>{L"3D", L"3B"}));

    Open("isometric.dxf");  // left alone: no record
    OnDrawingLoaded();
    EXPECT_EQ(SelectionDataList().size(), 1u);

    // The unload is called while its document is still open, so the count includes the one being
    // left. With two open the reactor stays; after one is closed, the next call releases it.
    OnDrawingUnloaded();  // two documents open: the reactor stays
    EXPECT_NE(Shell().databaseReactor, nullptr);
    ASSERT_EQ(host::DocumentManager::Get().Close(*host::DocumentManager::Get().Current(), true),
              host::Status::Ok);
    OnDrawingUnloaded();  // the last one
    EXPECT_EQ(Shell().databaseReactor, nullptr);
}

TEST_F(ShellTest, ALoadWithTheSwitchOffOnlyTurnsItOnAgain)
{
    SetUpShellWith("", "");
    // Set after the shell set-up, which leaves the switch on.
    drawingLoadEnabled = false;
    host::Document& plan = Open("program_blocks.dxf");
    OnDrawingLoaded();
    EXPECT_EQ(KxceComn_FindDocSelData(&plan), 0);
    // The drawing holds program parts, so without the switch a load would have attached the
    // reactor. The switch is on again afterwards, so it holds back one load only.
    EXPECT_EQ(Shell().databaseReactor, nullptr);
    EXPECT_TRUE(drawingLoadEnabled);
}

TEST_F(ShellTest, TheSetUpCommandIsQueuedAsAnExpressionOrSentForAShortName)
{
    SetUpShellWith("", "");
    host::Document& plan = Open("program_blocks.dxf");
    OnDrawingLoaded();  // QZMEAEEEE2017.ini: release 2017
    EXPECT_EQ(host::QueuedExpressions(plan),
              (std::vector<std::wstring>{L"(command \"KX_MAIN_AWAKU\")"}));
    EXPECT_FALSE(plan.HasPendingStrings());

    Settings().settingsFile = L"kxkk.ini";  // too short for a release year
    // The same settings under the short name, so that the name is all that differs from the first
    // load.
    fs::copy_file(Root() / "Windows" / "QZMEAEEEE2017.ini", Root() / "Windows" / "kxkk.ini");
    // The same drawing opened again is a document with queues of its own, so the expression queued
    // for the first one does not count here.
    host::Document& second = Open("program_blocks.dxf");
    OnDrawingLoaded();
    EXPECT_TRUE(host::QueuedExpressions(second).empty());
    EXPECT_TRUE(second.HasPendingStrings());
}

TEST_F(ShellTest, LayerInitHandsTheScriptPathOverAsOneAnswer)
{
    SetUpShellWith("", "");
    host::Document& plan = Open("program_blocks.dxf");
    // OnDrawingLoaded is not called in this test, so the set-up command is not queued and the
    // script call stands alone.
    LayerInit();
    // The expression form shows the answer with its backslashes escaped.
    const std::wstring expected = L"(command \"_script\" \"C:\\\\kx\\\\System\\\\LayerInit.scr\")";
    EXPECT_EQ(host::QueuedExpressions(plan), (std::vector<std::wstring>{expected}));
    fs::remove(SystemDir() / "LayerInit.scr");
    LayerInit();  // no script: nothing more is queued
    EXPECT_EQ(host::QueuedExpressions(plan).size(), 1u);
}

TEST_F(ShellTest, TheSetUpCommandRegistersDoubleClickEditingOnlyWhenAutoCommandIsOn)
{
    struct Case {
        const char* option;
        bool registered;
    };
    // The value is compared with its case: only ON registers the handlers, while on counts like a
    // missing setting.
    const Case cases[] = {{"自動ｺﾏﾝﾄﾞ=ON\n", true}, {"自動ｺﾏﾝﾄﾞ=on\n", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        TearDown();
        SetUp();
        SetUpShellWith("", c.option);
        host::Transcript::Get().Clear();
        MainAwaku();
        MainAwaku();  // a second drawing: the objects are made once
        EXPECT_EQ(Shell().dimensionDoubleClick != nullptr, c.registered);
        EXPECT_EQ(Shell().filterDoubleClick != nullptr, c.registered);
        // Asks the dimension type itself which double-click handler it has, to show that the
        // object was registered and not only made.
        const host::TypedObject* extension =
            host::Dimension::Type().QueryExtension(host::DoubleClickHandler::Type());
        // Without registration both pointers are null and would compare equal, so the extra null
        // test is what makes that case read as false.
        EXPECT_EQ(extension == Shell().dimensionDoubleClick.get() && extension != nullptr,
                  c.registered);
        EXPECT_FALSE(DrawingSetupState().firstRun) << "the first set-up clears the flag";
        // The extension hangs on the Dimension type, which lives on after the shell; left there,
        // it would point to a handler the shell no longer keeps.
        ShutDownShell();  // the unload takes the extension back
        EXPECT_EQ(host::Dimension::Type().QueryExtension(host::DoubleClickHandler::Type()),
                  nullptr);
    }
}

TEST(ReleaseYear, ComesFromFixedPositionsOfTheSettingsFileName)
{
    // The year is read from index 9, after the nine letters QZMEAEEEE. In QZKXXXXX2009.ini the
    // digits begin at index 8, so reading starts at 009 and gives 9. The eight characters of
    // kxkk.ini end before that index, which gives 0.
    EXPECT_EQ(ReleaseYearOf(L"QZMEAEEEE2017.ini"), 2017);
    EXPECT_EQ(ReleaseYearOf(L"QZKXXXXX2009.ini"), 9);  // one letter short: ".ini" is not a number
    EXPECT_EQ(ReleaseYearOf(L"kxkk.ini"), 0);
}

}  // namespace
}  // namespace tarvo::testing
