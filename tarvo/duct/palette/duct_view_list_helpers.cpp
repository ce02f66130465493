// The duct palette's small list helpers and its system-mode switch.
#include "tarvo/duct/palette/duct_view_list_helpers.h"

#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/mirroring.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/app/resources.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::duct::duct_view;
namespace bid = tarvo::duct::buttons;
namespace ctl = tarvo::duct::controls;
namespace res = tarvo::res;

constexpr unsigned kRiserChoiceTexts[] = {res::kRiserNone, res::kRiserChoiceUp45,
                                          res::kRiserChoiceDown45, res::kRiserChoiceUp90,
                                          res::kRiserChoiceDown90};

}  // namespace

void DuctView_GetRiserChoices(host::StringList& list)
{
    list.clear();
    for (const unsigned text : kRiserChoiceTexts)
        list.push_back(tarvo::LoadText(text));
}

int DuctView_CompareDoubles(double a, double b)
{
    if (a > b)
        return 1;
    return a == b ? 0 : -1;
}

void DuctView_SelectTypeText(CDuctView* palette, std::wstring& text)
{
    if (palette == nullptr)
        return;
    const host::WindowHandle list = palette->Item(ids::kTypeList);
    if (!list.Exists() || ctl::Count(list) == 0)
        return;
    int index = ctl::FindExact(list, text);
    if (index < 0) {
        index = 0;
        text = ctl::ItemText(list, 0);
    }
    ctl::Select(list, index);
    palette->m_strType = text;
}

int DuctView_ForwardToDialogBar(CDuctView* /*palette*/, host::WParam command)
{
    if (CTarvoDlgBar* bar = tarvo::bar::ExistingMainDialogBar())
        tarvo::bar::OnDuctPaletteCommand(bar, command);
    return 1;
}

void DuctView_ApplySystemMode(CDuctView* palette)
{
    if (palette == nullptr || !palette->Handle().Exists())
        return;
    const bool systemMode = tarvo::Settings().keitouMode;
    for (const int id : {ids::kFLList, ids::kELList, ids::kFloorList, bid::kHeightChoiceButton,
                         bid::kFoldButton, bid::kHeightChangeButton})
        ctl::Enable(palette->Item(id), !systemMode);
    if (systemMode) {
        palette->m_strFL = L"0";
        const host::WindowHandle fl = palette->Item(ids::kFLList);
        (void)fl.SetText(palette->m_strFL);
        (void)host::Post(palette->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kFLList),
                                          host::notify::kComboKillFocus),
                         fl.AsLParam());
    }
    (void)palette->TransferData(false);
    palette->SelectHeightCombo();
}
