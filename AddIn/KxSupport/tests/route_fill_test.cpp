// A support definition completed from its route: size, parameter texts, elevations, direction
// and the member record template, on pieces built in test code asked through the real Tarvo.arx.
#include "AddIn/KxSupport/draw/route_fill.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

namespace {

using namespace kxsupport;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The builder is optional because it needs the working drawing, which is there only after the base
// SetUp. It is dropped before the base TearDown for the same reason.
class RouteFill : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetSupportMode(kDuctMode);
        m_builder.emplace(*host::WorkingDatabase());
    }
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // The ends are read as connection points moved by the insertion only, so the marks are
    // placed unturned.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const Attributes& attributes)
    {
        return m_builder->PartAt(L"RT-001", a, {a, b}, 2, attributes);
    }
    // The names try a lower case letter, blanks around a name, an unrelated name and one that
    // merely contains both letters. The value 1 marks a parameter that was not filled.
    static SupportDefinition WithParameters()
    {
        SupportDefinition definition;
        for (const wchar_t* name : {L"w", L" H ", L"M", L"WH"})
            definition.parameters.push_back({.name = name, .value = L"1"});
        return definition;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(RouteFill, ARectangularDuctGivesItsSizeToWAndHWhateverTheirCase)
{
    LoadTarvo();
    const host::ObjectId route = Piece({0, 0, 0}, {0, -1000, 0},
                                       {{L"S016", L"KAKU"},
                                        {L"S121", L"400"},
                                        {L"S122", L"200"},
                                        {L"S401", L"2500"},
                                        {L"SELV", L"2700"}});
    SupportDefinition definition = WithParameters();
    // The kind returned here is needed again by FillRouteLevels, which treats a round duct
    // differently, so the size has to be read first.
    const int kind = FillRouteSize(route, definition);
    ASSERT_EQ(kind, 1);
    EXPECT_EQ(definition.routeWidth, 400.0);
    EXPECT_EQ(definition.routeHeight, 200.0);
    EXPECT_EQ(definition.parameters[0].value, L"400");
    EXPECT_EQ(definition.parameters[1].value, L"200");
    // M and WH stay as they were, because the whole trimmed name must match.
    EXPECT_EQ(definition.parameters[2].value, L"1");
    EXPECT_EQ(definition.parameters[3].value, L"1");
    FillRouteLevels(route, kind, definition);
    // For a rectangular duct the definition takes S401 and SELV as they are, without any part of
    // the height.
    EXPECT_EQ(definition.routeElevation, 2500.0);
    EXPECT_EQ(definition.routeTopElevation, 2700.0);
    EXPECT_NEAR(definition.routeAngle, 4.712388980384685, 1e-12);

    // The record's elevations are not those of the definition: half the height 200 is added, so
    // 2500 becomes 2600 and 2700 becomes 2800.
    const MemberRecord record = MemberRecordTemplate({}, route);
    EXPECT_EQ(record.slots[0], L"") << "a non-standard support has no symbol";
    EXPECT_EQ(record.slots[1], HandleText(route));
    EXPECT_EQ(record.routeBottom, 2600.0);
    EXPECT_EQ(record.routeTop, 2800.0);
    EXPECT_EQ(MemberRecordTemplate(route, route).slots[0], HandleText(route));
}

TEST_F(RouteFill, ARoundDuctIsAsHighAsWideAndItsElevationsDropByHalfOfIt)
{
    LoadTarvo();
    const host::ObjectId route =
        Piece({0, 0, 0}, {-500, 0, 0},
              {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"1500"}, {L"SELV", L"2500"}});
    SupportDefinition definition = WithParameters();
    const int kind = FillRouteSize(route, definition);
    ASSERT_EQ(kind, 2);
    // The diameter in S120 serves as width and height alike, so the H parameter is filled too.
    EXPECT_EQ(definition.routeHeight, 200.0);
    EXPECT_EQ(definition.parameters[1].value, L"200");
    FillRouteLevels(route, kind, definition);
    // Half the diameter is taken off both elevations: 1500 - 100 = 1400 and 2500 - 100 = 2400.
    EXPECT_EQ(definition.routeElevation, 1400.0);
    EXPECT_EQ(definition.routeTopElevation, 2400.0);
    EXPECT_NEAR(definition.routeAngle, kPi, 1e-12);
}

TEST_F(RouteFill, ARouteWithoutASizeLeavesTheDefinitionAsItWas)
{
    LoadTarvo();
    const host::ObjectId route = Piece({0, 0, 0}, {1000, 0, 0}, {{L"S016", L"KAKU"}});
    SupportDefinition definition = WithParameters();
    // A value no route here would give, to show that a failed read does not clear the width.
    definition.routeWidth = 7.0;
    EXPECT_EQ(FillRouteSize(route, definition), -1);
    EXPECT_EQ(definition.routeWidth, 7.0);
    EXPECT_EQ(definition.parameters[0].value, L"1");
    // Without S401 and SELV both elevations read as 0.
    FillRouteLevels(route, 1, definition);
    EXPECT_EQ(definition.routeElevation, 0.0);
    EXPECT_EQ(definition.routeTopElevation, 0.0);
    // The direction does not depend on the attributes. It comes from the piece's ends, which run
    // along +x here.
    EXPECT_EQ(definition.routeAngle, 0.0);
}

}  // namespace
