// Branch tees drawn in the run.
#include "AddIn/KXRVMNFFILE/duct/nf_inline_tees.h"

#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/duct/nf_reach_boxes.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include <algorithm>
#include <vector>

namespace nf_inline_tees_detail {

using kxrvmnf::ExportElement;
using kxrvmnf::ExportElementCount;
using kxrvmnf::kSamePointTolerance;

constexpr wchar_t kBranchTee[] = L"LJD141";

bool StandsOnADuct(int tee)
{
    // Only a duct whose reach holds the tee's reference point can carry it.
    std::vector<int> near;
    kxrvmnf::ReachCandidates(ExportElement(tee).referenceA, near);
    for (const int j : near)
        if (j != tee && NfDuct_TeeOnDuct(tee, j) == 1)
            return true;
    return false;
}

// Whether an end of an element other than the tee lies on p in plan. The end grid holds the
// ends as they were before this pass; the tees it has moved into their runs are tested apart.
bool MeetsAnotherEnd(int tee, const host::Point3d& p, const std::vector<int>& moved)
{
    const auto meets = [&](int j) {
        if (j == tee)
            return false;
        const NfDuctElement& other = ExportElement(j);
        return NfGeo_SamePlanPoint(other.start, p, kSamePointTolerance) ||
               NfGeo_SamePlanPoint(other.end, p, kSamePointTolerance);
    };
    return kxrvmnf::DuctEndGrid().AnyCandidate(p, kSamePointTolerance, -1, meets) ||
           std::any_of(moved.begin(), moved.end(), meets);
}

void PlaceInRun(NfDuctElement& tee, const std::vector<host::Point3d>& ports)
{
    const double runZ = tee.end.z;
    tee.start = {ports[0].x, ports[0].y, runZ};
    tee.end = {ports[1].x, ports[1].y, runZ};
    tee.branch = {ports[2].x, ports[2].y, runZ};
    tee.middle = {(tee.start.x + tee.end.x) / 2.0, (tee.start.y + tee.end.y) / 2.0, runZ};
    tee.attached = 0;
}

}  // namespace nf_inline_tees_detail

namespace kxrvmnf {

void PlaceInLineTees()
{
    using namespace nf_inline_tees_detail;
    std::vector<int> moved;
    for (int tee = 0; tee < ExportElementCount(); ++tee) {
        NfDuctElement& element = ExportElement(tee);
        if (element.shapeProgram != kBranchTee || StandsOnADuct(tee))
            continue;
        std::vector<host::Point3d> ports;
        host::ObjectId part = element.entity;
        if (KxComn_GetConnectPoint(part, ports, KXCONECT_LAYER.c_str(), nullptr) == -1 ||
            ports.size() < 3)
            continue;
        if (NfGeo_SamePlanPoint(ports[0], ports[1], kSamePointTolerance) ||
            !MeetsAnotherEnd(tee, ports[0], moved) || !MeetsAnotherEnd(tee, ports[1], moved))
            continue;
        PlaceInRun(element, ports);
        moved.push_back(tee);
    }
    // The moved tees' ends are indexed anew on the next search.
    if (!moved.empty())
        kxrvmnf::ResetEndGrid();
}

bool IsInLineTee(int element)
{
    using namespace nf_inline_tees_detail;
    return kxrvmnf::IsExportElement(element) && ExportElement(element).shapeProgram == kBranchTee &&
           ExportElement(element).attached == 0;
}

}  // namespace kxrvmnf
