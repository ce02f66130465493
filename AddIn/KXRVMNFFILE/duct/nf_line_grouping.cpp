// Duct line starts and grouping.
#include "AddIn/KXRVMNFFILE/duct/nf_line_grouping.h"

#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/duct/nf_inline_tees.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_tracing.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"

#include "kxcomn/data/attribute_data.h"

#include <algorithm>

namespace nf_line_grouping_detail {

// These values of the link's kind are repeated in nf_line_tracing.cpp and stand as plain 4 and 5
// in nf_line_finishing.cpp and nf_neighbours.cpp, so a change has to be made in all of them.
constexpr int kStraightKind = 4;
constexpr int kVerticalKind = 5;
constexpr int kFittingKind = 6;
constexpr int kPartKind = 7;

using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;

bool FreeEnd(int element, int end)
{
    // Elements already used or attached do not count as neighbours, so this must be asked before
    // tracing marks anything. The end point of an LJD140 or LJD150 always counts as free.
    return !NfDuct_HasEndNeighbour(element, end, true);
}

// A branch tee (LJD141): a start when it stands on no element; else, for orientation 5 or 6,
// the vertical ducts and LJD110 fittings at its middle point.
void BranchTeeStarts(int tee, std::vector<int>& starts)
{
    int host = -1;
    for (int j = 0; j < ExportElementCount() && host < 0; ++j)
        if (j != tee && NfDuct_TeeOnDuct(tee, j) != 0)
            host = j;
    if (host < 0) {
        starts.push_back(tee);
        return;
    }
    // A tee on a host does not open a line itself; at most it names risers at its middle point as
    // starts.
    const int orientation = ExportElement(tee).orientation;
    if (orientation != 5 && orientation != 6)
        return;
    NfNeighbourList middle;
    if (NfDuct_FindMidNeighbours(tee, middle) < 2)
        return;
    std::vector<int> risers;
    for (const NfDuctLink& link : middle)
        if (link.kind == kVerticalKind || ExportElement(link.index).shapeProgram == L"LJD110")
            risers.push_back(link.index);
    if (risers.empty())
        return;
    const auto byElevation = [](int a, int b) { return ExportElement(a).elevation < ExportElement(b).elevation; };
    const int lowest = *std::min_element(risers.begin(), risers.end(), byElevation);
    const int highest = *std::max_element(risers.begin(), risers.end(), byElevation);
    // When only risers meet here, the top and bottom ones both start lines: of elevations 2000,
    // 2600 and 3200 the one at 3200 is listed first, then the one at 2000. At equal elevations the
    // same riser is listed twice, which NfDuct_BuildSystems absorbs through its used mark.
    if (risers.size() == middle.size()) {
        starts.push_back(highest);
        starts.push_back(lowest);
    } else {
        starts.push_back(orientation == 5 ? lowest : highest);
    }
}

}  // namespace nf_line_grouping_detail

bool NfDuct_TreatOutlets()
{
    using namespace nf_line_grouping_detail;
    CAttributeData attributes;
    NfDuctSizeMemo ductSizes;  // the joins move outlets only, so the ducts' sizes stay
    for (int i = 0; i < ExportElementCount(); ++i) {
        if (ExportElement(i).outlet == 0)
            continue;
        const host::ObjectId id = ExportElement(i).entity;
        const std::wstring pmsk = attributes.GetValueAttID(id, L"PMSK");
        const std::wstring pmsd = attributes.GetValueAttID(id, L"PMSD");
        const std::wstring dloc = attributes.GetValueAttID(id, L"DLOC");
        if (dloc != L"0" && (pmsk == L"0" || pmsk == L"1"))
            continue;
        // Values 1 and 2 look for a duct. Value 3 moves nothing and only marks the outlet as
        // mounting 1, which the start order and the end orientation read later. Any other value is
        // tried on a vertical duct.
        if (pmsd == L"1" || pmsd == L"2") {
            NfDuct_JoinOutletToDuct(i, ductSizes);
        } else if (pmsd == L"3") {
            ExportLink(i).outletMounting = 1;
            ExportElement(i).recordType = L"DUCT02  ";
        } else {
            NfDuct_JoinOutletToVertical(i);
        }
    }
    return true;
}

bool NfDuct_FindStartElements(std::vector<int>& starts)
{
    using namespace nf_line_grouping_detail;
    starts.clear();
    for (int i = 0; i < ExportElementCount(); ++i) {
        if (ExportElement(i).coordinates3d.present)
            continue;
        const int kind = ExportLink(i).kind;
        if (kind == kStraightKind || kind == kVerticalKind) {
            // One free end is enough for a duct, while a fitting needs both free: a fitting with
            // one joined end is reached from its neighbour.
            if (FreeEnd(i, 0) || FreeEnd(i, 1))
                starts.push_back(i);
        } else if (kind == kPartKind) {
            if (!NfDuct_OutletOnAnyOther(i))
                starts.push_back(i);
        } else if (ExportElement(i).shapeProgram == L"LJD141" && !kxrvmnf::IsInLineTee(i)) {
            // Tested ahead of the fitting kind, so that a tee on the side of a duct is not judged
            // by its free ends.
            BranchTeeStarts(i, starts);
        } else if (kind == kFittingKind) {
            // A branch tee in the run starts a line as any fitting does: when it stands alone.
            if (FreeEnd(i, 0) && FreeEnd(i, 1))
                starts.push_back(i);
        }
    }
    return NfLine_OrderStarts(starts);
}

int NfDuct_BuildSystems(kxrvmnf::NfLineTable& lines, const std::vector<int>& starts)
{
    using namespace nf_line_grouping_detail;
    for (const int start : starts) {
        // A run with a free duct at both ends lists both as starts. The trace from the first
        // reaches the second and marks it used, so no second line is opened.
        if (start < 0 || start >= ExportElementCount() || ExportLink(start).used != 0)
            continue;
        const int line = lines.OpenLine();
        if (line == kxrvmnf::NfLineTable::kTooManyLines)
            return line;
        // NfLine_Trace appends only what it reaches, so the start has to be put in here.
        lines.Append(line, start);
        // A result of -1 does not stop the export: the line keeps the members it has, and the next
        // start follows.
        if (NfLine_Trace(line, start, lines) == kxrvmnf::kTooManyNeighbours)
            return kxrvmnf::kTooManyNeighbours;
    }
    // These steps place elements after hosts that are already in a line, so every trace must be
    // finished first.
    NfLine_AttachOutlets(lines);
    NfLine_Attach3DMembers(lines);
    NfLine_InsertSideTees(lines);
    return 0;
}
