/*
 * Holds the single set of tower settings and moves it to and from the tower section of the
 * configuration file named in the shared steel state, whose path must be set before a load or
 * save. Loading replaces missing or unusable values by defaults, and saving leaves out values that
 * loading would not accept, so the earlier text of such a key stays. Colours and the layer are
 * read separately by LoadTowerLook and are not saved. Member sizes are not stored either:
 * ParseMemberSize derives them from the member names, and for pipes it needs the catalogues loaded
 * first.
 */
#include "AddIn/3DMast/settings/tower_settings.h"

#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/profile.h"

#include <array>
#include <cstdio>
#include <cwchar>

namespace mast {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr std::array<const wchar_t*, 4> kKindNames = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};

// One instance lives for the whole run; Tower hands out a reference to it, so a change made
// anywhere is seen by every caller.
TowerSettings& SettingsHolder()
{
    static TowerSettings settings;
    return settings;
}

// A missing key reads as empty.
std::wstring ReadKey(const wchar_t* key)
{
    std::wstring value;
    (void)KxComn_GetEnv(value, steel3d::Steel3D_State().configIni.c_str(), kTowerSection, key);
    return value;
}

double ReadReal(const wchar_t* key)
{
    return std::wcstod(ReadKey(key).c_str(), nullptr);
}

int ReadCount(const wchar_t* key)
{
    return static_cast<int>(std::wcstol(ReadKey(key).c_str(), nullptr, 10));
}

double RealOr(const wchar_t* key, double fallback)
{
    const double value = ReadReal(key);
    // A missing key, text without a number, zero and anything below 0.5 all give the fallback:
    // "0.4" with fallback 200 reads as 200.
    return value < 0.5 ? fallback : value;
}

int IntOrWhenEmpty(const wchar_t* key, int fallback)
{
    const std::wstring text = ReadKey(key);
    // Only an empty text takes the fallback, so a written "0" stays 0. That matters for colours,
    // where 0 is kept as a value.
    return text.empty() ? fallback : static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// Any of the four kind names; any other text, or none, the first.
void LoadAnyKind(TowerMember& member, const wchar_t* kindKey, const wchar_t* memberKey)
{
    const std::wstring kind = ReadKey(kindKey);
    // The first kind is set beforehand, so index and name agree even when no text matches.
    member.kindIndex = 0;
    member.kindName = kKindNames[0];
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kind == kKindNames[i]) {
            member.kindIndex = static_cast<int>(i);
            member.kindName = kind;
        }
    }
    member.memberName = ReadKey(memberKey);
}

double TrimRadians(const wchar_t* key)
{
    double degrees = ReadReal(key);
    // Below 0.1 degrees, a missing key included, the trim becomes 25 degrees, which is returned as
    // about 0.436 radians.
    if (degrees < 0.1)
        degrees = 25;
    return degrees * kPi / 180;
}

void Write(const wchar_t* key, const std::wstring& value)
{
    // A failed write is not reported: the next tower writes again.
    (void)host::WriteProfileString(host::PathArg(steel3d::Steel3D_State().configIni), kTowerSection,
                                   std::wstring_view(key), std::wstring_view(value));
}

void WriteReal(const wchar_t* key, double value)
{
    // The negated comparison also turns away NaN. Skipping the write keeps the key's previous
    // length instead of replacing it by zero.
    if (!(value > 0.5))
        return;
    wchar_t text[64];
    std::swprintf(text, 64, L"%.2lf", value);
    Write(key, text);
}

void WriteCount(const wchar_t* key, int value)
{
    Write(key, std::to_wstring(value));
}

void WriteSwitch(const wchar_t* key, int value)
{
    Write(key, value != 0 ? L"1" : L"0");
}

void WriteName(const wchar_t* key, const std::wstring& name)
{
    if (!name.empty())
        Write(key, name);
}

void WriteAnyKind(const wchar_t* key, const TowerMember& member)
{
    // An index of -1, left by a combo without a selection, writes nothing, so the file keeps the
    // last kind.
    if (member.kindIndex >= 0 && member.kindIndex <= 3)
        Write(key, member.kindName);
}

// The number at the start of text; 0 when it starts with none.
double LeadingNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);
}

bool StartsWith(const std::wstring& text, const wchar_t* head)
{
    return text.rfind(head, 0) == 0;
}

// The sizes a member name gives; false when it gives none.
bool SizesOfName(const std::wstring& name, const host::StringList& pipeNames,
                 const host::StringList& pipeDiameters, double& first, double& second)
{
    // The leading letters decide how a name is read. "RBφ16" gives 16 from the number after φ, and
    // a bare "φ19" gives 19 in the last branch. Only a lower-case x separates sizes.
    const std::size_t phi = name.find(L'φ');
    const bool rod = StartsWith(name, L"RB");
    const bool flat = StartsWith(name, L"FB");
    const bool pipe = StartsWith(name, L"P");
    const bool angle = StartsWith(name, L"L");
    second = 0;
    if (rod) {
        if (phi == std::wstring::npos)
            return false;
        first = LeadingNumber(name.substr(phi + 1));
    } else if (flat) {
        // "FB50x6" has its x at index 4, so the two digits from index 2 give 50 and the rest gives
        // 6. An x before index 3 would leave no room for a width.
        const std::size_t x = name.find(L'x');
        if (x == std::wstring::npos || x < 3)
            return false;
        first = LeadingNumber(name.substr(2, x - 2));
        second = LeadingNumber(name.substr(x + 1));
    } else if (pipe) {
        // A pipe's name does not supply its diameter. The name's position in the catalogue selects
        // the entry at the same index in the diameter list, so both lists must keep the same
        // order.
        std::size_t i = 0;
        while (i < pipeNames.size() && pipeNames[i] != name)
            ++i;
        if (i == pipeNames.size() || i >= pipeDiameters.size())
            return false;
        first = LeadingNumber(pipeDiameters[i]);
    } else if (angle) {
        const std::size_t x = name.find(L'x');
        if (x == std::wstring::npos || x < 2)
            return false;
        first = LeadingNumber(name.substr(1, x - 1));
        // "L50x75x6" gives 50 and 75; the thickness after the second x is not used. With a single
        // x, as in "L50x6", the second size stays 0.
        const std::size_t x2 = name.find(L'x', x + 1);
        if (x2 != std::wstring::npos && x2 + 1 < name.size())
            second = LeadingNumber(name.substr(x + 1, x2 - x - 1));
    } else {
        // npos differs from 0 too, so this one test covers a missing φ and a misplaced one.
        if (phi != 0)
            return false;  // no "φ" at all, or not first
        first = LeadingNumber(name.substr(1));
    }
    // A first size of 0.5 or less counts as no size, which also catches text that held no number.
    return first > 0.5;
}

}  // namespace

TowerSettings& Tower()
{
    return SettingsHolder();
}

void ResetTowerSettings()
{
    SettingsHolder() = TowerSettings{};
}

// Overwrites the settings from the file but leaves size1 and size2 alone, so ParseMemberSize has
// to follow for each member whose sizes are needed.
void LoadTowerSettings()
{
    TowerSettings& s = Tower();
    LoadAnyKind(s.side, L"側面鋼材種類", L"側面鋼材メンバー名");
    LoadAnyKind(s.support, L"支持鋼材種類", L"支持鋼材メンバー名");
    // The cage has only two kinds, round bar and flat bar. Any text other than the first kind, an
    // empty one included, selects the flat bar.
    const bool rodCage = ReadKey(L"カゴ材種類") == kKindNames[0];
    s.cage.kindIndex = rodCage ? 0 : 1;
    s.cage.kindName = kKindNames[s.cage.kindIndex];
    s.cage.memberName = ReadKey(L"カゴ材メンバー名");

    // A missing key gives 20, while a written "0" passes through as 0; ClampDialogCounts later
    // turns that into 4.
    s.ladderSupportCount = IntOrWhenEmpty(L"梯子支持材数", 20);
    s.bottomSupportSpacing = RealOr(L"一番下の支持材間高さ", 200);
    // These two spacings and the ladder width are fixed at each load; their keys are written on
    // saving but not read here.
    s.middleSupportSpacing = 300;
    s.topSupportSpacing = 300;
    s.ladderWidth = 500;

    s.cageSupportCount = ReadCount(L"カゴ支持材数");
    // Missing, zero and negative counts all load as 3, and the cage switch is set to 1 below
    // without reading its key.
    if (s.cageSupportCount <= 0)
        s.cageSupportCount = 3;
    s.cageSupportSpacing = RealOr(L"カゴ支持材間高さ", 1500);
    s.cageMountingHeight = RealOr(L"カゴ取付高さ", 3000);

    s.ladderTopSwitch = 1;
    s.ladderTopWidth = RealOr(L"梯子上部幅", 50);
    s.ladderTopHeight = 0;
    s.cageSwitch = 1;

    s.plateCount = ReadCount(L"プレート数");
    // Unlike the cage count, 0 is kept here and means no plates, so the switch is derived from the
    // count.
    if (s.plateCount < 0)
        s.plateCount = 0;
    s.plateSwitch = s.plateCount > 0 ? 1 : 0;
    s.plateSpacing = RealOr(L"プレート間高さ", 1500);
    s.plateMountingHeight = RealOr(L"プレート取付高さ", 1000);
    s.plateW = RealOr(L"プレートＷ", 20);
    s.plateH = RealOr(L"プレートＨ", 20);
    s.plateD = RealOr(L"プレートＤ", 20);

    s.cageHoldWidth = RealOr(L"カゴ支持材ホールド幅", 10);
    s.cageHoldThickness = RealOr(L"カゴ支持材ホールド厚", 30);
    s.cageHoldProjection = RealOr(L"カゴ支持材ホールド突出部長さ", 100);
    s.cageHoldClearance = RealOr(L"カゴ支持材ホールド余裕幅", 100);

    s.stageInnerRadius = RealOr(L"内側の半径", 800);
    s.stageOuterRadius = RealOr(L"外側の半径", 1200);
    s.stageThickness = RealOr(L"ステージ厚", 100);
    s.stageHeight = RealOr(L"ステージ高さ", 5000);
    s.innerTrimRad = TrimRadians(L"内側トリム角度");
    s.outerTrimRad = TrimRadians(L"外側トリム角度");

    s.handrailHeight1 = RealOr(L"手摺高さ１", 550);
    s.handrailHeight2 = RealOr(L"手摺高さ２", 550);
    s.handrailHeight3 = RealOr(L"手摺高さ３", 50);
    s.handrailSupportDistance = RealOr(L"手摺支持鋼材間の距離", 1000);
    s.baseWidth = RealOr(L"土台幅", 50);
    s.baseThickness = RealOr(L"土台厚", 6);

    // The kind text is taken as it stands while the index is fixed at 0, the value on which saving
    // writes Ｌ形鋼.
    s.stageSupport.kindName = ReadKey(L"手摺支持鋼材種類");
    s.stageSupport.kindIndex = 0;
    s.stageSupport.memberName = ReadKey(L"手摺支持鋼材メンバー名");
}

void LoadTowerLook()
{
    TowerSettings& s = Tower();
    s.layerName = ReadKey(L"梯子画層");
    if (s.layerName.empty())
        s.layerName = L"3DMAST";
    // Colours use the empty test instead of RealOr, so colour number 0 can be chosen in the file.
    s.plateColor = IntOrWhenEmpty(L"プレート色", 41);
    s.cageSupportColor = IntOrWhenEmpty(L"カゴ支持材色", 41);
    s.stageColor = IntOrWhenEmpty(L"ステージ色", 7);
    s.handrailColor = IntOrWhenEmpty(L"手摺色", 2);
    s.baseColor = IntOrWhenEmpty(L"土台色", 246);
}

void SaveTowerSettings()
{
    const TowerSettings& s = Tower();
    WriteAnyKind(L"側面鋼材種類", s.side);
    WriteName(L"側面鋼材メンバー名", s.side.memberName);
    WriteAnyKind(L"支持鋼材種類", s.support);
    WriteName(L"支持鋼材メンバー名", s.support.memberName);
    // The range is narrower than in WriteAnyKind because only the first two kinds can be loaded
    // back for the cage.
    if (s.cage.kindIndex == 0 || s.cage.kindIndex == 1)
        Write(L"カゴ材種類", s.cage.kindName);
    WriteName(L"カゴ材メンバー名", s.cage.memberName);
    // Counts too small to be used are skipped: one ladder support or none leaves the earlier count
    // in the file.
    if (s.ladderSupportCount > 1)
        WriteCount(L"梯子支持材数", s.ladderSupportCount);
    WriteReal(L"一番下の支持材間高さ", s.bottomSupportSpacing);
    WriteReal(L"中間の支持材間高さ", s.middleSupportSpacing);
    WriteReal(L"一番上の支持材間高さ", s.topSupportSpacing);
    WriteReal(L"梯子幅", s.ladderWidth);
    WriteSwitch(L"カゴ作図フラグ", s.cageSwitch);
    if (s.cageSupportCount > 0)
        WriteCount(L"カゴ支持材数", s.cageSupportCount);
    WriteReal(L"カゴ支持材間高さ", s.cageSupportSpacing);
    WriteReal(L"カゴ取付高さ", s.cageMountingHeight);
    WriteSwitch(L"梯子上部作図フラグ", s.ladderTopSwitch);
    WriteReal(L"梯子上部高さ", s.ladderTopHeight);
    WriteReal(L"梯子上部幅", s.ladderTopWidth);
    WriteSwitch(L"プレート作図フラグ", s.plateSwitch);
    // Zero plates is a real choice and is written, unlike zero cage supports above.
    if (s.plateCount >= 0)
        WriteCount(L"プレート数", s.plateCount);
    WriteReal(L"プレート間高さ", s.plateSpacing);
    WriteReal(L"プレート取付高さ", s.plateMountingHeight);
    WriteReal(L"プレートＷ", s.plateW);
    WriteReal(L"プレートＨ", s.plateH);
    WriteReal(L"プレートＤ", s.plateD);
    WriteReal(L"内側の半径", s.stageInnerRadius);
    WriteReal(L"外側の半径", s.stageOuterRadius);
    WriteReal(L"ステージ厚", s.stageThickness);
    WriteReal(L"ステージ高さ", s.stageHeight);
    WriteReal(L"土台厚", s.baseThickness);
    WriteReal(L"土台幅", s.baseWidth);
    WriteReal(L"手摺高さ２", s.handrailHeight2);
    WriteReal(L"手摺高さ１", s.handrailHeight1);
    WriteReal(L"手摺高さ３", s.handrailHeight3);
    WriteReal(L"手摺支持鋼材間の距離", s.handrailSupportDistance);
    if (s.stageSupport.kindIndex == 0)
        Write(L"手摺支持鋼材種類", L"Ｌ形鋼");
    WriteName(L"手摺支持鋼材メンバー名", s.stageSupport.memberName);
}

// Passes on the kind and member names and the layer, but no sizes. The layer name comes from
// LoadTowerLook, so that must have run first for the file's layer to be shared.
void ShareTowerSteel()
{
    const TowerSettings& s = Tower();
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.side = {s.side.kindName, s.side.memberName};
    state.support = {s.support.kindName, s.support.memberName};
    state.cage = {s.cage.kindName, s.cage.memberName};
    state.handrailSupport = {s.stageSupport.kindName, s.stageSupport.memberName};
    state.towerLayer = s.layerName;
}

int ParseMemberSize(int memberType)
{
    TowerSettings& s = Tower();
    // Type 3 is the stage support and type 4 the cage, which is not the order of the rows in the
    // dialog. Another number returns -1.
    TowerMember* member = memberType == 1   ? &s.side
                          : memberType == 2 ? &s.support
                          : memberType == 3 ? &s.stageSupport
                          : memberType == 4 ? &s.cage
                                            : nullptr;
    if (member == nullptr)
        return -1;
    // Parsing goes into locals, so a name that gives no size returns -1 and leaves the member's
    // earlier sizes as they were.
    double first = 0;
    double second = 0;
    if (!SizesOfName(member->memberName, Catalogues().pipeNames, Catalogues().pipeDiameters, first,
                     second))
        return -1;
    member->size1 = first;
    member->size2 = second;
    return 0;
}

}  // namespace mast
