// Size and height notes of straight pipe route pieces.
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/common/routines/pipe_common.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/duct/piece/saved_note_lookup.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/rebuild/saved_notes.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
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

namespace {

// Writes the size and height of a straight route piece as text entities into the piece's own
// block, and converts height texts between centre, bottom and top references. The annotation
// settings decide which notes exist and whether they are visible; from them the texts are
// composed, placed beside the route and dropped together if the piece is too short. Heights pass
// through one rounding and sign format, whether noted or converted. A separate measurement on a
// throwaway copy of the part finds how wide its hidden outline is, so notes can be kept clear of
// it.
constexpr double kDegree = std::numbers::pi / 180.0;

// Half away from zero; a value no height can be (not finite, or beyond a million kilometres,
// which only a damaged table gives) is 0 rather than a conversion without a defined result.
long RoundHalfAway(double value)
{
    if (!std::isfinite(value) || std::abs(value) > 1e12)
        return 0;
    // The conversion cuts towards zero, so the half is added away from zero first: 2.5 becomes 3
    // and -2.5 becomes -3.
    return static_cast<long>(value < 0 ? value - 0.5 : value + 0.5);
}

// Positive values carry their plus sign: 1200 gives "+1200", -50 gives "-50".
std::wstring SignedWhole(long value)
{
    if (value == 0)
        return L"±0";
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%+ld", value);
    return buffer;
}

// A note about to be made: its text, layer and placement.
struct NotePlacement {
    SavedNote note;
    // Not owned. It has to point at a layer name before the note reaches the lookup or MakeText,
    // as both dereference it without a test.
    const std::wstring* layer = nullptr;
    bool visible = true;
};

std::unique_ptr<host::Text> MakeText(const NotePlacement& placed)
{
    const SavedNote& note = placed.note;
    auto text = std::make_unique<host::Text>(note.position, note.text, note.height, note.rotation);
    (void)text->SetHorizontalMode(static_cast<host::TextHorzMode>(note.horizontalMode));
    (void)text->SetVerticalMode(static_cast<host::TextVertMode>(note.verticalMode));
    (void)text->SetAlignmentPoint(note.position);
    (void)text->SetWidthFactor(note.widthFactor);
    (void)text->SetLayer(*placed.layer);
    (void)text->SetColorIndex(256);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    // An invisible note is still made and appended, just not displayed.
    if (!placed.visible)
        (void)text->SetVisible(false);
    return text;
}

}  // namespace

namespace tarvo::pipe {

// State 0 is no note, 1 a visible one, 2 one that is made but hidden. Bit 1 of invisibleNotes
// hides the size and bit 2 the height: with both entries on and a value of 2, size is 1 and height
// is 2.
NoteStates PipeNoteStates()
{
    const AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    NoteStates states;
    states.size = pipe.sizeEntry ? ((pipe.invisibleNotes & 1) != 0 ? 2 : 1) : 0;
    states.height = pipe.heightEntry ? ((pipe.invisibleNotes & 2) != 0 ? 2 : 1) : 0;
    return states;
}

// Measures one character at a time in code page 932, where kanji and full-width letters take two
// bytes and ASCII takes one.
bool HoldsDoubleByteCharacter(const std::wstring& text)
{
    for (wchar_t c : text)
        if (host::Cp932ByteWidth(std::wstring_view(&c, 1)) == 2)
            return true;
    return false;
}

// Rounds first and turns the sign afterwards: 1200.4 gives "+1200", or "-1200" with plusMinus.
// Zero stays "±0" either way.
std::wstring HeightValueText(double value, bool plusMinus)
{
    long whole = RoundHalfAway(value);
    if (plusMinus)
        whole = -whole;
    return SignedWhole(whole);
}

// A fixedNotation of 1 to 3 overrides the piece's code. Otherwise code 0 is top, 2 is bottom and
// anything else is centre, which gets a prefix only when copToo is set.
std::wstring HeightPrefix(int code, bool copToo, int fixedNotation)
{
    const std::wstring centre = copToo ? L"COP " : L"";
    switch (fixedNotation) {
    case 1: return centre;
    case 2: return L"BOP ";
    case 3: return L"TOP ";
    default: break;
    }
    if (code == 0)
        return L"TOP ";
    if (code == 2)
        return L"BOP ";
    return centre;
}

// The first text present wins: refrigerant as it stands, then the B value with the suffix, then
// the size. A size with a double-byte character takes no suffix; "50" with suffix "A" becomes
// "50A".
std::wstring SizeNoteText(const std::wstring& size, const std::wstring& suffix,
                          const std::wstring& bValue, const std::wstring& refrigerant)
{
    if (!refrigerant.empty())
        return refrigerant;
    if (!bValue.empty())
        return bValue + suffix;
    return HoldsDoubleByteCharacter(size) ? size : size + suffix;
}

// The part's own B120 comes first, then column 7 of its material table row. A null material or
// size is read from the part instead. An empty result makes SizeNoteText use the plain size.
std::wstring BNotationOf(host::ObjectId part, const wchar_t* material, const wchar_t* size)
{
    std::wstring value = tarvo::pipe::PartAttribute(part, L"B120");
    if (!value.empty())
        return value;
    const std::wstring name = material != nullptr ? material : tarvo::pipe::PartAttribute(part, L"S040");
    const std::wstring key = size != nullptr ? size : tarvo::pipe::PartAttribute(part, L"S120");
    host::StringList row;
    if (name.empty() || key.empty() || PipeComn_readMaterial(row, name, key) != 0 || row.size() < 8)
        return {};
    return row[7];
}

// A null size or height is treated like an empty one. When source is given, the B notation is read
// from it instead of the piece, and only then is a refrigerant text looked up.
NoteTexts ComposeNoteTexts(const wchar_t* size, const wchar_t* height, int code,
                           host::ObjectId piece, const host::ObjectId* source,
                           const wchar_t* material)
{
    const AutoAnnoNoteSettings& settings = AutoAnno_Settings().pipe;
    NoteTexts texts;
    texts.states = PipeNoteStates();
    const host::ObjectId from = source != nullptr ? *source : piece;
    // A size or height the piece does not have gets no note.
    if (texts.states.size != 0 && size != nullptr && *size != L'\0') {
        const std::wstring bValue =
            settings.bNotation ? BNotationOf(from, material, size) : std::wstring();
        std::wstring refrigerant;
        if (source != nullptr && KxceComn_GetRefrigerantR120(refrigerant, *source) != 0)
            refrigerant.clear();
        texts.size = SizeNoteText(size, settings.sizeSuffix, bValue, refrigerant);
    }
    if (texts.states.height != 0 && height != nullptr && *height != L'\0') {
        const std::wstring value =
            HeightValueText(host::WtoF(height), AddInSettings().plusMinusMode != 0);
        // The two leading blanks separate the height from a size note before it. They depend on
        // the size setting, not on whether this piece has a size text. PipeComn_MakeSizeHeightNote
        // turns them into an offset when it places both.
        texts.height = (texts.states.size != 0 ? L"  " : L"") +
                       HeightPrefix(code, settings.cop, settings.tcbNotation) +
                       settings.heightPrefix + value;
    }
    return texts;
}

// Asks about the active document, not the one holding a given piece.
bool InSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().MdiActive()) ==
           CSecCtrl::kSectionDrawingRole;
}

}  // namespace tarvo::pipe

// Returns -1 only when the piece cannot be opened as a block reference. Having nothing to note,
// too little room or a block that cannot be written all give 0.
int PipeComn_MakeSizeHeightNote(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const wchar_t* size,
                                const wchar_t* height, int code, const host::ObjectId* source,
                                const int* addHiddenWidth)
{
    using namespace tarvo::pipe;
    const NoteStates states = PipeNoteStates();
    if (InSectionDrawing() || (states.size == 0 && states.height == 0))
        return 0;
    const double paperHeight = KxceComn_GetScaleSize(1);
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        // Only the id is kept, so the reference is closed again well before the block is opened
        // for write.
        blockId = reference->BlockRecordId();
    }
    const double angle = std::atan2(end.y - start.y, end.x - start.x);
    const double length = start.DistanceTo(end);
    // Half the difference, not the midpoint in the drawing: the notes go into the piece's block,
    // so the position is relative to the start point. From (100, 0) to (300, 0) this is (100, 0).
    const host::Point3d middle((end.x - start.x) / 2.0, (end.y - start.y) / 2.0, 0.0);

    NoteTexts texts = ComposeNoteTexts(size, height, code, piece, source, nullptr);
    const AutoAnnoNoteSettings& settings = AutoAnno_Settings().pipe;
    const double scale = KxComn_GetGlobalScale();
    const double th = paperHeight * scale;
    const double wf = settings.widthFactor;
    double reading = angle / kDegree;
    if (reading < 0)
        reading += 360.0;
    double d = 1.0;
    // Keeps the text from standing upside down: a route at 180 degrees reads at 0 and one at 270
    // reads at 90, while exactly 90 stays. d is then -1, because the text runs against the route
    // direction.
    if (reading > 90.0 && reading <= 270.0) {
        reading -= 180.0;
        d = -1.0;
    }
    const host::Vector3d along(std::cos(angle), std::sin(angle), 0.0);
    host::Point3d anchor = middle;
    if (!texts.size.empty() && !texts.height.empty()) {
        const double n = static_cast<double>(texts.size.size() + texts.height.size());
        // Moves the point where the two texts meet so that the pair is centred as a whole,
        // counting wf * th per character. With 3 and 7 characters, half is 5 and the shift is -2
        // widths: the size covers -5 to -2 and the height -2 to 5.
        const double half = std::floor(n / 2.0) + (static_cast<long>(n) % 2 != 0 ? 0.5 : 0.0);
        anchor = anchor + along * ((static_cast<double>(texts.size.size()) - half) * d * wf * th);
    }
    double k = settings.routeDistance * scale;
    // Half the hidden width is added because the distance is measured from the route's axis.
    if (addHiddenWidth != nullptr && *addHiddenWidth != 0)
        k += PipeComn_MeasureHiddenWidth(piece) / 2.0;
    // Taken from the reading angle, not the route angle, so the side is the upper one as the text
    // is read. With route attribute notation on, the notes go to the other side, one text height
    // further out: with k 2 and th 3 that is 5 below instead of 2 above.
    const double across = (reading + 90.0) * kDegree;
    const host::Vector3d side(std::cos(across), std::sin(across), 0.0);
    anchor = tarvo::pipe::RouteAttributeNotationOn() ? anchor - side * (k + th) : anchor + side * k;

    std::vector<NotePlacement> notes;
    double fitWidth = 0.0;
    if (!texts.size.empty()) {
        NotePlacement placed;
        placed.note.text = texts.size;
        placed.note.height = th;
        placed.note.widthFactor = wf;
        placed.note.rotation = reading * kDegree;
        placed.note.position = anchor;
        // Beside a height note the size ends at the anchor and the height starts from it; a note
        // on its own is centred there.
        placed.note.horizontalMode = static_cast<int>(
            texts.height.empty() ? host::TextHorzMode::Center : host::TextHorzMode::Right);
        placed.layer = &KXANNOSIZE_LAYER;
        placed.visible = texts.states.size != 2;
        fitWidth += host::textmetrics::ApproxWidth(texts.size, th, wf);
        notes.push_back(placed);
    }
    if (!texts.height.empty()) {
        NotePlacement placed;
        placed.note.height = th;
        placed.note.widthFactor = wf;
        placed.note.rotation = reading * kDegree;
        placed.note.position = anchor;
        placed.note.text = texts.height;
        placed.note.horizontalMode = static_cast<int>(
            texts.size.empty() ? host::TextHorzMode::Center : host::TextHorzMode::Left);
        // The leading blanks are replaced by a real offset of one character width in the reading
        // direction, so the stored text starts with its prefix or value.
        if (!texts.size.empty() && texts.height.starts_with(L"  ")) {
            placed.note.position = anchor + along * (d * wf * th);
            placed.note.text = texts.height.substr(2);
        }
        placed.layer = &KXANNOFL_LAYER;
        placed.visible = texts.states.height != 2;
        fitWidth += host::textmetrics::ApproxWidth(placed.note.text, th, wf);
        notes.push_back(placed);
    }
    // Remembered notes come back during a drawing-scale change and while a line switch redraws
    // the piece.
    if (tarvo::scaleChangeRunning != 0 || tarvo::routeedit::RescaleNotes != 0)
        for (NotePlacement& placed : notes)
            (void)LookupSavedNote(placed.note, *placed.layer, 2, 3, 2);
    // Both notes are dropped together when they do not fit. At scale 50 a fit width of 400 needs a
    // piece at least 425 long. The widths were summed before the lookup of remembered notes and
    // include hidden notes.
    if (notes.empty() || length < fitWidth + 0.5 * scale)
        return 0;
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return 0;
    for (const NotePlacement& placed : notes)
        (void)block->AppendEntity(MakeText(placed));
    return 0;
}

// Reference 1 is the centre, 2 the bottom and 3 the top, so the shift is half the size or all of
// it. For size 100, "+1000" from bottom to centre becomes "+1050", and from top to bottom "+900".
// False means that no conversion was called for and height is untouched.
bool PipeComn_ConvertHeightRef(int from, int to, double size, std::wstring& height)
{
    if (to == 0 || to == from)
        return false;
    const double s = size / 2.0;
    double shift = s;
    if (from == 1)
        shift = to == 2 ? -s : s;
    else if (from == 2)
        shift = to == 1 ? s : 2.0 * s;
    else if (from == 3)
        shift = to == 1 ? -s : -2.0 * s;
    height = SignedWhole(RoundHalfAway(host::WtoF(height) + shift));
    return true;
}

// The target comes from $ANO and the present reference from $TCB, where any text other than "BOP"
// or "TOP" counts as the centre. $P40 supplies the size.
bool PipeComn_ConvertHeightRefOfPart(host::ObjectId part, std::wstring& height)
{
    const int to = host::WtoI(tarvo::pipe::PartAttribute(part, L"$ANO"));
    const std::wstring reference = tarvo::pipe::PartAttribute(part, L"$TCB");
    const int from = reference == L"BOP" ? 2 : reference == L"TOP" ? 3 : 1;
    return PipeComn_ConvertHeightRef(from, to, host::WtoF(tarvo::pipe::PartAttribute(part, L"$P40")), height);
}

double PipeComn_MeasureHiddenWidth(host::ObjectId part)
{
    // Two connection points are needed to know the direction of the axis; without them the width
    // is 0.
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return 0.0;
    // The measurement erases members and turns the reference, so it is done on a duplicate.
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(part);
    if (copy.IsNull())
        return 0.0;
    double width = 0.0;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(copy);
        if (reference) {
            // Turning the axis onto x makes the y extent the true width; at 30 degrees the box
            // would also take in part of the length.
            const double turn = std::atan2(points[1].y - points[0].y, points[1].x - points[0].x);
            (void)reference->SetPosition(host::Point3d(0, 0, 0));
            // The axis along x: the connection points are in the drawing's frame.
            (void)reference->SetRotationRad(reference->RotationRad() - turn);
            // Leaves just the members on the hidden layer, so that the extents cover nothing else.
            if (auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
                for (host::ObjectId member : block->EntityIds())
                    if (auto entity = host::OpenForWrite<host::Entity>(member))
                        if (entity->Layer() != KXHIDE_LAYER)
                            (void)entity->Erase();
            host::Extents3d extents;
            (void)KxComn_getBlockRefGeomExtents(reference.get(), extents,
                                                host::Matrix3d::Identity(), 0);
            // With no valid extents, as when nothing is on the hidden layer, the width stays 0.
            // The reference is closed at the end of this scope, before the copy is erased.
            if (extents.IsValid())
                width = extents.Max().y - extents.Min().y;
        }
    }
    (void)RuleComn_eraseAll(copy);
    return width;
}
