/*
 * Gets everything ready for the image dialog and then shows it. PlotImageCommand runs its steps in
 * a fixed order, and a failed one ends the command: settings and tables, printer folders, plotter
 * and style set-up, the test for a saved drawing, the page-setup check, then the count of routes.
 * The results are left in the shared pick-up, plot-image and legend states, so an early end leaves
 * the fields of later steps as they were.
 */
#include "AddIn/KXPlotImage/plot/plot_image_command.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/drawing_group.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_tables.h"
#include "AddIn/KXPlotImage/pickup/output_command.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/page_setup_check.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/plot/plot_settings_file.h"
#include "AddIn/KXPlotImage/plot/printer_setup.h"
#include "AddIn/KXPlotImage/ui/plot_image_dialog.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <optional>

namespace kxplot {

namespace plot_image_command_local {

void WarnPlotImage(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

// Steps 1 and 2: the settings file and the wiring tables of the pick-up folder. False when the
// command ends here.
bool ReadSettingsAndTables(const std::wstring& systemFolder, PlotImageState& state)
{
    // Ends with a backslash because the file names below are appended directly.
    state.pickupFolder = systemFolder + L"\\Custom\\Pickup\\";
    state.settingsFile = state.pickupFolder + L"KXPLOTIMAGE.INI";
    if (!host::IsRegularFile(state.settingsFile)) {
        WarnPlotImage(host::Format(L"画像出力用プロット定義ファイル ( %s ) がありません。 ",
                          state.settingsFile));
        return false;
    }
    // The legend state gets its own copy of both paths.
    WireLegendState& legend = LegendState();
    legend.pickupFolder = state.pickupFolder;
    legend.settingsFile = state.settingsFile;
    const std::wstring categories = state.pickupFolder + L"施工区分.csv";
    // The construction categories are required. Of the other tables, the board part names only
    // bring a warning, and the last two are read with their results ignored.
    if (ReadConstructionCategories(categories, legend.constructionCategories) != 0) {
        WarnPlotImage(host::Format(L"施工区分定義ファイル ( %s ) から情報を取得できませんでした。 ",
                          categories));
        return false;
    }
    const std::wstring boards = state.pickupFolder + L"分電盤部品名称.csv";
    if (ReadBoardPartNames(boards, legend.boardPartNames) != 0)
        WarnPlotImage(host::Format(L"分電盤部品名称定義ファイル ( %s ) から情報を取得できませんでした。 ",
                          boards));
    (void)ReadExcludedLegendTexts(state.pickupFolder + L"対象外凡例文字.csv",
                                  legend.excludedLegendTexts);
    (void)ReadWiringLinetypeNames(state.pickupFolder + L"配線線種名.csv", legend.wiringLinetypes);
    // Fills the format and style lists that the plotter and style set-up in PlotImageCommand work
    // from, so it has to come before them.
    ReadPlotListSettings(state.settingsFile, state);
    ReadPickupSettings(state.settingsFile, false);
    legend.settings = ReadLegendSettings(state.settingsFile);
    return true;
}

// A drawing whose id cannot be read gives an empty string, which SortLegendDrawings treats as
// belonging to no group.
std::wstring GroupIdOf(const host::Database& db)
{
    std::wstring id;
    return ReadPickupGroupId(db, id) == 0 ? id : std::wstring();
}

// Step 12's drawing lists: the current drawing first, then the other drawings of its folder
// (the host keeps drawings as DXF: ".dwg" names and ".dxf" files), sorted by their drawing key.
void SortLegendDrawings(const std::wstring& folder, const std::wstring& currentName,
                        const host::Database& current)
{
    WireLegendState& legend = LegendState();
    legend.drawingFolder = folder;
    // The current drawing takes place 0 and counts as a legend target without being read, which is
    // why the reading loop starts at 1.
    legend.folderDrawings = {currentName};
    legend.legendTargetDrawings = {currentName};
    legend.otherDrawings.clear();
    // The current drawing turns up in the listing too; the caseless comparison keeps it from being
    // entered twice.
    for (const wchar_t* pattern : {L"*.dwg", L"*.dxf"})
        for (std::wstring& name : host::ListFiles(folder, pattern))
            if (host::CompareCaseless(name, currentName) != 0)
                legend.folderDrawings.push_back(std::move(name));
    const std::wstring groupId = GroupIdOf(current);
    for (std::size_t i = 1; i < legend.folderDrawings.size(); ++i) {
        const std::wstring& name = legend.folderDrawings[i];
        // A drawing that cannot be read stays in the folder list but goes into neither the target
        // list nor the other one.
        auto read = host::dxf::Read(host::NormalizePath(folder + L"\\" + name));
        if (!read)
            continue;
        // Without a group id in the current drawing nothing can match, so each readable drawing
        // goes to the others.
        const bool sameGroup =
            !groupId.empty() && host::CompareCaseless(GroupIdOf(read->db), groupId) == 0;
        (sameGroup ? legend.legendTargetDrawings : legend.otherDrawings).push_back(name);
    }
}

// Steps 12 and 13: the drawing's routes counted, the pick-up flags set and its rows emptied.
void PrepareDrawing(const host::Database& db, const std::wstring& fileName)
{
    PickupState& pickup = Pickup();
    // Starts at 1.0 so that the scale has a value even if the call sets none; its result is
    // ignored.
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    pickup.drawingScale = scale;
    LegendState().drawingScale = scale;
    host::ObjectIdList candidates;
    (void)CollectWiringCandidates(db, candidates);
    int pipeDuct = 0, wiring = 0;
    CountRouteKinds(candidates, pipeDuct, wiring);
    // Sorting reads each other drawing of the folder, so it is done only when this drawing has
    // wiring.
    if (wiring > 0) {
        // "C:\work\a.dwg" is cut into "C:\work" and "a.dwg"; a name without a separator gives an
        // empty folder.
        const std::size_t cut = fileName.find_last_of(L"\\/");
        SortLegendDrawings(cut == std::wstring::npos ? std::wstring() : fileName.substr(0, cut),
                           cut == std::wstring::npos ? fileName : fileName.substr(cut + 1), db);
    }
    // A cancel left over from an earlier run would make the next PlotLayout refuse.
    pickup.cancelled = false;
    LegendState().wireCountTextsWanted = true;
    pickup.pipeDuctPresent = pipeDuct > 0;
    pickup.wiringPresent = wiring > 0;
    // Rows of an earlier pick-up are emptied here so that they do not mix with the new ones.
    pickup.imageItemRows.clear();
    ClearWiringRows();
}

}  // namespace plot_image_command_local
using namespace plot_image_command_local;

void PlotImageCommand()
{
    PickupState& pickup = Pickup();
    // Set before any check and not taken back when the command ends early; PlotLayout and
    // MakeImageCommand branch on it.
    pickup.imageMode = true;
    PlotImageState& state = PlotImage();
    const auto systemFolder =
        hostutil::ReadEnvText(AddInState().mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ");
    if (!systemFolder || !ReadSettingsAndTables(*systemFolder, state))
        return;
    const auto folders = ReadPrinterFolders();
    if (!folders)
        return;
    // The plotters come first, and if they fail the style tables are not touched.
    if (!SetUpPlotterConfigurations(state.formatNames, *folders, *systemFolder) ||
        !SetUpPlotStyleTables(state.plotStyles, *folders, *systemFolder))
        return;
    state.currentTab = host::GetVarString(L"CTAB");
    state.modelTab = state.currentTab.starts_with(L"Model");
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // DWGTITLED is 0 while the drawing has not been given a name, so it has no file of its own to
    // take the folder and output path from.
    if (host::GetVarInt(L"DWGTITLED") == 0) {
        WarnPlotImage(L"図面を保存してから実行して下さい。 ");
        pickup.outputPath = doc->FileName();
        return;
    }
    pickup.outputPath = doc->FileName();
    const std::size_t cut = pickup.outputPath.find_last_of(L"\\/");
    state.drawingFolder = cut == std::wstring::npos ? std::wstring() : pickup.outputPath.substr(0, cut);
    // False only when the layout cannot be opened; an unusable page setup still goes on to the
    // dialog.
    if (!CheckPageSetup(doc->GetDatabase(), state))
        return;
    PrepareDrawing(doc->GetDatabase(), pickup.outputPath);
    bool pickupChecked = false;
    // Any other end of the dialog keeps the flag of the run before.
    if (RunPlotImageDialog(pickupChecked) == host::kIdOk)
        state.pickupFlag = pickupChecked;
}

}  // namespace kxplot
