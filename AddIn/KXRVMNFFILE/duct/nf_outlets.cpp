// Air outlet elements.
#include "AddIn/KXRVMNFFILE/duct/nf_outlets.h"

#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/files.h"
#include "hostutil/xdata_core.h"

#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nf_outlets_detail {

// Fills a duct element for an air outlet from the attributes of its drawing entity.
// NfDuct_SetOutlet picks the outlet type from the part code and writes the values and the NF name
// first, because the plan and height steps read lengths back from those values. The plan step also
// loads the slope record into the element, and the height step then follows that record in
// preference to the attributes. The plan angle and elevation are only read here, so the caller
// must have set them before.
constexpr wchar_t kOutletSlopeApp[] = L"KX_SEIKIKO_SLOPE";
constexpr double kDegToRad = std::numbers::pi / 180.0;

// The attributes an outlet is read by.
struct OutletAttributes {
    explicit OutletAttributes(host::ObjectId entity) : m_entity(entity) {}
    std::wstring Text(const wchar_t* id) { return m_data.GetValueAttID(m_entity, id); }
    double Number(const wchar_t* id) { return ApiComn_atof(Text(id).c_str()); }

private:
    host::ObjectId m_entity;
    CAttributeData m_data;
};

// The two-character size code of a P361 or P360 neck, by exact size; two blanks for another.
std::wstring SizeCode(const double (&sizes)[6], double size)
{
    // Codes pair with the size tables by position: 203 in the ES3 table is entry 2 and gives "20",
    // while 204 matches nothing and gives blanks. A table entry of 0 marks a code without a size,
    // and the test for 0 keeps a neck size of 0 from matching it.
    static constexpr const wchar_t* kCodes[] = {L"12", L"15", L"20", L"25", L"30", L"35"};
    for (int i = 0; i < 6; ++i)
        if (sizes[i] != 0.0 && sizes[i] == size)
            return kCodes[i];
    return L"  ";
}

// Three characters of prefix, two of code and nine blanks make 14, the same width that SetGrille
// pads its names to.
std::wstring ParametricName(const wchar_t* prefix, const double (&sizes)[6], double size)
{
    return std::wstring(prefix) + SizeCode(sizes, size) + std::wstring(9, L' ');
}

// The grille's flange size from its product name: the two characters before the first ".",
// "20" or "50"; "20" for anything else.
std::wstring FlangeSize(const std::wstring& productName)
{
    // A name of five characters or fewer gives "20" even when it has a dot: "A50.1" gives "20",
    // "AB-50.1" gives "50".
    const std::size_t dot = productName.find(L'.');
    if (productName.size() <= 5 || dot == std::wstring::npos)
        return L"20";
    const std::wstring before = productName.substr(0, dot);
    const std::wstring lastTwo = before.size() >= 2 ? before.substr(before.size() - 2) : before;
    return (lastTwo == L"20" || lastTwo == L"50") ? lastTwo : L"20";
}

void SetGrille(OutletAttributes& a, NfDuctElement& element)
{
    const std::wstring dloc = a.Text(L"DLOC");
    const std::wstring pmsk = a.Text(L"PMSK");
    const std::wstring pmsd = a.Text(L"PMSD");
    const double width = a.Number(L"SSW0");
    const double length = a.Number(L"SSL0");
    const double height = a.Number(L"SSH0");
    auto& v = element.values;
    // Values 0, 1 and 2 are W, H and L, and the mounting attributes decide which dimension goes
    // where. With SSL0 600, SSW0 300 and SSH0 200 the three cases give 600/300/200, 600/200/300
    // and 300/600/200. The second case is reached only with PMSD filled, since an empty PMSD with
    // PMSK "-1" is caught by the first.
    if ((dloc == L"0" || pmsk == L"-1") && pmsd.empty()) {
        v[0] = length, v[1] = width, v[2] = height;
    } else if (pmsk == L"-1") {
        v[0] = length, v[1] = height, v[2] = width;
    } else {
        v[0] = width, v[1] = length, v[2] = height;
    }
    const std::wstring flange = FlangeSize(a.Text(L"SPNM"));
    const double flangeSize = ApiComn_atof(flange.c_str());
    v[4] = flangeSize;
    v[5] = 10.0;
    v[6] = flangeSize;
    element.SetValueNames({L"W", L"H", L"L", L"D", L"HH", L"LL", L"WW"});
    element.SetValueMarks({L"C", L"C", L"C"});

    std::wstring name = a.Text(L"S002");
    // These four names are completed by the flange size, so "HS" becomes "HS2" for flange 50 and
    // "HS1" for 20. This has to come before the padding, or the digit would land after the blanks.
    if (name == L"VHS" || name == L"HVS" || name == L"HS" || name == L"VS")
        name += flange == L"50" ? L"2" : L"1";
    // Both ways leave exactly 14 characters: a name of up to 14 is padded, a longer one is
    // replaced by "CR" and blanks.
    if (name.size() < 15)
        name.resize(14, L' ');
    else
        name = L"CR" + std::wstring(12, L' ');
    element.nfName = name;

    // D depends on the finished name, so the padding is taken off again for the comparison. Names
    // outside the two lists, such as HVS2 or VHS1, get 1000.
    const std::wstring trimmed = host::Trim(name);
    if (trimmed == L"CR" || trimmed == L"CRS" || trimmed == L"HS1" || trimmed == L"HS2" ||
        trimmed == L"VS1" || trimmed == L"VS2")
        v[3] = 500.0;
    else if (trimmed == L"HVS1")
        v[3] = 100.0;
    else
        v[3] = 1000.0;
}

// The attribute numbers do not run in value order: PM02 goes into value 0 and PM01 into value 1
// for types 1 and 2. Later steps rely on the positions: the plan step reads value 5 of type 1, and
// both the plan and height steps read value 2 of types 2 and 3.
void SetParametric(OutletAttributes& a, int type, NfDuctElement& element)
{
    auto& v = element.values;
    element.SetValueMarks({});
    if (type == 1) {
        element.SetValueNames({L"B", L"A", L"C", L"D", L"F", L"G"});
        v[0] = a.Number(L"PM02"), v[1] = a.Number(L"PM01"), v[2] = a.Number(L"PM03");
        v[3] = a.Number(L"PM04"), v[4] = 100.0, v[5] = a.Number(L"PM06");
        element.nfName = NfDuct_NozzleCode(v[1]);
    } else if (type == 2) {
        element.SetValueNames({L"DA", L"DB", L"L", L"LL"});
        v[0] = a.Number(L"PM02"), v[1] = a.Number(L"PM01"), v[2] = a.Number(L"SSH0");
        v[3] = a.Number(L"PM04");
        static constexpr double kCs1[6] = {125, 150, 200, 250, 300, 350};
        static constexpr double kCs2[6] = {129, 154, 206, 251, 304, 351};
        static constexpr double kCs3[6] = {127, 152, 203, 254, 305, 0};
        // Value 3 selects the size table and the neck size must then match that table exactly.
        // With 98 a neck of 203 gives "CS320"; with 100 the same neck is not in the table, as 206
        // stands there, and the code stays blank.
        element.nfName = v[3] == 100.0  ? ParametricName(L"CS2", kCs2, v[0])
                         : v[3] == 98.0 ? ParametricName(L"CS3", kCs3, v[0])
                                        : ParametricName(L"CS1", kCs1, v[0]);
    } else {
        element.SetValueNames({L"D", L"W", L"L", L"LL"});
        v[0] = a.Number(L"PM03"), v[1] = a.Number(L"PM01"), v[2] = a.Number(L"SSH0");
        v[3] = a.Number(L"PM05");
        static constexpr double kEs1[6] = {128, 153, 203, 253, 303, 353};
        static constexpr double kEs2[6] = {127, 153, 205, 252, 304, 350};
        static constexpr double kEs3[6] = {127, 152, 203, 254, 305, 0};
        // Works as for type 2 with other keys: 85 selects ES2, 100 selects ES3 and any other value
        // ES1.
        element.nfName = v[3] == 85.0    ? ParametricName(L"ES2", kEs2, v[0])
                         : v[3] == 100.0 ? ParametricName(L"ES3", kEs3, v[0])
                                         : ParametricName(L"ES1", kEs1, v[0]);
    }
}

host::Point3d Halfway(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

}  // namespace nf_outlets_detail

int NfDuct_OutletType(std::wstring_view code)
{
    if (code == kxrvmnf::Text(kxrvmnf::text_id::kAirTerminalName))
        return 0;
    if (code == L"P363")
        return 1;
    if (code == L"P361")
        return 2;
    if (code == L"P360")
        return 3;
    return -1;
}

bool NfDuct_ReadOutletSlope(host::ObjectId entity, NfSlopeBlock& block)
{
    const auto items = hostutil::XDataStrings(entity, nf_outlets_detail::kOutletSlopeApp);
    // Items 0 to 6 are read below, so a shorter record has to be turned away before the block is
    // touched.
    if (!items || items->size() < 7)
        return false;
    const auto number = [&](std::size_t i) { return ApiComn_atof((*items)[i].c_str()); };
    block.name = (*items)[0];
    block.pointA = {number(1), number(2), number(3)};
    block.pointM = {};
    block.pointB = {number(4), number(5), number(6)};
    block.present = true;
    block.kind = 1;
    return true;
}

bool NfDuct_SetOutlet(host::ObjectId entity, std::wstring_view code, NfDuctElement& element,
                      NfDuctLink& link)
{
    using namespace nf_outlets_detail;
    // A code the collector did not take for an outlet reads as a grille.
    const int type = std::max(0, NfDuct_OutletType(code));
    element.recordType = L"DUCT12  ";
    element.nfKind = L"DMCR";
    OutletAttributes attributes(entity);
    if (type == 0)
        SetGrille(attributes, element);
    else
        SetParametric(attributes, type, element);
    // The order matters: the plan step needs the values set above, and the height step needs the
    // slope block that the plan step reads.
    NfDuct_SetOutletPlan(entity, element, type);
    NfDuct_SetOutletHeights(entity, element, type);
    link.hasHeights = 1;
    return true;
}

void NfDuct_SetOutletPlan(host::ObjectId entity, NfDuctElement& element, int outletType)
{
    using namespace nf_outlets_detail;
    const bool sloped = NfDuct_ReadOutletSlope(entity, element.slopeBlock);
    OutletAttributes a(entity);
    const host::Point3d insert = RuleComn_getInsertPos(entity);
    element.start.x = insert.x;
    element.start.y = insert.y;
    const auto& v = element.values;
    // The length of the outlet along its own axis. Type 1 adds 100 to value 5, so 250 gives 350.
    const double throwLength = outletType == 0   ? a.Number(L"SSH0")
                               : outletType == 1 ? v[5] + 100.0
                                                 : v[2];
    const std::wstring dloc = a.Text(L"DLOC");
    const std::wstring pmsk = a.Text(L"PMSK");
    const std::wstring pmsd = a.Text(L"PMSD");
    // Only a grille with PMSD filled and either DLOC "0" or PMSK "-1" is not tilted. Its end comes
    // from slope point B, or else lies SSW0 away at the plan angle less 90 degrees: angle 90 and
    // width 300 put it 300 along x from the start.
    const bool tilted = (dloc != L"0" && pmsk != L"-1") || pmsd.empty() || outletType != 0;
    if (!tilted) {
        host::Point3d end;
        if (sloped)
            end = element.slopeBlock.pointB;
        else
            NfGeo_PolarPoint(element.start, (element.planAngleDeg - 90.0) * kDegToRad,
                             a.Number(L"SSW0"), end);
        element.end.x = end.x;
        element.end.y = end.y;
    } else {
        // PMSS is the lean from the vertical and PMSA its direction in plan, so the sine gives the
        // plan offset: a length of 200 at 30 degrees moves the end by 100. PMSK "1" reverses the
        // offset.
        const double alpha = a.Number(L"PMSA") * kDegToRad;
        const double s = std::sin(a.Number(L"PMSS") * kDegToRad);
        const double f = pmsk == L"1" ? -1.0 : 1.0;
        element.end.x = element.start.x + s * throwLength * std::cos(alpha) * f;
        element.end.y = element.start.y + s * throwLength * std::sin(alpha) * f;
    }
    const host::Point3d middle = Halfway(element.start, element.end);
    element.middle.x = middle.x;
    element.middle.y = middle.y;
    element.referenceA = {element.start.x, element.start.y, 0.0};
    element.referenceB = element.referenceA;
    // NfLine_SetPortFrames passes over elements with this flag when it looks for the previous
    // member of a line.
    element.attached = 1;
    element.outlet = 1;
}

void NfDuct_SetOutletHeights(host::ObjectId entity, NfDuctElement& element, int outletType)
{
    using namespace nf_outlets_detail;
    const double e = element.elevation;
    const auto set = [&](double start, double middle, double end) {
        element.start.z = start;
        element.middle.z = middle;
        element.end.z = end;
    };
    // Only the difference between the slope points counts, laid off from the element's elevation:
    // A at 2500, B at 2530 and elevation 2700 give 2700, 2715 and 2730.
    if (element.slopeBlock.present) {
        const double rise = element.slopeBlock.pointB.z - element.slopeBlock.pointA.z;
        set(e, e + rise / 2.0, e + rise);
        return;
    }
    OutletAttributes a(entity);
    // Type 1 takes a fixed 100 here, unlike the length used for its plan points.
    const double along = outletType == 0 ? a.Number(L"SSH0")
                         : outletType == 1 ? 100.0
                                           : element.values[2];
    const double h = along * std::cos(a.Number(L"PMSS") * kDegToRad);
    // PMSK "1" rises from the elevation and "0" puts the end at the elevation with the start h
    // above it, except for type 1, which starts at the elevation and goes down. With elevation
    // 2500 and h 200, type 2 and PMSK "0" give 2700, 2600 and 2500. DLOC "0" or PMSK "-1" leaves
    // the choice to PMSD: level when filled, otherwise from h above down to the elevation.
    const std::wstring dloc = a.Text(L"DLOC");
    const std::wstring pmsk = a.Text(L"PMSK");
    if (dloc != L"0" && pmsk == L"1")
        set(e, e + h / 2.0, e + h);
    else if (dloc != L"0" && pmsk == L"0")
        outletType == 1 ? set(e, e - h / 2.0, e - h) : set(e + h, e + h / 2.0, e);
    else if (dloc != L"0" && pmsk != L"-1")
        set(e, e, e);
    else if (!a.Text(L"PMSD").empty())
        set(e, e, e);
    else
        set(e + h, e + h / 2.0, e);
}
