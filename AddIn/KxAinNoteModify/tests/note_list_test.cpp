// The SN01 note list: lines of a typed text and the edits of an addition, a change and a deletion.
#include "AddIn/KxAinNoteModify/rules/note_list.h"

#include <gtest/gtest.h>

namespace kxnotemodify {
namespace {

TEST(NoteList, TypedTextSplitsIntoItsNonEmptyPiecesWithBlanksKept)
{
    EXPECT_EQ(SplitNoteLines(L"A,,B"), (std::vector<std::wstring>{L"A", L"B"}));
    EXPECT_EQ(SplitNoteLines(L" A , B"), (std::vector<std::wstring>{L" A ", L" B"}));
    EXPECT_TRUE(SplitNoteLines(L"").empty());
    EXPECT_TRUE(SplitNoteLines(L",,").empty());
}

TEST(NoteList, AnAdditionAppendsTheTextAsTyped)
{
    struct Case {
        const wchar_t* list;
        const wchar_t* typed;
        const wchar_t* result;
    };
    const Case cases[] = {
        {L"-", L"A,B", L"A,B"},
        {L"", L"A,,B", L"A,,B"},
        {L"A,B", L"C", L"A,B,C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppendNotesToList(c.list, c.typed), c.result) << c.list << " + " << c.typed;
}

TEST(NoteList, AChangeReplacesTheWholeEntryOrAppendsWhenTheListLacksIt)
{
    struct Case {
        const wchar_t* list;
        const wchar_t* oldText;
        const wchar_t* newText;
        const wchar_t* result;
    };
    const Case cases[] = {
        {L"A,B", L"B", L"C", L"A,C"},   {L"A,B", L"B", L"", L"A"},
        {L"A,B", L"X", L"C", L"A,B,C"},  // A and B are still drawn: kept
        {L"AB,A", L"A", L"D", L"AB,D"},  // whole entries only
        {L"A,B", L"B", L"D", L"A,D"},   {L"-", L"B", L"D", L"D"},
        {L"", L"B", L"D", L"D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceNoteInList(c.list, c.oldText, c.newText), c.result)
            << c.list << ": " << c.oldText << " -> " << c.newText;
}

TEST(NoteList, ADeletionRemovesTheWholeEntry)
{
    struct Case {
        const wchar_t* list;
        const wchar_t* note;
        const wchar_t* result;
    };
    const Case cases[] = {
        {L"A,B,C", L"B", L"A,C"}, {L"AB,A", L"A", L"AB"},   {L"A", L"A", L""},
        {L"A,,B", L"A", L"B"},    {L"A,B,A", L"A", L"B,A"},
    };
    for (const Case& c : cases) {
        const auto result = RemoveNoteFromList(c.list, c.note);
        ASSERT_TRUE(result.has_value()) << c.list << " - " << c.note;
        EXPECT_EQ(*result, c.result) << c.list << " - " << c.note;
    }
}

TEST(NoteList, ADeletionOfATextTheListLacksChangesNothing)
{
    EXPECT_FALSE(RemoveNoteFromList(L"AB,C", L"A").has_value());
    EXPECT_FALSE(RemoveNoteFromList(L"-", L"-").has_value());
    EXPECT_FALSE(RemoveNoteFromList(L"", L"").has_value());
}

TEST(NoteList, TheValueFieldLiesBetweenTheFirstTwoBars)
{
    EXPECT_EQ(GetAttributeValueField(L"SN01|A,B|x"), L"A,B");
    EXPECT_EQ(GetAttributeValueField(L"SN01|-"), L"-");
    EXPECT_EQ(GetAttributeValueField(L"SN01||"), L"");
    EXPECT_EQ(GetAttributeValueField(L"SN01"), L"");
}

}  // namespace
}  // namespace kxnotemodify
