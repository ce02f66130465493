// The palette's FL list as the view of the model's FL list.
#include "tarvo/duct/palette/duct_fl_list.h"

#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/ui/message.h"

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace tarvo::duct {

void ShowFLList(CDuctView& palette)
{
    const host::WindowHandle list = palette.Item(ids::kFLList);
    if (!list.Exists())
        return;
    const DuctHeightList& model = palette.m_flList;
    ctl::Reset(list);
    for (const std::wstring& row : model.Rows())
        (void)ctl::Add(list, row);
    ctl::Select(list, model.Chosen());
    // A text set or typed after the choice stays in the field.
    if (list.Text() != model.Shown())
        (void)list.SetText(model.Shown());
}

void TakeFLList(CDuctView& palette)
{
    const host::WindowHandle list = palette.Item(ids::kFLList);
    if (!list.Exists())
        return;
    palette.m_flList.Choose(ctl::Selection(list));
    palette.m_flList.SetShown(list.Text());
}

}  // namespace tarvo::duct

void CDuctView::ShowHeightList()
{
    tarvo::duct::ShowFLList(*this);
}

void CDuctView::ShowRouteHeight()
{
    tarvo::duct::ShowFLList(*this);
    // The palette's own selection-change handler of list 406 takes the new FL.
    const host::WindowHandle list = Item(ids::kFLList);
    ctl::AnnounceSelection(Handle(), ids::kFLList, list);
}
