// Block-reference reads and unique id lists: rotation, definition, a reference of a listed
// definition taking its entry's place, and appending only what is not listed; duplicates of part
// blocks with a definition of their own; the layer fixes and the erasing of unused layers.
#include "tarvo/common/routines/block_routines.h"

#include "tarvo/common/hide/hide_cutting.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace tarvo::testing {
namespace {

// Gives the tests two ways to add entities beside what the inherited builder places: a loose
// entity in model space, and a further reference to a definition that is already in use.
class BlockRoutinesTest : public RouteDrawingTest {
protected:
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        // The model space record is opened inside this helper, so it is held for one append and no
        // caller has it open when it calls a routine under test.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    // A second reference to the definition of reference.
    host::ObjectId SecondReference(host::ObjectId reference)
    {
        // Two references to one definition have different ids but the same block record, which is
        // the case KxceComn_AddIdUniqueBlock has to tell apart from a plain id match.
        host::ObjectId definition;
        // EXPECT is used because the helper returns a value; gtest's ASSERT macros compile only in
        // functions returning void.
        EXPECT_EQ(KxceComn_GetBlockDefId(reference, definition), 0);
        return Append(std::make_unique<host::BlockReference>(host::Point3d{5, 5, 0}, definition));
    }
};

TEST_F(BlockRoutinesTest, RotationAndDefinitionOfReferencesOnly)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-R";
    // The spec takes degrees while the routine answers in radians: 30 degrees comes back as about
    // 0.5236, compared with a tolerance because of the conversion.
    spec.rotationDeg = 30;
    const host::ObjectId turned = builder->Place(spec);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    EXPECT_NEAR(KxceComn_GetBlockRotation(turned), host::DegToRad(30), 1e-12);
    // An entity that is no block reference answers exactly 0.0, so a caller cannot tell it from an
    // unturned block by the value alone.
    EXPECT_EQ(KxceComn_GetBlockRotation(line), 0.0);

    host::ObjectId definition;
    EXPECT_EQ(KxceComn_GetBlockDefId(turned, definition), 0);
    auto reference = host::OpenForRead<host::BlockReference>(turned);
    EXPECT_EQ(definition, reference->BlockRecordId());
    // definition still holds the record id from the successful call above, so the null check that
    // follows proves that a failing call clears its output and does not leave the old id behind.
    EXPECT_EQ(KxceComn_GetBlockDefId(line, definition), -1);
    EXPECT_TRUE(definition.IsNull());
}

TEST_F(BlockRoutinesTest, UniqueBlocksAndIds)
{
    const host::ObjectId a = builder->PartAt(L"KK-A", {0, 0, 0}, {}, 0);
    const host::ObjectId b = builder->PartAt(L"KK-B", {100, 0, 0}, {}, 0);
    // a and a2 share a definition, b has another, and line has none; the cases below need these
    // three relations.
    const host::ObjectId a2 = SecondReference(a);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    struct Case {
        const char* name;
        host::ObjectIdList list;
        host::ObjectId added;
        host::ObjectIdList expected;
    };
    // In the second case a2 is not listed itself, but a at index 1 has the same definition, so a2
    // replaces it there: {line, a, b} becomes {line, a2, b}, with length and order kept and the
    // line passed over.
    const Case cases[] = {
        {"a listed id leaves the list", {a, b}, b, {a, b}},
        {"a reference of a listed definition takes its place", {line, a, b}, a2, {line, a2, b}},
        {"another definition is appended", {a}, b, {a, b}},
        {"an entity that is no reference is appended", {a}, line, {a, line}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The routine edits the list it is given, so it works on a copy of the constant case.
        host::ObjectIdList list = c.list;
        KxceComn_AddIdUniqueBlock(list, c.added);
        EXPECT_EQ(list, c.expected);
    }

    host::ObjectIdList ids{a, b};
    // Here ids are compared and not definitions. b is listed, line is appended, a is listed, a2 is
    // appended although it shares a's definition, and the second line is by then listed too.
    KxceComn_AppendUniqueIds(ids, {b, line, a, a2, line});
    EXPECT_EQ(ids, (host::ObjectIdList{a, b, line, a2}));
}

TEST_F(BlockRoutinesTest, BlockLayersOnZeroOrTheOwnLayerMoveToTheRecoverLayer)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-F";
    spec.layer = L"EQUIP";
    // The part is on EQUIP and its second line on "equip", so the match with the part's own layer
    // must ignore case. The line on OTHER is the control that must stay where it is.
    spec.codeLayerLines = {{L"0", {10, 0, 0}}, {L"equip", {0, 10, 0}}, {L"OTHER", {5, 5, 0}}};
    // The mark adds no line to the definition: the layers asserted below are exactly those of the
    // three lines.
    spec.connectMarks = {{0, 0, 0}};
    const host::ObjectId reference = builder->Place(spec);
    host::ObjectId definition;
    ASSERT_EQ(KxceComn_GetBlockDefId(reference, definition), 0);
    // Reads the layers of the definition's lines in entity order, opening the block anew at each
    // call, so the second call sees what the fix changed.
    const auto layers = [&] {
        std::vector<std::wstring> found;
        auto block = host::OpenForRead<host::BlockRecord>(definition);
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                found.push_back(line->Layer());
        return found;
    };
    // Pins the state before the fix; without it the result could not show which lines had moved.
    ASSERT_EQ(layers(), (std::vector<std::wstring>{L"0", L"equip", L"OTHER"}));

    EXPECT_EQ(KxceComn_FixBlockLayers(reference), 0);
    // "0" and "equip" both become KXPRIMARY_LAYER, OTHER stays, and the order of the entities is
    // unchanged.
    EXPECT_EQ(layers(), (std::vector<std::wstring>{KXPRIMARY_LAYER, KXPRIMARY_LAYER, L"OTHER"}));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    EXPECT_EQ(KxceComn_FixBlockLayers(line), -1);
}

// A part with records of every kind a duplicate keeps, one it does not, and an attribute.
host::ObjectId RecordedPart(kxcomn_test::RouteDrawingBuilder& builder, const std::wstring& name)
{
    // The tests rely on these values: the name, the insertion point {5, 6, 0}, the line on layer
    // "0" and the attribute text "P-1". The KX_LINK and KX_ATTR records come from the builder, the
    // other three are written below.
    kxcomn_test::PartSpec spec;
    spec.name = name;
    spec.connectMarks = {{0, 0, 0}};
    spec.codeLayerLines = {{L"0", {10, 0, 0}}};
    spec.at = {5, 6, 0};
    spec.linkKind = 0;
    spec.attributes = {{L"S120", L"50A"}};
    // This one becomes an attribute entity on the reference. The S120 value above does not, which
    // is why a duplicate is expected to have a single attribute.
    spec.referenceAttributes = {{L"TAG", L"P-1"}};
    const host::ObjectId part = builder.Place(spec);
    EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_REPORT", {L"R"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_PLANE", {L"1A"}),
              hostutil::XDataWrite::Written);
    // This is the record a duplicate must not carry over.
    EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_KKWIRING", {L"2B"}),
              hostutil::XDataWrite::Written);
    return part;
}

// Lists the layers of the lines in the reference's definition, in entity order; members of another
// type are skipped.
std::vector<std::wstring> MemberLayers(host::ObjectId reference)
{
    host::ObjectId definition;
    EXPECT_EQ(KxceComn_GetBlockDefId(reference, definition), 0);
    std::vector<std::wstring> layers;
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id))
            layers.push_back(line->Layer());
    return layers;
}

TEST_F(BlockRoutinesTest, ADuplicateHasADefinitionOfItsOwnAndTheFourRecords)
{
    const host::ObjectId part = RecordedPart(*builder, L"KK-020-B");
    const host::ObjectId copy = KxceComn_DuplicatePartBlock(part);
    ASSERT_FALSE(copy.IsNull());
    ASSERT_NE(copy, part);
    {
        // Both references are read in a scope of their own, so they are closed before the calls
        // further down open the copy and change its definition.
        auto original = host::OpenForRead<host::BlockReference>(part);
        auto duplicate = host::OpenForRead<host::BlockReference>(copy);
        ASSERT_TRUE(duplicate);
        EXPECT_NE(duplicate->BlockRecordId(), original->BlockRecordId());
        EXPECT_EQ(duplicate->OwnerId(), Db().ModelSpaceId());
        EXPECT_EQ(duplicate->Position().DistanceTo(original->Position()), 0.0);
        EXPECT_TRUE(duplicate->IsVisible());
        EXPECT_EQ(duplicate->AttributeIds().size(), 1u);
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR", L"KX_REPORT", L"KX_PLANE"}) {
            SCOPED_TRACE(host::ToUtf8(app));
            // Equal records would also be reported if both sides had none, so the next check asks
            // for content as well.
            EXPECT_EQ(duplicate->XData(app), original->XData(app));
            EXPECT_FALSE(duplicate->XData(app).empty());
        }
        EXPECT_FALSE(hostutil::HasXData(*duplicate, L"KX_KKWIRING"));
        // Checking the source too shows that the record was there to be left out, and that
        // duplicating did not remove it.
        EXPECT_TRUE(hostutil::HasXData(*original, L"KX_KKWIRING"));
    }
    // The copy is the same part: its own anonymous block records the source's part name.
    EXPECT_EQ(HidePartName(copy), L"KK-020-B");
    EXPECT_EQ(HidePartName(part), L"KK-020-B");
    {
        auto duplicate = host::OpenForRead<host::BlockReference>(copy);
        auto block = host::OpenForRead<host::BlockRecord>(duplicate->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->IsAnonymous()) << host::ToUtf8(block->Name());
    }

    // Changing the copy's definition leaves the source's alone.
    EXPECT_EQ(KxceComn_FixBlockLayers(copy), 0);
    EXPECT_EQ(MemberLayers(copy), std::vector<std::wstring>{KXPRIMARY_LAYER});
    // If the two references shared one definition, this line would have moved off "0" together
    // with the copy's.
    EXPECT_EQ(MemberLayers(part), std::vector<std::wstring>{L"0"});
}

TEST_F(BlockRoutinesTest, ADuplicateTakesTheVisibilityAndPositionAsked)
{
    const host::ObjectId part = RecordedPart(*builder, L"KK-021");
    host::Point3d tagAt;
    {
        auto original = host::OpenForRead<host::BlockReference>(part);
        // The attribute's position is read from the source before any copy is made, because the
        // expected positions below are derived from it.
        tagAt = host::OpenForRead<host::Attribute>(original->AttributeIds().front())->Position();
    }
    // Lies 100 and 50 away from the source's {5, 6, 0}, the same offset the attribute must move
    // by.
    const host::Point3d elsewhere{105, 56, 0};
    // A null position means that the copy stays at the source's insertion point; at and
    // attributeAt are where the reference and its attribute must then be.
    struct Case {
        const char* name;
        bool visible;
        const host::Point3d* position;
        host::Point3d at;
        host::Point3d attributeAt;
    };
    const Case cases[] = {
        {"invisible where the source is", false, nullptr, {5, 6, 0}, tagAt},
        {"visible and moved with its attribute", true, &elsewhere, elsewhere,
         tagAt + host::Vector3d{100, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases copy the same source, so a call that altered the source would spoil the
        // second case or the checks after the loop.
        const host::ObjectId copy = KxceComn_DuplicatePartBlockAs(part, c.visible, c.position);
        auto duplicate = host::OpenForRead<host::BlockReference>(copy);
        ASSERT_TRUE(duplicate);
        EXPECT_EQ(duplicate->IsVisible(), c.visible);
        EXPECT_EQ(duplicate->Position().DistanceTo(c.at), 0.0);
        ASSERT_EQ(duplicate->AttributeIds().size(), 1u);
        auto attribute = host::OpenForRead<host::Attribute>(duplicate->AttributeIds().front());
        // The attribute is an entity with a visibility of its own, so hiding the reference has to
        // reach it as well.
        EXPECT_EQ(attribute->IsVisible(), c.visible);
        EXPECT_NEAR(attribute->Position().DistanceTo(c.attributeAt), 0.0, 1e-9);
        EXPECT_EQ(attribute->TextString(), L"P-1");
    }
    auto original = host::OpenForRead<host::BlockReference>(part);
    EXPECT_TRUE(original->IsVisible());
    EXPECT_EQ(original->Position().DistanceTo({5, 6, 0}), 0.0);
}

TEST_F(BlockRoutinesTest, OnlyABlockReferenceIsDuplicated)
{
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    // The count is taken in a lambda called on the spot, so the block table is closed again before
    // the duplicate calls run.
    const std::size_t blocks = [&] {
        auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        return table->Records().size();
    }();
    EXPECT_TRUE(KxceComn_DuplicatePartBlock(line).IsNull());
    EXPECT_TRUE(KxceComn_DuplicatePartBlock(host::ObjectId{}).IsNull());
    EXPECT_TRUE(KxceComn_DuplicatePartBlockAs(line, true).IsNull());
    auto table = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
    // A refused call must not leave a new block record behind, so the table has as many records as
    // before.
    EXPECT_EQ(table->Records().size(), blocks);
}

TEST_F(BlockRoutinesTest, NamedLayersNothingUsesAreErased)
{
    // The first two layers stay unused. USED gets a line in model space, and INSIDE gets a line
    // that exists within a block definition, so a search of model space alone would miss it.
    for (const wchar_t* name : {L"FREE-1", L"FREE-2", L"USED", L"INSIDE"}) {
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::LayerRecord>(name)));
    }
    auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
    ASSERT_EQ(line->SetLayer(L"USED"), host::Status::Ok);
    (void)Append(std::move(line));
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-L";
    spec.codeLayerLines = {{L"INSIDE", {10, 0, 0}}};
    (void)builder->Place(spec);
    // Looks the name up in a freshly opened layer table, so it reflects what the call has erased.
    const auto exists = [&](const wchar_t* name) {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        return bool(table->GetId(name));
    };

    // The call erases and returns how many layers went: FREE-1, and FREE-2 through the differently
    // cased "free-2". USED and INSIDE are in use, "0" is kept and MISSING names no layer, so none
    // of those four counts.
    EXPECT_EQ(KxceComn_FindLayerIds({L"FREE-1", L"USED", L"INSIDE", L"0", L"MISSING", L"free-2"}),
              2);
    EXPECT_FALSE(exists(L"FREE-1"));
    EXPECT_FALSE(exists(L"FREE-2"));
    for (const wchar_t* kept : {L"USED", L"INSIDE", L"0"}) {
        SCOPED_TRACE(host::ToUtf8(kept));
        EXPECT_TRUE(exists(kept));
    }
    EXPECT_EQ(KxceComn_FindLayerIds({}), 0);
}

}  // namespace
}  // namespace tarvo::testing
