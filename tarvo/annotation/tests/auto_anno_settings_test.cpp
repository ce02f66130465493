// The automatic annotation settings as the plug-in loads them: the defaults file of each route
// kind, the user's note sections of KxConfig.ini, the notation options of the main settings and
// the readers of the record (scale sizes, duct notes).
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

using Heights = std::array<double, 6>;
// Builds the settings record from small texts for the defaults file, KxConfig.ini and the main
// options, and checks which source wins. Built-in values come first, then KXDefault.dat, then a
// note section of KxConfig.ini, which replaces its kind's values as a whole; the options then
// decide which notations may be on. Load writes all three sources before InitAutoAnnoSettings
// reads them. The last test checks that the readers work on the live record. These six heights are
// the ones expected when no file gives any.
constexpr Heights kBands = {3.0, 3.0, 3.0, 3.0, 2.5, 2.0};

class AutoAnnoSettingsTest : public TarvoTest {
protected:
    void TearDown() override
    {
        // The scale outlives the test that sets it, so it goes back to 1 here, before the next
        // test can pick a text height by it.
        KxComn_SetScale(1);
        TarvoTest::TearDown();
    }
    // Writes the defaults file (none when empty) and KxConfig.ini, then loads.
    const AutoAnnoSettings& Load(const std::string& defaults, const std::string& config,
                                 const std::string& options = "")
    {
        if (!defaults.empty())
            WriteBytes(SystemDir() / "KXDefault.dat", defaults);
        else
            fs::remove(SystemDir() / "KXDefault.dat");
        WriteBytes(SystemDir() / "KxConfig.ini", config);
        UseSettingsText("", options);
        InitAutoAnnoSettings();
        // This refers to the live record and is no snapshot: a later Load changes what an earlier
        // reference shows.
        return AutoAnno_Settings();
    }
};

// With neither a defaults file nor a note section, the three kinds differ in what they note but
// share gap, width factor, heights and height affix.
TEST_F(AutoAnnoSettingsTest, WithoutDefaultsAndNoteSectionsPipesAndDuctsNoteAndRacksDoNot)
{
    const AutoAnnoSettings& s = Load("", "[環境設定]\n経路画層=KEEP_ROUTE\n");
    EXPECT_TRUE(s.pipe.sizeEntry && s.pipe.heightEntry);
    EXPECT_TRUE(s.duct.SizeNoteOn && s.duct.HeightNoteOn && s.duct.UseNoteOn);
    EXPECT_FALSE(s.rack.sizeEntry || s.rack.heightEntry);
    // The reference members point into the live record, which is fine as long as nothing is loaded
    // again before the loop ends.
    struct Case {
        const char* kind;
        double gap, widthFactor;
        const Heights& heights;
        const std::wstring& heightAffix;
    };
    const Case cases[] = {
        {"pipe", s.pipe.routeDistance, s.pipe.widthFactor, s.pipe.textHeights, s.pipe.heightPrefix},
        {"duct", s.duct.NoteSpacing, s.duct.NoteWidthFactor, s.duct.NoteTextHeight,
         s.duct.HeightPrefix},
        {"rack", s.rack.routeDistance, s.rack.widthFactor, s.rack.textHeights, s.rack.heightPrefix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // 0.5 is the gap when no note section counts; a section that counts but has no 間隔 gives
        // 1.0 instead.
        EXPECT_DOUBLE_EQ(c.gap, 0.5);
        EXPECT_DOUBLE_EQ(c.widthFactor, 0.8);
        EXPECT_EQ(c.heights, kBands);
        EXPECT_EQ(c.heightAffix, L"FL");
    }
    EXPECT_EQ(s.pipe.sizeSuffix, L"A");
    EXPECT_EQ(s.duct.RoundSizeSuffix, L"");
    EXPECT_FALSE(s.pipe.cop || s.pipe.elevation || s.pipe.bNotation || s.pipe.routeAttributes);
    EXPECT_EQ(s.pipe.tcbNotation, 0);
}

// A key missing from the defaults file falls back to the built-in value one by one, unlike a note
// section, which brings its own set of defaults.
TEST_F(AutoAnnoSettingsTest, TheDefaultsFileGivesEachKindItsValues)
{
    const std::string defaults =
        "[配管]\n自動注記_ｻｲｽﾞ記入=OFF\n自動注記_ｻｲｽﾞ付加文字=\n自動注記_高さ付加文字=CL\n"
        "自動注記_文字高さ-100=1.8\n自動注記_経路との間隔=0.7\n自動注記_EL高さ記入=ON\n"
        "[ﾀﾞｸﾄ]\n自動注記_用途記入=OFF\n自動注記_ｻｲｽﾞ付加文字=φ\n自動注記_文字縦横比=0.6\n"
        "[ｹｰﾌﾞﾙﾗｯｸ]\n自動注記_高さ記入=ON\n自動注記_文字高さ-200=4.0\n";
    const AutoAnnoSettings& s = Load(defaults, "");
    EXPECT_FALSE(s.pipe.sizeEntry);
    EXPECT_TRUE(s.pipe.heightEntry);
    EXPECT_EQ(s.pipe.sizeSuffix, L"A") << "an empty pipe affix gives A";
    EXPECT_EQ(s.pipe.heightPrefix, L"CL");
    // Only the 1/100 height is given, so the fifth entry changes from 2.5 to 1.8 and the others
    // stay.
    EXPECT_EQ(s.pipe.textHeights, (Heights{3.0, 3.0, 3.0, 3.0, 1.8, 2.0}));
    EXPECT_DOUBLE_EQ(s.pipe.routeDistance, 0.7);
    EXPECT_TRUE(s.pipe.elevation);
    EXPECT_FALSE(s.pipe.cop) << "the tenth flag's key is a blank: always OFF";
    EXPECT_FALSE(s.duct.UseNoteOn);
    EXPECT_EQ(s.duct.RoundSizeSuffix, L"φ");
    EXPECT_DOUBLE_EQ(s.duct.NoteWidthFactor, 0.6);
    // The EL key was given under pipes only, and one kind's section does not reach another.
    EXPECT_FALSE(s.duct.ElevationOn);
    EXPECT_FALSE(s.rack.sizeEntry) << "racks default to OFF";
    EXPECT_TRUE(s.rack.heightEntry);
    EXPECT_DOUBLE_EQ(s.rack.textHeights[5], 4.0);
}

TEST_F(AutoAnnoSettingsTest, ANoteSectionCountsOnlyWithItsSizeKeyAndTakesTheSettingsDefaults)
{
    // Chosen to differ from a note section's own fallbacks of 1.0 and FL, so that each result
    // shows its source: 0.5 with CL means the defaults file was used.
    const std::string defaults = "[配管]\n自動注記_経路との間隔=0.5\n自動注記_高さ付加文字=CL\n";
    struct Case {
        const char* what;
        const char* config;
        double gap;
        const wchar_t* heightAffix;
        bool sizeEntry;
    };
    // In the third row the 2.0 is ignored because NO_DATA makes the whole section absent, leaving
    // 0.5 and CL. In the last row the quotes keep the blank, so the value is not ON; the key is
    // still present, so the section counts and the gap is 1.0.
    const Case cases[] = {
        {"配管注記 without 間隔 gives 1.0", "[配管注記]\nｻｲｽﾞ記入=ON\n", 1.0, L"FL", true},
        {"its own 間隔", "[配管注記]\nｻｲｽﾞ記入=ON\n間隔=2.0\n", 2.0, L"FL", true},
        {"NO_DATA counts as absent", "[配管注記]\nｻｲｽﾞ記入=NO_DATA\n間隔=2.0\n", 0.5, L"CL", true},
        {"no size key: absent", "[配管注記]\n間隔=2.0\n", 0.5, L"CL", true},
        {"only an exact ON is on", "[配管注記]\nｻｲｽﾞ記入=on\n", 1.0, L"FL", false},
        {"a quoted trailing blank is not ON", "[配管注記]\nｻｲｽﾞ記入=\"ON \"\n", 1.0, L"FL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AutoAnnoSettings& s = Load(defaults, c.config);
        EXPECT_DOUBLE_EQ(s.pipe.routeDistance, c.gap);
        EXPECT_EQ(s.pipe.heightPrefix, c.heightAffix);
        EXPECT_EQ(s.pipe.sizeEntry, c.sizeEntry);
    }
}

// Turning a notation on takes both the key in the file and the matching option. The file asks for
// everything, so the differences between rows come from the options alone.
TEST_F(AutoAnnoSettingsTest, TheOptionsDecideTheNotationsThatThePipeSectionMayTurnOn)
{
    const std::string config =
        "[配管注記]\nｻｲｽﾞ記入=ON\nBｻｲｽﾞ記入=ON\n高さCOP記入=ON\nEL=ON\nTCB=BOP\nATTRIBUTE=ON\n"
        "[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\nEL=ON\n";
    struct Case {
        const char* options;
        bool b, cop, el;
        int tcb;
    };
    // ONE, ONX and XON count as on, so a value need not be exactly ON. In the last row TCB_FIXED
    // alone lets BOP through as 2 while COP stays off, so the two TCB options are independent.
    const Case cases[] = {
        {"", false, false, false, 0},
        {"PBSIZE=ON\nTCB=on\nEL_ANO_DISP=ON\nTCB_FIXED=XON", true, true, true, 2},
        {"PBSIZE=ONE\nTCB=ONX\nEL_ANO_DISP=OFF\nTCB_FIXED=OFF", true, true, false, 0},
        {"PBSIZE=OFF\nTCB=OFF\nTCB_FIXED=ON", false, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const AutoAnnoSettings& s = Load("", config, c.options);
        EXPECT_EQ(s.pipe.bNotation, c.b);
        EXPECT_EQ(BSizeAnnotationSwitch(), c.b);
        EXPECT_EQ(s.pipe.cop, c.cop);
        EXPECT_EQ(s.pipe.elevation, c.el);
        EXPECT_EQ(s.duct.ElevationOn, c.el);
        EXPECT_EQ(s.elevationDisplay, c.el);
        EXPECT_EQ(s.pipe.tcbNotation, c.tcb);
        // No option in these rows holds ATTRIBUTE back, so it is on in each of them.
        EXPECT_TRUE(s.pipe.routeAttributes);
        EXPECT_EQ(AutoAnno_FileValue(s, L"配管注記", L"ATTRIBUTE"), L"ON")
            << "the raw values stay readable";
    }
}

TEST_F(AutoAnnoSettingsTest, TheDefaultsReaderLeavesAbsentOutputsAlone)
{
    WriteBytes(SystemDir() / "KXDefault.dat", "[ﾀﾞｸﾄ]\n自動注記_経路との間隔=0.9\n");
    UseSettingsText("");
    // Start values that neither the file nor the defaults give, so a changed number proves that
    // the reader wrote it.
    double gap = -1.0, widthFactor = -1.0;
    std::wstring heightAffix = L"untouched";
    // A null pointer marks an output the caller does not want. The gap comes from the file, while
    // the width factor, which the file lacks, is filled with the default of 0.8.
    CAutoAnno::GetDefaultData(CAutoAnno::kDuctKind, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, &widthFactor, &gap, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(gap, 0.9);
    EXPECT_DOUBLE_EQ(widthFactor, 0.8);
    EXPECT_EQ(heightAffix, L"untouched");
}

TEST_F(AutoAnnoSettingsTest, TheShippedSettingsLoadAndTheirReadersUseTheRecord)
{
    const fs::path shipped = fs::path(KX_SOURCE_ROOT) / "data" / "System";
    // Overwriting has to be allowed, as copy_file fails with an error when the target already
    // exists.
    fs::copy_file(shipped / "KxConfig.ini", SystemDir() / "KxConfig.ini",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(shipped / "KXDefault.dat", SystemDir() / "KXDefault.dat",
                  fs::copy_options::overwrite_existing);
    UseSettingsText("");
    InitAutoAnnoSettings();
    const AutoAnnoSettings& s = AutoAnno_Settings();
    EXPECT_TRUE(s.pipe.sizeEntry && s.pipe.heightEntry);
    EXPECT_TRUE(s.duct.SizeNoteOn && s.duct.HeightNoteOn && s.duct.UseNoteOn);
    EXPECT_TRUE(s.rack.sizeEntry && s.rack.heightEntry);
    EXPECT_EQ(s.pipe.textHeights, kBands);
    EXPECT_DOUBLE_EQ(s.duct.NoteSpacing, 1.0);
    EXPECT_EQ(s.duct.RoundSizeSuffix, L"φ") << "round duct sizes keep their φ";
    EXPECT_EQ(DrawingAidValues().angles, (std::array<double, 3>{45.0, 22.5, 45.0}))
        << "the drawing aids of the same file";
    EXPECT_EQ(DrawingAidValues().font.faceName, L"ＭＳ ゴシック");

    KxComn_SetScale(100);
    // At scale 100 the fifth height applies. The argument picks the kind: 1 reads the pipe heights
    // and 2 the duct heights.
    EXPECT_DOUBLE_EQ(KxceComn_GetScaleSize(1), s.pipe.textHeights[4]);
    // The record is changed directly, with no reload, to show that the readers look at it on each
    // call and keep no copy.
    AutoAnno_Settings().pipe.textHeights[4] = 1.7;
    AutoAnno_Settings().duct.NoteTextHeight[4] = 1.9;
    EXPECT_DOUBLE_EQ(KxceComn_GetScaleSize(1), 1.7);
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().pipe.currentTextHeight, 1.7);
    EXPECT_DOUBLE_EQ(KxceComn_GetScaleSize(2), 1.9);
    EXPECT_DOUBLE_EQ(AutoAnno_Settings().duct.CurrentTextHeight, 1.9);
    // The height on paper times the scale: 1.9 x 100 = 190.
    EXPECT_DOUBLE_EQ(DuctNote_TextHeight(), 190.0) << "the duct engine reads the same record";
    // Compares addresses and not values, so a separate copy with equal contents would fail.
    EXPECT_EQ(&DuctNote_Settings(), &AutoAnno_Settings().duct);
}

}  // namespace
}  // namespace tarvo::testing
