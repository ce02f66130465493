// The duct note settings: read from [ﾀﾞｸﾄ注記] of KxConfig.ini, taken from the plug-in's table
// without a system folder, and the text height and gap for the drawing scale.
#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/annotation/annotation_settings.h"
#include "tarvo/app/annotation_defaults.h"
#include "tarvo/app/plugin_settings.h"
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

class DuctNoteSettingsTest : public TarvoTest {};

TEST_F(DuctNoteSettingsTest, KeysOfTheFileReplaceTheDefaults)
{
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[ﾀﾞｸﾄ注記]\nｻｲｽﾞ記入=OFF\n高さ記入=ON\n用途記入=OFF\n丸ｻｲｽﾞ付加文字=φ\n"
               "高さ付加文字=CL\n文字高さ-1=1.5\n文字高さ-20=1.6\n文字高さ-30=1.7\n"
               "文字高さ-50=1.8\n文字高さ-100=1.9\n文字高さ-200=2.1\n文字縦横比=0.7\n間隔=2.0\n"
               "EL=ON\n");
    UseSettingsText("", "EL_ANO_DISP=ON");
    LoadAnnotationDefaults();
    const DuctNoteSettings& s = DuctNote_Settings();
    EXPECT_FALSE(s.SizeNoteOn);
    EXPECT_TRUE(s.HeightNoteOn);
    EXPECT_FALSE(s.UseNoteOn);
    EXPECT_EQ(s.RoundSizeSuffix, L"φ");
    EXPECT_EQ(s.HeightPrefix, L"CL");
    EXPECT_EQ(s.NoteTextHeight, (Heights{1.5, 1.6, 1.7, 1.8, 1.9, 2.1}));
    EXPECT_DOUBLE_EQ(s.NoteWidthFactor, 0.7);
    EXPECT_DOUBLE_EQ(s.NoteSpacing, 2.0);
    EXPECT_TRUE(s.ElevationOn);
}

TEST_F(DuctNoteSettingsTest, MissingKeysAndSectionsKeepTheDefaults)
{
    struct Case {
        const char* what;
        const char* config;
        const char* options;
    };
    const Case cases[] = {
        {"no section", "[ﾀﾞｸﾄ]\n文字高さ-100=9.0\n", ""},
        {"an empty section", "[ﾀﾞｸﾄ注記]\n", ""},
        {"EL without the display option", "[ﾀﾞｸﾄ注記]\nEL=ON\n", "EL_ANO_DISP=OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        UseSettingsText("", c.options);
        DuctNote_Settings().SizeNoteOn = false;  // the load must replace what was there
        LoadAnnotationDefaults();
        const DuctNoteSettings& s = DuctNote_Settings();
        EXPECT_TRUE(s.SizeNoteOn);
        EXPECT_TRUE(s.HeightNoteOn);
        EXPECT_TRUE(s.UseNoteOn);
        EXPECT_EQ(s.RoundSizeSuffix, L"");
        EXPECT_EQ(s.HeightPrefix, L"FL");
        EXPECT_EQ(s.NoteTextHeight, (Heights{3.0, 3.0, 3.0, 3.0, 2.5, 2.0}));
        EXPECT_DOUBLE_EQ(s.NoteWidthFactor, 0.8);
        EXPECT_DOUBLE_EQ(s.NoteSpacing, 1.0);
        EXPECT_FALSE(s.ElevationOn);
    }
}

TEST_F(DuctNoteSettingsTest, ASwitchIsOnOnlyAsOn)
{
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"ON", true}, {"OFF", false}, {"on", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        AutoAnnoSettings files;
        files.fileValues[L"ﾀﾞｸﾄ注記"][L"用途記入"] = host::FromUtf8(c.value);
        const DuctNoteSettings s = DuctNote_ReadSettings(files);
        EXPECT_EQ(s.UseNoteOn, c.on);
        EXPECT_TRUE(s.SizeNoteOn) << "a missing switch stays on";
    }
}

TEST_F(DuctNoteSettingsTest, WithoutASystemFolderThePlugInTableServes)
{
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
    DuctNote_Settings().NoteTextHeight = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    DuctNote_Settings().NoteSpacing = 1.5;
    const struct {
        double scale;
        double height;
    } cases[] = {{1, 1.0},      {19, 19 * 1.0},   {20, 20 * 2.0},   {30, 30 * 3.0},
                 {50, 50 * 4.0}, {100, 100 * 5.0}, {199, 199 * 5.0}, {200, 200 * 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        KxComn_SetScale(c.scale);
        EXPECT_DOUBLE_EQ(DuctNote_TextHeight(), c.height);
        EXPECT_DOUBLE_EQ(DuctNote_Gap(), c.scale * 1.5);
    }
}

TEST_F(DuctNoteSettingsTest, TheProcessResetPutsTheDefaultsBack)
{
    DuctNote_Settings().HeightPrefix = L"GL";
    DuctNote_Settings().UseNoteOn = false;
    tarvo::ResetProcessState();
    EXPECT_EQ(DuctNote_Settings().HeightPrefix, L"FL");
    EXPECT_TRUE(DuctNote_Settings().UseNoteOn);
}

}  // namespace
}  // namespace tarvo::testing
