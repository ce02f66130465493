// The isometric commands' locked-layer guard on a drawing of the case's own: a locked layer is
// reported once by a message box naming it, the unlock flag frees the layer and the current one.
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/shared/layer_lock_guard.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

namespace {

class IsoLayerLock : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        // No add-in is loaded here, so the test program registers the message texts itself; the
        // box texts compared below are built from them.
        FrameFixture::SetUp();
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
    }
    host::Database& Db() { return *host::WorkingDatabase(); }
    // Creates the layer and returns its id. The lock is set in a second step, on the record opened
    // again by that id.
    host::ObjectId Layer(const wchar_t* name, bool locked)
    {
        host::ObjectId id;
        {
            // The table is open for writing inside this block alone, so it is closed before the
            // new record is opened through its id.
            auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            auto added = table->Add(std::make_unique<host::LayerRecord>(name));
            EXPECT_TRUE(added);
            id = added ? *added : host::ObjectId();
        }
        EXPECT_EQ(host::OpenForWrite<host::LayerRecord>(id)->SetLocked(locked), host::Status::Ok);
        return id;
    }
    // Draws a short line on a layer that the tests have created beforehand. If appending fails,
    // the result is a null id, for which the guard gives -1, so the calling test fails instead of
    // passing by chance.
    host::ObjectId LineOn(const wchar_t* layer)
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0});
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        return space->AppendEntity(std::move(line)).ValueOr(host::ObjectId{});
    }
    bool Locked(host::ObjectId layer)
    {
        return host::OpenForRead<host::LayerRecord>(layer)->IsLocked();
    }
    // Gathers the boxes shown since the transcript was last cleared; the tests clear it right
    // before calling the guard, so their own setup is not counted.
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(IsoLayerLock, ALockedLayerAndALockedCurrentLayerGiveOneMessageNamingTheFirst)
{
    const host::ObjectId pipes = Layer(L"PIPES", true);
    const host::ObjectId current = Layer(L"CURRENT", true);
    ASSERT_EQ(Db().SetCurrentLayer(current), host::Status::Ok);
    const host::ObjectId line = LineOn(L"PIPES");
    host::Transcript::Get().Clear();
    // 1 means that a locked layer was met. Both layers are locked, but the entity's own is
    // reported first and the current one then gives no second box. Without the unlock flag the
    // lock stays as it was.
    EXPECT_EQ(kxisopipe::CheckEntityLayerLock(line, false), 1);
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"画層 PIPES がﾛｯｸされています、確認してください。"});
    EXPECT_TRUE(Locked(pipes));
}

TEST_F(IsoLayerLock, AFreeLayerWithALockedCurrentLayerNamesTheCurrentOne)
{
    Layer(L"PIPES", false);
    ASSERT_EQ(Db().SetCurrentLayer(Layer(L"CURRENT", true)), host::Status::Ok);
    const host::ObjectId line = LineOn(L"PIPES");
    host::Transcript::Get().Clear();
    // The line's own layer is free, so the result 1 and the name in the box come from the check of
    // the current layer.
    EXPECT_EQ(kxisopipe::CheckEntityLayerLock(line, false), 1);
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"画層 CURRENT がﾛｯｸされています、確認してください。"});
}

TEST_F(IsoLayerLock, TheUnlockFlagFreesBothLayersWithoutAMessage)
{
    const host::ObjectId pipes = Layer(L"PIPES", true);
    const host::ObjectId current = Layer(L"CURRENT", true);
    ASSERT_EQ(Db().SetCurrentLayer(current), host::Status::Ok);
    const host::ObjectId line = LineOn(L"PIPES");
    // This layer is neither the line's nor the current one, so its release below does not follow
    // from freeing those two.
    const host::ObjectId hide = Layer(L"_KX_HIDE", true);
    host::Transcript::Get().Clear();
    // 0 means the layers can be used. It is returned although both were locked on entry, since the
    // flag frees them first.
    EXPECT_EQ(kxisopipe::CheckEntityLayerLock(line, true), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Locked(pipes));
    EXPECT_FALSE(Locked(current));
    EXPECT_FALSE(Locked(hide)) << "a usable layer releases the program layers";
}

TEST_F(IsoLayerLock, AnEntityThatCannotBeOpenedGivesMinusOne)
{
    // -1 keeps "could not be opened" apart from 0 (usable) and 1 (locked), so callers must not
    // treat each non-zero result as a lock. The null id gives it in both functions.
    EXPECT_EQ(kxisopipe::CheckEntityLayerLock(host::ObjectId{}, false), -1);
    EXPECT_EQ(kxisopipe::CheckLayerLock(host::ObjectId{}, true), -1);
}

}  // namespace
