#include "AddIn/KxKXCAL/toolbox/drawing_queries.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <algorithm>

double CalComn_GetPolylineArea(host::ObjectId id)
{
    auto polyline = host::OpenForRead<host::Polyline>(id);
    if (!polyline)
        return 0.0;
    return polyline->Area().ValueOr(0.0);
}

int CalComn_GetPickFirstOne(host::ObjectIdList& ids)
{
    const host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return 0;
    const host::ObjectIdList picked = doc->PickFirst();
    if (picked.size() == 1)
        ids.push_back(picked.front());
    return static_cast<int>(picked.size());
}

bool CalComn_GetTextWidth(host::ObjectId style, std::wstring_view text, double height,
                          double widthFactor, double& width)
{
    width = 0.0;
    if (style.IsNull())
        return false;
    host::Text measured(host::Point3d{}, text, height, 0.0);
    (void)measured.SetTextStyleId(style);
    if (widthFactor > 0.0)
        (void)measured.SetWidthFactor(widthFactor);
    if (const auto extents = measured.GeomExtents())
        width = extents->Max().x - extents->Min().x;
    return true;
}

int CalComn_InsertDxf(const std::filesystem::path& file, double divisor, host::ObjectIdList& ids)
{
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    auto read = host::dxf::Read(file);
    if (!read)
        return 1;
    const double scale = kxcal::CalMain_ScaleBy(divisor);
    const kxcomn::CurrentDocumentWriteLock lock;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 1;
    const host::ObjectIdList before = space->EntityIds();
    space.Close();
    if (db->Insert(host::Matrix3d::Scaling(scale), read->db) != host::Status::Ok)
        return 1;
    // Everything after the drawing's last entity as it was is what the copy made.
    auto after = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!after)
        return 1;
    const host::ObjectIdList all = after->EntityIds();
    ids.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), all.size())),
               all.end());
    return 1;
}
