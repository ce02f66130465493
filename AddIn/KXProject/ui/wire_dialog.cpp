/*
 * Shows a project's wiring rows as a fixed grid of controls and writes them back to the project
 * file. OnInit builds the rows from the stored file, fills the controls and keeps a copy as the
 * reference; from then on the controls hold the live values and Current reads them back.
 * IsModified compares those with the reference, and a successful Save renews it. In the whole grid
 * the index k from 0 to 2 means own floor, ceiling and upper floor, both for the height combos and
 * for the check boxes, and it converts directly to LevelBase.
 */
#include "AddIn/KXProject/ui/wire_dialog.h"

#include "AddIn/KXProject/app/project_texts.h"
#include "AddIn/KXProject/project/project_definitions.h"
#include "AddIn/KXProject/project/project_file.h"
#include "AddIn/KXProject/project/project_stamp.h"
#include "AddIn/KXProject/ui/shared.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using namespace host::style;
namespace wids = kxproject::wire_ids;
using kxproject::LevelBase;
using kxproject::ProjectText;

// Positions are in dialog units. The grid is laid out for kWiringRows rows whether or not the
// project uses them all; OnInit disables the spare ones.
host::DialogTemplate WireTemplate()
{
    host::DialogTemplate t{.id = wids::kDialog,
                           .caption = L"配線高さの設定",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 330, 250}};
    // Takes a width and height but stores right and bottom edges, as the template expects.
    auto add = [&t](int id, const wchar_t* cls, const wchar_t* label, int x, int y, int w, int h,
                    unsigned style) {
        t.items.push_back({id, cls, label, {x, y, x + w, y + h}, style});
    };
    add(-1, L"Static", L"ﾌﾟﾛｼﾞｪｸﾄ名：", 7, 9, 50, 9, 0);
    add(wids::kName, L"Edit", L"", 58, 7, 150, 12, kBorder | kEditReadOnly);
    const wchar_t* heads[] = {L"取付け高さ", L"天井から", L"上階から"};
    for (int k = 0; k < 3; ++k)
        add(-1, L"Static", heads[k], 70 + 50 * k, 26, 48, 9, 0);
    add(-1, L"Static", L"ﾚﾍﾞﾙ基準", 226, 22, 60, 8, 0);
    const wchar_t* bases[] = {L"自階", L"天井", L"上階"};
    for (int k = 0; k < 3; ++k)
        add(-1, L"Static", bases[k], 222 + 24 * k, 31, 22, 8, 0);
    // Each row takes its ids from kRows, which has ten entries, so kWiringRows must not go beyond
    // that. Rows are 17 units apart: row 0 starts at 42 and row 9 at 42 + 153 = 195, just above
    // the batch buttons at 214.
    for (int row = 0; row < kxproject::kWiringRows; ++row) {
        const wids::RowIds& ids = wids::kRows[row];
        const int y = 42 + 17 * row;
        add(ids.label, L"Static", L"", 7, y + 2, 60, 9, 0);
        // The height of 80 includes the opened drop-down list, not just the visible input.
        for (int k = 0; k < 3; ++k)
            add(ids.combos[k], L"ComboBox", L"", 70 + 50 * k, y, 46, 80,
                kComboDropDown | kVScroll | kTabStop);
        // An auto check box toggles itself before its click is reported, so OnMessage only has to
        // deal with the other two boxes of the row.
        for (int k = 0; k < 3; ++k)
            add(ids.checks[k], L"Button", L"", 226 + 24 * k, y + 1, 12, 10,
                kButtonAutoCheckBox | kTabStop);
    }
    add(-1, L"Static", L"レベル基準一括変更", 108, 216, 80, 9, 0);
    add(wids::kAllOff, L"Button", L"全てｵﾌ", 188, 214, 32, 12, kTabStop);
    // Relies on kAllOwnFloor, kAllCeiling and kAllUpperFloor being consecutive ids.
    for (int k = 0; k < 3; ++k)
        add(wids::kAllOwnFloor + k, L"Button", L"ｵﾝ", 224 + 24 * k, 214, 18, 12, kTabStop);
    add(wids::kSave, L"Button", L"保存", 214, 232, 50, 14, kTabStop);
    add(host::kIdCancel, L"Button", L"終了", 272, 232, 50, 14, kTabStop);
    return t;
}

bool Checked(host::WindowHandle box)
{
    return host::Send(box, host::msg::kButtonGetCheck) == 1;
}

void Fail(unsigned id)
{
    (void)host::ShowMessageBox({}, ProjectText(id), ProjectText(kxproject::text::kMenuCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

}  // namespace

CWireDlg::CWireDlg(std::wstring store, std::wstring project, host::Window* parent)
    : host::Dialog(WireTemplate(), parent),
      m_owner(parent),
      m_store(std::move(store)),
      m_project(std::move(project))
{
    // Creates a wrapper for each grid position, used or not, so that Combo has an entry for it.
    // They are bound to their controls in OnInit.
    for (int i = 0; i < kxproject::kWiringRows * 3; ++i)
        m_combos.push_back(std::make_unique<host::ComboBox>());
}

CWireDlg::~CWireDlg() = default;

// The combos lie row after row, three to a row: row 2, k 1 is entry 2 * 3 + 1 = 7. The index is
// not checked, so row must stay below kWiringRows and k below 3.
host::ComboBox& CWireDlg::Combo(int row, int k) const
{
    return *m_combos[row * 3 + k];
}

bool CWireDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    // The dialog opens at the top-left corner of the window that opened it.
    kxproject::PlaceAtTopLeftOf(Handle(),
                                m_owner != nullptr ? m_owner->Handle() : host::WindowHandle());
    (void)Item(wids::kName).SetText(m_project);
    // Binding comes before any filling, because FillCombos works through these wrappers.
    for (int row = 0; row < kxproject::kWiringRows; ++row)
        for (int k = 0; k < 3; ++k)
            (void)Combo(row, k).Bind(Item(wids::kRows[row].combos[k]));
    const std::wstring file =
        kxproject::ProjectFilePath(m_store, m_project, kxproject::CurrentVariant());
    m_rows = kxproject::BuildWiringRows(kxproject::ReadStoredWires(file));
    const std::wstring folder = kxproject::DefinitionFolder();
    const kxproject::HeightDefinitions general =
        kxproject::ReadHeightDefinitions(kxproject::WiringHeightFile(folder));
    for (int row = 0; row < kxproject::kWiringRows; ++row) {
        const wids::RowIds& ids = wids::kRows[row];
        // RowCount is the number of rows the project really has. The grid rows after that get a
        // blank label and disabled inputs, and the other methods loop only up to RowCount.
        if (row >= RowCount()) {
            (void)Item(ids.label).SetText(L"");
            for (int k = 0; k < 3; ++k) {
                (void)Item(ids.combos[k]).Enable(false);
                (void)Item(ids.checks[k]).Enable(false);
            }
            continue;
        }
        (void)Item(ids.label).SetText(m_rows[row].name);
        // A raceway row reads a height file of its own, found by the row's name. Each of the three
        // lists falls back separately: with only the ceiling list empty, the row keeps its own
        // fitting and upper heights and takes the general ceiling heights.
        if (m_rows[row].raceway) {
            kxproject::HeightDefinitions own = kxproject::ReadHeightDefinitions(
                kxproject::UseHeightFile(folder, m_rows[row].name));
            if (own.fitting.empty())
                own.fitting = general.fitting;
            if (own.ceiling.empty())
                own.ceiling = general.ceiling;
            if (own.upper.empty())
                own.upper = general.upper;
            FillCombos(row, own);
        } else {
            FillCombos(row, general);
        }
        SetBase(row, m_rows[row].base);
    }
    // The starting point for IsModified. It has one entry per row in use, which IsModified and
    // Save rely on when they index it by row.
    m_references = m_rows;
    return result;
}

void CWireDlg::FillCombos(int row, const kxproject::HeightDefinitions& lists)
{
    // The order must match k: fitting heights for combo 0, ceiling for 1, upper floor for 2.
    const std::vector<int>* values[] = {&lists.fitting, &lists.ceiling, &lists.upper};
    for (int k = 0; k < 3; ++k) {
        host::ComboBox& combo = Combo(row, k);
        for (int value : *values[k])
            (void)combo.AddString(host::Format(L"%d", value));
        // The row's own height goes in after the defined ones, so it finds its place among them
        // and can be selected even when the definitions do not list it.
        const int index = kxproject::PrjDlg_InsertNumberSorted(
            combo, host::Format(L"%d", m_rows[row].heights[k]), true);
        if (index >= 0)
            (void)combo.SetSelection(index);
    }
}

// Sets all three boxes each time, so at most one ends up checked. A base that matches no k, such
// as None, clears the row.
void CWireDlg::SetBase(int row, LevelBase base)
{
    for (int k = 0; k < 3; ++k)
        (void)host::Send(Item(wids::kRows[row].checks[k]), host::msg::kButtonSetCheck,
                         static_cast<int>(base) == k ? 1 : 0);
}

kxproject::WiringRow CWireDlg::Current(int row) const
{
    // Starts from the built row so that fields without a control, such as raceway, keep their
    // values; name, base and heights are then overwritten from the controls.
    kxproject::WiringRow current = m_rows[row];
    current.name = Item(wids::kRows[row].label).Text();
    current.base = LevelBase::None;
    for (int k = 0; k < 3; ++k) {
        current.heights[k] = host::WtoI(Combo(row, k).Handle().Text());
        // With no box checked the base stays None, which Validate refuses. If several were
        // checked, the highest k would win; SetBase and the click handling keep it to one.
        if (Checked(Item(wids::kRows[row].checks[k])))
            current.base = static_cast<LevelBase>(k);
    }
    return current;
}

// Compares values instead of keeping a flag, so a height changed from 300 to 400 and back to 300
// counts as unmodified.
bool CWireDlg::IsModified() const
{
    for (int row = 0; row < RowCount(); ++row) {
        const kxproject::WiringRow current = Current(row);
        const kxproject::WiringRow& reference = m_references[row];
        if (current.name != reference.name || current.heights != reference.heights ||
            current.base != reference.base)
            return true;
    }
    return false;
}

// Stops at the first row that fails and shows one message for it. The mounting height and a base
// are required; the ceiling and upper-floor heights may be empty.
bool CWireDlg::Validate()
{
    for (int row = 0; row < RowCount(); ++row) {
        if (Combo(row, 0).Handle().Text().empty()) {
            Fail(kxproject::text::kNoMounting);
            return false;
        }
        if (Current(row).base == LevelBase::None) {
            Fail(kxproject::text::kNoBase);
            return false;
        }
    }
    return true;
}

// Does not check the rows itself, so callers run Validate and make sure there is a project name
// first.
bool CWireDlg::Save(bool sayDone)
{
    const kxproject::Variant variant = kxproject::CurrentVariant();
    kxproject::ProjectRows rows;
    for (int row = 0; row < RowCount(); ++row) {
        // The column order is name, base, then the three heights. The heights are written as the
        // texts in the inputs, while Current supplies only the name and base.
        const kxproject::WiringRow current = Current(row);
        rows.push_back({current.name, kxproject::BaseName(current.base),
                        Combo(row, 0).Handle().Text(), Combo(row, 1).Handle().Text(),
                        Combo(row, 2).Handle().Text()});
    }
    const std::wstring file = kxproject::ProjectFilePath(m_store, m_project, variant);
    if (!kxproject::SaveRows(file, kxproject::SectionKind::Wiring, rows, variant)) {
        Fail(kxproject::text::kSaveFailed);
        return false;
    }
    // Done only after the file was written: after a failed save the old reference stays, so the
    // changes still count as unsaved and closing asks again.
    for (int row = 0; row < RowCount(); ++row)
        m_references[row] = Current(row);
    kxproject::PrjStamp_NotifyMain(m_project);
    if (sayDone)
        (void)host::ShowMessageBox({}, ProjectText(kxproject::text::kSaved),
                                   ProjectText(kxproject::text::kMenuCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    return true;
}

void CWireDlg::OnDismiss()
{
    // Without a project name there is nothing to save to, so the dialog closes without asking.
    if (!m_project.empty() && IsModified()) {
        const int answer = host::ShowMessageBox(
            {}, ProjectText(kxproject::text::kAskSave), ProjectText(kxproject::text::kMenuCaption),
            host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
        // Evaluated left to right: Yes validates first and saves only if that passes, and failure
        // of either keeps the dialog open with its message already shown.
        if (answer == host::kIdCancel || (answer == host::kIdYes && (!Validate() || !Save(false))))
            return;
    }
    host::Dialog::OnDismiss();
}

host::LResult CWireDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == wids::kSave) {
            // Without a project name the click does nothing, yet it still counts as handled.
            if (!m_project.empty() && Validate())
                (void)Save(true);
            return 0;
        }
        // The four batch ids run from 275 to 278. Subtracting kAllOwnFloor gives 277 - 276 = 1 for
        // the ceiling, and 275 - 276 = -1 for all off, which matches no box in SetBase and so
        // clears each row.
        if (id >= wids::kAllOff && id <= wids::kAllUpperFloor) {
            for (int row = 0; row < RowCount(); ++row)
                SetBase(row, static_cast<LevelBase>(id - wids::kAllOwnFloor));
            return 0;
        }
        // Looks up which row and column the clicked box belongs to. Unchecking the only checked
        // box is allowed and leaves the row without a base until Validate asks for one.
        for (int row = 0; row < RowCount(); ++row)
            for (int k = 0; k < 3; ++k)
                if (wids::kRows[row].checks[k] == id) {
                    // A click keeps its own box's state and clears the row's other two.
                    for (int other = 0; other < 3; ++other)
                        if (other != k)
                            (void)host::Send(Item(wids::kRows[row].checks[other]),
                                             host::msg::kButtonSetCheck, 0);
                    return 0;
                }
    }
    return host::Dialog::OnMessage(m);
}
