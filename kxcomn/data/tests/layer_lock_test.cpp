// The locked-layer test of the drawing-changing loops: the layer, then the current layer, each
// named to the caller's warning once when locked, and the release of the program's own layers.
#include "kxcomn/data/layer_lock.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kxcomn::test {
namespace {

// Runs TestLayerUnlocked on layer records of the working database and reads the outcome from its
// return value, from the names passed to the warning callback and from the lock state of other
// layers afterwards. The expected values are 1 for a locked layer, 0 when both the layer and the
// current one are usable, and -1 for a null id. The first test is one sequence on one drawing,
// where calling Layer again flips a lock between steps. The second checks IsProgramLayerName on
// its own against a table of names.
class LayerLockTest : public host::testing::DocumentFixture {
protected:
    host::Database& Db() { return *host::WorkingDatabase(); }
    // Finds the layer or adds it, then sets the lock either way, so a second call with the same
    // name changes the existing layer.
    host::ObjectId Layer(const wchar_t* name, bool locked)
    {
        host::ObjectId id;
        {
            // The inner scope closes the table after reading, before it is opened for write below.
            auto table = Db().OpenForRead<host::LayerTable>(Db().LayerTableId());
            if (auto found = table->GetId(name))
                id = *found;
        }
        if (id.IsNull()) {
            auto table = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            auto added = table->Add(std::make_unique<host::LayerRecord>(name));
            EXPECT_TRUE(added) << host::ToUtf8(name);
            id = added ? *added : host::ObjectId();
        }
        EXPECT_EQ(host::OpenForWrite<host::LayerRecord>(id)->SetLocked(locked), host::Status::Ok);
        return id;
    }
    bool Locked(host::ObjectId layer)
    {
        return host::OpenForRead<host::LayerRecord>(layer)->IsLocked();
    }
};

TEST_F(LayerLockTest, TheLayerThenTheCurrentLayerIsTestedAndAUsableOneReleasesTheProgramLayers)
{
    const host::ObjectId user = Layer(L"USER", false);
    const host::ObjectId hide = Layer(L"_KX_HIDE", true);
    const host::ObjectId seventeen = Layer(L"17", true);
    const host::ObjectId current = Layer(L"CURRENT", false);
    // Set before the first call, because the current layer takes part in each test of another
    // layer.
    ASSERT_EQ(Db().SetCurrentLayer(current), host::Status::Ok);
    std::vector<std::wstring> warned;
    const LockedLayerWarning warn = [&](const std::wstring& name) { warned.push_back(name); };

    EXPECT_EQ(TestLayerUnlocked(Layer(L"LOCKED", true), warn), 1);
    EXPECT_EQ(warned, std::vector<std::wstring>{L"LOCKED"});
    EXPECT_TRUE(Locked(hide)) << "nothing is released for a locked layer";

    // The callback only appends, so the list is emptied before each step that checks it.
    warned.clear();
    (void)Layer(L"CURRENT", true);
    // USER itself is unlocked; the 1 and the single name come from the current layer.
    EXPECT_EQ(TestLayerUnlocked(user, warn), 1);
    EXPECT_EQ(warned, std::vector<std::wstring>{L"CURRENT"});

    warned.clear();
    (void)Layer(L"CURRENT", false);
    EXPECT_EQ(TestLayerUnlocked(host::ObjectId(), warn), -1);
    EXPECT_EQ(TestLayerUnlocked(user, nullptr), 0) << "no warning wanted, none needed";
    EXPECT_TRUE(warned.empty());
    EXPECT_FALSE(Locked(hide)) << "a program layer is released";
    // Locked at the start and untouched by the calls above, including the one that returned 0.
    EXPECT_TRUE(Locked(seventeen)) << "17 is no program layer";
}

TEST(ProgramLayerNames, TheProgramsLayersAndTheCodeLayersZeroToSixteen)
{
    struct Case {
        const wchar_t* name;
        bool program;
    };
    // 16 and 17 mark the upper edge of the numbered names, and the lower-case _kx_hide shows that
    // case counts.
    for (const Case& c :
         {Case{L"_KX_HIDE", true}, Case{L"_KX_CONNECT", true}, Case{L"0", true}, Case{L"16", true},
          Case{L"17", false}, Case{L"_kx_hide", false}, Case{L"", false}, Case{L"USER", false}}) {
        EXPECT_EQ(IsProgramLayerName(c.name), c.program) << host::ToUtf8(c.name);
    }
}

}  // namespace
}  // namespace kxcomn::test
