// The system registry: the class dictionary under its name, entries added and removed.
#include "host/db/system_registry.h"

#include <gtest/gtest.h>

#include "host/base/text.h"
#include "host/db/entities/line.h"

namespace host {
namespace {

// Looks registry entries up by name and checks what comes back, first the class dictionary and
// then an entry of the test's own. The registry is reached through free functions, with no object
// that a test could throw away, so the second test takes its entry out again.
TEST(SystemRegistryTest, ClassDictionaryAnswersByClassName)
{
    auto* dictionary = Cast<ClassDictionary>(SystemRegistryEntry(L"ClassDictionary"));
    ASSERT_NE(dictionary, nullptr);
    struct Case {
        const wchar_t* name;
        bool found;
    };
    const Case cases[] = {
        {L"AcDbMText", true}, {L"AcDbPoint", true}, {L"AcDbLine", true}, {L"NoSuchClass", false},
        {L"acdbline", false},  // names compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        const ClassInfo* info = dictionary->At(c.name);
        ASSERT_EQ(info != nullptr, c.found);
        if (info != nullptr) {
            EXPECT_EQ(info->Name(), c.name);
        }
    }
    // Compared by address: the dictionary hands out the class's own ClassInfo, not a copy of it.
    EXPECT_EQ(dictionary->At(L"AcDbLine"), &Line::Type());
}

TEST(SystemRegistryTest, EntriesAreReplacedAndRemoved)
{
    ClassDictionary first;
    ClassDictionary second;
    EXPECT_EQ(SystemRegistryEntry(L"TestEntry"), nullptr);
    SetSystemRegistryEntry(L"TestEntry", &first);
    EXPECT_EQ(SystemRegistryEntry(L"TestEntry"), &first);
    SetSystemRegistryEntry(L"TestEntry", &second);
    EXPECT_EQ(SystemRegistryEntry(L"TestEntry"), &second);
    // Null removes the entry. Both dictionaries are locals, so their addresses must not stay
    // registered after the test.
    SetSystemRegistryEntry(L"TestEntry", nullptr);
    EXPECT_EQ(SystemRegistryEntry(L"TestEntry"), nullptr);
    EXPECT_NE(SystemRegistryEntry(L"ClassDictionary"), nullptr);
}

}  // namespace
}  // namespace host
