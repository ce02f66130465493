// Plan objects made from section elements: plane blocks through the program-part builder or a
// special part, pipe planes, route-mark planes, and the SELV check.
#include "tarvo/pipe/common/plane_blocks.h"

#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/standin/pending_calls.h"

#include "linked_drawings_fixture.h"
#include "prog_part_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "tarvo/common/routines/part_reads.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace tarvo::testing {
namespace {

// A new reader for each call, so that a value read before the function under test ran cannot be
// returned in place of the changed one.
std::wstring Attribute(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

// The circles of radius 50 in the part's block: the riser of the sample special part.
int SpecialPartCircles(host::ObjectId part)
{
    // The reference is open only within the if statement, so it is closed again before the
    // definition it leads to is opened.
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    int circles = 0;
    // A part or definition that cannot be opened leaves the count at 0, and the tests that expect
    // 1 then fail with a plain message.
    if (auto definition = host::OpenForRead<host::BlockRecord>(block))
        for (const host::ObjectId id : definition->EntityIds())
            if (auto circle = host::OpenForRead<host::Circle>(id))
                circles += std::abs(circle->Radius() - 50.0) < 1e-9 ? 1 : 0;
    return circles;
}

// Gives the plane builders what they look up: settings, the table that turns a section view into a
// plan view, and the special parts used when that table has no fitting row. Elements are made in
// section A and carry their own part parameters; a test then makes the plan object from one and
// checks the geometry, the records and the links on both sides.
class PlaneBlocksTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // The elements are single-line program elbows, drawn only with PROG_PARTS_SINGLE on.
        UseSettings("EL_ROUTE=ON\nPROG_PARTS_SINGLE=ON");
        // Section code 03 at 45 and 90 degrees (joint 2) gives plan code 05; at 0 degrees
        // (joints 4 and 3) plan code 01.
        WriteBytes(SystemDir() / "断面連動.csv",
                   "05|0|0|03|45|2\n05|0|0|03|90|2\n01|0|0|03|0|4\n01|0|0|03|0|3\n");
        // The special parts of the sample route-parts index: "SP.csv" and its drawings.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品" / "その他部品",
                 Installation() / "Parts" / "その他部品", fs::copy_options::recursive);
    }
    // Keeps the route-part index folder the same and lets a caller vary the options alone.
    void UseSettings(const std::string& options)
    {
        UseSettingsText("経路部品索引=C:\\kx\\Parts", options);
    }

    // A section element in section A whose block carries its own part parameters, so that the
    // builder needs no drawing file.
    host::ObjectId Element(const std::wstring& name, double rotationDeg, const std::wstring& sscl)
    {
        const EditLocks locks(*this);
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = {100, 200, 0};
        spec.rotationDeg = rotationDeg;
        spec.layer = L"PIPE";
        // Counted from 0, field 5 is the view code: 03 here, which a plan object replaces with the
        // code found in the table.
        spec.linkRecord = L"1|P|0|x|y|03|z|";
        // The joint number is the last part of SSCL, so A/2 means joint 2 and, with view code 03
        // at 45 degrees, picks the first row of the table.
        spec.attributes = {
            {L"SSNM", L"ELB"}, {L"SSCL", sscl}, {L"S401", L"1000"}, {L"S120", L"50"}};
        const host::ObjectId id = partsA->Place(spec);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            block = reference->BlockRecordId();
        // Written on the block definition and not on the reference, since the builder draws from
        // the definition's record. The check is not fatal because a fatal assertion cannot be used
        // in a function that returns a value.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kProgPartsApp, ElbowTexts(100, 150, 3)),
                  hostutil::XDataWrite::Written);
        return id;
    }
};

TEST_F(PlaneBlocksTest, APlaneBlockTakesTheOtherViewAndIsLinkedBothWays)
{
    struct Case {
        const char* name;
        const wchar_t* element;
        double rotationDeg;
        const wchar_t* direction;
        const wchar_t* namePrefix;  // of the new object's part name
        double expectedRotationDeg;
        host::StringList elementExtras;
    };
    // The element's own rotation chooses the view and is not passed on: 45 and 90 degrees both
    // lead to plan code 05 and a plan object at 0. Direction F adds the base angle of 30, and the
    // element's record then keeps that angle as text beside the letter.
    const Case cases[] = {
        {"RBL9 at 45 degrees keeps its name", L"RBL9-100", 45, L"A", L"RBL9-", 0, {L"A"}},
        {"RBL9 at 90 degrees becomes RBSL9", L"RBL9-100", 90, L"A", L"RBSL9-", 0, {L"A"}},
        {"RBT9 at 90 degrees becomes RBST9", L"RBT9-100", 90, L"A", L"RBST9-", 0, {L"A"}},
        {"an arbitrary section adds the base angle", L"RBL9-100", 45, L"F", L"RBL9-", 30,
         {L"F", L"30.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set for every row, so the rows with direction A also show that the base angle does not
        // turn them.
        duct::DuctEngine().baseAngleDeg = 30;
        const host::ObjectId element = Element(c.element, c.rotationDeg, L"A/2");
        // Taken after Element, which holds locks of its own while it places the part and has
        // released them on return.
        const EditLocks locks(*this);
        host::ObjectId made;
        ASSERT_EQ(KxceComn_MakePlaneBlock(element, c.direction, {500, 600, 0}, &made), 0);
        ASSERT_EQ(made.GetDatabase(), &plan->GetDatabase()) << "made in the working drawing";
        EXPECT_TRUE(PartNameOf(made).starts_with(c.namePrefix)) << host::ToUtf8(PartNameOf(made));
        auto reference = host::OpenForRead<host::BlockReference>(made);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(reference->Position().IsEqualTo({500, 600, 0}));
        EXPECT_NEAR(reference->RotationRad(), c.expectedRotationDeg * std::numbers::pi / 180, 1e-9);
        const host::ObjectId block = reference->BlockRecordId();
        reference.Close();
        // The element's own record drew the fresh block for the plan view code 05.
        const host::StringList drawn = Record(block, kProgPartsApp);
        // Guards the index below, where view code 05 appears as the plain number 5.
        ASSERT_GT(drawn.size(), 8u);
        EXPECT_EQ(drawn[8], L"VsNo:5");
        {
            auto definition = host::OpenForRead<host::BlockRecord>(block);
            ASSERT_TRUE(definition);
            // The record alone would not do: the new definition must hold drawn entities too.
            EXPECT_FALSE(definition->EntityIds().empty());
        }
        EXPECT_EQ(Record(made, L"KX_LINK"), host::StringList{L"1|P|0|x|y|05|z|"})
            << "the view code in field 5, the last field dropped";
        // Attributes are taken over unchanged, unlike the link record with its new view code.
        EXPECT_EQ(Record(made, L"KX_ATTR"), Record(element, L"KX_ATTR"));
        EXPECT_EQ(Record(made, L"KX_PLANE"), host::StringList{KxceComn_GetHandleStringById(element)});
        // The two sides differ: the plan object stores just the element's handle, while the
        // element stores the plan object's handle followed by the direction.
        host::StringList elementLink{KxceComn_GetHandleStringById(made)};
        elementLink.insert(elementLink.end(), c.elementExtras.begin(), c.elementExtras.end());
        EXPECT_EQ(Record(element, L"KX_PLANE"), elementLink);
        TearDown();
    }
}

TEST_F(PlaneBlocksTest, AStraightElbowSeenFromAboveTakesTheCodeOfItsJoint)
{
    struct Case {
        const char* name;
        const wchar_t* element;
        const wchar_t* sscl;
        const wchar_t* codePrefix;
    };
    // The element's old code says RBSL or RBST, without a digit; the joint supplies it. B/C/3
    // shows that the last part of SSCL counts, however many come before it.
    const Case cases[] = {
        {"joint 4 of an elbow", L"RBSL-100", L"A/4", L"RBL9-"},
        {"joint 4 of a tee", L"RBST-100", L"A/4", L"RBT9-"},
        {"joint 3 of an elbow", L"RBSL-100", L"B/C/3", L"RBL4-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Rotation 0 matches the two table rows with plan code 01, one for joint 4 and one for
        // joint 3.
        const host::ObjectId element = Element(c.element, 0, c.sscl);
        const EditLocks locks(*this);
        host::ObjectId made;
        ASSERT_EQ(KxceComn_MakePlaneBlock(element, L"A", {0, 0, 0}, &made), 0);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(made))
            block = reference->BlockRecordId();
        // The element code belongs to the block definition, so it is read from there and not from
        // the reference.
        const host::StringList code = Record(block, kKxElementApp);
        ASSERT_FALSE(code.empty());
        EXPECT_TRUE(code.front().starts_with(c.codePrefix)) << host::ToUtf8(code.front());
        TearDown();
    }
}

// Works on texts alone, so it needs no drawings. Kind 5 starts the code with RBL and kind 6 with
// RBT; joints 2 and 4 add a 9, joints 3 and 7 a 4, and no number adds nothing. What follows is the
// old code from its "-" on: kind 6 with 1/2/7 and RBST-9 gives RBT, 4 and -9, so RBT4-9.
TEST(PlaneJointCode, TheJointNumberChoosesTheSuffix)
{
    struct Case {
        int kind;
        const wchar_t* sscl;
        const wchar_t* oldCode;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {5, L"A/2", L"RBSL-0001", L"RBL9-0001"}, {6, L"A/4", L"RBST-0001", L"RBT9-0001"},
        {5, L"A/3", L"RBSL-0001", L"RBL4-0001"}, {6, L"1/2/7", L"RBST-9", L"RBT4-9"},
        {5, L"A", L"RBSL-0001", L"RBL-0001"},    {6, L"", L"RBST-0001", L"RBT-0001"},
        // Without a "-" the whole old code follows.
        {5, L"A/2", L"RBSL9", L"RBL9RBSL9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.sscl) + " " + host::ToUtf8(c.oldCode));
        EXPECT_EQ(JointElementCode(c.kind, c.sscl, c.oldCode), c.expected);
    }
}

TEST_F(PlaneBlocksTest, WithoutTheOtherViewASpecialPartStandsForTheElement)
{
    // No row of the table fits 30 degrees.
    const host::ObjectId element = Element(L"RBL9-100", 30, L"A/2");
    const EditLocks locks(*this);
    host::ObjectId made;
    // Falling back to a special part counts as success, so a caller sees 0 here as well and can
    // tell the two ways apart only by the object made.
    ASSERT_EQ(KxceComn_MakePlaneBlock(element, L"A", {50, 60, 0}, &made), 0);
    EXPECT_TRUE(PendingCallIds(L"KxceComn_DefinePartBlockFromRef").empty());
    EXPECT_EQ(SpecialPartCircles(made), 1) << "drawn from the drawing SP.csv names";
    EXPECT_TRUE(PartNameOf(made).starts_with(L"RBE-")) << host::ToUtf8(PartNameOf(made));
    EXPECT_EQ(Record(made, L"KX_PLANE"), host::StringList{KxceComn_GetHandleStringById(element)});
    // On this way the element's record holds the handle alone, without the direction that follows
    // it when the other view is found.
    EXPECT_EQ(Record(element, L"KX_PLANE"), host::StringList{KxceComn_GetHandleStringById(made)});
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    // The layer is the one Element gave to the section element.
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W035);
    EXPECT_TRUE(reference->Position().IsEqualTo({50, 60, 0}));
}

TEST_F(PlaneBlocksTest, NothingIsMadeForAnElementThatCannotBeRead)
{
    const EditLocks locks(*this);
    host::ObjectId made;
    EXPECT_EQ(KxceComn_MakePlaneBlock(host::ObjectId(), L"A", {0, 0, 0}, &made), -1);
    EXPECT_EQ(KxceComn_MakePipePlane(L"A", {0, 0, 0}, host::ObjectId(), 0, 0, &made), -1);
    // Two points are passed so that the null object is the sole reason for the -1; a single point
    // is refused as well, as a later test shows.
    EXPECT_EQ(KxceComn_MakeRouteMarkPlane(host::ObjectId(), {{0, 0, 0}, {1, 0, 0}}, L"A", &made),
              -1);
    EXPECT_TRUE(made.IsNull());
}

TEST_F(PlaneBlocksTest, APipePlaneIsLinkedUnderTheDirectionAndItsElevationChecked)
{
    UseSettingsText("経路部品索引=C:\\kx\\Parts", "断面連動=MDI\nEL_ROUTE=ON");
    host::ObjectId element;
    {
        const EditLocks locks(*this);
        // S401 and S304 start at 0 and SELV at a value that does not fit, so the values checked at
        // the end must have been written by the call.
        element = partsC->PartAt(L"RT-001", {0, 0, 0}, {}, 1,
                                 {{L"S401", L"0"}, {L"S304", L"0"}, {L"SELD", L"200"},
                                  {L"SELV", L"1300"}, {L"S120", L"50"}});
    }
    // Made from section C into the plan.
    MakeCurrent(*sectionC);
    // Two settings with separate jobs: the current document, section C, gives the suffix of the
    // per-document record, and the working database decides which drawing receives the object. It
    // is set after MakeCurrent so that the plan stays the working drawing.
    host::SetWorkingDatabase(&plan->GetDatabase());
    const EditLocks locks(*this);
    host::ObjectId made;
    ASSERT_EQ(KxceComn_MakePipePlane(L"C", {10, 20, 0}, element, 1000, 1500, &made), 0);
    ASSERT_EQ(made.GetDatabase(), &plan->GetDatabase());
    const host::StringList elementHandle{KxceComn_GetHandleStringById(element)};
    // The plan object gets its link twice, under the plain name and under the name with section
    // C's letter, and the two records are equal.
    EXPECT_EQ(Record(made, L"KX_PLANE"), elementHandle);
    EXPECT_EQ(Record(made, L"KX_PLANEC"), elementHandle);
    EXPECT_EQ(Record(element, L"KX_PLANE"),
              (host::StringList{KxceComn_GetHandleStringById(made), L"C"}));
    // The lower height, 1000, goes to S401, and the difference 1500 - 1000 = 500 to S304.
    EXPECT_EQ(Attribute(made, L"S401"), L"1000");
    EXPECT_EQ(Attribute(made, L"S304"), L"500");
    EXPECT_TRUE(PartNameOf(made).starts_with(L"RBS-")) << host::ToUtf8(PartNameOf(made));
    EXPECT_EQ(SpecialPartCircles(made), 1) << "the riser drawn from SP.csv's drawing";
    // The new S401 has to be in place before the elevation is checked: with the old 0 the sum
    // would be 0 + 200 and SELV would end at 200.
    EXPECT_EQ(Attribute(made, L"SELV"), L"1200") << "1300 was more than 1 off 1000 + 200";
}

TEST_F(PlaneBlocksTest, ARouteMarkPlaneIsLinkedToItsObjectUnderTheGivenCode)
{
    UseSettingsText("", "断面連動=MDI");
    host::ObjectId piece;
    {
        const EditLocks locks(*this);
        piece = planParts->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    }
    MakeCurrent(*sectionA);
    host::SetWorkingDatabase(&plan->GetDatabase());
    const EditLocks locks(*this);
    host::ObjectId made;
    // A mark needs at least two points. This call comes first, and the object is made by the
    // second one.
    EXPECT_EQ(KxceComn_MakeRouteMarkPlane(piece, {{0, 0, 0}}, L"B", &made), -1) << "one point";
    ASSERT_EQ(KxceComn_MakeRouteMarkPlane(piece, {{200, 0, 0}, {800, 0, 0}}, L"B", &made), 0);
    const host::StringList pieceHandle{KxceComn_GetHandleStringById(piece)};
    EXPECT_EQ(Record(made, L"KX_PLANE"), pieceHandle);
    // Section A is current, yet the code B that is passed names the record, and no KX_PLANEA is
    // written.
    EXPECT_EQ(Record(made, L"KX_PLANEB"), pieceHandle);
    EXPECT_TRUE(Record(made, L"KX_PLANEA").empty());
    // The mark takes over the link record of the piece it belongs to.
    EXPECT_EQ(Record(made, L"KX_LINK"), Record(piece, L"KX_LINK"));
}

TEST_F(PlaneBlocksTest, SelvFollowsTheHeightOnlyWhenItIsMoreThanOneOff)
{
    struct Case {
        const char* name;
        const char* options;
        const wchar_t* s401;
        const wchar_t* seld;
        const wchar_t* selv;
        const wchar_t* expected;
    };
    // SELV should equal S401 + SELD, here 1000 + 200 = 1200, and is rewritten only when it is more
    // than 1 away. 1201 is off by exactly 1 and stays; 1198.99 is off by 1.01 and goes. With an
    // empty SELD there is no sum to compare with, so the old value stays.
    const Case cases[] = {
        {"1201 against 1200 is kept", "EL_ROUTE=ON", L"1000", L"200", L"1201", L"1201"},
        {"1300 becomes 1200", "EL_ROUTE=ON", L"1000", L"200", L"1300", L"1200"},
        {"1198.99 is more than 1 off", "EL_ROUTE=ON", L"1000", L"200", L"1198.99", L"1200"},
        {"decimals of the sum stay", "EL_ROUTE=ON", L"1000.25", L"200", L"1300", L"1200.25"},
        {"EL_ROUTE off", "EL_ROUTE=OFF", L"1000", L"200", L"1300", L"1300"},
        {"no SELD", "EL_ROUTE=ON", L"1000", L"", L"1300", L"1300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the settings change between rows. The drawings are kept, since each row places a
        // new part and reads that one by its id.
        UseSettingsText("", c.options);
        const EditLocks locks(*this);
        const host::ObjectId part = planParts->PartAt(
            L"RT-001", {0, 0, 0}, {}, 1, {{L"S401", c.s401}, {L"SELD", c.seld}, {L"SELV", c.selv}});
        KxceComn_RecalcSelv(part);
        EXPECT_EQ(Attribute(part, L"SELV"), c.expected);
        // S401 goes into the sum and must not be altered by the check.
        EXPECT_EQ(Attribute(part, L"S401"), c.s401);
    }
}

}  // namespace
}  // namespace tarvo::testing
