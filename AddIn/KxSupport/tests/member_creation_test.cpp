// Support members created in a new document's drawing, read back, mirrored, and refused for
// anything that is not a structural member.
#include "AddIn/KxSupport/members/member_creation.h"

#include "AddIn/KxSupport/geom/drawing_tables.h"

#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kxsupport;
using host::Point3d;

void ExpectPoint(const Point3d& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

class MemberCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::Transcript::Get().Clear();
        SetNonStandardSupport(false);
    }
    void TearDown() override
    {
        SetNonStandardSupport(false);
        host::DocumentManager::Get().CloseAll();
    }
    static host::Opened<host::AecStructuralMember> Member(host::ObjectId id)
    {
        return host::OpenForRead<host::AecStructuralMember>(id);
    }
    static bool LayerIsOff()
    {
        host::ObjectId layer;
        if (!FindLayer(kSupportMemberLayer, layer))
            return false;
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        return record && record->IsOff();
    }
};

TEST_F(MemberCreation, AMemberTakesItsStyleAxisTurnAndTheSupportLayer)
{
    ASSERT_TRUE(host::EnsureAecMemberStyle(*host::WorkingDatabase(), L"L50x50x6"));
    host::ObjectId id;
    ASSERT_TRUE(CreateMember({0, 0, 100}, {300, 0, 100}, L"L50x50x6", 90.0, 0, id));
    auto member = Member(id);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->StyleName(), L"L50x50x6");
    EXPECT_EQ(member->TypeCode(), 2);
    EXPECT_EQ(member->Justification(), 5);
    EXPECT_EQ(member->Layer(), kSupportMemberLayer);
    ExpectPoint(member->Start(), 0, 0, 100);
    ExpectPoint(member->End(), 300, 0, 100);
    EXPECT_NEAR(member->RollRad(), std::acos(-1.0) / 2.0, 1e-12);
    member.Close();
    double degrees = 0.0;
    ASSERT_TRUE(MemberRotation(id, degrees));
    EXPECT_NEAR(degrees, 90.0, 1e-9);
    EXPECT_TRUE(LayerIsOff()) << "a standard support's members are hidden";
}

TEST_F(MemberCreation, AMissingStyleGivesTheDefaultAndANonStandardSupportShowsTheLayer)
{
    SetNonStandardSupport(true);
    host::ObjectId id;
    ASSERT_TRUE(CreateMember({0, 0, 0}, {0, 0, 500}, L"φ12", 0.0, 0, id));
    EXPECT_EQ(Member(id)->StyleName(), host::kAecDefaultMemberStyle);
    EXPECT_TRUE(host::FindAecMemberStyle(*host::WorkingDatabase(), host::kAecDefaultMemberStyle));
    EXPECT_FALSE(LayerIsOff());
    ASSERT_TRUE(CreateMember({0, 0, 0}, {0, 0, 500}, L"", 0.0, 0, id));
    EXPECT_EQ(Member(id)->StyleName(), host::kAecDefaultMemberStyle);
}

TEST_F(MemberCreation, AMirroredMemberIsReflectedAcrossThePlaneThroughItsStart)
{
    host::ObjectId id;
    ASSERT_TRUE(CreateMember({100, 0, 0}, {400, 50, 0}, L"", 0.0, 1, id));
    Point3d start;
    Point3d end;
    ASSERT_TRUE(MemberEndPoints(id, start, end));
    ExpectPoint(start, 100, 0, 0);
    EXPECT_TRUE(host::OpenForRead<host::AecStructuralMember>(id)->IsMirrored());
    EXPECT_NEAR(end.x, -200.0, 1e-9);
    EXPECT_NEAR(end.y, 50.0, 1e-9);

    host::Plane plane;
    ASSERT_TRUE(MirrorMemberZ(id, {0, 0, 10}, &plane));
    ExpectPoint({plane.normal.x, plane.normal.y, plane.normal.z}, 0, 0, 1);
    ASSERT_TRUE(MemberEndPoints(id, start, end));
    EXPECT_NEAR(start.z, 20.0, 1e-9);
    ASSERT_TRUE(MirrorMemberAcrossLine(id, {0, 0, 0}, {0, 10, 0}, &plane));
    ExpectPoint(plane.origin, 0, 0, 0);
    ExpectPoint({plane.normal.x, plane.normal.y, plane.normal.z}, 0, 10, 0);
    ASSERT_TRUE(MemberEndPoints(id, start, end));
    EXPECT_NEAR(end.y, -50.0, 1e-9);
}

TEST_F(MemberCreation, AnythingButAStructuralMemberIsRefusedAndLeftAsItWas)
{
    host::ObjectId line;
    ASSERT_TRUE(
        AppendToModelSpace(std::make_unique<host::Line>(Point3d{1, 2, 3}, Point3d{4, 5, 6}), line));
    double degrees = -1.0;
    EXPECT_FALSE(MemberRotation(line, degrees));
    EXPECT_EQ(degrees, -1.0);
    Point3d start;
    Point3d end;
    EXPECT_FALSE(MemberEndPoints(line, start, end));
    host::Plane plane{{7, 7, 7}, host::Vector3d::kZAxis};
    EXPECT_FALSE(MirrorMemberX(line, {0, 0, 0}, &plane));
    ExpectPoint(plane.origin, 7, 7, 7);
    ExpectPoint(host::OpenForRead<host::Line>(line)->Start(), 1, 2, 3);
    EXPECT_FALSE(MirrorMemberAcrossLine(host::ObjectId{}, {0, 0, 0}, {1, 0, 0}));
}

// A plane at x 50 cuts the member from 0 to 300 (with 10 to spare at each end of its body) at the
// end the kind names; any other kind cuts the nearer end.
TEST_F(MemberCreation, AnEndPlaneCutsTheNamedEndAndTheMemberKeepsIt)
{
    const struct {
        const char* name;
        int kind;
        double start;
        double end;
        bool startCut;
    } cases[] = {
        {"the start", kCutStart, 50, 300, true},
        {"the end", kCutEnd, 0, 50, false},
        {"any other kind: the nearer end", 5, 50, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId id;
        ASSERT_TRUE(CreateMember({0, 0, 0}, {300, 0, 0}, L"", 0.0, 0, id));
        ASSERT_TRUE(SetMemberEndPlane(id, {50, 7, 7}, {-1, 0, 0}, c.kind));
        auto member = Member(id);
        ASSERT_TRUE(member);
        ExpectPoint(member->Start(), c.start, 0, 0);
        ExpectPoint(member->End(), c.end, 0, 0);
        const std::optional<host::Plane>& cut = c.startCut ? member->StartCut() : member->EndCut();
        ASSERT_TRUE(cut);
        ExpectPoint(cut->origin, 50, 7, 7);
        ExpectPoint({cut->normal.x, cut->normal.y, cut->normal.z}, -1, 0, 0);
        EXPECT_FALSE(c.startCut ? member->EndCut() : member->StartCut());
    }
}

TEST_F(MemberCreation, AnEndPlaneLeavesAnythingButAStructuralMemberAsItWas)
{
    host::ObjectId line;
    ASSERT_TRUE(
        AppendToModelSpace(std::make_unique<host::Line>(Point3d{1, 2, 3}, Point3d{4, 5, 6}), line));
    EXPECT_FALSE(SetMemberEndPlane(line, {2, 2, 3}, {1, 0, 0}, kCutStart));
    ExpectPoint(host::OpenForRead<host::Line>(line)->Start(), 1, 2, 3);
    EXPECT_FALSE(SetMemberEndPlane(host::ObjectId{}, {0, 0, 0}, {1, 0, 0}, kCutEnd));
}

TEST_F(MemberCreation, WithoutALayerNoMemberIsMadeAndTheCommandLineSaysSo)
{
    host::DocumentManager::Get().CloseAll();
    host::ObjectId id;
    EXPECT_FALSE(CreateMember({0, 0, 0}, {1, 0, 0}, L"", 0.0, 0, id));
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(host::Transcript::Get().Text(), L"画層(KX_DUCTSUPPORT3D)の作成に失敗しました。\n");
}

}  // namespace
