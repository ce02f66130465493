/*
 * Holds the one set of ladder values and moves it between the configuration file and memory. Small
 * readers turn a key's text into a value with its fallback, and matching writers skip values that
 * are not worth storing. Loading fills the values first and then hands steel and layer to the
 * steel unit, whose configIni path must be set before any load or save.
 */
#include "AddIn/3DRungs/settings/ladder_settings.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/profile.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwchar>

namespace rungs {

namespace {

// LadderSteel::kind is an index into this order. The cage offers just the first two entries, so
// they have to stay in front.
constexpr std::array<const wchar_t*, 4> kLadderKindNames = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};
// Lengths below this count as not set on loading; saving writes those above it.
constexpr double kSmallestLadderLength = 0.5;

LadderSettings& LadderHolder()
{
    static LadderSettings settings;
    return settings;
}

// A missing key, or one reading "error" in any case, reads as empty.
std::wstring ReadLadderKey(const wchar_t* key)
{
    std::wstring value;
    (void)KxComn_GetEnv(value, steel3d::Steel3D_State().configIni.c_str(), kLadderSection, key);
    if (host::EqualCaseless(value, L"error"))
        value.clear();
    return value;
}

double ReadLadderReal(const wchar_t* key)
{
    // Text that does not start with a number gives 0, and trailing text is ignored: "250mm" reads
    // as 250.
    return std::wcstod(ReadLadderKey(key).c_str(), nullptr);
}

int ReadLadderInt(const wchar_t* key)
{
    return static_cast<int>(std::wcstol(ReadLadderKey(key).c_str(), nullptr, 10));
}

// Below 0.5 (so also empty) gives fallback.
double LadderLengthOr(const wchar_t* key, double fallback)
{
    // A negative length takes the fallback too: with fallback 10, "-3" and "0.3" give 10, while
    // "0.5" stays 0.5.
    const double value = ReadLadderReal(key);
    return value < kSmallestLadderLength ? fallback : value;
}

int LadderIntWhenSet(const wchar_t* key, int fallback)
{
    // The fallback stands in for an empty key alone; a stored "0" or text without a number gives
    // 0.
    const std::wstring text = ReadLadderKey(key);
    return text.empty() ? fallback : static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

void LoadRailKind(LadderSteel& steel, const wchar_t* kindKey, const wchar_t* memberKey)
{
    const std::wstring kind = ReadLadderKey(kindKey);
    // An unknown or missing kind stays at index 0, 丸鋼. The name is then taken from the index, so
    // the two agree whatever the file held.
    steel.kind = 0;
    for (std::size_t i = 0; i < kLadderKindNames.size(); ++i)
        if (kind == kLadderKindNames[i])
            steel.kind = static_cast<int>(i);
    steel.kindName = kLadderKindNames[static_cast<std::size_t>(steel.kind)];
    steel.member = ReadLadderKey(memberKey);
}

void LoadCageKind(LadderSteel& steel)
{
    // Here a missing or unknown kind becomes 平鋼, unlike the rails and rungs, which fall back to
    // 丸鋼.
    steel.kind = ReadLadderKey(L"カゴ材種類") == kLadderKindNames[0] ? 0 : 1;
    steel.kindName = kLadderKindNames[static_cast<std::size_t>(steel.kind)];
    steel.member = ReadLadderKey(L"カゴ材メンバー名");
}

// The hold clearance: empty or 0 up to 0.5 gives 100; a negative value (a hand-edited file) gives
// 0, the cage hoop's centre line then running on the rails' own circle.
double LoadHoopClearance()
{
    const double value = ReadLadderReal(L"カゴ支持材ホールド余裕幅");
    if (value < 0)
        return 0;
    return value < kSmallestLadderLength ? 100 : value;
}

void WriteLadderKey(const wchar_t* key, const std::wstring& value)
{
    (void)host::WriteProfileString(steel3d::Steel3D_State().configIni, kLadderSection, key, value);
}

void WriteLadderLength(const wchar_t* key, double value)
{
    // A skipped length leaves the key in the file as it was. A written one has two decimals, so
    // 300 is stored as "300.00".
    if (value <= kSmallestLadderLength)
        return;
    wchar_t text[64];
    (void)std::swprintf(text, 64, L"%.2lf", value);
    WriteLadderKey(key, text);
}

void WriteLadderCount(const wchar_t* key, int value, int above)
{
    // The limit itself is not written: with above = 1 for the rungs, 2 is the smallest count
    // stored.
    if (value > above)
        WriteLadderKey(key, std::to_wstring(value));
}

void WriteLadderSteel(const LadderSteel& steel, const wchar_t* kindKey, const wchar_t* memberKey,
                      int kinds)
{
    // The caller's number of kinds bounds the index, so the cage, with 2, can never store パイプ or
    // Ｌ形鋼.
    if (steel.kind >= 0 && steel.kind < kinds)
        WriteLadderKey(kindKey, kLadderKindNames[static_cast<std::size_t>(steel.kind)]);
    if (!steel.member.empty())
        WriteLadderKey(memberKey, steel.member);
}

}  // namespace

void SaveLadderSettings()
{
    const LadderSettings& s = LadderHolder();
    WriteLadderSteel(s.side, L"側面鋼材種類", L"側面鋼材メンバー名", 4);
    WriteLadderSteel(s.support, L"支持鋼材種類", L"支持鋼材メンバー名", 4);
    WriteLadderSteel(s.cage, L"カゴ材種類", L"カゴ材メンバー名", 2);
    WriteLadderCount(L"梯子支持材数", s.rungCount, 1);
    WriteLadderLength(L"一番下の支持材間高さ", s.bottomSpacing);
    WriteLadderLength(L"中間の支持材間高さ", s.middleSpacing);
    WriteLadderLength(L"一番上の支持材間高さ", s.topSpacing);
    WriteLadderLength(L"梯子幅", s.ladderWidth);
    WriteLadderKey(L"カゴ作図フラグ", s.drawCage ? L"1" : L"0");
    WriteLadderCount(L"カゴ支持材数", s.cageCount, 0);
    WriteLadderLength(L"カゴ支持材間高さ", s.cageSpacing);
    WriteLadderLength(L"カゴ取付高さ", s.cageHeight);
    WriteLadderKey(L"梯子上部作図フラグ", s.drawTop ? L"1" : L"0");
    WriteLadderLength(L"梯子上部高さ", s.topHeight);
    WriteLadderLength(L"梯子上部幅", s.topWidth);
    WriteLadderKey(L"プレート作図フラグ", s.drawPlates ? L"1" : L"0");
    WriteLadderCount(L"プレート数", s.plateCount, 0);
    WriteLadderLength(L"プレート間高さ", s.plateSpacing);
    WriteLadderLength(L"プレート取付高さ", s.plateHeight);
    WriteLadderLength(L"プレートＷ", s.plateW);
    WriteLadderLength(L"プレートＨ", s.plateH);
    WriteLadderLength(L"プレートＤ", s.plateD);
}

LadderSettings& Ladder()
{
    return LadderHolder();
}

void LoadLadderSettings()
{
    // The values are refilled in place. Member sizes and the footprint are not touched here:
    // ParseMemberSize has to run after a load for the sizes to match the new member names.
    LadderSettings& s = LadderHolder();
    LoadRailKind(s.side, L"側面鋼材種類", L"側面鋼材メンバー名");
    LoadRailKind(s.support, L"支持鋼材種類", L"支持鋼材メンバー名");
    LoadCageKind(s.cage);
    s.rungCount = LadderIntWhenSet(L"梯子支持材数", 4);
    s.bottomSpacing = LadderLengthOr(L"一番下の支持材間高さ", 0);
    s.middleSpacing = LadderLengthOr(L"中間の支持材間高さ", 0);
    s.topSpacing = LadderLengthOr(L"一番上の支持材間高さ", 0);
    s.ladderWidth = LadderLengthOr(L"梯子幅", 0);
    // Flags are on for exactly 1; a missing key, "0" or "2" all read as off.
    s.drawCage = ReadLadderInt(L"カゴ作図フラグ") == 1;
    // A negative count becomes 0.
    s.cageCount = std::max(0, ReadLadderInt(L"カゴ支持材数"));
    s.cageSpacing = LadderLengthOr(L"カゴ支持材間高さ", 0);
    s.cageHeight = LadderLengthOr(L"カゴ取付高さ", 0);
    s.drawTop = ReadLadderInt(L"梯子上部作図フラグ") == 1;
    s.topHeight = LadderLengthOr(L"梯子上部高さ", 0);
    s.topWidth = LadderLengthOr(L"梯子上部幅", 0);
    s.drawPlates = ReadLadderInt(L"プレート作図フラグ") == 1;
    s.plateCount = std::max(0, ReadLadderInt(L"プレート数"));
    s.plateSpacing = LadderLengthOr(L"プレート間高さ", 0);
    s.plateHeight = LadderLengthOr(L"プレート取付高さ", 0);
    s.plateW = LadderLengthOr(L"プレートＷ", 0);
    s.plateH = LadderLengthOr(L"プレートＨ", 0);
    s.plateD = LadderLengthOr(L"プレートＤ", 0);
    s.hoopWidth = LadderLengthOr(L"カゴ支持材ホールド幅", 10);
    s.hoopThickness = LadderLengthOr(L"カゴ支持材ホールド厚", 30);
    s.hoopLegLength = LadderLengthOr(L"カゴ支持材ホールド突出部長さ", 100);
    s.hoopClearance = LoadHoopClearance();
    s.ladderLayer = ReadLadderKey(L"梯子画層");
    // An empty layer key falls back to the same name the member builders use as their default
    // layer.
    if (s.ladderLayer.empty())
        s.ladderLayer = L"3DRUNGS";
    s.plateColour = LadderIntWhenSet(L"プレート色", 41);
    s.cageColour = LadderIntWhenSet(L"カゴ支持材色", 41);

    // The builders of the steel unit read the steel per role and the solids' layer there.
    steel3d::SteelState& state = steel3d::Steel3D_State();
    // The steel unit gets the kind's name, not its index. This comes last because kinds and layer
    // must have their fallbacks by now.
    state.side = {s.side.kindName, s.side.member};
    state.support = {s.support.kindName, s.support.member};
    state.cage = {s.cage.kindName, s.cage.member};
    state.towerLayer = s.ladderLayer;
}

void ResetLadderSettings()
{
    // Resets this module's values alone; what a load handed to the steel unit stays there.
    LadderHolder() = LadderSettings{};
}

}  // namespace rungs
