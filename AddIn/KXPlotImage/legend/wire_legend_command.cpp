/*
 * Fills the shared legend state and then opens the check dialog that works on it. The command
 * first derives the folders and file paths from the current drawing and the main settings, because
 * the table, route layer and drawing readers find their input through them. The drawings of the
 * folder are sorted by comparing their group id with that of the open drawing. Missing tables or
 * route layers do not stop the command; an unsaved drawing, a missing system folder or a bad
 * linetype file does.
 */
#include "AddIn/KXPlotImage/legend/wire_legend_command.h"

#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_tables.h"
#include "AddIn/KXPlotImage/legend/wire_linetypes.h"
#include "AddIn/KXPlotImage/ui/legend_check_dialog.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <optional>

namespace kxplot {

namespace {

void Warn(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

void Fail(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// An empty entry counts as missing; otherwise the paths built from it would begin at "\Custom",
// the root of the current drive.
std::optional<std::wstring> SystemFolder()
{
    auto folder = hostutil::ReadEnvText(AddInState().mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ");
    if (!folder || folder->empty())
        return std::nullopt;
    return folder;
}

// The property name is matched ignoring case and the first match wins. Callers take an empty
// result as "no group".
std::wstring GroupIdOf(const host::Database& db)
{
    for (const auto& [key, value] : db.GetSummaryInfo().custom)
        if (host::CompareCaseless(key, L"PICKUP_GID") == 0)
            return value;
    return {};
}

// Needs the settings file and pick-up folder set beforehand; the file names are appended directly,
// so the folder must end with a backslash. Only a failure with the board part names is shown to
// the user, and even then reading goes on.
void ReadTables(WireLegendState& state)
{
    state.settings = ReadLegendSettings(state.settingsFile);
    const std::wstring boards = state.pickupFolder + L"分電盤部品名称.csv";
    if (ReadBoardPartNames(boards, state.boardPartNames) != 0)
        Warn(host::Format(L"分電盤部品名称定義ファイル ( %s ) から情報を取得できませんでした。 ",
                          boards.c_str()));
    (void)ReadExcludedLegendTexts(state.pickupFolder + L"対象外凡例文字.csv",
                                  state.excludedLegendTexts);
    (void)ReadWiringLinetypeNames(state.pickupFolder + L"配線線種名.csv", state.wiringLinetypes);
}

void ReadRouteLayers(WireLegendState& state)
{
    const std::wstring file =
        hostutil::ReadEnvText(AddInState().mainSettingsFile, L"環境設定", L"経路画層")
            .value_or(std::wstring());
    for (int kind = 0; kind < 3; ++kind) {
        // Without a settings entry the lookup is skipped. Layer and colour are replaced together
        // on failure, so a half-filled result cannot remain.
        RouteLayer& found = state.routeLayers[kind];
        if (file.empty() || FindRouteLayer(kind, file, found.layer, found.colour) != 0)
            found = {L"0", 255};
    }
}

// The drawings of the folder: the host keeps its drawings as DXF, so a folder's drawings are
// its ".dwg" names and its ".dxf" files, each read through the DXF file.
host::StringList OtherFolderDrawings(const std::wstring& folder, const std::wstring& current)
{
    // The current drawing is left out ignoring case, as Windows treats file names. Names keep
    // their extension, so "plan.dwg" and "plan.dxf" are two entries.
    host::StringList names;
    for (const wchar_t* pattern : {L"*.dwg", L"*.dxf"})
        for (std::wstring& name : host::ListFiles(folder, pattern))
            if (host::CompareCaseless(name, current) != 0)
                names.push_back(std::move(name));
    return names;
}

// Rebuilds all three lists on each run. The current drawing is entry 0 of the folder list and is a
// legend target without any test, even when it has no group id.
void SortDrawings(WireLegendState& state, const std::wstring& currentName,
                  const host::Database& current)
{
    state.folderDrawings = {currentName};
    state.legendTargetDrawings.clear();
    state.otherDrawings.clear();
    for (std::wstring& name : OtherFolderDrawings(state.drawingFolder, currentName))
        state.folderDrawings.push_back(std::move(name));
    // Taken from the open database, so a group id changed since the last save already counts.
    const std::wstring groupId = GroupIdOf(current);
    state.legendTargetDrawings.push_back(currentName);
    // Starts at 1 because the current drawing is already placed. Every other drawing is read in
    // full from disk, so the time taken grows with the folder.
    for (std::size_t i = 1; i < state.folderDrawings.size(); ++i) {
        const std::wstring& name = state.folderDrawings[i];
        auto read = host::dxf::Read(host::NormalizePath(state.drawingFolder + L"\\" + name));
        if (!read)
            continue;  // an unreadable drawing goes to neither list
        // Two drawings without an id do not form a group: when the current one has none, every
        // other readable drawing goes to the other drawings.
        const bool sameGroup =
            !groupId.empty() && host::CompareCaseless(GroupIdOf(read->db), groupId) == 0;
        (sameGroup ? state.legendTargetDrawings : state.otherDrawings).push_back(name);
    }
}

}  // namespace

// Reads the whole file at each call and sees its saved state, not changes in an open document.
std::wstring DrawingGroupIdOf(const std::wstring& drawingFile)
{
    auto read = host::dxf::Read(host::NormalizePath(drawingFile));
    return read ? GroupIdOf(read->db) : std::wstring();
}

void WireLegendCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // DWGTITLED is 0 until a drawing has been given a name; before that it has no folder to
    // search.
    if (host::GetVarInt(L"DWGTITLED") == 0) {
        Warn(L"図面を保存してから実行して下さい。 ");
        return;
    }
    WireLegendState& state = LegendState();
    const std::wstring fileName = doc->FileName();
    // "C:\job\plan.dwg" splits into the folder "C:\job" and the name "plan.dwg". The folder has no
    // trailing separator, which is why the sorting adds one.
    const std::size_t cut = fileName.find_last_of(L"\\/");
    state.drawingFolder = cut == std::wstring::npos ? std::wstring() : fileName.substr(0, cut);
    const std::wstring currentName = cut == std::wstring::npos ? fileName : fileName.substr(cut + 1);
    (void)KxComn_GetScale(&state.drawingScale);

    const auto systemFolder = SystemFolder();
    if (!systemFolder) {
        host::Print(L"ｼｽﾃﾑﾌｫﾙﾀﾞを取得できませんでした\n");
        return;
    }
    // These paths must stand before the readers below run, since they take them from the state.
    state.pickupFolder = *systemFolder + L"\\Custom\\Pickup\\";
    state.wireCountFolder = *systemFolder + L"\\配線条数";
    state.settingsFile = state.pickupFolder + L"KXPLOTIMAGE.INI";
    ReadTables(state);
    ReadRouteLayers(state);
    SortDrawings(state, currentName, doc->GetDatabase());

    // Only -1 and -2 stop the command. A file that exists but cannot be opened also gives 0, and
    // the dialog then opens with empty linetype lists.
    const int linetypes = LoadWireLinetypes(*systemFolder);
    if (linetypes == -1) {
        Fail(L"線種定義ファイルが見つかりません。");
        return;
    }
    if (linetypes == -2) {
        Fail(L"線種定義ファイルに誤りがあります。");
        return;
    }
    // Set only after all checks have passed, directly before the dialog opens.
    state.wireCountTextsWanted = true;
    ShowLegendCheckDialog();
}

}  // namespace kxplot
