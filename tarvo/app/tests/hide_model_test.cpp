// The hidden-line settings as the routines see them: where they are read, their defaults, the
// priority rule each value of 隠線条件 selects, levels, gaps and the layer codes of outline nodes.
#include "tarvo/common/hide/hide_model.h"

#include "tarvo/app/load_settings.h"
#include "tarvo/common/routines/plugin_lists.h"

#include "kxcomn/data/part_blocks.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

class HideSettingsTest : public TarvoTest {};

TEST_F(HideSettingsTest, KxConfigFirstThenTheSettingsFileAndTheSixthValueIsReadAtLoad)
{
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[環境設定]\n自動隠線=ON\n機器=ON\n自動隠線消去=1\n自動隠線線種=HIDE-DOTX1\n"
               "隠線条件=0,0,1,0,0,1\n");
    UseSettingsText("自動隠線=OFF\n隠線幅=50,100\n隠線条件=2,2,2,1,1,0\n");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    EXPECT_TRUE(IsHideSwitchOn());
    EXPECT_DOUBLE_EQ(Settings().hideWidth1, 50.0);   // only the settings file has it
    EXPECT_DOUBLE_EQ(Settings().hideWidth2, 100.0);
    EXPECT_EQ(Settings().hideWiringFallback, 1);
    EXPECT_EQ(WiringFallbackMode(), HideMode::HideHorizontal);
}

TEST_F(HideSettingsTest, MissingAndMalformedValuesTakeTheDefaults)
{
    UseSettingsText("隠線幅=50\n隠線条件=2\n");
    ASSERT_EQ(ReadLoadSettings(Settings()), std::nullopt);
    const PlugInSettings& s = Settings();
    EXPECT_FALSE(s.autoHide);
    EXPECT_FALSE(s.hideEquipment);
    EXPECT_EQ(s.autoHideErase, 1);
    EXPECT_EQ(s.autoHideLinetype, L"");
    EXPECT_DOUBLE_EQ(s.hideWidth1, 0.0);
    EXPECT_DOUBLE_EQ(s.hideWidth2, 0.0);
    EXPECT_EQ(s.hideConditions, (std::array<int, 5>{2, 0, 1, 0, 0}));
    EXPECT_EQ(s.hideWiringFallback, 0);
    EXPECT_EQ(WiringFallbackMode(), HideMode::HideVertical);
}

TEST(HideWiringFallback, OnlyASixthFieldSetsIt)
{
    struct Case {
        const wchar_t* value;
        int fallback;
    };
    const Case cases[] = {
        {L"0,0,1,0,0,1", 1}, {L"0,0,1,0,0,0", 0}, {L"0,0,1,0,0", 0}, {L"0,0,3,0,0,7", 7}, {L"", 0},
    };
    for (const Case& c : cases) {
        PlugInSettings s;
        s.hideWiringFallback = 9;
        ParseHideWiringFallback(c.value, s);
        EXPECT_EQ(s.hideWiringFallback, c.fallback) << host::ToUtf8(c.value);
    }
}

TEST_F(HideSettingsTest, EachValueOfTheConditionsSelectsItsRule)
{
    struct Case {
        const char* what;
        std::array<int, 5> conditions;
        bool equalHeightRules;
        int routeKind;
        bool sameLevel;
        HideMode mode;
    };
    const Case cases[] = {
        {"pipe, height priority", {0, 0, 1, 0, 0}, false, 1, false, HideMode::Height},
        {"pipe value 2", {2, 0, 1, 0, 0}, false, 1, false, HideMode::HideHorizontal},
        {"duct value 1", {0, 1, 1, 0, 0}, false, 2, true, HideMode::HideVertical},
        {"wiring value 3", {0, 0, 3, 0, 0}, false, 3, false, HideMode::LayingPlace},
        {"3 is no pipe rule", {3, 0, 1, 0, 0}, false, 1, false, HideMode::Height},
        {"outside 0-3", {7, -1, 9, 0, 0}, false, 3, false, HideMode::Height},
        {"cable rack", {2, 2, 2, 0, 0}, false, 4, false, HideMode::Height},
        {"equal levels, rules off", {0, 0, 1, 1, 1}, false, 1, true, HideMode::Height},
        {"equal levels, pipe 0 -> 1", {0, 0, 1, 0, 1}, true, 1, true, HideMode::HideVertical},
        {"equal levels, duct 1 -> 2", {0, 0, 1, 0, 1}, true, 2, true, HideMode::HideHorizontal},
        {"different levels keep height", {0, 0, 1, 1, 1}, true, 2, false, HideMode::Height},
        {"only height priority is replaced", {2, 0, 1, 0, 0}, true, 1, true,
         HideMode::HideHorizontal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().hideConditions = c.conditions;
        Settings().hideAction = c.equalHeightRules;
        EXPECT_EQ(HideModeFor(c.routeKind, c.sameLevel), c.mode);
    }
}

TEST_F(HideSettingsTest, LevelsGapsLayingPlacesAndTheSwitch)
{
    EXPECT_EQ(HideLevel(L"2500.4"), HideLevel(L"2500.9"));
    EXPECT_EQ(HideLevel(L"2800"), 2800);
    EXPECT_EQ(HideLevel(L""), 0);

    Settings().hideWidth1 = 50;
    Settings().hideWidth2 = 100;
    KxComn_SetScale(2.0);
    EXPECT_DOUBLE_EQ(HideGap(false), 100.0);
    EXPECT_DOUBLE_EQ(HideGap(true), 200.0);
    KxComn_SetScale(1.0);

    Settings().wiringHideTable = {L"A", L"B"};
    EXPECT_EQ(LayingPlaceRank(L"A"), 0);
    EXPECT_EQ(LayingPlaceRank(L"B"), 1);
    EXPECT_EQ(LayingPlaceRank(L"C"), -1);

    EXPECT_FALSE(IsHideSwitchOn());
    SetHideSwitch(true);
    EXPECT_TRUE(Settings().autoHide);

    gblSetAsideParts.push_back(host::ObjectId{});
    gblLumpMove = true;
    ResetProcessState();
    EXPECT_TRUE(gblSetAsideParts.empty());
    EXPECT_FALSE(gblLumpMove);
    EXPECT_FALSE(IsHideSwitchOn());
}

TEST(HideLayerCodes, FineOthersAndScaleLayersHaveCodesAnyCase)
{
    struct Case {
        const wchar_t* layer;
        int code;
        bool scale;
    };
    const Case cases[] = {
        {L"_KX_細線", 16, false},   {L"_kx_others", 9, false},  {L"_KX_1_1", 11000, true},
        {L"_KX_1_200", 12000, true}, {L"_KX_1_500", 15000, true}, {L"_KX_細線_1", 16100, true},
        {L"_KX_細線_200", 16200, true}, {L"_KX_細線_500", 16500, true}, {L"PIPE", -1, false},
        {L"_KX_HIDE", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.layer));
        EXPECT_EQ(LayerCodeOf(c.layer), c.code);
        EXPECT_EQ(IsScaleLayer(c.layer), c.scale);
        if (c.code != -1) {
            EXPECT_TRUE(IsLayerName(LayerOfCode(c.code), c.layer));
        }
    }
    EXPECT_EQ(LayerOfCode(-1), L"");
    EXPECT_EQ(HiddenLinetypeValue(L"HIDE-DOTX1"), 1);
    EXPECT_EQ(HiddenLinetypeValue(L"HIDE-DOTX2"), -1);
    EXPECT_EQ(HiddenLinetypeValue(L"anything"), -1);
}

}  // namespace
}  // namespace tarvo::testing
