// The side-note palette's settings: defaults, read rules, the written texts and the mode presets.
#include "AddIn/KxAinNoteModify/palette/note_settings.h"

#include <gtest/gtest.h>

namespace kxnotemodify {
namespace {

// An absent check key reads as off. In a fresh section the angle check is on only because, with no
// saved mode, the read applies the presets of 個別.
TEST(NoteSettings, AFreshSectionStartsIndividualWithTheAngleCheckOnly)
{
    // The second argument is true for layout A, the layout that also reads 対象位置.
    const NoteSettings settings = ReadNoteSettings({}, true);
    EXPECT_FALSE(settings.modeSaved);
    EXPECT_EQ(settings.mode, kModeIndividual);
    EXPECT_TRUE(settings.checkAngle);
    EXPECT_FALSE(settings.checkBasePosition || settings.checkColor || settings.checkSize ||
                 settings.checkAspect);
    EXPECT_EQ(settings.basePosition, L"左下");
    EXPECT_EQ(settings.colorIndexText, L"7");
    EXPECT_DOUBLE_EQ(settings.size, 2.0);
    EXPECT_DOUBLE_EQ(settings.aspect, 1.0);
    EXPECT_EQ(settings.targetPosition, 0);
}

TEST(NoteSettings, ReadRulesOfTheChecksAndValues)
{
    // Apart from the mode, aspect and colour, the values are chosen to miss their rule: "no" still
    // leaves the angle check on, "yes" leaves the size check off, and lower-case "on" turns the
    // colour check on, so ON is matched in any case.
    const SettingsSection section = {
        {L"実行ﾓｰﾄﾞ", L"1"},    {L"角度ﾁｪｯｸ", L"no"},       {L"文字ｻｲｽﾞﾁｪｯｸ", L"yes"},
        {L"文字色ﾁｪｯｸ", L"on"}, {L"文字基準位置", L"斜め"}, {L"対象位置", L"5"},
        {L"文字ｻｲｽﾞ", L"abc"},  {L"文字縦横比", L"0.8"},    {L"文字色", L"3"},
    };
    const NoteSettings settings = ReadNoteSettings(section, true);
    EXPECT_TRUE(settings.modeSaved);
    EXPECT_EQ(settings.mode, kModePackage);
    EXPECT_TRUE(settings.checkAngle) << "on for anything but OFF";
    EXPECT_FALSE(settings.checkSize) << "on only for ON";
    EXPECT_TRUE(settings.checkColor);
    EXPECT_EQ(settings.basePosition, L"左下") << "an unlisted entry selects the default";
    // An out-of-range position falls back to 0; it is not clamped to the nearest choice, so 5 does
    // not become 2.
    EXPECT_EQ(settings.targetPosition, 0) << "above 2 is 全て";
    EXPECT_DOUBLE_EQ(settings.size, 2.0) << "no number keeps the default";
    EXPECT_DOUBLE_EQ(settings.aspect, 0.8);
    EXPECT_EQ(settings.colorIndexText, L"3");
}

TEST(NoteSettings, ASavedModeOutsideTheRadiosSelectsNoneAndRunsNothing)
{
    // The section holds a mode but no angle key, so a checked angle here would mean that the
    // presets had overwritten a saved setting.
    const NoteSettings settings = ReadNoteSettings({{L"実行ﾓｰﾄﾞ", L"7"}}, false);
    EXPECT_EQ(settings.mode, 7);
    EXPECT_FALSE(settings.checkAngle) << "no presets for a saved mode";
    // It starts as true so that the last expectation proves the call clears the flag even when it
    // returns no command.
    bool show113 = true;
    // The text "A" is not blank, so the refusal can come only from mode 7.
    EXPECT_FALSE(ExecuteCommandFor(settings.mode, L"A", show113).has_value());
    EXPECT_FALSE(show113);
}

TEST(NoteSettings, TheTargetPositionIsReadAndWrittenInLayoutAOnly)
{
    EXPECT_EQ(ReadNoteSettings({{L"対象位置", L"2"}}, true).targetPosition, 2);
    EXPECT_EQ(ReadNoteSettings({{L"対象位置", L"2"}}, false).targetPosition, 0);
    NoteSettings settings;
    // The order of the entries counts here: 対象位置 has to stay the last one in layout A, since only
    // the back of the list is looked at.
    EXPECT_EQ(NoteSettingsEntries(settings, true).back().first, L"対象位置");
    EXPECT_NE(NoteSettingsEntries(settings, false).back().first, L"対象位置");
}

TEST(NoteSettings, NumbersAreWrittenWithTheirTrailingZerosTrimmed)
{
    // Trimming stops at the first decimal: 10.0 keeps its zero, and 12.25 loses nothing.
    EXPECT_EQ(TrimNumberText(2.5), L"2.5");
    EXPECT_EQ(TrimNumberText(10.0), L"10.0");
    EXPECT_EQ(TrimNumberText(2.0), L"2.0");
    EXPECT_EQ(TrimNumberText(12.25), L"12.25");
}

TEST(NoteSettings, WrittenEntriesReadBackTheSame)
{
    // The angle check stays off in a default-built NoteSettings. Because the mode is among the
    // written entries, the read back finds it saved, applies no presets and leaves that check off.
    NoteSettings settings;
    settings.mode = kModeAddition;
    settings.checkColor = settings.checkSize = true;
    settings.basePosition = L"中下";
    settings.size = 2.5;
    SettingsSection section;
    for (const auto& [key, value] : NoteSettingsEntries(settings, true))
        section[key] = value;
    const NoteSettings read = ReadNoteSettings(section, true);
    EXPECT_EQ(read.mode, kModeAddition);
    EXPECT_TRUE(read.checkColor && read.checkSize);
    EXPECT_FALSE(read.checkAngle);
    EXPECT_EQ(read.basePosition, L"中下");
    EXPECT_DOUBLE_EQ(read.size, 2.5);
}

TEST(NoteSettings, ModePresets)
{
    // One object goes through all three calls, so a preset has to clear checks as well as set
    // them: the colour check turned on by the second call must be off after the third.
    NoteSettings settings;
    ApplyModePresets(settings, kModePackage, L"");
    EXPECT_TRUE(settings.checkSize && settings.checkAngle);
    EXPECT_FALSE(settings.checkBasePosition || settings.checkColor || settings.checkAspect);

    ApplyModePresets(settings, kModeAddition, L"");
    EXPECT_TRUE(settings.checkBasePosition && settings.checkColor && settings.checkSize &&
                settings.checkAspect && settings.checkAngle);

    ApplyModePresets(settings, kModeAddition, L"オルムンド");
    EXPECT_FALSE(settings.checkColor) << "this customer's additions start ByBlock";
    EXPECT_TRUE(settings.checkBasePosition && settings.checkSize);
}

// The list runs down the columns and the codes run along the rows, so a code cannot be had from
// the list index: 左下 is entry 2 but code 7.
TEST(NoteSettings, BasePositionEntriesRunByColumnsAndCodesByRows)
{
    struct Case {
        const wchar_t* entry;
        int code;
    };
    const Case cases[] = {{L"左上", 1}, {L"中上", 2}, {L"右上", 3}, {L"左中", 4}, {L"中中", 5},
                          {L"右中", 6}, {L"左下", 7}, {L"中下", 8}, {L"右下", 9}};
    for (const Case& c : cases)
        EXPECT_EQ(BasePositionCode(c.entry), c.code) << c.entry;
    // An empty entry has no code, whereas ReadNoteSettings replaces an unlisted entry with 左下.
    EXPECT_FALSE(BasePositionCode(L"").has_value());
    EXPECT_EQ(BasePositionEntries()[2], L"左下");
}

TEST(NoteSettings, OnlyPlainNumbersJoinTheAngleList)
{
    // Digits with a decimal point pass; a sign, an empty text or a letter after the digits does
    // not.
    EXPECT_TRUE(IsListedAngleText(L"45"));
    EXPECT_TRUE(IsListedAngleText(L"22.5"));
    EXPECT_FALSE(IsListedAngleText(L"-45"));
    EXPECT_FALSE(IsListedAngleText(L""));
    EXPECT_FALSE(IsListedAngleText(L"4a"));
}

TEST(NoteSettings, ExecuteSendsTheModesCommandAndRefusesABlankAddition)
{
    // It stays false through the three accepted runs, so the blank addition at the end is what
    // raises it.
    bool show113 = false;
    EXPECT_EQ(ExecuteCommandFor(kModeIndividual, L"", show113),
              L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE");
    // A blank text is refused in an addition only; the other two modes run without one.
    EXPECT_EQ(ExecuteCommandFor(kModePackage, L"", show113), L"KX_AIN_NOTEMODIFY_PACKAGECHANGE");
    EXPECT_EQ(ExecuteCommandFor(kModeAddition, L"A,B", show113), L"KX_AIN_NOTEMODIFY_ADDITION");
    EXPECT_FALSE(show113);
    // Spaces alone count as blank. The raised flag tells this refusal from that of an unknown
    // mode, which returns no command either but leaves the flag false.
    EXPECT_FALSE(ExecuteCommandFor(kModeAddition, L"  ", show113).has_value());
    EXPECT_TRUE(show113);
}

}  // namespace
}  // namespace kxnotemodify
