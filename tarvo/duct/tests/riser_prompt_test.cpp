// The riser connection prompt of the duct drag.
#include "tarvo/duct/core/riser_prompt.h"

#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The prompt function returns nothing, so its output is read back from the host's transcript,
// which is shared by the whole process.
class RiserPromptTest : public DuctPaletteTest {
protected:
    // Clearing first makes the returned text the output of this one call. The palette and the
    // engine state are not reset here, so what one call has shown still counts for the next.
    std::wstring Printed(int mode, int rectangular, int dragMode)
    {
        host::Transcript::Get().Clear();
        DuctCore_PrintRiserConnectPrompt(Palette(), mode, rectangular, dragMode);
        return host::Transcript::Get().Text();
    }
};

const std::wstring kPlace = L"ダクト経路配置 または [角度(A)/補正角度(C)/補正角度入力(I)]:";

TEST_F(RiserPromptTest, WhileJoiningTheModeChoosesThePrompt)
{
    // With routeJoin on, the mode argument picks the prompt and the palette's counter plays no
    // part.
    duct::DuctEngine().routeJoin = true;
    struct Case {
        int mode, rectangular, dragMode;
        const wchar_t* prompt;  // null: nothing printed
    };
    // The round prompts count from mode 0, the rectangular ones from mode 1. Rectangular with
    // dragMode 1 has three prompts, with dragMode 0 four, so mode 4 is silent in the first set and
    // an elbow in the second. A mode outside its set prints nothing.
    const Case cases[] = {
        {0, 0, 0, L"下向きエルボー:"},
        {1, 0, 0, L"チーズ:"},
        {2, 0, 0, L"上向きエルボー:"},
        {3, 0, 0, nullptr},
        {1, 1, 1, L"片分岐立下がり:"},
        {2, 1, 1, L"片分岐立上がり:"},
        {3, 1, 1, L"上向きエルボー:"},
        {4, 1, 1, nullptr},
        {1, 1, 0, L"ひょっとこ下端合わせ:"},
        {2, 1, 0, L"ひょっとこ中心合わせ:"},
        {3, 1, 0, L"ひょっとこ上端合わせ:"},
        {4, 1, 0, L"上向きエルボー:"},
        {-1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.rectangular << " " << c.dragMode);
        const std::wstring text = Printed(c.mode, c.rectangular, c.dragMode);
        if (c.prompt == nullptr) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        EXPECT_NE(text.find(c.prompt), std::wstring::npos);
        EXPECT_EQ(text.find(kPlace), std::wstring::npos) << "no placement prompt while joining";
        // A second call with the same arguments must print the same text: the shown-once rule of
        // the other branch does not hold while joining.
        EXPECT_EQ(Printed(c.mode, c.rectangular, c.dragMode), text) << "printed on every call";
    }
}

TEST_F(RiserPromptTest, OtherwiseOnlyAChangedCounterIsShown)
{
    duct::DuctEngine().routeJoin = false;
    // Nothing has touched the counter since the set-up, so this call must stay silent. It is the
    // baseline for the changes below.
    EXPECT_TRUE(Printed(0, 0, 0).empty()) << "the counter has not changed";
    // The mode passed is 0, which would be the downward elbow; the tee expected below shows that
    // the counter is used instead, 7 % 3 = 1.
    Palette().m_nRiserConnect = 7;
    const std::wstring text = Printed(0, 0, 0);
    const auto place = text.find(kPlace);
    const auto tee = text.find(L"チーズ:");  // 7 modulo 3 is 1
    ASSERT_NE(place, std::wstring::npos);
    ASSERT_NE(tee, std::wstring::npos);
    EXPECT_LT(place, tee);
    EXPECT_TRUE(Printed(0, 0, 0).empty()) << "shown once";
    // The counter has to change before each call, or nothing would be printed. The divisor follows
    // the shape: 5 for rectangular with dragMode 0, so 8 % 5 = 3 picks the top-aligned prompt.
    Palette().m_nRiserConnect = 8;
    EXPECT_NE(Printed(0, 1, 0).find(L"ひょっとこ上端合わせ:"), std::wstring::npos) << "8 modulo 5";
    // Rectangular with dragMode 1 divides by 4: 9 % 4 = 1, the first of the one-sided branch
    // prompts.
    Palette().m_nRiserConnect = 9;
    EXPECT_NE(Printed(0, 1, 1).find(L"片分岐立下がり:"), std::wstring::npos) << "9 modulo 4";
}

}  // namespace
}  // namespace tarvo::testing
