// Leaders with one of the twenty arrowheads and an optional text. Each arrowhead has its own
// dimension style ("Leader$DOT" ...) that carries the arrow block, made the first time.
#include "hostutil/annotation.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/geom/angles.h"
#include "hostutil/detail/annotation_support.h"

#include <memory>
#include <string>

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
    host::Entity* made = nullptr;
    if (ApiComn_CreateText(&made, points.back(), d.text, LeaderTextAngleRad(points),
                           d.textJustify, d.textHeight, d.textWidthFactor, false) != 0)
        return nullptr;
    std::unique_ptr<host::Entity> text(made);
    // Leader texts are not underlined.
    if (auto* mtext = host::Cast<host::MText>(text.get()))
        (void)mtext->SetContents(d.text);
    return text;
}

int CreateLeader(std::vector<host::Entity*>& entities, const std::vector<host::Point3d>& points,
                 const dimdata& d)
{
    if (points.size() < 2 || !IsArrowIndex(d.arrow1))
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    host::ObjectId styleId;
    if (ApiComn_ArrowDimStyle(LeaderStyleName(d.arrow1).c_str(),
                              ArrowBlockName(d.arrow1).c_str(), &styleId, 2.5) != 0)
        return -1;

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
            return -1;
    }
    // Appended only once everything is made, so a failure leaves the caller's list as it was.
    entities.reserve(entities.size() + 2);
    entities.push_back(leader.release());
    if (text)
        entities.push_back(text.release());
    return 0;
}

}  // namespace

extern "C" HOSTUTIL_API int ApiComn_CreateLeader(std::vector<host::Entity*>& entities,
                                                 const std::vector<host::Point3d>& points,
                                                 const dimdata* description) noexcept
{
    if (description == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return CreateLeader(entities, points, *description); });
}
