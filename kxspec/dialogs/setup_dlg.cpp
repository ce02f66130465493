// The registration dialog's start, its three buttons and the loading of a spec into its grids.
#include "kxspec/dialogs/setup_dlg.h"

#include "kxspec/app/spec_register.h"
#include "kxspec/dialogs/modify_material_dlg.h"
#include "kxspec/grids/spec_grid_contents.h"
#include "kxspec/specfile/spec_file.h"
#include "kxspec/tables/table_readers.h"
#include "kxspec/tables/table_writes.h"

#include "host/base/paths.h"
#include "host/editor/command_loop.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace setupIds = kxspec::setup_dialog;

namespace {

void WarnSetUp(host::WindowHandle owner, const std::wstring& text)
{
    (void)host::ShowMessageBox(owner, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

std::wstring ForbiddenNameMessage()
{
    return L"スペック名には次の文字は使えません。\n \\ / : ? \" < > |";
}

}  // namespace

CSetUpDlg::CSetUpDlg(int mode, std::wstring specName,
                     std::vector<std::pair<std::wstring, std::wstring>> tables,
                     host::Window* parent)
    : host::Dialog(SetUpDialogTemplate(), parent),
      m_mode(mode),
      m_specName(std::move(specName)),
      m_tables(std::move(tables))
{
}

CSetUpDlg::~CSetUpDlg() = default;

std::vector<CObjGridCtrl*> CSetUpDlg::Grids()
{
    std::vector<CObjGridCtrl*> grids;
    for (std::size_t i = 0; i < m_tables.size() && i < m_grids.size(); ++i)
        grids.push_back(&m_grids[i]);
    return grids;
}

kxspec::AttributeSources CSetUpDlg::Sources() const
{
    return {kxspec::State().folders.info, m_params ? &*m_params : nullptr};
}

bool CSetUpDlg::OnInit()
{
    host::Dialog::OnInit();
    Handle().SetText(L"スペック登録");
    Item(setupIds::kRegister).SetText(L"登録");
    kxspec::SpecState& state = kxspec::State();
    // The start checks (sizes, materials, B-size switch, table pairs) ran before the dialog was
    // made; the tables' grids are built here.
    if (m_tables.empty() || m_tables.size() > m_grids.size()) {
        End(-3);
        return true;
    }
    m_params = kxspec::AttrParamTable::Read(state.folders.attrParams);
    if (!BuildGrids()) {
        End(-4);
        return true;
    }
    PlaceGrids();
    if (m_mode == 1)
        (void)LoadSpec(L"", false);
    return true;
}

bool CSetUpDlg::BuildGrids()
{
    kxspec::SpecState& state = kxspec::State();
    state.rowDefs.clear();
    state.columnDefs.clear();
    host::StringList labels;
    FromTo_Labels(state.bSizeSwitch, labels);
    const std::wstring sizeChoices = kxspec::ChoiceListOf(labels);
    m_combos.clear();
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        CObjGridCtrl& grid = m_grids[i];
        if (!grid.Create({L"",
                          L"",
                          host::style::kChild | host::style::kVisible | host::style::kTabStop,
                          0,
                          {0, 0, 100, 100},
                          Handle(),
                          setupIds::kFirstGrid + static_cast<int>(i),
                          0}))
            return false;
        const kxspec::GridBuild built =
            kxspec::BuildSpecGrid(grid, m_tables[i].first, m_tables[i].second,
                                  static_cast<int>(i) + 1, state, sizeChoices);
        if (built == kxspec::GridBuild::Failed)
            return false;
        auto combo = std::make_unique<COwnerDrawnComboBox>(grid, Sources());
        if (!combo->CreateIn(kxspec::kSpecComboControl,
                             host::style::kVScroll | host::style::kComboDropList))
            return false;
        m_combos.push_back(std::move(combo));
    }
    return true;
}

void CSetUpDlg::PlaceGrids()
{
    std::vector<int> rowsShown;
    for (CObjGridCtrl* grid : Grids())
        rowsShown.push_back(grid->RowCount() + 1);  // rows 0 … RowCount()
    const host::WindowHandle frame = Item(setupIds::kFrame);
    const kxspec::SpecGridLayout layout =
        kxspec::LayoutSpecGridRects(rowsShown, m_grids[0].RowHeight(0), frame.PlacedRect());
    std::vector<CObjGridCtrl*> grids = Grids();
    for (std::size_t i = 0; i < grids.size() && i < layout.grids.size(); ++i)
        grids[i]->Handle().Place(layout.grids[i]);
    // The frame goes below the grids it surrounds, so that they are drawn over its face.
    frame.PlaceEx(host::PlaceAtBottom(), layout.frame, 0);
    // The buttons 10 below the frame, the dialog 40 below them.
    int buttonsBottom = 0;
    for (const int id :
         {setupIds::kRegister, host::kIdCancel, setupIds::kCopy, setupIds::kEditMaterial}) {
        const host::WindowHandle button = Item(id);
        host::RectPx at = button.PlacedRect();
        const int height = at.Height();
        at.top = layout.frame.bottom + 10;
        at.bottom = at.top + height;
        button.Place(at);
        buttonsBottom = at.bottom;
    }
    host::RectPx outer = Handle().PlacedRect();
    outer.bottom = outer.top + buttonsBottom + 40;
    Handle().Place(outer);
}

bool CSetUpDlg::LoadSpec(const std::wstring& path, bool given)
{
    const host::WindowHandle name = Item(setupIds::kName);
    name.SetText(m_specName);
    name.Enable(false);
    kxspec::SpecState& state = kxspec::State();
    // The caller's name names a file of the spec folder only: one reaching elsewhere is not read.
    if (!given && m_specName.find_first_of(L"\\/:") != std::wstring::npos)
        return false;
    const std::wstring file = given ? path : state.folders.spec + m_specName + L".spec";
    std::vector<SpecRecord> records;
    std::wstring why;
    if (!SpecFile_Read(file, records, &why)) {
        // A spec that is not there yet has nothing to lose; one that is there but damaged has.
        if (host::PathExists(host::PathArg(file))) {
            WarnSetUp(Handle(), why);
            if (!given)
                m_unreadSpec = why;
        }
        return false;
    }
    if (!records.empty())
        kxspec::FillSpecGrids(Grids(), records, state.bSizeSwitch, Sources());
    return true;
}

bool CSetUpDlg::RefuseName(const std::wstring& name)
{
    // The caller's name in mode 1 becomes a file name in the spec folder too: one that would
    // reach another folder is refused as a forbidden character would be.
    int check = 1;
    if (m_mode == 0)
        check = kxspec::CheckSpecName(name, kxspec::State().folders.spec);
    else if (name.empty())
        check = 0;
    else if (name.find_first_of(L"\\/:?\"<>|") != std::wstring::npos)
        check = -1;
    if (check == 1)
        return false;
    const std::wstring message = check == 0    ? L"スペック名が入力されていません。"
                                 : check == -1 ? ForbiddenNameMessage()
                                               : L"入力されたスペック名は既に存在します。";
    WarnSetUp(Handle(), message);
    (void)Item(setupIds::kName).TakeFocus();
    return true;
}

bool CSetUpDlg::WriteSpec(const std::wstring& name)
{
    kxspec::SpecState& state = kxspec::State();
    std::vector<kxspec::SpecTableContent> tables;
    for (CObjGridCtrl* grid : Grids()) {
        const int headerRows = grid->headerRows;
        tables.push_back({grid->headerColumns, &grid->rowDefs, &grid->columnDefs,
                          [grid, headerRows](int dataRow, int column) {
                              return grid->ValueOf(headerRows + dataRow, column);
                          }});
    }
    const std::wstring text = kxspec::SpecFileText(tables, state.sizes, state.bSizeSwitch,
                                                   m_params ? &*m_params : nullptr);
    return kxspec::WriteSpecFile(state.folders.spec + name + L".spec", text);
}

void CSetUpDlg::OnRegister()
{
    if (host::ShowMessageBox(Handle(), L"スペックデータを登録します。", L"",
                             host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return;
    if (!m_unreadSpec.empty()) {
        WarnSetUp(Handle(), m_unreadSpec + L"\nスペックを読み込めなかったため、登録できません。");
        host::ReportExchangeFailed(kxspec::State().folders.spec + m_specName + L".spec",
                                   L"the spec was not registered");
        return;
    }
    const std::wstring name = Item(setupIds::kName).Text();
    if (RefuseName(name))
        return;
    std::wstring message;
    if (!kxspec::CheckSpecGridRanges(Grids(), kxspec::State().bSizeSwitch, message)) {
        WarnSetUp(Handle(), message);
        return;
    }
    if (!WriteSpec(name)) {
        // The dialog stays open with the user's entries; a script running it fails.
        const std::wstring file = kxspec::State().folders.spec + name + L".spec";
        WarnSetUp(Handle(), file + L"\nスペックファイルに書き込めませんでした。");
        host::ReportExchangeFailed(file, L"the spec was not registered");
        return;
    }
    (void)host::ShowMessageBox(Handle(), L"スペックデータを登録しました。", L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    End(host::kIdOk);
}

void CSetUpDlg::OnCopySpec()
{
    host::FileDialogSpec spec;
    spec.folder = kxspec::State().folders.spec;
    spec.extension = L"spec";
    spec.filter = L"スペックファイル (*.spec)|*.spec||";
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return;
    const std::wstring path = chosen->front();
    if (!host::PathExists(host::PathArg(path))) {
        WarnSetUp(Handle(), L"選択したファイルは存在しません。");
        return;
    }
    kxspec::ClearSpecGrids(Grids());
    (void)LoadSpec(path, true);
    for (CObjGridCtrl* grid : Grids())
        grid->Handle().Invalidate();
}

void CSetUpDlg::OnEditMaterial()
{
    CModifyMaterialDlg editor;
    const int result = editor.RunModal();
    if (result == -1)
        WarnSetUp(Handle(), L"属性項目情報が取得出来ません。");
    else if (result == -2)
        WarnSetUp(Handle(), L"配管情報定義ファイルが見つかりません。");
    if (editor.Changed())
        kxspec::RefreshMaterialCells(Grids(), kxspec::State().materials, Sources());
    (void)Item(setupIds::kEditMaterial).TakeFocus();
}

host::LResult CSetUpDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case setupIds::kRegister:
                OnRegister();
                return 0;
            case setupIds::kCopy:
                OnCopySpec();
                return 0;
            case setupIds::kEditMaterial:
                OnEditMaterial();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
