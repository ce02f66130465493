// The join of two collinear route pieces of one size.
#include "tarvo/pipe/edit/piece_join.h"

#include "tarvo/pipe/common/far_ends.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"

#include <cwchar>
#include <utility>
#include <vector>

namespace {

// Merges two pieces by stretching the first over both and erasing the second. All checks and point
// reads come before the first change to the drawing, so the early exits leave it untouched. Sizes
// are compared as numbers, so "50" and "50.0" match. The rebuild yields the new length, which then
// goes into the first piece's attribute record before the piece is queued for 3D.
double JoinSizeValue(host::ObjectId piece)
{
    return std::wcstod(tarvo::pipe::PartAttribute(piece, L"S120").c_str(), nullptr);
}

// The piece's two length points; its route ends when it has not two.
std::vector<host::Point3d> JoinLengthPoints(host::ObjectId piece, const host::Point3d& start,
                                            const host::Point3d& end)
{
    std::vector<host::Point3d> marks = tarvo::MarksOn(piece, KXLENGTH_LAYER);
    if (marks.size() < 2)
        return {start, end};
    // Further marks are dropped, because the caller reads exactly two points from each piece.
    marks.resize(2);
    return marks;
}

}  // namespace

int PipeComn_JoinPieces(const CPipeRoot&, host::ObjectId first, host::ObjectId& second)
{
    // Joining a piece with itself would end in erasing the piece just rebuilt.
    if (first == second || first.IsNull() || second.IsNull())
        return -1;
    if (JoinSizeValue(first) != JoinSizeValue(second))
        return -1;
    host::Point3d start1, end1, start2, end2;
    if (RuleComn_rootPoint(first, start1, end1, false) != 0 ||
        RuleComn_rootPoint(second, start2, end2, false) != 0)
        return -1;
    const auto lengths1 = JoinLengthPoints(first, start1, end1);
    const auto lengths2 = JoinLengthPoints(second, start2, end2);
    host::Point3d from, to, length1, length2;
    // Pieces running 0 to 100 and 100 to 250 give the ends 0 and 250; the inner ends drop out.
    PipeComn_PickFarEnds({start1, end1, start2, end2}, from, to);
    PipeComn_PickFarEnds({lengths1[0], lengths1[1], lengths2[0], lengths2[1]}, length1, length2);
    // The two far pairs are picked independently, so the length points can come out in the
    // opposite order to from and to.
    if (!RuleComn_isDirection(from, to, length1, length2, false))
        std::swap(length1, length2);
    // The first piece is rebuilt before the second goes, so a failed rebuild loses nothing.
    double length = 0.0;
    if (PipeComn_rootReplaceBlock(first, from, to, length1, length2, &length) != 0)
        return -1;
    (void)RuleComn_eraseAll(second);
    // This clears the caller's own variable, so it can't go on using the erased id.
    second = host::ObjectId{};
    if (auto record = hostutil::XDataStrings(first, kxcomn::kAttributeApp)) {
        const CAttributeData reader;
        // The record is written back only when S304 could be set; 15 significant digits without
        // padding turn 250.0 into "250".
        if (reader.SetAtAtt(&*record, L"S304|", host::Format(L"%.*g", 15, length)) == 0)
            (void)hostutil::WriteXDataStrings(first, kxcomn::kAttributeApp, *record);
    }
    KxceComn_Draw3D(first, 2, 1);
    return 0;
}
