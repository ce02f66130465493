/*
 * Fills in the host's tooltip for the entity under the cursor and registers the monitor that does
 * it. The monitor filters input points and hands the front entity to EntityTooltip, which swaps in
 * the linked 2D object, reads its layer and extended data, and passes them with the loaded
 * definitions to DynamicTooltipText. Attach, detach and stop pass the address of the same static
 * monitor, so removal names the object that was added.
 */
#include "AddIn/KXToolAddIn/tooltips/dynamic_tooltip.h"

#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tooltips/parameter_texts.h"
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace kxtool {

namespace {

DynamicTooltipMonitor& Monitor()
{
    static DynamicTooltipMonitor monitor;
    return monitor;
}

}  // namespace

std::wstring EntityTooltip(host::ObjectId entity)
{
    host::ObjectId shown = entity;
    host::ObjectId object2d;
    if (KXComn_isKX3DID(entity, &object2d, nullptr) == 0 && !object2d.IsNull())
        shown = object2d;
    TooltipEntity data;
    {
        // The entity stays open just for this scope, so it is released before the main plug-in is
        // asked about the same ID.
        auto opened = host::OpenForRead<host::Entity>(shown);
        if (!opened)
            return {};
        data.layer = opened->Layer();
        if (!hostutil::ReadXDataStrings(*opened, L"KX_LINK", data.link) ||
            !hostutil::ReadXDataStrings(*opened, L"KX_ATTR", data.attributes))
            return {};
    }
    // Without the export partsType keeps its default and the tooltip is still built.
    if (const auto partsType =
            kxaddin::MainExportAs<kxaddin::exports::PartQueryFn>(L"KXAddinPgetPartsType"))
        data.partsType = partsType(shown);
    ParameterTexts parameters(LoadedHoverTables().attributeParameters);
    return DynamicTooltipText(LoadedTooltipDefinitions(), parameters, data);
}

void DynamicTooltipMonitor::Monitor(const host::InputPoint& point, std::wstring& tooltip)
{
    const CMeStatusBar* bar = StatusBar();
    if (!point.computed || bar == nullptr || !bar->DynamicTips() || point.underCursor.empty())
        return;
    // An empty text leaves the tooltip as the host passed it.
    if (std::wstring text = EntityTooltip(point.underCursor.front().entity); !text.empty())
        tooltip = std::move(text);
}

void AttachDynamicTooltips()
{
    if (LoadedOptions().dynamicTooltip == 0 || host::DocumentManager::Get().Current() == nullptr)
        return;
    (void)host::InputPoints().AddMonitor(&Monitor());  // DuplicateKey: there already
}

void DetachDynamicTooltips()
{
    if (host::DocumentManager::Get().Current() != nullptr)
        (void)host::InputPoints().RemoveMonitor(&Monitor());
}

void StopDynamicTooltips()
{
    for (host::Document* doc : host::DocumentManager::Get().All())
        (void)host::InputPointsOf(*doc).RemoveMonitor(&Monitor());
}

}  // namespace kxtool
