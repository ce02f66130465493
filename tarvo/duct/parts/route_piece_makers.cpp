// The pipe route piece makers of the single/double-line switch, the renamed redraw of a piece and
// the writer of the line-state flag.
#include "tarvo/duct/parts/route_piece_makers.h"

#include "hostutil/blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/part_line_switch_style.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/duct/parts/pipe_piece_routines.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cwctype>
#include <memory>

namespace tarvo::duct {

// Redraws pipe route pieces in place as single-line or double-line: the piece's reference stays in
// the drawing while its block is refilled or exchanged. ChgeComn_SingleLineMaker runs
// ChgeComn_DrawSinglePiece, which chooses between a plain line and a material drawing, and then
// settles the name. ChgeComn_DoubleLineMaker points the piece at a freshly loaded drawing and
// erases the block it had. ChgeComn_RenameAndRedrawPiece renames first and then picks the branch
// by prefix. Each path ends with the line style from the KX_LINK record, and no state is kept here
// between calls, since everything is read from the piece itself.
bool SameTextNoCase(std::wstring_view a, std::wstring_view b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

std::wstring BlockNameOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return {};
    // The name belongs to the block and not to the reference, so the piece has another name as
    // soon as its reference points to another block.
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    return block ? block->Name() : std::wstring();
}

void ApplyLinkLineStyle(host::ObjectId part, const host::StringList& fields, std::size_t first)
{
    // Callers pass 5 for the single-line pair and 7 for the double-line pair, so first = 7 takes
    // the linetype from fields[7] and the weight from fields[8]. The second test keeps first + 1
    // inside the record for other values.
    if (fields.size() < 10 || first + 1 >= fields.size())
        return;
    auto entity = host::OpenForWrite<host::Entity>(part);
    if (!entity)
        return;
    (void)entity->SetLinetype(fields[first]);
    (void)entity->SetLineWeight(static_cast<host::LineWeight>(host::WtoI(fields[first + 1])));
}

std::wstring FreshPartName(const std::wstring& prefix)
{
    // The zeroed buffer ends the text, because std::wstring::copy writes no terminator. Cutting
    // the prefix at 400 characters leaves 112 for the terminator and for what
    // ApiComn_SpaceBlockName adds.
    wchar_t name[512] = {};
    prefix.copy(name, std::min<std::size_t>(prefix.size(), 400));
    return ApiComn_SpaceBlockName(name, 4) == 0 ? std::wstring(name) : std::wstring();
}

void RenamePart(host::ObjectId part, const std::wstring& newName)
{
    // The rename is asked for by block name, so the old name has to be read first. An empty new
    // name, as FreshPartName returns on failure, leaves the block name alone.
    const std::wstring oldName = BlockNameOf(part);
    if (!oldName.empty() && !newName.empty())
        (void)KxComn_RenBlockName(oldName.c_str(), newName.c_str());
}

}  // namespace tarvo::duct

namespace {

using namespace tarvo::duct;

// The piece's length points (points on KXLENGTH_LAYER of its block) in drawing coordinates;
// false when it has fewer than two.
bool ReadPieceLengthPoints(host::ObjectId piece, host::Point3d& first, host::Point3d& second)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return false;
    // The points are stored in block coordinates; the reference's transform brings them to where
    // the piece stands in the drawing.
    const host::Matrix3d toDrawing = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return false;
    std::vector<host::Point3d> found;
    for (const host::ObjectId id : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && SameTextNoCase(point->Layer(), KXLENGTH_LAYER))
            found.push_back(toDrawing * point->Position());
    }
    // With more than two points the first two in the block's own order count. The output points
    // are written only past this test, so a failing call leaves them as they were.
    if (found.size() < 2)
        return false;
    first = found[0];
    second = found[1];
    return true;
}

void AppendMakerMarkerPoint(host::BlockRecord& block, const host::Point3d& at,
                            const std::wstring& layer)
{
    // The block takes over the point through the move; the caller keeps nothing to free.
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)block.AppendEntity(std::move(point));
}

// The plain single line: the piece moved to the line's start, its block holding the line, the two
// connection points and the two length points in block coordinates.
bool DrawPlainSingleLine(host::ObjectId piece, const host::Line& line, const host::Point3d& p1,
                         const host::Point3d& p2)
{
    // The line's start becomes the block's origin. With the rotation set to 0, going from drawing
    // to block coordinates is then a plain subtraction: a line from (100, 50, 0) to (400, 50, 0)
    // is stored as (0, 0, 0) to (300, 0, 0).
    const host::Point3d origin = line.Start();
    host::ObjectId blockId;
    {
        // The inner scope ends the write access to the reference before its block is emptied and
        // opened for writing; only the block id is carried out.
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return false;
        (void)reference->SetPosition(origin);
        (void)reference->SetRotationRad(0.0);
        blockId = reference->ReferencedBlockId();
    }
    // The old content goes first, so that old lines and marker points do not mix with the new ones
    // when the block is read again.
    EraseBlockMembers(blockId);
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return false;
    const auto local = [&](const host::Point3d& p) {
        return host::Point3d(p.x - origin.x, p.y - origin.y, p.z - origin.z);
    };
    auto copy = std::make_unique<host::Line>(host::Point3d(0, 0, 0), local(line.End()));
    (void)copy->SetLayer(line.Layer());
    (void)block->AppendEntity(std::move(copy));
    AppendMakerMarkerPoint(*block, host::Point3d(0, 0, 0), KXCONECT_LAYER);
    AppendMakerMarkerPoint(*block, local(line.End()), KXCONECT_LAYER);
    // ReadPieceLengthPoints takes the first two points it finds on this layer, so p1 is appended
    // before p2.
    AppendMakerMarkerPoint(*block, local(p1), KXLENGTH_LAYER);
    AppendMakerMarkerPoint(*block, local(p2), KXLENGTH_LAYER);
    return true;
}

// The material drawing placed along the line as a new piece whose block the piece takes, its
// notes hidden (single-line pieces show their notes as the route's annotations).
bool PlaceMaterialDrawing(host::ObjectId piece, const host::Line& line, const host::Point3d& p1,
                          const host::Point3d& p2, const std::wstring& size,
                          const std::wstring& height, const std::wstring& material,
                          const std::wstring& drawing)
{
    // The drawing is first inserted as a separate piece. Both a nonzero result and a null id count
    // as failure, and at that point this function has not yet touched the original piece.
    host::ObjectId made;
    if (tarvo::duct::InsertMaterialDrawingPiece(line.Start(), line.End(), p1, p2, &made, nullptr, size,
                                        height, material, -1, drawing, &piece) != 0 ||
        made.IsNull())
        return false;
    {
        auto fresh = host::OpenForWrite<host::BlockReference>(made);
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!fresh || !reference)
            return false;
        // The notes are hidden in the new block before the piece takes it over; the entities stay
        // in the block and are merely invisible.
        if (auto block = host::OpenForRead<host::BlockRecord>(fresh->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto entity = host::OpenForWrite<host::Entity>(id);
                    entity && (SameTextNoCase(entity->Layer(), KXANNOFL_LAYER) ||
                               SameTextNoCase(entity->Layer(), KXANNOSIZE_LAYER)))
                    (void)entity->SetVisible(false);
        // The two references exchange blocks. The helper piece ends up with the old block, so
        // erasing it afterwards does not work on the block the piece now shows. Both write handles
        // close with this scope, before RuleComn_eraseAll gets the helper.
        const host::ObjectId old = reference->BlockRecordId();
        (void)reference->SetBlockRecordId(fresh->BlockRecordId());
        (void)reference->SetRotationRad(fresh->RotationRad());
        (void)reference->SetPosition(line.Start());
        (void)fresh->SetBlockRecordId(old);
    }
    (void)RuleComn_eraseAll(made);
    return true;
}

}  // namespace

void ChgeComn_SetLinkLineFlag(host::ObjectId part, const std::wstring& flag)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    // The flag goes into the field before the last one. With the fields A, B, 1 and an empty last
    // field, flag 0 gives the record A|B|0|.
    host::StringList fields = host::Split(link.front(), L"|");
    if (fields.size() < 2)
        return;
    fields[fields.size() - 2] = flag;
    std::wstring record;
    // The loop stops before the last field and puts a bar after each field it writes, which
    // restores the closing bar without adding another one.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        record += fields[i] + L"|";
    // Only the first string of the record is replaced; further strings are written back as they
    // were read.
    link.front() = record;
    (void)hostutil::WriteXDataStrings(part, L"KX_LINK", link);
}

void ChgeComn_RenameAndRedrawPiece(host::ObjectId piece, const std::wstring& prefix)
{
    const std::wstring oldName = PartNameOf(piece);
    // Only the first dash splits the name: RTM-12 with prefix RT- becomes RT-12, and RTM-12-3
    // becomes RT-12-3. A name without a dash is replaced by the prefix alone.
    const std::size_t dash = oldName.find(L'-');
    const std::wstring newName =
        dash == std::wstring::npos ? prefix : prefix + oldName.substr(dash + 1);
    // The rename comes before the redraw. A piece already named RT-12 no longer begins with RTM,
    // so ChgeComn_SingleLineMaker lets it keep its number instead of drawing a fresh one.
    RenamePart(piece, newName);

    host::Point3d p1, p2, start, end;
    // From here on a failure ends the call with the new name in place and the drawing unchanged.
    if (!ReadPieceLengthPoints(piece, p1, p2))
        return;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    // This line lives on the stack and only carries the two ends to the maker; it is not added to
    // the drawing.
    host::Line line(start, end);
    const bool single = SameTextNoCase(prefix, L"RT-");
    if (single) {
        host::ObjectId none;
        (void)ChgeComn_SingleLineMaker(piece, &line, p1, p2, &none, nullptr);
    } else {
        (void)tarvo::duct::ReplacePipePieceBlock(piece, start, end, p1, p2);
    }
    // The pair is chosen by the branch taken: 5 for single-line, 7 for double-line. On the
    // single-line side this repeats what ChgeComn_DrawSinglePiece does when it succeeds.
    if (const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(piece))
        ApplyLinkLineStyle(piece, *fields, single ? 5 : 7);
}

int ChgeComn_DoubleLineMaker(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* /*outLen*/)
{
    if (outId != nullptr)
        *outId = host::ObjectId();
    if (line == nullptr)
        return -1;
    // The attributes are read while the piece still shows its old block, and are handed to the
    // note update after the exchange.
    CAttributeData attributes;
    const std::wstring size = attributes.GetValueAttID(piece, L"S120");
    const std::wstring material = attributes.GetValueAttID(piece, L"S040");
    std::wstring height = attributes.GetValueAttID(piece, L"S401");
    (void)KxceComn_UpdateElevationText(piece, height);
    std::wstring drawing;
    double dimension = 0.0;
    // The table lookup and the loading of the drawing both come before the reference is opened for
    // writing, so a missing drawing leaves the piece with the block it had.
    if (PipeComn_ReadMaterialTable(drawing, dimension, material, size, nullptr, nullptr) != 0)
        return -1;
    host::ObjectId fresh;
    if (tarvo::duct::ReloadRouteMarkDrawing(&fresh, drawing, dimension) != 0)
        return -1;
    // The name must be taken before the exchange; afterwards BlockNameOf would return the name of
    // the new block, and that one would be erased.
    const std::wstring oldName = BlockNameOf(piece);
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        (void)reference->SetBlockRecordId(fresh);
        (void)tarvo::duct::UpdatePipePieceNotes({line->Start(), line->End(), p1, p2}, *reference, 0,
                                             size.c_str(), height.c_str(), material.c_str(), -1,
                                             nullptr);
    }
    // The old block is erased only after the piece points to the new one and the reference has
    // been closed.
    if (!oldName.empty())
        (void)ApiComn_BlockErase(oldName.c_str());
    PipeComn_RemoveXData(piece, L"T_ATT");
    if (const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(piece))
        ApplyLinkLineStyle(piece, *fields, 7);
    KxComn_ExChangeProperties(piece, 0);
    // Success is 1 here, while ChgeComn_DrawSinglePiece reports it as 0.
    return 1;
}

bool ChgeComn_DrawsDoubleLinePipes()
{
    return true;
}

int ChgeComn_SingleLineMaker(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* outLen)
{
    (void)ChgeComn_DrawSinglePiece(piece, line, p1, p2, outId, outLen);
    // The name is settled after the drawing, because a material drawing gives the piece another
    // block and RenamePart works on the block shown at that moment. The result of the drawing is
    // not passed on.
    const std::wstring name = PartNameOf(piece);
    if (host::ToUpperWide(name).starts_with(L"RTM"))
        RenamePart(piece, FreshPartName(L"RT"));
    if (outId != nullptr)
        *outId = host::ObjectId();
    return 1;
}

int ChgeComn_DrawSinglePiece(host::ObjectId piece, host::Line* line, host::Point3d p1,
                             host::Point3d p2, host::ObjectId* outId, double* outLen)
{
    if (outId != nullptr)
        *outId = host::ObjectId();
    if (line == nullptr)
        return -1;
    CAttributeData attributes;
    const std::wstring size = attributes.GetValueAttID(piece, L"S120");
    std::wstring height = attributes.GetValueAttID(piece, L"S401");
    (void)KxceComn_UpdateElevationText(piece, height);
    const std::wstring materialDrawing = attributes.GetValueAttID(piece, L"SDWG");
    // An empty attribute and a lone dash both mean that no material drawing is named, and the
    // plain line is drawn.
    if (!materialDrawing.empty() && materialDrawing != L"-") {
        if (!PlaceMaterialDrawing(piece, *line, p1, p2, size, height,
                                  attributes.GetValueAttID(piece, L"S040"), materialDrawing))
            return -1;
    } else {
        if (!DrawPlainSingleLine(piece, *line, p1, p2))
            return -1;
        // The length is rounded to the nearest whole unit: 1234.4 gives 1234 and 1234.5 gives
        // 1235. Only the plain-line branch writes it, so with a material drawing the caller's
        // value stays.
        if (outLen != nullptr)
            *outLen = std::floor(p1.DistanceTo(p2) + 0.5);
        // The option counts as set when its text begins with ON, so longer values pass too. The
        // pipe is checked only then, and the piece is handed to the note only when both hold.
        const bool refrigerant = tarvo::ReadOption(L"REIBAI_SIZE").starts_with(L"ON") &&
                                 KxceComn_IsCopperRefrigerantPipe(piece);
        (void)tarvo::duct::MakePipePieceNote(piece, line->Start(), line->End(), size.c_str(),
                                          height.c_str(), -1, refrigerant ? &piece : nullptr,
                                          nullptr);
    }
    if (const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(piece))
        ApplyLinkLineStyle(piece, *fields, 5);
    KxComn_ExChangeProperties(piece, 0);
    // The symbol comes last, since it looks for the finished piece line in the block and replaces
    // it with two shorter ones.
    ChgeComn_DrawRouteSymbol(piece);
    return 0;
}

int ChgeComn_ReadParamIds(const std::wstring& tablePath, int row, host::StringList& ids)
{
    ids.clear();
    auto rows = kxcomn::ReadTable(tablePath, 0, kxcomn::ColumnSelection(), L'|');
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (!rows || row < 0 || static_cast<std::size_t>(row) >= rows->size())
        return -1;
    const host::StringList& fields = (*rows)[static_cast<std::size_t>(row)];
    // A row of eight fields gives the fields 3 and 6. An empty field at such an index is still
    // added and counts as found.
    for (std::size_t i = 3; i < fields.size(); i += 3)
        ids.push_back(fields[i]);
    return ids.empty() ? -1 : 0;
}
