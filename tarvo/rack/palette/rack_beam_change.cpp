// KX_CHGE_CRACK's work: the beam representation applied to a drawn rack route.
#include "tarvo/rack/palette/rack_beam_change.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_route_commands.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <vector>

namespace tarvo::rack {
namespace {

constexpr wchar_t kMainBeamWord[] = L"親桁";
constexpr wchar_t kSubBeamWord[] = L"子桁";
constexpr int kBeamStraight = 1, kBeamBend = 2, kBeamTee = 3, kBeamCross = 4, kBeamSlope = 5;

bool IsOutsideBendFamily(const std::wstring& code)
{
    return code == L"LJDF29" || code == L"LJDF2Z";
}
bool IsOutsideElbowFamily(const std::wstring& code)
{
    return code == L"LJDF21" || code == L"LJDF2B";
}
bool IsInsideElbowFamily(const std::wstring& code)
{
    return code == L"LJDF22" || code == L"LJDF2C";
}

std::wstring JoinBeamFields(const std::vector<std::wstring>& fields)
{
    std::wstring text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i == 0 ? L"" : L"|") + fields[i];
    return text;
}

std::wstring ReplaceBeamWord(std::wstring name, const wchar_t* from, const wchar_t* to)
{
    const std::size_t at = name.find(from);
    if (at != std::wstring::npos)
        name.replace(at, std::wstring_view(from).size(), to);
    return name;
}

// The fitting's port sizes (SSP1 and SSP2, four numbers each).
std::array<double, 8> PortSizesOf(host::ObjectId part)
{
    CAttributeData attributes;
    std::array<double, 8> sizes{};
    ParseFourNumbers(attributes.GetValueAttID(part, L"SSP1"), &sizes[0], &sizes[1], &sizes[2],
                     &sizes[3]);
    ParseFourNumbers(attributes.GetValueAttID(part, L"SSP2"), &sizes[4], &sizes[5], &sizes[6],
                     &sizes[7]);
    return sizes;
}

std::vector<host::Point3d> ConnectPointsOfPart(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The fitting reshaped in the representation by its family's updater.
void ReshapeFitting(host::ObjectId part, int type, int beam, const std::wstring& code)
{
    const std::vector<host::Point3d> ends = ConnectPointsOfPart(part);
    const host::Point3d centre = RuleComn_getInsertPos(part);
    auto reference = host::OpenForWrite<host::BlockReference>(part);
    if (!reference)
        return;  // its geometry stays; the records are still rewritten
    std::vector<host::Point3d> points;
    if (type == kBeamBend && ends.size() >= 2) {
        (void)RackCore_UpdateBendPreview(reference.get(), beam, IsOutsideBendFamily(code) ? 1 : 0,
                                         centre, ends[0], ends[1], points);
    } else if (type == kBeamTee && ends.size() >= 3) {
        (void)RackCore_UpdateTeePreview(reference.get(), beam, centre, ends[0], ends[1], ends[2], 0,
                                        points);
    } else if (type == kBeamCross && ends.size() >= 4) {
        const host::Point3d four[4] = {ends[0], ends[1], ends[2], ends[3]};
        (void)RackCore_UpdateCrossPreview(reference.get(), beam, centre, four, false, points);
    } else if (type == kBeamSlope && ends.size() >= 2) {
        // Each family keeps the elbow its own builder makes: outside for LJDF21/LJDF2B, inside
        // for LJDF22/LJDF2C and for codes outside the table. The elbow's level port sits on its
        // insertion point; it keeps pointing its other port where it pointed.
        const host::Point3d arm =
            ends[0].DistanceTo(centre) >= ends[1].DistanceTo(centre) ? ends[0] : ends[1];
        if (IsOutsideElbowFamily(code))
            (void)RackCore_UpdateOutsideElbowPreview(reference.get(), beam, arm, centre, arm,
                                                     false, points);
        else
            (void)RackCore_UpdateInsideElbowPreview(reference.get(), beam, arm, centre, arm,
                                                    true, points);
    }
}

// The fitting's KX_LINK and the part name of its KX_ATTR after the change.
void RewriteFittingRecords(host::ObjectId part, int type, int beam, const std::wstring& oldCode)
{
    std::vector<std::wstring> fields;
    if (ReadRackLinkFields(part, fields) && fields.size() > 5) {
        fields.resize(6);
        fields[1] = std::to_wstring(beam);
        fields[3] = RackBeamPartCode(type, oldCode, beam);
        (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {JoinBeamFields(fields)});
    }
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, record) !=
            hostutil::XDataRead::Found ||
        record.empty())
        return;
    const host::StringList head = host::Split(record.front(), L"|");
    if (head.size() < 4)
        return;
    record.front() = head[0] + L"|" + RackBeamPartName(type, oldCode, beam, head[1]) + L"|" +
                     head[2] + L"|" + head[3];
    (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
}

// A straight piece's KX_LINK is a record of eight fields (the slope angle and direction last);
// only such a record, or a longer one, has its beam flag and code rewritten.
constexpr std::size_t kStraightLinkFields = 8;

// The straight piece redrawn in the representation; a KX_LINK of more than seven fields is
// written back as its first eight with the beam flag and code rewritten, a shorter one stays as
// the redrawn piece took it over. The piece's new id.
host::ObjectId ChangeStraightPiece(host::ObjectId piece, int beam, host::ObjectId group)
{
    std::vector<std::wstring> fields;
    const bool linked = ReadRackLinkFields(piece, fields);
    host::ObjectId redrawn = piece;
    (void)RackCore_RedrawPieceWithKind(redrawn, beam);
    if (linked && fields.size() >= kStraightLinkFields) {
        fields.resize(kStraightLinkFields);
        fields[1] = std::to_wstring(beam);
        fields[3] = RackBeamPartCode(kBeamStraight, fields[3], beam);
        (void)hostutil::WriteXDataStrings(redrawn, kxcomn::kLinkApp, {JoinBeamFields(fields)});
    }
    // A redrawn piece is a new object in no group: it joins the route's group directly (asking
    // for its group would group it automatically, a scan of the whole drawing per piece).
    const bool fresh = redrawn != piece;
    if (!group.IsNull() &&
        (fresh || RuleComn_getGroupID(redrawn, kRackRouteKind) != group)) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, redrawn, name);
    }
    UpdateRackEndSymbols(redrawn);
    return redrawn;
}

}  // namespace

std::wstring RackBeamPartCode(int type, const std::wstring& code, int beam)
{
    const bool sub = beam != 0;
    switch (type) {
        case kBeamStraight:
            return sub ? L"LRDF1" : L"LRDF0";
        case kBeamBend:
            if (IsOutsideBendFamily(code))
                return sub ? L"LJDF2Z" : L"LJDF29";
            return sub ? L"LJDF2A" : L"LJDF20";
        case kBeamTee:
            return sub ? L"LJDF50" : L"LJDF5A";
        case kBeamCross:
            return sub ? L"LJDF7B" : L"LJDF7C";
        case kBeamSlope:
            if (IsOutsideElbowFamily(code))
                return sub ? L"LJDF2B" : L"LJDF21";
            if (IsInsideElbowFamily(code))
                return sub ? L"LJDF2C" : L"LJDF22";
            return code;
        default:
            return code;
    }
}

std::wstring RackBeamPartName(int type, const std::wstring& oldCode, int beam,
                              const std::wstring& name)
{
    bool toSub = false;
    if (type == kBeamBend)
        toSub = IsOutsideBendFamily(oldCode);
    else if (type == kBeamSlope)
        toSub = beam != 0 && (IsOutsideElbowFamily(oldCode) || IsInsideElbowFamily(oldCode));
    return toSub ? ReplaceBeamWord(name, kMainBeamWord, kSubBeamWord)
                 : ReplaceBeamWord(name, kSubBeamWord, kMainBeamWord);
}

RackBeamChangeResult ApplyRackBeamRepresentation(host::ObjectId part, int beam,
                                                 const host::ObjectIdList* given)
{
    if (part.IsNull() || LinkKindOf(part) != kRackRouteKind)
        return RackBeamChangeResult::NotARack;
    const host::ObjectId group = RuleComn_getGroupID(part, kRackRouteKind);
    host::ObjectIdList members;
    if (given != nullptr)
        members = *given;
    else if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        members.clear();
    if (members.empty())
        return RackBeamChangeResult::NoMembers;
    // Nothing is written when any member is on a locked layer.
    for (const host::ObjectId member : members)
        if (KxceComn_CheckEntityLayerLock(member, false) != 0)
            return RackBeamChangeResult::LockedMember;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    host::ObjectIdList pieces;
    for (const host::ObjectId member : members) {
        const int type = GetRackPartType(member);
        if (type < kBeamStraight || type > kBeamSlope)
            continue;
        if (type == kBeamStraight) {
            pieces.push_back(ChangeStraightPiece(member, beam, group));
            continue;
        }
        const std::array<double, 8> sizes = PortSizesOf(member);
        RackCore_SetSizeState(static_cast<int>(sizes[0]), static_cast<int>(sizes[1]),
                              static_cast<int>(sizes[2]), static_cast<int>(sizes[3]));
        std::vector<std::wstring> fields;
        const std::wstring code =
            ReadRackLinkFields(member, fields) && fields.size() > 3 ? fields[3] : std::wstring();
        ReshapeFitting(member, type, beam, code);
        RewriteFittingRecords(member, type, beam, code);
    }
    for (const host::ObjectId piece : pieces)
        UpdateRackEndSymbols(piece);
    RackCore_SetSizeState(w1, h1, w2, h2);
    return RackBeamChangeResult::Changed;
}

void InstallRackBeamChange()
{
    RackBeamChangeRoutine() = [](host::ObjectId part) {
        const CCRackView* palette = RackPaletteWindow();
        if (palette == nullptr)
            palette = RackPalette;
        if (palette == nullptr)
            return;
        int beam = 0;
        GetRackPanelValues(*palette, {.beam = &beam});
        (void)ApplyRackBeamRepresentation(part, beam);
    };
}

}  // namespace tarvo::rack
