// The index of extended data by application that -3 selection filters read.
#include "host/db/xdata_holders.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/db/tests/db_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

namespace host {
namespace {

using test::AppendToModelSpace;

CodedValue AppText(int code, const wchar_t* s) { return {code, std::wstring(s)}; }

// Each test gets its own drawing with both applications registered, as SetXData refuses names the
// drawing does not know.
class XDataHoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
        ASSERT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    }
    // Takes the drawing as a parameter so that a test can fill a second one. Within this class its
    // name hides the entity type, hence host::Line below.
    ObjectId Line(Database& in, const CodedList& xdata)
    {
        const ObjectId id = AppendToModelSpace(in, std::make_unique<host::Line>());
        // An empty list leaves the object without any SetXData call. The check is an EXPECT
        // because a fatal ASSERT cannot be used in a function that returns a value.
        if (!xdata.empty())
            EXPECT_EQ(OpenForWrite(id)->SetXData(xdata), Status::Ok);
        return id;
    }
    static bool Holds(const std::unordered_set<ObjectId>& holders, ObjectId id)
    {
        return holders.count(id) != 0;
    }

    Database db = Database::CreateDefault();
};

TEST_F(XDataHoldersTest, FilesEachObjectUnderTheApplicationsOfItsData)
{
    const ObjectId attr = Line(db, {AppText(1001, L"KX_ATTR"), AppText(1000, L"S120|50")});
    const ObjectId link = Line(db, {AppText(1001, L"KX_LINK"), {1070, std::int16_t{1}}});
    const ObjectId both = Line(db, {AppText(1001, L"KX_ATTR"), AppText(1000, L"a")});
    // Setting KX_LINK does not remove KX_ATTR, so this object must be listed under both, although
    // the names came in separate calls.
    ASSERT_EQ(OpenForWrite(both)->SetXData({AppText(1001, L"KX_LINK"), {1070, std::int16_t{2}}}),
              Status::Ok);
    const ObjectId none = Line(db, {});

    struct Case {
        const wchar_t* pattern;
        bool attr, link, both, none;
    };
    // A comma separates alternatives and * matches any run of characters. Even the pattern * must
    // leave out the object without data.
    const Case cases[] = {
        {L"KX_ATTR", true, false, true, false},
        {L"KX_LINK", false, true, true, false},
        {L"KX_LINK,KX_ATTR", true, true, true, false},
        {L"KX_*", true, true, true, false},
        {L"*", true, true, true, false},
        {L"OTHER", false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto holders = XDataHolders(db, c.pattern);
        EXPECT_EQ(Holds(holders, attr), c.attr) << c.pattern;
        EXPECT_EQ(Holds(holders, link), c.link) << c.pattern;
        EXPECT_EQ(Holds(holders, both), c.both) << c.pattern;
        EXPECT_EQ(Holds(holders, none), c.none) << c.pattern;
    }
}

TEST_F(XDataHoldersTest, ObjectsCopiedFromAnotherDrawingAreFiledInTheirNewOne)
{
    Database source = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(source, L"KX_LINK"), Status::Ok);
    (void)Line(source, {AppText(1001, L"KX_LINK"), {1070, std::int16_t{1}}});
    (void)Line(source, {});
    // The copies receive new ids in db, so the test finds them through the index instead of
    // keeping those from source.
    ASSERT_EQ(db.Insert(Matrix3d::Identity(), source), Status::Ok);

    std::size_t withData = 0;
    const auto holders = XDataHolders(db, L"KX_LINK");
    for (ObjectId id : holders) {
        auto entity = OpenForRead(id);
        ASSERT_TRUE(entity);
        // The index may list more than the real holders, so each object found is asked itself.
        EXPECT_TRUE(entity->HasXDataLike(L"KX_LINK"));
        ++withData;
    }
    EXPECT_EQ(withData, 1u) << "the copy with data, not the one without";
}

TEST_F(XDataHoldersTest, KeepsObjectsWhoseDataWasRemovedForTheCallerToTest)
{
    const ObjectId line = Line(db, {AppText(1001, L"KX_ATTR"), AppText(1000, L"a")});
    // A list with the bare name and no groups removes that application's data.
    ASSERT_EQ(OpenForWrite(line)->SetXData({AppText(1001, L"KX_ATTR")}), Status::Ok);
    // A superset: the index is never shrunk, so the holder is still listed but holds nothing.
    EXPECT_TRUE(Holds(XDataHolders(db, L"KX_ATTR"), line));
    // This is the test a caller has to add after reading the index: the id is listed, but the
    // object no longer matches.
    EXPECT_FALSE(OpenForRead(line)->HasXDataLike(L"KX_ATTR"));
}

}  // namespace
}  // namespace host
