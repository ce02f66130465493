// The section blocks of equipment and library parts: from the section drawing the linked-section
// table picks, or drawn by the parametric builder in the view facing the section.
#include "tarvo/routeedit/section/library_part_section.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/pipe/common/linked_section_table.h"
#include "tarvo/pipe/common/pipe_section_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

// What the parametric builder was asked to draw.
struct DrawnView {
    std::wstring code;
    int view = 0;
    std::vector<double> values;
};
std::vector<DrawnView>& DrawnViews()
{
    static std::vector<DrawnView> views;
    return views;
}

// Draws a 100 by 400 outline standing on the origin, and one line on the basis layer above it.
int DrawTestView(const wchar_t* code, host::ObjectId block, const double* values, double,
                 int view)
{
    DrawnViews().push_back({code, view, {values[0], values[1]}});
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return 1;
    (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                            host::Point3d(100, 400, 0)));
    auto basis = std::make_unique<host::Line>(host::Point3d(0, 900, 0), host::Point3d(50, 900, 0));
    (void)basis->SetLayer(KXBASIS_LAYER);
    (void)record->AppendEntity(std::move(basis));
    return 0;
}

class LibraryPartSectionTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXBASIS_LAYER));
        fs::create_directories(Installation() / "Parts" / "機器");
        fs::copy_file(TestData() / "progparts" / "ELB-02.dxf",
                      Installation() / "Parts" / "機器" / "PUMP-A-03.dxf");
        WriteBytes(SystemDir() / "断面連動.csv", "PUMP-A|0|0|03|0|0\nPUMP-A|90|0|03|270|0\n");
        section::ForgetLinkedSectionRows();
        fs::create_directories(Installation() / "Parts" / "P");
        WriteBytes(Installation() / "Parts" / "P" / "param.csv", "P100|a|b|W|c|d|H\n");
        SetSectionDirectionCode(L"A");
        DrawnViews().clear();
        progparts::SetParamPartDrawer(&DrawTestView);
    }
    void TearDown() override
    {
        progparts::ResetParamPartDrawer();
        SetSectionDirectionCode(L"A");
        HideDrawingTest::TearDown();
    }
    host::ObjectId Pump(const host::Point3d& at, double rotationDeg, const wchar_t* link,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        HidePartSpec spec;
        spec.name = L"KK-PUMP";
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(100, 0, 0)}};
        spec.link = link;
        spec.attributes = std::move(attributes);
        const host::ObjectId id = Part(spec);
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        EXPECT_TRUE(reference);
        if (reference)
            (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        return id;
    }
    host::ObjectId TablePump(double rotationDeg = 0, const wchar_t* s401 = L"500")
    {
        return Pump({3000, 1500, 0}, rotationDeg, L"0|x|0|PUMP-A|機器\\|01",
                    {{L"S401", s401}, {L"SDNM", L"PUMP-A"}});
    }
    host::ObjectId ParametricPart(double rotationDeg, const wchar_t* viewCode,
                                  std::vector<std::pair<std::wstring, std::wstring>> extra = {})
    {
        std::vector<std::pair<std::wstring, std::wstring>> attributes = {
            {L"S401", L"500"}, {L"SSNM", L"P100"}, {L"W", L"120"}, {L"H", L"340"}};
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        const std::wstring link = std::wstring(L"0|\\P\\param.csv|0|") + viewCode + L"||1";
        return Pump({3000, 1500, 0}, rotationDeg, link.c_str(), std::move(attributes));
    }
    static int Draw(host::ObjectId part, host::ObjectId& section, double upper = 0,
                    double lower = 0)
    {
        return DrawPartSection(part, L"SDNM", 0, host::Matrix3d::Identity(), section, upper, lower,
                               L"");
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"<none>"});
    }
    struct Placed {
        host::Point3d at;
        double rotationDeg = -1;
        std::wstring block;
        std::size_t members = 0;
    };
    static Placed PlacedOf(host::ObjectId id)
    {
        Placed placed;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return placed;
        placed.at = reference->Position();
        placed.rotationDeg = reference->RotationRad() * 180.0 / std::numbers::pi;
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())) {
            placed.block = block->Name();
            placed.members = block->EntityIds().size();
        }
        return placed;
    }
};

TEST_F(LibraryPartSectionTest, ATableDrivenPartGetsTheDrawingOfItsRowAtItsHeight)
{
    const host::ObjectId pump = TablePump(90);
    host::ObjectId section;
    ASSERT_EQ(Draw(pump, section), 0);
    const Placed placed = PlacedOf(section);
    EXPECT_NEAR(placed.at.x, 3000, 1e-9);
    EXPECT_NEAR(placed.at.y, 500, 1e-9);
    EXPECT_NEAR(placed.rotationDeg, 270, 1e-9);
    EXPECT_GT(placed.members, 0u) << "the drawing's entities";
    EXPECT_EQ(Record(section, L"KX_LINK"), (host::StringList{L"0|x|0|03|機器\\|01"}));
    EXPECT_EQ(Record(section, L"KX_ATTR"), Record(pump, L"KX_ATTR"));
    EXPECT_EQ(Record(section, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(pump), L"A"}));
    EXPECT_EQ(Record(section, L"KX_REPORT"), (host::StringList{L"0"}));
}

TEST_F(LibraryPartSectionTest, PartsOutsideTheHeightsOrWithoutADrawingAreNotDrawn)
{
    host::ObjectId section;
    EXPECT_EQ(Draw(TablePump(0, L"500"), section, 3000, 1000), -1);
    EXPECT_EQ(Draw(TablePump(0, L"1500"), section, 3000, 1000), 0);
    EXPECT_EQ(Draw(TablePump(45), section), -1) << "no row for 45 degrees";
    const host::ObjectId solid = Pump({0, 0, 0}, 0, L"0|x|0|PUMP-A|機器\\|01",
                                      {{L"S401", L"500"}, {L"SDNM", L"PUMP-A"}, {L"S3DK", L"1"}});
    EXPECT_EQ(Draw(solid, section), -1);
    const host::ObjectId missing = Pump({0, 0, 0}, 0, L"0|x|0|PUMP-A|機器\\|01",
                                        {{L"S401", L"500"}, {L"SDNM", L"PUMP-B"}});
    EXPECT_EQ(Draw(missing, section), -1);
    for (const wchar_t* link : {L"0|x|0|PUMP-A|..\\機器\\|01", L"0|x|0|PUMP-A|C:\\機器\\|01"})
        EXPECT_EQ(Draw(Pump({0, 0, 0}, 0, link, {{L"S401", L"500"}, {L"SDNM", L"PUMP-A"}}),
                       section),
                  -1)
            << link;
    const host::ObjectId escaping = Pump({0, 0, 0}, 0, L"0|x|0|PUMP-A|機器\\|01",
                                         {{L"S401", L"500"}, {L"SDNM", L"..\\機器\\PUMP-A"}});
    EXPECT_EQ(Draw(escaping, section), -1);
}

TEST_F(LibraryPartSectionTest, ASecondSectionReplacesTheFirstExceptWhileSectionWithRuns)
{
    const host::ObjectId pump = TablePump();
    host::ObjectId first;
    ASSERT_EQ(Draw(pump, first), 0);
    ASSERT_EQ(KxceComn_SetPlane(first, pump, nullptr, kPlaneLinkApp), 0);
    host::ObjectId second;
    ASSERT_EQ(Draw(pump, second), 0);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(first));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(second));

    ASSERT_EQ(KxceComn_SetPlane(second, pump, nullptr, kPlaneLinkApp), 0);
    SetCurrentCmdName(L"KX_SECTION_WITH");
    host::ObjectId third;
    const int drawn = Draw(pump, third);
    SetCurrentCmdName(L"");
    ASSERT_EQ(drawn, 0);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(second)) << "the section-with run keeps it";
    EXPECT_TRUE(host::OpenForRead<host::Entity>(third));
}

TEST_F(LibraryPartSectionTest, ParametricPartsAreDrawnInTheViewFacingTheSection)
{
    SetSectionDirectionCode(L"B");
    const host::ObjectId part = ParametricPart(0, L"05");
    host::ObjectId section;
    ASSERT_EQ(Draw(part, section), 0);
    ASSERT_EQ(DrawnViews().size(), 1u);
    EXPECT_EQ(DrawnViews()[0].code, L"P100");
    EXPECT_EQ(DrawnViews()[0].view, 2);
    EXPECT_EQ(DrawnViews()[0].values, (std::vector<double>{120, 340}));
    const Placed placed = PlacedOf(section);
    EXPECT_NEAR(placed.rotationDeg, 0, 1e-9);
    EXPECT_NEAR(placed.at.y, 500, 1e-9);
    EXPECT_EQ(Record(section, L"KX_LINK"), Record(part, L"KX_LINK"));
    EXPECT_EQ(Record(section, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(part), L"B"}));
}

TEST_F(LibraryPartSectionTest, AnUpsideDownSideViewIsTurnedAndLiftedByItsDrawnHeight)
{
    const host::ObjectId part = ParametricPart(270, L"01", {{L"PMSK", L"1"}});
    host::ObjectId section;
    ASSERT_EQ(Draw(part, section), 0);
    ASSERT_EQ(DrawnViews().size(), 1u);
    EXPECT_EQ(DrawnViews()[0].view, 4);
    const Placed placed = PlacedOf(section);
    EXPECT_NEAR(placed.rotationDeg, 180, 1e-9);
    EXPECT_NEAR(placed.at.y, 500 + 400, 1e-9) << "the basis line is no part of the height";
}

TEST_F(LibraryPartSectionTest, NoViewFacesTheSectionAtFortyFiveDegreesOrAnFSectionAtThirty)
{
    host::ObjectId section;
    EXPECT_EQ(Draw(ParametricPart(45, L"01"), section), -1);
    SetSectionDirectionCode(L"F");
    duct::DuctEngine().baseAngleDeg = 30;
    EXPECT_EQ(Draw(ParametricPart(0, L"05"), section), -1);
    duct::DuctEngine().baseAngleDeg = 0;
    EXPECT_TRUE(DrawnViews().empty());
    const host::ObjectId notParametric = Pump({0, 0, 0}, 0, L"0|\\P\\param.csv|0|05||1",
                                              {{L"S401", L"500"}, {L"SSNM", L"Q100"}});
    SetSectionDirectionCode(L"A");
    EXPECT_EQ(Draw(notParametric, section), -1);
    const host::ObjectId outside = Pump({0, 0, 0}, 0, L"0|\\P\\..\\..\\param.csv|0|05||1",
                                        {{L"S401", L"500"}, {L"SSNM", L"P100"}});
    EXPECT_EQ(Draw(outside, section), -1);
    EXPECT_TRUE(DrawnViews().empty());
}

}  // namespace
}  // namespace tarvo::testing
