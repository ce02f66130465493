// A plug-in test that draws single-line symbols into a fresh block of an open drawing and reads
// back what was appended, in order, with the properties the symbols set.
#pragma once

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

// One appended entity: its kind and the values a test compares. A line keeps start and end, a
// circle or arc its centre (start) and radius, an arc its angles in degrees, a point its position.
struct DrawnEntity {
    std::string kind;  // "line", "arc", "circle", "ellipse", "point"
    host::Point3d start;
    host::Point3d end;
    double radius = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
    std::wstring layer;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring linetype;
};

inline bool Near(const host::Point3d& a, const host::Point3d& b, double tolerance = 1e-6)
{
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

// Whether the list has a line between the two points, in either direction.
inline bool HasLine(const std::vector<DrawnEntity>& drawn, const host::Point3d& a,
                    const host::Point3d& b)
{
    for (const DrawnEntity& e : drawn)
        if (e.kind == "line" && ((Near(e.start, a) && Near(e.end, b)) ||
                                 (Near(e.start, b) && Near(e.end, a))))
            return true;
    return false;
}

inline std::vector<DrawnEntity> OfKind(const std::vector<DrawnEntity>& drawn, const char* kind)
{
    std::vector<DrawnEntity> found;
    for (const DrawnEntity& e : drawn)
        if (e.kind == kind)
            found.push_back(e);
    return found;
}

class SymbolBlockTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        (void)DuctCore_ResetSymbolLength();
    }

    // A new block definition of the name, empty; without a name one of its own.
    host::ObjectId NewBlock(const wchar_t* name)
    {
        const std::wstring given =
            name != nullptr ? std::wstring(name) : L"SYMBOL" + std::to_wstring(++m_blocks);
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(given));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }

    // Runs draw on a new block open for write and returns what it appended.
    template <class Draw>
    std::vector<DrawnEntity> DrawBlock(Draw&& draw, const wchar_t* name = nullptr)
    {
        const host::ObjectId block = NewBlock(name);
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            EXPECT_TRUE(record);
            if (!record)
                return {};
            draw(*record);
        }
        return ReadBlock(block);
    }

    std::vector<DrawnEntity> ReadBlock(host::ObjectId block)
    {
        std::vector<DrawnEntity> drawn;
        auto record = host::OpenForRead<host::BlockRecord>(block);
        for (const host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            DrawnEntity e;
            e.layer = entity->Layer();
            e.colour = entity->ColorIndex();
            e.weight = entity->GetLineWeight();
            e.linetype = entity->Linetype();
            if (auto* line = host::Cast<host::Line>(entity.get())) {
                e.kind = "line", e.start = line->Start(), e.end = line->End();
            } else if (auto* arc = host::Cast<host::Arc>(entity.get())) {
                e.kind = "arc", e.start = arc->Center(), e.radius = arc->Radius();
                e.startDeg = host::RadToDeg(arc->StartAngleRad());
                e.endDeg = host::RadToDeg(arc->EndAngleRad());
            } else if (auto* circle = host::Cast<host::Circle>(entity.get())) {
                e.kind = "circle", e.start = circle->Center(), e.radius = circle->Radius();
            } else if (auto* ellipse = host::Cast<host::Ellipse>(entity.get())) {
                e.kind = "ellipse", e.start = ellipse->Center();
                e.startDeg = host::RadToDeg(ellipse->StartParamRad());
                e.endDeg = host::RadToDeg(ellipse->EndParamRad());
            } else if (auto* point = host::Cast<host::PointEntity>(entity.get())) {
                e.kind = "point", e.start = point->Position();
            }
            drawn.push_back(e);
        }
        return drawn;
    }

private:
    int m_blocks = 0;
};

}  // namespace tarvo::testing
