// Finding, placing and straightening side notes inside their parts' blocks.
#include "tarvo/annotation/side_notes.h"

#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tarvo::annotation {
namespace {

// Finds and edits the text entities inside a part's block. A point picks the nearest text, and the
// resulting SideNote snapshot carries the look, block scale and rotation that the preview and the
// placing step use to convert between drawing and block space. The snapshot must therefore still
// match the part when the note is placed. The bulk path rereads scale and rotation from each part
// instead, and both writing paths finish with RuleComn_blockRefresh.
constexpr double kNoteFullTurn = 2.0 * std::numbers::pi;

struct NoteBaseMode {
    const wchar_t* name;
    int code;
    host::TextHorzMode horizontal;
    host::TextVertMode vertical;
};

// The order matters: NoteBaseModeOf falls back to index 6, so the left baseline entry must stay
// seventh.
constexpr NoteBaseMode kNoteBaseModes[] = {
    {L"左上", 1, host::TextHorzMode::Left, host::TextVertMode::Top},
    {L"中上", 2, host::TextHorzMode::Center, host::TextVertMode::Top},
    {L"右上", 3, host::TextHorzMode::Right, host::TextVertMode::Top},
    {L"左中", 4, host::TextHorzMode::Left, host::TextVertMode::Middle},
    {L"中中", 5, host::TextHorzMode::Center, host::TextVertMode::Middle},
    {L"右中", 6, host::TextHorzMode::Right, host::TextVertMode::Middle},
    {L"左下", 7, host::TextHorzMode::Left, host::TextVertMode::Base},
    {L"中下", 8, host::TextHorzMode::Center, host::TextVertMode::Base},
    {L"右下", 9, host::TextHorzMode::Right, host::TextVertMode::Base},
};

const NoteBaseMode& NoteBaseModeOf(const std::wstring& basePosition)
{
    // Names must match exactly; an empty or unknown one drops through to the fallback, so callers
    // get a usable mode in every case.
    for (const NoteBaseMode& mode : kNoteBaseModes)
        if (basePosition == mode.name)
            return mode;
    return kNoteBaseModes[6];  // left, baseline
}

// Gives nothing when the entity has no extents; the search then ignores that text, and
// straightening changes it without moving it back to its centre.
std::optional<host::Point3d> NoteExtentsCentre(const host::Entity& entity)
{
    const auto extents = entity.GeomExtents();
    if (!extents)
        return std::nullopt;
    const host::Point3d low = extents->Min(), high = extents->Max();
    return host::Point3d{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
}

// Corrects by one turn at most, which is enough for the sum of two angles that each lie within 0
// to one turn.
double NoteWithinOneTurn(double angleRad)
{
    if (angleRad < 0.0)
        angleRad += kNoteFullTurn;
    if (angleRad >= kNoteFullTurn)
        angleRad -= kNoteFullTurn;
    return angleRad;
}

// One part's side notes turned to read horizontally about their centres (and sized).
void StraightenNoteTexts(host::ObjectId part, bool sizeOn, double size, double drawingScale)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return;
    const double partRotation = reference->RotationRad();
    const double blockScale = reference->ScaleFactors().sx;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            continue;
        // The angle the text shows in the drawing is the part's rotation plus its own inside the
        // block.
        const double reads = NoteWithinOneTurn(partRotation + text->RotationRad());
        if (!sizeOn && reads == 0.0)
            continue;
        const std::optional<host::Point3d> before = NoteExtentsCentre(*text);
        // The block scale multiplies the stored height again on display: size 2.5 at drawing scale
        // 50 in a block scaled by 2 is stored as 62.5 and shows as 125.
        if (sizeOn && blockScale != 0.0)
            (void)text->SetHeight(size / blockScale * drawingScale);
        // Cancels the part's rotation, so the two angles add up to 0 in the drawing.
        if (reads != 0.0)
            (void)text->SetRotationRad(-partRotation);
        // Must be measured after the height and rotation are set, since both move the extents
        // about the text's base point.
        const std::optional<host::Point3d> after = NoteExtentsCentre(*text);
        if (before && after) {
            // Moves the old centre back into place: from (10, 5) before to (12, 5) after, the
            // shift is (-2, 0). Position and alignment point take the same shift to stay together.
            const host::Vector3d shift = *before - *after;
            (void)text->SetPosition(text->Position() + shift);
            (void)text->SetAlignmentPoint(text->AlignmentPoint() + shift);
        }
    }
    // Both handles are closed before the refresh works on the same part.
    block.Close();
    reference.Close();
    (void)RuleComn_blockRefresh(part);
}

}  // namespace

int SideNoteBaseCode(const std::wstring& basePosition)
{
    return NoteBaseModeOf(basePosition).code;
}

bool IsSideNotePart(host::ObjectId part)
{
    if (!host::OpenForRead<host::BlockReference>(part))
        return false;
    const std::wstring name = tarvo::PartNameOf(part);
    return name.starts_with(L"KK") || name.starts_with(L"RB");
}

std::optional<SideNote> FindNearestSideNote(host::ObjectId part, const host::Point3d& point)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return std::nullopt;
    const host::Matrix3d transform = reference->BlockTransform();
    const host::Point3d base = block->Origin();
    // Starting limit for the search; a text at this distance or beyond is never chosen.
    double best = 2147483647.0;
    std::optional<SideNote> found;
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text)
            continue;
        const std::optional<host::Point3d> centre = NoteExtentsCentre(*text);
        if (!centre)
            continue;
        // The centre is taken relative to the block's origin and then transformed, so it can be
        // compared with a point given in drawing coordinates.
        host::Point3d inDrawing = transform * (host::Point3d(0, 0, 0) + (*centre - base));
        inDrawing.z = 0.0;
        const double distance = std::hypot(inDrawing.x - point.x, inDrawing.y - point.y);
        // On equal distances the text met first in the block is kept.
        if (distance >= best)
            continue;
        best = distance;
        found = SideNote{part,
                         id,
                         text->TextString(),
                         text->Height(),
                         text->WidthFactor(),
                         text->ColorIndex(),
                         text->Linetype(),
                         text->GetLineWeight(),
                         reference->ScaleFactors().sx,
                         reference->RotationRad()};
    }
    return found;
}

std::unique_ptr<host::Entity> MakeSideNotePreview(const SideNote& note, const SideNoteEdit& edit,
                                                  double drawingScale)
{
    // The preview stands in the drawing, not in the block, so a kept height is multiplied by the
    // block scale: 62.5 at scale 2 previews as 125.
    const double height = edit.sizeOn ? drawingScale * edit.size : note.height * note.blockScale;
    std::unique_ptr<host::Entity> text;
    CreateTextEntity(text, host::Point3d(0, 0, 0), edit.text,
                     hostutil::DialogDegreesToRadians(edit.angleDeg),
                     SideNoteBaseCode(edit.basePosition), height, note.widthFactor, true);
    if (!text)
        return nullptr;
    (void)text->SetColorIndex(note.colorIndex);
    (void)text->SetLinetype(note.linetype);
    (void)text->SetLineWeight(note.lineWeight);
    return text;
}

bool PlaceSideNote(const SideNote& note, const SideNoteEdit& edit, const host::Point3d& point,
                   double drawingScale)
{
    host::Point3d insertion;
    {
        // The scope closes the reference before the text is opened for writing.
        auto reference = host::OpenForRead<host::BlockReference>(note.part);
        if (!reference)
            return false;
        insertion = reference->Position();
    }
    auto text = host::OpenForWrite<host::Text>(note.text);
    // The scale is a divisor below, so zero is refused before anything is changed.
    if (!text || note.blockScale == 0.0)
        return false;
    const NoteBaseMode& mode = NoteBaseModeOf(edit.basePosition);
    (void)text->SetHorizontalMode(mode.horizontal);
    (void)text->SetVerticalMode(mode.vertical);
    // Undoes the insertion, then the scale, then the rotation. With the part at (100, 100), scale
    // 2, turned 90 degrees, the point (100, 120) becomes (0, 10) and then (10, 0) in the block.
    const double x = (point.x - insertion.x) / note.blockScale;
    const double y = (point.y - insertion.y) / note.blockScale;
    const double c = std::cos(-note.rotationRad), s = std::sin(-note.rotationRad);
    const host::Point3d local{x * c - y * s, x * s + y * c, 0.0};
    (void)text->SetPosition(local);
    (void)text->SetAlignmentPoint(local);
    // The dialog angle is meant in the drawing, so the part's rotation is taken off: 0 in a part
    // turned 90 degrees gives -90, stored as 270.
    double rotation = hostutil::DialogDegreesToRadians(edit.angleDeg) - note.rotationRad;
    if (rotation < 0.0)
        rotation += kNoteFullTurn;
    (void)text->SetRotationRad(rotation);
    (void)text->SetTextString(edit.text);
    if (edit.sizeOn)
        (void)text->SetHeight(edit.size / note.blockScale * drawingScale);
    text.Close();
    (void)RuleComn_blockRefresh(note.part);
    return true;
}

int MakeSideNotesHorizontal(bool sizeOn, double size, double drawingScale)
{
    host::ObjectIdList parts;
    if (auto all = host::SelectionSet::Select(L"A")) {
        for (const host::ObjectId id : all->Ids()) {
            // Parts need both records to qualify; the name prefix is tested afterwards, ignoring
            // case.
            if (!hostutil::HasXData(id, L"KX_LINK") || !hostutil::HasXData(id, kxcomn::kAttributeApp))
                continue;
            const std::wstring name = host::ToUpperWide(tarvo::PartNameOf(id));
            if (name.starts_with(L"KK") || name.starts_with(L"RB"))
                parts.push_back(id);
        }
    }
    int changed = 0;
    for (const host::ObjectId part : parts) {
        // Checked between parts, so a break never leaves one half done; parts already straightened
        // stay so and are counted.
        if (host::UserBreak()) {
            host::Print(tarvo::LoadText(tarvo::res::kNoteAllStopped));
            break;
        }
        StraightenNoteTexts(part, sizeOn, size, drawingScale);
        // Counts each part handled, even one whose notes already read horizontally.
        ++changed;
    }
    return changed;
}

}  // namespace tarvo::annotation
