// The model-space alignment: the turn a picked direction asks for, the scale against the geometry
// as first drawn, the record added up over runs, and the background moved while the program's own
// entities stay.
#include "AddIn/KXWater/sheet/model_alignment.h"

#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "AddIn/KXWater/sheet/alignment_math.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/entities/line.h"
#include "host/db/open.h"

namespace kxwater {
namespace {

TEST(WaterAlignmentMath, TheTurnForAPickedDirection)
{
    struct Case {
        Direction direction;
        double c;
        double turn;
    };
    const Case cases[] = {{Direction::TwoPoints, 30, -30}, {Direction::TwoPoints, 45, -45},
                          {Direction::TwoPoints, 330, 30}, {Direction::TwoPoints, 300, -30},
                          {Direction::Vertical, 30, 60},   {Direction::Horizontal, 30, -30}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TurnForDirection(c.direction, c.c), c.turn) << c.c;
}

TEST(WaterAlignmentMath, TheScaleRefersToTheGeometryAsFirstDrawn)
{
    const host::StringList scaled200 = {L"200", L"1", L"0", L"0", L"0", L"0"};
    const host::StringList unscaled200 = {L"200", L"0", L"0", L"0", L"0", L"0"};
    const host::StringList scaledZero = {L"", L"1", L"0", L"0", L"0", L"0"};
    EXPECT_DOUBLE_EQ(ScaleFactor(L"200", nullptr), 200.0);
    EXPECT_DOUBLE_EQ(ScaleFactor(L"200", &scaled200), 1.0);
    EXPECT_DOUBLE_EQ(ScaleFactor(L"500", &scaled200), 2.5);
    EXPECT_DOUBLE_EQ(ScaleFactor(L"500", &unscaled200), 500.0);
    EXPECT_DOUBLE_EQ(ScaleFactor(L"500", &scaledZero), 0.0) << "no scaling";
}

TEST(WaterAlignmentMath, TheRecordAddsTheTurnedOffsetToThePrevious)
{
    const AlignmentRecord first = Accumulate({-1000, -2000, 0}, 0, nullptr);
    EXPECT_EQ(FrameRecordText(L"200", 0, first),
              L"200|0|0.000000|-1000.000000|-2000.000000|0.000000");
    const host::StringList turned = {L"200", L"0", L"90.000000", L"0", L"0", L"0"};
    const AlignmentRecord second = Accumulate({10, 0, 0}, 90, &turned);
    EXPECT_NEAR(second.offset.x, 0.0, 1e-9);
    EXPECT_NEAR(second.offset.y, -10.0, 1e-9);
    EXPECT_DOUBLE_EQ(second.rotation, 180.0);
}

class ModelAlignment : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        ResetState();
        m_wall = Line(L"A-WALL", {1000, 2000, 0}, {1010, 2000, 0});
        m_linked = Line(L"P-PIPE", {1000, 2000, 0}, {1010, 2000, 0});
        ASSERT_EQ(host::RegisterApp(*m_db, L"KX_LINK"), host::Status::Ok);
        {
            auto entity = m_db->OpenForWrite<host::Entity>(m_linked);
            ASSERT_EQ(
                entity->SetXData({{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"x")}}),
                host::Status::Ok);
        }
        m_frameLine = Line(L"_kx_waku", {1000, 2000, 0}, {1010, 2000, 0});
    }
    void TearDown() override
    {
        ResetState();
        WaterDrawing::TearDown();
    }
    host::ObjectId Line(const wchar_t* layer, host::Point3d a, host::Point3d b)
    {
        (void)Layer(layer);
        auto line = std::make_unique<host::Line>(a, b);
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        return Append(std::move(line));
    }
    host::Point3d Start(host::ObjectId id) { return host::OpenForRead<host::Line>(id)->Start(); }
    std::wstring Record(host::ObjectId frame)
    {
        host::StringList texts;
        EXPECT_TRUE(kxaddin::ReadXDataStrings(frame, kWaterApp, texts));
        return texts.empty() ? std::wstring() : texts.front();
    }
    host::ObjectId m_wall, m_linked, m_frameLine;
};

TEST_F(ModelAlignment, TheBackgroundMovesToTheOriginAndTheProgramsEntitiesStay)
{
    const host::ObjectId frame = Reference(Block(L"KX_WAKU"));
    WaterState& state = State();
    state.originAlignment = 1;
    state.alignmentPoint = {1000, 2000, 0};
    Water_AlignModelSpace();
    EXPECT_TRUE(Start(m_wall).IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(Start(m_linked).IsEqualTo({1000, 2000, 0}));
    EXPECT_TRUE(Start(m_frameLine).IsEqualTo({1000, 2000, 0})) << "the _KX_ test is caseless";
    EXPECT_EQ(Record(frame), L"200|0|0.000000|-1000.000000|-2000.000000|0.000000");
    EXPECT_TRUE(Frozen(Layer(kFrameLayer)));
    EXPECT_FALSE(Frozen(Layer(L"_KX_1_200")));
    EXPECT_TRUE(Frozen(Layer(L"_KX_細線_1"))) << "the scale layers made and shown for 200";
}

TEST_F(ModelAlignment, TwoPointsTurnAndTheScaleAppliesOnce)
{
    const host::ObjectId frame = Reference(Block(L"KX_WAKU"));
    WaterState& state = State();
    state.twoPointAngle = 1;
    state.points[0] = {0, 0, 0};
    state.points[1] = {std::cos(0.5235987755982988), std::sin(0.5235987755982988), 0};
    state.applyScale = 1;
    Water_AlignModelSpace();
    const host::Point3d turned = Start(m_wall);
    EXPECT_NEAR(std::atan2(turned.y, turned.x) * 180 / 3.141592653589793,
                std::atan2(2000.0, 1000.0) * 180 / 3.141592653589793 - 30, 1e-6);
    EXPECT_NEAR(turned.DistanceTo({0, 0, 0}), 200 * std::hypot(1000.0, 2000.0), 1e-3);
    EXPECT_EQ(Record(frame).substr(0, 6), L"200|1|");

    state.twoPointAngle = 0;
    Water_AlignModelSpace();
    EXPECT_NEAR(Start(m_wall).DistanceTo({0, 0, 0}), 200 * std::hypot(1000.0, 2000.0), 1e-3)
        << "a second run scales by 1";
}

TEST_F(ModelAlignment, WithoutAFrameTheBackgroundMovesAndNothingIsRecorded)
{
    WaterState& state = State();
    state.originAlignment = 1;
    state.alignmentPoint = {1000, 2000, 0};
    Water_AlignModelSpace();
    EXPECT_TRUE(Start(m_wall).IsEqualTo({0, 0, 0}));
    auto table = m_db->OpenForRead<host::LayerTable>(m_db->LayerTableId());
    EXPECT_FALSE(table->GetId(L"_KX_1_200")) << "no scale layers";
}

}  // namespace
}  // namespace kxwater
