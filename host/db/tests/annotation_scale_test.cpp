// Annotation scales: the drawing's list, the current scale, annotative objects and their scales.
#include "host/db/annotation_scale.h"

#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/entities/text.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

using test::AppendToModelSpace;

// Works through the drawing's scale list, the current scale held in CANNOSCALE, and the scales
// attached to a single text, each test on a new database. AddText places that text in model space
// and returns its id, which the tests then open for read or write. Scales are passed about by id:
// the list hands the ids out, and an object's scale contexts are compared as ids.
ObjectId AddText(Database& db)
{
    return AppendToModelSpace(db, std::make_unique<Text>(Point3d(1, 2, 0), L"100A", 2.5));
}

TEST(AnnotationScaleTest, ListIsMadeOnlyWhenAskedAndStartsWithOneToOne)
{
    Database db = Database::CreateDefault();
    // Without the second argument Of just looks, and a new default drawing has no list yet.
    EXPECT_FALSE(AnnotationScaleCollection::Of(db).has_value());
    auto list = AnnotationScaleCollection::Of(db, true);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->Scales().size(), 1u);
    EXPECT_EQ(list->NameOf(list->Scales()[0]), L"1:1");
    // Made once: asking again finds the same list.
    EXPECT_EQ(AnnotationScaleCollection::Of(db, true)->DictionaryId(), list->DictionaryId());
}

TEST(AnnotationScaleTest, AddFindAndRefuse)
{
    Database db = Database::CreateDefault();
    auto list = AnnotationScaleCollection::Of(db, true);
    auto fifty = list->Add(L"KX 1:50", 1.0, 50.0);
    ASSERT_TRUE(fifty);
    {
        auto scale = OpenForRead<AnnotationScale>(*fifty);
        ASSERT_TRUE(scale);
        // The factor is drawing units over paper units: 50 / 1 = 50.
        EXPECT_DOUBLE_EQ(scale->Factor(), 50.0);
    }
    // The lookup ignores case. A failed one would give the null id and so fail the comparison.
    EXPECT_EQ(list->Find(L"kx 1:50").ValueOr(ObjectId{}), *fifty);
    EXPECT_EQ(list->Find(L"1:100").status(), Status::KeyNotFound);

    struct Case {
        const wchar_t* name;
        double paper, drawing;
        Status expected;
    };
    // The first case is valid but for its name, which is taken. The others have an empty name, a
    // zero drawing size and a negative paper size.
    const Case cases[] = {
        {L"KX 1:50", 1.0, 50.0, Status::DuplicateKey},
        {L"", 1.0, 50.0, Status::InvalidInput},
        {L"1:0", 1.0, 0.0, Status::InvalidInput},
        {L"-1:5", -1.0, 5.0, Status::InvalidInput},
    };
    for (const Case& c : cases) {
        // Narrows the name character by character, which works here because the names are plain
        // ASCII.
        SCOPED_TRACE(testing::Message() << "name '" << std::string(c.name, c.name + wcslen(c.name)) << "'");
        EXPECT_EQ(list->Add(c.name, c.paper, c.drawing).status(), c.expected);
    }
    // The 1:1 and the added scale: none of the refused calls left an entry behind.
    EXPECT_EQ(list->Scales().size(), 2u);
}

TEST(AnnotationScaleTest, CurrentFollowsCannoscale)
{
    Database db = Database::CreateDefault();
    auto list = AnnotationScaleCollection::Of(db, true);
    auto hundred = list->Add(L"KX 1:100", 1.0, 100.0);
    ASSERT_TRUE(hundred);
    // Adding a scale does not make it current.
    EXPECT_EQ(list->NameOf(list->Current().ValueOr(ObjectId{})), L"1:1");
    ASSERT_EQ(list->MakeCurrent(*hundred), Status::Ok);
    // MakeCurrent stores the scale's name, not its id. Current looks that name up in the list,
    // which is why a name written straight into the variable counts below.
    EXPECT_EQ(TextOf(db.HeaderVar(L"CANNOSCALE")->value).value_or(L""), L"KX 1:100");
    EXPECT_EQ(list->Current().ValueOr(ObjectId{}), *hundred);
    // A current name the list lacks has no current scale; an id that is no scale is refused.
    ASSERT_EQ(db.SetHeaderVar(L"CANNOSCALE", CodedValue{2, std::wstring(L"1:7")}), Status::Ok);
    EXPECT_EQ(list->Current().status(), Status::KeyNotFound);
    EXPECT_EQ(list->MakeCurrent(db.ModelSpaceId()), Status::KeyNotFound);
}

TEST(AnnotationScaleTest, ObjectsGetScalesOnceAndNeedWrite)
{
    Database db = Database::CreateDefault();
    auto list = AnnotationScaleCollection::Of(db, true);
    const ObjectId one = *list->Find(L"1:1");
    const ObjectId fifty = *list->Add(L"KX 1:50", 1.0, 50.0);
    const ObjectId text = AddText(db);
    {
        auto read = OpenForRead<Text>(text);
        EXPECT_FALSE(IsAnnotative(*read));
        EXPECT_TRUE(ScaleContextsOf(*read).empty());
        // Write access is checked when the call runs and reported as a status, so callers have to
        // look at the result.
        EXPECT_EQ(SetAnnotative(*read, true), Status::NotOpenForWrite);
        EXPECT_EQ(AddScaleContext(*read, fifty), Status::NotOpenForWrite);
    }
    auto write = OpenForWrite<Text>(text);
    ASSERT_EQ(SetAnnotative(*write, true), Status::Ok);
    ASSERT_EQ(AddScaleContext(*write, fifty), Status::Ok);
    ASSERT_EQ(AddScaleContext(*write, one), Status::Ok);
    ASSERT_EQ(AddScaleContext(*write, fifty), Status::Ok);
    // The scales stand in the order they were added, not sorted by factor. The repeated add of
    // fifty succeeded without a second entry.
    EXPECT_EQ(ScaleContextsOf(*write), (ObjectIdList{fifty, one}));
    EXPECT_TRUE(IsAnnotative(*write));
    // Model space is an existing object of another kind, hence WrongKind; MakeCurrent answers
    // KeyNotFound for the same id.
    EXPECT_EQ(AddScaleContext(*write, db.ModelSpaceId()), Status::WrongKind);

    ASSERT_EQ(RemoveScaleContext(*write, fifty), Status::Ok);
    EXPECT_FALSE(HasScaleContext(*write, fifty));
    // Removing a scale twice is an error, whereas adding one twice is not.
    EXPECT_EQ(RemoveScaleContext(*write, fifty), Status::KeyNotFound);

    ASSERT_EQ(SetAnnotative(*write, false), Status::Ok);
    EXPECT_FALSE(IsAnnotative(*write));
}

TEST(AnnotationScaleTest, AllScalesVisibleIsItsOwnSwitch)
{
    Database db = Database::CreateDefault();
    const ObjectId text = AddText(db);
    auto write = OpenForWrite<Text>(text);
    // Clearing what was never set makes nothing.
    ASSERT_EQ(SetAllScalesVisible(*write, false), Status::Ok);
    EXPECT_TRUE(write->ExtensionDictionary().IsNull());
    ASSERT_EQ(SetAllScalesVisible(*write, true), Status::Ok);
    EXPECT_TRUE(AllScalesVisible(*write));
    // This time the switch has been set, so clearing has to turn it off.
    ASSERT_EQ(SetAllScalesVisible(*write, false), Status::Ok);
    EXPECT_FALSE(AllScalesVisible(*write));
}

}  // namespace
}  // namespace host
