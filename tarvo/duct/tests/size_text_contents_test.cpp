// The contents of a duct piece's use, size and height texts and their measuring forms.
#include "tarvo/duct/piece/size_text_contents.h"

#include "tarvo/annotation/duct_note_settings.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using duct::MakeSizeTextContents;
using duct::SignedLevelText;
using duct::SizeTextCharacterCount;
using duct::SizeTextContents;
using duct::SizeTextSource;

class SizeTextContentsTest : public TarvoTest {};

TEST_F(SizeTextContentsTest, TheLevelGetsItsSignFromItsWholeNumberValue)
{
    const struct {
        const wchar_t* level;
        const wchar_t* text;
    } cases[] = {
        {L"0", L"±0"},   {L"2500", L"+2500"}, {L"-300", L"-300"},
        {L"0.5", L"±0.5"}, {L"1.5", L"+1.5"}, {L"", L"±"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.level)));
        EXPECT_EQ(SignedLevelText(c.level), c.text);
    }
}

TEST_F(SizeTextContentsTest, TextsByShapeSuffixAndPrefix)
{
    struct Case {
        const char* what;
        bool rectangular;
        const wchar_t* roundSuffix;
        const wchar_t* size;
    };
    const Case cases[] = {
        {"rectangular", true, L"φ", L"500X300"},
        {"round without a suffix", false, L"", L"300"},
        {"round with a suffix", false, L"φ", L"300φ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctNoteSettings settings;
        settings.RoundSizeSuffix = c.roundSuffix;
        SizeTextSource source;
        source.rectangular = c.rectangular;
        source.diameter = L"300";
        source.width = L"500";
        source.height = L"300";
        source.level = L"2500";
        source.use = L"SA";
        const SizeTextContents texts = MakeSizeTextContents(settings, source);
        EXPECT_EQ(texts.use, L"SA");
        EXPECT_EQ(texts.size, c.size);
        EXPECT_EQ(texts.height, L"FL+2500");
    }
}

TEST_F(SizeTextContentsTest, SwitchesDecideTheTextsAndTheirLeadingBlanks)
{
    struct Case {
        const char* what;
        bool use, size, height;
        const wchar_t* oneLine;
        std::size_t useCount, sizeCount, heightCount;
    };
    const Case cases[] = {
        {"all three", true, true, true, L"SA  500X300  FL-300", 2, 9, 8},
        {"use and size", true, true, false, L"SA  500X300", 2, 9, 0},
        {"use and height", true, false, true, L"SA  FL-300", 2, 0, 8},
        {"size and height", false, true, true, L"500X300  FL-300", 0, 7, 8},
        {"height alone", false, false, true, L"FL-300", 0, 0, 6},
        {"size alone", false, true, false, L"500X300", 0, 7, 0},
        {"none", false, false, false, L"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctNoteSettings settings;
        settings.UseNoteOn = c.use;
        settings.SizeNoteOn = c.size;
        settings.HeightNoteOn = c.height;
        SizeTextSource source;
        source.width = L"500";
        source.height = L"300";
        source.level = L"-300";
        source.use = L"SA";
        const SizeTextContents texts = MakeSizeTextContents(settings, source);
        EXPECT_EQ(texts.use, c.use ? L"SA" : L"");
        EXPECT_EQ(texts.size, c.size ? L"500X300" : L"");
        EXPECT_EQ(texts.height, c.height ? L"FL-300" : L"");
        EXPECT_EQ(texts.OneLine(), c.oneLine);
        EXPECT_EQ(texts.useCount, c.useCount);
        EXPECT_EQ(texts.sizeCount, c.sizeCount);
        EXPECT_EQ(texts.heightCount, c.heightCount);
        EXPECT_EQ(texts.OneLineCount(), c.useCount + c.sizeCount + c.heightCount);
    }
}

TEST_F(SizeTextContentsTest, FullWidthCharactersCountTwice)
{
    const struct {
        const wchar_t* text;
        std::size_t count;
    } cases[] = {{L"SA", 2}, {L"給気", 4}, {L"FL±0", 5}, {L"ｷｭｳｷ", 4}, {L"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(SizeTextCharacterCount(c.text), c.count);
    }
}

}  // namespace
}  // namespace tarvo::testing
