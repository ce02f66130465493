// The route searches and route services as an add-in binds them, found by name in the loaded
// Tarvo.arx: the linked parts of a level pipe piece filtered by height (and not in a section
// drawing), the foot of a perpendicular on a segment, the pipe size change under its second
// route type, and the next free nozzle names.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Runs the route exports against small drawings built in memory. Each test calls Load first, which
// opens a drawing with the plug-in and creates the builder on its database; Bind then looks up an
// export by name, and the test calls it on parts the builder placed. Bind and the builder depend
// on the handle and database that Load stores, so nothing else may come before it.
class RouteServicesTest : public AddInTest {
protected:
    // The plug-in loaded into a new drawing and a builder for it; false, with the failure
    // recorded, when it does not come.
    bool Load()
    {
        // Settings are put in place before the plug-in is loaded.
        UseSettingsText("");
        host::Database* db = NewDrawingWithPlugIn(m_tarvo);
        if (db == nullptr)
            return false;
        m_db = db;
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(*db);
        return true;
    }
    void TearDown() override
    {
        // The builder works on the drawing's database, so it goes before the base class tears the
        // drawing down.
        builder.reset();
        AddInTest::TearDown();
    }
    template <class Fn>
    Fn* Bind(const char* name)
    {
        // The lookup goes by name alone and cannot check the signature. Fn has to match the
        // export's real parameters, or the call is undefined.
        auto* function = host::FindExportAs<Fn*>(m_tarvo, name);
        EXPECT_NE(function, nullptr) << "no export " << name;
        return function;
    }
    // A part of the pipe route with its two connection points at from and to.
    ObjectId Valve(Point3d from, Point3d to, const wchar_t* height)
    {
        return builder->PartAt(L"RBV-01", from, {from, to}, 1, {{L"S401", height}});
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
};

using GetLinkRootFn = void(int, ObjectId, ObjectIdList*);

TEST_F(RouteServicesTest, TheLinkedPartsOfALevelPipePieceAreThoseWithinTwoOfItsHeight)
{
    ASSERT_TRUE(Load());
    auto* linkRoot = Bind<GetLinkRootFn>("KXAddinGetLinkRoot");
    ASSERT_NE(linkRoot, nullptr);
    // The piece runs level at 3000 from x 0 to 1000. One valve meets its right end at 3001.5, a
    // difference of 1.5, and the other its left end at 3002, a difference of exactly 2, which is
    // already too much.
    const ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1,
                                          {{L"S401", L"3000"}, {L"S402", L"0"}});
    const ObjectId near = Valve({1000, 0, 0}, {1100, 0, 0}, L"3001.5");
    const ObjectId far = Valve({-100, 0, 0}, {0, 0, 0}, L"3002");
    const ObjectId nextPiece = builder->Piece(L"RT-002", {1100, 0, 0}, {2000, 0, 0}, 1,
                                              {{L"S401", L"3000"}, {L"S402", L"0"}});
    // This pipe meets the first one at x 1000 at the same height, so only its being a route piece
    // can keep it out of the first result.
    const ObjectId touching = builder->Piece(L"RT-003", {1000, 0, 0}, {1000, 900, 0}, 1,
                                             {{L"S401", L"3000"}, {L"S402", L"0"}});
    builder->Group(L"*", {piece, near, far, nextPiece, touching});

    // The made-up id must be gone afterwards: the call replaces the list and does not add to it.
    ObjectIdList linked{ObjectId::FromBits(0x77)};
    linkRoot(0, piece, &linked);
    EXPECT_EQ(linked, ObjectIdList{near}) << "3001.5 stays, 3002 and the route pieces go";

    // The valve's own links are not filtered: it is no route piece.
    linkRoot(0, near, &linked);
    // Both lists are sorted because the order of the links is not part of what is checked.
    std::sort(linked.begin(), linked.end());
    // The valve spans x 1000 to 1100, so it meets two pieces at one end and the next piece at the
    // other. The far valve shares no point with it.
    ObjectIdList expected{piece, nextPiece, touching};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linked, expected);

    // In a section drawing heights are no plan heights: no height filter.
    host::SummaryInfo info = m_db->GetSummaryInfo();
    // This title is what marks the drawing as a section drawing.
    info.title = L"断面図";
    ASSERT_EQ(m_db->SetSummaryInfo(info), host::Status::Ok);
    linkRoot(0, piece, &linked);
    std::sort(linked.begin(), linked.end());
    // The valve at 3002 now comes back as well, but the touching pipe piece is still left out, so
    // only the height filter is lifted.
    expected = {near, far};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(linked, expected);

    // A part without KX_LINK leaves the list as it was.
    const ObjectId plain = builder->PartAt(L"KK-01", {5000, 0, 0}, {{5000, 0, 0}}, std::nullopt);
    // The list still holds two ids from the call before, so clearing it would show.
    const ObjectIdList before = linked;
    linkRoot(0, plain, &linked);
    EXPECT_EQ(linked, before);
}

using PerpendicularFn = int(Point3d, Point3d, Point3d, Point3d*);

TEST_F(RouteServicesTest, ThePerpendicularFootLiesOnTheSegmentOrThePointComesBack)
{
    ASSERT_TRUE(Load());
    auto* perpendicular = Bind<PerpendicularFn>("KXAddin_perpendicular");
    ASSERT_NE(perpendicular, nullptr);
    struct Case {
        const char* what;
        Point3d start, end, point;
        int result;
        Point3d foot;
    };
    // Result 0 means the foot lies on the segment, ends included; 1 means it does not, and the
    // point itself is returned. For the slanted case the point (1000, 0) projects to 1000000 /
    // 2000000 = 0.5 of the way, which is (500, 500).
    const Case cases[] = {
        {"a point beside the middle", {0, 0, 0}, {1000, 0, 0}, {400, 300, 0}, 0, {400, 0, 0}},
        {"a point on a slanted segment",
         {0, 0, 0},
         {1000, 1000, 0},
         {1000, 0, 0},
         0,
         {500, 500, 0}},
        {"a point over the end", {0, 0, 0}, {1000, 0, 0}, {1000, 50, 0}, 0, {1000, 0, 0}},
        {"a point past the end", {0, 0, 0}, {1000, 0, 0}, {1200, 50, 0}, 1, {1200, 50, 0}},
        {"a point before the start", {0, 0, 0}, {1000, 0, 0}, {-1, 50, 0}, 1, {-1, 50, 0}},
        {"a segment without length", {5, 5, 0}, {5, 5, 0}, {7, 9, 0}, 1, {7, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A start value that is no case's answer, so an output left unwritten fails the
        // comparison.
        Point3d foot{-9, -9, -9};
        EXPECT_EQ(perpendicular(c.start, c.end, c.point, &foot), c.result);
        EXPECT_NEAR(foot.x, c.foot.x, 1e-9);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-9);
    }
    EXPECT_EQ(perpendicular({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, nullptr), -1);
}

using SizeChangeFn = void(int, const wchar_t*, const wchar_t*, ObjectIdList*, std::vector<Point3d>*,
                          ObjectIdList*, ObjectIdList*, int);

TEST_F(RouteServicesTest, RouteTypeFourChangesAPipeAsTypeZeroDoes)
{
    ASSERT_TRUE(Load());
    auto* change = Bind<SizeChangeFn>("KXAddinSizeChange");
    ASSERT_NE(change, nullptr);
    CAttributeData attributes;
    for (const int type : {0, 4}) {
        SCOPED_TRACE(type);
        // Both pipes stay in the same drawing. The second lies at y 4000, clear of the first at y
        // 0, so the two runs do not meet.
        const double y = type * 1000.0;
        const ObjectId pipe = builder->Piece(
            L"RT-001", {0, y, 0}, {1000, y, 0}, 1,
            {{L"S401", L"2500"}, {L"S402", L"0"}, {L"S120", L"50"}, {L"S040", L"SGP"}});
        builder->Group(L"*", {pipe});
        ObjectIdList parts{pipe}, members{pipe}, further;
        std::vector<Point3d> points{{500, y, 0}};
        change(type, L"80", nullptr, &parts, &points, &members, &further, 0);
        // S120 started at 50, so 80 shows that the change reached the pipe's record.
        EXPECT_EQ(attributes.GetValueAttID(pipe, L"S120"), L"80");
    }
}

using NozzleNumbersFn = int(const wchar_t*, int, int, host::StringList*);

TEST_F(RouteServicesTest, NewNozzleNamesFillTheGapsOrFollowTheHighest)
{
    ASSERT_TRUE(Load());
    auto* numbers = Bind<NozzleNumbersFn>("KXAddinDataIndexNozzleNumber");
    ASSERT_NE(numbers, nullptr);
    // The old entry must go even when the call returns 0.
    host::StringList names{L"kept"};
    EXPECT_EQ(numbers(L"N", 3, 1, &names), 0) << "no part carries both records yet";
    EXPECT_TRUE(names.empty());
    for (const wchar_t* used : {L"N-1", L"N-2", L"N-5", L"M-4"})
        builder->PartAt(L"KK-NZ", {0, 0, 0}, {{0, 0, 0}}, 0, {{L"SNN01", used}});

    struct Case {
        const char* what;
        const wchar_t* prefix;
        int count, fillGaps, result;
        host::StringList names;
    };
    // N has 1, 2 and 5 in use. Filling gaps gives 3 and 4, then goes on past the highest with 6;
    // without filling, counting starts at 5 + 1. M has only 4 in use, so its gaps start at 1
    // whatever N holds.
    const Case cases[] = {
        {"the gaps first", L"N", 3, 1, 1, {L"N-3", L"N-4", L"N-6"}},
        {"after the highest", L"N", 3, 0, 1, {L"N-6", L"N-7", L"N-8"}},
        {"another prefix", L"M", 2, 1, 1, {L"M-1", L"M-2"}},
        {"an unused prefix", L"Q", 1, 1, 1, {L"Q-1"}},
        {"an empty prefix", L"", 3, 1, 0, {}},
        {"no prefix", nullptr, 3, 1, 0, {}},
        {"a count of none", L"N", 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled for each case, so the refused ones also prove that the list is emptied.
        names = {L"kept"};
        EXPECT_EQ(numbers(c.prefix, c.count, c.fillGaps, &names), c.result);
        EXPECT_EQ(names, c.names);
    }
    EXPECT_EQ(numbers(L"N", 1, 1, nullptr), 0);
}

using KikiMakeSectionFn = int(ObjectId, int);

TEST_F(RouteServicesTest, TheEquipmentSectionRefusesBadArgumentsBeforeTouchingTheDrawing)
{
    ASSERT_TRUE(Load());
    auto* makeSection = Bind<KikiMakeSectionFn>("KXAddinKikiMakeSection");
    ASSERT_NE(makeSection, nullptr);
    // A real part, so the two refusals that follow can only come from the mode.
    const ObjectId equipment = builder->PartAt(L"KK-01", {0, 0, 0}, {{0, 0, 0}}, 0);
    EXPECT_EQ(makeSection(equipment, 2), -1);
    EXPECT_EQ(makeSection(equipment, -1), -1);
    EXPECT_EQ(makeSection(ObjectId{}, 0), -2);
    EXPECT_EQ(makeSection(ObjectId{}, 2), -1) << "the mode is checked first";
}

}  // namespace
}  // namespace tarvo::testing
