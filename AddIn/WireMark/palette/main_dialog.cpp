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

constexpr int kNoRow = -1;

int IndexOf(const int (&table)[10], int id)
{
    for (int i = 0; i < 10; ++i)
        if (table[i] == id)
            return i;
    return -1;
}

// Option QMTOOL of the main settings: a symbol chosen or a mode switched starts placing at once.
bool QuickPlacing()
{
    return host::ReadProfileString(KXCE_INIFILE, L"ｵﾌﾟｼｮﾝ", L"QMTOOL", L"", 260).starts_with(L"ON");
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
    const std::wstring system = kxcomn::ReadSystemFolder();
    m_symbolFolder = system + L"\\配線条数";
    (void)wiremark::BuildPatternPaletteImages(Item(palette_ids::kSymbolButtons[0]));
    for (int i = 0; i < 10; ++i) {
        const host::WindowHandle list = Item(palette_ids::kLinetypeLists[i]);
        for (const std::wstring& name : wiremark::WireLinetypeTable().names)
            (void)host::Send(list, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(name.c_str()));
        (void)m_symbols[i].Bind(Item(palette_ids::kSymbolButtons[i]));
        m_symbols[i].SetMode(false);
        m_symbols[i].SetSymbolFolder(m_symbolFolder);
    }
    EnablePatternControls(false);
    SetSelectedRow(0);
    const std::wstring project = wiremark::RememberedProject();
    if (!project.empty() && wiremark::LoadProject(project) > 0) {
        (void)wiremark::SelectPatternByName(wiremark::RememberedPattern());
        m_rememberedProject = project;
        EnablePatternControls(true);
    }
    FillPatternList();
    ShowPage(0);
    m_modified = false;
    return true;
}

bool CMainDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == 1;
}

int CMainDlg::SelectedRow() const
{
    for (int i = 0; i < 10; ++i)
        if (host::Send(Item(palette_ids::kRadios[i]), host::msg::kButtonGetCheck) == 1)
            return m_page * wiremark::kRowsPerPage + i;
    return kNoRow;
}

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

wiremark::RowControls CMainDlg::RowOf(int position) const
{
    return {Item(palette_ids::kSizeEdits[position]).Text(),
            static_cast<int>(host::Send(Item(palette_ids::kLinetypeLists[position]),
                                        host::msg::kComboGetCurSel)),
            m_symbols[position].SymbolFile()};
}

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

void CMainDlg::ShowValidationFailure(int code, const std::wstring& pattern, int row)
{
    if (code == -1) {
        Message(L"文字サイズを指定して下さい。", false);
        return;
    }
    if (code == -2) {
        Message(L"文字サイズの指定が不正です。", false);
        return;
    }
    Message(L"未設定データが存在します。", false);
    (void)wiremark::FindPatternByExactName(pattern);
    FillPatternList();
    ShowPage(wiremark::PageOfRow(row));
    SetSelectedRow(row);
}

bool CMainDlg::CompactAndValidate(bool reportHeight)
{
    (void)wiremark::CompactAllPatterns();
    ShowPage(m_page);
    const wiremark::PatternCheck check =
        wiremark::ValidateAllPatterns(Item(palette_ids::kHeight).Text());
    if (check.code == 0)
        return true;
    if (check.code == -3 || reportHeight)
        ShowValidationFailure(check.code, check.pattern, check.row);
    return false;
}

// 1 saved, 0 nothing saved (a prompt cancelled, the user kept the old file), -1 failed.
int CMainDlg::Save(bool asNew, bool quiet)
{
    StorePage();
    if (wiremark::CurrentPattern() == nullptr)
        return asNew ? 0 : 1;
    if (!CompactAndValidate(true))
        return -1;
    std::wstring name = Patterns().project;
    if (asNew || name.empty()) {
        CNewDlg prompt(this);
        prompt.SetCaption(asNew ? L"プロジェクトの別名保存" : L"新規プロジェクトの登録");
        prompt.SetPrompt(L"プロジェクト名を入力して下さい。");
        if (prompt.RunModal() != host::kIdOk)
            return 0;
        name = prompt.Name();
        (void)Item(palette_ids::kProjectName).SetText(name);
        (void)Item(palette_ids::kNewProject).Enable(true);
        asNew = true;
    }
    const int result = wiremark::SaveProject(name, asNew);
    if (result == 1) {
        if (!quiet)
            Message(L"プロジェクトが保存されました。", false);
        m_modified = false;
        m_rememberedProject = name;
        (void)wiremark::RememberProject(name, &wiremark::CurrentPattern()->name);
    } else if (result == -1) {
        Message(L"プロジェクトの保存に失敗しました。", true);
    }
    (void)Item(palette_ids::kProjectName).SetText(Patterns().project);
    return result;
}

// The save question before an action that replaces the project: false stops the action.
bool CMainDlg::AskSave()
{
    if (!m_modified)
        return true;
    const int answer =
        host::ShowMessageBox(Handle(), L"現在のプロジェクトを保存しますか？",
                             wiremark::LoadText(wiremark::res::kCaption),
                             host::MessageBoxButtons::YesNoCancel, host::MessageBoxIcon::Question);
    if (answer == host::kIdCancel)
        return false;
    return answer != host::kIdYes || Save(false, true) == 1;
}

void CMainDlg::Empty()
{
    wiremark::ClearPatternList();
    m_selectedSymbol = -1;
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    (void)Item(palette_ids::kHeight).SetText(L"2.5");
    (void)Item(palette_ids::kScale).SetText(L"1.0");
    EnablePatternControls(false);
}

void CMainDlg::NewPattern()
{
    Send(L"CANCELCMD", false);
    StorePage();
    if (static_cast<int>(Patterns().patterns.size()) >= wiremark::kMaxPatterns) {
        Message(wiremark::RefusalMessage(wiremark::EditRefusal::PatternsFull), false);
        return;
    }
    for (;;) {
        CNewDlg prompt(this);
        prompt.SetCaption(L"新規パターンの登録");
        prompt.SetPrompt(L"パターン名を入力して下さい。");
        if (prompt.RunModal() != host::kIdOk)
            return;
        const wiremark::EditRefusal refusal = wiremark::AddPattern(Patterns(), prompt.Name());
        if (refusal == wiremark::EditRefusal::None)
            break;
        Message(wiremark::RefusalMessage(refusal), false);
    }
    const bool first = Patterns().patterns.size() == 1;
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    if (first) {
        EnablePatternControls(true);
        (void)Item(palette_ids::kNewProject).Enable(true);
    }
    (void)wiremark::RememberProject(Patterns().project, &wiremark::CurrentPattern()->name);
}

void CMainDlg::DeletePattern()
{
    Send(L"CANCELCMD", false);
    const int index =
        static_cast<int>(host::Send(Item(palette_ids::kPatternList), host::msg::kComboGetCurSel));
    if (Patterns().patterns.size() <= 1) {
        Message(wiremark::RefusalMessage(wiremark::EditRefusal::LastPattern), true);
        return;
    }
    if (index < 0)
        return;
    if (host::ShowMessageBox(Handle(), L"現在表示中のパターンを削除しますか？",
                             wiremark::LoadText(wiremark::res::kCaption),
                             host::MessageBoxButtons::YesNoCancel,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    (void)wiremark::DeletePattern(Patterns(), index);
    FillPatternList();
    ShowPage(0);
    m_modified = true;
}

void CMainDlg::LoadFromList()
{
    Send(L"CANCELCMD", false);
    StorePage();
    if (!AskSave())
        return;
    CProjList list(Patterns().project, this);
    if (list.RunModal() != host::kIdOk) {
        m_modified = false;
        return;
    }
    Empty();
    if (!wiremark::OpenChosenProject(list.Chosen())) {
        FillPatternList();
        return;
    }
    m_rememberedProject = list.Chosen();
    EnablePatternControls(true);
    (void)Item(palette_ids::kNewProject).Enable(true);
    FillPatternList();
    ShowPage(0);
    m_modified = false;
}

void CMainDlg::Send(const wchar_t* command, bool cancelFirst)
{
    wiremark::WireCountHandover& handover = wiremark::Handover();
    handover.patternPalette = Handle();
    handover.pattern = wiremark::CurrentPattern();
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
    if (m_selectedSymbol >= 0 && wiremark::PageOfRow(m_selectedSymbol) == m_page)
        (void)host::Send(Item(palette_ids::kSymbolButtons[wiremark::PlaceOfRow(m_selectedSymbol)]),
                         host::msg::kButtonSetCheck, 0);
    m_selectedSymbol = -1;
}

void CMainDlg::ClickSymbol(int position)
{
    Send(L"CANCELCMD", false);
    StorePage();
    if (wiremark::CurrentPattern() == nullptr)
        return;
    ReleaseSymbol();
    m_selectedSymbol = m_page * wiremark::kRowsPerPage + position;
    (void)host::Send(Item(palette_ids::kSymbolButtons[position]), host::msg::kButtonSetCheck, 1);
    const bool sizeText =
        host::Send(Item(palette_ids::kWriteSizes), host::msg::kButtonGetCheck) == 1;
    wiremark::WireCountHandover& handover = wiremark::Handover();
    const std::wstring refusal =
        sizeText
            ? wiremark::PrepareSizePlacement(RowOf(position), Item(palette_ids::kHeight).Text(),
                                             wiremark::WireLinetypeTable().names, handover)
            : wiremark::PrepareMarkPlacement(RowOf(position), Item(palette_ids::kScale).Text(),
                                             m_symbolFolder, wiremark::WireLinetypeTable().names,
                                             handover);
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
    if (wiremark::CurrentPattern() == nullptr || !CompactAndValidate(false))
        return;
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
    const std::wstring project = Item(palette_ids::kProjectName).Text();
    if (project.empty()) {
        Message(L"プロジェクトを保存して下さい。", false);
        return;
    }
    wiremark::Handover().legendProject = project;
    wiremark::Handover().legendPattern = wiremark::CurrentPattern()->name;
    if (!CompactAndValidate(true))
        return;
    CNoteSetting settings(this);
    if (settings.RunModal() == host::kIdOk)
        Send(L"KXWT_DRAWNOTE", false);
}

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
            if (page < 0 || page >= wiremark::kPageCount)
                return true;
            StorePage();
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
            if (clearance.RunModal() == host::kIdOk)
                wiremark::Handover().clearance = clearance.Value();
            return true;
        }
        case palette_ids::kWriteSizes:
            // With QMTOOL on, the pressed button of the page places again in the new mode.
            if (QuickPlacing())
                for (int i = 0; i < 10; ++i)
                    if (Checked(palette_ids::kSymbolButtons[i])) {
                        ClickSymbol(i);
                        break;
                    }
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

// The answer of KXWT_GETNOTE: the project and pattern named by the picked legend.
void CMainDlg::OpenLegendProject()
{
    const std::wstring project = wiremark::Handover().legendProject;
    const std::wstring pattern = wiremark::Handover().legendPattern;
    if (project.empty() || pattern.empty()) {
        Message(L"プロジェクトの取得に失敗しました。", true);
        return;
    }
    Empty();
    const int loaded = wiremark::LoadProject(project);
    if (loaded <= 0) {
        wiremark::ClearPatternList();
        FillPatternList();
        Message(
            loaded < 0 ? L"プロジェクトは存在しません。" : L"プロジェクトにデータが存在しません。",
            false);
        return;
    }
    if (!wiremark::SelectPatternByName(pattern))
        Message(L"該当パターンが見つかりません。", false);
    m_rememberedProject = project;
    EnablePatternControls(true);
    (void)Item(palette_ids::kNewProject).Enable(true);
    FillPatternList();
    ShowPage(0);
    SetSelectedRow(0);
    (void)wiremark::RememberProject(project, &pattern);
}

// Menu 219 of a symbol button: 設定 picks the button's symbol, 削除 clears it.
void CMainDlg::SymbolMenu(int position)
{
    constexpr int kSetSymbol = 32771;
    constexpr int kClearSymbol = 32773;
    host::Menu menu;
    (void)menu.AddItem(kSetSymbol, L"設定");
    (void)menu.AddItem(0, L"", host::kMenuSeparator);
    (void)menu.AddItem(kClearSymbol, L"削除");
    const int chosen =
        host::TrackPopup(menu, host::CursorPos(), Handle(), host::kTrackReturnCommand);
    if (chosen == kClearSymbol) {
        m_symbols[position].SetSymbolFile(L"");
        m_symbols[position].UpdateImage();
        return;
    }
    if (chosen != kSetSymbol)
        return;
    CJosuList picker;
    picker.SetMode(false);
    if (picker.RunModal() != host::kIdOk || picker.Result().empty())
        return;
    const std::wstring& file = picker.Result();
    const std::wstring base = file.substr(0, file.rfind(L'.'));
    // The picker's "no symbol" entries clear the button.
    const bool none = base == L"なし" || base == L"無し" || base == L"無";
    m_symbols[position].SetSymbolFile(none ? std::wstring() : file);
    m_symbols[position].UpdateImage();
    if (QuickPlacing())
        ClickSymbol(position);
}

void CMainDlg::RegisterSymbol()
{
    cUserEntoryDlg registration(this);
    registration.SetMode(false);
    (void)registration.RunModal();
    wiremark::ClearSymbolNameCache(false);
    (void)wiremark::BuildPatternPaletteImages(Item(palette_ids::kSymbolButtons[0]));
    for (CJosuButton& button : m_symbols)
        button.UpdateImage();
}

void CMainDlg::OpenComposer(int /*row*/)
{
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

CMainDlg::~CMainDlg() = default;

void CMainDlg::OnDismiss()
{
    (void)CloseProcedure();
}

bool CMainDlg::CloseProcedure()
{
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
        if (answer == host::kIdCancel || (answer == host::kIdYes && Save(false, true) != 1))
            return false;
        revert = answer == host::kIdNo;
    }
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
                const double typed = host::WtoF(Item(id).Text());
                if (typed !=
                    (id == palette_ids::kHeight ? pattern->textHeight : pattern->markScale))
                    m_modified = true;
            }
            return 0;
        }
        if (id == palette_ids::kPatternList && code == host::notify::kComboSelChange) {
            StorePage();
            const int index = static_cast<int>(
                host::Send(Item(palette_ids::kPatternList), host::msg::kComboGetCurSel));
            if (index >= 0 && index < static_cast<int>(Patterns().patterns.size())) {
                (void)wiremark::FindPatternByExactName(Patterns().patterns[index].name);
                FillPatternList();
                ShowPage(0);
                SetSelectedRow(0);
                (void)wiremark::RememberProject(Patterns().project,
                                                &wiremark::CurrentPattern()->name);
            }
            return 0;
        }
        if ((code == host::notify::kButtonClicked || m.lParam == 0) && OnButton(id))
            return 0;
    }
    return host::Dialog::OnMessage(m);
}
