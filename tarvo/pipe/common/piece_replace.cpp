// Route pieces rebuilt along a line, keeping the old reference.
#include "tarvo/pipe/common/piece_replace.h"

#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/pipe/common/palette_sizes.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/common/rebuild/piece_capture.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/rebuild/saved_notes.h"
#include "tarvo/common/rebuild/wire_count_notes.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "hostutil/blocks.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// A switch set for a scope and put back on every way out.
class PieceReplaceSwitch {
public:
    // The initializers run in the order the members are declared, so m_saved holds the caller's
    // value before the body overwrites the flag. With the flag at 0 and a value of 1, the scope
    // sees 1 and the destructor writes 0 back; a flag already at 1 is still 1 afterwards, so
    // switches can be nested.
    PieceReplaceSwitch(int& flag, int value) : m_flag(flag), m_saved(flag) { m_flag = value; }
    ~PieceReplaceSwitch() { m_flag = m_saved; }
    // A copy would write the saved value back a second time, perhaps over a value set in between,
    // so copying is ruled out.
    PieceReplaceSwitch(const PieceReplaceSwitch&) = delete;
    PieceReplaceSwitch& operator=(const PieceReplaceSwitch&) = delete;

private:
    // Held by reference, so the flag has to outlive the switch.
    int& m_flag;
    int m_saved;
};

std::wstring Attribute(CAttributeData& attributes, host::ObjectId piece, const wchar_t* id)
{
    return attributes.GetValueAttID(piece, id);
}

bool ShorterThanOne(const host::Point3d& start, const host::Point3d& end)
{
    // The distance is taken in space, so a difference in height counts too: (0, 0, 0) to (0.6, 0,
    // 0.9) is about 1.08 and passes. Exactly 1.0 is long enough.
    return start.DistanceTo(end) < 1.0;
}

// Whether the route-mark piece is noted on a rebuild along a line.
bool CarriesNotesOnRebuild(const tarvo::pipe::OldPiece& piece)
{
    // Not the same test as CarriesNotes in piece_replace_ex.cpp. Here S501 beginning with "P" is
    // enough whatever $P02 holds, and $P02 "1" alone is not: S501 "P1" with $P02 "2" is noted here
    // and not there, S501 "X" with $P02 "1" the other way round.
    return piece.s501.starts_with(L"P") || piece.p02 == L"4";
}

// The block of the plain route-mark generated for the outer size; its reference, added to the
// drawing by the maker, goes again. False when nothing was made.
bool GeneratedRouteMarkBlock(double outerSize, host::ObjectId& block)
{
    host::ObjectId made;
    if (tarvo::pipe::MakePlainRouteMarkBlock(&made, outerSize) != 0 || made.IsNull())
        return false;
    auto reference = host::OpenForWrite<host::BlockReference>(made);
    if (!reference)
        return false;
    // The definition's id has to be read while the reference is still there. Erasing the reference
    // leaves the definition in the drawing, and PipeComn_rootReplaceBlock then gives it to the old
    // piece.
    block = reference->BlockRecordId();
    (void)reference->Erase();
    return !block.IsNull();
}

}  // namespace

namespace tarvo::pipe {

// Takes the reference over completely: after the call the caller's pointer is null, whether the
// add worked or not, and only the returned id tells which.
host::ObjectId AddRefittedRouteMark(std::unique_ptr<host::BlockReference> reference)
{
    host::ObjectId added;
    // Ownership is let go before the call because the drawing owns the entity once it is added; a
    // unique_ptr still holding it would delete it a second time. When the add fails the drawing
    // has not taken it, so it is deleted here by hand.
    host::BlockReference* raw = reference.release();
    if (RuleComn_addEntity(raw, &added) != 0) {
        delete raw;
        return {};
    }
    PipeComn_RemoveXData(added, L"T_ATT");
    return added;
}

// 1499.5 gives 1500 and 1499.4 gives 1499. Anything below 0.5 gives 0, which the functions that
// make a new piece treat as a failure, while PipeComn_rootReplaceBlock hands it on as the length.
double RoundedRouteLength(const host::Point3d& a, const host::Point3d& b)
{
    return std::floor(a.DistanceTo(b) + 0.5);
}

// Collects what a rebuild needs before the piece is touched. Call it before the reference gets
// another definition: the part name and the block name are read through the reference and would
// afterwards describe the new drawing.
OldPiece ReadOldPiece(host::ObjectId piece)
{
    OldPiece old;
    CAttributeData attributes;
    old.size = Attribute(attributes, piece, L"S120");
    old.material = Attribute(attributes, piece, L"S040");
    old.height = Attribute(attributes, piece, L"S401");
    // Taken before the height goes through KxceComn_UpdateElevationText and before $P04 is
    // subtracted, so this number stays that of S401 as it was read.
    old.originalHeight = host::WtoF(old.height);
    (void)KxceComn_UpdateElevationText(piece, old.height);
    const std::wstring reference = Attribute(attributes, piece, L"$TCB");
    if (reference == L"TOP" || reference == L"BOP") {
        old.code = reference == L"TOP" ? 0 : 2;
        // For TOP and BOP the height is lowered by $P04 and rounded half away from zero, since the
        // cast to long cuts toward zero. 2500 less 57.15 is 2442.85, plus 0.5 is 2443.35, kept as
        // "2443"; -120.6 becomes -121.1 and then "-121". With another reference the height text
        // stays unrounded and code stays -1.
        const double value = host::WtoF(old.height) - host::WtoF(Attribute(attributes, piece, L"$P04"));
        old.height = std::to_wstring(static_cast<long>(value < 0 ? value - 0.5 : value + 0.5));
    }
    old.s501 = Attribute(attributes, piece, L"S501");
    old.p02 = Attribute(attributes, piece, L"$P02");
    old.drawing = Attribute(attributes, piece, L"SDWG");
    // A lone "-" stands for no drawing. It is emptied here so that callers need to test for empty
    // only when they choose between a material drawing and a plain piece.
    if (old.drawing == L"-")
        old.drawing.clear();
    old.s303 = Attribute(attributes, piece, L"S303");
    old.slope = host::WtoF(Attribute(attributes, piece, L"S402"));
    old.length = host::WtoF(Attribute(attributes, piece, L"S304"));
    if (auto reference = host::OpenForRead<host::BlockReference>(piece)) {
        std::array<wchar_t, 1024> name{};
        if (KxComn_GetEntityByBlockName(reference.get(), name.data()) == 0)
            old.partName = name.data();
        // The name is kept for ApiComn_BlockErase, which is called once the piece has let go of
        // this definition.
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            old.blockName = block->Name();
    }
    return old;
}

bool PieceDrawingExists(const std::wstring& path)
{
    // The error_code overload is used so that a missing or unreachable file gives false instead of
    // an exception.
    std::filesystem::path file = host::PathArg(path).Resolve();
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        return true;
    // replace_extension changes the path in place, so the two tries work on the same object:
    // "E50.dwg" becomes "E50.dxf" and then "E50.DXF". The spelling matters only where file names
    // are case-sensitive.
    for (const char* extension : {".dxf", ".DXF"})
        if (std::filesystem::is_regular_file(file.replace_extension(extension), ec))
            return true;
    return false;
}

bool RouteMarkDrawing(const OldPiece& piece, bool slopeVariants, std::wstring& path,
                      double& dimension)
{
    // An empty size fails before the table is read. Otherwise the table fills both path and
    // dimension, and the dimension later serves as the outer size when a mark has to be generated.
    if (piece.size.empty() ||
        PipeComn_ReadMaterialTable(path, dimension, piece.material, piece.size, nullptr, nullptr) != 0)
        return false;
    if (!slopeVariants || piece.slope == 0.0 || InSectionDrawing())
        return true;
    // With "D:\m\E50.dwg" and a slope of -0.02 the variant is "D:\m\E50DN.dwg", with 0.02 it is
    // "D:\m\E50UP.dwg". When that file is missing the path from the table stays and the result is
    // still true, so a sloped piece falls back to the level drawing. The path keeps ".dwg" even if
    // only a ".dxf" was found.
    const host::PathParts parts = host::SplitPath(path);
    const std::wstring variant = parts.drive + parts.folder + parts.baseName +
                                 (piece.slope < 0 ? L"DN" : L"UP") + L".dwg";
    if (PieceDrawingExists(variant))
        path = variant;
    return true;
}

}  // namespace tarvo::pipe

// Gives the caller the id and the length only after RuleComn_rootBlock has succeeded; on -1 both
// are left as they were. The length is the one measured there, not the result of
// RoundedRouteLength.
int PipeComn_MakePlainRoutePiece(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& route1, const host::Point3d& route2,
                                 host::ObjectId* newId, double* length,
                                 const host::ObjectId* oldId, const int* carryMode)
{
    host::Line line(start, end);
    host::ObjectId made;
    double measured = 0.0;
    if (RuleComn_rootBlock(&line, route1, route2, &made, &measured) != 0)
        return -1;
    if (length != nullptr)
        *length = measured;
    // The carry-over reads the old piece, or the new one when there is none.
    (void)CarryAnnotationToReplacedBlock(oldId != nullptr ? *oldId : made, made, L"", {}, 1, 2.5,
                                         1.0, false, 0);
    (void)carryMode;
    if (newId != nullptr)
        *newId = made;
    return 0;
}

int PipeComn_InsertMaterialDwgPiece(const host::Point3d& start, const host::Point3d& end,
                                    const host::Point3d& route1, const host::Point3d& route2,
                                    host::ObjectId* newId, double* length,
                                    const std::wstring& size, const std::wstring& height,
                                    const std::wstring& material, int code,
                                    const std::wstring& drawing, const host::ObjectId* oldId)
{
    // The length pointer also switches the checks on. PipeComn_rootReplaceBlock passes null
    // because it has tested the body itself and works out the length at its end; a caller that
    // passes null has to make sure of the body's length first.
    if (length != nullptr) {
        if (ShorterThanOne(start, end)) {
            if (newId != nullptr)
                *newId = host::ObjectId();
            return -1;
        }
        const double rounded = tarvo::pipe::RoundedRouteLength(route1, route2);
        if (rounded == 0.0)
            return -1;
        *length = rounded;
    }
    const std::wstring path = tarvo::SystemFolder() + L"\\材質\\" + drawing + L".dwg";
    // A name is one drawing of the folder: one that climbs out of it or names another folder is
    // no drawing of it.
    const bool inFolder = drawing.find(L"..") == std::wstring::npos &&
                          drawing.find_first_of(L"\\/:") == std::wstring::npos;
    std::unique_ptr<host::BlockReference> reference;
    if (inFolder && tarvo::pipe::PieceDrawingExists(path))
        reference = PipeComn_LoadRoutePieceDwg(path);
    // Reached for a name outside the folder, a missing file and a drawing that did not load. The
    // plain piece then writes its own measured length over the rounded one set above.
    if (!reference) {
        // The plain piece keeps the notes the drawing would have carried.
        host::ObjectId plain;
        double ignored = 0.0;
        if (PipeComn_MakePlainRoutePiece(start, end, route1, route2, &plain,
                                         length != nullptr ? length : &ignored, oldId,
                                         nullptr) != 0)
            return -1;
        // The carry-over inside PipeComn_MakePlainRoutePiece has already run, so the flags tell
        // whether the new block holds annotations by now. A note is made only when they are 0;
        // otherwise size and height could appear twice.
        if (GetBlockAnnotationLayerFlags(plain) == 0)
            (void)PipeComn_MakeSizeHeightNote(plain, start, end, size.c_str(), height.c_str(),
                                              code, oldId, nullptr);
        if (newId != nullptr)
            *newId = plain;
        return 0;
    }
    (void)PipeComn_UpdateSizeHeightNotes({start, end, route1, route2}, *reference, 0,
                                         size.c_str(), height.c_str(), material.c_str(), code,
                                         nullptr);
    // The refit and the notes work on the reference while it is not yet in the drawing. Its T_ATT
    // data has to last until then, and AddRefittedRouteMark removes it once the reference is
    // added.
    const host::ObjectId added = tarvo::pipe::AddRefittedRouteMark(std::move(reference));
    if (added.IsNull())
        return -1;
    if (newId != nullptr)
        *newId = added;
    return 0;
}

// Works in two ways. A route mark gets a newly loaded or generated definition put straight into
// the old reference and is refitted there; other kinds are built as a separate piece first and
// then exchange definitions with the old one. Both end with the same placement, property and
// length steps.
int PipeComn_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                              const host::Point3d& end, host::Point3d route1,
                              host::Point3d route2, double* length)
{
    using namespace tarvo::pipe;
    if (ShorterThanOne(start, end))
        return -1;
    const OldPiece old = ReadOldPiece(piece);
    const host::Line body(start, end);
    bool carryRun = false;
    tarvo::routeedit::RoutePieceSnapshot carried;
    host::ObjectIdList crossings;
    std::vector<tarvo::routeedit::WireCountNote> wireCounts;
    if (old.partName.starts_with(L"RTM")) {
        std::wstring path;
        double dimension = 0.0;
        if (!RouteMarkDrawing(old, true, path, dimension))
            return -1;
        // A size without a route-mark drawing that can be loaded takes the mark generated for its
        // outer size, as the pipe palette draws it; a drawing missing is said (one there that does
        // not read its reader has said).
        host::ObjectId fresh;
        if (PipeComn_ReloadRouteMarkFromDwg(&fresh, path, dimension) != 0) {
            if (const auto missing = MissingRouteMarkDrawing(path))
                kxcomn::WarnDataOnce(*missing + L": not found; the piece takes the route mark "
                                                L"generated for its outer size");
            if (!GeneratedRouteMarkBlock(dimension, fresh))
                return -1;
        }
        // During a drawing-scale change the mark's run, notes, crossing gaps and (unless it is
        // noted as a pipe) wire counts are taken first: the refit places its notes from them, the
        // gaps are cut again and the wire counts put back afterwards.
        if (tarvo::scaleChangeRunning != 0) {
            // The run has to be captured while the piece still shows its old definition; after the
            // exchange below there would be nothing of the old state left to read. carryRun
            // remembers that the second half, after the refit, is due.
            carryRun = true;
            (void)tarvo::rebuild::BuildRouteRunOutline(piece, carried, crossings, 2);
            (void)BuildRouteSizeNoteText(piece, 1, tarvo::routeedit::SavedNotes(), 2);
            if (!old.s501.starts_with(L"P"))
                (void)CollectWireCountNotes(piece, 0, wireCounts);
        }
        {
            // The write access ends with this block, before the old definition is erased by name
            // and the extended data is removed, because both steps work on the piece or its former
            // block.
            auto reference = host::OpenForWrite<host::BlockReference>(piece);
            if (!reference)
                return -1;
            (void)reference->SetBlockRecordId(fresh);
            // For a mark without notes the texts go in as null and the code as -1, so the call
            // does the refit along the line and is given nothing to write.
            const bool noted = CarriesNotesOnRebuild(old);
            (void)PipeComn_UpdateSizeHeightNotes(
                {start, end, route1, route2}, *reference, 0, noted ? old.size.c_str() : nullptr,
                noted ? old.height.c_str() : nullptr, noted ? old.material.c_str() : nullptr,
                noted ? old.code : -1, nullptr);
        }
        // Possible only now that the piece points at the new definition; a definition still in use
        // cannot be removed from a drawing.
        if (!old.blockName.empty())
            (void)ApiComn_BlockErase(old.blockName.c_str());
        PipeComn_RemoveXData(piece, L"T_ATT");
    } else {
        // Tests that the piece can be opened before anything is made, so that a bad id leaves no
        // stray piece behind. The temporary closes at once, which leaves the piece free for the
        // calls below.
        if (!host::OpenForRead<host::BlockReference>(piece))
            return -1;
        host::ObjectId made;
        if (old.drawing.empty()) {
            if (PipeComn_MakePlainRoutePiece(start, end, route1, route2, &made, nullptr, &piece,
                                             nullptr) != 0)
                return -1;
            if (GetBlockAnnotationLayerFlags(made) == 0)
                (void)PipeComn_MakeSizeHeightNote(made, start, end, old.size.c_str(),
                                                  old.height.c_str(), old.code, &piece, nullptr);
        } else if (PipeComn_InsertMaterialDwgPiece(start, end, route1, route2, &made, nullptr,
                                                   old.size, old.height, old.material, old.code,
                                                   old.drawing, &piece) != 0 ||
                   made.IsNull()) {
            return -1;
        }
        // The old reference takes the new definition and placement; the new reference, holding
        // the old definition, goes with it.
        {
            auto fresh = host::OpenForWrite<host::BlockReference>(made);
            if (!fresh)
                return -1;
            auto reference = host::OpenForWrite<host::BlockReference>(piece);
            if (!reference) {
                // The new piece is still open for writing here and has to be closed before it can
                // be erased.
                fresh.Close();
                (void)RuleComn_eraseAll(made);
                return -1;
            }
            // The two references trade definitions: the piece takes the new one and the temporary
            // piece takes the old one. The id has to be saved first because the next line
            // overwrites it. Erasing the temporary piece then cannot pull the new definition away
            // from the old piece.
            const host::ObjectId oldBlock = reference->BlockRecordId();
            (void)reference->SetBlockRecordId(fresh->BlockRecordId());
            (void)reference->SetRotationRad(fresh->RotationRad());
            (void)fresh->SetBlockRecordId(oldBlock);
        }
        (void)RuleComn_eraseAll(made);
    }
    {
        // Done for both ways after the refit or exchange, so the insertion point is the start of
        // the body whatever those steps left there.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (reference)
            (void)reference->SetPosition(start);
    }
    KxComn_ExChangeProperties(piece, 0);
    if (carryRun) {
        // The symbols flag is 1 just for the two calls in this block and returns to its former
        // value at the closing brace.
        const PieceReplaceSwitch keepSymbols(tarvo::routeedit::KeepRouteSymbolsOnErase, 1);
        (void)tarvo::rebuild::CarryNotesToReplacedPart(piece, carried, crossings);
        (void)AppendWireCountNotes(piece, 0, wireCounts);
    }
    if (length != nullptr)
        *length = RoundedRouteLength(route1, route2);
    return 0;
}

// Borrows the piece's own reference for the refit: the fresh definition is put in, noted along the
// line and taken out again, and then only its texts move into the piece's own definition. Slope
// variants are not asked for, so a sloped piece is noted from the level drawing.
int PipeComn_RenoteRouteMarkPiece(host::ObjectId piece, const host::Point3d& start,
                                  const host::Point3d& end, const host::Point3d& route1,
                                  const host::Point3d& route2)
{
    using namespace tarvo::pipe;
    if (ShorterThanOne(start, end))
        return -1;
    const OldPiece old = ReadOldPiece(piece);
    std::wstring path;
    double dimension = 0.0;
    if (!RouteMarkDrawing(old, false, path, dimension))
        return -1;
    host::ObjectId fresh;
    if (PipeComn_ReloadRouteMarkFromDwg(&fresh, path, dimension) != 0)
        return -1;
    host::ObjectId own;
    host::Point3d position;
    double rotation = 0.0;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        // Definition, position and rotation are saved together because the refit may change the
        // placement; all three are put back before the reference closes.
        own = reference->BlockRecordId();
        position = reference->Position();
        rotation = reference->RotationRad();
        (void)reference->SetBlockRecordId(fresh);
        const bool noted = CarriesNotesOnRebuild(old);
        (void)PipeComn_UpdateSizeHeightNotes(
            {start, end, route1, route2}, *reference, 0, noted ? old.size.c_str() : nullptr,
            noted ? old.height.c_str() : nullptr, noted ? old.material.c_str() : nullptr,
            noted ? old.code : -1, nullptr);
        (void)reference->SetBlockRecordId(own);
        (void)reference->SetPosition(position);
        (void)reference->SetRotationRad(rotation);
    }
    {
        // Both definitions have to be open before a text is erased; with one missing, the old
        // texts would go and no new ones come in. Lines and other entities of the piece's
        // definition stay as they are.
        auto target = host::OpenForWrite<host::BlockRecord>(own);
        auto source = host::OpenForWrite<host::BlockRecord>(fresh);
        if (target && source) {
            for (host::ObjectId id : target->EntityIds())
                if (auto text = host::OpenForWrite<host::Text>(id))
                    (void)text->Erase();
            for (host::ObjectId id : source->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(id)) {
                    std::unique_ptr<host::DbObject> copy = text->Clone();
                    // Ownership passes from the base pointer to an entity pointer. It is released
                    // only after the cast has succeeded; a copy that is no entity stays with the
                    // first pointer and is deleted by it.
                    if (auto* entity = host::Cast<host::Entity>(copy.get())) {
                        (void)copy.release();
                        (void)target->AppendEntity(std::unique_ptr<host::Entity>(entity));
                    }
                }
        }
    }
    // The name is read in a scope of its own so that the record is closed before the fresh
    // definition, which no longer serves the piece, is erased by that name.
    std::wstring freshName;
    if (auto record = host::OpenForRead<host::BlockRecord>(fresh))
        freshName = record->Name();
    if (!freshName.empty())
        (void)ApiComn_BlockErase(freshName.c_str());
    PipeComn_RemoveXData(piece, L"T_ATT");
    return 0;
}
