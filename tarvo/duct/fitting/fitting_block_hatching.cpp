// The plan hatch of a fitting block from its hidden outline.
#include "tarvo/duct/fitting/fitting_block_hatching.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/hatch_outline.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <numbers>
#include <string>
#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kStraightRoutePiece = 1;

// The null test has to come before the look at the first character. The palette's name may be
// empty too, so the result is not guaranteed to hold a pattern.
std::wstring PatternOr(const wchar_t* pattern)
{
    if (pattern != nullptr && *pattern != L'\0')
        return pattern;
    return PaletteHatchPattern();
}

}  // namespace

std::wstring PaletteHatchPattern()
{
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    return palette != nullptr ? palette->m_strHatchPattern : std::wstring();
}

int EraseDuctHatchLines(host::BlockRecord& record)
{
    int erased = 0;
    for (const host::ObjectId id : record.EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // The entity must have opened before its data is read, and it counts only if the erase
        // succeeds. The total can therefore be lower than the number of marked lines.
        if (entity && !entity->XData(kDuctHatchingApp).empty() &&
            entity->Erase() == host::Status::Ok)
            ++erased;
    }
    return erased;
}

}  // namespace tarvo::duct

void DuctCore_BuildHatchOutline(host::BlockRecord& record, const wchar_t* pattern,
                                int /*routePiece*/, double angleDeg,
                                const std::wstring* referenceLayer)
{
    using namespace tarvo::duct;
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    int lines = 0;
    int arcs = 0;
    int circles = 0;
    std::vector<OutlineSegment> runs = CollectHiddenOutline(record, lines, arcs, circles);
    // The counts are filled by CollectHiddenOutline, so this must come after it. Four lines and
    // one arc, for instance, do not qualify.
    const bool fourLinesOnly = lines == 4 && arcs == 0 && circles == 0;
    HatchLoopPoints outer;
    outer.vertices = ChainOutline(std::move(runs), fourLinesOnly);
    if (outer.vertices.empty())
        return;
    // The loop needs one bulge per vertex. Zero makes each edge straight, so a curve in the
    // outline shows only as far as the chained vertices follow it.
    outer.bulges.assign(outer.vertices.size(), 0.0);
    // The hatch lies inside the block and turns with its reference. For a reference at 30 degrees
    // the lines are written at 330, and 330 + 30 brings them back to level in the drawing. An
    // angle of 0 gives a full turn, which is the same direction as none.
    const double angleRad = (360.0 - angleDeg) * std::numbers::pi / 180.0;
    DuctCore_AddHatchLines(record, outer, HatchLoopPoints{}, PatternOr(pattern),
                           KxComn_GetGlobalScale() * 0.5, angleRad, referenceLayer);
}

void DuctCore_HatchFittingBlock(host::ObjectId part, const wchar_t* pattern)
{
    const bool straight = DuctCore_GetPartKindDetail(part) == tarvo::duct::kStraightRoutePiece;
    host::ObjectId block;
    double rotationDeg = 0.0;
    std::wstring partLayer;
    {
        // The inner block lets go of the reference before its block record is opened for writing;
        // what is needed later is copied out first.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        block = reference->ReferencedBlockId();
        rotationDeg = reference->RotationRad() * 180.0 / std::numbers::pi;
        partLayer = reference->Layer();
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return;
    // A block shown by the part alone has the part as its first reference: its layer is known
    // without walking the drawing for the references.
    const bool partAlone = record->ReferenceCount() == 1;
    // A straight piece passes 0, so its hatch turns along with it: at 30 degrees its lines also
    // lie at 30, while those of a fitting stay level.
    DuctCore_BuildHatchOutline(*record, pattern, straight ? 1 : 0, straight ? 0.0 : rotationDeg,
                               partAlone ? &partLayer : nullptr);
}

// The refresh comes after the hatching call has returned and released the record. It also runs for
// a part that got no hatch, and a part that fails does not stop the rest.
void DuctCore_HatchFittingBlocks(const host::ObjectIdList& parts, const wchar_t* pattern)
{
    for (const host::ObjectId part : parts) {
        if (part.IsNull())
            continue;
        DuctCore_HatchFittingBlock(part, pattern);
        (void)RuleComn_blockRefresh(part);
    }
}
