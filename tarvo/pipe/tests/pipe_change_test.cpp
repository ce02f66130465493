// The pipe change of drawn routes to the palette's settings: the parts of the picked pipe's
// system take the palette's link record, those of another system in the same route keep theirs,
// and a part on a locked layer stops the change before anything is rewritten.
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/pipe/commands/pipe_change.h"

#include "tarvo/app/shared/part_reads.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/file_cache.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <memory>

namespace tarvo::testing {
namespace {

class PipeChangeTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        OpenPalette();
        host::PumpUntilIdle();
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        pipes.reset();
        PipePaletteTest::TearDown();
    }
    static std::wstring Link(host::ObjectId part)
    {
        const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
        return link && !link->empty() ? link->front() : L"(none)";
    }
    // Two pieces joined by an elbow in one route group, the second of the system given.
    struct Parts {
        host::ObjectId first, elbow, second;
    };
    Parts Route(const std::wstring& secondLink)
    {
        const host::ObjectId first = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
        const host::ObjectId elbow = pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}},
                                                  {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
        const host::ObjectId second = pipes->Pipe({1000, 50, 0}, {1000, 1000, 0}, L"1000");
        (void)pipes->Group(L"*", {first, elbow, second});
        if (!secondLink.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(second, kxcomn::kLinkApp, {secondLink}),
                      hostutil::XDataWrite::Written);
        return {first, elbow, second};
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
};

TEST_F(PipeChangeTest, OnlyThePartsOfThePickedPipesSystemTakeThePalettesRecords)
{
    const std::wstring other = L"1|排水|継手|KX|SGP|CONTINUOUS|25|HIDDEN|50|0|";
    const auto [first, elbow, second] = Route(other);
    const std::wstring before = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_TRUE(Link(elbow).starts_with(L"1|給水|鋼管|")) << "the walk reached the elbow";
    EXPECT_NE(Link(first), before);
    EXPECT_TRUE(Link(first).starts_with(L"1|給水|鋼管|")) << Link(first);
    EXPECT_EQ(Link(second), other) << "another system keeps its records";
}

TEST_F(PipeChangeTest, APartOnALockedLayerStopsTheChangeBeforeAnyRewrite)
{
    const auto [first, elbow, second] = Route(L"");
    host::Database& db = doc->GetDatabase();
    const auto layer = host::FindOrAddLayer(db, L"LOCKED-PIPE");
    ASSERT_TRUE(layer);
    if (auto entity = host::OpenForWrite<host::Entity>(second))
        ASSERT_EQ(entity->SetLayer(L"LOCKED-PIPE"), host::Status::Ok);
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    const host::StringList firstBefore = AttributesOf(first);
    const std::wstring linkBefore = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_EQ(AttributesOf(first), firstBefore);
    EXPECT_EQ(Link(first), linkBefore) << "nothing rewritten, not even the parts before it";
    EXPECT_FALSE(Link(elbow).starts_with(L"1|給水|"));
}

TEST_F(PipeChangeTest, AGasPartWithoutItsRowTakesTheWholeChangeBack)
{
    fs::copy(fs::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom", SystemDir() / "Custom",
             fs::copy_options::recursive);
    UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品\n[CUSTOM]\n"
                    "CUSTOMNAME=ヴァルトン\n");
    KXCE_INIFILE = tarvo::Settings().settingsFile;
    host::ClearFileCache();
    Palette().m_strClassification = L"ガス";
    const auto [first, elbow, second] = Route(L"");
    for (const host::ObjectId part : {first, elbow, second}) {
        host::StringList rows = AttributesOf(part);
        rows.push_back(L"SNAM|ZZ,なし/なし|6|0|99|0|");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows),
                  hostutil::XDataWrite::Written);
    }
    const host::StringList before = AttributesOf(first);
    const std::wstring linkBefore = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_NE(host::Transcript::Get().Text().find(L"が登録されていません。"), std::wstring::npos)
        << "the warning";
    EXPECT_EQ(AttributesOf(first), before) << "taken back";
    EXPECT_EQ(Link(first), linkBefore);
}

TEST_F(PipeChangeTest, AnIdThatIsNoRoutePieceEndsTheCommand)
{
    const host::ObjectId line = pipes->Line({0, 0, 0}, {100, 0, 0});
    PipeComn_ChangePipeRoutes(line);  // ends at once, no pick is asked for
    EXPECT_EQ(Link(line), L"(none)");
}

}  // namespace
}  // namespace tarvo::testing
