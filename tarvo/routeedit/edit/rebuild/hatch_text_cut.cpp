// The cut of a duct piece's hatching around its first three texts.
#include "tarvo/routeedit/edit/rebuild/hatch_text_cut.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/plan/text_clearance_outlines.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <array>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Trims the hatch lines in a duct piece's block so that they stop at its first texts.
// CutDuctHatchAroundTexts scans the block for texts and marked lines, HatchCutOutlines turns the
// texts into clearance groups that it frees on leaving scope, and each line is clipped by one
// group after another. A line that comes out whole stays, and others are erased and replaced by
// their pieces. The edit is made in the block, so it shows in all references to that block.
constexpr std::size_t kClearedTextCount = 3;

struct HatchCutText {
    host::Point3d at;
    TextExtentsCorners extents{};
    int horizontal = 0;
    int vertical = 0;
    double angleDeg = 0.0;
};

// The clearance outlines around up to three texts; freed with the holder.
class HatchCutOutlines {
public:
    explicit HatchCutOutlines(const std::vector<HatchCutText>& texts)
    {
        // The call below has places for exactly three texts, so unused ones go in empty with a use
        // flag of 0: two texts give 1, 1, 0.
        std::array<HatchCutText, kClearedTextCount> t{};
        std::array<int, kClearedTextCount> use{};
        for (std::size_t i = 0; i < texts.size() && i < kClearedTextCount; ++i) {
            t[i] = texts[i];
            use[i] = 1;
        }
        DuctCore_MakeTextClearBoxes(use[0], use[1], use[2], t[0].extents, t[1].extents,
                                    t[2].extents, t[0].horizontal, t[1].horizontal,
                                    t[2].horizontal, t[0].vertical, t[1].vertical, t[2].vertical,
                                    t[0].at, t[1].at, t[2].at, t[0].angleDeg, t[1].angleDeg,
                                    t[2].angleDeg, &m_groups[0], &m_groups[1], &m_groups[2]);
    }
    ~HatchCutOutlines()
    {
        for (KXGroup*& group : m_groups)
            if (group != nullptr)
                KXFreeGroupAll(&group);
    }
    // A copy would free the same groups a second time.
    HatchCutOutlines(const HatchCutOutlines&) = delete;
    HatchCutOutlines& operator=(const HatchCutOutlines&) = delete;

    const std::array<KXGroup*, kClearedTextCount>& Groups() const { return m_groups; }

private:
    std::array<KXGroup*, kClearedTextCount> m_groups{};
};

HatchCutText HatchCutTextOf(const host::Text& text)
{
    HatchCutText cut;
    // For text with another alignment the alignment point is what places it, and the modes passed
    // along refer to that point.
    cut.at = text.IsDefaultAlignment() ? text.Position() : text.AlignmentPoint();
    const double width =
        host::textmetrics::ApproxWidth(text.TextString(), text.Height(), text.WidthFactor());
    // The box is laid out unturned from the anchor with an estimated width; alignment and angle
    // travel separately for the outline builder to apply.
    cut.extents = {cut.at, host::Point3d(cut.at.x + width, cut.at.y + text.Height(), cut.at.z)};
    cut.horizontal = static_cast<int>(text.HorizontalMode());
    cut.vertical = static_cast<int>(text.VerticalMode());
    cut.angleDeg = text.RotationRad() * 180.0 / std::numbers::pi;
    return cut;
}

}  // namespace

int CutDuctHatchAroundTexts(host::ObjectId part)
{
    host::ObjectId blockId;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        blockId = reference->BlockRecordId();
    else
        return -1;
    std::vector<HatchCutText> texts;
    std::vector<host::ObjectId> hatchLines;
    // Only ids are kept from this scan, so the block is closed again before the loop below opens
    // it for writing.
    if (auto block = host::OpenForRead<host::BlockRecord>(blockId)) {
        for (const host::ObjectId id : block->EntityIds()) {
            if (auto text = host::OpenForRead<host::Text>(id)) {
                // Which texts count depends on their order in the block; a fourth is ignored.
                if (texts.size() < kClearedTextCount)
                    texts.push_back(HatchCutTextOf(*text));
            } else if (host::OpenForRead<host::Line>(id) &&
                       hostutil::HasXData(id, tarvo::duct::kDuctHatchingApp)) {
                hatchLines.push_back(id);
            }
        }
    } else {
        return -1;
    }
    if (texts.empty() || hatchLines.empty())
        return static_cast<int>(hatchLines.size());

    const HatchCutOutlines outlines(texts);
    int count = 0;
    for (const host::ObjectId id : hatchLines) {
        // Read before the line is erased, since its pieces must carry the same marker to be found
        // as hatching by a later cut.
        host::StringList marker;
        (void)hostutil::ReadXDataStrings(id, tarvo::duct::kDuctHatchingApp, marker);
        std::vector<std::unique_ptr<host::Entity>> pieces;
        std::wstring layer;
        if (auto line = host::OpenForRead<host::Line>(id)) {
            layer = line->Layer();
            // Clipping works on a copy, so the drawing's line is untouched until the result is
            // known.
            pieces.push_back(std::make_unique<host::Line>(line->Start(), line->End()));
        }
        // Each group cuts what the one before left: a line from 0 to 100 with boxes over 20-30 and
        // 60-70 becomes 0-20 and 30-100, then 0-20, 30-60 and 70-100.
        for (const KXGroup* group : outlines.Groups())
            if (group != nullptr)
                (void)DuctCore_ClipLinesByOutline(1, layer.c_str(), group, pieces);
        // A line no box touches stays as it is.
        if (pieces.size() == 1) {
            // One piece alone does not prove the line whole, as a box over its end also leaves
            // one, only shorter; hence both ends are compared.
            auto* kept = dynamic_cast<host::Line*>(pieces.front().get());
            auto line = host::OpenForRead<host::Line>(id);
            if (kept != nullptr && line && kept->Start().IsEqualTo(line->Start()) &&
                kept->End().IsEqualTo(line->End())) {
                ++count;
                continue;
            }
        }
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            break;
        // The read handles from the comparison are closed by now, so the line can be opened for
        // writing.
        if (auto line = host::OpenForWrite<host::Line>(id))
            (void)line->Erase();
        // A line wholly inside the boxes has no pieces and simply disappears, adding nothing to
        // the count.
        for (auto& piece : pieces) {
            (void)DuctCore_SetXData(*piece, tarvo::duct::kDuctHatchingApp, &marker);
            if (block->AppendEntity(std::move(piece)))
                ++count;
        }
    }
    return count;
}
