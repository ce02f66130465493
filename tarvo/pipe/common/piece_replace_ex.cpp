// Route pieces rebuilt as a new reference beside the old one.
#include "tarvo/pipe/common/piece_replace.h"

#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/route_lines.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/pipe/common/auto_annotation.h"
#include "tarvo/pipe/common/palette_sizes.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/lines.h"

#include <cmath>
#include <memory>

namespace {

// Layer names in a drawing do not differ by case, so both sides are raised to upper case before
// they are compared.
bool SameLayerName(const std::wstring& a, const std::wstring& b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

// Whether a route-mark piece carries notes: $P02 empty with S501 beginning "P", or $P02 "1" or
// "4".
bool CarriesNotes(const tarvo::pipe::OldPiece& piece)
{
    // S501 counts only while $P02 is empty. With $P02 "2" a piece whose S501 begins with "P" goes
    // without notes, and with "1" or "4" it is noted whatever S501 holds.
    if (piece.p02.empty())
        return piece.s501.starts_with(L"P");
    return piece.p02 == L"1" || piece.p02 == L"4";
}

// How the old drawing is continued: the engine moves the new route line to the recover layer and
// leaves the old recover layer behind; the palette erases the new route line and copies the
// recover layer with the rest.
enum class Continuation { KeepNewLine, EraseNewLine };

// The plain piece continued in the old piece's drawing: the old piece's lines and marks copied
// into the new block, its last route line reaching the new end.
void ContinueOldDrawing(host::ObjectId old, host::ObjectId made,
                        Continuation how = Continuation::KeepNewLine)
{
    // Layer and definition are read in a short scope so that the old reference is closed again
    // before its block and route lines are opened below.
    std::wstring oldLayer;
    host::ObjectId oldBlock;
    {
        auto reference = host::OpenForRead<host::BlockReference>(old);
        if (!reference)
            return;
        oldLayer = reference->Layer();
        oldBlock = reference->BlockRecordId();
    }
    host::ObjectId newBlock;
    if (auto reference = host::OpenForRead<host::BlockReference>(made))
        newBlock = reference->BlockRecordId();
    auto target = host::OpenForWrite<host::BlockRecord>(newBlock);
    if (!target)
        return;
    // Ends up as the end of the last line on layer "0" in the new block. It stays unset when there
    // is no such line, and the old route line then keeps its own end.
    std::optional<host::Point3d> newEnd;
    for (host::ObjectId id : target->EntityIds())
        if (auto line = host::OpenForWrite<host::Line>(id); line && line->Layer() == L"0") {
            newEnd = line->End();
            if (how == Continuation::EraseNewLine)
                (void)line->Erase();
            else
                (void)line->SetLayer(KXPRIMARY_LAYER);
        }
    // The old piece's last route line is stretched inside the old definition, before the copying
    // loop starts, so its copy arrives in the new block already ending at the new end. Moving this
    // step below the loop would copy the old end.
    std::vector<host::ObjectId> routeLines;
    (void)KxceComn_GetRouteLines(old, routeLines);
    if (newEnd && !routeLines.empty())
        if (auto last = host::OpenForWrite<host::Line>(routeLines.back()))
            (void)last->SetEnd(*newEnd);
    auto source = host::OpenForRead<host::BlockRecord>(oldBlock);
    if (!source)
        return;
    for (host::ObjectId id : source->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring layer = entity->Layer();
        bool skipped = false;
        // Connection points, length points and the three annotation layers are left out of the
        // copy. The callers run the annotation carry-over after this function, and copies made
        // here would come on top of it.
        for (const std::wstring* mark : {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXANNOSIZE_LAYER,
                                         &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER})
            skipped = skipped || SameLayerName(layer, *mark);
        // With KeepNewLine the new block's own route line has just been moved to this layer, so
        // the old contents of the layer must not join it. With EraseNewLine that line is gone and
        // the old contents are copied.
        if (how == Continuation::KeepNewLine)
            skipped = skipped || SameLayerName(layer, KXPRIMARY_LAYER);
        if (skipped)
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        auto* copied = host::Cast<host::Entity>(copy.get());
        if (copied == nullptr)
            continue;
        (void)copy.release();
        // The copy changes hands only after the cast has succeeded, so a failed cast leaves it
        // with the first pointer, which deletes it. From here on owned has it until the block
        // takes it.
        std::unique_ptr<host::Entity> owned(copied);
        // Entities on the piece's own layer go to layer "0", where a drawing shows them with the
        // layer of the reference. They then follow whatever layer the new piece is given below.
        if (SameLayerName(layer, oldLayer))
            (void)owned->SetLayer(L"0");
        (void)target->AppendEntity(std::move(owned));
    }
}

// Shared by the engine's two replacements, which differ only in materialDrawings. It reads the old
// piece, makes the new one in one of three ways (route mark, material drawing, plain), carries the
// annotations over, gives it the old line properties and finally settles hiding and plan links.
int ReplaceByNewPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const host::Point3d& route1, const host::Point3d& route2,
                      host::ObjectId* newId, double* length, bool materialDrawings)
{
    using namespace tarvo::pipe;
    // Cleared before the first check, so each early -1 leaves the caller with a null id and not
    // with a stale one.
    if (newId != nullptr)
        *newId = host::ObjectId();
    const OldPiece old = ReadOldPiece(piece);
    // A short body is refused only for a level piece: at 0.4 it fails with S402 at 0 and goes on
    // with S402 at 0.01. The route length must still round to at least 1 just below.
    if (start.DistanceTo(end) < 1.0 && old.slope == 0.0)
        return -1;
    const double rounded = RoundedRouteLength(route1, route2);
    if (rounded == 0.0)
        return -1;
    // Read straight from the attribute, because old.height has $P04 taken off for TOP and BOP. The
    // search for crossing routes at the end is given this unreduced level.
    const std::wstring oldLevel = PartAttribute(piece, L"S401");
    std::wstring layer, linetype;
    // Starting values that stand wherever RootComn_GetRootLineInfo fills in nothing.
    int lineWeight = -1, colour = 256;
    (void)RootComn_GetRootLineInfo(piece, L"RT", layer, linetype, lineWeight, colour);
    const bool keepMarks = KeepRouteMarks() != 0;
    // True when "SEC" stands anywhere in the part name, so a name such as "RTMSEC" still takes the
    // route-mark branch and is drawn there without notes.
    const bool sectionPart = old.partName.find(L"SEC") != std::wstring::npos;
    host::ObjectId made;
    if (old.partName.starts_with(L"RTM")) {
        std::wstring path;
        double dimension = 0.0;
        if (!RouteMarkDrawing(old, true, path, dimension))
            return -1;
        std::unique_ptr<host::BlockReference> reference;
        // There is no generated mark to fall back on here, unlike in PipeComn_rootReplaceBlock and
        // the palette's replacement: a drawing that cannot be inserted ends the rebuild.
        if (PipeComn_InsertRouteMarkFromDwg(reference, path, dimension) != 0 || !reference)
            return -1;
        const bool noted = !sectionPart && CarriesNotes(old);
        (void)PipeComn_UpdateSizeHeightNotes(
            {start, end, route1, route2}, *reference, 0, noted ? old.size.c_str() : nullptr,
            noted ? old.height.c_str() : nullptr, noted ? old.material.c_str() : nullptr,
            noted ? old.code : -1, noted ? &piece : nullptr);
        made = AddRefittedRouteMark(std::move(reference));
        if (made.IsNull())
            return -1;
        // When the old piece has annotations and marks are kept, the new mark's own are erased so
        // that the carried ones take their place. This has to happen before the carry-over, or it
        // would wipe what was just brought in.
        if (GetBlockAnnotationLayerFlags(piece) != 0 && keepMarks)
            tarvo::duct::EraseAnnotationsInBlock(made);
        (void)CarryAnnotationToReplacedBlock(piece, made, L"", {}, 1, 2.5, 1.0, false, 0);
        if (length != nullptr)
            *length = rounded;
        // A route mark gives up the old linetype and line weight for continuous lines at the
        // general weight. Layer and colour still come from the old piece.
        linetype = L"CONTINUOUS";
        lineWeight = static_cast<int>(gblComn_lineWeight);
    } else if (materialDrawings && !old.drawing.empty()) {
        // When a length is asked for, this call applies its own limit of 1 to the body, without
        // the exception for slope made above.
        if (PipeComn_InsertMaterialDwgPiece(start, end, route1, route2, &made, length, old.size,
                                            old.height, old.material, old.code, old.drawing,
                                            &piece) != 0)
            return -1;
        (void)CarryAnnotationToReplacedBlock(piece, made, L"", {}, 1, 2.5, 1.0, false, 0);
    } else {
        std::wstring routeSign;
        (void)KxComn_readEnvConfig(routeSign, L"単線経路記号");
        // Two settings have to agree: the route symbol setting must not be "ON", in either case,
        // and ROUTE_SUCCESSION must begin with "ON" in capitals.
        const bool continuation = host::CompareCaseless(routeSign, L"ON") != 0 &&
                                  tarvo::ReadOption(L"ROUTE_SUCCESSION").starts_with(L"ON");
        if (continuation) {
            host::Line line(start, end);
            double measured = 0.0;
            if (RuleComn_rootBlock(&line, route1, route2, &made, &measured) != 0)
                return -1;
            if (length != nullptr)
                *length = measured;
            // The old drawing is reused only when the length has practically not changed. Against
            // an S304 of 1500 a measured 1500.05 continues it and 1500.2 does not. In the second
            // case the new route-line block stays as it was made and just receives the
            // annotations.
            if (!keepMarks && std::abs(old.length - measured) < 0.1)
                ContinueOldDrawing(piece, made);
            (void)CarryAnnotationToReplacedBlock(piece, made, L"", {}, 1, 2.5, 1.0, false, 0);
        } else {
            const int carry = 1;
            if (PipeComn_MakePlainRoutePiece(start, end, route1, route2, &made, length, &piece,
                                             &carry) != 0)
                return -1;
        }
        // Asked after the carry-over in both plain ways, so a size and height note is made only
        // for a block that has no annotation by then. Section parts are left without one.
        if (!sectionPart && GetBlockAnnotationLayerFlags(made) == 0)
            (void)PipeComn_MakeSizeHeightNote(made, start, end, old.size.c_str(),
                                              old.height.c_str(), old.code, &piece, nullptr);
    }
    KxComn_ExChangeProperties(made, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 1);
    // Weight and linetype are set once more directly on the entity, after the general property
    // call, so that these two values are the ones that stay.
    if (auto reference = host::OpenForWrite<host::Entity>(made)) {
        (void)reference->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
        (void)reference->SetLinetype(linetype);
    }
    if (newId != nullptr)
        *newId = made;
    (void)tarvo::rebuild::FindCrossingRoutesForHide(made, oldLevel.c_str(), 1);
    (void)KxceComn_AutoHideEntity(made);
    // Needs the old and the new id together, so the old piece must still be in the drawing here.
    // The caller may remove it once this function has returned.
    KxceComn_RelinkPlanToSection(piece, made, false);
    return 0;
}

}  // namespace

int PipeComn_rootReplaceBlockEx(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& route1,
                                const host::Point3d& route2, host::ObjectId* newId,
                                double* length)
{
    // True lets a piece that names a drawing in SDWG be rebuilt from that drawing.
    return ReplaceByNewPiece(piece, start, end, route1, route2, newId, length, true);
}

int PipeComn_rootMakeBlock(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& route1,
                           const host::Point3d& route2, host::ObjectId* newId, double* length)
{
    // False sends a piece with an SDWG name down the plain branch. Route marks are not affected,
    // as their branch is tested first.
    return ReplaceByNewPiece(piece, start, end, route1, route2, newId, length, false);
}

namespace {

// A section drawing takes the piece's height from the route: S401 becomes the y of the second
// route point, rounded half away from zero.
void TakeHeightFromSection(host::ObjectId piece, const host::Point3d& route2)
{
    // The cast cuts toward zero, so half is added away from zero first: 12.5 becomes 13.0 and
    // gives 13, -12.5 becomes -13.0 and gives -13.
    const double y = route2.y;
    const long rounded = static_cast<long>(y < 0 ? y - 0.5 : y + 0.5);
    (void)CPipeRoot().SetAttributesAndNotes(piece, {L"S401", std::to_wstring(rounded)},
                                                         0);
}

// The route-mark piece drawn from the palette's entry for the size, else generated at the
// palette's current diameter; the palette's own entry is selected again afterwards when its size
// field names another size.
std::unique_ptr<host::BlockReference> PaletteRouteMark(const std::wstring& size)
{
    const tarvo::pipe::PaletteSizeCalls& palette = tarvo::pipe::PaletteSizes();
    std::unique_ptr<host::BlockReference> reference;
    std::wstring drawing;
    // Either failure leads to the generated mark. The reset makes sure that nothing half made by a
    // failed insert is taken for a result.
    if (palette.selectEntry(size, drawing) != 0 ||
        PipeComn_InsertRouteMarkFromDwg(reference, drawing, host::WtoF(size)) != 0)
        reference.reset();
    std::wstring field;
    double diameter = 0.0;
    // Read after the size's entry has been selected. The field text is needed twice over: to see
    // whether the palette stood on another size, and to select that one again.
    palette.currentSize(field, diameter);
    if (!reference) {
        host::ObjectId made;
        if (tarvo::pipe::MakePlainRouteMarkBlock(&made, diameter) == 0) {
            // The generated reference was added to the drawing; the rebuild adds its own.
            if (auto added = host::OpenForWrite<host::BlockReference>(made)) {
                // A second reference to the same definition is built in memory, because
                // AddRefittedRouteMark expects one that is not yet in the drawing. The maker's own
                // reference is erased, while its definition stays for this one.
                reference = std::make_unique<host::BlockReference>(added->Position(),
                                                                   added->BlockRecordId());
                (void)added->Erase();
            }
        }
    }
    // With the field at "50A" and a piece of size "80A", the mark is drawn from the entry for 80A
    // and then 50A is selected again. This comes after the last use of the palette above and runs
    // even when no mark could be made.
    if (field != size) {
        std::wstring own;
        (void)palette.selectEntry(field, own);
    }
    return reference;
}

// Whether the palette's plain piece continues the old one: longer than the old S304, or ending on
// the old piece's last route line, and running the same way.
bool ContinuesOldRoute(host::ObjectId old, double oldLength, double newLength,
                       const host::Point3d& start, const host::Point3d& end)
{
    // Only the last route line counts as the place where the old piece may run on. A piece with no
    // route line, or one that cannot be opened, is not continued.
    std::vector<host::ObjectId> routeLines;
    if (!KxceComn_GetRouteLines(old, routeLines) || routeLines.empty())
        return false;
    host::Matrix3d placed;
    if (auto reference = host::OpenForRead<host::BlockReference>(old))
        placed = reference->BlockTransform();
    else
        return false;
    auto last = host::OpenForRead<host::Line>(routeLines.back());
    if (!last)
        return false;
    host::Point3d from = last->Start();
    host::Point3d to = last->End();
    // The route line is stored in the block's coordinates, while start and end are given in the
    // drawing's. Without the transform the distance and direction tests would compare different
    // systems.
    from.TransformBy(placed);
    to.TransformBy(placed);
    const bool onOldLine = host::ClosestPointOnSegment(end, from, to).DistanceTo(end) <= 0.1;
    // With an old length of 1000, a new 1500 running the same way continues the piece. A new 800
    // does so only if its end lies within 0.1 of the old last line. A piece running another way
    // never does.
    return (newLength > oldLength || onOldLine) && RuleComn_isDirection(from, to, start, end, false);
}

// What the old piece covered, to be broken again along its route line once it is replaced: the
// program objects inside its extents, its connection and length points.
struct CoveredByOldPiece {
    // Kept as ids and plain points, so the record stays usable after the old piece has been
    // replaced.
    host::ObjectIdList parts;
    std::vector<host::Point3d> joints, lengths;
};

// Gives the points in drawing coordinates and in the order in which the block stores them.
// BreakAlongOldPiece relies on that order, as it takes the first two. A piece or block that cannot
// be opened gives an empty list.
std::vector<host::Point3d> PiecePointsOn(host::ObjectId piece, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return points;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return points;
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id); point && point->Layer() == layer)
            points.push_back(reference->BlockTransform() * point->Position());
    return points;
}

CoveredByOldPiece CoveredBy(host::ObjectId piece)
{
    CoveredByOldPiece covered;
    covered.joints = PiecePointsOn(piece, KXCONECT_LAYER);
    covered.lengths = PiecePointsOn(piece, KXLENGTH_LAYER);
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(piece, extents, host::Matrix3d::Identity(), 0);
    // A piece without valid extents has no box to search, so parts stays empty and nothing is
    // broken later.
    if (extents.IsValid())
        (void)KxceComn_SelectKxEntitiesInBox(extents.Min(), extents.Max(), covered.parts);
    return covered;
}

void BreakAlongOldPiece(const CoveredByOldPiece& covered)
{
    // The break needs a line from two connection points and a route from two length points. With
    // fewer of either it is left out, which also covers the empty record used in a section
    // drawing.
    if (covered.joints.size() < 2 || covered.lengths.size() < 2)
        return;
    for (const host::ObjectId id : covered.parts)
        (void)KxceComn_BreakByLine(id, covered.joints[0], covered.joints[1], covered.lengths[0],
                                   covered.lengths[1], 3, 0);
}

}  // namespace

// Follows the order of ReplaceByNewPiece with the palette's own choices. What the old piece
// covered is recorded before the new one is made, and the breaking is done after it is in place.
int PipeComn_ReplaceRoutePieceFromPalette(host::ObjectId piece, const host::Point3d& start,
                                          const host::Point3d& end, const host::Point3d& route1,
                                          const host::Point3d& route2, host::ObjectId* newId,
                                          double* length)
{
    using namespace tarvo::pipe;
    if (newId != nullptr)
        *newId = host::ObjectId();
    const bool section = InSectionDrawing();
    // Has to come before ReadOldPiece, so that the height used for the notes is the one just taken
    // from the route. A y of 2499.6 is stored as "2500" and read back from there.
    if (section)
        TakeHeightFromSection(piece, route2);
    const OldPiece old = ReadOldPiece(piece);
    if (start.DistanceTo(end) < 1.0 && old.slope == 0.0)
        return -1;
    const double rounded = RoundedRouteLength(route1, route2);
    if (rounded == 0.0)
        return -1;
    std::wstring layer, linetype;
    int lineWeight = -1, colour = 256;
    (void)RootComn_GetRootLineInfo(piece, L"RT", layer, linetype, lineWeight, colour);
    // Collected while the new piece does not exist yet, so it cannot turn up among the parts to be
    // broken.
    const CoveredByOldPiece covered = section ? CoveredByOldPiece{} : CoveredBy(piece);
    std::wstring noteSize = old.size;
    // B120 replaces the size in the notes only; the route mark is still chosen by S120. An empty
    // B120 leaves S120 in the notes as well.
    if (AutoAnno_Settings().pipe.bNotation) {
        CAttributeData attributes;
        if (std::wstring b120 = attributes.GetValueAttID(piece, L"B120"); !b120.empty())
            noteSize = b120;
    }
    const bool keepMarks = KeepRouteMarks() != 0;
    host::ObjectId made;
    if (old.partName.starts_with(L"RTM")) {
        // Comes either from the palette's list or generated at its diameter; only when both fail
        // is there nothing to go on with. The notes are then written without the CarriesNotes
        // test.
        std::unique_ptr<host::BlockReference> reference = PaletteRouteMark(old.size);
        if (!reference)
            return -1;
        (void)PipeComn_UpdateSizeHeightNotes({start, end, route1, route2}, *reference, 0,
                                             noteSize.c_str(), old.height.c_str(),
                                             old.material.c_str(), old.code, nullptr);
        made = AddRefittedRouteMark(std::move(reference));
        if (made.IsNull())
            return -1;
        if (GetBlockAnnotationLayerFlags(piece) != 0 && keepMarks)
            tarvo::duct::EraseAnnotationsInBlock(made);
        (void)CarryAnnotationToReplacedBlock(piece, made, L"", {}, 1, 2.5, 1.0, false, 0);
        if (length != nullptr)
            *length = rounded;
        linetype = L"CONTINUOUS";
        lineWeight = static_cast<int>(gblComn_lineWeight);
    } else {
        bool continued = false;
        // The comma is part of the search: "ON,EX" matches and "EX" alone does not. Since "ON,EX"
        // also begins with "ON", it can switch on continuation in ReplaceByNewPiece as well.
        if (tarvo::ReadOption(L"ROUTE_SUCCESSION").find(L",EX") != std::wstring::npos) {
            host::Line line(start, end);
            double measured = 0.0;
            // The piece is made on trial, because its measured length is one of the things
            // ContinuesOldRoute decides by.
            if (RuleComn_rootBlock(&line, route1, route2, &made, &measured) != 0)
                return -1;
            if (length != nullptr)
                *length = measured;
            continued = ContinuesOldRoute(piece, old.length, measured, start, end);
            if (continued) {
                // The new route line is erased because the old last line, stretched to the same
                // end, takes its place. The carry-over follows once the copied drawing is in the
                // block.
                ContinueOldDrawing(piece, made, Continuation::EraseNewLine);
                (void)CarryAnnotationToReplacedBlock(piece, made, L"", {}, 1, 2.5, 1.0, false, 0);
            } else if (auto extra = host::OpenForWrite<host::Entity>(made)) {
                (void)extra->Erase();
                // The trial piece is dropped and its id cleared, and the plain way below makes a
                // new piece and sets the length again.
                made = host::ObjectId();
            }
        }
        if (!continued) {
            const int carry = 2;
            if (PipeComn_MakePlainRoutePiece(start, end, route1, route2, &made, length, &piece,
                                             &carry) != 0)
                return -1;
        }
        if (GetBlockAnnotationLayerFlags(made) == 0)
            (void)PipeComn_MakeSizeHeightNote(made, start, end, noteSize.c_str(),
                                              old.height.c_str(), old.code, nullptr, nullptr);
    }
    KxComn_ExChangeProperties(made, layer.c_str(), linetype.c_str(), lineWeight, colour, 0, 1);
    if (auto reference = host::OpenForWrite<host::Entity>(made)) {
        (void)reference->SetLineWeight(static_cast<host::LineWeight>(lineWeight));
        (void)reference->SetLinetype(linetype);
    }
    if (newId != nullptr)
        *newId = made;
    // Waits until the new piece has its definition and properties, and works from the record taken
    // at the start, not from the old piece.
    BreakAlongOldPiece(covered);
    (void)KxceComn_AutoHideEntity(made);
    KxceComn_RelinkPlanToSection(piece, made, false);
    return 0;
}
