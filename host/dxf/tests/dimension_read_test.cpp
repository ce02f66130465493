// Dimensions saved and read back: each kind with its fields, its per-entity overrides and its
// block; a kind the host does not model stays as read.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace host::dxf {
namespace {

// One dimension of each kind listed in EveryKind gets three overrides and a computed block, is
// saved with the rest, and is then compared with its copy, found by handle. SameValue and
// ExpectSameGroups do the comparing, since object ids belong to one database and reals may round
// in text. The second test skips the writer for the dimension itself: WithDimensionRecord splices
// a handwritten record into saved text, and the type it is read back as shows how the reader picks
// a kind.
ObjectId AppendTo(Database& db, ObjectId block, std::unique_ptr<Entity> entity)
{
    auto record = db.OpenForWrite<BlockRecord>(block);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// Values of two drawings match: reals and points closely, references by handle.
bool SameValue(const Value& a, const Value& b)
{
    // The type held in a decides the comparison, so a real never matches an integer, even where
    // the numbers agree.
    if (auto ra = std::get_if<double>(&a))
        return std::holds_alternative<double>(b) && std::abs(*ra - std::get<double>(b)) < 1e-9;
    if (auto pa = std::get_if<Point3d>(&a)) {
        auto pb = std::get_if<Point3d>(&b);
        return pb != nullptr && pa->DistanceTo(*pb) < 1e-9;
    }
    // The two ids come from different databases, so only their handles can be compared.
    if (auto ia = std::get_if<ObjectId>(&a)) {
        auto ib = std::get_if<ObjectId>(&b);
        return ib != nullptr && ia->GetHandle() == ib->GetHandle();
    }
    // The remaining types, such as integers and text, must match exactly. Both sides get the same
    // code 0, so only the values can make them differ.
    return CodedValue{0, a} == CodedValue{0, b};
}

// Groups are compared by position, so their order counts too. The size check comes first to keep
// the loop from indexing past the end of b; when it fails it leaves this helper only, and the
// calling test goes on.
void ExpectSameGroups(const CodedList& a, const CodedList& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].code, b[i].code) << "group " << i;
        EXPECT_TRUE(SameValue(a[i].value, b[i].value)) << "group " << i << " code " << a[i].code;
    }
}

// A factory is kept rather than a dimension because the database takes ownership of each one that
// is made.
struct Case {
    const char* name;
    std::function<std::unique_ptr<Dimension>()> make;
};

std::vector<Case> EveryKind()
{
    return {
        {"rotated",
         [] {
             // In dimension text "<>" stands for the measured value, so the suffix has to survive
             // along with the marker.
             return std::make_unique<RotatedDimension>(0.5, Point3d(0, 0, 0), Point3d(100, 0, 0),
                                                       Point3d(50, 20, 0), L"<> mm");
         }},
        {"aligned",
         [] {
             // The measured points lie 30 and 40 apart along the axes, so the aligned distance is
             // 50.
             return std::make_unique<AlignedDimension>(Point3d(0, 40, 0), Point3d(30, 80, 0),
                                                       Point3d(10, 90, 0));
         }},
        {"radial",
         [] {
             // From (200, 0) to (230, 40) is 30 by 40, a radius of 50.
             return std::make_unique<RadialDimension>(Point3d(200, 0, 0), Point3d(230, 40, 0), 5.0);
         }},
        {"diametric",
         [] {
             // "%%c" is the DXF code for the diameter sign and must come back as written, not
             // replaced by the sign.
             return std::make_unique<DiametricDimension>(Point3d(300, 0, 0), Point3d(360, 0, 0),
                                                         0.0, L"%%c<> TYP");
         }},
        {"two-line angular",
         [] {
             // One line is horizontal and the other rises at 45 degrees; they share no endpoint
             // and would meet only when extended, at (390, 0).
             return std::make_unique<Angular2LineDimension>(
                 Point3d(400, 0, 0), Point3d(440, 0, 0), Point3d(400, 10, 0), Point3d(430, 40, 0),
                 Point3d(425, 15, 0));
         }},
        {"angular",
         [] {
             return std::make_unique<Angular3PointDimension>(
                 Point3d(0, 200, 0), Point3d(40, 200, 0), Point3d(0, 240, 0), Point3d(30, 230, 0));
         }},
        {"ordinate",
         [] {
             // With the origin moved to (100, 100), the point lies 20 and 50 from it instead of
             // 120 and 150, so a lost origin changes the measurement on either axis.
             auto dim = std::make_unique<OrdinateDimension>(false, Point3d(120, 150, 0),
                                                            Point3d(140, 170, 0));
             (void)dim->SetOrigin(Point3d(100, 100, 0));
             return dim;
         }},
    };
}

TEST(DxfDimensions, EveryKindReadsBackWithItsFieldsOverridesAndBlock)
{
    Database db = Database::CreateDefault();
    ObjectId tick;
    {
        // The inner scope closes the block table before the new record is opened for its line. The
        // block has to exist before the overrides can name it.
        auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<BlockRecord>(L"_KXTICK"));
        ASSERT_TRUE(added);
        tick = *added;
    }
    AppendTo(db, tick, std::make_unique<Line>(Point3d(-1, -1, 0), Point3d(1, 1, 0)));

    const std::vector<Case> cases = EveryKind();
    std::vector<ObjectId> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Dimension> made = c.make();
        // Overrides of each value kind: integer, real, text and a block.
        ASSERT_EQ(made->SetDimVar(L"DIMDEC", std::int16_t{1}), Status::Ok);
        ASSERT_EQ(made->SetDimVar(L"DIMTXT", 3.5), Status::Ok);
        ASSERT_EQ(made->SetDimVar(L"DIMBLK1", tick), Status::Ok);
        // After the move the local pointer is empty, so the dimension is opened again by id, and
        // its block is computed once it is in the database.
        const ObjectId id = AppendTo(db, db.ModelSpaceId(), std::move(made));
        auto dim = db.OpenForWrite<Dimension>(id);
        ASSERT_TRUE(dim);
        ASSERT_EQ(dim->RecomputeBlock(), Status::Ok);
        // Ids are pushed in the order of the cases, which lets the comparison loop use one index
        // for both lists.
        ids.push_back(id);
    }

    const auto path = testing::OutputDir() / "dimensions.dxf";
    ASSERT_EQ(Write(db, path).status(), Status::Ok);
    auto read = Read(path);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    for (const Diagnostic& w : read->warnings)
        ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto original = db.OpenForRead<Dimension>(ids[i]);
        auto copyId = read->db.IdFromHandle(original->GetHandle());
        ASSERT_TRUE(copyId);
        auto copy = read->db.OpenForRead<Dimension>(*copyId);
        // On a mismatch the entity is opened again without a type, so the failure names the class
        // it was read as.
        ASSERT_TRUE(copy) << "read back as "
                          << ToUtf8(std::wstring(read->db.OpenForRead(*copyId)->Class().Name()));
        // Opening as Dimension accepts each kind, so the class objects are compared by address to
        // prove that the kind is the same.
        EXPECT_EQ(&copy->Class(), &original->Class());

        CodedList fieldsA, fieldsB;
        original->AppendDxfFields(fieldsA);
        copy->AppendDxfFields(fieldsB);
        ExpectSameGroups(fieldsA, fieldsB);
        EXPECT_NEAR(copy->Measurement(), original->Measurement(), 1e-9);
        EXPECT_EQ(copy->DisplayedText(), original->DisplayedText());

        const auto overridesA = original->DimVarOverrides();
        const auto overridesB = copy->DimVarOverrides();
        // Three is the number of overrides set above; a larger count would mean the reader took a
        // plain style value for an override.
        ASSERT_EQ(overridesB.size(), 3u);
        ASSERT_EQ(overridesA.size(), overridesB.size());
        for (std::size_t k = 0; k < overridesA.size(); ++k) {
            EXPECT_EQ(overridesB[k].first, overridesA[k].first);
            EXPECT_TRUE(SameValue(overridesB[k].second, overridesA[k].second))
                << ToUtf8(overridesA[k].first);
        }
        // The override must resolve to the copy's own tick block, which has the handle of the
        // source block.
        EXPECT_EQ(IdOf(*copy->DimVar(L"DIMBLK1"))->GetHandle(), tick.GetHandle());

        // The block is the one saved: same name, same parts.
        ASSERT_FALSE(copy->DimBlockId().IsNull());
        auto blockA = db.OpenForRead<BlockRecord>(original->DimBlockId());
        auto blockB = read->db.OpenForRead<BlockRecord>(copy->DimBlockId());
        ASSERT_TRUE(blockB);
        EXPECT_EQ(blockB->Name(), blockA->Name());
        EXPECT_EQ(blockB->EntityIds().size(), blockA->EntityIds().size());
        // Equal sizes alone would also be met by two empty blocks.
        EXPECT_FALSE(blockB->EntityIds().empty());
    }
}

// A DIMENSION record spliced into a saved drawing's entities.
std::string WithDimensionRecord(const std::string& drawing, const std::string& record)
{
    // Other sections end in ENDSEC too, so the search for the end starts at the ENTITIES name.
    // Inserting there makes the record the last one in that section.
    const std::size_t entities = drawing.find("ENTITIES\n");
    const std::size_t end = drawing.find("  0\nENDSEC\n", entities);
    EXPECT_NE(end, std::string::npos);
    std::string text = drawing;
    text.insert(end, record);
    return text;
}

TEST(DxfDimensions, KindsTheHostDoesNotModelStayAsRead)
{
    Database db = Database::CreateDefault();
    auto saved = WriteText(db);
    ASSERT_TRUE(saved);
    // The shared head stops before group 70, so each case can supply a kind or leave it out.
    const std::string head =
        "  0\nDIMENSION\n  5\nF00\n100\nAcDbEntity\n  8\n0\n"
        "100\nAcDbDimension\n  2\n\n 10\n1.0\n 20\n2.0\n 30\n0.0\n";
    struct Opaque {
        const char* name;
        std::string rest;
    };
    // The low bits of group 70 give the kind, and the format uses 0 to 6 there; 7 names none, and
    // the second case has no group 70 at all.
    const Opaque cases[] = {
        {"kind 7", " 70\n7\n  3\nStandard\n"},
        {"no kind", "  3\nStandard\n"},
    };
    for (const Opaque& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = ReadText(WithDimensionRecord(*saved, head + c.rest), L"opaque.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        // Handles are written in hexadecimal, so the F00 in the record is 0xF00 here.
        auto id = read->db.IdFromHandle(Handle(0xF00));
        ASSERT_TRUE(id);
        auto entity = read->db.OpenForRead<OpaqueEntity>(*id);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->DxfTypeName(), L"DIMENSION");
    }
    // The same record with a kind the host has is that kind.
    auto read = ReadText(WithDimensionRecord(*saved, head + " 70\n1\n  3\nStandard\n"
                                                            "100\nAcDbAlignedDimension\n"
                                                            " 13\n0.0\n 23\n0.0\n 33\n0.0\n"
                                                            " 14\n4.0\n 24\n3.0\n 34\n0.0\n"),
                         L"aligned.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto aligned = read->db.OpenForRead<AlignedDimension>(*read->db.IdFromHandle(Handle(0xF00)));
    ASSERT_TRUE(aligned);
    // The points (0, 0) and (4, 3) are 5 apart, which shows that groups 13 and 14 were read and
    // not just the kind.
    EXPECT_NEAR(aligned->Measurement(), 5.0, 1e-9);
}

}  // namespace
}  // namespace host::dxf
