// The section numbers of a steel size, as the stool's model reads them.
#include "AddIn/3DStep/model/size_numbers.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace step {
namespace {

TEST(StoolSizeNumbers, AreTheFirstThreeNumbersEachEndedByAnyOtherCharacter)
{
    const struct {
        const wchar_t* size;
        std::array<double, 3> numbers;
    } cases[] = {
        {L"L-50x50x6", {50, 50, 6}},     {L"60x6", {60, 6, -1}},
        {L"abc", {-1, -1, -1}},          {L"", {-1, -1, -1}},
        {L"50 x 50 x 6", {50, 0, 0}},                              // each blank ends a number too
        {L"100x50x3.2", {100, 50, 3.2}}, {L"1x2x3x4", {1, 2, 3}},  // the fourth is not read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        EXPECT_EQ(StoolSizeNumbers(c.size), c.numbers);
    }
}

}  // namespace
}  // namespace step
