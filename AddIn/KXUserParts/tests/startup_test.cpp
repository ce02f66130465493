// KXUserParts.arx loaded as the host loads a plug-in: refused before the main plug-in with
// nothing registered, its eleven commands in "USERPARTSDLG" (none a stand-in), the group gone at
// unload; and the language chosen from LANGUAGE/LCID.
#include "AddIn/KXUserParts/app/command_table.h"
#include "AddIn/KXUserParts/app/main_plugin.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "AddIn/shared/language_texts.h"

#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace kxup_test {
namespace {

using StandInListingFn = int (*)(void (*)(const char*, void*), void*);

// The load and unload tests share this list: each name must be absent before the load, present
// while the add-in is loaded and absent again after the unload. A command renamed in the add-in
// has to be renamed here too, or the lookup after loading gives null.
const wchar_t* const kCommands[] = {
    L"KX_USERPARTS",  L"KX_USERPARTSE", L"KX_USERPARTSR", L"KX_USERPARTSR2",
    L"KX_JOBUSER",    L"KX_JOBMAKER",   L"KX_JOBMAKER03", L"KX_JOBMAKER04",
    L"KX_JOBMAKER05", L"KX_JOBMAKER06", L"KX_JOBMAKER07",
};

// A plain TEST on purpose: UpFixture::SetUp loads the main module, and the refusal depends on that
// module being absent. Since UpFixture::TearDown unloads it again, the case does not depend on
// running first.
TEST(UserPartsLoad, BeforeTheMainPlugInTheLoadIsRefusedAndNothingIsRegistered)
{
    const auto loaded = host::LoadPlugIn(KX_USERPARTS_MODULE_PATH);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().status, host::Status::Refused);
    // Names and group are looked up separately, so a refused load that left only an empty group
    // behind would still be noticed below.
    for (const wchar_t* name : kCommands)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    const auto groups = host::CommandStack::Get().Groups();
    EXPECT_EQ(std::count(groups.begin(), groups.end(), std::wstring(L"USERPARTSDLG")), 0);
}

class UserPartsPlugInTest : public UpFixture {
protected:
    // The add-in has to go before the base class unloads the main module it needs. The lookup
    // makes this work for both endings: a case that unloaded the add-in itself, and one that an
    // ASSERT stopped halfway with the add-in still loaded.
    void TearDown() override
    {
        if (host::FindPlugIn(L"KXUserParts.arx"))
            (void)host::UnloadPlugIn(L"KXUserParts.arx");
        UpFixture::TearDown();
    }
};

TEST_F(UserPartsPlugInTest, ElevenModalCommandsWithoutStandInsGoAtUnload)
{
    ASSERT_TRUE(host::LoadPlugIn(KX_USERPARTS_MODULE_PATH));
    for (const wchar_t* name : kCommands) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"USERPARTSDLG");
        EXPECT_EQ(spec->flags, host::CommandFlags::Modal);
        if (std::wstring_view(name) == L"KX_USERPARTS")
            continue;  // opens the wizard (its own tests)
        // Cleared for each command, so the search below sees only what this command and its prompt
        // continuation wrote.
        host::Transcript::Get().Clear();
        (void)host::RunCommand(name);
        (void)host::RunCommandPromptUntilIdle();
        bool said = false;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            said = said ||
                   line.find(std::wstring(name) + L" is not available yet.") != std::wstring::npos;
        // Every continuation is built: without a wizard it does nothing.
        EXPECT_FALSE(said);
    }
    // The export takes a plain function pointer and a user pointer. The lambda therefore captures
    // nothing and gets the vector through the void pointer.
    const auto listing = host::FindExportAs<StandInListingFn>(host::FindPlugIn(L"KXUserParts.arx"),
                                                              "KxStandInListing");
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> lines;
    EXPECT_EQ(
        listing([](const char* line,
                   void* user) { static_cast<std::vector<std::string>*>(user)->push_back(line); },
                &lines),
        0);
    EXPECT_TRUE(lines.empty());

    // Unloaded in the body, not left to TearDown, because the commands and their group must be
    // seen to vanish.
    ASSERT_EQ(host::UnloadPlugIn(L"KXUserParts.arx"), host::Status::Ok);
    for (const wchar_t* name : kCommands)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    const auto groups = host::CommandStack::Get().Groups();
    EXPECT_EQ(std::count(groups.begin(), groups.end(), std::wstring(L"USERPARTSDLG")), 0);
}

// The rows run one after another in a single fixture, so each writes its own LCID and clears the
// transcript before choosing. The rows with a missing and an empty key both expect 1041 and so
// need a UI language of 1041.
TEST_F(UserPartsPlugInTest, TheLanguageOfLcid)
{
    struct Row {
        const char* says;
        std::optional<std::wstring> lcid;  // none: the key is missing
        int language;
        bool errorLine;
    } rows[] = {
        {"1041 loads no library, even with a folder 1041", L"1041", 1041, false},
        {"missing on a Japanese UI: the built-in texts", std::nullopt, 1041, false},
        {"empty: the UI language", L"", 1041, false},
        {"not a number: 0, the built-in texts", L"abc", 0, false},
        {"1033 without its library: one error line, then the built-in texts", L"1033", 1033, true},
    };
    // The folder lies beside the add-in module, outside the case's own folder handling. It is made
    // without a library in it, and create_directories accepts one that already exists.
    fs::create_directories(fs::path(KX_USERPARTS_MODULE_PATH).parent_path() / "1041");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.says);
        // An empty optional removes the key, while an empty string writes a key without a value;
        // the two are different rows. The view points into row.lcid, which outlives the call.
        ASSERT_TRUE(host::WriteProfileString(
            MainFile(), L"LANGUAGE", L"LCID",
            row.lcid ? std::optional<std::wstring_view>(*row.lcid) : std::nullopt));
        host::Transcript::Get().Clear();
        kxup::ChooseLanguage();
        EXPECT_EQ(kxaddin::LanguageId(), row.language);
        EXPECT_FALSE(kxaddin::HasLanguageModule());
        EXPECT_EQ(kxaddin::SelectedResourceModule(), host::ThisModule());
        std::size_t errors = 0;
        // Each comparison adds 0 or 1, so the sum is the number of error lines and a message
        // written twice would fail.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            errors += line.find(L"ERROR:Resource dll load failed.") != std::wstring::npos;
        EXPECT_EQ(errors, row.errorLine ? 1u : 0u);
        // The same Japanese text is expected even for 1033 and 0: the language id changes, but
        // without a language module the texts still come from the add-in itself.
        EXPECT_EQ(kxup::LoadText(143), L"部品名が入力されていません。");
    }
}

}  // namespace
}  // namespace kxup_test
