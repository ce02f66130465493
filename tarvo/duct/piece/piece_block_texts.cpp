// The use, size and height texts of a straight double-line duct piece: made when the piece has
// all of them and room for them, centred on the middle of the piece and read from the left.
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/size_text_contents.h"
#include "tarvo/duct/piece/size_text_layout.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

// Whether the piece has every text its texts are made from.
bool HasAllTexts(const DuctPieceRequest& request)
{
    const bool shapeTexts = request.rectangular ? request.widthText && request.depthText
                                                : request.diameterText.has_value();
    return shapeTexts && request.heightText && request.useText;
}

SizeTextSource SourceOf(const DuctPieceRequest& request)
{
    SizeTextSource source;
    source.rectangular = request.rectangular;
    if (request.diameterText)
        source.diameter = *request.diameterText;
    if (request.widthText)
        source.width = *request.widthText;
    if (request.depthText)
        source.height = *request.depthText;
    source.level = *request.heightText;
    source.use = *request.useText;
    return source;
}

// The characters the piece must have room for: the one-line text, or twice the longest text plus
// the middle one when that is more (the texts stand side by side about the centred middle one).
std::size_t RoomNeeded(const SizeTextContents& texts)
{
    std::array<std::size_t, 3> counts{texts.useCount, texts.sizeCount, texts.heightCount};
    std::sort(counts.begin(), counts.end());
    return std::max(texts.OneLineCount(), 2 * counts[2] + counts[1]);
}

// The piece's direction in whole degrees, turned to read from the left.
double ReadingDeg(const PieceFrame& frame)
{
    const double rounded = KxComn_C4O5I(frame.directionDeg);
    if ((rounded >= 0.0 && rounded <= 90.0) || rounded > 270.0)
        return rounded;
    double turned = rounded + 180.0;
    if (turned >= 360.0)
        turned -= 360.0;
    return turned;
}

// Which of the three placed outputs a text of the contents is.
std::size_t SlotOf(const SizeTextContents& texts, const std::wstring* text)
{
    if (text == &texts.use)
        return 0;
    if (text == &texts.size)
        return 1;
    return 2;
}

}  // namespace

PlacedPieceTexts PlacePieceTexts(host::BlockRecord& block, const PieceFrame& frame,
                                 const DuctPieceRequest& request)
{
    PlacedPieceTexts placed{};
    if (DuctEngine().route.SectionStart != 0 || !HasAllTexts(request))
        return placed;
    const DuctNoteSettings& settings = DuctNote_Settings();
    const SizeTextContents texts = MakeSizeTextContents(settings, SourceOf(request));
    const double height = DuctNote_TextHeight();
    const double widthFactor = settings.NoteWidthFactor;
    if (!(frame.length > widthFactor * height * static_cast<double>(RoomNeeded(texts))))
        return placed;

    const double readingDeg = ReadingDeg(frame);
    const double readingRad = readingDeg * host::kPi / 180.0;
    const host::Vector3d reading(std::cos(readingRad), std::sin(readingRad), 0.0);
    host::Point3d centre = frame.ToBlock({frame.length / 2.0, 0.0});
    if (!request.rectangular) {
        // Round pieces carry their texts beside the pipe, on the left of the reading direction.
        const double beside = host::WtoF(*request.diameterText) / 2.0 + DuctNote_Gap();
        centre = centre + host::Vector3d(-reading.y, reading.x, 0.0) * beside;
    }
    const host::TextVertMode vertical =
        request.rectangular ? host::TextVertMode::Middle : host::TextVertMode::Base;
    for (const PlacedText& text : PlaceTexts(texts, centre, reading, widthFactor * height)) {
        const SavedNote note = NoteOf(text, height, widthFactor, readingRad, vertical);
        auto entity = TextOf(note, *text.layer);
        (void)entity->SetLinetype(L"CONTINUOUS");
        (void)block.AppendEntity(std::move(entity));
        PlacedPieceText& out = placed[SlotOf(texts, text.text)];
        out.placed = true;
        out.contents = note.text;
        out.position = note.position;
        out.horizontalMode = note.horizontalMode;
        out.verticalMode = note.verticalMode;
        out.rotationDeg = note.rotation * 180.0 / host::kPi;
        out.height = note.height;
        out.widthFactor = note.widthFactor;
    }
    return placed;
}

}  // namespace tarvo::duct
