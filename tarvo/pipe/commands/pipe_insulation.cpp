// KX_MAKE_INSULATION and KX_DEL_INSULATION: the run picked, the thicknesses written, the
// insulation blocks made, grouped and joined, and the blocks of a run erased.
#include "tarvo/pipe/commands/pipe_insulation.h"

#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/pipe/commands/insulation_blocks.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_replace.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr wchar_t kRunPrompt[] = L"\n配管経路を選択 または 開始と終了経路を選択:";
constexpr wchar_t kBlockPrefix[] = L"RBRD";
constexpr int kRoutePiece = 1;
constexpr int kRiserSymbol = 7;
constexpr int kSymbolClass = 2;  // the connection queries' class of "RB" parts
constexpr int kPipeRoute = 1;
constexpr int kPicked = 5100;
constexpr int kEnterEarly = -5001;
constexpr double kOnPiece = 1e-6;

struct InsulationTable {
    host::StringList record;  // the template of the block's attribute list
    std::wstring stem;        // SDNM's second field
};

// The first record of the insulation table; none when it is missing or names no stem.
std::optional<InsulationTable> ReadInsulationTable()
{
    const std::wstring index = tarvo::RoutePartIndexFolder();
    if (index.empty())
        return std::nullopt;
    InsulationTable table;
    if (KxceComn_LoadPartAttributes(index + L"\\INSULATION\\H.csv", table.record) != 0)
        return std::nullopt;
    std::wstring entry;
    if (CAttributeData().GetAtAtt(&table.record, L"SDNM|", entry) != 0)
        return std::nullopt;
    const host::StringList fields = host::Split(entry, L"|");
    if (fields.size() < 2 || fields[1].empty())
        return std::nullopt;
    table.stem = fields[1];
    return table;
}

int AcceptPipePiece(host::ObjectId part, const host::Point3d&, void*)
{
    return IsPipeRoutePiece(part);
}

// The run around the piece from one end to the other, as the route network search towards
// target gives it leaving the piece at start; empty when the search fails.
host::ObjectIdList SearchedRun(host::ObjectId piece, host::ObjectId target, const host::Point3d& start)
{
    host::ObjectIdList path, others;
    if (tarvo::routeedit::SearchRouteNetwork(1, 2, kPipeRoute, piece, target, start, 0, path,
                                             others, 0, 1) != 0)
        return {};
    return path;
}

// The run around the piece leaving it at its first connection point.
host::ObjectIdList RunAround(host::ObjectId piece, host::ObjectId target)
{
    const std::vector<host::Point3d> ports = tarvo::MarksOn(piece, KXCONECT_LAYER);
    return ports.empty() ? host::ObjectIdList{} : SearchedRun(piece, target, ports.front());
}

// The parts of the class (1 route pieces, 2 symbols) touching the part that the run does not
// hold.
host::ObjectIdList TouchingOutside(host::ObjectId part, int partClass, const host::ObjectIdList& run)
{
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock3(RuleComn_getGroupID(part, kPipeRoute), part, touching, nullptr,
                                    partClass, kPipeRoute);
    std::erase_if(touching, [&](host::ObjectId id) {
        return std::find(run.begin(), run.end(), id) != run.end();
    });
    return touching;
}

// What lies beyond the end part of the run across a riser symbol, nearest first: the riser (when
// the run does not end on it) and the run of the route piece on its other side. Empty when the
// end is no riser and touches none.
host::ObjectIdList BeyondRiser(host::ObjectId end, const host::ObjectIdList& run,
                               host::ObjectId target)
{
    host::ObjectIdList beyond;
    host::ObjectId riser = PipeComn_PgetPartsType(end) == kRiserSymbol ? end : host::ObjectId{};
    if (riser.IsNull())
        for (const host::ObjectId symbol : TouchingOutside(end, kSymbolClass, run))
            if (PipeComn_PgetPartsType(symbol) == kRiserSymbol) {
                riser = symbol;
                beyond.push_back(symbol);
                break;
            }
    if (riser.IsNull())
        return {};
    const host::ObjectIdList pieces = TouchingOutside(riser, kRoutePiece, run);
    if (pieces.empty())
        return {};
    host::ObjectIdList more = RunAround(pieces.front(), target);
    std::erase(more, riser);
    if (more.empty())
        return {};
    if (more.front() != pieces.front())
        std::reverse(more.begin(), more.end());
    if (more.front() != pieces.front())
        return {};
    beyond.insert(beyond.end(), more.begin(), more.end());
    return beyond;
}

// The search ends a run at a riser symbol, where the route goes on at another height: the runs
// beyond the risers at its ends join it, each riser between once, until neither end has one.
host::ObjectIdList RunAcrossRisers(host::ObjectId piece, host::ObjectId target)
{
    host::ObjectIdList run = RunAround(piece, target);
    for (bool grew = !run.empty(); grew;) {
        grew = false;
        for (const bool atBack : {false, true}) {
            const host::ObjectIdList more = BeyondRiser(atBack ? run.back() : run.front(), run, target);
            const bool closes = std::any_of(more.begin(), more.end(), [&](host::ObjectId id) {
                return std::find(run.begin(), run.end(), id) != run.end();
            });
            if (more.empty() || closes)
                continue;
            if (atBack)
                run.insert(run.end(), more.begin(), more.end());
            else
                run.insert(run.begin(), more.rbegin(), more.rend());
            grew = true;
        }
    }
    return run;
}

// The run from first to second: the route network search towards second leaving first at one of
// its first two connection points, the first whose run holds second, cut to the stretch from
// first to second (the search gives the whole run around them). A riser symbol between them ends
// the search's run, so the runs beyond risers are joined on before the stretch is cut.
std::optional<host::ObjectIdList> RunBetween(host::ObjectId first, host::ObjectId second)
{
    std::vector<host::Point3d> ports = tarvo::MarksOn(first, KXCONECT_LAYER);
    if (ports.size() > 2)
        ports.resize(2);
    for (const host::Point3d& start : ports) {
        const host::ObjectIdList path = SearchedRun(first, second, start);
        const auto from = std::find(path.begin(), path.end(), first);
        const auto to = std::find(from, path.end(), second);
        if (from != path.end() && to != path.end())
            return host::ObjectIdList(from, to + 1);
    }
    const host::ObjectIdList run = RunAcrossRisers(first, second);
    const auto from = std::find(run.begin(), run.end(), first);
    const auto to = std::find(run.begin(), run.end(), second);
    if (from == run.end() || to == run.end())
        return std::nullopt;
    if (from <= to)
        return host::ObjectIdList(from, to + 1);
    return host::ObjectIdList(std::make_reverse_iterator(from + 1), std::make_reverse_iterator(to));
}

void SetAttribute(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    if (CAttributeData().SetAtAtt(&record, id + L"|", value) != 0)
        record.push_back(id + L"|" + value + L"|1|0|99|1|");
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

// The insulation block over one piece; skipped when its points cannot be read or no block is
// made.
void InsulatePiece(host::ObjectId piece, const InsulationTable& table)
{
    const std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXCONECT_LAYER);
    if (ends.size() < 2)
        return;
    const host::Point3d& p0 = ends[0];
    const host::Point3d& p1 = ends[1];
    double length = Distance(p0, p1);
    const host::Point3d middle((p0.x + p1.x) / 2, (p0.y + p1.y) / 2, (p0.z + p1.z) / 2);
    const double angle = std::atan2(p1.y - p0.y, p1.x - p0.x);
    const std::wstring link = PipeComn_InsulationLinkRecord(piece);
    CAttributeData attributes;
    const std::wstring diameter = attributes.GetValueAttID(piece, L"S120");
    const std::wstring height = attributes.GetValueAttID(piece, L"S401");
    const std::wstring size = host::Format(L"%sx%s", diameter, diameter);
    const std::wstring path = host::Format(L"%s\\%s%s-01.dwg", tarvo::RoutePartIndexFolder(),
                                           table.stem, size);
    std::unique_ptr<host::BlockReference> block;
    const int made =
        PipeComn_MakeInsulationBlock(block, path, kBlockPrefix, middle, 1, piece, nullptr, length);
    if (made < 0)
        return;
    if (made == 1 &&
        PipeComn_InsertPartFile(block, path, kBlockPrefix, middle, false, 1, nullptr) != 0)
        return;
    if (!block)
        return;
    (void)block->SetRotationRad(angle);
    host::ObjectId id;
    if (RuleComn_addEntity(block.get(), &id) != 0)
        return;
    (void)block.release();  // the drawing owns it now
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {link});
    host::StringList record = table.record;
    SetAttribute(record, L"S401", height);
    SetAttribute(record, L"SSP1", size);
    record.push_back(L"$PHN|1|6|0|99|0|");
    record.push_back(host::Format(L"$PHA|%s|6|0|99|0|", attributes.GetValueAttID(piece, L"S475")));
    record.push_back(host::Format(L"$PHL|%g|6|0|99|0|", length));
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record);
    const host::ObjectId group = RuleComn_getGroupID(piece, 0);
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, id, name);
    }
    host::ObjectIdList rebuilt;
    const RouteLineMaker maker = [](host::ObjectId oldLine, host::Line* line, host::Point3d a,
                                    host::Point3d b, host::ObjectId* newId, double* out) {
        return line == nullptr ? -1
                               : PipeComn_rootReplaceBlockEx(oldLine, line->Start(), line->End(),
                                                             a, b, newId, out);
    };
    if (RuleComn_rootReplace(maker, piece, id, rebuilt, nullptr, kRoutePiece, true, false,
                             false) == 0)
        KxceComn_Draw3DList(rebuilt, 2, 0);
}

bool CurrentIsSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

bool HasInsulationMark(host::ObjectId part)
{
    return !CAttributeData().GetValueAttID(part, L"$PHN").empty();
}

// Whether the block lies over the piece: its insertion point between the piece's first two
// connection points, or one of its connection points at one of the piece's (the piece having
// been rebuilt on both sides of it).
bool LiesOverPiece(host::ObjectId block, host::ObjectId piece)
{
    const std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXCONECT_LAYER);
    auto reference = host::OpenForRead<host::BlockReference>(block);
    if (ends.size() < 2 || !reference)
        return false;
    const host::Point3d at = reference->Position();
    reference.Close();
    if (std::abs(Distance(ends[0], at) + Distance(at, ends[1]) - Distance(ends[0], ends[1])) <
        kOnPiece)
        return true;
    for (const host::Point3d& port : tarvo::MarksOn(block, KXCONECT_LAYER))
        for (const host::Point3d& end : ends)
            if (Distance(port, end) < kOnPiece)
                return true;
    return false;
}

// The insulation blocks of each piece's route group that lie over it join the run.
void AddInsulationBlocksOfPieces(host::ObjectIdList& run)
{
    const host::ObjectIdList pieces = run;
    for (const host::ObjectId piece : pieces) {
        if (IsPipeRoutePiece(piece) != 0)
            continue;
        const host::ObjectId group = RuleComn_getGroupID(piece, 0);
        host::ObjectIdList members;
        if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
            continue;
        for (const host::ObjectId member : members) {
            if (!HasInsulationMark(member) ||
                std::find(run.begin(), run.end(), member) != run.end())
                continue;
            if (LiesOverPiece(member, piece))
                run.push_back(member);
        }
    }
}

}  // namespace

int IsPipeRoutePiece(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    return kind == kPipeRoute && PipeComn_PgetPartsType(part) == kRoutePiece ? 0 : -1;
}

bool PipeComn_SelectPipeRun(host::ObjectIdList& ids)
{
    for (;;) {
        ids.clear();
        host::ObjectIdList picks;
        const int status =
            PipeComn_SelectRoutePart(kRunPrompt, picks, 2, true, 2, &AcceptPipePiece);
        if (status != kPicked && status != kEnterEarly)
            return false;
        if (picks.size() < 2) {
            ids = picks;
            return true;
        }
        if (auto run = RunBetween(picks[0], picks[1])) {
            ids = *run;
            return true;
        }
    }
}

void PipeComn_SetInsulationThickness(host::ObjectId part, double thickness)
{
    host::StringList record = tarvo::AttributesOf(part);
    if (CAttributeData().SetAtAtt(&record, L"S475|", host::Format(L"%g", thickness)) != 0)
        record.push_back(host::Format(L"S475|%g|2|1|18|1|1|", thickness));
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

std::wstring PipeComn_InsulationLinkRecord(host::ObjectId piece)
{
    host::StringList fields = tarvo::LinkFieldsOf(piece).value_or(host::StringList{});
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(5, fields.size())),
                  L"01");
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    return record;
}

void PipeView_MakeInsulation()
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    if (CurrentIsSectionDrawing() || palette == nullptr)
        return;
    // Without a usable table nothing at all is changed: no thickness is written either.
    const std::optional<InsulationTable> table = ReadInsulationTable();
    if (!table)
        return;
    host::ObjectIdList run;
    if (!PipeComn_SelectPipeRun(run))
        return;
    const double thickness = palette->m_dInsulationThickness;
    const CPipeRoot root;
    for (std::size_t i = run.size(); i-- > 0;) {
        const host::ObjectId part = run[i];
        if (root.IsRootSD(part) == 0) {
            run.erase(run.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const int kind = PipeComn_PgetPartsType(part);
        if (kind == kRoutePiece || kind == kRiserSymbol)
            PipeComn_SetInsulationThickness(part, thickness);
        if (kind != kRoutePiece)
            run.erase(run.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (run.empty())
        return;
    KxceComn_Suspend3D(1, true);
    for (const host::ObjectId piece : run)
        InsulatePiece(piece, *table);
    KxceComn_Suspend3D(0, true);
    PipeComn_PurgeInsulationCodeLayers();
}

void PipeView_DeleteInsulation()
{
    if (CurrentIsSectionDrawing())
        return;
    host::ObjectIdList run;
    if (!PipeComn_SelectPipeRun(run))
        return;
    // A run holds route pieces only ("RT"), and no piece carries the insulation mark: kept to the
    // mark alone, no pick could ever erase anything. The blocks laid over the picked pieces are
    // added first, so that the mark finds them.
    AddInsulationBlocksOfPieces(run);
    for (std::size_t i = run.size(); i-- > 0;)
        if (!HasInsulationMark(run[i]))
            run.erase(run.begin() + static_cast<std::ptrdiff_t>(i));
    host::Document* doc = host::DocumentManager::Get().Current();
    if (run.empty() || doc == nullptr)
        return;
    doc->SetPickFirst(run);
    (void)ApiComn_sendCommand(L"erase", false, false, true);
}
