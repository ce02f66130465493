#include "host/base/resources.h"

#include <cstdlib>
#include <stdexcept>

#include "host/base/tests/sample_module.h"
#include "host/base/tests/test_files.h"
#include "host/base/text.h"

// The tests too: a test outside it deriving from the fixture would have a base of the unnamed
// namespace, which GCC warns of where a unity batch includes this file.
namespace {

using EntryFunction = int (*)(int message, void* appId);
constexpr int kInitMessage = 1;

bool LineContains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

using host::test::CapturedLog;

// The test plug-in, loaded and started as the host starts a plug-in: its entry registers its
// string table.
class SamplePlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto loaded = host::LoadModule(host_test::SamplePluginPath());
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        m_module = *loaded;
        Start(m_module);
    }
    void TearDown() override
    {
        if (m_module) {
            EXPECT_EQ(host::UnloadModule(m_module), host::Status::Ok);
        }
    }

    static void Start(host::ModuleHandle module)
    {
        const auto entry = host::FindExportAs<EntryFunction>(module, "HostModuleEntry");
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry(kInitMessage, nullptr), 0);
    }

    host::ModuleHandle m_module;
};

TEST_F(SamplePlugin, StringsComeFromTheTableItsEntryRegistered)
{
    EXPECT_EQ(host::LoadResourceString(m_module, 100), L"KxSample");
    EXPECT_EQ(host::LoadResourceString(m_module, 120), L"サイズ");
    EXPECT_EQ(host::LoadResourceString(m_module, 999), std::nullopt);
    EXPECT_EQ(host::LoadResourceString(host::ModuleHandle{}, 100), std::nullopt);
}

TEST_F(SamplePlugin, ItsStringsGoWhenItIsUnloaded)
{
    const host::ModuleHandle unloaded = m_module;
    host::SetCurrentResourceModule(m_module);
    ASSERT_EQ(host::UnloadModule(std::exchange(m_module, {})), host::Status::Ok);
    EXPECT_EQ(host::LoadResourceString(unloaded, 100), std::nullopt);
    EXPECT_EQ(host::CurrentResourceModule(), host::ProgramModule());

    auto again = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(again);
    m_module = *again;
    // Not started yet: nothing of the earlier load may answer, even under a reused handle.
    EXPECT_EQ(host::LoadResourceString(m_module, 100), std::nullopt);
    Start(m_module);
    EXPECT_EQ(host::LoadResourceString(m_module, 100), L"KxSample");
}

TEST(RegisterStringTable, RejectsABadTableAndKeepsTheOneBefore)
{
    const host::ModuleHandle program = host::ProgramModule();
    const host::StringEntry good[] = {{1, L"one"}, {2, L""}};
    ASSERT_EQ(host::RegisterStringTable(program, good), host::Status::Ok);

    struct Case {
        std::vector<host::StringEntry> table;
        host::Status status;
        std::wstring logged;
    };
    const Case cases[] = {
        {{{1, L"uno"}, {7, L"a"}, {7, L"b"}},
         host::Status::DuplicateKey,
         L": string 7: given twice"},
        {{{1, L"uno"}, {8, nullptr}}, host::Status::InvalidInput, L": string 8: no text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.logged));
        CapturedLog log;
        EXPECT_EQ(host::RegisterStringTable(program, c.table), c.status);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(LineContains(log.lines()[0], c.logged)) << host::ToUtf8(log.lines()[0]);
        EXPECT_TRUE(LineContains(log.lines()[0], L"host_base_tests")) << host::ToUtf8(log.lines()[0]);
        EXPECT_EQ(host::LoadResourceString(program, 1), L"one");
    }
    {
        CapturedLog log;
        EXPECT_EQ(host::RegisterStringTable({}, good), host::Status::InvalidInput);
        EXPECT_EQ(log.lines().size(), 1u);
    }

    // An empty text is a text; a new table replaces the old one whole.
    EXPECT_EQ(host::LoadResourceString(program, 2), L"");
    const host::StringEntry replacement[] = {{3, L"three"}};
    ASSERT_EQ(host::RegisterStringTable(program, replacement), host::Status::Ok);
    EXPECT_EQ(host::LoadResourceString(program, 1), std::nullopt);
    EXPECT_EQ(host::LoadResourceString(program, 3), L"three");
    ASSERT_EQ(host::RegisterStringTable(program, {}), host::Status::Ok);
}

TEST(RegisterImageTable, KeepsCopiesOfTheImagesByIdAndRefusesAnIdGivenTwice)
{
    const host::ModuleHandle program = host::ProgramModule();
    std::vector<std::byte> first{std::byte{1}, std::byte{2}};
    const std::vector<std::byte> second{std::byte{3}};
    {
        const host::ImageEntry table[] = {{10, first}, {11, second}};
        ASSERT_EQ(host::RegisterImageTable(program, table), host::Status::Ok);
    }
    first[0] = std::byte{9};  // the table holds its own copy
    EXPECT_EQ(host::LoadResourceImage(program, 10),
              (std::vector<std::byte>{std::byte{1}, std::byte{2}}));
    EXPECT_EQ(host::LoadResourceImage(program, 11), second);
    EXPECT_EQ(host::LoadResourceImage(program, 12), std::nullopt);
    EXPECT_EQ(host::LoadResourceImage(host::ModuleHandle{}, 10), std::nullopt);

    const host::ImageEntry twice[] = {{20, second}, {20, second}};
    EXPECT_EQ(host::RegisterImageTable(program, twice), host::Status::DuplicateKey);
    EXPECT_TRUE(host::LoadResourceImage(program, 10)) << "the table before stays";
    EXPECT_EQ(host::RegisterImageTable(host::ModuleHandle{}, twice), host::Status::InvalidInput);
    EXPECT_EQ(host::RegisterImageTable(program, {}), host::Status::Ok);
    EXPECT_EQ(host::LoadResourceImage(program, 10), std::nullopt) << "replaced";
}

TEST(LanguageModulePath, PutsTheLanguageFolderBesideTheModule)
{
    struct Case {
        const char* module;
        int languageId;
        const char* expected;
    };
    const Case cases[] = {
        {"/opt/kx/Tarvo.arx", 1033, "/opt/kx/1033/Tarvo.dll"},
        {"/opt/kx/libHostUtil.so", 1033, "/opt/kx/1033/HostUtil.dll"},  // the deliverable's name
        {"/opt/kx/KxComn.dll", 3076, "/opt/kx/3076/KxComn.dll"},
        {"", 1033, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(host::LanguageModulePath(c.module, c.languageId), c.expected);
    }
}

TEST_F(SamplePlugin, ALanguageModuleReplacesTextsAndFallsBackForTheRest)
{
    auto english = host::LoadLanguageModule(m_module, 1033);
    ASSERT_TRUE(english) << host::ToUtf8(english.error().message);
    host_test::LoadedModule language(*english);
    EXPECT_TRUE(std::filesystem::equivalent(host::ModuleFileName(language.Get()),
                                            host_test::TestModuleDir() / "1033" / "KxSample.dll"));

    EXPECT_EQ(host::LoadResourceString(language.Get(), 101), L"\nDuplicate block\n");
    EXPECT_EQ(host::LoadResourceString(language.Get(), 130), L"Only in English");
    EXPECT_EQ(host::LoadResourceString(language.Get(), 100), L"KxSample");    // the plug-in's
    EXPECT_EQ(host::LoadResourceString(language.Get(), 999), std::nullopt);
    // The plug-in's own table is unchanged.
    EXPECT_EQ(host::LoadResourceString(m_module, 101), L"\nﾌﾞﾛｯｸが重複しています\n");
    EXPECT_EQ(host::LoadResourceString(m_module, 130), std::nullopt);

    ASSERT_EQ(language.Unload(), host::Status::Ok);
    EXPECT_FALSE(host::FindLoadedModule(L"KxSample.dll"));
}

TEST_F(SamplePlugin, ALanguageModuleThatCannotServeNamesItsPath)
{
    struct Case {
        int languageId;
        host::Status status;
        std::wstring mentions;
    };
    const auto dir = host::FromUtf8(host_test::TestModuleDir().native());
    const Case cases[] = {
        {1036, host::Status::FileNotFound, dir + L"/1036/KxSample.dll: module not found"},
        {2052, host::Status::KeyNotFound,
         dir + L"/2052/KxSample.dll: export HostModuleResources not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageId);
        auto language = host::LoadLanguageModule(m_module, c.languageId);
        ASSERT_FALSE(language);
        EXPECT_EQ(language.status(), c.status);
        EXPECT_TRUE(LineContains(language.error().message, c.mentions))
            << host::ToUtf8(language.error().message);
        EXPECT_FALSE(host::FindLoadedModule(L"KxSample.dll"));  // nothing stays loaded
    }
    EXPECT_EQ(host::LoadLanguageModule({}, 1033).status(), host::Status::InvalidInput);
}

TEST(UiLanguageId, ComesFromTheOverrideTheEnvironmentOrJapanese)
{
    const char* saved = std::getenv("KX_UI_LANGUAGE");
    const std::string savedValue = saved != nullptr ? saved : "";

    struct Case {
        const char* environment;  // null: unset
        int expected;
    };
    const Case cases[] = {
        {nullptr, 1041}, {"", 1041},     {"1033", 1033}, {"3076", 3076},
        {"0", 1041},     {"abc", 1041},  {"1033x", 1041}, {"70000", 1041}, {"-1033", 1041},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment != nullptr ? c.environment : "(unset)");
        if (c.environment != nullptr)
            setenv("KX_UI_LANGUAGE", c.environment, 1);
        else
            unsetenv("KX_UI_LANGUAGE");
        CapturedLog log;
        EXPECT_EQ(host::UiLanguageId(), c.expected);
    }

    setenv("KX_UI_LANGUAGE", "1033", 1);
    host::SetUiLanguageId(2052);
    EXPECT_EQ(host::UiLanguageId(), 2052);
    host::SetUiLanguageId(std::nullopt);
    EXPECT_EQ(host::UiLanguageId(), 1033);

    if (saved != nullptr)
        setenv("KX_UI_LANGUAGE", savedValue.c_str(), 1);
    else
        unsetenv("KX_UI_LANGUAGE");
}

TEST(UiLanguageId, AValueThatIsNoIdIsLogged)
{
    setenv("KX_UI_LANGUAGE", "english", 1);
    CapturedLog log;
    EXPECT_EQ(host::UiLanguageId(), 1041);
    unsetenv("KX_UI_LANGUAGE");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(LineContains(log.lines()[0], L"KX_UI_LANGUAGE: \"english\""))
        << host::ToUtf8(log.lines()[0]);
}

TEST_F(SamplePlugin, ScopedResourceModuleRestoresThePreviousModuleOnEveryExit)
{
    const host::ModuleHandle program = host::ProgramModule();
    ASSERT_EQ(host::CurrentResourceModule(), program);
    auto english = host::LoadLanguageModule(m_module, 1033);
    ASSERT_TRUE(english) << host::ToUtf8(english.error().message);
    host_test::LoadedModule language(*english);

    {
        host::ScopedResourceModule outer(language.Get());
        EXPECT_EQ(host::LoadResourceString(101), L"\nDuplicate block\n");
        {
            host::ScopedResourceModule inner(m_module);
            EXPECT_EQ(host::CurrentResourceModule(), m_module);
            EXPECT_EQ(host::LoadResourceString(101), L"\nﾌﾞﾛｯｸが重複しています\n");
        }
        EXPECT_EQ(host::CurrentResourceModule(), language.Get());

        EXPECT_THROW(
            {
                host::ScopedResourceModule inner(m_module);
                throw std::runtime_error("dialog failed");
            },
            std::runtime_error);
        EXPECT_EQ(host::CurrentResourceModule(), language.Get());
    }
    EXPECT_EQ(host::CurrentResourceModule(), program);

    // The plain switch hands back the module it replaced.
    EXPECT_EQ(host::SetCurrentResourceModule(m_module), program);
    EXPECT_EQ(host::SetCurrentResourceModule({}), m_module);
    EXPECT_EQ(host::CurrentResourceModule(), program);
}

}  // namespace
