// The customer note texts: one record per wire in stored order, the first wire from its own
// items, further wires named after their first category code, unknown codes as "不明", and the
// note line under each combination of the three switches.
#include "AddIn/OWireBundle/commands/note_lines.h"

#include <gtest/gtest.h>

namespace {

using namespace owirebundle;

std::wstring NameOf(const std::wstring& code)
{
    if (code == L"1")
        return L"電灯";
    if (code == L"2")
        return L"動力";
    return L"不明";
}

const host::StringList kThreeWires = {
    L"KX_ATTR",
    L"S004|L-1|x|",
    L"S002|IV 2.0|x|",
    L"S501|1|x|",
    L"MW02|L-2!CV 5.5sq!A!2!|2|1|55|0|",
    L"MW03|L-3!VVF 1.6!B!2,1!|2|1|55|0|",
};

TEST(NoteLines, ThreeWiresGiveThreeRecordsInStoredOrder)
{
    const host::StringList records = ReadNoteRecords(kThreeWires, NameOf);
    EXPECT_EQ(records, (host::StringList{L"L-1!IV 2.0!電灯!", L"L-2!CV 5.5sq!動力!",
                                         L"L-3!VVF 1.6!動力!"}));  // "2,1" named after 2
}

TEST(NoteLines, AListWithoutWiresStillGivesOneRecordAndUnknownCodesReadUnknown)
{
    EXPECT_EQ(ReadNoteRecords({L"KX_ATTR"}, NameOf), (host::StringList{L"!!不明!"}));
    const host::StringList items = {L"KX_ATTR", L"S501|9|x|", L"MW02|short!x!|2|1|55|0|",
                                    L"|MW03|a!b!c!d!|"};
    EXPECT_EQ(ReadNoteRecords(items, NameOf), (host::StringList{L"!!不明!"}));
}

TEST(NoteLines, TheSwitchesChooseTheParts)
{
    struct Case {
        NoteSwitches switches;
        const wchar_t* line;
    };
    const Case cases[] = {{{false, true, false}, L"CV 5.5sq"},
                          {{false, false, true}, L"（動力）"},
                          {{true, true, true}, L"L-2\u3000CV 5.5sq（動力）"},
                          {{true, false, false}, L"L-2\u3000"},
                          {{false, false, false}, L""}};
    for (const Case& c : cases)
        EXPECT_EQ(NoteLine(L"L-2!CV 5.5sq!動力!", c.switches), c.line);
}

}  // namespace
