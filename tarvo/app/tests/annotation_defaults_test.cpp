// The load-time annotation defaults: the plug-in's table without a system folder, the system
// folder's KXDefault.dat and KxConfig.ini with one.
#include "tarvo/app/annotation_defaults.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/app/records/current_project.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

class AnnotationDefaultsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        AutoAnno_Settings() = {};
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
    WriteBytes(Root() / "Windows" / "NoSystem.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    tarvo::Settings().settingsFile = L"NoSystem.ini";
    LoadAnnotationDefaults();
    const AutoAnnoSettings& s = AutoAnno_Settings();
    struct Case {
        const char* kind;
        const AutoAnnoNoteSettings& notes;
        bool useEntry;
        const wchar_t* sizeSuffix;
        int extras;
    };
    const Case cases[] = {
        {"pipe", s.pipe, false, L"A", 2},
        {"duct", s.duct, true, L"", 2},
        {"rack", s.rack, false, L"", 0},
    };
    const std::array<double, 6> heights = {3.0, 3.0, 3.0, 3.0, 2.5, 2.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(c.notes.sizeEntry);
        EXPECT_TRUE(c.notes.heightEntry);
        EXPECT_EQ(c.notes.useEntry, c.useEntry);
        EXPECT_EQ(c.notes.sizeSuffix, c.sizeSuffix);
        EXPECT_EQ(c.notes.heightPrefix, L"FL");
        EXPECT_EQ(c.notes.textHeights, heights);
        EXPECT_EQ(c.notes.routeDistance, 0.5);
        EXPECT_FALSE(c.notes.furtherSwitch);
        EXPECT_EQ(c.notes.firstExtra, c.extras);
        EXPECT_EQ(c.notes.secondExtra, c.extras);
    }
    EXPECT_EQ(s.readout.dispMode, 1);
    EXPECT_EQ(s.readout.firstDistance, 50.0);
    EXPECT_EQ(s.readout.secondDistance, 50.0);
    EXPECT_EQ(s.readout.thirdValue, 50.0);
    EXPECT_EQ(s.readout.values, (std::vector<int>{45, 15, 45}));
    EXPECT_TRUE(s.fileValues.empty());
    EXPECT_EQ(CurrentProjectName(), L"P1") << "kept without a system folder";
}

TEST_F(AnnotationDefaultsTest, WithASystemFolderTheFilesAreRead)
{
    WriteBytes(SystemDir() / "KXDefault.dat", "[注記]\n高さ=FL\n文字高=3.0\n");
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=KEEP_ROUTE\n[注記]\n文字高=2.5\n");
    UseSettingsText("");
    LoadAnnotationDefaults();
    const AutoAnnoSettings& s = AutoAnno_Settings();
    EXPECT_EQ(s.configPath, L"C:\\kx\\System\\KxConfig.ini");
    ASSERT_EQ(s.fileValues.count(L"注記"), 1u);
    const auto& notes = s.fileValues.at(L"注記");
    EXPECT_EQ(notes.at(L"高さ"), L"FL") << "from the defaults file";
    EXPECT_EQ(notes.at(L"文字高"), L"2.5") << "KxConfig.ini replaces the default";
    EXPECT_EQ(s.fileValues.at(L"環境設定").at(L"経路画層"), L"KEEP_ROUTE");
    EXPECT_TRUE(s.pipe.heightPrefix.empty()) << "no table set";
    EXPECT_EQ(CurrentProjectName(), L"");
}

TEST_F(AnnotationDefaultsTest, MissingConfigFileReadsTheDefaultsAlone)
{
    WriteBytes(SystemDir() / "KXDefault.dat", "[注記]\n高さ=FL\n");
    const std::wstring missing = L"C:\\kx\\System\\NoConfig.ini";
    EXPECT_EQ(AutoAnno_ReadSettings(missing), -1);
    EXPECT_TRUE(AutoAnno_Settings().configPath.empty());
    EXPECT_EQ(AutoAnno_Settings().fileValues.at(L"注記").at(L"高さ"), L"FL");
    EXPECT_EQ(AutoAnno_ReadSettings(L"C:\\kx\\System\\KxConfig.ini"), 0);
}

}  // namespace
}  // namespace tarvo::testing
