// The SN01 item of an equipment's KX_ATTR record: read, rewritten in place, never added.
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include <gtest/gtest.h>

namespace kxnotemodify {
namespace {

host::ObjectId Equipment(kxcomn_test::RouteDrawingBuilder& drawing,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"EQ-1";
    spec.attributes = std::move(attributes);
    return drawing.Place(spec);
}

TEST(NoteListItem, TheValueIsRewrittenAndTheOtherItemsKept)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectId equipment = Equipment(drawing, {{L"S401", L"P"}, {L"SN01", L"-"}});
    EXPECT_EQ(ReadNoteList(equipment), L"-");

    ASSERT_TRUE(WriteNoteList(equipment, L"A,B"));
    EXPECT_EQ(ReadNoteList(equipment), L"A,B");

    host::StringList record;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(equipment, L"KX_ATTR", &record, false), 0);
    bool keptS401 = false;
    for (const std::wstring& item : record)
        keptS401 = keptS401 || item.rfind(L"S401|P|", 0) == 0;
    EXPECT_TRUE(keptS401);

    ASSERT_TRUE(WriteNoteList(equipment, L""));
    EXPECT_EQ(ReadNoteList(equipment), L"");
}

TEST(NoteListItem, ARecordWithoutTheItemIsLeftAlone)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    const host::ObjectId equipment = Equipment(drawing, {{L"S401", L"P"}, {L"SN011", L"X"}});
    EXPECT_FALSE(ReadNoteList(equipment).has_value()) << "SN011 is not SN01";
    EXPECT_FALSE(WriteNoteList(equipment, L"A"));
    host::StringList record;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(equipment, L"KX_ATTR", &record, false), 0);
    for (const std::wstring& item : record)
        EXPECT_EQ(item.find(L"SN01|"), std::wstring::npos) << "no item added";
}

TEST(NoteListItem, AMissingEquipmentReadsNothing)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    EXPECT_FALSE(ReadNoteList(host::ObjectId()).has_value());
    EXPECT_FALSE(WriteNoteList(host::ObjectId(), L"A"));
}

}  // namespace
}  // namespace kxnotemodify
