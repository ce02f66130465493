// The minimum-pitch table chooser and its template 610.
#include "tarvo/rack/course/course_equal_dialog.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/course/course_table.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"

namespace tarvo::rack {

host::DialogTemplate CourseEqualTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = course_equal::kTemplateId;
    t.caption = L"経路均等ﾃｰﾌﾞﾙ選択";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 160, 66};
    t.items = {
        {course_equal::kTableList, L"ComboBox", L"", {12, 18, 148, 120},
         kComboDropDown | kComboSort | kVScroll | kTabStop},
        {host::kIdOk, L"Button", L"OK", {40, 44, 90, 58}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {98, 44, 148, 58}, kTabStop},
        // The frame last: lowest in the order, so that the list inside stays above it.
        {course_equal::kFrame, L"Button", L"経路均等ﾃｰﾌﾞﾙ選択", {5, 4, 155, 38}, kButtonGroupBox},
    };
    return t;
}

}  // namespace tarvo::rack

CCourse_Equal::CCourse_Equal() : host::Dialog(tarvo::rack::CourseEqualTemplate()) {}

bool CCourse_Equal::OnInit()
{
    namespace ctl = tarvo::duct::controls;
    using namespace tarvo::rack;
    (void)host::Dialog::OnInit();
    CourseTableState& state = CourseTables();
    ReadLastCourseTable(state.chosen);
    (void)ReadCourseTableList(state.names);
    const host::WindowHandle list = Item(course_equal::kTableList);
    for (const std::wstring& name : state.names)
        (void)ctl::Add(list, name);
    int row = ctl::Count(list) > 0 ? 0 : -1;
    if (!state.chosen.empty()) {
        for (int i = 0; i < ctl::Count(list); ++i)
            if (host::StartsWithCaseless(ctl::ItemText(list, i), state.chosen)) {
                row = i;
                break;
            }
    }
    ctl::Select(list, row);
    return true;
}

std::wstring CCourse_Equal::GetSelectedCourseTable() const
{
    namespace ctl = tarvo::duct::controls;
    const host::WindowHandle list = Item(tarvo::rack::course_equal::kTableList);
    if (!Handle().Exists() || list.IsNull() || ctl::Selection(list) < 0)
        return {};
    return ctl::SelectedText(list);
}

void CCourse_Equal::OnAccept()
{
    using namespace tarvo::rack;
    CourseTableState& state = CourseTables();
    const std::wstring previous = state.chosen;
    state.chosen = GetSelectedCourseTable();
    SaveLastCourseTable(state.chosen);
    if (state.chosen != previous) {
        LoadCourseTable(state.chosen, state.lists);
        state.loaded = state.chosen;
    }
    End(host::kIdOk);
}
