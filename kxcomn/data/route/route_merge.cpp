// Merging a route line into a new one between new ends (RuleComn_rootMerge) and the record
// carry-over it shares with the route replacement.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/replace_reactors.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/result.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>
#include <optional>

namespace kxcomn::route {

bool CopyAllXData(host::ObjectId from, host::ObjectId to)
{
    host::CodedList data;
    {
        auto source = host::OpenForRead<host::DbObject>(from, OpensErased());
        if (!source)
            return false;
        data = source->XData();
    }
    if (data.empty())
        return true;
    auto target = host::OpenForWrite<host::DbObject>(to);
    if (!target)
        return false;
    target->DisableUndoRecording(true);
    const bool written = target->SetXData(data) == host::Status::Ok;
    target->DisableUndoRecording(false);
    return written;
}

void WriteMeasuredLength(host::ObjectId line, const host::StringList& record, double length)
{
    if (record.empty())
        return;
    host::StringList changed = record;
    CAttributeData attributes;
    attributes.SetAtAtt(&changed, kLengthId, Digits15(length));
    (void)hostutil::WriteXDataStrings(line, kxcomn::kAttributeApp, changed);
}

}  // namespace kxcomn::route

namespace {

using namespace kxcomn::route;

// The measure point of a new end at x: the nearest connection point of attached equipment, the
// insertion position of another attached part, or x itself.
host::Point3d MeasurePointAt(host::Point3d x, host::ObjectId oldLine, int kind)
{
    const host::ObjectIdList attached = PartsTouchingAt(x, oldLine, 0, kind);
    if (attached.empty())
        return x;
    const std::wstring name = PartNameOf(attached.front());
    if (name.starts_with(L"KK")) {
        const auto nearest = NearestConnectPoint(attached.front(), x);
        return nearest ? nearest->point : x;
    }
    if (!name.starts_with(L"RT"))
        return InsertionPoint(attached.front()).value_or(host::Point3d());
    return x;
}

}  // namespace

host::ObjectId RuleComn_rootMerge(RouteLineMaker maker, host::ObjectId oldLine, host::Point3d a,
                                  host::Point3d b, int type, int kind) noexcept
{
    if (maker == nullptr)
        return {};
    return host::Guarded(host::ObjectId(), [&] {
        const ReactorSnapshot reactors;
        const std::optional<LineEnds> ends = RouteLineEnds(oldLine);
        if (!ends)
            return host::ObjectId();
        const host::Point3d& s = ends->start;
        const host::Point3d& e = ends->end;
        host::Point3d start = a, end = b;
        if (type == 2) {
            const host::ObjectIdList atStart = PartsTouchingAt(s, oldLine, 0, kind);
            const host::ObjectIdList atEnd = PartsTouchingAt(e, oldLine, 0, kind);
            start = atStart.empty() && !atEnd.empty() ? e : s;
        } else if (type == 1) {
            start = e.DistanceTo(a) <= 0.5 ? s : e;
        }
        const host::Point3d measureStart = MeasurePointAt(start, oldLine, kind);
        const host::Point3d measureEnd = MeasurePointAt(end, oldLine, kind);

        host::ObjectId result;
        double length = 0;
        auto line = std::make_unique<host::Line>(start, end);
        maker(oldLine, line.get(), measureStart, measureEnd, &result, &length);
        // A maker that put the line into the drawing gave it to the drawing.
        if (!line->Id().IsNull())
            line.release();
        if (result.IsNull()) {
            reactors.Kept(oldLine);
            return host::ObjectId();
        }
        CopyAllXData(oldLine, result);
        const host::ObjectId group = RouteGroupOf(oldLine, kind);
        if (!group.IsNull()) {
            AddToGroup(group, result);
        }
        EraseRoutePart(oldLine);
        if (const auto record = hostutil::XDataStrings(result, kxcomn::kAttributeApp))
            WriteMeasuredLength(result, *record, length);
        reactors.Terminated(oldLine, {result});
        return result;
    });
}
