// The size texts of a single-line duct piece: which texts, their contents, the fit test and their
// placement so that they read from left to right on the upper side of the piece.
#include "tarvo/duct/piece/size_text.h"

#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/size_text_suppression.h"
#include "tarvo/duct/piece/saved_note_lookup.h"
#include "tarvo/duct/piece/size_text_contents.h"
#include "tarvo/duct/piece/size_text_layout.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::duct {

// Centred leaves the switch and shares the final return with any value outside the enumeration.
host::TextHorzMode HorizontalModeOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::RightAligned: return host::TextHorzMode::Right;
    case Anchor::LeftAligned: return host::TextHorzMode::Left;
    case Anchor::Centred: break;
    }
    return host::TextHorzMode::Center;
}

// Lays out the texts that are not empty in the fixed order use, size, height along r, the reading
// direction; with none present the result is empty. The entries point to the strings inside texts
// and to the layer names, so texts must outlive the result.
std::vector<PlacedText> PlaceTexts(const SizeTextContents& texts, const host::Point3d& p,
                                   const host::Vector3d& r, double characterWidth)
{
    struct Present {
        const std::wstring* text;
        const std::wstring* layer;
    };
    std::vector<Present> present;
    if (!texts.use.empty())
        present.push_back({&texts.use, &KXANNOVARIOUS_LAYER});
    if (!texts.size.empty())
        present.push_back({&texts.size, &KXANNOSIZE_LAYER});
    if (!texts.height.empty())
        present.push_back({&texts.height, &KXANNOFL_LAYER});

    std::vector<PlacedText> placed;
    if (present.size() == 1) {
        placed.push_back({present[0].text, present[0].layer, p, Anchor::Centred});
    } else if (present.size() == 2) {
        // The two texts face each other across p, one character width away on each side. With a
        // width of 2 and p at 50 along r, the first ends at 48 and the second starts at 52.
        placed.push_back({present[0].text, present[0].layer, p - r * characterWidth,
                          Anchor::RightAligned});
        placed.push_back({present[1].text, present[1].layer, p + r * characterWidth,
                          Anchor::LeftAligned});
    } else if (present.size() == 3) {
        // The size text is centred on p, so the outer ones start half its estimated width away: 8
        // characters of width 2 give w = 8. All three texts are present here, so the middle one is
        // the size text.
        const double w = characterWidth * static_cast<double>(texts.sizeCount) / 2.0;
        placed.push_back({present[0].text, present[0].layer, p - r * w, Anchor::RightAligned});
        placed.push_back({present[1].text, present[1].layer, p, Anchor::Centred});
        placed.push_back({present[2].text, present[2].layer, p + r * w, Anchor::LeftAligned});
    }
    return placed;
}

// Fills the note with the computed placement, which a remembered note may then replace as a whole.
// The modes travel as ints because SavedNote stores them so; TextOf casts them back.
SavedNote NoteOf(const PlacedText& placed, double height, double widthFactor, double rotationRad,
                 host::TextVertMode vertical)
{
    SavedNote note;
    note.text = *placed.text;
    note.height = height;
    note.widthFactor = widthFactor;
    note.rotation = rotationRad;
    note.position = placed.point;
    note.horizontalMode = static_cast<int>(HorizontalModeOf(placed.anchor));
    note.verticalMode = static_cast<int>(vertical);
    // Remembered notes come back during a drawing-scale change and while the line switch
    // redraws the piece.
    if (ScaleChangeFlag != 0 || tarvo::routeedit::RescaleNotes != 0)
        (void)LookupSavedNote(note, *placed.layer, 2, 3, 2);
    return note;
}

// Placement is read from the note alone, so computed and remembered notes take the same path. The
// layer comes separately because SavedNote has no field for it. The caller owns the text until it
// is handed to a block.
std::unique_ptr<host::Text> TextOf(const SavedNote& note, const std::wstring& layer)
{
    auto text = std::make_unique<host::Text>(note.position, note.text, note.height, note.rotation);
    (void)text->SetAlignmentPoint(note.position);
    (void)text->SetWidthFactor(note.widthFactor);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(note.horizontalMode));
    (void)text->SetVerticalMode(static_cast<host::TextVertMode>(note.verticalMode));
    (void)text->SetLayer(layer);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetColorIndex(256);
    return text;
}

// Draws the texts into the block record of the piece's reference, not beside it. -1 means only
// that the piece could not be opened as a block reference; 0 covers texts drawn, texts switched
// off, a piece too short and a block that did not open for write.
int MakeSizeText(host::ObjectId pieceId, const host::Point3d& start, const host::Point3d& end,
                 bool rectangular, std::wstring_view diameter, std::wstring_view width,
                 std::wstring_view height, std::wstring_view level, std::wstring_view use,
                 bool doubleLine)
{
    const DuctNoteSettings& settings = DuctNote_Settings();
    // One of the three note switches is enough to go on; which texts then appear is settled by
    // MakeSizeTextContents.
    if (SizeTextSuppressFlag != 0 ||
        (!settings.SizeNoteOn && !settings.HeightNoteOn && !settings.UseNoteOn))
        return 0;

    // Only the id leaves this scope, so the reference is closed again before the block record is
    // opened for write further down.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(pieceId);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }

    SizeTextSource source;
    source.rectangular = rectangular;
    source.diameter = diameter;
    source.width = width;
    source.height = height;
    source.level = level;
    source.use = use;
    const SizeTextContents texts = MakeSizeTextContents(settings, source);

    const double t = KxComn_C4O5I(RootComn_Get2PointAngle(end, start));
    const double length = start.DistanceTo(end);
    // Keeps the text from standing on its head. 90 counts as forward and 270 does not, so both
    // vertical directions read upwards: 270 becomes 450, and the remainder by 360 is 90. Likewise
    // 180 turns into 0.
    const bool forward = (t >= 0.0 && t <= 90.0) || (t > 270.0 && t <= 360.0);
    const double rotation = std::fmod(forward ? t : t + 180.0, 360.0);

    const double gap = DuctNote_Gap();
    // The distance from the axis to the text. A double-line round piece needs its radius as well:
    // diameter 200 and gap 50 give 150. A double-line rectangular piece keeps 0, so its text lies
    // on the axis.
    double side = 0.0;
    if (!doubleLine)
        side = gap;
    else if (!rectangular)
        side = host::WtoF(diameter) / 2.0 + gap;
    // side is measured to the left of the direction t, which is the lower side once the piece runs
    // backwards, so the sign is turned to keep the text on the upper side.
    if (!forward)
        side = -side;

    const double degree = std::numbers::pi / 180.0;
    const double c = std::cos(t * degree);
    const double s = std::sin(t * degree);
    const double along = length / 2.0;
    // Measured from the block's own origin, with start taken to lie there; the drawing coordinates
    // of start do not enter. With length 1000 and side 50, t = 0 gives (500, 50); t = 180, with
    // side now -50, gives (-500, 50), still above the line.
    const host::Point3d p(along * c - side * s, along * s + side * c, 0.0);

    const double textHeight = DuctNote_TextHeight();
    const double characterWidth = settings.NoteWidthFactor * textHeight;
    // The piece must be strictly longer than the texts set in one line. A factor of 0.8 and a
    // height of 250 make a character 200 wide, so 10 characters need more than 2000; at exactly
    // 2000 nothing is drawn.
    if (!(length > characterWidth * static_cast<double>(texts.OneLineCount())))
        return 0;

    // Follows rotation and not t, so the first text stands on the reader's left on a reversed
    // piece too.
    const host::Vector3d reading(std::cos(rotation * degree), std::sin(rotation * degree), 0.0);
    // Belongs with side above: Middle centres the text on the axis where side is 0, and Base lets
    // it stand on the offset line otherwise.
    const host::TextVertMode vertical =
        doubleLine && rectangular ? host::TextVertMode::Middle : host::TextVertMode::Base;
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return 0;
    for (const PlacedText& placed : PlaceTexts(texts, p, reading, characterWidth)) {
        // The look-up goes by layer, so use, size and height texts each find their own remembered
        // note. The angle is passed in radians, as SavedNote holds it.
        const SavedNote note = NoteOf(placed, textHeight, settings.NoteWidthFactor,
                                      rotation * degree, vertical);
        (void)block->AppendEntity(TextOf(note, *placed.layer));
    }
    return 0;
}

}  // namespace tarvo::duct

// Turns the int flags into bools; a null doubleLine counts as a single-line piece.
int DuctCore_MakeSizeText(host::ObjectId pieceId, const host::Point3d& start,
                          const host::Point3d& end, int rectangular, std::wstring_view diameter,
                          std::wstring_view width, std::wstring_view height,
                          std::wstring_view level, std::wstring_view use, const int* doubleLine)
{
    return tarvo::duct::MakeSizeText(pieceId, start, end, rectangular != 0, diameter, width,
                                     height, level, use, doubleLine != nullptr && *doubleLine != 0);
}
