// New bend fittings of the wiring drag move and their programmed-bend records.
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"

#include "tarvo/pipe/common/prog_part_builder.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/wiring/wiring_fillet.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/esg_geometry.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tarvo::equipment {
namespace {

// Builds the bend that joins two legs and keeps the text records that describe it. MakeBendFitting
// is the main path: it fits the arc and makes its block, and a pipe bend then gets its record
// written, is redrawn on request, has the record updated and is turned into place, in that order.
// Sizes and turn code travel in the caller's ProgBendValues. KX_PROG_PARTS and KX_ELEMENT are kept
// on the block definition and KX_LINK on the reference, though every function takes the
// reference's id. SetFittingViewNumber reads the turn code back from the record, so it belongs
// after the record is written.
constexpr wchar_t kProgPartsApp[] = L"KX_PROG_PARTS";
constexpr wchar_t kElementApp[] = L"KX_ELEMENT";
constexpr int kFittingPipeKind = 1;
// Counted from 0, so a link needs at least six fields to have one.
constexpr std::size_t kViewField = 5;  // the KX_LINK field that holds a part's view number

// fmod keeps the sign of its input: -90 stays -90 and needs the added full turn to become 270.
double FittingCircleDeg(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Takes out floating-point noise before angles are compared: 180.0000001 becomes 180, which
// ProgBendTurnCode still counts as the lower half.
double ThreeDecimals(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

double FittingDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return FittingCircleDeg(
        ThreeDecimals(host::RadToDeg(std::atan2(to.y - from.y, to.x - from.x))));
}

// Counter-clockwise in plan for positive degrees; z passes through. About (0,0), the point (1,0)
// turned by 90 lands on (0,1).
host::Point3d TurnedAbout(const host::Point3d& centre, const host::Point3d& p, double degrees)
{
    const double r = host::DegToRad(degrees);
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return {centre.x + dx * std::cos(r) - dy * std::sin(r),
            centre.y + dx * std::sin(r) + dy * std::cos(r), p.z};
}

// The drawing option sets the decimals only when it is above 0; otherwise 8 are used, so 90 reads
// "90.00000000".
std::wstring RealText(double value)
{
    const int decimals = duct::DuctOptions().realDecimals > 0 ? duct::DuctOptions().realDecimals : 8;
    return host::Format(L"%.*f", decimals, value);
}

// The null id stands for anything that is not a readable block reference. A change to a record on
// the returned definition is seen by every reference that shares the definition.
host::ObjectId DefinitionOf(host::ObjectId fitting)
{
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    return reference ? reference->BlockRecordId() : host::ObjectId{};
}

// Keys are passed with their colon, so "D1:" does not match an element such as "D10:5". Callers
// cut the value off at the key's length: 3, or 5 for "VsNo:".
bool KeyIs(const std::wstring& element, const wchar_t* key)
{
    return host::StartsWithCaseless(element, key);
}

}  // namespace

// Both angles may lie outside one turn, since only their difference is brought into the circle. A
// turn of 270 against an old rotation of 180 gives 90, code 2; against 0 it stays 270, code 1.
// Exactly 0 and 180 both give 2.
int ProgBendTurnCode(double turnDeg, double oldRotationDeg)
{
    const double inFrame = FittingCircleDeg(ThreeDecimals(turnDeg - oldRotationDeg));
    return inFrame <= 180.0 ? 2 : 1;
}

// "AB-1" with "CD-2" gives "AB-2". An old name without a dash is kept whole, and a new name
// without one adds nothing.
std::wstring ComposeFittingName(const std::wstring& oldName, const std::wstring& newName)
{
    const std::size_t oldDash = oldName.find(L'-');
    const std::size_t newDash = newName.find(L'-');
    return oldName.substr(0, oldDash) +
           (newDash == std::wstring::npos ? std::wstring() : newName.substr(newDash));
}

// %lf writes six decimals, whatever the drawing option says; UpdateProgPartsValues is what puts
// the option's decimals in.
host::StringList ProgPartsElements(const ProgBendValues& v)
{
    return {host::Format(L"D1:%lf", v.d1),  host::Format(L"D2:%lf", v.d2),
            L"L1:0",                        L"L2:0",
            L"B:0",                         host::Format(L"R2:%lf", v.r2),
            host::Format(L"A2:%lf", v.a2),  L"複線PG:LJD420",
            host::Format(L"VsNo:%d", v.vsNo), host::Format(L"%s:0", std::wstring(L"材質"))};
}

// Replaces the whole record, so L1, L2, B and the material go back to their fixed texts. Use
// UpdateProgPartsValues where the other elements have to survive.
int WriteProgPartsRecord(host::ObjectId fitting, const ProgBendValues& values)
{
    const host::ObjectId definition = DefinitionOf(fitting);
    if (definition.IsNull())
        return -1;
    if (hostutil::ProbeXData(definition, kProgPartsApp) != hostutil::XDataRead::Found)
        return -2;
    return hostutil::WriteXDataStrings(definition, kProgPartsApp, ProgPartsElements(values)) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

int GetProgPartsValues(host::ObjectId fitting, ProgBendValues& values)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(DefinitionOf(fitting), kProgPartsApp, record) !=
        hostutil::XDataRead::Found)
        return -1;
    // Elements are found by key, not by position, and the last one wins when a key occurs twice.
    for (const std::wstring& element : record) {
        if (KeyIs(element, L"D1:"))
            values.d1 = host::WtoF(element.substr(3));
        else if (KeyIs(element, L"D2:"))
            values.d2 = host::WtoF(element.substr(3));
        else if (KeyIs(element, L"R2:"))
            values.r2 = host::WtoF(element.substr(3));
        else if (KeyIs(element, L"A2:"))
            values.a2 = host::WtoF(element.substr(3));
        else if (KeyIs(element, L"VsNo:"))
            values.vsNo = host::WtoI(element.substr(5));
    }
    return 0;
}

int UpdateProgPartsValues(host::ObjectId fitting, const ProgBendValues& values)
{
    const host::ObjectId definition = DefinitionOf(fitting);
    host::StringList record;
    if (hostutil::ReadXDataStrings(definition, kProgPartsApp, record) !=
        hostutil::XDataRead::Found)
        return -1;
    // Edits in place: order and unknown elements are kept, and a key the record lacks is not
    // added. A vsNo of 0 means "not known" here and leaves the stored code alone.
    for (std::wstring& element : record) {
        if (KeyIs(element, L"A2:"))
            element = L"A2:" + RealText(values.a2);
        else if (KeyIs(element, L"R2:"))
            element = L"R2:" + RealText(values.r2);
        else if (KeyIs(element, L"D1:"))
            element = L"D1:" + RealText(values.d1);
        else if (KeyIs(element, L"D2:"))
            element = L"D2:" + RealText(values.d2);
        else if (KeyIs(element, L"VsNo:") && values.vsNo > 0)
            element = host::Format(L"VsNo:%d", values.vsNo);
    }
    return hostutil::WriteXDataStrings(definition, kProgPartsApp, record) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

void SetElementName(host::ObjectId fitting, const std::wstring& name)
{
    const host::ObjectId definition = DefinitionOf(fitting);
    host::StringList record;
    // The test for an empty record protects the access to element 0 below. The full list is
    // written back, so the elements after the name are kept.
    if (hostutil::ReadXDataStrings(definition, kElementApp, record) != hostutil::XDataRead::Found ||
        record.empty())
        return;
    record[0] = name;
    (void)hostutil::WriteXDataStrings(definition, kElementApp, record);
}

// The inner block ends the read access before the rebuild starts, so the fitting is not still held
// open while its block is drawn anew.
int RegenerateProgBend(host::ObjectId fitting, const ProgBendValues& values, int flag)
{
    {
        auto object = host::OpenForRead<host::DbObject>(fitting);
        if (!object)
            return -1;
        if (host::Cast<host::BlockReference>(object.get()) == nullptr)
            return -2;
    }
    host::StringList elements = ProgPartsElements(values);
    return KxceComn_RebuildProgPartBlock(fitting, &LJD420, elements,
                                         progparts::kElbowParameterCount, values.vsNo, flag != 0,
                                         true) == 0
               ? 0
               : -3;
}

// With vsNo 2, "1|a|b|c|d|01|x" becomes "1|a|b|c|d|02|x".
std::wstring WithViewNumber(const std::wstring& link, int vsNo)
{
    host::StringList fields = host::Split(link, L"|");
    if (fields.size() <= kViewField || fields[0] != L"1")
        return link;
    fields[kViewField] = host::Format(L"%02d", vsNo);
    std::wstring joined = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        joined += L"|" + fields[i];
    return joined;
}

// The turn code comes from the definition's record but the link from the reference itself, so two
// references to one block keep separate links. Nothing is written when the number is already
// right.
void SetFittingViewNumber(host::ObjectId fitting)
{
    ProgBendValues values;
    host::StringList link;
    if (GetProgPartsValues(fitting, values) != 0 ||
        hostutil::ReadXDataStrings(fitting, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    const std::wstring numbered = WithViewNumber(link[0], values.vsNo);
    if (numbered == link[0])
        return;
    link[0] = numbered;
    (void)hostutil::WriteXDataStrings(fitting, kxcomn::kLinkApp, link);
}

// The caller fills d1 and d2 in values beforehand; r2, a2 and vsNo are set here, for pipe only.
// Once the block exists the fitting is returned even if a later record write or redraw fails.
std::optional<BendFittingResult> MakeBendFitting(int routeKind,
                                                 const std::array<host::Point3d, 2>& legA,
                                                 const std::array<host::Point3d, 2>& legB,
                                                 const host::Point3d& corner, double radius,
                                                 ProgBendValues& values,
                                                 std::optional<double> oldRotationDeg,
                                                 int regenerateFlag)
{
    const bool pipe = routeKind == kFittingPipeKind;
    // The points of a leg may come in either order; the distance to the corner decides which is
    // far and which is near.
    const bool aFirstFar = legA[0].DistanceTo(corner) >= legA[1].DistanceTo(corner);
    host::Point3d farA = aFirstFar ? legA[0] : legA[1];
    host::Point3d nearA = aFirstFar ? legA[1] : legA[0];
    const bool bFirstNear = legB[0].DistanceTo(corner) <= legB[1].DistanceTo(corner);
    host::Point3d nearB = bFirstNear ? legB[0] : legB[1];
    host::Point3d farB = bFirstNear ? legB[1] : legB[0];
    // A pipe bend is built along leg A and turned into place, as its record's turn code expects.
    const double bendRotation = pipe ? FittingDirectionDeg(farA, corner) : 0.0;
    // Turning everything back by leg A's direction lays leg A along direction 0. With farA (0,0)
    // and corner (0,10) the direction is 90, and farA moves to (-10,10). The corner is the pivot
    // and stays put.
    if (pipe) {
        for (host::Point3d* p : {&farA, &nearA, &nearB, &farB})
            *p = TurnedAbout(corner, *p, -bendRotation);
    }
    // The midpoint between the far ends lies on the inside of the bend.
    const kxcomn::esg::Point side{(farA.x + farB.x) * 0.5, (farA.y + farB.y) * 0.5};
    const kxcomn::esg::Line lineA{{farA.x, farA.y}, {nearA.x, nearA.y}};
    const kxcomn::esg::Line lineB{{nearB.x, nearB.y}, {farB.x, farB.y}};
    // Goes in as the wanted radius and comes out as the one that fits, so everything below uses
    // fitted and not radius.
    double fitted = radius;
    kxcomn::esg::Arcs fillet{};
    kxcomn::esg::Line trimmedA{};
    kxcomn::esg::Line trimmedB{};
    if (FitWiringBendArc(side, lineA, lineB, fitted, fillet, trimmedA, trimmedB) != 0 ||
        fitted <= 0)
        return std::nullopt;
    // The fillet's angles are in degrees, the arc takes radians.
    const double toRadians = std::numbers::pi / 180.0;
    host::Arc arc({fillet.center.x, fillet.center.y, 0}, host::Vector3d::kZAxis, fitted,
                  fillet.startAngle * toRadians, fillet.endAngle * toRadians);
    arc.SetDatabaseDefaults();
    host::ObjectId made;
    if (RuleComn_createArcBlock(&arc, corner, &made) != 0 || made.IsNull())
        return std::nullopt;
    if (pipe) {
        values.r2 = fitted;
        // Bringing the sweep into the circle covers arcs that cross 0: from 350 to 80 is -270,
        // which becomes 90. The trip through text makes a2 the same number that the record will
        // hold.
        values.a2 = host::WtoF(
            RealText(FittingCircleDeg(ThreeDecimals(fillet.endAngle - fillet.startAngle))));
        // The side the bend turns to: leg B's direction in the frame of the old rotation (leg
        // A's direction when the bend had none).
        const double legBDirection = FittingDirectionDeg(corner, farB) + bendRotation;
        // farB was turned back above, so bendRotation is added to regain its direction in the
        // drawing. With leg A at 90, no old rotation and leg B leaving at 180, this gives 180 - 90
        // = 90, code 2; leaving at 0 gives 270, code 1.
        values.vsNo = ProgBendTurnCode(legBDirection, oldRotationDeg.value_or(bendRotation));
        // Written directly because WriteProgPartsRecord refuses a block that has no record yet.
        // UpdateProgPartsValues needs this one to exist, and runs after the redraw so that the
        // record ends up with the option's decimals.
        const host::ObjectId definition = DefinitionOf(made);
        (void)hostutil::WriteXDataStrings(definition, kProgPartsApp, ProgPartsElements(values));
        if (regenerateFlag > 0)
            (void)RegenerateProgBend(made, values, regenerateFlag);
        (void)UpdateProgPartsValues(made, values);
        // Undoes the turn made before the fit; without it the bend would lie along direction 0
        // instead of along leg A.
        SetBlockRotationById(made, bendRotation);
    }
    return BendFittingResult{made, fitted};
}

}  // namespace tarvo::equipment
