// A new drawing with one empty block definition that the single-line symbol routines draw
// into, and a reading of what they drew: lines, arcs, circles and points with their layer and
// whether their properties are ByBlock, ByLayer or neither.
#pragma once

#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {

// Other also covers a mixture, such as a ByBlock colour with a ByLayer line weight.
enum class Props { ByBlock, ByLayer, Other };

// Holds plain copies of the values, so a test can go on using it once the block and its entities
// are closed. Fields that do not apply to the kind keep their defaults: a circle leaves b at the
// origin, and an ellipse leaves the radius at 0.
struct DrawnEntity {
    enum class Kind { Line, Arc, Circle, Ellipse, Point, Other } kind = Kind::Other;
    std::wstring layer;
    Props props = Props::Other;
    host::Point3d a;  // line start, arc or circle centre, point position
    host::Point3d b;  // line end
    double radius = 0.0;
    double startDeg = 0.0;  // arc angles, ellipse parameters
    double endDeg = 0.0;
    host::LineWeight lineWeight = host::LineWeight::ByLayer;
    int colour = 0;
    std::wstring linetype;
};

// The point must also lie in the plane z = 0. The tolerance applies to each axis separately, not
// to the distance.
inline bool Near(const host::Point3d& p, double x, double y, double tol = 1e-6)
{
    return std::abs(p.x - x) < tol && std::abs(p.y - y) < tol && std::abs(p.z) < tol;
}

inline bool Near(const host::Point3d& p, const host::Point3d& q, double tol = 1e-6)
{
    return std::abs(p.x - q.x) < tol && std::abs(p.y - q.y) < tol && std::abs(p.z - q.z) < tol;
}

// A line between the two points in either direction.
inline bool Joins(const DrawnEntity& e, double x1, double y1, double x2, double y2)
{
    // The ends are compared in the drawing plane, so a line lifted off z = 0 does not match.
    return e.kind == DrawnEntity::Kind::Line &&
           ((Near(e.a, x1, y1) && Near(e.b, x2, y2)) || (Near(e.a, x2, y2) && Near(e.b, x1, y1)));
}

inline std::size_t CountKind(const std::vector<DrawnEntity>& drawn, DrawnEntity::Kind kind)
{
    // count_if returns a signed number. The cast lets tests compare it with sizes without mixing
    // signed and unsigned.
    return static_cast<std::size_t>(std::count_if(
        drawn.begin(), drawn.end(), [&](const DrawnEntity& e) { return e.kind == kind; }));
}

inline bool HasLine(const std::vector<DrawnEntity>& drawn, double x1, double y1, double x2,
                    double y2)
{
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const DrawnEntity& e) { return Joins(e, x1, y1, x2, y2); });
}

// The same with the ends as points.
inline bool HasLine(const std::vector<DrawnEntity>& drawn, const host::Point3d& p,
                    const host::Point3d& q)
{
    // The z of both points is dropped here, and the drawn line is still required to lie at z = 0.
    return HasLine(drawn, p.x, p.y, q.x, q.y);
}

// Keeps the drawing order, so an index into the result means the nth entity of that kind.
inline std::vector<DrawnEntity> OfKind(const std::vector<DrawnEntity>& drawn,
                                       DrawnEntity::Kind kind)
{
    std::vector<DrawnEntity> found;
    for (const DrawnEntity& e : drawn)
        if (e.kind == kind)
            found.push_back(e);
    return found;
}

// Two drawings of the same entities in the same order (kind and defining points); neither empty.
inline void ExpectSameDrawing(const std::vector<DrawnEntity>& drawn,
                              const std::vector<DrawnEntity>& expected)
{
    // Must stop on different sizes, because the loop indexes both lists. It only leaves this
    // helper, and the calling test runs on unless it wraps the call.
    ASSERT_EQ(drawn.size(), expected.size());
    EXPECT_FALSE(drawn.empty());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        // Kind and the points a and b are all that is compared. For an arc, circle or ellipse that
        // means the centre.
        EXPECT_EQ(drawn[i].kind, expected[i].kind);
        EXPECT_TRUE(Near(drawn[i].a, expected[i].a));
        EXPECT_TRUE(Near(drawn[i].b, expected[i].b));
    }
}

// m_block is the definition in use: NewBlock replaces it, DrawInto draws into it, and Drawn and
// OnLayer read it back. SetUp already makes the first one, so a test can draw at once.
class SymbolBlockTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in a called function returns only from that function. The wrapper stops
        // the set-up here, before anything uses a drawing that was not made.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // Done before each test, so that a symbol length set by an earlier one does not carry
        // over.
        DuctCore_ResetSymbolLength();
        ASSERT_NO_FATAL_FAILURE(NewBlock());
    }

    // A further empty definition that the next drawing goes into.
    void NewBlock()
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(table);
        // The counter rises with each call, giving SYMBOL1, SYMBOL2 and so on, so no two blocks of
        // one test share a name.
        auto added = table->Add(
            std::make_unique<host::BlockRecord>(L"SYMBOL" + std::to_wstring(++m_blockCount)));
        ASSERT_TRUE(added);
        // Earlier definitions stay in the drawing, but from here on the reading methods no longer
        // look at them.
        m_block = *added;
    }

    // Runs draw with the definition open for write.
    template <typename Draw>
    void DrawInto(Draw draw)
    {
        // Open only while draw runs. The handle goes out of scope on return, before Drawn opens
        // the same block for reading.
        auto block = host::OpenForWrite<host::BlockRecord>(m_block);
        ASSERT_TRUE(block);
        draw(*block);
    }

    std::vector<DrawnEntity> Drawn() const
    {
        std::vector<DrawnEntity> drawn;
        // Entities are read in the order the block lists them, and tests that use indexes depend
        // on that order.
        auto block = host::OpenForRead<host::BlockRecord>(m_block);
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            DrawnEntity e;
            e.layer = entity->Layer();
            e.lineWeight = entity->GetLineWeight();
            e.colour = entity->ColorIndex();
            e.linetype = entity->Linetype();
            // Line weight, colour and linetype must all be ByBlock. One that differs is enough to
            // lose the label, and the same holds for ByLayer below.
            const bool byBlock = entity->GetLineWeight() == host::LineWeight::ByBlock &&
                                 entity->GetColor().IsByBlock() &&
                                 host::EqualCaseless(entity->Linetype(), L"ByBlock");
            const bool byLayer = entity->GetLineWeight() == host::LineWeight::ByLayer &&
                                 entity->GetColor().IsByLayer() &&
                                 host::EqualCaseless(entity->Linetype(), L"ByLayer");
            e.props = byBlock ? Props::ByBlock : byLayer ? Props::ByLayer : Props::Other;
            // The concrete type decides which fields are filled. An entity that matches none of
            // the types is still added, as Other without geometry, so the count stays true to the
            // block.
            if (const auto* line = dynamic_cast<const host::Line*>(&*entity)) {
                e.kind = DrawnEntity::Kind::Line;
                e.a = line->Start();
                e.b = line->End();
            } else if (const auto* arc = dynamic_cast<const host::Arc*>(&*entity)) {
                e.kind = DrawnEntity::Kind::Arc;
                e.a = arc->Center();
                e.radius = arc->Radius();
                // Converted from radians to degrees, so a quarter turn of pi / 2 reads as 90.
                e.startDeg = arc->StartAngleRad() * 180.0 / std::numbers::pi;
                e.endDeg = arc->EndAngleRad() * 180.0 / std::numbers::pi;
            } else if (const auto* circle = dynamic_cast<const host::Circle*>(&*entity)) {
                e.kind = DrawnEntity::Kind::Circle;
                e.a = circle->Center();
                e.radius = circle->Radius();
            } else if (const auto* ellipse = dynamic_cast<const host::Ellipse*>(&*entity)) {
                e.kind = DrawnEntity::Kind::Ellipse;
                e.a = ellipse->Center();
                // These are ellipse parameters turned into degrees. Between the axes they differ
                // from the angle seen at the centre unless both axes are equal.
                e.startDeg = ellipse->StartParamRad() * 180.0 / std::numbers::pi;
                e.endDeg = ellipse->EndParamRad() * 180.0 / std::numbers::pi;
            } else if (const auto* point = dynamic_cast<const host::PointEntity*>(&*entity)) {
                e.kind = DrawnEntity::Kind::Point;
                e.a = point->Position();
            }
            drawn.push_back(e);
        }
        return drawn;
    }

    // Draws into a further new definition and reads back what was drawn there.
    template <typename Draw>
    std::vector<DrawnEntity> DrawBlock(Draw draw)
    {
        // m_block stays on this new definition afterwards, so a later Drawn or OnLayer reads this
        // drawing and not the one before it.
        NewBlock();
        DrawInto(draw);
        return Drawn();
    }

    // The drawn entities on the layer (empty: the visible ones, on layer "0").
    std::vector<DrawnEntity> OnLayer(const std::wstring& layer) const
    {
        std::vector<DrawnEntity> found;
        // Each call reads the whole block again, so the result includes whatever was drawn since
        // the last one. Layer names are compared without regard to case.
        for (const DrawnEntity& e : Drawn())
            if (host::EqualCaseless(e.layer, layer))
                found.push_back(e);
        return found;
    }

    host::ObjectId m_block;
    int m_blockCount = 0;
};

}  // namespace tarvo::testing
