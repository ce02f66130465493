// Dialog 10020 set up by route kind: the picked part's height (as an elevation where the options
// say so), the pipe size list of its material table, the bend radii and the duct sizes.
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/bend_radius_list.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/routines/path_components.h"
#include "tarvo/routeedit/rework/part_size_text.h"
#include "tarvo/routeedit/rework/root_edit_value_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/messages.h"


namespace {

namespace value_ids = tarvo::routeedit::root_edit_value;

constexpr std::size_t kMaterialBSizeField = 7;  // the eighth field of a material table row

// The text starts empty and the call's result is not looked at, so callers treat an empty text as
// no value.
std::wstring ValueAttributeOf(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    KxceComn_GetAttValue(value, id, nullptr, part);
    return value;
}

void AddValueListItem(const host::WindowHandle& list, const std::wstring& text)
{
    (void)host::Send(list, host::msg::kComboAddString, 0,
                     reinterpret_cast<host::LParam>(text.c_str()));
}

void ResetValueList(const host::WindowHandle& list)
{
    (void)host::Send(list, host::msg::kComboResetContent, 0, 0);
}

}  // namespace

// Works out the text for the entry and the label "高さ = FL..." or "高さ = EL...". It also leaves
// elevationOffset behind, which CheckHeight needs to turn a typed elevation back into a height.
void CRootEditDlg2::SetUpHeight()
{
    namespace v = value_ids;
    const tarvo::routeedit::ValueDialogSettings settings = tarvo::routeedit::ReadValueDialogSettings();
    ShowOnly({v::kHeightLabel, v::kHeightEdit});
    const bool duct = routeKind == v::kDuct;
    // A re-run after 高 shows the picked height the entry already holds.
    std::wstring shown = heightEntry.empty() ? ValueAttributeOf(part, L"S401") : heightEntry;
    if (routeKind == v::kPipe && settings.plusMinus)
        shown = tarvo::routeedit::FlipHeightSign(shown);
    shown = KxComn_RealFormat(host::WtoF(shown), settings.decimals, 0);
    std::wstring label = L"FL" + shown;
    const std::wstring selv = ValueAttributeOf(part, L"SELV");
    // Reset on each run, so the offset of a part with SELV is not applied to a later one without
    // it.
    elevationOffset = 0.0;
    // Ducts offer elevations under the customer variant too; pipes only with EL_ROUTE.
    const bool offsetAsked = duct ? settings.rvmElevation || settings.elRoute : settings.elRoute;
    // Kept apart from offsetAsked: the offset can be worked out while the entry still shows the FL
    // height. The elevation appears only when both hold and the part has a SELV value.
    const bool elevationShown =
        duct ? settings.ElevationShown(routeKind)
             : (settings.elevationDisplay && settings.pipeElevation) || settings.pipePrefix == L"EL";
    if (offsetAsked && !selv.empty()) {
        // Must be taken before shown is replaced by the elevation, or it would come out as 0. With
        // SELV 3500 and a shown height of 2500 it is 1000, and the label then reads "EL3500".
        elevationOffset = host::WtoF(selv) - host::WtoF(shown);
        if (elevationShown) {
            shown = KxComn_RealFormat(host::WtoF(selv), settings.decimals, 0);
            label = L"EL" + shown;
        }
    }
    if (duct) {
        shown = KxComn_RealFormat(host::WtoF(shown), settings.decimals, 0);
        // Only ever switches the button off, so a mode that has no 区間指定 does not gain it through
        // this option.
        if (shapeFlag != 0 && tarvo::ReadOption(L"DUCT_KAKU_HT_CONTINUE") != L"ON")
            (void)Item(v::kRange).Enable(false);
    }
    (void)Item(v::kCurrentLabel).SetText(host::Format(L"高さ = %s", label.c_str()));
    heightEntry = shown;
    // Setting the check by message sends no click, so OnMessage does not see it and freeAngleFlag
    // has to be set by hand. SetUpByMode hid and cleared the box beforehand.
    if (mode == v::kHeight45Mode && routeKind == v::kPipe &&
        tarvo::ReadOption(L"CONNECT45") == L"ON") {
        (void)Item(v::kFreeAngleCheck).Show(host::ShowCommand::Normal);
        (void)host::Send(Item(v::kFreeAngleCheck), host::msg::kButtonSetCheck, 1, 0);
        freeAngleFlag = 1;
    }
}

// Fills the list from the table named after the part's material and selects the part's present
// size. On the early returns the list stays empty, and CheckSize then refuses OK because there is
// no text to take.
void CRootEditDlg2::SetUpPipeSizes()
{
    namespace v = value_ids;
    ShowOnly({v::kSizeLabel, v::kSizeList});
    const std::wstring size = ValueAttributeOf(part, L"S120");
    const std::wstring material = ValueAttributeOf(part, L"S040");
    (void)Item(v::kCurrentLabel).SetText(host::Format(L"D = %s", size.c_str()));
    const host::WindowHandle list = Item(v::kSizeList);
    ResetValueList(list);
    // Emptied before the returns below, since CheckSize takes a filled bSizes as the sign that the
    // list shows B sizes.
    bSizes.clear();
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty() || material.empty())
        return;
    // The part's material names its route table: one leading out of the material folder lists
    // nothing.
    if (!tarvo::IsSafePathComponent(material)) {
        kxcomn::WarnDataOnce(L"material \"" + material +
                             L"\": not a table name (a folder or drive in it); the material has "
                             L"no sizes");
        return;
    }
    const bool showB = BSizeAnnotationSwitch();
    // The palette's checked reader: a table missing, empty or cut short is said with its file, a
    // row whose outer diameter is no length with its line, before a size is chosen from the list.
    const auto rows = tarvo::ListedSizeRows(
        host::Format(L"%s\\材質\\%s-RT.csv", system.c_str(), material.c_str()));
    // Without a match the first row stays selected; -1 leaves an empty list without a selection.
    int selection = rows.empty() ? -1 : 0;
    bool matched = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const host::StringList& row = rows[i];
        const std::wstring first = row.empty() ? std::wstring() : row.front();
        if (showB) {
            // A row too short for the eighth field shows its first field instead. One list item
            // and one bSizes text are added for each row in any case, so the positions stay equal.
            // Skipping a row in only one of them would hand back the wrong size.
            AddValueListItem(list, row.size() > kMaterialBSizeField ? row[kMaterialBSizeField] : first);
            bSizes.push_back(first);
        } else {
            AddValueListItem(list, first);
        }
        // The comparison uses the first field even when B sizes are shown, because S120 is matched
        // against that column. Case is ignored and the first match wins: for rows 15A, 20A, 25A
        // and a part of 20A the selection is 1.
        if (!matched && host::EqualCaseless(first, size)) {
            selection = static_cast<int>(i);
            matched = true;
        }
    }
    (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(selection), 0);
}

// The list offers the system's radii, and the part's own radius goes into radiusEntry, which
// OnInit then writes to the combo box. That radius need not be in the list.
void CRootEditDlg2::SetUpRadius()
{
    namespace v = value_ids;
    ShowOnly({v::kRadiusLabel, v::kRadiusCombo});
    const host::WindowHandle list = Item(v::kRadiusCombo);
    ResetValueList(list);
    const bool wiring = mode == v::kWiringRadiusMode;
    for (const std::wstring& radius : tarvo::SystemBendRadii(wiring))
        AddValueListItem(list, radius);
    // Starts empty, so if no size text is found the user has to enter a radius before CheckEntries
    // accepts it.
    std::wstring current;
    (void)GetPartSizeText(part, wiring ? v::kWiring : v::kPipe, current);
    radiusEntry = current;
}

// The entries are read from the part on each run, so texts typed in an earlier run are replaced.
// Sizes are cut to whole numbers because CheckSize accepts nothing but digits for ducts.
void CRootEditDlg2::SetUpDuctSizes()
{
    namespace v = value_ids;
    const auto whole = [this](const wchar_t* id) {
        return tarvo::routeedit::WholeSizeText(host::WtoF(ValueAttributeOf(part, id)));
    };
    // Rectangular ducts use S121 and S122 for width and height. 区間指定 is then set anew from
    // QM_PICKUP; the mode is tested too, since this call would otherwise enable the button in the
    // mode meant to be without it.
    if (shapeFlag != 0) {
        ShowOnly({v::kWidthLabel, v::kWidthEdit, v::kRectHeightLabel, v::kRectHeightEdit});
        widthEntry = whole(L"S121");
        rectHeightEntry = whole(L"S122");
        (void)Item(v::kCurrentLabel)
            .SetText(host::Format(L"W = %s H = %s", widthEntry.c_str(), rectHeightEntry.c_str()));
        (void)Item(v::kRange).Enable(tarvo::ReadOption(L"QM_PICKUP") == L"ON" &&
                                     mode == v::kSizeMode);
        return;
    }
    // Round ducts have the single size S120 and keep the 区間指定 state that SetUpByMode gave them.
    ShowOnly({v::kSizeLabel, v::kDiameterEdit});
    sizeEntry = whole(L"S120");
    (void)Item(v::kCurrentLabel).SetText(host::Format(L"D = %s", sizeEntry.c_str()));
}
