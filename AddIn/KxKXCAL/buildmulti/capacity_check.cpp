// The capacity check's dialog ownership, its two commands and the text of one unit.
#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_state.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_check_dialog.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/shared/language_texts.h"
#include "hostutil/entities.h"
#include "hostutil/queries.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace kxcal {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Sole owner of the check dialog; empty while none is open. Opening fills it and closing empties
// it.
std::unique_ptr<cKBms_CheckDlg>& CheckDialog()
{
    static std::unique_ptr<cKBms_CheckDlg> dialog;
    return dialog;
}

void RefreshCheckDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

// The angle is in degrees, counter-clockwise from the x axis, and z is kept. From the origin, 225
// degrees and distance 3 give about (-2.12, -2.12).
host::Point3d Towards(const host::Point3d& from, double angleDeg, double distance)
{
    return {from.x + distance * std::cos(angleDeg * kRadiansPerDegree),
            from.y + distance * std::sin(angleDeg * kRadiansPerDegree), from.z};
}

// The check layer's line type, line weight and colour (by layer) and the layer.
void TakeCheckProperties(host::Entity& entity)
{
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLayer(kCapacityCheckLayer);
    (void)entity.SetColorIndex(256);
}

// Radio 0 reads SA01 and any other value SA02. A unit without the attribute record gives an empty
// text, which WriteCapacityText then skips.
std::wstring CapacityOf(host::ObjectId unit, int radio)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(unit, kAttributeApp, record) != hostutil::XDataRead::Found)
        return {};
    return kxcomn::AttributeValueInRecord(record, radio == 0 ? L"SA01" : L"SA02");
}

// The units to check: picked, or every entity with a link or attribute record on Enter; only
// equipment (link kind 0) is kept. nullopt when the user cancelled.
std::optional<host::ObjectIdList> PickUnits()
{
    // Group code -3 filters by extended data, here either of the two application names.
    const host::CodedList filter{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    const host::SelectionPrompts prompts{.select = LoadText(res::kPickUnitsPrompt)};
    host::SelectionSetName name{};
    const host::Status status =
        host::SelectionGet(L":$", nullptr, nullptr, &filter, name, &prompts);
    if (status == host::Status::Cancel)
        return std::nullopt;
    // Any answer other than a pick or a cancel, Enter included, falls through to the whole
    // drawing. If that finds nothing the list is empty, which the caller reports with a message; a
    // cancel ends silently.
    if (status != host::Status::Normal &&
        host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return host::ObjectIdList{};
    const host::SelectionSet set(name);
    host::ObjectIdList units;
    for (const host::ObjectId id : set.Ids()) {
        int kind = -1;
        if (RootComn_GetBlockRootKind(id, kind) == 0 && kind == 0)
            units.push_back(id);
    }
    return units;
}

}  // namespace

void OpenCapacityCheckDialog(int radio)
{
    // Closing first keeps it to one dialog at a time.
    CloseCapacityCheckDialog();
    BuildMulti().keepRemembered = true;
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    // The dialog stays local until its window exists. If creation fails it is destroyed here and
    // CheckDialog stays empty.
    auto dialog = std::make_unique<cKBms_CheckDlg>(radio);
    if (!dialog->CreateCheckWindow())
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    CheckDialog() = std::move(dialog);
}

// The pointer is borrowed and becomes invalid once the dialog is closed or replaced; null means
// none is open.
cKBms_CheckDlg* CurrentCapacityCheckDialog()
{
    return CheckDialog().get();
}

void CloseCapacityCheckDialog()
{
    std::unique_ptr<cKBms_CheckDlg>& dialog = CheckDialog();
    // The window is ended while its handle is still valid, and only then is the object destroyed.
    // The current-window record is cleared first if it points to this dialog.
    if (dialog && !dialog->Handle().IsNull()) {
        if (close_pLastWnd == dialog->Handle())
            KxceComn_ClearCurrentWindow(false);
        dialog->End(host::kIdCancel);
    }
    dialog.reset();
}

int EraseCapacityTexts()
{
    // Group code 8 filters by layer. Everything found on the check layer is erased, whoever drew
    // it, so the layer must hold nothing but check texts and leaders.
    const host::CodedList filter{{8, std::wstring(kCapacityCheckLayer)}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return 0;
    const host::SelectionSet set(name);
    int erased = 0;
    {
        const kxcomn::CurrentDocumentWriteLock lock;
        for (const host::ObjectId id : set.Ids())
            if (auto entity = host::OpenForWrite<host::Entity>(id);
                entity && entity->Erase() == host::Status::Ok)
                ++erased;
    }
    RefreshCheckDisplay();
    return erased;
}

bool WriteCapacityText(host::ObjectId unit, std::wstring_view capacity, double textHeight,
                       double textWidth, double scale)
{
    if (capacity.empty())
        return false;
    // The scale enlarges the height but not the width ratio: height 2.0, width 1.6 and scale 100
    // give a height of 200 and a factor of 0.8.
    const double height = textHeight * scale;
    const double widthFactor = textWidth / textHeight;
    // The leader is as long as the text with two characters' room at each end.
    host::Entity* probe = nullptr;
    if (!CalMain_CreateText(probe, {0, 0, 0}, L"XX" + std::wstring(capacity) + L"XX", 0.0, 5,
                            height, widthFactor, true))
        return false;
    // The probe only serves to measure the text. It is never added to the drawing and is freed
    // before the size test, so both ways out release it.
    std::vector<host::Point3d> corners;
    (void)ApiComn_GetEntityRang(probe, corners);
    std::unique_ptr<host::Entity>{probe}.reset();
    if (corners.size() < 2)
        return false;
    const double length = std::fabs(corners[1].x - corners[0].x);

    const host::Point3d insert = RuleComn_getInsertPos(unit);
    // The leader runs down-left from the insertion point after a gap. With the unit at the origin,
    // scale 100 and length 1000, it goes from about (-212, -212) to (-919, -919).
    const host::Point3d start = Towards(insert, 225.0, 3.0 * scale);
    const host::Point3d end = Towards(start, 225.0, length);
    host::Line* line = nullptr;
    // A leader that cannot be made does not stop the text, and the return value speaks for the
    // text alone.
    if (ApiComn_CreateLine(&line, start, end) == 0 && line != nullptr) {
        TakeCheckProperties(*line);
        (void)ApiComn_AddEntity(line, nullptr);
    }
    const host::Point3d middle{(start.x + end.x) / 2, (start.y + end.y) / 2, start.z};
    host::Entity* text = nullptr;
    // The text follows the leader's 45 degree slope, moved off its middle at a right angle. In the
    // same example the middle (-566, -566) becomes about (-530, -601).
    if (!CalMain_CreateText(text, Towards(middle, 315.0, 0.5 * scale), capacity,
                            45.0 * kRadiansPerDegree, 2, height, widthFactor, true))
        return false;
    TakeCheckProperties(*text);
    return ApiComn_AddEntity(text, nullptr) == 0;
}

// Old texts go before the units are asked for, so a cancelled check leaves the drawing without
// any.
int RunCapacityCheck(int radio, double textHeight, double textWidth)
{
    (void)EraseCapacityTexts();
    // The drawing takes the keyboard from the dialog for the unit prompt.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    const std::optional<host::ObjectIdList> units = PickUnits();
    if (!units)
        return 0;
    if (units->empty()) {
        host::Print(LoadText(res::kNoUnitsToCheck));
        return 0;
    }
    double scale = KxComn_GetGlobalScale();
    // Written as a negated test so that NaN falls back to 1.0 as well as zero and negative scales.
    if (!(scale > 0.0))
        scale = 1.0;
    int written = 0;
    {
        // The layer is created under the same lock before any text is put on it.
        // EraseCapacityTexts later finds the texts by that layer alone.
        const kxcomn::CurrentDocumentWriteLock lock;
        (void)KxComn_createLayer(kCapacityCheckLayer, nullptr);
        // Units with no capacity are passed over, so the count returned can be lower than the
        // number picked.
        for (const host::ObjectId unit : *units)
            if (WriteCapacityText(unit, CapacityOf(unit, radio), textHeight, textWidth, scale))
                ++written;
    }
    RefreshCheckDisplay();
    return written;
}

void RunCapacityCheckCommand()
{
    // Radio, height and width are read from the open dialog at this moment. Without a dialog the
    // command only clears the old texts.
    const cKBms_CheckDlg* dialog = CurrentCapacityCheckDialog();
    if (dialog == nullptr || dialog->Handle().IsNull()) {
        (void)EraseCapacityTexts();
        return;
    }
    (void)RunCapacityCheck(dialog->Radio(), host::WtoF(dialog->HeightText().c_str()),
                           host::WtoF(dialog->WidthText().c_str()));
}

// Clears the drawing only; an open check dialog stays open.
void RunRemoveCapacityCommand()
{
    (void)EraseCapacityTexts();
}

}  // namespace kxcal
