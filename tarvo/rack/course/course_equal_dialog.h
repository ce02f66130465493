// CCourse_Equal: the choice of the minimum-pitch table (template 610, "経路均等ﾃｰﾌﾞﾙ選択"). It
// lists the tables, preselects the one chosen last and, on OK, remembers the choice and loads
// its course lists when it changed. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"

#include <string>

namespace tarvo::rack {

namespace course_equal {
inline constexpr int kTemplateId = 610;
inline constexpr int kFrame = 564;
inline constexpr int kTableList = 565;
}  // namespace course_equal

host::DialogTemplate CourseEqualTemplate();

}  // namespace tarvo::rack

class CCourse_Equal : public host::Dialog {
public:
    CCourse_Equal();

    // The last choice read, the table list filled and the first table beginning with the choice
    // (any case) selected, or the first table without a choice.
    bool OnInit() override;
    // No selection: the choice and the last-choice file emptied; otherwise the selected table
    // chosen and remembered. A choice other than the previous one loads its course lists.
    void OnAccept() override;

    // The selected table of list 565; empty without a window or a selection.
    std::wstring GetSelectedCourseTable() const;
};
