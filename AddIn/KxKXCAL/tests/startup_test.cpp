// KxKXCAL.arx loaded into this process as the host loads a plug-in, after a stand-in main plug-in
// that hands out the settings file and watches the menu: the 22 commands of group KXCAL with their
// flags, the six menu entries in order, the marker export, the choice of the language module by
// LCID with its error line, and an unload and reload that leave the group once.
#include "AddIn/KxKXCAL/app/command_table.h"
#include "AddIn/KxKXCAL/tests/probe_main_plugin.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using host::CommandFlags;
// Plug-ins are found and unloaded by this file name, so it has to match the name SetUp gives the
// copied module.
constexpr wchar_t kAddIn[] = L"KxKXCAL.arx";

// Gives each test a folder holding its own copy of the add-in, with a settings file and a language
// module added as the test needs. A test writes these first and loads the add-in last, because the
// choice of language is made during loading.
class CalStartupTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "startup" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Leftovers of an earlier run go first; an old 1033 folder would spoil the test that needs
        // it to be absent.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Addin");
        // The add-in is loaded from a copy because it looks for its language folder beside itself,
        // and the tests decide what lies there.
        fs::copy_file(KX_CAL_MODULE_PATH, m_root / "Addin" / "KxKXCAL.arx");
        // The transcript is shared by the whole process; without this, lines from an earlier test
        // would count in Said().
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Some tests unload the add-in themselves or fail before loading it, hence the question
        // first. It leaves before the main plug-in, the reverse of the order of loading.
        if (host::FindPlugIn(kAddIn))
            (void)host::UnloadPlugIn(kAddIn);
        m_probe.Unload();
        DocumentFixture::TearDown();
    }
    // The stand-in main plug-in, its settings file giving LCID (no LANGUAGE section for null).
    void StartMainPlugIn(const char* lcid)
    {
        std::ofstream settings(m_root / "main.ini");
        settings << "[環境設定]\n区切り記号=|\n";
        // Null leaves the section out altogether, while an empty text writes the LCID key with
        // nothing after the equals sign.
        if (lcid != nullptr)
            settings << "[LANGUAGE]\nLCID=" << lcid << "\n";
        // Closing writes the buffered text to disk, which has to happen before the plug-in reads
        // the file.
        settings.close();
        ASSERT_TRUE(m_probe.Load(host::PathToText(m_root / "main.ini")));
    }
    void WithEnglishModule()
    {
        fs::create_directories(m_root / "Addin" / "1033");
        // The folder is named after the LCID, and the module has the add-in's name with the ending
        // dll. Both have to be in place before LoadAddIn.
        fs::copy_file(KX_CAL_LANGUAGE_MODULE_PATH, m_root / "Addin" / "1033" / "KxKXCAL.dll");
    }
    host::Status LoadAddIn()
    {
        auto loaded = host::LoadPlugIn(m_root / "Addin" / "KxKXCAL.arx");
        return loaded ? host::Status::Ok : loaded.status();
    }
    std::vector<std::wstring> MenuCaptions()
    {
        std::wstring group;
        std::vector<KXMenuParam> entries;
        (void)m_probe.Menu(group, entries);
        // The group's caption takes index 0, so the first menu entry is at index 1.
        std::vector<std::wstring> captions{group};
        for (const KXMenuParam& entry : entries)
            captions.push_back(entry.caption);
        return captions;
    }
    static std::size_t CalCommands()
    {
        std::size_t count = 0;
        // Looks up the names of the add-in's own table on the command stack: 22 means that all are
        // registered, 0 that none is left.
        for (const kxcal::CommandRow& row : kxcal::CommandRows())
            count += host::CommandStack::Get().Find(row.name) != nullptr ? 1 : 0;
        return count;
    }
    std::string Said() const { return host::ToUtf8(host::Transcript::Get().Text()); }

    fs::path m_root;
    kxcal_test::ProbeMainPlugIn m_probe;
};

TEST_F(CalStartupTest, TheGroupHoldsTheTwentyTwoCommandsWithTheirFlags)
{
    StartMainPlugIn("1041");
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    const CommandFlags user = CommandFlags::Transparent | CommandFlags::UsePickSet;
    // The dialog steps and direct calls have the same flags as the user commands, with NoHistory
    // added.
    const CommandFlags internal = user | CommandFlags::NoHistory;
    struct Expected {
        const wchar_t* name;
        CommandFlags flags;
    };
    const Expected expected[] = {
        {L"KX_CAL_KYUUSUI", user},
        {L"KX_CAL_HAISUI", user},
        {L"KX_CAL_CADDAKUCHURETA", user},
        {L"KX_CAL_CADHAIKANCAL", user},
        {L"KX_CAL_BUILMULTI", user},
        {L"KX_CAL_KANKI", user},
        {L"KX_CAL_CAPACHECK", user},
        {L"KX_CAL_REMOVECAPA", user},
        {L"KX_CAL_LAYERON", user},
        {L"KX_CAL_LAYEROFF", user},
        {L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG", internal},
        {L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE", internal},
        {L"KX_CAL_CADDAKUCHURETA_ENDDIALOG", internal},
        {L"KX_CAL_KYUUSUI_SHOWDIALOG", internal},
        {L"KX_CAL_KYUUSUI_ENDDIALOG", internal},
        {L"KX_CAL_HAISUI_SHOWDIALOG", internal},
        {L"KX_CAL_HAISUI_ENDDIALOG", internal},
        {L"KX_CAL_CADDAKUCHURETA_DIRECT", internal},
        {L"KX_CAL_KYUUSUI_DIRECT", internal},
        {L"KX_CAL_HAISUI_DIRECT", internal},
        {L"KX_CAL_BUILMULTI_DIRECT", internal},
        {L"KX_CAL_CADHAIKANCAL_DIRECT", internal},
    };
    const host::ModuleHandle module = host::FindPlugIn(kAddIn);
    std::vector<std::wstring> names;
    for (const Expected& e : expected)
        names.push_back(e.name);
    // Comparing the whole list catches a missing, an extra and a misplaced command at once, which
    // the lookups by name below would not.
    EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(module), names) << "in the table's order";
    for (const Expected& e : expected) {
        SCOPED_TRACE(host::ToUtf8(e.name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(e.name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXCAL");
        EXPECT_EQ(spec->localName, e.name);
        // Equality and not a test for single bits, so an additional flag fails as well.
        EXPECT_EQ(spec->flags, e.flags);
    }
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_CAL_ILLUMI"), nullptr)
        << "the unit-rate add-in's command";
}

TEST_F(CalStartupTest, TheMainPlugInReceivesTheSixMenuEntriesUnderTheGroupCaption)
{
    StartMainPlugIn("1041");
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    std::wstring group;
    std::vector<KXMenuParam> entries;
    EXPECT_EQ(m_probe.Menu(group, entries), 1);
    EXPECT_EQ(group, L"計算");
    struct Entry {
        const wchar_t* caption;
        const wchar_t* command;
        int id;
    };
    const Entry expected[] = {
        {L"ダクトサイズ計算", L"KX_CAL_CADDAKUCHURETA", 5001},
        {L"給水自動サイジング", L"KX_CAL_KYUUSUI", 5002},
        {L"排水自動サイジング", L"KX_CAL_HAISUI", 5003},
        {L"ﾋﾞﾙﾏﾙ自動サイジング", L"KX_CAL_BUILMULTI", 5004},
        {L"配管計算機", L"KX_CAL_CADHAIKANCAL", 5005},
        {L"換気計算表", L"KX_CAL_KANKI", 5006},
    };
    // ASSERT stops here on a different count, so the loop cannot read beyond the expected entries.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].caption, expected[i].caption);
        EXPECT_EQ(entries[i].command, expected[i].command);
        EXPECT_EQ(entries[i].id, expected[i].id);
    }
}

TEST_F(CalStartupTest, WithoutTheMainPlugInTheAddInLoadsWithItsCommandsAndOffersNoMenu)
{
    // No main plug-in is started, so there are neither settings nor anyone to take the menu. The
    // commands must not depend on either.
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    EXPECT_EQ(CalCommands(), 22u);
    EXPECT_EQ(Said().find("Resource dll"), std::string::npos) << Said();
}

TEST_F(CalStartupTest, Lcid1041Or0LoadsNoLanguageModule)
{
    // The English module is put in place although it must not be used: if it stays unloaded, that
    // is because of the LCID and not because the file is missing.
    WithEnglishModule();
    for (const char* lcid : {"1041", "0"}) {
        SCOPED_TRACE(lcid);
        StartMainPlugIn(lcid);
        ASSERT_EQ(LoadAddIn(), host::Status::Ok);
        EXPECT_FALSE(host::FindLoadedModule(L"KxKXCAL.dll"));
        EXPECT_EQ(MenuCaptions().front(), L"計算") << "the add-in's own texts";
        EXPECT_EQ(Said().find("Resource dll"), std::string::npos) << Said();
        // Both plug-ins are taken down within the round, since the language is chosen at load time
        // and the next LCID needs a fresh start.
        ASSERT_EQ(host::UnloadPlugIn(kAddIn), host::Status::Ok);
        m_probe.Unload();
    }
}

TEST_F(CalStartupTest, Lcid1033WithoutItsFolderPrintsThePathAndKeepsTheOwnTexts)
{
    StartMainPlugIn("1033");
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    // The message shows an absolute path without dot parts, so the expected one is brought into
    // the same form.
    const std::string path =
        (fs::absolute(m_root / "Addin" / "1033" / "KxKXCAL.dll")).lexically_normal().string();
    const std::size_t error = Said().find("ERROR:Resource dll load failed.\n path = " + path);
    EXPECT_NE(error, std::string::npos) << Said();
    // The second search starts ten characters into the first message. "Resource dll" begins six
    // characters in, so the first occurrence is already behind and any hit would be a repeat.
    EXPECT_EQ(Said().find("Resource dll", error + 10), std::string::npos) << "once";
    EXPECT_EQ(MenuCaptions()[1], L"ダクトサイズ計算");
    EXPECT_EQ(CalCommands(), 22u);
}

TEST_F(CalStartupTest, UnloadAndReloadLeaveTheGroupOnceAndTheLanguageModuleLoadedAgain)
{
    WithEnglishModule();
    StartMainPlugIn("1033");
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    EXPECT_TRUE(host::FindLoadedModule(L"KxKXCAL.dll"));
    // The third text is still Japanese: a text missing from the language module is replaced
    // singly, without giving up the English ones around it.
    const std::vector<std::wstring> english = {L"Calculation", L"Duct size calculation",
                                               L"給水自動サイジング"};
    std::vector<std::wstring> captions = MenuCaptions();
    // Cut to the group caption and the first two entries, the ones the expected list covers.
    captions.resize(3);
    EXPECT_EQ(captions, english) << "texts the language module lacks come from the add-in";
    ASSERT_EQ(host::UnloadPlugIn(kAddIn), host::Status::Ok);
    EXPECT_EQ(CalCommands(), 0u);
    EXPECT_FALSE(host::FindLoadedModule(L"KxKXCAL.dll")) << "freed at unload";
    // The main plug-in has stayed loaded with its settings, so the second load chooses English
    // again.
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    EXPECT_EQ(CalCommands(), 22u);
    const auto groups = host::CommandStack::Get().Groups();
    EXPECT_EQ(std::count(groups.begin(), groups.end(), std::wstring(L"KXCAL")), 1);
    // A group or commands left over from the first load would show as a second KXCAL or as more
    // than 22 commands.
    EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(host::FindPlugIn(kAddIn)).size(), 22u);
    EXPECT_TRUE(host::FindLoadedModule(L"KxKXCAL.dll")) << "loaded again";
}

TEST_F(CalStartupTest, AnEmptyLcidTakesTheHostsLanguage)
{
    WithEnglishModule();
    host::SetUiLanguageId(1033);
    StartMainPlugIn("");
    const host::Status loaded = LoadAddIn();
    // The host's language is set for the process, so it is put back before the ASSERT below, which
    // would leave the function on failure and pass 1033 on to later tests.
    host::SetUiLanguageId(std::nullopt);
    ASSERT_EQ(loaded, host::Status::Ok);
    EXPECT_TRUE(host::FindLoadedModule(L"KxKXCAL.dll"));
    EXPECT_EQ(MenuCaptions().front(), L"Calculation");
}

// The functions the module's dynamic symbol table defines.
std::vector<std::string> ExportedFunctions(const std::string& module)
{
    std::vector<std::string> names;
    // Runs nm on the module file, without loading it. The quotes keep a path with blanks in one
    // piece.
    const std::string command = "nm -D --defined-only '" + module + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // An empty list comes back when the command cannot be started, and the comparison with the
    // expected names then fails.
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        // A line has three fields, address, type and name. Type T marks a global function, so
        // exported data and weak symbols are left out, and lines with fewer fields are skipped.
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    // The expected names are listed in this same order, which lets the test compare the lists
    // directly.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CalStartupTest, TheModuleExportsItsEntryTheMarkerAndTheStandInListingOnly)
{
    const std::vector<std::string> expected = {"HostModuleApiVersion", "HostModuleEntry",
                                               "KxAddIn_$$6525dim", "KxStandInListing"};
    // The comparison is exact, so a function that becomes visible by accident fails the test just
    // as a lost one does.
    EXPECT_EQ(ExportedFunctions(KX_CAL_MODULE_PATH), expected);
    ASSERT_EQ(LoadAddIn(), host::Status::Ok);
    using MarkerFn = const wchar_t* (*)() noexcept;
    const auto marker = host::FindExportAs<MarkerFn>(host::FindPlugIn(kAddIn), "KxAddIn_$$6525dim");
    // The pointer is called below, so a missing export has to end the test here.
    ASSERT_NE(marker, nullptr);
    EXPECT_STREQ(marker(), L"KX Add In Application");
    EXPECT_STREQ(marker(), L"KX Add In Application") << "the same on every call";
}

}  // namespace
