// The duct route builder's sample run: its records as built, and the saved copy under data/
// that other tests open, which must hold the same parts and records as a fresh build.
#include "duct_route_builder.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/shared/part_reads.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

const wchar_t* const kRecords[] = {L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA", L"KX_ROTATE3D",
                                   L"KX_CONNECT3D"};

// Part name -> (record name -> strings) and position, for every block reference of model space.
struct PartRecords {
    host::Point3d position;
    std::map<std::wstring, host::StringList> records;
};
std::map<std::wstring, PartRecords> RecordsOf(host::Database& db)
{
    std::map<std::wstring, PartRecords> parts;
    host::ObjectIdList ids;
    {
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        ids = space->EntityIds();
    }
    for (host::ObjectId id : ids) {
        PartRecords part;
        {
            auto reference = db.OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            part.position = reference->Position();
        }
        for (const wchar_t* app : kRecords) {
            host::StringList strings;
            if (hostutil::ReadXDataStrings(id, app, strings) == hostutil::XDataRead::Found)
                part.records[app] = strings;
        }
        parts[tarvo::ElementNameOf(id)] = part;
    }
    return parts;
}

void ExpectSameParts(const std::map<std::wstring, PartRecords>& expected,
                     const std::map<std::wstring, PartRecords>& actual)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, part] : expected) {
        SCOPED_TRACE(host::ToUtf8(name));
        auto found = actual.find(name);
        ASSERT_NE(found, actual.end());
        EXPECT_NEAR(found->second.position.x, part.position.x, 1e-9);
        EXPECT_NEAR(found->second.position.y, part.position.y, 1e-9);
        EXPECT_EQ(found->second.records, part.records);
    }
}

using DuctRouteBuilderTest = tarvo::testing::DuctRunTest;

TEST_F(DuctRouteBuilderTest, GivesEveryDuctPartTheRectangularLinkAndItsRecords)
{
    const auto parts = RecordsOf(Db());
    ASSERT_EQ(parts.size(), 6u);
    for (const wchar_t* name : {L"RT-D01", L"RBL-E01", L"RT-D02", L"RBT-T01", L"RT-D03"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const PartRecords& part = parts.at(name);
        EXPECT_EQ(part.records.at(L"KX_LINK").front(),
                  L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
        EXPECT_NE(part.records.at(L"KX_ATTR").size(), 0u);
    }
    EXPECT_EQ(parts.at(L"RBL-E01").records.at(L"KX_DUCTPARA").front(), L"角エルボ");
    EXPECT_EQ(parts.at(L"RBT-T01").records.at(L"KX_DUCTPARA").front(), L"角T管");
    EXPECT_EQ(parts.at(L"RT-D02").records.at(L"KX_CONNECT3D"),
              (host::StringList{L"2200", L"200", L"0", L"2200", L"2000", L"0"}));
    EXPECT_EQ(parts.at(L"KK-FAN01").records.at(L"KX_LINK").front(), L"0|P|0|");
}

TEST_F(DuctRouteBuilderTest, SavedCopyRoundTripsAndMatchesAFreshBuild)
{
    const fs::path saved = Root() / "sample_duct_run.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path fixture = fs::path(KX_DUCT_TEST_DATA_DIR) / "sample_duct_run.dxf";
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, fixture, fs::copy_options::overwrite_existing);

    const auto built = RecordsOf(Db());
    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    ExpectSameParts(built, RecordsOf(reread->db));

    ASSERT_TRUE(fs::exists(fixture));
    EXPECT_LT(fs::file_size(fixture), 20u * 1024u);
    auto stored = host::dxf::Read(fixture);
    ASSERT_TRUE(stored);
    ExpectSameParts(built, RecordsOf(stored->db));
}

}  // namespace
