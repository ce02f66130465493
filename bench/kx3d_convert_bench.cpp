// The 3D view's conversion of plan parts into 3D part parameters: 2,000 parts of a plan drawing
// (60 % straight round ducts, 30 % library elbows, 10 % risers) each loaded into its record and
// offered to the conversions in the dispatch's order, under 40 ms for the lot. Each run checks that
// every part was taken.
#include "bench_targets.h"

#include "AddIn/kx3dview/app/startup.h"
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

constexpr int kParts = 2'000;
constexpr wchar_t kConnect[] = L"_KX_CONNECT";

// The settings the conversions read, as the sample kx3denv.xml names them for these parts.
void UseSettings(const fs::path& folder)
{
    kx3d::ResetProcessState();
    kx3d::Cenv3d& env = kx3d::Env();
    env.connectLayer = kConnect;
    env.centerLayer = L"_KX_CENTER";
    env.z = L"S401";
    env.rParam = L"S120";
    env.ductKakuMaru = L"S016";
    env.ductName = L"SNAME";
    env.ductVersion = L"DV";
    env.length = L"S304";
    env.angle = L"SANG";
    env.ductdir = host::PathToText(folder / "duct") + L"/";
    env.parts3ddir = host::PathToText(folder / "parts") + L"/";
    env.vertPipeTopHeight = 3000;
    env.vertPipeBottomHeight = 100;
    env.versions.assign(25, kx3d::Cvers{});
    (void)env.circular.addLine(L"直管/maru_01.kxx||S016|MARU");
}

host::ObjectId AddBlock(host::Database& db, const std::wstring& name,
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
        (void)point->SetLayer(kConnect);
        (void)record->AppendEntity(std::move(point));
    }
    return block;
}

std::wstring AddPart(host::Database& db, host::ObjectId block, const host::Point3d& at,
                     const host::StringList& attributes, const host::StringList& para)
{
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {L"2|a|1"});
    host::StringList attr{L"3|RT-DUCT|1.00|"};
    for (const std::wstring& a : attributes)
        attr.push_back(a + L"|0|1|1|1|");
    (void)hostutil::WriteXDataStrings(id, L"KX_ATTR", attr);
    if (!para.empty())
        (void)hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para);
    return id.GetHandle().ToText();
}

void BM_ConvertParts2000(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("kx3d_convert_bench_" + std::to_string(getpid()));
    fs::create_directories(folder / "duct");
    fs::create_directories(folder / "parts");
    std::ofstream(folder / "duct" / "ELBOW.csv") << "tugite_ds_08.kxx\n";
    UseSettings(folder);

    host::DocumentManager::Get().CloseAll();
    auto made = host::DocumentManager::Get().New();
    if (!made) {
        state.SkipWithError("no document");
        return;
    }
    std::optional<host::DocumentLock> lock;
    lock.emplace(**made);
    host::Database& db = (*made)->GetDatabase();
    (void)host::FindOrAddLayer(db, kConnect);
    const host::ObjectId straight = AddBlock(db, L"RT-STRAIGHT", {{0, 0, 0}, {1000, 0, 0}});
    const host::ObjectId elbow = AddBlock(db, L"RT-ELBOW", {{0, 0, 0}, {0, 300, 0}});
    const host::ObjectId riser = AddBlock(db, L"RT-RISER", {{0, 0, 0}, {0, 0, 0}});
    std::vector<std::wstring> handles;
    for (int i = 0; i < kParts; ++i) {
        const host::Point3d at(2000.0 * (i % 50), 2000.0 * (i / 50), 0);
        const int kind = i % 10;
        if (kind < 6)
            handles.push_back(AddPart(db, straight, at,
                                      {L"S016|MARU", L"S120|200", L"S401|2500"}, {}));
        else if (kind < 9)
            handles.push_back(AddPart(db, elbow, at, {L"SNAME|ELBOW", L"S401|2500"},
                                      {L"DV:1", L"W1:200", L"R2:150", L"複線角度:90"}));
        else
            handles.push_back(AddPart(db, riser, at, {L"S016|MARU", L"S120|200"}, {}));
    }
    for (auto _ : state) {
        int taken = 0;
        for (const std::wstring& handle : handles) {
            kx3d::Ckx2dparts part(&db, handle);
            if (part.load() && part.dispatch())
                ++taken;
        }
        if (taken != kParts)
            state.SkipWithError("a part was not taken");
        benchmark::DoNotOptimize(taken);
    }
    lock.reset();
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    fs::remove_all(folder);
}
BENCHMARK(BM_ConvertParts2000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ConvertParts2000", 40.0)};

}  // namespace
