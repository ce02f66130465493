// The finish of a committed part: the programmed-part mark and the header's view or mirror turn.
#include "tarvo/pipe/engine/finish_committed_part.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/engine/committed_part_rows.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_view_reload.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::pipe::PartAttribute;

constexpr int kFinishRoutePiece = 1;
constexpr int kFinishRiser = 7;
constexpr int kLinkViewField = 5;

// Clears the database reactor's own handling of modified part blocks while the header is
// changed here, and gives it back on every path.
class ReactorReworkOff {
public:
    ReactorReworkOff() : saved(tarvo::MirrorWatch()) { tarvo::MirrorWatch() = false; }
    ~ReactorReworkOff() { tarvo::MirrorWatch() = saved; }
    ReactorReworkOff(const ReactorReworkOff&) = delete;
    ReactorReworkOff& operator=(const ReactorReworkOff&) = delete;

private:
    bool saved;
};

std::vector<std::wstring> SplitLinkFields(const std::wstring& record)
{
    std::vector<std::wstring> fields;
    std::size_t from = 0;
    while (from < record.size()) {
        const std::size_t bar = record.find(L'|', from);
        if (bar == std::wstring::npos) {
            fields.push_back(record.substr(from));
            break;
        }
        fields.push_back(record.substr(from, bar - from));
        from = bar + 1;
    }
    return fields;
}

// Field 5 of the part's KX_LINK record set to view, the other fields kept, each followed by "|".
bool SetLinkView(host::ObjectId part, const std::wstring& view)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return false;
    std::vector<std::wstring> fields = SplitLinkFields(link.front());
    if (fields.size() <= kLinkViewField)
        return false;
    fields[kLinkViewField] = view;
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    link.front() = record;
    return hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, link) == hostutil::XDataWrite::Written;
}

host::ObjectId ReferencedBlock(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    return opened ? opened->BlockRecordId() : host::ObjectId();
}

std::vector<host::Point3d> PartPointsOn(host::ObjectId part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    host::ObjectId read = part;
    (void)KxComn_GetConnectPoint(read, points, layer.c_str(), nullptr);
    return points;
}

// Step 1: a fitting drawn from a programmed drawing is marked PROG 1 with the palette's spec
// number; another gets the customer's part numbers.
void MarkProgrammedPart(host::ObjectId part, CPipeView* palette)
{
    const host::ObjectId block = ReferencedBlock(part);
    if (block.IsNull())
        return;
    if (!hostutil::XDataStrings(block, tarvo::kProgPartsApp)) {
        KxceComn_ApplyCustomSpec(part, nullptr);
        return;
    }
    host::StringList rows;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, rows);
    PipeComn_SetOrAppendRow(rows, L"PROG", L"1", L"PROG|1|6|0|99|0|");
    const auto* reads = tarvo::pipe::PaletteReads();
    if (palette != nullptr && reads != nullptr) {
        const tarvo::pipe::PaletteRecordValues values = reads->RecordValues(*palette);
        PipeComn_SetRow(rows, L"SPNO", values.spnoText + L"," + values.specNumber);
    }
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows);
}

std::optional<host::ObjectId> HeaderScratchBlock(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    return *id;
}

// Entities of block on the drawing's current layer go to layer, drawn ByBlock.
void TakeHeaderLayer(host::ObjectId block, const std::wstring& layer)
{
    host::Database* db = block.GetDatabase();
    if (db == nullptr)
        return;
    std::wstring current;
    if (auto record = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
        current = record->Name();
    auto opened = host::OpenForRead<host::BlockRecord>(block);
    if (!opened)
        return;
    for (const host::ObjectId id : opened->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), current))
            continue;
        (void)entity->SetLayer(layer);
        (void)entity->SetColorIndex(0);
        (void)entity->SetLinetype(L"ByBlock");
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
    }
}

// The header's block refilled from the drawing at path. The drawing is read into a block of its
// own first, so a drawing that cannot be read leaves the header as it was.
bool RefillHeaderBlock(host::ObjectId header, const std::wstring& path, bool doubleLine)
{
    const host::ObjectId block = ReferencedBlock(header);
    host::Database* db = block.GetDatabase();
    const std::optional<std::wstring> scratch = hostutil::FreeBlockName(L"RBV", 4);
    if (db == nullptr || !scratch)
        return false;
    const int made = PipeComn_MakeBlockFromDxf(*scratch, path, doubleLine, doubleLine ? 1 : 0);
    const std::optional<host::ObjectId> read = HeaderScratchBlock(*db, *scratch);
    if (made != 0 || !read) {
        if (read)
            if (auto record = host::OpenForWrite<host::BlockRecord>(*read))
                (void)record->Erase();
        return false;
    }
    std::wstring layer;
    if (auto reference = host::OpenForRead<host::BlockReference>(header))
        layer = reference->Layer();
    TakeHeaderLayer(*read, layer);
    return PipeComn_MoveBlockEntities(*read, block);
}

void TurnHeader(host::ObjectId part, double byRad)
{
    if (auto reference = host::OpenForWrite<host::BlockReference>(part))
        (void)reference->SetRotationRad(reference->RotationRad() + byRad);
}

// The new piece rebuilt to end at anchor; the placed list and piece take the rebuilt one.
void RebuildPieceToHeader(host::ObjectId anchor, host::ObjectIdList& placed, host::ObjectId& piece)
{
    host::ObjectIdList made;
    if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, piece, anchor, made, nullptr,
                             kxcomn::route::kPipeRouteKind, false, false, false) != 0 ||
        made.empty())
        return;
    const auto at = std::find(placed.begin(), placed.end(), piece);
    if (at != placed.end())
        *at = made.front();
    piece = made.front();
    PipeComn_Draw3DIds(made, 0, 1);
}

// Step 3: the header's view for a pipe leaving higher ("05") or lower ("06") than the header.
bool ChangeHeaderView(host::ObjectId header, host::ObjectIdList& placed, host::ObjectId& piece,
                      bool higher)
{
    const int lineKind = CPipeRoot().IsRootSD(header);
    const std::wstring name = lineKind != 0
                                  ? PartAttribute(header, L"SDNM") + PartAttribute(header, L"SSP1")
                                  : PartAttribute(header, L"SSNM");
    const std::wstring view = higher ? L"05" : L"06";
    const std::wstring path =
        tarvo::pipe::RoutePartsFolder() + L"\\" + name + L"-" + view + L".dxf";
    if (!RefillHeaderBlock(header, path, lineKind > 0))
        return false;
    if (!higher)
        TurnHeader(header, std::numbers::pi);
    (void)SetLinkView(header, view);
    (void)RuleComn_blockRefresh(header);

    host::Point3d position;
    if (auto reference = host::OpenForRead<host::BlockReference>(header))
        position = reference->Position();
    host::ObjectIdList before = placed;
    before.erase(std::remove(before.begin(), before.end(), piece), before.end());
    for (std::size_t i = 1; i < before.size(); ++i)
        if (auto reference = host::OpenForWrite<host::BlockReference>(before[i]))
            (void)reference->SetPosition(position);
    const host::ObjectId anchor = before.empty() ? header : before.back();
    (void)KxceComn_UndoHide(anchor);
    RebuildPieceToHeader(anchor, placed, piece);
    (void)KxceComn_AutoHideEntity(header);
    PipeComn_UpdateDisplay();
    return true;
}

// The header's axis for its connection point number k of count: the line the pipe's side is
// judged from, and whether the mirrored header turns half round. False: no mirror.
bool HeaderAxis(const std::vector<host::Point3d>& ports, const host::Point3d& position, int k,
                host::Point3d& from, host::Point3d& to, bool& turn)
{
    const int count = static_cast<int>(ports.size());
    const bool outer = k == 1 || k == count;
    if (count < 2 || count > 4 || k < 1 || k > count)
        return false;
    if (count == 2 && k == 2) {
        from = ports[0];
        to = position;
        turn = false;
        return true;
    }
    if (outer) {
        from = ports[1];
        to = position;
        turn = true;
        return true;
    }
    from = ports[0];
    to = ports[static_cast<std::size_t>(count - 1)];
    turn = false;
    return true;
}

// The block's contents replaced by their mirror image across the block's own Y axis.
void MirrorBlockContents(host::ObjectId block)
{
    const host::Matrix3d mirror =
        host::Matrix3d::Mirroring(host::Point3d(0, 0, 0), host::Point3d(0, 1, 0));
    auto opened = host::OpenForRead<host::BlockRecord>(block);
    if (!opened)
        return;
    for (const host::ObjectId id : opened->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(mirror);
}

// Step 4: a level pipe leaving on the other side of the header's axis mirrors the header.
bool MirrorHeader(host::ObjectId header, host::ObjectIdList& placed, host::ObjectId& piece,
                  const host::Point3d& start, const host::Point3d& end)
{
    const std::wstring view = CPipeRoot().GetLinkItem5(header);
    if (view != L"01" && view != L"02")
        return false;
    const std::vector<host::Point3d> ports = PartPointsOn(header, KXCONECT_LAYER);
    if (ports.size() < 2)
        return false;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < ports.size(); ++i)
        if (ports[i].DistanceTo(start) < ports[nearest].DistanceTo(start))
            nearest = i;
    host::Point3d position;
    if (auto reference = host::OpenForRead<host::BlockReference>(header))
        position = reference->Position();
    host::Point3d from;
    host::Point3d to;
    bool turn = false;
    if (!HeaderAxis(ports, position, static_cast<int>(nearest) + 1, from, to, turn))
        return false;
    if (RuleComn_isSide(from, to, ports[nearest]) == RuleComn_isSide(from, to, end))
        return false;
    MirrorBlockContents(ReferencedBlock(header));
    if (turn)
        TurnHeader(header, std::numbers::pi);
    (void)SetLinkView(header, view == L"01" ? L"02" : L"01");
    (void)RuleComn_blockRefresh(header);
    RebuildPieceToHeader(header, placed, piece);
    return true;
}

// The header the route was started from: the drag's start part when its SHDR reads 1. The
// route's first part is no header by itself: a route drawn on from a route-mark piece or any
// other part it did not start from leaves that part alone.
host::ObjectId RouteHeader()
{
    const host::ObjectId start = PipeDrag().m_startPartID;
    if (start.IsNull() || host::WtoI(PartAttribute(start, L"SHDR")) != 1)
        return {};
    return start;
}

}  // namespace

bool PipeComn_TurnHeaderForPiece(host::ObjectId header, host::ObjectIdList& placed,
                                 CPipeView* palette, host::ObjectId& piece)
{
    if (header.IsNull() || piece.IsNull() || header == piece)
        return false;
    const ReactorReworkOff reworkOff;
    if (const auto* reads = tarvo::pipe::PaletteReads(); reads != nullptr && palette != nullptr)
        reads->RefreshElementList(*palette);
    const std::vector<host::Point3d> ends = PartPointsOn(piece, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return false;
    const double pieceHeight = host::WtoF(PartAttribute(piece, L"S401"));
    const double headerHeight = host::WtoF(PartAttribute(header, L"S401"));
    if (pieceHeight != headerHeight)
        return ChangeHeaderView(header, placed, piece, pieceHeight > headerHeight);
    return MirrorHeader(header, placed, piece, ends[0], ends[1]);
}

void PipeComn_FinishCommittedPart(dragdata* /*drag*/, host::ObjectIdList& placed,
                                  CPipeView* palette, host::ObjectId& part)
{
    if (part.IsNull())
        return;
    const int kind = PipeComn_GetPartKind(part);
    if (kind < 0)
        return;
    if (kind != kFinishRoutePiece && kind != kFinishRiser) {
        MarkProgrammedPart(part, palette);
        return;
    }
    if (kind != kFinishRoutePiece)
        return;
    const host::ObjectId header = RouteHeader();
    (void)PipeComn_TurnHeaderForPiece(header, placed, palette, part);
}
