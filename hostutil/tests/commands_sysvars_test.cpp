// System variables by type code: reads into the caller's value, writes with the variable's own
// type, the low 16 bits for code 0, and unknown codes, names and refused values.
#include "hostutil/tests/commands_fixture.h"

#include "hostutil/commands_core.h"

#include "host/editor/command_loop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hostutil::testing {
namespace {

constexpr int kStatusNormal = 5100;
constexpr int kStatusError = -5001;

TEST_F(CommandsTest, GetVariableStoresByTypeCode)
{
    ASSERT_EQ(host::SetVarInt(L"OSMODE", -3), host::Status::Normal);
    ASSERT_EQ(host::SetVarReal(L"LTSCALE", 2.5), host::Status::Normal);
    ASSERT_EQ(host::SetVarString(L"USERS1", L"riser 3"), host::Status::Normal);
    ASSERT_EQ(host::SetVarPoint(L"LASTPOINT", {1, 2, 3}), host::Status::Normal);

    std::int32_t i16 = 99;
    EXPECT_EQ(ApiComn_GetVariable(L"OSMODE", kApiComnVarInt16, &i16), kStatusNormal);
    EXPECT_EQ(i16, -3);  // sign-extended
    std::int32_t i32 = 99;
    EXPECT_EQ(ApiComn_GetVariable(L"osmode", kApiComnVarInt32, &i32), kStatusNormal);
    EXPECT_EQ(i32, -3);
    double real = 0;
    EXPECT_EQ(ApiComn_GetVariable(L"LTSCALE", kApiComnVarReal, &real), kStatusNormal);
    EXPECT_EQ(real, 2.5);
    wchar_t text[kApiComnVariableTextCapacity] = L"old";
    EXPECT_EQ(ApiComn_GetVariable(L"USERS1", kApiComnVarString, text), kStatusNormal);
    EXPECT_EQ(std::wstring(text), L"riser 3");
    double xyz[3] = {};
    EXPECT_EQ(ApiComn_GetVariable(L"LASTPOINT", kApiComnVarPoint, xyz), kStatusNormal);
    EXPECT_EQ(xyz[0], 1.0);
    EXPECT_EQ(xyz[1], 2.0);
    EXPECT_EQ(xyz[2], 3.0);
}

TEST_F(CommandsTest, GetVariableStoresNothingItCannotRead)
{
    struct Case {
        const wchar_t* name;
        int type;
        int status;
    };
    const Case cases[] = {
        {L"OSMODE", 7, kStatusNormal},                   // unknown code
        {L"USERS1", kApiComnVarInt32, kStatusNormal},    // a string is no integer
        {L"NOSUCHVAR", kApiComnVarInt32, kStatusError},  // unknown name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        std::int32_t value = 1234;
        EXPECT_EQ(ApiComn_GetVariable(c.name, c.type, &value), c.status);
        EXPECT_EQ(value, 1234);
    }
    EXPECT_EQ(ApiComn_GetVariable(nullptr, 0, nullptr), kStatusError);
}

TEST_F(CommandsTest, LongStringsAreCutToTheBufferCapacity)
{
    const std::wstring longText(kApiComnVariableTextCapacity + 50, L'x');
    ASSERT_EQ(host::SetVarString(L"USERS2", longText), host::Status::Normal);
    std::wstring buffer(kApiComnVariableTextCapacity + 100, L'#');
    EXPECT_EQ(ApiComn_GetVariable(L"USERS2", kApiComnVarString, buffer.data()), kStatusNormal);
    EXPECT_EQ(std::wstring(buffer.c_str()), longText.substr(0, kApiComnVariableTextCapacity - 1));
    EXPECT_EQ(buffer[kApiComnVariableTextCapacity], L'#');  // nothing written past the capacity
}

TEST_F(CommandsTest, SetVariableWritesByTypeCode)
{
    const std::int32_t wide = 0x10005;  // code 0 takes the low 16 bits of the caller's value
    EXPECT_EQ(ApiComn_SetVariable(L"OSMODE", kApiComnVarInt16, &wide), kStatusNormal);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 5);
    const std::int32_t i32 = 7;
    EXPECT_EQ(ApiComn_SetVariable(L"OSMODE", kApiComnVarInt32, &i32), kStatusNormal);
    EXPECT_EQ(host::GetVarInt(L"OSMODE"), 7);
    const double real = 0.75;
    EXPECT_EQ(ApiComn_SetVariable(L"LTSCALE", kApiComnVarReal, &real), kStatusNormal);
    EXPECT_EQ(host::GetVarReal(L"LTSCALE"), 0.75);
    EXPECT_EQ(ApiComn_SetVariable(L"USERS3", kApiComnVarString, L"duct A"), kStatusNormal);
    EXPECT_EQ(host::GetVarString(L"USERS3"), L"duct A");
    const double xyz[3] = {4, 5, 6};
    EXPECT_EQ(ApiComn_SetVariable(L"LASTPOINT", kApiComnVarPoint, xyz), kStatusNormal);
    EXPECT_TRUE(host::GetVarPoint(L"LASTPOINT").IsEqualTo(host::Point3d(4, 5, 6)));
    // An integer onto a real variable widens.
    EXPECT_EQ(ApiComn_SetVariable(L"LTSCALE", kApiComnVarInt32, &i32), kStatusNormal);
    EXPECT_EQ(host::GetVarReal(L"LTSCALE"), 7.0);
}

TEST_F(CommandsTest, SetVariableRefusalsLeaveTheValue)
{
    ASSERT_EQ(host::SetVarInt(L"OSMODE", 33), host::Status::Normal);
    const std::int32_t i = 1;
    const double real = 1.5;
    struct Case {
        const wchar_t* name;
        int type;
        const void* value;
        int status;
    };
    const Case cases[] = {
        {L"OSMODE", 7, &i, kStatusNormal},                  // unknown code: the read's status only
        {L"OSMODE", kApiComnVarReal, &real, kStatusError},  // a real for an integer
        {L"OSMODE", kApiComnVarString, L"3", kStatusError},
        {L"ACADVER", kApiComnVarString, L"1.0", kStatusError},  // read-only
        {L"NOSUCHVAR", kApiComnVarInt32, &i, kStatusError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.name) << " code " << c.type);
        EXPECT_EQ(ApiComn_SetVariable(c.name, c.type, c.value), c.status);
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 33);
    }
    EXPECT_EQ(host::GetVarString(L"ACADVER"), L"24.0");
    EXPECT_EQ(ApiComn_SetVariable(L"OSMODE", kApiComnVarInt32, nullptr), kStatusError);
}

}  // namespace
}  // namespace hostutil::testing

namespace hostutil::testing {

// The running-snaps-off bit of OSMODE: a command sets it for a nested command it runs when it
// was clear and takes it off again afterwards; a bit the user had set stays.
TEST_F(CommandsTest, ARunningSnapsOffBitLastsForTheNestedCommandOnly)
{
    constexpr int kSnapsOff = 16384;
    int seenInside = -1;
    AddCommand(L"KXINNER", [&] { seenInside = host::GetVarInt(L"OSMODE"); });
    AddCommand(L"KXOUTER", [&] {
        const int before = host::GetVarInt(L"OSMODE");
        const bool setHere = (before & kSnapsOff) == 0;
        if (setHere)
            ASSERT_EQ(hostutil::WriteVariable(L"OSMODE", host::Value(before | kSnapsOff)),
                      host::Status::Normal);
        (void)host::RunCommandTokens(std::vector<std::wstring>{L"KXINNER"});
        const int after = host::GetVarInt(L"OSMODE");
        if (setHere && (after & kSnapsOff) != 0)
            ASSERT_EQ(hostutil::WriteVariable(L"OSMODE", host::Value(after & ~kSnapsOff)),
                      host::Status::Normal);
    });
    struct Case {
        int start;
        int inside;
    };
    const Case cases[] = {
        {4133, 4133 | kSnapsOff},
        {4133 | kSnapsOff, 4133 | kSnapsOff},  // the user's own setting stays
        {0, kSnapsOff},
        {16383, 32767},  // every snap bit with it: still a 16-bit value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        ASSERT_EQ(host::SetVarInt(L"OSMODE", c.start), host::Status::Normal);
        seenInside = -1;
        ASSERT_EQ(host::RunCommand(L"KXOUTER"), host::Status::Ok);
        EXPECT_EQ(seenInside, c.inside);
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), c.start);
    }
}

}  // namespace hostutil::testing
