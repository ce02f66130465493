/*
 * Ties the colours that SystemColor gives by index to the constants of the classic scheme, so that
 * both ways of getting a colour agree, and fixes the answer for an index it does not know.
 */
#include "host/ui/system_colors.h"

#include "host/ui/painting.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemColor, TheButtonFaceIsTheFaceOfTheClassicScheme)
{
    EXPECT_EQ(host::SystemColor(host::sys_color::kButtonFace), host::classic_color::kFace);
    EXPECT_EQ(host::SystemColor(host::sys_color::kWindow), host::classic_color::kWindow);
    EXPECT_EQ(host::SystemColor(host::sys_color::kButtonShadow), host::classic_color::kShadow);
    EXPECT_EQ(host::SystemColor(host::sys_color::kInfoBack), host::classic_color::kInfoBack);
    EXPECT_NE(host::SystemColor(host::sys_color::kHighlight),
              host::SystemColor(host::sys_color::kHighlightText))
        << "selected text stands out from its highlight";
    EXPECT_EQ(host::SystemColor(-1), (host::Rgb{0, 0, 0})) << "an unknown index is black";
}

}  // namespace
