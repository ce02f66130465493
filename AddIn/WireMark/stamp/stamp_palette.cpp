// The stamp palette: its start, the symbol buttons filled from the list's names with their earth
// variants, the text list, the fields and their settings, the list file loaded and saved, and the
// stamping actions sent through the hand-over block.
#include "AddIn/WireMark/stamp/stamp_palette.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/palette/palette_symbol_images.h"
#include "AddIn/WireMark/stamp/stamp_list.h"
#include "AddIn/WireMark/stamp/text_dialogs.h"
#include "AddIn/WireMark/symbols/registration_dialog.h"
#include "AddIn/WireMark/symbols/symbol_menu.h"
#include "AddIn/WireMark/symbols/symbol_picker.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>

namespace stamp_ui = wiremark::stamp_ids;

namespace {

// Label and pattern pairs split by "|", closed by "||"; the load and the save-as dialogs share it.
constexpr wchar_t kListFilter[] = L"CSV Files (*.csv)|*.csv|All Files|*.*||";
// ReadSettings and WriteSettings must use the same section, or saved values are never found again
// and the fallbacks return.
constexpr wchar_t kSettingsSection[] = L"配線条数";

// Option QMTOOL of the main settings: a symbol chosen or the earth switched stamps at once.
bool QuickStamping()
{
    // The test is a case-sensitive prefix: "ON" and "ON1" count, "On" does not, and a missing key
    // reads as empty and gives false. The option is asked for again at each use.
    return host::ReadProfileString(KXCE_INIFILE, L"ｵﾌﾟｼｮﾝ", L"QMTOOL", L"", 260).starts_with(L"ON");
}

// The host's release year carried in the main settings file's name: the four characters from
// the tenth.
int ReleaseYear()
{
    // Characters 9 to 12 hold the year, so the name needs at least 13. A shorter name gives 0,
    // which SizeToState handles like any release before 2009.
    const std::wstring name = host::PathToText(host::NormalizePath(KXCE_INIFILE).filename());
    return name.size() >= 13 ? host::WtoI(name.substr(9, 4)) : 0;
}

std::wstring WithoutExtension(const std::wstring& file)
{
    // Cuts at the last dot, so "A-2.dxf" gives "A-2" and "A.1.dxf" gives "A.1". A name without a
    // dot comes back whole.
    const std::size_t dot = file.rfind(L'.');
    return dot == std::wstring::npos ? file : file.substr(0, dot);
}

std::wstring FileNameOf(const std::wstring& path)
{
    return host::PathToText(host::NormalizePath(path).filename());
}

}  // namespace

CMainDlg2::CMainDlg2(host::Window* parent) : host::Dialog(wiremark::StampPaletteTemplate(), parent)
{
    // Set on construction already, before the dialog is initialised; Send sets it again with every
    // command.
    wiremark::Handover().stampPalette = true;
}

CMainDlg2::~CMainDlg2() = default;

// The flag picks just the icon, error or warning. Nothing is stopped here, so a caller that must
// not go on has to return by itself.
void CMainDlg2::Message(unsigned textId, bool error) const
{
    (void)host::ShowMessageBox(Handle(), wiremark::LoadText(textId),
                               wiremark::LoadText(wiremark::res::kCaption),
                               host::MessageBoxButtons::Ok,
                               error ? host::MessageBoxIcon::Error : host::MessageBoxIcon::Warning);
}

// The order matters: the paths come first because the fills read m_listFile, the buttons are bound
// before they get symbols or images, and the names are read before the texts so that an unreadable
// file is reported by FillButtons.
bool CMainDlg2::OnInit()
{
    const std::wstring system = kxcomn::ReadSystemFolder();
    m_symbolFolder = host::Format(L"%s\\配線条数", system);
    m_listFile = m_symbolFolder + L"\\条数ファイルリスト.csv";
    m_stepListFile = m_symbolFolder + L"\\条数増減ファイルリスト.csv";
    m_userFolder = m_symbolFolder + L"\\ユーザ";
    // The error_code overloads keep a missing or unwritable folder from throwing; the palette
    // opens either way.
    std::error_code error;
    // The load and save-as dialogs start in this folder, so it is created when absent.
    if (!std::filesystem::is_directory(host::NormalizePath(m_userFolder), error))
        std::filesystem::create_directories(host::NormalizePath(m_userFolder), error);
    kxaddin::MoveToViewCorner(Handle());
    // These three sit at the template's origin, partly over the page 1 button, and are not meant
    // to be seen.
    for (const int hidden : {stamp_ui::kDetail, host::kIdOk, host::kIdCancel})
        (void)Item(hidden).Show(host::ShowCommand::Hide);
    // True picks the start allowance and leaves the palette set alone; later calls also make the
    // set fit the dialog.
    SizeToState(true);
    (void)host::Send(Item(stamp_ui::kPage1), host::msg::kButtonSetCheck, 1);
    (void)host::Send(Item(stamp_ui::kEarth), host::msg::kButtonSetCheck, 0);
    // m_page and m_earth mirror the check states just sent to the controls. The two must be
    // changed together, since FillButtons is steered by the members.
    m_page = 1;
    m_earth = {false, false};
    for (int i = 0; i < 10; ++i) {
        (void)m_symbols[i].Bind(Item(stamp_ui::kSymbolButtons[i]));
        m_symbols[i].SetMode(true);
        m_symbols[i].SetSymbolFolder(m_symbolFolder);
    }
    if (!system.empty())
        (void)wiremark::BuildStampPaletteImages(Item(stamp_ui::kSymbolButtons[0]));
    // Reload is needed here: without it the names would be read back from buttons that hold no
    // symbols yet. The page being left has no effect on a reload.
    FillButtons(false, true, 1, 1);
    FillTexts(true);
    ReadSettings();
    (void)Item(stamp_ui::kFileName).SetText(FileNameOf(m_listFile));
    return true;
}

void CMainDlg2::OnDismiss()
{
    // Cancel (also sent when another command starts) only hides the palette.
    KxComn_ShowWindow(Handle(), 0);
}

// The position counts on the page now shown, so position 3 on page 2 belongs to name 13. Outside
// 0-9 the result is empty.
std::wstring CMainDlg2::ButtonSymbol(int position) const
{
    return position >= 0 && position < 10 ? m_symbols[static_cast<std::size_t>(position)].SymbolFile()
                                          : std::wstring();
}

// Names come either from the list file or, without reload, from the ten buttons of the page being
// left. All names then get or lose the earth marking, and the ten of the shown page go back to the
// buttons. With earth on, "A-2" becomes "A-2E"; if just "AE-2.dxf" has an image, that is shown,
// and switching earth off turns the "AE-2" read back into "A-2".
void CMainDlg2::FillButtons(bool earth, bool reload, int pageLeft, int pageShown)
{
    if (reload) {
        const std::optional<wiremark::StampList> list = wiremark::ReadStampList(m_listFile);
        if (!list) {
            Message(wiremark::res::kStampListUnreadable, true);
            // Emptied names make a later fill without reload stop at the count check below,
            // instead of indexing entries that do not exist. The buttons keep their symbols.
            m_names.clear();
            return;
        }
        m_names.assign(list->names.begin(), list->names.end());
    } else {
        // The write-back below reaches index 19 for page 2, so all twenty entries must be present.
        if (m_names.size() < static_cast<std::size_t>(wiremark::kStampNameCount)) {
            Message(wiremark::res::kStampNameCount, true);
            return;
        }
        const std::size_t first = pageLeft == 2 ? 10 : 0;
        // The buttons are the source because SymbolMenu puts a pick there first. They hold file
        // names, the list holds names without extension, and an empty button yields an empty name.
        for (std::size_t i = 0; i < 10; ++i)
            m_names[first + i] = WithoutExtension(m_symbols[i].SymbolFile());
    }
    // The hidden page's names take this marking too. That does no harm, as ShowPage passes the
    // other page's own flag and all names are marked afresh. A plain "AE" stays "AE" when earth is
    // applied twice.
    for (std::wstring& name : m_names)
        name = earth ? wiremark::WithEarth(name) : wiremark::WithoutEarth(name);
    const wiremark::PaletteSymbolImages& images = wiremark::SymbolImagesOf(true);
    // Case is ignored, so "a-2.DXF" in the image list answers for "A-2.dxf".
    const auto hasImage = [&](const std::wstring& file) {
        return std::any_of(images.names.begin(), images.names.end(), [&](const std::wstring& n) {
            return host::EqualCaseless(n, file);
        });
    };
    const std::size_t first = pageShown == 2 ? 10 : 0;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::wstring name = first + i < m_names.size() ? m_names[first + i] : std::wstring();
        // The file must be set before UpdateImage, which is called to redraw the button for it.
        // The file may differ from the name when the earth variant has no image.
        m_symbols[i].SetSymbolFile(wiremark::ShownSymbolFile(name, earth, hasImage));
        m_symbols[i].UpdateImage();
    }
}

// With reload the texts come from the list file, otherwise m_texts is shown as it stands. An
// unreadable file simply gives no texts; both callers that reload run FillButtons first, and that
// one shows the message.
void CMainDlg2::FillTexts(bool reload)
{
    if (reload) {
        const std::optional<wiremark::StampList> list = wiremark::ReadStampList(m_listFile);
        m_texts = list ? list->texts : host::StringList{};
    }
    const host::WindowHandle combo = Item(stamp_ui::kTextList);
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& text : m_texts)
        (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
    (void)host::Send(combo, host::msg::kComboSetCurSel, m_texts.empty() ? -1 : 0);
    // With no texts the selection is -1 and the edit part is blanked, so no earlier text is left
    // for ReadFields to pick up.
    if (m_texts.empty())
        (void)combo.SetText(L"");
}

// A missing key gives the fallback, the same value the member starts with in the class. "%g" drops
// needless zeros: 2.0 is shown as "2", 0.8 as "0.8".
void CMainDlg2::ReadSettings()
{
    const std::wstring file = kxcomn::ReadSystemFolder() + L"\\KxConfig.ini";
    auto read = [&](const wchar_t* key, const wchar_t* fallback) {
        return host::WtoF(host::ReadProfileString(file, kSettingsSection, key, fallback, 260));
    };
    m_offset = read(L"文字離れ", L"0.8");
    m_textHeight = read(L"文字高さ", L"2.0");
    m_markScale = read(L"スケール", L"1.0");
    (void)Item(stamp_ui::kScale).SetText(host::Format(L"%g", m_markScale));
    (void)Item(stamp_ui::kTextHeight).SetText(host::Format(L"%g", m_textHeight));
    (void)Item(stamp_ui::kOffset).SetText(host::Format(L"%g", m_offset));
}

// Stores the members, not the fields, so Save calls ReadFields first. "%g" keeps six significant
// digits: 1.2345678 is written as "1.23457".
void CMainDlg2::WriteSettings()
{
    const std::wstring file = kxcomn::ReadSystemFolder() + L"\\KxConfig.ini";
    (void)host::WriteProfileString(file, kSettingsSection, L"スケール",
                                   std::wstring_view(host::Format(L"%g", m_markScale)));
    (void)host::WriteProfileString(file, kSettingsSection, L"文字高さ",
                                   std::wstring_view(host::Format(L"%g", m_textHeight)));
    (void)host::WriteProfileString(file, kSettingsSection, L"文字離れ",
                                   std::wstring_view(host::Format(L"%g", m_offset)));
}

// Fields are checked in the order scale, text height, offset, and the first bad one ends the run
// with the focus on it. Values before it are already stored: with scale "2" and height "abc",
// m_markScale is 2 while m_offset and m_text keep their old values. The sign is not checked here;
// callers that need a positive scale test it themselves.
bool CMainDlg2::ReadFields()
{
    const std::pair<int, double*> fields[] = {
        {stamp_ui::kScale, &m_markScale}, {stamp_ui::kTextHeight, &m_textHeight}, {stamp_ui::kOffset, &m_offset}};
    for (const auto& [id, value] : fields) {
        const std::optional<double> number = host::ParseRealStrict(Item(id).Text());
        if (!number) {
            (void)host::ShowMessageBox(Handle(), L"数値を入力してください。",
                                       wiremark::LoadText(wiremark::res::kCaption),
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            (void)Item(id).TakeFocus();
            return false;
        }
        *value = *number;
    }
    // Taken from the edit part, so a typed text that is not in the list counts as well.
    m_text = Item(stamp_ui::kTextList).Text();
    return true;
}

// The height runs from the palette's top to the collapsed edge line plus an allowance in pixels.
// With the line's bottom at 400, the top at 250 and the palette expanded on a 2009 or later
// release, it is 400 - 250 + 90 = 240.
void CMainDlg2::SizeToState(bool atStart)
{
    const bool recent = ReleaseYear() >= 2009;
    int allowance = 0;
    // Expanded wins over atStart, which matters just for the collapsed height.
    if (m_expanded)
        allowance = recent ? 90 : 105;
    else if (atStart)
        allowance = recent ? 5 : 13;
    else
        allowance = recent ? 0 : 18;
    // Both rectangles are in screen coordinates, so their difference does not depend on where the
    // palette stands.
    const host::RectPx line = Item(stamp_ui::kCollapsedEdge).ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    int height = line.bottom - own.top + allowance;
    // Opened out, the file-name field stays whole whatever the font's dialog units come to.
    if (m_expanded)
        height = std::max(height, Item(stamp_ui::kFileName).ScreenRect().bottom - own.top + 5);
    (void)Handle().PlaceEx({}, {0, 0, own.Width(), height},
                           host::place::kNoMove | host::place::kNoZOrder);
    // HostOf gives null when the dialog is in no palette set, and then there is nothing to fit.
    if (!atStart)
        if (CPaletteDialog* set = CPaletteDialog::HostOf(Handle()))
            set->FitToDialog();
}

void CMainDlg2::ToggleExpanded()
{
    // Flipped before SizeToState, which reads the flag to choose the height.
    m_expanded = !m_expanded;
    (void)Item(stamp_ui::kExpand).SetText(m_expanded ? L"↑" : L"↓");
    SizeToState(false);
}

// The buttons still hold the old page's symbols, so its number is kept for FillButtons before
// m_page changes. Going from page 1 to 2 stores the buttons into names 0-9 and then shows names
// 10-19. Calling it for the current page does nothing.
void CMainDlg2::ShowPage(int page)
{
    if (page == m_page)
        return;
    const int left = m_page;
    m_page = page;
    (void)host::Send(Item(stamp_ui::kPage1), host::msg::kButtonSetCheck, page == 1 ? 1 : 0);
    (void)host::Send(Item(stamp_ui::kPage2), host::msg::kButtonSetCheck, page == 2 ? 1 : 0);
    (void)host::Send(Item(stamp_ui::kEarth), host::msg::kButtonSetCheck, Earth(page) ? 1 : 0);
    FillButtons(Earth(page), false, left, page);
}

// The flag belongs to the current page alone; the other page keeps its own. The check is sent as
// well, so that a call from code leaves the box in step.
void CMainDlg2::SetEarth(bool on)
{
    m_earth[m_page == 2 ? 1 : 0] = on;
    (void)host::Send(Item(stamp_ui::kEarth), host::msg::kButtonSetCheck, on ? 1 : 0);
    // The same page is left and shown: its buttons are read back, renamed and filled again.
    FillButtons(on, false, m_page, m_page);
    // A checked symbol was sent in its former variant, so it is stamped anew after the fill. The
    // loop stops at the first checked button.
    if (QuickStamping())
        for (int i = 0; i < 10; ++i)
            if (host::Send(m_symbols[i].Handle(), host::msg::kButtonGetCheck) == 1) {
                ClickSymbol(i);
                break;
            }
}

// The hand-over flags are set before the command goes out, so that they are in place when it runs.
// Other values a command needs, such as the scale, must be put in the block by the caller
// beforehand.
void CMainDlg2::Send(const wchar_t* command)
{
    wiremark::WireCountHandover& handover = wiremark::Handover();
    handover.paletteOpen = true;
    handover.stampPalette = true;
    (void)ApiComn_sendCommand(command, true, true, false);
}

// Harmless to repeat: with the selection at -1 no button is touched. It also runs when a placement
// is cancelled.
void CMainDlg2::ReleaseSymbol()
{
    if (m_selectedSymbol >= 0 && m_selectedSymbol < 10)
        (void)host::Send(m_symbols[m_selectedSymbol].Handle(), host::msg::kButtonSetCheck, 0);
    m_selectedSymbol = -1;
}

// The running command is cancelled and the old selection dropped first, so a bad field or scale
// leaves no button checked and the selection at -1. The position is used as an index unchecked and
// must be 0-9.
void CMainDlg2::ClickSymbol(int position)
{
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    ReleaseSymbol();
    // ReleaseSymbol clears just the remembered button; this clears the rest, so that exactly one
    // ends up checked.
    for (CJosuButton& button : m_symbols)
        (void)host::Send(button.Handle(), host::msg::kButtonSetCheck, 0);
    wiremark::WireCountHandover& handover = wiremark::Handover();
    handover.linetypeIndex = 0;
    if (!ReadFields())
        return;
    // Zero is refused as well as negative values, before any scale or path reaches the hand-over
    // block.
    if (m_markScale <= 0) {
        Message(wiremark::res::kStampScaleInvalid, true);
        return;
    }
    handover.markScale = m_markScale;
    const std::wstring& file = m_symbols[position].SymbolFile();
    // A button without a symbol hands over an empty path, not the bare folder with a trailing
    // backslash.
    handover.symbolPath = file.empty() ? std::wstring() : host::Format(L"%s\\%s", m_symbolFolder, file);
    // Size and linetype are emptied, as the index was above, so nothing from an earlier use of the
    // shared block goes along with this symbol.
    handover.sizeText.clear();
    handover.linetypeName.clear();
    m_selectedSymbol = position;
    (void)host::Send(m_symbols[position].Handle(), host::msg::kButtonSetCheck, 1);
    Send(L"KXWT_DRAWJOSU");
}

void CMainDlg2::SymbolMenu(int position)
{
    const wiremark::SymbolMenuChoice choice = wiremark::RunSymbolMenu(Handle(), true);
    if (choice.kind == wiremark::SymbolMenuChoice::kNothing)
        return;
    // The choice goes to the button first because FillButtons reads the buttons back into the
    // names.
    m_symbols[position].SetSymbolFile(choice.file);
    if (choice.kind == wiremark::SymbolMenuChoice::kClear) {
        m_symbols[position].UpdateImage();
        return;
    }
    // The pick is taken into the names with the earth box's variant.
    const bool earth = host::Send(Item(stamp_ui::kEarth), host::msg::kButtonGetCheck) == 1;
    // Picking "B.dxf" with earth checked makes the name "BE" and shows "BE.dxf" if it has an
    // image, else "B.dxf".
    FillButtons(earth, false, m_page, m_page);
    if (QuickStamping())
        ClickSymbol(position);
}

// The dialog's result is not looked at; the images are rebuilt either way. The name cache is
// cleared before the rebuild so that new symbols can be found, and the buttons are redrawn last.
void CMainDlg2::RegisterSymbol()
{
    cUserEntoryDlg registration(this);
    registration.SetMode(true);
    (void)registration.RunModal();
    wiremark::ClearSymbolNameCache(true);
    (void)wiremark::BuildStampPaletteImages(Item(stamp_ui::kSymbolButtons[0]));
    for (CJosuButton& button : m_symbols)
        button.UpdateImage();
}

// m_texts changes just when the dialog ends with OK, and the list file stays as it is until Save.
void CMainDlg2::EditTexts()
{
    CCharDlg dialog(this);
    dialog.SetTexts(m_texts);
    if (dialog.RunModal() != host::kIdOk)
        return;
    m_texts = dialog.Texts();
    // Reloading here would replace the edited texts with those in the file.
    FillTexts(false);
}

// The path is set first because both fills read m_listFile. The loaded base names get the current
// page's earth marking at once.
void CMainDlg2::LoadListFile(const std::wstring& path)
{
    m_listFile = path;
    FillButtons(Earth(m_page), true, m_page, m_page);
    FillTexts(true);
    (void)Item(stamp_ui::kFileName).SetText(FileNameOf(m_listFile));
}

// Names are written without earth marking whatever the page shows: "A-2E" and "AE-2" are both
// saved as "A-2". A cancelled save-as returns before the path or any file has changed.
bool CMainDlg2::Save(bool asNew)
{
    wiremark::StampList list;
    for (std::size_t i = 0; i < list.names.size() && i < m_names.size(); ++i)
        list.names[i] = wiremark::WithoutEarth(m_names[i]);
    if (asNew) {
        const std::optional<host::StringList> chosen = host::RunFileDialog(
            {.save = true, .folder = m_userFolder, .file = FileNameOf(m_listFile),
             .extension = L"csv", .filter = kListFilter, .overwritePrompt = true});
        if (!chosen || chosen->empty())
            return false;
        // From here on the chosen file is the palette's list file, so a later plain save goes
        // there.
        m_listFile = chosen->front();
    }
    list.texts = m_texts;
    if (!wiremark::WriteStampList(m_listFile, list)) {
        Message(wiremark::res::kStampSaveFailed, false);
        return false;
    }
    host::Print(wiremark::LoadText(wiremark::res::kStampSaved));
    // The settings follow the list file. A field that is not a number brings up its message and
    // skips them, yet the result stays true because the list itself was written.
    if (ReadFields())
        WriteSettings();
    (void)Item(stamp_ui::kFileName).SetText(FileNameOf(m_listFile));
    return true;
}

// True means handled, and OnMessage then returns 0. Ids not listed, OK and Cancel among them, give
// false and go on to the base dialog.
bool CMainDlg2::OnButton(int id)
{
    using namespace wiremark;
    for (int i = 0; i < 10; ++i)
        if (id == stamp_ui::kSymbolButtons[i]) {
            (void)host::Send(Handle(), stamp_ui::kSymbolClickedMessage, static_cast<host::WParam>(i), 0);
            return true;
        }
    switch (id) {
        case stamp_ui::kPage1:
        case stamp_ui::kPage2:
            ShowPage(id == stamp_ui::kPage1 ? 1 : 2);
            return true;
        case stamp_ui::kEarth:
            // The box toggles itself before its click arrives, so its state is already the new
            // one.
            SetEarth(host::Send(Item(stamp_ui::kEarth), host::msg::kButtonGetCheck) == 1);
            return true;
        case stamp_ui::kDeleteMark:
            Send(L"KXWT_DELETEJOSU");
            return true;
        case stamp_ui::kStepUp:
            Send(L"KXWT_CHANGEPLUS");
            return true;
        case stamp_ui::kStepDown:
            Send(L"KXWT_CHANGEMINUS");
            return true;
        case stamp_ui::kDeleteText:
            Send(L"KXWT_DELETETEXT");
            return true;
        case stamp_ui::kWriteText:
            // Text, height and offset must be current before the command asks for them; a bad
            // number sends nothing.
            if (ReadFields())
                Send(L"KXWT_WRITETEXT");
            return true;
        case stamp_ui::kExpand:
            ToggleExpanded();
            return true;
        case stamp_ui::kChangeScale:
            if (!ReadFields())
                return true;
            // The same rule as in ClickSymbol: a scale must be above zero before it enters the
            // hand-over block.
            if (m_markScale <= 0) {
                Message(res::kStampScaleInvalid, false);
                return true;
            }
            Handover().markScale = m_markScale;
            Send(L"KXWT_CHANGESCALE");
            return true;
        case stamp_ui::kRegisterSymbol:
            RegisterSymbol();
            return true;
        case stamp_ui::kEditTexts:
            EditTexts();
            return true;
        case stamp_ui::kLoad:
            if (const auto chosen = host::RunFileDialog({.folder = m_userFolder,
                                                         .extension = L"csv",
                                                         .filter = kListFilter,
                                                         .mustExist = true});
                chosen && !chosen->empty())
                LoadListFile(chosen->front());
            return true;
        case stamp_ui::kSave:
        case stamp_ui::kSaveAs:
            (void)host::Send(Handle(), stamp_ui::kSaveMessage, id == stamp_ui::kSaveAs ? 1 : 0, 0);
            return true;
        default:
            return false;
    }
}

host::LResult CMainDlg2::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == stamp_ui::kSymbolClickedMessage) {
        ClickSymbol(static_cast<int>(m.wParam));
        return 0;
    }
    if (m.id == stamp_ui::kSaveMessage) {
        (void)Save(m.wParam == 1);
        return 0;
    }
    // The position is not taken from the message: the button that has the focus gets the menu. If
    // none of the ten has it, nothing happens.
    if (m.id == wiremark::kSymbolButtonRightClicked) {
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
        // Clicks pass, and so do commands without a control handle, such as those from the
        // keyboard. Other notifications, for example from the edit fields or the combo box, go to
        // the base dialog.
        if ((code == host::notify::kButtonClicked || m.lParam == 0) && OnButton(id))
            return 0;
    }
    return host::Dialog::OnMessage(m);
}
