// The stored flexible-duct fittings drawing: built in code, written and read back whole, and the
// saved copy under data/ the same drawing.
#include "kregen_flex_fittings.h"

#include "tarvo/app/tests/new_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/class_info.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// What a fitting of the drawing is: its definition's entity kinds and layers in drawing order,
// and its reference's place and KX_DUCTPARA list.
struct StoredFitting {
    // Each entry reads class name, "@", layer, in the order the definition stores its entities, so
    // a changed layer or a swapped order makes two fittings unequal.
    std::vector<std::wstring> entities;
    host::Point3d position;
    host::StringList para;

    // Coordinates are compared exactly, with no tolerance, so x and y must come back from the DXF
    // file as the same doubles. The z value is left out, and a difference there goes unnoticed.
    friend bool operator==(const StoredFitting& a, const StoredFitting& b)
    {
        return a.entities == b.entities && a.para == b.para && a.position.x == b.position.x &&
               a.position.y == b.position.y;
    }
};

// Reads model space into a map keyed by block name. Two references to one definition would share
// an entry: the later position would win and the entity list would be appended twice, which the
// entity count check in the first test would catch.
std::map<std::wstring, StoredFitting> FittingsOf(host::Database& db)
{
    std::map<std::wstring, StoredFitting> fittings;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    EXPECT_TRUE(space);
    if (!space)
        return fittings;
    for (const host::ObjectId id : space->EntityIds()) {
        // The typed open doubles as a filter: an entity that is no block reference gives an empty
        // handle and is skipped.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!record)
            continue;
        StoredFitting& fitting = fittings[std::wstring(record->Name())];
        fitting.position = reference->Position();
        for (const host::ObjectId entityId : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(entityId);
            if (entity)
                fitting.entities.push_back(std::wstring(entity->Class().Name()) + L"@" +
                                           std::wstring(entity->Layer()));
        }
        (void)hostutil::ReadXDataStrings(*reference, duct::kDuctParaRecordApp, fitting.para);
    }
    return fittings;
}

class KRegenFlexFittings : public NewDrawingTest {};

TEST_F(KRegenFlexFittings, OneBlockPerProgrammeWithItsList)
{
    const auto references = BuildFlexFittings(Db());
    // Stops here on a wrong count, before the loop looks up each row by its block name.
    ASSERT_EQ(references.size(), FlexFittings().size());
    const auto fittings = FittingsOf(Db());
    std::multiset<std::wstring> programmes;
    for (const FlexFitting& row : FlexFittings()) {
        SCOPED_TRACE(host::ToUtf8(row.block));
        // Has to be an ASSERT, because at() on the next line throws when the block is missing.
        ASSERT_EQ(fittings.count(row.block), 1u);
        const StoredFitting& fitting = fittings.at(row.block);
        EXPECT_EQ(fitting.entities.size(), FlexFittingEntityCount(row));
        EXPECT_EQ(fitting.para, row.para);
        std::wstring programme;
        // A return of 0 means the key was found. The programme name is read from the list stored
        // on the reference, not from the table row, so the check covers what reached the drawing.
        ASSERT_EQ(DuctCore_FindParaValue(fitting.para, L"単線PG:", programme), 0);
        programmes.insert(programme);
    }
    // Every single-line programme; the riser tee with variations 1 and 3, the upward incline
    // elbow alone and on a riser, the vertical duct in a route and placed singly.
    const std::multiset<std::wstring> expected = {
        L"Cheese", L"Cross", L"Elbow", L"Hopper", L"RtToRtParts", L"SquareCircle",
        L"SDCheese", L"SDCheese", L"SUCheese", L"SDElbow", L"SUElbow", L"SUElbow",
        L"StandDuct", L"StandDuct", L"S4Elbow", L"S4Cheese"};
    // A multiset keeps repeats and ignores order: SDCheese, SUElbow and StandDuct must each appear
    // twice, wherever their rows stand in the table.
    EXPECT_EQ(programmes, expected);
}

TEST_F(KRegenFlexFittings, TheDrawingRoundTripsAndMatchesTheSavedCopy)
{
    (void)BuildFlexFittings(Db());
    // Taken from the database in memory before anything is written, as the common yardstick for
    // both files read below.
    const auto built = FittingsOf(Db());
    const fs::path saved = Root() / "flex_fittings.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path fixture = fs::path(KX_DUCT_TEST_DATA_DIR) / "flex_fittings.dxf";
    // With the variable set, the file just written replaces the saved copy before any comparison,
    // so the checks on the saved copy below then read the new file. The copy is made even if a
    // later check fails.
    if (std::getenv("KX_UPDATE_GOLDENS") != nullptr)
        fs::copy_file(saved, fixture, fs::copy_options::overwrite_existing);

    auto reread = host::dxf::Read(saved);
    ASSERT_TRUE(reread);
    EXPECT_EQ(FittingsOf(reread->db), built);

    ASSERT_TRUE(fs::exists(fixture));
    // The saved copy must stay strictly under 40 * 1024 = 40960 bytes.
    EXPECT_LT(fs::file_size(fixture), 40u * 1024u);
    auto stored = host::dxf::Read(fixture);
    ASSERT_TRUE(stored);
    // Compares the fittings read from the file, not its bytes, so a difference in how the DXF text
    // is laid out does not matter.
    EXPECT_EQ(FittingsOf(stored->db), built);
}

}  // namespace
}  // namespace tarvo::testing
