// The load settings: the refusals, the hidden-line values and where each value is looked up.
#include "tarvo/app/load_settings.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/log_options.h"
#include "tarvo/common/resources.h"

#include "tarvo_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

namespace tarvo::testing {
namespace {

// Writes settings text into a test installation, calls the readers and checks the returned
// refusal, the settings fields, the command-line transcript or the log file. Most tests set up a
// working installation through UseSettingsText; those about bad folders write QZ.ini themselves
// and point settingsFile at it. What is read into Settings() is also seen through HideConfig(), so
// tests check whichever is handier. The plain TEST cases need neither files nor a fixture: they
// run the parsers on a local PlugInSettings.
class LoadSettingsTest : public TarvoTest {};

TEST_F(LoadSettingsTest, RefusesWithoutSystemFolderPartsFolderOrAttributeTables)
{
    // Each refusal is also said on the command line, naming the settings file, line and key.
    struct Case {
        const char* what;
        std::string environment;
        const char* removeTable;  // from the parts folder, or null
        unsigned refusal;
        const wchar_t* said;
    };
    const Case cases[] = {
        {"no system folder", "", nullptr, res::kCheckEnvironment,
         L"QZ.ini: [環境設定] ｼｽﾃﾑ: missing"},
        {"no standard-parts folder", "ｼｽﾃﾑ=C:\\kx\\System\n", nullptr, res::kCheckEnvironment,
         L"QZ.ini: [環境設定] 標準部品: missing"},
        {"no attribute title table", "ｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n",
         "属性IDタイトル.csv", res::kPartsUnreadable,
         L"QZ.ini:3: [環境設定] 標準部品 \"C:\\kx\\Parts\": C:\\kx\\Parts\\属性IDタイトル.csv is not"},
        {"no attribute parameter table", "ｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n",
         "属性IDパラメータ.csv", res::kPartsUnreadable, L"属性IDパラメータ.csv is not there"},
        {"a folder up from the root", "ｼｽﾃﾑ=..\\..\\System\n標準部品=C:\\kx\\Parts\n", nullptr,
         res::kCheckEnvironment,
         L"QZ.ini:2: [環境設定] ｼｽﾃﾑ: \"..\\..\\System\" leaves the host root"},
        {"an absolute folder", "ｼｽﾃﾑ=C:\\kx\\System\n標準部品=/srv/Parts\n", nullptr,
         res::kCheckEnvironment, L"QZ.ini:3: [環境設定] 標準部品: \"/srv/Parts\" leaves the host root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Root() / "Windows" / "QZ.ini", "[環境設定]\n" + c.environment);
        Settings().settingsFile = L"QZ.ini";
        // The table is moved out of the parts folder, not deleted, because later rows use the same
        // installation and need it back.
        if (c.removeTable != nullptr)
            fs::rename(Installation() / "Parts" / c.removeTable, Root() / c.removeTable);
        // Without this, a message left by an earlier row could satisfy the search below.
        host::Transcript::Get().Clear();
        // A failed check here must not end the test, or the table would not be moved back.
        EXPECT_EQ(ReadLoadSettings(Settings()), std::optional<unsigned>(c.refusal));
        if (c.removeTable != nullptr)
            fs::rename(Root() / c.removeTable, Installation() / "Parts" / c.removeTable);
        bool said = false;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            said = said || line.find(c.said) != std::wstring::npos;
        EXPECT_TRUE(said) << host::ToUtf8(c.said);
        kxcomn::ResetDataWarnings();
    }
}

TEST_F(LoadSettingsTest, DeletesTheOldLogAndReadsTheHiddenLineSettings)
{
    WriteBytes(SystemDir() / "Kxce.Log", "a line of the last run\n");
    // The switches are given as on and ON because either case turns them on. The value 0 for
    // 自動隠線消去 differs from its default 1, so it can only come from this text.
    UseSettingsText("自動隠線=on\n機器=ON\n自動隠線消去=0\n自動隠線線種=HIDDEN\n隠線幅=0.5,0.3\n");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    EXPECT_FALSE(fs::exists(SystemDir() / "Kxce.Log"));
    const PlugInSettings& s = Settings();
    EXPECT_TRUE(s.autoHide);
    EXPECT_TRUE(s.hideEquipment);
    EXPECT_EQ(s.autoHideErase, 0);
    EXPECT_EQ(s.autoHideLinetype, L"HIDDEN");
    EXPECT_DOUBLE_EQ(s.hideWidth1, 0.5);
    EXPECT_DOUBLE_EQ(s.hideWidth2, 0.3);
    // Every field of every row up to END, comments skipped.
    EXPECT_EQ(s.wiringHideTable, (host::StringList{L"天井内", L"床下", L"壁内"}));
}

TEST_F(LoadSettingsTest, KxConfigComesBeforeTheSettingsFileButNotForTheSystemFolder)
{
    // Where both files have a key this one wins: 5 over 3, and 7 over 1 for the first condition.
    // 自動隠線線種 is absent here and falls through to DASHED in the settings file. The ｼｽﾃﾑ line must
    // have no effect, since this file is itself found in the system folder.
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[環境設定]\n自動隠線消去=5\n隠線条件=7,8,9\nｼｽﾃﾑ=C:\\elsewhere\n");
    UseSettingsText("自動隠線消去=3\n隠線条件=1,2,3\n自動隠線線種=DASHED\n");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    EXPECT_EQ(Settings().autoHideErase, 5);
    EXPECT_EQ(Settings().hideConditions[0], 7);
    EXPECT_EQ(Settings().autoHideLinetype, L"DASHED");
    EXPECT_TRUE(fs::exists(SystemDir() / "KxConfig.ini"));
}

TEST_F(LoadSettingsTest, HiddenLineSettingsWithoutKeysTakeTheirDefaults)
{
    UseSettingsText("");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    const HideSettings& s = HideConfig();
    EXPECT_FALSE(s.autoHide);
    EXPECT_FALSE(s.hideEquipment);
    EXPECT_EQ(s.autoHideErase, 1);
    EXPECT_EQ(s.autoHideLinetype, L"");
    EXPECT_EQ(s.hideWidth1, 0.0);
    EXPECT_EQ(s.hideWidth2, 0.0);
    // Only the third condition and 自動隠線消去 default to 1; the other numbers default to 0.
    EXPECT_EQ(s.hideConditions, (std::array<int, 5>{0, 0, 1, 0, 0}));
    EXPECT_EQ(s.hideWiringFallback, 0);
    EXPECT_EQ(s.currentMarkType, 0);
    EXPECT_EQ(s.revivalScope, 0);
    EXPECT_EQ(s.rectangleSelect, 0);
}

TEST_F(LoadSettingsTest, SixConditionsWithoutExtendedConditionsKeepTheEqualHeightRulesOff)
{
    UseSettingsText("隠線条件=1,2,3,1,0,1\n隠線幅=2.5\n");
    // The fourth and fifth fields, 1 and 0, are taken only with the hide action on. With it off
    // the result is 1,2,3,0,0 instead of 1,2,3,1,0.
    Settings().hideAction = false;
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    ReadHideConditionsTail(Settings());
    const HideSettings& s = HideConfig();
    EXPECT_EQ(s.hideConditions, (std::array<int, 5>{1, 2, 3, 0, 0}));
    // This is 0 without the key, so the value sets it even though the last two conditions are left
    // unread.
    EXPECT_EQ(s.hideWiringFallback, 1);
    // 隠線幅 without a comma leaves both widths 0.
    EXPECT_EQ(s.hideWidth1, 0.0);
    EXPECT_EQ(s.hideWidth2, 0.0);
}

TEST(HideSettings, WidthsNeedACommaAndConditionsKeepWhatIsNotScanned)
{
    struct Case {
        const wchar_t* widths;
        double width1, width2;
        const wchar_t* conditions;
        std::array<int, 3> first3;
    };
    // Fields that are not reached keep their defaults 0,0,1. "1,2" gives 1,2 and leaves the third
    // at 1; "4,x,6" stores 4, stops at x and never gets to the 6.
    const Case cases[] = {
        {L"0.5", 0, 0, L"1,2", {1, 2, 1}},             // no comma: both widths stay 0
        {L"0.5,0.3", 0.5, 0.3, L"1,2,3,4,5", {1, 2, 3}},
        {L"", 0, 0, L"", {0, 0, 1}},
        {L",2", 0, 2, L"4,x,6", {4, 0, 1}},            // the scan stops at the first bad field
        {L"1.5,", 1.5, 0, L" 3, 4", {3, 4, 1}},        // blanks before a number are skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.widths) + L" / " + c.conditions));
        // A new object for each row brings the defaults back; a shared one would carry over the
        // fields that a short value leaves alone.
        PlugInSettings s;
        ParseHideWidths(c.widths, s);
        ParseHideConditions(c.conditions, s);
        EXPECT_DOUBLE_EQ(s.hideWidth1, c.width1);
        EXPECT_DOUBLE_EQ(s.hideWidth2, c.width2);
        EXPECT_EQ((std::array<int, 3>{s.hideConditions[0], s.hideConditions[1],
                                      s.hideConditions[2]}),
                  c.first3);
    }
}

TEST(HideSettings, TheLastTwoConditionsTakeTheFieldsTheValueHas)
{
    struct Case {
        const wchar_t* value;
        int fourth, fifth;
    };
    const Case cases[] = {
        {L"1,2", 0, 0},
        {L"1,2,3,4", 0, 0},  // four fields: neither is read
        {L"1,2,3,4,5", 4, 5},
        {L"1,2,3,4,5,6", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        PlugInSettings s;
        // The 9s show that a value with fewer than five fields sets both conditions to 0 rather
        // than leaving them as they were.
        s.hideConditions[3] = 9;
        s.hideConditions[4] = 9;
        ParseHideConditionsTail(c.value, s);
        EXPECT_EQ(s.hideConditions[3], c.fourth);
        EXPECT_EQ(s.hideConditions[4], c.fifth);
    }
}

TEST_F(LoadSettingsTest, TheLastTwoConditionsAreReadOnlyWithTheHideAction)
{
    UseSettingsText("隠線条件=1,2,3,4,5\n");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    ReadHideConditionsTail(Settings());
    EXPECT_EQ(Settings().hideConditions, (std::array<int, 5>{1, 2, 3, 0, 0}));
    // Nothing but this flag changes between the two calls, so the 4 and 5 come from the second
    // one, which looks the value up again without another ReadLoadSettings.
    Settings().hideAction = true;
    ReadHideConditionsTail(Settings());
    EXPECT_EQ(Settings().hideConditions, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST_F(LoadSettingsTest, TheLogIsWrittenOnlyAtItsDebugLevel)
{
    struct Case {
        const char* debug;  // the ﾃﾞﾊﾞｯｸ line, or empty for none
        int level, mode;
        bool written;
    };
    // For messages of level 2, mode 0 writes at debug level 2 but not at 1, and mode 1 writes at 3
    // but not at 1. Mode 5 turns this round: it writes at 1 and not at 3.
    const Case cases[] = {
        {"", 2, 0, false},         {"ﾃﾞﾊﾞｯｸ=1\n", 2, 0, false}, {"ﾃﾞﾊﾞｯｸ=2\n", 2, 0, true},
        {"ﾃﾞﾊﾞｯｸ=3\n", 2, 1, true}, {"ﾃﾞﾊﾞｯｸ=1\n", 2, 1, false}, {"ﾃﾞﾊﾞｯｸ=1\n", 2, 5, true},
        {"ﾃﾞﾊﾞｯｸ=3\n", 2, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.debug) + " level " + std::to_string(c.level) + " mode " +
                     std::to_string(c.mode));
        // Writes are appended, so the log of the row before has to go first.
        fs::remove(SystemDir() / "Kxce.Log");
        UseSettingsText(c.debug);
        WriteKxceLog(L"loadTessal 0...", c.level, c.mode);
        WriteKxceLog(L"loadTessal 1...", c.level, c.mode);
        EXPECT_EQ(ReadBytes(SystemDir() / "Kxce.Log"),
                  c.written ? "loadTessal 0...\nloadTessal 1...\n" : "");
    }
}

TEST_F(LoadSettingsTest, ALogThatCannotBeOpenedIsSkipped)
{
    // Debug level 2 would let this message through, so only the missing folder keeps it from being
    // written. The folder must not be created for it either.
    WriteBytes(Root() / "Windows" / "QZ.ini", "[環境設定]\nｼｽﾃﾑ=C:\\missing\\folder\nﾃﾞﾊﾞｯｸ=2\n");
    Settings().settingsFile = L"QZ.ini";
    WriteKxceLog(L"dwgLoad 0...", 2, 0);
    EXPECT_FALSE(fs::exists(Root() / "drive-c" / "missing"));
}

TEST_F(LoadSettingsTest, AnOptionIsOnWhenItBeginsWithOnAndTheJointOptionAlways)
{
    // Only a leading, upper-case ON counts: C has it second and E has it in lower case.
    UseSettingsText("", "A=ON\nB=ON,2\nC=1,ON\nD= ON\nE=on\nAcadComJoint=OFF\n");
    struct Case {
        const wchar_t* key;
        bool on;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"A", true, L"ON"},    {L"B", true, L"ON,2"},   {L"C", false, L"1,ON"},
        {L"D", true, L"ON"},    // the profile reader trims the blank
        {L"E", false, L"on"},   {L"MISSING", false, L""}, {L"AcadComJoint", true, L"OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        // A missing key must overwrite this with an empty string, and AcadComJoint still hands
        // back its OFF although it counts as on.
        std::wstring value = L"untouched";
        EXPECT_EQ(KxceComn_IsOptionOn(c.key, &value), c.on);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace tarvo::testing
