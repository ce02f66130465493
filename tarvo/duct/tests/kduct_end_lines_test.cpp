// The open ends of a fitting block: a line on which a connection point lies (for a horizontal or
// vertical line within 0.1) is parked on the shelter layer, with the duct fittings' rule and the
// flexible-duct engine's alike; lines farther away and lines on the hide and primary layers stay.
#include "tarvo/flexduct/kduct/kduct_end_lines.h"
#include "tarvo/duct/shelter_connect_lines.h"

#include "kxcomn/data/layer_names.h"
#include "connect_line_block_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Checks which lines of a fitting block are moved to the shelter layer and when the request is
// refused. Each test builds a block with a connection point and one line, runs a parking function
// on it or on a reference to it, and reads the line's layer back from the drawn block. The layer
// is thus the evidence for both outcomes: changed after status 0 where the line meets the point,
// unchanged after -1.
class KDuctEndLines : public ConnectLineBlockTest {
protected:
    // A wrong number of lines is recorded as a failure but does not stop the test, as a fatal
    // assertion cannot be used in a function that returns a value. The empty text avoids indexing
    // an empty list.
    std::wstring OnlyLineLayer() const
    {
        const auto lines = OfKind(Drawn(), DrawnEntity::Kind::Line);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::wstring() : lines[0].layer;
    }
};

// Running the same rows through both engines keeps their rules from drifting apart.
TEST_F(KDuctEndLines, ALinePassingNearAConnectionPointIsParkedByBothEngines)
{
    using Park = std::function<int(host::BlockRecord&)>;
    const struct {
        const char* engine;
        Park park;
    } engines[] = {
        {"duct", [](host::BlockRecord& r) { return DuctFit_ShelterConnectLines(r); }},
        {"flexible", [](host::BlockRecord& r) { return KDuctCore_ParkEndLines(r); }},
    };
    // The first slanted line passes through 100,50 exactly; the second is at 51 where x is 100, so
    // it misses by 1. The last two lines run through the point and stay because of their layer
    // alone.
    const struct {
        const char* name;
        double x1, y1, x2, y2;  // the end line; the connection point is at (100, 50)
        std::wstring layer;
        std::wstring expected;
    } rows[] = {
        {"horizontal, 0.05 off", 0, 50.05, 200, 50.05, L"0", KXSHELTER_LAYER},
        {"horizontal, 0.2 off", 0, 50.2, 200, 50.2, L"0", L"0"},
        {"vertical, 0.05 off", 99.95, 0, 99.95, 100, L"0", KXSHELTER_LAYER},
        {"vertical, 0.2 off", 100.2, 0, 100.2, 100, L"0", L"0"},
        {"slanted through it", 0, 0, 200, 100, L"0", KXSHELTER_LAYER},
        {"slanted, 1 off", 0, 0, 200, 102, L"0", L"0"},
        {"on the hide layer", 0, 50, 200, 50, KXHIDE_LAYER, KXHIDE_LAYER},
        {"on the primary layer", 0, 50, 200, 50, KXPRIMARY_LAYER, KXPRIMARY_LAYER},
    };
    for (const auto& engine : engines) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(engine.engine) + ": " + row.name);
            // A new block per row, since the layer check needs exactly one line.
            NewBlock();
            AddConnectPoint(100, 50);
            AddLine(row.x1, row.y1, row.x2, row.y2, row.layer);
            // Starts at -1 so that the row fails if the callback is never run. Status 0 is also
            // expected where no line is moved.
            int status = -1;
            DrawInto([&](host::BlockRecord& r) { status = engine.park(r); });
            EXPECT_EQ(status, 0);
            EXPECT_EQ(OnlyLineLayer(), row.expected);
        }
    }
}

// The reference stands at 500,500 while point and line are at x 0 of the definition, so the match
// is made in the block's own coordinates.
TEST_F(KDuctEndLines, ABlockReferenceHasItsDefinitionCleaned)
{
    AddConnectPoint(0, 0);
    AddLine(0, -100, 0, 100);
    const host::BlockReference reference(host::Point3d(500, 500, 0), m_block);
    EXPECT_EQ(KDuctCore_ShelterConnectLines(reference), 0);
    EXPECT_EQ(OnlyLineLayer(), KXSHELTER_LAYER);
}

// Two refusals: an entity of another kind, and a block reference whose definition id is null. Both
// return -1 and leave the block's line alone.
TEST_F(KDuctEndLines, AnythingButABlockReferenceIsRefused)
{
    AddConnectPoint(0, 0);
    AddLine(0, -100, 0, 100);
    const host::Line notABlock(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
    EXPECT_EQ(KDuctCore_ShelterConnectLines(notABlock), -1);
    const host::BlockReference dangling(host::Point3d(0, 0, 0), host::ObjectId());
    EXPECT_EQ(KDuctCore_ShelterConnectLines(dangling), -1);
    EXPECT_EQ(OnlyLineLayer(), L"0");
}

// Parking changes the block's lines, so a definition opened only for reading is turned down before
// anything is moved.
TEST_F(KDuctEndLines, ADefinitionOpenForReadIsRefused)
{
    AddConnectPoint(0, 0);
    AddLine(0, -100, 0, 100);
    {
        // The inner scope closes the block again before its lines are read below.
        auto block = host::OpenForRead<host::BlockRecord>(m_block);
        EXPECT_EQ(KDuctCore_ParkEndLines(*block), -1);
    }
    EXPECT_EQ(OnlyLineLayer(), L"0");
}

}  // namespace
}  // namespace tarvo::testing
