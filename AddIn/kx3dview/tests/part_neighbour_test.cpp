// The record's tests of itself and its neighbours: the off-centre height a fitting gives a
// connection, the true length of a sloped piece, points turned by a neighbour's 3D rotation, the
// varied colour, and the question whether a neighbouring duct piece has the other shape, which
// ends with an answer for two duct pieces connected to each other and, inside a rebuild pass,
// answers and leaves the insulation allowance as it does outside one.
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include <pthread.h>

#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

using testing_parts::PartFixture;
using testing_parts::PartSpec;

class PartNeighbourTest : public PartFixture {
public:
    // A record whose connection 0 meets the neighbour at its block point.
    Ckx2dparts MeetingAt(const std::wstring& neighbour, const host::Point3d& neighbourBlockPoint)
    {
        PartSpec spec;
        spec.link = {L"2"};
        spec.connections = {{0, 0, 0}, {500, 0, 0}};
        Ckx2dparts part = Loaded(AddPart(spec));
        part.connections[0].connectedHandle = neighbour;
        part.connections[0].connectedBlockPoint = neighbourBlockPoint;
        return part;
    }
    std::wstring Fitting(const host::StringList& para, std::size_t connections)
    {
        PartSpec spec;
        spec.link = {L"2"};
        spec.ductPara = para;
        for (std::size_t i = 0; i < connections; ++i)
            spec.connections.push_back({100.0 * static_cast<double>(i), 0, 0});
        return AddPart(spec);
    }
};

TEST_F(PartNeighbourTest, ConnectionHeightOffsetBySectorAndNeighbour)
{
    // Sector by the angle of the neighbour's block point: (-2, 1) is 3, (-2, -1) is 4,
    // (-1, -2) is 5, (1, 0.1) is 0.
    const host::StringList tee150v1 = {L"複線PG:LJD150", L"VsNo:1", L"DV:1", L"Z2:10",
                                       L"H2:100", L"Z3:30", L"H3:300", L"H1:200"};
    host::StringList tee150v2 = tee150v1;
    tee150v2[1] = L"VsNo:2";
    const host::StringList plain = {L"複線PG:LJD120", L"DV:1", L"Z2:50", L"H2:300", L"H1:200"};
    host::StringList plainAs = plain;
    plainAs.push_back(L"AS:15");
    host::StringList plainV2 = plain;
    plainV2[1] = L"DV:2";
    struct Case {
        const char* what;
        host::StringList para;
        std::size_t connections;
        host::Point3d blockPoint;
        double offset;
    } const cases[] = {
        {"sector 3", tee150v1, 3, {-2, 1, 0}, 0},
        {"sector 4", plain, 2, {-2, -1, 0}, 0},
        {"LJD150 VsNo 1 from sector 5: Z3/H3", tee150v1, 3, {-1, -2, 0}, 30 - (300 - 200) / 2.0},
        {"LJD150 VsNo 2 from sector 5: Z2/H2", tee150v2, 3, {-1, -2, 0}, 10 - (100 - 200) / 2.0},
        {"another code, version 1", plain, 2, {1, 0.1, 0}, 0},
        {"another code, version 1, AS 15", plainAs, 2, {1, 0.1, 0}, 0},
        {"another code, version 2", plainV2, 2, {1, 0.1, 0}, -100},
        {"five connections", plain, 5, {1, 0.1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ckx2dparts part = MeetingAt(Fitting(c.para, c.connections), c.blockPoint);
        EXPECT_DOUBLE_EQ(part.connectionHeightOffset(0), c.offset);
        EXPECT_DOUBLE_EQ(part.connectionHeightOffset(1), 0.0);  // connects to nothing
        EXPECT_DOUBLE_EQ(part.connectionHeightOffset(7), 0.0);
    }
}

TEST_F(PartNeighbourTest, TrimLengthKeepsTheLengthOfAPieceWithItsOwnSlopeRecord)
{
    PartSpec spec;
    spec.link = {L"2"};
    spec.partName = L"RT-DUCT";
    spec.connections = {{0, 0, 0}, {1000, 0, 0}};
    spec.lengthPoints = {{0, 0, 0}, {1000, 0, 0}};
    spec.attributes = {{L"S304", L"1000"}};
    spec.extraRecords = {{L"KX_ZDIR3D", L"0", L"-0.6", L"0.8"}, {L"KX_SLOPE3D", L"1"}};
    Ckx2dparts sloped = Loaded(AddPart(spec));
    sloped.tilt = 0.3;
    double length = 1000;
    EXPECT_TRUE(sloped.trimLength(length));
    EXPECT_EQ(length, 1000);
    EXPECT_EQ(sloped.tilt, 0.3);

    // Without it: along the plane through the first length point with the record's normal.
    spec.extraRecords = {{L"KX_ZDIR3D", L"-0.6", L"0", L"0.8"}};
    Ckx2dparts plane = Loaded(AddPart(spec));
    plane.tilt = 0.3;
    length = 1000;
    EXPECT_TRUE(plane.trimLength(length));
    EXPECT_NEAR(length, 1250, 1e-9);  // rise 750 over 1000: the slope is 1250 long
    EXPECT_EQ(plane.tilt, 0.0);

    spec.partName = L"KK-PART";  // not a route piece
    double kept = 1000;
    EXPECT_FALSE(Loaded(AddPart(spec)).trimLength(kept));
    spec.partName = L"RT-DUCT";
    spec.extraRecords.clear();  // no KX_ZDIR3D
    EXPECT_FALSE(Loaded(AddPart(spec)).trimLength(kept));
    EXPECT_EQ(kept, 1000);
}

TEST_F(PartNeighbourTest, TheNeighboursRotationTurnsAPointAndRaisesItsBaseUnlessBottom)
{
    const auto rotationOf = [&](const std::wstring& ductVersion) {
        PartSpec spec;
        spec.link = {L"2"};
        spec.ductPara = {L"DV:" + ductVersion, L"H1:200"};
        spec.extraRecords = {{L"KX_ROTATE3D", L"1.5707963267948966", L"0", L"0", L"1", L"0",
                              L"0", L"0"}};
        return AddPart(spec);
    };
    for (const bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "ROUTE3D ,Bottom" : "ROUTE3D without Bottom");
        UseMainPlugIn(bottom ? "ROUTE3D=Top,Bottom" : "ROUTE3D=Top");
        const std::wstring neighbour = rotationOf(L"3");
        const Ckx2dparts part = MeetingAt(neighbour, {1, 0, 0});
        host::Point3d out;
        ASSERT_TRUE(part.rotateByNeighbour(neighbour, out, 0, {100, 0, 0}, {999, 999, 999}));
        EXPECT_NEAR(out.x, 0, 1e-9);
        EXPECT_NEAR(out.y, 100, 1e-9);
        // Turned about the vertical axis: the base's height does not move the point, but a
        // raised base is where it turns; a z of the point shows no change either way.
        EXPECT_NEAR(out.z, 0, 1e-9);
        (void)host::UnloadModule(m_stub);
        m_stub = {};
    }
    // About a horizontal axis the raised base shows: H1/2 = 100 up unless ",Bottom".
    for (const bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "horizontal, Bottom" : "horizontal");
        UseMainPlugIn(bottom ? "ROUTE3D=,Bottom" : "ROUTE3D=");
        PartSpec spec;
        spec.link = {L"2"};
        spec.ductPara = {L"DV:3", L"H1:200"};
        spec.extraRecords = {{L"KX_ROTATE3D", L"3.141592653589793", L"1", L"0", L"0", L"0",
                              L"0", L"0"}};
        const std::wstring neighbour = AddPart(spec);
        const Ckx2dparts part = MeetingAt(neighbour, {1, 0, 0});
        host::Point3d out;
        ASSERT_TRUE(part.rotateByNeighbour(neighbour, out, 1, {0, 0, 0}, {9, 9, 9}));
        EXPECT_NEAR(out.z, bottom ? 0 : 200, 1e-9);
        (void)host::UnloadModule(m_stub);
        m_stub = {};
    }
}

TEST_F(PartNeighbourTest, AZeroRotationTurnsNoEndPoint)
{
    PartSpec spec;
    spec.link = {L"2"};
    spec.ductPara = {L"DV:1"};
    spec.extraRecords = {{L"KX_ROTATE3D", L"0", L"0", L"0", L"1", L"0", L"0", L"0"}};
    const std::wstring still = AddPart(spec);
    Ckx2dparts part = MeetingAt(still, {1, 0, 0});
    host::Point3d out(7, 8, 9);
    EXPECT_FALSE(part.rotatedEndPoint(0, out));
    EXPECT_FALSE(part.rotatedEndPoint(1, out));  // no neighbour
    EXPECT_EQ(out.x, 7);
    EXPECT_EQ(out.z, 9);

    spec.extraRecords = {{L"KX_ROTATE3D", L"1.5707963267948966", L"0", L"0", L"1", L"0", L"0",
                          L"0"}};
    part.connections[0].connectedHandle = AddPart(spec);
    part.connections[0].worldPoint = {100, 0, 50};
    ASSERT_TRUE(part.rotatedEndPoint(0, out));
    EXPECT_NEAR(out.x, 0, 1e-9);
    EXPECT_NEAR(out.y, 100, 1e-9);
    EXPECT_NEAR(out.z, 50, 1e-9);
}

TEST_F(PartNeighbourTest, ARouteEndPieceIsADuctPartOfTheEndKind)
{
    PartSpec spec;
    spec.link = {L"2", L"x"};
    spec.attributes = {{L"SBNM", L"端部"}};
    const std::wstring end = AddPart(spec);
    spec.attributes = {{L"SBNM", L"SA"}};
    const std::wstring duct = AddPart(spec);
    spec.link = {L"1", L"x"};
    spec.attributes = {{L"SBNM", L"端部"}};
    const std::wstring pipeEnd = AddPart(spec);
    // Without the main plug-in the link fields cannot be asked.
    EXPECT_FALSE(Loaded(end).isRouteEndPiece());
    UseMainPlugIn();
    EXPECT_TRUE(Loaded(end).isRouteEndPiece());
    EXPECT_FALSE(Loaded(duct).isRouteEndPiece());
    EXPECT_FALSE(Loaded(pipeEnd).isRouteEndPiece());
}

TEST_F(PartNeighbourTest, VariedColourByKindMaterialAndRack)
{
    struct Case {
        const char* what;
        host::StringList link;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        host::StringList para;
        bool varied;
    } const cases[] = {
        {"rack LJDF22", {L"4", L"a", L"b", L"LJDF22"}, {}, {}, false},
        {"rack LJDF22 with sizes", {L"4", L"a", L"b", L"LJDF22"}, {{L"S121", L"x"}}, {}, false},
        {"rack with both sizes", {L"4", L"a", L"b", L"LRDF0"}, {{L"S121", L"300"}, {L"S122", L"100"}},
         {}, false},
        {"rack of another piece", {L"4", L"a", L"b", L"LRDF0"}, {}, {}, true},
        {"material 1", {L"2"}, {{L"SHAPE", L"KAKU"}}, {L"材質:1"}, true},
        {"rectangular duct", {L"2"}, {{L"SHAPE", L"KAKU"}}, {}, false},
        {"equipment", {L"0"}, {}, {}, false},
        {"duct fitting", {L"2"}, {}, {L"複線PG:LJD140"}, true},
        {"elbow drawn single", {L"2"}, {{L"$P0K", L"1"}}, {L"単線PG:ElbowA"}, false},
        {"LJD120T", {L"2"}, {}, {L"複線PG:LJD120T"}, false},
        {"own colour", {L"1"}, {{L"SCOL", L"1"}}, {L"複線PG:X"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec;
        spec.link = c.link;
        spec.attributes = c.attributes;
        spec.ductPara = c.para;
        EXPECT_EQ(Loaded(AddPart(spec)).usesVariedColour(), c.varied);
    }
    PartSpec program;
    program.link = {L"2"};
    program.progParts = {L"PRG:1"};
    EXPECT_FALSE(Loaded(AddPart(program)).usesVariedColour());
}

// Runs the call on a thread with a small stack: a question without end overflows it at once.
template <class F>
void OnSmallStack(F call)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1 << 20), 0);
    pthread_t thread;
    auto body = [](void* arg) -> void* {
        (*static_cast<F*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, body, &call), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);
}

TEST_F(PartNeighbourTest, TwoConnectedDuctPiecesEndTheirQuestionWithAnAnswer)
{
    UseMainPlugIn();
    PartSpec spec;
    spec.link = {L"2", L"x", L"1"};
    spec.attributes = {{L"SHAPE", L"KAKU"}, {L"DKM", L"MARU"}, {L"S121", L"400"},
                       {L"S122", L"200"}};
    spec.connections = {{0, 0, 0}, {1000, 0, 0}};
    const std::wstring a = AddPart(spec);
    spec.at = {1000, 0, 0};
    const std::wstring b = AddPart(spec);
    Link(a, {b});
    Link(b, {a});
    std::optional<bool> answer;
    std::optional<bool> converted;
    OnSmallStack([&] {
        Ckx2dparts part(&Db(), a);
        if (!part.load())
            return;
        answer = part.neighbourIsOtherDuctPiece(1);
        converted = part.convKakuDuct();
    });
    ASSERT_TRUE(answer);
    // The neighbour converts on its own and is marked round, which this piece is not.
    EXPECT_TRUE(*answer);
    ASSERT_TRUE(converted);
    EXPECT_TRUE(*converted);
    // The connection matching found the neighbour.
    Ckx2dparts part(&Db(), a);
    ASSERT_TRUE(part.load());
    EXPECT_EQ(part.connections[1].connectedHandle, b);
    EXPECT_TRUE(part.connections[0].connectedHandle.empty());
}

// One neighbour question and what it left.
struct NeighbourAsked {
    bool answer = false;
    double allowance = 0.0;
    bool operator==(const NeighbourAsked&) const = default;
};

TEST_F(PartNeighbourTest, AQuestionInsideAPassAnswersAndLeavesTheAllowanceAsOutsideOne)
{
    UseMainPlugIn();
    // A round piece between two rectangular ones: each asks the middle one, which asks the other
    // end in turn (the asking one is being asked already).
    PartSpec spec;
    spec.link = {L"2", L"x", L"1"};
    spec.attributes = {{L"SHAPE", L"KAKU"}, {L"DKM", L"KAKU"}, {L"S121", L"400"},
                       {L"S122", L"200"}};
    spec.connections = {{0, 0, 0}, {1000, 0, 0}};
    const std::wstring a = AddPart(spec);
    spec.at = {2000, 0, 0};
    const std::wstring c = AddPart(spec);
    spec.at = {1000, 0, 0};
    spec.attributes[1].second = L"MARU";  // DKM
    const std::wstring b = AddPart(spec);
    Link(a, {b});
    Link(b, {a, c});
    Link(c, {b});
    const auto ask = [&](const std::wstring& asking, int end) {
        NeighbourAsked asked;
        OnSmallStack([&] {
            Ckx2dparts part(&Db(), asking);
            if (!part.load())
                return;
            InsulationAllowance() = -1;  // what the asking conversion had set
            asked.answer = part.neighbourIsOtherDuctPiece(end);
            asked.allowance = InsulationAllowance();
        });
        return asked;
    };
    const auto reshape = [&](const std::wstring& shape) {
        Write(IdOf(b), L"KX_ATTR",
              {L"4|PART|1.00|", L"SHAPE|KAKU|0|1|1|1|", L"DKM|" + shape + L"|0|1|1|1|",
               L"S121|400|0|1|1|1|", L"S122|200|0|1|1|1|"});
    };
    // From one end, from the other (the middle one's own question then goes the other way), the
    // first again, and once the middle one is rectangular too.
    const auto askAll = [&](bool inPass) {
        std::vector<NeighbourAsked> answers;
        std::optional<PartReadPass> pass;
        if (inPass)
            pass.emplace();
        answers.push_back(ask(a, 1));
        if (inPass)
            EXPECT_NE(FindNeighbourFacts(Db(), b), nullptr);
        answers.push_back(ask(c, 0));
        answers.push_back(ask(a, 1));
        reshape(L"KAKU");
        answers.push_back(ask(a, 1));
        answers.push_back(ask(c, 0));
        reshape(L"MARU");
        return answers;
    };
    const std::vector<NeighbourAsked> outside = askAll(false);
    ASSERT_EQ(outside.size(), 5u);
    // The middle piece's conversion sets the allowance (no insulation: 0).
    EXPECT_EQ(outside[0], (NeighbourAsked{true, 0.0}));
    EXPECT_EQ(outside[1], (NeighbourAsked{true, 0.0}));
    EXPECT_EQ(outside[3], (NeighbourAsked{false, 0.0}));
    EXPECT_EQ(askAll(true), outside);
    // Nothing is kept once the pass ended.
    EXPECT_EQ(FindNeighbourFacts(Db(), b), nullptr);
}

}  // namespace
}  // namespace kx3d
