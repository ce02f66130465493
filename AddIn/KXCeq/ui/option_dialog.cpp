/*
 * Runs the import option dialog as two list pages under one tab strip; both pages live as long as
 * the dialog and are only shown or hidden in turn. The rows in the two page lists are the working
 * copy: loading a file replaces them, saving writes them out, and OK hands them to
 * StoreOptionPages together with the exchange state. RunImportOptionDialog has to set
 * state.optionPaths before the dialog runs, because the pages hold a reference to those paths and
 * read them while their windows are made.
 */
#include "AddIn/KXCeq/ui/option_dialog.h"

#include "AddIn/KXCeq/drive/exchange_names.h"
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/option_files.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/tab_strip.h"

namespace kxceq {

namespace {

namespace oids = option_ids;
constexpr int kTabRowPx = 21;  // the height of the tabs' row above the pages
constexpr wchar_t kOptionFilter[] = L"Option (*.ini)|*.ini||";

host::DialogTemplate OptionTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = oids::kDialog,
                           .caption = L"DXF/CEQ→KX変換設定",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 380, 302}};
    t.items.push_back({oids::kTabs, L"TabStrip", L"", {11, 4, 365, 265}, kTabStop});
    t.items.push_back({oids::kLoad, L"Button", L"引用", {11, 274, 48, 288}, kTabStop});
    t.items.push_back({oids::kSave, L"Button", L"保存", {61, 274, 98, 288}, kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {111, 274, 148, 288}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {161, 274, 198, 288}, kTabStop});
    return t;
}

void ShowOptionError(const std::wstring& text)
{
    host::ShowMessageBox(host::WindowHandle(), text, L"KXCeq", host::MessageBoxButtons::Ok,
                         host::MessageBoxIcon::Error);
}

// The option files' dialogs start in "<system>\KXCeq\Option\default\".
host::FileDialogSpec OptionFileSpec(bool save)
{
    host::FileDialogSpec spec;
    spec.save = save;
    spec.filter = kOptionFilter;
    spec.mustExist = true;
    const std::wstring system = SystemFolder();
    // With no system folder the start folder stays unset, rather than becoming a path that begins
    // with a backslash.
    if (!system.empty())
        spec.folder = system + L"\\KXCeq\\Option\\default\\";
    return spec;
}

}  // namespace

// Both pages refer to the one optionPaths inside state, so a path set by OnLoad reaches them
// without a copy. The state has to outlive the dialog.
CDlgOption::CDlgOption(ExchangeState& state)
    : host::Dialog(OptionTemplate()), m_state(state),
      m_duct(OptionPageKind::Duct, state.optionPaths), m_pipe(OptionPageKind::Pipe, state.optionPaths)
{
}

CDlgOption::~CDlgOption() = default;

bool CDlgOption::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_tabs.Bind(Item(oids::kTabs));
    (void)m_tabs.InsertItem(0, L"ダクト経路");
    (void)m_tabs.InsertItem(1, L"配管経路");
    (void)m_duct.CreateModeless(&m_tabs);
    (void)m_pipe.CreateModeless(&m_tabs);
    const host::RectPx client = m_tabs.Handle().ClientRect();
    // The pages are children of the tab strip, so the area is in its client coordinates. A client
    // area of 500 x 400 px gives left 0, top 0 + 21 + 1 = 22, right 498 and bottom 397.
    const host::RectPx area = {client.left, client.top + kTabRowPx + 1, client.right - 2,
                               client.bottom - 3};
    (void)m_duct.Handle().Place(area);
    (void)m_pipe.Handle().Place(area);
    (void)m_tabs.SetSelection(0);
    // Both pages exist by now and one of them must be hidden; later switches come from the tab
    // strip's change notification.
    ShowPage(0);
    return true;
}

// An index other than 0 shows the pipe page, so exactly one page is asked to show whatever the tab
// strip reports.
void CDlgOption::ShowPage(int tab)
{
    (void)m_duct.Handle().Show(tab == 0 ? host::ShowCommand::Show : host::ShowCommand::Hide);
    (void)m_pipe.Handle().Show(tab == 0 ? host::ShowCommand::Hide : host::ShowCommand::Show);
}

// Reads the cells out of both lists at the moment of the call. An entry merely highlighted in an
// open drop-down is not part of it until it is written into its cell.
OptionPages CDlgOption::Pages() const
{
    OptionPages pages;
    pages.ductRows = m_duct.Rows();
    pages.pipeRows = m_pipe.Rows();
    return pages;
}

void CDlgOption::OnAccept()
{
    // When the rows are not accepted the dialog stays open with its cells unchanged, so they can
    // be corrected and OK pressed again.
    if (StoreOptionPages(m_state, Pages()))
        End(host::kIdOk);
}

void CDlgOption::OnLoad()
{
    const auto chosen = host::RunFileDialog(OptionFileSpec(false));
    if (!chosen || chosen->empty())
        return;
    // The file is read into local rows first. The path, the in-use flag and both lists change only
    // after that succeeded, so a file that cannot be read leaves the dialog as it was.
    OptionPages pages;
    if (!FillRowsFromOptionFile(chosen->front(), pages))
        return;
    m_state.optionPaths.optionFilePath = chosen->front();
    m_state.optionPaths.optionFileInUse = 1;
    m_duct.ShowRows(pages.ductRows);
    m_pipe.ShowRows(pages.pipeRows);
}

void CDlgOption::OnSave()
{
    const auto chosen = host::RunFileDialog(OptionFileSpec(true));
    if (!chosen || chosen->empty())
        return;
    std::wstring path = chosen->front();
    const std::size_t dot = path.rfind(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    // A dot counts only behind the last slash: in "C:\a.b\plan" the dot is at 4 and the slash at
    // 6, so the name has no extension and becomes "plan.ini". Another extension is kept and
    // extended, "plan.txt" to "plan.txt.ini".
    const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    // The extension is compared with case: "X.INI" gets ".ini" too.
    if (!hasExtension || path.substr(dot + 1) != L"ini")
        path += L".ini";
    if (WriteOptionFile(path, Pages()))
        host::ShowMessageBox(Handle(), L"保存成功しました！", L"KXCeq");
    else
        ShowOptionError(L"配置ファイルを保存することが失敗でした！");
}

host::LResult CDlgOption::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->from == Item(oids::kTabs) &&
            header->code == host::notify::kTabSelChange) {
            ShowPage(m_tabs.Selection());
            return 0;
        }
    }
    // Only the two file buttons are handled here; OK and キャンセル go on to host::Dialog.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case oids::kLoad: OnLoad(); return 0;
            case oids::kSave: OnSave(); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}

int RunImportOptionDialog(ExchangeState& state)
{
    // Comes first because the checks below and both pages read these paths; it also drops the
    // paths chosen in an earlier run.
    state.optionPaths = StartingOptionPaths();
    if (!ExchangeFileExists(state.optionPaths.ductMaterialIniPath)) {
        ShowOptionError(L"「ダクト_材質.ini」ファイルを見つけません！");
        return 0;
    }
    if (!ExchangeFileExists(state.optionPaths.pipeMaterialIniPath)) {
        ShowOptionError(L"「配管_材質.ini」ファイルを見つけません！");
        return 0;
    }
    // Decides where the pages take their first rows from: the option file with 1, the material
    // files with 0. It has to be settled before RunModal, since the pages read it in their OnInit.
    state.optionPaths.optionFileInUse = ExchangeFileExists(state.optionPaths.optionFilePath) ? 1 : 0;
    CDlgOption dialog(state);
    return dialog.RunModal();
}

}  // namespace kxceq
