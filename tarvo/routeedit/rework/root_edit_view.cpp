// The route-edit view: its template, the relayed command it sends when the plan drawing becomes
// current, and its one window under the palettes.
#include "tarvo/routeedit/rework/root_edit_view.h"

#include "hostutil/commands_core.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/routeedit/rework/rework_relay.h"

#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"

#include <memory>

namespace tarvo::routeedit {

host::DialogTemplate RootEditViewTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kRootEditViewTemplateId;
    t.style = kChild;
    t.rectDlu = {0, 0, 120, 40};
    t.items = {
        {host::kIdOk, L"Button", L"OK", {8, 20, 56, 34}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {64, 20, 112, 34}, kButtonPush | kTabStop},
    };
    return t;
}

host::WindowHandle EnsureRootEditView()
{
    const host::WindowHandle live = PaletteWindow(PaletteKind::RouteEdit);
    if (!live.IsNull())
        return live;
    auto view = std::make_unique<CRootEditView>();
    if (!view->CreateModeless(&host::MainFrame()))
        return {};
    (void)view->Handle().Show(host::ShowCommand::Hide);
    const host::WindowHandle window = view->Handle();
    RegisterPalette(PaletteKind::RouteEdit, std::move(view));
    return window;
}

}  // namespace tarvo::routeedit

CRootEditView::CRootEditView(host::Window* parent)
    : host::Dialog(tarvo::routeedit::RootEditViewTemplate(), parent)
{
}

CRootEditView::~CRootEditView() = default;

host::LResult CRootEditView::OnMessage(host::Message& m)
{
    if (m.id != tarvo::kDrawingActivatedMessage)
        return host::Dialog::OnMessage(m);
    const tarvo::routeedit::ReworkRelay& relay = tarvo::routeedit::PendingReworkRelay();
    if (m.wParam == 1 && !relay.command.empty() && !relay.part.IsNull())
        (void)hostutil::SendCommandLine(relay.command, false, true, false);
    return 0;
}
