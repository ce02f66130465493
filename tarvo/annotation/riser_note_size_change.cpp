// The riser-note size change: the note's parts from a pick, the risers behind its route pieces,
// and the update that writes the edited sizes back and refits the note's text.
#include "tarvo/annotation/riser_note_size_change.h"

#include "tarvo/annotation/riser_note_arrow_reversal.h"
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_menu_geometry.h"
#include "tarvo/annotation/riser_resize.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_groups.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/geom/matrix.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <algorithm>
#include <optional>

namespace {

namespace res = tarvo::res;

// Names of the records that tie a note together. Each holds two fields in its first string: the
// leader a direction flag and the extra text, the piece its number and the handle of its riser.
constexpr wchar_t kSizeLeaderRecord[] = L"KX_TANNO_LEADER";
constexpr wchar_t kSizePieceLinkRecord[] = L"KX_TANNO_TLINK";

// Treats an empty record like a missing one, so callers may use front() without a test of their
// own.
std::optional<host::StringList> RecordOf(host::ObjectId id, const wchar_t* app)
{
    std::optional<host::StringList> record = hostutil::XDataStrings(id, app);
    if (!record || record->empty())
        return std::nullopt;
    return record;
}

// Looks at the last segment only. An angle below 1 counts as level; a leader that cannot be opened
// or has fewer than two vertices does not.
bool LeaderEndsLevel(host::ObjectId leader)
{
    auto polyline = host::OpenForRead<host::Polyline>(leader);
    if (!polyline || polyline->NumVerts() < 2)
        return false;
    const int n = polyline->NumVerts();
    return FoldedSegmentAngle(polyline->PointAt(n - 2).value(), polyline->PointAt(n - 1).value()) < 1;
}

// Gives 0 when there is no segment to measure. FindRiserNoteParts reads that as level and then
// looks for no underline.
int LeaderLastAngle(host::ObjectId leader)
{
    auto polyline = host::OpenForRead<host::Polyline>(leader);
    if (!polyline || polyline->NumVerts() < 2)
        return 0;
    const int n = polyline->NumVerts();
    return FoldedSegmentAngle(polyline->PointAt(n - 2).value(), polyline->PointAt(n - 1).value());
}

// Moves the keyboard focus to the drawing view before the pick prompts start; without an active
// view nothing happens.
void ActivateDrawingWindow()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

// The size attributes of the kind set in a KX_ATTR list.
void SetSizeAttributes(host::StringList& record, int kind, const RiserSizeRecord& sizes)
{
    // Kind 2 uses both sizes, every other kind only size1. The list is changed in memory, and the
    // caller writes it back.
    CAttributeData attributes;
    if (kind == 2) {
        (void)attributes.SetAtAtt(&record, L"S121|", sizes.size1);
        (void)attributes.SetAtAtt(&record, L"S122|", sizes.size2);
    } else {
        (void)attributes.SetAtAtt(&record, L"S120|", sizes.size1);
    }
}

}  // namespace

// One set of data for the program's whole run. CollectRiserNoteSizes fills it and then opens the
// size window without passing anything, so the data has to outlive the command.
RiserNoteSizeData& RiserNote_SizeData()
{
    static RiserNoteSizeData data;
    return data;
}

// Accepts the first group that holds both a marked leader and at least one route piece. A piece
// also has a group of its own, so groups without a leader are simply passed over. The output
// arguments are written only on success, and even then text and underline may be null.
bool FindRiserNoteParts(host::ObjectId entity, host::ObjectId& leader, host::ObjectId& text,
                        host::ObjectId& underline, host::ObjectIdList& pieces)
{
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(entity, groups, false)) {
        host::Print(tarvo::LoadText(res::kRiserNoGroups));
        return false;
    }
    for (const host::ObjectId group : groups) {
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(group, members) != 0)
            continue;
        host::ObjectId foundLeader;
        host::ObjectId foundText;
        host::ObjectId foundUnderline;
        host::ObjectIdList foundPieces;
        host::ObjectIdList lines;
        for (const host::ObjectId member : members) {
            if (host::OpenForRead<host::Polyline>(member)) {
                // A polyline alone is not enough: it counts as the leader only with a filled
                // leader record, which keeps other polylines in the group out.
                const auto record = RecordOf(member, kSizeLeaderRecord);
                if (record && !record->front().empty())
                    foundLeader = member;
            } else if (host::OpenForRead<host::Text>(member)) {
                foundText = member;
            } else if (host::OpenForRead<host::Line>(member)) {
                lines.push_back(member);
            } else if (tarvo::PartNameOf(member).starts_with(L"RT")) {
                foundPieces.push_back(member);
            }
        }
        // An underline is looked for only when the leader's last segment is not level. A level
        // last segment underlines the text itself, and AdjustRiserNoteLayout then moves the
        // leader's end instead.
        if (!foundLeader.IsNull() && !lines.empty() && LeaderLastAngle(foundLeader) > 1) {
            for (const host::ObjectId line : lines) {
                auto opened = host::OpenForRead<host::Line>(line);
                // The first level line is taken as the underline; sloping lines are skipped.
                if (opened && FoldedSegmentAngle(opened->Start(), opened->End()) < 1) {
                    foundUnderline = line;
                    break;
                }
            }
        }
        if (!foundLeader.IsNull() && !foundPieces.empty()) {
            leader = foundLeader;
            text = foundText;
            underline = foundUnderline;
            pieces = std::move(foundPieces);
            return true;
        }
    }
    host::Print(tarvo::LoadText(res::kRiserNotANote));
    return false;
}

// Starts from cleared data, then settles the kind, matches pieces with risers, puts them in order
// and reads the sizes. The window opens only at the very end, so it never opens on a note that
// failed one of the checks.
bool CollectRiserNoteSizes(host::ObjectId leader, host::ObjectId text, host::ObjectId underline,
                           host::ObjectIdList pieces)
{
    RiserNoteSizeData& data = RiserNote_SizeData();
    data = RiserNoteSizeData{};
    if (pieces.empty())
        return false;
    int routeKind = 0;
    if (RootComn_GetBlockRootKind(pieces.front(), routeKind) != 0) {
        host::Print(tarvo::LoadText(res::kRiserNoKind));
        return false;
    }
    // Route kind 1 has a single size. Route kind 2 is divided by its shape attribute: MARU becomes
    // kind 3 with one size, KAKU kind 2 with two. Any other kind or shape is refused with a
    // message.
    if (routeKind == 1) {
        data.kind = 1;
    } else if (routeKind == 2) {
        CAttributeData attributes;
        // S016 is asked first, and S041 only when that is empty.
        std::wstring shape = attributes.GetValueAttID(pieces.front(), L"S016");
        if (shape.empty())
            shape = attributes.GetValueAttID(pieces.front(), L"S041");
        if (host::EqualCaseless(shape, L"MARU")) {
            data.kind = 3;
        } else if (host::EqualCaseless(shape, L"KAKU")) {
            data.kind = 2;
        } else {
            host::Print(tarvo::LoadText(res::kRiserNoKind));
            return false;
        }
    } else {
        host::Print(tarvo::LoadText(res::kRiserWrongKind));
        return false;
    }
    data.leader = leader;
    data.text = text;
    data.underline = underline;
    // These are the extents before any edit. AdjustRiserNoteLayout compares the rebuilt text with
    // them, so they have to be taken before the text changes.
    if (auto opened = host::OpenForRead<host::Entity>(text))
        if (const auto extents = opened->GeomExtents())
            data.textExtents = *extents;

    std::wstring error;
    // Marks pieces that share a riser with an earlier piece. For pieces A, B and C linked to
    // risers 1, 2 and 1 there are two records, A with C as a further piece, and B.
    std::vector<bool> merged(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto link = RecordOf(pieces[i], kSizePieceLinkRecord);
        if (!link) {
            error = tarvo::LoadText(res::kRiserNoLink);
            break;
        }
        const auto fields = RiserNoteRecordFields(link->front());
        if (!fields) {
            error = tarvo::LoadText(res::kRiserBadLink);
            break;
        }
        const std::optional<host::ObjectId> riser = ObjectOfWorkingHandle(fields->second);
        // The link stores the riser as a handle, which has to be resolved to an object of the
        // working drawing; a handle that leads to none stops the matching.
        if (!riser) {
            error = tarvo::LoadText(res::kRiserLinkNoRiser);
            break;
        }
        auto same = std::find_if(data.records.begin(), data.records.end(),
                                 [&](const RiserSizeRecord& r) { return r.riser == *riser; });
        if (same != data.records.end()) {
            same->furtherPieces.push_back(pieces[i]);
            merged[i] = true;
            continue;
        }
        RiserSizeRecord record;
        // The number from the link, not the position in the group, decides the order later on.
        record.n = host::WtoI(fields->first);
        record.piece = pieces[i];
        record.riser = *riser;
        data.records.push_back(std::move(record));
    }
    host::ObjectIdList kept;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!merged[i])
            kept.push_back(pieces[i]);
    // Doubles as the error test. Each piece handled above adds a record or is marked as merged, so
    // the counts agree unless the loop broke off. With three pieces and no link on the second
    // there is one record against three kept pieces, and the message is printed.
    if (kept.size() != data.records.size()) {
        host::Print(host::Format(L"\n%s", error));
        return false;
    }
    const auto leaderRecord = RecordOf(leader, kSizeLeaderRecord);
    const auto leaderFields =
        leaderRecord ? RiserNoteRecordFields(leaderRecord->front()) : std::nullopt;
    if (!leaderFields) {
        host::Print(tarvo::LoadText(res::kRiserNoLeaderRecord));
        return false;
    }
    // A first field other than 0 means that the note lists its risers from the highest number
    // down.
    const bool reversed = host::WtoI(leaderFields->first) != 0;
    data.extraText = leaderFields->second;
    std::vector<RiserSizeRecord>& records = data.records;
    // Numbers 3, 1, 2 become 1, 2, 3, or 3, 2, 1 when reversed. The sizes are joined into the
    // note's text in this order.
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j)
            if (reversed ? records[j].n > records[i].n : records[j].n < records[i].n)
                std::swap(records[i], records[j]);
    {
        // Depends on the sort above: the base point is the first connection point of the piece now
        // in front. If that piece has none, the base point keeps its initial value.
        host::ObjectId first = records.front().piece;
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(first, points, KXLENGTH_LAYER.c_str(), nullptr);
        if (!points.empty())
            data.basePoint = points.front();
    }
    CAttributeData attributes;
    // The sizes shown are read from the risers themselves, not from the copies on the route
    // pieces.
    for (RiserSizeRecord& record : records) {
        if (data.kind == 2) {
            record.size1 = attributes.GetValueAttID(record.riser, L"S121");
            record.size2 = attributes.GetValueAttID(record.riser, L"S122");
        } else {
            record.size1 = attributes.GetValueAttID(record.riser, L"S120");
        }
    }
    OpenRiserNoteSizeWindow();
    return true;
}

// Handles only records marked as changed. Kinds 2 and 3 are redrawn in the new size before the
// attributes are written; kind 1 gets its attributes only.
void WriteRiserSizes(RiserNoteSizeData& data)
{
    for (const RiserSizeRecord& record : data.records) {
        if (!record.changed)
            continue;
        // Tested before the redraw, so a riser without attributes is left alone entirely.
        if (!RecordOf(record.riser, kxcomn::kAttributeApp))
            continue;
        // The three numbers are the two sides and then the round size; those that do not belong to
        // the kind are passed as 0.
        if (data.kind == 2)
            (void)tarvo::annotation::ChangeRiserSize(record.riser, host::WtoF(record.size1),
                                                     host::WtoF(record.size2), 0.0);
        else if (data.kind == 3)
            (void)tarvo::annotation::ChangeRiserSize(record.riser, 0.0, 0.0,
                                                     host::WtoF(record.size1));
        // Read after the redraw, which writes records of its own: the sizes typed win, and
        // nothing the redraw wrote is put back as it was.
        std::optional<host::StringList> attributes = RecordOf(record.riser, kxcomn::kAttributeApp);
        if (!attributes)
            continue;
        // The sizes are stored as the texts typed, not as the numbers used for the redraw.
        SetSizeAttributes(*attributes, data.kind, record);
        (void)hostutil::WriteXDataStrings(record.riser, kxcomn::kAttributeApp, *attributes);
    }
}

// Brings the pieces' attribute copies in line with the risers. A piece without such a record is
// skipped and the rest still are updated.
void WriteRoutePieceSizes(const RiserNoteSizeData& data)
{
    for (const RiserSizeRecord& record : data.records) {
        if (!record.changed)
            continue;
        // Several pieces can stand for one riser, so the further ones get the same sizes as the
        // first.
        host::ObjectIdList pieces{record.piece};
        pieces.insert(pieces.end(), record.furtherPieces.begin(), record.furtherPieces.end());
        for (const host::ObjectId piece : pieces) {
            std::optional<host::StringList> attributes = RecordOf(piece, kxcomn::kAttributeApp);
            if (!attributes)
                continue;
            SetSizeAttributes(*attributes, data.kind, record);
            (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *attributes);
        }
    }
}

// Joins all records, changed or not, since the whole text is replaced. With mm as extra text, a
// kind 2 record of 300 and 200 gives 300mmX200mm, and two single sizes 100 and 150 give
// 100mm,150mm.
std::wstring RiserNoteSizeText(const RiserNoteSizeData& data)
{
    std::wstring text;
    for (const RiserSizeRecord& record : data.records) {
        if (data.kind == 2)
            text += record.size1 + data.extraText + L"X" + record.size2 + data.extraText + L",";
        else
            text += record.size1 + data.extraText + L",";
    }
    // Each size was followed by a comma, so the last one is cut off; with no records there is
    // nothing to cut.
    if (!text.empty())
        text.pop_back();
    return text;
}

// Sets newExtents only when it returns true. The old extents in data stay as they were, because
// the layout step still needs them for comparison.
bool RebuildRiserNoteText(const RiserNoteSizeData& data, host::Extents3d& newExtents)
{
    if (data.text.IsNull())
        return false;
    auto text = host::OpenForWrite<host::Text>(data.text);
    if (!text)
        return false;
    (void)text->SetTextString(RiserNoteSizeText(data));
    const auto extents = text->GeomExtents();
    if (!extents)
        return false;
    newExtents = *extents;
    return true;
}

void AdjustRiserNoteLayout(const RiserNoteSizeData& data, const host::Extents3d& newExtents)
{
    // How far the right edge of the text has moved: from 140 to 155 gives 15, and a shorter text
    // gives a negative value.
    const double d = newExtents.Max().x - data.textExtents.Max().x;
    double amount = d;
    if (data.basePoint.x > data.textExtents.Min().x) {
        if (auto text = host::OpenForWrite<host::Text>(data.text))
            (void)text->TransformBy(host::Matrix3d::Translation(host::Vector3d(d, 0.0, 0.0)));
        amount = -d;
    }
    // Only one of the two is adjusted: a separate underline if the note has one, otherwise the
    // leader's level last segment. A note with neither keeps its lines.
    if (!data.underline.IsNull()) {
        if (auto line = host::OpenForWrite<host::Line>(data.underline)) {
            const host::Point3d end = line->End();
            (void)line->SetEnd(host::Point3d(end.x + amount, end.y, end.z));
        }
    } else if (LeaderEndsLevel(data.leader)) {
        if (auto leader = host::OpenForWrite<host::Polyline>(data.leader)) {
            // The last vertex shifts in x alone, so the segment stays as level as it was.
            const int last = leader->NumVerts() - 1;
            const host::Point3d p = leader->PointAt(last).value();
            (void)leader->SetPointAt(last, host::Point2d(p.x + amount, p.y));
        }
    }
}

// Asks until a note is found or the user cancels, and does nothing when the menu is not up.
void RiserNote_SizeChangeCommand()
{
    if (!RiserNoteMenu_IsUp())
        return;
    CATNoteMenuDlg& menu = *RiserNoteMenu();
    ActivateDrawingWindow();
    const std::wstring prompt = tarvo::LoadText(res::kRiserNotePick);
    for (;;) {
        // The flag is set only while the prompt waits and is cleared before the answer is looked
        // at, so no way out of the loop leaves it set.
        menu.pickRunning = true;
        const host::Answer<host::NestedPick> pick = host::PickNested({.prompt = prompt});
        menu.pickRunning = false;
        if (pick.status == host::Status::Cancel) {
            host::Print(L"\n");
            return;
        }
        // Statuses other than Cancel and Normal ask again instead of ending the command.
        if (pick.status != host::Status::Normal)
            continue;
        // A pick on a route piece hits a line inside its block. The last container is used
        // instead, because the note's groups hold the block reference and not its inner lines.
        const host::ObjectId entity =
            pick.value.containers.empty() ? pick.value.entity : pick.value.containers.back();
        if (entity.IsNull())
            continue;
        host::ObjectId leader;
        host::ObjectId text;
        host::ObjectId underline;
        host::ObjectIdList pieces;
        // The search prints its own message on failure, so the loop only has to ask again.
        if (!FindRiserNoteParts(entity, leader, text, underline, pieces))
            continue;
        (void)CollectRiserNoteSizes(leader, text, underline, std::move(pieces));
        // One note per call: the command ends here whether or not the sizes could be collected.
        return;
    }
}
