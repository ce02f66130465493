// The add-in's language from the LCID of the main settings file, else the user's language.
#include "AddIn/KXIfc/app/language.h"
#include "AddIn/KXIfc/app/module_state.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(IfcLanguage, LcidOrTheUsersLanguageDecidesWhetherALanguageModuleIsLoaded)
{
    const struct {
        const wchar_t* lcid;
        int userLanguage;
        int language;
        bool needsModule;
    } cases[] = {
        {L"1041", 1033, 1041, false}, {L"0", 1033, 0, false},  {L"", 1041, 1041, false},
        {L"1033", 1041, 1033, true},  {L"", 1033, 1033, true}, {L"12x", 1041, 12, true},
    };
    for (const auto& c : cases) {
        const int language = kxifc::LanguageFromLcid(c.lcid, c.userLanguage);
        EXPECT_EQ(language, c.language) << c.lcid;
        EXPECT_EQ(kxifc::NeedsLanguageModule(language), c.needsModule) << c.lcid;
    }
}

class IfcLanguageChoice : public ::testing::Test {
protected:
    void TearDown() override
    {
        kxifc::ResetModuleState();
        host::SetUiLanguageId(std::nullopt);
    }
    void Settings(const char* lcidLine)
    {
        // One folder per test: the tests of this program may run at the same time.
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        const auto file = dir / "Tarvo.ini";
        std::ofstream(file) << "[LANGUAGE]\n" << lcidLine << "\n";
        kxifc::ModuleState().iniFile = host::FromUtf8(file.native());
    }
};

TEST_F(IfcLanguageChoice, JapaneseZeroOrAnEmptyLcidOnAJapaneseSystemKeepTheModulesOwnTexts)
{
    host::SetUiLanguageId(1041);
    for (const char* line : {"LCID=1041", "LCID=0", "LCID="}) {
        Settings(line);
        host::Transcript::Get().Clear();
        kxifc::ChooseLanguage();
        EXPECT_FALSE(kxifc::ModuleState().languageModule) << line;
        EXPECT_EQ(kxifc::ResourceModule(), host::ThisModule()) << line;
        EXPECT_EQ(host::Transcript::Get().Text().find(L"ERROR"), std::wstring::npos) << line;
    }
}

TEST_F(IfcLanguageChoice, AMissingLanguageModuleIsReportedAndTheOwnTextsStay)
{
    Settings("LCID=1033");
    host::Transcript::Get().Clear();
    kxifc::ChooseLanguage();
    EXPECT_EQ(kxifc::ModuleState().language, 1033);
    EXPECT_EQ(kxifc::ResourceModule(), host::ThisModule());
    const std::wstring printed = host::Transcript::Get().Text();
    EXPECT_NE(printed.find(L"ERROR:Resource dll load failed."), std::wstring::npos) << printed;
    EXPECT_NE(printed.find(L"1033"), std::wstring::npos) << printed;
}

}  // namespace
