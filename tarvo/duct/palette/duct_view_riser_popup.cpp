// Button 439 of the duct palette: the popup of riser-connection fittings for the palette's
// division and connect shape, shown under the button. The choice comes back to the palette as
// its popup message.
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_rollup.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/list_view.h"

#include <optional>
#include <vector>

namespace {

namespace ids = tarvo::duct::duct_view;
namespace res = tarvo::res;

// The part drawings of the folder, by name.
std::vector<std::wstring> RiserPartNames(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    for (const std::wstring& name : host::ListFiles(host::PathArg(folder), L"*.*")) {
        const std::optional<std::size_t> dot = host::FileNameDot(name);
        if (!dot)
            continue;
        const std::wstring extension = host::ToUpperAscii(name.substr(*dot));
        if (extension == L".DXF" || extension == L".KXF" || extension == L".DWG")
            names.push_back(name.substr(0, *dot));
    }
    return names;
}

}  // namespace

std::wstring CDuctView::RiserPopupFolder() const
{
    const int shape = GetConnectShapeIndex();
    unsigned folder = 0;
    if (shape == 2)
        folder = res::kRiserForkFolder;
    else if (m_strDivision == tarvo::LoadText(res::kRoundDuct))
        folder = res::kRiserRoundFolder;
    else if (m_strDivision == tarvo::LoadText(res::kRectangularDuct))
        folder = shape == 0 ? res::kRiserDirectFolder : shape == 1 ? res::kRiserForkFolder : 0;
    return folder == 0 ? std::wstring() : tarvo::LoadText(folder);
}

void CDuctView::OnRiserPopupButton()
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return;
    const std::wstring subfolder = RiserPopupFolder();
    if (subfolder.empty())
        return;
    const host::WindowHandle popup = Item(ids::kPopupList);
    if (popup.IsNull())
        return;
    host::ListView list;
    if (!list.Bind(popup))
        return;
    (void)list.DeleteAllItems();
    int row = 0;
    for (const std::wstring& name : RiserPartNames(system + subfolder))
        (void)list.InsertItem(row++, name);
    const int count = list.Count();
    list.Unbind();
    if (count == 0)
        return;
    const host::WindowHandle button = Item(ids::kLevelFittingButton);
    if (!button.IsNull()) {
        const host::RectPx under = button.PlacedRect();
        const host::RectPx rect = popup.PlacedRect();
        (void)popup.Place(
            {under.left, under.bottom, under.left + rect.Width(), under.bottom + rect.Height()});
    }
    // The palette set must not roll up while the popup is open; 0x4801 puts the state back.
    tarvo::duct::PaletteRollupAccess& rollup = tarvo::duct::DuctView_RollupAccess();
    if (rollup.get != nullptr && rollup.set != nullptr) {
        m_savedAutoRollup = rollup.get(*this);
        rollup.set(*this, 0);
    }
    (void)popup.Show(host::ShowCommand::Show);
}
