// What the duct drag benchmarks share: a fresh host root whose main settings switch the reducer
// and the single-line duct symbols on, a new current drawing, and the duct palette made in a popup
// frame with the sizes and tables of the drag tests' sample run (route_drag_scene.h).
#pragma once

#include "route_drag_scene.h"
#include "tarvo_bench_root.h"

#include "tarvo/app/process_state.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kx_bench {

// The host root "<temporary folder>/<name>_<pid>" (into root; the caller removes it) with the
// process state reset, and a new drawing made current and the working database; null when the
// drawing could not be adopted.
inline host::Document* OpenDuctBenchDrawing(const std::string& name, std::filesystem::path& root)
{
    root = MakeSettingsRoot(name);
    WriteCp932(root / "Windows" / "BENCH.ini",
               L"[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n標準部品=C:\\kx\\Parts\r\n"
               L"[ｵﾌﾟｼｮﾝ]\r\nREDUCER=ON\r\nSDUCT_SYMBOL=ON\r\n3DRAISESPECIALLY=OFF\r\n");
    host::ClearFileCache();
    tarvo::ResetProcessState();
    host::Document* document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    if (document != nullptr)
        host::SetWorkingDatabase(&document->GetDatabase());
    return document;
}

// The palette made the one duct palette, inside frame (created here); null when the window
// could not be made.
inline CDuctView* OpenBenchDuctPalette(host::Window& frame)
{
    (void)frame.Create({.style = host::style::kPopup, .rect = {0, 0, 600, 300}});
    CDuctView* palette = tarvo::duct::SetDuctPalette(std::make_unique<CDuctView>());
    if (!palette->CreateModeless(&frame))
        return nullptr;
    tarvo_test::UseSampleDragSizes(*palette);
    return palette;
}

}  // namespace kx_bench
