// The duct note settings: the duct part of the annotation settings, read from [ﾀﾞｸﾄ注記] of
// KxConfig.ini, built in without a system folder, and the text height and gap for the scale.
#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/process_state.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

using Heights = std::array<double, 6>;

// The loading tests write a KxConfig.ini or other settings text, call LoadAnnotationDefaults, and
// then read the one shared object behind DuctNote_Settings(). The files and options must be in
// place before the load, because the load is what fills that object. The last two tests skip the
// load: one sets heights directly and reads them back through the drawing scale, the other changes
// fields and resets the process state.
class DuctNoteSettingsTest : public TarvoTest {};

// Compares field by field, so a failure names the field that differs. ElevationKeyOn is not
// compared here; the test that depends on it checks it itself.
void ExpectSettings(const DuctNoteSettings& got, const DuctNoteSettings& want)
{
    EXPECT_EQ(got.SizeNoteOn, want.SizeNoteOn);
    EXPECT_EQ(got.HeightNoteOn, want.HeightNoteOn);
    EXPECT_EQ(got.UseNoteOn, want.UseNoteOn);
    EXPECT_EQ(got.RoundSizeSuffix, want.RoundSizeSuffix);
    EXPECT_EQ(got.HeightPrefix, want.HeightPrefix);
    EXPECT_EQ(got.NoteTextHeight, want.NoteTextHeight);
    EXPECT_DOUBLE_EQ(got.NoteWidthFactor, want.NoteWidthFactor);
    EXPECT_DOUBLE_EQ(got.NoteSpacing, want.NoteSpacing);
    EXPECT_EQ(got.ElevationOn, want.ElevationOn);
}

TEST_F(DuctNoteSettingsTest, KeysOfTheFileReplaceTheDefaults)
{
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=OFF\n高さ記入=ON\n用途記入=OFF\n丸ｻｲｽﾞ付加文字=φ\n"
               "高さ付加文字=CL\n文字高さ-1=1.5\n文字高さ-20=1.6\n文字高さ-30=1.7\n"
               "文字高さ-50=1.8\n文字高さ-100=1.9\n文字高さ-200=2.1\n文字縦横比=0.7\n間隔=2.0\n"
               "EL=ON\n");
    // EL=ON in the file is not enough for ElevationOn: the display option must be on too, so it is
    // given here.
    UseSettingsText("", "EL_ANO_DISP=ON");
    LoadAnnotationDefaults();
    // Starts from the built-in values and changes what the file changes. HeightNoteOn is left
    // alone because the file's ON equals its default.
    DuctNoteSettings want;
    want.SizeNoteOn = false;
    want.UseNoteOn = false;
    want.RoundSizeSuffix = L"φ";
    want.HeightPrefix = L"CL";
    // The heights are stored in the order of the key suffixes 1, 20, 30, 50, 100, 200, so
    // 文字高さ-50=1.8 lands at index 3.
    want.NoteTextHeight = {1.5, 1.6, 1.7, 1.8, 1.9, 2.1};
    want.NoteWidthFactor = 0.7;
    want.NoteSpacing = 2.0;
    want.ElevationOn = true;
    ExpectSettings(DuctNote_Settings(), want);
}

TEST_F(DuctNoteSettingsTest, MissingSectionsKeepTheDefaults)
{
    struct Case {
        const char* what;
        const char* config;
    };
    // ｻｲｽﾞ記入 decides whether the section counts at all. When it is missing or NO_DATA the other
    // keys are ignored too: 用途記入=OFF leaves UseNoteOn true, and 間隔=3.0 leaves the gap at 0.5. The
    // first case shows that the same key under [ﾀﾞｸﾄ] has no effect.
    const Case cases[] = {
        {"no section", "[ﾀﾞｸﾄ]\n文字高さ-100=9.0\n"},
        {"an empty section", "[ﾀﾞｸﾄ注記]\n"},
        {"a section without its size key", "[ﾀﾞｸﾄ注記]\n用途記入=OFF\n間隔=3.0\n"},
        {"NO_DATA as the size key", "[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=NO_DATA\n用途記入=OFF\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        UseSettingsText("");
        DuctNote_Settings().SizeNoteOn = false;  // the load must replace what was there
        LoadAnnotationDefaults();
        // The built-in values: every switch on, no round suffix, "FL", 3.0 x 4, 2.5, 2.0, 0.8,
        // and the defaults' gap 0.5.
        ExpectSettings(DuctNote_Settings(), DuctNoteSettings{});
        EXPECT_EQ(DuctNote_Settings().NoteTextHeight, (Heights{3.0, 3.0, 3.0, 3.0, 2.5, 2.0}));
        EXPECT_TRUE(DuctNote_Settings().SizeNoteOn);
        EXPECT_EQ(DuctNote_Settings().HeightPrefix, L"FL");
        EXPECT_DOUBLE_EQ(DuctNote_Settings().NoteSpacing, 0.5);
        EXPECT_DOUBLE_EQ(DuctNote_Settings().NoteWidthFactor, 0.8);
        EXPECT_TRUE(DuctNote_Settings().UseNoteOn && DuctNote_Settings().HeightNoteOn);
        EXPECT_TRUE(DuctNote_Settings().RoundSizeSuffix.empty());
        EXPECT_FALSE(DuctNote_Settings().ElevationOn);
    }
}

TEST_F(DuctNoteSettingsTest, APresentSectionWithoutAKeyTakesTheSettingsDefault)
{
    struct Case {
        const char* what;
        const char* options;
        bool elevation;
    };
    const Case cases[] = {{"with the display option", "EL_ANO_DISP=ON", true},
                          {"without it", "EL_ANO_DISP=OFF", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size key makes the section count, and 間隔 is left out on purpose. The gap then
        // becomes 1.0, not the 0.5 that serves when the whole section is ignored.
        WriteBytes(SystemDir() / "KxConfig.ini", "[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\nEL=ON\n");
        UseSettingsText("", c.options);
        LoadAnnotationDefaults();
        EXPECT_DOUBLE_EQ(DuctNote_Settings().NoteSpacing, 1.0) << "間隔 of the settings: 1.0";
        EXPECT_EQ(DuctNote_Settings().ElevationOn, c.elevation);
        EXPECT_TRUE(DuctNote_Settings().ElevationKeyOn) << "EL as the file holds it";
    }
}

TEST_F(DuctNoteSettingsTest, ASwitchIsOnOnlyAsOn)
{
    const struct {
        const char* value;
        // The whole value must match, in capitals. An empty value is off, which differs from a
        // missing key: that one takes its default ON.
        bool on;
    } cases[] = {{"ON", true}, {"OFF", false}, {"on", false}, {"ONE", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteBytes(SystemDir() / "KxConfig.ini",
                   std::string("[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=ON\n用途記入=") + c.value + "\n");
        UseSettingsText("");
        LoadAnnotationDefaults();
        EXPECT_EQ(DuctNote_Settings().UseNoteOn, c.on);
        EXPECT_TRUE(DuctNote_Settings().HeightNoteOn) << "a missing switch takes its default ON";
    }
}

TEST_F(DuctNoteSettingsTest, WithoutASystemFolderTheBuiltInValuesServe)
{
    // The file names a parts folder but no system folder, so there is no place to read a
    // KxConfig.ini from.
    WriteBytes(Root() / "Windows" / "NoSystem.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    tarvo::Settings().settingsFile = L"NoSystem.ini";
    LoadAnnotationDefaults();
    const DuctNoteSettings& s = DuctNote_Settings();
    EXPECT_TRUE(s.SizeNoteOn);
    EXPECT_TRUE(s.HeightNoteOn);
    EXPECT_TRUE(s.UseNoteOn);
    EXPECT_EQ(s.HeightPrefix, L"FL");
    EXPECT_DOUBLE_EQ(s.NoteSpacing, 0.5);
    EXPECT_DOUBLE_EQ(s.NoteWidthFactor, 0.8);
}

TEST_F(DuctNoteSettingsTest, TextHeightAndGapFollowTheDrawingScale)
{
    // Six different heights, so each result shows which entry was picked.
    DuctNote_Settings().NoteTextHeight = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    DuctNote_Settings().NoteSpacing = 1.5;
    const struct {
        // The entry used is the one with the largest suffix not above the scale, and its height is
        // multiplied by the scale. Scale 19 still uses the first entry (19), 20 moves to the
        // second (40), 199 stays on the fifth (995) and 200 reaches the sixth (1200).
        double scale;
        double height;
    } cases[] = {{1, 1.0},      {19, 19 * 1.0},   {20, 20 * 2.0},   {30, 30 * 3.0},
                 {50, 50 * 4.0}, {100, 100 * 5.0}, {199, 199 * 5.0}, {200, 200 * 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // The scale is shared state that both functions read. The gap has no steps: at scale 20 it
        // is 20 * 1.5 = 30.
        KxComn_SetScale(c.scale);
        EXPECT_DOUBLE_EQ(DuctNote_TextHeight(), c.height);
        EXPECT_DOUBLE_EQ(DuctNote_Gap(), c.scale * 1.5);
    }
}

TEST_F(DuctNoteSettingsTest, TheProcessResetPutsTheDefaultsBack)
{
    // Both fields are moved off their defaults first; otherwise the checks would pass even if the
    // reset did nothing.
    DuctNote_Settings().HeightPrefix = L"GL";
    DuctNote_Settings().UseNoteOn = false;
    tarvo::ResetProcessState();
    EXPECT_EQ(DuctNote_Settings().HeightPrefix, L"FL");
    EXPECT_TRUE(DuctNote_Settings().UseNoteOn);
}

}  // namespace
}  // namespace tarvo::testing
