/*
 * Switches a layout between its paper space and the model space of a floating viewport, and
 * adjusts what such viewports show. CVPORT holds the current viewport number, while a per-document
 * record holds the layout and number the user really entered; EnteredFloatingViewport trusts
 * neither alone and returns a viewport only when both agree. The Enter functions set CVPORT where
 * needed and then update the record through RememberEntered, which also gives the database a query
 * so that it can tell when model space is being worked in. The last two functions change a
 * viewport's view directly and touch neither.
 */
#include "host/editor/layout_spaces.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <set>

namespace host {

namespace {

// The current drawing when a layout is current; null on the model tab or without a document.
Database* LayoutDrawing()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return nullptr;
    Database& db = doc->GetDatabase();
    const auto tile = db.HeaderVar(L"TILEMODE");
    // An absent or unreadable TILEMODE is taken as 1, the model tab.
    if (!tile || IntOf(tile->value).value_or(1) != 0)
        return nullptr;
    return &db;
}

// The layout's floating viewports that are on, in the layout's order.
ObjectIdList FloatingViewportsOn()
{
    ObjectIdList floating;
    for (ObjectId id : LayoutViewports())
        if (auto viewport = OpenForRead<Viewport>(id);
            viewport && viewport->Number() != 1 && viewport->IsOn())
            floating.push_back(id);
    return floating;
}

// The floating viewport the user entered on a layout: CVPORT alone cannot tell, as a tab switch
// by CTAB leaves it as it was.
struct EnteredViewport {
    // Number 0 stands for paper space, or for a document where nothing was entered yet.
    std::wstring layout;
    int number = 0;
};

PerDocument<EnteredViewport>& EnteredViewports()
{
    static PerDocument<EnteredViewport> entered;  // main thread only
    return entered;
}

// The current document's drawing works in model space while one of its viewports is entered.
bool WorksInFloatingViewport(const Database& db)
{
    // The query can be asked about any database, but the record belongs to the current document,
    // so every other drawing answers false.
    const Document* doc = DocumentManager::Get().Current();
    return doc != nullptr && &doc->GetDatabase() == &db && !EnteredFloatingViewport().IsNull();
}

void RememberEntered(int number)
{
    // Setting the same function again on each switch is harmless and spares a separate start-up
    // step.
    Database::SetFloatingModelSpaceQuery(&WorksInFloatingViewport);
    if (Document* doc = DocumentManager::Get().Current())
        EnteredViewports().Get(*doc) = {CurrentLayoutName(), number};
}

Status MakeCurrent(ObjectId viewportId)
{
    auto viewport = OpenForRead<Viewport>(viewportId);
    if (!viewport)
        return viewport.status();
    const int number = viewport->Number();
    // CVPORT goes first: if it is refused, the record still describes the space that was active
    // before.
    const Status s = SetVarInt(L"CVPORT", number);
    if (s != Status::Normal && s != Status::Ok)
        return s;
    RememberEntered(number);
    return Status::Ok;
}

}  // namespace

ObjectIdList LayoutViewports()
{
    Database* db = LayoutDrawing();
    if (db == nullptr)
        return {};
    auto space = db->OpenForRead<BlockRecord>(db->PaperSpaceId());
    if (!space)
        return {};
    ObjectIdList paper, floating;
    // Sorts into two lists so that number 1 comes first wherever it stands in the block, with the
    // floating viewports keeping their order.
    for (ObjectId id : space->EntityIds()) {
        auto viewport = OpenForRead<Viewport>(id);
        if (!viewport)
            continue;
        (viewport->Number() == 1 ? paper : floating).push_back(id);
    }
    paper.insert(paper.end(), floating.begin(), floating.end());
    return paper;
}

Status EnterPaperSpace()
{
    if (LayoutDrawing() == nullptr)
        return Status::NotApplicable;
    const Status s = SetVarInt(L"CVPORT", 1);
    // The record is cleared whatever SetVarInt returned, so no viewport counts as entered from
    // here on.
    RememberEntered(0);
    return s == Status::Normal ? Status::Ok : s;
}

Status EnterFloatingModelSpace()
{
    if (LayoutDrawing() == nullptr)
        return Status::NotApplicable;
    const ObjectIdList floating = FloatingViewportsOn();
    const int current = GetVarInt(L"CVPORT");
    for (ObjectId id : floating)
        if (auto viewport = OpenForRead<Viewport>(id); viewport && viewport->Number() == current) {
            // CVPORT already has this number, perhaps carried over from another tab, so only the
            // record needs to be renewed for this layout.
            RememberEntered(current);
            return Status::Ok;
        }
    if (floating.empty())
        return Status::KeyNotFound;
    return MakeCurrent(floating.front());
}

ObjectId EnteredFloatingViewport()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr || LayoutDrawing() == nullptr)
        return {};
    const EnteredViewport& entered = EnteredViewports().Get(*doc);
    const int current = GetVarInt(L"CVPORT");
    // Example: viewport 3 is entered on Layout1, then CTAB moves to Layout2 and CVPORT stays 3.
    // The numbers agree but the layout names do not, so nothing is entered.
    if (entered.number < 2 || entered.number != current ||
        !EqualCaseless(entered.layout, CurrentLayoutName()))
        return {};
    // The viewport may have been erased or turned off since it was entered, so it is looked up
    // again.
    for (ObjectId id : FloatingViewportsOn())
        if (auto viewport = OpenForRead<Viewport>(id); viewport && viewport->Number() == current)
            return id;
    return {};
}

Status EnterViewportAt(const Point3d& paperPoint)
{
    if (LayoutDrawing() == nullptr || GetVarInt(L"CVPORT") > 1)
        return Status::NotApplicable;
    for (ObjectId id : FloatingViewportsOn()) {
        auto viewport = OpenForRead<Viewport>(id);
        auto window = viewport ? viewport->GeomExtents() : Result<Extents3d>(Status::NullId);
        // The point takes the window's own lowest z, so only x and y decide. Where windows
        // overlap, the first in layout order wins.
        if (window && window->Contains(Point3d(paperPoint.x, paperPoint.y, window->Min().z))) {
            // The read access ends here because MakeCurrent opens the same viewport itself.
            viewport.Close();
            return MakeCurrent(id);
        }
    }
    return Status::KeyNotFound;
}

// Expects the boundaries already turned and the viewports not yet: the box read here is the new
// window, while the viewport still holds its old centre, size and twist.
void TurnViewportsWithBoundaries(const ObjectIdList& boundaries, const Point3d& base,
                                 double angleRad)
{
    const Matrix3d turn = Matrix3d::Rotation(angleRad, Vector3d::kZAxis);
    for (ObjectId boundaryId : boundaries) {
        ObjectId space;
        Extents3d box;
        // The boundary is closed again at the end of this block, before any viewport is opened for
        // writing. A viewport in the list is no boundary and is skipped, as is an entity without
        // extents.
        if (auto boundary = OpenForRead<Entity>(boundaryId)) {
            auto extents = boundary->GeomExtents();
            if (!extents || Cast<Viewport>(&*boundary) != nullptr)
                continue;
            space = boundary->OwnerId();
            box = *extents;
        }
        ObjectIdList ids;
        if (auto block = OpenForRead<BlockRecord>(space))
            ids = block->EntityIds();
        for (ObjectId id : ids) {
            auto viewport = OpenForWrite<Viewport>(id);
            if (!viewport || viewport->ClipEntityId() != boundaryId)
                continue;
            // Display coordinates turn with the paper: the model under the boundary stays there.
            const double s = viewport->ViewHeight() / viewport->Height();
            // The old centre is needed for the point under base, so it is read before
            // SetCenterPoint replaces it.
            const Point3d& c = viewport->CenterPoint();
            const Point3d centre((box.Min().x + box.Max().x) / 2, (box.Min().y + box.Max().y) / 2,
                                 c.z);
            // This is the display point that lay under base, turned about the display origin. With
            // s = 2, base (0,0), old centre (10,10), view centre (4,0) and a quarter turn,
            // (-16,-20) becomes (20,-16). The new window centre (-10,10) then adds (-20,20),
            // giving the view centre (0,4), which is the old one turned.
            const Point3d shown = turn * Point3d(viewport->ViewCenter().x + (base.x - c.x) * s,
                                                 viewport->ViewCenter().y + (base.y - c.y) * s, 0);
            (void)viewport->SetViewCenter(Point2d(shown.x + (centre.x - base.x) * s,
                                                  shown.y + (centre.y - base.y) * s));
            (void)viewport->SetCenterPoint(centre);
            // A flat box would make a window without width or height, so the old size stays. The
            // view height is set after the height because it is computed from the new one: at s =
            // 2, a window growing from 10 to 20 high goes from view height 20 to 40, and the scale
            // holds.
            if (box.Max().x > box.Min().x && box.Max().y > box.Min().y) {
                (void)viewport->SetWidth(box.Max().x - box.Min().x);
                (void)viewport->SetHeight(box.Max().y - box.Min().y);
                (void)viewport->SetViewHeight(s * viewport->Height());
            }
            (void)viewport->SetTwistRad(viewport->TwistRad() + angleRad);
        }
    }
}

Status ZoomViewportToExtents(ObjectId viewportId)
{
    auto viewport = OpenForWrite<Viewport>(viewportId);
    if (!viewport)
        return viewport.status();
    Database* db = viewport->GetDatabase();
    if (db == nullptr)
        return Status::NullId;
    // Entities name their layer by text, so the frozen layers are collected as upper-case names to
    // compare without regard to case.
    std::set<std::wstring> hidden;
    if (auto table = db->OpenForRead<LayerTable>(db->LayerTableId()))
        for (ObjectId id : table->Records())
            if (auto layer = db->OpenForRead<LayerRecord>(id);
                layer && (layer->IsFrozen() || viewport->IsLayerFrozen(id)))
                hidden.insert(ToUpperWide(layer->Name()));
    // The ids are copied out so that the model-space block is closed before its entities are
    // opened.
    ObjectIdList ids;
    if (auto model = db->OpenForRead<BlockRecord>(db->ModelSpaceId()))
        ids = model->EntityIds();
    // Display coordinates: the model turned by the twist, as WorldToDisplay turns it.
    const Matrix3d toDisplay = Matrix3d::Rotation(viewport->TwistRad(), Vector3d::kZAxis);
    Extents3d shown;
    for (ObjectId id : ids) {
        auto entity = db->OpenForRead<Entity>(id);
        if (!entity || hidden.count(ToUpperWide(entity->Layer())) != 0)
            continue;
        // Entities without extents are left out. The box is turned, not the geometry, so at a
        // slanted twist the fit can be looser than the entities need.
        if (auto extents = entity->GeomExtents()) {
            Extents3d turned = *extents;
            turned.TransformBy(toDisplay);
            shown.AddExtents(turned);
        }
    }
    // Nothing visible was found, and the view has not been changed yet.
    if (!shown.IsValid())
        return Status::KeyNotFound;
    const double width = shown.Max().x - shown.Min().x;
    const double height = shown.Max().y - shown.Min().y;
    // The width is converted to the height it needs at the window's proportions, and the larger
    // demand wins. Contents 200 by 50 in a window 100 by 80 need max(50, 160) = 160.
    const double viewHeight = std::max(height, width * viewport->Height() / viewport->Width());
    // The extents were turned about the world origin, so the target must lie there for the view
    // centre to mean the same point.
    if (Status s = viewport->SetViewTarget(Point3d::kOrigin); s != Status::Ok)
        return s;
    if (Status s = viewport->SetViewCenter(
            Point2d((shown.Min().x + shown.Max().x) / 2, (shown.Min().y + shown.Max().y) / 2));
        s != Status::Ok)
        return s;
    // Contents without size, such as a single point, give 0; the view is then only centred and
    // keeps its height.
    return viewHeight > 0.0 ? viewport->SetViewHeight(viewHeight) : Status::Ok;
}

}  // namespace host
