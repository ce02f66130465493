// The blinking mark's colour from BLINKCOLOR, its pattern scale, and the three keys read from a
// settings file with their defaults.
#include "AddIn/KXPlant/link/blink_settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/ui/aci_match.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxplant::BlinkColorIndex;

TEST(BlinkSettings, ColourTextsGiveTheHostsIndexOrTheNearestToTheirColour)
{
    struct Case {
        const wchar_t* text;
        int index;
    };
    const Case cases[] = {
        {L"3", 3},
        {L"0,0,255", host::NearestColorIndex({0, 0, 255})},
        {L"255,0", host::NearestColorIndex({255, 0, 0})},
        {L",1", 0},
        {L"255,0,0", 1},
        {L"256,0,0", host::NearestColorIndex({0, 0, 0})},  // each part by its low 8 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BLINKCOLOR " << c.text);
        EXPECT_EQ(BlinkColorIndex(c.text), c.index);
    }
    EXPECT_EQ(host::NearestColorIndex({0, 0, 255}), 5);
}

TEST(BlinkSettings, PatternScaleAtScale100AndPitch100)
{
    EXPECT_NEAR(kxplant::BlinkPatternScale(100.0, 100.0), 3149.6062992125985, 1e-9);
    EXPECT_NEAR(kxplant::BlinkPatternScale(50.0, 50.0), 3149.6062992125985 / 4, 1e-9);
}

TEST(BlinkSettings, MissingKeysTakeRedPitch100AndEraseTheMark)
{
    const auto file = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "blink.ini";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    const std::wstring path = host::PathToText(file);
    kxplant::BlinkSettings read = kxplant::ReadBlinkSettings(path);
    EXPECT_EQ(read.colorIndex, 1);
    EXPECT_DOUBLE_EQ(read.pitch, 100.0);
    EXPECT_FALSE(read.keepMark);

    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"BLINKCOLOR", L"3"));
    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"BLINKHATCHPITCH", L"50.5"));
    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"BLINKNOERASE", L"1"));
    read = kxplant::ReadBlinkSettings(path);
    EXPECT_EQ(read.colorIndex, 3);
    EXPECT_DOUBLE_EQ(read.pitch, 50.5);
    EXPECT_TRUE(read.keepMark);
}

}  // namespace
