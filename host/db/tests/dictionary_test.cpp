/*
 * Checks dictionaries, the XRecord data kept in them and the extension dictionary an object can
 * own. Entries are set, looked up and removed through a Dictionary opened from its id, and the
 * dictionary becomes the owner of what is put in it. Replacing or removing an entry erases the
 * object behind it, so the tests keep the old ids to see that.
 */
#include "host/db/dictionary.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/tests/db_test_support.h"

namespace host {
namespace {

TEST(Dictionary, EntriesByCaselessKeyInOrder)
{
    Database db = Database::CreateDefault();
    auto nod = db.OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
    auto first = nod->SetAt(L"KX_SETTINGS", std::make_unique<XRecord>(CodedList{{1, std::wstring(L"a")}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(*nod->GetAt(L"kx_settings"), *first);
    // The name keeps the spelling it was set with, although lookup ignores case.
    EXPECT_EQ(nod->NameOf(*first), L"KX_SETTINGS");
    EXPECT_EQ(OpenForRead(*first)->OwnerId(), nod->Id());

    // Setting the key again replaces the entry and erases the old object.
    auto second = nod->SetAt(L"KX_Settings", std::make_unique<XRecord>());
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->IsErased());
    EXPECT_EQ(*nod->GetAt(L"KX_SETTINGS"), *second);
    EXPECT_EQ(nod->Entries().back().second, *second);

    EXPECT_EQ(nod->Remove(L"kx_settings"), Status::Ok);
    EXPECT_TRUE(second->IsErased());
    EXPECT_EQ(nod->GetAt(L"KX_SETTINGS").status(), Status::KeyNotFound);
    EXPECT_EQ(nod->Remove(L"KX_SETTINGS"), Status::KeyNotFound);
    // The same pointer stays open but loses its write access, so further changes are refused.
    nod.DowngradeToRead();
    EXPECT_EQ(nod->SetAt(L"X", std::make_unique<XRecord>()).status(), Status::NotOpenForWrite);
}

TEST(XRecord, KeepsItsDataAndRefusesStructureCodes)
{
    XRecord record;
    const CodedList data = {{1, std::wstring(L"text")}, {10, Point3d(1, 2, 3)}, {70, std::int16_t{4}},
                            {40, 2.5}};
    EXPECT_EQ(record.SetData(data), Status::Ok);
    EXPECT_EQ(record.Data(), data);
    // Group 5 is a handle, part of an object's own structure, so it may not appear in the data.
    // The refused call leaves the earlier data whole.
    EXPECT_EQ(record.SetData({{5, std::wstring(L"2F")}}), Status::InvalidInput);
    EXPECT_EQ(record.Data(), data);
}

TEST(ExtensionDictionary, BelongsToItsObject)
{
    Database db = Database::CreateDefault();
    const ObjectId line = test::AppendToModelSpace(db, std::make_unique<Line>());
    EXPECT_TRUE(OpenForRead(line)->ExtensionDictionary().IsNull());
    // Each open here is a temporary that ends with its statement, so the read open is over before
    // the write open that follows.
    EXPECT_EQ(OpenForRead(line)->CreateExtensionDictionary(), Status::NotOpenForWrite);
    ASSERT_EQ(OpenForWrite(line)->CreateExtensionDictionary(), Status::Ok);
    const ObjectId dictionary = OpenForRead(line)->ExtensionDictionary();
    ASSERT_FALSE(dictionary.IsNull());
    EXPECT_EQ(OpenForRead(dictionary)->OwnerId(), line);
    // Asking again returns Ok and keeps the existing dictionary with its id, so callers may call
    // this without checking first.
    ASSERT_EQ(OpenForWrite(line)->CreateExtensionDictionary(), Status::Ok);  // kept
    EXPECT_EQ(OpenForRead(line)->ExtensionDictionary(), dictionary);

    auto extension = OpenForWrite<Dictionary>(dictionary);
    auto xrecord = extension->SetAt(L"KX_DATA", std::make_unique<XRecord>(CodedList{{90, std::int32_t{7}}}));
    ASSERT_TRUE(xrecord);
    EXPECT_EQ(OpenForRead<XRecord>(*xrecord)->Data().front().code, 90);
}

}  // namespace
}  // namespace host
