// The size change of pipe routes.
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "tarvo/pipe/common/gas_materials.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/change_undo_mark.h"
#include "tarvo/pipe/edit/reducing_elbow.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/edit/run_size_change.h"
#include "tarvo/pipe/edit/section_size_change.h"
#include "tarvo/pipe/edit/size_change_apply.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/section/leader_annotations.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/rework/pending_color.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/tables.h"
#include "hostutil/xdata_core.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <vector>

namespace {

// Whether the current layer or the layer of a part to change is locked: checked before anything
// changes, so that a locked part never leaves the run half changed.
bool AnySizeChangeLayerLocked(const host::ObjectIdList& located, const host::ObjectIdList& parents)
{
    if (KxceComn_CheckLayerLock(nullptr, false) == 1)
        return true;
    const auto locked = [](host::ObjectId part) {
        return KxceComn_CheckEntityLayerLock(part, false) == 1;
    };
    return std::any_of(located.begin(), located.end(), locked) ||
           std::any_of(parents.begin(), parents.end(), locked);
}

// Whether the gas-material check will run: the gas-supplier variant's table has rows.
bool SizeChangeChecksGas()
{
    GasTable rows;
    (void)PipeComn_ReadGasTable(rows);
    const bool checks = !rows.empty();
    KxComn_RemoveAllFree(rows);
    return checks;
}

constexpr int kSizeEntryPiece = 1;
constexpr int kSizeEntrySpecial = 7;
constexpr int kSizeEntryReducer = 8;

// A copper refrigerant run: each piece gets the second size as its R120 row and is rebuilt at
// the first.
void ChangeTwoSizes(const std::wstring& sizeText, const host::ObjectIdList& parents)
{
    CPipeRoot root;
    root.mode = 11;
    const std::size_t comma = sizeText.find(L',');
    const std::wstring size = sizeText.substr(0, comma);
    const std::wstring second = sizeText.substr(comma + 1);
    const std::wstring row = L"R120|" + second + L"|1|1|7|1|";
    for (const host::ObjectId part : parents) {
        if (PipeComn_PgetPartsType(part) != kSizeEntryPiece)
            continue;
        host::StringList record =
            hostutil::XDataStrings(part, kxcomn::kAttributeApp).value_or(host::StringList{});
        const auto existing = std::find_if(record.begin(), record.end(), [](const std::wstring& item) {
            return item.starts_with(L"R120|");
        });
        if (existing != record.end())
            *existing = row;
        else
            record.push_back(row);
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
        (void)root.RebuildPieceKeepNotes(part, {}, size.c_str(), nullptr);
    }
}

// A double-line special vertical part shows the vertical-pipe drawing of its material at the new
// size; false, nothing changed, when the table has no such drawing or it cannot be had.
bool RedrawSpecialPart(const CPipeRoot& root, host::ObjectId part, const std::wstring& sizeText,
                       int lineKind)
{
    std::wstring drawing, vertical;
    double dimension = 0;
    if (PipeComn_ReadMaterialTable(drawing, dimension, tarvo::pipe::PartAttribute(part, L"S040"),
                                   sizeText, nullptr, &vertical) != 0 ||
        vertical.empty() || !tarvo::pipe::RedrawPartInPlace(root, part, vertical, lineKind))
        return false;
    // Members drawn on the current layer would follow it; they go to layer "0" unless the part
    // lies on the current layer itself.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (reference && reference->GetDatabase() != nullptr) {
        const host::ObjectId current = reference->GetDatabase()->CurrentLayer();
        if (reference->LayerId() != current)
            if (auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId()))
                for (const host::ObjectId member : block->EntityIds())
                    if (auto entity = host::OpenForWrite<host::Entity>(member);
                        entity && entity->LayerId() == current)
                        (void)entity->SetLayer(L"0");
    }
    reference.Close();
    KxComn_ExChangeProperties(part, 0);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
    return true;
}

// A lone special vertical part only takes the new size (a double-line one its new drawing too,
// and nothing when that drawing cannot be had).
void ChangeSpecialPart(const std::wstring& sizeText, host::ObjectId part)
{
    const CPipeRoot root;
    const int lineKind = root.IsRootSD(part);
    if (lineKind != 0 && !RedrawSpecialPart(root, part, sizeText, lineKind))
        return;
    KxceComn_Suspend3D(1, true);
    (void)root.SetAttributesAndNotes(part, {L"S120", sizeText}, 0);
    KxceComn_Draw3D(part, 2, 1);
    KxceComn_Suspend3D(0, true);
}

// The special vertical parts joined to a vertical elbow (an "L" part of views 3 to 6).
host::ObjectIdList SpecialsAtVerticalElbow(const CPipeRoot& root, host::ObjectId part)
{
    std::wstring table = tarvo::pipe::PartAttribute(part, L"$P03");
    for (wchar_t& c : table)
        c = static_cast<wchar_t>(std::towupper(c));
    const int view = PipeComn_WideAtoi(root.GetLinkItem5(part).c_str());
    host::ObjectIdList specials;
    if (table != L"L" || view < 3 || view > 6)
        return specials;
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(part, joined, 2, kxcomn::route::kPipeRouteKind);
    for (const host::ObjectId id : joined)
        if (PipeComn_PgetPartsType(id) == kSizeEntrySpecial &&
            std::find(specials.begin(), specials.end(), id) == specials.end())
            specials.push_back(id);
    return specials;
}

// The special vertical parts at vertical elbows that end the run join it: those of the first
// part in front, those of the last at the end. They are returned for their own change.
host::ObjectIdList AddVerticalElbowSpecials(host::ObjectIdList& parents)
{
    host::ObjectIdList extra;
    if (parents.empty())
        return extra;
    const CPipeRoot root;
    const host::ObjectId first = parents.front();
    const host::ObjectId last = parents.back();
    for (const host::ObjectId special : SpecialsAtVerticalElbow(root, first)) {
        parents.insert(parents.begin(), special);
        extra.push_back(special);
    }
    for (const host::ObjectId special : SpecialsAtVerticalElbow(root, last)) {
        parents.push_back(special);
        extra.push_back(special);
    }
    return extra;
}

// Each special part of a vertical elbow changed on its own, then shown under the route parts
// joined to it that lie at or above its top.
void ChangeVerticalElbowSpecials(const std::wstring& sizeText, const host::ObjectIdList& located,
                                 const std::vector<host::Point3d>& points,
                                 const host::ObjectIdList& specials, host::ObjectIdList& branches,
                                 int fromCommand)
{
    for (const host::ObjectId special : specials) {
        host::ObjectIdList alone{special};
        PipeComn_PipeSizeChange(sizeText, located, points, alone, branches, fromCommand);
        const double low = std::wcstod(tarvo::pipe::PartAttribute(special, L"S401").c_str(), nullptr);
        const double extent =
            std::wcstod(tarvo::pipe::PartAttribute(special, L"S304").c_str(), nullptr);
        const double top = std::max(low, low + extent);
        host::ObjectIdList joined;
        (void)RuleComn_getGroupRootIDs(special, joined, 2, kxcomn::route::kPipeRouteKind);
        for (const host::ObjectId part : joined)
            if (part != special &&
                std::wcstod(tarvo::pipe::PartAttribute(part, L"S401").c_str(), nullptr) >= top)
                (void)KxceComn_HideUnderObject(part, special, nullptr, false);
        KxceComn_ApplyCustomSpec(special, nullptr);
    }
}

// A header redrawn at the run's end, with its own port index where the run joins it.
struct JoinedHeader {
    host::ObjectId header;
    int port = -1;
};

// Headers at the ends of a run of more than one part take the new size at the port the run
// joins; a header redrawn so leaves the run unless a special vertical part follows it, and is
// remembered for the re-join when a route piece follows it.
std::vector<JoinedHeader> ChangeHeaderPorts(const std::wstring& sizeText,
                                            host::ObjectIdList& parents)
{
    const CPipeRoot root;
    std::vector<JoinedHeader> headers;
    int neighbourPort = -1, ownPort = -1;
    if (parents.size() > 1 &&
        PipeComn_SetHeaderPortSize(root, sizeText, parents.front(), parents, neighbourPort,
                                   ownPort) == 0) {
        const int next = PipeComn_PgetPartsType(parents[1]);
        const host::ObjectId header = parents.front();
        if (next != kSizeEntrySpecial)
            parents.erase(parents.begin());
        if (next == kSizeEntryPiece)
            headers.push_back({header, ownPort});
    }
    if (parents.size() > 1 &&
        PipeComn_SetHeaderPortSize(root, sizeText, parents.back(), parents, neighbourPort,
                                   ownPort) == 0) {
        const int before = PipeComn_PgetPartsType(parents[parents.size() - 2]);
        const host::ObjectId header = parents.back();
        if (before != kSizeEntrySpecial)
            parents.pop_back();
        if (before == kSizeEntryPiece)
            headers.push_back({header, ownPort});
    }
    return headers;
}

// Each remembered header joined again by the changed piece whose end lies nearest its port
// (within the tolerance, the later of equals), when they do not meet already.
void RejoinHeaders(const std::vector<JoinedHeader>& headers, const host::ObjectIdList& changed)
{
    if (headers.empty())
        return;
    const double tolerance = tarvo::pipe::JoinTolerance();
    for (const JoinedHeader& joined : headers) {
        std::vector<host::Point3d> ports;
        host::ObjectId header = joined.header;
        (void)KxComn_GetConnectPoint(header, ports, KXCONECT_LAYER.c_str(), nullptr);
        if (joined.port < 0 || static_cast<std::size_t>(joined.port) >= ports.size())
            continue;
        host::Point3d port = ports[static_cast<std::size_t>(joined.port)];
        host::ObjectId nearest;
        double best = tolerance;
        for (host::ObjectId piece : changed) {
            if (PipeComn_PgetPartsType(piece) != kSizeEntryPiece)
                continue;
            host::Point3d end;
            if (KxComn_GetNearConnectPoint(piece, port, end, nullptr) != 0)
                continue;
            const double distance = end.DistanceTo(port);
            if (distance <= best) {
                best = distance;
                nearest = piece;
            }
        }
        if (nearest.IsNull() || KxceComn_FindConnectIndex(header, nearest, nullptr, 0.1) >= 0)
            continue;
        host::ObjectIdList made;
        (void)PipeComn_ReplaceRouteAtPart(nearest, header, &made, 1, false, false);
    }
}

// Reducers of the branch set that keep their own distance (SDST set and not "-") stay out.
void DropKeptReducers(host::ObjectIdList& branches)
{
    for (std::size_t i = branches.size(); i-- > 0;) {
        if (PipeComn_PgetPartsType(branches[i]) != kSizeEntryReducer)
            continue;
        const std::wstring distance = tarvo::pipe::PartAttribute(branches[i], L"SDST");
        if (!distance.empty() && distance != L"-")
            branches.erase(branches.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FinishChangedParts(const host::ObjectIdList& changed)
{
    for (const host::ObjectId part : changed) {
        const int kind = PipeComn_PgetPartsType(part);
        if (kind == -1)
            continue;
        KxceComn_ApplyCustomSpec(part, nullptr);
        // A record item only: the part's rebuild has drawn it, hidden-line gaps and all.
        if (kind == kSizeEntryPiece || kind == kSizeEntrySpecial)
            tarvo::pipe::WritePartAttribute(part, L"$P41",
                                            tarvo::pipe::PartAttribute(part, L"S120"));
    }
}

}  // namespace

namespace tarvo::pipe {

// The join tolerance of the customer file ("<system>\Custom\mv.ini" [環境設定] 誤差); 1.5
// without it.
double JoinTolerance()
{
    const std::wstring system =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kSystemFolderKey);
    const std::wstring text =
        system.empty() ? std::wstring()
                       : host::ReadProfileString(system + L"\\Custom\\mv.ini", L"環境設定",
                                                 L"誤差", L"");
    return text.empty() ? 1.5 : std::wcstod(text.c_str(), nullptr);
}

}  // namespace tarvo::pipe

void PipeComn_PipeSizeChange(const std::wstring& sizeText, host::ObjectIdList located,
                             std::vector<host::Point3d> points, host::ObjectIdList& parents,
                             host::ObjectIdList& branches, int fromCommand)
{
    if (AnySizeChangeLayerLocked(located, parents))
        return;  // nothing is changed on a locked layer
    DuctCore_ApplyPendingColorAll(parents);
    if (sizeText.find(L',') != std::wstring::npos && !located.empty() &&
        KxceComn_IsCopperRefrigerantPipe(located.front())) {
        ChangeTwoSizes(sizeText, parents);
        return;
    }
    if (tarvo::pipe::SizeChangeInSection()) {
        tarvo::pipe::ChangeSectionRunSize(sizeText, located, points, parents, branches,
                                          fromCommand);
        return;
    }
    if (parents.size() == 1 && PipeComn_PgetPartsType(parents.front()) == kSizeEntrySpecial) {
        ChangeSpecialPart(sizeText, parents.front());
        return;
    }
    // The headers' ports change before the run: a gas refusal of the run takes them back too.
    tarvo::pipe::ChangeUndoMark mark(SizeChangeChecksGas());
    const host::ObjectIdList specials =
        located.size() == 1 ? AddVerticalElbowSpecials(parents) : host::ObjectIdList{};
    const std::vector<JoinedHeader> headers = ChangeHeaderPorts(sizeText, parents);
    DropKeptReducers(branches);
    const host::ObjectIdList before = parents;
    host::ObjectIdList changed;
    bool refused = false;
    PipeComn_SizeChangeApply(sizeText, located, points, parents, branches, fromCommand, true,
                             &changed, nullptr, &refused);
    if (refused) {
        mark.GoBack();
        return;
    }
    if (before.size() == 1 && changed.size() == 1)
        (void)KxceComn_ReMakeLeaderAnnoInt(before.front(), changed.front());
    FinishChangedParts(changed);
    RejoinHeaders(headers, changed);
    ChangeVerticalElbowSpecials(sizeText, located, points, specials, branches, fromCommand);
}
