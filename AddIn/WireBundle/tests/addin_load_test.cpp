// WireBundle.arx and OWireBundle.arx loaded into the test program as the host loads them: refused
// without Tarvo.arx or its settings-file query, their commands in table order beside the real
// Tarvo.arx, the general build's language choice and menu record, the customer's typed check
// and recovery, and the unload taking back each command.
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/transcript.h"
#include "host/ui/windows.h"

namespace {

namespace fs = std::filesystem;
using wirebundle_test::WireBundleFixture;

// Order matters in both lists: they are compared as whole vectors with what each module
// registered.
const std::vector<std::wstring> kGeneralCommands = {
    L"KX_WIREBUNDLE", L"KXMW_SETATT", L"KXMW_GETATT", L"KXMW_NOTE", L"KXMW_WIRELOCATE"};
const std::vector<std::wstring> kCustomerCommands = {L"KX_OWIREBUNDLE",
                                                     L"KX_OWIREBUNDLE_AUTOSET",
                                                     L"KX_OWIREBUNDLE_MANUALSET",
                                                     L"KX_OWIREBUNDLE_DRAWNOTE",
                                                     L"KX_OWIREBUNDLE_LOCATE",
                                                     L"KX_OWIREBUNDLE_CHECKATT",
                                                     L"KX_OWIREBUNDLE_RECOVERCOLOR",
                                                     L"KX_OWIREBUNDLE_LIST"};

// Keeps the handles of the modules that stand in for the main plug-in, so that each test can
// choose what the add-ins find when they load.
class AddInLoad : public WireBundleFixture {
protected:
    void TearDown() override
    {
        WireBundleFixture::TearDown();
        for (host::ModuleHandle module : m_modules)
            (void)host::UnloadModule(module);
    }
    // Loads a stand-in of Tarvo.arx from the test build.
    void LoadPartialMain(const char* path)
    {
        auto module = host::LoadModule(path);
        ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
        m_modules.push_back(*module);
    }
    // True as soon as one name is found, so a false answer proves that the whole list is absent.
    static bool AnyRegistered(const std::vector<std::wstring>& names)
    {
        for (const std::wstring& name : names)
            if (host::CommandStack::Get().Find(name) != nullptr)
                return true;
        return false;
    }
    static fs::path Module(const char* name) { return kxaddin_test::AddInModule(name); }

    std::vector<host::ModuleHandle> m_modules;
};

// Tries both builds against each incomplete environment and expects a failed load, an empty
// transcript and no command left behind.
TEST_F(AddInLoad, WithoutTheMainPlugInOrItsSettingsQueryTheLoadIsRefused)
{
    struct Case {
        const char* what;
        const char* main;  // null: no Tarvo.arx
    };
    const Case cases[] = {{"no Tarvo.arx", nullptr},
                          {"no KXAddinGetIniFile", KX_TARVO_WITHOUT_INI_PATH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.main != nullptr)
            LoadPartialMain(c.main);
        for (const char* addIn : {"WireBundle", "OWireBundle"}) {
            SCOPED_TRACE(addIn);
            // Cleared before each load, so that the silence checked below belongs to this add-in
            // alone.
            host::Transcript::Get().Clear();
            EXPECT_FALSE(LoadAddIn(Module(addIn))) << "the entry answers 3";
            EXPECT_TRUE(host::Transcript::Get().Text().empty()) << "refused silently";
        }
        EXPECT_FALSE(AnyRegistered(kGeneralCommands));
        EXPECT_FALSE(AnyRegistered(kCustomerCommands));
    }
}

// Loads both builds together, then unloads them one at a time to show that each takes back its own
// commands and leaves the other's alone.
TEST_F(AddInLoad, BesideTarvoEachBuildRegistersItsCommandsInTableOrder)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(Module("WireBundle")));
    ASSERT_TRUE(LoadAddIn(Module("OWireBundle")));
    EXPECT_EQ(kxaddin_test::CommandsOfModule("WireBundle"), kGeneralCommands);
    EXPECT_EQ(kxaddin_test::CommandsOfModule("OWireBundle"), kCustomerCommands);
    // The host's flags are expected to be the translation of table value 3, not the bare number.
    EXPECT_EQ(host::CommandStack::Get().Find(L"KXMW_SETATT")->flags, kxaddin::HostFlagsOf(3));
    ASSERT_EQ(host::UnloadPlugIn(L"WireBundle.arx"), host::Status::Ok);
    EXPECT_FALSE(AnyRegistered(kGeneralCommands));
    EXPECT_EQ(kxaddin_test::CommandsOfModule("OWireBundle"), kCustomerCommands)
        << "the other build keeps its commands";
    ASSERT_EQ(host::UnloadPlugIn(L"OWireBundle.arx"), host::Status::Ok);
    EXPECT_FALSE(AnyRegistered(kCustomerCommands));
}

// Runs the load once per language setting. 1041, 0 and an empty value load without the error; 1033
// prints it together with the path that was tried.
TEST_F(AddInLoad, TheGeneralBuildChoosesItsOwnTextsOrTellsTheLanguageModuleItTried)
{
    LoadTarvo();
    struct Case {
        const wchar_t* lcid;
        bool message;
    };
    for (const Case& c :
         {Case{L"1041", false}, Case{L"0", false}, Case{L"", false}, Case{L"1033", true}}) {
        SCOPED_TRACE(host::ToUtf8(c.lcid));
        // Written before the load, because the language is chosen while the add-in loads.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", c.lcid));
        host::Transcript::Get().Clear();
        // The add-in is loaded from a copy, and the expected path is built from that copy's
        // folder: its subfolder 1033, then WireBundle.dll.
        const fs::path copy = CopyOfAddIn("WireBundle", false);
        ASSERT_TRUE(LoadAddIn(copy));
        const std::wstring printed = host::Transcript::Get().Text();
        EXPECT_EQ(printed.find(L"ERROR:Resource dll load failed.") != std::wstring::npos,
                  c.message);
        if (c.message)
            EXPECT_NE(
                printed.find(host::PathToText(copy.parent_path() / "1033" / "WireBundle.dll")),
                std::wstring::npos)
                << host::ToUtf8(printed);
        // Checked in each case, since a missing language module must not keep the commands from
        // being registered.
        EXPECT_EQ(kxaddin_test::CommandsOfModule("WireBundle"), kGeneralCommands);
        // Unloaded within the loop, so that the next setting meets a new load instead of a module
        // already present.
        ASSERT_EQ(host::UnloadPlugIn(L"WireBundle.arx"), host::Status::Ok);
    }
}

TEST_F(AddInLoad, TheMenuRecordGoesToTarvoOnlyWhenItTakesOne)
{
    auto recorder = host::LoadModule(KX_MENU_RECORDER_PATH);
    ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
    m_modules.push_back(*recorder);
    using LinesFn = const std::vector<std::wstring>* (*)();
    // The returned pointer leads into the recorder module, so it is used only while that module is
    // loaded.
    const auto lines = host::FindExportAs<LinesFn>(*recorder, "MenuRecorderLines");
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(LoadAddIn(Module("WireBundle")));
    ASSERT_TRUE(LoadAddIn(Module("OWireBundle")));
    // Both builds are loaded by now, so the single line also proves that the second added nothing.
    EXPECT_EQ(*lines(), (std::vector<std::wstring>{L"注記|複数配線|KX_WIREBUNDLE|7778"}))
        << "the customer build hands over none";
    // The add-ins go before the recorder, which plays the main plug-in they were loaded beside.
    ASSERT_EQ(host::UnloadPlugIn(L"WireBundle.arx"), host::Status::Ok);
    ASSERT_EQ(host::UnloadPlugIn(L"OWireBundle.arx"), host::Status::Ok);
    (void)host::UnloadModule(*recorder);
    // The recorder was unloaded by hand, so its handle is forgotten here; otherwise the teardown
    // would unload it a second time.
    m_modules.clear();

    LoadPartialMain(KX_TARVO_WITHOUT_MENU_PATH);
    host::Transcript::Get().Clear();
    ASSERT_TRUE(LoadAddIn(Module("WireBundle")));
    EXPECT_EQ(kxaddin_test::CommandsOfModule("WireBundle"), kGeneralCommands);
    // Lacking the menu entry is no error: the commands are there, and neither text nor a message
    // box appears.
    EXPECT_TRUE(host::Transcript::Get().Text().empty())
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

// Follows one piece through the typed commands: colour 6 becomes 0 when the check finds trunk
// number "-", and the recovery brings 6 back.
TEST_F(AddInLoad, TheCustomersTypedCheckMarksWithColourZeroAndTheRecoveryRestores)
{
    LoadTarvo();
    ASSERT_TRUE(LoadAddIn(Module("OWireBundle")));
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, wirebundle_test::WiringItems(L"-"));
    SetColor(piece, 6);
    const std::string checked = Run(L"KX_OWIREBUNDLE_CHECKATT");
    EXPECT_EQ(ColorOf(piece), 0);
    EXPECT_NE(checked.find("幹線番号が設定されていない要素が見つかりました."), std::string::npos)
        << checked;
    (void)Run(L"KX_OWIREBUNDLE_RECOVERCOLOR");
    EXPECT_EQ(ColorOf(piece), 6);
    // The list command must run before the palette is opened, as its error is expected only while
    // no pattern editor exists.
    const std::string listed = Run(L"KX_OWIREBUNDLE_LIST");
    EXPECT_NE(listed.find("ERROR:設定ﾃﾞｰﾀが取得出来ません。"), std::string::npos)
        << "no pattern editor open: " << listed;
    const std::string opened = Run(L"KX_OWIREBUNDLE");
    EXPECT_EQ(opened.find("ERROR"), std::string::npos) << opened;
    EXPECT_FALSE(host::FindTopWindow(L"", L"複数配線").IsNull()) << "the palette set is up";
}

}  // namespace
