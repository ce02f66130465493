// The pattern palette's window: its start, the page shown and stored, row edits, paging, the
// pattern list, the close procedure and the messages it answers.
#include "AddIn/WireMark/palette/main_dialog.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/composer/clearance_dialog.h"
#include "AddIn/WireMark/composer/size_composer_dialog.h"
#include "AddIn/WireMark/dialogs/note_setting_dialog.h"
#include "AddIn/WireMark/filter/auto_draw_dialog.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/palette/main_dialog_ids.h"
#include "AddIn/WireMark/palette/palette_symbol_images.h"
#include "AddIn/WireMark/palette/pattern_editing.h"
#include "AddIn/WireMark/palette/project_open.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/patterns/pattern_project.h"
#include "AddIn/WireMark/projects/name_prompt_dialog.h"
#include "AddIn/WireMark/projects/project_list_dialog.h"
#include "AddIn/WireMark/projects/project_listing.h"
#include "AddIn/WireMark/symbols/registration_dialog.h"
#include "AddIn/WireMark/symbols/symbol_picker.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace palette_ids = wiremark::main_dialog;
using wiremark::Patterns;

namespace {

// What SelectedRow answers when no radio button is checked; callers here test the sign or pass it
// on.
constexpr int kNoRow = -1;

// Turns a control id into its position 0 to 9 on the page, or -1 when the id is not in table.
int IndexOf(const int (&table)[10], int id)
{
    for (int i = 0; i < 10; ++i)
        if (table[i] == id)
            return i;
    return -1;
}

std::wstring OneDecimalText(double value)
{
    return host::Format(L"%.1f", value);
}

}  // namespace

CMainDlg::CMainDlg(host::Window* parent) : host::Dialog(wiremark::MainDialogTemplate(), parent) {}

void CMainDlg::Message(const std::wstring& text, bool error) const
{
    (void)host::ShowMessageBox(
        Handle(), text, wiremark::LoadText(wiremark::res::kCaption), host::MessageBoxButtons::Ok,
        error ? host::MessageBoxIcon::Error : host::MessageBoxIcon::Information);
}

// Starts with the linetype table because the ten linetype lists are filled from it. The remembered
// project is loaded afterwards, and without one the pattern controls stay disabled.
bool CMainDlg::OnInit()
{
    const int table = wiremark::ReadWireLinetypes();
    if (table != 0) {
        Message(table == -1 ? L"線種定義ファイルが見つかりません。"
                            : L"線種定義ファイルに誤りがあります。",
                true);
        End(host::kIdCancel);
        return true;
    }
    // An empty system folder has already ended the start, as ReadWireLinetypes reports it as -1.
    const std::wstring system = kxcomn::ReadSystemFolder();
    m_symbolFolder = system + L"\\配線条数";
    (void)wiremark::BuildPatternPaletteImages(Item(palette_ids::kSymbolButtons[0]));
    for (int i = 0; i < 10; ++i) {
        const host::WindowHandle list = Item(palette_ids::kLinetypeLists[i]);
        // Names are added in table order, and a row keeps the list's index, not the name, as its
        // linetype.
        for (const std::wstring& name : wiremark::WireLinetypeTable().names)
            (void)host::Send(list, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(name.c_str()));
        (void)m_symbols[i].Bind(Item(palette_ids::kSymbolButtons[i]));
        m_symbols[i].SetMode(false);
        m_symbols[i].SetSymbolFolder(m_symbolFolder);
    }
    // Disabled first; only a successful load below switches them on.
    EnablePatternControls(false);
    SetSelectedRow(0);
    const std::wstring project = wiremark::RememberedProject();
    if (!project.empty() && wiremark::LoadProject(project) > 0) {
        (void)wiremark::SelectPatternByName(wiremark::RememberedPattern());
        // Set only after a successful load, since CloseProcedure goes back to this project when
        // changes are discarded.
        m_rememberedProject = project;
        EnablePatternControls(true);
    }
    FillPatternList();
    ShowPage(0);
    // Cleared last, so that nothing done while filling the window counts as a user's change.
    m_modified = false;
    return true;
}

bool CMainDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == 1;
}

// Numbers the row across all pages: with ten rows a page, the fourth radio button on page 1 (the
// second page) is row 1 * 10 + 3 = 13. Only the shown page can hold the selection, because the ten
// radio buttons are shared by the pages.
int CMainDlg::SelectedRow() const
{
    for (int i = 0; i < 10; ++i)
        if (host::Send(Item(palette_ids::kRadios[i]), host::msg::kButtonGetCheck) == 1)
            return m_page * wiremark::kRowsPerPage + i;
    return kNoRow;
}

// Checks the radio button at the row's place and clears the other nine, as setting one by message
// does not clear its neighbours. The page is not changed, so ShowPage has to come first when the
// row lies elsewhere; a negative row clears all ten.
void CMainDlg::SetSelectedRow(int row)
{
    for (int i = 0; i < 10; ++i)
        (void)host::Send(Item(palette_ids::kRadios[i]), host::msg::kButtonSetCheck,
                         row >= 0 && wiremark::PlaceOfRow(row) == i ? 1 : 0);
}

void CMainDlg::EnablePatternControls(bool enable)
{
    const int shared[] = {
        palette_ids::kPatternList,  palette_ids::kPreviousPage, palette_ids::kNextPage,
        palette_ids::kComposer,     palette_ids::kLegend,       palette_ids::kAutoWrite,
        palette_ids::kSave,         palette_ids::kDeleteRow,    palette_ids::kSaveAs,
        palette_ids::kHeight,       palette_ids::kScale,        palette_ids::kInsertRow,
        palette_ids::kRowUp,        palette_ids::kRowDown,      palette_ids::kWriteSizes,
        palette_ids::kDeletePattern};
    for (int id : shared)
        (void)Item(id).Enable(enable);
    for (int i = 0; i < 10; ++i)
        for (int id : {palette_ids::kRadios[i], palette_ids::kSizeEdits[i],
                       palette_ids::kLinetypeLists[i], palette_ids::kSymbolButtons[i]})
            (void)Item(id).Enable(enable);
    if (!enable)
        (void)Item(palette_ids::kNewProject).Enable(false);
}

// Refills the list from the patterns in their stored order, so a list index is also an index into
// Patterns().patterns; the selection handler in OnMessage depends on that. Height and scale keep
// their texts when there is no current pattern.
void CMainDlg::FillPatternList()
{
    const host::WindowHandle list = Item(palette_ids::kPatternList);
    (void)host::Send(list, host::msg::kComboResetContent);
    for (const wiremark::WiringPattern& pattern : Patterns().patterns)
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(pattern.name.c_str()));
    (void)host::Send(list, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(Patterns().current));
    (void)Item(palette_ids::kProjectName).SetText(Patterns().project);
    if (const wiremark::WiringPattern* pattern = wiremark::CurrentPattern()) {
        (void)Item(palette_ids::kHeight).SetText(OneDecimalText(pattern->textHeight));
        (void)Item(palette_ids::kScale).SetText(OneDecimalText(pattern->markScale));
    }
}

// Overwrites the controls with the page's rows and makes it the current page. Edits still in the
// controls are lost unless StorePage ran before. The page is not range-checked here, so callers
// must pass 0 to kPageCount - 1.
void CMainDlg::ShowPage(int page)
{
    m_page = page;
    const wiremark::WiringPattern* pattern = wiremark::CurrentPattern();
    for (int i = 0; i < 10; ++i) {
        const int row = page * wiremark::kRowsPerPage + i;
        const wiremark::PatternRow empty;
        const wiremark::PatternRow& shown = pattern != nullptr ? pattern->rows[row] : empty;
        (void)Item(palette_ids::kSizeEdits[i]).SetText(shown.sizeText);
        (void)host::Send(Item(palette_ids::kLinetypeLists[i]), host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(shown.linetype));
        m_symbols[i].SetSymbolFile(shown.symbolFile);
        m_symbols[i].UpdateImage();
        // A pressed symbol shows pressed only on the page holding its row.
        (void)host::Send(Item(palette_ids::kSymbolButtons[i]), host::msg::kButtonSetCheck,
                         m_selectedSymbol == row ? 1 : 0);
    }
    (void)Item(palette_ids::kPageGroup).SetText(host::Format(L"Page:%d", page + 1));
}

// Reads one line of controls as the user sees it; the list index is -1 when no linetype is chosen.
wiremark::RowControls CMainDlg::RowOf(int position) const
{
    return {Item(palette_ids::kSizeEdits[position]).Text(),
            static_cast<int>(host::Send(Item(palette_ids::kLinetypeLists[position]),
                                        host::msg::kComboGetCurSel)),
            m_symbols[position].SymbolFile()};
}

// Copies the controls into the current pattern at the rows of m_page, so it must run while that
// page and pattern are still shown: before ShowPage, a pattern change or saving. Only row
// differences set m_modified here; height and scale are compared in OnMessage and CloseProcedure,
// before this overwrites the stored values.
void CMainDlg::StorePage()
{
    wiremark::WiringPattern* pattern = wiremark::CurrentPattern();
    if (pattern == nullptr)
        return;
    pattern->textHeight = host::WtoF(Item(palette_ids::kHeight).Text());
    pattern->markScale = host::WtoF(Item(palette_ids::kScale).Text());
    for (int i = 0; i < 10; ++i) {
        wiremark::PatternRow& row = pattern->rows[m_page * wiremark::kRowsPerPage + i];
        const wiremark::RowControls shown = RowOf(i);
        if (row.sizeText != shown.sizeText || row.linetype != shown.linetype ||
            row.symbolFile != shown.symbolFile)
            m_modified = true;
        row = {shown.sizeText, shown.linetype, shown.symbolFile};
    }
}

// Answers whether the id was handled; false sends the command on to the base class. Paging and row
// edits call StorePage before they change or redraw anything, so typed values take part.
bool CMainDlg::OnButton(int id)
{
    if (const int position = IndexOf(palette_ids::kSymbolButtons, id); position >= 0) {
        ClickSymbol(position);
        return true;
    }
    const int row = SelectedRow();
    wiremark::WiringPattern* pattern = wiremark::CurrentPattern();
    switch (id) {
        case palette_ids::kNextPage:
        case palette_ids::kPreviousPage: {
            const int page = m_page + (id == palette_ids::kNextPage ? 1 : -1);
            // Paging stops at both ends without wrapping, and nothing is stored or redrawn there.
            if (page < 0 || page >= wiremark::kPageCount)
                return true;
            StorePage();
            // The selection keeps its place on the new page: row 13 has place 3, so the next page
            // selects 23.
            const int place = row >= 0 ? wiremark::PlaceOfRow(row) : -1;
            ShowPage(page);
            SetSelectedRow(place >= 0 ? page * wiremark::kRowsPerPage + place : -1);
            return true;
        }
        case palette_ids::kInsertRow:
        case palette_ids::kDeleteRow: {
            Send(L"CANCELCMD", false);
            if (pattern == nullptr)
                return true;
            // Typed values must reach the pattern before its rows shift; the redraw below would
            // otherwise replace them with older data.
            StorePage();
            const wiremark::EditRefusal refusal = id == palette_ids::kInsertRow
                                                      ? wiremark::InsertRow(*pattern, row)
                                                      : wiremark::DeleteRow(*pattern, row);
            if (refusal != wiremark::EditRefusal::None) {
                Message(wiremark::RefusalMessage(refusal), false);
                return true;
            }
            m_modified = true;
            ShowPage(m_page);
            return true;
        }
        case palette_ids::kRowUp:
        case palette_ids::kRowDown: {
            StorePage();
            if (pattern == nullptr)
                return true;
            const int moved = wiremark::MoveRow(*pattern, row, id == palette_ids::kRowUp ? -1 : 1);
            if (moved < 0)
                return true;
            m_modified = true;
            // The row may cross a page border: row 9 moved down becomes 10, shown at place 0 of
            // page 1. ShowPage comes first because the selection is set on the visible radio
            // buttons.
            ShowPage(wiremark::PageOfRow(moved));
            SetSelectedRow(moved);
            return true;
        }
        case palette_ids::kComposer:
            if (row < 0)
                Message(L"設定する位置のラジオボタンを選択して下さい。", false);
            else
                OpenComposer(row);
            return true;
        case palette_ids::kNewPattern:
            NewPattern();
            return true;
        case palette_ids::kDeletePattern:
            DeletePattern();
            return true;
        case palette_ids::kLoadProject:
            LoadFromList();
            return true;
        case palette_ids::kNewProject:
            Send(L"CANCELCMD", false);
            // The page is stored before the question, so unsaved typing counts as a change and is
            // part of what can be saved. When AskSave answers false, the project stays open.
            StorePage();
            if (!AskSave())
                return true;
            Empty();
            m_modified = false;
            return true;
        case palette_ids::kSave:
            (void)Save(false, false);
            return true;
        case palette_ids::kSaveAs:
            (void)Save(true, false);
            return true;
        case palette_ids::kAutoWrite:
            AutoWrite();
            return true;
        case palette_ids::kLegend:
            DrawLegend();
            return true;
        case palette_ids::kTakeFromLegend:
            StorePage();
            if (AskSave())
                Send(L"KXWT_GETNOTE", false);
            return true;
        case palette_ids::kChangeScale:
            // Only a scale above 0 is handed over; it is placed in Handover() before the command
            // is sent.
            if (host::WtoF(Item(palette_ids::kScale).Text()) <= 0) {
                Message(L"条数スケールの指定が不正です。", true);
                return true;
            }
            wiremark::Handover().markScale = host::WtoF(Item(palette_ids::kScale).Text());
            Send(L"KXWT_CHANGESCALE", false);
            return true;
        case palette_ids::kDeleteMarks:
            Send(L"KXWT_DELJOSU", true);
            return true;
        case palette_ids::kMoveMark:
            Send(L"KXWT_JOSUMOVE", false);
            return true;
        case palette_ids::kClearance: {
            CDetailDlg2 clearance(this);
            // Any other way of closing the dialog leaves the earlier clearance in place.
            if (clearance.RunModal() == host::kIdOk)
                wiremark::Handover().clearance = clearance.Value();
            return true;
        }
        case palette_ids::kWriteSizes:
            SizeModeToggled();
            return true;
        case palette_ids::kRegisterSymbol:
            RegisterSymbol();
            return true;
        case palette_ids::kLegendDone:
            return true;
        default:
            return false;
    }
}

// Dismissing hides the window instead of ending the dialog; the user may also cancel it, and
// either way nothing further depends on the answer here.
void CMainDlg::OnDismiss()
{
    (void)CloseProcedure();
}

// Asks about unsaved changes, closes the composer and hides the window. False means that the
// window stays open, after Cancel or a failed save. After No, the remembered project is loaded
// again so that the hidden window does not keep the discarded edits.
bool CMainDlg::CloseProcedure()
{
    // Done before StorePage, which overwrites these two values without marking a change. A field
    // that still has the focus has sent no kill-focus notification yet, so this catches its edit.
    if (const wiremark::WiringPattern* pattern = wiremark::CurrentPattern();
        pattern != nullptr &&
        (host::WtoF(Item(palette_ids::kHeight).Text()) != pattern->textHeight ||
         host::WtoF(Item(palette_ids::kScale).Text()) != pattern->markScale))
        m_modified = true;
    StorePage();
    bool revert = false;
    if (m_modified) {
        const int answer = host::ShowMessageBox(Handle(), L"現在のプロジェクトを保存しますか？",
                                                wiremark::LoadText(wiremark::res::kCaption),
                                                host::MessageBoxButtons::YesNoCancel,
                                                host::MessageBoxIcon::Question);
        // After Yes, any save result other than 1 counts as not saved and keeps the window open.
        if (answer == host::kIdCancel || (answer == host::kIdYes && Save(false, true) != 1))
            return false;
        revert = answer == host::kIdNo;
    }
    // Left until the question is answered, so a cancelled close keeps the composer open.
    if (m_composer) {
        if (m_composer->Handle().Exists())
            (void)m_composer->Handle().Destroy();
        m_composer.reset();
    }
    KxComn_ShowWindow(Handle(), static_cast<int>(host::ShowCommand::Hide));
    if (revert) {
        Empty();
        if (!m_rememberedProject.empty() && wiremark::LoadProject(m_rememberedProject) > 0) {
            (void)wiremark::SelectPatternByName(wiremark::RememberedPattern());
            EnablePatternControls(true);
        }
        FillPatternList();
        ShowPage(0);
        m_modified = false;
    }
    return true;
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == wiremark::composer::kComposedMessage) {
        // The composer's text goes into the size field of the selected row, when there is one.
        const auto* text = host::PointerFromParam<const std::wstring>(m.wParam);
        if (const int row = SelectedRow(); row >= 0 && text != nullptr && row / 10 == m_page)
            (void)Item(palette_ids::kSizeEdits[wiremark::PlaceOfRow(row)]).SetText(*text);
        return 0;
    }
    if (m.id == wiremark::composer::kClosedMessage) {
        m_composer.reset();
        return 0;
    }
    if (m.id == wiremark::kOpenLegendProjectMessage) {
        OpenLegendProject();
        return 0;
    }
    if (m.id == wiremark::kSymbolButtonRightClicked) {
        // The button takes the focus on the right button's press, so the focus says which one.
        const host::WindowHandle focused = host::FocusedWindow();
        for (int i = 0; i < 10; ++i)
            if (m_symbols[i].Handle() == focused)
                SymbolMenu(i);
        return 0;
    }
    if (m.id == wiremark::kPlacementCancelledMessage) {
        ReleaseSymbol();
        return 0;
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if ((id == palette_ids::kHeight || id == palette_ids::kScale) &&
            code == static_cast<unsigned>(host::notify::kEditKillFocus)) {
            // A changed field marks the project; its value reaches the pattern with the page.
            if (const wiremark::WiringPattern* pattern = wiremark::CurrentPattern()) {
                // Comparing with the stored number means that leaving the field unchanged, or
                // writing 3 as 3.0, marks nothing.
                const double typed = host::WtoF(Item(id).Text());
                if (typed !=
                    (id == palette_ids::kHeight ? pattern->textHeight : pattern->markScale))
                    m_modified = true;
            }
            return 0;
        }
        if (id == palette_ids::kPatternList && code == host::notify::kComboSelChange) {
            // Stores into the pattern that is still current; after the lookup below, the shown
            // rows would land in the newly chosen one.
            StorePage();
            const int index = static_cast<int>(
                host::Send(Item(palette_ids::kPatternList), host::msg::kComboGetCurSel));
            if (index >= 0 && index < static_cast<int>(Patterns().patterns.size())) {
                (void)wiremark::FindPatternByExactName(Patterns().patterns[index].name);
                // Setting the selection by message sends no change notification, so this refill
                // does not come back into this branch.
                FillPatternList();
                ShowPage(0);
                SetSelectedRow(0);
                (void)wiremark::RememberPattern(wiremark::CurrentPattern()->name);
            }
            return 0;
        }
        // A command from a menu or an accelerator has no control handle in lParam and is accepted
        // like a click. What OnButton does not handle falls through to the base class.
        if ((code == host::notify::kButtonClicked || m.lParam == 0) && OnButton(id))
            return 0;
    }
    return host::Dialog::OnMessage(m);
}
