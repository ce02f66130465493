// The size and level texts a cable-rack piece carries inside its own block.
#include "tarvo/rack/rack_size_texts.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/duct/piece/saved_note_lookup.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

// Lays out a size text and a level text beside a rack piece's centre line and stores them in the
// piece's own block definition, or erases them from it. The layout works in block coordinates: it
// takes the line's direction and middle, builds one or two pending notes at a shared anchor,
// measures them together, and creates real text entities only if the line is long enough. A second
// entry finds the line from the piece's marks and converts it from world coordinates first.
// Removal recognises the texts purely by their layer, so adding and removing must use the same two
// layers.
constexpr double kFitMarginPaper = 0.5;

struct PlacedText {
    SavedNote note;
    // Not owned: it points at the layer string handed to the add lambda, which must outlive the
    // list of pending texts.
    const std::wstring* layer = nullptr;
};

// Position and alignment point get the same coordinates, so the note's horizontal mode alone
// decides which way the text runs from the anchor. Colour 256 is ByLayer, so the look follows the
// text's layer. The layer pointer must be set.
std::unique_ptr<host::Text> MakeText(const PlacedText& placed)
{
    const SavedNote& note = placed.note;
    auto text = std::make_unique<host::Text>(note.position, note.text, note.height, note.rotation);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(note.horizontalMode));
    (void)text->SetVerticalMode(host::TextVertMode::Base);
    (void)text->SetAlignmentPoint(note.position);
    (void)text->SetWidthFactor(note.widthFactor);
    (void)text->SetLayer(*placed.layer);
    (void)text->SetColorIndex(256);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    return text;
}

// Yields nothing when the id does not open as a block reference, which callers use as their test
// for a rack piece they can work on.
std::optional<host::ObjectId> BlockOf(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return std::nullopt;
    return reference->BlockRecordId();
}

}  // namespace

bool AddRackSizeTexts(host::ObjectId piece, const BlockLine& line, int width, int height,
                      double level)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        return false;
    const AutoAnnoNoteSettings& settings = AutoAnno_Settings().rack;
    if (!settings.sizeEntry && !settings.heightEntry)
        return false;
    const double scale = KxComn_GetGlobalScale();
    const double textHeight = KxceComn_GetScaleSize(kRackRouteKind) * scale;
    const std::optional<host::ObjectId> block = BlockOf(piece);
    if (!block)
        return false;

    const host::Vector3d run = line.end - line.start;
    // The direction counts from 0 to a full turn, so that a piece drawn downwards reads as one
    // drawn upwards (90 degrees), not as a turn a whole degree short of -90.
    double directionRad = std::atan2(run.y, run.x);
    if (directionRad < 0.0)
        directionRad += 2.0 * std::numbers::pi;
    double degrees = ApiComn_ConvToAngle(directionRad);
    const double length = run.Length();
    // Directions in the left half turn are flipped to stay readable: 135 becomes -45 and 270
    // becomes 90, while 90 and 300 stay. The offset direction below is taken from the flipped
    // angle, so a line drawn right to left gets its texts on the same side as one drawn left to
    // right.
    if (degrees > 90.0 && degrees <= 270.0)
        degrees -= 180.0;
    const bool both = settings.sizeEntry && settings.heightEntry;
    const double across = ApiComn_ConvToRadian(degrees + 90.0);
    // The spacing is multiplied by the drawing scale but the rack width is not, as it is already
    // in drawing units. With spacing 2, scale 100 and width 300 the offset is 200 + 150 = 350 from
    // the centre line.
    const double offset = settings.routeDistance * scale + width / 2.0;
    // Beside the middle of the line, wherever in the block the line starts.
    const host::Point3d anchor = line.start + run / 2.0 +
                                 host::Vector3d(std::cos(across), std::sin(across), 0.0) * offset;

    std::vector<PlacedText> texts;
    const auto add = [&](std::wstring text, const std::wstring& layer, host::TextHorzMode mode) {
        PlacedText placed;
        placed.note.text = std::move(text);
        placed.note.height = textHeight;
        placed.note.widthFactor = settings.widthFactor;
        placed.note.rotation = degrees * std::numbers::pi / 180.0;
        placed.note.position = anchor;
        placed.note.horizontalMode = static_cast<int>(mode);
        placed.layer = &layer;
        texts.push_back(std::move(placed));
    };
    // With both texts on, they share one anchor: the size ends there and the level starts there,
    // each with a space on the inner side to keep them apart. A single text is centred on the
    // anchor instead.
    if (settings.sizeEntry)
        add(RackSizeText(width, height) + (both ? L" " : L""), KXANNOSIZE_LAYER,
            both ? host::TextHorzMode::Right : host::TextHorzMode::Center);
    if (settings.heightEntry)
        add((both ? L" " : L"") + RackLevelText(settings.heightPrefix, level), KXANNOFL_LAYER,
            both ? host::TextHorzMode::Left : host::TextHorzMode::Center);

    double extent = 0.0;
    for (PlacedText& placed : texts) {
        // The lookup must run before the measuring, because it may alter the note, and the fit has
        // to be judged on what will really be drawn.
        if (scaleChangeRunning != 0)
            (void)LookupSavedNote(placed.note, *placed.layer, 2, 3, 2);
        extent += host::textmetrics::ApproxWidth(placed.note.text, placed.note.height,
                                                 placed.note.widthFactor);
    }
    // The widths are summed, so the texts go in together or not at all. At scale 100 the margin is
    // 50, so texts 1200 wide need a line of at least 1250. Too short a line still counts as
    // handled and returns true.
    if (std::fabs(length) < extent + scale * kFitMarginPaper)
        return true;
    auto record = host::OpenForWrite<host::BlockRecord>(*block);
    if (!record)
        return true;
    for (const PlacedText& placed : texts)
        (void)record->AppendEntity(MakeText(placed));
    return true;
}

bool AddRackSizeTextsById(host::ObjectId piece, int width, int height, double level)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = piece;
    (void)KxComn_GetConnectPoint(part, points, KXLENGTH_LAYER.c_str(), nullptr);
    if (points.size() < 2)
        return false;
    // The marks come in world coordinates; the texts go into the block.
    std::optional<host::Matrix3d> toBlock;
    // The matrix is kept outside this scope so that the reference is closed again before the texts
    // are added.
    if (auto reference = host::OpenForRead<host::BlockReference>(piece))
        toBlock = reference->BlockTransform().Inverse();
    if (!toBlock)
        return false;
    // Only the first two marks define the line; further ones are ignored.
    return AddRackSizeTexts(piece, {*toBlock * points[0], *toBlock * points[1]}, width, height,
                            level);
}

// The texts live in the block definition, so every reference to that block loses them, not just
// this piece.
bool RemoveRackSizeTexts(host::ObjectId piece)
{
    const std::optional<host::ObjectId> block = BlockOf(piece);
    if (!block)
        return false;
    host::ObjectIdList members;
    // The ids are copied and the record closed before anything is erased, so the block is not
    // being read while its members change.
    if (auto record = host::OpenForRead<host::BlockRecord>(*block))
        members = record->EntityIds();
    for (const host::ObjectId member : members) {
        auto text = host::OpenForWrite<host::Text>(member);
        // Members that are not texts do not open as one and are skipped.
        if (text && (host::EqualCaseless(text->Layer(), KXANNOSIZE_LAYER) ||
                     host::EqualCaseless(text->Layer(), KXANNOFL_LAYER)))
            (void)text->Erase();
    }
    return true;
}

}  // namespace tarvo::rack
