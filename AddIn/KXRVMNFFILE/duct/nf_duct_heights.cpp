// Duct heights and 3D placement.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_heights.h"

#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/files.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace nf_duct_heights_detail {

using kxrvmnf::ExportData;
using kxrvmnf::kSamePointTolerance;

int Count()
{
    return static_cast<int>(ExportData().elements.size());
}

NfDuctElement& Element(int index)
{
    return ExportData().elements[static_cast<std::size_t>(index)];
}

NfDuctLink& Link(int index)
{
    return ExportData().links[static_cast<std::size_t>(index)];
}

double AttributeNumber(host::ObjectId entity, const wchar_t* id)
{
    CAttributeData attributes;
    return ApiComn_atof(attributes.GetValueAttID(entity, id).c_str());
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool Is(const NfDuctElement& e, const wchar_t* code)
{
    return e.shapeProgram == code;
}

// Whether an end of vertical piece v meets fitting f in plan (for LJD440 also its branch, for
// LJD140 and LJD150 also its middle).
std::vector<host::Point3d> TouchPoints(const NfDuctElement& f);

bool Touches(const NfDuctElement& v, const NfDuctElement& f)
{
    for (const host::Point3d& p : TouchPoints(f))
        if (NfGeo_SamePlanPoint(v.start, p, kSamePointTolerance) ||
            NfGeo_SamePlanPoint(v.end, p, kSamePointTolerance))
            return true;
    return false;
}

// The height span (f, g) a fitting offers a vertical piece.
std::pair<double, double> Span(const NfDuctElement& fitting)
{
    const double s = fitting.start.z, m = fitting.middle.z, e = fitting.end.z;
    if (Is(fitting, L"LJD150"))
        return {std::max({s, m, e}), std::min({s, m, e})};
    if (Is(fitting, L"LJD440") || Is(fitting, L"LJD140")) {
        double g = e;
        if (std::fabs(s - e) < kSamePointTolerance)
            g = Is(fitting, L"LJD440") ? fitting.branch.z : m;
        return {s, g};
    }
    return {s, e};
}

// The interval of heights over which the fitting holds the vertical piece's ends.
std::pair<double, double> Interval(const NfDuctElement& fitting, double f, double g)
{
    const double o = fitting.elevation;
    std::pair<double, double> interval;
    if (NfGeo_Between(o, f, g, false))
        interval = {f, g};
    else if (f < o)
        interval = g < f ? std::pair{o, g} : std::pair{f, o};
    else
        interval = g >= f ? std::pair{o, g} : std::pair{f, o};
    if (Is(fitting, L"LJD440") || Is(fitting, L"LJD140") || Is(fitting, L"LJD150")) {
        const double h = Is(fitting, L"LJD440") ? fitting.branch.z : fitting.middle.z;
        if (!NfGeo_Between(h, interval.first, interval.second, false)) {
            if ((f < h && g < f) || (f >= h && g >= f))
                interval.first = h;
            else
                interval.second = h;
        }
    }
    return interval;
}

// The points by which Touches finds a fitting: its ends, and its branch or middle.
std::vector<host::Point3d> TouchPoints(const NfDuctElement& f)
{
    std::vector<host::Point3d> points{f.start, f.end};
    if (Is(f, L"LJD440"))
        points.push_back(f.branch);
    if (Is(f, L"LJD140") || Is(f, L"LJD150"))
        points.push_back(f.middle);
    return points;
}

// The fittings (link kind 6) by their touch points; the vertical ranges move only heights, so it
// holds while they are set.
kxrvmnf::NfPlanGrid FittingGrid()
{
    kxrvmnf::NfPlanGrid grid;
    for (int i = 0; i < Count(); ++i)
        if (Link(i).kind == 6)
            for (const host::Point3d& p : TouchPoints(Element(i)))
                grid.Add(i, p);
    return grid;
}

void SetVerticalRange(int v, const kxrvmnf::NfPlanGrid& fittings)
{
    NfDuctElement& piece = Element(v);
    const double c = piece.elevation;
    const double d = piece.height;
    bool startFound = false;
    bool endFound = false;
    // Only a fitting with a touch point at one of the piece's ends can touch it; in element
    // order, so the first found is the first a scan of every element finds.
    std::vector<int> near, atEnd;
    fittings.Candidates(piece.start, kSamePointTolerance, near);
    fittings.Candidates(piece.end, kSamePointTolerance, atEnd);
    near.insert(near.end(), atEnd.begin(), atEnd.end());
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    for (const int i : near) {
        if (i == v || Link(i).kind != 6)
            continue;
        const NfDuctElement& fitting = Element(i);
        if (!Touches(piece, fitting))
            continue;
        const auto [f, g] = Span(fitting);
        const auto [lo, hi] = Interval(fitting, f, g);
        if (!startFound && NfGeo_Between(c, lo, hi, false)) {
            piece.start.z = d > 0.0 ? std::max(f, g) : std::min(f, g);
            startFound = true;
        }
        if (!endFound && NfGeo_Between(c + d, lo, hi, false)) {
            piece.end.z = d > 0.0 ? std::min(f, g) : std::max(f, g);
            endFound = true;
        }
    }
    if (startFound) {
        if (!endFound)
            piece.end.z = c + d;
    } else if (endFound) {
        piece.start.z = c;
    } else {
        const double level = AttributeNumber(piece.entity, L"SELD");
        const double rise = AttributeNumber(piece.entity, L"S304");
        if (std::fabs(rise) <= 0.001) {
            piece.start.z = level - 1200.0;
            piece.end.z = level + 4000.0;
        } else {
            const double bottom = level + AttributeNumber(piece.entity, L"S401");
            piece.start.z = std::min(bottom, bottom + rise);
            piece.end.z = std::max(bottom, bottom + rise);
        }
    }
    Link(v).hasHeights = 1;
}

bool IsSlopedStraight(int index)
{
    return kxrvmnf::IsExportElement(index) && Link(index).kind == 4 && std::fabs(Element(index).slope) > 0.001;
}

// The element after position j of the line that the heights follow: the next one at the first
// position, none at the last, else the first following element that is not attached. An element
// met again (a line that comes back to it) is no neighbour of itself.
int NextNeighbour(const std::vector<int>& members, std::size_t j)
{
    const int self = members[j];
    if (j + 1 >= members.size())
        return -1;
    if (j == 0)
        return members[1] == self ? -1 : members[1];
    for (std::size_t k = j + 1; k < members.size(); ++k) {
        const int candidate = members[k];
        if (candidate == self)
            return -1;
        if (kxrvmnf::IsExportElement(candidate) && Element(candidate).attached == 0)
            return candidate;
    }
    return -1;
}

}  // namespace nf_duct_heights_detail

int NfDuct_Read3DCoords(host::ObjectId entity, NfDuctElement& element,
                        const host::StringList& strings)
{
    using namespace nf_duct_heights_detail;
    if (strings.size() < 10)
        return -1;
    const double level = AttributeNumber(entity, L"SELD");
    const auto point = [&](std::size_t first) {
        return host::Point3d(ApiComn_atof(strings[first].c_str()),
                             ApiComn_atof(strings[first + 1].c_str()),
                             ApiComn_atof(strings[first + 2].c_str()) + level);
    };
    const host::Point3d middle = point(1), start = point(4), end = point(7);
    NfCoordinate3dBlock& block = element.coordinates3d;
    if (strings.size() >= 16) {
        block.firstDirection = {};
        block.secondDirection = {};
        NfGeo_UnitVector(start, point(10), block.firstDirection);
        NfGeo_UnitVector(end, point(13), block.secondDirection);
        block.directionsPresent = true;
    }
    block.start = start;
    block.end = end;
    block.middle = middle;
    block.hostHandle = strings[0];
    block.present = true;
    element.start = start;
    element.middle = middle;
    element.end = end;
    element.attached = 1;
    element.recordType = L"DUCT12  ";
    return 0;
}

bool NfDuct_SetVerticalRanges()
{
    using namespace nf_duct_heights_detail;
    const kxrvmnf::NfPlanGrid fittings = FittingGrid();
    for (int v = 0; v < Count(); ++v)
        if (Link(v).kind == 5)
            SetVerticalRange(v, fittings);
    return true;
}

void NfLine_SetSlopedHeights(int element, int previous, int next)
{
    using namespace nf_duct_heights_detail;
    if (!IsSlopedStraight(element))
        return;
    NfDuctElement& duct = Element(element);
    const bool hasPrevious = kxrvmnf::IsExportElement(previous) && previous != element;
    const bool hasNext = kxrvmnf::IsExportElement(next) && next != element;
    if (hasPrevious && hasNext) {
        const NfDuctElement& p = Element(previous);
        const NfDuctElement& n = Element(next);
        if (p.elevation > n.elevation) {
            duct.start.z = std::min(p.start.z, p.end.z);
            duct.end.z = std::max(n.start.z, n.end.z);
        } else {
            duct.start.z = std::max(p.start.z, p.end.z);
            duct.end.z = std::min(n.start.z, n.end.z);
        }
        return;
    }
    if (!hasPrevious && !hasNext)
        return;
    const NfDuctElement& n = Element(hasPrevious ? previous : next);
    const bool above = duct.elevation > n.elevation;
    const double rise = std::fabs(duct.slope) * PlanDistance(duct.start, duct.end);
    duct.end.z = above ? std::max(n.start.z, n.end.z) : std::min(n.start.z, n.end.z);
    duct.start.z = above ? duct.end.z + rise : duct.end.z - rise;
}

void NfLine_SetLoneSlopedHeight(const kxrvmnf::NfLineTable& lines, int element)
{
    using namespace nf_duct_heights_detail;
    if (!IsSlopedStraight(element))
        return;
    NfDuctElement& duct = Element(element);
    int chosen = -1;
    double nearest = 999999.9;
    for (int l = 0; l < lines.LineCount(); ++l) {
        for (int member : lines.Line(l)) {
            if (!kxrvmnf::IsExportElement(member))
                continue;
            const NfDuctElement& tee = Element(member);
            if (!Is(tee, L"LJD440") || tee.variantFlag != 0 || tee.orientation == 1 ||
                tee.orientation == 2 ||
                !NfGeo_SamePlanPoint(tee.branch, duct.start, kSamePointTolerance))
                continue;
            const double distance = std::fabs(tee.elevation - duct.elevation);
            if (distance < nearest) {
                nearest = distance;
                chosen = member;
            }
        }
    }
    if (chosen < 0)
        return;
    const NfDuctElement& tee = Element(chosen);
    const double length = PlanDistance(duct.start, duct.end);
    duct.start.z = tee.branch.z;
    if (tee.orientation == 3 || tee.orientation == 5)
        duct.end.z = tee.branch.z + length;
    else if (tee.orientation == 4 || tee.orientation == 6)
        duct.end.z = tee.branch.z - length;
}

bool NfLine_SetHeights(const kxrvmnf::NfLineTable& lines)
{
    using namespace nf_duct_heights_detail;
    for (int l = 0; l < lines.LineCount(); ++l) {
        const std::vector<int>& members = lines.Line(l);
        for (std::size_t j = 0; j < members.size(); ++j) {
            const int element = members[j];
            if (!kxrvmnf::IsExportElement(element))
                continue;
            int previous = -1;
            int next = -1;
            if (members.size() == 1) {
                NfLine_SetLoneSlopedHeight(lines, element);
            } else {
                previous = j > 0 && members[j - 1] != element ? members[j - 1] : -1;
                next = NextNeighbour(members, j);
            }
            NfDuct_SwapCrossedElbowSizes(previous, element);
            if (Link(element).hasHeights == 0)
                NfLine_SetSlopedHeights(element, previous, next);
        }
    }
    return true;
}

void NfLine_Apply3DPlacement(const kxrvmnf::NfLineTable& lines)
{
    using namespace nf_duct_heights_detail;
    std::vector<int> partKinds(static_cast<std::size_t>(Count()), 0);
    for (int i = 0; i < Count(); ++i)
        if (Element(i).placement3d.present)
            partKinds[static_cast<std::size_t>(i)] = NfQry_PartKind(Element(i).entity);
    const auto kindOf = [&](int i) { return partKinds[static_cast<std::size_t>(i)]; };

    for (int l = 0; l < lines.LineCount(); ++l) {
        for (int member : lines.Line(l)) {
            if (!kxrvmnf::IsExportElement(member) || !Element(member).placement3d.present || kindOf(member) <= 0)
                continue;
            NfDuctElement& e = Element(member);
            const bool swapped = e.endsSwapped != 0;
            e.start = swapped ? e.placement3d.secondConnection : e.placement3d.firstConnection;
            e.end = swapped ? e.placement3d.firstConnection : e.placement3d.secondConnection;
        }
    }
    for (int l = 0; l < lines.LineCount(); ++l) {
        const std::vector<int>& members = lines.Line(l);
        for (std::size_t j = 0; j < members.size(); ++j) {
            const int member = members[j];
            if (!kxrvmnf::IsExportElement(member) || !Element(member).placement3d.present || kindOf(member) != -1)
                continue;
            NfDuctElement& e = Element(member);
            const int previous = j > 0 ? members[j - 1] : -1;
            const int next = j + 1 < members.size() ? members[j + 1] : -1;
            const bool hasPrevious = kxrvmnf::IsExportElement(previous);
            const bool hasNext = kxrvmnf::IsExportElement(next);
            if (hasPrevious) {
                e.start = Element(previous).end;
                e.placement3d.previous = previous;
            }
            if (hasNext) {
                e.end = Element(next).start;
                e.placement3d.next = next;
            }
            if (e.nfKind == L"RED " || e.nfKind == L"DRD ") {
                e.middle = e.start;
            } else if (NfDuct_IsElbowFamily(e.shapeProgram) && hasPrevious && hasNext) {
                const NfDuctElement& p = Element(previous);
                const NfDuctElement& n = Element(next);
                host::Point3d corner;
                if (NfGeo_IntersectLines(p.start, p.end, n.start, n.end, corner))
                    e.middle = corner;
            }
        }
    }
    // The ends moved: the neighbour grid is built again on its next use.
    NfDuct_InvalidateNeighbourGrid();
}
