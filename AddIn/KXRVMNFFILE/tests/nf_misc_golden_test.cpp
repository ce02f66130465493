// The sample drawing nf_misc.dxf exported category by category as the driver writes its files:
// each file compared byte for byte with a golden file laid out by hand from the record layouts
// (CP932, CR LF), then read back field by field by the record slicer.
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace nf_misc_golden_test {

using host::ObjectId;

std::string FileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fixture sections of nf_misc_fixtures.txt in file order: name, class and insertion point.
struct FixtureSection {
    std::wstring name, kind;
    host::Point3d at;
};

std::vector<FixtureSection> MiscSections()
{
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "nf_misc_fixtures.txt", std::ios::binary);
    EXPECT_TRUE(in);
    std::vector<FixtureSection> sections;
    for (std::string line; std::getline(in, line);) {
        const std::wstring text = host::FromUtf8(line);
        if (text.starts_with(L"[")) {
            sections.push_back({text.substr(1, text.find(L']') - 1), L"", {}});
        } else if (!sections.empty() && text.starts_with(L"class=")) {
            sections.back().kind = text.substr(6);
        } else if (!sections.empty() && text.starts_with(L"at=")) {
            double xyz[3] = {};
            EXPECT_TRUE(NfRec_ParsePoint(text.substr(3), xyz));
            sections.back().at = {xyz[0], xyz[1], xyz[2]};
        }
    }
    return sections;
}

class NfMiscGolden : public nf_test::NfMiscFixture {
protected:
    void TearDown() override
    {
        host::SetWorkingDatabase(nullptr);
        m_read.reset();
        NfMiscFixture::TearDown();
    }

    // Opens nf_misc.dxf as the working drawing; each fixture section's element, found at its
    // insertion point, in the order of the fixture file.
    std::vector<std::pair<FixtureSection, ObjectId>> OpenMiscDrawing()
    {
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "nf_misc.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return {};
        m_read.emplace(std::move(*read));
        host::SetWorkingDatabase(&m_read->db);
        std::vector<std::pair<FixtureSection, ObjectId>> elements;
        auto space = m_read->db.OpenForRead<host::BlockRecord>(m_read->db.ModelSpaceId());
        const std::vector<ObjectId> ids = space->EntityIds();
        for (const FixtureSection& section : MiscSections()) {
            ObjectId found;
            for (const ObjectId id : ids) {
                auto reference = host::OpenForRead<host::BlockReference>(id);
                if (reference && id != NfQry_FrameBlock() &&
                    reference->Position().DistanceTo(section.at) < 1e-9)
                    found = id;
            }
            EXPECT_FALSE(found.IsNull()) << host::ToUtf8(section.name);
            elements.emplace_back(section, found);
        }
        return elements;
    }

    // Writes the lines as the category's file and compares it with its golden file line by line
    // (so that a difference names its record) and then whole; the file written.
    fs::path ExpectGolden(const char* category, const host::StringList& lines)
    {
        SCOPED_TRACE(category);
        const fs::path written = Folder() / (std::string("nf_misc_") + category + ".csv");
        EXPECT_EQ(kxrvmnf::WriteNfFile(host::PathToText(written), lines), 0);
        const std::string golden = FileBytes(fs::path(KX_TEST_DATA_DIR) /
                                             (std::string("nf_misc_") + category + ".golden"));
        EXPECT_FALSE(golden.empty());
        const std::string bytes = FileBytes(written);
        std::istringstream got(bytes), want(golden);
        std::string gotLine, wantLine;
        for (int line = 1; std::getline(want, wantLine); ++line) {
            gotLine.clear();
            std::getline(got, gotLine);
            EXPECT_EQ(gotLine, wantLine) << "line " << line;
        }
        EXPECT_EQ(bytes, golden);
        return written;
    }

    // The slicer's fields of a file, "<kind> <field>=<value>" per field.
    std::multiset<std::string> SlicedFields(const fs::path& file, const char* category)
    {
        const fs::path sliced = Folder() / (file.stem().string() + "_fields.txt");
        EXPECT_EQ(host::test::RunReaderScript(
                      fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "nf_fields.py",
                      {std::string("--category=") + category, file.string()}, sliced),
                  0);
        std::multiset<std::string> fields;
        std::ifstream in(sliced, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            fields.insert(line.substr(line.find(' ') + 1));
        return fields;
    }

    std::optional<host::dxf::ReadOutcome> m_read;
};

TEST_F(NfMiscGolden, EachCategoryFileEqualsItsGoldenAndSlicesIntoItsFields)
{
    const auto elements = OpenMiscDrawing();
    ASSERT_FALSE(elements.empty());
    CNfSupport::ResetSupportNumber();

    host::StringList penetrations, instruments, supports, frames;
    std::vector<CNfAttachedPart> hangers;
    std::vector<CNfEmbedded> plates;
    for (const auto& [section, element] : elements) {
        SCOPED_TRACE(host::ToUtf8(section.name));
        const std::wstring& kind = section.kind;
        if (kind == L"penetration") {
            CNfPenetration penetration(element, Dialog(5));
            ASSERT_EQ(penetration.Collect(), 0);
            penetrations.insert(penetrations.end(), penetration.Lines().begin(),
                                penetration.Lines().end());
        } else if (kind == L"instrument") {
            CNfAttachedPart part(element, Dialog(8), CNfAttachedPart::kInstrument);
            ASSERT_EQ(part.Collect(), 0);
            instruments.insert(instruments.end(), part.Lines().begin(), part.Lines().end());
        } else if (kind == L"hanger" || kind == L"steelhanger") {
            CNfAttachedPart part(element, Dialog(6),
                                 kind == L"hanger" ? CNfAttachedPart::kHangerPart
                                                   : CNfAttachedPart::kHangerSteel);
            ASSERT_EQ(part.Collect(), 0);
            hangers.push_back(part);
        } else if (kind == L"support" || kind == L"frame" || kind == L"grating") {
            CNfSupport support(element, kind == L"grating" ? L"G" : L"W",
                               Dialog(kind == L"support" ? 2 : 9));
            ASSERT_EQ(support.Collect(), 0);
            host::StringList& file = kind == L"support" ? supports : frames;
            file.insert(file.end(), support.Lines().begin(), support.Lines().end());
        } else if (kind == L"embedded") {
            CNfEmbedded plate(element, Dialog(4));
            ASSERT_EQ(plate.Collect(), 0);
            plates.push_back(plate);
        } else {
            ADD_FAILURE() << "no category for class " << host::ToUtf8(kind);
        }
    }
    for (const int category : {2, 4, 5, 6, 8, 9})
        EXPECT_TRUE(Dialog(category).Problems().empty()) << "category " << category;

    // Each category's facts read back through the slicer: the element name, the record kinds and
    // a value of each layout's own fields.
    struct SlicedFact {
        const char* category;
        std::vector<const char*> facts;
    };
    const std::map<std::string, host::StringList> files = {
        {"KANN", penetrations},
        {"KEIS", instruments},
        {"TURI", kxrvmnf::HangerPieceFileLines(hangers)},
        {"SUPT", supports},
        {"GDAI", frames},
        {"UMEK", kxrvmnf::EmbeddedFileLines(plates)}};
    const SlicedFact expected[] = {
        {"KANN",
         {"KANN01 name=SLH1K001", "KANN01 number=001", "KANN02 macro=SLD00001",
          "KANN02 position=100.000,1400.000,300.000", "KANN03 shape=BOX",
          "KANN03 point2=120.000,1400.000,300.000", "KANN03 dimension3=CLC       20.000"}},
        {"KEIS",
         {"TURI01 name=INTE 001", "TURI01 long_name=AB-TE01-001", "KEIS02 counter1=0001",
          "KEIS03 shape=BOX", "KEIS03 point2=500.000,1410.000,250.000", "KEIS03 length2=20.000"}},
        {"TURI",
         {"TURI01 name=HRAH0001", "TURI01 name=HSBH0010", "TURI02 text8a=TPIECE",
          "TURI02 position=900.000,1400.000,300.000", "TURI03 shape=CYL",
          "TURI03 section=50*50*6", "TURI03 end_a=1300.000,1400.000,100.000",
          "TURI03 end_a_vector=-1.000,0.000,0.000"}},
        {"SUPT",
         {"SUPT01 name=HDX1H012", "SUPT01 word=SUPT", "SUPT02 macro=SUP00001",
          "SUPT02 key2=CBC        6.000", "SUPT02 kind_text=W", "SUPT03 shape=AN",
          "SUPT03 sections=5.000,5.000", "SUPT03 face=02"}},
        {"GDAI",
         {"GDAI01 name=FRA1H007", "GDAI01 name=GRT1H003", "GDAI01 exclusion1=EXCL0001",
          "GDAI02 class_word=GDAI", "GDAI03 shape=RELB", "GDAI03 sections=5.000,10.000",
          "GDAI03 point3=500.000,1800.000,0.000", "GDAI03 sections=60.000,2.500"}},
        {"UMEK",
         {"UMEK01 name=EPH1A012", "UMEK01 digits=012", "UMEK02 table=PLATE",
          "UMEK03 code=E010", "UMEK03 index=009", "UMEK03 point_d=1309.000,1791.000,50.000",
          "UMEK03 dimensions=0.000,0.000,2.000"}},
    };
    for (const SlicedFact& e : expected) {
        SCOPED_TRACE(e.category);
        const fs::path written = ExpectGolden(e.category, files.at(e.category));
        const std::multiset<std::string> fields = SlicedFields(written, e.category);
        for (const char* fact : e.facts)
            EXPECT_GE(fields.count(fact), 1u) << fact;
    }
}

}  // namespace nf_misc_golden_test
