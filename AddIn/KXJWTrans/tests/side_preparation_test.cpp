/*
 * Checks the preparation of a work file by running it on small DXF fixtures and reading the result
 * back. Each test copies its fixture into a fresh folder, calls PrepareInSideDatabase with the
 * built-in purge layers, then opens the prepared copy and looks at its model space. Callers name
 * the drawings with a .dwg extension while the files on disk end in .dxf, so the tests use both
 * names for one stem. Success replaces the work file with the copy; failure leaves the work file
 * and no copy.
 */
#include "AddIn/KXJWTrans/app/purge_layers.h"
#include "AddIn/KXJWTrans/app/side_preparation.h"

#include "host/base/tests/test_files.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using host::Entity;

// Members are destroyed in reverse order, so the opened entities are released before the database
// they come from. The raw pointers stay usable only while opened holds its entries.
struct Drawing {
    host::Database db;
    std::vector<const Entity*> entities;  // model space, open while the drawing lives
    std::vector<host::Opened<Entity>> opened;
};

// Gives null, with a test failure recorded, when the file cannot be read.
std::unique_ptr<Drawing> ReadModelSpace(const fs::path& file)
{
    auto read = host::dxf::Read(file);
    EXPECT_TRUE(read) << file;
    if (!read)
        return nullptr;
    // The database is moved to its final place on the heap before anything in it is opened.
    auto drawing = std::make_unique<Drawing>(Drawing{std::move(read->db), {}, {}});
    host::ObjectIdList ids;
    // The ids are taken out so that the block record is closed again before its entities are
    // opened.
    if (auto space = drawing->db.OpenForRead<host::BlockRecord>(drawing->db.ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId id : ids) {
        drawing->opened.push_back(drawing->db.OpenForRead<Entity>(id));
        drawing->entities.push_back(&*drawing->opened.back());
    }
    return drawing;
}

// A missing variable and one that holds no text both give an empty string.
std::wstring Version(const Drawing& drawing)
{
    const auto version = drawing.db.HeaderVar(L"ACADVER");
    return version ? host::TextOf(version->value).value_or(L"") : L"";
}

// The fixture copied as the work file of a fresh folder; the work file's ".dwg" name.
fs::path WorkFileFrom(const char* fixture)
{
    const fs::path folder = host::test::FreshFolder();
    fs::copy_file(host::test::DataFile(std::string("tests/data/") + fixture),
                  folder / "KXJWTRANSWORK.dxf");
    return folder / "KXJWTRANSWORK.DWG";
}

const std::vector<std::wstring> kPurge = kxjwtrans::SplitPurgeLayers(kxjwtrans::kBuiltInPurgeLayers);

TEST(SidePreparation, NamesThePreparedCopyAfterTheWorkFile)
{
    // The dot in the folder name must not be taken for the start of an extension. An upper-case
    // .DWG comes out in lower case, and a name without an extension gains one.
    EXPECT_EQ(kxjwtrans::PreparedCopyPath("/a.b/KXJWTRANSWORK.DWG"), fs::path("/a.b/KXJWTRANSWORKT.dwg"));
    EXPECT_EQ(kxjwtrans::PreparedCopyPath("/a.b/work"), fs::path("/a.b/workT.dwg"));
}

TEST(SidePreparation, ExplodesAScaledReferenceResolvingItsPropertiesAndDroppingWorkEntities)
{
    const fs::path work = WorkFileFrom("scaled_reference.dxf");
    const auto copy = kxjwtrans::PrepareInSideDatabase(work, kPurge);
    ASSERT_TRUE(copy) << host::ToUtf8(copy.error().message);
    EXPECT_EQ(*copy, work.parent_path() / "KXJWTRANSWORKT.dwg");
    EXPECT_FALSE(fs::exists(work.parent_path() / "KXJWTRANSWORK.dxf"));
    const auto drawing = ReadModelSpace(work.parent_path() / "KXJWTRANSWORKT.dxf");
    ASSERT_NE(drawing, nullptr);
    // AC1018 is the version code of the 2004 drawing format.
    EXPECT_EQ(Version(*drawing), L"AC1018");

    int ellipses = 0, lines = 0;
    // The reference itself must be gone, replaced by its parts; points and whatever lay on
    // _KX_TEMP must not be left either.
    for (const Entity* entity : drawing->entities) {
        EXPECT_EQ(host::Cast<host::BlockReference>(entity), nullptr);
        EXPECT_EQ(host::Cast<host::PointEntity>(entity), nullptr);
        EXPECT_NE(entity->Layer(), L"_KX_TEMP");
        if (const auto* ellipse = host::Cast<host::Ellipse>(entity)) {
            ++ellipses;  // the circle, ByLayer on OWN: the reference layer's colour, its own
                         // layer's line type
            EXPECT_EQ(ellipse->ColorIndex(), 5);
            EXPECT_EQ(ellipse->Linetype(), L"DASHED");
            EXPECT_NEAR(ellipse->MajorAxis().Length(), 2.0, 1e-9);
        } else if (const auto* line = host::Cast<host::Line>(entity); line && line->Layer() == L"0") {
            ++lines;  // ByBlock everything: the reference's
            EXPECT_EQ(line->ColorIndex(), 1);
            EXPECT_TRUE(host::EqualCaseless(line->Linetype(), L"CENTER"));
            // Line weights count hundredths of a millimetre, so 35 is 0.35 mm.
            EXPECT_EQ(static_cast<int>(line->GetLineWeight()), 35);
        }
    }
    EXPECT_EQ(ellipses, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(drawing->entities.size(), 3U);  // the two parts and model space's own line
}

TEST(SidePreparation, LeavesADrawingWithoutBlocksAsItWas)
{
    const fs::path work = WorkFileFrom("no_blocks.dxf");
    // Has to be read before the preparation, which removes the work file when it succeeds.
    const auto before = ReadModelSpace(work.parent_path() / "KXJWTRANSWORK.dxf");
    std::vector<std::wstring> classes;
    for (const Entity* entity : before->entities)
        classes.emplace_back(entity->Class().Name());
    const auto copy = kxjwtrans::PrepareInSideDatabase(work, kPurge);
    ASSERT_TRUE(copy);
    const auto after = ReadModelSpace(work.parent_path() / "KXJWTRANSWORKT.dxf");
    // The sizes are asserted first because the loop indexes both lists. Only class names and their
    // order are compared, not geometry.
    ASSERT_EQ(after->entities.size(), classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i)
        EXPECT_EQ(after->entities[i]->Class().Name(), classes[i]);
}

TEST(SidePreparation, FailsKeepingNothingWhenTheWorkFileIsMissingOrBroken)
{
    const fs::path folder = host::test::FreshFolder();
    const auto missing = kxjwtrans::PrepareInSideDatabase(folder / "KXJWTRANSWORK.DWG", kPurge);
    EXPECT_EQ(missing.status(), host::Status::FileNotFound);
    // The text stops right after the section's opening, so the file exists but cannot be read as a
    // drawing.
    host::test::WriteBytes(folder / "KXJWTRANSWORK.dxf", "0\nSECTION\n2\n");
    EXPECT_FALSE(kxjwtrans::PrepareInSideDatabase(folder / "KXJWTRANSWORK.DWG", kPurge));
    EXPECT_TRUE(fs::exists(folder / "KXJWTRANSWORK.dxf"));
    EXPECT_FALSE(fs::exists(folder / "KXJWTRANSWORKT.dxf"));
}

}  // namespace
