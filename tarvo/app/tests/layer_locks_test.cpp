// The layer-lock checks on a drawing with user, program and code layers locked in turn.
#include "tarvo/common/hide/layer_locks.h"

#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <map>
#include <memory>

namespace tarvo::testing {
namespace {

class LayerLocksTest : public TarvoTest {
public:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        ASSERT_EQ(host::WorkingDatabase(), &Db());
        for (const wchar_t* name : {L"PIPE", L"USER", L"CURRENT", L"_KX_HIDE", L"_KX_RECOVER",
                                    L"3", L"17", L"_KX_HIDEMARK"})
            m_layers[name] = *host::FindOrAddLayer(Db(), name);
    }
    host::Database& Db() { return m_doc->GetDatabase(); }

    void Lock(const wchar_t* name, bool locked = true)
    {
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(m_layers.at(name))->SetLocked(locked),
                  host::Status::Ok);
    }
    bool IsLocked(const wchar_t* name)
    {
        return host::OpenForRead<host::LayerRecord>(m_layers.at(name))->IsLocked();
    }
    void MakeCurrent(const wchar_t* name)
    {
        ASSERT_EQ(Db().SetCurrentLayer(m_layers.at(name)), host::Status::Ok);
    }
    // Locks the program layers and two user ones ("USER", "17" is no code layer).
    void LockProgramAndUserLayers()
    {
        for (const wchar_t* name : {L"_KX_HIDE", L"_KX_RECOVER", L"3", L"USER", L"17",
                                    L"_KX_HIDEMARK"})
            Lock(name);
    }
    host::ObjectId LineOn(const wchar_t* layer)
    {
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }

    host::Document* m_doc = nullptr;
    std::map<std::wstring, host::ObjectId> m_layers;
};

TEST_F(LayerLocksTest, AUsableLayerWithALockedCurrentLayerGivesOne)
{
    MakeCurrent(L"CURRENT");
    Lock(L"CURRENT");
    LockProgramAndUserLayers();
    const host::ObjectId part = LineOn(L"PIPE");
    EXPECT_EQ(KxceComn_CheckEntityLayerLock(part, false), 1);
    EXPECT_EQ(KxceComn_CheckLayerLock(L"PIPE", false), 1);
    EXPECT_EQ(KxceComn_CheckLayerLock(nullptr, false), 1);
    // A non-zero answer unlocks nothing.
    EXPECT_TRUE(IsLocked(L"CURRENT"));
    EXPECT_TRUE(IsLocked(L"_KX_HIDE"));
}

TEST_F(LayerLocksTest, TheUnlockFlagUnlocksTheLayerAndTheCurrentLayer)
{
    MakeCurrent(L"CURRENT");
    Lock(L"CURRENT");
    Lock(L"PIPE");
    EXPECT_EQ(KxceComn_CheckLayerLock(L"PIPE", false), 1);
    EXPECT_TRUE(IsLocked(L"PIPE"));
    EXPECT_EQ(KxceComn_CheckLayerLock(L"PIPE", true), 0);
    EXPECT_FALSE(IsLocked(L"PIPE"));
    EXPECT_FALSE(IsLocked(L"CURRENT"));
}

TEST_F(LayerLocksTest, AZeroUnlocksOnlyTheProgramLayers)
{
    struct Case {
        const char* what;
        int (*check)(LayerLocksTest&);
    };
    const Case cases[] = {
        {"by name", [](LayerLocksTest&) { return KxceComn_CheckLayerLock(L"PIPE", false); }},
        {"current layer", [](LayerLocksTest&) { return KxceComn_CheckLayerLock(nullptr, false); }},
        {"by entity",
         [](LayerLocksTest& t) { return KxceComn_CheckEntityLayerLock(t.LineOn(L"PIPE"), false); }},
        {"by id",
         [](LayerLocksTest& t) { return KxceComn_CheckLayerIdLock(t.m_layers.at(L"PIPE"), false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LockProgramAndUserLayers();
        EXPECT_EQ(c.check(*this), 0);
        EXPECT_FALSE(IsLocked(L"_KX_HIDE"));
        EXPECT_FALSE(IsLocked(L"_KX_RECOVER"));
        EXPECT_FALSE(IsLocked(L"3"));
        EXPECT_TRUE(IsLocked(L"USER"));
        EXPECT_TRUE(IsLocked(L"17"));
        EXPECT_TRUE(IsLocked(L"_KX_HIDEMARK"));  // not in the list
    }
}

TEST_F(LayerLocksTest, MissingLayersAndObjectsGiveMinusOneAndUnlockNothing)
{
    LockProgramAndUserLayers();
    EXPECT_EQ(KxceComn_CheckLayerLock(L"NO-SUCH-LAYER", true), -1);
    EXPECT_EQ(KxceComn_CheckEntityLayerLock(host::ObjectId{}, true), -1);
    EXPECT_EQ(KxceComn_CheckLayerIdLock(host::ObjectId{}, true), -1);
    EXPECT_TRUE(IsLocked(L"_KX_HIDE"));
    EXPECT_TRUE(IsLocked(L"3"));
}

TEST(ProgramLayers, NamesAreMatchedExactly)
{
    for (const wchar_t* name : {L"0", L"1", L"9", L"10", L"16", L"_KX_CONNECT", L"_KX_細線",
                                L"_KX_SUBHIDE", L"_KX_RESERVE"})
        EXPECT_TRUE(IsProgramLayer(name)) << host::ToUtf8(name);
    for (const wchar_t* name : {L"17", L"01", L"", L"_kx_hide", L"_KX_HIDEMARK", L"PIPE", L"-1"})
        EXPECT_FALSE(IsProgramLayer(name)) << host::ToUtf8(name);
}

}  // namespace
}  // namespace tarvo::testing
