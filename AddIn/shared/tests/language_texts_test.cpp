// The language an add-in's texts are shown in: key LCID of section LANGUAGE of the main settings
// file by its leading digits, else the user-interface language; the own table serves when no
// language module is loaded.
#include "AddIn/shared/language_texts.h"

#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kGreeting = 64101;
constexpr host::StringEntry kOwn[] = {{kGreeting, L"こんにちは"}};

TEST(LanguageTexts, TheLcidKeyChoosesTheLanguageElseTheUserInterfaceLanguage)
{
    const fs::path file = fs::path(KX_TEST_OUTPUT_DIR) / "language_texts" / "main.ini";
    fs::create_directories(file.parent_path());
    host::SetUiLanguageId(1041);
    struct Case {
        const char* says;
        std::optional<std::wstring> lcid;  // none: the key is missing
        int language;
        bool moduleLooked;  // the line of a language module that did not load
    };
    const Case cases[] = {
        {"missing: the user-interface language", std::nullopt, 1041, false},
        {"empty: the user-interface language", L"", 1041, false},
        {"blank: the user-interface language", L"  ", 1041, false},
        {"Japanese needs no module", L"1041", 1041, false},
        {"0 needs no module", L"0", 0, false},
        {"leading digits count", L"1041 Japanese", 1041, false},
        {"not a number reads 0", L"abc", 0, false},
        {"English looks for its module beside the add-in", L"1033", 1033, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ASSERT_TRUE(host::WriteProfileString(
            host::PathToText(file), L"LANGUAGE", L"LCID",
            c.lcid ? std::optional<std::wstring_view>(*c.lcid) : std::nullopt));
        host::Transcript::Get().Clear();
        kxaddin::SelectLanguage(kOwn, host::PathToText(file));
        EXPECT_EQ(kxaddin::LanguageId(), c.language);
        EXPECT_FALSE(kxaddin::HasLanguageModule());
        EXPECT_EQ(kxaddin::SelectedResourceModule(), host::ThisModule());
        EXPECT_EQ(host::Transcript::Get().Text().find(L"ERROR:Resource dll load failed.") !=
                      std::wstring::npos,
                  c.moduleLooked);
        EXPECT_EQ(kxaddin::LoadText(kOwn, kGreeting), L"こんにちは");
    }
    kxaddin::SelectLanguage(kOwn, L"");
    EXPECT_EQ(kxaddin::LanguageId(), 1041) << "no settings file: the user-interface language";
    kxaddin::FreeLanguage();
    host::SetUiLanguageId(std::nullopt);
}

}  // namespace
