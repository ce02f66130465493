#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

using host::StringList;

constexpr int kNormal = static_cast<int>(host::Status::Normal);

// One new drawing as the current document, with a line in model space and a block record.
class XDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& documents = host::DocumentManager::Get();
        documents.CloseAll();
        auto doc = documents.New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        ASSERT_EQ(host::WorkingDatabase(), &Db());
        line =
            Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
        auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(blocks);
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(L"PART1"));
        ASSERT_TRUE(added);
        block = *added;
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    host::Database& Db() { return m_doc->GetDatabase(); }

    host::ObjectId Append(std::unique_ptr<host::Entity> entity, host::Database* db = nullptr)
    {
        host::Database& target = db != nullptr ? *db : Db();
        auto space = target.OpenForWrite<host::BlockRecord>(target.ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }

    // The application's texts, or nullopt-like marker {"<none>"} when the object has none.
    static StringList Read(host::ObjectId id, const wchar_t* app)
    {
        StringList out{L"<untouched>"};
        const int result = ApiComn_extractAttributesArrayID(id, app, &out, false);
        if (result == 1)
            return {L"<none>"};
        EXPECT_EQ(result, 0);
        return out;
    }

    host::Document* m_doc = nullptr;
    host::ObjectId line;
    host::ObjectId block;
};

TEST_F(XDataTest, StringArraysReadBackInOrder)
{
    struct Case {
        const char* what;
        StringList written;
    };
    const Case cases[] = {
        {"middle element empty", {L"a", L"", L"c"}},
        {"one element", {L"1|2|3"}},
        {"Japanese and blanks", {L"送風機", L" key: value "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (host::ObjectId id : {line, block}) {
            ASSERT_EQ(ApiComn_appendAttributesArray(id, L"KX_ATTR", &c.written, false), 0);
            EXPECT_EQ(Read(id, L"KX_ATTR"), c.written);
            EXPECT_EQ(Read(id, L"kx_attr"), c.written);  // names are caseless
        }
    }
}

TEST_F(XDataTest, AListReadAgainTakesTheNewTextsWhateverItHeld)
{
    const StringList written{L"2|||", L"S401|1200|6|", L"S303|\u7d66\u6c34|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &written, false), 0);
    const double real = 1.25;
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_DUCTPARA", 2, kApiComnTypeString, L"a",
                                       kApiComnTypeReal, &real),
              0);
    struct Case {
        const char* what;
        StringList before;
        const wchar_t* app;
        StringList after;
    };
    const Case cases[] = {
        {"longer list", {L"x", L"a much longer text than any written", L"y", L"z"}, L"KX_ATTR",
         written},
        {"shorter list", {L"x"}, L"KX_ATTR", written},
        {"numbers among texts", {L"old", L"old", L"old"}, L"KX_DUCTPARA", {L"a", L"1.250000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StringList strings = c.before;
        EXPECT_EQ(hostutil::ReadXDataStrings(line, c.app, strings), hostutil::XDataRead::Found);
        EXPECT_EQ(strings, c.after);
    }
}

TEST_F(XDataTest, FindsTheFirstTextBeginningWithAPrefix)
{
    const StringList written{L"3|||", L"S401|1200|6|", L"S4011|7|6|", L"S303|\u7d66\u6c34|1|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &written, false), 0);
    const std::int32_t number = 42;
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_DUCTPARA", 2, kApiComnTypeString, L"S1|",
                                       kApiComnTypeLong, &number),
              0);
    struct Case {
        const wchar_t* app;
        const wchar_t* prefix;
        std::optional<std::wstring> found;
    };
    const Case cases[] = {
        {L"KX_ATTR", L"S401|", L"S401|1200|6|"},
        {L"KX_ATTR", L"S401", L"S401|1200|6|"},            // the first of two that begin so
        {L"KX_ATTR", L"S4011|", L"S4011|7|6|"},
        {L"KX_ATTR", L"S303|", L"S303|\u7d66\u6c34|1|"},  // wide text
        {L"kx_attr", L"3|", L"3|||"},                     // the head element is a text too
        {L"KX_ATTR", L"S40|", std::nullopt},
        {L"KX_DUCTPARA", L"4", L"42"},                    // a number read as its text
        {L"KX_LINK", L"", std::nullopt},                  // no data of the application
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.app) + " " + host::ToUtf8(c.prefix));
        EXPECT_EQ(hostutil::FindXDataString(line, c.app, c.prefix), c.found);
    }
    // Erased objects are read only when asked for.
    ASSERT_EQ(host::OpenForWrite<host::DbObject>(line)->Erase(), host::Status::Ok);
    EXPECT_EQ(hostutil::FindXDataString(line, L"KX_ATTR", L"S401|"), std::nullopt);
    EXPECT_EQ(hostutil::FindXDataString(line, L"KX_ATTR", L"S401|", true), L"S401|1200|6|");
}

TEST_F(XDataTest, TheFirstStringIsTheFirstOfWhatTheWholeReadGives)
{
    const StringList written{L"2|PART|1.00|", L"S401|1200|6|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &written, false), 0);
    const std::int32_t number = 42;
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_DUCTPARA", 2, kApiComnTypeLong, &number,
                                       kApiComnTypeString, L"S1|"),
              0);
    auto object = host::OpenForRead<host::DbObject>(line);
    ASSERT_TRUE(object);
    struct Case {
        const wchar_t* app;
        bool found;
    };
    const Case cases[] = {{L"KX_ATTR", true}, {L"KX_DUCTPARA", true}, {L"KX_LINK", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.app));
        StringList all;
        const bool read = hostutil::ReadXDataStrings(*object, c.app, all);
        std::wstring first = L"a longer text kept when nothing is found";
        EXPECT_EQ(hostutil::FirstXDataString(*object, c.app, first), c.found);
        EXPECT_EQ(first, c.found ? all.at(0) : L"a longer text kept when nothing is found");
        EXPECT_EQ(read && !all.empty(), c.found);
    }
}

TEST_F(XDataTest, EmptyArrayRemovesTheRecord)
{
    const StringList some{L"x"};
    const StringList none;
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_LINK", &some, false), 0);
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_LINK", &none, false), 0);
    StringList kept{L"kept"};
    EXPECT_EQ(ApiComn_extractAttributesArrayID(line, L"KX_LINK", &kept, false), 1);
    EXPECT_EQ(kept, StringList{L"kept"});  // not emptied when there is no record
}

TEST_F(XDataTest, TypedPairsReadBackAsTexts)
{
    const double real = 1.25;
    const std::int16_t shortValue = -3;
    const std::int32_t longValue = -70000;
    const double point[3] = {1.0, 2.5, -3.0};
    const double fine = 0.1234567;
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_DUCTPARA", 7, kApiComnTypeReal, &real,
                                       kApiComnTypeShort, &shortValue, 99, &real,  // no group
                                       kApiComnTypeLong, &longValue, kApiComnTypeString, L"abc",
                                       kApiComnTypePoint, point, kApiComnTypeReal, &fine),
              0);
    EXPECT_EQ(Read(line, L"KX_DUCTPARA"),
              (StringList{L"1.250000", L"-3", L"-70000", L"abc", L"1.000000,2.500000,-3.000000",
                          L"0.123457"}));
}

TEST_F(XDataTest, TypedPairsCopyMatchingGroupsOnly)
{
    const double real = 12.5;
    const std::int16_t shortValue = -3;
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_ATTR", 3, kApiComnTypeString, L"name",
                                       kApiComnTypeShort, &shortValue, kApiComnTypeReal, &real),
              0);
    auto object = host::OpenForRead<host::DbObject>(line);
    ASSERT_TRUE(object);

    wchar_t name[32] = L"-";
    std::int32_t widened = 0;
    double mismatched = -1.0;  // a real asked for where an integer is stored
    double real2 = 0;
    std::int32_t surplus = 42;
    ASSERT_EQ(ApiComn_extractAttributes(object.get(), L"KX_ATTR", 4, kApiComnTypeString, name,
                                        kApiComnTypeReal, &mismatched, kApiComnTypeReal, &real2,
                                        kApiComnTypeLong, &surplus),
              0);
    EXPECT_STREQ(name, L"name");
    EXPECT_EQ(mismatched, -1.0);  // the group is used up all the same
    EXPECT_EQ(real2, 12.5);
    EXPECT_EQ(surplus, 42);  // more pairs than groups

    ASSERT_EQ(ApiComn_extractAttributes(object.get(), L"KX_ATTR", 2, kApiComnTypeString, name,
                                        kApiComnTypeShort, &widened),
              0);
    EXPECT_EQ(widened, -3);
    EXPECT_EQ(ApiComn_extractAttributes(object.get(), L"KX_NONE", 1, kApiComnTypeLong, &surplus),
              1);
    EXPECT_EQ(ApiComn_extractAttributes(nullptr, L"KX_ATTR", 1, kApiComnTypeLong, &surplus), 0);
    EXPECT_EQ(surplus, 42);
}

// The C++ form has no caller's buffer to overrun: groups come back whole (a string as long as
// the drawing keeps), from the first value group on, and an application without data gives none.
TEST_F(XDataTest, ValuesOfTheCppFormComeBackWhole)
{
    const std::wstring longText(255, L'x');
    const host::CodedList values{{1000, longText}, {1070, std::int16_t{-3}}, {1040, 12.5}};
    ASSERT_EQ(hostutil::WriteXDataValues(line, L"KX_ATTR", values), hostutil::XDataWrite::Written);
    const host::CodedList overlong{{1000, longText + L"x"}};
    EXPECT_EQ(hostutil::WriteXDataValues(line, L"KX_ATTR", overlong), hostutil::XDataWrite::Refused)
        << "a string over 255 bytes is refused, and the data stays as it was";
    auto object = host::OpenForRead<host::DbObject>(line);
    ASSERT_TRUE(object);
    const std::optional<host::CodedList> read = hostutil::XDataValues(*object, L"KX_ATTR");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, values);
    EXPECT_EQ(hostutil::XDataValues(*object, L"KX_NONE"), std::nullopt);
}

TEST_F(XDataTest, NullArrayOnlyTestsPresence)
{
    const StringList some{L"a", L"b"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &some, false), 0);
    auto object = host::OpenForRead<host::DbObject>(line);
    EXPECT_EQ(ApiComn_extractAttributesArray(object.get(), L"KX_ATTR", nullptr), 0);
    EXPECT_EQ(ApiComn_extractAttributesArray(object.get(), L"KX_LINK", nullptr), 1);
    EXPECT_EQ(ApiComn_extractAttributesArray(nullptr, L"KX_ATTR", nullptr), 1);
    object.Close();
    EXPECT_EQ(Read(line, L"KX_ATTR"), some);
}

TEST_F(XDataTest, OtherApplicationsKeepTheirData)
{
    const StringList a{L"a1", L"a2"};
    const StringList b{L"b1"};
    const std::int32_t value = 7;
    for (host::ObjectId id : {line, block}) {
        ASSERT_EQ(ApiComn_appendAttributesArray(id, L"APP_A", &a, false), 0);
        ASSERT_EQ(ApiComn_appendAttributesArray(id, L"APP_B", &b, false), 0);
        ASSERT_EQ(ApiComn_appendAttributes(id, L"APP_A", 1, kApiComnTypeLong, &value), 0);
        EXPECT_EQ(Read(id, L"APP_A"), StringList{L"7"});
        EXPECT_EQ(Read(id, L"APP_B"), b);
        EXPECT_EQ(ApiComn_removeXData(id, L"APP_A"), kNormal);
        EXPECT_EQ(Read(id, L"APP_A"), StringList{L"<none>"});
        EXPECT_EQ(Read(id, L"APP_B"), b);
        EXPECT_EQ(ApiComn_removeXData(id, L"APP_A"), kNormal);  // nothing left to remove
    }
}

TEST_F(XDataTest, ObjectsThatCannotBeOpened)
{
    const StringList some{L"a"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &some, false), 0);
    ASSERT_EQ(host::OpenForWrite<host::DbObject>(line)->Erase(), host::Status::Ok);

    const std::int32_t value = 1;
    EXPECT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &some, false), 1);
    EXPECT_EQ(ApiComn_appendAttributes(line, L"KX_ATTR", 1, kApiComnTypeLong, &value), 1);
    StringList out;
    EXPECT_EQ(ApiComn_extractAttributesArrayID(line, L"KX_ATTR", &out, false), -1);
    EXPECT_EQ(ApiComn_extractAttributesArrayID(line, L"KX_ATTR", &out, true), 0);
    EXPECT_EQ(out, some);
    EXPECT_EQ(ApiComn_removeXData(line, L"KX_ATTR"), 0);
    EXPECT_EQ(ApiComn_appendAttributesArray(host::ObjectId{}, L"KX_ATTR", &some, false), 1);
    EXPECT_EQ(ApiComn_extractAttributesArrayID(host::ObjectId{}, L"KX_ATTR", &out, false), -1);
}

TEST_F(XDataTest, RefusedWriteIsReportedAndChangesNothing)
{
    const StringList before{L"before"};
    const StringList after{L"after"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &before, false), 0);
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(L"LOCKED");
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
        ASSERT_TRUE(layers->Add(std::move(record)));
    }
    {
        auto entity = host::OpenForWrite<host::Entity>(line);
        ASSERT_EQ(entity->SetLayer(L"LOCKED"), host::Status::Ok);
    }
    const double real = 2.0;
    EXPECT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &after, true),
              kApiComnXDataNoWriteAccess);
    EXPECT_EQ(ApiComn_appendAttributes(line, L"KX_ATTR", 1, kApiComnTypeReal, &real),
              kApiComnXDataNoWriteAccess);
    EXPECT_EQ(ApiComn_removeXData(line, L"KX_ATTR"), kApiComnXDataNoWriteAccess);
    EXPECT_EQ(Read(line, L"KX_ATTR"), before);
    EXPECT_EQ(m_doc->Counters().flushes, 0);  // no refresh for what was not written
}

TEST_F(XDataTest, RegistersTheApplicationWhereItIsMissing)
{
    // An object of a drawing that is not the working one: the string-array writer registers the
    // name in that drawing; the typed writer registers it in the working drawing only, so the
    // other drawing refuses the data and the caller hears so.
    host::Database other = host::Database::CreateDefault();
    const host::ObjectId elsewhere = Append(std::make_unique<host::Line>(), &other);
    const StringList some{L"x"};
    const std::int32_t value = 5;
    EXPECT_EQ(ApiComn_appendAttributes(elsewhere, L"KX_NEW", 1, kApiComnTypeLong, &value),
              kApiComnXDataRefused);
    EXPECT_EQ(Read(elsewhere, L"KX_NEW"), StringList{L"<none>"});
    EXPECT_EQ(ApiComn_appendAttributesArray(elsewhere, L"KX_NEW", &some, false), 0);
    EXPECT_EQ(Read(elsewhere, L"KX_NEW"), some);
    auto apps = other.OpenForRead<host::RegAppTable>(other.RegAppTableId());
    EXPECT_TRUE(apps->Has(L"KX_NEW"));
    auto ownApps = Db().OpenForRead<host::RegAppTable>(Db().RegAppTableId());
    EXPECT_TRUE(ownApps->Has(L"KX_NEW"));
}

TEST_F(XDataTest, RefreshOnlyWhileTheActiveDrawingIsTheWorkingOne)
{
    const StringList some{L"a"};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &some, false), 0);
    EXPECT_EQ(m_doc->Counters().flushes, 0);
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &some, true), 0);
    EXPECT_EQ(m_doc->Counters().queuedFlushes, 1);
    EXPECT_EQ(m_doc->Counters().flushes, 1);
    EXPECT_EQ(m_doc->Counters().displayUpdates, 1);

    host::Database other = host::Database::CreateDefault();
    host::SetWorkingDatabase(&other);
    const StringList changed{L"b"};
    EXPECT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &changed, true), 0);
    host::SetWorkingDatabase(&Db());
    EXPECT_EQ(Read(line, L"KX_ATTR"), changed);
    EXPECT_EQ(m_doc->Counters().flushes, 1);
    EXPECT_EQ(m_doc->Counters().displayUpdates, 1);
}

TEST_F(XDataTest, BadInputWritesNothing)
{
    const StringList some{L"a"};
    const double* noReal = nullptr;
    const double real = 1;
    EXPECT_EQ(ApiComn_appendAttributesArray(line, nullptr, &some, false), -1);
    EXPECT_EQ(ApiComn_appendAttributesArray(line, L"", &some, false), -1);
    EXPECT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", nullptr, false), -1);
    EXPECT_EQ(ApiComn_appendAttributes(line, L"KX_ATTR", 2, kApiComnTypeReal, &real,
                                       kApiComnTypeReal, noReal),
              -1);
    EXPECT_EQ(ApiComn_appendAttributes(line, L"KX_ATTR", -1), -1);
    EXPECT_EQ(Read(line, L"KX_ATTR"), StringList{L"<none>"});
    StringList out;
    EXPECT_EQ(ApiComn_extractAttributesArrayID(line, nullptr, &out, false), -1);
    EXPECT_EQ(ApiComn_removeXData(line, nullptr), 0);
}

TEST_F(XDataTest, RecordsSurviveSavingAndReading)
{
    const StringList attr{L"KK|送風機", L"", L"1.5"};
    const StringList other{L"someone else's"};
    const StringList element{L"PART1"};
    const double real = 12.5;
    const std::int16_t shortValue = -3;
    const double point[3] = {1, 2, 3};
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"KX_ATTR", &attr, false), 0);
    ASSERT_EQ(ApiComn_appendAttributesArray(line, L"OTHER_APP", &other, false), 0);
    ASSERT_EQ(ApiComn_appendAttributes(line, L"KX_DUCTPARA", 4, kApiComnTypeReal, &real,
                                       kApiComnTypeShort, &shortValue, kApiComnTypeString, L"s",
                                       kApiComnTypePoint, point),
              0);
    ASSERT_EQ(ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false), 0);
    const host::Handle lineHandle = line.GetHandle();
    const host::Handle blockHandle = block.GetHandle();

    const std::filesystem::path folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "xdata";
    std::filesystem::create_directories(folder);
    const auto file = folder / "records.dxf";
    ASSERT_EQ(host::dxf::Write(Db(), file).status(), host::Status::Ok);
    auto reread = host::dxf::Read(file);
    ASSERT_TRUE(reread) << host::ToUtf8(reread.error().message);
    auto lineAgain = reread->db.IdFromHandle(lineHandle);
    auto blockAgain = reread->db.IdFromHandle(blockHandle);
    ASSERT_TRUE(lineAgain);
    ASSERT_TRUE(blockAgain);

    EXPECT_EQ(Read(*lineAgain, L"KX_ATTR"), attr);
    EXPECT_EQ(Read(*lineAgain, L"OTHER_APP"), other);
    EXPECT_EQ(Read(*lineAgain, L"KX_DUCTPARA"),
              (StringList{L"12.500000", L"-3", L"s", L"1.000000,2.000000,3.000000"}));
    EXPECT_EQ(Read(*blockAgain, L"KX_ELEMENT"), element);
}

}  // namespace
