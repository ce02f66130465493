// The record lines of the fixture equipment, written through the NF file writer, compared byte for
// byte with golden files laid out by hand from the record layouts (CP932, CR LF).
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"

#include "AddIn/KXRVMNFFILE/tests/nf_equipment_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string GoldenBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class NfEquipmentGolden : public nf_test::NfEquipmentFixture {};

TEST_F(NfEquipmentGolden, FixtureRecordsEqualTheirGoldenFiles)
{
    const auto fixtures = nf_test::ReadEquipmentFixtures();
    for (const wchar_t* name : {L"KIND11", L"KIND12", L"KIND21", L"KIND33", L"KIND41", L"KIND42",
                                 L"KIND44", L"KIND45", L"KIND46", L"KIND47", L"CASING"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const auto found = fixtures.find(name);
        ASSERT_NE(found, fixtures.end());
        const host::ObjectId element = Place(found->second);
        int result = 1;
        const CNfEquipment equipment = Collected(element, &result, found->second.casing ? 1 : 0);
        ASSERT_EQ(result, 0);
        const fs::path written = Folder() / (host::ToUtf8(name) + "_KIKI.csv");
        ASSERT_EQ(kxrvmnf::WriteNfFile(host::PathToText(written), equipment.Lines()), 0);
        const std::string golden = GoldenBytes(
            fs::path(KX_TEST_DATA_DIR) / ("nf_equipment_" + host::ToUtf8(name) + ".golden"));
        ASSERT_FALSE(golden.empty());
        const std::string bytes = GoldenBytes(written);
        EXPECT_EQ(bytes.size(), golden.size());
        // Line by line, so that a difference names its record.
        std::istringstream got(bytes), want(golden);
        std::string gotLine, wantLine;
        int line = 0;
        while (std::getline(want, wantLine)) {
            ++line;
            std::getline(got, gotLine);
            EXPECT_EQ(gotLine, wantLine) << "line " << line;
        }
        EXPECT_EQ(bytes, golden);
    }
}

}  // namespace
