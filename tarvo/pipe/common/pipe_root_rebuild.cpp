// The pipe edit object's rebuild of a route piece along new points, keeping the user's notes.
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/route_lines.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entities/text_metrics.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>

namespace {

// Whether the route symbols and hidden-line gaps along a rebuilt piece are kept: by the route-edit
// switches (ROUTE_SUCCESSION "ON", or route symbols kept, which 単線経路記号 switches on too) or
// the pipe engine's keep-route-marks setting.
bool KeepsRouteSymbols()
{
    // Only the start of the option is compared, so a longer value beginning with "ON" counts as
    // on.
    return tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON") ||
           tarvo::duct::DuctOptions().keepRouteSymbols || tarvo::pipe::KeepRouteMarks() != 0;
}

// The size and height note switches, put back as they were when the rebuild ends.
class NoteSwitchesOff {
public:
    NoteSwitchesOff()
        : m_size(AutoAnno_Settings().pipe.sizeEntry), m_height(AutoAnno_Settings().pipe.heightEntry)
    {
        // The initialisers have already saved both switches at this point; clearing them earlier
        // would save false and lose the user's setting.
        AutoAnno_Settings().pipe.sizeEntry = false;
        AutoAnno_Settings().pipe.heightEntry = false;
    }
    ~NoteSwitchesOff()
    {
        AutoAnno_Settings().pipe.sizeEntry = m_size;
        AutoAnno_Settings().pipe.heightEntry = m_height;
    }
    // Not copyable: a copy would put the switches back when it ended, while the rebuild was still
    // running.
    NoteSwitchesOff(const NoteSwitchesOff&) = delete;
    NoteSwitchesOff& operator=(const NoteSwitchesOff&) = delete;

private:
    bool m_size;
    bool m_height;
};

// A user's note of the piece as it was before the rebuild.
struct KeptNote {
    // Held in the old block's coordinates, unlike the base line. The piece's new block takes
    // ownership when the note is put back.
    std::unique_ptr<host::Entity> copy;
    host::Point3d baseStart, baseEnd;  // its base line in the drawing
};

// The layer is the only mark of a note. Besides the size and height texts, those on the
// various-notes layer are carried over a rebuild as well.
bool OnNoteLayer(const std::wstring& layer)
{
    return layer == KXANNOFL_LAYER || layer == KXANNOSIZE_LAYER || layer == KXANNOVARIOUS_LAYER;
}

// Looked up anew at each use instead of being kept, because ReplaceByMaterialPiece gives the piece
// another block record. A null id when the reference cannot be opened.
host::ObjectId BlockOfPiece(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    return reference ? reference->BlockRecordId() : host::ObjectId();
}

// The first text of the block on the layer, open for write.
host::Opened<host::Text> FirstTextOn(host::ObjectId block, const std::wstring& layer)
{
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        for (host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForWrite<host::Text>(id); text && text->Layer() == layer)
                return text;
    // No match gives a handle that holds no text, so callers test the result before using it.
    return host::Opened<host::Text>(host::Status::NullId);
}

// The note texts of the block erased: the copies taken before the rebuild replace them.
void EraseNoteTexts(host::ObjectId block)
{
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        for (host::ObjectId id : record->EntityIds())
            if (auto text = host::OpenForWrite<host::Text>(id); text && OnNoteLayer(text->Layer()))
                (void)text->Erase();
}

// Copies each note text of the piece's block and hands back the block's placement in toDrawing. If
// the reference cannot be opened, toDrawing keeps the caller's value and the list is empty; an
// unreadable block also gives an empty list.
std::vector<KeptNote> CollectNotes(host::ObjectId piece, host::Matrix3d& toDrawing)
{
    std::vector<KeptNote> notes;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return notes;
    toDrawing = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return notes;
    for (host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text || !OnNoteLayer(text->Layer()))
            continue;
        // The base line: from the extents' lower left corner at rotation 0, along the note's
        // rotation over its width.
        std::unique_ptr<host::DbObject> flat = text->Clone();
        auto* unturned = host::Cast<host::Text>(flat.get());
        (void)unturned->SetRotationRad(0.0);
        const auto extents = unturned->GeomExtents();
        // Without extents the text's own position serves as the corner.
        const host::Point3d corner = extents ? extents->Min() : text->Position();
        const double width = host::textmetrics::ApproxWidth(text->TextString(), text->Height(),
                                                            text->WidthFactor());
        // The far end lies one text width from the corner along the note's rotation: a corner at
        // (0, 0), a width of 300 and a rotation of 90 degrees give (0, 300).
        const host::Point3d far(corner.x + width * std::cos(text->RotationRad()),
                                corner.y + width * std::sin(text->RotationRad()), corner.z);
        // A second copy is needed because the first was turned to rotation 0 for measuring. The
        // release hands ownership from the object pointer to the entity pointer stored in the
        // note, so the copy is freed once.
        std::unique_ptr<host::DbObject> clone = text->Clone();
        auto* entity = host::Cast<host::Entity>(clone.get());
        (void)clone.release();
        notes.push_back({std::unique_ptr<host::Entity>(entity), toDrawing * corner, toDrawing * far});
    }
    return notes;
}

// Whether the note still lies along the new piece: test lines across the axis from both ends
// of its base line meet the axis between the new ends.
bool LiesAlong(const KeptNote& note, const host::Point3d& start, const host::Point3d& end)
{
    // The test direction is the axis turned by 90 degrees. Only the test line is extended, so its
    // length of 100 does not matter while a crossing must fall between the piece's ends. For an
    // axis from (0, 0) to (1000, 0), a base line from (200, 50) to (500, 50) passes; one ending at
    // (1100, 50) does not.
    const double across = std::atan2(end.y - start.y, end.x - start.x) + std::numbers::pi / 2.0;
    const host::Line axis(start, end);
    for (const host::Point3d& from : {note.baseStart, note.baseEnd}) {
        const host::Line test(from, host::Point3d(from.x + 100.0 * std::cos(across),
                                                  from.y + 100.0 * std::sin(across), from.z));
        std::vector<host::Point3d> crossings;
        (void)host::IntersectWith(axis, test, host::Intersect::ExtendArgument, crossings);
        if (crossings.empty())
            return false;
    }
    return true;
}

// The text of a size note for a new size: the size followed by what stood after the old size's
// digits, unless the old text holds double-byte characters.
std::wstring NewSizeNote(const std::wstring& old, const std::wstring& size)
{
    // "50A" with the new size "65" becomes "65A". A decimal point counts among the digits, and an
    // old text with double-byte characters is replaced by the size alone.
    if (tarvo::pipe::HoldsDoubleByteCharacter(old))
        return size;
    std::size_t digits = 0;
    while (digits < old.size() && (std::iswdigit(old[digits]) || old[digits] == L'.'))
        ++digits;
    return size + old.substr(digits);
}

// The position is in block coordinates. The layer gives the point its role: connection points mark
// the piece's ends, length points the measured stretch.
void AddPoint(host::BlockRecord& block, const host::Point3d& at, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)block.AppendEntity(std::move(point));
}

std::wstring Whole(double value)
{
    // Rounds to the nearest whole number for values from zero up, which is what callers pass:
    // 1234.6 gives "1235".
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%d", static_cast<int>(value + 0.5));
    return buffer;
}

}  // namespace

// In mode 1 the note texts are brought up to date, copied, and put back after a rebuild that runs
// with the note switches off. Mode 11 stops after updating the texts and rebuilds nothing. In
// other modes no notes are collected and the switches stay as the user set them. Points 0 and 1
// are the new ends, 2 and 3 the length points; fewer than four give -1.
int CPipeRoot::RebuildPieceKeepNotes(host::ObjectId piece, std::vector<host::Point3d> points,
                                     const wchar_t* size, const wchar_t* height) const
{
    if (points.size() < 4)
        return -1;
    CAttributeData attributes;
    const std::wstring newSize = size != nullptr ? size : attributes.GetValueAttID(piece, L"S120");
    // Filled only in the modes that handle the notes here. As a local object it also puts the
    // switches back on the early return of mode 11.
    std::optional<NoteSwitchesOff> switches;
    std::vector<KeptNote> notes;
    host::Matrix3d oldTransform = host::Matrix3d::Identity();
    host::Point3d oldStart;
    // The piece's ends before the rebuild: a note that already overhung them keeps its place.
    host::Point3d oldFrom, oldTo;
    // Read now because the rebuild moves the ends, and the note test further down needs the old
    // ones.
    const bool oldEnds = RuleComn_rootPoint(piece, oldFrom, oldTo, false) == 0;
    if (mode == 1 || mode == 11) {
        // This first pass supplies the old placement, from which the old start is taken as the
        // drawing position of the block's origin.
        notes = CollectNotes(piece, oldTransform);
        oldStart = oldTransform * host::Point3d(0, 0, 0);
        switches.emplace();
        const AutoAnnoNoteSettings& settings = AutoAnno_Settings().pipe;
        const std::wstring material = attributes.GetValueAttID(piece, L"S040");
        host::StringList row;
        // The material row is optional: each use below checks that it was found and is long
        // enough, for column 2 (the diameter) or column 7 (the B notation text).
        const bool hasRow = PipeComn_readMaterial(row, material, newSize) == 0;
        const host::ObjectId block = BlockOfPiece(piece);
        // The height reference to convert to; with 0 or no value the height note is left as it
        // stands.
        const int target = host::WtoI(attributes.GetValueAttID(piece, L"$ANO"));
        if (target != 0 && hasRow && row.size() >= 3) {
            const double diameter = host::WtoF(row[2]);
            const std::wstring reference = attributes.GetValueAttID(piece, L"$TCB");
            // The codes match the notation setting used for the prefix below: 2 is BOP, 3 is TOP,
            // and anything else counts as 1.
            const int from = reference == L"BOP" ? 2 : reference == L"TOP" ? 3 : 1;
            // The height is cut to a whole number first and the $P04 offset is taken off
            // afterwards: "2500.7" with an offset of "50" gives 2450.
            double value = static_cast<int>(host::WtoF(attributes.GetValueAttID(piece, L"S401")));
            const std::wstring offset = attributes.GetValueAttID(piece, L"$P04");
            if (!offset.empty())
                value -= host::WtoF(offset);
            std::wstring h = std::to_wstring(static_cast<long>(value));
            // The diameter record and the height note change only when the conversion succeeds, so
            // the prefix is not put before an unconverted height.
            if (PipeComn_ConvertHeightRef(from, target, diameter, h)) {
                wchar_t text[32];
                std::swprintf(text, 32, L"%.1lf", diameter);
                (void)SetAttributesAndNotes(piece, {L"$P40", text}, 0);
                const std::wstring prefix = settings.tcbNotation == 2   ? L"BOP "
                                            : settings.tcbNotation == 3 ? L"TOP "
                                            : settings.cop              ? L"COP "
                                                                        : L"";
                if (auto note = FirstTextOn(block, KXANNOFL_LAYER))
                    (void)note->SetTextString(prefix + settings.heightPrefix + h);
            }
        }
        // The same order of choice as in RewriteNotes: the plain size, then the B notation, then
        // the refrigerant text. Here the plain size keeps whatever followed the digits in the
        // user's note.
        if (auto note = FirstTextOn(block, KXANNOSIZE_LAYER)) {
            std::wstring text = NewSizeNote(note->TextString(), newSize);
            if (settings.bNotation && hasRow && row.size() > 7)
                text = row[7] + settings.sizeSuffix;
            std::wstring refrigerant;
            if (KxceComn_GetRefrigerantR120(refrigerant, piece) == 0)
                text = refrigerant;
            (void)note->SetTextString(text);
        }
        // Only a piece that already carries B120 has it renewed; the others do not gain one.
        if (!attributes.GetValueAttID(piece, L"B120").empty() && hasRow && row.size() > 7)
            (void)SetAttributesAndNotes(piece, {L"B120", row[7]}, 0);
        // The notes now hold the new texts: the copies taken above are refreshed from them.
        if (mode != 11)
            notes = CollectNotes(piece, oldTransform);
    }
    if (mode == 11) {
        (void)RuleComn_blockRefresh(piece);
        PipeComn_UpdateDisplay();
        return 0;
    }
    // The piece keeps its own form: a double-line piece (an "RTM" part, by its recorded part
    // name where its block is anonymous) is drawn again from its material's drawing.
    const bool doubleLine = IsRootSD(piece) == 1;
    const bool keepSymbols = KeepsRouteSymbols();
    // Must match the choice made below: a double-line piece goes to ReplaceByMaterialPiece and
    // does not pass through the succession variant, so its notes are put back by the plain shift.
    const bool succession =
        tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON") && !doubleLine;
    // The snapshot before the rebuild brings back the piece's route-symbol gaps and hidden-line
    // gaps after it; the notes are this rebuild's own.
    tarvo::routeedit::RoutePieceSnapshot snapshot;
    // Has to be taken before the piece is redrawn. It is used afterwards only if collecting it
    // succeeded.
    const bool snapshotTaken = keepSymbols && tarvo::rebuild::CollectRouteRun(piece, snapshot, nullptr) == 0;
    const int result = doubleLine ? ReplaceByMaterialPiece(piece, points, size, height)
                           : RebuildRoutePiece(piece, points, size, height);
    if (snapshotTaken)
        tarvo::rebuild::RedrawRebuiltPartFromSnapshot(piece, snapshot);
    // In a section drawing the height is the Y of the first length point, so 2500 is stored as
    // "2500.00". This must come after the rebuild, which writes S401 itself.
    if (tarvo::pipe::InSectionDrawing()) {
        wchar_t text[32];
        std::swprintf(text, 32, L"%.2f", points[2].y);
        (void)SetAttributesAndNotes(piece, {L"S401", text}, 0);
    }
    PipeComn_RemoveXData(piece, L"T_ATT");
    // A rebuild that failed left the piece and its notes as they were: the copies are not added.
    if (result == 0 && !notes.empty()) {
        const host::Point3d& n = points[0];
        const host::Point3d& e = points[1];
        // With ANNOTATION_KEEP set to "ON" the notes go back without the position test.
        bool all = tarvo::ReadOption(L"ANNOTATION_KEEP") == L"ON";
        if (!all) {
            // The notes are kept or dropped together. Say a piece from 0 to 1000 is shortened to 0
            // to 600: a note over 100 to 400 still lies along it, but one over 500 to 800 has lost
            // its piece, so both are dropped. A note over 900 to 1200 overhung the old piece
            // already and does not count against the rest.
            all = true;
            // Only a rebuild that takes the piece away from under a note drops the notes.
            for (const KeptNote& note : notes)
                all = all && (LiesAlong(note, n, e) ||
                              (oldEnds && !LiesAlong(note, oldFrom, oldTo)));
        }
        if (all) {
            // The variant keeping the piece's lines keeps its reference turned and may have
            // turned the points round: the copies go back through the new placement, and the
            // notes it left in the block make way for them.
            host::Matrix3d shift = host::Matrix3d::Translation(oldStart - n);
            if (succession) {
                // Old block to drawing, then drawing to new block: this holds for a turned
                // reference too, where a mere shift would misplace the notes.
                if (auto reference = host::OpenForRead<host::BlockReference>(piece))
                    shift = reference->BlockTransform().Inverse().value_or(
                                host::Matrix3d::Identity()) *
                            oldTransform;
                // Must come before the copies are added: they lie on the same layers and would be
                // erased with the rest.
                EraseNoteTexts(BlockOfPiece(piece));
            }
            // The block is looked up again because the rebuild may have given the piece another
            // one. Each copy is moved into the block, which leaves the list's entries empty.
            if (auto block = host::OpenForWrite<host::BlockRecord>(BlockOfPiece(piece)))
                for (KeptNote& note : notes) {
                    (void)note.copy->TransformBy(shift);
                    (void)block->AppendEntity(std::move(note.copy));
                }
        }
    }
    // The switches go back as soon as the notes are in place, before the hiding and the 3D update.
    switches.reset();
    (void)KxceComn_AutoHideEntity(piece);
    KxceComn_Draw3D(piece, 2, 0);
    return result;
}

// Tries three ways in turn: the succession variant when the option is on, the piece's own material
// drawing when it has one, else a plain line drawn into the emptied block. The caller must pass at
// least four points, as they are indexed here without a check.
int CPipeRoot::RebuildRoutePiece(host::ObjectId piece, std::vector<host::Point3d> points,
                                 const wchar_t* size, const wchar_t* height) const
{
    if (tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON"))
        return RebuildRoutePieceSuccession(piece, std::move(points), size, height);
    if (RebuildMaterialPiece(piece, points, size, height))
        return 0;
    CAttributeData attributes;
    const std::wstring newSize = size != nullptr ? size : attributes.GetValueAttID(piece, L"S120");
    std::wstring newHeight = height != nullptr ? height : attributes.GetValueAttID(piece, L"S401");
    if (height == nullptr)
        (void)KxceComn_UpdateElevationText(piece, newHeight);
    const host::Point3d start = points[0];
    // Taking off the start is enough to reach block coordinates because the reference is placed at
    // the start with rotation 0 below. A start of (1000, 500) and an end of (3000, 500) give
    // (2000, 0).
    const auto local = [&](const host::Point3d& p) {
        return host::Point3d(p.x - start.x, p.y - start.y, p.z - start.z);
    };
    host::ObjectId blockId;
    {
        // The scope closes the reference before its block is opened for write.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return 0;
        (void)reference->SetPosition(start);
        (void)reference->SetRotationRad(0.0);
        blockId = reference->BlockRecordId();
    }
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId)) {
        // Everything in the block goes, the notes included, which is why RebuildPieceKeepNotes
        // copies them beforehand.
        for (host::ObjectId id : block->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), local(points[1]));
        (void)line->SetLayer(L"0");
        (void)block->AppendEntity(std::move(line));
        // The start is the block's origin, so its connection point lies at zero; the length points
        // may lie elsewhere than the ends.
        AddPoint(*block, host::Point3d(0, 0, 0), KXCONECT_LAYER);
        AddPoint(*block, local(points[1]), KXCONECT_LAYER);
        AddPoint(*block, local(points[2]), KXLENGTH_LAYER);
        AddPoint(*block, local(points[3]), KXLENGTH_LAYER);
    }
    (void)PipeComn_MakeSizeHeightNote(piece, points[0], points[1], newSize.c_str(),
                                      newHeight.c_str(), -1, nullptr, nullptr);
    KxComn_ExChangeProperties(piece, 0);
    (void)SetAttributesAndNotes(piece,
                                {L"S304", Whole(points[2].DistanceTo(points[3])), L"S120", newSize,
                                 L"S401", newHeight},
                                0);
    return 0;
}

// Keeps the lines in the block, and with them their gaps, and renews only the connection and
// length points and the end of the last line. The reference is moved but keeps its rotation. At
// least four points are needed, as in RebuildRoutePiece.
int CPipeRoot::RebuildRoutePieceSuccession(host::ObjectId piece, std::vector<host::Point3d> points,
                                           const wchar_t* size, const wchar_t* height) const
{
    if (RebuildMaterialPiece(piece, points, size, height))
        return 0;
    CAttributeData attributes;
    const std::wstring newSize = size != nullptr ? size : attributes.GetValueAttID(piece, L"S120");
    std::wstring newHeight = height != nullptr ? height : attributes.GetValueAttID(piece, L"S401");
    if (height == nullptr)
        (void)KxceComn_UpdateElevationText(piece, newHeight);
    host::Point3d ownStart, ownEnd;
    // New points running against the piece's own direction are turned round, the ends and the
    // length points each as a pair: A, B, C, D becomes B, A, D, C. Otherwise the last line would
    // be stretched to the wrong end.
    if (RuleComn_rootPoint(piece, ownStart, ownEnd, false) == 0 &&
        !RuleComn_isDirection(ownStart, ownEnd, points[0], points[1], false))
        points = {points[1], points[0], points[3], points[2]};
    std::vector<host::ObjectId> lines;
    (void)KxceComn_GetRouteLines(piece, lines);
    host::ObjectId blockId;
    host::Matrix3d toBlock = host::Matrix3d::Identity();
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return 0;
        (void)reference->SetPosition(points[0]);
        blockId = reference->BlockRecordId();
        // Taken after the reference has been moved, so it fits the new placement. The rotation
        // stays, so plain subtraction would not do: for a reference at (100, 0) turned by 90
        // degrees, the drawing point (100, 500) is (500, 0) in the block.
        toBlock = reference->BlockTransform().Inverse().value_or(host::Matrix3d::Identity());
    }
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId)) {
        // Only points on the two marker layers are erased; the lines and the note texts stay in
        // the block.
        for (host::ObjectId id : block->EntityIds())
            if (auto point = host::OpenForWrite<host::PointEntity>(id);
                point && (point->Layer() == KXCONECT_LAYER || point->Layer() == KXLENGTH_LAYER))
                (void)point->Erase();
        AddPoint(*block, toBlock * points[0], KXCONECT_LAYER);
        AddPoint(*block, toBlock * points[1], KXCONECT_LAYER);
        AddPoint(*block, toBlock * points[2], KXLENGTH_LAYER);
        AddPoint(*block, toBlock * points[3], KXLENGTH_LAYER);
    }
    // Relies on the last line of the list being the one that reaches the far end; the others are
    // not changed. A piece without route lines gets only its new points.
    if (!lines.empty())
        if (auto last = host::OpenForWrite<host::Line>(lines.back()))
            (void)last->SetEnd(toBlock * points[1]);
    (void)PipeComn_MakeSizeHeightNote(piece, points[0], points[1], newSize.c_str(),
                                      newHeight.c_str(), -1, nullptr, nullptr);
    KxComn_ExChangeProperties(piece, 0);
    (void)SetAttributesAndNotes(piece,
                                {L"S304", Whole(points[2].DistanceTo(points[3])), L"S120", newSize,
                                 L"S401", newHeight},
                                0);
    return 0;
}

// Handles only a piece whose SDWG names a drawing. False means nothing was changed and the caller
// goes on with its own way of drawing; true means the replacement was carried out and the caller
// stops.
bool CPipeRoot::RebuildMaterialPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                                     const wchar_t* size, const wchar_t* height) const
{
    CAttributeData attributes;
    const std::wstring drawing = attributes.GetValueAttID(piece, L"SDWG");
    // A "-" stands for no drawing, just as an empty value does.
    if (drawing.empty() || drawing == L"-" || points.size() < 4)
        return false;
    (void)PipeComn_rootReplaceBlock(piece, points[0], points[1], points[2], points[3], nullptr);
    // The attributes are read and written under the same piece id after its block has been
    // replaced. The length comes from the length points, not from the ends.
    const std::wstring newSize = size != nullptr ? size : attributes.GetValueAttID(piece, L"S120");
    std::wstring newHeight = height != nullptr ? height : attributes.GetValueAttID(piece, L"S401");
    if (height == nullptr)
        (void)KxceComn_UpdateElevationText(piece, newHeight);
    (void)SetAttributesAndNotes(piece,
                                {L"S304", Whole(points[2].DistanceTo(points[3])), L"S120", newSize,
                                 L"S401", newHeight},
                                0);
    return true;
}
