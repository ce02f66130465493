// Finding a sheet's page frames.
#include "host/editor/page_frames.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace host {

std::vector<Extents2d> PageFrames(const Database& db, std::wstring_view layer)
{
    std::vector<Extents2d> frames;
    auto space = OpenForRead<BlockRecord>(db.ModelSpaceId());
    if (!space)
        return frames;
    // The ids are copied so that the block record can be closed before its entities are opened.
    const ObjectIdList ids = space->EntityIds();
    space.Close();
    for (const ObjectId& id : ids) {
        auto frame = OpenForRead<Polyline>(id);
        if (!frame || !frame->Closed() || !EqualCaseless(frame->Layer(), layer))
            continue;
        // The height above the plane is dropped; a polyline without valid extents gives no page.
        if (auto box = frame->GeomExtents(); box && box->IsValid())
            frames.emplace_back(Point2d(box->Min().x, box->Min().y),
                                Point2d(box->Max().x, box->Max().y));
    }
    // Tops within a thousandth of a page's height of each other are one row.
    std::stable_sort(frames.begin(), frames.end(), [](const Extents2d& a, const Extents2d& b) {
        // The taller page sets the tolerance: for pages 297 high it is 0.297, so tops at 1000 and
        // 1000.2 share a row and sort by left edge, while 1000 and 1000.5 are two rows. Frames
        // that compare equal keep their entity order.
        const double height = std::max(a.Max().y - a.Min().y, b.Max().y - b.Min().y);
        if (std::fabs(a.Max().y - b.Max().y) > height * 1e-3)
            return a.Max().y > b.Max().y;
        return a.Min().x < b.Min().x;
    });
    return frames;
}

}  // namespace host
