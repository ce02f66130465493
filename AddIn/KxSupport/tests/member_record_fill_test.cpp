// The member list record of created support members: shape and size from the style name, points
// from the base, the spec's texts, the turn read back and the back copy's mirror plane.
#include "AddIn/KxSupport/members/member_record_fill.h"

#include "AddIn/KxSupport/members/member_creation.h"
#include "AddIn/KxSupport/route/member_list_writer.h"

#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace kxsupport;

class MemberRecordFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        ASSERT_TRUE(CreateMember({100, 200, 2500}, {400, 200, 2500}, L"", 45.0, 0, m_member));
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    CreatedMember Created(const wchar_t* style) const
    {
        CreatedMember created;
        created.member = m_member;
        created.style = style;
        created.base = {100, 200, 0};
        created.baseHeight = 2500.0;
        created.start = {100, 200, 2500};
        created.end = {400, 200.000000000005, 2500};
        created.text = L"天井部材";
        created.spec.role = L"主材";
        created.spec.leftMember = L"副材";
        created.spec.rightRotation = 90.0;
        created.spec.mirror = 1;
        created.spec.addBackMember = 1;
        created.spec.endCut = 1;
        return created;
    }

    host::ObjectId m_member;
};

TEST_F(MemberRecordFill, TheStylesFirstCharacterGivesTheShapeAndTheRestTheSize)
{
    const struct {
        const wchar_t* style;
        const wchar_t* shape;
        const wchar_t* size;
        const wchar_t* rod;
    } cases[] = {{L"φ12", L"ROD", L"12", L"12"},        {L"Φ9", L"ROD", L"9", L"9"},
                 {L"L50x50x6", L"AN", L"50x50x6", L""}, {L"[100x50", L"CH", L"100x50", L""},
                 {L"H-150x75", L"WF", L"-150x75", L""}, {L"□50", L"TS", L"50", L""},
                 {L"C100x50", L"kept", L"", L""},       {L"", L"kept", L"", L""}};
    for (const auto& c : cases) {
        MemberRecord record;
        record.slots[5] = L"kept";
        RecordMember(Created(c.style), record);
        EXPECT_EQ(record.slots[5], c.shape) << host::ToUtf8(c.style);
        EXPECT_EQ(record.slots[6], c.size) << host::ToUtf8(c.style);
        EXPECT_EQ(record.slots[9], c.rod) << host::ToUtf8(c.style);
    }
}

TEST_F(MemberRecordFill, PointsSpecAndTurnAreWrittenFromTheBase)
{
    MemberRecord record;
    record.slots[10] = L"kept";
    record.slots[29] = L"stale";
    CreatedMember created = Created(L"L50x50x6");
    created.vectorB = {0, 0, 1};
    created.extraB = {100, 250, 2600};
    RecordMember(created, record);
    const auto& s = record.slots;
    EXPECT_EQ(s[kSlotMemberHandle], HandleText(m_member));
    EXPECT_EQ(s[7], L"0,0,0");
    EXPECT_EQ(s[8], L"300,0,0") << "a difference of 5e-12 is written as 0";
    EXPECT_EQ(s[10], L"kept") << "no vector A: its slots stay";
    EXPECT_EQ(s[11], L"0,50,100");
    EXPECT_EQ(s[13], L"0,0,1");
    EXPECT_EQ(s[16], L"天井部材");
    EXPECT_EQ(s[17], L"主材");
    EXPECT_EQ(s[18], L"");
    EXPECT_EQ(s[19], L"副材");
    EXPECT_EQ(s[21], L"90");
    EXPECT_EQ(s[23], L"1");
    EXPECT_EQ(s[kSlotBackMember], L"1");
    EXPECT_EQ(s[27], L"1");
    EXPECT_EQ(s[28], L"45");
    EXPECT_EQ(s[29], L"");
}

TEST_F(MemberRecordFill, TheBackCopyNamesItsMemberAndTheMirrorPlane)
{
    host::ObjectId back;
    ASSERT_TRUE(CreateMember({100, 200, 2500}, {400, 200, 2500}, L"", 0.0, 0, back));
    CreatedMember created = Created(L"L50x50x6");
    created.member = back;
    created.source = m_member;
    created.mirror = {{0, 300, 0}, {0, 2, 0}};
    MemberRecord record;
    RecordMember(created, record);
    const auto& s = record.slots;
    EXPECT_EQ(s[kSlotBackMember], L"2");
    EXPECT_EQ(s[29], HandleText(m_member));
    EXPECT_EQ(s[kSlotPlaneCoefficients], L"0,1,0,-300");
    EXPECT_EQ(s[31], L"0,300,0");
    EXPECT_EQ(s[32], L"0,1,0");
    EXPECT_EQ(s[28], L"0");
}

}  // namespace
