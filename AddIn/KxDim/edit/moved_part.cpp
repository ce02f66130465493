#include "AddIn/KxDim/edit/moved_part.h"

#include "AddIn/KxDim/chain/measured_items.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kxdim {

namespace {

constexpr int kSlopedFitting = 7;

double NumberOf(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(AttributeOf(part, id));
}

// Drops the candidates a level change separates from part, walking from the last.
void FilterByLevel(host::ObjectId part, host::ObjectIdList& candidates)
{
    const int partClass = PartClassOf(part);
    const std::wstring level = AttributeOf(part, L"S401");
    const double levelOf = host::WtoF(level);
    const double rise = NumberOf(part, L"S304");
    const double slope = partClass == kStraightPiece ? NumberOf(part, L"S402") : 0.0;
    // Cuts the difference to whole units, so 1.9 counts as 1: both tests below accept differences
    // under 2.
    const auto whole = [](double v) { return std::trunc(std::abs(v)); };
    for (std::size_t i = candidates.size(); i-- > 0;) {
        const host::ObjectId c = candidates[i];
        const int cClass = PartClassOf(c);
        const double cLevel = NumberOf(c, L"S401");
        bool drop = false;
        // For a sloped fitting at level 3000 with a rise of 500, a part at 3500 stays, since 500 +
        // 3000 - 3500 is 0. One at 3200 is off by 200 and 300 and goes. Another sloped fitting
        // always goes, equipment always stays.
        if (partClass == kSlopedFitting && !level.empty() && level != L"-") {
            if (cClass != kEquipment)
                drop = cClass == kSlopedFitting ||
                       (whole(levelOf - cLevel) > 1 && whole(rise + levelOf - cLevel) > 1);
        } else if (!level.empty() && slope == 0.0) {
            // Here the candidate may be the sloped one: it stays if either of its ends meets the
            // part's level. Other fittings are compared by the text of S401, not the number, so
            // the same value written differently does not match.
            if (cClass == kSlopedFitting)
                drop = !(whole(levelOf - cLevel) < 2 ||
                         whole(levelOf - (NumberOf(c, L"S304") + cLevel)) < 2);
            else if (cClass != kEquipment && cClass != kStraightPiece)
                drop = AttributeOf(c, L"S401") != level;
        }
        if (drop)
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// A straight piece reached from part through the candidates, depth first; null when none.
host::ObjectId SearchStraightPiece(host::ObjectId part, host::ObjectIdList& candidates, int kind)
{
    host::ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(candidates, part, connected, 0, kind);
    FilterByLevel(part, connected);
    // Only kind 2 has this second lookup, used when no neighbour is left after the level filter;
    // its results are not filtered by level.
    if (connected.empty() && kind == 2)
        (void)kxaddin::MainLinkRootEx(part, connected);
    if (connected.empty())
        return {};
    for (host::ObjectId id : connected)
        if (PartClassOf(id) == kStraightPiece)
            return id;
    // All neighbours leave the candidates before any is followed, so that the connection lookup
    // does not lead back to them.
    for (host::ObjectId id : connected)
        std::erase(candidates, id);
    for (host::ObjectId id : connected)
        if (const host::ObjectId found = SearchStraightPiece(id, candidates, kind); !found.IsNull())
            return found;
    return {};
}

std::vector<host::Point3d> LengthPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    (void)KxComn_GetConnectPoint(id, points, KXLENGTH_LAYER.c_str(), nullptr);
    return points;
}

// The temporary part waiting for the route edit to end; main thread only.
host::ObjectId& PendingTemporaryPart()
{
    static host::ObjectId part;
    return part;
}

void EraseTemporaryPart(dragdata* /*d*/)
{
    const host::ObjectId part = PendingTemporaryPart();
    // A null id has no database, so the erase is skipped and only the clearing below takes place.
    if (host::Database* db = part.GetDatabase()) {
        // The part was never the user's: its erase is kept out of the undo record.
        const bool recording = db->IsUndoRecording();
        db->SetUndoRecording(false);
        (void)RuleComn_eraseAll(part);
        db->SetUndoRecording(recording);
    }
    // Clears the id and the hooks, so that a later drag does not run this erase again.
    PendingTemporaryPart() = {};
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

// Works outwards from the end: nothing there gives a temporary part, equipment moves only if
// nothing else is connected to it, and a fitting leads to a search for the straight piece behind
// it. An empty result means that equipment holds another part. The last value of the result is
// true only for the temporary part, which the caller then has to get rid of.
std::optional<MovedPart> PartToMove(host::ObjectId piece, const host::Point3d& end,
                                    const host::Point3d& pieceStart)
{
    const host::StringList fields = LinkFieldsOf(piece);
    const int kind = fields.empty() ? 0 : host::WtoI(fields.front());
    const host::ObjectId group = RuleComn_getGroupID(piece, kind);
    host::ObjectIdList atEnd;
    (void)RuleComn_getGroupRootIDs(end, piece, atEnd, 0, kind);
    // The piece itself can be among the parts at its own end; left in, it would be taken for a
    // neighbour.
    std::erase(atEnd, piece);
    if (atEnd.empty())
        return MovedPart{MakeTemporaryEndPart(piece, end), true, true};
    const host::ObjectId first = atEnd.front();
    if (PartClassOf(first) == kEquipment) {
        host::ObjectIdList others;
        (void)RuleComn_getGroupRootIDs(first, others, 0, 0);
        std::erase(others, piece);
        if (!others.empty())
            return std::nullopt;
        return MovedPart{first, true, false};
    }
    host::ObjectIdList candidates;
    // Without a group the candidates stay empty, and the search has just the direct lookups to go
    // on.
    if (!group.IsNull()) {
        if (auto members = host::OpenForRead<host::Group>(group))
            candidates = members->AllEntityIds();
        std::erase(candidates, piece);
    }
    const host::ObjectId found = SearchStraightPiece(first, candidates, kind);
    if (!found.IsNull()) {
        const auto points = LengthPoints(found);
        // The straight piece is taken only if it has two length points and the direction test
        // against the line from pieceStart to end is false. Otherwise the part at the end itself
        // is returned, with the second value telling whether that part is a straight piece.
        if (points.size() >= 2 &&
            !RuleComn_isDirection(points[0], points[1], pieceStart, end, true))
            return MovedPart{found, true, false};
    }
    return MovedPart{first, PartClassOf(first) == kStraightPiece, false};
}

host::ObjectId MakeTemporaryEndPart(host::ObjectId piece, const host::Point3d& point)
{
    host::Database* db = piece.GetDatabase();
    if (db == nullptr)
        return {};
    // Built in order: the block definition with a point on the connect layer, its "KK" mark, the
    // reference, the link record, and last the group membership. A null id comes back if the block
    // or the reference cannot be made; with no group the reference is still returned.
    host::ObjectId block;
    {
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return {};
        block = table->Add(std::make_unique<host::BlockRecord>(L"*U")).ValueOr(host::ObjectId{});
    }
    if (block.IsNull())
        return {};
    {
        auto definition = db->OpenForWrite<host::BlockRecord>(block);
        auto mark = std::make_unique<host::PointEntity>(host::Point3d{});
        (void)mark->SetLayer(KXCONECT_LAYER);
        (void)definition->AppendEntity(std::move(mark));
    }
    (void)kxaddin::WriteXDataStrings(block, {L"KK"}, L"KX_ELEMENT");
    host::ObjectId reference;
    {
        auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        reference = space->AppendEntity(std::make_unique<host::BlockReference>(point, block))
                        .ValueOr(host::ObjectId{});
    }
    if (reference.IsNull())
        return {};
    (void)kxaddin::WriteXDataStrings(reference, {L"0|||01||1|"}, L"KX_LINK");
    // The group is looked up with the piece's own kind, the first field of its link record, not
    // with the 0 just written to the reference.
    const host::StringList fields = LinkFieldsOf(piece);
    const host::ObjectId group =
        RuleComn_getGroupID(piece, fields.empty() ? 0 : host::WtoI(fields.front()));
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, reference, name);
    }
    return reference;
}

void EraseTemporaryPartAfterEdit(host::ObjectId part)
{
    // The id is stored before the hooks are set, since the callback reads it from there.
    PendingTemporaryPart() = part;
    // Both ends of the edit take the part away: a cancelled edit would otherwise leave it in the
    // route group.
    CDrag::notifyFunc(nullptr, &EraseTemporaryPart, &EraseTemporaryPart, nullptr);
}

}  // namespace kxdim
