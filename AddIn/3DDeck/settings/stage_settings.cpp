/*
 * Loads the stage, handrail and stairs sections of the configuration file into module-wide records
 * and writes one section back on request. Loading gives a missing entry its default, while saving
 * skips a value that fails its key's test, which leaves the stored entry as it was. The handrail
 * section is split: its indices and rows go to the handrail record, its kind and member names to
 * the steel unit's state. That state also supplies the file paths, so they must be set before a
 * load. Colours, transparencies, the layer, the rail inset and the stair gap are read but not
 * written back.
 */
#include "AddIn/3DDeck/settings/stage_settings.h"

#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_options.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace deck {

namespace {

// The two kinds a steel group allows, index 0 first.
struct StageKindPair {
    // The position in the pair is the index the records hold, so swapping the two names would
    // change the meaning of every index already in memory.
    const wchar_t* first;
    const wchar_t* second;
};

constexpr StageKindPair kFrameKinds{L"Ｈ形鋼", L"Ｃ形鋼"};
constexpr StageKindPair kHandrailKindPair{L"丸鋼", L"パイプ"};
constexpr StageKindPair kStairKinds{L"Ｃ形鋼", L"平鋼"};
constexpr StageKindPair kStairRailKinds{L"平鋼", L"丸鋼"};

// The handrail rows' keys and defaults, in the rows' order; the last four are counts.
struct HandrailKey {
    const wchar_t* key;
    // Kept as text because a default is parsed the same way as a stored entry: "1000.0" gives the
    // real value 1000 and the whole value 1000.
    const wchar_t* fallback;
};
// A row's position here is also its position in the handrail record. Rows 0 to 2 are lengths and
// rows 3 to 6 counts, so a new or moved row must keep that split in step with
// kFirstHandrailCountRow.
constexpr HandrailKey kHandrailKeys[kHandrailRowsInUse] = {
    {L"手摺高さ", L"1000.0"},        {L"水平支持材高さ", L"500.0"},   {L"開口幅", L"1000.0"},
    {L"Ａ辺垂直支持材数", L"1"}, {L"Ｂ辺垂直支持材数", L"2"}, {L"Ｃ辺垂直支持材数", L"1"},
    {L"Ｄ辺垂直支持材数", L"2"},
};
constexpr int kFirstHandrailCountRow = 3;
constexpr int kMostHandrailPosts = 9;
// A length has to exceed this to be written; exactly 0.5 is skipped.
constexpr double kSmallestStoredLength = 0.5;

// Built on first use. A reset assigns into this same object, so references handed out earlier by
// Stage() stay valid and see the new values.
StageSettings& StageSettingsHolder()
{
    static StageSettings settings;
    return settings;
}

// A missing key, or one reading "error" in any case, reads as empty.
std::wstring ReadStageKey(const wchar_t* section, const wchar_t* key)
{
    std::wstring value;
    (void)KxComn_GetEnv(value, steel3d::Steel3D_State().configIni.c_str(), section, key);
    if (host::EqualCaseless(value, L"error"))
        value.clear();
    return value;
}

// Parsing stops at the first character that is not part of a number: "12.5mm" gives 12.5, and a
// missing key gives 0.
double ReadStageReal(const wchar_t* section, const wchar_t* key)
{
    return std::wcstod(ReadStageKey(section, key).c_str(), nullptr);
}

// Drops any fraction ("3.9" gives 3) and gives 0 for a missing key, so callers for which 0 is no
// valid choice correct the result themselves.
int ReadStageInt(const wchar_t* section, const wchar_t* key)
{
    return static_cast<int>(std::wcstol(ReadStageKey(section, key).c_str(), nullptr, 10));
}

// The fallback replaces an empty text only. A stored "0" stays 0, which the flags need to be
// switched off, and text without a number also reads as 0.
int ReadStageIntOr(const wchar_t* section, const wchar_t* key, int fallback)
{
    const std::wstring text = ReadStageKey(section, key);
    return text.empty() ? fallback : static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// An entry of -5 loads as 0. The length writer skips 0, so the file keeps its -5 until a length
// above 0.5 replaces it.
double NotNegative(double value)
{
    return value < 0 ? 0 : value;
}

// A missing key arrives here as 0 and becomes 1, as does 3 or -1.
int OneOrTwo(int value)
{
    return value == 1 || value == 2 ? value : 1;
}

// The kind rule: either name of the pair as stored, anything else the first.
void ReadStageKind(const wchar_t* section, const wchar_t* key, const StageKindPair& pair,
                   int& index, std::wstring& name)
{
    const std::wstring text = ReadStageKey(section, key);
    // The name is derived from the index, so the two cannot disagree. The match is exact: with the
    // handrail pair, "パイプ" gives 1, while a missing key or any other spelling gives 0 and 丸鋼.
    index = text == pair.second ? 1 : 0;
    name = index == 1 ? pair.second : pair.first;
}

// Text and number leave here matched, because the number is parsed from whichever text was chosen.
// A missing 階段幅 gives "700.0" and 700; a stored text without a number is kept for display with the
// value 0.
StageGridValue ReadStageGridValue(const wchar_t* section, const wchar_t* key,
                                  const wchar_t* fallback)
{
    StageGridValue grid{ReadStageKey(section, key), 0};
    if (grid.text.empty())
        grid.text = fallback;
    grid.value = std::wcstod(grid.text.c_str(), nullptr);
    return grid;
}

// Levels count from 1 in the file, so level 1 gives "1段目設置高さ". Load and save both build the key
// here and so address the same entries.
std::wstring LevelHeightKey(int level)
{
    return std::to_wstring(level) + L"段目設置高さ";
}

void LoadStageGroup(StageSettings& s)
{
    const wchar_t* section = kStageSection;
    // The file holds a count, the record an index. A stored 3 gives 2; a missing key gives -1 and
    // a stored 6 gives 5, and both fall back to 0, a single level, instead of being clamped to the
    // nearest limit.
    const int levels = ReadStageInt(section, L"ステージ段数") - 1;
    s.levelIndex = levels >= 0 && levels < kMostStageLevels ? levels : 0;
    ReadStageKind(section, L"柱鋼材種類", kFrameKinds, s.columnKind, s.columnKindName);
    s.columnMember = ReadStageKey(section, L"柱鋼材メンバー名");
    s.columnDirection = OneOrTwo(ReadStageInt(section, L"柱鋼材作図方向"));
    ReadStageKind(section, L"梁鋼材種類", kFrameKinds, s.beamKind, s.beamKindName);
    s.widthMidColumns = std::max(0, ReadStageInt(section, L"幅方向中間柱鋼材数"));
    s.depthMidColumns = std::max(0, ReadStageInt(section, L"奥行方向中間柱鋼材数"));
    s.beamMember = ReadStageKey(section, L"梁鋼材メンバー名");
    s.beamWebSide = OneOrTwo(ReadStageInt(section, L"梁鋼材作図方向"));
    s.width = NotNegative(ReadStageReal(section, L"ステージ幅"));
    s.depth = NotNegative(ReadStageReal(section, L"ステージ奥行"));
    s.thickness = NotNegative(ReadStageReal(section, L"ステージ厚"));
    s.footingWidth = NotNegative(ReadStageReal(section, L"基礎幅"));
    s.footingDepth = NotNegative(ReadStageReal(section, L"基礎奥行"));
    s.footingThickness = NotNegative(ReadStageReal(section, L"基礎厚"));
    s.plateWidth = NotNegative(ReadStageReal(section, L"プレート幅"));
    s.plateDepth = NotNegative(ReadStageReal(section, L"プレート奥行"));
    s.plateThickness = NotNegative(ReadStageReal(section, L"プレート厚"));
    // Needs levelIndex, so the count has to be read before the heights. With index 2 this reads
    // levels 1 to 3 into elements 0 to 2 and leaves elements 3 and 4 untouched.
    for (int level = 1; level <= s.levelIndex + 1; ++level) {
        const std::wstring key = LevelHeightKey(level);
        s.levelHeights[static_cast<std::size_t>(level - 1)] =
            NotNegative(ReadStageReal(section, key.c_str()));
    }
    // A missing flag means the deck is drawn.
    s.drawDeck = ReadStageIntOr(section, L"ステージ作図フラグ", 1);
}

void LoadHandrailGroup()
{
    const wchar_t* section = kStageHandrailSection;
    // Two targets are filled side by side: the kind index lands in the handrail record while the
    // kind text and member name land in the steel state.
    HandrailSettings& handrail = Handrail();
    steel3d::SteelState& steel = steel3d::Steel3D_State();
    ReadStageKind(section, L"手摺鋼材種類", kHandrailKindPair, handrail.railKindIndex,
                  steel.stageRail.kind);
    steel.stageRail.name = ReadStageKey(section, L"手摺鋼材メンバー名");
    ReadStageKind(section, L"支持鋼材種類", kHandrailKindPair, handrail.postKindIndex,
                  steel.stagePost.kind);
    steel.stagePost.name = ReadStageKey(section, L"支持鋼材メンバー名");
    for (int row = 0; row < kHandrailRowsInUse; ++row) {
        const StageGridValue grid =
            ReadStageGridValue(section, kHandrailKeys[row].key, kHandrailKeys[row].fallback);
        HandrailRow& values = handrail.rows[static_cast<std::size_t>(row)];
        values.valueText = grid.text;
        values.realValue = grid.value;
        // The row keeps both readings of the same text, since the save takes the real value for
        // lengths and the whole value for counts.
        values.intValue = static_cast<int>(std::wcstol(grid.text.c_str(), nullptr, 10));
    }
    // The row count is only ever raised here; a larger count already in the record is kept.
    if (handrail.rowCount < kHandrailRowsInUse)
        handrail.rowCount = kHandrailRowsInUse;
}

void LoadStairsGroup(StageSettings& s)
{
    const wchar_t* section = kStageStairsSection;
    ReadStageKind(section, L"階段鋼材種類", kStairKinds, s.stairKind, s.stairKindName);
    s.stairMember = ReadStageKey(section, L"階段鋼材メンバー名");
    ReadStageKind(section, L"手摺鋼材種類", kStairRailKinds, s.stairRailKind, s.stairRailKindName);
    s.stairRailMember = ReadStageKey(section, L"手摺鋼材メンバー名");
    s.stairDirection = OneOrTwo(ReadStageInt(section, L"階段鋼材作図方向"));
    s.drawStairRail = ReadStageIntOr(section, L"手摺作図フラグ", 1);
    s.stairWidth = ReadStageGridValue(section, L"階段幅", L"700.0");
    s.stairLength = ReadStageGridValue(section, L"階段長さ", L"2500.0");
    s.landingLength = ReadStageGridValue(section, L"踊場長さ", L"800.0");
    s.riserHeight = ReadStageGridValue(section, L"蹴上げ", L"200.0");
    s.treadThickness = ReadStageGridValue(section, L"踏面厚", L"4.5");
    s.stairRailHeight = ReadStageGridValue(section, L"手摺高さ", L"1150.0");
    s.stairMidRailHeight = ReadStageGridValue(section, L"手摺水平支持材高さ", L"575.0");
    s.stairRailPosts = ReadStageGridValue(section, L"手摺垂直支持材数", L"2");
    // The grid reader parsed a real number; a count needs its whole part, so "2.7" becomes 2 while
    // the text stays as stored.
    s.stairRailPosts.value = std::wcstol(s.stairRailPosts.text.c_str(), nullptr, 10);
}

void LoadDrawingOptions(StageSettings& s)
{
    // Read ahead of the tread colour and transparency below, which use the deck's values as their
    // own defaults.
    s.deckColour = ReadStageIntOr(kStageSection, L"ステージ色", 68);
    s.deckTransparency = ReadStageIntOr(kStageSection, L"ステージ透明度", 35);
    s.deckLayer = ReadStageKey(kStageSection, L"ステージ画層");
    if (s.deckLayer.empty())
        s.deckLayer = L"KX_STAGE";
    s.steelTransparency = ReadStageIntOr(kStageSection, L"鋼材透明度", 0);
    s.footingColour = ReadStageIntOr(kStageSection, L"基礎色", 19);
    s.plateColour = ReadStageIntOr(kStageSection, L"プレート色", 41);
    const std::wstring inset = ReadStageKey(kStageHandrailSection, L"手摺位置オフセット");
    // Tested for empty text rather than for 0, so a stored 0 puts no inset on the rail and only a
    // missing key takes 50.
    s.railInset = inset.empty() ? 50 : std::wcstod(inset.c_str(), nullptr);
    // A missing tread colour follows the deck: with neither key stored, both are 68.
    s.treadColour = ReadStageIntOr(kStageStairsSection, L"階段踏面色", s.deckColour);
    s.treadTransparency = ReadStageIntOr(kStageStairsSection, L"階段踏面透明度", s.deckTransparency);
    const std::wstring gap = ReadStageKey(kStageStairsSection, L"ステージと階段の隙間");
    s.stairGap = gap.empty() ? 50 : std::wcstod(gap.c_str(), nullptr);
}

void WriteStageKey(const wchar_t* section, const std::wstring& key, const std::wstring& value)
{
    // A failed write is not reported: the next generation writes again.
    (void)host::WriteProfileString(host::PathArg(steel3d::Steel3D_State().configIni), section,
                                   std::wstring_view(key), std::wstring_view(value));
}

// Lengths are stored with two decimals: 4.5 becomes "4.50", and finer digits are rounded away at
// the next load.
std::wstring StageRealText(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.2lf", value);
    return text;
}

// A length of 0 in memory usually stands for nothing entered, so it does not overwrite the entry
// in the file.
void WriteStageLength(const wchar_t* section, const wchar_t* key, double value)
{
    if (value > kSmallestStoredLength)
        WriteStageKey(section, key, StageRealText(value));
}

void WriteStageName(const wchar_t* section, const wchar_t* key, const std::wstring& name)
{
    if (!name.empty())
        WriteStageKey(section, key, name);
}

// Writes the name belonging to the index, not the name in the record; an index other than 0 or 1
// leaves the key alone.
void WriteStageKind(const wchar_t* section, const wchar_t* key, const StageKindPair& pair,
                    int index)
{
    if (index == 0 || index == 1)
        WriteStageKey(section, key, index == 0 ? pair.first : pair.second);
}

void WriteOneOrTwo(const wchar_t* section, const wchar_t* key, int value)
{
    if (value == 1 || value == 2)
        WriteStageKey(section, key, std::to_wstring(value));
}

// Any value other than 0 is stored as "1".
void WriteStageFlag(const wchar_t* section, const wchar_t* key, int value)
{
    WriteStageKey(section, key, value != 0 ? L"1" : L"0");
}

void SaveStageGroup(const StageSettings& s)
{
    const wchar_t* section = kStageSection;
    // An index outside 0 to 4 suppresses the level count and, further down, every level height, so
    // the two are never stored out of step.
    const bool levelsValid = s.levelIndex >= 0 && s.levelIndex < kMostStageLevels;
    if (levelsValid)
        WriteStageKey(section, L"ステージ段数", std::to_wstring(s.levelIndex + 1));
    WriteStageKind(section, L"柱鋼材種類", kFrameKinds, s.columnKind);
    WriteStageName(section, L"柱鋼材メンバー名", s.columnMember);
    WriteOneOrTwo(section, L"柱鋼材作図方向", s.columnDirection);
    // Zero is a valid number of middle columns and is written; only a negative one is held back.
    if (s.widthMidColumns >= 0)
        WriteStageKey(section, L"幅方向中間柱鋼材数", std::to_wstring(s.widthMidColumns));
    if (s.depthMidColumns >= 0)
        WriteStageKey(section, L"奥行方向中間柱鋼材数", std::to_wstring(s.depthMidColumns));
    WriteStageKind(section, L"梁鋼材種類", kFrameKinds, s.beamKind);
    WriteStageName(section, L"梁鋼材メンバー名", s.beamMember);
    WriteOneOrTwo(section, L"梁鋼材作図方向", s.beamWebSide);
    WriteStageLength(section, L"ステージ幅", s.width);
    WriteStageLength(section, L"ステージ奥行", s.depth);
    WriteStageLength(section, L"ステージ厚", s.thickness);
    WriteStageLength(section, L"基礎幅", s.footingWidth);
    WriteStageLength(section, L"基礎奥行", s.footingDepth);
    WriteStageLength(section, L"基礎厚", s.footingThickness);
    WriteStageLength(section, L"プレート幅", s.plateWidth);
    WriteStageLength(section, L"プレート奥行", s.plateDepth);
    WriteStageLength(section, L"プレート厚", s.plateThickness);
    const int levels = levelsValid ? s.levelIndex + 1 : 0;
    // Heights go out without the length threshold, so a level at 0 is stored as "0.00".
    for (int level = 1; level <= levels; ++level)
        WriteStageKey(section, LevelHeightKey(level),
                      StageRealText(s.levelHeights[static_cast<std::size_t>(level - 1)]));
    WriteStageFlag(section, L"ステージ作図フラグ", s.drawDeck);
}

void SaveHandrailGroup()
{
    const wchar_t* section = kStageHandrailSection;
    const HandrailSettings& handrail = Handrail();
    const steel3d::SteelState& steel = steel3d::Steel3D_State();
    WriteStageKind(section, L"手摺鋼材種類", kHandrailKindPair, handrail.railKindIndex);
    WriteStageName(section, L"手摺鋼材メンバー名", steel.stageRail.name);
    WriteStageKind(section, L"支持鋼材種類", kHandrailKindPair, handrail.postKindIndex);
    WriteStageName(section, L"支持鋼材メンバー名", steel.stagePost.name);
    for (int row = 0; row < kHandrailRowsInUse; ++row) {
        const HandrailRow& values = handrail.rows[static_cast<std::size_t>(row)];
        // Lengths are taken from realValue, counts from intValue. A count of 1 to 9 is written; 0
        // or 10 leaves the earlier entry in place.
        if (row < kFirstHandrailCountRow)
            WriteStageLength(section, kHandrailKeys[row].key, values.realValue);
        else if (values.intValue >= 1 && values.intValue <= kMostHandrailPosts)
            WriteStageKey(section, kHandrailKeys[row].key, std::to_wstring(values.intValue));
    }
}

void SaveStairsGroup(const StageSettings& s)
{
    const wchar_t* section = kStageStairsSection;
    WriteStageKind(section, L"階段鋼材種類", kStairKinds, s.stairKind);
    WriteStageKind(section, L"手摺鋼材種類", kStairRailKinds, s.stairRailKind);
    WriteStageName(section, L"階段鋼材メンバー名", s.stairMember);
    WriteStageName(section, L"手摺鋼材メンバー名", s.stairRailMember);
    WriteOneOrTwo(section, L"階段鋼材作図方向", s.stairDirection);
    WriteStageFlag(section, L"手摺作図フラグ", s.drawStairRail);
    WriteStageLength(section, L"階段幅", s.stairWidth.value);
    WriteStageLength(section, L"階段長さ", s.stairLength.value);
    WriteStageLength(section, L"踊場長さ", s.landingLength.value);
    WriteStageLength(section, L"蹴上げ", s.riserHeight.value);
    WriteStageLength(section, L"踏面厚", s.treadThickness.value);
    WriteStageLength(section, L"手摺高さ", s.stairRailHeight.value);
    WriteStageLength(section, L"手摺水平支持材高さ", s.stairMidRailHeight.value);
    // The value is cut to its whole part, and a count below 1 is not stored.
    const int posts = static_cast<int>(s.stairRailPosts.value);
    if (posts > 0)
        WriteStageKey(section, L"手摺垂直支持材数", std::to_wstring(posts));
}

}  // namespace

StageSettings& Stage()
{
    return StageSettingsHolder();
}

void ResetStageSettings()
{
    StageSettingsHolder() = StageSettings{};
}

void LoadStageSettings()
{
    StageSettings& s = Stage();
    // Supplies the paths for the reads below and receives the material switch, the handrail steel
    // and the layer.
    steel3d::SteelState& steel = steel3d::Steel3D_State();
    s.useMaterials = 0;
    s.useMaterials = ReadStageMemberMaterials(steel.mainSettingsFile);
    // The steel state carries its own copy of the switch, refreshed at each load; a later change
    // to the record alone does not reach it.
    steel.stageMemberMaterials = s.useMaterials;
    LoadStageGroup(s);
    LoadHandrailGroup();
    LoadStairsGroup(s);
    // Has to precede the layer copy below, as this step settles deckLayer, falling back to
    // KX_STAGE.
    LoadDrawingOptions(s);
    steel.stageLayer = s.deckLayer;
}

// Only the chosen section is written, so unsaved edits to the other two groups stay in memory.
void SaveStageSettings(StageGroup group)
{
    switch (group) {
    case StageGroup::stage:
        SaveStageGroup(Stage());
        break;
    case StageGroup::handrail:
        SaveHandrailGroup();
        break;
    case StageGroup::stairs:
        SaveStairsGroup(Stage());
        break;
    }
}

}  // namespace deck
