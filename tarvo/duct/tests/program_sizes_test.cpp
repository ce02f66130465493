// A fitting's program code, variant and sizes read from its KX_DUCTPARA record: only the items
// after "複線倍率:" are sizes, and only the record's first 30 items are looked at.
#include "tarvo/duct/core/program_sizes.h"

#include "tarvo/duct/core/para_record.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProgramSizesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Fitting(const host::StringList& record)
    {
        const host::ObjectId id = builder->Place({.name = L"RBE-001", .at = {0, 0, 0}});
        if (!record.empty()) {
            EXPECT_TRUE(tarvo::duct::StoreDuctParaRecord(id, record));
        }
        return id;
    }
    struct Read {
        int result = 0;
        std::wstring code = L"old";
        int variant = -1;
        host::StringList keys = {L"old"};
        tarvo::duct::FittingSizeRecord sizes{};
    };
    static Read ReadOf(host::ObjectId id)
    {
        Read read;
        read.sizes.fill(9.0);
        read.result = DuctCore_ReadProgramAndSizes(id, read.code, read.variant, read.keys,
                                                   &read.sizes);
        return read;
    }
};

TEST_F(ProgramSizesTest, ReadsTheCodeTheVariantAndTheSizeItemsAfterTheScaleItem)
{
    struct Case {
        const char* what;
        host::StringList record;
        const wchar_t* code;
        int variant;
        host::StringList keys;
        std::vector<double> sizes;
    };
    const Case cases[] = {
        {"a tee",
         {L"角ﾁｰｽﾞ", L"複線PG:LJD141", L"VsNo:3", L"材質:1", L"複線倍率:1.0", L"W1:400",
          L"", L"H1:300.5", L"noColon", L"A1:90:5"},
         L"LJD141", 3, {L"W1", L"H1", L"A1"}, {400, 300.5, 90}},
        {"sizes before the scale item are none",
         {L"角ｴﾙﾎﾞｰ", L"W1:400", L"H1:300", L"複線PG:LJD120", L"複線倍率:1.0"},
         L"LJD120", 0, {}, {}},
        {"no scale item: no sizes", {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD120", L"W1:400"}, L"LJD120", 0, {}, {}},
        {"a part without a record", {}, L"", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = ReadOf(Fitting(c.record));
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.code, c.code);
        EXPECT_EQ(read.variant, c.variant);
        EXPECT_EQ(read.keys, c.keys);
        for (std::size_t i = 0; i < read.sizes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read.sizes[i], i < c.sizes.size() ? c.sizes[i] : 0.0);
        }
    }
}

TEST_F(ProgramSizesTest, OnlyTheFirstThirtyItemsAreExamined)
{
    host::StringList record = {L"角ﾁｰｽﾞ", L"複線倍率:1.0"};
    for (int i = 1; record.size() < 32; ++i)
        record.push_back(L"S" + std::to_wstring(i) + L":" + std::to_wstring(i));
    const Read read = ReadOf(Fitting(record));
    ASSERT_EQ(read.keys.size(), 28u);  // items 2 to 29
    EXPECT_EQ(read.keys.back(), L"S28");
    EXPECT_EQ(read.sizes[27], 28);
    EXPECT_EQ(read.sizes[28], 0);
}

TEST_F(ProgramSizesTest, WithoutASizeBufferItFailsAndEmptiesTheOtherOutputs)
{
    const host::ObjectId id = Fitting({L"角ﾁｰｽﾞ", L"複線PG:LJD141", L"VsNo:3"});
    std::wstring code = L"old";
    int variant = -1;
    host::StringList keys = {L"old"};
    EXPECT_EQ(DuctCore_ReadProgramAndSizes(id, code, variant, keys, nullptr), -1);
    EXPECT_EQ(code, L"");
    EXPECT_EQ(variant, 0);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
