// A drawing built through the API, saved, read back and compared object by object.
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/geom/scale3d.h"

namespace host::dxf {
namespace {

// Hands the entity over to the block and returns its new id. A refusal is recorded as a failure
// and gives an empty id, so the calling test runs on and may report more.
template <class T>
ObjectId Append(Database& db, ObjectId block, std::unique_ptr<T> entity)
{
    auto record = db.OpenForWrite<BlockRecord>(block);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

ObjectId AddBlock(Database& db, std::wstring_view name)
{
    auto table = db.OpenForWrite<SymbolTable>(db.BlockTableId());
    auto id = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// Every xdata code the format has, once.
CodedList AllXDataCodes()
{
    // The 1001 group leads because it names the application the rest belongs to, and the two 1002
    // groups are a matching pair of braces. The integers are given their exact widths, 16 bits for
    // 1070 and 32 for 1071, since the comparison later tells value types apart.
    return {{1001, std::wstring(L"KX_TEST")},
            {1000, std::wstring(L"text ü 日本")},
            {1002, std::wstring(L"{")},
            {1003, std::wstring(L"0")},
            {1004, std::vector<std::uint8_t>{0x00, 0x7F, 0xFF}},
            {1005, std::wstring(L"1F")},
            {1002, std::wstring(L"}")},
            {1010, Point3d(1.5, -2.25, 3.0)},
            {1011, Point3d(0.1, 0.2, 0.3)},
            {1012, Point3d(1, 0, 0)},
            {1013, Point3d(0, 1, 0)},
            {1040, 1.0 / 3.0},
            {1041, 2.5},
            {1042, 0.75},
            {1070, std::int16_t{-12}},
            {1071, std::int32_t{123456789}}};
}

// Owns the sample drawing together with the ids the tests need from it. The ids are good in this
// database; in the copy the objects are found through their handles.
struct Built {
    Database db = Database::CreateDefault();
    ObjectId line;
    ObjectId reference;
    ObjectId anonymous;
    ObjectId group;
    ObjectId xrecord;
};

// Returns void because the ASSERT macros leave the function they stand in. A failed one therefore
// ends Build, not the test that called it.
void Build(Built& b)
{
    Database& db = b.db;
    ASSERT_EQ(RegisterApp(db, L"KX_TEST"), Status::Ok);
    {
        // The layers come first because the line below is put on DUCT. The second name is there to
        // take text beyond ASCII through a table record.
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"DUCT")));
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"配管")));
    }
    // A third of a million has no finite decimal form, so this coordinate depends on how many
    // digits the file keeps.
    auto line = std::make_unique<Line>(Point3d(0.1, 0.2, 0.3), Point3d(1e6 / 3.0, -7.5, 0));
    line->SetLayer(L"DUCT");
    b.line = Append(db, db.ModelSpaceId(), std::move(line));
    {
        auto opened = db.OpenForWrite(b.line);
        ASSERT_EQ(opened->SetXData(AllXDataCodes()), Status::Ok);
    }
    Append(db, db.PaperSpaceId(), std::make_unique<Line>(Point3d(0, 0, 0), Point3d(297, 210, 0)));
    {
        // An extension dictionary with a record in it, on the line.
        auto opened = db.OpenForWrite(b.line);
        ASSERT_EQ(opened->CreateExtensionDictionary(), Status::Ok);
        // The dictionary's id is taken while the line is still open; the line is then closed and
        // the dictionary opened by itself.
        const ObjectId xdict = opened->ExtensionDictionary();
        opened.Close();
        auto dict = db.OpenForWrite<Dictionary>(xdict);
        ASSERT_TRUE(dict->SetAt(L"KX_SIZE", std::make_unique<XRecord>(CodedList{
                                                {1, std::wstring(L"200x100")}, {40, 0.2}})));
    }
    const ObjectId valve = AddBlock(db, L"VALVE");
    Append(db, valve, std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(1, 0, 0)));
    // The definition's text is V1, while the attribute added to the reference further down has the
    // same tag with V-101, so a mix-up of the two would show.
    Append(db, valve, std::make_unique<AttributeDefinition>(Point3d(0, 1, 0), L"V1", L"TAG",
                                                            L"Tag?", 2.5));
    // "*U" is the DXF prefix of anonymous blocks. The block is used through the returned id from
    // here on, not through its name.
    b.anonymous = AddBlock(db, L"*U");
    Append(db, b.anonymous, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 5, 0)));
    b.reference = Append(db, db.ModelSpaceId(),
                         std::make_unique<BlockReference>(Point3d(10, 20, 0), valve));
    Append(db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(5, 5, 0), b.anonymous));
    {
        auto reference = db.OpenForWrite<BlockReference>(b.reference);
        ASSERT_TRUE(reference->AppendAttribute(
            std::make_unique<Attribute>(Point3d(10, 21, 0), L"V-101", L"TAG", 2.5)));
    }
    {
        // The group is put into its dictionary first and filled afterwards by id, once the
        // dictionary has been closed.
        auto groups = db.OpenForWrite<Dictionary>(db.GroupDictionaryId());
        auto added = groups->SetAt(L"RUN1", std::make_unique<host::Group>(L"first run"));
        ASSERT_TRUE(added);
        b.group = *added;
    }
    {
        auto group = db.OpenForWrite<host::Group>(b.group);
        // The order matters: the test expects the line as the first member after reading.
        ASSERT_EQ(group->Append(b.line), Status::Ok);
        ASSERT_EQ(group->Append(b.reference), Status::Ok);
    }
    {
        auto named = db.OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
        // One value each of text, real, 16-bit integer and point, so the record covers the ways a
        // group's value is written.
        auto added = named->SetAt(
            L"KX_SETTINGS",
            std::make_unique<XRecord>(CodedList{{1, std::wstring(L"duct")},
                                                {40, 2.5},
                                                {70, std::int16_t{3}},
                                                {10, Point3d(1, 2, 3)}}));
        ASSERT_TRUE(added);
        b.xrecord = *added;
    }
    SummaryInfo info;
    info.title = L"Plant room";
    info.subject = L"Ducts";
    info.author = L"Kx";
    info.keywords = L"hvac";
    info.comments = L"first floor";
    info.revisionNumber = L"3";
    info.custom = {{L"Project", L"A-12"}};
    ASSERT_EQ(db.SetSummaryInfo(info), Status::Ok);
}

// The tolerance grows with the first value but never falls below 1e-9. Near 333333.3 it is about
// 3.3e-4, while for 0.1 it stays 1e-9, so values around zero are not held to an impossibly small
// difference.
bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
}

// Compares two groups that may come from different databases. The code must match, reals and
// points go through Near, ids are compared by handle, and what is left has to be equal in both
// type and value.
bool ValuesMatch(const CodedValue& a, const CodedValue& b)
{
    if (a.code != b.code)
        return false;
    // The type is tested before the value is fetched, so a group that came back as an integer is a
    // mismatch and not an exception.
    if (auto ra = std::get_if<double>(&a.value))
        return std::holds_alternative<double>(b.value) && Near(*ra, std::get<double>(b.value));
    if (auto pa = std::get_if<Point3d>(&a.value)) {
        auto pb = std::get_if<Point3d>(&b.value);
        return pb != nullptr && Near(pa->x, pb->x) && Near(pa->y, pb->y) && Near(pa->z, pb->z);
    }
    // Ids from two databases refer to different objects even when the drawings agree; the handle
    // is the part both share.
    if (auto ia = std::get_if<ObjectId>(&a.value)) {
        auto ib = std::get_if<ObjectId>(&b.value);
        return ib != nullptr && ia->GetHandle() == ib->GetHandle();
    }
    return a == b;
}

void ExpectSameLists(const CodedList& a, const CodedList& b)
{
    // Must stop here on a difference in length, since the loop indexes both lists by the length of
    // the first. It leaves this helper only; the calling test goes on to its next object.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(ValuesMatch(a[i], b[i])) << "group " << i << " code " << a[i].code;
}

// db written to the output folder under fileName and read back; every warning of the read fails
// the test. A failed write comes back as the error of the read.
Result<ReadOutcome> WriteAndReadBack(const Database& db, const char* fileName)
{
    // The tests pass different file names, so one does not overwrite the file another has written.
    const auto path = testing::OutputDir() / fileName;
    auto written = Write(db, path);
    EXPECT_EQ(written.status(), Status::Ok);
    if (!written)
        return written.error();
    auto read = Read(path);
    if (read) {
        // ADD_FAILURE does not stop the test, so all warnings are listed and the drawing read is
        // still returned for the comparisons.
        for (const Diagnostic& w : read->warnings)
            ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);
    }
    return read;
}

// The two objects' own groups match, reals and points to a relative tolerance.
void ExpectSameFields(const DbObject& a, const DbObject& b)
{
    // Both sides are turned into the groups they would write, which compares objects of any class
    // without knowing their members. Order counts too, as the lists are matched position by
    // position.
    CodedList fieldsA, fieldsB;
    a.AppendDxfFields(fieldsA);
    b.AppendDxfFields(fieldsB);
    ExpectSameLists(fieldsA, fieldsB);
}

TEST(DxfRoundTrip, KeepsEveryObjectWithItsHandleAndData)
{
    Built b;
    Build(b);
    auto read = WriteAndReadBack(b.db, "round_trip.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& copy = read->db;

    std::size_t compared = 0;
    // Goes through the whole database, so the tables, dictionaries and other objects made by
    // CreateDefault are compared along with those added by Build.
    for (ObjectId id : b.db.AllObjectIds()) {
        auto original = b.db.OpenForRead(id);
        // Erased objects are not expected in the file, so looking up their handles would fail for
        // no reason.
        if (!original || original->IsErased())
            continue;
        SCOPED_TRACE(ToUtf8(original->GetHandle().ToText()) + " " +
                     ToUtf8(std::wstring(original->Class().Name())));
        auto copyId = copy.IdFromHandle(original->GetHandle());
        ASSERT_TRUE(copyId);
        auto other = copy.OpenForRead(*copyId);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->Class().Name(), original->Class().Name());
        // Owner, extension dictionary, reactors and extended data are compared separately from the
        // object's own groups, again by handle because the ids belong to two databases.
        EXPECT_EQ(other->OwnerId().GetHandle(), original->OwnerId().GetHandle());
        EXPECT_EQ(other->ExtensionDictionary().GetHandle(),
                  original->ExtensionDictionary().GetHandle());
        // Compared as ordered lists, so reactors that come back in another order fail as well.
        std::vector<Handle> reactorsA, reactorsB;
        for (ObjectId r : original->PersistentReactors())
            reactorsA.push_back(r.GetHandle());
        for (ObjectId r : other->PersistentReactors())
            reactorsB.push_back(r.GetHandle());
        EXPECT_EQ(reactorsA, reactorsB);
        ExpectSameFields(*original, *other);
        ExpectSameLists(original->XData(), other->XData());
        ++compared;
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(compared, 30u);
    EXPECT_EQ(copy.GetSummaryInfo(), b.db.GetSummaryInfo());
    // The seed may grow but must not fall, or a new object in the copy could be given a handle
    // that is already taken.
    EXPECT_GE(copy.HandleSeed(), b.db.HandleSeed());

    auto group = copy.OpenForRead<host::Group>(*copy.IdFromHandle(b.group.GetHandle()));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->AllEntityIds().size(), 2u);
    EXPECT_EQ(group->AllEntityIds()[0].GetHandle(), b.line.GetHandle());
}

// Light-weight polylines and multileaders of each content, their fields away from the defaults,
// give back the same groups from a file.
TEST(DxfRoundTrip, KeepsLightWeightPolylinesAndMultileaders)
{
    Database db = Database::CreateDefault();
    // The arrow and content blocks are made first because the multileaders refer to them by id.
    const ObjectId arrow = AddBlock(db, L"DOT");
    Append(db, arrow, std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(0, 0, 0)));
    const ObjectId tag = AddBlock(db, L"TAG");
    Append(db, tag, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(2, 2, 0)));
    std::vector<ObjectId> ids;

    auto outline = std::make_unique<Polyline>();
    // Already of unit length, as 0.6² + 0.8² = 0.36 + 0.64 = 1, so bringing it to unit length
    // would not change it. Being off the Z axis, it has to be carried by the file.
    ASSERT_EQ(outline->SetNormal(Vector3d(0, 0.6, 0.8)), Status::Ok);
    // The three vertices differ in how much they carry: three values beyond the point, none, and
    // one. Values that slip to a neighbouring vertex are therefore noticed.
    ASSERT_EQ(outline->AddVertexAt(0, Point2d(0, 0), 0.5, 0.25, 0.75), Status::Ok);
    ASSERT_EQ(outline->AddVertexAt(1, Point2d(10, 0)), Status::Ok);
    ASSERT_EQ(outline->AddVertexAt(2, Point2d(10, 5), -1.0), Status::Ok);
    ASSERT_EQ(outline->SetElevation(2.5), Status::Ok);
    ASSERT_EQ(outline->SetThickness(1.5), Status::Ok);
    ASSERT_EQ(outline->SetClosed(true), Status::Ok);
    ids.push_back(Append(db, db.ModelSpaceId(), std::move(outline)));
    // The constant width gets a polyline of its own, apart from the outline with its values per
    // vertex.
    auto wide = std::make_unique<Polyline>();
    ASSERT_EQ(wide->AddVertexAt(0, Point2d(1, 2)), Status::Ok);
    ASSERT_EQ(wide->AddVertexAt(1, Point2d(3, 4)), Status::Ok);
    ASSERT_EQ(wide->SetConstantWidth(1.25), Status::Ok);
    ids.push_back(Append(db, db.ModelSpaceId(), std::move(wide)));

    auto note = std::make_unique<MLeader>();
    // A leader must exist before a line can be added to it, and the first argument of
    // AddLeaderLine is its index: 0 for this one, 1 for the next. The first gets a line of two
    // points and the second a line of one.
    ASSERT_TRUE(note->AddLeader(Point3d(10, 10, 0), Vector3d(1, 0, 0)));
    ASSERT_TRUE(note->AddLeaderLine(0, {Point3d(0, 0, 0), Point3d(5, 8, 0)}));
    ASSERT_TRUE(note->AddLeader(Point3d(30, 10, 0), Vector3d(-1, 0, 0)));
    ASSERT_TRUE(note->AddLeaderLine(1, {Point3d(40, 0, 0)}));
    ASSERT_EQ(note->SetArrowBlockId(arrow), Status::Ok);
    ASSERT_EQ(note->SetArrowSize(4.0), Status::Ok);
    // In the string itself this is \P, the paragraph break of MTEXT, so the contents are the two
    // lines SA and 200x100.
    ASSERT_EQ(note->SetMTextContents(L"SA\\P200x100"), Status::Ok);
    ASSERT_EQ(note->SetTextHeight(3.5), Status::Ok);
    ASSERT_EQ(note->SetTextStyleId(db.CurrentTextStyle()), Status::Ok);
    ASSERT_EQ(note->SetTextLeftAttachment(3), Status::Ok);
    ASSERT_EQ(note->SetTextRightAttachment(7), Status::Ok);
    ASSERT_EQ(note->SetTextAlignment(MLeaderTextAlignment::Center), Status::Ok);
    ASSERT_EQ(note->SetDogleg(false), Status::Ok);
    ASSERT_EQ(note->SetDoglegLength(6.0), Status::Ok);
    ASSERT_EQ(note->SetLandingGap(1.5), Status::Ok);
    // Called last, when text, height, attachments, dogleg and gap are all set, so the arrangement
    // is worked out from the final values.
    ASSERT_EQ(note->ArrangeContent(), Status::Ok);
    ids.push_back(Append(db, db.ModelSpaceId(), std::move(note)));
    auto marker = std::make_unique<MLeader>();
    ASSERT_TRUE(marker->AddLeader(Point3d(-5, 2, 0), Vector3d(0, 1, 0)));
    ASSERT_TRUE(marker->AddLeaderLine(0, {Point3d(-8, -3, 0)}));
    // The content kind is switched to a block before the block itself is given.
    ASSERT_EQ(marker->SetContentKind(MLeaderContent::Block), Status::Ok);
    ASSERT_EQ(marker->SetBlockContentId(tag), Status::Ok);
    ASSERT_EQ(marker->SetRotationRad(1.25), Status::Ok);
    ASSERT_EQ(marker->ArrangeContent(), Status::Ok);
    ids.push_back(Append(db, db.ModelSpaceId(), std::move(marker)));

    auto read = WriteAndReadBack(db, "polylines_and_multileaders.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    for (ObjectId id : ids) {
        auto original = db.OpenForRead<Entity>(id);
        SCOPED_TRACE(ToUtf8(std::wstring(original->Class().Name())));
        auto copyId = read->db.IdFromHandle(original->GetHandle());
        ASSERT_TRUE(copyId);
        auto copy = read->db.OpenForRead<Entity>(*copyId);
        ASSERT_TRUE(copy);
        // Stops before the fields are compared, since the groups of two different classes would
        // only produce a string of mismatches.
        ASSERT_EQ(copy->Class().Name(), original->Class().Name());
        ExpectSameFields(*original, *copy);
    }
}

TEST(DxfRoundTrip, KeepsALeaderWithItsTextAndStyleOverrides)
{
    Database db = Database::CreateDefault();
    auto text = std::make_unique<MText>(Point3d(100, 50, 0), L"100A,65A", 250);
    ASSERT_EQ(text->SetWidth(0.8), Status::Ok);
    ASSERT_EQ(text->SetRotationRad(0.5), Status::Ok);
    // The text goes into the drawing first, because the leader is attached to it by id.
    const ObjectId textId = Append(db, db.ModelSpaceId(), std::move(text));
    auto leader = std::make_unique<Leader>(
        std::vector<Point3d>{Point3d(0, 0, 0), Point3d(40, 40, 0), Point3d(90, 50, 0)});
    ASSERT_EQ(leader->AttachAnnotation(textId), Status::Ok);
    ASSERT_EQ(leader->SetArrowSize(400.0), Status::Ok);
    ASSERT_EQ(leader->SetGap(100.0), Status::Ok);
    const ObjectId leaderId = Append(db, db.ModelSpaceId(), std::move(leader));
    auto read = WriteAndReadBack(db, "leader_and_text.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    // Both ends of the link are compared: the text, and the leader that refers to it.
    for (ObjectId id : {textId, leaderId}) {
        auto original = db.OpenForRead<Entity>(id);
        SCOPED_TRACE(ToUtf8(std::wstring(original->Class().Name())));
        auto copy = read->db.OpenForRead<Entity>(*read->db.IdFromHandle(original->GetHandle()));
        ASSERT_TRUE(copy);
        ExpectSameFields(*original, *copy);
    }
    auto copy = read->db.OpenForRead<Leader>(*read->db.IdFromHandle(leaderId.GetHandle()));
    // Comparing groups cannot show a value that is missing from both lists, so the overrides are
    // also checked through the getters against the numbers set above.
    EXPECT_DOUBLE_EQ(copy->ArrowSize(), 400.0);
    EXPECT_DOUBLE_EQ(copy->Gap(), 100.0);
    // The annotation must be the text of the copy, so the expected id is looked up there by
    // handle.
    EXPECT_EQ(copy->AnnotationId(), *read->db.IdFromHandle(textId.GetHandle()));
}

}  // namespace
}  // namespace host::dxf

namespace host::dxf {
namespace {

// Entities start on layer "0" until their own fields are read: a locked layer "0" must keep
// neither their fields from being read nor its lock.
TEST(DxfRoundTrip, KeepsEntitiesWhenLayerZeroIsLocked)
{
    Database db = Database::CreateDefault();
    {
        auto layers = db.OpenForWrite<LayerTable>(db.LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"PIPE")));
    }
    const ObjectId block = AddBlock(db, L"PIECE");
    Append(db, block, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    // One entity is moved to PIPE and the line below stays on "0", so the test covers an entity
    // that leaves the locked layer while being read and one that remains on it.
    auto reference = std::make_unique<BlockReference>(Point3d(5, 2000, 0), block);
    ASSERT_EQ(reference->SetLayer(L"PIPE"), Status::Ok);
    const ObjectId referenceId = Append(db, db.ModelSpaceId(), std::move(reference));
    const ObjectId lineId =
        Append(db, db.ModelSpaceId(), std::make_unique<Line>(Point3d(1, 2, 0), Point3d(3, 4, 0)));
    {
        // The lock is set last, when both entities are already in the drawing, so building the
        // sample does not depend on how a locked layer treats changes.
        auto layers = db.OpenForRead<LayerTable>(db.LayerTableId());
        auto zero = db.OpenForWrite<LayerRecord>(*layers->GetId(L"0"));
        ASSERT_EQ(zero->SetLocked(true), Status::Ok);
    }

    auto read = WriteAndReadBack(db, "locked_layer_zero.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& copy = read->db;
    auto placed = copy.OpenForRead<BlockReference>(*copy.IdFromHandle(referenceId.GetHandle()));
    ASSERT_TRUE(placed);
    // A position away from the origin shows that the reference's own fields were read and it was
    // not left as first created.
    EXPECT_TRUE(placed->Position().IsEqualTo(Point3d(5, 2000, 0)));
    EXPECT_EQ(placed->Layer(), L"PIPE");
    auto line = copy.OpenForRead<Line>(*copy.IdFromHandle(lineId.GetHandle()));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(3, 4, 0)));
    EXPECT_EQ(line->Layer(), L"0");
    auto layers = copy.OpenForRead<LayerTable>(copy.LayerTableId());
    // Checked at the end because a reader that unlocks the layer to fill in entities also has to
    // leave it locked.
    EXPECT_TRUE(copy.OpenForRead<LayerRecord>(*layers->GetId(L"0"))->IsLocked());
}

// A mirrored part (negative X scale, turned) comes back mirrored and turned as it was written.
TEST(DxfRoundTrip, KeepsAMirroredBlockReference)
{
    Database db = Database::CreateDefault();
    const ObjectId block = AddBlock(db, L"FITTING");
    Append(db, block, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    auto reference = std::make_unique<BlockReference>(Point3d(40, 30, 0), block);
    // The two scales differ in size as well as sign, so swapped factors or a lost minus would both
    // show.
    ASSERT_EQ(reference->SetScaleFactors(Scale3d(-1.5, 2, 1)), Status::Ok);
    ASSERT_EQ(reference->SetRotationRad(0.75), Status::Ok);
    const ObjectId referenceId = Append(db, db.ModelSpaceId(), std::move(reference));

    auto read = WriteAndReadBack(db, "mirrored_reference.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& copy = read->db;
    auto placed = copy.OpenForRead<BlockReference>(*copy.IdFromHandle(referenceId.GetHandle()));
    ASSERT_TRUE(placed);
    // Scales (-1.5, 2) turned by 0.75 place the part just as (1.5, -2) turned by 0.75 plus half a
    // turn would. Factors and angle are therefore checked one by one, which a comparison of the
    // placed geometry could not replace.
    EXPECT_DOUBLE_EQ(placed->ScaleFactors().sx, -1.5);
    EXPECT_DOUBLE_EQ(placed->ScaleFactors().sy, 2.0);
    EXPECT_NEAR(placed->RotationRad(), 0.75, 1e-12);
    EXPECT_TRUE(placed->Position().IsEqualTo(Point3d(40, 30, 0)));
}

}  // namespace
}  // namespace host::dxf

namespace host::dxf {
namespace {

// The layer properties kept as flags and extended data come back as set; a layer left alone
// carries none of that data.
TEST(DxfRoundTrip, KeepsLayerTransparencyDescriptionPlotStyleHiddenAndNewViewportFreeze)
{
    Database db = Database::CreateDefault();
    {
        auto layers = db.OpenForWrite<LayerTable>(db.LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"KX_DUCT")));
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"PLAIN")));
        {
            // Clearing what a layer does not have needs no registered application.
            auto plain = db.OpenForWrite<LayerRecord>(*layers->GetId(L"PLAIN"));
            EXPECT_EQ(plain->SetDescription(L""), Status::Ok);
            EXPECT_EQ(plain->SetPlotStyleName(L""), Status::Ok);
            EXPECT_EQ(plain->SetTransparencyPercent(0), Status::Ok);
        }
        auto duct = db.OpenForWrite<LayerRecord>(*layers->GetId(L"KX_DUCT"));
        // This test makes no RegisterApp call of its own, yet the setters for the values kept as
        // extended data are expected to succeed.
        ASSERT_EQ(duct->SetTransparencyPercent(40), Status::Ok);
        ASSERT_EQ(duct->SetDescription(L"ダクト 給気"), Status::Ok);
        ASSERT_EQ(duct->SetPlotStyleName(L"Style 1"), Status::Ok);
        ASSERT_EQ(duct->SetHidden(true), Status::Ok);
        ASSERT_EQ(duct->SetFrozenInNewViewports(true), Status::Ok);
        // A percentage of 91 is refused, and the 40 found after reading shows that the refused
        // call left the earlier value alone.
        EXPECT_EQ(duct->SetTransparencyPercent(91), Status::InvalidInput);
    }
    auto read = WriteAndReadBack(db, "layer_properties.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& copy = read->db;
    auto layers = copy.OpenForRead<LayerTable>(copy.LayerTableId());
    auto duct = copy.OpenForRead<LayerRecord>(*layers->GetId(L"KX_DUCT"));
    ASSERT_TRUE(duct);
    EXPECT_EQ(duct->TransparencyPercent(), 40);
    EXPECT_EQ(duct->Description(), L"ダクト 給気");
    EXPECT_EQ(duct->PlotStyleName(), L"Style 1");
    EXPECT_TRUE(duct->IsHidden());
    EXPECT_TRUE(duct->IsFrozenInNewViewports());
    EXPECT_FALSE(duct->IsFrozen()) << "the viewport flag is not the layer's own freeze";
    auto plain = copy.OpenForRead<LayerRecord>(*layers->GetId(L"PLAIN"));
    EXPECT_EQ(plain->TransparencyPercent(), 0);
    EXPECT_EQ(plain->Description(), L"");
    EXPECT_FALSE(plain->IsHidden());
    EXPECT_FALSE(plain->IsFrozenInNewViewports());
    // The empty values set above must leave no trace: neither clearing them nor the trip through
    // the file may attach extended data to the layer.
    EXPECT_TRUE(plain->XDataApplications().empty());
}

}  // namespace
}  // namespace host::dxf

namespace host::dxf {
namespace {

// Finds a layout by its exact name, case included, and gives an empty id when there is none. It
// works on either database, so the test needs no handle to get from the original to the copy.
ObjectId LayoutNamed(const Database& db, std::wstring_view name)
{
    auto layouts = db.OpenForRead<Dictionary>(db.LayoutDictionaryId());
    for (const auto& [key, id] : layouts->Entries())
        if (key == name)
            return id;
    return {};
}

TEST(DxfRoundTrip, KeepsALayoutsPageSetup)
{
    Database db = Database::CreateDefault();
    // The neighbouring values differ, such as the margins 5, 6, 7 and 8 or the two origins, so
    // fields that change places in the file cannot go unnoticed.
    PlotSettings plot;
    plot.deviceName = L"TIFF.pc3";
    plot.mediaName = L"Raster A1";
    plot.styleSheet = L"mono.ctb";
    plot.plotType = PlotType::Extents;
    plot.originX = 12.5, plot.originY = -3.0;
    plot.rotation = 1;
    plot.centred = true;
    // The custom scale is filled in as well although the standard one is in use; both have to come
    // back, not just the one that applies.
    plot.useStandardScale = true;
    plot.customNumerator = 7.874015748031496, plot.customDenominator = 2.0;
    plot.scaleLineweights = true;
    plot.paperWidth = 841, plot.paperHeight = 594;
    plot.leftMargin = 5, plot.bottomMargin = 6, plot.rightMargin = 7, plot.topMargin = 8;
    {
        auto layout = db.OpenForWrite<Layout>(LayoutNamed(db, L"Layout1"));
        ASSERT_EQ(layout->SetPlot(plot), Status::Ok);
    }
    auto read = WriteAndReadBack(db, "page_setup.dxf");
    ASSERT_TRUE(read);
    auto layout = read->db.OpenForRead<Layout>(LayoutNamed(read->db, L"Layout1"));
    ASSERT_TRUE(layout);
    // Compares the whole setup by its own equality and not through Near, so the long numerator
    // above has to keep its digits.
    EXPECT_EQ(layout->Plot(), plot);
    // Model was not touched by the test, so it must still equal a default PlotSettings and take
    // nothing over from Layout1.
    auto model = read->db.OpenForRead<Layout>(LayoutNamed(read->db, L"Model"));
    EXPECT_EQ(model->Plot(), PlotSettings()) << "a layout without a device keeps the short form";
}

}  // namespace
}  // namespace host::dxf
