// WireMark.arx as the host loads it into this process after the real Tarvo.arx: its exports by
// name and undecorated, the group WIRETOOL with its seventeen commands, the language choice and
// the unload that takes the group back and nothing else.
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/base/modules.h"
#include "host/db/ids.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

using host::CommandFlags;

// These fifteen names have the same global and local spelling. The group test puts the two palette
// commands, whose spellings differ, in front of them: 2 + 15 = 17. A command added to the module
// has to be added here as well, or the group test does not look at it.
constexpr const wchar_t* kInternalCommands[] = {
    L"KXWT_WRITETEXT",   L"KXWT_DELETETEXT",  L"KXWT_DELETEJOSU",   L"KXWT_CHANGEPLUS",
    L"KXWT_CHANGEMINUS", L"KXWT_DRAWJOSU",    L"KXWT_JOSULOCATE",   L"KXWT_DRAWSIZE",
    L"KXWT_DRAWNOTE",    L"KXWT_AUTOUPDATE",  L"KXWT_DELJOSU",      L"KXWT_GETNOTE",
    L"KXWT_JOSUMOVE",    L"KXWT_CHANGESCALE", L"KXWT_CHANGESCALE2",
};

// The functions the module's dynamic symbol table defines ("T"), sorted.
std::vector<std::string> ExportedFunctions(const std::string& module)
{
    // When the pipe cannot be opened the list comes back empty, so the caller sees a mismatch with
    // its expected names and not an error of its own.
    std::vector<std::string> names;
    const std::string command = "nm -D --defined-only '" + module + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 1024> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        // nm is run without demangling, so a C++ function would show up under its mangled name and
        // break the match. Data and weak symbols carry other type letters and are left out.
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    std::sort(names.begin(), names.end());
    return names;
}

class WireMarkModuleTest : public wiremark_test::WireMarkFixture {
protected:
    // The real Tarvo.arx has to be in the process before a test loads WireMark.arx, and the
    // document is opened after it. A failed assertion here skips the test body but not TearDown,
    // which is why TearDown checks what was really set up.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    void TearDown() override
    {
        // Teardown runs against the order of loading: the plug-in, the document, then Tarvo.arx.
        // The plug-in is looked up first because some tests have already unloaded it themselves.
        if (host::FindPlugIn(L"WireMark.arx"))
            (void)host::UnloadPlugIn(L"WireMark.arx");
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Close(*m_doc, true);
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        WireMarkFixture::TearDown();
    }
    // Writes the language choice to the main profile file. It has to run before LoadPlugIn, since
    // the test looks at what the load itself reports.
    void UseLcid(const wchar_t* lcid)
    {
        ASSERT_TRUE(
            host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", std::wstring_view(lcid)));
    }
    host::ModuleHandle m_tarvo{};
    host::Document* m_doc = nullptr;
};

TEST_F(WireMarkModuleTest, ItExportsTheMainPlugInsThreeRoutinesUndecorated)
{
    // The expected names are compared element by element with a sorted list, so exports.txt must
    // keep the same byte order. Blank lines in it are skipped.
    std::vector<std::string> expected;
    std::ifstream in(wiremark_test::fs::path(KX_TEST_DATA_DIR) / "exports.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            expected.push_back(line);
    EXPECT_EQ(ExportedFunctions(KX_WIREMARK_MODULE_PATH), expected);

    ASSERT_TRUE(host::LoadPlugIn(KX_WIREMARK_MODULE_PATH));
    // The types the main plug-in binds them with.
    using AutoMoveJosuFunc = int (*)(host::ObjectId, host::ObjectId, const double*, int);
    using ChangeTextScaleFunc = void (*)(const host::ObjectIdList&);
    using ChangeBrokenSymbolScaleFunc = void (*)(const host::ObjectIdList&, double);
    // An undecorated name carries no parameter types, so nothing checks this signature when the
    // function is bound. The pointer types above must follow the exported functions by hand.
    const auto move = host::FindLoadedExportAs<AutoMoveJosuFunc>(L"WireMark.arx", "AutoMoveJosu");
    ASSERT_NE(move, nullptr);
    const double point[3] = {1, 2, 0};
    EXPECT_EQ(move({}, {}, point, 0), -1) << "mode 0 is neither a mark nor a size text";
    // The mode is valid here, but a null point must give -1 and not be read.
    EXPECT_EQ(move({}, {}, nullptr, 1), -1);
    EXPECT_EQ(move({}, {}, point, 1), -1) << "no note";
    const auto texts =
        host::FindLoadedExportAs<ChangeTextScaleFunc>(L"WireMark.arx", "ChangeTextScale");
    const auto symbols = host::FindLoadedExportAs<ChangeBrokenSymbolScaleFunc>(
        L"WireMark.arx", "ChangeBrokenSymbolScale");
    ASSERT_NE(texts, nullptr);
    ASSERT_NE(symbols, nullptr);
    // Neither call returns anything to compare. They show that an empty list is accepted and that
    // both pointers can be called through these signatures.
    texts({});
    symbols({}, 100.0);
}

TEST_F(WireMarkModuleTest, TheGroupHoldsTheSeventeenCommandsWithFlagsThree)
{
    ASSERT_TRUE(host::LoadPlugIn(KX_WIREMARK_MODULE_PATH));
    struct Row {
        std::wstring global;
        std::wstring local;
    };
    std::vector<Row> rows = {{L"KX_WIRETOOL", L"WIRETOOL"}, {L"KX_WIRETOOL2", L"WIRETOOL2"}};
    for (const wchar_t* name : kInternalCommands)
        rows.push_back({name, name});
    // Guards the test's own table: if a name is dropped from the list, the loop below would
    // otherwise pass with fewer commands.
    ASSERT_EQ(rows.size(), 17u);
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.global));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(row.global);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"WIRETOOL");
        // A command may be registered with an empty local name, in which case the global one
        // counts as its local name.
        EXPECT_EQ(spec->localName.empty() ? spec->globalName : spec->localName, row.local);
        EXPECT_EQ(spec->flags, CommandFlags::Transparent | CommandFlags::UsePickSet);
        // The search by local name must end at the same registration as the search by global name,
        // hence the comparison of pointers.
        EXPECT_EQ(host::CommandStack::Get().Lookup(row.local), spec);
    }
    // Without the stamp option the stamp palette's command does nothing.
    (void)host::RunCommand(L"WIRETOOL2");
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_EQ(host::Transcript::Get().Text().find(L"not available"), std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
}

TEST_F(WireMarkModuleTest, UnloadRemovesTheGroupAndNothingElse)
{
    // A command of a foreign group is registered before the load, so an unload that cleared more
    // than its own group would take it along. The test removes it at the end because the command
    // stack outlives the test.
    ASSERT_EQ(
        host::CommandStack::Get().Add(L"OTHER", L"KEEPME", L"KEEPME", CommandFlags::Modal, [] {}),
        host::Status::Ok);
    ASSERT_TRUE(host::LoadPlugIn(KX_WIREMARK_MODULE_PATH));
    // Shows that the commands were there after the load; without it the null results after the
    // unload would prove nothing.
    ASSERT_NE(host::CommandStack::Get().Find(L"KXWT_DRAWJOSU"), nullptr);
    ASSERT_EQ(host::UnloadPlugIn(L"WireMark.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_WIRETOOL"), nullptr);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KXWT_CHANGESCALE2"), nullptr);
    EXPECT_NE(host::CommandStack::Get().Find(L"KEEPME"), nullptr);
    (void)host::CommandStack::Get().RemoveGroup(L"OTHER");
}

TEST_F(WireMarkModuleTest, TheLanguageModuleIsLookedForOnlyBeyondJapanese)
{
    struct Case {
        const wchar_t* lcid;
        bool looked;
    };
    // 1041 is Japanese and 0 also stays with the built-in texts, so neither may report an error.
    // 1033 makes the load look for a language module.
    const Case cases[] = {{L"1041", false}, {L"0", false}, {L"1033", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lcid));
        // The transcript is shared by the three rounds, so it is emptied to keep one round's
        // messages out of the next round's check.
        host::Transcript::Get().Clear();
        UseLcid(c.lcid);
        ASSERT_TRUE(host::LoadPlugIn(KX_WIREMARK_MODULE_PATH));
        const std::wstring text = host::Transcript::Get().Text();
        // The folder is named after the LCID and lies beside the module: for /x/WireMark.arx the
        // path is /x/1033/WireMark.dll. The name is fixed here, so another case with looked set
        // would need its own folder.
        const std::wstring path =
            host::PathToText(wiremark_test::fs::path(KX_WIREMARK_MODULE_PATH).parent_path() /
                             "1033" / "WireMark.dll");
        // The message is expected because no such file lies beside the module under test. The load
        // as a whole still succeeds, as the assertion above shows.
        if (c.looked)
            EXPECT_NE(text.find(L"ERROR:Resource dll load failed.\n path = " + path + L"\n"),
                      std::wstring::npos)
                << host::ToUtf8(text);
        else
            EXPECT_EQ(text.find(L"ERROR"), std::wstring::npos) << host::ToUtf8(text);
        // The next round needs a fresh load, since the language is chosen while loading.
        ASSERT_EQ(host::UnloadPlugIn(L"WireMark.arx"), host::Status::Ok);
    }
}

}  // namespace
