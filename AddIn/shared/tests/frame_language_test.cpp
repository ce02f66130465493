// The language a LCID text names, and what the choice does without a kept settings path.
#include "AddIn/shared/frame_language.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/resources.h"

#include <gtest/gtest.h>

namespace {

// Both cases set the user-interface language to 1041 before calling the language code, so no
// result depends on the machine, and hand std::nullopt back at the end because the setting
// outlives a test.
TEST(FrameLanguage, TheLcidTextGivesTheLanguageElseTheUserInterfaces)
{
    host::SetUiLanguageId(1041);
    struct Case {
        const wchar_t* lcid;
        int language;
    };
    // Only the empty text falls back to 1041. 65537 is 0x10001 and keeps its low 16 bits, hence 1.
    const Case cases[] = {
        {L"1041", 1041}, {L"0", 0}, {L"", 1041}, {L"abc", 0}, {L"1033", 1033}, {L"65537", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxaddin::LanguageIdFrom(c.lcid), c.language) << "\"" << c.lcid << "\"";
    host::SetUiLanguageId(std::nullopt);
}

TEST(FrameLanguage, WithoutASettingsPathAJapaneseInterfaceLoadsNoModule)
{
    host::SetUiLanguageId(1041);
    kxaddin::ResetFrameState();
    kxaddin::ChooseLanguage();
    EXPECT_EQ(kxaddin::State().languageId, 1041);
    EXPECT_FALSE(kxaddin::State().languageModule);
    EXPECT_EQ(kxaddin::ResourceModule(), host::ThisModule());
    host::SetUiLanguageId(std::nullopt);
}

}  // namespace
