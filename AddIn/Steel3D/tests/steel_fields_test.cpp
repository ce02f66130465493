// A steel record line's fields: kind, size, ends, diameter, sizes of hoop and plate pieces and
// rotation by piece type and steel kind, the placement texts, the size number of a member name
// and the handle text of an object.
#include "AddIn/Steel3D/records/steel_fields.h"

#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <numbers>

namespace steel3d::test {
namespace {

// Supplies a context with distinct values for height, EL, hoop and plate sizes, so that a field
// filled from the wrong source shows up as a wrong text.
class SteelFieldsTest : public SteelTest {
protected:
    // The context points at the fixture's pipe lists and does not own them, so it must not outlive
    // the test. Kinds and member names stay empty for each test to set.
    SteelRecordContext Context() const
    {
        SteelRecordContext c;
        c.heightText = L"1000";
        c.elText = L"5000";
        c.holdWidth = 50;
        c.holdThickness = 6;
        c.plateH = 150;
        c.plateD = 9;
        c.pipeNames = &m_pipeNames;
        c.pipeDiameters = &m_pipeDiameters;
        return c;
    }
    // The two lists are parallel: 32A at index 1 has the diameter 42.7 at index 1. A change to one
    // needs the same change in the other.
    host::StringList m_pipeNames{L"25A", L"32A"};
    host::StringList m_pipeDiameters{L"34.0", L"42.7"};
};

// One steel kind with its input and the texts expected for it. The rotation goes in as radians and
// is expected as text in degrees.
struct SteelKindCase {
    const wchar_t* kind;
    const wchar_t* member;
    double rotationRad;
    const wchar_t* code;
    const wchar_t* size;
    const wchar_t* diameter;
    const wchar_t* rotation;
};

// Types 1, 2 and 3 read their kind and member from the side, support and cage settings in turn,
// and must give the same fields for the same steel. Round steel reports 0.0 whatever its rotation,
// while a flat bar turned by a quarter reports 90.
TEST_F(SteelFieldsTest, KindSizeDiameterAndRotationFollowTheSteelKind)
{
    const double quarter = std::numbers::pi / 2;
    const SteelKindCase cases[] = {
        {L"丸鋼", L"RBφ16", quarter, L"ROD", L"16", L"16", L"0.0"},
        {L"平鋼", L"FB50x6", quarter, L"TS", L"50x6", L"", L"90"},
        {L"Ｌ形鋼", L"L50x50x6", std::numbers::pi, L"AN", L"50x50x6", L"", L"180"},
        {L"パイプ", L"32A", 0, L"ROD", L"32", L"42.7", L"0.0"},  // the catalogue's diameter
        {L"パイプ", L"40A", 0, L"ROD", L"40", L"40", L"0.0"},    // not listed: its digits
        {L"", L"", quarter, L"", L"", L"", L"0.0"},
    };
    for (const SteelKindCase& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.member));
        for (int type : {1, 2, 3}) {
            SteelRecordContext context = Context();
            // Type 1 is at index 0, so the type picks its own pair of settings through type - 1.
            // The other two pairs stay empty, and reading one of them would give an empty code.
            std::wstring* kinds[] = {&context.sideKind, &context.supportKind, &context.cageKind};
            std::wstring* members[] = {&context.sideMember, &context.supportMember,
                                       &context.cageMember};
            *kinds[type - 1] = c.kind;
            *members[type - 1] = c.member;
            // The list starts with an old entry, so the fixed count of 32 below also shows that
            // the call replaces what was there and does not append to it.
            host::StringList fields{L"stale"};
            ASSERT_EQ(Steel3D_FillSteelFields(type, {}, {1, 2, 3}, {4, 5, 6}, {}, c.rotationRad,
                                              200, 0, context, fields),
                      0);
            ASSERT_EQ(fields.size(), 32u);
            EXPECT_EQ(fields[5], c.code) << type;
            EXPECT_EQ(fields[6], c.size) << type;
            EXPECT_EQ(fields[9], c.diameter) << type;
            EXPECT_EQ(fields[28], c.rotation) << type;
            EXPECT_EQ(fields[14], L"") << type;
            EXPECT_EQ(fields[15], L"") << type;
        }
    }
}

// The ends keep their x and y, but their own z, here 9, is ignored. The start takes the given z of
// 200 and the end takes z plus length, 200 + 300 = 500.
TEST_F(SteelFieldsTest, EveryOtherFieldIsEmptyAndTheEndsTakeZAndLength)
{
    host::StringList fields;
    SteelRecordContext context = Context();
    context.sideKind = L"丸鋼";
    context.sideMember = L"RBφ16";
    ASSERT_EQ(
        Steel3D_FillSteelFields(1, {}, {0, 0, 9}, {0, 0, 9}, {}, 0, 200, 300, context, fields), 0);
    ASSERT_EQ(fields.size(), 32u);
    EXPECT_EQ(fields[2], L"1000");
    EXPECT_EQ(fields[3], L"5000");
    EXPECT_EQ(fields[4], L"");  // no entity
    EXPECT_EQ(fields[7], L"0,0,200");
    EXPECT_EQ(fields[8], L"0,0,500");
    for (std::size_t i : {0u, 1u, 10u, 11u, 12u, 13u, 16u, 20u, 27u, 29u, 30u, 31u})
        EXPECT_EQ(fields[i], L"") << i;

    // The same list is filled a second time, now without an EL text. The points also show the
    // number format: no trailing zeros, and 1e-3 written as 0.001 and not with an exponent.
    context.elText.clear();
    ASSERT_EQ(Steel3D_FillSteelFields(1, {}, {0.5, 1.25, 0}, {1e-3, 2, 0}, {}, 0, 2500.4, 0,
                                      context, fields),
              0);
    EXPECT_EQ(fields[3], L"1000") << "no EL: the height again";
    EXPECT_EQ(fields[7], L"0.5,1.25,2500.4");
    EXPECT_EQ(fields[8], L"0.001,2,2500.4");
}

// Types 4 and 6 take the hold width and thickness, 50 and 6, and type 5 the plate's 150 and 9.
// Type 7 gets no code or sizes, yet still succeeds with a full record. Only type 4 has a 33rd
// field, for the centre.
TEST_F(SteelFieldsTest, HoopPiecesAndPlatesCarryTheirSizesAndTheBentHalfItsCentre)
{
    struct Case {
        int type;
        std::size_t count;
        const wchar_t* code;
        // These names count fields from 1, so field15 is compared with index 14 and field16 with
        // index 15.
        const wchar_t* field15;
        const wchar_t* field16;
    };
    const Case cases[] = {
        {4, 33, L"RELB", L"50", L"6"},
        {6, 32, L"BOX", L"50", L"6"},
        {5, 32, L"BOX", L"150", L"9"},
        {7, 32, L"", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        host::StringList fields;
        // A rotation of 0.3 is passed on purpose: these piece types must still report 0.0.
        ASSERT_EQ(Steel3D_FillSteelFields(c.type, {}, {1, 2, 0}, {3, 4, 0}, {250, -400.5, 0}, 0.3,
                                          1200, 0, Context(), fields),
                  0);
        ASSERT_EQ(fields.size(), c.count);
        EXPECT_EQ(fields[5], c.code);
        EXPECT_EQ(fields[6], L"");
        EXPECT_EQ(fields[9], L"");
        EXPECT_EQ(fields[14], c.field15);
        EXPECT_EQ(fields[15], c.field16);
        EXPECT_EQ(fields[28], L"0.0");
        if (c.type == 4)
            EXPECT_EQ(fields[32], L"250,-400.5,0");
    }
    // The joined line of a bent half keeps its centre after an empty field.
    host::StringList fields;
    ASSERT_EQ(
        Steel3D_FillSteelFields(4, {}, {1, 2, 0}, {3, 4, 0}, {7, 8, 0}, 0, 0, 0, Context(), fields),
        0);
    std::wstring line;
    // The type is passed to the join as well as to the filling, and both calls must get the same
    // one, since a type 4 record is one field longer than the others.
    Steel3D_JoinSteelRecord(4, line, fields);
    EXPECT_TRUE(line.ends_with(L"|||7,8,0")) << host::ToUtf8(line);
}

// Reading starts at the first digit, so a letter, a minus sign or a point before it is skipped: -3
// gives 3 and .5 gives 5. It stops at the first character that cannot continue the number, so
// L50x50x6 gives 50. Text without digits gives 0.
TEST_F(SteelFieldsTest, TheLeadingNumberOfAMemberName)
{
    const std::pair<const wchar_t*, double> cases[] = {
        {L"RBφ16", 16}, {L"φ27.2", 27.2}, {L"25A", 25}, {L"L50x50x6", 50}, {L"-3", 3},
        {L".5", 5},     {L"なし", 0},     {L"", 0},     {L"FB9.5.1", 9.5},  // a second point ends
                                                                            // what the conversion
                                                                            // reads
    };
    for (const auto& [text, want] : cases)
        EXPECT_DOUBLE_EQ(Steel3D_LeadingNumber(text), want) << host::ToUtf8(text);
}

TEST_F(SteelFieldsTest, TheHandleFieldNamesTheEntityAndIsEmptyWhenItCannotBeOpened)
{
    const host::ObjectId id =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    std::wstring handle;
    {
        // The object is open only within this block. It is closed again before the handle is asked
        // for by id, which opens the object itself, and before the later opening for writing.
        auto line = host::OpenForRead<host::DbObject>(id);
        ASSERT_TRUE(line);
        handle = line->GetHandle().ToText();
        EXPECT_EQ(Steel3D_HandleText(*line), handle);
    }
    ASSERT_FALSE(handle.empty());
    EXPECT_EQ(Steel3D_HandleTextOfId(id), handle);
    host::StringList fields;
    ASSERT_EQ(Steel3D_FillSteelFields(2, id, {}, {}, {}, 0, 0, 0, Context(), fields), 0);
    EXPECT_EQ(fields[4], handle);

    {
        // Erasing leaves the id non-null but no longer openable, which is a different case from
        // the null id used in the other tests. Both must end in an empty handle text.
        auto line = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->Erase(), host::Status::Ok);
    }
    EXPECT_EQ(Steel3D_HandleTextOfId(id), L"");
    // The call still returns 0 for the erased entity: a missing handle empties one field and does
    // not fail the record.
    ASSERT_EQ(Steel3D_FillSteelFields(2, id, {}, {}, {}, 0, 0, 0, Context(), fields), 0);
    EXPECT_EQ(fields[4], L"") << "the line is still made";
    EXPECT_EQ(fields.size(), 32u);
}

}  // namespace
}  // namespace steel3d::test
