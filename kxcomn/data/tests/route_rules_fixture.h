// A fixture for the route rules: an empty route drawing as the working drawing, route lines made
// as route-line blocks, a maker that records its calls, and a replace reactor that logs what it
// hears.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/replace_reactors.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxcomn_test {

inline ::testing::AssertionResult SamePoint(const host::Point3d& actual,
                                            const host::Point3d& expected, double tol = 1e-9)
{
    if (actual.DistanceTo(expected) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Logs "erase" and "terminated" calls in order.
class LoggingReactor : public CReplaceReactor {
public:
    struct Call {
        std::string what;
        host::ObjectId line;
        host::ObjectIdList ids;
    };
    void erase(host::ObjectId line) override { calls.push_back({"erase", line, {}}); }
    void terminated(host::ObjectId line, host::ObjectIdList ids) override
    {
        calls.push_back({"terminated", line, ids});
        ids.push_back(host::ObjectId());  // a reactor's own copy: the next one must not see this
    }
    std::vector<Call> calls;
};

// What a maker was given.
struct MakerCall {
    host::ObjectId oldLine;
    host::Point3d from, to, measureStart, measureEnd;
};

class RouteRulesFixture : public ::testing::Test {
protected:
    RouteRulesFixture()
    {
        Reset();
        RuleComn_addReplaceReactor(&reactor);
    }
    ~RouteRulesFixture() override
    {
        RuleComn_removeReplaceReactor(&reactor);
        Reset();
    }

    static void Reset()
    {
        KxComn_workDatabase(nullptr);
        KxComn_openErased(false);
        KxComn_setTolerance(0.1, 0.1);
        KxComn_SetScale(1.0);
        sTarvoOptions.clear();
        Calls().clear();
        DeclineMaker() = false;
    }

    static std::vector<MakerCall>& Calls()
    {
        static std::vector<MakerCall> calls;
        return calls;
    }
    static bool& DeclineMaker()
    {
        static bool decline = false;
        return decline;
    }

    // A maker as the route engines write it: a route-line block with a pipe link record.
    static int Maker(host::ObjectId oldLine, host::Line* line, host::Point3d ms, host::Point3d me,
                     host::ObjectId* id, double* length)
    {
        Calls().push_back({oldLine, line->Start(), line->End(), ms, me});
        if (DeclineMaker())
            return 0;
        if (RuleComn_rootBlock(line, ms, me, id, length) != 0)
            return -1;
        const host::StringList link{L"1|P|0|", L"link"};
        (void)hostutil::WriteXDataStrings(*id, kxcomn::kLinkApp, link);
        return 0;
    }

    // A route line from a to b made as the rules make them, with pipe records and attributes.
    host::ObjectId RouteLine(host::Point3d a, host::Point3d b,
                             std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        host::Line line(a, b);
        host::ObjectId id;
        double length = 0;
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, &length), 0);
        const host::StringList link{L"1|P|0|", L"link"};
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, link),
                  hostutil::XDataWrite::Written);
        host::StringList record{std::to_wstring(attributes.size()) + L"|RT-PIPE|1|"};
        for (const auto& [key, value] : attributes)
            record.push_back(key + L"|" + value + L"|1|0|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        return id;
    }

    // A valve: two connection points dx either side of at along x, a hidden-line square around.
    host::ObjectId Valve(host::Point3d at, double dx = 5, std::wstring name = L"RBV-001")
    {
        PartSpec spec;
        spec.name = std::move(name);
        spec.connectMarks = {{-dx, 0, 0}, {dx, 0, 0}};
        spec.hiddenOutline = {{-dx, -dx}, {dx, -dx}, {dx, dx}, {-dx, dx}};
        spec.at = at;
        spec.linkKind = 1;
        return builder.Place(spec);
    }

    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, app, strings, false);
        return strings;
    }

    RouteDrawingBuilder builder;
    LoggingReactor reactor;
};

}  // namespace kxcomn_test
