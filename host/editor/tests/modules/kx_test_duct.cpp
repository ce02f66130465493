// A plug-in with an entity class of its own, a straight duct of some width, for the tests of
// tools that explode objects through an export of the module that defines them. The host cannot
// explode a duct itself (Explode answers NotApplicable); the module's export can.
//
// Exports (C linkage):
//   KxTestCreateDuct(from, to, width) -> Entity*   a new duct outside any database (caller owns)
//   KxTestExplodeDuct(id, parts)                   ExplodeExport: the duct's outline as 4 lines
//   KxTestDuctClassName() -> const wchar_t*        the class name the duct registers
#include "host/db/explode_export.h"

#include "host/db/class_info.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/world_draw.h"
#include "host/geom/extents.h"

#include <array>
#include <memory>
#include <vector>

namespace {

using host::Point3d;
using host::Vector3d;

class TestDuct final : public host::Entity {
public:
    TestDuct() = default;
    TestDuct(const Point3d& from, const Point3d& to, double width)
        : m_from(from), m_to(to), m_width(width)
    {
    }
    static const host::ClassInfo& Type()
    {
        static const host::ClassInfo& info = host::ClassInfo::Register(
            {L"KxTestDuct", L"KXTESTDUCT", &host::Entity::Type(),
             &host::CreateInstance<TestDuct>});
        return info;
    }
    const host::ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<host::DbObject> Clone() const override
    {
        return std::unique_ptr<host::DbObject>(new TestDuct(*this));
    }

    // The corners in order around: both sides of the start, then both sides of the end.
    std::array<Point3d, 4> Corners() const
    {
        Vector3d along = m_to - m_from;
        along = along.IsZeroLength() ? Vector3d(1, 0, 0) : along.Normal();
        const Vector3d side = Vector3d(-along.y, along.x, 0.0) * (m_width / 2);
        return {m_from + side, m_from - side, m_to - side, m_to + side};
    }

    host::Result<host::Extents3d> GeomExtents() const override
    {
        host::Extents3d box;
        for (const Point3d& p : Corners())
            box.AddPoint(p);
        return box;
    }

    bool Draw(host::WorldDraw& draw) const override
    {
        const std::array<Point3d, 4> corners = Corners();
        draw.Geometry().Polygon(corners);
        return true;
    }

private:
    TestDuct(const TestDuct&) = default;

    Point3d m_from;
    Point3d m_to{1, 0, 0};
    double m_width = 1.0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) host::Entity* KxTestCreateDuct(
    const Point3d* from, const Point3d* to, double width)
{
    if (from == nullptr || to == nullptr)
        return nullptr;
    return new TestDuct(*from, *to, width);
}

extern "C" __attribute__((visibility("default"))) void KxTestExplodeDuct(
    host::ObjectId object, std::vector<std::unique_ptr<host::Entity>>& parts)
{
    auto duct = host::OpenForRead<TestDuct>(object);
    if (!duct)
        return;
    const std::array<Point3d, 4> corners = duct->Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        auto line = std::make_unique<host::Line>(corners[i], corners[(i + 1) % corners.size()]);
        line->SetLayer(duct->Layer());
        parts.push_back(std::move(line));
    }
}

extern "C" __attribute__((visibility("default"))) const wchar_t* KxTestDuctClassName()
{
    return L"KxTestDuct";
}

// The host's explode type and this export agree, or the module does not build.
static_assert(std::is_same_v<decltype(&KxTestExplodeDuct), host::ExplodeExport>);
