// The add-in's language from the LCID of the main settings file, else the user's language.
#include "AddIn/KXIfc/app/language.h"
#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class IfcLanguageChoice : public ::testing::Test {
protected:
    // The module state and the language override both outlive a test object, so they are put back
    // here. Otherwise a later test in the same process would start with this one's settings file
    // or with Japanese as the user's language.
    void TearDown() override
    {
        kxifc::ResetModuleState();
        host::SetUiLanguageId(std::nullopt);
    }
    // Takes the whole LCID line rather than a number, so that an empty value can be written too,
    // and points the module state at the new file for ChooseLanguage to read.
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
    // 1041 is Japanese. LCID=0 and an empty LCID name no language, so the user's language set here
    // decides; without it those two lines would depend on the machine running the test.
    host::SetUiLanguageId(1041);
    for (const char* line : {"LCID=1041", "LCID=0", "LCID="}) {
        Settings(line);
        host::Transcript::Get().Clear();
        kxifc::ChooseLanguage();
        EXPECT_FALSE(kxaddin::HasLanguageModule()) << line;
        EXPECT_EQ(kxifc::ResourceModule(), host::ThisModule()) << line;
        EXPECT_EQ(host::Transcript::Get().Text().find(L"ERROR"), std::wstring::npos) << line;
    }
}

TEST_F(IfcLanguageChoice, AMissingLanguageModuleIsReportedAndTheOwnTextsStay)
{
    Settings("LCID=1033");
    host::Transcript::Get().Clear();
    kxifc::ChooseLanguage();
    // The chosen id stays 1033 (US English) although its module could not be loaded; just the
    // source of the texts falls back to the module itself.
    EXPECT_EQ(kxaddin::LanguageId(), 1033);
    EXPECT_EQ(kxifc::ResourceModule(), host::ThisModule());
    const std::wstring printed = host::Transcript::Get().Text();
    EXPECT_NE(printed.find(L"ERROR:Resource dll load failed."), std::wstring::npos) << printed;
    EXPECT_NE(printed.find(L"1033"), std::wstring::npos) << printed;
}

}  // namespace
