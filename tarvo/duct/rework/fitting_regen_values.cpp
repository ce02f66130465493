// Readers and writers shared by the fitting regenerations.
#include "tarvo/duct/rework/fitting_regen_values.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/format.h"

#include <cwchar>

namespace tarvo::duct::rework {
namespace {

// FirstPieceAt and FirstFittingAt both end here and differ only in the part class they pass. The
// search's return value is dropped and the list itself is the test: a null id means it stayed
// empty, and with several matches the first in the search's order is taken.
host::ObjectId FirstAt(const host::ObjectIdList& candidates, host::ObjectId part,
                       const host::Point3d& point, int partClass)
{
    host::ObjectIdList found;
    int count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, point, found, &count, partClass, kDuctRouteKind);
    return found.empty() ? host::ObjectId() : found.front();
}

}  // namespace


double ReadLevelNumber(const std::wstring& text)
{
    // With 0 decimals set, "2500.75" reads as 2500; with any other setting it reads as 2500.75.
    // Text that does not start with a number gives 0 either way.
    if (RealPrecision() != 0)
        return std::wcstod(text.c_str(), nullptr);
    return static_cast<double>(std::wcstol(text.c_str(), nullptr, 10));
}

std::wstring LevelText(double value)
{
    const int decimals = RealPrecision();
    if (decimals != 0)
        return KxComn_RealFormat(value, decimals, 1);
    // The cast cuts toward zero and does not round: 2499.9 is written as "2499" and -0.5 as "0".
    return WholeText(static_cast<int>(value));
}

int SizeNumber(const std::wstring& text)
{
    // Reading stops at the first character that cannot belong to a whole number, so "300x200"
    // gives 300. Empty text gives 0, which a caller cannot tell from a stored size of 0.
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

std::wstring WholeText(int value)
{
    return host::Format(L"%d", value);
}

std::wstring ParaText(const host::StringList& list, const std::wstring& key)
{
    std::wstring value;
    (void)DuctCore_FindParaValue(list, key, value);
    return value;
}

double ParaNumber(const host::StringList& list, const std::wstring& key)
{
    // A missing item arrives as empty text and so counts as 0.0.
    return std::wcstod(ParaText(list, key).c_str(), nullptr);
}

std::wstring AttrText(host::ObjectId id, const std::wstring& attributeId)
{
    return CAttributeData().GetValueAttID(id, attributeId);
}

host::ObjectId FirstPieceAt(const host::ObjectIdList& candidates, host::ObjectId part,
                            const host::Point3d& point)
{
    return FirstAt(candidates, part, point, kStraightPieceClass);
}

host::ObjectId FirstFittingAt(const host::ObjectIdList& candidates, host::ObjectId part,
                              const host::Point3d& point)
{
    return FirstAt(candidates, part, point, kFittingClass);
}

host::ObjectId GroupPieceAt(host::ObjectId piece, host::ObjectId part, const host::Point3d& point)
{
    // The search covers the piece's whole route group instead of a candidate list, so the piece
    // found may lie at a different leg of part than the one passed in.
    const host::ObjectId group = RootComn_GetRootGroups2(piece, kDuctRouteKind);
    host::ObjectIdList found;
    int count = 0;
    (void)RootComn_GetConnectBlock5(group, part, point, found, &count, kStraightPieceClass,
                                    kDuctRouteKind);
    return found.empty() ? host::ObjectId() : found.front();
}

double PieceCentre(host::ObjectId piece)
{
    // S401 2500 with S122 325 gives 2662.5: the height is read as a whole number, but its half
    // keeps the fraction.
    return ReadLevelNumber(AttrText(piece, L"S401")) + SizeNumber(AttrText(piece, L"S122")) * 0.5;
}

double DirectionTo(const host::Point3d& from, const host::Point3d& to)
{
    // The order of the two points matters: swapped, the direction would turn by 180 degrees and
    // Tee would take one end of its run for the other.
    return NormalAngle(RootComn_Get2PointAngle(to, from));
}

void ReadFittingAtPiece(FittingAtPiece& what, host::ObjectId piece, host::ObjectId fitting,
                        const host::Point3d& point, const host::ObjectIdList& listA,
                        const host::ObjectIdList& listB)
{
    what.piece = piece;
    what.fitting = fitting;
    what.point = point;
    // Only the addresses of the lists are kept, so both must outlive what.
    what.listA = &listA;
    what.listB = &listB;
    // A fitting without this record gets an empty list instead of a failure; StraightPart tests
    // for that.
    what.attr = hostutil::XDataStrings(fitting, kxcomn::kAttributeApp).value_or(host::StringList());
    (void)ReadDuctParaRecord(fitting, what.para);
    what.shape = ParaText(what.para, L"複線PG:");
    what.view = SizeNumber(ParaText(what.para, L"VsNo:"));
    what.scale = ParaNumber(what.para, L"単線倍率:");
    what.angle = NormalAngle(ParaNumber(what.para, L"複線角度:"));
    what.level = ReadLevelNumber(AttrText(fitting, L"S401"));
    (void)RootComn_GetOriginPoint(fitting, what.origin);
    what.points = tarvo::ConnectPointsOf(fitting);
    // Along() compares these angles with ==, so all three must pass through NormalAngle first. A
    // piece angle of 270 gives 450 for the reverse, which is brought back to 90.
    what.pieceAngle = NormalAngle(DuctCore_GetRouteAngle(piece));
    what.pieceOpposite = NormalAngle(what.pieceAngle + 180.0);
}

double NormalAngle(double angleDeg)
{
    // Rounding has to come first: 359.9996 becomes 360 and is then brought to 0. In the other
    // order it would already be in range, be rounded up to 360 and no longer equal an angle of 0.
    return KXComn_AngleAptitude(DuctCore_Round3(angleDeg));
}

}  // namespace tarvo::duct::rework
