// The wiring palette's commands: the kind lists and their refresh, the field rules applied when
// the user leaves a field, the height list and the buttons that start the wiring commands.
#include "tarvo/wiring/wiring_view.h"

#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/wiring/wiring_view_rules.h"
#include "tarvo/wiring/wiring_size.h"

#include "hostutil/commands.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/ui/foo_button.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace ids = tarvo::wiring::view_ids;
namespace ctl = tarvo::duct::controls;


// The standard-parts folder without a trailing "\"; empty when the settings lack it.
std::wstring WiringPartsFolder()
{
    // The path builders below add their own "\", so trailing ones are cut here: "D:\parts\\"
    // becomes "D:\parts". Callers take an empty result to mean that the standard parts are not set
    // up.
    std::wstring folder = tarvo::ReadSetting(L"環境設定", L"標準部品");
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

// A list that could not be made reads as an empty choice, the same as a list without a selection,
// so callers need no null check of their own.
std::wstring ChosenKindText(const CJComboBox* list)
{
    return list != nullptr ? ctl::SelectedText(list->Handle()) : std::wstring();
}

// Replaces the list's items and selects the first one. The selection is made by program and sends
// no change notification in Win32, so the caller has to refresh whatever depends on the choice.
// False means that the list is missing or there was nothing to put in it.
bool FillWiringKindList(CJComboBox* list, const host::StringList& items)
{
    if (list == nullptr)
        return false;
    // Resetting the content comes before the items are added, and the selection field's height is
    // set again after them.
    list->ResetContent(1, 0, 0, 0, 0);
    for (const std::wstring& item : items)
        (void)list->AddItem(item, 0);
    (void)host::Send(list->Handle(), ids::kComboSetItemHeight, ids::kSelectionField, ids::kListRowPx);
    (void)list->SetCurSel(0);
    return !items.empty();
}

void SendWiringCommand(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, false);
}

}  // namespace

std::wstring CWiringView::CategoryText() const
{
    return ChosenKindText(m_cmbCategory.get());
}

std::wstring CWiringView::DivisionText() const
{
    return ChosenKindText(m_cmbDivision.get());
}

std::wstring CWiringView::UseText() const
{
    return ChosenKindText(m_cmbType.get());
}

// The first link of the chain category, division, use. It fills the category list and leaves the
// other two as they were; the callers carry the change on.
void CWiringView::FillCategories()
{
    host::StringList categories;
    (void)KxPrj_ReadWiringDivisions(nullptr, categories);
    (void)FillWiringKindList(m_cmbCategory.get(), categories);
}

// With refresh the dependent lists, the kind and the height are brought up to date by direct
// steps, without a command message, so the main bar is not told. Without it a category change is
// sent to the palette, which runs the same chain through OnMessage and lets the bar follow.
void CWiringView::ReloadWiringCategories(bool refresh)
{
    FillCategories();
    if (refresh) {
        // The order matters: the uses are read for the chosen division, so the divisions must be
        // filled and selected first. The kind refresh then needs the three choices, and the height
        // needs the file path that the refresh composes.
        RefillWiringKindLists(ids::kCategory);
        RefillWiringKindLists(ids::kDivision);
        (void)host::Send(Handle(), ids::kRefreshKind);
        SetWiringHeightFromProject();
    } else if (m_cmbCategory) {
        (void)host::Send(Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kCategory, host::notify::kComboSelChange),
                         m_cmbCategory->Handle().AsLParam());
    }
}

bool CWiringView::FillDivisionCombo(const host::StringList& items)
{
    return FillWiringKindList(m_cmbDivision.get(), items);
}

bool CWiringView::FillTypeCombo(const host::StringList& items)
{
    return FillWiringKindList(m_cmbType.get(), items);
}

// Refills the list one step below the given control: a category change reloads the divisions, a
// division change the uses. Other ids do nothing. It does not go on by itself, so a category
// change needs a second call for the division.
void CWiringView::RefillWiringKindLists(int controlId)
{
    host::StringList items;
    if (controlId == ids::kCategory) {
        (void)KxPrj_ReadWiringDivisionsOf(CategoryText().c_str(), items);
        (void)FillDivisionCombo(items);
    } else if (controlId == ids::kDivision) {
        (void)KxPrj_ReadWiringKinds(tarvo::CurrentProjectName().c_str(),
                                    tarvo::CurrentFloorName().c_str(), CategoryText().c_str(),
                                    DivisionText().c_str(), items);
        (void)FillTypeCombo(items);
    }
}

void CWiringView::RefreshKind()
{
    const std::wstring parts = WiringPartsFolder();
    const std::wstring category = CategoryText(), division = DivisionText(), use = UseText();
    const std::wstring kindFolder =
        host::Format(L"%s\\経路\\配線\\%s\\%s\\%s", parts, category, division, use);
    m_strSpecFolder = host::Format(L"%s\\経路\\配線\\%s\\%s", parts, category, division);
    m_strSpecCsv = host::Format(L"%s\\%s.csv", kindFolder, use);
    if (parts.empty())
        return;
    // Without a kind (none listed) there is no product file to read.
    host::StringList product;
    const std::wstring pro = host::Format(L"%s\\%s.pro", kindFolder, use);
    if (!use.empty() && tarvo::duct::ReadProductProfile(pro, product)) {
        // Entry 1 of the profile is used as line weight and entry 2 as line type. The line type is
        // also kept in m_strLineType, from which the sample is drawn, so the frame is invalidated
        // as well as the palette.
        KxComn_SetCurLineWeight(product[1].c_str(), 0);
        KxComn_SetCurCeltype(product[2].c_str(), 0);
        m_strLineType = product[2];
        Handle().Invalidate();
        Item(ids::kLineTypeFrame).Invalidate();
    }
    std::wstring layer;
    host::Color color;
    // A result of 0 means that the layer and colour were filled in. On another result the current
    // colour and layer stay as they are.
    if (LookUpRouteLayer(kindFolder, layer, color) == 0) {
        KxComn_SetCurColor(color.Index(), 0);
        KxComn_SetCurLayer(layer.c_str(), 0);
    }
}

// Relies on m_strSpecCsv, so it must follow RefreshKind. If that product table does not exist, the
// height on show is kept; if it exists but the project has no height for the kind, "0" is
// selected.
void CWiringView::SetWiringHeightFromProject()
{
    if (!host::PathExists(m_strSpecCsv))
        return;
    std::wstring height;
    (void)KxPrj_ReadWiringHeight(tarvo::CurrentProjectName().c_str(),
                                 tarvo::CurrentFloorName().c_str(), CategoryText().c_str(),
                                 DivisionText().c_str(), UseText().c_str(), height);
    SelectHeight(tarvo::wiring::WholeHeightText(height.empty() ? L"0" : height));
}

// Selects the item with exactly this text and adds it when the list lacks it, so a height used
// once can be chosen again. Callers pass whole-number text; "2750.6" and "2750" would otherwise
// become two items.
void CWiringView::SelectHeight(const std::wstring& wholeText)
{
    const host::WindowHandle list = Item(ids::kHeight);
    int index = ctl::FindExact(list, wholeText);
    if (index < 0)
        index = ctl::AddNumber(list, wholeText, 0);
    if (index >= 0)
        ctl::Select(list, index);
}

void CWiringView::PickHeightFromDrawing()
{
    int height = 0;
    if (KxceComn_PickHeightInt(height, nullptr))
        TakePickedHeight(height);
}

// A height equal to the one shown ends here without a notification. A new one is selected and then
// announced as if the user had chosen it, so it takes the path of a list choice through OnMessage,
// including the main bar.
void CWiringView::TakePickedHeight(int height)
{
    const host::WindowHandle list = Item(ids::kHeight);
    if (host::WtoI(list.Text().c_str()) == height)
        return;
    SelectHeight(host::Format(L"%d", height));
    (void)host::Send(Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kHeight, host::notify::kComboSelChange), list.AsLParam());
}

// Brings both ways of setting a height to whole-number text. Typing "2750.6" and leaving the field
// selects "2750", adding it if needed; text without a leading number gives "0".
void CWiringView::OnHeightLeft(bool listChosen)
{
    const host::WindowHandle list = Item(ids::kHeight);
    const std::wstring chosen = ctl::SelectedText(list);
    const std::wstring typed = list.Text();
    if (!listChosen) {
        // Only a typed value that no list item shows is taken here.
        if (ctl::Selection(list) >= 0 && chosen == typed)
            return;
        SelectHeight(tarvo::wiring::WholeHeightText(typed));
        return;
    }
    // When a selection change is notified, the edit part of a drop-down combo box can still hold
    // the old text, so the selected item is read first and the typed text is just the fallback.
    SelectHeight(tarvo::wiring::WholeHeightText(chosen.empty() ? typed : chosen));
}

// Rewrites just the text in the field. The radius rule also needs the current bend size, because
// an unusable radius falls back to the one of that size.
void CWiringView::OnFieldLeft(int controlId)
{
    const host::WindowHandle field = Item(controlId);
    switch (controlId) {
        case ids::kEqualWidth:
        case ids::kAngle:
        case ids::kOffset:
            field.SetText(tarvo::wiring::WholePositiveText(field.Text()));
            break;
        case ids::kRadius:
            field.SetText(
                tarvo::wiring::RadiusFieldText(field.Text(), ctl::Selection(Item(ids::kBendSize))));
            break;
        default:
            break;
    }
}

// Sorts control notifications into the kind chain, the field rules and the buttons. Without a
// parts folder nothing here reacts, the buttons included.
void CWiringView::OnCommandMessage(int controlId, int notification)
{
    if (WiringPartsFolder().empty())
        return;
    using host::notify::kButtonClicked;
    using host::notify::kComboKillFocus;
    using host::notify::kComboSelChange;
    using host::notify::kEditKillFocus;
    switch (controlId) {
        case ids::kDivision:
            if (notification != kComboSelChange)
                return;
            // A new division changes the uses, and then the same work is due as for a new use:
            // hence the fall-through. Its notification test is met again there, since the value
            // has not changed.
            RefillWiringKindLists(ids::kDivision);
            [[fallthrough]];
        case ids::kUse:
            if (notification != kComboSelChange)
                return;
            (void)host::Send(Handle(), ids::kRefreshKind);
            SetWiringHeightFromProject();
            return;
        case ids::kCategory:
            if (notification != kComboSelChange)
                return;
            // The divisions are refilled by program, so the division's change is sent by hand.
            // That message runs synchronously and does the rest of the chain: uses, kind and
            // height are settled when it returns.
            RefillWiringKindLists(ids::kCategory);
            if (m_cmbDivision)
                (void)host::Send(Handle(), host::msg::kCommand,
                                 host::MakeWParam(ids::kDivision, kComboSelChange),
                                 m_cmbDivision->Handle().AsLParam());
            return;
        case ids::kEqualWidth:
        case ids::kAngle:
        case ids::kOffset:
        case ids::kRadius:
            if (notification == kEditKillFocus)
                OnFieldLeft(controlId);
            return;
        case ids::kBendShape:
            if (notification != kComboSelChange)
                return;
            // 直結 has no angle of its own, so the former m_dAngle stays. TransferData(false) then
            // writes the radius, angle and offset fields together from their members.
            if (const auto angle =
                    tarvo::wiring::BendAngleOfShape(ctl::Selection(Item(ids::kBendShape))))
                m_dAngle = *angle;
            (void)TransferData(false);
            return;
        case ids::kBendSize: {
            if (notification != kComboSelChange)
                return;
            const int size = ctl::Selection(Item(ids::kBendSize));
            // 角 is item 3: it gets radius 1 from the table and its radius field is hidden. 大, 中
            // and 小 give 500, 300 and 150 and show the field again.
            m_dRadius = tarvo::wiring::BendRadiusOf(size);
            ctl::Show(Item(ids::kRadius), size != tarvo::wiring::kCornerBendSize);
            (void)TransferData(false);
            return;
        }
        case ids::kHeight:
            if (notification == kComboKillFocus)
                OnHeightLeft(false);
            else if (notification == kComboSelChange)
                OnHeightLeft(true);
            return;
        default:
            if (notification == kButtonClicked)
                OnButton(controlId);
            return;
    }
}

void CWiringView::OnButton(int controlId)
{
    switch (controlId) {
        case ids::kDetail: {
            // The detail sizes composed into a wire notation text, chosen in the note list.
            CWiringSize dialog(m_strSpecFolder, &host::MainFrame());
            if (dialog.RunModal() != host::kIdOk)
                return;
            const host::WindowHandle note = Item(ids::kNote);
            int index = ctl::FindExact(note, dialog.m_strResult);
            // An equal text is reused instead of being listed twice. The note list is sorted, so a
            // new text may land in any row; the index from the add is the one to select.
            if (index < 0)
                index = ctl::Add(note, dialog.m_strResult);
            ctl::Select(note, index);
            return;
        }
        case ids::kDraw:
            // The note is emptied before the command is sent. The second flag is true here, unlike
            // in SendWiringCommand, so this call cannot simply be folded into that helper.
            Item(ids::kNote).SetText(L"");
            (void)ApiComn_sendCommand(L"KX_MAKE_WIRING", true, true, false);
            return;
        case ids::kStandardWiring: {
            // Brings back the shape, angle and offset controls that OnInit hid, and takes away
            // those of the equal connection.
            for (const int id : {ids::kBendShape, ids::kAngle, ids::kOffset})
                ctl::Show(Item(id), true);
            // The end-mark button exists just when its option made it. Without it the end-part
            // list and the end-mark check box are hidden too.
            if (Item(ids::kEndMark).IsNull()) {
                ctl::Show(Item(ids::kEndPart), false);
                ctl::Show(Item(ids::kEndMarkCheck), false);
            }
            ctl::Show(Item(ids::kEqualConnect), false);
            ctl::Show(Item(ids::kEqualWidth), false);
            tarvo::PostActivateToDocument();
            SendWiringCommand(L"KX_ROOT_VORELKIS");
            return;
        }
        case ids::kRiser:
            // The setting decides between two ways of placing a riser: a value starts the command,
            // an empty one opens the pop-up of riser parts.
            if (!tarvo::ReadSetting(L"環境設定", L"配線記号").empty())
                SendWiringCommand(L"KX_WIRE_PARTS");
            else
                (void)OpenPartPopup(ids::kRiser);
            return;
        case ids::kReplace:
            SendWiringCommand(L"KX_WIRING_CHANGE");
            return;
        case ids::kCastIn:
            // The split button marks a click on its drop-down part. The mark is cleared before the
            // pop-up opens, so that it does not linger for the next click; a click on the main
            // part starts the command.
            if (m_btnConduit && m_btnConduit->isMultiClicked()) {
                // The drop-down part: the parts of the cast-in part's folder to choose from.
                m_btnConduit->clearMultiClick();
                (void)OpenPartPopup(ids::kCastIn);
                return;
            }
            SendWiringCommand(L"KX_WIRING_PIPE");
            return;
        case ids::kHeightPick:
            tarvo::PostActivateToDocument();
            SendWiringCommand(L"KX_WIRE_HEIGHT");
            return;
        case ids::kRadiusEdit:
            SendWiringCommand(L"KX_REJOB5");
            return;
        case ids::kDirChange:
            SendWiringCommand(L"KX_WIRE_DIRCHG");
            return;
        case ids::kEndMark:
            SendWiringCommand(L"KX_WIRE_ENDMARK");
            return;
        case ids::kArc:
            SendWiringCommand(L"KX_WIRE_ARCDRAW");
            return;
        case ids::kEqualConnect:
            // An automatic check box has already toggled when its click arrives, so the width
            // field follows the new state.
            ctl::Enable(Item(ids::kEqualWidth), ctl::IsChecked(Item(ids::kEqualConnect)));
            return;
        default:
            return;
    }
}
