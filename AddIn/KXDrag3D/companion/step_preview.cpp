/*
 * Draws the captured 3D blocks at the cursor from temporary block references. DrawCapturedBlocks
 * takes position, colour and rotation from the dragged piece, then splits by palette row:
 * equipment stands at the palette's height, while a part's height depends on what is under the
 * cursor. It relies on the step sets having been filled beforehand and leaves them unchanged.
 */
#include "AddIn/KXDrag3D/companion/step_preview.h"

#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/db/entities/block_reference.h"
#include "host/db/world_draw.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <memory>

namespace kxdrag3d {
namespace step_preview {

constexpr int kSegmentKind = 1;
constexpr int kRiserSymbolKind = 7;
constexpr int kNoPieceColour = 1;

bool IsEquipmentRow(int row)
{
    return row == 10 || row == 11;
}

// World drawing takes precedence; with neither context set, nothing is drawn.
void Draw(const dragdata& data, const host::Entity& entity)
{
    if (data.worldDraw != nullptr)
        (void)data.worldDraw->Geometry().Draw(entity);
    else if (data.viewportDraw != nullptr)
        (void)data.viewportDraw->Geometry().Draw(entity);
}

// Where the dragged part stands: the drag's first block piece, else the record's point.
struct Placement {
    host::Point3d position;
    int colour = kNoPieceColour;
    double rotation = 0.0;
};

Placement PlacementOf(const dragdata& data)
{
    // Used as it stands when the drag holds no block reference: the cursor point, colour 1 and no
    // rotation.
    Placement placement{data.point, kNoPieceColour, 0.0};
    for (const host::Entity* entity : data.entities)
        if (const auto* piece = host::Cast<host::BlockReference>(entity)) {
            placement = {piece->Position(), piece->ColorIndex(), piece->RotationRad()};
            break;
        }
    return placement;
}

}  // namespace step_preview

void DrawCapturedBlocks(CKxDrag3D& companion, dragdata& data)
{
    using namespace step_preview;
    const StepSets& sets = companion.step3d.sets;
    if (sets.Empty())
        return;
    const PaletteRefs& palette = companion.Palette();
    const Placement at = PlacementOf(data);
    if (IsEquipmentRow(companion.Row())) {
        // Returning here also leaves ELEVATION untouched while a placement is pending.
        if (palette.placementPending)
            return;
        (void)host::SetVarReal(L"ELEVATION", palette.height);
        for (const host::ObjectId definition : sets.definitions) {
            host::BlockReference block(host::Point3d(at.position.x, at.position.y, palette.height),
                                       definition);
            (void)block.SetRotationRad(at.rotation);
            (void)block.SetColorIndex(at.colour);
            Draw(data, block);
        }
        return;
    }
    // With nothing picked, -1 matches neither route kind, so the captured references are used at
    // the current elevation.
    const int pickedKind =
        data.locate.id.IsNull() ? -1 : KxComn_GetRootType(data.locate.id, nullptr);
    const bool onRoute = pickedKind == kSegmentKind || pickedKind == kRiserSymbolKind;
    // Over a kind 7 piece the palette's height wins, unless the edit box flag is 1; every other
    // case, kind 1 included, reads ELEVATION.
    const double height = pickedKind == kRiserSymbolKind && companion.EditBoxFlag() != 1
                              ? palette.height
                              : host::GetVarReal(L"ELEVATION");
    const host::Point3d position(at.position.x, at.position.y, height);
    // The rotation axis passes through the insertion point, so a new reference turns in place
    // instead of swinging around the drawing's origin.
    const host::Matrix3d turn =
        host::Matrix3d::Rotation(at.rotation, host::Vector3d(0, 0, 1), position);
    for (std::size_t i = 0; i < sets.definitions.size(); ++i) {
        const host::BlockReference* copy = sets.references[i].get();
        std::unique_ptr<host::BlockReference> block;
        // On a route, or where no copy was kept, a plain reference is built from the definition
        // alone. Otherwise the captured reference is cloned, which keeps its other properties and
        // leaves the stored copy unaltered for the next preview.
        if (onRoute || copy == nullptr) {
            block = std::make_unique<host::BlockReference>(position, sets.definitions[i]);
            (void)block->TransformBy(turn);
        } else {
            block.reset(static_cast<host::BlockReference*>(copy->Clone().release()));
            (void)block->SetRotationRad(at.rotation);
            (void)block->SetPosition(position);
        }
        (void)block->SetColorIndex(at.colour);
        Draw(data, *block);
    }
}

}  // namespace kxdrag3d
