// The part-to-3D dispatch over 2,000 plan parts of a plant drawing's kinds (round runs with a
// height, library elbows, round risers, cable-rack risers by their length, sloped racks and
// generated pumps P100), each loaded into its record and dispatched: under 50 ms for the lot.
// Each run checks that every part was taken.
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

constexpr int kDispatchParts = 2'000;
constexpr wchar_t kDispatchConnect[] = L"_KX_CONNECT";

void UseDispatchSettings(const fs::path& folder)
{
    kx3d::ResetProcessState();
    kx3d::Cenv3d& env = kx3d::Env();
    env.connectLayer = kDispatchConnect;
    env.centerLayer = L"_KX_CENTER";
    env.z = L"S401";
    env.rParam = L"S120";
    env.ductKakuMaru = L"S016";
    env.ductName = L"SNAME";
    env.ductVersion = L"DV";
    env.ductWidth = L"S121";
    env.ductHeight = L"S122";
    env.length = L"S304";
    env.angle = L"SANG";
    env.dualName = L"S011";
    env.singleName = L"S012";
    env.parts2d = L"SDNM";
    env.ductdir = host::PathToText(folder / "duct") + L"/";
    env.parts3ddir = host::PathToText(folder / "parts") + L"/";
    env.cablerackdir = host::PathToText(folder / "rack") + L"/";
    env.paramkikidir = host::PathToText(folder / "kiki") + L"/";
    env.paramKiki2ddir = host::PathToText(folder / "kiki2d") + L"/";
    env.vertPipeTopHeight = 3000;
    env.vertPipeBottomHeight = 100;
    env.versions.assign(25, kx3d::Cvers{});
    (void)env.circular.addLine(L"直管/maru_01.kxx||S016|MARU");
}

void WriteDispatchTables(const fs::path& folder)
{
    for (const char* sub : {"duct", "parts", "rack/親桁", "kiki", "kiki2d"})
        fs::create_directories(folder / sub);
    std::ofstream(folder / "duct" / "ELBOW.csv") << "tugite_ds_08.kxx\n";
    std::ofstream(folder / "rack" / "親桁" / "RK.csv") << "rack.kxx\n";
    std::ofstream(folder / "parts" / "rack.kxx") << "<part/>\n";
    std::ofstream(folder / "kiki" / "P100.csv") << "W|H|D|L1\n";
    std::ofstream(folder / "kiki2d" / "P100.pat") << "P100|pump|KEI|PMSK|SWID\n";
}

host::ObjectId AddDispatchBlock(host::Database& db, const std::wstring& name,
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
        (void)point->SetLayer(kDispatchConnect);
        (void)record->AppendEntity(std::move(point));
    }
    return block;
}

std::wstring AddDispatchPart(host::Database& db, host::ObjectId block, const host::Point3d& at,
                             const std::wstring& link, const host::StringList& attributes,
                             const host::StringList& para = {})
{
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {link});
    host::StringList attr{std::to_wstring(attributes.size()) + L"|PART|1.00|"};
    for (const std::wstring& a : attributes)
        attr.push_back(a + L"|0|1|1|1|");
    (void)hostutil::WriteXDataStrings(id, L"KX_ATTR", attr);
    if (!para.empty())
        (void)hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", para);
    return id.GetHandle().ToText();
}

void BM_DispatchPlantParts2000(benchmark::State& state)
{
    const fs::path folder =
        fs::temp_directory_path() / ("kx3d_dispatch_bench_" + std::to_string(getpid()));
    WriteDispatchTables(folder);
    UseDispatchSettings(folder);

    host::DocumentManager::Get().CloseAll();
    auto made = host::DocumentManager::Get().New();
    if (!made) {
        state.SkipWithError("no document");
        return;
    }
    std::optional<host::DocumentLock> lock;
    lock.emplace(**made);
    host::Database& db = (*made)->GetDatabase();
    (void)host::FindOrAddLayer(db, kDispatchConnect);
    const host::ObjectId run = AddDispatchBlock(db, L"RT-RUN", {{0, 0, 0}, {1000, 0, 0}});
    const host::ObjectId elbow = AddDispatchBlock(db, L"RT-ELBOW", {{0, 0, 0}, {0, 300, 0}});
    const host::ObjectId riser = AddDispatchBlock(db, L"RT-RISER", {{0, 0, 0}, {0, 0, 0}});
    const host::ObjectId pump = AddDispatchBlock(db, L"P100", {{0, 0, 0}});
    const std::wstring rack = L"4|0|1|X|";
    std::vector<std::wstring> handles;
    for (int i = 0; i < kDispatchParts; ++i) {
        const host::Point3d at(4000.0 * (i % 50), 4000.0 * (i / 50), 0);
        switch (i % 10) {
        case 0: case 1: case 2: case 3:
            handles.push_back(AddDispatchPart(db, run, at, L"2|a|1",
                                              {L"S016|MARU", L"S120|200", L"S401|2500"}));
            break;
        case 4: case 5:
            handles.push_back(AddDispatchPart(db, elbow, at, L"2|a|1", {L"SNAME|ELBOW", L"S401|2500"},
                                              {L"DV:1", L"W1:200", L"R2:150"}));
            break;
        case 6:
            handles.push_back(AddDispatchPart(db, riser, at, L"2|a|1", {L"S016|MARU", L"S120|200"}));
            break;
        case 7:
            handles.push_back(AddDispatchPart(db, riser, at, rack,
                                              {L"S121|300", L"S122|100", L"SDNM|RK", L"S401|1000",
                                               L"S304|2000"}));
            break;
        case 8:
            handles.push_back(AddDispatchPart(db, run, at, rack + L"||45",
                                              {L"S121|300", L"S122|100", L"SDNM|RK", L"S401|1200"}));
            break;
        default:
            handles.push_back(AddDispatchPart(db, pump, at, L"0",
                                              {L"S011|P100", L"SDNM|P100", L"PMSK|5", L"S401|0"}));
            break;
        }
    }
    for (auto _ : state) {
        int taken = 0;
        for (const std::wstring& handle : handles) {
            kx3d::Ckx2dparts part(&db, handle);
            if (part.load() && part.dispatch())
                ++taken;
        }
        if (taken != kDispatchParts)
            state.SkipWithError("a part was not taken");
        benchmark::DoNotOptimize(taken);
    }
    lock.reset();
    host::DocumentManager::Get().CloseAll();
    kx3d::ResetProcessState();
    fs::remove_all(folder);
}
BENCHMARK(BM_DispatchPlantParts2000)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_DispatchPlantParts2000", 50.0)};

}  // namespace
