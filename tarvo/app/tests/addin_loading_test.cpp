// The add-in lists of the program folder and of its Addin folder, with small test add-ins copied
// under the names the rows give: which rows load, when, in what order, the LISP rows queued as
// loads and the object modules recognised by name.
#include "tarvo/app/setup/addin_loading.h"

#include "tarvo/common/addin_paths.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/current_folder.h"
#include "host/editor/document.h"
#include "host/editor/expressions.h"
#include "host/editor/plugin.h"
#include "host/ui/status_progress.h"

#include <vector>

namespace tarvo::testing {
namespace {

using Lines = std::vector<std::wstring>;

// Every name a test add-in is copied under, so that each test unloads what it loaded.
constexpr const wchar_t* kModuleNames[] = {
    L"View3dTest.arx", L"Second.Arx",           L"Absolute.arx",        L"After.arx",
    L"Twin.arx",       L"ZLMXobjectDefine.dbx", L"ZLMXobjectProps.dbx", L"KXCustomOBJ.dbx"};

// Installation() stands for C:\kx, so a file put in Program() is the one the tests expect as
// C:\kx\Program\name. Each test gets the folder tree, a changed current folder and an open
// document from SetUp.
class AddinLoadingTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // Taken before SetUp changes the folder, because TearDown puts this value back.
        m_folder = host::CurrentFolder();
        UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program");
        // Neither this copy nor AddIn may overwrite: both throw when the target file exists, so a
        // module name found in the test data as well would fail the set-up.
        fs::copy(TestData() / "addins" / "Program", Program(), fs::copy_options::recursive);
        for (const char* name : {"View3dTest.arx", "Second.Arx", "After.arx",
                                 "ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"})
            AddIn(Program() / name);
        // Outside the program folder but still under the installation, for the rows that give a
        // full path with a drive.
        AddIn(Installation() / "Other" / "Absolute.arx");
        AddIn(Program() / "Addin" / "Twin.arx");
        AddIn(Installation() / "Cwd" / "Twin.arx");
        WriteBytes(Program() / "Readme.txt", "not a module\n");
        WriteBytes(Program() / "Start.lsp", "(princ)\n");
        WriteBytes(Program() / "Addin" / "Tools" / "Draw.lsp", "(princ)\n");
        // The quotes in this file name would end the string of a (load "...") expression early.
        WriteBytes(Program() / "Addin" / "Tools" / "Say\"Hi\".lsp", "(princ)\n");
        // "Twin.arx" is there beside the Addin list and in the current folder.
        ASSERT_TRUE(host::SetCurrentFolder(host::PathToText(Installation() / "Cwd")));
        // The first test reads the queued LISP expressions from the current document and
        // dereferences it unchecked, so one must be open.
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        // Results are ignored because a test may load just some of these names, or none. A module
        // loaded under a name missing from kModuleNames would stay loaded for the next test.
        for (const wchar_t* name : kModuleNames)
            (void)host::UnloadPlugIn(name);
        (void)host::SetCurrentFolder(m_folder);
        TarvoTest::TearDown();
    }

public:
    fs::path Program() const { return Installation() / "Program"; }
    // Copies the same binary under each name, so the tests can tell add-ins apart by name alone.
    static void AddIn(const fs::path& as)
    {
        fs::create_directories(as.parent_path());
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, as);
    }
    // Gives the loads in transcript order since the last Clear(): "add-in loaded: Twin.arx" yields
    // "Twin.arx", the prefix being 15 characters long.
    static Lines Loaded()
    {
        Lines loaded;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.rfind(L"add-in loaded: ", 0) == 0)
                loaded.push_back(line.substr(15));
        return loaded;
    }
    // Compares whole lines, so the expected text must be complete, unlike the substring searches
    // of the later tests.
    static bool TranscriptHas(const std::wstring& line)
    {
        const Lines& lines = host::Transcript::Get().Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

private:
    std::wstring m_folder;
};

TEST_F(AddinLoadingTest, BothListsLoadObjectModulesAtOnceQueueLispAndCollectAddInsInOrder)
{
    // The order of these two calls shows in the results: the program folder's entries come before
    // those of its Addin folder.
    ReadAddinList(FolderAddinList()->c_str());
    ReadAddinList(SubfolderAddinList()->c_str());

    // Object modules load while the lists are read; add-ins wait for the menu palette.
    EXPECT_EQ(Loaded(),
              (Lines{L"ZLMXobjectDefine.dbx", L"ZLMXobjectProps.dbx", L"KXCustomOBJ.dbx"}));
    // Absolute.arx stands twice because a module named by both lists is not merged while reading;
    // LoadAddinModules deals with the repeat. Twin.arx resolves to the copy beside its list, not
    // to the one in the current folder.
    EXPECT_EQ(DrawingSetupState().addinModules,
              (Lines{L"C:\\kx\\Program\\View3dTest.arx", L"C:\\kx\\Program\\Second.Arx",
                     L"C:\\kx\\Other\\Absolute.arx", L"C:\\kx\\Program\\Addin\\Twin.arx",
                     L"C:\\kx\\Other\\Absolute.arx"}));
    // The paths are written with forward slashes, since a backslash starts an escape inside a LISP
    // string.
    EXPECT_EQ(host::QueuedExpressions(*host::DocumentManager::Get().Current()),
              (Lines{L"(load \"C:/kx/Program/Start.lsp\")",
                     L"(load \"C:/kx/Program/Addin/Tools/Draw.lsp\")"}));
    EXPECT_TRUE(
        TranscriptHas(L"C:/kx/Program/Addin/Tools/Say\"Hi\".lsp: a path holding a quote "
                      L"or a line end is not loaded."));

    const ObjectModules& modules = ListedObjectModules();
    EXPECT_EQ(modules.objectDefine, L"C:\\kx\\Program\\ZLMXobjectDefine.dbx");
    EXPECT_EQ(modules.objectProps, L"C:\\kx\\Program\\ZLMXobjectProps.dbx");
    EXPECT_EQ(modules.customObject, L"C:\\kx\\Program\\KXCustomOBJ.dbx");
    // Checked first, as two empty handles could compare equal on the next line.
    ASSERT_TRUE(modules.customObjectModule);
    EXPECT_EQ(modules.customObjectModule, host::FindLoadedModule(L"KXCustomOBJ.dbx"));

    // Without this, Loaded() would still report the three object modules from the reading step.
    host::Transcript::Get().Clear();
    LoadAddinModules();

    // The add-in both lists name loads once; the meter counts every entry.
    EXPECT_EQ(Loaded(), (Lines{L"View3dTest.arx", L"Second.Arx", L"Absolute.arx", L"Twin.arx"}));
    // Five collected entries, the repeated Absolute.arx included, give the range 0..5 although
    // four modules load.
    EXPECT_TRUE(TranscriptHas(L"progress \"ｱﾌﾟﾘｹｰｼｮﾝﾛｰﾄﾞ中...\" 0..5"));
    EXPECT_TRUE(TranscriptHas(L"progress \"ｱﾌﾟﾘｹｰｼｮﾝﾛｰﾄﾞ中...\" ended at 4"));
    EXPECT_FALSE(host::StatusProgress().IsShown());
    // Loading uses the collected list up, which is why the second call below has nothing to do.
    EXPECT_TRUE(DrawingSetupState().addinModules.empty());
    // After.arx lies in the program folder but was not collected above; being there is not enough
    // to be loaded.
    EXPECT_FALSE(host::FindPlugIn(L"After.arx"));

    // An empty list shows no meter.
    host::Transcript::Get().Clear();
    LoadAddinModules();
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());
}

// Rows that would leave the host root ("..", absolute without a drive) are refused, naming the
// list, the line and the field; a row listed again is acted on once.
TEST_F(AddinLoadingTest, PathsOutsideTheRootAreRefusedAndARepeatedRowCountsOnce)
{
    // The file really exists where "..\..\Outside.arx" leads from Program(), so the refusal cannot
    // be put down to a missing file.
    AddIn(Installation().parent_path() / "Outside.arx");
    const fs::path list = Program() / "Other.ain";
    WriteBytes(list, "Second.Arx\n..\\..\\Outside.arx\n/Outside.arx\n\\Outside.arx\n"
                     "Second.Arx\nSecond.Arx\n");
    host::Transcript::Get().Clear();
    ReadAddinList(host::PathToText(list).c_str());
    // The list's folder keeps the spelling it was passed in and is joined to the row with a slash.
    EXPECT_EQ(DrawingSetupState().addinModules, (Lines{host::PathToText(list.parent_path()) +
                                                       L"/Second.Arx"}));
    const Lines expected = {L":2: field 1 (module): \"..\\..\\Outside.arx\"",
                            L":3: field 1 (module): \"/Outside.arx\"",
                            L":4: field 1 (module): \"\\Outside.arx\""};
    Lines said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"Other.ain:") != std::wstring::npos)
            said.push_back(line);
    // Stops before the loop would index past either list, and also shows that the repeated rows 5
    // and 6 draw no message.
    ASSERT_EQ(said.size(), expected.size());
    for (std::size_t i = 0; i < said.size(); ++i)
        EXPECT_NE(said[i].find(L"Other.ain" + expected[i]), std::wstring::npos)
            << host::ToUtf8(said[i]);
    std::vector<std::wstring>().swap(DrawingSetupState().addinModules);
    fs::remove(Installation().parent_path() / "Outside.arx");
}

TEST_F(AddinLoadingTest, AListCutInsideItsLastRowLeavesThatRowAndSaysSo)
{
    const fs::path list = Program() / "Cut.ain";
    struct Case {
        const char* what;
        const char* text;
        Lines modules;  // below the list's folder
        bool said;
    };
    // After.arx exists, yet the third case drops it: with no line end, a whole name cannot be told
    // from the start of a longer one.
    const Case cases[] = {
        {"a whole list", "Second.Arx\nAfter.arx\n", {L"Second.Arx", L"After.arx"}, false},
        {"a list cut in its last row", "Second.Arx\nAft", {L"Second.Arx"}, true},
        {"a list cut after a whole name", "Second.Arx\nAfter.arx", {L"Second.Arx"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(list, c.text);
        // The third case expects the same message for the same list and line as the second, so the
        // record of warnings must not carry over.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        ReadAddinList(host::PathToText(list).c_str());
        Lines expected;
        for (const std::wstring& module : c.modules)
            expected.push_back(host::PathToText(list.parent_path()) + L"/" + module);
        EXPECT_EQ(DrawingSetupState().addinModules, expected);
        bool said = false;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            said = said || line.find(L"Cut.ain:2: the last line has no line end") != std::wstring::npos;
        EXPECT_EQ(said, c.said);
        // The collected modules outlive a reading, and the next case compares against its own rows
        // alone.
        std::vector<std::wstring>().swap(DrawingSetupState().addinModules);
    }
    kxcomn::ResetDataWarnings();
}

// A list that loads nothing, or a 3D row that would never refresh the model, is said once with
// the list's name; a sound list says nothing.
TEST_F(AddinLoadingTest, AListThatLoadsNothingOrA3DRowWithoutItsExportIsSaid)
{
    const fs::path list = Program() / "Said.ain";
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        const wchar_t* said;  // nullptr: nothing
    };
    const Case cases[] = {
        {"a sound list", "Second.Arx\nkx3dview.arx|KX3D|KX3D_AddModDel\n", nullptr},
        {"no list", nullptr, L"Said.ain: "},
        {"an empty list", "", L"Said.ain: the list names no add-in"},
        {"comments only", "# nothing\n", L"Said.ain: the list names no add-in"},
        {"a 3D row without its export", "kx3dview.arx|KX3D|KX3D_AddModDel\nkx3dview.arx|KX3DVIEW\n",
         L"Said.ain:2: the KX3DVIEW row names no export"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "no list" case needs the previous case's file gone; removing a file that is not
        // there is no error.
        fs::remove(list);
        if (c.text != nullptr)
            WriteBytes(list, c.text);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        ReadAddinList(host::PathToText(list).c_str());
        // Gathers every line naming the list, so any message at all fails the sound case.
        std::wstring said;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"Said.ain") != std::wstring::npos)
                said += line + L"\n";
        if (c.said == nullptr)
            EXPECT_TRUE(said.empty()) << host::ToUtf8(said);
        else
            EXPECT_NE(said.find(c.said), std::wstring::npos) << host::ToUtf8(said);
        std::vector<std::wstring>().swap(DrawingSetupState().addinModules);
    }
    fs::remove(list);
    kxcomn::ResetDataWarnings();
}

TEST_F(AddinLoadingTest, TheCustomObjectModuleIsKeptOnlyWhenAllThreeObjectModulesAreListed)
{
    // The second name differs in case from the file on disk: it is still recognised, and the
    // recorded path keeps the row's spelling while the load reports the file's own.
    WriteBytes(Program() / "Partial.ain", "KXCustomOBJ.dbx\nzlmxOBJECTdefine.DBX\n");
    ReadAddinList((host::PathToText(Program()) + L"/Missing.ain").c_str());
    ReadAddinList(L"C:\\kx\\Program\\Partial.ain");
    // A null list name must leave what Partial.ain recorded untouched, just as the missing list
    // before it must not stop the reading.
    ReadAddinList(nullptr);

    const ObjectModules& modules = ListedObjectModules();
    EXPECT_EQ(modules.customObject, L"C:\\kx\\Program\\KXCustomOBJ.dbx");
    EXPECT_EQ(modules.objectDefine, L"C:\\kx\\Program\\zlmxOBJECTdefine.DBX");
    EXPECT_TRUE(modules.objectProps.empty());
    // The custom object module did load, as the next check shows, but its handle is not kept while
    // objectProps is empty.
    EXPECT_FALSE(modules.customObjectModule);
    EXPECT_EQ(Loaded(), (Lines{L"KXCustomOBJ.dbx", L"ZLMXobjectDefine.dbx"}));
}

}  // namespace
}  // namespace tarvo::testing
