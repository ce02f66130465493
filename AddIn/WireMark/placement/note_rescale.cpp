/*
 * Brings notes already placed in route blocks to the present scale. RescaleSizeTexts and
 * RescaleMarks each hand Rescale a mode and a rule that turns an entity's index record into the
 * scale it should have. Rescale walks the blocks' entities, scales those whose recorded scale
 * differs and writes the new scale and insertion point back, so that the next run starts from what
 * is now drawn. Entities without the record AppendToRoute writes are passed over.
 */
#include "AddIn/WireMark/placement/note_rescale.h"

#include "AddIn/WireMark/placement/draw_josu.h"
#include "AddIn/WireMark/placement/mark_helpers.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace wiremark {

namespace {

constexpr wchar_t kRescaledIndexApp[] = L"KX_JOSU_INDEX";

struct PlacedIndex {
    host::CodedList values;  // number, mode, a, b, c as texts, then the point
    int mode = 0;
    double a = 0, b = 0, c = 0;
    host::Point3d at{};  // insertion point in the piece's block
};

// A record of fewer than six elements counts as none; an element that holds no text is read as an
// empty one.
std::optional<PlacedIndex> ReadIndex(const host::Entity& entity)
{
    std::optional<host::CodedList> values = hostutil::XDataValues(entity, kRescaledIndexApp);
    if (!values || values->size() < 6)
        return std::nullopt;
    PlacedIndex index{.values = *values};
    const auto text = [&](std::size_t i) { return host::TextOf((*values)[i].value).value_or(L""); };
    index.mode = host::WtoI(text(1));
    index.a = host::WtoF(text(2));
    index.b = host::WtoF(text(3));
    index.c = host::WtoF(text(4));
    index.at = host::PointOf((*values)[5].value).value_or(host::Point3d());
    return index;
}

host::ObjectIdList BlockMembers(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return block ? block->EntityIds() : host::ObjectIdList{};
}

// Scales every note entity of the mode by what want() says from its index, keeping the new
// scale in element 3.
template <class Want>
int Rescale(const host::ObjectIdList& pieces, int mode, Want want)
{
    int changed = 0;
    for (const host::ObjectId piece : pieces) {
        bool pieceChanged = false;
        for (const host::ObjectId member : BlockMembers(piece)) {
            auto entity = host::OpenForWrite<host::Entity>(member);
            if (!entity)
                continue;
            const std::optional<PlacedIndex> index = ReadIndex(*entity);
            // The recorded scale b is the divisor of the scaling factor below, so 0 or less is
            // passed over.
            if (!index || index->mode != mode || index->b <= 0)
                continue;
            const double newScale = want(*index);
            if (newScale <= 0 || std::abs(newScale - index->b) < 1e-12)
                continue;
            // A mark grows about its insertion point; a size text about the foot on the route
            // line, so that its clearance grows with it.
            host::Point3d centre = index->at;
            host::Point3d newAt = index->at;
            if (const auto* text = host::Cast<host::Text>(entity.get());
                text != nullptr && mode == kSizeTextMode) {
                // A text at (100, 53) with angle 0, c 3 and b 1 has its foot at (100, 50). At the
                // new scale 2 it ends at (100, 56), twice as large and twice as far from the line.
                const double up = text->RotationRad() + std::numbers::pi / 2;
                centre = MovedAlong(index->at, up, -index->c * index->b);
                newAt = MovedAlong(centre, up, index->c * newScale);
            }
            (void)entity->TransformBy(host::Matrix3d::Scaling(newScale / index->b, centre));
            // The record goes back whole with just the scale and the point replaced. The entity is
            // closed before that, since the record is written through its id.
            host::CodedList values = index->values;
            values[3].value = host::Format(L"%g", newScale);
            values[5].value = newAt;
            entity.Close();
            (void)hostutil::WriteXDataValues(member, kRescaledIndexApp, values);
            ++changed;
            pieceChanged = true;
        }
        if (pieceChanged)
            (void)hostutil::RefreshGraphics(piece);
    }
    if (changed > 0)
        host::UpdateDisplay();
    return changed;
}

}  // namespace

int RescaleSizeTexts(const host::ObjectIdList& pieces)
{
    // Size texts record the global scale itself as b, so the rule needs nothing from the index.
    const double globalScale = KxComn_GetGlobalScale();
    return Rescale(pieces, kSizeTextMode, [&](const PlacedIndex&) { return globalScale; });
}

int RescaleMarks(const host::ObjectIdList& pieces)
{
    // Without a usable drawing scale, 100 leaves the wire-count scale as it is. With a 1.5 and a
    // drawing scale of 200 the rule asks for 3, so a mark recorded at 1.5 doubles.
    double scale = 0;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 100.0;
    return Rescale(pieces, kMarkMode,
                   [&](const PlacedIndex& index) { return index.a * scale / 100.0; });
}

}  // namespace wiremark
