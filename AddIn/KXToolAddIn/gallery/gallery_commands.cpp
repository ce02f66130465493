#include "AddIn/KXToolAddIn/gallery/gallery_commands.h"

#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/gallery/gallery_candidates.h"
#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"
#include "AddIn/KXToolAddIn/gallery/gallery_place.h"
#include "AddIn/KXToolAddIn/gallery/route_layer_table.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/pump.h"
#include "host/ui/status_progress.h"

namespace kxtool {

void DxfDraw_Command()
{
    const std::optional<std::wstring> folder =
        host::BrowseForFolder(L"フォルダを選択してください", L"");
    if (!folder)
        return;
    (void)host::DispatchPosted();
    GalleryLayout& layout = Gallery();
    StartGalleryRun(layout);
    const std::vector<GalleryCandidate> parts = GalleryCandidates(host::NormalizePath(*folder));
    const ToolOptions& options = LoadedOptions();
    const std::vector<RouteLayerRow> layers = ReadRouteLayerTable(options.routeLayerFile);
    const host::StringList singleLine = host::Split(options.singleLineEquipment, L";");
    const int total = static_cast<int>(parts.size());
    for (int done = 0; done < total; ++done) {
        (void)PlaceGalleryPart(parts[static_cast<std::size_t>(done)], layout, layers, singleLine);
        (void)host::StatusProgress().Start(host::Format(L"自動配置中...[%d/%d]", done + 1, total),
                                           0, total);
        (void)host::StatusProgress().SetPosition(done + 1);
        (void)host::DispatchPosted();
    }
    (void)host::StatusProgress().Restore();
}

void DxfPitch_Command()
{
    GalleryLayout& layout = Gallery();
    const host::Answer<double> pitch =
        host::PromptReal({host::Format(L"\nﾋﾟｯﾁ: <%.1lf>:", layout.pitch)});
    if (pitch.status == host::Status::Normal)
        layout.pitch = pitch.value;
}

void DxfContinue_Command()
{
    host::Print(ToggleGalleryRestart(Gallery()) ? L"\n配置を初期化します。"
                                                : L"\n配置を継続します。");
}

}  // namespace kxtool
