// The pipe partition command: the piece, the direction and the length asked for, and the
// division with the material's joint symbols.
#include "tarvo/pipe/commands/pipe_partition.h"

#include "tarvo/pipe/commands/joint_elbow.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/material_symbol.h"
#include "tarvo/pipe/engine/route_makers.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"

#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace {

constexpr wchar_t kPartitionPickPrompt[] = L"\n管を選択またはEnterで移動";
constexpr wchar_t kPartitionDirectionPrompt[] = L"\n方向を指示: ";
constexpr wchar_t kPartitionLengthPrompt[] = L"\n管割り長を入力:";
constexpr wchar_t kPartitionChangeCommand[] = L"Kx_Partition_Change";
// Enter at the pick is reported as an error status, just as a pick that hits nothing can be. This
// ERRNO value tells them apart: Enter moves on to the change command, the other asks again.
constexpr int kPartitionEmptyPickErrno = 52;
constexpr double kPartitionTolerance = 0.1;

// Compares the way over the point with the direct way. Between (0,0) and (1000,0), the point
// (1000.04,0) gives 1000.04 + 0.04 - 1000 = 0.08 and counts as on the segment, while (1000.06,0)
// gives 0.12 and does not. Sideways the test is much looser: at the middle of that segment a point
// 7 units off still passes.
bool PartitionOnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    return std::fabs(p.DistanceTo(a) + p.DistanceTo(b) - a.DistanceTo(b)) < kPartitionTolerance;
}

std::wstring PartitionFileStem(const std::wstring& path)
{
    // The folder is cut off first, so a dot in a folder name is not taken for the extension. Only
    // the last extension goes: "a.b\H.65.csv" gives "H.65", and a name without a dot comes back
    // whole.
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// The joint's records: the "M" table's items with $P01, $P02, $P03, SSP1 and S401, and the
// piece's link record with the view put in as field 5.
void WriteJointRecords(host::ObjectId joint, host::ObjectId piece, const std::wstring& table,
                       const std::wstring& size, const std::wstring& height)
{
    host::StringList rows;
    // If the table cannot be read, the rows start empty and the joint still receives the items
    // added below.
    if (const auto read =
            kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|')) {
        for (const host::StringList& row : *read) {
            std::wstring item;
            // Each field is closed by a bar, the last one too, so the fields "A" and "B" become
            // "A|B|". Rows without fields are left out.
            for (const std::wstring& field : row)
                item += field + L"|";
            if (!row.empty())
                rows.push_back(item);
        }
    }
    tarvo::pipe::AddJointElbowItems(rows, PartitionFileStem(table), size, height, false, false);
    (void)hostutil::WriteXDataStrings(joint, kxcomn::kAttributeApp, rows);
    // The link is built from the first string of the piece's record. A piece without one leaves
    // the joint without a link record from here.
    const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
    if (link && !link->empty())
        (void)hostutil::WriteXDataStrings(
            joint, L"KX_LINK", {tarvo::pipe::JointElbowLink(link->front(), 1, true)});
}

// Of the pieces the split made, the one that begins at the point (its first end, or its second
// when the division runs from the piece's second end); the later one on a tie.
host::ObjectId PieceBeginningAt(const host::ObjectIdList& made, const host::Point3d& point,
                                bool fromSecondEnd)
{
    // Stays null when the list is empty or no piece's ends can be read; DividePipePiece then
    // stops.
    host::ObjectId best;
    double bestDistance = -1;
    for (const host::ObjectId id : made) {
        host::Point3d first, second;
        if (RuleComn_rootPoint(id, first, second, false) != 0)
            continue;
        const double distance = (fromSecondEnd ? second : first).DistanceTo(point);
        // A negative best distance means none found yet. For a piece from 0 to 2500 split at 1000,
        // the first ends lie 1000 and 0 away, so the part from 1000 to 2500 wins. Running from the
        // second end with a split at 1500, the second ends lie 0 and 1000 away, and the part from
        // 0 to 1500 wins.
        if (bestDistance < 0 || distance <= bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

namespace tarvo::pipe {

// Steps along the plan direction and keeps the height of the starting end. With length 1000, a run
// from 0 to 2500 gives 1000 and 2000 and stops at 3000, which is off the segment. A run of exactly
// 2000 gives its end point as well.
std::vector<host::Point3d> DivisionPoints(const host::Point3d& from, const host::Point3d& to,
                                          double length)
{
    std::vector<host::Point3d> points;
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negative lengths; the loop below relies on a positive step.
    if (!(length > 0))
        return points;
    const double angle = host::AngleOf(from, to);
    for (double along = length;; along += length) {
        const host::Point3d point{from.x + along * std::cos(angle),
                                  from.y + along * std::sin(angle), from.z};
        if (!PartitionOnSegment(point, from, to))
            break;
        points.push_back(point);
    }
    return points;
}

// Returns the number of joints placed. When a step fails, the loop stops and the joints and splits
// made so far remain.
int DividePipePiece(host::ObjectId piece, const host::Point3d& toward, double length)
{
    host::Point3d first, second;
    if (RuleComn_rootPoint(piece, first, second, false) != 0)
        return 0;
    // Size, height and group are read from the piece before the first split, because the pieces
    // that replace it are worked on from then on.
    const std::wstring size = PartAttribute(piece, L"S120");
    const std::wstring height = PartAttribute(piece, L"S401");
    const host::ObjectId group = RuleComn_getGroupID(piece, kxcomn::route::kPipeRouteKind);
    // The division is measured from the end nearer to the indicated point; at equal distance it
    // starts from the first end.
    const bool fromSecondEnd = second.DistanceTo(toward) < first.DistanceTo(toward);
    const host::Point3d start = fromSecondEnd ? second : first;
    const host::Point3d end = fromSecondEnd ? first : second;
    host::ObjectId current = piece;
    int placed = 0;
    // The points are worked out once from the ends of the undivided piece, so the lengths do not
    // depend on how each split comes out.
    for (const host::Point3d& point : DivisionPoints(start, end, length)) {
        std::wstring table;
        std::unique_ptr<host::BlockReference> symbol;
        PipeComn_MakeJointEntity(table, symbol, point, nullptr, size, current);
        if (!symbol)
            break;
        host::ObjectId joint;
        // The joint has to be in the drawing before records can be written to it and the piece
        // split at it. If adding fails, the unique_ptr still owns the symbol and frees it; after
        // success it must let go, since the drawing owns the entity.
        if (RuleComn_addEntity(symbol.get(), &joint) != 0)
            break;
        (void)symbol.release();
        // Takes the link record from the current piece, so it has to come before the split that
        // replaces that piece.
        WriteJointRecords(joint, current, table, size, height);
        if (!group.IsNull()) {
            std::wstring name;
            (void)RootComn_AddGroupMember(group, joint, name);
        }
        // Counted before the split, so a joint whose split fails is included in the result.
        ++placed;
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&PipeComn_ReplaceMaker, current, joint, made, nullptr,
                                 kxcomn::route::kPipeRouteKind, true, false, false) != 0 ||
            made.empty())
            break;
        // The next point lies on the part beyond this joint, so that part becomes the piece to
        // split next.
        current = PieceBeginningAt(made, point, fromSecondEnd);
        if (current.IsNull())
            break;
    }
    return placed;
}

void PipeView_PipePartition()
{
    host::ObjectId piece;
    for (;;) {
        host::PromptOptions options;
        options.prompt = kPartitionPickPrompt;
        options.keywords = L"M";
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Cancel)
            return;
        const bool emptyPick = answer.status == host::Status::Error &&
                               host::GetVarInt(L"ERRNO") == kPartitionEmptyPickErrno;
        // Both the keyword and Enter hand over to the change command, and this command ends
        // without dividing anything.
        if (answer.status == host::Status::Keyword || emptyPick) {
            (void)ApiComn_sendCommand(kPartitionChangeCommand, false, false, false);
            return;
        }
        // A pick that is not a part of type 1 is not refused with a message; the loop simply asks
        // again.
        if (answer.status == host::Status::Normal && PipeComn_PgetPartsType(answer.value.entity) == 1) {
            piece = answer.value.entity;
            break;
        }
    }
    host::PromptOptions direction;
    direction.prompt = kPartitionDirectionPrompt;
    const host::Answer<host::Point3d> toward = host::PromptPoint(direction);
    if (toward.status != host::Status::Normal)
        return;
    host::PromptOptions lengthPrompt;
    lengthPrompt.prompt = kPartitionLengthPrompt;
    const host::Answer<double> length = host::PromptReal(lengthPrompt);
    // Leaving the direction or the length unanswered ends the command with the drawing unchanged.
    // A length of zero or less gets through here, but DivisionPoints gives no points for it, so
    // nothing is divided.
    if (length.status != host::Status::Normal)
        return;
    (void)DividePipePiece(piece, toward.value, length.value);
}

}  // namespace tarvo::pipe
