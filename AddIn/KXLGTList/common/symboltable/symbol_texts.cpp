/*
 * Works in two passes over a picture's block. The first sets turned texts to rotation 0, remembers
 * them and joins the extents of the other entities; the second compares each remembered text with
 * those extents and puts the overlapping ones on a corner. The block record is closed between the
 * passes, and the texts are opened again by id.
 */
#include "AddIn/KXLGTList/common/symboltable/symbol_texts.h"

#include "AddIn/KXLGTList/common/symboltable/symbol_picture.h"

#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <optional>
#include <vector>

namespace symboltable {

namespace {

// Extents grown by 1 on every side, truncated toward zero to whole units.
struct WholeRect {
    long left, bottom, right, top;
};

// A minimum of 0.5 becomes -0.5 and truncates to 0; a maximum of 10.5 becomes 11.5 and truncates
// to 11.
WholeRect Grown(const host::Extents3d& e)
{
    return {static_cast<long>(e.Min().x - 1), static_cast<long>(e.Min().y - 1),
            static_cast<long>(e.Max().x + 1), static_cast<long>(e.Max().y + 1)};
}

bool Inside(const WholeRect& r, const WholeRect& outer)
{
    return r.left >= outer.left && r.right <= outer.right && r.bottom >= outer.bottom &&
           r.top <= outer.top;
}

// Shared edges count as overlap: a right edge of 10 against a left edge of 10 passes.
bool Overlap(const WholeRect& a, const WholeRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace

void StraightenSymbolTexts(host::ObjectId block, double angleDeg)
{
    const double reference = ReferenceAngleRad(angleDeg);
    std::vector<host::ObjectId> texts;
    std::optional<host::Extents3d> graphics;
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        if (!record)
            return;
        for (host::ObjectId id : record->EntityIds()) {
            if (auto text = host::OpenForWrite<host::Text>(id)) {
                // A text already at the reference angle is neither turned nor collected, so it is
                // not moved later either.
                if (std::abs(text->RotationRad() - reference) > 1e-9) {
                    (void)text->SetRotationRad(0);
                    texts.push_back(id);
                }
                continue;
            }
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            if (const host::Result<host::Extents3d> box = entity->GeomExtents()) {
                if (graphics)
                    graphics->AddExtents(*box);
                else
                    graphics = *box;
            }
        }
    }
    // Without graphics there are no corners to move to; the texts keep the rotation 0 just set.
    if (!graphics)
        return;
    const WholeRect g = Grown(*graphics);
    const host::Matrix3d turn = host::Matrix3d::Rotation(reference, {0, 0, 1}, {0, 0, 0});
    int moved = 0;
    for (host::ObjectId id : texts) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            continue;
        const host::Result<host::Extents3d> box = text->GeomExtents();
        if (!box)
            continue;
        const WholeRect t = Grown(*box);
        if (Inside(t, g) || !Overlap(t, g))
            continue;
        host::Point3d corner;
        host::TextHorzMode horizontal = host::TextHorzMode::Left;
        host::TextVertMode vertical = host::TextVertMode::Bottom;
        // moved counts only texts that get a new place, so one left where it is uses up no corner.
        switch (moved++) {
            case 0:
                corner = {double(g.left), double(g.bottom), 0};
                vertical = host::TextVertMode::Top;
                break;
            case 1:
                corner = {double(g.right), double(g.bottom), 0};
                break;
            case 2:
                corner = {double(g.left), double(g.top), 0};
                break;
            default:
                corner = {double(g.left), double(g.bottom), 0};
                horizontal = host::TextHorzMode::Right;
                break;
        }
        // The corner is turned about the block's origin: at a reference of 90 degrees (11, -1)
        // becomes (1, 11).
        corner = turn * corner;
        (void)text->SetHorizontalMode(horizontal);
        (void)text->SetVerticalMode(vertical);
        (void)text->SetPosition(corner);
        (void)text->SetAlignmentPoint(corner);
    }
}

}  // namespace symboltable
