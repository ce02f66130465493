// Data many records share is written once a write and copied after: every record's groups are
// those its own values give, whether its data is shared, alone, short or long.
#include "host/dxf/shared_data_groups.h"

#include "host/base/encoding.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/record_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host::dxf {
namespace {

// A list of n groups of several kinds, the reals needing every digit.
CodedList DataOf(int n, double scale)
{
    CodedList data;
    for (int i = 0; i < n; ++i) {
        // The text is outside ASCII on purpose: its bytes depend on the encoding of the file,
        // which the drawing test below relies on.
        data.push_back({1, std::wstring(L"面") + std::to_wstring(i)});
        // With a scale of 1/3 these run 1/9, 1/12, 1/15 and on, so 16 and 6 significant digits
        // give different text for the same value.
        data.push_back({40, scale / (i + 3)});
        data.push_back({90, std::int32_t{i}});
        // The point puts a negative zero and a very small number beside an ordinary coordinate,
        // values whose text is easily changed by another way of formatting.
        data.push_back({10, Point3d{scale * i, -0.0, 1e-17}});
    }
    return data;
}

// The reference text comes from a new writer at each call, so nothing kept from an earlier list
// can get into it.
std::string AsWritten(const CodedList& data, int digits)
{
    GroupWriter out(digits);
    WriteValues(out, data);
    return out.Buffer();
}

TEST(SharedDataGroups, DataMetAgainGivesTheGroupsOfItsOwnValues)
{
    const CodedList shared = DataOf(20, 1.0 / 3);
    // Equal in value but another object: the table expects it to count as new at its first use,
    // although the same values were met before.
    const CodedList sameValuesElsewhere = shared;
    const CodedList other = DataOf(20, 2.0 / 7);
    const CodedList shortList = DataOf(1, 0.1);
    // The text of a real depends on the digits, so each setting starts with its own
    // SharedDataGroups and the first use in the table is truly a first.
    for (int digits : {16, 6}) {
        SCOPED_TRACE(digits);
        SharedDataGroups groups(digits);
        // Each use, and whether its groups come kept (else the caller writes them).
        const struct {
            const CodedList* data;
            bool kept;
        } uses[] = {{&shared, false},   {&shared, true},     {&other, false},
                    {&shortList, false}, {&shared, true},    {&sameValuesElsewhere, false},
                    {&other, true},     {&shortList, false}, {&sameValuesElsewhere, true}};
        // The order of the uses matters. The list shared is new at 0 and kept at 1 and 4, other is
        // new at 2 and kept at 6, and the copy is new at 5 and kept at 8, so kept groups must
        // outlast other lists met in between. The short list, at 3 and 7, is not kept even when
        // met again.
        for (std::size_t n = 0; n < std::size(uses); ++n) {
            SCOPED_TRACE(n);
            const auto text = groups.Of(*uses[n].data);
            ASSERT_EQ(text.has_value(), uses[n].kept);
            if (text)
                EXPECT_EQ(*text, AsWritten(*uses[n].data, digits));
        }
    }
}

TEST(SharedDataGroups, ADrawingsRecordsAreWrittenAsTheirFieldsGiveThem)
{
    Database db = Database::CreateDefault();
    // Four records are made from this one pointer, while ALONE brings a list of its own and EMPTY
    // brings none.
    auto shared = std::make_shared<const CodedList>(DataOf(30, 1.0 / 3));
    std::vector<ObjectId> records;
    {
        auto dictionary = db.OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
        ASSERT_TRUE(dictionary);
        for (int i = 0; i < 4; ++i) {
            auto added = dictionary->SetAt(L"SHARED" + std::to_wstring(i),
                                           std::make_unique<XRecord>(shared));
            ASSERT_TRUE(added);
            records.push_back(*added);
        }
        auto alone = dictionary->SetAt(L"ALONE", std::make_unique<XRecord>(DataOf(30, 0.7)));
        ASSERT_TRUE(alone);
        records.push_back(*alone);
        auto empty = dictionary->SetAt(L"EMPTY", std::make_unique<XRecord>());
        ASSERT_TRUE(empty);
        records.push_back(*empty);
    }
    for (const wchar_t* version : {L"AC1032", L"AC1018"}) {
        SCOPED_TRACE(::testing::Message() << std::string(version, version + 6));
        WriteOptions options;
        options.version = version;
        const auto text = WriteText(db, options);
        ASSERT_TRUE(text.HasValue());
        for (ObjectId id : records) {
            auto record = db.OpenForRead<XRecord>(id);
            ASSERT_TRUE(record);
            // The expected bytes use the digits of the same options as the file, or the reals
            // would differ.
            GroupWriter expected(options.significantDigits);
            WriteObjectRecord(expected, *record, L"XRECORD");  // its AppendDxfFields
            std::string bytes = expected.Buffer();
            // The writer's buffer is UTF-8, but the AC1018 text is expected in code page 932, so
            // the record is decoded and encoded again before the search.
            if (std::wstring_view(version) == L"AC1018")
                bytes = *Encode(*DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                          TextEncoding::Utf8),
                                TextEncoding::Cp932);
            // The record has to stand in the file as one unbroken run of bytes; where it stands is
            // not checked.
            EXPECT_NE(text->find(bytes), std::string::npos) << record->GetHandle().Value();
        }
    }
}

}  // namespace
}  // namespace host::dxf
