// Part blocks: part references added with their recorded part name, part names, renaming,
// copying, exploding, part blocks from drawings and the library settings.
#include "kxcomn/data/part_blocks.h"

#include "dxf_test_support.h"
#include "kxcomn/data/layer_names.h"
#include "part_drawing_fixture.h"

#include "host/base/file_check_rounds.h"
#include "host/base/paths.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/geom/matrix.h"
#include "host/geom/scale3d.h"

#include <cwchar>
#include <fstream>

namespace kxcomn_test {
namespace {

// Part drawings are read from DXF fixtures, placed in model space and then queried, renamed,
// copied and exploded. KxComn_makeDxfEntity returns a block reference that is not yet in the
// drawing; KxComn_addEntity adds it, gives its block an anonymous "*U" name and keeps the former
// name as the recorded part name. The name lookups, renaming and exploding build on that recorded
// name. Other tests look up the drawing files of a part, where answers may be kept for the length
// of one command. Collected ids, display refresh, tolerances and scale are global settings, so the
// tests that change them set them back.
class PartBlocks : public PartDrawingTest {
protected:
    // A part reference made from the drawing and added to model space.
    host::ObjectId PlacePart(const char* fixture, const wchar_t* prefix,
                             std::wstring* blockName = nullptr)
    {
        host::Entity* entity = nullptr;
        EXPECT_EQ(KxComn_makeDxfEntity(&entity, DxfFixture(fixture).c_str(), prefix,
                                       host::Point3d(10, 20, 0), false, 0),
                  0);
        // A failed expectation does not stop the helper, so a missing entity is turned into a null
        // id here instead of being dereferenced below.
        if (entity == nullptr)
            return {};
        // The name has to be read before the entity is added, because adding renames the block to
        // an anonymous one.
        if (blockName != nullptr)
            *blockName = static_cast<host::BlockReference*>(entity)->BlockName();
        EXPECT_EQ(entity->Linetype(), L"CONTINUOUS");
        host::ObjectId id;
        EXPECT_EQ(KxComn_addEntity(entity, &id), 0);
        return id;
    }
    std::wstring PartName(host::ObjectId id)
    {
        // The buffer starts as "x", so a call that leaves it untouched shows up as a wrong name
        // and not as an empty one.
        wchar_t name[260] = L"x";
        KxComn_GetIDByBlockName(id, name);
        return name;
    }
    host::ObjectId BlockOf(host::ObjectId reference)
    {
        // A reference that cannot be opened gives a null id, and NameOf in the same way gives an
        // empty name, so a failure appears in the caller's comparison.
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        return ref ? ref->BlockRecordId() : host::ObjectId();
    }
    std::wstring NameOf(host::ObjectId record)
    {
        auto r = host::OpenForRead<host::SymbolRecord>(record);
        return r ? r->Name() : std::wstring();
    }
    host::ObjectId AddNamedBlock(const wchar_t* name,
                                 std::vector<std::unique_ptr<host::Entity>> entities)
    {
        host::ObjectId id;
        {
            // The inner scope closes the block table before the new record is opened for writing.
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            id = table->Add(std::make_unique<host::BlockRecord>(name)).value();
        }
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        // Each entity is handed over to the block, which leaves the caller's vector with empty
        // pointers.
        for (auto& e : entities)
            EXPECT_TRUE(block->AppendEntity(std::move(e)));
        return id;
    }
    host::ObjectId AddReference(host::ObjectId block, host::Scale3d scale = {})
    {
        // The insertion point (1, 1, 0) is relied on by the explode test, where a line starting at
        // (0, 0, 0) must end up starting at (1, 1).
        auto ref = std::make_unique<host::BlockReference>(host::Point3d(1, 1, 0), block);
        ref->SetScaleFactors(scale);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(ref)).value();
    }
};

TEST_F(PartBlocks, AddedPartBecomesAnonymousAndKeepsItsPartName)
{
    std::wstring blockName;
    const auto id = PlacePart("part_all_kinds.dxf", L"KK", &blockName);
    ASSERT_FALSE(id.IsNull());
    // The block name begins with the given prefix and a hyphen, here "KK-".
    EXPECT_EQ(blockName.rfind(L"KK-", 0), 0u) << host::ToUtf8(blockName);
    const auto block = BlockOf(id);
    EXPECT_EQ(NameOf(block).rfind(L"*U", 0), 0u);
    EXPECT_EQ(PartName(id), blockName);
    auto record = host::OpenForRead<host::BlockRecord>(block);
    EXPECT_EQ(record->EntityIds().size(), 8u);
    // Closes the record before the drawing is saved.
    record = {};
    Save("part.dxf");
}

TEST_F(PartBlocks, AnotherReferenceToAPartBlockKeepsItsNameAndRecord)
{
    std::wstring partName;
    const auto first = PlacePart("double_only.dxf", L"RT", &partName);
    const auto block = BlockOf(first);
    const std::wstring anonymous = NameOf(block);
    host::ObjectId second;
    // This reference points at a block that is already anonymous and has a recorded part name.
    // Adding it must not rename the block again or overwrite that name, since the first reference
    // shares the same record.
    ASSERT_EQ(KxComn_addEntity(new host::BlockReference(host::Point3d(5, 5, 0), block), &second),
              0);
    EXPECT_EQ(BlockOf(second), block);
    EXPECT_EQ(NameOf(block), anonymous);
    EXPECT_EQ(PartName(second), partName);
    EXPECT_EQ(PartName(first), partName);
    Save("two_references.dxf");
}

TEST_F(PartBlocks, AddingCollectsIdsAndWritesTheRecordDirectlyWhenRefreshIsOff)
{
    host::ObjectIdList collected;
    // From here on, added entities have their ids appended to this list as well.
    KxComn_addObjIDs(&collected);
    gblComn_acedUpdateDisplay = 0;
    const auto id = PlacePart("double_only.dxf", L"RB");
    // Both globals are put back before the assertion below can leave the test; otherwise the
    // collector would go on pointing at a list that no longer exists.
    gblComn_acedUpdateDisplay = 1;
    KxComn_addObjIDs(nullptr);
    ASSERT_EQ(collected, host::ObjectIdList{id});
    EXPECT_EQ(PartName(id).rfind(L"RB-", 0), 0u);
    // Placed after the list was taken away, so the count stays at one.
    PlacePart("double_only.dxf", L"RB");
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(PartBlocks, PartNameOfPlainBlocksAndOtherEntities)
{
    std::vector<std::unique_ptr<host::Entity>> lines;
    lines.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    const auto block = AddNamedBlock(L"PLAIN", std::move(lines));
    const auto ref = AddReference(block);
    EXPECT_EQ(PartName(ref), L"PLAIN");
    // A line has no block name: the call returns 1 and empties the buffer. A null id also gives 1.
    host::Line line(host::Point3d(0, 0, 0), host::Point3d(1, 1, 0));
    wchar_t name[260] = L"x";
    EXPECT_EQ(KxComn_GetEntityByBlockName(&line, name), 1);
    EXPECT_STREQ(name, L"");
    EXPECT_EQ(KxComn_GetIDByBlockName(host::ObjectId(), name), 1);

    host::ObjectId found;
    // The block is called "PLAIN", so this shows that case is ignored. A name that no reference
    // uses gives -4.
    EXPECT_EQ(KxComn_IsBlockRefEntity(L"plain", &found), 0);
    EXPECT_EQ(found, ref);
    EXPECT_EQ(KxComn_IsBlockRefEntity(L"other", &found), -4);
}

TEST_F(PartBlocks, RenamingChangesTheRecordedPartNameOrElseTheBlock)
{
    const auto id = PlacePart("double_only.dxf", L"KK");
    const std::wstring anonymous = NameOf(BlockOf(id));
    // The block is addressed by its anonymous name, but only the recorded part name changes. A
    // block without a recorded name, as below, is itself renamed.
    EXPECT_EQ(KxComn_RenBlockName(anonymous.c_str(), L"KK-900"), 0);
    EXPECT_EQ(NameOf(BlockOf(id)), anonymous);
    EXPECT_EQ(PartName(id), L"KK-900");

    const auto plain = AddNamedBlock(L"OLD", {});
    EXPECT_EQ(KxComn_RenBlockName(L"old", L"NEW"), 0);
    EXPECT_EQ(NameOf(plain), L"NEW");
    EXPECT_EQ(KxComn_RenBlockName(L"missing", L"X"), 2);
}

TEST_F(PartBlocks, CopiesOfBlocks)
{
    std::vector<std::unique_ptr<host::Entity>> texts;
    texts.push_back(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"A", 2.0));
    const auto onlyTexts = AddNamedBlock(L"TEXTS", std::move(texts));
    host::ObjectId copy;
    // A source holding nothing but texts still succeeds here, yet the copy is empty.
    EXPECT_EQ(KxComn_Copy_Block2(onlyTexts, L"*U", &copy, 0), 0);
    EXPECT_TRUE(Members(copy).empty());
    EXPECT_EQ(NameOf(copy).rfind(L"*U", 0), 0u);

    std::vector<std::unique_ptr<host::Entity>> lines;
    auto twin = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
    twin->SetLayer(L"2");
    lines.push_back(std::move(twin));
    lines.push_back(std::make_unique<host::Text>(host::Point3d(0, 0, 0), L"A", 2.0));
    const auto source = AddNamedBlock(L"SRC", std::move(lines));
    // KxComn_Copy_Block keeps the text beside the line, so the copy has two members.
    ASSERT_EQ(KxComn_Copy_Block(source, L"DST", &copy, 1), 0);
    const auto members = Members(copy);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].layer, L"0");  // the current layer
    // An empty source is refused with 1.
    EXPECT_EQ(KxComn_Copy_Block(AddNamedBlock(L"EMPTY", {}), L"E2", &copy, 0), 1);
}

TEST_F(PartBlocks, ExplodeCarriesMembersAndGivesNestedPartsTheirOwnBlock)
{
    const auto part = PlacePart("double_only.dxf", L"KK");
    const auto partBlock = BlockOf(part);
    // An outer block holding a reference to the part block.
    const auto outer = AddNamedBlock(L"OUTER", {});
    {
        // Closed again at the end of the scope, before a reference to the block is added and
        // exploded.
        auto block = host::OpenForWrite<host::BlockRecord>(outer);
        ASSERT_TRUE(block->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), partBlock)));
        ASSERT_TRUE(block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(2, 0, 0))));
    }
    const auto ref = AddReference(outer);
    EXPECT_EQ(KxComn_Explode(ref, 0, 1), 0);
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    const auto ids = model->EntityIds();
    // The ids are a copy, so the record can be closed here. Model space is opened for writing
    // again when the skewed reference is added below.
    model = {};
    ASSERT_EQ(ids.size(), 3u);  // the placed part, the exploded nested part and the line
    const auto nestedBlock = BlockOf(ids[1]);
    // The nested part gets a block of its own, so later changes to it do not reach the part placed
    // first, while both keep the same part name.
    EXPECT_NE(nestedBlock, partBlock);
    EXPECT_EQ(PartName(ids[1]), PartName(part));
    auto line = host::OpenForRead<host::Line>(ids[2]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->StartPoint().value().x, 1.0);
    EXPECT_EQ(line->StartPoint().value().y, 1.0);
    line = {};

    // Unequal factors, y being twice x, make the explode fail with -3, and the reference must
    // still be there afterwards. A null id gives -1.
    const auto skewed = AddReference(outer, host::Scale3d{1, 2, 1});
    EXPECT_EQ(KxComn_Explode(skewed, 0, 0), -3);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(skewed));
    EXPECT_EQ(KxComn_Explode(host::ObjectId(), 0, 0), -1);

    host::Matrix3d m;
    EXPECT_EQ(KxComn_GetTransformMatrix(skewed, &m), 0);
    // The y factor of 2 appears on the matrix diagonal. An entity that is not a block reference,
    // such as the line, gives -1.
    EXPECT_EQ(m(1, 1), 2.0);
    EXPECT_EQ(KxComn_GetTransformMatrix(ids[2], &m), -1);
    Save("exploded.dxf");
}

// A dot in a folder's name never changes which file is looked for. The folder "k.dwg" holds a
// file "pipe": taking the folder's dot for the extension of "k.abc/pipe" would find it.
TEST_F(PartBlocks, DrawingFilesOfAPartInAFolderWithADot)
{
    std::filesystem::create_directories(Folder() / "k.abc");
    std::filesystem::create_directories(Folder() / "k.dwg");
    std::ofstream(Folder() / "k.dwg" / "pipe") << "not a drawing";
    // The content is no valid drawing, yet the lookup reports 3: it goes by the file's presence
    // and not by what it holds.
    std::ofstream(Folder() / "k.abc" / "valve.dwg") << "not a drawing";
    const std::wstring folder = host::PathToText(Folder() / "k.abc") + L"/";
    // The result tells what was found: 0 nothing, 1 the DXF file, 2 the KXF file, 3 a DWG file of
    // the same name.
    struct Case { const wchar_t* dxf; const wchar_t* kxf; int result; };
    const Case cases[] = {
        {L"pipe", L"pipe.kxf", 0},        // no extension: no drawing file named like it
        {L"valve.dxf", L"valve.kxf", 3},  // the drawing beside the DXF name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.dxf));
        std::wstring kxf;
        KXComn_GetKxfNameFromDxfName((folder + c.dxf).c_str(), &kxf);
        EXPECT_EQ(kxf, folder + c.kxf);
        EXPECT_EQ(KXComn_DxfOrKxfFileExistOrNot((folder + c.dxf).c_str(), kxf.c_str()), c.result);
    }
}

// Only a file is a part drawing: a folder or a link to nothing under the name is passed over
// for the next name, and a link to a file is followed.
TEST_F(PartBlocks, DrawingFilesOfAPartAreFilesOnly)
{
    const std::filesystem::path parts = Folder() / "entries";
    std::filesystem::create_directories(parts / "folder.dxf");
    // Gives the lookup something to fall back on, so the folder named folder.dxf leads to 2 and
    // not to 0.
    std::ofstream(parts / "folder.kxf") << "figure";
    std::filesystem::create_symlink(parts / "nowhere.dxf", parts / "dangling.dxf");
    std::ofstream(parts / "target.dxf") << "0\nEOF\n";
    std::filesystem::create_symlink(parts / "target.dxf", parts / "linked.dxf");
    const std::wstring folder = host::PathToText(parts) + L"/";
    struct Case { const wchar_t* dxf; const wchar_t* kxf; int result; };
    const Case cases[] = {
        {L"folder.dxf", L"folder.kxf", 2},    // a folder under the drawing's name
        {L"dangling.dxf", L"dangling.kxf", 0},
        {L"linked.dxf", L"linked.kxf", 1},
        {L"LINKED.DXF", L"linked.kxf", 1},    // names are found without regard to case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.dxf));
        EXPECT_EQ(KXComn_DxfOrKxfFileExistOrNot((folder + c.dxf).c_str(), (folder + c.kxf).c_str()),
                  c.result);
    }
}

TEST_F(PartBlocks, DrawingFilesOfAPartAreLookedForOncePerCommandUntilTheHostWritesOne)
{
    const std::filesystem::path parts = Folder() / "rounds";
    std::filesystem::create_directories(parts);
    const std::wstring dxf = host::PathToText(parts / "P1.dxf");
    const std::wstring kxf = host::PathToText(parts / "P1.kxf");
    // Asks again on each call, so any repeated answer comes from the lookup and not from the test.
    const auto kind = [&] { return KXComn_DxfOrKxfFileExistOrNot(dxf.c_str(), kxf.c_str()); };

    host::BeginFileCheckRound();
    EXPECT_EQ(kind(), 0);
    // Written with a plain stream, which the host does not notice, so within the round the earlier
    // answer 0 stands.
    std::ofstream(parts / "P1.kxf") << "figure";  // behind the host's back
    EXPECT_EQ(kind(), 0);                          // as found in this command
    host::EndFileCheckRound();
    EXPECT_EQ(kind(), 2);  // no command: looked for again

    host::BeginFileCheckRound();
    EXPECT_EQ(kind(), 2);
    // A file the host writes, anywhere, has every name looked for again.
    ASSERT_EQ(host::ReplaceFileAtomically(parts / "P1.dxf", std::string_view("0\nEOF\n")),
              host::Status::Ok);
    EXPECT_EQ(kind(), 1);
    // Removing a file through the host also discards the kept answers: the DXF file is gone, so
    // the same round now reports the KXF file.
    ASSERT_EQ(host::RemoveFile(parts / "P1.dxf"), host::Status::Ok);
    EXPECT_EQ(kind(), 2);
    host::EndFileCheckRound();
}

TEST_F(PartBlocks, DrawingFilesOfAPart)
{
    const std::wstring folder = DxfFixture("lookup") + L"/";
    struct Case {
        const wchar_t* dxf;
        const wchar_t* kxf;
        int result;
    };
    // One case per result. When only the KXF or DWG file exists, the DXF name is still what the
    // caller passes.
    for (const Case c : {Case{L"A.dxf", L"A.kxf", 1}, Case{L"b.dxf", L"b.kxf", 2},
                         Case{L"c.dxf", L"c.kxf", 3}, Case{L"d.dxf", L"d.kxf", 0}}) {
        SCOPED_TRACE(host::ToUtf8(c.dxf));
        EXPECT_EQ(KXComn_DxfOrKxfFileExistOrNot((folder + c.dxf).c_str(), (folder + c.kxf).c_str()),
                  c.result);
    }
    std::wstring kxf;
    KXComn_GetKxfNameFromDxfName(L"C:\\parts\\a.b\\KK-001.dxf", &kxf);
    EXPECT_EQ(kxf, L"C:\\parts\\a.b\\KK-001.kxf");
    // Without an extension ".kxf" is appended. Cutting at the last dot of the whole path would
    // have damaged the folder "a.b".
    KXComn_GetKxfNameFromDxfName(L"C:\\parts\\a.b\\KK-001", &kxf);
    EXPECT_EQ(kxf, L"C:\\parts\\a.b\\KK-001.kxf");  // the folder's dot is not the name's

    host::Entity* entity = nullptr;
    // A part found only as a DWG file, or not at all as in the next call, cannot be read: both
    // give -2 and leave the entity null.
    EXPECT_EQ(KxComn_makeDxfEntity(&entity, (folder + L"c.dxf").c_str(), L"KK", host::Point3d(),
                                   false, 0),
              -2);
    EXPECT_EQ(
        KxComn_makeDxfEntity2(&entity, (folder + L"d.dxf").c_str(), L"KK", host::Point3d(), 0), -2);
    EXPECT_EQ(entity, nullptr);
    // Only b.kxf exists, so the part is read from that file although the DXF name is given.
    ASSERT_EQ(
        KxComn_makeDxfEntity2(&entity, (folder + L"b.dxf").c_str(), L"RT", host::Point3d(), 0), 0);
    ASSERT_NE(entity, nullptr);
    host::ObjectId id;
    ASSERT_EQ(KxComn_addEntity(entity, &id), 0);
    EXPECT_EQ(Members(BlockOf(id)).size(), 1u);
    // The hidden-line and riser layers were created frozen.
    auto layers = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
    EXPECT_TRUE(layers->Has(KXCONECT_LAYER));
    EXPECT_TRUE(layers->Has(KXHIDE_LAYER));
}

TEST(PartBlockSettings, TolerancesScaleAndWorkDatabase)
{
    KxComn_setTolerance(0.1, 0.1);
    // A negative value leaves its tolerance unchanged while the other is still taken: after this
    // call they are 0.1 and 0.5.
    KxComn_setTolerance(-1, 0.5);
    double above = 0, otherwise = 0;
    KxComn_getTolerance(&above, &otherwise);
    EXPECT_EQ(above, 0.1);
    EXPECT_EQ(otherwise, 0.5);
    // Null outputs are allowed and skipped.
    KxComn_getTolerance(nullptr, nullptr);
    KxComn_setTolerance(0.1, 0.1);

    KxComn_SetScale(50);
    double scale = 0;
    EXPECT_EQ(KxComn_GetScale(&scale), 0);
    EXPECT_EQ(scale, 50.0);
    EXPECT_EQ(KxComn_GetGlobalScale(), 50.0);
    KxComn_SetScale(1);

    // Passing null makes the getter fall back to the host's working database.
    KxComn_workDatabase(nullptr);
    EXPECT_EQ(KxComn_getWorkDatabase(), host::WorkingDatabase());
}

}  // namespace
}  // namespace kxcomn_test
