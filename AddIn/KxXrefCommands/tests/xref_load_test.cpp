// KxXrefCommands.arx loaded as the host loads it: refused silently without Tarvo.arx or its
// KXAddinGetIniFile, its seven commands with their flags in the shared group KXADDIN, and an
// unload that takes back its own commands and no other of the group.
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

namespace {

using kxxref_test::XrefFixture;

// Adds a count of the commands registered for the plug-in, so that the unload can be checked as a
// number as well as name by name.
class XrefLoad : public XrefFixture {
protected:
    static std::size_t XrefCommands()
    {
        return kxaddin_test::CommandsOfModule("KxXrefCommands").size();
    }
};

TEST_F(XrefLoad, RefusedSilentlyWithoutTarvoOrItsSettingsQuery)
{
    // Two passes: the null entry loads nothing beforehand, so the plug-in finds no main module at
    // all; the second entry loads the bare one first, so the module is present but the load must
    // still fail.
    for (const char* stub : {static_cast<const char*>(nullptr), KX_BARE_MAIN_PATH}) {
        SCOPED_TRACE(stub != nullptr ? stub : "no Tarvo.arx");
        // Each pass starts with an empty transcript; otherwise text left by an earlier step would
        // fail the check that nothing was printed.
        host::Transcript::Get().Clear();
        host::ModuleHandle module;
        if (stub != nullptr) {
            auto loaded = host::LoadModule(stub);
            ASSERT_TRUE(loaded);
            module = *loaded;
        }
        const auto loaded = host::LoadPlugIn(kxaddin_test::AddInModule("KxXrefCommands"));
        // These checks are EXPECT, not ASSERT, so that a failure still reaches the unload below
        // and the stub does not stay loaded for the next test.
        EXPECT_FALSE(loaded);
        EXPECT_EQ(host::FindPlugIn(L"KxXrefCommands.arx"), host::ModuleHandle{});
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_XREF_ENTCHANGE"), nullptr);
        EXPECT_EQ(Printed(), "") << "no message";
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
        if (module)
            (void)host::UnloadModule(module);
    }
}

TEST_F(XrefLoad, SevenCommandsWithTheirFlagsAndTheUnloadLeavesTheSharedGroup)
{
    LoadTarvo();
    // A foreign command goes into KXADDIN before the plug-in loads, so the group already exists
    // then and its survival can be tested after the unload.
    ASSERT_EQ(host::CommandStack::Get().Add(L"KXADDIN", L"KX_OTHER_ADDIN", L"KX_OTHER_ADDIN",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    ASSERT_TRUE(host::LoadPlugIn(kxaddin_test::AddInModule("KxXrefCommands")));
    struct Row {
        const wchar_t* name;
        host::CommandFlags flags;
    };
    // The order of the rows counts: their names are collected and compared as a sequence with the
    // module's commands, so a reordered table fails even when the names are the same.
    const Row rows[] = {
        {L"KX_XREFMARK", host::CommandFlags::UsePickSet},
        {L"KX_XREFATTACH", host::CommandFlags::UsePickSet},
        {L"KX_XREFLAYER", host::CommandFlags::UsePickSet},
        {L"KX_XREFGROUPLAYER", host::CommandFlags::UsePickSet},
        {L"KX_XREF_EXTRACT", host::CommandFlags::Modal},
        {L"KX_XREF_CREATENEW", host::CommandFlags::Session},
        {L"KX_XREF_ENTCHANGE", host::CommandFlags::Modal},
    };
    std::vector<std::wstring> names;
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(row.name);
        // ASSERT, since the next lines dereference spec.
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXADDIN");
        EXPECT_EQ(spec->flags, row.flags);
        EXPECT_TRUE(spec->localName.empty() || spec->localName == row.name);
        names.push_back(row.name);
    }
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KxXrefCommands"), names) << "in table order";

    (void)Run(L"KX_XREF_ENTCHANGE");
    // The outcome of the run is ignored; the check covers just the printed text, which must not
    // say that the command is not available.
    EXPECT_EQ(Printed().find("not available"), std::string::npos) << Printed();

    ASSERT_EQ(host::UnloadPlugIn(L"KxXrefCommands.arx"), host::Status::Ok);
    EXPECT_EQ(XrefCommands(), 0u);
    // Each name is looked up as well as counted, which shows that the command stack itself no
    // longer finds it.
    for (const Row& row : rows)
        EXPECT_EQ(host::CommandStack::Get().Find(row.name), nullptr) << host::ToUtf8(row.name);
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_OTHER_ADDIN"), nullptr)
        << "the shared group stays";
    (void)host::CommandStack::Get().Remove(L"KXADDIN", L"KX_OTHER_ADDIN");
}

}  // namespace
