// Selection of the plan objects in a section band.
#include "tarvo/routeedit/section/section_band.h"

#include "hostutil/commands.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/records/selection_data.h"

#include "host/base/numbers.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace {

// Picks the plan objects lying in the band that a section line sweeps across the drawing, and
// narrows or fills a selection set with them. The angle in the mark record decides the way: the
// four right angles use a filtered box selection, other angles go through the program's selection
// data and compare extents turned onto the line. Either way the hits land in a temporary set,
// whose members are read out before it is freed. The caller's set is then filled when its name is
// null, or else cut down to what the band also holds.
struct WholeBox {
    std::int64_t x0, y0, x1, y1;
};

// Truncation goes toward zero and drops less than 1, so the extra 1 on each side makes the result
// enclose the real rectangle: 10.7 to 20.2 becomes 9 to 21, and -0.5 as a low side becomes -1. The
// 64-bit members are needed because the band's low y of -2147483648 is widened to -2147483649,
// which a 32-bit integer cannot hold.
WholeBox WidenedWholeBox(double x0, double y0, double x1, double y1)
{
    return {static_cast<std::int64_t>(std::trunc(x0)) - 1,
            static_cast<std::int64_t>(std::trunc(y0)) - 1,
            static_cast<std::int64_t>(std::trunc(x1)) + 1,
            static_cast<std::int64_t>(std::trunc(y1)) + 1};
}

bool Overlap(const WholeBox& a, const WholeBox& b)
{
    // Touching edges count as overlap.
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The live, visible object the selection entry names.
host::ObjectId ShownObject(const host::Database& db, const std::wstring& handle)
{
    const host::ObjectId id = tarvo::IdOfHandleText(db, handle);
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && entity->IsVisible() ? id : host::ObjectId();
}

// The entry's extents turned by the band's turn (none: the stored extents).
std::optional<host::Extents3d> BandExtents(const host::Database& db, const SSGetParam& entry,
                                          const std::optional<host::Matrix3d>& turn)
{
    host::Extents3d box;
    // Stored extents are taken without opening the object, so its visibility is not tested here;
    // the caller does that through ShownObject before adding.
    if (!turn) {
        box.AddPoint(entry.extents[0]);
        box.AddPoint(entry.extents[1]);
        return box;
    }
    auto entity = host::OpenForRead<host::Entity>(tarvo::IdOfHandleText(db, entry.handle));
    if (!entity || !entity->IsVisible())
        return std::nullopt;
    auto turned = host::GeomExtentsBestFit(*entity, *turn);
    if (!turned)
        return std::nullopt;
    return *turned;
}

// The selection registry answers Normal (some calls Ok) when it did what was asked.
bool SelectionDone(host::Status status)
{
    return status == host::Status::Normal || status == host::Status::Ok;
}

// The members of a set, which stays registered.
host::ObjectIdList MembersOf(host::SelectionSetName set)
{
    host::ObjectIdList ids;
    std::int32_t length = 0;
    // A null name or a failed length query reads as an empty set, which callers treat like a band
    // without hits.
    if (set == host::SelectionSetName{} || !SelectionDone(host::SelectionLength(set, length)))
        return ids;
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (SelectionDone(host::SelectionMember(set, i, id)))
            ids.push_back(id);
    }
    return ids;
}

}  // namespace

int SelectInObliqueBand(const host::Point3d& p1, const host::Point3d& p2,
                        host::SelectionSetName& set)
{
    const RaDUVezData* data = tarvo::CurrentSelectionData();
    host::Database* db = host::WorkingDatabase();
    if (data == nullptr || data->params.empty() || db == nullptr)
        return kBandNothing;
    const double angle = host::AngleOf(p1, p2);
    std::optional<host::Matrix3d> turn;
    host::Point3d a = p1, b = p2;
    // The angle is cut to whole degrees, so a line at 0.6 degrees counts as level and the stored
    // extents serve unturned.
    if (static_cast<int>(host::RadToDeg(angle)) != 0) {
        // Turning by minus the angle lays the line along x, so the band becomes a plain x
        // interval. A line from (0,0) to (10,10) turns to about (0,0) to (14.14,0), and its band
        // reaches up to x = 15.
        turn = host::Matrix3d::Rotation(-angle, host::Vector3d(0, 0, 1), host::Point3d());
        a = *turn * a;
        b = *turn * b;
    }
    const WholeBox band =
        WidenedWholeBox(std::min(a.x, b.x), -2147483648.0, std::max(a.x, b.x), 2147483646.0);
    bool any = false;
    for (const SSGetParam& entry : data->params) {
        const std::optional<host::Extents3d> box = BandExtents(*db, entry, turn);
        if (!box)
            continue;
        const WholeBox object = WidenedWholeBox(box->Min().x, box->Min().y,
                                                box->Max().x, box->Max().y);
        if (!Overlap(band, object))
            continue;
        // The cheap rectangle test comes first, so that on the unturned path only overlapping
        // entries have their object opened.
        const host::ObjectId id = ShownObject(*db, entry.handle);
        if (!id.IsNull() && SelectionDone(host::SelectionAdd(id, set)))
            any = true;
    }
    return any ? kBandSelected : kBandNothing;
}

int SelectInSectionBand(host::SelectionSetName& set, const std::vector<host::Point3d>& line,
                        const host::StringList& record)
{
    host::Database* db = host::WorkingDatabase();
    if (line.size() < 2 || record.empty() || db == nullptr)
        return -2;
    const double angle = host::WtoF(record[0]);
    host::SelectionSetName band{};
    // The comparison is exact: 90.5 or 360 takes the oblique way, which works out its own angle
    // from the two points and does not use the record's.
    if (angle == 0.0 || angle == 90.0 || angle == 180.0 || angle == 270.0) {
        const auto extents = host::ModelSpaceExtents(*db);
        if (!extents)
            return -2;
        host::Point3d low = line[0], high = line[1];
        // The line keeps its own x range and the drawing gives the y range, or the reverse. A
        // level line from x 0 to 200 in a drawing with y from 0 to 80 selects the box (0,-100) to
        // (200,180).
        if (angle == 0.0 || angle == 180.0) {
            low.y = extents->Min().y - 100;
            high.y = extents->Max().y + 100;
        } else {
            low.x = extents->Min().x - 100;
            high.x = extents->Max().x + 100;
        }
        static const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
        const double corner1[3] = {low.x, low.y, low.z};
        const double corner2[3] = {high.x, high.y, high.z};
        // Nothing in the band is an empty answer; only a refused selection fails.
        const int status = ApiComn_acedSSGet(L"_B", corner1, corner2, &filter, &band, 0);
        if (status == static_cast<int>(host::Status::Cancel))
            return -2;
    } else {
        (void)SelectInObliqueBand(line[0], line[1], band);
    }
    // The ids must be copied out before the set is freed, as its name is of no use afterwards.
    const host::ObjectIdList now = MembersOf(band);
    if (band != host::SelectionSetName{})
        (void)host::SelectionFree(band);
    if (set == host::SelectionSetName{}) {
        for (host::ObjectId id : now)
            (void)host::SelectionAdd(id, set);
        return 0;
    }
    // Only removal happens here: a set of A, B, C with a band of B, D ends as B, and D is not
    // added. MembersOf returns a separate list, so removing from the set does not disturb the
    // loop.
    const std::unordered_set<host::ObjectId> inBand(now.begin(), now.end());
    for (host::ObjectId id : MembersOf(set))
        if (!inBand.contains(id))
            (void)host::SelectionRemove(id, set);
    return 0;
}
