// The size and height notes of a single-line flexible-duct route piece.
#include "tarvo/flexduct/kduct/flex_size_notes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/size_text_suppression.h"
#include "tarvo/duct/piece/saved_note_lookup.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace {

// The kind passed to KxceComn_GetScaleSize for the text height, in keeping with the other note
// settings, which also come from the pipe section.
constexpr int kFlexNotePipeKind = 1;

// Turns a point counterclockwise about the origin and drops it to height 0: (10, 2) turned by 90
// degrees becomes (-2, 10).
host::Point3d FlexNoteTurned(double x, double y, double degrees)
{
    const double rad = degrees * host::kPi / 180.0;
    return {x * std::cos(rad) - y * std::sin(rad), x * std::sin(rad) + y * std::cos(rad), 0.0};
}

// std::fmod keeps the sign of its first argument, so negative angles need the extra turn: -90
// becomes 270, and 450 becomes 90.
double FlexNoteFolded(double degrees)
{
    double folded = std::fmod(degrees, 360.0);
    if (folded < 0.0)
        folded += 360.0;
    return folded;
}

// The level as the whole number the height note shows.
std::wstring FlexWholeLevelText(const std::wstring& level)
{
    // The cast cuts the fraction off instead of rounding: "2500.7" shows as 2500.
    return std::to_wstring(static_cast<long long>(host::WtoF(level)));
}

// Appends one note; while the drawing scale changes it takes the placement its note had before
// (its height then the default of the notes after it), or without one the duct notes' width
// factor.
void AppendFlexNote(host::BlockRecord& block, const tarvo::flexduct::FlexNote& note,
                    double& height, double rotationDeg, double widthFactor)
{
    // Filled with the computed placement first, since the lookup may replace it. The text entity
    // below is built from this record, so a found placement takes effect without further code; the
    // layer still comes from the note.
    SavedNote saved;
    saved.text = note.text;
    saved.height = height;
    saved.widthFactor = widthFactor;
    saved.rotation = rotationDeg * host::kPi / 180.0;
    saved.position = note.anchor;
    saved.horizontalMode = static_cast<int>(note.horizontal);
    saved.verticalMode = static_cast<int>(host::TextVertMode::Base);
    if (tarvo::ScaleChangeFlag != 0) {
        if (LookupSavedNote(saved, note.layer, 2, 2, 2) != 0)
            height = saved.height;
        else
            saved.widthFactor = AutoAnno_Settings().duct.NoteWidthFactor;
    }
    auto text = std::make_unique<host::Text>(saved.position, saved.text, saved.height,
                                             saved.rotation);
    (void)text->SetAlignmentPoint(saved.position);
    (void)text->SetWidthFactor(saved.widthFactor);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(saved.horizontalMode));
    (void)text->SetVerticalMode(static_cast<host::TextVertMode>(saved.verticalMode));
    (void)text->SetLayer(note.layer);
    (void)text->SetColorIndex(256);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)block.AppendEntity(std::move(text));
}

}  // namespace

namespace tarvo::flexduct {

// A negative height already carries its minus sign, so none is added. With prefix "H", "150" gives
// "H+150", "-150" gives "H-150", and a zero gets the plus-minus sign.
std::wstring FlexHeightNoteText(const std::wstring& prefix, const std::wstring& height)
{
    const double value = host::WtoF(height);
    std::wstring sign;
    if (value == 0.0)
        sign = tarvo::LoadText(tarvo::res::kPlusMinusSign);
    else if (value > 0.0)
        sign = L"+";
    return prefix + sign + height;
}

// Gathers the global settings in one place, so the layout works from the values it is given. Sizes
// and spacing are still unscaled here; the layout multiplies them by scale.
FlexNoteSettings CurrentFlexNoteSettings()
{
    const AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    FlexNoteSettings settings;
    settings.sizeOn = pipe.sizeEntry;
    settings.heightOn = pipe.heightEntry;
    settings.sizeSuffix = pipe.sizeSuffix;
    settings.heightPrefix = pipe.heightPrefix;
    settings.widthFactor = pipe.widthFactor;
    settings.spacing = pipe.routeDistance;
    settings.scale = KxComn_GetGlobalScale();
    settings.bandTextHeight = KxceComn_GetScaleSize(kFlexNotePipeKind);
    return settings;
}

// Computes anchors as if the piece started at the origin, which suits a block whose insertion
// point is the piece's start. An empty notes list means nothing is to be drawn, even though the
// text height and rotation may already be set.
FlexNoteLayout LayOutFlexNotes(const FlexNoteSettings& settings, double length,
                               double directionDeg, bool suppressSize,
                               const std::wstring& sizeText, const std::wstring& heightText)
{
    FlexNoteLayout layout;
    const bool sizeNote = settings.sizeOn && !suppressSize;
    const std::wstring sizeLine = sizeNote ? sizeText + settings.sizeSuffix : std::wstring();
    const std::wstring heightLine = settings.heightOn
                                        ? FlexHeightNoteText(settings.heightPrefix, heightText)
                                        : std::wstring();
    if (!sizeNote && !settings.heightOn)
        return layout;
    // The room a note needs: the size note and, two blanks apart while sizes are noted at all,
    // the height note.
    std::wstring combined = sizeLine;
    // The two blanks count whenever sizes are switched on, even if this piece's size note is
    // suppressed: "+2500" then needs room for 7 characters, not 5.
    if (settings.heightOn)
        combined += (settings.sizeOn ? L"  " : L"") + heightLine;

    const double a = FlexNoteFolded(KxComn_C4O5I(directionDeg));
    const double h = settings.scale * settings.bandTextHeight;
    const double w = settings.widthFactor;
    // Text follows the piece's direction where that reads upright and is turned by 180 degrees
    // otherwise: direction 45 keeps 45, 180 becomes 0 and 270 becomes 90.
    const bool reading = (a >= 0.0 && a <= 90.0) || a > 270.0;
    layout.textHeight = h;
    layout.rotationDeg = reading ? a : FlexNoteFolded(a + 180.0);
    // The sign flips over the same range in which the text is turned, so the notes stay on the
    // same side as seen by a reader: above the line for directions 0 and 180, to its left for 90
    // and 270.
    layout.sideOffset = settings.scale * settings.spacing * (a > 90.0 && a <= 270.0 ? -1.0 : 1.0);
    // Both notes are placed or neither is. With a text height of 250, a width factor of 0.8 and 10
    // characters the room needed is 2000, and a piece of exactly 2000 gets no notes.
    if (!(w * h * static_cast<double>(combined.size()) < length))
        return layout;

    const host::Point3d centre = FlexNoteTurned(length / 2.0, layout.sideOffset, a);
    if (!sizeNote || !settings.heightOn) {
        layout.notes.push_back({sizeNote ? sizeLine : heightLine,
                                sizeNote ? KXANNOSIZE_LAYER : KXANNOFL_LAYER, centre,
                                host::TextHorzMode::Center});
        return layout;
    }
    // One character width to each side of the centre. The size note ends at one anchor and the
    // height note begins at the other, leaving the gap of two characters that the blanks stood for
    // in the room test.
    const host::Point3d along = FlexNoteTurned(w * h, 0.0, a);
    const host::Point3d towardStart{centre.x - along.x, centre.y - along.y, 0.0};
    const host::Point3d towardEnd{centre.x + along.x, centre.y + along.y, 0.0};
    // When the text is turned, its reading direction runs from end to start, so the anchors swap
    // to keep the size before the height.
    layout.notes.push_back({sizeLine, KXANNOSIZE_LAYER, reading ? towardStart : towardEnd,
                            host::TextHorzMode::Right});
    layout.notes.push_back({heightLine, KXANNOFL_LAYER, reading ? towardEnd : towardStart,
                            host::TextHorzMode::Left});
    return layout;
}

}  // namespace tarvo::flexduct

// Returns 0 when the notes are drawn, switched off or do not fit, and -1 when the piece or its
// block cannot be opened. The layout is worked out before the block is opened for write, so a
// piece without notes leaves its block untouched.
int KDuctCore_DrawSizeNote(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, int suppressSize,
                           const std::wstring& sizeText, const std::wstring& heightText)
{
    using namespace tarvo::flexduct;
    const FlexNoteSettings settings = CurrentFlexNoteSettings();
    if (tarvo::SizeTextSuppressFlag != 0 || (!settings.sizeOn && !settings.heightOn))
        return 0;
    // The id is copied out so that the reference is closed before its block record is opened for
    // write.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }
    const FlexNoteLayout layout =
        LayOutFlexNotes(settings, start.DistanceTo(end), RootComn_Get2PointAngle(end, start),
                        suppressSize != 0, sizeText, heightText);
    if (layout.notes.empty())
        return 0;
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    // Shared by the loop on purpose: a saved height found for the size note becomes the starting
    // height of the height note.
    double height = layout.textHeight;
    for (const FlexNote& note : layout.notes)
        AppendFlexNote(*block, note, height, layout.rotationDeg, settings.widthFactor);
    return 0;
}

// Passes rectangular on as suppressSize, so a rectangular piece gets no size note, just its
// height. For the others the diameter is the size text. A null entity or one that is not a line
// draws nothing and returns 0.
int KDuctCore_DrawSizeNote(host::ObjectId piece, const host::Entity* line, int rectangular,
                           const std::wstring& diameter, const std::wstring& /*width*/,
                           const std::wstring& /*depth*/, const std::wstring& height)
{
    const auto* segment = dynamic_cast<const host::Line*>(line);
    if (segment == nullptr)
        return 0;
    return KDuctCore_DrawSizeNote(piece, segment->Start(), segment->End(), rectangular, diameter,
                                  FlexWholeLevelText(height));
}
