// Entity lists: an entity read as groups and changed from groups.
#include "host/db/entity_list.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/db/tests/db_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace host {
namespace {

using test::ExpectPointNear;

// A red line from (1, 2, 0) to (4, 6, 0) on layer "0" with KX_APP and KX_OTHER data.
class LineWithXData : public testing::Test {
protected:
    // Builds the line every test starts from. The applications are registered before their data is
    // attached, since data for an unregistered one is refused with NotRegistered. The write handle
    // goes out of scope at the end, leaving the line free for the tests to open.
    void SetUp() override
    {
        ASSERT_EQ(RegisterApp(db, L"KX_APP"), Status::Ok);
        ASSERT_EQ(RegisterApp(db, L"KX_OTHER"), Status::Ok);
        auto line = std::make_unique<Line>(Point3d(1, 2, 0), Point3d(4, 6, 0));
        ASSERT_EQ(line->SetColorIndex(1), Status::Ok);
        id = test::AppendToModelSpace(db, std::move(line));
        auto opened = db.OpenForWrite<Line>(id);
        ASSERT_EQ(opened->SetXData({{1001, std::wstring(L"KX_APP")},
                                    {1000, std::wstring(L"hello")},
                                    {1001, std::wstring(L"KX_OTHER")},
                                    {1070, std::int16_t{7}}}),
                  Status::Ok);
    }

    // The list with the group of this code replaced, or added before the extended data.
    static CodedList With(CodedList list, const CodedValue& group)
    {
        // Only the first group with the code is replaced, and the search runs on past -3. That is
        // how a 1000 or 1001 group inside the extended data can be changed too. The list is passed
        // by value, so the caller's own list stays as it was.
        for (CodedValue& g : list) {
            if (g.code == group.code) {
                g = group;
                return list;
            }
        }
        // Without a -3 marker find_if gives end(), and the insertion then appends the group.
        auto xdata = std::find_if(list.begin(), list.end(),
                                  [](const CodedValue& g) { return g.code == -3; });
        list.insert(xdata, group);
        return list;
    }

    Database db = Database::CreateDefault();
    ObjectId id;
};

TEST_F(LineWithXData, ListHoldsIdentityPropertiesGeometryAndChosenXData)
{
    // The application is named in lower case to show that matching ignores case. The list still
    // carries the name as registered.
    auto list = EntityToList(id, {L"kx_app"});
    ASSERT_TRUE(list);
    ASSERT_GE(list->size(), 4u);
    // The first four groups have a fixed order: the entity's id, its kind, its owner and its
    // handle.
    EXPECT_EQ((*list)[0], (CodedValue{-1, id}));
    EXPECT_EQ((*list)[1], (CodedValue{0, std::wstring(L"LINE")}));
    EXPECT_EQ((*list)[2], (CodedValue{330, db.ModelSpaceId()}));
    auto opened = db.OpenForRead<Line>(id);
    EXPECT_EQ((*list)[3], (CodedValue{5, opened->GetHandle().ToText()}));
    // The handle was needed only to compare the handle text. The list holds its own values, so the
    // checks go on after the line is closed.
    opened.Close();

    const CodedValue* layer = FindCode(*list, 8);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(TextOf(layer->value), L"0");
    const CodedValue* color = FindCode(*list, 62);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(IntOf(color->value), 1);
    EXPECT_EQ(FindCode(*list, 6), nullptr);  // ByLayer is left out
    ExpectPointNear(*PointOf(FindCode(*list, 10)->value), Point3d(1, 2, 0));
    ExpectPointNear(*PointOf(FindCode(*list, 11)->value), Point3d(4, 6, 0));

    // After -3: exactly KX_APP's data, not KX_OTHER's.
    auto marker =
        std::find_if(list->begin(), list->end(), [](const CodedValue& g) { return g.code == -3; });
    ASSERT_NE(marker, list->end());
    // Extended data runs from the marker to the end of the list, so comparing this tail as a whole
    // also catches any extra group.
    const CodedList xdata(marker + 1, list->end());
    EXPECT_EQ(xdata, (CodedList{{1001, std::wstring(L"KX_APP")}, {1000, std::wstring(L"hello")}}));
}

TEST_F(LineWithXData, XDataOnlyForRequestedApplications)
{
    struct Case {
        StringList apps;
        std::size_t applications;  // 1001 groups after -3
    };
    // An empty request and an unknown application both give no data, and then the -3 marker is
    // left out too. The pattern * takes in both registered applications.
    const Case cases[] = {{{}, 0}, {{L"KX_NONE"}, 0}, {{L"KX_OTHER"}, 1}, {{L"*"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Join(c.apps, L","));
        auto list = EntityToList(id, c.apps);
        ASSERT_TRUE(list);
        const bool hasMarker = FindCode(*list, -3) != nullptr;
        EXPECT_EQ(hasMarker, c.applications > 0);
        EXPECT_EQ(test::GroupsWithCode(*list, 1001).size(), c.applications);
    }
}

TEST_F(LineWithXData, ModifyFromListRoundTrip)
{
    auto list = EntityToList(id, {L"KX_APP"});
    ASSERT_TRUE(list);
    // One list changes the layer, the colour, the start point and the extended data together. The
    // test does not add NEW_LAYER first: a new layer name is accepted, unlike an unknown linetype,
    // which gives KeyNotFound.
    CodedList changed = With(*list, {8, std::wstring(L"NEW_LAYER")});
    changed = With(changed, {62, std::int16_t{3}});
    changed = With(changed, {10, Point3d(-5, 0, 0)});
    // The first 1000 group lies after the -3 marker, so this replaces the text hello in KX_APP's
    // data.
    changed = With(changed, {1000, std::wstring(L"bye")});
    ASSERT_EQ(ModifyFromList(changed), Status::Ok);

    {
        auto line = db.OpenForRead<Line>(id);
        EXPECT_EQ(line->Layer(), L"NEW_LAYER");
        EXPECT_EQ(line->ColorIndex(), 3);
        ExpectPointNear(line->Start(), Point3d(-5, 0, 0));
        ExpectPointNear(line->End(), Point3d(4, 6, 0));
        EXPECT_EQ(line->XData(L"KX_APP"),
                  (CodedList{{1001, std::wstring(L"KX_APP")}, {1000, std::wstring(L"bye")}}));
        EXPECT_EQ(line->XData(L"KX_OTHER").size(), 2u);  // not named: kept
    }
    auto again = EntityToList(id, {L"KX_APP"});
    ASSERT_TRUE(again);
    // Full equality also covers what was not changed and the order of the groups: a list applied
    // to an entity reads back as the same list.
    EXPECT_EQ(*again, changed);
}

TEST_F(LineWithXData, ModifyFromListFailsWithNothingChanged)
{
    auto list = EntityToList(id, {L"KX_APP"});
    ASSERT_TRUE(list);
    // Drops the first group, the -1 that tells which entity to change.
    CodedList withoutName(list->begin() + 1, list->end());
    // Most cases carry this valid layer change next to the wrong group. If the list were applied
    // step by step, the layer would already have moved when the error was found, and the
    // comparison at the end would show it.
    CodedList onLayer = With(*list, {8, std::wstring(L"OTHER")});
    struct Case {
        const char* name;
        CodedList list;
        Status expected;
    };
    const Case cases[] = {
        {"no entity name", withoutName, Status::InvalidInput},
        {"missing linetype", With(onLayer, {6, std::wstring(L"NO_SUCH")}), Status::KeyNotFound},
        {"bad colour", With(onLayer, {62, std::int16_t{300}}), Status::InvalidInput},
        {"other kind", With(onLayer, {0, std::wstring(L"CIRCLE")}), Status::NotApplicable},
        {"other handle", With(onLayer, {5, std::wstring(L"FFFF")}), Status::NotApplicable},
        {"unregistered app",
         With(With(onLayer, {1001, std::wstring(L"KX_UNKNOWN")}), {62, std::int16_t{5}}),
         Status::NotRegistered},
        {"not an entity",
         {{-1, db.LayerTableId()}, {8, std::wstring(L"X")}},
         Status::NotApplicable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ModifyFromList(c.list), c.expected);
        // The line is read afresh after each refusal and compared with the list taken at the
        // start, so a change left behind by one case cannot pass unnoticed.
        auto after = EntityToList(id, {L"KX_APP"});
        ASSERT_TRUE(after);
        EXPECT_EQ(*after, *list);
    }
}

}  // namespace
}  // namespace host
