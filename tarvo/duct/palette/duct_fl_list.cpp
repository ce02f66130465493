// The palette's FL list as the engine's height changes show in it.
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/palette/duct_fl_list.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/message.h"

#include <algorithm>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace tarvo::duct {

bool SelectFLText(CDuctView& palette, const std::wstring& text, int& row)
{
    row = -1;
    const host::WindowHandle list = palette.Item(ids::kFLList);
    if (!list.Exists())
        return false;
    row = ctl::FindExact(list, text);
    const bool listed = row >= 0;
    if (!listed) {
        (void)ctl::AddNumber(list, text, DuctOptions().realDecimals);
        row = std::max(ctl::FindExact(list, text), 0);
    }
    ctl::Select(list, row);
    palette.m_strFL = text;
    return listed;
}

}  // namespace tarvo::duct

bool CDuctView::ShowHeight(const std::wstring& text, int& row)
{
    return tarvo::duct::SelectFLText(*this, text, row);
}

void CDuctView::ReselectHeight(int row, const std::wstring& text)
{
    ctl::Select(Item(ids::kFLList), row);
    m_strFL = text;
}

void CDuctView::ShowRouteHeight(const std::wstring& text)
{
    const host::WindowHandle list = Item(ids::kFLList);
    int found = ctl::FindExact(list, text);
    if (found < 0)
        found = ctl::AddNumber(list, text, 0);
    ctl::Select(list, found);
    // The palette's own selection-change handler of list 406 takes the new FL.
    ctl::AnnounceSelection(Handle(), ids::kFLList, list);
}
