/*
 * Edits the member lines inside a pipe's block definition to open gaps or close them. CutPipeLines
 * carries each drawn line into the plane of the square, lets CutLineBySquare split it, carries the
 * pieces back and swaps them for the original. RecoverPipe erases all the drawn lines and adds one
 * between the connection points. Both rely on IsPipeLine to tell drawn lines from other members,
 * so whatever they add must keep colour index 0 and linetype ByBlock, or a later cut or recovery
 * would pass it over.
 */
#include "AddIn/KXIsoPipe/hide/pipe_gaps.h"

#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/entity_style.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cmath>

namespace kxisopipe {

namespace {

// A line as long as the pipe, within this, is the pipe unbroken.
constexpr double kWholeLine = 3.0;

// The pipe's block and the transform of its members into the drawing.
struct PipeBlock {
    host::ObjectId definition;
    host::Matrix3d toWorld = host::Matrix3d::Identity();
    // Inverse of toWorld, for geometry figured in drawing coordinates that goes into the block;
    // identity when toWorld has no inverse.
    host::Matrix3d toBlock = host::Matrix3d::Identity();
};

// Copies the definition id and transform out, so callers go on to open the definition without
// keeping the reference open. Gives nullopt when the id does not open as a block reference.
std::optional<PipeBlock> BlockOf(host::ObjectId pipe)
{
    auto reference = host::OpenForRead<host::BlockReference>(pipe);
    if (!reference)
        return std::nullopt;
    PipeBlock block{reference->BlockRecordId(), reference->BlockTransform()};
    block.toBlock = block.toWorld.Inverse().value_or(host::Matrix3d::Identity());
    return block;
}

// Both callers close the block record before they call this, so the refresh and redraw come after
// their edits are finished.
void ShowChanged(host::ObjectId pipe)
{
    (void)RuleComn_blockRefresh(pipe);
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
    }
    host::UpdateDisplay();
}

}  // namespace

// The cast comes first, so a true result also makes the static_cast to host::Line in the callers
// valid.
bool IsPipeLine(const host::Entity& entity)
{
    return host::Cast<host::Line>(&entity) != nullptr && entity.ColorIndex() == 0 &&
           host::CompareCaseless(entity.Linetype(), L"byblock") == 0;
}

bool IsGapPipe(host::ObjectId id)
{
    const int kind = PartKindOfName(PartNameOf(id));
    return kind == kRoutePieceKind || kind == kVerticalPieceKind;
}

std::optional<std::array<host::Point3d, 2>> PipeEnds(host::ObjectId pipe)
{
    const std::vector<host::Point3d> points = LayerPoints(pipe, KXCONECT_LAYER);
    if (points.size() < 2)
        return std::nullopt;
    return std::array<host::Point3d, 2>{points[0], points[1]};
}

bool CutPipeLines(host::ObjectId pipe, const HideSquare& square,
                  const std::optional<host::Matrix3d>& toFlat)
{
    const std::optional<PipeBlock> pipeBlock = BlockOf(pipe);
    if (!pipeBlock)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(pipeBlock->definition);
    if (!block)
        return false;
    // Cut where the square was figured: in the drawing, laid flat when the pipe was.
    host::Matrix3d toSquare = pipeBlock->toWorld;
    // The product applies the block transform first and the flattening turn second, so the order
    // of the factors matters. fromSquare undoes both in one step.
    if (toFlat)
        toSquare = *toFlat * toSquare;
    const host::Matrix3d fromSquare = toSquare.Inverse().value_or(host::Matrix3d::Identity());
    // Changes are only collected in the loop and made after it, so a square that crosses nothing
    // leaves the block as it was.
    host::ObjectIdList cut;
    std::vector<std::unique_ptr<host::Line>> pieces;
    for (host::ObjectId member : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity || !IsPipeLine(*entity))
            continue;
        const auto& line = static_cast<const host::Line&>(*entity);
        // The work is done on a clone; the member itself is only read here and keeps its place
        // until the erase below.
        std::unique_ptr<host::Line> flat(static_cast<host::Line*>(line.Clone().release()));
        (void)flat->TransformBy(toSquare);
        std::vector<std::unique_ptr<host::Line>> made = CutLineBySquare(*flat, square);
        if (made.empty())
            continue;
        // Pieces left by an earlier cut are drawn lines too, so a pipe can take several gaps: 0 to
        // 40 and 50 to 100, cut from 70 to 80, become 0 to 40, 50 to 70 and 80 to 100.
        cut.push_back(member);
        for (auto& piece : made) {
            (void)piece->TransformBy(fromSquare);
            pieces.push_back(std::move(piece));
        }
    }
    if (pieces.empty())
        return false;
    for (host::ObjectId member : cut)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->Erase();
    for (auto& piece : pieces)
        (void)block->AppendEntity(std::move(piece));
    block.Close();
    ShowChanged(pipe);
    return true;
}

bool RecoverPipe(host::ObjectId pipe)
{
    const std::optional<std::array<host::Point3d, 2>> ends = PipeEnds(pipe);
    if (!ends)
        return false;
    const double length = ((*ends)[0] - (*ends)[1]).Length();
    const std::optional<PipeBlock> pipeBlock = BlockOf(pipe);
    if (!pipeBlock)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(pipeBlock->definition);
    if (!block)
        return false;
    std::optional<EntityStyle> style;
    for (host::ObjectId member : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (!entity || !IsPipeLine(*entity))
            continue;
        if (!style) {
            const auto& line = static_cast<const host::Line&>(*entity);
            // Only the first drawn line is measured, and before anything is erased, so this return
            // leaves the block untouched. With ends 100 apart, a first line of 98 differs by 2 and
            // counts as whole; one of 40 differs by 60, and recovery goes on.
            if (std::fabs(length - (line.End() - line.Start()).Length()) < kWholeLine)
                return false;  // not broken
            // Read before the erase and from the first line alone; the lines after it are erased
            // without a look at their style.
            style = EntityStyleOf(*entity);
        }
        (void)entity->Erase();
    }
    if (!style)
        return false;
    // The connection points are in drawing coordinates, so the new line is built there and then
    // moved into the block's own space.
    auto line = std::make_unique<host::Line>((*ends)[0], (*ends)[1]);
    (void)line->TransformBy(pipeBlock->toBlock);
    (void)line->SetLayer(style->layer);
    (void)line->SetLineWeight(style->lineWeight);
    (void)line->SetLinetype(style->linetype);
    (void)line->SetColorIndex(style->colorIndex);
    (void)block->AppendEntity(std::move(line));
    block.Close();
    ShowChanged(pipe);
    return true;
}

}  // namespace kxisopipe
