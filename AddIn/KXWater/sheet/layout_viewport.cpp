/*
 * Makes or replaces a clipped viewport on a layout in two steps that share the state returned by
 * State(). The first step prompts for two corners or an existing viewport, stores the box as a low
 * and a high point together with the viewport to replace, and shows the frame dialog. The second
 * step asks for nothing: it reads that state, works out the layers to freeze, adds a boundary
 * entity, erases the old viewport and adds the new one clipped by the boundary. Annotation layers
 * carry their viewport's handle in the name, so a replacement ends by renaming them to the new
 * handle.
 */
#include "AddIn/KXWater/sheet/layout_viewport.h"

#include "AddIn/KXWater/app/water_angles.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "AddIn/KXWater/sheet/model_alignment.h"
#include "AddIn/KXWater/ui/frame_dialog.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <set>

namespace kxwater {

namespace {

host::Database* CurrentDatabase()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    return doc == nullptr ? nullptr : &doc->GetDatabase();
}

// Every block that holds drawn entities: model space and each layout's paper space.
host::ObjectIdList SpaceBlocks(host::Database& db)
{
    host::ObjectIdList spaces;
    host::ObjectIdList blocks;
    if (auto table = db.OpenForRead<host::BlockTable>(db.BlockTableId()))
        blocks = table->Records();
    for (host::ObjectId id : blocks)
        if (auto block = db.OpenForRead<host::BlockRecord>(id); block && block->IsLayout())
            spaces.push_back(id);
    return spaces;
}

// The layers (caseless names) on which some program entity lies.
std::set<std::wstring> ProgramEntityLayers(host::Database& db)
{
    std::set<std::wstring> layers;
    for (host::ObjectId space : SpaceBlocks(db)) {
        host::ObjectIdList ids;
        if (auto block = db.OpenForRead<host::BlockRecord>(space))
            ids = block->EntityIds();
        for (host::ObjectId id : ids) {
            auto entity = db.OpenForRead<host::Entity>(id);
            // Either kind of data marks a program entity. Names are stored in upper case because
            // the set compares exactly, so a lookup must convert its name in the same way.
            if (entity &&
                (!entity->XData(L"KX_LINK").empty() || !entity->XData(L"KX_ATTR").empty()))
                layers.insert(host::ToUpperWide(entity->Layer()));
        }
    }
    return layers;
}

// An empty base is a prefix of every name; without the first test, an unset layer setting would
// make each layer count as another viewport's and be hidden.
bool StartsWithBase(const std::wstring& name, const std::wstring& base)
{
    return !base.empty() && host::StartsWithCaseless(name, base);
}

// A null id stands both for a layer that does not exist and for a table that cannot be opened, so
// callers test IsNull before use.
host::ObjectId LayerId(host::Database& db, const std::wstring& name)
{
    if (auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId()))
        if (auto id = table->GetId(name))
            return *id;
    return {};
}

// The two scale classes other than the frame scale's, as layer names.
std::vector<const std::wstring*> OtherScaleLayers(const std::wstring& scaleText)
{
    switch (ScaleClassOf(scaleText)) {
        case ScaleClass::OneTo200:
            return {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER};
        case ScaleClass::OneTo500:
            return {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_200_LAYER, &KXWM_16_200_LAYER};
        case ScaleClass::OneToOne:
            break;
    }
    return {&KXWM_1_200_LAYER, &KXWM_16_200_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER};
}

// The box of a viewport to replace: its clip boundary's extents, else its own.
bool ViewportBox(host::ObjectId viewportId, host::Extents3d& box)
{
    auto viewport = host::OpenForRead<host::Viewport>(viewportId);
    if (!viewport)
        return false;
    const host::ObjectId clip = viewport->ClipEntityId();
    viewport.Close();
    // A missing clip entity, one that cannot be opened and one without extents all fall through to
    // the viewport's own extents.
    if (!clip.IsNull())
        if (auto boundary = host::OpenForRead<host::Entity>(clip))
            if (auto extents = boundary->GeomExtents()) {
                box = *extents;
                return true;
            }
    viewport = host::OpenForRead<host::Viewport>(viewportId);
    if (auto extents = viewport->GeomExtents()) {
        box = *extents;
        return true;
    }
    return false;
}

// Makes the new clip boundary, not yet in a database. A clone of the old clip entity keeps its
// shape, and the stored points are then unused; without a clone, a closed rectangle is built from
// the low and high points.
std::unique_ptr<host::Entity> BoundaryFor(const WaterState& state, host::ObjectId oldClip)
{
    if (!oldClip.IsNull())
        if (auto old = host::OpenForRead<host::Entity>(oldClip))
            if (auto copy = old->Clone()) {
                auto entity =
                    std::unique_ptr<host::Entity>(static_cast<host::Entity*>(copy.release()));
                return entity;
            }
    const host::Point3d& low = state.points[0];
    const host::Point3d& high = state.points[1];
    auto polyline = std::make_unique<host::Polyline>();
    const host::Point2d corners[] = {
        {low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
    for (int i = 0; i < 4; ++i)
        (void)polyline->AddVertexAt(i, corners[i]);
    (void)polyline->SetClosed(true);
    return polyline;
}

// The number after the highest of the space's viewports; 2 at least (1 is the paper view).
std::int16_t NextViewportNumber(host::Database& db, host::ObjectId space)
{
    // Viewports numbered 1, 2 and 5 give 6, and a space with none gives 2. Gaps are not filled;
    // entities that are not viewports are passed over.
    std::int16_t next = 2;
    host::ObjectIdList ids;
    if (auto block = db.OpenForRead<host::BlockRecord>(space))
        ids = block->EntityIds();
    for (host::ObjectId id : ids)
        if (auto viewport = db.OpenForRead<host::Viewport>(id); viewport && !viewport->IsErased())
            next = std::max<std::int16_t>(next, static_cast<std::int16_t>(viewport->Number() + 1));
    return next;
}

// Does nothing when the source layer is missing, or when the target name is taken, since two
// layers cannot share a name.
void RenameLayer(host::Database& db, const std::wstring& from, const std::wstring& to)
{
    const host::ObjectId id = LayerId(db, from);
    if (id.IsNull() || !LayerId(db, to).IsNull())
        return;
    if (auto layer = db.OpenForWrite<host::LayerRecord>(id))
        (void)layer->SetName(to);
}

}  // namespace

// Sorts each layer by name, then adds those to be hidden whatever the walk decided. Ids are
// returned, so the list stays valid when a layer is renamed later.
host::ObjectIdList LayersHiddenInWaterViewport(host::Database& db, const std::wstring& scaleText,
                                               const std::wstring& ownHandle,
                                               const std::wstring& flagBase,
                                               const std::wstring& routeBase)
{
    std::wstring ownFlag, ownRoute;
    if (!ownHandle.empty()) {
        ownFlag = ViewportLayerName(flagBase, ownHandle);
        ownRoute = ViewportLayerName(routeBase, ownHandle);
    }
    const std::set<std::wstring> programLayers = ProgramEntityLayers(db);
    host::ObjectIdList layers;
    if (auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId()))
        layers = table->Records();
    host::ObjectIdList hidden;
    for (host::ObjectId id : layers) {
        auto layer = db.OpenForRead<host::LayerRecord>(id);
        if (!layer)
            continue;
        const std::wstring& name = layer->Name();
        const bool own = host::EqualCaseless(name, ownFlag) || host::EqualCaseless(name, ownRoute);
        if (!own && (StartsWithBase(name, flagBase) || StartsWithBase(name, routeBase))) {
            hidden.push_back(id);
            continue;
        }
        // Background only: not layer 0, no _KX_ prefix and no program entity on it. A drawing
        // layer that holds even one program entity stays visible.
        if (name != L"0" && !host::StartsWithCaseless(name, L"_KX_") &&
            programLayers.count(host::ToUpperWide(name)) == 0)
            hidden.push_back(id);
    }
    std::vector<const std::wstring*> extra = OtherScaleLayers(scaleText);
    // _KX_WAKU passes the background test above because of its prefix, so the frame layer has to
    // be added by name.
    const std::wstring frameLayer = kFrameLayer;
    extra.push_back(&frameLayer);
    for (const std::wstring* name : extra) {
        const host::ObjectId id = LayerId(db, *name);
        if (!id.IsNull() && std::find(hidden.begin(), hidden.end(), id) == hidden.end())
            hidden.push_back(id);
    }
    return hidden;
}

void Water_PickViewportArea()
{
    // The area is taken on the sheet, whichever space was active.
    (void)host::EnterPaperSpace();
    WaterState& state = State();
    // Cleared before the prompts, so that a cancelled pick leaves no earlier viewport marked for
    // replacement.
    state.chosenViewport = {};
    const auto first = host::PromptPoint({.prompt = L"\n最初のコーナーを指定: "});
    // Status None is a bare Enter, which switches from corners to picking one existing viewport;
    // the :S mode ends the selection after a single pick.
    if (first.status == host::Status::None) {
        const host::CodedList viewports{{0, std::wstring(L"VIEWPORT")}};
        auto set = host::SelectionSet::Select(L":S", &viewports);
        if (!set)
            return;
        const host::ObjectIdList picked = set->Ids();
        host::Extents3d box;
        if (picked.empty() || !ViewportBox(picked.front(), box))
            return;
        state.chosenViewport = picked.front();
        state.points[0] = box.Min();
        state.points[1] = box.Max();
    } else if (first.status == host::Status::Normal) {
        const auto second = host::PromptCorner(
            {.prompt = L"\nもう一方のコーナーを指定: ", .basePoint = first.value});
        if (second.status != host::Status::Normal)
            return;
        const host::Point3d& a = first.value;
        const host::Point3d& b = second.value;
        // The corners may come in any order: (200,10) and (10,200) are stored as (10,10) and
        // (200,200). Width and height are later taken as high minus low and rely on this.
        state.points[0] = host::Point3d(std::min(a.x, b.x), std::min(a.y, b.y), 0.0);
        state.points[1] = host::Point3d(std::max(a.x, b.x), std::max(a.y, b.y), 0.0);
    } else {
        return;
    }
    ShowFrameDialog();
}

void Water_MakeLayoutViewport()
{
    host::Database* db = CurrentDatabase();
    if (db == nullptr)
        return;
    const WaterState& state = State();
    const std::wstring flagBase = WaterSetting(kFlagSection, L"画層");
    const std::wstring routeBase = WaterSetting(kRouteDimSection, L"画層");
    const std::wstring oldHandle = Water_HandleText(state.chosenViewport);
    // Worked out while the annotation layers still bear the old handle, which is how they are
    // recognised as this viewport's own.
    const host::ObjectIdList hidden =
        LayersHiddenInWaterViewport(*db, state.scaleText, oldHandle, flagBase, routeBase);

    // The frame layer is the one hidden layer that stays frozen for the whole drawing.
    if (const host::ObjectId frameLayer = LayerId(*db, kFrameLayer); !frameLayer.IsNull())
        if (auto layer = db->OpenForWrite<host::LayerRecord>(frameLayer))
            (void)layer->SetFrozen(true);

    host::ObjectId oldClip;
    if (!oldHandle.empty())
        if (auto old = host::OpenForRead<host::Viewport>(state.chosenViewport))
            oldClip = old->ClipEntityId();
    auto boundary = BoundaryFor(state, oldClip);
    host::ObjectId boundaryId;
    // The boundary has to be in the database first, because the viewport refers to it by id. On
    // failure the old viewport has not been touched yet.
    if (Water_AddToCurrentSpace(std::move(boundary), &boundaryId, *db) != host::Status::Ok)
        return;
    (void)Water_SetXData(boundaryId, kWaterApp, {state.rotationText, state.scaleText});

    // Erased only after the boundary was cloned and added. The old clip entity goes too, or it
    // would stay on the sheet as a loose outline.
    if (!oldHandle.empty()) {
        if (auto old = db->OpenForWrite<host::Entity>(state.chosenViewport))
            (void)old->Erase();
        if (!oldClip.IsNull())
            if (auto old = db->OpenForWrite<host::Entity>(oldClip))
                (void)old->Erase();
    }

    const host::Point3d& low = state.points[0];
    const host::Point3d& high = state.points[1];
    // For (10,10) and (200,200) the centre is (105,105) and both sides are 190.
    auto viewport = std::make_unique<host::Viewport>(
        host::Point3d((low.x + high.x) / 2, (low.y + high.y) / 2, 0.0), high.x - low.x,
        high.y - low.y);
    (void)viewport->SetClipEntityId(boundaryId);
    (void)viewport->FreezeLayers(hidden);
    (void)viewport->SetOn(true);
    // The number is sought in the space that took the boundary. The new viewport is not in it yet
    // and does not count itself.
    if (auto owner = host::OpenForRead<host::Entity>(boundaryId))
        (void)viewport->SetNumber(NextViewportNumber(*db, owner->OwnerId()));
    // The boundary stays on the box; the view inside turns by the frame rotation.
    const double rotation = std::wcstod(state.rotationText.c_str(), nullptr);
    // Empty or non-numeric text reads as 0 and leaves the view unturned.
    if (rotation != 0.0)
        (void)viewport->SetTwistRad(Water_DegToRad(rotation));
    host::ObjectId viewportId;
    if (Water_AddToCurrentSpace(std::move(viewport), &viewportId, *db) != host::Status::Ok)
        return;
    (void)host::ZoomViewportToExtents(viewportId);
    (void)host::EnterPaperSpace();

    // The marks stay on their layers, which take over the new handle by name, so a later run finds
    // them as this viewport's own. An unset base names no layer to rename.
    if (!oldHandle.empty()) {
        const std::wstring newHandle = Water_HandleText(viewportId);
        for (const std::wstring* base : {&flagBase, &routeBase})
            if (!base->empty())
                RenameLayer(*db, ViewportLayerName(*base, oldHandle),
                            ViewportLayerName(*base, newHandle));
    }
}

void CommandWaterViewport()
{
    Water_PickViewportArea();
}

void CommandWaterLayout()
{
    Water_MakeLayoutViewport();
}

}  // namespace kxwater
