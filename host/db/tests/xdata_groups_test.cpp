/*
 * Checks the visit that hands an object's extended data to a callback group by group, on one Line
 * in a fresh default drawing. Data goes in through SetXData and comes back either through a helper
 * that collects it as values or through a callback written in the test. Two results matter
 * separately: the callback returns true to end the walk, and the visit itself returns whether the
 * application was found. Names have to be registered in the drawing before data is set under them,
 * so the fixture does that first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/tests/db_test_support.h"
#include "host/db/xdata_groups.h"

namespace host {
namespace {

using test::AppendToModelSpace;

CodedValue GroupText(int code, const wchar_t* s) { return {code, std::wstring(s)}; }

class XDataGroupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
        ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    }
    void Set(const CodedList& list) { ASSERT_EQ(OpenForWrite(line)->SetXData(list), Status::Ok); }

    // The groups the visit hands over, as values, with whether the application was found.
    std::pair<bool, CodedList> Visited(std::wstring_view app, std::size_t stopAfter = 1000)
    {
        CodedList groups;
        auto object = OpenForRead(line);
        // Text is tried first, and the value pointer is read only for a group TextInto refuses.
        const bool found = VisitXDataGroups(*object, app, [&](const XDataGroupRef& group) {
            std::wstring text;
            if (group.TextInto(text))
                groups.push_back({group.code, text});
            else
                groups.push_back({group.code, *group.value});
            // Tested after the group is added, so stopAfter 2 collects exactly two. The default of
            // 1000 exceeds the length of the lists here, so they are walked to the end.
            return groups.size() == stopAfter;
        });
        return {found, groups};
    }

    // Declared before the line, whose initialiser adds to this drawing: members are built in
    // declaration order.
    Database db = Database::CreateDefault();
    ObjectId line = AppendToModelSpace(db, std::make_unique<Line>());
};

TEST_F(XDataGroupsTest, HandsOverTheGroupsXDataGivesWhateverTheirKinds)
{
    const CodedList attr{GroupText(1001, L"KX_ATTR"),
                         GroupText(1000, L"2|||"),
                         GroupText(1000, L""),
                         GroupText(1000, L"S303|\u00e9\u00ff|1|"),  // one byte a character, above 0x7F
                         GroupText(1000, L"S304|\u914d\u7ba1|1|"),  // wide text
                         {1040, 2.5},
                         {1070, std::int16_t{-4}},
                         {1010, Point3d(1, 2, 3)},
                         {1004, std::vector<std::uint8_t>{7, 0, 9}},
                         GroupText(1003, L"\u00c5")};
    Set(attr);
    // Names only KX_LINK, so the data of KX_ATTR set just before stays.
    Set({GroupText(1001, L"KX_LINK"), GroupText(1000, L"other")});
    // The visit leaves out the 1001 group naming the application, so the expected list starts
    // after it.
    const CodedList expected(attr.begin() + 1, attr.end());
    EXPECT_EQ(Visited(L"KX_ATTR"), std::make_pair(true, expected));
    EXPECT_EQ(Visited(L"kx_attr"), std::make_pair(true, expected));  // names without case
    EXPECT_EQ(Visited(L"KX_LINK"), std::make_pair(true, CodedList{GroupText(1000, L"other")}));
    // KX_LIN is only the beginning of a stored name and must not match it.
    EXPECT_EQ(Visited(L"KX_LIN"), std::make_pair(false, CodedList{}));
    // An empty name takes every application's groups, as XData does.
    CodedList all;
    // XData puts a 1001 group ahead of each application's data. Without those names, 9 groups of
    // KX_ATTR and 1 of KX_LINK remain.
    for (const CodedValue& group : OpenForRead(line)->XData())
        if (group.code != 1001)
            all.push_back(group);
    EXPECT_EQ(Visited(L""), std::make_pair(true, all));
}

TEST_F(XDataGroupsTest, StopsWhereTheVisitSaysSo)
{
    Set({GroupText(1001, L"KX_ATTR"), GroupText(1000, L"a"), GroupText(1000, L"b"), GroupText(1000, L"c")});
    // Stopping early still reports the application as found, and "c" is not handed over.
    EXPECT_EQ(Visited(L"KX_ATTR", 2),
              std::make_pair(true, CodedList{GroupText(1000, L"a"), GroupText(1000, L"b")}));
}

TEST_F(XDataGroupsTest, AnObjectWithoutDataHasNoneToVisit)
{
    EXPECT_EQ(Visited(L"KX_ATTR"), std::make_pair(false, CodedList{}));
}

TEST_F(XDataGroupsTest, TellsWhetherTextBeginsWithAPrefix)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* prefix;
        bool begins;
    };
    const Case cases[] = {
        {L"S401|1200|6|", L"S401|", true},
        {L"S401|1200|6|", L"S40|", false},        // a prefix with its bar finds no longer ID
        {L"S40", L"S401|", false},                // a prefix longer than the text
        {L"", L"", true},                         // the empty prefix begins every text
        {L"", L"S", false},
        {L"\u00e9t\u00e9|", L"\u00e9t", true},    // bytes above 0x7F read as their characters
        {L"\u00e9t\u00e9|", L"et", false},
        {L"\u914d\u7ba1|x", L"\u914d\u7ba1|", true},  // wide text
        {L"\u914d\u7ba1|x", L"\u914d|", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text) + " / " + ToUtf8(c.prefix));
        // Replaces the data of the case before, so the visit meets a single text group.
        Set({GroupText(1001, L"KX_ATTR"), GroupText(1000, c.text)});
        bool begins = false;
        (void)VisitXDataGroups(*OpenForRead(line), L"KX_ATTR", [&](const XDataGroupRef& group) {
            begins = group.TextStartsWith(c.prefix);
            return true;
        });
        EXPECT_EQ(begins, c.begins);
    }
}

TEST_F(XDataGroupsTest, OtherKindsAreNoText)
{
    Set({GroupText(1001, L"KX_ATTR"), {1071, std::int32_t{12}}});
    int visited = 0;
    (void)VisitXDataGroups(*OpenForRead(line), L"KX_ATTR", [&](const XDataGroupRef& group) {
        ++visited;
        // A preset value shows that a refused TextInto leaves the caller's string alone.
        std::wstring out = L"kept";
        EXPECT_FALSE(group.isText);
        EXPECT_FALSE(group.TextInto(out));
        EXPECT_EQ(out, L"kept");
        // The empty prefix begins every text, yet a group that is not text still answers false.
        EXPECT_FALSE(group.TextStartsWith(L""));
        return false;
    });
    // The checks above run inside the callback, so without this count a visit that called nothing
    // would pass.
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace host
