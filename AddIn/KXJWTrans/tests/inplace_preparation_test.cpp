/*
 * Takes fixture drawings through the steps that prepare a drawing in place: references are
 * exploded, work entities erased and unused layers purged. The order matters, as a layer can be
 * purged only once nothing uses it. Each case reads its own Database and changes it in memory, so
 * the fixtures stay as they are and the cases share only the list of purge layers.
 */
#include "AddIn/KXJWTrans/app/inplace_preparation.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"

#include "host/base/tests/test_files.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace {

using host::Database;
using host::Entity;
using kxjwtrans::BlockStep;

const std::vector<std::wstring> kPurgeLayers = kxjwtrans::SplitPurgeLayers(kxjwtrans::kBuiltInPurgeLayers);

Database ReadFixture(const char* name)
{
    auto read = host::dxf::Read(host::test::DataFile(std::string("tests/data/") + name));
    EXPECT_TRUE(read);
    return std::move(read->db);
}

// Model space's live entities by what they are: "INSERT", "CIRCLE", "LINE on 0", ...
std::multiset<std::wstring> ModelSpace(const Database& db)
{
    // A multiset keeps the count, so two lines on one layer appear twice and an entity left over
    // by mistake shows in the comparison.
    std::multiset<std::wstring> kinds;
    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    for (const host::ObjectId id : ids) {
        auto entity = db.OpenForRead<Entity>(id);
        kinds.insert(std::wstring(entity->Class().Name()) + L" on " + entity->Layer());
    }
    return kinds;
}

bool HasLayer(const Database& db, const wchar_t* name)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    return table && table->Has(name);
}

TEST(InPlacePreparation, ExplodesUniformReferencesKeepsScaledOnesAndClearsWorkEntities)
{
    Database db = ReadFixture("work_drawing.dxf");
    ASSERT_EQ(kxjwtrans::ExplodeReferencesInPlace(db, kPurgeLayers), BlockStep::Done);
    kxjwtrans::EraseWorkEntities(db, kPurgeLayers);
    // The block reference is the scaled one, which stays whole. The circle and the line are what
    // remains of the exploded references once the work entities are gone.
    const std::multiset<std::wstring> expected = {
        L"AcDbBlockReference on REF", L"AcDbCircle on OWN", L"AcDbLine on 0"};
    EXPECT_EQ(ModelSpace(db), expected);

    host::ObjectIdList ids;
    if (auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        ids = space->EntityIds();
    // Exploded parts must look as they did inside the block, so values that came from the layer or
    // the reference are checked on the parts themselves. The kept reference matches neither cast
    // and is passed over.
    for (const host::ObjectId id : ids) {
        auto entity = db.OpenForRead<Entity>(id);
        if (const auto* circle = host::Cast<host::Circle>(&*entity)) {
            EXPECT_EQ(circle->ColorIndex(), 2);  // ByLayer: its own layer's colour
            EXPECT_EQ(circle->Linetype(), L"DASHED");
            EXPECT_NEAR(circle->Radius(), 2.0, 1e-9);
        } else if (const auto* line = host::Cast<host::Line>(&*entity)) {
            EXPECT_EQ(line->ColorIndex(), 1);  // ByBlock: the reference's
            EXPECT_TRUE(host::EqualCaseless(line->Linetype(), L"CENTER"));
            EXPECT_EQ(static_cast<int>(line->GetLineWeight()), 35);
        }
    }
}

TEST(InPlacePreparation, PurgesTheLayersThatOnlyErasedEntitiesUsed)
{
    Database db = ReadFixture("work_drawing.dxf");
    ASSERT_EQ(kxjwtrans::ExplodeReferencesInPlace(db, kPurgeLayers), BlockStep::Done);
    kxjwtrans::EraseWorkEntities(db, kPurgeLayers);
    // Run after the erasing, since _KX_TEMP and MARKS are in use until then. REF, OWN and 0 stay
    // because the kept reference, the circle and the line lie on them.
    ASSERT_TRUE(kxjwtrans::PurgeUnusedLayers(db));
    EXPECT_FALSE(HasLayer(db, L"_KX_TEMP"));
    EXPECT_FALSE(HasLayer(db, L"MARKS"));
    EXPECT_TRUE(HasLayer(db, L"REF"));
    EXPECT_TRUE(HasLayer(db, L"OWN"));
    EXPECT_TRUE(HasLayer(db, L"0"));
}

TEST(InPlacePreparation, ADrawingWithoutBlocksHasNothingToDo)
{
    Database db = ReadFixture("no_blocks.dxf");
    // Taken before the call, so that the comparison shows NothingToDo also means that model space
    // was left alone.
    const auto before = ModelSpace(db);
    EXPECT_EQ(kxjwtrans::ExplodeReferencesInPlace(db, kPurgeLayers), BlockStep::NothingToDo);
    EXPECT_EQ(ModelSpace(db), before);
}

}  // namespace
