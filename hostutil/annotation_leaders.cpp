// Leaders with one of the twenty arrowheads and an optional text. Each arrowhead has its own
// dimension style ("Leader$DOT" ...) that carries the arrow block, made the first time.
#include "hostutil/annotation.h"
#include "hostutil/annotation_core.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/geom/angles.h"
#include "hostutil/detail/annotation_support.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace hostutil::annotation;

// Upright: the direction from the second-last to the last point, turned by 180 degrees when the
// text would otherwise read upside down (strictly between 90 and 270 degrees).
double LeaderTextAngleRad(const std::vector<host::Point3d>& points)
{
    double angleDeg = host::RadToDeg(host::AngleOf(points[points.size() - 2], points.back()));
    if (angleDeg > 90.0 && angleDeg < 270.0)
        angleDeg -= 180.0;
    return host::DegToRad(angleDeg);
}

// The leader's text at the last point, as a multiline text whose contents are the plain text.
std::unique_ptr<host::Entity> MakeLeaderText(const std::vector<host::Point3d>& points,
                                             const dimdata& d)
{
    std::unique_ptr<host::Entity> text =
        MakeAnnotationText(points.back(), d.text, LeaderTextAngleRad(points), d.textJustify,
                           d.textHeight, d.textWidthFactor, false);
    if (text == nullptr)
        return nullptr;
    // Leader texts are not underlined.
    if (auto* mtext = host::Cast<host::MText>(text.get()))
        (void)mtext->SetContents(d.text);
    return text;
}

}  // namespace

namespace hostutil::annotation {

bool AppendLeader(std::vector<std::unique_ptr<host::Entity>>& entities,
                  const std::vector<host::Point3d>& points, const dimdata& d)
{
    if (points.size() < 2 || !IsArrowIndex(d.arrow1))
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    host::ObjectId styleId;
    if (FindOrMakeArrowDimStyle(LeaderStyleName(d.arrow1), ArrowBlockName(d.arrow1), 2.5,
                                styleId) != DimStyleFinding::Found)
        return false;

    const DimStyleScope keepDimStyle(*db);
    if (!styleId.IsNull())
        (void)db->SetCurrentDimStyle(styleId);
    auto leader = std::make_unique<host::Leader>();
    leader->SetDatabaseDefaults(*db);
    (void)leader->SetDimStyleId(db->CurrentDimStyle());
    for (const host::Point3d& p : points)
        (void)leader->AppendVertex(p);
    (void)leader->SetDimVar(L"DIMSAH", static_cast<std::int16_t>(1));
    (void)leader->SetDimVar(L"DIMASZ", d.arrowSize);
    (void)leader->SetDimVar(L"DIMGAP", d.textGap);
    (void)leader->SetDimVar(L"DIMTAD", static_cast<std::int32_t>(d.textAbove));

    std::unique_ptr<host::Entity> text;
    if (d.text != nullptr) {
        text = MakeLeaderText(points, d);
        if (!text)
            return false;
    }
    // Appended only once everything is made, so a failure leaves the caller's list as it was.
    entities.reserve(entities.size() + 2);
    entities.push_back(std::move(leader));
    if (text)
        entities.push_back(std::move(text));
    return true;
}

}  // namespace hostutil::annotation

extern "C" HOSTUTIL_API int ApiComn_CreateLeader(std::vector<host::Entity*>& entities,
                                                 const std::vector<host::Point3d>& points,
                                                 const dimdata* description) noexcept
{
    if (description == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        std::vector<std::unique_ptr<host::Entity>> made;
        if (!hostutil::annotation::AppendLeader(made, points, *description))
            return -1;
        entities.reserve(entities.size() + made.size());
        for (auto& entity : made)
            entities.push_back(entity.release());
        return 0;
    });
}
