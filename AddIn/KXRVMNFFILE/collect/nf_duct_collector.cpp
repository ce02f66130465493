// The duct collector of the NF export.
#include "AddIn/KXRVMNFFILE/collect/nf_duct_collector.h"

#include "AddIn/KXRVMNFFILE/collect/nf_block_selection.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_heights.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/duct/nf_outlets.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"

namespace nf_duct_collector_detail {

constexpr int kPartRouteKind = 0;

// Any outcome but Found gives an empty list, so callers need to check only the size.
host::StringList Strings(host::ObjectId id, const wchar_t* app)
{
    host::StringList strings;
    if (hostutil::ReadXDataStrings(id, app, strings) != hostutil::XDataRead::Found)
        strings.clear();
    return strings;
}

// Reads three strings from index first on without a bounds check; the caller must have made sure
// that first + 2 is inside the list. dz raises the z value only.
host::Point3d PointAt(const host::StringList& strings, std::size_t first, double dz = 0.0)
{
    return {host::WtoF(strings[first]), host::WtoF(strings[first + 1]),
            host::WtoF(strings[first + 2]) + dz};
}

// A parameter that cannot be read counts as 0.0, so callers cannot tell it from a stored zero.
double ParaNumber(host::ObjectId id, const wchar_t* key)
{
    std::wstring value;
    return NfQry_DuctParaValue(id, key, value) == 0 ? host::WtoF(value) : 0.0;
}

// Kinds 2 to 5 stand for exactly these four shape programs; every other code gives 0.
int SlopeKindOf(const std::wstring& code)
{
    if (code == L"LJD110")
        return 2;
    if (code == L"LJD111")
        return 3;
    if (code == L"LJD410")
        return 4;
    if (code == L"LJD411")
        return 5;
    return 0;
}

void FillAttributes(host::ObjectId id, const CKXNFDlg& dialog, NfDuctElement& element)
{
    CAttributeData attributes;
    const auto value = [&](const wchar_t* key) { return attributes.GetValueAttID(id, key); };
    const std::wstring s031 = value(L"S031");
    // Keeps the first two characters, or the whole text when it is shorter: "SA1" gives "SA", "S"
    // stays "S".
    element.systemCode = s031.substr(0, std::min<std::size_t>(2, s031.size()));
    // Only the first letter counts: S gives "S", E gives "O", and anything else, an empty text
    // included, gives "U".
    element.airFlowCode = s031.starts_with(L"S") ? L"S" : s031.starts_with(L"E") ? L"O" : L"U";
    const std::wstring s458 = value(L"S458");
    // A lone "-" counts as not filled in, just like an empty text.
    element.s458Value = !s458.empty() && s458 != L"-" ? 5.0 : 0.0;
    element.tolerance = dialog.GetToleranceTenth();
    const std::wstring selv = value(L"SELV");
    // SELV takes precedence; S401 is read only when SELV is empty.
    element.elevation = host::WtoF(selv.empty() ? value(L"S401") : selv);
    element.slope = host::WtoF(value(L"S402"));
    element.height = host::WtoF(value(L"S304"));
}

// KX_ZDIR3D with three or more strings: the placement block from it and KX_CONNECT3D.
void FillPlacement(host::ObjectId id, NfDuctElement& element)
{
    // Fewer than three strings leave the block without placement data, and present is not set.
    const host::StringList zdir = Strings(id, L"KX_ZDIR3D");
    if (zdir.size() < 3)
        return;
    NfPlacement3dBlock& block = element.placement3d;
    block.present = true;
    block.zDirection = {host::WtoF(zdir[0]), host::WtoF(zdir[1]), host::WtoF(zdir[2])};
    block.next = block.previous = -1;
    const host::StringList points = Strings(id, L"KX_CONNECT3D");
    const double seld = host::WtoF(CAttributeData().GetValueAttID(id, L"SELD"));
    // Eighteen strings are six points, of which the third and fourth (from 6 and 9) are the
    // connections; six strings are just the two connections. With any other count the points stay
    // as they were although present is true. SELD is added to both heights.
    if (points.size() == 18) {
        block.firstConnection = PointAt(points, 6, seld);
        block.secondConnection = PointAt(points, 9, seld);
    } else if (points.size() == 6) {
        block.firstConnection = PointAt(points, 0, seld);
        block.secondConnection = PointAt(points, 3, seld);
    }
}

// A fitting: its hopper slope record, then the fitting capture. False skips the block.
bool CaptureFitting(host::ObjectId id, NfDuctElement& element, NfDuctLink& link,
                    NfProblemList& problems)
{
    const host::StringList hopper = Strings(id, L"KX_HOPPER_SLOPE");
    // Ten strings are the least that fit: the name at 0 and three points of three numbers at 1, 4
    // and 7.
    if (hopper.size() >= 10) {
        NfSlopeBlock block;
        block.kind = SlopeKindOf(element.shapeProgram);
        block.name = hopper[0];
        block.pointA = PointAt(hopper, 1);
        block.pointM = PointAt(hopper, 4);
        block.pointB = PointAt(hopper, 7);
        host::ObjectId part = id;
        std::vector<host::Point3d> connections;
        (void)KxComn_GetConnectPoint(part, connections, KXCONECT_LAYER.c_str(), nullptr);
        // A drawn the other way round: its heights belong to the other end.
        if (connections.size() >= 2 && !NfGeo_SamePlanPoint(block.pointA, connections[0],
                                                            kxrvmnf::kSamePointTolerance))
            std::swap(block.pointA.z, block.pointB.z);
        // Shifts all three heights so that M lies at the element's elevation. With elevation 3000
        // and M at 2800, d is 200, and an A at 2700 becomes 2900. The swap above has to come
        // first, or A and B would carry each other's heights.
        const double d = element.elevation - block.pointM.z;
        element.start = {block.pointA.x, block.pointA.y, block.pointA.z + d};
        element.middle = {block.pointM.x, block.pointM.y, block.pointM.z + d};
        element.end = {block.pointB.x, block.pointB.y, block.pointB.z + d};
        block.present = false;
        element.slopeBlock = block;
    }
    return NfDuct_CaptureFitting(id, element.shapeProgram, element, link, problems);
}

// A plain route line: its ends and length points; level ducts get their heights here.
bool CaptureLine(host::ObjectId id, NfDuctElement& element, NfDuctLink& link)
{
    host::Point3d start, end;
    // A line whose ends cannot be found is left out, as is one with fewer than two length points
    // below.
    if (RuleComn_rootPoint(id, start, end, false) != 0)
        return false;
    host::ObjectId part = id;
    std::vector<host::Point3d> lengths;
    if (KxComn_GetConnectPoint(part, lengths, KXLENGTH_LAYER.c_str(), nullptr) != 0 ||
        lengths.size() < 2)
        return false;
    NfDuct_SetStraight(id, start, end, lengths[0], lengths[1], element);
    // Only level ducts get one common height here. Shape 1 is raised by half of values[1]:
    // elevation 2500 and a value of 300 give 2650. Sloped ducts leave hasHeights unset at this
    // point.
    if (element.slope == 0.0) {
        const double z =
            element.elevation + (element.shape == 1 ? element.values[1] / 2.0 : 0.0);
        element.start.z = element.end.z = z;
        link.hasHeights = 1;
    }
    return true;
}

// Fills the working records from the block; false leaves the block out. Sets the
// captured-as-fitting and vertical flags for the classification.
bool CaptureBlock(host::ObjectId id, int routeKind, const CKXNFDlg& dialog, NfDuctElement& element,
                  NfDuctLink& link, NfProblemList& problems, bool& fitting, bool& vertical)
{
    // The code is read first because the export test needs the shape program it yields.
    if (!NfDuct_ReadCode(id, routeKind, element) ||
        !NfDuct_IsExportable(id, routeKind, element.shapeProgram))
        return false;
    // Blocks that are not ducts get -1, which sends them past the plain line case to the outlet
    // call below.
    const int partKind = routeKind == kxcomn::route::kDuctRouteKind ? NfQry_PartKind(id) : -1;
    vertical = false;
    if (routeKind == kxcomn::route::kDuctRouteKind) {
        // Either sign is enough: the vertical duct name or part kind 3.
        vertical = element.shapeProgram == kxrvmnf::Text(kxrvmnf::text_id::kVerticalDuctName) ||
                   partKind == 3;
        element.shape = NfQry_Shape(id);
        if (element.shape == -1)
            return false;
    }
    FillAttributes(id, dialog, element);
    FillPlacement(id, element);
    // Ducts carry their angle as a parameter text, while other parts use the block's rotation in
    // whole degrees.
    if (routeKind == kxcomn::route::kDuctRouteKind) {
        element.planAngleDeg = ParaNumber(id, L"複線角度:");
    } else {
        int degrees = 0;
        NfQry_RotationDegrees(id, degrees);
        element.planAngleDeg = degrees;
    }
    fitting = false;
    // Vertical is tested first; part kind 3 would otherwise fall into the fitting branch, since
    // only kinds 1 and 2 are plain lines.
    if (vertical) {
        element.armLength = ParaNumber(id, L"ARM1");
        // A vertical duct has no extent in plan, so the insertion point serves as both ends and
        // both length points.
        const host::Point3d at = RuleComn_getInsertPos(id);
        NfDuct_SetStraight(id, at, at, at, at, element);
    } else if (partKind != 1 && partKind != 2) {
        if (routeKind == kxcomn::route::kDuctRouteKind) {
            if (!CaptureFitting(id, element, link, problems))
                return false;
            // Set for duct fittings alone; outlets pass through the same branch with the flag
            // still false, and NfDuct_Classify gets to see the difference.
            fitting = true;
        } else if (!NfDuct_SetOutlet(id, element.shapeProgram, element, link)) {
            return false;
        }
    } else if (!CaptureLine(id, element, link)) {
        return false;
    }
    (void)NfDuct_Read3DCoords(id, element, Strings(id, L"KX_NF_3DCORD"));
    return true;
}

}  // namespace nf_duct_collector_detail

// Fills the shared export data instead of a vector of the caller's. Elements, links and names are
// parallel lists in which one index means one block, and the working element passes through
// capture, classification and names before it is appended.
int NfCollect_Ducts(CKXNFDlg& dialog)
{
    using namespace nf_duct_collector_detail;
    std::vector<host::ObjectId> blocks;
    if (NfSelectBlocks(kxrvmnf::NfBlockApp::Link, blocks))
        return -1;
    kxrvmnf::NfExportData& data = kxrvmnf::ExportData();
    NfProblemList& problems = dialog.Problems();
    // One working element for every block, copied only when kept.
    NfDuctElement element;
    NfDuctLink link;
    CAttributeData attributes;
    for (const host::ObjectId id : blocks) {
        if (attributes.GetValueAttID(id, L"KKND") == L"S")
            continue;
        // Needed on every pass: the working records are reused, and values from a block that was
        // left out would otherwise reach the next one.
        NfDuct_InitElement(element, link);
        element.entity = id;
        // The position the element will have if it is kept. A dropped block uses up no number, so
        // the indices have no gaps.
        link.index = static_cast<int>(data.elements.size());
        int routeKind = -1;
        RootComn_GetBlockRootKind(id, routeKind);
        if (routeKind != kPartRouteKind && routeKind != kxcomn::route::kDuctRouteKind)
            continue;
        bool fitting = false, vertical = false;
        if (!CaptureBlock(id, routeKind, dialog, element, link, problems, fitting, vertical))
            continue;
        if (!NfDuct_Classify(routeKind, fitting, vertical, element, link))
            continue;
        NfDuct_ReadSizeTexts(id, element);
        // Cuts off decimals: a first size text of "450.7" gives 450.
        link.sizeNumber = static_cast<int>(host::WtoF(element.sizeTexts[0]));
        // This shape program links by its start and end points, all others by their reference
        // points.
        const bool branchTee = element.shapeProgram == L"LJD141";
        link.pointA = branchTee ? element.start : element.referenceA;
        link.pointB = branchTee ? element.end : element.referenceB;
        NfDuctNames names;
        const int named = NfDuct_ReadNames(id, names);
        // Codes -8 and -9 are noted as problems and the duct is still kept, so the walk can report
        // more of them. Any other code ends the collection at once. For parts of route kind 0 the
        // result is ignored.
        if (routeKind == kxcomn::route::kDuctRouteKind && named != 0) {
            if (named != -8 && named != -9)
                return named;
            problems.push_back({id, named});
        }
        // The three appends belong together; leaving one out would shift every later index.
        data.elements.push_back(element);
        data.links.push_back(link);
        data.names.push_back(names);
    }
    // Problems are reported before emptiness. On this return the elements stay in the export data,
    // but the count and the vertical ranges have not been set.
    if (const int problem = NfExport_FirstProblem(problems); problem != 0)
        return problem;
    if (data.elements.empty())
        return -1;
    data.elementCount = static_cast<int>(data.elements.size());
    // Takes no arguments and so works on shared state, which is why it runs last, with the lists
    // and the count complete.
    NfDuct_SetVerticalRanges();
    return 0;
}
