// The maintenance commands.
#include "tarvo/app/setup/maintenance_commands.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/maintenance.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/duct/commands/duct_palette_host.h"

#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr wchar_t kDrawManagerInitTable[] = L"DrawManager.csv";

bool IsHeldDocumentOpen(const host::Document* doc)
{
    const auto all = host::DocumentManager::Get().All();
    return std::find(all.begin(), all.end(), doc) != all.end();
}

}  // namespace

void MakeLayerCommand()
{
    MakeStandardLayers();
}

void GroupPurgeCommand()
{
    PurgeEmptyGroups();
}

void ToQzCommand()
{
    ConvertOlderDrawing(true);
}

void DrawingEraseCommand()
{
    SetupState& state = DrawingSetupState();
    if (state.heldDocument == nullptr)
        return;
    // The document may have been closed since the set-up held its state.
    if (IsHeldDocumentOpen(state.heldDocument))
        (void)state.heldDocument->PopDbmod();
    state.heldDocument = nullptr;
}

void DrawManagerInitCommand()
{
    if (!host::PathExists(JoinPath(SystemFolder(), kDrawManagerInitTable)))
        return;
    // The route palettes the design manager shows later, made now and hidden. The pipe palette of
    // this module is a plain one made when a pipe route is drawn; only the duct palette is made
    // here.
    DuctView_CreateHiddenPalette();
    StartAddinViews();
}

}  // namespace tarvo
