/*
 * Sets the current line weight, layer, colour and linetype through the KxComn_ calls and reads the
 * outcome back from the headers of two open drawings, so a value that reached one drawing only is
 * caught. The fixture closes all documents and resets the system variables around each test,
 * because both are shared by the whole process. Later tests turn to creating and freezing layers
 * in the working database, and to the toolbar command left among the current document's pending
 * strings.
 */
#include "kxcomn/data/current_properties.h"

#include "kxcomn/data/tests/settings_fixture.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include "host/base/result.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two open drawings; the second is current.
class CurrentPropertiesTest : public kxcomn_test::SettingsFixture {
protected:
    void SetUp() override
    {
        // The settings come up before the documents and go down after them, so they are in place
        // whenever a document is opened or closed.
        SettingsFixture::SetUp();
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        // The reference to the pointer makes the assignment land in m_docs. A failed ASSERT here
        // ends SetUp, and gtest then skips the test body, so tests may use both pointers
        // unchecked.
        for (auto*& doc : m_docs) {
            auto made = host::DocumentManager::Get().New();
            ASSERT_TRUE(made);
            doc = *made;
        }
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
        SettingsFixture::TearDown();
    }

    host::Database& Db(int i) { return m_docs[i]->GetDatabase(); }
    bool HasLayer(int i, const wchar_t* name)
    {
        return Db(i).OpenForRead<host::LayerTable>(Db(i).LayerTableId())->Has(name);
    }
    // Answers an empty name when the current layer cannot be opened, so that a comparison fails
    // instead of a null record being used.
    std::wstring CurrentLayer(int i)
    {
        auto layer = Db(i).OpenForRead<host::SymbolRecord>(Db(i).CurrentLayer());
        return layer ? layer->Name() : L"";
    }
    // An integer header variable may be held in 16 or 32 bits, so both are tried. A missing
    // variable or another type gives -999, a value no test expects.
    int HeaderInt(int i, const wchar_t* name)
    {
        auto var = Db(i).HeaderVar(name);
        if (!var)
            return -999;
        if (const auto* s = std::get_if<std::int16_t>(&var->value))
            return *s;
        if (const auto* v = std::get_if<std::int32_t>(&var->value))
            return *v;
        return -999;
    }

    // Not owned: the document manager holds the documents, and CloseAll in TearDown ends their
    // use.
    host::Document* m_docs[2] = {};
};

TEST_F(CurrentPropertiesTest, ValidLineWeightsBecomeCurrentInEveryDrawing)
{
    struct Case {
        const wchar_t* text;
        int expected;
    };
    // The rows run in order on the same drawings, so a refused text expects what the row before it
    // left: "abc" leaves -3, while the empty text and "212" leave the 35 set by " 35". Moving a
    // row changes the expected values.
    const Case cases[] = {{L"25", 25},  {L"24", 25}, {L"211", 211}, {L"-3", -3}, {L"abc", -3},
                          {L" 35", 35}, {L"", 35},   {L"212", 35},  {L"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        KxComn_SetCurLineWeight(c.text, 0);
        EXPECT_EQ(HeaderInt(0, L"CELWEIGHT"), c.expected);
        EXPECT_EQ(HeaderInt(1, L"CELWEIGHT"), c.expected);
    }
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"0");
}

TEST_F(CurrentPropertiesTest, ALayerMissingInOneDrawingIsCreatedThereOnly)
{
    host::ObjectId existing;
    {
        // The inner block closes the layer table and then releases the lock, in reverse order of
        // declaration, before KxComn_SetCurLayer works on the same drawing.
        host::DocumentLock lock(*m_docs[0]);
        auto table = Db(0).OpenForWrite<host::LayerTable>(Db(0).LayerTableId());
        auto added = table->Add(std::make_unique<host::LayerRecord>(L"配管"));
        ASSERT_TRUE(added);
        existing = *added;
    }
    ASSERT_FALSE(HasLayer(1, L"配管"));

    KxComn_SetCurLayer(L"配管", 1);
    EXPECT_EQ(Db(0).CurrentLayer(), existing) << "the existing layer is taken, not a new one";
    EXPECT_TRUE(HasLayer(1, L"配管"));
    EXPECT_EQ(CurrentLayer(0), L"配管");
    EXPECT_EQ(CurrentLayer(1), L"配管");
}

TEST_F(CurrentPropertiesTest, ColoursByIndexAndByRgbBecomeCurrent)
{
    KxComn_SetCurColor(3, 0);
    EXPECT_EQ(HeaderInt(0, L"CECOLOR"), 3);
    EXPECT_EQ(HeaderInt(1, L"CECOLOR"), 3);
    KxComn_SetCurColor(host::Rgb{250, 0, 4}, 0);  // nearest to index 1
    EXPECT_EQ(HeaderInt(0, L"CECOLOR"), 1);
    EXPECT_EQ(HeaderInt(1, L"CECOLOR"), 1);
    // 300 lies beyond the colour indexes (0 to 256), so the 1 from the RGB call stays.
    KxComn_SetCurColor(300, 0);
    EXPECT_EQ(HeaderInt(1, L"CECOLOR"), 1);
}

// Records lock changes, so the test sees each drawing locked and released in turn.
class LockRecorder : public host::DocumentManagerReactor {
public:
    struct Change {
        host::Document* doc;
        host::LockMode to;
    };
    void OnLockModeChanged(host::Document& doc, host::LockMode, host::LockMode newMode,
                           std::wstring_view) override
    {
        // Keeps only the address and the new mode; the address is later compared with m_docs to
        // tell the two drawings apart.
        changes.push_back({&doc, newMode});
    }
    std::vector<Change> changes;
};

TEST_F(CurrentPropertiesTest, EachDrawingIsLockedOnlyWhileItsOwnDatabaseChanges)
{
    LockRecorder recorder;
    // Registered around the one call, so no other lock changes are counted. It is removed before
    // the assertions, because a failed ASSERT returns and the manager would be left with a pointer
    // to a dead local.
    host::DocumentManager::Get().AddReactor(&recorder);
    KxComn_SetCurLineWeight(L"50", 0);
    host::DocumentManager::Get().RemoveReactor(&recorder);

    // Two changes for each of two drawings: taken for writing, then given up. The order shows that
    // the first drawing is released before the second is locked. The size must hold before the
    // elements are indexed.
    ASSERT_EQ(recorder.changes.size(), 4u);
    EXPECT_EQ(recorder.changes[0].doc, m_docs[0]);
    EXPECT_EQ(recorder.changes[0].to, host::LockMode::Write);
    EXPECT_EQ(recorder.changes[1].doc, m_docs[0]);
    EXPECT_NE(recorder.changes[1].to, host::LockMode::Write);
    EXPECT_EQ(recorder.changes[2].doc, m_docs[1]);
    EXPECT_EQ(recorder.changes[2].to, host::LockMode::Write);
    EXPECT_EQ(recorder.changes[3].doc, m_docs[1]);
    EXPECT_NE(recorder.changes[3].to, host::LockMode::Write);
}

TEST_F(CurrentPropertiesTest, LinetypesLoadFromTheSupportFolderWhenMissing)
{
    // The prefix set below names lib\fonts, while the linetype file lies in lib\Support, so it has
    // to be found beside the folder that the prefix names.
    const auto lib = Folder() / "lib";
    std::filesystem::create_directories(lib / "Support");
    std::filesystem::copy_file(std::filesystem::path(KX_TEST_DATA_DIR) / "previews" / "support.lin",
                               lib / "Support" / "acad.lin");
    ASSERT_EQ(host::SetVarString(L"ACADPREFIX", host::PathToText(lib) + L"\\fonts"),
              host::Status::Normal);

    KxComn_SetCurCeltype(L"DASHED", 0);
    EXPECT_TRUE(host::EqualCaseless(KxComn_GetCurCeltype(), L"DASHED"));
    // A linetype is a record of its own database, so the load has to happen in both drawings.
    for (int i : {0, 1}) {
        auto linetype = Db(i).OpenForRead<host::SymbolRecord>(Db(i).CurrentLinetype());
        EXPECT_TRUE(host::EqualCaseless(linetype->Name(), L"DASHED"));
    }
    // Being static, the list can be used by a lambda without captures. It also outlives the test,
    // hence the clear before use.
    static std::vector<std::wstring> logged;
    logged.clear();
    host::SetLogSink([](const std::wstring& line) { logged.push_back(line); });
    KxComn_SetCurCeltype(L"NO_SUCH", 0);
    // The sink is taken away before the checks, so a failed ASSERT cannot leave it in place for
    // later tests.
    host::SetLogSink(nullptr);
    EXPECT_TRUE(host::EqualCaseless(KxComn_GetCurCeltype(), L"DASHED")) << "left unchanged";
    ASSERT_EQ(logged.size(), 1u) << "said once, for one of the open drawings";
    EXPECT_NE(logged[0].find(L"linetype NO_SUCH not loaded from "), std::wstring::npos);
    EXPECT_NE(logged[0].find(L"Support\\acad.lin"), std::wstring::npos) << logged[0];
}

TEST_F(CurrentPropertiesTest, CreateLayerTellsNewFromExistingWithTheSameId)
{
    host::ObjectId first;
    host::ObjectId second;
    EXPECT_EQ(KxComn_createLayer(L"_KX_TEST", &first), 0);
    // The name differs only in case and counts as the same layer: 1 is returned and the id of the
    // existing record is handed out. A new layer gives 0, a null name -1.
    EXPECT_EQ(KxComn_createLayer(L"_kx_test", &second), 1);
    EXPECT_FALSE(first.IsNull());
    EXPECT_EQ(first, second);
    EXPECT_EQ(KxComn_createLayer(nullptr, &second), -1);
}

TEST_F(CurrentPropertiesTest, FreezingAnswersWhetherTheLayerIsOff)
{
    host::ObjectId id;
    ASSERT_EQ(KxComn_createLayer(L"F1", &id), 0);
    EXPECT_EQ(KxComn_layerFreez(L"F1", true), 0);
    EXPECT_TRUE(host::WorkingDatabase()->OpenForRead<host::LayerRecord>(id)->IsFrozen());
    {
        // The block closes the layer before KxComn_layerFreez has to open it.
        auto layer = host::WorkingDatabase()->OpenForWrite<host::LayerRecord>(id);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetOff(true), host::Status::Ok);
    }
    // The result tells whether the layer is off, not whether the freeze worked: thawing succeeds
    // here and still answers 1, since the layer was switched off above.
    EXPECT_EQ(KxComn_layerFreez(L"F1", false), 1);
    EXPECT_FALSE(host::WorkingDatabase()->OpenForRead<host::LayerRecord>(id)->IsFrozen());
    // An unknown name also answers 0, the same as a layer that is on, and no layer is made for it.
    EXPECT_EQ(KxComn_layerFreez(L"NONE", true), 0);
    EXPECT_FALSE(host::WorkingDatabase()
                     ->OpenForRead<host::LayerTable>(host::WorkingDatabase()->LayerTableId())
                     ->Has(L"NONE"));
}

TEST_F(CurrentPropertiesTest, ToolbarRefreshIsQueuedOnceInSingleWindowModeOutsideDrags)
{
    host::Document* current = host::DocumentManager::Get().Current();
    ASSERT_NE(current, nullptr);
    struct Case {
        const wchar_t* window;  // null: no key
        bool dragging;
        bool queued;
    };
    // The first row alone meets both conditions; the others each break one: a drag in progress,
    // another window mode, no key. The letter case of the value does not matter.
    const Case cases[] = {{L"single", false, true},
                          {L"SINGLE", true, false},
                          {L"MULTI", false, false},
                          {nullptr, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window ? host::ToUtf8(c.window) : "none");
        // Emptied for each row, so the count below belongs to this row alone.
        current->PendingStrings().clear();
        SetMainKey(L"ｵﾌﾟｼｮﾝ", L"WINDOW", c.window);
        EXPECT_EQ(kxcomn::QueueToolbarRefresh(c.dragging), c.queued);
        ASSERT_EQ(current->PendingStrings().size(), c.queued ? 1u : 0u);
        if (c.queued) {
            const auto& pending = current->PendingStrings().front();
            EXPECT_EQ(pending.text, L"'KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES ");
            EXPECT_FALSE(pending.options.activate);
            EXPECT_FALSE(pending.options.echo);
        }
    }
    current->PendingStrings().clear();
}

TEST_F(CurrentPropertiesTest, SettingTheLinetypeQueuesTheRefreshOnce)
{
    host::Document* current = host::DocumentManager::Get().Current();
    current->PendingStrings().clear();
    SetMainKey(L"ｵﾌﾟｼｮﾝ", L"WINDOW", L"Single");
    KxComn_SetCurCeltype(L"Continuous", 0);
    // Two drawings take the new linetype, yet a single refresh is queued, in the current one.
    ASSERT_EQ(current->PendingStrings().size(), 1u);
    EXPECT_EQ(current->PendingStrings().front().text, L"'KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES ");
    current->PendingStrings().clear();
}

}  // namespace
