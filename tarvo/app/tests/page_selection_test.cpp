// The main dialog bar's page by code: the codes of the route commands and the preview pane, the
// empty code, unknown codes and the bar without a window.
#include "tarvo/app/bar/page_selection.h"

#include "main_bar_fixture.h"
#include "tarvo/common/double_click_state.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class PageSelectionTest : public MainBarTest {
protected:
    bool Shown(int id) const { return m_bar->Control(id).IsVisible(); }
};

TEST_F(PageSelectionTest, EachCodeShowsItsPage)
{
    struct Case {
        int code;
        int argument;
        const wchar_t* pageName;
        const wchar_t* routeKind;
        int shownControl;  // a control only that page variant shows
    };
    const Case cases[] = {
        {1, -1, L"配管作図", L"配管", 12128},
        {101, -1, L"配管作図", L"配管", 12128},
        {101, 1, L"配管作図", L"電管", 12123},
        {2, -1, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ", 12104},   // no object: rectangular
        {2, 1, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ", 12047},    // the argument asks for circular
        {102, 1, L"ﾀﾞｸﾄ作図", L"ﾀﾞｸﾄ", 12104},  // no object: rectangular, argument unused
        {3, -1, L"配線作図", L"配線", 12024},
        {103, -1, L"配線作図", L"配線", 12024},
        {4, -1, L"ｹｰﾌﾞﾙﾗｯｸ作図", L"ＣＲ", 12119},
        {104, -1, L"ｹｰﾌﾞﾙﾗｯｸ作図", L"ＣＲ", 12119},
        {5, -1, L"桝作図", L"桝", 12143},
        {105, -1, L"桝作図", L"桝", 12143},
        {106, -1, L"電路作図", L"電路", 12168},
        {112, -1, L"ﾊﾞｽﾀﾞｸﾄ作図", L"ＢＤ", 12104},
        {6, -1, L"断面作図", L"経路", 12016},
        {999, -1, L"断面作図", L"経路", 12016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.argument);
        DoubleClicks().lastObject = {};
        bar::SelectDlgBarPage(c.code, c.argument);
        EXPECT_EQ(m_bar->PageName(), c.pageName);
        EXPECT_EQ(m_bar->Control(13003).Text(), c.routeKind);
        EXPECT_TRUE(Shown(13003));
        EXPECT_TRUE(Shown(c.shownControl));
    }
}

TEST_F(PageSelectionTest, CodeZeroOnlyHidesThePage)
{
    bar::SelectDlgBarPage(bar::kPipePageCode, -1);
    ASSERT_TRUE(Shown(12128));
    bar::SelectDlgBarPage(bar::kNoPage, -1);
    EXPECT_FALSE(Shown(13003));
    for (int id : {12106, 12108, 12123, 12128, 12117, 12016})
        EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(PageSelectionTest, WithoutTheBarNothingHappens)
{
    DestroyPalette(PaletteKind::MainDialogBar);
    bar::SelectDlgBarPage(bar::kPipePageCode, -1);
    EXPECT_EQ(bar::ExistingMainDialogBar(), nullptr);
    EXPECT_FALSE(bar::IsEditedDuctCircular(host::ObjectId{}, {}));
}

}  // namespace
}  // namespace tarvo::testing
