// KxAinKikiNo.arx loaded as the host loads it: refused without Tarvo.arx or its
// KXAddinGetIniFile, its four commands in the shared group KXADDIN, the language module chosen
// from the main settings, and an unload that takes back its own commands and no other.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/modeless_dialogs.h"

namespace {

namespace fs = std::filesystem;

// The order matters: the names are compared as a list with the module's commands, so a command
// added or moved there has to be added or moved here too.
constexpr const wchar_t* kCommands[] = {L"KX_AIN_KIKINO", L"KX_AIN_KIKINO_SETSYMBOL",
                                        L"KX_AIN_KIKINO_GETATT", L"KX_AIN_KIKINO_SETATT"};

class KikiNoLoad : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        // A case that stops at a failed ASSERT can leave the add-in loaded; it is unloaded here,
        // before the base fixture takes down what it runs on. Cases that already unloaded it skip
        // this.
        if (host::FindPlugIn(L"KxAinKikiNo.arx"))
            (void)host::UnloadPlugIn(L"KxAinKikiNo.arx");
        FrameFixture::TearDown();
    }
    static fs::path Module() { return kxaddin_test::AddInModule("KxAinKikiNo"); }
};

TEST_F(KikiNoLoad, RefusedWithoutTarvoOrItsSettingsQueryAndLoadsAfterIt)
{
    // The first round has no main module at all, the second a stub in its place. Both must end in
    // a refused load with no command left registered.
    for (const char* stub : {static_cast<const char*>(nullptr), KX_BARE_MAIN_PATH}) {
        SCOPED_TRACE(stub != nullptr ? stub : "no Tarvo.arx");
        // Stays empty in the round without a stub, so the unload at the end of the loop body is
        // skipped.
        host::ModuleHandle module;
        if (stub != nullptr) {
            auto loaded = host::LoadModule(stub);
            ASSERT_TRUE(loaded);
            module = *loaded;
        }
        EXPECT_FALSE(host::LoadPlugIn(Module()));
        EXPECT_EQ(host::FindPlugIn(L"KxAinKikiNo.arx"), host::ModuleHandle{});
        for (const wchar_t* name : kCommands)
            EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
        // The stub has to go before the next step loads the real Tarvo.arx, so that the successful
        // load cannot be mixed up with the stub.
        if (module)
            (void)host::UnloadModule(module);
    }
    LoadTarvo();
    ASSERT_TRUE(host::LoadPlugIn(Module())) << "loads once Tarvo.arx is there";
    using MarkerFn = const wchar_t* (*)();
    // The export is looked up by name in the loaded module, so this also shows that the module
    // really is in the process after the load.
    const auto marker = host::FindLoadedExportAs<MarkerFn>(L"KxAinKikiNo.arx", "KxAddIn_$$6525dim");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(std::wstring(marker()), L"KX Add In Application");
}

TEST_F(KikiNoLoad, FourCommandsInTheSharedGroupAndTheUnloadTakesOnlyThem)
{
    LoadTarvo();
    // A command of another owner is put into the same group before the load. An unload that
    // removed the group as a whole, rather than its own four names, would take this one too and
    // fail the last check.
    ASSERT_EQ(host::CommandStack::Get().Add(L"KXADDIN", L"KX_OTHER_ADDIN", L"KX_OTHER_ADDIN",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    ASSERT_TRUE(host::LoadPlugIn(Module()));
    std::vector<std::wstring> names;
    for (const wchar_t* name : kCommands) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXADDIN");
        EXPECT_EQ(spec->flags, host::CommandFlags::UsePickSet);
        // The local name may be left empty or repeat the global one; both are accepted.
        EXPECT_TRUE(spec->localName.empty() || spec->localName == name);
        names.push_back(name);
    }
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KxAinKikiNo"), names) << "in table order";

    ASSERT_EQ(host::UnloadPlugIn(L"KxAinKikiNo.arx"), host::Status::Ok);
    for (const wchar_t* name : kCommands)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_OTHER_ADDIN"), nullptr) << "the group stays";
    (void)host::CommandStack::Get().Remove(L"KXADDIN", L"KX_OTHER_ADDIN");
}

TEST_F(KikiNoLoad, TheUnloadDestroysAnOpenPalette)
{
    LoadTarvo();
    ASSERT_TRUE(host::LoadPlugIn(Module()));
    const host::UiAction palette{.windowCaption = L"機器番号設定"};
    // Loading alone must not make the palette; the first command does.
    EXPECT_EQ(host::FindModelessDialog(palette), nullptr) << "no palette before a command";
    (void)Run(L"KX_AIN_KIKINO");
    EXPECT_NE(host::FindModelessDialog(palette), nullptr);
    (void)Run(L"KX_AIN_KIKINO");
    EXPECT_EQ(host::ModelessDialogs().size(), 1u) << "the second command fronts the same one";
    // The palette is still open at this point, so the unload itself has to destroy it: its code
    // leaves with the module.
    ASSERT_EQ(host::UnloadPlugIn(L"KxAinKikiNo.arx"), host::Status::Ok);
    EXPECT_EQ(host::FindModelessDialog(palette), nullptr);
}

TEST_F(KikiNoLoad, TheMainSettingsChooseTheLanguage)
{
    LoadTarvo();
    struct Case {
        const wchar_t* lcid;
        bool errorLine;  // no 1033 folder beside the add-in: its own texts after the error line
    };
    // Japanese, zero, non-numeric and empty settings all load without the error line; only 1033
    // sends the add-in looking for a language folder.
    const Case cases[] = {{L"1041", false}, {L"0", false}, {L"abc", false}, {L"", false},
                          {L"1033", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("LCID \"" + host::ToUtf8(c.lcid) + "\"");
        // Each round starts from a fresh copy of the add-in, which the unload at the end of the
        // round before makes possible.
        fs::remove_all(Folder() / "addin");
        const fs::path module = CopyOfAddIn("KxAinKikiNo", false);
        // The setting is written before the load because the language is chosen while the add-in
        // loads.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", c.lcid));
        // Without this the error line of an earlier round would still be found and count for this
        // one.
        host::Transcript::Get().Clear();
        ASSERT_TRUE(host::LoadPlugIn(module));
        const std::string error = "ERROR:Resource dll load failed.\n path = " +
                                  (module.parent_path() / "1033" / "KxAinKikiNo.dll").string() +
                                  "\n";
        // Checked both ways: the line must appear for 1033 and must be absent for the others.
        EXPECT_EQ(Printed().find(error) != std::string::npos, c.errorLine) << Printed();
        EXPECT_FALSE(host::FindLoadedModule(L"KxAinKikiNo.dll"));
        ASSERT_EQ(host::UnloadPlugIn(L"KxAinKikiNo.arx"), host::Status::Ok);
    }
}

}  // namespace
