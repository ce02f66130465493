/*
 * Runs the commands that open, save, create, close and purge, and checks the files on disk, the
 * list of open documents and the symbol tables afterwards. File tests work in a directory of their
 * own, emptied before the test starts. SDI decides whether a drawing is replaced or added, and
 * FILEDIA whether the name is typed or comes from a dialog answer, so tests set these variables
 * before they queue the command. The purge tests fill tables with unused records and look at which
 * ones survive.
 */
#include "host_commands_fixture.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"
#include "host/db/text_style_record.h"
#include "host/dxf/dxf_file.h"

#include <filesystem>

namespace host::testing {
namespace {

// Adds a fresh directory to the command fixture and a way to put a small drawing file into it
// without opening that drawing as a document.
class FileCommandTest : public HostCommandFixture {
protected:
    // The base set-up comes first: it provides the document, registers the commands and sets
    // FILEDIA to 0, which lets tests type file names.
    void SetUp() override
    {
        HostCommandFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "host_commands_file" / info->name();
        // Files of an earlier run are deleted, so a file found later was written by this run.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }

    // A drawing file holding one line from 0,0 to 7,0.
    std::wstring SavedDrawing(const char* name)
    {
        // A database of its own, not a document, so the count of open documents stays as it was.
        // The block record is closed at the end of the inner scope, before the database is
        // written.
        Database db = Database::CreateDefault();
        {
            auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
            EXPECT_TRUE(space);
            EXPECT_TRUE(
                space->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(7, 0, 0))));
        }
        const auto path = m_dir / name;
        EXPECT_EQ(dxf::Write(db, path).status(), Status::Ok);
        return FromUtf8(path.string());
    }

    std::filesystem::path m_dir;
};

TEST_F(FileCommandTest, OpenHonoursSdiAndFiledia)
{
    struct Case {
        const char* name;
        int sdi;
        int filedia;
        std::size_t documents;  // open afterwards
    };
    const Case cases[] = {
        {"SDI 1 replaces the drawing, name typed", 1, 0, 1},
        {"SDI 0 adds a drawing, name typed", 0, 0, 2},
        {"SDI 1 with the file dialog", 1, 1, 1},
        {"SDI 0 with the file dialog", 0, 1, 2},
    };
    const std::wstring path = SavedDrawing("pump.dxf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from exactly one blank drawing makes the count tell the cases apart: 1 when it
        // was replaced, 2 when the file was added beside it.
        DocumentManager::Get().CloseAll();
        ASSERT_TRUE(DocumentManager::Get().New());
        ASSERT_EQ(SetVarInt(L"SDI", c.sdi), Status::Normal);
        ASSERT_EQ(SetVarInt(L"FILEDIA", c.filedia), Status::Normal);
        Type({L"OPEN"});
        // The name must come as the kind of input OPEN waits for, a dialog answer or typed text.
        // RunQueued fails the test if any input is left over.
        if (c.filedia == 1)
            Push(FileDialogAnswer{{path}, false});
        else
            Type({path.c_str()});
        RunQueued();
        EXPECT_EQ(DocumentManager::Get().All().size(), c.documents);
        Document* current = DocumentManager::Get().Current();
        ASSERT_NE(current, nullptr);
        // Compared as paths and not as text, since both sides pass through the same conversion.
        EXPECT_EQ(ToPath(current->FileName()), ToPath(path));
        auto space = OpenForRead<BlockRecord>(current->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space);
        // The one line of the saved file shows that the current document holds its contents and
        // not just its name.
        EXPECT_EQ(space->EntityIds().size(), 1u);
    }
}

TEST_F(FileCommandTest, OpenFailuresLeaveTheDrawingOpen)
{
    // The temporary string lives until the whole call ends, so its pointer is still valid while
    // Type reads it.
    Type({L"OPEN", FromUtf8((m_dir / "missing.dxf").string()).c_str()});
    RunQueued();
    EXPECT_TRUE(Heard(L"fail:OPEN"));
    ASSERT_EQ(DocumentManager::Get().All().size(), 1u);

    ASSERT_EQ(SetVarInt(L"FILEDIA", 1), Status::Normal);
    Type({L"OPEN"});
    // An answer with no path and the flag set is a dismissed dialog, which is heard as a cancel,
    // while the missing file above is heard as a failure.
    Push(FileDialogAnswer{{}, true});
    RunQueued();
    EXPECT_TRUE(Heard(L"cancel:OPEN"));
    EXPECT_EQ(DocumentManager::Get().All().size(), 1u);
}

TEST_F(FileCommandTest, SaveAsThenSaveWritesTheDrawing)
{
    AddLine({0, 0, 0}, {1, 1, 0});
    const auto target = m_dir / "layout.dxf";
    Type({L"SAVEAS", FromUtf8(target.string()).c_str()});
    RunQueued();
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(ToPath(Doc().FileName()), target);
    // With the file gone, its return can only come from SAVE, which must find the name by itself
    // because none is typed.
    std::filesystem::remove(target);
    Type({L"SAVE"});
    RunQueued();
    EXPECT_TRUE(std::filesystem::exists(target));
    auto reread = dxf::Read(target);
    ASSERT_TRUE(reread);
}

TEST_F(FileCommandTest, NewAndCloseAtTheCommandPrompt)
{
    // With SDI at 0 NEW adds a drawing beside the first, which leaves one to go back to after
    // CLOSE.
    ASSERT_EQ(SetVarInt(L"SDI", 0), Status::Normal);
    Type({L"NEW", L"\n"});
    RunQueued();
    ASSERT_EQ(DocumentManager::Get().All().size(), 2u);
    Document* made = DocumentManager::Get().Current();
    EXPECT_NE(made, &Doc());
    // CLOSE acts on the current drawing, the new one, and the first must become current again.
    Type({L"CLOSE"});
    RunQueued();
    ASSERT_EQ(DocumentManager::Get().All().size(), 1u);
    EXPECT_EQ(DocumentManager::Get().Current(), &Doc());
}

TEST_F(FileCommandTest, PurgeErasesOnlyUnusedRecords)
{
    ObjectId block;
    {
        // The tables are filled and closed in turn, and the lock ends with the scope, before
        // Append takes its own.
        DocumentLock lock(Doc());
        auto layers = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"PIPES")));
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"OLD")));
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"INBLOCK")));
        layers.Close();
        auto linetypes = OpenForWrite<SymbolTable>(Db().LinetypeTableId());
        ASSERT_TRUE(linetypes->Add(std::make_unique<LinetypeRecord>(L"DASHED")));
        linetypes.Close();
        auto styles = OpenForWrite<SymbolTable>(Db().TextStyleTableId());
        ASSERT_TRUE(styles->Add(std::make_unique<TextStyleRecord>(L"NOTES")));
        styles.Close();
        auto blocks = OpenForWrite<SymbolTable>(Db().BlockTableId());
        auto added = blocks->Add(std::make_unique<BlockRecord>(L"SPARE"));
        ASSERT_TRUE(added);
        block = *added;
    }
    auto onPipes = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    ASSERT_EQ(onPipes->SetLayer(L"PIPES"), Status::Ok);
    Append(std::move(onPipes));
    // This line is the only user of INBLOCK and sits in a block that nothing inserts. The layer
    // comes free only once SPARE is gone, so a single pass that did layers before blocks would
    // leave it behind.
    auto inBlock = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
    ASSERT_EQ(inBlock->SetLayer(L"INBLOCK"), Status::Ok);
    Append(std::move(inBlock), block);

    // The answers mean all kinds, all names and no question for each record.
    Type({L"PURGE", L"A", L"*", L"N"});
    RunQueued();
    // Also false when the table cannot be opened. For each of the four tables a record that must
    // stay is checked too, which shows that it did open.
    const auto has = [&](ObjectId table, const wchar_t* name) {
        auto t = OpenForRead<SymbolTable>(table);
        return t && t->Has(name);
    };
    EXPECT_TRUE(has(Db().LayerTableId(), L"PIPES"));
    // The "*" matches the built-in names as well, yet "0", "Continuous", "Standard" and
    // "*Model_Space" must stay.
    EXPECT_TRUE(has(Db().LayerTableId(), L"0"));
    EXPECT_FALSE(has(Db().LayerTableId(), L"OLD"));
    EXPECT_FALSE(has(Db().LayerTableId(), L"INBLOCK"));  // freed by purging its block
    EXPECT_FALSE(has(Db().LinetypeTableId(), L"DASHED"));
    EXPECT_TRUE(has(Db().LinetypeTableId(), L"Continuous"));
    EXPECT_FALSE(has(Db().TextStyleTableId(), L"NOTES"));
    EXPECT_TRUE(has(Db().TextStyleTableId(), L"Standard"));
    EXPECT_FALSE(has(Db().BlockTableId(), L"SPARE"));
    EXPECT_TRUE(has(Db().BlockTableId(), L"*Model_Space"));
}

TEST_F(FileCommandTest, PurgeOfOneKindWithVerifying)
{
    {
        DocumentLock lock(Doc());
        auto layers = OpenForWrite<SymbolTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"KEEPME")));
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"DROPME")));
        auto linetypes = OpenForWrite<SymbolTable>(Db().LinetypeTableId());
        ASSERT_TRUE(linetypes->Add(std::make_unique<LinetypeRecord>(L"DASHED")));
    }
    // LA limits the purge to layers and "*ME" matches both new ones. Enter accepts the default,
    // which is to ask for each record. N then keeps KEEPME and Y drops DROPME, so the questions
    // must come in the order the layers were added, not by alphabet.
    Type({L"PURGE", L"LA", L"*ME", L"\n", L"N", L"Y"});
    RunQueued();
    auto layers = OpenForRead<SymbolTable>(Db().LayerTableId());
    EXPECT_TRUE(layers->Has(L"KEEPME"));
    EXPECT_FALSE(layers->Has(L"DROPME"));
    layers.Close();
    auto linetypes = OpenForRead<SymbolTable>(Db().LinetypeTableId());
    // DASHED is unused too, but linetypes were not the kind chosen.
    EXPECT_TRUE(linetypes->Has(L"DASHED"));
}

}  // namespace
}  // namespace host::testing
