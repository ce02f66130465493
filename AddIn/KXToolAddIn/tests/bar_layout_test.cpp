// The status-bar tool's layout: the host year from the settings file's name, the "ﾒﾆｭｰ" button
// and the 55-pixel shift from 2009 on, and the erase button only with its option.
#include "AddIn/KXToolAddIn/statusbar/bar_layout.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using kxtool::BarControl;

std::optional<BarControl> Find(const std::vector<BarControl>& controls, int id)
{
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [id](const BarControl& c) { return c.id == id; });
    return it == controls.end() ? std::nullopt : std::optional(*it);
}

TEST(BarLayout, TheHostYearIsTheFourCharactersFromTheTenthOfTheFileName)
{
    struct Case {
        const wchar_t* file;
        int year;
    };
    const Case cases[] = {
        {L"QZMEAEEEE2017.ini", 2017},
        {L"C:\\Korvex\\QZMEAEEEE2008.ini", 2008},
        {L"/data/System/QZMEAEEEE2011.ini", 2011},
        {L"short.ini", 0},
        {L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.file));
        EXPECT_EQ(kxtool::HostReleaseYear(c.file), c.year);
    }
}

TEST(BarLayout, EachControlSitsAtItsPlaceForTheYear)
{
    struct Case {
        int year;
        int id;
        std::optional<int> left;  // none: the control is missing
        int right;
    };
    const Case cases[] = {
        {2017, 2014, 5, 55},     {2017, 3000, 60, 160},  {2017, 2009, 165, 280},
        {2017, 2010, 535, 590},  {2017, 2012, 685, 755}, {2009, 2014, 5, 55},
        {2008, 2014, std::nullopt, 0}, {2008, 3000, 5, 105}, {2008, 2012, 630, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " id " << c.id);
        const auto control = Find(kxtool::BarLayout(c.year, false), c.id);
        ASSERT_EQ(control.has_value(), c.left.has_value());
        if (!control)
            continue;
        EXPECT_EQ(control->rect.left, *c.left);
        EXPECT_EQ(control->rect.right, c.right);
        EXPECT_EQ(control->rect.top, 4);
        EXPECT_EQ(control->rect.bottom, 18);
    }
}

TEST(BarLayout, TheEraseButtonComesOnlyWithItsOption)
{
    EXPECT_FALSE(Find(kxtool::BarLayout(2017, false), 2013));
    const auto erase = Find(kxtool::BarLayout(2017, true), 2013);
    ASSERT_TRUE(erase);
    EXPECT_EQ(erase->caption, L"注記、経路記号削除");
    EXPECT_EQ(erase->rect.left, 765);
    EXPECT_EQ(kxtool::BarLayout(2017, true).size(), 10u);
    EXPECT_EQ(kxtool::BarLayout(2008, false).size(), 8u);
}

}  // namespace
