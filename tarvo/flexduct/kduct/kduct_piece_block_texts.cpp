// The height and size texts of a flexible-duct piece: beside a round piece on the side that is up
// when read, on the axis of a rectangular one, never upside down, only when the piece is long
// enough for them. The pipe annotation settings govern them.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/flexduct/kduct/detail/kduct_piece_layout_steps.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/duct/piece/saved_note_lookup.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace tarvo::duct::flex {

namespace kpb_texts {

constexpr int kPipeRouteKind = 1;

// The pipe annotation settings as the piece texts read them, from the annotation settings'
// piping notes.
struct PieceNoteSettings {
    // Starting values that do not reach the texts: ReadNoteSettings fills each member from the
    // annotation settings. A member added here has to be added there too.
    bool sizeOn = true;
    bool heightOn = true;
    std::wstring sizeSuffix = L"A";
    std::wstring heightPrefix = L"FL";
    double widthFactor = 0.8;
    double gap = 1.0;
};

PieceNoteSettings ReadNoteSettings()
{
    const AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    return {.sizeOn = pipe.sizeEntry,
            .heightOn = pipe.heightEntry,
            .sizeSuffix = pipe.sizeSuffix,
            .heightPrefix = pipe.heightPrefix,
            .widthFactor = pipe.widthFactor,
            .gap = pipe.routeDistance};
}

// Guards the pointers that are turned into strings further on, so it has to run before any text is
// built. A rectangular piece needs both its width and depth texts, although just its height is
// written.
bool HasTextSources(const KDuctPieceLayout& layout)
{
    if (layout.heightText == nullptr || layout.useText == nullptr)
        return false;
    return layout.rectangular ? layout.widthText != nullptr && layout.depthText != nullptr
                              : layout.diameterText != nullptr;
}

// The height's sign: "±" for a text that reads as 0, "+" for a positive one; a negative text
// carries its own minus.
std::wstring HeightText(const PieceNoteSettings& notes, const std::wstring& height)
{
    // With the prefix FL, a height of 2500 reads "FL+2500", 0 reads "FL±0" and -300 reads
    // "FL-300".
    const int value = host::WtoI(height);
    std::wstring sign;
    if (value == 0)
        sign = tarvo::LoadText(tarvo::res::kPlusMinusSign);
    else if (value > 0)
        sign = L"+";
    return notes.heightPrefix + sign + height;
}

// 90 is inside the range and 270 outside, so a vertical piece reads upwards whether it was drawn
// up or down.
bool InReadingRange(double degrees)
{
    return (degrees >= 0.0 && degrees <= 90.0) || (degrees > 270.0 && degrees <= 360.0);
}

struct TextPlacement {
    host::Point3d at;
    host::TextHorzMode horizontal = host::TextHorzMode::Center;
    host::TextVertMode vertical = host::TextVertMode::Base;
};

void AppendText(host::BlockRecord& block, const std::wstring& contents, const std::wstring& layer,
                const TextPlacement& placement, double height, double widthFactor,
                double rotationRad)
{
    // All values go through the note first, because the lookup may replace them. The text below is
    // therefore built from the note and not from the arguments.
    SavedNote note;
    note.text = contents;
    note.height = height;
    note.widthFactor = widthFactor;
    note.rotation = rotationRad;
    note.position = placement.at;
    note.horizontalMode = static_cast<int>(placement.horizontal);
    note.verticalMode = static_cast<int>(placement.vertical);
    // While the drawing scale changes, a text takes the placement its note had before.
    if (ScaleChangeFlag != 0)
        (void)LookupSavedNote(note, layer, 2, 3, 2);
    auto text = std::make_unique<host::Text>(note.position, note.text, note.height, note.rotation);
    (void)text->SetAlignmentPoint(note.position);
    (void)text->SetWidthFactor(note.widthFactor);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(note.horizontalMode));
    (void)text->SetVerticalMode(static_cast<host::TextVertMode>(note.verticalMode));
    (void)text->SetLayer(layer);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetColorIndex(256);
    (void)text->SetLinetype(L"CONTINUOUS");
    (void)block.AppendEntity(std::move(text));
}

}  // namespace kpb_texts

void AppendPieceTexts(host::BlockRecord& block, const PieceFrameGeometry& frame,
                      const KDuctPieceLayout& layout)
{
    using namespace kpb_texts;
    // No texts while the section switch is set.
    if (KDuctPieceState().sectionSwitch != 0 || !HasTextSources(layout))
        return;
    const PieceNoteSettings notes = ReadNoteSettings();
    if (!notes.sizeOn && !notes.heightOn)
        return;
    const bool sizeShown = notes.sizeOn && !layout.rectangular;
    const std::wstring sizeText = sizeShown ? layout.diameterText + notes.sizeSuffix : L"";
    const std::wstring heightText = notes.heightOn ? HeightText(notes, layout.heightText) : L"";

    const double scale = KxComn_GetGlobalScale();
    const double h = KxceComn_GetScaleSize(kPipeRouteKind) * scale;
    const double wf = notes.widthFactor;
    // The room check counts the height text with two leading blanks whenever sizes are noted.
    const double sizeCount = static_cast<double>(sizeText.size());
    // An absent height counts as 0, without the two blanks.
    const double heightCount =
        heightText.empty() ? 0.0 : static_cast<double>(heightText.size() + (notes.sizeOn ? 2 : 0));
    const double m = std::min(sizeCount, heightCount);
    const double M = std::max(sizeCount, heightCount);
    // The shorter text counts once and the longer twice, in character widths. "200A" and "FL+2500"
    // count 4 and 7 + 2 = 9, giving 22; with a text height of 250 and a width factor of 0.8 the
    // piece has to be longer than 200 * 22 = 4400.
    if (!(frame.length > wf * h * (m + 2.0 * M)))
        return;

    // Adding 360 before the remainder brings negative angles into the range from 0 to 360: -90
    // becomes 270.
    const double directionDeg = KxComn_C4O5I(
        std::fmod(std::atan2(frame.sine, frame.cosine) * 180.0 / host::kPi + 360.0, 360.0));
    const bool readable = InReadingRange(directionDeg);
    // A direction of 200 is turned to 380 and brought back to 20; 180 becomes 360 and then 0.
    double readingDeg = readable ? directionDeg : directionDeg + 180.0;
    if (readingDeg >= 360.0)
        readingDeg -= 360.0;
    const double directionRad = directionDeg * host::kPi / 180.0;
    const double readingRad = readingDeg * host::kPi / 180.0;

    double y = 0.0;
    if (!layout.rectangular) {
        // Half the diameter plus the gap at drawing scale: diameter 200, gap 1 and scale 100 give
        // 200. The sign flips for a turned text because y is measured from the drawing direction;
        // at 180 degrees a y of -200 lands 200 above the axis.
        const double beside = host::WtoF(layout.diameterText) / 2.0 + notes.gap * scale;
        y = readable ? beside : -beside;
    }
    const double x = frame.length / 2.0;
    // The position is turned by the drawing direction, the text itself by the reading direction.
    // Mixing the two would put a turned text on the wrong side or beyond the start of the piece.
    const host::Point3d base(x * std::cos(directionRad) - y * std::sin(directionRad),
                             x * std::sin(directionRad) + y * std::cos(directionRad), 0.0);
    // Points along the reading direction, so the size stands before the height however the piece
    // was drawn.
    const host::Vector3d u(std::cos(readingRad), std::sin(readingRad), 0.0);

    if (layout.rectangular) {
        if (!heightText.empty())
            AppendText(block, heightText, KXANNOFL_LAYER,
                       {base, host::TextHorzMode::Center, host::TextVertMode::Middle}, h, wf,
                       readingRad);
        return;
    }
    if (!sizeText.empty() && !heightText.empty()) {
        // The size ends one character width before the middle and the height starts one after it.
        // With a width factor of 0.8 and a height of 250 that leaves 400 between them.
        AppendText(block, sizeText, KXANNOSIZE_LAYER,
                   {base - u * (wf * h), host::TextHorzMode::Right, host::TextVertMode::Base}, h,
                   wf, readingRad);
        AppendText(block, heightText, KXANNOFL_LAYER,
                   {base + u * (wf * h), host::TextHorzMode::Left, host::TextVertMode::Base}, h, wf,
                   readingRad);
    } else if (!sizeText.empty()) {
        AppendText(block, sizeText, KXANNOSIZE_LAYER, {base}, h, wf, readingRad);
    } else if (!heightText.empty()) {
        AppendText(block, heightText, KXANNOFL_LAYER, {base}, h, wf, readingRad);
    }
}

}  // namespace tarvo::duct::flex
