// The double-click filter, its deferred action and the dispatch of CKXDbDoubleClickEdit.
#include "tarvo/app/double_click_edit.h"
#include "tarvo/common/double_click_state.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/app/auto_modify_commands.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/app/double_click_exports.h"
#include "tarvo/app/double_click_guards.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/route_free_group.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/shell.h"
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/app/shell/addin_views.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/app/text_edits.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/routeedit/rework/part_size_text.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// Helpers of this file only, kept in a namespace of their own so that a unity build cannot mix
// them with another file's.
namespace double_click {

constexpr std::wstring_view kView3dPrefix = L"_KX_3D";
constexpr int kNormal = 5100;
constexpr int kError = -5001;

// What the dispatch reads of the double-clicked entity while it is open; the rest goes by id.
struct ClickedEntity {
    host::ObjectId id;
    bool isBlockReference = false;
    bool hasAttributes = false;  // a block reference with attribute references
    bool isDimension = false;
    std::optional<host::StringList> attributes;  // KX_ATTR
    std::optional<host::StringList> link;        // KX_LINK
    std::optional<host::StringList> dimension;   // KX_DIMENSION
    double insertionZ = 0;
};

ClickedEntity Describe(const host::Entity& entity)
{
    ClickedEntity clicked;
    clicked.id = entity.Id();
    clicked.attributes = hostutil::XDataStrings(entity, kxcomn::kAttributeApp);
    clicked.link = hostutil::XDataStrings(entity, kxcomn::kLinkApp);
    if (const auto* block = host::Cast<host::BlockReference>(&entity)) {
        clicked.isBlockReference = true;
        clicked.hasAttributes = !block->AttributeIds().empty();
        clicked.insertionZ = block->Position().z;
    }
    if (host::Cast<host::Dimension>(&entity) != nullptr) {
        clicked.isDimension = true;
        clicked.dimension = hostutil::XDataStrings(entity, L"KX_DIMENSION");
    }
    return clicked;
}

std::wstring Attribute(const ClickedEntity& clicked, const std::wstring& id)
{
    if (!clicked.attributes)
        return {};
    return AttributeValue(*clicked.attributes, id).value_or(std::wstring());
}

std::vector<std::wstring> LinkFields(const ClickedEntity& clicked)
{
    if (!clicked.link || clicked.link->empty())
        return {};
    return host::Split(clicked.link->front(), L"|");
}

bool BeginsWith(std::wstring_view text, wchar_t letter)
{
    return !text.empty() && text.front() == letter;
}

// Point entities on the connection layer inside the part's definition.
bool HasConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    return KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) == 0 &&
           !points.empty();
}

std::wstring BlockNameOf(host::ObjectId reference)
{
    auto block = host::OpenForRead<host::BlockReference>(reference);
    if (!block)
        return {};
    auto record = host::OpenForRead<host::BlockRecord>(block->BlockRecordId());
    return record ? record->Name() : std::wstring();
}

bool IsView3dName(std::wstring_view name)
{
    return name.starts_with(kView3dPrefix);
}

void ClearPickFirst()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

// Host command text for the current document: run it, make the document current, no echo.
void SendHostText(const std::wstring& text)
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)doc->SendString(text, {true, false, false});
}

bool OptionOn(std::wstring_view key, bool byDefault)
{
    const std::wstring value = ReadOption(key);
    if (value.empty())
        return byDefault;
    return value.find(L"ON") != std::wstring::npos;
}

bool HeldDown(int virtualKey)
{
    return host::KeyState(virtualKey) < 0;
}

void SendRootEdit(host::ObjectId object, const host::Point3d& working)
{
    routeedit::RouteEditPreset() = {1, object, working, 0, 0, false};
    (void)ApiComn_sendCommand(L"KX_ROOT_EDIT", true, true, false);
    ClearPickFirst();
}

bool PaletteAbsent(PaletteKind kind)
{
    return PaletteWindow(kind).IsNull();
}

// The command chosen for a program block by its KX_LINK kind, with the palette opened first;
// null when the kind has none.
const wchar_t* ChooseCommand(const ClickedEntity& clicked, const std::vector<std::wstring>& link,
                             const host::Point3d& working)
{
    const host::ObjectId object = clicked.id;
    const int kind = link.empty() ? -1 : host::WtoI(link.front());
    const std::wstring system = Attribute(clicked, L"S501");
    switch (kind) {
        case 0: {
            if (BeginsWith(system, L'P') && !Attribute(clicked, L"SM01").empty()) {
                if (PaletteAbsent(PaletteKind::BoxRoute))
                    ShowBoxView();
                return L"KX_ROOT_BOX";
            }
            const wchar_t* command = nullptr;
            if (BeginsWith(system, L'P'))
                command = L"KX_ROOT_PIPE";
            else if (BeginsWith(system, L'A'))
                command = L"KX_ROOT_DUCT";
            else if (BeginsWith(system, L'E'))
                command = L"KX_ROOT_WIRING";
            if (!BeginsWith(system, L'P') && !BeginsWith(system, L'A'))
                return command;
            // A part between systems says per connection point which route leaves it there.
            host::ObjectId part = object;
            host::Point3d at = working;
            host::Point3d nearest;
            int number = 0;
            if (KxComn_GetNearConnectPoint(part, at, nearest, &number) != 0 || number < 1)
                return command;
            std::wstring value = Attribute(clicked, host::Format(L"SPP%d", number));
            if (value.empty())
                value = Attribute(clicked, L"SPPX");
            const std::wstring first = value.substr(0, value.find(L','));
            if (first == L"P") {
                (void)ShowPipeViewOnce();
                return L"KX_ROOT_PIPE";
            }
            if (first == L"D") {
                (void)DuctView_EnsureDuctPalette();
                return L"KX_ROOT_DUCT";
            }
            return command;
        }
        case 1: {
            const std::wstring pipeKind = Attribute(clicked, L"$P02");
            const wchar_t* command = L"KX_ROOT_PIPE";
            if (pipeKind == L"2")
                command = L"KX_ROOT_KPIPE";
            else if (pipeKind == L"3")
                command = L"KX_ROOT_DENRO";
            else if (pipeKind == L"4")
                command = L"KX_ROOT_WPIPE";
            if (pipeKind == L"3")
                (void)ShowDenroViewOnce();
            else
                (void)ShowPipeViewOnce();
            if (Attribute(clicked, L"$PP2") == L"1")
                command = L"KX_ROOT_PLANT";
            return command;
        }
        case 2: {
            const std::wstring busDuct = Attribute(clicked, L"$BD1");
            if (OptionOn(L"BUSDUCT", true) && !busDuct.empty() && host::WtoI(busDuct) == 1) {
                (void)DuctView_GetBusDuctPalette();
                return L"KX_ROOT_BUSDUCT";
            }
            (void)DuctView_EnsureDuctPalette();
            return Attribute(clicked, L"$P0K").empty() ? L"KX_ROOT_DUCT" : L"KX_ROOT_KATOU";
        }
        case 3:
            if (PaletteAbsent(PaletteKind::Wiring))
                HandlerOf(L"KX_VIEW_WIRING")();
            return L"KX_ROOT_WIRING";
        case 4: {
            if (PaletteAbsent(PaletteKind::CableRack))
                HandlerOf(L"KX_VIEW_CRACK")();
            DoubleClickState& state = DoubleClicks();
            state.rackPendingValue1 = link.size() > 4 ? link[4] : std::wstring();
            state.rackPendingValue2 = link.size() > 5 ? link[5] : std::wstring();
            return L"KX_ROOT_CRACK";
        }
        default:
            return nullptr;
    }
}

// The same edit as the Alt branches b-d: the symbol dragged along its route. The clicked symbol
// stays selected, so the drag move takes it as its one pick-first entity.
void SendDragMove(host::ObjectId clicked)
{
    ::CompelWindowClose();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({clicked});
    (void)ApiComn_sendCommand(L"KX_WELBOW_DRAGMOVE", true, true, false);
}

void DispatchWithAlt(const ClickedEntity& clicked, int blockKind, const host::Point3d& point,
                     const host::Point3d& working)
{
    const host::ObjectId object = clicked.id;
    const std::vector<std::wstring> link = LinkFields(clicked);
    const int linkKind = link.empty() ? -1 : host::WtoI(link.front());
    const std::wstring system = Attribute(clicked, L"S501");
    const double at[3] = {point.x, point.y, point.z};

    // a. An annotation of the object under the point: its automatic modify.
    host::ObjectId annotation;
    int mode = 0;
    if (::IsSelectAnnotaion(object, at, &annotation, &mode)) {
        ClearPickFirst();
        ::SetAutoModifyParam(object, annotation, at, mode);
        ::CompelWindowClose();
        const wchar_t* command = nullptr;
        if (mode >= 1 && mode <= 3)
            command = L"KX_ANNO_AUTOMODIFY";
        else if (mode >= 4 && mode <= 5)
            command = L"KX_JOSU_AUTOMODIFY";
        else if (mode == 6)
            command = L"KX_SIGN_AUTOMODIFY";
        if (command != nullptr)
            (void)ApiComn_sendCommand(command, true, false, true);
        return;
    }
    // b. A pipe elbow symbol whose size the part drawing gives.
    if (linkKind == 1 && blockKind == 2 && OptionOn(L"PIPE_RSLIDE_MODIFY", false) &&
        BeginsWith(system, L'P')) {
        std::wstring size;
        if (GetPartSizeText(object, 1, size) == 0) {
            SendDragMove(object);
            return;
        }
    }
    // c, d. Wiring symbols that slide along their wire.
    const bool wiring = BeginsWith(system, L'E');
    if (wiring && (blockKind == 12 || (blockKind == 3 && OptionOn(L"MOVE_WIRE_CHEESE", false)))) {
        SendDragMove(object);
        return;
    }
    if (wiring && host::EqualCaseless(Attribute(clicked, L"$PAW"), L"1")) {
        SendDragMove(object);
        return;
    }
    // e. A side note inside the block: the side-note add-in edits it.
    host::ObjectId note;
    if (::IsNoteModify(object, at, &note) != 0) {
        if (const host::ModuleHandle module = host::FindLoadedModule(kNoteModifyModule)) {
            if (auto modify = reinterpret_cast<NoteModifyFunc>(
                    ApiComn_GetProcAdrs(module, kNoteModifyExport))) {
                modify(at, object, note);
                return;
            }
        }
    }
    // f. Equipment free of routes in a plan: the parametric editor.
    if (OptionOn(L"PARAMKIKIEDIT", true) &&
        !CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()) &&
        IsRouteUnconnected(object) && PrepareParamKikiEdit(object) == 0) {
        (void)ApiComn_sendCommand(L"KX_KIKI_VARIABLE_EDIT", true, true, false);
        DoubleClicks().paramEditRequested = true;
        ClearPickFirst();
        return;
    }
    // g. Everything else: the route-edit hub.
    SendRootEdit(object, working);
}

void DispatchWithoutAlt(const ClickedEntity& clicked, int blockKind, const host::Point3d& working)
{
    if (HeldDown(host::kVirtualKeyControl) && blockKind == 0) {
        (void)ApiComn_sendCommand(L"KX_KIKI_PARTS", true, false, true);
        return;
    }
    (void)InitAddinViews();
    const std::vector<std::wstring> link = LinkFields(clicked);
    const wchar_t* command = ChooseCommand(clicked, link, working);
    if (command == nullptr)
        return;
    ::CompelWindowClose();
    (void)ApiComn_sendCommand(command, true, true, false);
    CDrag::InitObjID(clicked.id, working, 1);
    (void)ApiComn_sendCommand(host::Format(L"%lf,%lf", working.x, working.y).c_str(), false, true,
                              false);
    ClearPickFirst();
}

// The route piece a dimension measures, by the handle its KX_DIMENSION data starts with.
bool MeasuresRoutePiece(const ClickedEntity& clicked)
{
    if (!clicked.dimension || clicked.dimension->empty())
        return false;
    const auto handle = host::Handle::FromText(clicked.dimension->front());
    host::Database* db = host::WorkingDatabase();
    if (!handle || db == nullptr)
        return false;
    const auto id = db->IdFromHandle(*handle);
    return id && PipeComn_PgetPartsType(*id) == 1;
}

// The plan object a 3D view block's name stands for: "_KX_3D" and the plan object's handle.
host::ObjectId PlanObjectOf(std::wstring_view view3dName, host::Database* db)
{
    if (db == nullptr || view3dName.size() <= kView3dPrefix.size())
        return {};
    const auto handle = host::Handle::FromText(view3dName.substr(kView3dPrefix.size()));
    if (!handle)
        return {};
    const auto id = db->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// Gives every pending message of the thread its turn while the double click is held back, so
// that whatever the click started (palettes closing, repaints) is done before the edit begins.
void PumpPendingMessages()
{
    host::Message next;
    while (host::PeekNext(next, {}, 0, 0, false)) {
        // A quit asked for on the way stays pending for the outer loop.
        if (!host::PumpOne() || host::IsQuitPending())
            break;
    }
}

void RunPending(ScopedBlockRename* rename)
{
    DoubleClickState& state = DoubleClicks();
    const host::ObjectId pending = state.pendingObject;
    if (pending.IsNull())
        return;
    state.pendingObject = {};
    host::Database* db = nullptr;
    host::ObjectId blockRecord;
    {
        auto entity = host::OpenForRead<host::Entity>(pending);
        if (!entity)
            return;
        db = entity->GetDatabase();
        if (const auto* block = host::Cast<host::BlockReference>(entity.get()))
            blockRecord = block->BlockRecordId();
    }
    host::ObjectId plan;
    const std::wstring savedName = std::move(state.saved3dBlockName);
    state.saved3dBlockName.clear();
    if (!savedName.empty()) {
        if (rename != nullptr && rename->Holds())
            (void)rename->Restore();
        else if (auto record = host::OpenForWrite<host::BlockRecord>(blockRecord))
            (void)record->SetName(savedName);
        plan = PlanObjectOf(savedName, db);
    }
    if (const host::ModuleHandle module = host::FindLoadedModule(kDrag3dModule)) {
        if (auto click3d = reinterpret_cast<DoubleClick3dFunc>(
                ApiComn_GetProcAdrs(module, kDoubleClick3dExport))) {
            auto entity = host::OpenForRead<host::Entity>(pending);
            if (entity) {
                const double at[3] = {state.point.x, state.point.y, state.point.z};
                click3d(entity.get(), at);
            }
        }
    }
    const host::ObjectId target = plan.IsNull() ? pending : plan;
    CKXDbDoubleClickEdit* edit = Shell().filterDoubleClick.get();
    if (edit == nullptr)
        return;
    auto entity = host::OpenForRead<host::Entity>(target);
    if (!entity)
        return;
    edit->StartEdit(*entity, state.point);
}

// Steps of the filter from the pick to the deferred action; true when an object was taken.
bool TakeDoubleClick(const host::Point3d& world, host::Document& doc)
{
    host::ObjectIdList picked;
    if (PickProgramObjectsAt(world, picked) != kNormal)
        return false;
    DoubleClickState& state = DoubleClicks();
    for (const host::ObjectId id : picked) {
        host::Point3d point = world;
        std::wstring name;
        host::ObjectId blockRecord;
        {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            if (const auto* block = host::Cast<host::BlockReference>(entity.get())) {
                if (point.z != 0)
                    ProjectPickOntoBlockPlane(*block, point);
                blockRecord = block->BlockRecordId();
                if (auto record = host::OpenForRead<host::BlockRecord>(blockRecord))
                    name = record->Name();
            }
        }
        state.point = point;
        state.pendingObject = id;
        state.saved3dBlockName.clear();
        // The lock and the anonymous name are held through the pump and given back on every way
        // out; the rename is made under the lock and so ends before it.
        host::DocumentLock lock(doc, host::LockMode::Write);
        ScopedBlockRename rename;
        if (IsView3dName(name)) {
            if (rename.Rename(blockRecord, L"*U"))
                state.saved3dBlockName = name;
        } else if (PipeComn_PgetPartsType(id) < 0) {
            state.pendingObject = {};
            continue;
        }
        PumpPendingMessages();
        RunPending(&rename);
        return true;
    }
    return false;
}

}  // namespace double_click

void ProjectPickOntoBlockPlane(const host::BlockReference& block, host::Point3d& point)
{
    host::Vector3d direction = host::GetVarPoint(L"VIEWDIR").AsVector();
    if (direction.Normalize() && std::abs(direction.z) > 1e-12) {
        const double t = (block.Position().z - point.z) / direction.z;
        point.x += t * direction.x;
        point.y += t * direction.y;
    }
    point.z = 0;
}

int PickProgramObjectsAt(const host::Point3d& point, host::ObjectIdList& ids)
{
    ids.clear();
    // Without a screen size the view shows one drawing unit per pixel.
    const double screenHeight = host::GetVarPoint(L"SCREENSIZE").y;
    const double pickBox = host::GetVarInt(L"PICKBOX");
    const double half =
        screenHeight > 0 ? pickBox * host::GetVarReal(L"VIEWSIZE") / screenHeight : pickBox;
    const host::Point3d first(point.x + half, point.y + half, point.z);
    const host::Point3d second(point.x - half, point.y - half, point.z);
    auto set = host::SelectionSet::Select(L"C", nullptr, &first, &second);
    if (!set)
        return double_click::kError;
    for (const host::ObjectId id : set->Ids())
        if (hostutil::HasXData(id, kxcomn::kAttributeApp) ||
            double_click::IsView3dName(double_click::BlockNameOf(id)))
            ids.push_back(id);
    return ids.empty() ? double_click::kError : double_click::kNormal;
}

bool IsRouteUnconnected(host::ObjectId object)
{
    return IsRouteFreeGroup(object) == 1;
}

bool FilterDoubleClick(const host::Message& message)
{
    if (message.id != host::msg::kLeftButtonDoubleClick || !Shell().filterDoubleClick)
        return false;
    host::Document* doc = host::DocumentManager::Get().Current();
    // A script typing at the command prompt leaves the drawing as quiescent as a user does.
    if (doc == nullptr || (doc->CommandActive() & ~host::cmdactive::kScript) != 0)
        return false;
    const host::PointPx client = doc->ViewHandle().ToClient(message.pos);
    const host::Point3d world = host::PixelToWorld(host::GetVarInt(L"CVPORT"), client);
    // Whatever goes wrong inside, the click was taken: the guards have put the name and the lock
    // back, and the host must not edit the object a second time.
    bool taken = true;
    const bool ok = host::Guarded(false, [&] {
        taken = double_click::TakeDoubleClick(world, *doc);
        return true;
    });
    if (ok)
        return taken;
    DoubleClickState& state = DoubleClicks();
    state.pendingObject = {};
    state.saved3dBlockName.clear();
    return true;
}

void RunPendingDoubleClick()
{
    double_click::RunPending(nullptr);
}

void DblClkFilter()
{
    RunPendingDoubleClick();
}

}  // namespace tarvo

void tessal_Set_gbl_adoiDoubleClick(host::ObjectId object) noexcept
{
    tarvo::DoubleClicks().lastObject = object;
}

void CKXDbDoubleClickEdit::StartEdit(host::Entity& entity, const host::Point3d& pick)
{
    using namespace tarvo;
    using namespace tarvo::double_click;
    const ClickedEntity clicked = Describe(entity);
    host::Point3d point = pick;
    if (clicked.isBlockReference && point.z != 0)
        if (const auto* block = host::Cast<host::BlockReference>(&entity))
            ProjectPickOntoBlockPlane(*block, point);
    const host::Point3d working(point.x, point.y, 0);

    if (clicked.isDimension && clicked.dimension) {
        if (MeasuresRoutePiece(clicked)) {
            ::CompelWindowClose();
            // The clicked dimension stays selected: the length change takes it as its pick-first
            // entity instead of asking for one.
            if (host::Document* doc = host::DocumentManager::Get().Current())
                doc->SetPickFirst({clicked.id});
            SendHostText(L".kx_dim_move ");
            return;
        }
        if (previousDimensionEdit) {
            previousDimensionEdit->StartEdit(entity, working);
            previousDimensionEdit->FinishEdit();
            return;
        }
    }

    const int blockKind = PipeComn_PgetPartsType(clicked.id);
    const bool program = clicked.attributes && clicked.link && Attribute(clicked, L"$PEM") != L"1";
    if (!program) {
        if (blockKind >= 0 && HasConnectPoints(clicked.id)) {
            SendRootEdit(clicked.id, working);
            return;
        }
        const wchar_t* format = clicked.isBlockReference && clicked.hasAttributes
                                    ? L".eattedit %.6f,%.6f,%.6f "
                                    : L".refedit %.6f,%.6f,%.6f ";
        SendHostText(host::Format(format, working.x, working.y, working.z));
        ClearPickFirst();
        return;
    }

    DoubleClickState& state = DoubleClicks();
    state.lastObject = clicked.id;
    state.lastPoint = point;
    // The route id of the automatic-modify parameters; the rest is set when Alt finds an
    // annotation.
    const AutoModifyParam stored = GetAutoModifyParam();
    const double storedPoint[3] = {stored.point.x, stored.point.y, stored.point.z};
    ::SetAutoModifyParam(clicked.id, stored.annotation, storedPoint, stored.mode);
    if (!HeldDown(host::kVirtualKeyAlt))
        DispatchWithoutAlt(clicked, blockKind, working);
    else
        DispatchWithAlt(clicked, blockKind, point, working);
}

void CKXDbDoubleClickEdit::FinishEdit() {}
