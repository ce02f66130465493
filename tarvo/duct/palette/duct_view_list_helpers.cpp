// The duct palette's small list helpers and its system-mode switch.
#include "tarvo/duct/palette/duct_view_list_helpers.h"

#include "kxcomn/data/route/folder_lists.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::duct::duct_view;
namespace bid = tarvo::duct::buttons;
namespace ctl = tarvo::duct::controls;
namespace res = tarvo::res;

// The order here is the row order of the riser list. The riser change handler treats row 0 as no
// riser, so kRiserNone has to stay first.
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

// The comparison is exact, with no tolerance, so 0.1 + 0.2 sorts after 0.3. A NaN on either side
// gives -1 whichever way round the two are passed, so such values have no consistent order.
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
    const tarvo::duct::DuctPaletteList& types = palette->m_typeList;
    if (types.Count() == 0)
        return;
    // text works both ways: when it is not listed, the caller's string is overwritten with row 0,
    // so the caller learns which type was really chosen.
    int index = types.FindExact(text);
    if (index < 0) {
        index = 0;
        text = types.Row(0);
    }
    tarvo::duct::ChooseModelRow(*palette, tarvo::duct::DuctPaletteField::Type, index);
    palette->m_strType = text;
}

int DuctView_ForwardToDialogBar(CDuctView* /*palette*/, host::WParam command)
{
    // Without a bar the command is simply dropped, and the caller gets the same answer.
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
        bar->OnPaletteCommand(tarvo::bar::MirroredPalette::Duct, command);
    return 1;
}

void DuctView_ApplySystemMode(CDuctView* palette)
{
    if (palette == nullptr || !palette->Handle().Exists())
        return;
    // Leaving the mode only enables the controls again. The "0" written on entering stays in
    // m_strFL until something else sets it.
    const bool systemMode = tarvo::Settings().keitouMode;
    for (const int id : {ids::kFLList, ids::kELList, ids::kFloorList, bid::kHeightChoiceButton,
                         bid::kFoldButton, bid::kHeightChangeButton})
        ctl::Enable(palette->Item(id), !systemMode);
    if (systemMode) {
        // The FL lives in three places, the member, the model list and the window, and they are
        // brought into line in that order.
        palette->m_strFL = L"0";
        palette->m_flList.SetShown(palette->m_strFL);
        tarvo::duct::ShowFLList(*palette);
        // The notice is posted, not sent, so it is handled only after this function has returned,
        // with the transfer and row selection below already done. It has the form of an ordinary
        // command message: control id in the low word, notification in the high word, list handle
        // in lParam.
        const host::WindowHandle fl = palette->Item(ids::kFLList);
        (void)host::Post(
            palette->Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(ids::kFLList), host::notify::kComboKillFocus),
            fl.AsLParam());
    }
    (void)palette->TransferData(false);
    palette->SelectHeightCombo();
}

void DuctView_ListTypeTables(CDuctView* palette, const std::wstring& text, host::StringList& names,
                             std::wstring& folder)
{
    if (palette == nullptr)
        return;
    // Both outputs are emptied before reading, so results of an earlier call do not survive a read
    // that finds nothing.
    names.clear();
    folder.clear();
    if (!text.empty()) {
        (void)RootComn_DivisionComboboxDataSetting(text.c_str(), names, folder);
        return;
    }
    const std::wstring routeFolder = tarvo::duct::PaletteRouteFolder(*palette);
    const std::wstring division = tarvo::duct::ShownDivision(*palette);
    (void)KxPrj_ReadDuctMaterial1(tarvo::duct::PaletteProjectName().c_str(), division.c_str(),
                                  palette->m_strUse.c_str(), names, routeFolder.c_str());
    const std::wstring parts = tarvo::ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    // No separator stands between the first two parts, so the route folder has to bring its own.
    // "C:\Parts" and "\Duct" with division A, use B and first type C give "C:\Parts\Duct\A\B\C".
    // With no type names there is no first entry to take and folder stays empty.
    if (!parts.empty() && !names.empty())
        folder = host::Format(L"%s%s\\%s\\%s\\%s", parts.c_str(), routeFolder.c_str(),
                              division.c_str(), palette->m_strUse.c_str(), names.front().c_str());
}

void DuctView_RefreshTypeList(CDuctView* palette, const std::wstring& text)
{
    if (palette == nullptr)
        return;
    host::StringList names;
    std::wstring folder;
    // The empty text asks for the project's type names, not for the divisions of a folder. The
    // folder that comes back is not used.
    DuctView_ListTypeTables(palette, L"", names, folder);
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(names.size()) && chosen < 0; ++i)
        if (host::EqualCaseless(names[static_cast<std::size_t>(i)], text))
            chosen = i;
    // Handled apart because the lines below index into names, which needs at least one entry.
    if (names.empty()) {
        tarvo::duct::FillModelList(*palette, tarvo::duct::DuctPaletteField::Type, names, -1);
        palette->m_strType.clear();
        return;
    }
    if (chosen < 0)
        chosen = 0;
    tarvo::duct::FillModelList(*palette, tarvo::duct::DuctPaletteField::Type, names, chosen);
    // The member takes the spelling of the list: asked for "round" with "Round" listed, it stores
    // "Round". The caller's text is not changed, unlike in DuctView_SelectTypeText.
    palette->m_strType = names[static_cast<std::size_t>(chosen)];
}
