// The hatch of a straight duct piece: laid over its hidden outline at pattern angle 0, exploded
// into lines that stay clear of the piece's texts and carry the duct-hatching marker.
#include "ductform/model/entity_model.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/plan/text_clearance_outlines.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/duct/symbols/line_list_clipping.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo::duct {
namespace {

// Pieces of this material are hatched whatever the palette's switch says.
constexpr int kAlwaysHatchedMaterial = 3;
// Multiplied onto the global drawing scale in HatchPiece: at a global scale of 100 the pattern is
// laid at 50.
constexpr double kHatchScaleFactor = 0.5;

// The clearance outlines around the placed texts; freed with the holder.
class TextOutlines {
public:
    explicit TextOutlines(const PlacedPieceTexts& texts)
    {
        // The array has three boxes and the call below names slots 0 to 2, so the loop relies on
        // texts holding exactly three entries. A text that was not placed still gets a box; its
        // placed flag goes along with it.
        std::array<TextExtentsCorners, 3> extents{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const PlacedPieceText& text = texts[i];
            const double width =
                host::textmetrics::ApproxWidth(text.contents, text.height, text.widthFactor);
            // The unturned box from the alignment point, which the outline maker turns about
            // that point and shifts by the alignment modes.
            const host::Point3d& at = text.position;
            // Opposite corners of the box: a text at (10, 5), 30 wide and 4 high, gives (10, 5)
            // and (40, 9).
            extents[i] = {at, host::Point3d(at.x + width, at.y + text.height, at.z)};
        }
        DuctCore_MakeTextClearBoxes(
            texts[0].placed, texts[1].placed, texts[2].placed, extents[0], extents[1], extents[2],
            texts[0].horizontalMode, texts[1].horizontalMode, texts[2].horizontalMode,
            texts[0].verticalMode, texts[1].verticalMode, texts[2].verticalMode, texts[0].position,
            texts[1].position, texts[2].position, texts[0].rotationDeg, texts[1].rotationDeg,
            texts[2].rotationDeg, &m_groups[0], &m_groups[1], &m_groups[2]);
    }
    ~TextOutlines()
    {
        // Taken by reference because the free routine wants the address of the stored pointer.
        for (KXGroup*& group : m_groups)
            KXFreeGroupAll(&group);
    }
    // A copy would hold the same group pointers, and both destructors would free them.
    TextOutlines(const TextOutlines&) = delete;
    TextOutlines& operator=(const TextOutlines&) = delete;

    const std::array<KXGroup*, 3>& Groups() const { return m_groups; }

private:
    // Starts as null pointers, so a group that is not filled in can be told apart; HatchPiece
    // skips null groups when it clips.
    std::array<KXGroup*, 3> m_groups{};
};

bool InSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// The outline as a closed loop: start +, start -, end -, end +, back to the first.
HatchLoopPoints OutlineLoop(const PieceFrame& frame, const EndCorners& outline)
{
    HatchLoopPoints loop;
    // The first corner is listed again at the end, so the loop has five vertices for four sides.
    for (const host::Point2d& corner : {outline.startPlus, outline.startMinus, outline.endMinus,
                                        outline.endPlus, outline.startPlus}) {
        const host::Point3d p = frame.ToBlock(corner);
        loop.vertices.emplace_back(p.x, p.y);
    }
    // One bulge for each vertex, and 0 makes the side that follows it straight.
    loop.bulges.assign(loop.vertices.size(), 0.0);
    return loop;
}

}  // namespace

// Explodes a temporary hatch and appends only the resulting lines, so the block receives plain
// lines. A hatch that cannot be made or exploded leaves the block as it was, and the caller is not
// told.
void HatchPiece(host::BlockRecord& block, const PieceFrame& frame, const EndCorners& outline,
                const PlacedPieceTexts& texts, const DuctPieceRequest& request,
                const PieceStyles& styles)
{
    const TextOutlines clearance(texts);
    // Material 2 is hatched only while the palette switch is on; material 3 and higher numbers are
    // hatched with the switch off too. A section drawing overrides both.
    const bool hatchOn =
        DuctPaletteGlobals().ductHatch != 0 || request.material >= kAlwaysHatchedMaterial;
    if (!hatchOn || InSectionDrawing())
        return;
    const double scale = KxComn_GetGlobalScale() * kHatchScaleFactor;
    const auto hatch =
        MakeDuctHatch(OutlineLoop(frame, outline), {}, request.hatchPattern, scale, 0.0);
    if (hatch == nullptr)
        return;
    std::vector<std::unique_ptr<host::Entity>> lines;
    if (hatch->Explode(lines) != host::Status::Ok)
        return;
    for (auto& line : lines)
        ApplyLineStyle(*line, styles.piece);
    // Round pieces, and rectangular ones while the clip switch is set, keep their hatch lines
    // running through the texts.
    if (request.rectangular && tarvo::routeedit::HatchClipOff == 0) {
        for (const KXGroup* group : clearance.Groups())
            if (group != nullptr)
                (void)DuctCore_ClipLinesByOutline(request.layerSwitch ? 1 : 0,
                                                  request.layer.c_str(), group, lines);
    }
    // Built once, since the pattern and direction are the same for each line of the piece.
    const host::StringList marker = DuctHatchMarker(request.hatchPattern, frame.directionDeg);
    if (host::Database* db = block.GetDatabase())
        (void)host::RegisterApp(*db, kDuctHatchingApp);
    // The marker goes on before the append: the move gives the line away, and the pointer must not
    // be used after it.
    for (auto& line : lines) {
        (void)DuctCore_SetXData(*line, kDuctHatchingApp, &marker);
        (void)block.AppendEntity(std::move(line));
    }
}

}  // namespace tarvo::duct
