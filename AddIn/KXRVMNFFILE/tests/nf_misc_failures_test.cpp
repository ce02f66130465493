// What the penetration, instrument, hanger-piece, support, frame and embedded-plate writers do with
// a record too wide for its layout and with short or missing rows of their NF tables, each
// category's element built from its section of nf_misc_fixtures.txt.
#include "AddIn/KXRVMNFFILE/records/nf_attached_part.h"
#include "AddIn/KXRVMNFFILE/records/nf_embedded.h"
#include "AddIn/KXRVMNFFILE/records/nf_penetration.h"
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/tests/nf_misc_fixture.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <set>

namespace nf_misc_failures_test {

using host::ObjectId;
using nf_test::MiscBlock;

// A point "x,y,z" of the fixture file.
host::Point3d FixturePoint(const std::wstring& text)
{
    double xyz[3] = {};
    EXPECT_TRUE(NfRec_ParsePoint(text, xyz)) << host::ToUtf8(text);
    return {xyz[0], xyz[1], xyz[2]};
}

std::vector<std::wstring> SplitAt(const std::wstring& text, wchar_t separator)
{
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::wstring::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The block of one section of nf_misc_fixtures.txt and its class.
std::pair<MiscBlock, std::wstring> MiscFixture(const std::wstring& name)
{
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "nf_misc_fixtures.txt", std::ios::binary);
    EXPECT_TRUE(in);
    MiscBlock block;
    std::wstring kind;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        const std::wstring text = host::FromUtf8(line);
        if (text.starts_with(L"[")) {
            inSection = text == L"[" + name + L"]";
            continue;
        }
        const std::size_t equals = text.find(L'=');
        if (!inSection || text.starts_with(L"#") || equals == std::wstring::npos)
            continue;
        const std::wstring key = text.substr(0, equals), value = text.substr(equals + 1);
        if (key == L"class") {
            kind = value;
        } else if (key == L"at") {
            block.at = FixturePoint(value);
        } else if (key == L"rotation") {
            block.rotationDeg = std::stod(value);
        } else if (key == L"view") {
            block.view = std::stoi(value);
        } else if (key == L"connections") {
            for (const std::wstring& point : SplitAt(value, L';'))
                block.connections.push_back(FixturePoint(point));
        } else if (key == L"polyline") {
            for (const std::wstring& vertex : SplitAt(value, L';')) {
                const auto xy = SplitAt(vertex, L',');
                EXPECT_EQ(xy.size(), 2u);
                block.polyline.push_back({std::stod(xy[0]), std::stod(xy[1])});
            }
        } else if (key == L"steel") {
            block.steel.push_back(value);
        } else {
            block.attributes.emplace_back(key, value);
        }
    }
    EXPECT_FALSE(kind.empty()) << "no section " << host::ToUtf8(name);
    return {block, kind};
}

struct Collection {
    int result = 1;
    host::StringList lines;
};

class NfMiscFailures : public nf_test::NfMiscFixture {
protected:
    void SetUp() override
    {
        NfMiscFixture::SetUp();
        CNfSupport::ResetSupportNumber();
    }

    static int CategoryOf(const std::wstring& kind)
    {
        if (kind == L"penetration")
            return 5;
        if (kind == L"instrument")
            return 8;
        if (kind == L"hanger" || kind == L"steelhanger")
            return 6;
        if (kind == L"support")
            return 2;
        if (kind == L"embedded")
            return 4;
        return 9;
    }

    // Collects the element by the writer of its fixture class.
    Collection Collect(ObjectId element, const std::wstring& kind)
    {
        Collection c;
        CKXNFDlg& dialog = Dialog(CategoryOf(kind));
        if (kind == L"penetration") {
            CNfPenetration penetration(element, dialog);
            c.result = penetration.Collect();
            c.lines = penetration.Lines();
        } else if (kind == L"instrument" || kind == L"hanger" || kind == L"steelhanger") {
            CNfAttachedPart part(element, dialog,
                                 kind == L"instrument" ? CNfAttachedPart::kInstrument
                                 : kind == L"hanger"   ? CNfAttachedPart::kHangerPart
                                                       : CNfAttachedPart::kHangerSteel);
            c.result = part.Collect();
            c.lines = part.Lines();
        } else if (kind == L"embedded") {
            CNfEmbedded plate(element, dialog);
            c.result = plate.Collect();
            c.lines = plate.Lines();
        } else {
            CNfSupport support(element, kind == L"grating" ? L"G" : L"W", dialog);
            c.result = support.Collect();
            c.lines = support.Lines();
        }
        return c;
    }

    // Every file below the copied system folder, to tell that collecting wrote none.
    std::set<fs::path> SystemFiles()
    {
        std::set<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(SystemFolder()))
            if (entry.is_regular_file())
                files.insert(entry.path());
        return files;
    }
};

// A position a thousand kilometres out is too wide for "%12.3lf": the record that holds it is
// dropped with one note naming the element's handle and the record kind, and the element fails
// with its writer's code, leaving no problem entry.
TEST_F(NfMiscFailures, ARecordTooWideFailsTheElementWithANote)
{
    struct Case {
        const wchar_t* fixture;
        int result;
        const wchar_t* record;
    };
    const Case cases[] = {
        {L"PENETRATION", -4, L"KANN02"}, {L"INSTRUMENT", -4, L"KEIS03"},
        {L"HANGER", -4, L"TURI02"},      {L"STEELHANGER", -4, L"TURI03"},
        {L"SUPPORT", -99, L"SUPT02"},    {L"FRAME", -99, L"GDAI03"},
        {L"GRATING", -99, L"GDAI03"},    {L"EMBEDDED", -1, L"UMEK02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.fixture));
        auto [block, kind] = MiscFixture(c.fixture);
        // The same fixture where it is placed collects: the width alone fails it.
        EXPECT_EQ(Collect(Place(block), kind).result, 0);
        block.at.x = 1.0e10;
        const ObjectId element = Place(block);
        host::Transcript::Get().Clear();
        const Collection wide = Collect(element, kind);
        EXPECT_EQ(wide.result, c.result);
        for (const std::wstring& line : wide.lines)
            EXPECT_EQ(line.size(), 513u);
        const std::wstring said = host::Transcript::Get().Text();
        EXPECT_NE(said.find(element.GetHandle().ToText()), std::wstring::npos)
            << host::ToUtf8(said);
        EXPECT_NE(said.find(c.record), std::wstring::npos) << host::ToUtf8(said);
        EXPECT_TRUE(ProblemsOf(CategoryOf(kind), element).empty());
    }
}

// A table row with too few fields is skipped with a log line naming the table and the line; a
// table that is missing leaves no row. The element then gets what it gets without its row: a
// support fails with the missing macro number (-10), a plate without its shape row has no anchors
// (0 rows and columns: the plate part alone), a plate without its macro row the number
// "00000000" (or blanks when the table cannot be read). Nothing is written into the system
// folder.
TEST_F(NfMiscFailures, ShortAndMissingTableRowsGiveEachCategorysCode)
{
    struct Case {
        const char* what;
        const wchar_t* fixture;
        const wchar_t* table;
        std::optional<std::string> text;  // none: the table is removed
        int result;
        std::vector<int> problems;
        std::wstring macroNumber;  // the placement record's macro number when collected
        std::size_t lines;         // records when collected
    };
    const std::wstring supportTable = L"内部マクロ番号テーブル.txt";
    const std::wstring shapeTable = L"埋込金物_形状テーブル.txt";
    const std::wstring plateTable = L"埋込金物_内部マクロ番号テーブル.txt";
    const Case cases[] = {
        {"support short row", L"SUPPORT", supportTable.c_str(), "S01|P1\r\nS02L|P2|SUP00002\r\n",
         -1, {-10}, L"", 0},
        {"support table missing", L"SUPPORT", supportTable.c_str(), std::nullopt, -1, {-10}, L"",
         0},
        {"plate shape short row", L"EMBEDDED", shapeTable.c_str(),
         "PL|200x200|2|2|20|20|20|20|40\r\n", 0, {}, L"EMB00001", 3},
        {"plate macro short row", L"EMBEDDED", plateTable.c_str(), "PL|200x200|E1|EMB00001\r\n",
         0, {}, L"00000000", 11},
        {"plate macro table missing", L"EMBEDDED", plateTable.c_str(), std::nullopt, 0, {},
         L"        ", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path table = SystemFolder() / "Custom" / host::ToPath(c.table);
        const std::string kept = [&table] {
            std::ifstream in(table, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            return bytes.str();
        }();
        if (c.text)
            WriteTable(c.table, *c.text);
        else
            fs::remove(table);
        const std::set<fs::path> before = SystemFiles();
        std::vector<std::wstring>& log = nf_test::CapturedLog();
        log.clear();
        host::SetLogSink(&nf_test::CaptureLogLine);
        const auto [block, kind] = MiscFixture(c.fixture);
        const ObjectId element = Place(block);
        const Collection collected = Collect(element, kind);
        host::SetLogSink(nullptr);

        EXPECT_EQ(collected.result, c.result);
        EXPECT_EQ(ProblemsOf(CategoryOf(kind), element), c.problems);
        if (c.text) {
            const std::wstring named = std::wstring(c.table) + L":1:";
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&named](const std::wstring& line) {
                return line.find(named) != std::wstring::npos;
            })) << "no log line names " << host::ToUtf8(named);
        }
        ASSERT_EQ(collected.lines.size(), c.lines);
        if (c.result == 0)  // UMEK02 columns 34-41.
            EXPECT_EQ(Columns(collected.lines[1], 34, 8), c.macroNumber);
        EXPECT_EQ(SystemFiles(), before);
        // The next case starts from the sample table.
        std::ofstream(table, std::ios::binary | std::ios::trunc) << kept;
    }
}

}  // namespace nf_misc_failures_test
