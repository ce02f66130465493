/*
 * Gives the equipment of a conversion its bodies, taking the pieces from the shared conversion
 * lists. A model block named after the piece's handle is preferred; a box extruded from the plan
 * extents is the fallback. Models are requested before the pieces are walked, because the walk
 * finds them by their blocks in the drawing. A piece with a model goes to the caller's list of
 * replaced objects, while a boxed one stays as a lifted symbol and joins the model's objects.
 */
#include "AddIn/KXIsoPipe/convert/equipment.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/shared/hidden_marks.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/plugin.h"

#include <cmath>

namespace kxisopipe {

namespace {

// In drawing units; outline ends no farther apart than this count as one point.
constexpr double kPointTolerance = 0.05;

using RealTimeFn = bool (*)();
using SetRealTimeFn = void (*)(bool);

// Asks the main plug-in for the 3D models of the equipment, the 3D view drawing them at once.
void RequestModels(const host::ObjectIdList& equipment)
{
    const auto draw = kxaddin::MainExportAs<kxaddin::exports::Draw3DsFn>(L"KxAddInDraw3Ds");
    if (draw == nullptr)
        return;
    // The 3D view is optional: when it is not found, both switch functions stay null and the
    // request still goes out.
    const host::ModuleHandle view = host::FindPlugIn(L"Kx3dView.arx");
    const auto realTime =
        view ? reinterpret_cast<RealTimeFn>(host::FindExport(view, "kx3DRealTime")) : nullptr;
    const auto setRealTime =
        view ? reinterpret_cast<SetRealTimeFn>(host::FindExport(view, "setkx3DRealTime")) : nullptr;
    // The switch is read before it is changed so that it can be given back. If only the setter
    // exists, the old state counts as off and the switch ends up off.
    const bool was = realTime != nullptr && realTime();
    if (setRealTime != nullptr)
        setRealTime(true);
    host::ObjectIdList copy = equipment;  // the main plug-in consumes it
    draw(&copy, 0, 1);
    if (setRealTime != nullptr)
        setRealTime(was);
}

// The model block of the piece when it stands in the drawing: made anonymous, its layer on.
bool UseModel(host::ObjectId piece)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::ObjectId block;
    if (auto table = db->OpenForRead<host::BlockTable>(db->BlockTableId()))
        if (auto found = table->GetId(L"_KX_3D" + IdHandleText(piece)))
            block = found.ValueOr(host::ObjectId{});
    // Without a block of that name the caller falls back to the box.
    if (block.IsNull())
        return false;
    host::ObjectIdList references;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        references = record->BlockReferenceIds();
    // A definition that no reference uses shows nothing in the drawing, so it does not count as a
    // model.
    if (references.empty())
        return false;
    host::ObjectId layer;
    // The first reference decides which layer is switched on; the others are not looked at.
    if (auto first = host::OpenForRead<host::Entity>(references.front()))
        layer = first->LayerId();
    // Anonymous, it no longer follows the plan object.
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->SetName(L"*U");
    if (auto record = host::OpenForWrite<host::LayerRecord>(layer))
        (void)record->SetOff(false);
    return true;
}

void MakeBox(host::ObjectId piece)
{
    CAttributeData attributes;
    // Both values are read as whole numbers, so a fraction in the attribute's text does not reach
    // the body.
    const double mount = host::WtoI(attributes.GetValueAttID(piece, L"S401"));
    const double height = host::WtoI(attributes.GetValueAttID(piece, L"SSH0"));
    host::Extents3d box;
    (void)KxComn_getBlockRefGeomExtents(piece, box, host::Matrix3d::Identity(), 0);
    const host::Point3d low = box.Min();
    const host::Point3d high = box.Max();
    // Counter-clockwise, so that the region faces up and the body rises from the mount.
    std::vector<host::Point3d> outline = {{low.x, low.y, mount},
                                          {high.x, low.y, mount},
                                          {high.x, high.y, mount},
                                          {low.x, high.y, mount}};
    // The gap between the last and first corner is the outline's depth in y. At a depth of 500 the
    // first point is repeated and the chain has five points; at 0.03 it stays at four.
    if ((outline.back() - outline.front()).Length() > kPointTolerance)
        outline.push_back(outline.front());
    // With mount 1000 and height 500 the body reaches from 1000 to 1500. If the region, the
    // extrusion or the adding fails, there is no body, but the piece is still lifted and listed
    // below.
    if (const auto region = MakeRegionFromPolygon(outline))
        if (auto solid = ExtrudeRegion(*region, height))
            if (KxComn_addEntity(solid.get(), nullptr) == 0)
                (void)solid.release();  // the drawing has it
    // The extents are taken before this lift, and only their x and y go into the outline; its z
    // comes from the mount.
    MoveEntityZ(piece, mount);
    DropHiddenMarks(piece);
    Conversion().isoObjIds.push_back(piece);
}

}  // namespace

std::optional<host::SolidRegion> MakeRegionFromPolygon(const std::vector<host::Point3d>& points)
{
    auto region = host::SolidRegion::FromClosedChain(points);
    if (!region)
        return std::nullopt;
    // The region is moved out of the result, not copied.
    return std::move(*region);
}

std::unique_ptr<host::Solid3d> ExtrudeRegion(const host::SolidRegion& region, double height)
{
    auto model = host::SolidModel::Extrude(region, height, 0.0);
    if (!model)
        return nullptr;
    return std::make_unique<host::Solid3d>(std::move(*model));
}

void MakeEquipment3D(host::ObjectIdList& replaced)
{
    // Working on a copy keeps the loop steady even if the shared lists change while the models are
    // made.
    const host::ObjectIdList equipment = Conversion().equipIds;
    if (equipment.empty())
        return;
    // The comma belongs to the word: "ISO,KK3D" asks for models, "KK3D" alone does not. Without
    // the word no models are requested, but blocks already in the drawing are still used below.
    if (HasIsoWord(L",KK3D"))
        RequestModels(equipment);
    for (host::ObjectId piece : equipment) {
        if (UseModel(piece)) {
            replaced.push_back(piece);
            continue;
        }
        MakeBox(piece);
    }
}

}  // namespace kxisopipe
