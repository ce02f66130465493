/*
 * Builds the template pieces of the 3D preview and draws them without adding them to the drawing.
 * A piece is a block reference whose X scale is its length and whose Y and Z scales are its
 * section, so the template must be a unit piece along X. The builders dress, scale and turn it and
 * pass ownership to the caller, who hands it to one of the draw functions. Layer, linetype and
 * join colour come from the companion's step3d state.
 */
#include "AddIn/KXDrag3D/companion/preview_pieces.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/files.h"

#include "host/db/entities/block_reference.h"
#include "host/db/world_draw.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace kxdrag3d {

PieceSection SectionOf(const PaletteRefs& palette)
{
    PieceSection section;
    section.first = ApiComn_atof(palette.size.c_str());
    // The size serves both directions until a positive second number replaces it: 200 alone gives
    // 200 by 200, 200 with 100 gives 200 by 100.
    section.second = section.first;
    if (!palette.second.empty() && ApiComn_atof(palette.second.c_str()) > 0.0)
        section.second = ApiComn_atof(palette.second.c_str());
    return section;
}

void DressPreviewEntity(host::Entity& entity, const CKxDrag3D& companion, std::optional<int> colour)
{
    // The defaults go first, since they would overwrite a colour, layer or linetype set earlier.
    entity.SetDatabaseDefaults();
    if (colour)
        (void)entity.SetColorIndex(*colour);
    if (!companion.step3d.layerName.empty())
        (void)entity.SetLayer(companion.step3d.layerName);
    if (!companion.step3d.linetype.empty())
        (void)entity.SetLinetype(companion.step3d.linetype);
}

std::optional<int> JoinColourOf(const CKxDrag3D& companion)
{
    // A join colour of 0 means none is set.
    const int colour = companion.step3d.joinColour;
    return colour != 0 ? std::optional<int>(colour) : std::nullopt;
}

void DrawIntoPreview(const dragdata& data, const host::Entity& entity)
{
    // Only one context is used, so a preview that has both gets the entity once.
    if (data.worldDraw != nullptr)
        (void)data.worldDraw->Geometry().Draw(entity);
    else if (data.viewportDraw != nullptr)
        (void)data.viewportDraw->Geometry().Draw(entity);
}

void DrawIntoBothContexts(const dragdata& data, const host::Entity& entity)
{
    if (data.worldDraw != nullptr)
        (void)data.worldDraw->Geometry().Draw(entity);
    if (data.viewportDraw != nullptr)
        (void)data.viewportDraw->Geometry().Draw(entity);
}

std::unique_ptr<host::BlockReference> HorizontalPiece(const CKxDrag3D& companion,
                                                      host::ObjectId templ,
                                                      const host::Point3d& from,
                                                      const host::Point3d& toward, double length,
                                                      const PieceSection& section)
{
    // Only the plan direction counts: toward sets the angle, not the length, and a height
    // difference doesn't tilt the piece.
    auto piece = std::make_unique<host::BlockReference>(from, templ);
    DressPreviewEntity(*piece, companion, JoinColourOf(companion));
    (void)piece->SetScaleFactors(host::Scale3d(length, section.first, section.second));
    (void)piece->SetRotationRad(std::atan2(toward.y - from.y, toward.x - from.x));
    return piece;
}

std::unique_ptr<host::BlockReference> UprightPiece(const CKxDrag3D& companion, host::ObjectId templ,
                                                   const host::Point3d& at, double z1, double z2,
                                                   double length, const PieceSection& section,
                                                   double turnRad)
{
    const host::Point3d base(at.x, at.y, z1);
    auto piece = std::make_unique<host::BlockReference>(base, templ);
    DressPreviewEntity(*piece, companion, JoinColourOf(companion));
    (void)piece->SetScaleFactors(host::Scale3d(length, section.first, section.second));
    // This turn must come while the piece still lies along X. After the quarter turn its length
    // runs along Z, and a rotation about X would tip it over.
    if (turnRad != 0.0)
        (void)piece->TransformBy(host::Matrix3d::Rotation(turnRad, host::Vector3d(1, 0, 0), base));
    // A negative quarter turn about Y takes +X to +Z, so 2500 to 3000 stands up from the base at
    // 2500; otherwise the piece hangs down from z1.
    const double quarter = std::numbers::pi / 2.0;
    (void)piece->TransformBy(
        host::Matrix3d::Rotation(z2 > z1 ? -quarter : quarter, host::Vector3d(0, 1, 0), base));
    return piece;
}

}  // namespace kxdrag3d
