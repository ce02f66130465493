// A 3D solid another program wrote, with its body in the text form (an AC1018 file) or only in
// the binary form (an AC1032 file): it is placed and picked by its body's points, and a save
// keeps its body or, where the version cannot hold it, is refused and leaves the file as it was.
// The fixtures are written by tests/data/make_foreign_solids.py.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/editor/selection_pick.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

// The fixtures' box.
constexpr Point3d kLow{1000, 2000, 0};
// Together with the low corner this makes a box of 100 by 200 by 300.
constexpr Point3d kHigh{1100, 2200, 300};

struct ForeignFixture {
    const char* file;
    bool textBody;
};
constexpr ForeignFixture kFixtures[] = {{"foreign_solid_text.dxf", true},
                                        {"foreign_solid_binary.dxf", false}};

// Opening an entity of another type as Solid3d gives an empty result, which is how the others are
// passed over. The first solid found is returned, or a null id if there is none.
ObjectId OnlySolid(const Database& db)
{
    auto space = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
    for (ObjectId id : space->EntityIds()) {
        if (OpenForRead<Solid3d>(id))
            return id;
    }
    return {};
}

// The model must be null, so that the extents are known to come from the kept body's points, the
// eight corners of the box. A failed assertion leaves only this helper, and the calling test goes
// on.
void ExpectTheBox(const Database& db)
{
    auto solid = OpenForRead<Solid3d>(OnlySolid(db));
    ASSERT_TRUE(solid);
    ASSERT_EQ(solid->Model(), nullptr);
    EXPECT_EQ(solid->KeptBodyPoints().size(), 8u);
    auto box = solid->GeomExtents();
    ASSERT_TRUE(box);
    const Point3d& low = box->Min();
    const Point3d& high = box->Max();
    EXPECT_NEAR(low.x, kLow.x, 1e-9);
    EXPECT_NEAR(low.y, kLow.y, 1e-9);
    EXPECT_NEAR(low.z, kLow.z, 1e-9);
    EXPECT_NEAR(high.x, kHigh.x, 1e-9);
    EXPECT_NEAR(high.y, kHigh.y, 1e-9);
    EXPECT_NEAR(high.z, kHigh.z, 1e-9);
}

// A fixture that cannot be read is reported here and replaced by a default database, so the caller
// still has something to work on and fails at its own checks for the solid.
Database ReadFixture(const char* file)
{
    auto read = Read(testing::DataDir() / file);
    EXPECT_TRUE(read) << ToUtf8(read.error().message);
    return read ? std::move(read->db) : Database::CreateDefault();
}

TEST(ForeignSolidPoints, TheBodysPointsGiveTheBoxAndThePick)
{
    for (const ForeignFixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.file);
        Database db = ReadFixture(fixture.file);
        ExpectTheBox(db);
        const ObjectId solid = OnlySolid(db);
        // The pick is at the middle of the footprint, 50 from the nearest side, so it hits the
        // inside and not an edge. The second pick, at x 900, is 100 outside the low side.
        const auto inside = EntitiesAt(db.ModelSpaceId(), {1050, 2100, 0}, 1.0);
        ASSERT_EQ(inside.size(), 1u);
        EXPECT_EQ(inside[0].entity, solid);
        EXPECT_TRUE(EntitiesAt(db.ModelSpaceId(), {900, 2100, 0}, 1.0).empty());
    }
}

TEST(ForeignSolidPoints, ASaveKeepsTheBodyOrIsRefused)
{
    struct Case {
        const char* file;
        const wchar_t* version;
        bool kept;
    };
    // A binary body is kept from AC1027 on and refused for the two older versions, while the text
    // body is kept in both versions tried.
    const Case cases[] = {
        {"foreign_solid_text.dxf", L"AC1018", true},
        {"foreign_solid_text.dxf", L"AC1032", true},
        {"foreign_solid_binary.dxf", L"AC1032", true},
        {"foreign_solid_binary.dxf", L"AC1027", true},
        {"foreign_solid_binary.dxf", L"AC1018", false},
        {"foreign_solid_binary.dxf", L"AC1015", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as " + ToUtf8(c.version));
        Database db = ReadFixture(c.file);
        const auto path = testing::OutputDir() / "saved.dxf";
        const std::string earlier = "an earlier file\n";
        // Every case reuses the same path, so the earlier contents are written anew each time;
        // without them an untouched file could not be told from a lost one.
        testing::WriteBytes(path, earlier);
        auto saved = Write(db, path, {c.version});
        if (!c.kept) {
            ASSERT_FALSE(saved);
            EXPECT_NE(saved.error().message.find(
                          L"1 solid of another program has only a binary body, which DXF " +
                          std::wstring(c.version) + L" cannot hold: not saved"),
                      std::wstring::npos)
                << ToUtf8(saved.error().message);
            EXPECT_EQ(testing::ReadBytes(path), earlier);
            // Writing to text has to refuse as well, so the refusal does not depend on there being
            // a file to protect.
            EXPECT_FALSE(WriteText(db, {c.version}));
            continue;
        }
        ASSERT_TRUE(saved) << ToUtf8(saved.error().message);
        auto again = Read(path);
        ASSERT_TRUE(again) << ToUtf8(again.error().message);
        // A save that succeeds is not enough: the body is read again and must still give the same
        // eight points and extents.
        ExpectTheBox(again->db);
    }
}

TEST(ForeignSolidPoints, EveryBinaryOnlySolidIsCounted)
{
    Database db = ReadFixture("foreign_solid_binary.dxf");
    {
        // The scope closes both the solid and the model space before the database is written.
        auto solid = OpenForRead<Solid3d>(OnlySolid(db));
        auto copy = solid->Clone();
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        // Ownership goes from the clone's pointer to a new one of type Entity, the type
        // AppendEntity takes; release keeps the object from being deleted twice.
        ASSERT_TRUE(space->AppendEntity(std::unique_ptr<Entity>(static_cast<Entity*>(copy.release()))));
    }
    auto text = WriteText(db, {L"AC1018"});
    ASSERT_FALSE(text);
    // With the clone there are two such solids, so the message must give the count and the plural
    // wording, where the single solid above gets "1 solid".
    EXPECT_NE(text.error().message.find(L"2 solids of another program have only a binary body"),
              std::wstring::npos)
        << ToUtf8(text.error().message);
}

}  // namespace
}  // namespace host::dxf
