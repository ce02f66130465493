// The route-part 3D builder and the connection pass over a plant of 2,000 parts: 60 % round
// straight pieces from their XML definition, 30 % fittings and 10 % equipment from part
// drawings, each built into its 3D block reference (under 3 s for the lot); and the connection
// pass's fitting of 2,000 straight pieces between two stored-offset elbows each (under 80 ms).
// Each run checks that every part was built or connected.
#include "bench_targets.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/connect/connection_pass.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/parts/connect_points.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// With the split by i % 10 in RebuildPlant this gives 1,200 straights, 600 elbows and 200 pumps.
constexpr int kRebuildParts = 2'000;
constexpr wchar_t kRebuildConnect[] = L"_KX_CONNECT";

// The reset comes first because it would otherwise wipe the values set here. S401 and S3DP are the
// attribute names that the benches write on their parts, so the names here and there must change
// together.
void UseRebuildSettings(const fs::path& folder)
{
    kx3d::ResetProcessState();
    kx3d::Cenv3d& env = kx3d::Env();
    env.connectLayer = kRebuildConnect;
    env.centerLayer = L"_KX_CENTER";
    env.z = L"S401";
    env.rParam = L"S120";
    env.parts3d = L"S3DP";
    env.xsl1st = host::FromUtf8(KX_BENCH_SOURCE_ROOT "/data/Parts/KX3D/xsl/elements_step1.xsl");
    env.xsl2nd = host::FromUtf8(KX_BENCH_SOURCE_ROOT "/data/Parts/KX3D/xsl/elements_step2.xsl");
    env.parts3ddir = host::PathToText(folder) + L"/";
    env.dwgdir = host::PathToText(folder) + L"/";
    env.versions.assign(25, kx3d::Cvers{});
    (void)env.circular.addLine(L"pipe.kxx|pipe|SHAPE|MARU");
    kx3d::ModeState().conversionMode = 1;
}

// Writes the three sources the builders read: one XML definition and two drawings holding a single
// sphere each. In the XML the radius comes from W1 and the length from L1; the defaults of 100 and
// 1000 give a radius of 50, and a part's own W1 of 114.3 gives 57.15.
void WriteRebuildSources(const fs::path& folder)
{
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(folder / "pipe.kxx")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"pipe\"><Params>"
           "<var name=\"W1\" default=\"100\"/><var name=\"L1\" default=\"1000\"/></Params>"
           "<Shape><Element type=\"Cylinder\"><Radius>$W1 div 2</Radius><Length>$L1</Length>"
           "<Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate></Element></Shape></Part></Parts>\n";
    for (const auto& [name, radius] : {std::pair{"elbow.dxf", 100.0}, std::pair{"pump.dxf", 400.0}}) {
        host::Database drawing = host::Database::CreateDefault();
        {
            // The scope closes model space before the drawing is written out.
            auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
            (void)space->AppendEntity(kx3d::makeSphere(radius));
        }
        (void)host::dxf::Write(drawing, folder / name);
    }
}

// Adds a block that holds nothing but its connection points. They go on the layer that
// UseRebuildSettings also sets as env.connectLayer. Unlike a look-up it always adds, so each name
// is used once per document.
host::ObjectId AddRebuildBlock(host::Database& db, const std::wstring& name,
                               const std::vector<host::Point3d>& points)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    for (const host::Point3d& p : points) {
        auto point = std::make_unique<host::PointEntity>(p);
        (void)point->SetLayer(kRebuildConnect);
        (void)record->AppendEntity(std::move(point));
    }
    return block;
}

// Places a reference and writes the part's data on it as xdata strings, then returns the handle
// text, by which Ckx2dparts is given its part.
std::wstring AddRebuildPart(host::Database& db, host::ObjectId block, const host::Point3d& at,
                            const std::wstring& link, const host::StringList& attributes,
                            const host::StringList& para = {},
                            const host::StringList& stored = {})
{
    host::ObjectId id;
    {
        // The scope closes model space and the new reference before the xdata is written through
        // the id.
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {link});
    // The first string starts with the number of attributes, and one string per attribute follows.
    // For SHAPE|MARU and S401|2500 the list is "2|PART|1.00|", "SHAPE|MARU|0|1|1|1|" and
    // "S401|2500|0|1|1|1|".
    host::StringList attr{std::to_wstring(attributes.size()) + L"|PART|1.00|"};
    for (const std::wstring& a : attributes)
        attr.push_back(a + L"|0|1|1|1|");
    (void)hostutil::WriteXDataStrings(id, L"KX_ATTR", attr);
    // Parts without these lists get no such xdata at all, instead of an empty entry.
    if (!para.empty())
        (void)hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para);
    if (!stored.empty())
        (void)hostutil::WriteXDataStrings(id, L"KX_RCONNECT3D", stored);
    return id.GetHandle().ToText();
}

// The bench's document, locked, with its connection layer; closed again at the end.
class RebuildDocument {
public:
    // If no document can be made, m_doc stays null and no lock is taken; db() then returns null,
    // which callers must test before going on.
    RebuildDocument()
    {
        host::DocumentManager::Get().CloseAll();
        auto made = host::DocumentManager::Get().New();
        if (!made)
            return;
        m_doc = *made;
        m_lock.emplace(*m_doc);
        (void)host::FindOrAddLayer(m_doc->GetDatabase(), kRebuildConnect);
    }
    ~RebuildDocument()
    {
        // The lock must go before the document it was made on. Left to member destruction it would
        // be released only after this body, when CloseAll has already run.
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        // The settings go with the document, so UseRebuildSettings has to be called again before
        // the next one is used.
        kx3d::ResetProcessState();
    }
    host::Database* db() { return m_doc != nullptr ? &m_doc->GetDatabase() : nullptr; }

private:
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

// Each part's record as the dispatch leaves it: the straights' XML definition and sizes, the
// fittings' and equipment's part drawings.
std::vector<kx3d::Ckx2dparts> RebuildPlant(host::Database& db, const fs::path& folder)
{
    // Three blocks serve all the parts: the straight run has connection points at its two ends,
    // 1,000 mm apart, the elbow and the pump one at their origin.
    const host::ObjectId run = AddRebuildBlock(db, L"RT-RUN", {{0, 0, 0}, {1000, 0, 0}});
    const host::ObjectId elbow = AddRebuildBlock(db, L"ELBOW", {{0, 0, 0}});
    const host::ObjectId pump = AddRebuildBlock(db, L"PUMP", {{0, 0, 0}});
    std::vector<kx3d::Ckx2dparts> parts;
    for (int i = 0; i < kRebuildParts; ++i) {
        // Fifty parts to a row, 3,000 mm apart both ways: part 57 stands at (21000, 3000).
        const host::Point3d at(3000.0 * (i % 50), 3000.0 * (i / 50), 0);
        // Out of every ten parts, 0 to 5 are straights, 6 to 8 elbows and 9 a pump.
        const int kind = i % 10;
        std::wstring handle;
        if (kind < 6)
            handle = AddRebuildPart(db, run, at, L"1|a|1", {L"SHAPE|MARU", L"S401|2500"});
        else if (kind < 9)
            handle = AddRebuildPart(db, elbow, at, L"1|a|1", {L"S401|2500", L"S3DP|elbow.dxf"});
        else
            handle = AddRebuildPart(db, pump, at, L"0", {L"S401|0", L"S3DP|pump.dxf"});
        kx3d::Ckx2dparts part(&db, handle);
        (void)part.load();
        // dispatch() is not called here, so the source of each shape is filled in by hand: a
        // definition with its sizes for a straight, the full path of a drawing for the others.
        if (kind < 6) {
            part.shapeName = L"pipe.kxx";
            part.shapeParameters = {{L"W1", L"114.3"}, {L"L1", L"1000"}};
        } else {
            part.modelFileName = host::PathToText(folder / (kind < 9 ? "elbow.dxf" : "pump.dxf"));
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

void BM_Build3dParts2000(benchmark::State& state)
{
    const fs::path folder =
        fs::temp_directory_path() / ("kx3d_rebuild_bench_" + std::to_string(getpid()));
    // The sources are only read by the builds, so one set written before the loop serves every
    // iteration.
    WriteRebuildSources(folder);
    for (auto _ : state) {
        state.PauseTiming();
        // Repeated in each iteration because the previous RebuildDocument reset the settings when
        // it was destroyed.
        UseRebuildSettings(folder);
        // Declared before the parts and the context, which were given its database, so that it is
        // destroyed after them.
        RebuildDocument doc;
        if (doc.db() == nullptr) {
            state.SkipWithError("no document");
            break;
        }
        std::vector<kx3d::Ckx2dparts> parts = RebuildPlant(*doc.db(), folder);
        // One context serves all the parts of an iteration, and a new document gets a new one.
        kx3d::C3dPartContext context(doc.db());
        state.ResumeTiming();
        int built = 0;
        for (kx3d::Ckx2dparts& part : parts)
            built += kx3d::Build3dPart(context, part) ? 1 : 0;
        state.PauseTiming();
        if (built != kRebuildParts)
            state.SkipWithError("a part was not built");
        benchmark::DoNotOptimize(built);
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_Build3dParts2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The elbows and pieces are set up once, outside the loop. The same piece objects go through every
// iteration, so connect() must also succeed on a piece it has already handled.
void BM_ConnectStraightPieces2000(benchmark::State& state)
{
    const fs::path folder =
        fs::temp_directory_path() / ("kx3d_connect_bench_" + std::to_string(getpid()));
    WriteRebuildSources(folder);
    UseRebuildSettings(folder);
    RebuildDocument doc;
    if (doc.db() == nullptr) {
        state.SkipWithError("no document");
        return;
    }
    host::Database& db = *doc.db();
    const host::ObjectId elbow = AddRebuildBlock(db, L"ELBOW", {{0, 0, 0}});
    // One elbow between each two pieces of a row, its 3D block made from its part drawing.
    kx3d::C3dPartContext context(&db);
    std::vector<std::wstring> elbows;
    // One elbow more than there are pieces, 2,001 in all, because piece i lies between elbows i
    // and i + 1.
    for (int i = 0; i <= kRebuildParts; ++i) {
        const host::Point3d at(2000.0 * i, 0, 0);
        elbows.push_back(AddRebuildPart(db, elbow, at, L"1|a|1",
                                        {L"S401|2500", L"S3DP|elbow.dxf"}, {L"R2:0", L"A2:45"},
                                        {L"100", L"0", L"0", L"-100", L"0", L"0"}));
        kx3d::Ckx2dparts part(&db, elbows.back());
        // The order matters and a failure stops the chain: the part is loaded from its xdata,
        // dispatched to find its source, and then built, so that the pieces have a finished 3D
        // block at either end.
        if (!part.load() || !part.dispatch() || !kx3d::Build3dPart(context, part)) {
            state.SkipWithError("an elbow was not built");
            return;
        }
    }
    std::vector<kx3d::Ckx2dparts> pieces;
    for (int i = 0; i < kRebuildParts; ++i) {
        // The empty handle means the piece has no entity in the drawing; everything connect()
        // needs from it is set by hand below.
        kx3d::Ckx2dparts piece(&db, L"");
        piece.linkFields = {L"1", L"a", L"1"};
        piece.attributes = {{L"SHAPE", L"MARU"}};
        piece.connections.resize(2);
        // Piece 3 runs from x = 6000 to x = 8000 and names elbows 3 and 4. The height of 2500
        // equals the S401 value written on the elbows, S401 being the attribute set as env.z.
        piece.connections[0].worldPoint = {2000.0 * i, 0, 2500};
        piece.connections[0].connectedHandle = elbows[static_cast<std::size_t>(i)];
        piece.connections[1].worldPoint = {2000.0 * (i + 1), 0, 2500};
        piece.connections[1].connectedHandle = elbows[static_cast<std::size_t>(i) + 1];
        pieces.push_back(std::move(piece));
    }
    for (auto _ : state) {
        int connected = 0;
        for (kx3d::Ckx2dparts& piece : pieces) {
            // A connector is made for each piece, so its construction is part of the measured
            // time.
            kx3d::CpipeConnect connector(&db, &piece);
            connected += connector.connect() ? 1 : 0;
        }
        if (connected != kRebuildParts)
            state.SkipWithError("a piece was not connected");
        benchmark::DoNotOptimize(connected);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_ConnectStraightPieces2000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_Build3dParts2000", 2900.0),
                                 kx_bench::AtMostMs("BM_ConnectStraightPieces2000", 80.0)};

}  // namespace
