// The pattern palette's drawing actions: the commands it sends through the hand-over block, its
// symbol buttons (placing, their menu, the symbols' registration), automatic writing, the legend
// and the wire-size composer beside it.
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/composer/size_composer_dialog.h"
#include "AddIn/WireMark/dialogs/note_setting_dialog.h"
#include "AddIn/WireMark/filter/auto_draw_dialog.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/palette/main_dialog_ids.h"
#include "AddIn/WireMark/palette/palette_symbol_images.h"
#include "AddIn/WireMark/palette/pattern_editing.h"
#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/symbols/registration_dialog.h"
#include "AddIn/WireMark/symbols/symbol_menu.h"
#include "AddIn/WireMark/symbols/symbol_picker.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace palette_ids = wiremark::main_dialog;

namespace {

// Option QMTOOL of the main settings: a symbol chosen or a mode switched starts placing at once.
bool QuickPlacing()
{
    // The comparison is case-sensitive and looks at the start of the value: "ON" and "ON1" switch
    // the option on, while "on" or an empty value leaves it off.
    return host::ReadProfileString(KXCE_INIFILE, L"ｵﾌﾟｼｮﾝ", L"QMTOOL", L"", 260).starts_with(L"ON");
}

}  // namespace

// "ｻｲｽﾞを記入" toggled: with quick placing the first pressed button of the page places again.
void CMainDlg::SizeModeToggled()
{
    // Without quick placing nothing has to happen here, because ClickSymbol reads the check box
    // itself at the next click.
    if (!QuickPlacing())
        return;
    for (int i = 0; i < 10; ++i)
        if (Checked(palette_ids::kSymbolButtons[i])) {
            // The click runs the whole placing sequence again, so the running command is cancelled
            // and the row is prepared in the mode just chosen.
            ClickSymbol(i);
            return;
        }
}

// Refreshes the hand-over block before the command goes out. The block gets the current pattern by
// pointer, so changes to the patterns have to be stored before this call.
void CMainDlg::Send(const wchar_t* command, bool cancelFirst)
{
    wiremark::WireCountHandover& handover = wiremark::Handover();
    handover.patternPalette = Handle();
    handover.pattern = wiremark::CurrentPattern();
    // The view compares the text; comparing the plain pointers would compare addresses. A bare
    // cancel returns here and leaves paletteOpen and stampPalette as they were.
    if (std::wstring_view(command) == L"CANCELCMD") {
        (void)hostutil::SendCommandLine(command, false, false, false);
        return;
    }
    handover.paletteOpen = true;
    handover.stampPalette = false;
    if (cancelFirst)
        (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    (void)ApiComn_sendCommand(command, true, true, false);
}

void CMainDlg::ReleaseSymbol()
{
    // m_selectedSymbol counts rows over all pages, but the ten buttons show one page. With row 23
    // pressed and page 0 shown, button 3 stands for row 3 and must not be touched, so only the
    // index is dropped.
    if (m_selectedSymbol >= 0 && wiremark::PageOfRow(m_selectedSymbol) == m_page)
        (void)host::Send(Item(palette_ids::kSymbolButtons[wiremark::PlaceOfRow(m_selectedSymbol)]),
                         host::msg::kButtonSetCheck, 0);
    m_selectedSymbol = -1;
}

// Starts placing the symbol or size text of one row. The running command is cancelled and the page
// stored first, then the pressed button changes, and the drawing command goes out only once the
// hand-over block has been prepared.
void CMainDlg::ClickSymbol(int position)
{
    Send(L"CANCELCMD", false);
    StorePage();
    if (wiremark::CurrentPattern() == nullptr)
        return;
    ReleaseSymbol();
    // Position 3 on page 2 gives row 2 * 10 + 3 = 23. The symbol buttons are not automatic check
    // boxes, so the pressed state has to be set by message.
    m_selectedSymbol = m_page * wiremark::kRowsPerPage + position;
    (void)host::Send(Item(palette_ids::kSymbolButtons[position]), host::msg::kButtonSetCheck, 1);
    const bool sizeText =
        host::Send(Item(palette_ids::kWriteSizes), host::msg::kButtonGetCheck) == 1;
    wiremark::WireCountHandover& handover = wiremark::Handover();
    // Both preparations report through their text: empty means the command may start, anything
    // else is the reason shown to the user. Sizes need the text height, marks the scale and the
    // symbol folder.
    const std::wstring refusal =
        sizeText
            ? wiremark::PrepareSizePlacement(RowOf(position), Item(palette_ids::kHeight).Text(),
                                             wiremark::WireLinetypeTable().names, handover)
            : wiremark::PrepareMarkPlacement(RowOf(position), Item(palette_ids::kScale).Text(),
                                             m_symbolFolder, wiremark::WireLinetypeTable().names,
                                             handover);
    // The button is released again, so that a pressed button does not stand for a placement that
    // never started.
    if (!refusal.empty()) {
        Message(refusal, true);
        ReleaseSymbol();
        return;
    }
    Send(sizeText ? L"KXWT_DRAWSIZE" : L"KXWT_DRAWJOSU", false);
}

void CMainDlg::AutoWrite()
{
    Send(L"CANCELCMD", false);
    StorePage();
    // With false, a text height failure ends the action without a message; a row with unset data
    // is still reported and shown.
    if (wiremark::CurrentPattern() == nullptr || !CompactAndValidate(false))
        return;
    // The block outlives a single command, so the flag is reset first. It becomes true only after
    // the filter dialog is confirmed; cancelling that dialog gives up automatic writing
    // altogether.
    wiremark::Handover().filterOn = false;
    if (host::Send(Item(palette_ids::kFilter), host::msg::kButtonGetCheck) == 1) {
        CAutoDrawDlg filter(this);
        if (filter.RunModal() != host::kIdOk)
            return;
        wiremark::Handover().filterOn = true;
    }
    Send(L"KXWT_AUTOUPDATE", false);
}

void CMainDlg::DrawLegend()
{
    Send(L"CANCELCMD", false);
    StorePage();
    if (wiremark::CurrentPattern() == nullptr)
        return;
    // Save writes this field, so an empty one means the project has no name yet that a legend
    // could carry.
    const std::wstring project = Item(palette_ids::kProjectName).Text();
    if (project.empty()) {
        Message(L"プロジェクトを保存して下さい。", false);
        return;
    }
    // OpenLegendProject reads the same two fields when a project is opened from a drawn legend.
    wiremark::Handover().legendProject = project;
    wiremark::Handover().legendPattern = wiremark::CurrentPattern()->name;
    if (!CompactAndValidate(true))
        return;
    CNoteSetting settings(this);
    if (settings.RunModal() == host::kIdOk)
        Send(L"KXWT_DRAWNOTE", false);
}

// Menu 219 of a symbol button: 設定 picks the button's symbol, 削除 clears it.
void CMainDlg::SymbolMenu(int position)
{
    const wiremark::SymbolMenuChoice choice = wiremark::RunSymbolMenu(Handle(), false);
    if (choice.kind == wiremark::SymbolMenuChoice::kNothing)
        return;
    m_symbols[position].SetSymbolFile(choice.file);
    m_symbols[position].UpdateImage();
    // Clearing a symbol never starts a placement. The new file is set before the click, because
    // ClickSymbol prepares the row from its controls.
    if (choice.kind == wiremark::SymbolMenuChoice::kSet && QuickPlacing())
        ClickSymbol(position);
}

void CMainDlg::RegisterSymbol()
{
    cUserEntoryDlg registration(this);
    registration.SetMode(false);
    (void)registration.RunModal();
    // The dialog's result is ignored, so the refresh also runs after a cancel. The image set is
    // rebuilt before the buttons update, which would otherwise be refreshed ahead of the new
    // images.
    wiremark::ClearSymbolNameCache(false);
    (void)wiremark::BuildPatternPaletteImages(Item(palette_ids::kSymbolButtons[0]));
    for (CJosuButton& button : m_symbols)
        button.UpdateImage();
}

void CMainDlg::OpenComposer(int /*row*/)
{
    // The composer is created once and then reused. If creation fails the pointer is reset, so the
    // next call tries again instead of using a dialog without a window.
    if (!m_composer) {
        m_composer = std::make_unique<CDetailDlg>(this);
        if (!m_composer->CreateModeless(this)) {
            m_composer.reset();
            return;
        }
    }
    // Beside the palette, tops aligned.
    const host::RectPx palette = Handle().ScreenRect();
    (void)m_composer->Handle().PlaceEx({}, {palette.right, palette.top, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
    (void)m_composer->Handle().Show(host::ShowCommand::Show);
}

// Defined here because destroying the unique_ptr needs the complete CDetailDlg, which the header
// only declares.
CMainDlg::~CMainDlg() = default;
