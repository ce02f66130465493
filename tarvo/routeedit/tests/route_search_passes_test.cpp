// The route network search through equipment with the quantity pick-up on, and with its stand
// flag: the first step at a stand symbol, the run cut at a stand symbol, the stop at the target.
#include "tarvo/routeedit/rework/route_network_search.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const wchar_t* kWaterLink = L"1|衛生|給水|A|SGP|0";

class RouteSearchPassesTest : public tarvo::testing::RouteDrawingTest {
protected:
    // A pipe piece from a to b with its link record and height.
    host::ObjectId Pipe(host::Point3d a, host::Point3d b, const wchar_t* link = kWaterLink,
                        const wchar_t* height = L"1000")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-" + std::to_wstring(++m_serial);
        spec.connectMarks = {{0, 0, 0}, {std::hypot(b.x - a.x, b.y - a.y), 0, 0}};
        spec.at = a;
        spec.rotationDeg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
        spec.linkRecord = link;
        spec.attributes = {{L"S401", height}};
        return Keep(builder->Place(spec));
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        return Keep(builder->PartAt(prefix + std::to_wstring(++m_serial), at, marks, 1,
                                    {{L"S401", L"1000"}}));
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    void Group() { (void)builder->Group(L"*", members); }
    // A pipe, a pump in line, a second pipe (of the given link and height), an elbow, a third pipe.
    void BuildPumpRun(const wchar_t* link = kWaterLink, const wchar_t* height = L"1000")
    {
        a = Pipe({0, 0, 0}, {200, 0, 0});
        pump = Part(L"KK-", {300, 0, 0}, {{200, 0, 0}, {400, 0, 0}});
        b = Pipe({400, 0, 0}, {600, 0, 0}, link, height);
        elbow = Part(L"RBL-", {650, 0, 0}, {{600, 0, 0}, {650, 50, 0}});
        c = Pipe({650, 50, 0}, {650, 400, 0});
        Group();
    }
    static bool IsRunInOrder(const host::ObjectIdList& run, const host::ObjectIdList& expected)
    {
        const host::ObjectIdList reversed(expected.rbegin(), expected.rend());
        return run == expected || run == reversed;
    }
    host::ObjectIdList members;
    host::ObjectId a, pump, b, elbow, c;
    host::ObjectIdList main{host::ObjectId{}}, sub{host::ObjectId{}};

private:
    int m_serial = 0;
};

TEST_F(RouteSearchPassesTest, WithTheQuantityPickUpModeFourPassesEquipmentWherePicked)
{
    UseSettingsFixture("qm_pickup");
    BuildPumpRun();
    struct Case {
        char which;
        host::Point3d pick;
    };
    const Case cases[] = {{'a', {10, 0, 0}}, {'b', {410, 0, 0}}, {'b', {590, 0, 0}},
                          {'c', {650, 390, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(1, k.which) + " " + std::to_string(k.pick.x));
        const host::ObjectId picked = k.which == 'a' ? a : k.which == 'b' ? b : c;
        EXPECT_EQ(RouteEdit_SearchRoute(4, 0, 1, picked, {}, k.pick, 0, main, sub, 0, 0), 0);
        EXPECT_TRUE(IsRunInOrder(main, {a, pump, b, elbow, c})) << main.size() << " parts";
        EXPECT_TRUE(sub.empty()) << sub.size() << " parts beside the run";
    }
}

TEST_F(RouteSearchPassesTest, EquipmentStopsTheRunWithoutTheSameHeightRouteOrPickUp)
{
    struct Case {
        const char* what;
        const char* settings;  // nullptr: the quantity pick-up is off
        int mode;
        const wchar_t* link;
        const wchar_t* height;
    };
    const Case cases[] = {
        {"another height", "qm_pickup", 4, kWaterLink, L"1000.5"},
        {"another material", "qm_pickup", 4, L"1|衛生|給水|A|VP|0", L"1000"},
        {"another service", "qm_pickup", 4, L"1|衛生|給湯|A|SGP|0", L"1000"},
        {"mode 1", "qm_pickup", 1, kWaterLink, L"1000"},
        {"pick-up off", nullptr, 4, kWaterLink, L"1000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        if (k.settings != nullptr)
            UseSettingsFixture(k.settings);
        else
            UseSettingsText("");
        members.clear();
        BuildPumpRun(k.link, k.height);
        EXPECT_EQ(RouteEdit_SearchRoute(k.mode, 0, 1, a, {}, {10, 0, 0}, 0, main, sub, 0, 0), 0);
        EXPECT_EQ(main, (host::ObjectIdList{a}));
        EXPECT_EQ(sub, (host::ObjectIdList{pump}));
        EXPECT_EQ(RouteEdit_SearchRoute(k.mode, 0, 1, c, {}, {650, 390, 0}, 0, main, sub, 0, 0),
                  0);
        EXPECT_TRUE(IsRunInOrder(main, {b, elbow, c})) << main.size() << " parts";
        EXPECT_EQ(sub, (host::ObjectIdList{pump}));
    }
}

// A pipe, an elbow, a second pipe ending at a stand symbol.
TEST_F(RouteSearchPassesTest, TheStandFlagStartsAtTheNearSymbolAndCutsTheRunAtTheStand)
{
    a = Pipe({0, 0, 0}, {250, 0, 0});
    elbow = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    b = Pipe({300, 50, 0}, {300, 400, 0});
    const host::ObjectId stand = Part(L"RBS-", {300, 400, 0}, {{300, 400, 0}});
    Group();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(RouteEdit_SearchRoute(mode, 0, 1, b, {}, {300, 60, 0}, 0, main, sub, 1, 0), 0);
        EXPECT_EQ(main, (host::ObjectIdList{elbow, b}));
        EXPECT_EQ(sub, (host::ObjectIdList{a, stand}));
    }
    // Without the flag the stand symbol stays at the end of the run.
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 1, b, {}, {300, 60, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_TRUE(IsRunInOrder(main, {a, elbow, b, stand})) << main.size() << " parts";
    EXPECT_TRUE(sub.empty());
}

// The same with an incline elbow before the stand: the elbow (named "RBS..." but no stand
// symbol) stays in the run and leaves the cut of the sub list alone.
TEST_F(RouteSearchPassesTest, TheStandFlagKeepsAnInclineElbowBeforeTheStandInTheRun)
{
    a = Pipe({0, 0, 0}, {250, 0, 0});
    elbow = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    b = Pipe({300, 50, 0}, {300, 400, 0});
    const host::ObjectId incline = Part(L"RBSLU-", {300, 450, 0}, {{300, 400, 0}, {350, 450, 0}});
    c = Pipe({350, 450, 0}, {700, 450, 0});
    const host::ObjectId stand = Part(L"RBS-", {700, 450, 0}, {{700, 450, 0}});
    Group();
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 1, b, {}, {300, 60, 0}, 0, main, sub, 1, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{elbow, b, incline, c}));
    EXPECT_EQ(sub, (host::ObjectIdList{a, stand}));
}

TEST_F(RouteSearchPassesTest, EquipmentPickedWithTheStandFlagIsRefused)
{
    BuildPumpRun();
    EXPECT_EQ(RouteEdit_SearchRoute(1, 0, 1, pump, {}, {210, 0, 0}, 0, main, sub, 1, 0), -1);
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(sub.empty());
}

// Mode 0 with its option: the stand flag makes the walk stop at the target (a symbol here); a
// target the run misses gives 1.
TEST_F(RouteSearchPassesTest, InModeZeroTheStandFlagStopsTheWalkAtTheTarget)
{
    a = Pipe({0, 0, 0}, {250, 0, 0});
    elbow = Part(L"RBL-", {300, 0, 0}, {{250, 0, 0}, {300, 50, 0}});
    b = Pipe({300, 50, 0}, {300, 400, 0});
    const host::ObjectId elbow2 = Part(L"RBL-", {300, 450, 0}, {{300, 400, 0}, {350, 450, 0}});
    c = Pipe({350, 450, 0}, {700, 450, 0});
    const host::ObjectId apart = Pipe({0, 900, 0}, {300, 900, 0});
    Group();
    EXPECT_EQ(RouteEdit_SearchRoute(0, 1, 1, a, elbow, {10, 0, 0}, 0, main, sub, 1, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, elbow}));
    EXPECT_TRUE(sub.empty());

    EXPECT_EQ(RouteEdit_SearchRoute(0, 1, 1, a, elbow, {10, 0, 0}, 0, main, sub, 0, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, elbow, b, elbow2, c})) << "no stop without the flag";

    // At a piece as target the step option is cleared: the next elbow ends the walk.
    EXPECT_EQ(RouteEdit_SearchRoute(0, 1, 1, a, b, {10, 0, 0}, 0, main, sub, 1, 0), 0);
    EXPECT_EQ(main, (host::ObjectIdList{a, elbow, b, elbow2}));
    EXPECT_EQ(sub, (host::ObjectIdList{c}));

    EXPECT_EQ(RouteEdit_SearchRoute(0, 1, 1, a, apart, {10, 0, 0}, 0, main, sub, 1, 0), 1);
    EXPECT_EQ(main, (host::ObjectIdList{a, elbow, b, elbow2, c}));
}

}  // namespace
