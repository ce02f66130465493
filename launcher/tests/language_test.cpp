// The language choice at the start: Japanese needs no module, another language without its
// module is said once and the start goes on in Japanese, and a language module's section and
// key names are the ones the settings are read by.
#include "launcher/launcher_strings.h"
#include "launcher/splash.h"
#include "launcher/start_flow.h"
#include "launcher/tests/launch_root.h"

#include "host/base/resources.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace kxce {
namespace language_test {

using test::fs::path;

struct LanguageRun {
    std::vector<host::MessageBoxRecord> boxes;
    bool hostAsked = false;
};

// One start for MEAEEEE2017 in the user-interface language given, the launcher at root/kxce.
LanguageRun StartIn(int language, const path& root)
{
    host::SetUiLanguageId(language);
    host::Transcript::Get().Clear();
    LanguageRun run;
    LaunchServices services;
    services.launcherFile = root / "kxce";
    services.startHost = [&run](const host::ProcessLaunch&) {
        run.hostAsked = true;
        host::ProcessOutcome outcome;
        outcome.end = host::ProcessEnd::Started;
        return outcome;
    };
    services.makeSplash = [](const LaunchContext& context) {
        return std::make_unique<CSplashThreadDemo>(context.settingsFile, L"none");
    };
    {
        CKorvexApp app(std::move(services));
        (void)app.InitInstance({L"MEAEEEE2017"});
    }
    host::SetUiLanguageId(std::nullopt);
    run.boxes = host::Transcript::Get().MessageBoxes();
    return run;
}

// The good settings spelled with the test module's section and key names.
std::string EnglishSettings()
{
    return "[Environment]\nSystem=C:\\KX\\System\nProgram=C:\\KX\\Prog\nMenu=C:\\KX\\Menu\n"
           "History=start.his\n[Options]\n";
}

TEST(Language, JapaneseNeedsNoModuleAndShowsNoBox)
{
    const path root = test::MakeRoot("language-1041");
    for (int language : {1041, 0}) {
        SCOPED_TRACE(language);
        const LanguageRun run = StartIn(language, root);
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_TRUE(run.hostAsked);
    }
}

TEST(Language, AnotherLanguageWithoutItsModuleIsSaidOnceAndTheStartGoesOnInJapanese)
{
    const path root = test::MakeRoot("language-1033-missing");
    const LanguageRun run = StartIn(1033, root);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, L"ERROR:Resource dll load failed.(LanguageID = 1033)");
    EXPECT_EQ(run.boxes[0].caption, L"kxce");
    EXPECT_EQ(run.boxes[0].icon, host::MessageBoxIcon::Question);
    EXPECT_TRUE(run.hostAsked) << "the Japanese section and key names were read";
    EXPECT_NE(test::ReadText(root / "drive-c/KX/System/start.his").find("step...9"), std::string::npos);
}

TEST(Language, AModuleOfTheLanguageGivesTheSectionAndKeyNames)
{
    const path english = test::MakeRoot("language-1033-module", EnglishSettings());
    test::fs::create_directories(english / "1033");
    test::fs::copy_file(KX_KXCE_TEST_LANGUAGE, english / "1033" / "kxce.dll");
    const LanguageRun run = StartIn(1033, english);
    EXPECT_TRUE(run.boxes.empty());
    EXPECT_TRUE(run.hostAsked);
    const std::string history = test::ReadText(english / "drive-c/KX/System/start.his");
    EXPECT_EQ(history.rfind("edition MEAEEEE2017\r\n", 0), 0u) << history;

    // The Japanese names mean nothing to the module: the menu key is missing, said in its words.
    const path japanese = test::MakeRoot("language-1033-japanese-settings");
    test::fs::create_directories(japanese / "1033");
    test::fs::copy_file(KX_KXCE_TEST_LANGUAGE, japanese / "1033" / "kxce.dll");
    const LanguageRun refused = StartIn(1033, japanese);
    ASSERT_EQ(refused.boxes.size(), 1u);
    EXPECT_EQ(refused.boxes[0].text, L"The environment is not set up.");
    EXPECT_FALSE(refused.hostAsked);
    EXPECT_EQ(LauncherText(res::kEnvironmentSection), L"環境設定")
        << "the launcher's own table is current again once the application object is gone";
}

}  // namespace language_test
}  // namespace kxce
