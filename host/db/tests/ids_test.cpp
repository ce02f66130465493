/*
 * Pins down how the two identifier types turn into plain values and back. Handles pass through
 * hexadecimal text, where FromText answers refused input with an empty optional, and object ids
 * pack two numbers into 64 bits that decide equality, order and hashing. Each test builds its
 * values from literals and shares no state, so the tests can run in any order.
 */
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "host/base/text.h"

namespace host {
namespace {

TEST(Handle, WritesUpperCaseHexWithoutLeadingZeros)
{
    struct Case {
        std::uint64_t value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, L"0"}, {1, L"1"}, {0x2F3, L"2F3"}, {0xABCDEF, L"ABCDEF"},
        {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        EXPECT_EQ(Handle(c.value).ToText(), c.text);
        auto back = Handle::FromText(c.text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Value(), c.value);
    }
}

TEST(Handle, ReadsEitherCaseAndRejectsAnythingElse)
{
    EXPECT_EQ(Handle::FromText(L"2f3")->Value(), 0x2F3u);
    EXPECT_EQ(Handle::FromText(L"000A")->Value(), 0xAu);
    // The last entry has 17 digits, one more than 64 bits can hold, so it is refused for its
    // length and not for a bad character.
    for (const wchar_t* bad : {L"", L" 2F3", L"2F3 ", L"0x2F3", L"2G", L"-1", L"11112222333344445"}) {
        SCOPED_TRACE(ToUtf8(bad));
        EXPECT_FALSE(Handle::FromText(bad).has_value());
    }
}

TEST(ObjectId, BitsRoundTripAndNullIsZero)
{
    const ObjectId id = ObjectId::Make(7, 42);
    EXPECT_FALSE(id.IsNull());
    EXPECT_EQ(ObjectId::FromBits(id.Bits()), id);
    EXPECT_EQ(id.Bits(), (std::uint64_t{7} << 32) | 42u);
    EXPECT_TRUE(ObjectId::kNull.IsNull());
    EXPECT_EQ(ObjectId::kNull.Bits(), 0u);
    EXPECT_EQ(ObjectId::FromBits(0), ObjectId::kNull);
}

TEST(ObjectId, OrdersAndHashesByValue)
{
    const ObjectId a = ObjectId::Make(1, 5), b = ObjectId::Make(1, 6), c = ObjectId::Make(2, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // The second Make(1, 5) equals a, so four inserts leave three entries.
    std::unordered_set<ObjectId> set{a, b, c, ObjectId::Make(1, 5)};
    EXPECT_EQ(set.size(), 3u);
}

TEST(ObjectId, OfNoLiveDatabaseIsInvalidAndErased)
{
    const ObjectId stale = ObjectId::Make(0xFFFFFFF0u, 1);
    EXPECT_FALSE(stale.IsValid());
    EXPECT_TRUE(stale.IsErased());
    EXPECT_EQ(stale.GetDatabase(), nullptr);
    EXPECT_TRUE(stale.GetHandle().IsNull());
}

}  // namespace
}  // namespace host
