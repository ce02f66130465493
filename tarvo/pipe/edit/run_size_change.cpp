// The size change of one pipe run.
#include "tarvo/pipe/edit/run_size_change.h"

#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/special_parts.h"
#include "tarvo/pipe/edit/port_reducer.h"
#include "tarvo/pipe/edit/run_ports.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/edit/run_consolidation.h"
#include "tarvo/pipe/edit/tee_queries.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/link_kinds.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_drawing_files.h"
#include "kxcomn/data/layer_names.h"
#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace tarvo::pipe {
namespace {

constexpr int kResizedPiece = 1;
constexpr int kResizedTee = 3;
constexpr int kResizedVerticalTee = 6;
constexpr int kResizedRiser = 7;
constexpr int kResizedReducer = 8;
constexpr int kResizedInLine = 12;
constexpr int kResizeNoKind = -1;

bool ListHolds(const host::ObjectIdList& list, host::ObjectId id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

void ListDrop(host::ObjectIdList& list, host::ObjectId id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

bool ResizeErased(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return !entity || entity->IsErased();
}

// The parts of a run drawn with their size written twice, in S120 and SSP1 (as the pipe palette
// writes pieces and elbows).
host::ObjectIdList PartsSizedTwice(const host::ObjectIdList& run)
{
    host::ObjectIdList twice;
    for (const host::ObjectId part : run) {
        const std::wstring size = PartAttribute(part, L"S120");
        if (!size.empty() && size == PartAttribute(part, L"SSP1"))
            twice.push_back(part);
    }
    return twice;
}

// A piece changed in size has its S120 rewritten and a fitting its SSP1; a part that held its
// size in both takes the new one in the other as well, so that no record keeps the old size
// for the lists and the joins that read it.
void KeepSizeWrittenTwice(const host::ObjectIdList& twice, const host::ObjectIdList& changed)
{
    for (const host::ObjectId part : changed) {
        if (!ListHolds(twice, part) || ResizeErased(part))
            continue;
        const bool piece = PipeComn_PgetPartsType(part) == kResizedPiece;
        const wchar_t* written = piece ? L"S120" : L"SSP1";
        const wchar_t* other = piece ? L"SSP1" : L"S120";
        const std::wstring size = PartAttribute(part, written);
        // A record item only: the rebuild has drawn the part, hidden-line gaps and all.
        if (!size.empty() && size != PartAttribute(part, other))
            WritePartAttribute(part, other, size);
    }
}

double ResizeNumber(host::ObjectId part, const wchar_t* id)
{
    return std::wcstod(PartAttribute(part, id).c_str(), nullptr);
}

std::wstring JoinedSizes(const std::vector<std::wstring>& sizes)
{
    std::wstring text;
    for (const std::wstring& size : sizes)
        text += (text.empty() ? L"" : L"x") + size;
    return text;
}

// How each connection point of the fitting is joined: 1 to a part of the kept run, 2 to a part
// of the branch set only, 0 to nothing; with the part.
struct ResizePortJoin {
    int joinClass = 0;
    host::ObjectId part;
};

std::vector<ResizePortJoin> ResizeClassifyPorts(host::ObjectId fitting, const std::vector<host::Point3d>& ports,
                                    const host::ObjectIdList& kept, const host::ObjectIdList& branches)
{
    std::vector<ResizePortJoin> joins;
    for (const host::Point3d& port : ports) {
        ResizePortJoin join;
        const host::ObjectIdList onRun = JoinedAtPort(kept, fitting, port);
        const host::ObjectIdList onBranch =
            JoinedAtPort(branches, fitting, port);
        if (!onRun.empty())
            join = {1, onRun.front()};
        else if (!onBranch.empty())
            join = {2, onBranch.front()};
        joins.push_back(join);
    }
    return joins;
}

std::wstring ResizeRoutePartsFolder()
{
    return tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kRoutePartsIndexKey);
}

// The drawing of the fitting for the designation below the route-parts index folder.
std::wstring FittingDrawing(host::ObjectId fitting, const std::wstring& designation,
                            const std::wstring& view, int lineKind)
{
    const bool doubleForm = lineKind == 1 || PartAttribute(fitting, L"$PP1") == L"1";
    const std::wstring name = PartAttribute(fitting, doubleForm ? L"SDNM" : L"SSNM");
    std::wstring path = ResizeRoutePartsFolder() + L"\\" + name;
    if (doubleForm)
        path += designation;
    return path + L"-" + view + L".dxf";
}

// The part's name (its block's element name, else the block's own) up to its last "-": the
// prefix of the new block's name.
std::wstring BlockPrefix(host::ObjectId part, const host::BlockReference& reference)
{
    std::wstring name = tarvo::ElementNameOf(part);
    if (name.empty())
        if (auto block = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId()))
            name = block->Name();
    const std::size_t dash = name.rfind(L'-');
    return dash == std::wstring::npos ? name : name.substr(0, dash);
}

// Whether the piece meets one of the fitting's ports as the fitting is drawn now: a cut there
// would change nothing but draw the piece again as a new part, losing its handle.
bool MeetsPortOf(host::ObjectId piece, host::ObjectId fitting,
                 const std::vector<host::Point3d>& ports)
{
    for (const host::Point3d& port : ports)
        if (!JoinedAtPort({piece}, fitting, port).empty())
            return true;
    return false;
}

// The pieces joined to the fitting at the level it stands at are split at it, unless they
// already end at its redrawn ports.
void SplitJoinedPieces(const CPipeRoot& root, host::ObjectId fitting,
                       const std::vector<host::Point3d>& ports, host::ObjectIdList& kept,
                       host::ObjectIdList& branches)
{
    const bool section = InSectionDrawing();
    const double level = ResizeNumber(fitting, L"S401");
    const std::vector<host::Point3d> redrawnPorts = RunPortsOf(fitting);
    host::ObjectIdList joined;
    for (const host::Point3d& port : ports)
        for (const host::ObjectIdList* set : {&kept, &branches})
            for (const host::ObjectId part :
                 JoinedAtPort(*set, fitting, port))
                if (part != fitting && !ListHolds(joined, part))
                    joined.push_back(part);
    gblComn_withConnectHeight = true;
    for (const host::ObjectId part : joined) {
        if (PipeComn_PgetPartsType(part) != kResizedPiece)
            continue;
        if (!section && !JoinsFittingLevel(root, part, level))
            continue;
        if (MeetsPortOf(part, fitting, redrawnPorts))
            continue;
        (void)SplitPieceAtPart(root, part, fitting, &kept, &branches);
    }
    gblComn_withConnectHeight = false;
}

// The view the fitting is drawn in: a programmed part's own drawing records it (VsNo), any
// other part's KX_LINK field 5.
std::wstring FittingView(const CPipeRoot& root, host::ObjectId fitting)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting))
        block = reference->ReferencedBlockId();
    if (PartAttribute(fitting, L"PROG") == L"1" && !block.IsNull())
        for (const std::wstring& item :
             hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{}))
            if (item.starts_with(L"VsNo:")) {
                const int number = PipeComn_WideAtoi(item.c_str() + 5);
                if (number > 0)
                    return host::Format(L"%02d", number);
            }
    return root.GetLinkItem5(fitting);
}

// The marker of a part with attached parts or of an insulation part: the first string of the
// KX_ATTR record of the first connection point in its block.
bool CarriesAttachedPartsMarker(host::ObjectId fitting)
{
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    reference.Close();
    if (!block)
        return false;
    for (const host::ObjectId member : block->EntityIds()) {
        auto point = host::OpenForRead<host::Entity>(member);
        if (!point || point->Layer() != KXCONECT_LAYER)
            continue;
        const host::StringList record =
            hostutil::XDataStrings(member, kxcomn::kAttributeApp).value_or(host::StringList{});
        return !record.empty() && (record.front() == L"KX-PARTS" || record.front() == L"KX-INSULATION");
    }
    return false;
}

// One fitting of the run given the new size.
void ResizeFitting(const CPipeRoot& root, host::ObjectId fitting, int kind,
                   const std::wstring& newSize, host::ObjectIdList& kept,
                   host::ObjectIdList& branches, host::ObjectIdList& changed, int& result)
{
    const std::vector<host::Point3d> ports = RunPortsOf(fitting);
    if (ports.empty())
        return;
    const std::vector<ResizePortJoin> joins = ResizeClassifyPorts(fitting, ports, kept, branches);
    host::StringList sizes;
    (void)PipeComn_GetPortSizes(fitting, sizes, nullptr);
    const bool tee = kind == kResizedTee || kind == kResizedVerticalTee;
    int runPorts = 0;
    host::ObjectId lastRunPart;
    for (const ResizePortJoin& join : joins)
        if (join.joinClass == 1) {
            ++runPorts;
            lastRunPart = join.part;
        }
    bool onRun = false;
    bool firstSide = false;
    if (tee && !lastRunPart.IsNull()) {
        onRun = IsOnTeeRun(fitting, lastRunPart) == 1;
        firstSide = GetTeeSide(fitting, lastRunPart) == 1;
        if (kind == kResizedVerticalTee && (runPorts != 1 || onRun) &&
            PipeComn_PgetPartsType(lastRunPart) == kResizedRiser &&
            PipeComn_WideAtoi(PartAttribute(lastRunPart, L"S120").c_str()) >
                PipeComn_WideAtoi(newSize.c_str()))
            runPorts = 0;
    }
    const std::vector<std::wstring> newSizes =
        NewPortSizes({sizes.begin(), sizes.end()}, newSize, tee, runPorts, onRun, firstSide);
    const std::wstring designation = JoinedSizes(newSizes);
    const int lineKind = root.IsRootSD(fitting);
    // The fallback of a double-line part: the drawing with every port at one size (the tee's
    // old first size where only its second port changed).
    const bool swapped = tee && runPorts == 1 && !onRun;
    const std::wstring same = swapped && !sizes.empty() ? std::wstring(sizes.front()) : newSize;
    const std::wstring allSame =
        JoinedSizes(std::vector<std::wstring>(std::max<std::size_t>(newSizes.size(), 1), same));
    const std::wstring reference = PartAttribute(fitting, L"$TCB");
    bool redrawn = false;
    const host::StringList oldRows =
        hostutil::XDataStrings(fitting, kxcomn::kAttributeApp).value_or(host::StringList{});
    const std::wstring view = FittingView(root, fitting);
    if (tee && sizes.size() == 3 && !reference.empty() && reference != L"COP") {
        result = 1;
        if (lineKind == 0)
            return;
    } else {
        // The rows are read again for the new sizes, but kept only once the new drawing is in
        // place: a drawing that cannot be had leaves the fitting as it was, records included.
        ReloadPartAttributes(fitting, designation, nullptr);
        (void)root.SetAttributesAndNotes(fitting, {L"SSP1", designation}, 0);
        redrawn = RedrawPartInPlace(root, fitting,
                                    FittingDrawing(fitting, designation, view, lineKind), lineKind);
    }
    if (!redrawn && lineKind != 0 && !CarriesAttachedPartsMarker(fitting)) {
        ReloadPartAttributes(fitting, allSame, nullptr);
        (void)root.SetAttributesAndNotes(fitting, {L"SSP1", allSame}, 0);
        redrawn = RedrawPartInPlace(root, fitting,
                                    FittingDrawing(fitting, allSame, view, lineKind), lineKind);
    }
    if (!redrawn) {
        if (!oldRows.empty())
            (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, oldRows);
        // An in-line part (a valve) shows one drawing at every size, and so does a single-line
        // symbol: without a drawing of its own for the new sizes it keeps the one it has and
        // takes the sizes in its records.
        const bool inLine = kind == kResizedInLine && ports.size() == 2;
        const bool singleSymbol = lineKind == 0 && PartAttribute(fitting, L"$PP1") != L"1";
        if (inLine) {
            (void)root.SetAttributesAndNotes(fitting, {L"S120", newSize, L"SSP1", designation}, 0);
        } else if (singleSymbol) {
            (void)root.SetAttributesAndNotes(fitting, {L"SSP1", designation}, 0);
        } else {
            // A fitting left at its old size beside pieces of the new one is said, by the
            // drawing the new size needs.
            kxcomn::SayMissingPartDrawing(FittingDrawing(fitting, designation, view, lineKind),
                                          L"; the fitting keeps its size");
            return;
        }
    }
    changed.push_back(fitting);
    SplitJoinedPieces(root, fitting, ports, kept, branches);
    KxceComn_Draw3D(fitting, 2, 0);
}

void ResizeRiser(const CPipeRoot& root, host::ObjectId riser, const std::wstring& newSize,
                 host::ObjectIdList& changed)
{
    const double old = ResizeNumber(riser, L"S120");
    const double wanted = std::wcstod(newSize.c_str(), nullptr);
    if (root.IsRootSD(riser) == 1 && old > 0 && wanted > 0)
        (void)PipeComn_ScaleBlockEntities(riser, wanted / old, true, false);
    (void)root.SetAttributesAndNotes(riser, {L"S120", newSize}, 1);
    changed.push_back(riser);
}

bool IsTee(host::ObjectId part)
{
    const int kind = PipeComn_PgetPartsType(part);
    return kind == kResizedTee || kind == kResizedVerticalTee;
}

bool IsPieceOrRiser(host::ObjectId part)
{
    const int kind = PipeComn_PgetPartsType(part);
    return kind == kResizedPiece || kind == kResizedRiser;
}

void ListAddOnce(host::ObjectIdList& list, host::ObjectId id)
{
    if (!ListHolds(list, id))
        list.push_back(id);
}

// The parts of the branch set joined to the reducer and the risers of its group that belong to
// the branch set.
host::ObjectIdList ReducerNeighbours(host::ObjectId reducer, const host::ObjectIdList& branches)
{
    host::ObjectIdList neighbours;
    (void)RootComn_GetConnectBlock4(branches, reducer, neighbours, 0, 0);
    host::ObjectIdList group;
    (void)RuleComn_getGroupRootIDs(reducer, group, 0, kxcomn::route::kPipeRouteKind);
    for (const host::ObjectId part : group)
        if (part != reducer && PipeComn_PgetPartsType(part) == kResizedRiser &&
            ListHolds(branches, part))
            ListAddOnce(neighbours, part);
    return neighbours;
}

// A tee writes its sizes run, branch, run; its drawing may list the branch port anywhere among
// its three connection points. The sizes in the order of the ports.
std::vector<std::wstring> SizesByPort(host::ObjectId fitting, const std::vector<host::Point3d>& ports,
                                      std::vector<std::wstring> sizes)
{
    if (ports.size() != 3 || sizes.size() != 3)
        return sizes;
    std::vector<std::size_t> run;
    std::size_t branch = ports.size();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const int onRun = IsRunPoint(fitting, ports[i]);
        if (onRun == 1)
            run.push_back(i);
        else if (onRun == 0)
            branch = i;
    }
    if (run.size() != 2 || branch == ports.size())
        return sizes;
    std::vector<std::wstring> byPort(3);
    byPort[run[0]] = sizes[0];
    byPort[branch] = sizes[1];
    byPort[run[1]] = sizes[2];
    return byPort;
}

// A reducer at each port of the fitting whose size the route piece of its group joined there
// does not have.
void ReducersAtPorts(const CPipeRoot& root, host::ObjectId fitting, host::ObjectIdList* created)
{
    host::StringList written;
    (void)PipeComn_GetPortSizes(fitting, written, nullptr);
    const host::ObjectId group = RuleComn_getGroupID(fitting, kxcomn::route::kPipeRouteKind);
    const std::vector<host::Point3d> ports = RunPortsOf(fitting);
    const std::vector<std::wstring> sizes =
        SizesByPort(fitting, ports, {written.begin(), written.end()});
    for (std::size_t i = 0; i < ports.size() && i < sizes.size(); ++i) {
        host::ObjectIdList pieces;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, fitting, ports[i], pieces, &count, 0, 0);
        for (const host::ObjectId piece : pieces)
            if (PipeComn_PgetPartsType(piece) == kResizedPiece) {
                host::ObjectIdList made;
                (void)InsertPortReducer(root, sizes[i], piece, fitting, &made, true, nullptr,
                                        false);
                // The filler copies the piece's records: it holds its own size in both.
                for (const host::ObjectId part : made)
                    if (PipeComn_PgetPartsType(part) == kResizedPiece &&
                        !PartAttribute(part, L"SSP1").empty())
                        WritePartAttribute(part, L"SSP1", PartAttribute(part, L"S120"));
                if (created != nullptr)
                    created->insert(created->end(), made.begin(), made.end());
                break;
            }
    }
}

// A tee that ends the run takes the new size on the ports the run joins it at (its run, or its
// branch), as the first fitting of a run does, and a reducer goes where a piece that keeps its
// size meets a resized port. False, nothing changed, when the end is no tee or the tee cannot be
// redrawn at its new sizes: it then keeps its size as any other end fitting.
bool ResizeEndTee(const CPipeRoot& root, host::ObjectId tee, host::ObjectId last,
                  const std::wstring& newSize, host::ObjectIdList& branches,
                  host::ObjectIdList* created, host::ObjectIdList& changed)
{
    if (!IsTee(tee))
        return false;
    const int kind = PipeComn_PgetPartsType(tee);
    host::ObjectIdList pair{tee, last};
    const std::size_t before = changed.size();
    int result = 0;
    ResizeFitting(root, tee, kind, newSize, pair, branches, changed, result);
    if (changed.size() == before)
        return false;
    // The palette writes a tee's sizes in S120 too.
    if (!PartAttribute(tee, L"S120").empty())
        WritePartAttribute(tee, L"S120", PartAttribute(tee, L"SSP1"));
    ReducersAtPorts(root, tee, created);
    return true;
}

}  // namespace

bool JoinsFittingLevel(const CPipeRoot& root, host::ObjectId piece, double level)
{
    const auto apart = [level](double height, double limit) {
        return std::trunc(std::fabs(height - level)) > limit;
    };
    if (ResizeNumber(piece, L"S402") == 0.0)
        return !apart(ResizeNumber(piece, L"S401"), 1.0);
    std::vector<host::Point3d> ends = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (ends.size() < 2)
        return !apart(ResizeNumber(piece, L"S401"), 1.0);
    for (std::size_t i = 0; i < 2; ++i) {
        double height = 0;
        (void)root.GetSlopeHeight(piece, ends[i], height, nullptr);
        if (!apart(height, 2.0))
            return true;
    }
    return false;
}

void RemoveReducerPartsAtFitting(const CPipeRoot& root, host::ObjectId first,
                                 host::ObjectIdList& branches)
{
    const std::vector<std::wstring> fragments = ReducerFragments();
    host::ObjectIdList joined;
    (void)RootComn_GetConnectBlock4(branches, first, joined, 0, 0);
    for (const host::ObjectId part : joined) {
        if (ResizeErased(part) || !ListHolds(branches, part))
            continue;
        const int kind = PipeComn_PgetPartsType(part);
        host::ObjectId candidate;
        host::ObjectIdList list;
        if (kind == kResizedPiece || kind == kResizedRiser) {
            host::ObjectIdList beyond;
            (void)RootComn_GetConnectBlock4(branches, part, beyond, 0, 0);
            std::erase_if(beyond, [&](host::ObjectId id) {
                return id == part || id == first ||
                       PipeComn_PgetPartsType(id) == kResizedRiser;
            });
            if (beyond.empty())
                continue;
            candidate = beyond.front();
            list.push_back(part);
            list.insert(list.end(), beyond.begin() + 1, beyond.end());
        } else if (kind == kResizedReducer) {
            candidate = part;
        } else {
            continue;
        }
        if (PipeComn_PgetPartsType(candidate) != kResizedReducer ||
            !IsReducerPart(candidate, fragments))
            continue;
        host::ObjectIdList neighbours = ReducerNeighbours(candidate, branches);
        if (list.size() == 1 && neighbours == list)
            list.clear();
        else if (!list.empty())
            ListDrop(neighbours, list.front());
        host::ObjectIdList chain = list;
        chain.push_back(candidate);
        for (const host::ObjectId id : neighbours)
            ListAddOnce(chain, id);
        const host::ObjectId last = chain.back();
        chain.pop_back();
        for (const host::ObjectId id : chain) {
            ListDrop(branches, id);
            (void)RuleComn_eraseAll(id);
        }
        ListDrop(branches, last);
        host::ObjectIdList made;
        if (last != candidate &&
            PipeComn_ReplaceRouteAtPart(last, first, &made, root.mode, false, false) == 0 &&
            !made.empty())
            branches.push_back(made.front());
        else if (!ResizeErased(last))
            branches.push_back(last);
    }
}

namespace {

// Step 7: the hidden-line breaks between the fittings and the parts joined to them at another
// level.
void RefreshHiddenLines(const host::ObjectIdList& kept, const host::ObjectIdList& branches)
{
    for (const host::ObjectId fitting : kept) {
        const int kind = PipeComn_PgetPartsType(fitting);
        if (ResizeErased(fitting) || kind == kResizedPiece || kind == kResizedRiser ||
            IsReducerOfTwoSizes(fitting))
            continue;
        const double level = ResizeNumber(fitting, L"S401");
        for (const host::Point3d& port : RunPortsOf(fitting)) {
            host::ObjectIdList joined = JoinedAtPort(kept, fitting, port);
            if (joined.empty())
                joined = JoinedAtPort(branches, fitting, port);
            for (const host::ObjectId part : joined) {
                if (part == fitting || PipeComn_PgetPartsType(part) == kResizedRiser ||
                    ResizeNumber(part, L"S401") == level)
                    continue;
                if (level > ResizeNumber(part, L"S401")) {
                    (void)KxceComn_UndoHide(part);
                    (void)KxceComn_AutoHideEntity(part);
                } else {
                    (void)KxceComn_UndoHide(fitting);
                }
            }
        }
        (void)KxceComn_AutoHideEntity(fitting);
    }
}

}  // namespace

// The fitting shows the drawing: a new reference is made with the old transform, the two block
// definitions are swapped so that the fitting (same id, handle and records) shows the new one,
// and the new reference, left with the old definition, is erased. False when the drawing cannot
// be had: the fitting is as it was then.
bool RedrawPartInPlace(const CPipeRoot& root, host::ObjectId fitting, const std::wstring& path,
                       int lineKind)
{
    host::Point3d position;
    double rotation = 0;
    host::Scale3d scale;
    host::Vector3d normal;
    std::wstring prefix;
    {
        auto old = host::OpenForRead<host::BlockReference>(fitting);
        if (!old)
            return false;
        position = old->Position();
        rotation = old->RotationRad();
        scale = old->ScaleFactors();
        normal = old->Normal();
        prefix = BlockPrefix(fitting, *old);
    }
    // A programmed part is drawn again from its own record at the new size.
    const bool programmed = PartAttribute(fitting, L"PROG") == L"1";
    std::unique_ptr<host::BlockReference> made;
    if (PipeComn_InsertPartFile(made, path, prefix, position, true, lineKind,
                                programmed ? &fitting : nullptr) != 0 ||
        !made)
        return false;
    (void)made->SetNormal(normal);
    (void)made->SetRotationRad(rotation);
    (void)made->SetScaleFactors(scale);
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0;
    (void)RootComn_GetRootLineInfo(fitting, nullptr, layer, linetype, lineWeight, colour);
    root.SetPartProperties(*made, layer, linetype, lineWeight, colour, lineKind == 0);
    host::ObjectId madeId;
    if (RuleComn_addEntity(made.get(), &madeId) != 0)
        return false;
    (void)made.release();
    auto old = host::OpenForWrite<host::BlockReference>(fitting);
    auto added = host::OpenForWrite<host::BlockReference>(madeId);
    if (!old || !added) {
        (void)RuleComn_eraseAll(madeId);
        return false;
    }
    const host::ObjectId oldBlock = old->ReferencedBlockId();
    (void)old->SetBlockRecordId(added->ReferencedBlockId());
    (void)added->SetBlockRecordId(oldBlock);
    (void)added->Erase();
    old.Close();
    added.Close();
    // The replaced drawing is left to no part: it goes with the reference that held it.
    hostutil::EraseBlockIfUnreferenced(oldBlock);
    return true;
}

std::vector<std::wstring> ReducerFragments()
{
    std::vector<std::wstring> fragments;
    const std::wstring option = tarvo::ReadOption(L"PARTS_REDUCER");
    std::size_t from = 0;
    while (from <= option.size() && !option.empty()) {
        const std::size_t comma = option.find(L',', from);
        std::wstring fragment = option.substr(from, comma - from);
        if (!fragment.empty())
            fragments.push_back(fragment);
        if (comma == std::wstring::npos)
            break;
        from = comma + 1;
    }
    if (fragments.empty())
        fragments = {L"/S-", L"/SE-", L"/SEB-", L"/SET-"};
    return fragments;
}

bool IsReducerPart(host::ObjectId part, const std::vector<std::wstring>& fragments)
{
    std::wstring name = PartAttribute(part, L"SDNM");
    std::replace(name.begin(), name.end(), L'\\', L'/');
    for (const std::wstring& fragment : fragments) {
        const std::size_t at = name.find(fragment);
        if (at != std::wstring::npos && at != 0)
            return true;
    }
    return false;
}

std::vector<std::wstring> NewPortSizes(std::vector<std::wstring> sizes, const std::wstring& newSize,
                                       bool tee, int runPorts, bool onRun, bool firstSide)
{
    if (sizes.empty())
        return {newSize};
    if (tee && runPorts == 0)
        return sizes;
    if (tee && runPorts == 1 && !onRun) {
        if (!firstSide && sizes.size() >= 2)
            sizes[1] = newSize;
        return sizes;
    }
    sizes.front() = newSize;
    sizes.back() = newSize;
    return sizes;
}

int ChangeRunSize(const CPipeRoot& root, bool keepEndFitting, const std::wstring& newSize,
                  host::ObjectIdList run, host::ObjectIdList& branches,
                  host::ObjectIdList* created, host::ObjectIdList& changed)
{
    host::ObjectId endFitting;
    std::wstring endSize;
    if (keepEndFitting && run.size() >= 2 && PipeComn_PgetPartsType(run.back()) != kResizedPiece) {
        for (std::size_t i = run.size() - 1; i-- > 0;) {
            const int kind = PipeComn_PgetPartsType(run[i]);
            if (kind == kResizedPiece || kind == kResizedRiser) {
                endSize = PartAttribute(run[i], L"S120");
                break;
            }
        }
        endFitting = run.back();
        run.pop_back();
    }
    // A tee that starts the run takes the new size as one that ends it does (below), rather than
    // keeping its old size behind a reducer: which end the run starts from is only where the
    // user picked it.
    host::ObjectId startTee;
    std::wstring startSize;
    if (keepEndFitting && run.size() >= 2 && IsTee(run.front()) && IsPieceOrRiser(run[1])) {
        startTee = run.front();
        startSize = PartAttribute(run[1], L"S120");
        run.erase(run.begin());
    }
    const host::ObjectIdList sizedTwice = PartsSizedTwice(run);
    ConsolidatedRun consolidated;
    int result = ConsolidateRun(root, consolidated, newSize, run, branches, created);
    host::ObjectIdList& kept = consolidated.parts;
    if (result == 1 && !kept.empty())
        RemoveReducerPartsAtFitting(root, kept.front(), branches);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const host::ObjectId part = kept[i];
        if (ResizeErased(part))
            continue;
        const int kind = PipeComn_PgetPartsType(part);
        if (kind == kResizedPiece) {
            changed.push_back(part);
            continue;
        }
        if (kind == kResizeNoKind || (i == 0 && kind != 0 && kind != kResizedTee && kind != kResizedVerticalTee))
            continue;
        if (kind == kResizedRiser)
            ResizeRiser(root, part, newSize, changed);
        else
            ResizeFitting(root, part, kind, newSize, kept, branches, changed, result);
    }
    if (result == 1 && !kept.empty())
        ReducersAtPorts(root, kept.front(), created);
    KeepSizeWrittenTwice(sizedTwice, changed);
    RefreshHiddenLines(kept, branches);
    if (!endFitting.IsNull() && !kept.empty()) {
        const host::ObjectId last = kept.back();
        if (!ResizeErased(last) && IsPieceOrRiser(last) &&
            !ResizeEndTee(root, endFitting, last, newSize, branches, created, changed)) {
            (void)root.SetAttributesAndNotes(last, {L"S120", endSize}, 0);
            (void)ChangeRunSize(root, false, newSize, {endFitting, last}, branches, created,
                                changed);
        }
    }
    if (!startTee.IsNull() && !kept.empty()) {
        const host::ObjectId first = kept.front();
        // A tee that cannot be redrawn keeps its size, with a reducer at its port as before.
        if (!ResizeErased(first) && IsPieceOrRiser(first) &&
            !ResizeEndTee(root, startTee, first, newSize, branches, created, changed)) {
            (void)root.SetAttributesAndNotes(first, {L"S120", startSize}, 0);
            (void)ChangeRunSize(root, false, newSize, {startTee, first}, branches, created,
                                changed);
        }
    }
    return 0;
}

}  // namespace tarvo::pipe
