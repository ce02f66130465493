// The single-part height change of a flexible-duct route and its offset writers.
#include "tarvo/flexduct/rework/flex_part_height.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/height_change_run.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/rework/flex_piece_texts.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Gives one part a new S401 and carries the change into the fittings joined to it and the pieces
// around them. KDuctCore_ChangePartHeight writes the part first; KDuctCore_AdaptNeighbourFittings
// then goes port by port, collecting the fitting's pieces, adapting the fitting by its symbol code
// and refitting the pieces. The KX_DUCTPARA items are read once for each fitting and passed by
// reference to the offset writers, so a later write keeps the earlier ones. The offsets are
// differences of levels, cut to whole numbers.
constexpr int kPartRouteKind = 2;
constexpr int kPartPieceClass = 1;
constexpr int kPartSymbolClass = 2;
constexpr int kPartChanged3D = 2;
// A port within this distance of the joint counts as the joint itself and gets no offset.
constexpr double kJointReach = 0.5;
constexpr double kPartHalfTurn = 180.0;

std::vector<Point3d> PortsOfPart(ObjectId part)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

ObjectIdList PartHeightMetAt(const ObjectIdList& candidates, ObjectId part, const Point3d& point,
                   int partClass)
{
    ObjectIdList met;
    (void)RootComn_GetConnectBlock7(candidates, part, point, met, nullptr, partClass,
                                    kPartRouteKind);
    // Null ids are dropped here, so the callers may take front() of a non-empty result without
    // testing it.
    met.erase(std::remove(met.begin(), met.end(), ObjectId()), met.end());
    return met;
}

ObjectId PartHeightFirstMet(const ObjectIdList& candidates, ObjectId part, const Point3d& point)
{
    // Asks for straight pieces only; a null id means that none was met, and the callers test for
    // it.
    const ObjectIdList met = PartHeightMetAt(candidates, part, point, kPartPieceClass);
    return met.empty() ? ObjectId() : met.front();
}

int PartHeightWholeAttr(ObjectId part, const wchar_t* id)
{
    return host::WtoI(tarvo::duct::rework::AttrText(part, id));
}

// The centre level of a piece: half its section height above its S401.
double PieceCentreLevel(ObjectId piece, double level)
{
    return PartHeightWholeAttr(piece, L"S122") / 2.0 + level;
}

// A direction in whole degrees, rounded half up, in [0, 360).
double PartHeightWholeDirection(double degrees)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(degrees));
}

double PartHeightDirectionTo(const Point3d& from, const Point3d& to)
{
    // Whole degrees let the callers compare directions with ==: 89.7 and 90.2 both become 90.
    return PartHeightWholeDirection(host::RadToDeg(host::AngleOf(from, to)));
}

int PartHeightParaWhole(const host::StringList& items, const wchar_t* key)
{
    std::wstring value;
    // A missing item reads as 0, so the callers cannot tell it from an item that holds 0.
    return KDuctCore_GetParaValue(items, key, value) == 0 ? host::WtoI(value) : 0;
}

std::wstring PartHeightParaText(const host::StringList& items, const wchar_t* key)
{
    std::wstring value;
    (void)KDuctCore_GetParaValue(items, key, value);
    return value;
}

void WriteZOffsetItem(ObjectId fitting, host::StringList& items, const wchar_t* key, double value)
{
    // The cut is toward zero: -12.5 becomes -12. When the list lacks the key it stays as it was,
    // and the write below stores it unchanged.
    const int whole = static_cast<int>(std::trunc(value));
    (void)KDuctCore_SetParaValue(items, key, host::Format(L"%d", whole));
    (void)hostutil::WriteXDataStrings(fitting, tarvo::duct::kDuctParaRecordApp, items);
}

// The fitting's S401 := height when it differs; the record is written back in any case.
void TakeChangedHeight(ObjectId fitting, int height)
{
    auto record = hostutil::XDataStrings(fitting, kxcomn::kAttributeApp);
    if (!record)
        return;
    host::StringList list = *record;
    // The levels are compared as whole numbers, so a text that already reads as the same number
    // keeps its spelling.
    if (PartHeightWholeAttr(fitting, L"S401") != height) {
        CAttributeData data;
        (void)data.SetAtAtt(&list, L"S401", host::Format(L"%d", height));
    }
    (void)hostutil::WriteXDataStrings(fitting, kxcomn::kAttributeApp, list);
}

bool PartHeightGeneratorIs(const host::StringList& items, const wchar_t* code)
{
    return host::EqualCaseless(PartHeightParaText(items, L"複線PG:"), code);
}

}  // namespace

int KDuctCore_ChangePartHeight(double newHeight, host::ObjectIdList picked,
                               std::vector<host::Point3d> /*points*/,
                               host::ObjectIdList& routeList, host::ObjectIdList& otherList)
{
    if (picked.empty())
        return tarvo::duct::kNothingDone;
    const ObjectId part = picked.front();
    const std::wstring heightText = tarvo::duct::RouteHeightText(newHeight);
    // The old text has to be read before the record below overwrites S401.
    const std::wstring oldText = tarvo::duct::rework::AttrText(part, L"S401");
    const int width = PartHeightWholeAttr(part, L"S121");
    const int sectionHeight = PartHeightWholeAttr(part, L"S122");
    // Stored before the fittings are adapted: the later refit passes no height and takes S401 from
    // each piece's record, and this part can be among those pieces.
    if (auto record = hostutil::XDataStrings(part, kxcomn::kAttributeApp)) {
        host::StringList list = *record;
        CAttributeData data;
        (void)data.SetAtAtt(&list, L"S401", heightText);
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, list);
    }
    KDuctCore_AdaptNeighbourFittings(part, routeList, otherList, oldText, heightText, width,
                                     sectionHeight);
    // The 3D calls come last, once the attributes, the offsets and the refitted pieces are
    // written.
    KxceComn_Draw3D(part, kPartChanged3D, 1);
    // Copies are handed over, so the caller's lists stay as they are whatever the call does with
    // its own.
    ObjectIdList routeCopy = routeList;
    ObjectIdList otherCopy = otherList;
    KxceComn_Draw3DList(routeCopy, kPartChanged3D, 1);
    KxceComn_Draw3DList(otherCopy, kPartChanged3D, 1);
    return 0;
}

void KDuctCore_AdaptNeighbourFittings(host::ObjectId part, const host::ObjectIdList& routeList,
                                      const host::ObjectIdList& otherList,
                                      const std::wstring& oldHeight,
                                      const std::wstring& newHeight, double width,
                                      double sectionHeight)
{
    // The ports are read once, before the first pass. A refit inside the loop may redraw this very
    // part, and the loop still goes by the earlier points.
    for (const Point3d& point : PortsOfPart(part)) {
        const ObjectIdList fittings = PartHeightMetAt(routeList, part, point, kPartSymbolClass);
        if (fittings.empty())
            continue;
        const ObjectId fitting = fittings.front();
        ObjectIdList pieces;
        KDuctCore_CollectFittingPieces(fitting, routeList, otherList, pieces);
        KDuctCore_AdaptFittingToHeight(part, fitting, point, routeList, otherList, oldHeight,
                                       newHeight, width, sectionHeight);
        KDuctCore_RefitConnectedPieces(pieces, fitting);
    }
}

void KDuctCore_CollectFittingPieces(host::ObjectId fitting, const host::ObjectIdList& routeList,
                                    const host::ObjectIdList& otherList, host::ObjectIdList& out)
{
    for (const Point3d& point : PortsOfPart(fitting)) {
        ObjectIdList met = PartHeightMetAt(routeList, fitting, point, kPartPieceClass);
        // The choice between the lists is made for each port, so one fitting can give route pieces
        // at one port and other pieces at the next.
        if (met.empty())
            met = PartHeightMetAt(otherList, fitting, point, kPartPieceClass);
        // A piece that touches two ports is entered once and so refitted once; ids already in out
        // count as well.
        for (const ObjectId id : met)
            if (std::find(out.begin(), out.end(), id) == out.end())
                out.push_back(id);
    }
}

void KDuctCore_AdaptFittingToHeight(host::ObjectId part, host::ObjectId fitting,
                                    const host::Point3d& joint, host::ObjectIdList routeList,
                                    host::ObjectIdList otherList,
                                    const std::wstring& /*oldHeight*/,
                                    const std::wstring& newHeight, double /*width*/,
                                    double sectionHeight)
{
    auto para = hostutil::XDataStrings(fitting, tarvo::duct::kDuctParaRecordApp);
    host::StringList items = para ? *para : host::StringList{};
    const double angle = host::WtoF(PartHeightParaText(items, L"複線角度:"));
    const Point3d origin = RuleComn_getInsertPos(fitting);
    const std::vector<Point3d> points = PortsOfPart(fitting);
    const int code = GetPartSymbolCode(fitting);
    // The part's direction is made whole so that it can be compared with the fitting's angle. With
    // the part at 90, against is 270; a fitting angle of 90 or 270 is in line, 0 is not.
    const double along = PartHeightWholeDirection(KDuctCore_GetRouteAngle(part));
    const double against = KXComn_AngleAptitude(along + kPartHalfTurn);
    const bool inLine = angle == along || angle == against;
    const int height = host::WtoI(newHeight);
    // Halving in floating point keeps the half of an odd section height: 251 at level 2500 gives
    // 2625.5. The cut comes only when an offset is formed.
    const double centre = static_cast<int>(sectionHeight) / 2.0 + height;

    switch (code) {
    case 3:
        // In line, the corner takes the new level itself and the far piece is measured from the
        // centre (mode 0). Otherwise it keeps its S401 and the difference is taken the other way
        // round (mode 1).
        if (inLine)
            TakeChangedHeight(fitting, height);
        KDuctCore_SetFittingZOffset(inLine ? 0 : 1, points, joint, otherList, fitting, centre,
                                    items);
        break;
    case 4: {
        if (!PartHeightGeneratorIs(items, L"LJD140"))
            break;
        const double back = KXComn_AngleAptitude(angle + kPartHalfTurn);
        const int vsNo = PartHeightParaWhole(items, L"VsNo:");
        // Type 2 is a part that is not in line with the tee. In line, the joint's side decides:
        // with angle 0 the back direction is 180, so a joint at 180 from the origin gives type 0
        // and one at 0 gives type 1. Only type 0 moves the tee's own level.
        int type = 2;
        if (inLine) {
            type = PartHeightDirectionTo(origin, joint) != back ? 1 : 0;
            if (type == 0)
                TakeChangedHeight(fitting, height);
        }
        KDuctCore_SetTeeZOffsets(type, vsNo, points, origin, routeList, otherList, fitting,
                                 height, items, angle, back);
        break;
    }
    case 14:
    case 19:
    case 20: {
        // The size test guards the two indexed ports below.
        if (!PartHeightGeneratorIs(items, L"LJD110") || points.size() < 2)
            break;
        // Equal distances count as the first port.
        const bool nearFirst = joint.DistanceTo(points[0]) <= joint.DistanceTo(points[1]);
        if (nearFirst)
            TakeChangedHeight(fitting, height);
        // The joint at the first port goes with the level just taken and mode 0, the joint at the
        // second with an unchanged S401 and mode 1.
        KDuctCore_SetFittingZOffset(nearFirst ? 0 : 1, points, joint, otherList, fitting, centre,
                                    items);
        break;
    }
    case 21: {
        if (!PartHeightGeneratorIs(items, L"LJD141") || points.size() < 3)
            break;
        const double d1 = joint.DistanceTo(points[0]);
        const double d2 = joint.DistanceTo(points[1]);
        const double d3 = joint.DistanceTo(points[2]);
        // Only a joint nearest to the second port leads to an offset, and a tie counts for that
        // port: distances 10, 0, 10 pass, 0, 10, 10 do not. S401 is not touched in this case.
        if (d1 >= d2 && d2 <= d3)
            KDuctCore_SetOffsetFromH1(1, fitting, centre, items);
        break;
    }
    default:
        break;
    }
}

void KDuctCore_SetFittingZOffset(int mode, const std::vector<host::Point3d>& points,
                                 const host::Point3d& joint, host::ObjectIdList pieces,
                                 host::ObjectId fitting, double centre, host::StringList& items)
{
    const bool negated = PartHeightParaWhole(items, L"VsNo:") == 2;
    // Each port with a piece writes the same "Z2:" item, so when several are met the last one's
    // offset remains.
    for (const Point3d& point : points) {
        if (point.DistanceTo(joint) <= kJointReach)
            continue;
        const ObjectId piece = PartHeightFirstMet(pieces, fitting, point);
        if (piece.IsNull())
            continue;
        // With centre 2625 and a piece of S122 200 at S401 2300, level is 2400: mode 1 gives 225,
        // mode 0 gives -225, and "VsNo:" 2 turns either sign.
        const double level = PieceCentreLevel(piece, PartHeightWholeAttr(piece, L"S401"));
        double x = mode == 1 ? centre - level : level - centre;
        x = std::trunc(x);
        WriteZOffsetItem(fitting, items, L"Z2:", negated ? -x : x);
    }
}

void KDuctCore_SetTeeZOffsets(int type, int vsNo, const std::vector<host::Point3d>& points,
                              const host::Point3d& origin, host::ObjectIdList routeList,
                              host::ObjectIdList otherList, host::ObjectId fitting,
                              double newHeight, host::StringList& items, double angle,
                              double backAngle)
{
    struct Met {
        ObjectId piece;
        bool inRoute = false;
        double direction = 0.0;
    };
    // All ports are gathered first, because the reference level must be known before an offset can
    // be formed, and the back port may come anywhere in points.
    std::vector<Met> met;
    for (const Point3d& point : points) {
        Met entry;
        entry.direction = PartHeightDirectionTo(origin, point);
        entry.piece = PartHeightFirstMet(routeList, fitting, point);
        entry.inRoute = !entry.piece.IsNull();
        // The other list is asked only when the route list has no piece here; inRoute keeps which
        // one answered, since that decides the level used below.
        if (!entry.inRoute)
            entry.piece = PartHeightFirstMet(otherList, fitting, point);
        met.push_back(entry);
    }
    // Without a piece in the back direction the tee's own level is the reference.
    double reference = PartHeightWholeAttr(fitting, L"S401");
    // The search stops at the first piece in the back direction. For type 0 the new height is used
    // for it, not the stored S401.
    for (const Met& entry : met) {
        if (entry.direction == backAngle && !entry.piece.IsNull()) {
            reference = PieceCentreLevel(entry.piece, type == 0 ? newHeight
                                                                : PartHeightWholeAttr(entry.piece, L"S401"));
            break;
        }
    }
    for (const Met& entry : met) {
        if (entry.piece.IsNull() || entry.direction == backAngle)
            continue;
        // Route pieces are reckoned at the new height even while their own records still hold the
        // old one.
        const double level = entry.inRoute ? newHeight : PartHeightWholeAttr(entry.piece, L"S401");
        // For type 0 at newHeight 2500, a back piece of S122 200 makes the reference 2600. Another
        // piece from the other list, S122 300 at S401 2400, has its centre at 2550, so the offset
        // is -50, or 50 when vsNo is not 1.
        double offset = std::trunc(PieceCentreLevel(entry.piece, level) - reference);
        if (vsNo != 1)
            offset = -offset;
        WriteZOffsetItem(fitting, items, entry.direction == angle ? L"Z3:" : L"Z2:", offset);
    }
}

void KDuctCore_SetOffsetFromH1(int flag, host::ObjectId fitting, double centre,
                               host::StringList& items)
{
    const int level = PartHeightWholeAttr(fitting, L"S401");
    const int h1 = PartHeightParaWhole(items, L"H1:");
    // H1 300 at S401 2400 gives 2550; against a centre of 2625 with flag set, x is 75, or -75 when
    // "VsNo:" is 2. A missing "H1:" reads as 0, which leaves the bare level.
    const double own = h1 / 2.0 + level;
    double x = std::trunc(flag != 0 ? centre - own : own - centre);
    if (PartHeightParaWhole(items, L"VsNo:") == 2)
        x = -x;
    WriteZOffsetItem(fitting, items, L"Z2:", x);
}
