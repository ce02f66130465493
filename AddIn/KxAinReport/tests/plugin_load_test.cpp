// KxAinReport.arx loaded into this process as the host loads a plug-in: the refusal without the
// main plug-in or its settings-file query, the eight commands of group KXADDIN with their flag,
// the unload that takes back only those, and the choice of the language module.
#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/language.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/dialog.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::CommandFlags;

using UseSettingsFn = void (*)(const wchar_t*);

// The tests load a stub main plug-in first, point it at a main.ini in the test's own output
// folder, then load KxAinReport.arx and read its effect from the command stack, the transcript and
// the modeless dialogs. The two language tests skip the plug-in loader: they set the settings path
// in the add-in's state themselves and call ChooseLanguage directly. Modules, commands,
// transcript, UI language and add-in state belong to the process and outlive a test, so TearDown
// puts back what a test may have changed. The names below are the global command names that
// ReportCommandsRegistered looks up.
constexpr const wchar_t* kEightCommands[] = {
    L"KX_AIN_REPORT_PARTSCHECK",      L"KX_AIN_REPORT_INFOCHECK", L"KX_AIN_REPORT_AREA",
    L"KX_AIN_REPORT_AREA_CREATE",     L"KX_AIN_REPORT_AREA_PROCOFAREA",
    L"KX_AIN_REPORT_REPORT",          L"KX_AIN_REPORT_AUTOAREA",  L"KX_AIN_REPORT_AUTOAREA_GO",
};

class ReportPlugInTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The folder carries the test's name, so tests do not share a settings file, and what an
        // earlier run left there is removed first.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "plugin" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // Every test starts with an empty LCID; the language tests overwrite the file with their
        // own value.
        WriteSettings("");
    }
    void TearDown() override
    {
        // The plug-in goes before the stub it was loaded after. A test may have unloaded it
        // already or been refused it, hence the search first.
        if (host::FindPlugIn(L"KxAinReport.arx"))
            (void)host::UnloadPlugIn(L"KxAinReport.arx");
        // The handle is empty where no stub was loaded or where the test unloaded it itself.
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        kxreport::ResetProcessState();
        host::SetUiLanguageId(std::nullopt);
        DocumentFixture::TearDown();
    }
    // Replaces the whole file, so the system folder is written again with each LCID. The stream is
    // a temporary: it is closed at the end of the statement, and the file is complete before
    // anything reads it.
    void WriteSettings(const std::string& lcid)
    {
        std::ofstream(m_root / "main.ini")
            << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "System").string() << "\n[LANGUAGE]\nLCID=" << lcid
            << "\n";
    }
    // A failed ASSERT here leaves this helper only, not the calling test; m_stub then stays empty.
    void LoadStub(const char* path)
    {
        auto stub = host::LoadModule(path);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        // A stub without this export is still accepted; it just gets no settings path.
        if (const auto use = host::FindExportAs<UseSettingsFn>(m_stub, "MainStubUseSettings"))
            use(host::PathToText(m_root / "main.ini").c_str());
    }
    // Gives 0 to 8; the tests use it to show that none of the names is left or was ever added.
    std::size_t ReportCommandsRegistered() const
    {
        std::size_t count = 0;
        for (const wchar_t* name : kEightCommands)
            count += host::CommandStack::Get().Find(name) != nullptr ? 1 : 0;
        return count;
    }
    fs::path m_root;
    host::ModuleHandle m_stub;
};

TEST_F(ReportPlugInTest, WithoutTheMainPlugInOrItsSettingsQueryTheLoadIsRefusedAndNothingRegistered)
{
    struct Case {
        const char* name;
        const char* stub;  // null: no Tarvo.arx at all
    } cases[] = {{"no main plug-in", nullptr}, {"no KXAddinGetIniFile", KX_BARE_STUB_PATH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stub != nullptr)
            LoadStub(c.stub);
        // The load must fail with the status Refused, not just any error, and without a message
        // box to the user.
        const auto loaded = host::LoadPlugIn(KX_AINREPORT_MODULE_PATH);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().status, host::Status::Refused);
        EXPECT_EQ(ReportCommandsRegistered(), 0u);
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
        if (m_stub) {
            (void)host::UnloadModule(m_stub);
            // Cleared so that TearDown does not unload the same module a second time.
            m_stub = {};
        }
    }
}

TEST_F(ReportPlugInTest, EightCommandsInGroupKxAddInWithFlagTwoAndUnloadTakesBackOnlyThose)
{
    // Another add-in's command in the shared group.
    ASSERT_EQ(host::CommandStack::Get().Add(L"KXADDIN", L"KX_OTHER_ADDIN", L"KX_OTHER_ADDIN",
                                            CommandFlags::Modal, [] {}),
              host::Status::Ok);
    // The stub has to be there before the add-in, whose load is refused without a main plug-in.
    LoadStub(KX_MAIN_STUB_PATH);
    ASSERT_TRUE(host::LoadPlugIn(KX_AINREPORT_MODULE_PATH));
    for (const wchar_t* name : kEightCommands) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXADDIN");
        EXPECT_EQ(spec->flags, CommandFlags::UsePickSet);
        // Pins the number as well as the enumerator, so a renumbered enum would be noticed here.
        EXPECT_EQ(static_cast<unsigned>(spec->flags), 2u);
        // Lookup must give the very same spec object as Find, not an equal one.
        EXPECT_EQ(host::CommandStack::Get().Lookup(name), spec) << "the local name is the global";
    }
    ASSERT_EQ(host::UnloadPlugIn(L"KxAinReport.arx"), host::Status::Ok);
    EXPECT_EQ(ReportCommandsRegistered(), 0u);
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_OTHER_ADDIN"), nullptr)
        << "the group's other commands stay";
    (void)host::CommandStack::Get().Remove(L"KXADDIN", L"KX_OTHER_ADDIN");
}

TEST_F(ReportPlugInTest, TheAreaCommandTwiceShowsOneDialog)
{
    LoadStub(KX_MAIN_STUB_PATH);
    ASSERT_TRUE(host::LoadPlugIn(KX_AINREPORT_MODULE_PATH));
    // Counts by title and visibility: a dialog that is still listed but hidden counts as 0. The
    // list is walked anew at each call, so the same lambda serves before and after the unload.
    const auto areaDialogs = [] {
        int shown = 0;
        for (host::Dialog* dialog : host::ModelessDialogs())
            shown += dialog->Handle().Text() == L"エリア設定" && dialog->Handle().IsVisible() ? 1 : 0;
        return shown;
    };
    // The first pass opens the dialog. The second must find it again: a second dialog would make
    // the count 2, and a toggled one 0.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        (void)host::RunCommand(L"KX_AIN_REPORT_AREA");
        (void)host::RunCommandPromptUntilIdle();
        EXPECT_EQ(areaDialogs(), 1);
    }
    ASSERT_EQ(host::UnloadPlugIn(L"KxAinReport.arx"), host::Status::Ok);
    EXPECT_EQ(areaDialogs(), 0) << "the dialog goes with the add-in";
}

TEST_F(ReportPlugInTest, JapaneseAndZeroLoadNoLanguageModuleAndPrintNothing)
{
    host::SetUiLanguageId(1033);  // an empty LCID would take it
    for (const char* lcid : {"1041", "0"}) {
        SCOPED_TRACE(lcid);
        WriteSettings(lcid);
        // Emptied for each value, so that a line printed for 1041 is not blamed on 0.
        host::Transcript::Get().Clear();
        // The reset comes before the path is set; in the other order it could take the path away
        // again.
        kxreport::ResetProcessState();
        kxreport::AddInState().mainSettingsFile = host::PathToText(m_root / "main.ini");
        kxreport::ChooseLanguage();
        EXPECT_FALSE(kxaddin::HasLanguageModule());
        EXPECT_TRUE(host::Transcript::Get().Lines().empty()) << host::ToUtf8(host::Transcript::Get().Text());
    }
}

TEST_F(ReportPlugInTest, AMissingLanguageFolderPrintsOneLineWithItsPathAndKeepsTheOwnTexts)
{
    WriteSettings("4242");
    host::Transcript::Get().Clear();
    kxreport::AddInState().mainSettingsFile = host::PathToText(m_root / "main.ini");
    kxreport::ChooseLanguage();
    // The wanted id is kept even though no module could be loaded for it.
    EXPECT_EQ(kxaddin::LanguageId(), 4242);
    EXPECT_FALSE(kxaddin::HasLanguageModule());
    const std::wstring text = host::Transcript::Get().Text();
    // Built with the host's own path function from this module's file name, so the test holds
    // wherever the build puts the binary.
    const std::wstring expectedPath =
        host::FromUtf8(host::LanguageModulePath(host::ModuleFileName(host::ThisModule()), 4242).native());
    EXPECT_NE(text.find(L"ERROR:Resource dll load failed."), std::wstring::npos) << host::ToUtf8(text);
    EXPECT_NE(text.find(L"path = " + expectedPath), std::wstring::npos) << host::ToUtf8(text);
    EXPECT_NE(expectedPath.find(L"/4242/"), std::wstring::npos);
    // Searches again from one past the first hit; npos means that there is no second one.
    EXPECT_EQ(text.find(L"ERROR", text.find(L"ERROR") + 1), std::wstring::npos) << "one line only";
    // The text comes back with its %s unfilled, as the add-in's own template.
    EXPECT_EQ(kxreport::LoadText(kxreport::res::kLayerLocked),
              L"画層 %s がﾛｯｸされています、確認してください。");
}

}  // namespace
