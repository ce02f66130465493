/*
 * Runs one complete pick-up of the current drawing, from reading the settings to reporting the
 * parts left out. The command first resets the shared pick-up state and fills in scale, floor and
 * output path, which the later steps read from there. It then makes the pipe and duct pass and
 * after it the wiring pass; this order matters because the first may leave its list text open for
 * the second to finish. Per-layout lists come last, when both passes have delivered their rows.
 * Finding nothing to process or reaching a system limit marks the state as cancelled and ends the
 * run before the final report.
 */
#include "AddIn/KXPlotImage/pickup/output_command.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/app/main_plugin.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_tables.h"
#include "AddIn/KXPlotImage/pickup/item_collection.h"
#include "AddIn/KXPlotImage/pickup/layout_lists.h"
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"
#include "AddIn/KXPlotImage/pickup/layout_utilities.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/sheet_frame.h"
#include "AddIn/KXPlotImage/pickup/system_walk.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_systems.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"

#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

#include <cmath>

namespace kxplot {

namespace output_command_local {

void ShowPickupMessage(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::None);
}

// A value that is no number (or 1e999) would place the list anywhere or nowhere: it is said once
// with the file and key, and the default is taken.
void SayBadSetting(const std::wstring& file, const wchar_t* key, const std::wstring& text,
                   const std::wstring& fallback)
{
    kxcomn::WarnDataOnce(host::Format(L"%s: [PICKUP] %s=%s is no finite number; %s is used",
                                      file.c_str(), key, text.c_str(), fallback.c_str()));
}

double RealSetting(const std::wstring& file, const wchar_t* key, double fallback)
{
    // The empty default makes a missing key and a blank value look the same, and both take the
    // fallback silently. Only text that is present but unusable causes a warning.
    const std::wstring text = host::Trim(host::ReadProfileString(file, L"PICKUP", key, L"", 1024));
    if (text.empty())
        return fallback;
    const auto value = host::ParseRealStrict(text);
    if (value && std::isfinite(*value))
        return *value;
    SayBadSetting(file, key, text, host::Format(L"%g", fallback));
    return fallback;
}

int FlagSetting(const std::wstring& file, const wchar_t* key, int fallback)
{
    const std::wstring text = host::Trim(host::ReadProfileString(file, L"PICKUP", key, L"", 1024));
    if (text.empty())
        return fallback;
    // Any whole number is accepted without a range check; the code that uses the flag compares it
    // with the values it knows. A riser flag of 7, for example, acts like 0 in DrawingListRow, and
    // no riser is listed.
    if (const auto value = host::ParseIntStrict(text))
        return *value;
    SayBadSetting(file, key, text, std::to_wstring(fallback));
    return fallback;
}

std::wstring PickupFolder()
{
    const auto system =
        hostutil::ReadEnvText(AddInState().mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ");
    if (!system || system->empty())
        return {};
    // The folder ends in a backslash, so callers append a file name directly.
    return *system + L"\\Custom\\Pickup\\";
}

std::wstring PickupSettingsFile()
{
    const std::wstring folder = PickupFolder();
    // An unknown folder must stay empty and not become a bare file name: ReadPickupSettings takes
    // the empty path as the sign to keep its defaults.
    return folder.empty() ? folder : folder + L"KXPLOTIMAGE.INI";
}

// The wiring pass after the pipe pass: its systems start at the circuit starts (route-end
// symbols and distribution boards). False when it stopped at the system limit.
bool PickupWiring(const host::Database& db, const host::ObjectIdList& blocks,
                  const std::wstring& listPath)
{
    // The legend state outlives the command. Each table is read only while it is empty, so one
    // that has been filled is used as it is for later runs in the same process.
    WireLegendState& legend = LegendState();
    if (legend.pickupFolder.empty())
        legend.pickupFolder = PickupFolder();
    // The tables the legend check reads, when it has not run in this process: the boards start
    // circuits, the line types name the installation column.
    if (legend.boardPartNames.empty())
        (void)ReadBoardPartNames(legend.pickupFolder + L"分電盤部品名称.csv", legend.boardPartNames);
    if (legend.wiringLinetypes.empty())
        (void)ReadWiringLinetypeNames(legend.pickupFolder + L"配線線種名.csv", legend.wiringLinetypes);
    if (legend.constructionCategories.empty())
        (void)ReadConstructionCategories(legend.pickupFolder + L"施工区分.csv",
                                         legend.constructionCategories);
    std::vector<CircuitStart> starts;
    (void)CollectCircuitStarts(db, starts);
    // The two lists run in parallel: the entry at one index in each describes the same circuit
    // start, so they must be filled together.
    host::ObjectIdList riserIds;
    std::vector<host::Point3d> startPoints;
    for (const CircuitStart& start : starts) {
        riserIds.push_back(start.object);
        startPoints.push_back(start.point);
    }
    return PickupWiringSystems(blocks, riserIds, startPoints, listPath) == 0;
}

}  // namespace output_command_local
using namespace output_command_local;

void ReadPickupSettings(const std::wstring& file, bool listMode)
{
    PickupSettings& settings = Pickup().settings;
    // Starting from fresh defaults keeps values of an earlier run from surviving when the file is
    // unknown or when list mode skips the sheet keys.
    settings = PickupSettings();
    if (file.empty())
        return;
    if (!listMode) {
        settings.offsetX = RealSetting(file, L"オフセットX", 20.0);
        // The Y offset is stored converted, not as entered: the default 10 gives 594 - (10 + 560)
        // = 24, and a larger entry gives a smaller stored value.
        settings.offsetYStored = 594.0 - (RealSetting(file, L"オフセットY", 10.0) + 560.0);
        settings.correctionX = RealSetting(file, L"出力座標補正X", 0.0);
        settings.correctionY = RealSetting(file, L"出力座標補正Y", 0.0);
    }
    settings.riserFlag = FlagSetting(file, L"立管拾いフラグ", 1);
    settings.pipeValveFlag = FlagSetting(file, L"配管弁類出力フラグ", 0);
    settings.ductDeviceFlag = FlagSetting(file, L"ダクト器具類出力フラグ", 0);
    settings.wiringShift = RealSetting(file, L"配線経路ずらし距離", 1.0);
    settings.wiringNoSpecFlag = FlagSetting(file, L"配線仕様未設定処理フラグ", 0);
    settings.debugDrawing = FlagSetting(file, L"デバッグ用ポリライン作図", 0);
    settings.debugOffsetX = RealSetting(file, L"デバッグ用ポリラインオフセットX", 0.0);
    settings.debugOffsetY = RealSetting(file, L"デバッグ用ポリラインオフセットY", 0.0);
}

void OutputPickupCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    PickupState& state = Pickup();
    // Records and left-out parts are both cleared before any collecting, since they live on
    // between commands.
    ClearPickupRecords();
    LeftOutParts().clear();
    state.frameOrigin = FrameOrigin(doc->GetDatabase());
    // List mode: the settings are read here, as the plot command reads them in image mode.
    if (!state.imageMode)
        ReadPickupSettings(PickupSettingsFile(), true);
    // The scale stays 1 if the call leaves the variable untouched, as its result is not checked.
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    state.drawingScale = scale;
    EraseDebugEntities();
    // Clearing first leaves the floor empty when none is found, instead of keeping that of the
    // previous drawing.
    state.floorName.clear();
    state.floorLevel.clear();
    if (const auto floor = MainPlugInFloor()) {
        state.floorName = floor->name;
        state.floorLevel = floor->level;
    }
    // List mode always names its files after the current drawing. Image mode keeps a path that has
    // already been set and falls back to the drawing only when there is none.
    if (!state.imageMode || state.outputPath.empty())
        state.outputPath = doc->FileName();

    host::ObjectIdList candidates;
    (void)CollectWiringCandidates(doc->GetDatabase(), candidates);
    // The count works on its own copy, so nothing it does to the list can reach the candidates
    // used below.
    host::ObjectIdList counted = candidates;
    int pipeDuct = 0, wiring = 0;
    CountRouteKinds(counted, pipeDuct, wiring);
    if (pipeDuct == 0 && wiring == 0) {
        state.cancelled = true;
        ShowPickupMessage(L"処理対象の要素が図面内にありません。　");
        return;
    }
    state.pipeDuctPresent = pipeDuct > 0;
    state.wiringPresent = wiring > 0;
    // This copy is taken before the pipe pass receives the candidates, so the wiring pass starts
    // from the full list whatever the pipe pass does with its own.
    const host::ObjectIdList programBlocks = candidates;
    const std::wstring base = PickupBasePath(state.outputPath);
    if (pipeDuct > 0) {
        (void)CollectPickupItems(candidates, AttributeNames::Load());
        // Too many systems end the command before the drawing list is written, so no partial list
        // comes out of this pass.
        if (BuildPickupSystems() == kSystemLimitExceeded) {
            ShowPickupMessage(host::Format(L"処理できる系統数の最大( %d )を超えました。　　",
                              static_cast<int>(kMaxPickupSystems)));
            state.cancelled = true;
            return;
        }
        (void)WriteDrawingList(base + L".csv");
        if (state.settings.debugDrawing == 1)
            (void)WriteCheckList(base + L"T.csv");
    }
    // The wiring pass gets the same path as the pipe list, because both kinds of row belong in one
    // file.
    if (wiring > 0 && !PickupWiring(doc->GetDatabase(), programBlocks, base + L".csv")) {
        state.cancelled = true;
        return;
    }
    if (state.imageMode)
        (void)WriteLayoutLists(base + L".csv", PlotImage().chosenLayouts);
    (void)TellLeftOutParts();
}

}  // namespace kxplot
