// The plan block or riser symbol put back at a riser mark after a size change.
#include "tarvo/pipe/edit/size_change_risers.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/pipe/common/plane_blocks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/number_texts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace tarvo::pipe {
namespace {

// Restores what is shown at a riser mark for one pair of changed part and mark. The kinds of the
// two decide the path: a reducer leads to a plan block, a route piece to a riser symbol carrying
// the piece's records, and other pairs are turned away. What is made joins the mark's route group
// and is handed to the 3D drawing. For a route piece the mark's S401 and S304 are then rewritten,
// computed from its old values, which therefore have to be read first.
constexpr int kRiserPieceKind = 1;
constexpr int kRiserMarkKind = 7;
constexpr int kRiserReducerKind = 8;
// A group kind for RuleComn_getGroupID, not a part kind, although it equals kRiserPieceKind.
constexpr int kRiserRouteKind = 1;
constexpr int kRiserQueueAdded = 0;
constexpr wchar_t kRiserNoSymbolMaterial[] = L"CIP";

double RiserHeight(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(PartAttribute(part, id));
}

void JoinMarkGroup(host::ObjectId mark, host::ObjectId made)
{
    // A mark outside a route group leaves the new entity ungrouped.
    const host::ObjectId group = RuleComn_getGroupID(mark, kRiserRouteKind);
    if (group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, made, name);
}

void CopyRecord(host::ObjectId from, host::ObjectId to, const wchar_t* app)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(from, app, record) == hostutil::XDataRead::Found)
        (void)hostutil::WriteXDataStrings(to, app, record);
}

// The mark's new height and length once the piece from bottom rising by length stands beside
// it: the span of the two together, told by which end of it the piece's foot or top is.
struct MarkHeights {
    // S304 is signed: S401 is the end the mark is measured from, and S401 + S304 gives the other
    // end.
    double s401 = 0.0;
    double s304 = 0.0;
};
MarkHeights RemeasuredMark(double bottom, double length, double markHeight, double markLength)
{
    // The result is the stretch of the overall span that the piece leaves uncovered. A piece at
    // 1000 with length 500 and a mark at 1000 with length 2000 span 1000 to 3000, so the mark
    // becomes 1500 with length 1500. Lengths may be negative, which is why both ends are tested
    // against low and high, within 1.0.
    const double top = bottom + length;
    const double markTop = markHeight + markLength;
    const std::initializer_list<double> all{bottom, top, markHeight, markTop};
    const double low = std::min(all);
    const double high = std::max(all);
    if (std::fabs(bottom - low) < 1.0)
        return {top, std::fabs(high - top)};
    if (std::fabs(top - low) < 1.0)
        return {high, -std::fabs(high - bottom)};
    if (std::fabs(bottom - high) < 1.0)
        return {top, -std::fabs(top - low)};
    if (std::fabs(top - high) < 1.0)
        return {low, std::fabs(bottom - low)};
    // Neither end of the piece lies at an end of the span, so the mark keeps its values.
    return {markHeight, markLength};
}

void WriteMarkHeights(const CPipeRoot& root, host::ObjectId mark, double s401, double s304)
{
    (void)root.SetAttributesAndNotes(
        mark, {L"S304", KxceComn_FormatReal(s304, 2), L"S401", KxceComn_FormatReal(s401, 2)}, 0);
}

}  // namespace

// A result of 0 says that the pair matched, not that something was drawn: it is also returned when
// the block or symbol could not be made, and the mark's heights then stay as they were.
int AddRiserAfterSizeChange(const CPipeRoot& root, host::ObjectId part, host::ObjectId mark)
{
    const int partKind = PipeComn_PgetPartsType(part);
    if (PipeComn_PgetPartsType(mark) != kRiserMarkKind ||
        (partKind != kRiserReducerKind && partKind != kRiserPieceKind))
        return 1;
    const host::Point3d at = RuleComn_getInsertPos(mark);
    if (partKind == kRiserReducerKind) {
        host::ObjectId block;
        if (KxceComn_MakePlaneBlock(part, L"A", at, &block) == 0 && !block.IsNull()) {
            JoinMarkGroup(mark, block);
            KxComn_ExChangeProperties(block, 0);
            KxceComn_Draw3D(block, kRiserQueueAdded, 0);
        }
        return 0;
    }
    const double bottom = RiserHeight(part, L"S401");
    const double length = RiserHeight(part, L"S304");
    // No symbol is made for this material, and the mark takes over the piece's own height and
    // length unmeasured.
    if (PartAttribute(part, L"S040") == kRiserNoSymbolMaterial) {
        WriteMarkHeights(root, mark, bottom, length);
        return 0;
    }
    host::ObjectId symbol;
    if (KxceComn_MakePipePlane(L"A", at, part, bottom, bottom + length, &symbol) != 0 ||
        symbol.IsNull())
        return 0;
    // The symbol gets the piece's link and attribute records before it is passed to the 3D
    // drawing.
    CopyRecord(part, symbol, kxcomn::kLinkApp);
    CopyRecord(part, symbol, kxcomn::kAttributeApp);
    JoinMarkGroup(mark, symbol);
    const MarkHeights heights = RemeasuredMark(bottom, length, RiserHeight(mark, L"S401"),
                                               RiserHeight(mark, L"S304"));
    KxceComn_Draw3D(symbol, kRiserQueueAdded, 0);
    WriteMarkHeights(root, mark, heights.s401, heights.s304);
    return 0;
}

}  // namespace tarvo::pipe
