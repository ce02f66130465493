// Duct networks built in code for the add-in's tests and benchmark: straight pieces (S502 "A030")
// with their length marks and lengths, fittings with their connection points and parameter
// records, units, all of route kind 2 and in one route group.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <utility>
#include <vector>

namespace kxductcalc_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class DuctNetwork {
public:
    DuctNetwork() = default;
    // Builds into a drawing someone else owns (a document's).
    explicit DuctNetwork(host::Database& drawing) : m_builder(drawing) {}

    host::Database& Db() { return m_builder.Db(); }

    // A straight round duct from a to b, S304 its length in mm, with air volume and S108.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, Attributes extra = {});
    // A fitting (S502 "A020") at `at` with connection points at the given world points.
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at,
                           const std::vector<host::Point3d>& points, Attributes extra = {});
    // An air-conditioning unit (S502 "A010") with one connection point at `at`.
    host::ObjectId Unit(host::Point3d at);
    // The route group of every part made so far.
    host::ObjectId Group();

    const host::ObjectIdList& Parts() const { return m_parts; }

private:
    host::ObjectId Keep(host::ObjectId id);

    kxcomn_test::RouteDrawingBuilder m_builder;
    host::ObjectIdList m_parts;
    int m_pieces = 0;
};

// Replaces the part's KX_DUCTPARA record by these entries.
void WriteDuctPara(host::ObjectId part, const host::StringList& entries);

// The value of attribute id in the part's record; "<none>" without the entry.
std::wstring StoredAttribute(host::ObjectId part, const std::wstring& id);

}  // namespace kxductcalc_test
