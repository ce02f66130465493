// The extraction dialog: building its lists when it opens, its enable rules, its checks before
// a run and its look-ups for the run.
#include "AddIn/KXExtract/ui/main_dialog.h"

#include "AddIn/KXExtract/filter/entity_records.h"
#include "AddIn/KXExtract/filter/extract_filter.h"
#include "AddIn/KXExtract/filter/list_lookups.h"
#include "AddIn/KXExtract/run/run_state.h"
#include "AddIn/KXExtract/sources/layer_pick.h"
#include "AddIn/KXExtract/sources/layer_rows.h"
#include "AddIn/KXExtract/ui/extract_palette.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/db/database.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>

namespace ids = extract_dialog;
using kxextract::LayerRow;

namespace {

constexpr wchar_t kDialogCaption[] = L"データ抽出";
// Each entry is a caption and a width. The third column has width 0 and keeps the row's key out of
// sight; LayerRows reads it back as item text 2.
constexpr wchar_t kLayerColumns[] = L"ﾌｧｲﾙ名, 190;画層名, 136;, 0";
constexpr wchar_t kKindColumns[] = L" , 130";
constexpr wchar_t kNoConditions[] = L"抽出条件が設定されていません。";  // 104
constexpr wchar_t kBadRange[] = L"高さ範囲が不正です。";                // 103
constexpr wchar_t kConfirm[] = L"この設定で実行してよろしいですか？";   // 101
constexpr wchar_t kOwnDestination[] = L"抽出先に自図面は指定できません。";
// Pairs of label and pattern separated by bars, with a double bar as the end.
constexpr wchar_t kBrowseFilter[] = L"DWG file (*.dwg)|*.dwg|All files (*.*)|*.*||";

// The boxes 部材抽出 sets: 機器, 経路 and the five route kinds.
constexpr int kMemberBoxes[] = {ids::kEquipment, ids::kRoutes, ids::kDuct,       ids::kPipe,
                                ids::kRack,      ids::kWire,   ids::kOtherRoutes};
// The layer-list buttons, which leave the enable rules alone.
constexpr int kListButtons[] = {ids::kCheckSelected, ids::kUncheckSelected, ids::kCheckAll,
                                ids::kUncheckAll};

// A copy of the first column and the check of each row, so that the filter can work without the
// list control.
std::vector<kxextract::ListRow> ListRows(const CReportCtrl& list)
{
    std::vector<kxextract::ListRow> rows;
    for (int row = 0; row < list.Count(); ++row)
        rows.push_back({list.ItemText(row, 0), list.IsChecked(row)});
    return rows;
}

// Whether two paths name one file: the same file on disk, else the same text in any case.
bool SameFile(const std::wstring& a, const std::wstring& b)
{
    // An empty path stands for no chosen destination or an unnamed drawing and matches nothing,
    // not even another empty one.
    if (a.empty() || b.empty())
        return false;
    // With the error code, a file that is not on disk yet gives false instead of an exception, and
    // the comparison of the texts decides.
    std::error_code error;
    if (std::filesystem::equivalent(host::NormalizePath(a), host::NormalizePath(b), error))
        return true;
    return host::EqualCaseless(host::PathToText(host::NormalizePath(a)),
                               host::PathToText(host::NormalizePath(b)));
}

}  // namespace

CMainDlg::CMainDlg(host::Window* parent)
    : host::Dialog(ExtractDialogTemplate(), parent), m_parent(parent)
{
}

CMainDlg::~CMainDlg() = default;

bool CMainDlg::Create()
{
    return CreateModeless(m_parent);
}

// True for the checked state alone; an indeterminate box counts as not checked.
bool CMainDlg::IsChecked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == host::kChecked;
}

// Setting a check this way sends no click, so the enable rules do not run by themselves: a caller
// that changes boxes has to call UpdateControls. It also goes past CGroupCheck::SetCheck, which
// would update the controls of its group box.
void CMainDlg::SetChecked(int id, bool on)
{
    (void)host::Send(Item(id), host::msg::kButtonSetCheck, on ? host::kChecked : host::kUnchecked);
}

int CMainDlg::Number(int id) const
{
    return kxextract::ReadWholeNumber(Item(id).Text());
}

// Returns the button pressed. With okCancel the user can refuse, and OnExtract goes on at kIdOk
// alone.
int CMainDlg::Message(const wchar_t* text, host::MessageBoxIcon icon, bool okCancel) const
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    return host::ShowMessageBox(
        Handle(), text, kDialogCaption,
        okCancel ? host::MessageBoxButtons::OkCancel : host::MessageBoxButtons::Ok, icon);
}

bool CMainDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // ｷｬﾝｾﾙ is there for Escape only.
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    (void)m_heightCheck.Bind(Item(ids::kEquipmentHeight));
    (void)m_attributeCheck.Bind(Item(ids::kAttributes));
    // Needs the binding above: Attach looks for the group box among the siblings of the check
    // box's own window. The false keeps the controls in the box visible and only disables them
    // while the box is not checked.
    m_heightCheck.Attach(ids::kEquipmentHeightBox, false);
    m_attributeCheck.Attach(ids::kAttributesBox, false);
    (void)m_layerList.Bind(Item(ids::kLayerList));
    (void)m_pipeList.Bind(Item(ids::kPipeList));
    (void)m_ductList.Bind(Item(ids::kDuctList));
    (void)m_wireList.Bind(Item(ids::kWireList));
    (void)m_rackList.Bind(Item(ids::kRackList));
    (void)m_destination.Bind(Item(ids::kDestination));
    BuildSources();
    // Loaded before the four lists are filled, as each of them is read from these folders.
    m_folders = kxextract::Extract_LoadKindFolders(kxaddin::State().settingsFile);
    using kxextract::RouteKindFolder;
    FillKindList(m_pipeList, kxextract::KindListRows(m_folders, RouteKindFolder::Pipe));
    FillKindList(m_ductList, kxextract::KindListRows(m_folders, RouteKindFolder::Duct));
    FillKindList(m_wireList, kxextract::KindListRows(m_folders, RouteKindFolder::Wire));
    FillKindList(m_rackList, kxextract::KindListRows(m_folders, RouteKindFolder::Rack));
    kxaddin::MoveToViewCorner(Handle());
    // The blank first entry stands for no destination. Its data of -1 is an index
    // GetDestinationPath turns into an empty path.
    const int empty = m_destination.AddString(L"");
    (void)m_destination.SetItemData(empty, -1);
    // The counterpart of kBoth, with which it is enabled and disabled. Settings reads kBoth alone.
    SetChecked(ids::kEither, true);
    return true;
}

// Clears sources and rows before filling them, so a second call does not double the list. The rows
// go in as BuildLayerRows orders them.
void CMainDlg::BuildSources()
{
    m_sources.clear();
    (void)m_layerList.DeleteAllRows();
    const host::Database* own = host::WorkingDatabase();
    if (own == nullptr) {
        // Without an open drawing there is still one source, a default one, and the layer list
        // stays empty.
        m_sources.push_back({});
        return;
    }
    m_sources = kxextract::BuildSourceList(*own);
    const std::vector<LayerRow> rows = kxextract::BuildLayerRows(*own, m_sources);
    if (rows.empty())
        return;
    (void)m_layerList.SetColumns(kLayerColumns);
    m_layerList.ShowCheckboxes(true);
    for (const LayerRow& row : rows)
        (void)m_layerList.AddRow(m_layerList.Count(), {row.fileName, row.layer, row.key});
}

// With no names the list still gets its column and check boxes and simply has no rows.
void CMainDlg::FillKindList(CReportCtrl& list, const host::StringList& names)
{
    (void)list.SetColumns(kKindColumns);
    list.ShowCheckboxes(true);
    for (const std::wstring& name : names)
        (void)list.AddRow(list.Count(), {name});
}

// Gives a copy: changes to these rows reach the list only through ApplyLayerChecks.
std::vector<LayerRow> CMainDlg::LayerRows() const
{
    std::vector<LayerRow> rows;
    for (int row = 0; row < m_layerList.Count(); ++row)
        rows.push_back({m_layerList.ItemText(row, 0), m_layerList.ItemText(row, 1),
                        m_layerList.ItemText(row, 2), m_layerList.IsChecked(row)});
    return rows;
}

// Rows are matched by position, not by name, so they must come from LayerRows with their order
// unchanged. The loop ends at the shorter of the two and touches only rows whose check differs.
void CMainDlg::ApplyLayerChecks(const std::vector<LayerRow>& rows)
{
    for (int row = 0; row < m_layerList.Count() && row < static_cast<int>(rows.size()); ++row)
        if (m_layerList.IsChecked(row) != rows[row].checked)
            (void)m_layerList.SetCheck(row, rows[row].checked);
}

// Reads the controls anew at each call. A disabled box keeps its check and is reported as checked,
// so pipe.on can be true while routes is false; whoever uses the settings has to look at the outer
// switch first.
kxextract::ExtractSettings CMainDlg::Settings() const
{
    kxextract::ExtractSettings s;
    s.equipment = IsChecked(ids::kEquipment);
    s.equipmentRange = {IsChecked(ids::kEquipmentHeight), Number(ids::kEquipmentFrom),
                        Number(ids::kEquipmentTo)};
    s.attributes = IsChecked(ids::kAttributes);
    s.upCeil = IsChecked(ids::kUpCeil);
    s.ceil = IsChecked(ids::kCeil);
    s.wall = IsChecked(ids::kWall);
    s.slab = IsChecked(ids::kSlab);
    s.both = IsChecked(ids::kBoth);
    s.routes = IsChecked(ids::kRoutes);
    s.route1 = {IsChecked(ids::kRoute1), Number(ids::kRoute1From), Number(ids::kRoute1To)};
    s.route2 = {IsChecked(ids::kRoute2), Number(ids::kRoute2From), Number(ids::kRoute2To)};
    // Builds the settings of one route kind. The list's rows are taken along even when its list
    // check is off, so that check has to be asked before the rows are used.
    const auto kind = [&](int box, int height, int listCheck, const CReportCtrl& list) {
        return kxextract::RouteKind{IsChecked(box), IsChecked(height), IsChecked(listCheck),
                                    ListRows(list)};
    };
    s.pipe = kind(ids::kPipe, ids::kPipeHeight, ids::kPipeListCheck, m_pipeList);
    s.duct = kind(ids::kDuct, ids::kDuctHeight, ids::kDuctListCheck, m_ductList);
    s.wire = kind(ids::kWire, ids::kWireHeight, ids::kWireListCheck, m_wireList);
    s.rack = kind(ids::kRack, ids::kRackHeight, ids::kRackListCheck, m_rackList);
    s.otherRoutes = IsChecked(ids::kOtherRoutes);
    s.otherHeight = IsChecked(ids::kOtherHeight);
    s.layers = IsChecked(ids::kLayers);
    s.originMark = IsChecked(ids::kOriginMark);
    s.layerRows = LayerRows();
    return s;
}

// The path is emptied first, so each early return means that no destination is chosen.
void CMainDlg::GetDestinationPath(std::wstring& path) const
{
    path.clear();
    const int chosen = m_destination.Selection();
    if (chosen < 0)
        return;
    // The entry's data, not its position, is the index into m_destinations. The blank entry holds
    // -1 and the first drawing browsed for holds 0, although the blank entry was there before it.
    // The range test turns -1 into no path.
    const auto index = static_cast<std::ptrdiff_t>(m_destination.ItemData(chosen));
    if (index >= 0 && index < static_cast<std::ptrdiff_t>(m_destinations.size()))
        path = m_destinations[static_cast<std::size_t>(index)].path;
}

void CMainDlg::GetExtractFlags(bool& equipment, bool& routes, bool& layers) const
{
    equipment = IsChecked(ids::kEquipment);
    routes = IsChecked(ids::kRoutes);
    layers = IsChecked(ids::kLayers);
}

// Needs the layer rows only, so it does not collect the other settings.
bool CMainDlg::HasCheckedLayer(const std::wstring& key) const
{
    return kxextract::HasCheckedLayer(LayerRows(), key);
}

// Collects all settings again for each question, as IsTarget does; a caller asking about many
// layers or entities pays for that each time.
bool CMainDlg::IsLayerChecked(const std::wstring& key, const std::wstring& layer) const
{
    return kxextract::IsLayerChecked(Settings(), key, layer);
}

int CMainDlg::IsTarget(host::ObjectId entity, const std::wstring& key) const
{
    const auto records = kxextract::ReadEntityRecords(entity);
    // An entity whose records cannot be read is skipped, whatever the settings are.
    return records ? kxextract::IsTarget(Settings(), *records, key) : kxextract::kSkip;
}

// Works out the enabled state of the dependent controls from the checks as they are now. It
// changes no check, so a box that is disabled and enabled again comes back as the user left it.
void CMainDlg::UpdateControls()
{
    const bool equipment = IsChecked(ids::kEquipment);
    const bool height = IsChecked(ids::kEquipmentHeight);
    const bool attributes = IsChecked(ids::kAttributes);
    const bool routes = IsChecked(ids::kRoutes);
    const bool h1 = IsChecked(ids::kRoute1);
    const bool h2 = IsChecked(ids::kRoute2);
    const bool layers = IsChecked(ids::kLayers);
    const auto enable = [&](std::initializer_list<int> controls, bool on) {
        for (int id : controls)
            (void)Item(id).Enable(on);
    };
    enable({ids::kEquipmentHeight, ids::kAttributes}, equipment);
    enable({ids::kEquipmentFrom, ids::kEquipmentTo}, equipment && height);
    enable({ids::kCeil, ids::kUpCeil, ids::kWall, ids::kSlab}, equipment && attributes);
    // The choice needs all three checks. With equipment and attributes on but height off, the four
    // attribute boxes above are enabled and these two are not.
    enable({ids::kEither, ids::kBoth}, equipment && attributes && height);
    enable({ids::kRoute1, ids::kRoute2, ids::kPipe, ids::kDuct, ids::kWire, ids::kRack,
            ids::kOtherRoutes},
           routes);
    enable({ids::kRoute1From, ids::kRoute1To}, h1 && routes);
    enable({ids::kRoute2From, ids::kRoute2To}, h2 && routes);
    // One row for each kind that has a list of its own; the other routes have none and are handled
    // after the loop.
    struct KindRow {
        int box, height, listCheck, list;
    };
    constexpr KindRow kRows[] = {
        {ids::kPipe, ids::kPipeHeight, ids::kPipeListCheck, ids::kPipeList},
        {ids::kDuct, ids::kDuctHeight, ids::kDuctListCheck, ids::kDuctList},
        {ids::kWire, ids::kWireHeight, ids::kWireListCheck, ids::kWireList},
        {ids::kRack, ids::kRackHeight, ids::kRackListCheck, ids::kRackList},
    };
    for (const KindRow& row : kRows) {
        const bool on = IsChecked(row.box);
        enable({row.height}, (h1 || h2) && on);
        enable({row.listCheck}, routes && on);
        // Three checks lead to a list: routes, the kind and its list check. With routes and pipe
        // on, the pipe list check can be clicked, but the list itself waits for that click.
        enable({row.list}, routes && on && IsChecked(row.listCheck));
    }
    enable({ids::kOtherHeight}, (h1 || h2) && IsChecked(ids::kOtherRoutes));
    enable({ids::kLayerList, ids::kCheckSelected, ids::kUncheckSelected, ids::kCheckAll,
            ids::kUncheckAll, ids::kLayerPick, ids::kLayersAsShown},
           layers);
}

// Sets the member boxes to the state of the one box, in both directions: unchecking it clears them
// all, including those the user had checked one by one.
void CMainDlg::OnMemberExtract()
{
    const bool on = IsChecked(ids::kMemberExtract);
    for (int id : kMemberBoxes)
        SetChecked(id, on);
    // Switching on also drops the height ranges and the attribute condition, so they do not narrow
    // the members. Switching off does not bring them back.
    if (on) {
        // These two go through CGroupCheck::SetCheck and not SetChecked, so that the controls in
        // their group boxes are disabled along with them.
        m_heightCheck.SetCheck(host::kUnchecked);
        m_attributeCheck.SetCheck(host::kUnchecked);
        SetChecked(ids::kRoute1, false);
        SetChecked(ids::kRoute2, false);
    }
    // OnMessage ran the enable rules before this method changed the boxes, so they have to run
    // once more.
    UpdateControls();
}

// Each failed check shows its message and returns with the dialog unchanged, so the user can
// correct the entry and try again. The settings taken here serve the checks only; they are not
// handed to the command.
void CMainDlg::OnExtract()
{
    const kxextract::ExtractSettings s = Settings();
    // Equipment is condition enough by itself. Without it, routes alone need at least one kind,
    // and layers alone need at least one checked row. Routes and layers together pass without a
    // further test, and so does the origin mark alone.
    if (!s.equipment) {
        bool missing = false;
        if (!s.routes && !s.layers && !s.originMark)
            missing = true;
        else if (s.routes && !s.layers)
            missing = !(s.pipe.on || s.duct.on || s.wire.on || s.rack.on || s.otherRoutes);
        else if (!s.routes && s.layers)
            missing = m_layerList.CountChecked() == 0;
        if (missing) {
            (void)Message(kNoConditions, host::MessageBoxIcon::Information);
            return;
        }
    }
    // Equal limits pass: 3000 to 3000 is a valid range, 3000 to 2999 is not. A range that is
    // switched off is not looked at.
    for (const kxextract::HeightRange* range : {&s.equipmentRange, &s.route1, &s.route2})
        if (range->on && range->from > range->to) {
            (void)Message(kBadRange, host::MessageBoxIcon::Information);
            return;
        }
    // A copy into the own drawing would add its chosen entities to it a second time.
    std::wstring destination;
    GetDestinationPath(destination);
    // Without an open drawing there is nothing to compare the destination with, and the test is
    // left out.
    const host::Database* own = host::WorkingDatabase();
    if (own != nullptr && SameFile(destination, own->FileName())) {
        (void)Message(kOwnDestination, host::MessageBoxIcon::Information);
        return;
    }
    if (Message(kConfirm, host::MessageBoxIcon::Question, true) != host::kIdOk)
        return;
    // Comes after the confirmation, so a refused run records nothing, and before the command is
    // sent.
    kxextract::RecordOwnDrawing();
    (void)ApiComn_sendCommand(L"KX_EXTRACT_RUN", true, false, true);
}

void CMainDlg::OnBrowse()
{
    host::FileDialogSpec spec;
    spec.extension = L"dwg";
    spec.filter = kBrowseFilter;
    spec.overwritePrompt = true;
    const auto chosen = host::RunFileDialog(spec);
    // A cancelled file dialog leaves the list of destinations as it was.
    if (!chosen || chosen->empty())
        return;
    const std::wstring& path = chosen->front();
    const host::PathParts parts = host::SplitPath(path);
    // Each entry keeps its own file: two drawings of one name from two folders stay two
    // destinations, told apart by the entry, not by the name shown.
    m_destinations.push_back({parts.baseName + parts.extension, path});
    // The data is the index of the entry just appended. m_destinations is added to at its end and
    // not reordered, so the indices held by earlier entries stay right.
    const int item = m_destination.AddString(m_destinations.back().name);
    (void)m_destination.SetItemData(item, static_cast<host::LParam>(m_destinations.size() - 1));
}

void CMainDlg::OnCheckSelected()
{
    // Selected rows are the highlighted ones; the checks of the other rows stay as they are.
    std::vector<int> rows;
    (void)m_layerList.GetSelectedRows(rows);
    for (int row : rows)
        (void)m_layerList.CheckRow(row);
}

void CMainDlg::OnUncheckSelected()
{
    std::vector<int> rows;
    (void)m_layerList.GetSelectedRows(rows);
    for (int row : rows)
        (void)m_layerList.UncheckRow(row);
}

void CMainDlg::OnCheckAll()
{
    m_layerList.CheckAll();
}

void CMainDlg::OnUncheckAll()
{
    m_layerList.UncheckAll();
}

// The pick works on a copy of the rows, and the checks it changes are then written back by
// position.
void CMainDlg::OnLayerPick()
{
    std::vector<LayerRow> rows = LayerRows();
    kxextract::PickLayers(rows);
    ApplyLayerChecks(rows);
}

void CMainDlg::OnLayersAsShown()
{
    const host::Database* own = host::WorkingDatabase();
    if (own == nullptr)
        return;
    std::vector<LayerRow> rows = LayerRows();
    // Goes by whether a layer is on; a row whose layer has no state in the drawing keeps its
    // check.
    kxextract::ApplyLayersAsShown(rows, kxextract::LayerOnStates(*own));
    ApplyLayerChecks(rows);
}

void CMainDlg::OnDismiss()
{
    // Done before the call below, which destroys this dialog's window. The object itself outlives
    // the call.
    m_sources.clear();
    kxextract::DismissExtractPalette();
}

host::LResult CMainDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The palette window must not stay behind as an empty frame, however the dialog's window came
    // to its end. The base class then handles the message as usual.
    if (m.id == host::msg::kDestroy) {
        kxextract::ForgetExtractPalette();
        return host::Dialog::OnMessage(m);
    }
    if (m.id != host::msg::kCommand)
        return host::Dialog::OnMessage(m);
    const int id = static_cast<int>(host::LowWord(m.wParam));
    const unsigned code = host::HighWord(m.wParam);
    // Cancel is left to the base class although it is a command too; the request to hide that
    // RegisterForHiding sets up comes in as this id.
    if (code != host::notify::kButtonClicked || id == host::kIdCancel)
        return host::Dialog::OnMessage(m);
    // Runs before the button's own handler, so the handler finds the controls already matching the
    // box just clicked. The four list buttons change row checks only, on which no enable rule
    // depends.
    if (std::find(std::begin(kListButtons), std::end(kListButtons), id) == std::end(kListButtons))
        UpdateControls();
    switch (id) {
        case ids::kExtract:
            OnExtract();
            return 0;
        case ids::kMemberExtract:
            OnMemberExtract();
            return 0;
        case ids::kBrowse:
            OnBrowse();
            return 0;
        case ids::kCheckSelected:
            OnCheckSelected();
            return 0;
        case ids::kUncheckSelected:
            OnUncheckSelected();
            return 0;
        case ids::kCheckAll:
            OnCheckAll();
            return 0;
        case ids::kUncheckAll:
            OnUncheckAll();
            return 0;
        case ids::kLayerPick:
            OnLayerPick();
            return 0;
        case ids::kLayersAsShown:
            OnLayersAsShown();
            return 0;
        default:
            // Clicks on the remaining boxes end here: the enable rules have already run, and the
            // base class still gets the message.
            return host::Dialog::OnMessage(m);
    }
}
