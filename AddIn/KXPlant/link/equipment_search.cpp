#include "AddIn/KXPlant/link/equipment_search.h"

#include "AddIn/KXPlant/app/plant_state.h"
#include "AddIn/KXPlant/app/strings.h"
#include "AddIn/KXPlant/link/blink_hatch.h"
#include "AddIn/KXPlant/link/blink_settings.h"
#include "AddIn/KXPlant/link/blink_window.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/layers.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"

#include <algorithm>

namespace kxplant {

namespace {
constexpr std::uint32_t kBlinkIntervalMs = 500;
constexpr int kBlinkCount = 5;
}  // namespace

std::optional<host::ObjectId> FindEquipment(int number, bool& failed)
{
    failed = false;
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, std::wstring(kEquipmentNumberApp)}};
    auto selection = host::SelectionSet::Select(L"X", &filter);
    if (!selection) {
        failed = true;
        return std::nullopt;
    }
    for (const host::ObjectId id : selection->Ids()) {
        host::StringList numbers;
        if (!kxaddin::ReadXDataStrings(id, kEquipmentNumberApp, numbers) || numbers.empty())
            continue;
        if (host::WtoI(numbers.front()) == number)
            return id;
    }
    return std::nullopt;
}

bool ZoomToEntity(host::ObjectId entity)
{
    host::Extents3d extents;
    {
        const auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return false;
        const auto bounds = opened->GeomExtents();
        if (!bounds)
            return false;
        extents = *bounds;
    }
    host::ViewParams view = host::CurrentView();
    const host::Point3d& lo = extents.Min();
    const host::Point3d& hi = extents.Max();
    view.center = {(lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0};
    // A point-sized entity keeps a view the host accepts.
    view.width = std::max((hi.x - lo.x) * 2.0, 1e-6);
    view.height = std::max((hi.y - lo.y) * 2.0, 1e-6);
    view.target = {};
    view.direction = {0, 0, 1};
    view.twistRad = 0.0;
    return host::SetCurrentView(view) == host::Status::Ok;
}

void SearchEquipment()
{
    ModuleState& state = PlantState();
    bool failed = false;
    const auto target = FindEquipment(state.searchNumber, failed);
    if (failed) {
        ShowError(kSearchFailed);
        return;
    }
    if (!target) {
        ShowError(host::Format(kEquipmentMissing, state.searchNumber).c_str());
        return;
    }
    (void)ZoomToEntity(*target);
    std::optional<host::ObjectId> hatch;
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        host::DocumentLock lock(*doc);
        (void)kxaddin::FindOrCreateLayer(kBlinkLayer);
        const BlinkSettings settings = ReadBlinkSettings(kxaddin::State().settingsFile);
        hatch = MakeBlinkHatch(*target, settings.colorIndex, settings.pitch);
    }
    if (!hatch)
        return;
    if (!state.blink)
        state.blink = std::make_unique<CBlinkDlg>();
    state.blink->StartBlink(*hatch, kBlinkIntervalMs, kBlinkCount);
}

void BlinkOn()
{
    if (CBlinkDlg* blink = PlantState().blink.get())
        blink->ShowMark();
}

void BlinkOff()
{
    if (CBlinkDlg* blink = PlantState().blink.get())
        blink->HideMark();
}

}  // namespace kxplant
