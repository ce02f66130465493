// Drawing a straight rack piece into its route-mark block.
#include "tarvo/rack/rack_piece_block.h"

#include "ductform/gen/generators.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_utilities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// Draws a straight rack piece by reusing the lines and points already in its block definition and
// writing a rung pattern beside them. Both entry points only fill a PieceCall; DrawPiece checks
// it, sorts the definition's entities into a skeleton, has the pattern written, and then places
// side lines and points. Coordinates inside the block are relative to the axis start, where the
// reference itself is put. The beam style and the section line limit are shared engine state: the
// first selects the generator, the second is raised during a redraw and put back.
constexpr std::uint32_t kPlanView = 1;
// The least number of lines DrawPiece accepts: two for a redraw in a linked section, three in
// every other case.
constexpr std::size_t kPieceSectionLines = 2;
constexpr std::size_t kSkeletonLines = 3;
constexpr std::size_t kSkeletonPoints = 2;
constexpr std::size_t kSectionSkeletonLines = 4;

// The skeleton entities of the definition, in record order.
struct PieceSkeleton {
    // Position carries meaning: entries 0 and 1 are the side lines at plus and minus half the
    // width, so the record order must be kept.
    std::vector<host::ObjectId> lines;
    std::vector<host::ObjectId> beyondSection;  // lines after the fourth, dropped in a section
    // Entry 0 marks the axis start and entry 1 the axis end.
    std::vector<host::ObjectId> connections;
    // Points on any layer but the connection layer; entry 0 takes the length start and entry 1 the
    // length end.
    std::vector<host::ObjectId> others;
};

PieceSkeleton CollectSkeleton(const host::BlockRecord& block, bool section)
{
    PieceSkeleton skeleton;
    for (const host::ObjectId id : block.EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (entity->IsKindOf(host::Line::Type())) {
            // With six lines in a section, four are kept and the last two go to beyondSection;
            // outside a section all six are kept.
            if (section && skeleton.lines.size() >= kSectionSkeletonLines)
                skeleton.beyondSection.push_back(id);
            else
                skeleton.lines.push_back(id);
        } else if (entity->IsKindOf(host::PointEntity::Type())) {
            if (host::EqualCaseless(entity->Layer(), KXCONECT_LAYER))
                skeleton.connections.push_back(id);
            else
                skeleton.others.push_back(id);
        }
    }
    return skeleton;
}

// Entities on these layers keep their own colour, line weight and linetype when WritePattern sets
// the others to ByBlock.
bool IsOwnLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXCONECT_LAYER) || host::EqualCaseless(layer, KXHIDE_LAYER) ||
           host::EqualCaseless(layer, KXLENGTH_LAYER);
}

// Colour index 0 is the ByBlock colour, so with these settings the entity takes its look from the
// block reference.
void ToByBlock(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
    (void)entity.SetColorIndex(0);
    (void)entity.SetLinetype(L"ByBlock");
}

// Layer "0" is the fallback when there is no working database or its current layer cannot be
// opened.
std::wstring CurrentLayerName()
{
    if (host::Database* db = host::WorkingDatabase())
        if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
            return layer->Name();
    return L"0";
}

void MovePoint(host::ObjectId id, const host::Point3d& to)
{
    if (auto point = host::OpenForWrite<host::PointEntity>(id))
        (void)point->SetPosition(to);
}

// This only shifts and does not turn: for an axis from (100, 50) to (400, 50) the end becomes
// (300, 0) in the block.
host::Point3d Relative(const host::Point3d& p, const host::Point3d& base)
{
    return host::Point3d{p.x - base.x, p.y - base.y, p.z - base.z};
}

// The pointers are borrowed for the duration of one call. Fields that an entry point does not set
// keep these defaults, such as third 0 for a new piece.
struct PieceCall {
    bool redraw = false;
    const host::Line* axis = nullptr;
    host::Point3d lengthStart, lengthEnd;
    host::Entity* reference = nullptr;
    double width = 0.0;
    bool useLayer = false;
    std::wstring layer;
    int colour = 0;
    double third = 0.0;
};

// The pattern of the current beam representation, turned to the axis and written in.
void WritePattern(host::BlockRecord& block, const PieceCall& call)
{
    const host::Point3d start = call.axis->Start();
    const host::Point3d end = call.axis->End();
    // The length is measured in space but the angle below in plan: an axis running 300 in x and
    // 400 in z gives length 500 and angle 0.
    const std::array<double, 3> record{call.width,
                                       std::hypot(end.x - start.x, end.y - start.y, end.z - start.z),
                                       call.third};
    RackGroupList list;
    const auto generator = RackStraightPieceStyle != 0 ? LRDF1 : LRDF0;
    // A failing generator or a missing group only skips the pattern; DrawPiece still places the
    // side lines and points and returns 0.
    if (generator(kPlanView, record.data(), list.Out()) != 0 || list.Get() == nullptr)
        return;
    const double angle = std::atan2(end.y - start.y, end.x - start.x) * 180.0 / std::numbers::pi;
    // Turning about the origin is right because the axis start is the block's origin. The
    // direction thus lies in the definition, and the reference needs no rotation for it.
    RackCore_RotateGroup(list.Get(), host::Point3d{}, angle);
    std::vector<host::Point3d> points;
    if (call.redraw) {
        // The limit is a shared setting, so its old value is restored straight after the write; a
        // return added in between would leave it raised for later drawings.
        const bool was = RackSectionLineLimit;
        RackSectionLineLimit = true;
        (void)RackCore_WriteGroupToBlock(block, list.Get(), points);
        RackSectionLineLimit = was;
    } else {
        (void)RackCore_WriteGroupToNewBlock(block, list.Get(), points, call.useLayer, call.layer,
                                            call.colour);
    }
    // This passes over the whole definition, so entities that were there before the pattern are
    // set to ByBlock too.
    for (const host::ObjectId id : block.EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id); entity && !IsOwnLayer(entity->Layer()))
            ToByBlock(*entity);
}

// Moves the side lines to the piece's layer (the given one, else the current one) and gives
// that layer back.
std::wstring PlaceSideLines(const PieceSkeleton& skeleton, const PieceCall& call)
{
    const host::Point3d start = call.axis->Start();
    const host::Point3d end = call.axis->End();
    const std::wstring layer = call.useLayer ? call.layer : CurrentLayerName();
    // The layer has to exist before a line can be put on it.
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, layer);
    // A width of 300 gives offsets of 150 and -150, one line on each side of the axis.
    const double offsets[2] = {call.width / 2.0, -call.width / 2.0};
    for (std::size_t i = 0; i < 2 && i < skeleton.lines.size(); ++i) {
        auto line = host::OpenForWrite<host::Line>(skeleton.lines[i]);
        if (!line)
            continue;
        host::Point3d s, t;
        RackCore_OffsetSegment(start, end, offsets[i], 90.0, s, t);
        (void)line->SetStart(s);
        (void)line->SetEnd(t);
        (void)line->SetLayer(layer);
        ToByBlock(*line);
    }
    return layer;
}

int DrawPiece(const PieceCall& call)
{
    // The cast gives null both for a null reference and for an entity of another type, so one test
    // covers both.
    auto* reference = dynamic_cast<host::BlockReference*>(call.reference);
    if (call.axis == nullptr || reference == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    const bool section = CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
    // Collected before the pattern is written, so that the lines erased below are old ones and not
    // rungs just drawn.
    PieceSkeleton skeleton = CollectSkeleton(*block, section);
    const std::size_t lines = call.redraw && section ? kPieceSectionLines : kSkeletonLines;
    // This is the last check, and nothing has been changed before it; erasing any earlier would
    // break the promise that -1 leaves the piece as it was.
    if (skeleton.lines.size() < lines || skeleton.connections.size() < kSkeletonPoints ||
        skeleton.others.size() < kSkeletonPoints)
        return -1;
    for (const host::ObjectId id : skeleton.beyondSection)
        if (auto line = host::OpenForWrite<host::Entity>(id))
            (void)line->Erase();
    WritePattern(*block, call);
    // The reference goes on its side lines' layer: the hidden-line cut takes a piece's outline
    // from the members on the reference's own layer.
    (void)reference->SetLayer(PlaceSideLines(skeleton, call));
    const host::Point3d start = call.axis->Start();
    // The first connection point sits at the block origin, which the new reference position below
    // puts on the axis start. Moving the points without the reference would shift the whole piece.
    MovePoint(skeleton.connections[0], host::Point3d{});
    MovePoint(skeleton.connections[1], Relative(call.axis->End(), start));
    MovePoint(skeleton.others[0], Relative(call.lengthStart, start));
    MovePoint(skeleton.others[1], Relative(call.lengthEnd, start));
    (void)reference->SetPosition(start);
    return 0;
}

}  // namespace

int RackCore_DrawPieceBlock(const host::Line* axis, const host::Point3d& lengthStart,
                            const host::Point3d& lengthEnd, host::Entity* reference, double width,
                            bool useLayer, const std::wstring& layer, int colour)
{
    // The section line limit stays as the caller left it, and the pattern gets 0 as its third
    // size.
    PieceCall call;
    call.axis = axis;
    call.lengthStart = lengthStart;
    call.lengthEnd = lengthEnd;
    call.reference = reference;
    call.width = width;
    call.useLayer = useLayer;
    call.layer = layer;
    call.colour = colour;
    return DrawPiece(call);
}

int RackCore_RedrawPieceBlock(const host::Line* axis, const host::Point3d& lengthStart,
                              const host::Point3d& lengthEnd, host::Entity* reference,
                              double width, double /*height*/, bool useLayer,
                              const std::wstring& layer, int /*colour*/, double thirdValue)
{
    // On a redraw, useLayer and layer affect only the side lines and the reference, because
    // RackCore_WriteGroupToBlock takes no layer or colour.
    PieceCall call;
    call.redraw = true;
    call.axis = axis;
    call.lengthStart = lengthStart;
    call.lengthEnd = lengthEnd;
    call.reference = reference;
    call.width = width;
    call.useLayer = useLayer;
    call.layer = layer;
    call.third = thirdValue;
    return DrawPiece(call);
}

}  // namespace tarvo::rack
