/*
 * Draws and erases the marks beside a pit, working from the pit's extents on each call. Drawing
 * erases first, then reads the number and the frame back from the pit's attributes, so a caller
 * must have written these before. Erasing finds marks by entity type, layer and place only; what
 * AppendMark sets and where the mark is centred must therefore keep matching the filter and the
 * box used there.
 */
#include "AddIn/KxBox/numbering/number_marks.h"

#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <memory>
#include <optional>
#include <string>

namespace kxbox {

namespace {

// The call's result is ignored; the validity of the extents decides, and both callers do nothing
// more without them.
std::optional<host::Extents3d> PitExtents(host::ObjectId pit)
{
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(pit, extents, host::Matrix3d::Identity(), 0);
    if (!extents.IsValid())
        return std::nullopt;
    return extents;
}

// Puts the mark entity on the mark layer in colour 7 and hands it to the drawing.
void AppendMark(std::unique_ptr<host::Entity> entity)
{
    (void)ApiComn_SetLayer(entity.get(), kNumberLayer);
    (void)ApiComn_SetColor(entity.get(), 7);
    (void)ApiComn_SetLineType(entity.get(), L"CONTINUOUS");
    // When the drawing refuses the entity it is not released, and the unique_ptr deletes it on
    // return.
    host::ObjectId id;
    if (RuleComn_addEntity(entity.get(), &id) == 0)
        (void)entity.release();  // the drawing owns it now
}

}  // namespace

void KxBox_EraseNumberMarks(host::ObjectId pit)
{
    const auto extents = PitExtents(pit);
    if (!extents)
        return;
    // For a pit from (-300, -300) to (300, 300) the far corner is 2 * 300 + 300 = 900 each way, so
    // the box spans the pit and an equal length beyond it to the right and above.
    const host::Point3d& min = extents->Min();
    const host::Point3d& max = extents->Max();
    // The first corner to the right: a crossing box, taking what reaches into it.
    const host::Point3d far{2 * max.x - min.x, 2 * max.y - min.y, 2 * max.z - min.z};
    // Group code 0 is the entity type and 8 the layer; both must match, so the pit itself and
    // other drawing content inside the box stay. A new kind of mark entity has to be added to this
    // list, or old ones would pile up.
    const host::CodedList filter{{0, std::wstring(L"TEXT,CIRCLE,LWPOLYLINE")},
                                 {8, std::wstring(kNumberLayer)}};
    auto selected = host::SelectionSet::Select(L"_B", &filter, &far, &min);
    if (!selected)
        return;
    // An entity that cannot be opened for writing is passed over and the rest are still erased.
    for (const host::ObjectId id : selected->Ids())
        if (auto entity = host::OpenForWrite(id))
            (void)entity->Erase();
}

void KxBox_DrawNumberMark(host::ObjectId pit, double textHeightMm, double widthFactor)
{
    KxBox_EraseNumberMarks(pit);
    CAttributeData attributes;
    const std::wstring number = attributes.GetValueAttID(pit, L"S001");
    const std::wstring frame = attributes.GetValueAttID(pit, L"SM10");
    const auto extents = PitExtents(pit);
    if (!extents)
        return;
    const double scale = KxComn_GetGlobalScale();
    // With a global scale of 100, a height of 2 and a width factor of 1 the text is 200 high and
    // the radius is 240. A width factor of 1.5 leaves the text height alone and makes the radius
    // 360.
    const double radius = scale * textHeightMm * widthFactor * 1.2;
    const host::Point3d& max = extents->Max();
    // Raised by the radius so that the frame's lowest point rests on the pit's upper right corner:
    // with that corner at (300, 300) and radius 240 the centre is (300, 540).
    const host::Point3d centre{max.x, max.y + radius, max.z};
    if (frame == L"1") {
        auto circle = std::make_unique<host::Circle>(centre, host::Vector3d{0, 0, 1}, radius);
        (void)circle->SetLineWeight(host::LineWeight::W000);
        AppendMark(std::move(circle));
    } else {
        auto diamond = std::make_unique<host::Polyline>();
        // Lowest, left, top and right point in turn; closing the polyline adds the fourth side.
        const host::Point2d corners[] = {{centre.x, centre.y - radius},
                                         {centre.x - radius, centre.y},
                                         {centre.x, centre.y + radius},
                                         {centre.x + radius, centre.y}};
        for (int i = 0; i < 4; ++i)
            (void)diamond->AddVertexAt(i, corners[i]);
        (void)diamond->SetClosed(true);
        AppendMark(std::move(diamond));
    }
    // Centred and middle text is placed by its alignment point, so the centre has to be set there
    // as well as in the constructor.
    auto text = std::make_unique<host::Text>(centre, number, scale * textHeightMm);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetAlignmentPoint(centre);
    (void)text->SetLineWeight(host::LineWeight::W000);
    (void)text->SetWidthFactor(widthFactor);
    AppendMark(std::move(text));
}

}  // namespace kxbox
