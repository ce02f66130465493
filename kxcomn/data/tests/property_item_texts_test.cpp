// The text holder of the property list's choices and its three tables.
#include "kxcomn/data/property_item_texts.h"

#include "kxcomn/data/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kxcomn::ItemText;

TEST(ItemText, BorrowsOrOwnsAndCopiesTheSameWay)
{
    static const wchar_t kConstant[] = L"Number";
    const ItemText borrowed(kConstant);
    EXPECT_EQ(borrowed.Text(), kConstant);
    EXPECT_FALSE(borrowed.IsOwned());
    {
        const ItemText copy(borrowed);
        EXPECT_EQ(copy.Text(), kConstant) << "a borrow of the same text";
        EXPECT_FALSE(copy.IsOwned());
    }
    EXPECT_EQ(borrowed.Text(), kConstant) << "the copy's end leaves the original usable";

    const ItemText owned(std::wstring(L"配管"));
    const ItemText ownedCopy(owned);
    EXPECT_TRUE(ownedCopy.IsOwned());
    EXPECT_NE(ownedCopy.Text(), owned.Text()) << "its own characters";
    EXPECT_EQ(std::wstring(ownedCopy.Text()), L"配管");
    EXPECT_EQ(ItemText().Text(), nullptr);
}

TEST(ItemText, AssignmentReleasesTheOldTextFirst)
{
    ItemText holder(std::wstring(L"old"));
    holder = L"borrowed";
    EXPECT_FALSE(holder.IsOwned());
    EXPECT_EQ(std::wstring(holder.Text()), L"borrowed");

    holder = ItemText(std::wstring(L"new"));
    const ItemText other(std::wstring(L"other"));
    holder = other;
    EXPECT_TRUE(holder.IsOwned());
    EXPECT_EQ(std::wstring(holder.Text()), L"other");

    const ItemText& self = holder;
    holder = self;
    EXPECT_EQ(std::wstring(holder.Text()), L"other") << "assigned itself";
    holder = holder.Text();
    EXPECT_TRUE(holder.IsOwned()) << "its own characters are kept, not borrowed after freeing";
    EXPECT_EQ(std::wstring(holder.Text()), L"other");

    holder.Release();
    EXPECT_EQ(holder.Text(), nullptr);
    EXPECT_FALSE(holder.IsOwned());
}

TEST(ItemText, LoadsOwnedTextsFromTheLibrary)
{
    const ItemText text = ItemText::FromResource(kxcomn::res::kEnvironmentSection);
    EXPECT_TRUE(text.IsOwned());
    EXPECT_EQ(std::wstring(text.Text()), L"環境設定");
    EXPECT_EQ(std::wstring(ItemText::FromResource(99999).Text()), L"") << "no such id";
}

TEST(PropertyItemTables, GiveTheirTextsByIndexAndNullPastTheEnd)
{
    struct Case {
        const char* table;
        const wchar_t* (*read)(int) noexcept;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {"value types",
         &kxcomn::ValueTypeText,
         {L"Number", L"Currency", L"Time", L"Date", L"Other type"}},
        {"input styles",
         &kxcomn::InputStyleText,
         {L"Only data", L"Input line", L"Data item", L"List", L"Form", L"Macro"}},
        {"yes and no", &kxcomn::YesNoText, {L"No", L"Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const int count = static_cast<int>(c.texts.size());
        for (int i = 0; i < count; ++i) {
            ASSERT_NE(c.read(i), nullptr);
            EXPECT_EQ(std::wstring(c.read(i)), c.texts[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(c.read(count), nullptr);
        EXPECT_EQ(c.read(-1), nullptr);
    }
}

}  // namespace
