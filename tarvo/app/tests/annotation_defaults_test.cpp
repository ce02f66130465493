// The load-time annotation defaults: the plug-in's table without a system folder, the system
// folder's KXDefault.dat and KxConfig.ini with one.
#include "tarvo/app/annotation_defaults.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

// Runs the load-time annotation defaults against small settings files that each test writes, then
// reads the outcome from AutoAnno_Settings(). That object and the current project name outlive a
// test, so the fixture resets both before and after each one. The tests go from no system folder
// at all, through two files that are merged, to the rules by which the pipe notes choose between
// them. One more test calls the reader directly with a config path that does not exist.
class AnnotationDefaultsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        AutoAnno_Settings() = {};
        // A name that is not empty lets the tests tell the two outcomes apart: loading without a
        // system folder keeps P1, loading with one clears it.
        CurrentProjectName() = L"P1";
    }
    void TearDown() override
    {
        AutoAnno_Settings() = {};
        CurrentProjectName().clear();
        TarvoTest::TearDown();
    }
};

TEST_F(AnnotationDefaultsTest, WithoutASystemFolderTheTableIsSet)
{
    // This settings file names a standard-parts folder but no system folder, which is the
    // condition that makes the loader use its own table.
    WriteBytes(Root() / "Windows" / "NoSystem.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    tarvo::Settings().settingsFile = L"NoSystem.ini";
    LoadAnnotationDefaults();
    const AutoAnnoSettings& s = AutoAnno_Settings();
    // The strings and arrays are references into the live settings while flags and numbers are
    // copies, so the rows must be built after the load and the settings left alone while they are
    // used.
    struct Case {
        const char* kind;
        bool sizeEntry, heightEntry;
        const std::wstring& sizeSuffix;
        const std::wstring& heightPrefix;
        const std::array<double, 6>& heights;
        double widthFactor, gap;
    };
    // The duct settings name their members differently from pipe and rack. Mapping all three onto
    // the same columns lets one loop check them.
    const Case cases[] = {
        {"pipe", s.pipe.sizeEntry, s.pipe.heightEntry, s.pipe.sizeSuffix, s.pipe.heightPrefix,
         s.pipe.textHeights, s.pipe.widthFactor, s.pipe.routeDistance},
        {"duct", s.duct.SizeNoteOn, s.duct.HeightNoteOn, s.duct.RoundSizeSuffix,
         s.duct.HeightPrefix, s.duct.NoteTextHeight, s.duct.NoteWidthFactor, s.duct.NoteSpacing},
        {"rack", s.rack.sizeEntry, s.rack.heightEntry, s.rack.sizeSuffix, s.rack.heightPrefix,
         s.rack.textHeights, s.rack.widthFactor, s.rack.routeDistance},
    };
    const std::array<double, 6> heights = {3.0, 3.0, 3.0, 3.0, 2.5, 2.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(c.sizeEntry) << "every note flag is on without a system folder";
        EXPECT_TRUE(c.heightEntry);
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses. Only the pipe row expects the suffix A.
        EXPECT_EQ(c.sizeSuffix, std::string(c.kind) == "pipe" ? L"A" : L"");
        EXPECT_EQ(c.heightPrefix, L"FL");
        EXPECT_EQ(c.heights, heights);
        EXPECT_EQ(c.widthFactor, 0.8);
        EXPECT_EQ(c.gap, 0.5);
    }
    EXPECT_TRUE(s.duct.UseNoteOn);
    EXPECT_FALSE(s.pipe.cop);
    EXPECT_EQ(s.pipe.currentTextHeight, 2.0);
    EXPECT_EQ(s.duct.CurrentTextHeight, 2.0);
    EXPECT_EQ(s.readout.dispMode, 1);
    EXPECT_EQ(s.readout.firstDistance, 50.0);
    EXPECT_EQ(s.readout.secondDistance, 50.0);
    EXPECT_EQ(s.readout.thirdValue, 50.0);
    EXPECT_EQ(s.readout.values, (std::vector<int>{45, 15, 45}));
    // The values above come from the table, so nothing may be recorded as read from a file.
    EXPECT_TRUE(s.fileValues.empty());
    EXPECT_EQ(CurrentProjectName(), L"P1") << "kept without a system folder";
}

TEST_F(AnnotationDefaultsTest, WithASystemFolderTheFilesAreRead)
{
    // The two files overlap on purpose: 高さ stands only in the defaults, 経路画層 only in the config,
    // and 文字高 in both, with 3.0 against 2.5. The checks below thus cover a kept, an added and a
    // replaced value.
    WriteBytes(SystemDir() / "KXDefault.dat", "[注記]\n高さ=FL\n文字高=3.0\n");
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=KEEP_ROUTE\n[注記]\n文字高=2.5\n");
    UseSettingsText("");
    LoadAnnotationDefaults();
    const AutoAnnoSettings& s = AutoAnno_Settings();
    EXPECT_EQ(s.configPath, L"C:\\kx\\System\\KxConfig.ini");
    // An assertion that stops the test, because at() on the next line throws when the section is
    // missing.
    ASSERT_EQ(s.fileValues.count(L"注記"), 1u);
    const auto& notes = s.fileValues.at(L"注記");
    EXPECT_EQ(notes.at(L"高さ"), L"FL") << "from the defaults file";
    EXPECT_EQ(notes.at(L"文字高"), L"2.5") << "KxConfig.ini replaces the default";
    EXPECT_EQ(s.fileValues.at(L"環境設定").at(L"経路画層"), L"KEEP_ROUTE");
    EXPECT_EQ(s.pipe.heightPrefix, L"FL") << "the level text without a pipe section";
    EXPECT_FALSE(s.pipe.elevation);
    EXPECT_EQ(CurrentProjectName(), L"");
}

TEST_F(AnnotationDefaultsTest, PipeNotesTakeTheirHeightNotationFromTheFiles)
{
    struct Case {
        const char* what;
        const char* defaults;  // KXDefault.dat
        const char* config;    // KxConfig.ini
        const char* options;   // [ｵﾌﾟｼｮﾝ] of the main settings file
        const wchar_t* levelText;
        bool elevation;
    };
    // CL differs from the built-in FL and from the GL used in the user's sections, so the level
    // text alone shows which source won.
    const char* const pipeDefaults = "[配管]\n自動注記_高さ付加文字=CL\n自動注記_EL高さ記入=ON\n";
    // The user's section counts only if its size key has a real value. In the third row it does,
    // so GL replaces CL, and EL=ON together with EL_ANO_DISP=ON gives true. Without the switch the
    // same section gives false, although the defaults file says ON. In the last two rows the
    // section is passed over, so CL and true come from the defaults even where the section says
    // EL=OFF.
    const Case cases[] = {
        {"neither file says", "", "", "", L"FL", false},
        {"the defaults file", pipeDefaults, "", "", L"CL", true},
        {"the user's section with the display switch", pipeDefaults,
         "[配管注記]\nｻｲｽﾞ記入=ON\n高さ付加文字=GL\nEL=ON\n", "EL_ANO_DISP=ON", L"GL", true},
        {"the user's section without the display switch", pipeDefaults,
         "[配管注記]\nｻｲｽﾞ記入=ON\n高さ付加文字=GL\nEL=ON\n", "", L"GL", false},
        {"the user's section without a level text", "", "[配管注記]\nｻｲｽﾞ記入=OFF\n",
         "EL_ANO_DISP=ON", L"FL", false},
        {"a flag is on only as ON", "", "[配管注記]\nｻｲｽﾞ記入=ON\nEL=on\n", "EL_ANO_DISP=ON",
         L"FL", false},
        {"a section without its size key is no section", pipeDefaults,
         "[配管注記]\n高さ付加文字=GL\nEL=OFF\n", "EL_ANO_DISP=ON", L"CL", true},
        {"NO_DATA as the size key is no section", pipeDefaults,
         "[配管注記]\nｻｲｽﾞ記入=NO_DATA\n高さ付加文字=GL\n", "EL_ANO_DISP=ON", L"CL", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are rewritten for each row, also with empty text, so no section of the
        // previous row remains on disk.
        WriteBytes(SystemDir() / "KXDefault.dat", c.defaults);
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        UseSettingsText("", c.options);
        // Cleared before each load; otherwise a value the loader did not touch could still match
        // because of the row before.
        AutoAnno_Settings() = {};
        LoadAnnotationDefaults();
        EXPECT_EQ(AutoAnno_Settings().pipe.heightPrefix, c.levelText);
        EXPECT_EQ(AutoAnno_Settings().pipe.elevation, c.elevation);
    }
}

TEST_F(AnnotationDefaultsTest, MissingConfigFileReadsTheDefaultsAlone)
{
    WriteBytes(SystemDir() / "KXDefault.dat", "[注記]\n高さ=FL\n");
    const std::wstring missing = L"C:\\kx\\System\\NoConfig.ini";
    // The -1 reports the missing config file but does not stop the reading: the defaults file is
    // still taken in, and configPath stays empty.
    EXPECT_EQ(AutoAnno_ReadSettings(missing), -1);
    EXPECT_TRUE(AutoAnno_Settings().configPath.empty());
    EXPECT_EQ(AutoAnno_Settings().fileValues.at(L"注記").at(L"高さ"), L"FL");
    // The usual config name gives 0, which ties the -1 above to the missing file and not to the
    // defaults.
    EXPECT_EQ(AutoAnno_ReadSettings(L"C:\\kx\\System\\KxConfig.ini"), 0);
}

}  // namespace
}  // namespace tarvo::testing
