// Branch tees drawn in the run.
#include "AddIn/KXRVMNFFILE/duct/nf_inline_tees.h"

#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include <vector>

namespace nf_inline_tees_detail {

using kxrvmnf::ExportElement;
using kxrvmnf::ExportElementCount;
using kxrvmnf::kSamePointTolerance;

constexpr wchar_t kBranchTee[] = L"LJD141";

bool StandsOnADuct(int tee)
{
    for (int j = 0; j < ExportElementCount(); ++j)
        if (j != tee && NfDuct_TeeOnDuct(tee, j) == 1)
            return true;
    return false;
}

// Whether an end of an element other than the tee lies on p in plan.
bool MeetsAnotherEnd(int tee, const host::Point3d& p)
{
    for (int j = 0; j < ExportElementCount(); ++j) {
        if (j == tee)
            continue;
        const NfDuctElement& other = ExportElement(j);
        if (NfGeo_SamePlanPoint(other.start, p, kSamePointTolerance) ||
            NfGeo_SamePlanPoint(other.end, p, kSamePointTolerance))
            return true;
    }
    return false;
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
            !MeetsAnotherEnd(tee, ports[0]) || !MeetsAnotherEnd(tee, ports[1]))
            continue;
        PlaceInRun(element, ports);
    }
}

bool IsInLineTee(int element)
{
    using namespace nf_inline_tees_detail;
    return kxrvmnf::IsExportElement(element) && ExportElement(element).shapeProgram == kBranchTee &&
           ExportElement(element).attached == 0;
}

}  // namespace kxrvmnf
