// Parts of the split tees LJD140 and LJD150.
#include "AddIn/KXRVMNFFILE/duct/nf_tee_split.h"

#include "AddIn/KXRVMNFFILE/duct/nf_duct_vectors.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace nf_tee_split_detail {

using host::Point3d;
using host::Vector3d;

// Replaces one branch tee by a chain of simpler duct parts, each a complete element record with
// its own points, port axes, values and number. Both entry points read the tee's drawing
// parameters, build a frame from its view code and plan angle, share the inlet width between the
// two outlets, and then place the parts by moving points across and along that frame. The first
// tee gives a straight run, an elbow and a reducer; the second gives two elbows, with a straight
// piece before whichever starts later. An elbow's points and values must be set before its axes
// are worked out, because the axes are derived from them.
constexpr double kDeg = std::numbers::pi / 180.0;

using kxrvmnf::ExportElement;
using kxrvmnf::PlanUnit;
using kxrvmnf::TurnedAbout;
using kxrvmnf::UnitBetween;
// The tee's KX_DUCTPARA numbers by key (with colon): the first entry beginning with the key.
class TeeParameters {
public:
    // A failed read leaves the list empty, so every lookup then returns its absent value.
    explicit TeeParameters(host::ObjectId entity)
    {
        if (hostutil::ReadXDataStrings(entity, L"KX_DUCTPARA", m_items) !=
            hostutil::XDataRead::Found)
            m_items.clear();
    }
    // Given L"W2:", an entry "W2:400" yields 400. The colon keeps the key from matching a longer
    // name, and matching at the start keeps "QW2:" from answering for "W2:".
    double operator()(const std::wstring& key, double absent = 0.0) const
    {
        for (const std::wstring& item : m_items)
            if (item.starts_with(key))
                return host::WtoF(item.substr(key.size()));
        return absent;
    }

private:
    host::StringList m_items;
};

// The distance is true only for a unit v; a negative value moves backwards, and a zero v leaves
// the point where it is.
Point3d Moved(const Point3d& p, const Vector3d& v, double by)
{
    return {p.x + v.x * by, p.y + v.y * by, p.z + v.z * by};
}
// The horizontal unit vector turned +90 degrees from the plan part of v.
Vector3d SideOf(const Vector3d& v)
{
    // A vertical v has no plan part; atan2(0, 0) is 0, so the result is then the plan direction at
    // 90 degrees.
    const double a = std::atan2(v.y, v.x) + std::numbers::pi / 2;
    return PlanUnit(a);
}

// The frame of the tee: where its parts lie across and along the duct.
struct TeeFrame {
    int code = 0;         // view direction code 1 to 6
    double rotation = 0;  // radians
    Vector3d across, along;
    Point3d start, middle, end, centre;
};

// Across points from the branch side of the inlet towards the run side. With code 1 and rotation
// 0, across lies at 90 degrees in plan and along at 0.
TeeFrame FrameOf(const NfDuctElement& tee)
{
    TeeFrame f;
    f.code = tee.orientation;
    f.rotation = tee.planAngleDeg * kDeg;
    switch (f.code) {
    case 1: f.across = PlanUnit(f.rotation + std::numbers::pi / 2); break;
    case 2: f.across = PlanUnit(f.rotation - std::numbers::pi / 2); break;
    case 3: f.across = PlanUnit(f.rotation); break;
    case 4: f.across = PlanUnit(f.rotation + std::numbers::pi); break;
    case 5: f.across = {0, 0, -1}; break;
    case 6: f.across = {0, 0, 1}; break;
    // With a zero across, moves across the duct have no effect, so an unknown code puts all parts
    // on the tee's centre line.
    default: f.across = {0, 0, 0}; break;
    }
    // Codes 3 and 4 run vertically, up and down; code 6 runs against the plan angle.
    if (f.code == 3)
        f.along = {0, 0, 1};
    else if (f.code == 4)
        f.along = {0, 0, -1};
    else
        f.along = PlanUnit(f.rotation + (f.code == 6 ? std::numbers::pi : 0.0));
    f.start = tee.start;
    f.middle = tee.middle;
    f.end = tee.end;
    // The plan position comes from the reference point, but the height from the middle point.
    f.centre = {tee.referenceA.x, tee.referenceA.y, tee.middle.z};
    return f;
}

// The flow shares of the two outlets: branch width w2 and run width w3.
void Widths(const TeeParameters& p, double& w2, double& w3)
{
    // A missing flow counts as 1, so a tee with neither entry is divided in half. With W1 600 and
    // flows 100 and 200, w2 is 200 and w3 is 400.
    double q2 = p(L"QW2:", 1.0), q3 = p(L"QW3:", 1.0);
    // Flows that add up to zero give no ratio, so the outlet areas are used instead. If these are
    // zero too, both widths become 0 rather than dividing by zero.
    if (q2 + q3 == 0.0) {
        q2 = p(L"H2:") * p(L"W2:");
        q3 = p(L"H3:") * p(L"W3:");
    }
    const double sum = q2 + q3;
    const double w1 = p(L"W1:");
    w2 = sum != 0.0 ? q2 / sum * w1 : 0.0;
    w3 = sum != 0.0 ? q3 / sum * w1 : 0.0;
}

// Copies what all parts share with the tee. Points, ports, values and number are left for the
// caller to set.
NfDuctElement NewPart(const NfDuctElement& tee, int host, const wchar_t* kind)
{
    NfDuctElement part;
    NfDuctLink unused;
    NfDuct_InitElement(part, unused);
    part.nfKind = kind;
    part.recordType = host < 0 ? L"DUCT02  " : L"DUCT12  ";
    part.entity = tee.entity;
    part.shapeProgram = tee.shapeProgram;
    part.airFlowCode = tee.airFlowCode;
    part.orientation = tee.orientation;
    part.planAngleDeg = tee.planAngleDeg;
    part.previousNumber = tee.previousNumber;
    return part;
}

// A value's place in the list is its slot, and ElbowAxes reads slots 2, 6 and 7 by number, so the
// order in the callers' lists matters. Entries past the tenth are dropped.
void SetValues(NfDuctElement& part, const std::vector<std::pair<std::wstring, double>>& values)
{
    for (std::size_t n = 0; n < values.size() && n < 10; ++n) {
        part.valueNames[n] = values[n].first;
        part.values[n] = values[n].second;
    }
}

// The incoming side axis: the host's, or horizontal across the incoming direction.
Vector3d SideAxis(int host, const Vector3d& incoming)
{
    return kxrvmnf::IsExportElement(host) ? ExportElement(host).port1.up : SideOf(incoming);
}

// A straight part from a to b with its axes.
NfDuctElement StraightPart(const NfDuctElement& tee, int host, double width, double height,
                           const Point3d& a, const Point3d& b, double length)
{
    // The L value is the caller's length, not one measured from a to b, so the two must be kept in
    // step.
    NfDuctElement part = NewPart(tee, host, L"DUCT");
    SetValues(part, {{L"W", width}, {L"H", height}, {L"L", length}});
    part.start = a;
    part.end = b;
    part.port1.direction = part.port2.direction = UnitBetween(a, b);
    part.port1.up = part.port2.up = SideAxis(host, part.port1.direction);
    return part;
}

// The elbow part's values, with its offset as DY (codes 3 to 6) or DZ (codes 1 and 2).
void ElbowValues(NfDuctElement& part, int code, double w, double h, double angle, double r,
                 double hh, double ww, double offset)
{
    SetValues(part, {{L"W", w}, {L"H", h}, {L"A", angle}, {L"R", r}, {L"HH", hh}, {L"WW", ww}});
    // The offset goes into a fixed slot, 6 for DY or 7 for DZ, where ElbowAxes looks for it by the
    // same codes.
    if (code >= 3) {
        part.valueNames[6] = L"DY";
        part.values[6] = offset;
    } else {
        part.valueNames[7] = L"DZ";
        part.values[7] = offset;
    }
    part.nfName = kxrvmnf::NfElbowPartName(angle, w, ww);
}

// The axes of an elbow part from its start, corner and end; incoming given for LJD140.
void ElbowAxes(NfDuctElement& part, const TeeFrame& f, int host, bool tee150,
               const Vector3d* incoming)
{
    const double angle = part.values[2];
    const double dy = part.values[6], dz = part.values[7];
    part.port1.direction = incoming ? *incoming : UnitBetween(part.start, part.middle);
    part.port3.direction = part.port1.direction;
    part.port1.up = SideAxis(host, part.port1.direction);
    // Works on a copy of the end with the outlet's offset taken into account, so that port 2
    // points along the turn itself; part.end keeps the real point. Offsets of 0.5 or less are
    // ignored.
    Point3d end = part.end;
    if ((f.code == 1 || f.code == 2) && std::abs(dz) > 0.5) {
        end.z += (tee150 && f.code == 2) ? dz : -dz;
    } else if ((f.code == 3 || f.code == 4) && std::abs(dy) > 0.5) {
        end = Moved(end, PlanUnit(f.rotation - std::numbers::pi / 2), dy);
    } else if ((f.code == 5 || f.code == 6) && std::abs(dy) > 0.5) {
        // Placing the end directly over or under the corner makes the outlet direction purely
        // vertical.
        end.x = part.middle.x;
        end.y = part.middle.y;
    }
    part.port2.direction = UnitBetween(part.middle, end);
    // At 90 degrees the turn is zero and port 3's up is simply port 2's direction; a 45 degree
    // elbow gets a further turn of 45.
    part.port3.up = TurnedAbout(part.port2.direction,
                                part.port1.direction.CrossProduct(part.port2.direction),
                                90.0 - angle);
    // Turn codes 1 and 2 swing the inlet's up vector about the vertical by the elbow angle, one
    // each way. For 3 to 5, an elbow whose start and corner differ in height takes a new
    // horizontal side axis from its outlet; otherwise the inlet's is kept.
    switch (NfGeo_TurnCode(part.start, end, part.middle, f.code)) {
    case 1: part.port2.up = TurnedAbout(part.port1.up, {0, 0, 1}, angle); break;
    case 2: part.port2.up = TurnedAbout(part.port1.up, {0, 0, 1}, -angle); break;
    case 3:
    case 4:
    case 5:
        if (std::abs(part.start.z - part.middle.z) > 0.5) {
            part.port2.up = SideOf(part.port2.direction);
            // Replaces the port 3 up vector worked out before the switch.
            if (tee150 && NfGeo_TurnCode(part.start, end, part.middle, f.code) == 5)
                part.port3.up = part.port2.direction;
        } else {
            part.port2.up = part.port1.up;
        }
        break;
    default: part.port2.up = {0, 0, 0}; break;
    }
}

// The tee's end moved by an elbow's offset for its corner line.
Point3d OffsetEnd(Point3d p, const TeeFrame& f, double value)
{
    if (f.code == 1 || f.code == 2) {
        // Codes 1 and 2 shift in height, with opposite signs; the other codes shift sideways in
        // plan. Codes 5 and 6 apply even a tiny offset, while the rest need more than 0.5.
        if (std::abs(value) > 0.5)
            p.z += f.code == 1 ? -value : value;
    } else if (f.code >= 5 || std::abs(value) > 0.5) {
        p = Moved(p, PlanUnit(f.rotation - std::numbers::pi / 2), value);
    }
    return p;
}

}  // namespace nf_tee_split_detail

namespace kxrvmnf {

std::wstring NfElbowPartName(double angleDeg, double width, double ww)
{
    // Only exact angles of 30, 45 and 60 have their own name; any other becomes R90. The suffix is
    // L when the inlet is at least as wide as the outlet, otherwise SL.
    const wchar_t* angle = angleDeg == 30 ? L"R30" : angleDeg == 45 ? L"R45"
                         : angleDeg == 60 ? L"R60" : L"R90";
    std::wstring name = std::wstring(angle) + (width >= ww ? L"L" : L"SL");
    // Pads to 14 characters: "R45L" gets ten spaces. The longest name has five, so the count
    // cannot go below zero.
    return name + std::wstring(14 - name.size(), L' ');
}

}  // namespace kxrvmnf

// Gives an empty list when tee is no element index. A host that is no element is accepted: the
// side axes then come from the incoming direction.
std::vector<NfDuctElement> NfSplitLJD140(int tee, int host)
{
    using namespace nf_tee_split_detail;
    if (!kxrvmnf::IsExportElement(tee))
        return {};
    const NfDuctElement& t = ExportElement(tee);
    const TeeParameters p(t.entity);
    const TeeFrame f = FrameOf(t);
    double w2 = 0, w3 = 0;
    Widths(p, w2, w3);
    const double w1 = p(L"W1:"), r2 = p(L"R2:"), h1 = p(L"H1:");
    // The split is the line between the two air streams on the inlet face. With w1 600, w2 200 and
    // w3 400 it lies at -100 from the centre, the branch centre s2 at -200 and the run centre s3
    // at 100.
    const Point3d split = Moved(f.start, f.across, w2 - w1 / 2);
    const Point3d s3 = Moved(split, f.across, w3 / 2);
    const Point3d s2 = Moved(split, f.across, -w2 / 2);
    const Point3d t3 = Moved(s3, f.along, r2 / 2);
    const Point3d b2 = Moved(Moved(f.centre, f.across, w2 - w1 / 2), f.across, -w2 / 2);

    NfDuctElement run = StraightPart(t, host, w3, h1, s3, t3, r2 / 2);
    run.number = t.number;

    NfDuctElement reducer = NewPart(t, host, L"RED ");
    // The straight run has already used r2 / 2 of L3, so run and reducer together make up the full
    // length.
    SetValues(reducer, {{L"W", w3}, {L"H", h1}, {L"L", p(L"L3:") - r2 / 2}, {L"DY", p(L"S3:")},
                        {L"DZ", p(L"Z3:")}, {L"HH", p(L"H3:")}, {L"WW", p(L"W3:")}, {L"XX", 1}});
    reducer.start = reducer.middle = t3;
    reducer.end = f.end;
    reducer.port1.direction = reducer.port3.direction = reducer.port2.direction =
        run.port2.direction;
    reducer.port1.up = reducer.port3.up = reducer.port2.up = run.port1.up;
    // Numbered last although built second, to agree with the order of the returned list.
    reducer.number = t.number + 2;

    NfDuctElement elbow = NewPart(t, host, L"REDE");
    ElbowValues(elbow, f.code, w2, h1, p(L"A2:"), std::max(w2, p(L"W2:")) / 2 + r2, p(L"H2:"),
                p(L"W2:"), p(L"Z2:"));
    elbow.start = s2;
    elbow.middle = b2;
    elbow.end = f.middle;
    // The inlet direction is taken from the run, not from the elbow's own start and corner.
    ElbowAxes(elbow, f, host, false, &run.port1.direction);
    elbow.number = t.number + 1;
    // The file order: straight run, branch elbow, reducer.
    return {run, elbow, reducer};
}

std::vector<NfDuctElement> NfSplitLJD150(int tee, int host)
{
    using namespace nf_tee_split_detail;
    if (!kxrvmnf::IsExportElement(tee))
        return {};
    const NfDuctElement& t = ExportElement(tee);
    const TeeParameters p(t.entity);
    const TeeFrame f = FrameOf(t);
    const double w1 = p(L"W1:"), h1 = p(L"H1:");
    const double a2 = p(L"A2:"), a3 = p(L"A3:"), big2 = p(L"R2:"), big3 = p(L"R3:");
    // The radius is halved for elbows other than 90 degrees, but only for the reach below; the R
    // values of the parts use the full one.
    const double r2 = a2 != 90 ? big2 / 2 : big2, r3 = a3 != 90 ? big3 / 2 : big3;
    // How far along the duct an elbow extends before its corner. At 90 degrees this is w / 2 + r:
    // width 400 and radius 200 give 400.
    const auto reach = [w1](double w, double r, double a) {
        const double c = (90.0 - a) * kDeg;
        return (w / 2 + r) / std::cos(c) - std::tan(c) * (w1 / 2 + r);
    };
    // The difference decides which elbow starts later. Reaches of 400 and 300 with S3 0 give d =
    // 100, so the second elbow starts 100 further on. At most one of back1 and back2 is non-zero.
    const double d = reach(p(L"W2:"), r2, a2) - reach(p(L"W3:"), r3, a3) + p(L"S3:");
    double back1 = 0, back2 = 0;
    if (d > 0.5)
        back2 = d;
    else if (d <= -0.5)
        back1 = -d;
    double w2 = 0, w3 = 0;
    Widths(p, w2, w3);
    const Point3d split = Moved(f.start, f.across, w2 - w1 / 2);
    const Point3d s3 = Moved(split, f.across, w3 / 2);
    const Point3d s2 = Moved(split, f.across, -w2 / 2);
    const Point3d centreSplit = Moved(f.centre, f.across, w2 - w1 / 2);
    const Point3d b2 = Moved(centreSplit, f.across, -w2 / 2);
    const Point3d b3 = Moved(centreSplit, f.across, w3 / 2);
    const Point3d e1 = Moved(s2, f.along, back1);
    const Point3d e2 = Moved(s3, f.along, back2);

    Vector3d cShift{0, 0, 0};
    if (f.code == 3)
        cShift = {0, 0, 1};
    else if (f.code == 4)
        cShift = {0, 0, -1};
    else
        cShift = PlanUnit(f.rotation + (f.code == 6 ? std::numbers::pi : 0.0));
    // The second outlet leaves S3 further along the duct than the first, so its corner is sought
    // from this shifted centre.
    const Point3d cPrime = Moved(f.centre, cShift, p(L"S3:"));
    const auto corner = [](const Point3d& a, const Point3d& b, const Point3d& c,
                           const Point3d& e, const Point3d& fallback) {
        Point3d x = fallback;
        // The corner is where the elbow's inlet line meets its outlet line. When no intersection
        // is reported, x is set again, so nothing the call may have written to it is used.
        if (!NfGeo_IntersectLines(a, b, c, e, x))
            x = fallback;
        return x;
    };

    std::vector<NfDuctElement> parts;
    // Numbers run on from the tee's own in list order, each straight piece just before its elbow,
    // giving two or three parts.
    int n = t.number;
    if (back1 > 0.5) {
        parts.push_back(StraightPart(t, host, w2, h1, s2, e1, back1));
        parts.back().number = n++;
    }
    NfDuctElement first = NewPart(t, host, L"REDE");
    ElbowValues(first, f.code, w2, h1, a2, std::max(w2, p(L"W2:")) / 2 + big2, p(L"H2:"),
                p(L"W2:"), p(L"Z2:"));
    first.start = e1;
    // The outlet line aims at the end with the offset applied, while first.end keeps the tee's
    // actual point.
    first.middle = corner(s2, b2, f.centre, OffsetEnd(f.middle, f, p(L"Z2:")), b2);
    first.end = f.middle;
    ElbowAxes(first, f, host, true, nullptr);
    first.number = n++;
    parts.push_back(first);
    if (back2 > 0.5) {
        parts.push_back(StraightPart(t, host, w3, h1, s3, e2, back2));
        parts.back().number = n++;
    }
    NfDuctElement second = NewPart(t, host, L"REDE");
    ElbowValues(second, f.code, w3, h1, a3, std::max(w3, p(L"W3:")) / 2 + big3, p(L"H3:"),
                p(L"W3:"), p(L"Z3:"));
    second.start = e2;
    second.middle = corner(s3, b3, cPrime, OffsetEnd(f.end, f, p(L"Z3:")), b3);
    second.end = f.end;
    // No incoming direction is passed, so it is taken from the start and corner, which must
    // already be set.
    ElbowAxes(second, f, host, true, nullptr);
    second.number = n++;
    parts.push_back(second);
    return parts;
}
