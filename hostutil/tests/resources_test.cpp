#include "hostutil/resources.h"

#include "hostutil/module.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using hostutil::LoadText;
namespace res = hostutil::res;

const std::wstring kMissingModuleMessage = L"ERROR:Resource dll load failed.";

// Each test starts the library afresh with the language it sets.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hostutil::EndModule();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        hostutil::EndModule();
        host::SetUiLanguageId(std::nullopt);
    }

    static void StartWith(int languageId)
    {
        host::SetUiLanguageId(languageId);
        hostutil::StartModule();
    }

    static int MessagesAboutMissingModules()
    {
        int count = 0;
        for (const auto& line : host::Transcript::Get().Lines())
            count += line == kMissingModuleMessage ? 1 : 0;
        return count;
    }

    static fs::path LibraryFolder() { return fs::path(KX_TEST_LIBRARY_DIR); }
};

TEST_F(ResourcesTest, JapaneseUsesTheLibrarysOwnTextsAndLooksForNoFile)
{
    for (int language : {1041, 0}) {
        SCOPED_TRACE(language);
        hostutil::EndModule();
        StartWith(language);
        EXPECT_EQ(hostutil::LanguageId(), 1041);
        EXPECT_EQ(hostutil::ResourceModule(), hostutil::LibraryModule());
        EXPECT_EQ(LoadText(res::kPaletteSize), L"サイズ");
        EXPECT_EQ(LoadText(res::kSystemFailure),
                  L"\nシステム障害を起こしました、再起動して下さい。");
        EXPECT_TRUE(host::Transcript::Get().Lines().empty());
    }
}

TEST_F(ResourcesTest, LanguageModuleBesideTheLibraryGivesItsTexts)
{
    StartWith(1033);
    EXPECT_EQ(hostutil::LanguageId(), 1033);
    const host::ModuleHandle module = hostutil::ResourceModule();
    ASSERT_NE(module, hostutil::LibraryModule());
    EXPECT_EQ(host::ModuleFileName(module), LibraryFolder() / "1033" / "HostUtil.dll");
    EXPECT_EQ(LoadText(res::kPaletteSize), L"Size");
    EXPECT_EQ(LoadText(res::kPaletteMove), L"Move");
    // Ids the language module lacks come from the library's own table.
    EXPECT_EQ(LoadText(res::kDragKeywords), L"ｵﾌﾟｼｮﾝ A P E L V S I U F");
    EXPECT_TRUE(LoadText(999).empty());
    EXPECT_EQ(MessagesAboutMissingModules(), 0);
}

TEST_F(ResourcesTest, MissingLanguageModuleIsNamedOnceAndJapaneseStays)
{
    StartWith(1036);
    EXPECT_EQ(LoadText(res::kPaletteSize), L"サイズ");
    EXPECT_EQ(LoadText(res::kPaletteMove), L"移動");
    hostutil::StartModule();  // started already: no second look
    EXPECT_EQ(hostutil::ResourceModule(), hostutil::LibraryModule());

    const auto& lines = host::Transcript::Get().Lines();
    ASSERT_EQ(MessagesAboutMissingModules(), 1);
    const std::wstring expectedPath =
        host::FromUtf8((LibraryFolder() / "1036" / "HostUtil.dll").native());
    EXPECT_NE(std::find(lines.begin(), lines.end(), L" path = " + expectedPath), lines.end());
}

TEST_F(ResourcesTest, LanguageModulesAreNeverTakenFromTheCurrentFolder)
{
    // A working language module for 1036 in the current folder, none beside the library.
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "resources-current-folder";
    fs::create_directories(folder / "1036");
    fs::copy_file(LibraryFolder() / "1033" / "HostUtil.dll", folder / "1036" / "HostUtil.dll",
                  fs::copy_options::overwrite_existing);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    StartWith(1036);
    const std::wstring text = LoadText(res::kPaletteSize);
    fs::current_path(previous);

    EXPECT_EQ(text, L"サイズ");
    EXPECT_EQ(hostutil::ResourceModule(), hostutil::LibraryModule());
    EXPECT_EQ(MessagesAboutMissingModules(), 1);
}

TEST_F(ResourcesTest, LoadingATextRestoresTheCurrentResourceModule)
{
    StartWith(1033);
    const host::ModuleHandle before = host::CurrentResourceModule();
    ASSERT_NE(before, hostutil::ResourceModule());
    EXPECT_EQ(LoadText(res::kPaletteMove), L"Move");
    EXPECT_EQ(host::CurrentResourceModule(), before);
    EXPECT_TRUE(LoadText(12345).empty());
    EXPECT_EQ(host::CurrentResourceModule(), before);
}

TEST_F(ResourcesTest, StartsOnFirstUse)
{
    host::SetUiLanguageId(1033);
    EXPECT_EQ(LoadText(res::kPaletteSize), L"Size");  // no explicit start
    EXPECT_EQ(hostutil::LanguageId(), 1033);
}

TEST_F(ResourcesTest, EveryTextOfTheTableIsThere)
{
    StartWith(1041);
    for (unsigned id = res::kModuleName; id <= res::kPaletteMove; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(LoadText(id).empty());
    }
    EXPECT_EQ(LoadText(res::kModuleName), L"HostUtil");
    EXPECT_EQ(LoadText(res::kDuplicateBlock), L"\nﾌﾞﾛｯｸが重複しています\n");
}

}  // namespace
