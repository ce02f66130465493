/*
 * Runs the two modal layer dialogs and the command that opens the first. ManageLayersCommand gets
 * the settings file's name, refills the follow-up lists and opens CMngLayer, which reads the
 * drawing's layers into m_layers and shows one row per entry. Row i and entry i belong together,
 * so a change in the number or order of entries needs a refill. A click changes just the row's
 * image (0 on, 1 off); OK reads the images back into the marks before applying them. CsellayerDlg
 * reads names and selection back from its list box and leaves the result in chosen.
 */
#include "AddIn/kx3dview/layers/manager_dialog.h"

#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/display/layer_dialog.h"
#include "AddIn/kx3dview/display/toggle_list.h"
#include "AddIn/kx3dview/display/toggle_list.h"
#include "kxcomn/data/settings.h"

#include "host/base/resources.h"
#include "host/db/database.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/list_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>

namespace kx3d {

namespace {

namespace ids = manager_dialog;

// The main settings file's name, fetched once while the add-in is loaded.
struct ManagerSettingsName {
    // Stays empty after a failed look-up, so the next run of the command asks again; once set it
    // is reused.
    std::optional<std::wstring> name;
    // Failed look-ups count too, since the number rises before the answer is known.
    int lookUps = 0;
};
// Returned by reference so that the command and ForgetManagerSettingsName work on the same
// process-wide instance.
ManagerSettingsName& ManagerSettings()
{
    static ManagerSettingsName settings;
    return settings;
}

}  // namespace

// Item rectangles are left, top, right, bottom in dialog units: {6, 156, 80, 168} is 74 wide and
// 12 high.
host::DialogTemplate ManagerDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"３D画層管理",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 320, 236}};
    t.items.push_back({ids::kList, std::wstring(host::kListViewClass), L"", {6, 6, 314, 150},
                       kBorder | kTabStop | kListViewReport | kListViewShowSelAlways});
    // An auto check box flips its own tick, so OnMessage has no case for these four; Ticked reads
    // them when a preset runs.
    const unsigned check = kTabStop | host::style::kButtonAutoCheckBox;
    t.items.push_back({ids::kWithoutInsulation, L"Button", L"保温材なし", {6, 156, 80, 168}, check});
    t.items.push_back({ids::kWithInsulation, L"Button", L"保温材付き", {84, 156, 158, 168}, check});
    t.items.push_back({ids::kWithSteel, L"Button", L"鋼材含む", {162, 156, 236, 168}, check});
    t.items.push_back({ids::kWithAecElements, L"Button", L"ACA要素含む", {240, 156, 314, 168}, check});
    t.items.push_back({ids::kPlanOn, L"Button", L"2D画層ON", {6, 174, 80, 190}, kTabStop});
    t.items.push_back({ids::kModelOn, L"Button", L"3D画層ON", {84, 174, 158, 190}, kTabStop});
    t.items.push_back({ids::kBothOn, L"Button", L"2D+3D画層ON", {162, 174, 236, 190}, kTabStop});
    t.items.push_back({ids::kDeleteModel, L"Button", L"3D画層削除", {240, 174, 314, 190}, kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {206, 214, 258, 230}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {262, 214, 314, 230}, kTabStop});
    return t;
}

CMngLayer::CMngLayer(host::ModuleHandle resources, AecKindOf aecKind)
    : host::Dialog(ManagerDialogTemplate()), m_resources(resources), m_aecKind(std::move(aecKind))
{
}

CMngLayer::~CMngLayer() = default;

bool CMngLayer::Ticked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

// The list is bound first because the later steps go through m_list. The three boxes ticked here
// match the defaults of LayerPresetChoice, with "保温材付き" left clear.
bool CMngLayer::OnInit()
{
    (void)m_list.Bind(Item(ids::kList));
    (void)host::Send(Item(ids::kWithoutInsulation), host::msg::kButtonSetCheck, host::kChecked);
    (void)host::Send(Item(ids::kWithSteel), host::msg::kButtonSetCheck, host::kChecked);
    (void)host::Send(Item(ids::kWithAecElements), host::msg::kButtonSetCheck, host::kChecked);
    // Kept in a member because the list control is given only the raw pointer and shows the images
    // as long as the dialog is open.
    m_images = makeOnOffImageList(m_resources);
    if (m_images == nullptr) {
        // The dialog still opens, with an empty list; the user learns why on the command line.
        host::Print(LoadText(res::kImageListFailed));
        // The layers have not been read yet, so rows and entries agree at zero.
        return true;
    }
    (void)m_list.SetImageList(host::kListImageSmall, m_images.get());
    (void)m_list.InsertColumn(0, LoadText(res::kLayerShownColumn), host::kListColumnLeft, 40);
    (void)m_list.InsertColumn(1, LoadText(res::kLayerNameColumn), host::kListColumnLeft, 450);
    if (host::Database* db = host::WorkingDatabase())
        m_layers = BuildManagedLayers(*db, m_aecKind);
    Fill();
    return true;
}

// Rebuilds every row from m_layers, so the marks there replace whatever images the rows showed
// before.
void CMngLayer::Fill()
{
    (void)m_list.DeleteAllItems();
    for (const ManagedLayer& layer : m_layers) {
        // Inserting at the current count appends, which keeps the rows in the order of m_layers;
        // with three rows present the new one becomes row 3.
        const int item = m_list.InsertItem(m_list.Count(), L"", layer.on != 0 ? 0 : 1);
        (void)m_list.SetItemText(item, 1, layer.name);
    }
}

// Changes the marks in m_layers first and then only the images, so the rows themselves stay in
// place.
void CMngLayer::Preset(int mode)
{
    LayerPresetChoice choice;
    choice.withoutInsulation = Ticked(ids::kWithoutInsulation);
    choice.withInsulation = Ticked(ids::kWithInsulation);
    choice.steel = Ticked(ids::kWithSteel);
    choice.aecElements = Ticked(ids::kWithAecElements);
    ApplyLayerPreset(m_layers, mode, choice);
    // Bounded by both counts, so neither the list nor the vector is read past its end if they
    // differ.
    for (int i = 0; i < m_list.Count() && i < static_cast<int>(m_layers.size()); ++i)
        (void)m_list.SetItemImage(i, m_layers[i].on != 0 ? 0 : 1);
}

// Flips the image alone; the entry's mark follows only when OnAccept reads the images back.
void CMngLayer::ToggleItem(int item)
{
    // An index that names no row, such as -1, is ignored.
    if (item < 0 || item >= m_list.Count())
        return;
    (void)m_list.SetItemImage(item, m_list.ItemImage(item) == 0 ? 1 : 0);
    (void)m_list.SetItemState(item, 0, host::kListStateSelected);
}

// The order matters: marks are taken from the images, then applied, and the result of applying
// decides which follow-ups are sent.
void CMngLayer::OnAccept()
{
    for (int i = 0; i < m_list.Count() && i < static_cast<int>(m_layers.size()); ++i)
        m_layers[i].on = m_list.ItemImage(i) == 0 ? 1 : 0;
    host::Database* db = host::WorkingDatabase();
    // Having no drawing is reported as -1, the same as a layer table that cannot be read.
    const int applied = db != nullptr ? ApplyManagedLayers(*db, m_layers) : -1;
    SendLayerFollowUps(applied);
    End(host::kIdOk);
}

// A handled message returns 0 and does not reach the base class. OK and Cancel have no case here
// and go on to host::Dialog.
host::LResult CMngLayer::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
        case ids::kPlanOn:
            Preset(0);
            return 0;
        case ids::kModelOn:
            Preset(1);
            return 0;
        case ids::kBothOn:
            Preset(2);
            return 0;
        // Deletion acts on the drawing at once, without waiting for OK. The refill must follow
        // because entries of erased layers leave m_layers and later rows would no longer match.
        case ids::kDeleteModel:
            if (host::Database* db = host::WorkingDatabase())
                DeleteModelLayers(*db, m_layers);
            Fill();
            return 0;
        default:
            break;
        }
    }
    if (kx3d::HandleToggleListNotify(m, ids::kList, m_list, [this](int item) { ToggleItem(item); }))
        return 0;
    return host::Dialog::OnMessage(m);
}

host::DialogTemplate LayerSelectionTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = select_dialog::kResource,
                           .caption = L"画層選択",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 200, 180}};
    // The sort style lets the list box order the rows itself, so a row's index there need not be
    // its index in m_rows.
    t.items.push_back({select_dialog::kList, std::wstring(host::kListBoxClass), L"", {6, 6, 194, 150},
                       kBorder | kTabStop | host::style::kListBoxSort |
                           host::style::kListBoxExtendedSel});
    t.items.push_back({select_dialog::kSelectAll, L"Button", L"全選択", {6, 158, 58, 174}, kTabStop});
    t.items.push_back({host::kIdOk, L"Button", L"OK", {86, 158, 138, 174}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {142, 158, 194, 174}, kTabStop});
    return t;
}

CsellayerDlg::CsellayerDlg() : host::Dialog(LayerSelectionTemplate()) {}

CsellayerDlg::~CsellayerDlg() = default;

bool CsellayerDlg::OnInit()
{
    m_rows = database != nullptr ? ModelLayerRows(*database) : host::StringList();
    for (const std::wstring& row : m_rows)
        (void)host::Send(Item(select_dialog::kList), host::msg::kListBoxAddString, 0,
                         host::LParamFromPointer(row.c_str()));
    return true;
}

// Names are read back from the control rather than from m_rows, so that each one pairs with the
// selection state at the same list index.
void CsellayerDlg::OnAccept()
{
    const host::WindowHandle list = Item(select_dialog::kList);
    const int count = static_cast<int>(host::Send(list, host::msg::kListBoxGetCount));
    host::StringList rows;
    std::vector<bool> selected;
    for (int i = 0; i < count; ++i) {
        const auto length = static_cast<std::size_t>(host::Send(list, host::msg::kListBoxGetTextLength, i));
        // The reported length leaves out the terminating null, which the control also writes: a
        // 9-character name needs 10 places and is cut back to 9 afterwards.
        std::wstring text(length + 1, L'\0');
        (void)host::Send(list, host::msg::kListBoxGetText, static_cast<host::WParam>(i),
                         host::LParamFromPointer(text.data()));
        text.resize(length);
        rows.push_back(text);
        // The control answers above 0 for a selected row, 0 for an unselected one and a negative
        // value on error, which counts as not selected.
        selected.push_back(host::Send(list, host::msg::kListBoxGetSel, static_cast<host::WParam>(i)) > 0);
    }
    chosen = ChooseLayers(rows, selected);
    End(host::kIdOk);
}

host::LResult CsellayerDlg::OnMessage(host::Message& m)
{
    // Index -1 in the selection message addresses every row at once.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == select_dialog::kSelectAll) {
        (void)host::Send(Item(select_dialog::kList), host::msg::kListBoxSetSel, 1,
                         static_cast<host::LParam>(-1));
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

// The follow-up lists are filled before the dialog runs, because its OK handler sends from them.
// They are refilled on each run, so changed settings take effect even though the file's name is
// kept.
void ManageLayersCommand()
{
    ManagerSettingsName& settings = ManagerSettings();
    if (!settings.name) {
        ++settings.lookUps;
        settings.name = MainSettingsFile();
        if (!settings.name)
            return;
    }
    const std::wstring& file = *settings.name;
    FillLayerFollowUps(KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", L"2D画層管理"),
                       KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", L"3D画層管理"));
    const host::ModuleHandle resources = host::ThisModule();
    RegisterOnOffBitmaps(resources);
    // Declared before the dialog and so destroyed after it, which keeps the resource module
    // selected for the whole modal run.
    const host::ScopedResourceModule useResources(resources);
    CMngLayer dialog(resources);
    (void)dialog.RunModal();
}

int SettingsNameLookUps()
{
    return ManagerSettings().lookUps;
}

// The count goes back to 0 with the name, so the next command run looks the name up again.
void ForgetManagerSettingsName()
{
    ManagerSettings() = ManagerSettingsName();
}

}  // namespace kx3d
