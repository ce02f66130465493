// The add-ins' texts as the common library's string buffer holds them: cut to 259 characters,
// from this module when no resource module is given, empty for an id the module lacks.
#include "AddIn/shared/language_module.h"

#include "host/base/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LanguageModule, ATextIsCutToTheStringBufferAndAMissingOneIsEmpty)
{
    constexpr unsigned kShort = 64001, kLong = 64002, kMissing = 64003;
    const std::wstring longText(300, L'字');
    const host::StringEntry texts[] = {{kShort, L"短い"}, {kLong, longText.c_str()}};
    ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), texts), host::Status::Ok);
    EXPECT_EQ(kxaddin::LoadBufferedText({}, kShort), L"短い");
    EXPECT_EQ(kxaddin::LoadBufferedText(host::ThisModule(), kLong), longText.substr(0, 259));
    EXPECT_EQ(kxaddin::LoadBufferedText({}, kMissing), L"");
}

}  // namespace
