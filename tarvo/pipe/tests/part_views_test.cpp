// A route part turned to another view (its KX_LINK view number, its block redrawn from the view's
// drawing or regenerated as a programmed elbow, its display from the record), the items of a
// KX_PROG_PARTS record set by key, and the display properties of a new fitting block.
#include "tarvo/pipe/common/part_views.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>

namespace tarvo::testing::part_views_test {
namespace {

using pipe::testing::PipeLinkRecord;
using pipe::testing::PipeRouteBuilder;

// Tests turning a placed part to another view, and the record and display routines that go with
// it. Each test works on a fresh drawing and its own copy of the sample parts index, places a part
// with a chosen link record and attributes, calls the routine, and reads the result back through
// the small helpers below. Those helpers go from the part's reference to its block definition,
// because the rotation and link record sit on the reference while the drawn members and the
// programmed record sit on the definition.
const fs::path kSampleIndex = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "配管部品";

// Each item is a key, a colon and a value. The tests address items by position (6 is A2, 7 is
// 複線PG, 8 is VsNo), so inserting or reordering items here breaks their indexes.
const host::StringList kElbowRecord = {L"D1:60.5", L"D2:60.5", L"L1:0",          L"L2:0",
                                       L"B:0",     L"R2:31",   L"A2:90",         L"複線PG:LJD420",
                                       L"VsNo:1",  L"材質:0"};

host::ObjectId DefinitionOf(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    // A part that does not open as a block reference gives a null id instead of failing the test
    // here.
    return reference ? reference->BlockRecordId() : host::ObjectId{};
}

host::ObjectIdList Members(host::ObjectId part)
{
    auto record = host::OpenForRead<host::BlockRecord>(DefinitionOf(part));
    return record ? record->EntityIds() : host::ObjectIdList{};
}

double RotationDeg(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    // The -1 for an unreadable part matches none of the angles the tests expect (30, 45 and 90),
    // so a failed open shows up as a wrong rotation.
    return reference ? reference->RotationRad() * 180.0 / std::numbers::pi : -1.0;
}

std::wstring Link(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    // Just the first string of the record is compared; a missing or empty record reads as empty
    // text.
    return link && !link->empty() ? (*link)[0] : L"";
}

std::optional<host::StringList> ProgParts(host::ObjectId part)
{
    // Read from the block definition, so references that share the block share this record. No
    // value means that there is no record, which differs from an empty list.
    return hostutil::XDataStrings(DefinitionOf(part), kProgPartsApp);
}

class PartViewsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since the installation folder and the database used
        // below come from it. If it fails fatally, the macro leaves this function at once.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The setting and the copy target below end in the same two folders, Parts and 配管部品;
        // change them together.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\配管部品");
        const fs::path index = Installation() / "Parts" / "配管部品";
        // Recursive, because the part drawings lie in subfolders of the index.
        fs::copy(kSampleIndex, index, fs::copy_options::recursive);
        // A second view of the sample part, and one for a programmed elbow turned to view 08.
        fs::copy_file(index / "その他部品" / "RBS-01.dxf", index / "その他部品" / "RBS-02.dxf");
        fs::copy_file(index / "その他部品" / "RBS-01.dxf", index / "その他部品" / "RBS-08.dxf");
        builder.emplace(Db());
    }
    void TearDown() override
    {
        // The builder was made on the drawing's database, so it goes before the base fixture tears
        // that down.
        builder.reset();
        NewDrawingTest::TearDown();
    }
    // A fitting with one line in its block, its KX_LINK record and attributes.
    host::ObjectId Part(const std::wstring& link, pipe::testing::Attributes attributes)
    {
        kxcomn_test::PartSpec spec;
        // The count gives each part of a test its own block name, RBL1, then RBL2. Parts sharing a
        // name could end up sharing a definition, and a redraw of one would then show in the
        // other.
        spec.name = L"RBL" + std::to_wstring(++m_parts);
        spec.connectMarks = {{-25, 0, 0}, {0, 25, 0}};
        spec.codeLayerLines = {{L"0", {-25, 0, 0}}};
        spec.linkRecord = link;
        for (auto& [id, value] : attributes)
            spec.attributes.emplace_back(id, value);
        return builder->Place(spec);
    }
    int m_parts = 0;
    // Optional because the database does not exist until the base set-up has run; SetUp fills it.
    std::optional<PipeRouteBuilder> builder;
};

TEST_F(PartViewsTest, ThePresentViewOnlyTurnsThePart)
{
    // The record already says view 02, the view asked for below, so just the rotation may change.
    const host::ObjectId part =
        Part(PipeLinkRecord(L"02", false), {{L"SSNM", L"その他部品\\RBS"}, {L"SSP1", L"50"}});
    const host::ObjectIdList before = Members(part);
    CPipeRoot root;
    PipeComn_ChangePartView(root, part, L"30", L"02");
    EXPECT_NEAR(RotationDeg(part), 30.0, 1e-9);
    // Compares ids, not shapes: a redraw would erase the old members and bring in new ones even if
    // the picture looked the same.
    EXPECT_EQ(Members(part), before);
    EXPECT_EQ(Link(part), PipeLinkRecord(L"02", false));
}

TEST_F(PartViewsTest, ANewViewIsRecordedAndItsDrawingReplacesTheBlock)
{
    struct Case {
        const char* name;
        bool doubleLine;
        const wchar_t* pp1;
        host::LineWeight lineWeight;  // of the record's line kind (field 7 or 9)
    };
    // The first two cases reach RBS-02.dxf by different routes: SSNM already ends in RBS, while
    // SDNM ends in RB and gains the size S. The view number follows after a dash. The third case
    // shows that $PP1 changes the form of the name but not the line weight, which stays at the
    // single-line W025.
    const Case cases[] = {
        {"a single-line part takes SSNM and the name without sizes", false, L"", host::LineWeight::W025},
        {"a double-line part takes SDNM followed by its sizes", true, L"", host::LineWeight::W050},
        {"a single-line part with $PP1 1 takes the double-line form", false, L"1", host::LineWeight::W025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SSNM names the drawing itself; SDNM with the sizes "S" names the same file.
        const host::ObjectId part =
            Part(PipeLinkRecord(L"01", c.doubleLine), {{L"SSNM", L"その他部品\\RBS"},
                                                        {L"SDNM", L"その他部品\\RB"},
                                                        {L"SSP1", L"S"},
                                                        {L"$PP1", c.pp1}});
        // Taken before the change, because the old ids can no longer be listed from the block
        // afterwards.
        const host::ObjectIdList before = Members(part);
        CPipeRoot root;
        PipeComn_ChangePartView(root, part, L"90", L"02");
        EXPECT_EQ(Link(part), PipeLinkRecord(L"02", c.doubleLine));
        EXPECT_NEAR(RotationDeg(part), 90.0, 1e-9);
        const host::ObjectIdList after = Members(part);
        // An emptied block would also satisfy the erasure check below, so new members are required
        // first.
        ASSERT_FALSE(after.empty());
        for (host::ObjectId id : before) {
            // The second argument lets erased entities be opened; the check needs the old member
            // in hand to ask whether it is erased.
            auto old = host::OpenForRead<host::Entity>(id, true);
            EXPECT_TRUE(old && old->IsErased());
        }
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->GetLineWeight(), c.lineWeight);
    }
}

TEST_F(PartViewsTest, AMissingDrawingLeavesTheBlockButTheTurnAndTheViewStay)
{
    const host::ObjectId part =
        Part(PipeLinkRecord(L"01", false), {{L"SSNM", L"その他部品\\RBS"}, {L"SSP1", L"50"}});
    const host::ObjectIdList before = Members(part);
    CPipeRoot root;
    // View 05 is not among the views the set-up adds. The record and the rotation change even
    // though no drawing is found, so a view number in the link record does not prove that the
    // block shows that view.
    PipeComn_ChangePartView(root, part, L"45", L"05");
    EXPECT_EQ(Link(part), PipeLinkRecord(L"05", false));
    EXPECT_NEAR(RotationDeg(part), 45.0, 1e-9);
    EXPECT_EQ(Members(part), before);
}

TEST_F(PartViewsTest, AProgrammedElbowIsRegeneratedForItsViewFoldedForTheGenerator)
{
    // SDNM with the size S also leads to RBS-08.dxf, which the set-up provides. A drawing is
    // therefore there to be read, and the programmed record on the definition has to take
    // precedence over it.
    const host::ObjectId part =
        Part(PipeLinkRecord(L"01", true), {{L"SDNM", L"その他部品\\RB"}, {L"SSP1", L"S"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(DefinitionOf(part), kProgPartsApp, kElbowRecord),
              hostutil::XDataWrite::Written);
    // The X elbow of views 7 to 12 draws only beside a module named as the plug-in.
    auto module = host::LoadModule(KX_TARVO_STUB_PATH);
    // The module must be loaded before the view change and stay loaded through it, so a failed
    // load ends the test here.
    ASSERT_TRUE(module);
    CPipeRoot root;
    PipeComn_ChangePartView(root, part, L"0", L"08");
    EXPECT_EQ(host::UnloadModule(*module), host::Status::Ok);
    EXPECT_EQ(Link(part), PipeLinkRecord(L"08", true));
    const auto record = ProgParts(part);
    ASSERT_TRUE(record);
    // Guards the fixed positions 7 and 8 read below.
    ASSERT_GT(record->size(), 8u);
    // View 8 reaches the generator as view 2 and is recorded so.
    EXPECT_EQ((*record)[8], L"VsNo:2");
    // VsNo:2 alone would look like a true view 2. The X added to the program name, and the 08 kept
    // in the link record, still tell the two apart.
    EXPECT_EQ((*record)[7], L"複線PG:LJD420X");
    // Generated, not read: the sample drawing holds no arcs.
    bool arcs = false;
    // The cast gives null for members that are not arcs, so one arc in the block is enough.
    for (host::ObjectId id : Members(part))
        if (auto entity = host::OpenForRead<host::Entity>(id))
            arcs = arcs || host::Cast<host::Arc>(entity.get()) != nullptr;
    EXPECT_TRUE(arcs);
}

TEST_F(PartViewsTest, AShortLinkRecordGivesTheMembersAContinuousLinetype)
{
    // This record stops after its seventh field. The view is the sixth, so 01 becomes 02 and the
    // other fields must come back unchanged.
    const host::ObjectId part = Part(L"1|配管|継手|KX|SGP|01|0|",
                                     {{L"SSNM", L"その他部品\\RBS"}, {L"SSP1", L"50"}});
    CPipeRoot root;
    PipeComn_ChangePartView(root, part, L"0", L"02");
    EXPECT_EQ(Link(part), L"1|配管|継手|KX|SGP|02|0|");
    const host::ObjectIdList members = Members(part);
    ASSERT_FALSE(members.empty());
    int continuous = 0;
    for (host::ObjectId id : members)
        if (auto entity = host::OpenForRead<host::Entity>(id))
            continuous += entity->Linetype() == L"CONTINUOUS" ? 1 : 0;
    // One continuous member is enough; members with another linetype do not fail the test.
    EXPECT_GT(continuous, 0);
}

TEST_F(PartViewsTest, AnItemOfTheProgrammedRecordIsReplacedOrAppendedByKey)
{
    const host::ObjectId plain = Part(PipeLinkRecord(L"01", false), {});
    CPipeRoot root;
    // A block without a programmed record gives 1 and 0 means success, so the result must not be
    // read as a truth value.
    EXPECT_EQ(root.SetProgPartsItem(plain, L"A2:", L"A2:45"), 1);

    const host::ObjectId part = builder->ProgrammedElbow({0, 0, 0}, {{-25, 0, 0}, {0, 25, 0}},
                                                         kElbowRecord);
    EXPECT_EQ(root.SetProgPartsItem(part, L"A2:", L"A2:45"), 0);
    EXPECT_EQ(root.SetProgPartsItem(part, L"UA:", L"UA:12.5"), 0);
    // A null key also reports success but must change nothing; the comparison at the end covers
    // this call too.
    EXPECT_EQ(root.SetProgPartsItem(part, nullptr, nullptr), 0);
    host::StringList expected = kElbowRecord;
    // A2 is found at position 6 and replaced in place, while UA matches no key and goes to the
    // end, so the ten items become eleven.
    expected[6] = L"A2:45";
    expected.push_back(L"UA:12.5");
    // A missing record compares unequal to the list, so it fails here without a separate check.
    EXPECT_EQ(ProgParts(part), expected);
}

TEST_F(PartViewsTest, ANewFittingTakesItsDisplayOnTheReferenceAndByBlockOnItsMembers)
{
    const host::ObjectId part = Part(PipeLinkRecord(L"01", false), {});
    // A new reference to the part's block, not yet in the drawing.
    host::BlockReference reference({0, 0, 0}, DefinitionOf(part));
    CPipeRoot root;
    // The 50 comes back as line weight W050 and the 3 as the colour index. These values land on
    // the reference, which is still outside the drawing, while the members changed belong to the
    // definition that the placed part uses as well.
    root.SetPartProperties(reference, L"0", L"HIDDEN", 50, 3, false);
    EXPECT_EQ(reference.ColorIndex(), 3);
    EXPECT_EQ(reference.Layer(), L"0");
    EXPECT_EQ(reference.Linetype(), L"HIDDEN");
    EXPECT_EQ(reference.GetLineWeight(), host::LineWeight::W050);
    int restyled = 0;
    for (host::ObjectId id : Members(part))
        if (auto line = host::OpenForRead<host::Line>(id)) {
            // Colour 0 means by block, so the line is drawn in the reference's colour 3 and
            // follows it when it changes.
            EXPECT_EQ(line->ColorIndex(), 0);
            EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByBlock);
            ++restyled;
        }
    // Members that are not lines are skipped, so without this count a block with no lines would
    // pass unchecked.
    EXPECT_GT(restyled, 0);
}

}  // namespace
}  // namespace tarvo::testing::part_views_test
