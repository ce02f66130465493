// Branch tees, 3D-placed elements and air outlets attached to their hosts in the duct lines.
#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"

#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"
#include "AddIn/KXRVMNFFILE/duct/nf_tee_candidates.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace nf_attached_detail {

// Distance within which two plan points or two heights count as the same in the tests below.
constexpr double kTol = kxrvmnf::kSamePointTolerance;
constexpr wchar_t kBranchTee[] = L"LJD141";
constexpr wchar_t kAttachedRecord[] = L"DUCT12  ";
constexpr wchar_t kOwnRecord[] = L"DUCT02  ";
constexpr int kStraightKind = 4;
constexpr int kVerticalKind = 5;
constexpr int kPartKind = 7;

using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;
// Straight ducts have link kind 4 and vertical ducts kind 5; every other kind, elbows included, is
// no duct here.
bool IsDuct(int index)
{
    return ExportLink(index).kind == kStraightKind || ExportLink(index).kind == kVerticalKind;
}

std::wstring Attribute(host::ObjectId id, const wchar_t* key)
{
    return CAttributeData().GetValueAttID(id, key);
}

// The outlet attributes the joining rules read.
struct OutletMount {
    // The three texts are compared as written, so "0" and "00" differ; PMSS alone is turned into a
    // number.
    std::wstring pmsk, pmsd, dloc;
    double pmss = 0.0;
};
OutletMount MountOf(int outlet)
{
    const host::ObjectId id = ExportElement(outlet).entity;
    return {Attribute(id, L"PMSK"), Attribute(id, L"PMSD"), Attribute(id, L"DLOC"),
            host::WtoF(Attribute(id, L"PMSS"))};
}
// Whether the outlet is placed by its own points rather than by the duct's outline.
bool PlacedByPoints(const OutletMount& m)
{
    // With DLOC other than "0", PMSK "0" and "1" are the two values that leave the outlet to the
    // outline test. An outlet with DLOC "0" goes by its points whatever PMSK says.
    return m.dloc == L"0" || (m.pmsk != L"0" && m.pmsk != L"1");
}

bool NearZ(double a, double b)
{
    return std::abs(a - b) <= kTol;
}

void SetInLine(int outlet, int mounting)
{
    // The mounting set here is read back by NfDuct_PortKind, where 0 means that no join has
    // reached the outlet. A later join overwrites an earlier one.
    ExportLink(outlet).outletMounting = mounting;
    ExportElement(outlet).recordType = kOwnRecord;
}
// An outlet on a duct's side: "N" in its NF name from its first blank on.
void SetOnSide(int outlet)
{
    // Mounting 2 is the side case and 1 the in-line case; both get the same record type.
    SetInLine(outlet, 2);
    NfRec_ReplaceFromBlank(ExportElement(outlet).nfName, L"N", 14);
}

host::Point3d Halfway(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

void Attach(kxrvmnf::NfLineTable& lines, int hostIndex, int element)
{
    // Inserting with skip keeps the branch tees directly behind their host and puts the new
    // element after them. Owner and air flow code are single fields, so an element attached to
    // several hosts stands in the lines after each of them but keeps the owner and code of the
    // last.
    NfLine_InsertAfter(lines, hostIndex, element, true);
    ExportLink(element).owner = hostIndex;
    ExportElement(element).airFlowCode = ExportElement(hostIndex).airFlowCode;
}

// Whether p lies in plan on one of the lines a copy of the duct's block explodes into.
bool OnExplodedLine(host::ObjectId duct, const host::Point3d& p)
{
    auto reference = host::OpenForRead<host::BlockReference>(duct);
    if (!reference)
        return false;
    // The exploded pieces are temporary and owned by this list, so they are freed on return.
    // Pieces that are not lines are passed over.
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (reference->Explode(parts) != host::Status::Ok)
        return false;
    for (const auto& part : parts)
        if (const auto* line = dynamic_cast<const host::Line*>(part.get()))
            if (NfGeo_PointOnSegment(line->Start(), line->End(), p) != 0)
                return true;
    return false;
}

// The axis lines of duct index's block: read once a run for the searches' targets.
const kxrvmnf::NfAxisLines& AxisOf(int index, kxrvmnf::NfAxisLines& scratch)
{
    // The result refers either to the cached lines or to the caller's scratch, so scratch must
    // live as long as the result is used. An element that has no cached lines is read again on
    // each call.
    if (const kxrvmnf::NfAxisLines* cached = kxrvmnf::ReachAxisLines(index))
        return *cached;
    scratch = {};
    NfGeo_BlockAxisLines(ExportElement(index).entity, scratch.starts, scratch.ends, scratch.flags);
    return scratch;
}

bool OnSideOfDuct(const NfDuctElement& o, int duct, const OutletMount& m)
{
    const NfDuctElement& d = ExportElement(duct);
    kxrvmnf::NfAxisLines scratch;
    const auto& [starts, ends, flags] = AxisOf(duct, scratch);
    for (std::size_t n = 0; n < starts.size(); ++n) {
        // The first axis line that holds the outlet's start decides the answer; later lines are
        // not tried, even when the height test then fails.
        if (NfGeo_PointOnSegment(starts[n], ends[n], o.start) == 0)
            continue;
        // A PMSS of 0.5 or more in size drops the height test, and the plan position alone is
        // enough.
        if (std::abs(m.pmss) >= 0.5)
            return true;
        // The band is the duct's height, or its diameter when it is not rectangular, centred on
        // the start height. With H 300 and start.z 3000 the outlet must start between 2850 and
        // 3150, widened by the tolerance on both sides.
        const double f = d.shape == 1 ? d.values[1] : d.values[0];
        return o.start.z > d.start.z - f / 2.0 - kTol && o.start.z < d.start.z + f / 2.0 + kTol;
    }
    return false;
}

bool OnVerticalDuct(const NfDuctElement& o, const NfDuctElement& d)
{
    // In plan the outlet must start where the duct does, and one of its two ends must be level
    // with one of the duct's ends.
    if (NfGeo_SamePlanPoint(o.start, d.start, kTol) &&
        (NearZ(o.start.z, d.start.z) || NearZ(o.start.z, d.end.z) || NearZ(o.end.z, d.start.z) ||
         NearZ(o.end.z, d.end.z)))
        return true;
    // Otherwise the outlet may start on a line of the duct's block, at a height between the duct's
    // two ends. The block is exploded for this, so the cheaper comparison above comes first.
    return OnExplodedLine(d.entity, o.start) &&
           NfGeo_Between(o.start.z, d.start.z, d.end.z, false);
}

// NfDuct_OutletOnDuct with the outlet's mounting attributes read by the caller, which tests one
// outlet against many ducts.
bool OutletOnDuctMounted(const OutletMount& m, int outlet, int duct)
{
    if (!kxrvmnf::IsExportElement(outlet) || !kxrvmnf::IsExportElement(duct) || ExportElement(outlet).outlet == 0)
        return false;
    const NfDuctElement& o = ExportElement(outlet);
    const NfDuctElement& d = ExportElement(duct);
    // PMSD "3" asks for an elbow and every other value for a straight or vertical duct, so an
    // outlet is never matched to a host of the wrong sort by position alone.
    if (m.pmsd == L"3" ? !NfDuct_IsElbowFamily(d.shapeProgram) : !IsDuct(duct))
        return false;
    if (PlacedByPoints(m)) {
        if (m.pmsd == L"1" || m.pmsd == L"2")
            return OnSideOfDuct(o, duct, m);
        // For an elbow it is enough that either end of the outlet meets either end of the elbow.
        if (m.pmsd == L"3")
            return NfGeo_SamePoint(o.start, d.start, 2) || NfGeo_SamePoint(o.start, d.end, 2) ||
                   NfGeo_SamePoint(o.end, d.start, 2) || NfGeo_SamePoint(o.end, d.end, 2);
        return OnVerticalDuct(o, d);
    }
    // The outline test is given a point at height 0, since it is asked about the plan; the height
    // is judged separately below.
    const host::Point3d plan{o.start.x, o.start.y, 0.0};
    if (RootComn_GetNearConnectPointInOutCheck(d.entity, plan, 1) != 0)
        return false;
    if (std::abs(m.pmss) >= 0.5)
        return true;
    // PMSK can only be "0" or "1" here, as other values went by points above. "0" compares with
    // the duct's elevation, "1" with half of values[1] above the start height: 3000 and 300 give
    // 3150.
    const double level = m.pmsk == L"0" ? d.elevation : d.start.z + d.values[1] / 2.0;
    return NearZ(o.start.z, level);
}

// The points the outlet tests judge an outlet by: its start and its end.
std::vector<host::Point3d> OutletPoints(int outlet)
{
    // ReachCandidates is given both ends because the elbow and vertical tests, and the side join,
    // may match on either one.
    return {ExportElement(outlet).start, ExportElement(outlet).end};
}

}  // namespace nf_attached_detail

int NfDuct_TeeOnDuct(int tee, int duct)
{
    using namespace nf_attached_detail;
    // The checks run in this order because IsDuct and the element lookups need valid indices.
    if (!kxrvmnf::IsExportElement(tee) || !kxrvmnf::IsExportElement(duct) || !IsDuct(duct) || ExportElement(tee).shapeProgram != kBranchTee)
        return -1;
    const NfDuctElement& a = ExportElement(tee);
    const NfDuctElement& b = ExportElement(duct);
    const double f = host::WtoF(Attribute(b.entity, b.shape == 0 ? L"S120" : L"S122"));
    // The allowed band reaches one full duct size beyond both ends of the duct. A level duct at
    // 3000 with size 400 takes tees from above 2600 to below 3400; the limits themselves are
    // outside.
    const double lo = std::min(b.start.z, b.end.z) - f, hi = std::max(b.start.z, b.end.z) + f;
    const int zOk = a.start.z > lo && a.start.z < hi ? 1 : 0;
    switch (a.orientation) {
    case 1:
    case 2: {
        // The height counts only for a point inside the segment. A result of 2, the point at an
        // end, is returned whatever the height, so callers must compare with 1 and not just test
        // for non-zero.
        const int r = NfGeo_PointOnSegment(b.start, b.end, a.referenceA);
        return r == 1 ? zOk : r;
    }
    case 3:
    case 4:
        // These orientations need the tee's reference point over the duct's start in plan and its
        // elevation between the duct's ends, which fits a vertical duct. The size band computed
        // above plays no part.
        return NfGeo_SamePlanPoint(a.referenceA, b.start, kTol) &&
                       NfGeo_Between(a.elevation, b.start.z, b.end.z, false)
                   ? 1
                   : 0;
    case 5:
    case 6:
        // Here the plan test is against the duct block's outline, not its axis; a result of 0
        // means the point is accepted, and the height band then decides.
        return RootComn_GetNearConnectPointInOutCheck(b.entity, a.referenceA, 1) != 0 ? 0 : zOk;
    default:
        return -1;
    }
}

void NfLine_FindTeeNeighbours()
{
    using namespace nf_attached_detail;
    // All lists are emptied before any is filled, because the pass below writes into the tee's
    // entry as well as into the entry at hand.
    for (int i = 0; i < ExportElementCount(); ++i) {
        ExportLink(i).sideTees.clear();
        ExportLink(i).endTees.clear();
        ExportLink(i).sideTeeCount = ExportLink(i).endTeeCount = 0;
    }
    // A tee uses the first slot of its own list for the duct it stands on, and its count stays as
    // it was. A tee 9 found on ducts 3 and 5 is listed by both, while its own slot ends up holding
    // 5. Readers of a host's tees must therefore go by the count, not by the list's size.
    const auto setDuct = [](std::vector<int>& list, int duct) {
        if (list.empty())
            list.push_back(duct);
        else
            list[0] = duct;
    };
    // The branch tees once, ascending.
    std::vector<int> tees;
    for (int c = 0; c < ExportElementCount(); ++c)
        if (ExportElement(c).shapeProgram == kBranchTee)
            tees.push_back(c);
    // Each element against the tees that can touch it, in the order of a test of every pair.
    const std::vector<std::vector<int>> candidates = kxrvmnf::TeeCandidatesPerElement(tees);
    for (int i = 0; i < ExportElementCount(); ++i)
        for (const int c : candidates[static_cast<std::size_t>(i)]) {
            // A tee's end always matches itself, so it must not be tested against its own entry.
            if (c == i)
                continue;
            // Only a result of 1 makes a side tee; a tee at the duct's end (2) is left to the end
            // test below.
            if (NfDuct_TeeOnDuct(c, i) == 1) {
                ExportLink(i).sideTees.push_back(c);
                ++ExportLink(i).sideTeeCount;
                setDuct(ExportLink(c).sideTees, i);
            }
            const host::Point3d& end = ExportElement(c).end;
            // The end test compares plan positions and ignores height, and it applies to elements
            // of every kind, not just ducts.
            if (NfGeo_SamePlanPoint(end, ExportElement(i).start, kTol) ||
                NfGeo_SamePlanPoint(end, ExportElement(i).end, kTol)) {
                ExportLink(i).endTees.push_back(c);
                ++ExportLink(i).endTeeCount;
                setDuct(ExportLink(c).endTees, i);
            }
        }
}

void NfLine_InsertAfter(kxrvmnf::NfLineTable& lines, int hostIndex, int element, bool skip)
{
    using namespace nf_attached_detail;
    for (int line = 0; line < lines.LineCount(); ++line) {
        // The positions the line had when its scan began, shifted by what was inserted since.
        const std::vector<int> before = lines.Line(line);
        int inserted = 0;
        for (int p = 0; p < static_cast<int>(before.size()); ++p) {
            if (before[static_cast<std::size_t>(p)] != hostIndex)
                continue;
            int at = p + inserted + 1;
            const std::vector<int>& now = lines.Line(line);
            // An entry is stepped over only if it is both an LJD141 and of link kind 7. The size
            // is tested first, so a host at the end of the line gets the element appended.
            if (skip)
                while (at < static_cast<int>(now.size()) && kxrvmnf::IsExportElement(now[at]) &&
                       ExportElement(now[at]).shapeProgram == kBranchTee &&
                       ExportLink(now[at]).kind == kPartKind)
                    ++at;
            lines.Insert(line, at, element);
            ++inserted;
        }
    }
}

void NfLine_InsertSideTees(kxrvmnf::NfLineTable& lines)
{
    using namespace nf_attached_detail;
    // The neighbour lists must be fresh, since the inserts below follow them without testing
    // positions again.
    NfLine_FindTeeNeighbours();
    for (int line = 0; line < lines.LineCount(); ++line)
        for (int j = 0; j < static_cast<int>(lines.Line(line).size()); ++j) {
            // The index is copied out of the line, as the inserts below change that line.
            const int e = lines.Line(line)[static_cast<std::size_t>(j)];
            if (!kxrvmnf::IsExportElement(e))
                continue;
            for (int n = 0; n < ExportLink(e).sideTeeCount; ++n) {
                const int tee = ExportLink(e).sideTees[static_cast<std::size_t>(n)];
                // Adding n keeps the tees in the order they were found: line {4, 6} with tees 9
                // and 12 on element 4 becomes {4, 9, 12, 6}.
                lines.Insert(line, j + 1 + n, tee);
                ExportElement(tee).recordType = kAttachedRecord;
                ExportLink(tee).owner = e;
            }
        }
}

bool NfDuct_Is3DMemberOf(int element, int duct)
{
    using namespace nf_attached_detail;
    if (!kxrvmnf::IsExportElement(element) || !kxrvmnf::IsExportElement(duct))
        return false;
    const NfDuctElement& a = ExportElement(element);
    // The host is recognised by turning the stored handle into an entity id. Vertical ducts do not
    // qualify, even when the handle names one.
    return a.coordinates3d.present && ExportLink(duct).kind == kStraightKind &&
           NfQry_IdFromHandle(a.coordinates3d.hostHandle) == ExportElement(duct).entity;
}

void NfLine_Attach3DMembers(kxrvmnf::NfLineTable& lines)
{
    using namespace nf_attached_detail;
    for (int a = 0; a < ExportElementCount(); ++a) {
        if (!ExportElement(a).coordinates3d.present)
            continue;
        // The element goes to the first straight duct whose entity matches, and the search stops
        // there. An element whose handle matches no straight duct is not inserted.
        for (int b = 0; b < ExportElementCount(); ++b)
            if (ExportLink(b).kind == kStraightKind && NfDuct_Is3DMemberOf(a, b)) {
                Attach(lines, b, a);
                break;
            }
    }
}

bool NfDuct_OutletOnDuct(int outlet, int duct)
{
    using namespace nf_attached_detail;
    // Checked before MountOf, which looks the outlet up by index and reads four attributes from
    // its block.
    if (!kxrvmnf::IsExportElement(outlet) || !kxrvmnf::IsExportElement(duct) || ExportElement(outlet).outlet == 0)
        return false;
    return OutletOnDuctMounted(MountOf(outlet), outlet, duct);
}

bool NfDuct_OutletOnAnyOther(int outlet)
{
    using namespace nf_attached_detail;
    if (!kxrvmnf::IsExportElement(outlet) || ExportElement(outlet).outlet == 0)
        return false;
    // The attributes are read once, before the candidates are gone through, and the first host
    // found ends the search.
    const OutletMount mount = MountOf(outlet);
    std::vector<int> near;
    kxrvmnf::ReachCandidates(OutletPoints(outlet), near);
    for (const int d : near)
        if (d != outlet && OutletOnDuctMounted(mount, outlet, d))
            return true;
    return false;
}

void NfLine_AttachOutlets(kxrvmnf::NfLineTable& lines)
{
    using namespace nf_attached_detail;
    std::vector<int> outlets;
    for (int i = 0; i < ExportElementCount(); ++i)
        if (ExportElement(i).outlet != 0)
            outlets.push_back(i);
    // Each outlet's attributes are read once for all the ducts it is tested against, and its
    // candidates found once; they come in element order, so the first duct found is the
    // first a scan of every duct would find.
    std::vector<OutletMount> mounts;
    std::vector<std::vector<int>> near(outlets.size());
    for (std::size_t n = 0; n < outlets.size(); ++n) {
        mounts.push_back(MountOf(outlets[n]));
        kxrvmnf::ReachCandidates(OutletPoints(outlets[n]), near[n]);
    }
    // Each outlet goes to one duct at most in this pass. Attaching changes no coordinates, so the
    // candidate lists made above stay valid.
    for (std::size_t n = 0; n < outlets.size(); ++n)
        for (const int d : near[n])
            if (IsDuct(d) && OutletOnDuctMounted(mounts[n], outlets[n], d)) {
                Attach(lines, d, outlets[n]);
                break;
            }
    // Outlets with a slope block are also put after elbows. There is no break here, so such an
    // outlet follows every elbow it sits on, and the last one becomes its owner. The mounting test
    // lets an elbow through only for PMSD "3".
    for (std::size_t n = 0; n < outlets.size(); ++n)
        if (ExportElement(outlets[n]).slopeBlock.present)
            for (const int e : near[n])
                if (NfDuct_IsElbowFamily(ExportElement(e).shapeProgram) &&
                    OutletOnDuctMounted(mounts[n], outlets[n], e))
                    Attach(lines, e, outlets[n]);
}

double NfDuctSizeMemo::SizeOf(int duct)
{
    using namespace nf_attached_detail;
    const auto at = static_cast<std::size_t>(duct);
    // The table is sized to the whole element list on first use, so the index must be a valid
    // element index.
    if (at >= m_sizes.size())
        m_sizes.resize(static_cast<std::size_t>(ExportElementCount()));
    std::optional<double>& size = m_sizes[at];
    // An empty optional means not read yet, so a size of 0 is remembered like any other and not
    // read again.
    if (!size) {
        const NfDuctElement& element = ExportElement(duct);
        size = host::WtoF(Attribute(element.entity, element.shape != 0 ? L"S122" : L"S120"));
    }
    return *size;
}

void NfDuct_JoinOutletToDuct(int outlet)
{
    // A table made for this one call forgets its sizes afterwards; callers with many outlets
    // should pass their own.
    NfDuctSizeMemo sizes;
    NfDuct_JoinOutletToDuct(outlet, sizes);
}

void NfDuct_JoinOutletToDuct(int outlet, NfDuctSizeMemo& sizes)
{
    using namespace nf_attached_detail;
    if (!kxrvmnf::IsExportElement(outlet))
        return;
    // The ducts whose reach holds one of the outlet's ends, in element order; found again
    // (past the duct at hand) when a join has moved the outlet.
    std::vector<int> ducts;
    kxrvmnf::ReachCandidates(OutletPoints(outlet), ducts);
    for (std::size_t k = 0; k < ducts.size(); ++k) {
        const int i = ducts[k];
        if (i == outlet || ExportLink(i).kind != kStraightKind)
            continue;
        NfDuctElement& a = ExportElement(outlet);
        const NfDuctElement& duct = ExportElement(i);
        // The heights are compared before the axis lines are fetched. One pair of ends closer than
        // the duct's size is enough: with size 300, a duct at 3000 and an outlet from 2750 to
        // 2400, the difference of 250 lets it through.
        const double f = sizes.SizeOf(i);
        const bool near = f > std::abs(duct.start.z - a.start.z) ||
                          f > std::abs(duct.start.z - a.end.z) ||
                          f > std::abs(duct.end.z - a.start.z) ||
                          f > std::abs(duct.end.z - a.end.z);
        if (!near)
            continue;
        kxrvmnf::NfAxisLines scratch;
        const auto& [starts, ends, flags] = AxisOf(i, scratch);
        // Copies of both ends are needed, because the turning below overwrites the fields while
        // still using the old positions.
        const host::Point3d s = a.start, e = a.end;
        int holding = -1;
        bool startOn = false;
        // The start is tried on all axis lines first, and the end only when no line holds the
        // start. An outlet with both ends on the axis therefore counts as joined by its start.
        for (std::size_t n = 0; n < starts.size() && holding < 0; ++n)
            if (NfGeo_PointOnSegment(starts[n], ends[n], s) != 0) {
                holding = static_cast<int>(n);
                startOn = true;
            }
        for (std::size_t n = 0; n < starts.size() && holding < 0; ++n)
            if (NfGeo_PointOnSegment(starts[n], ends[n], e) != 0)
                holding = static_cast<int>(n);
        // Only the first line found is looked at: when its flag is not 1 the duct is passed over,
        // even if another line would also hold the point.
        if (holding < 0 || flags[static_cast<std::size_t>(holding)] != 1)
            continue;
        // An outlet that starts on the axis keeps its coordinates. The loop goes on, so a later
        // duct may still change its mounting.
        if (startOn) {
            SetInLine(outlet, 1);
            continue;
        }
        SetOnSide(outlet);
        // The outlet is turned to start on the duct, keeping its direction, with values[5] as its
        // new length. With s (0, 0), e (100, 0), angle 0 and values[5] 50, the start becomes (100,
        // 0), the end (150, 0), the branch (50, 0) and the middle (125, 0).
        const double theta = NfGeo_PlanAngle(s, e);
        const double v5 = a.values[5];
        a.start = e;
        a.end = {e.x + v5 * std::cos(theta), e.y + v5 * std::sin(theta), e.z};
        a.branch = {s.x + v5 * std::cos(theta), s.y + v5 * std::sin(theta), s.z};
        a.middle = Halfway(a.start, a.end);
        std::vector<int> after;
        kxrvmnf::ReachCandidates(OutletPoints(outlet), after);
        // Ducts up to and including i are dropped, which relies on the candidates being in
        // ascending order. Each new list thus starts at a higher index, so the loop ends even if
        // the outlet is moved many times.
        after.erase(after.begin(), std::upper_bound(after.begin(), after.end(), i));
        ducts = std::move(after);
        k = static_cast<std::size_t>(-1);  // the loop's step brings it to 0
    }
}

void NfDuct_JoinOutletToVertical(int outlet)
{
    using namespace nf_attached_detail;
    if (!kxrvmnf::IsExportElement(outlet))
        return;
    // A join moves the outlet in height only: its plan start, where the risers are looked for,
    // stays.
    std::vector<int> near;
    kxrvmnf::ReachCandidates(ExportElement(outlet).start, near);
    for (const int i : near) {
        // Only vertical ducts are joined here; straight ones belong to NfDuct_JoinOutletToDuct.
        if (ExportLink(i).kind != kVerticalKind)
            continue;
        NfDuctElement& a = ExportElement(outlet);
        const NfDuctElement& v = ExportElement(i);
        if (!NfGeo_SamePlanPoint(a.start, v.start, kTol))
            continue;
        // Heights are read again for each duct, since a join with an earlier one may have changed
        // them.
        const double s = a.start.z, e = a.end.z, v5 = a.values[5];
        const auto inside = [&v](double z) { return NfGeo_Between(z, v.start.z, v.end.z, false); };
        const auto atEnd = [&v](double z) { return NearZ(z, v.start.z) || NearZ(z, v.end.z); };
        // Used when the outlet touches the duct's end from outside: with a duct from 0 to 3000, a
        // start at 3000 and an end at 3200, the start becomes 3200 and the end 3000. The height
        // halfway between them stays the same, so the middle is not computed again.
        const auto turnOver = [&]() {
            std::swap(a.start.z, a.end.z);
            SetInLine(outlet, 1);
        };
        // The start is looked at first, so it decides when both ends of the outlet are level with
        // ends of the duct.
        if (atEnd(s)) {
            if (!inside(e)) {
                turnOver();
                continue;
            }
            // The outlet runs back along the duct. With a duct from 0 to 3000, start 3000, end
            // 2800 and values[5] 500, the end moves to 3500 and the branch to 3300, while the
            // start stays.
            SetOnSide(outlet);
            a.end = {a.start.x, a.start.y, s + v5};
            a.branch = {a.start.x, a.start.y, e + v5};
        } else if (atEnd(e)) {
            if (!inside(s)) {
                turnOver();
                continue;
            }
            // The mirrored case, with values[5] taken off instead of added. With a duct from 0 to
            // 3000, start 200, end 0 and values[5] 500, the start becomes 0, the end -500 and the
            // branch -300.
            SetOnSide(outlet);
            a.start.z = e;
            a.end = {a.start.x, a.start.y, e - v5};
            a.branch = {a.start.x, a.start.y, s - v5};
        } else {
            continue;
        }
        // Reached only by the two side cases; the turned and the untouched outlets have left
        // through continue.
        a.middle = Halfway(a.start, a.end);
    }
}

int NfDuct_PortKind(int element)
{
    using namespace nf_attached_detail;
    if (element < 0 || !kxrvmnf::IsExportElement(element))
        return -1;
    const NfDuctElement& x = ExportElement(element);
    // The order of the tests matters: the names come before link kind and orientation, so a
    // reducer or a branch tee gives its own code even when a later test would match too. "RED " is
    // compared with its trailing blank.
    if (x.nfKind == L"RED " || x.nfKind == L"TRAN")
        return 0;
    if (x.nfKind == L"BTEE")
        return 5;
    if (ExportLink(element).kind == kStraightKind)
        return 1;
    if (x.orientation == 1 || x.orientation == 2)
        return 1;
    if (x.orientation >= 3 && x.orientation <= 6)
        return 2;
    // Reached only by outlets with an orientation outside 1 to 6, as the tests above have already
    // answered for the others.
    if (x.outlet != 0) {
        const OutletMount m = MountOf(element);
        if (m.dloc != L"0" && m.pmsk != L"-1")
            return 3;
        // The mounting is what the join functions left behind, so they must have run before this.
        // An outlet that none of them joined gives 6, a joined one 1.
        return ExportLink(element).outletMounting == 0 ? 6 : 1;
    }
    return 4;
}
