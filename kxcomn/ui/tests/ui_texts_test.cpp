// The string-table texts of the shared window pieces: the plug-in's loader while it is set, the
// caller's fallback without one or for a text the table lacks.
#include "kxcomn/ui/ui_texts.h"

#include <gtest/gtest.h>

namespace {

std::wstring TableOfTwo(unsigned id)
{
    return id == 32868 ? L"Copy" : id == 32869 ? L"" : L"?";
}

TEST(SharedUiTexts, TheLoaderAnswersWhileItIsSetAndTheFallbackOtherwise)
{
    kxcomn::SetUiTextLoader(&TableOfTwo);
    EXPECT_EQ(kxcomn::UiText(32868, L"コピー(&C)"), L"Copy");
    EXPECT_EQ(kxcomn::UiText(32869, L"貼り付け(&P)"), L"貼り付け(&P)");  // empty in the table
    EXPECT_EQ(kxcomn::UiText(7, nullptr), L"?");
    kxcomn::SetUiTextLoader(nullptr);
    EXPECT_EQ(kxcomn::UiText(32868, L"コピー(&C)"), L"コピー(&C)");
    EXPECT_EQ(kxcomn::UiText(32868, nullptr), L"");
}

}  // namespace
