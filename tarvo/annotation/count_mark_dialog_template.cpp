// The template of the count dialog 3800 "条数記入": the count combo and the earth check box.
#include "tarvo/annotation/count_mark_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

using namespace host::style;

// Builds the dialog's layout and returns it by value: a frame of 103 by 25 dialog units with a
// label, the count combo and the earth check box, the last two under the ids of count_dialog.
host::DialogTemplate AnnotationJosuTemplate()
{
    host::DialogTemplate t{.id = count_dialog::kResource,
                           .caption = L"条数記入",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 103, 25}};
    t.items.push_back({-1, L"Static", L"条数", {6, 8, 26, 18}});
    // Rectangles are left, top, right, bottom. The bottom of 90 lies far below the 25-unit frame
    // because a combo's height includes its drop-down list.
    t.items.push_back({count_dialog::kCount, L"ComboBox", L"", {28, 6, 60, 90},
                       kComboDropDown | kVScroll | kTabStop});
    t.items.push_back({count_dialog::kEarth, L"Button", L"アース", {64, 7, 100, 17},
                       kButtonAutoCheckBox | kTabStop});
    return t;
}

