// The duct palette's division change through its list-change handler: a project of 200 duct
// systems over a parts tree of 50 uses x 5 types x 5 materials per division, both generated into a
// temporary host root. Each iteration switches the division list between the two divisions, so
// every change reads the uses, types and materials of the project and the size table, and refills
// the lower lists.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace ids = tarvo::duct::duct_view;

constexpr int kSystems = 200;
constexpr int kUses = 50;
constexpr int kTypes = 5;
constexpr int kMaterials = 5;
const wchar_t* const kDivisions[] = {L"角ダクト", L"丸ダクト"};

std::wstring Numbered(const wchar_t* stem, int n)
{
    return stem + std::to_wstring(n);
}

// base / relative, the relative path's names in UTF-8 (the bytes a Linux path holds).
fs::path Below(const fs::path& base, const std::wstring& relative)
{
    return base / host::ToUtf8(relative);
}

std::wstring SectionName(int n)
{
    const std::wstring digits = std::to_wstring(n);
    return L"DUCT-" + std::wstring(3 - digits.size(), L'0') + digits;
}

// The parts tree of both divisions and the project "BIG", whose systems spread over the divisions
// and their uses, types and materials.
struct CascadeRoot {
    fs::path root;
    CascadeRoot()
    {
        root = kx_bench::MakeSettingsRoot("tarvo_duct_cascade_bench");
        const fs::path kx = root / "drive-c" / "kx";
        kx_bench::WriteCp932(kx / "System" / "KxConfig.ini",
                             L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=C:\\kx\\Projects\r\n");
        const fs::path duct = Below(kx / "Parts", L"経路/ダクト");
        for (const wchar_t* division : kDivisions) {
            const bool round = std::wstring(division) == L"丸ダクト";
            for (int u = 0; u < kUses; ++u) {
                const std::wstring use = Numbered(L"用途", u);
                const std::wstring useFolder = std::wstring(division) + L"/" + use;
                kx_bench::WriteCp932(Below(duct, useFolder + L"/" + use + L".csv"),
                                     use + L"|S303|" + Numbered(L"U", u) + L"|\r\n");
                for (int t = 0; t < kTypes; ++t)
                    for (int m = 0; m < kMaterials; ++m) {
                        const std::wstring material = Numbered(L"M", m);
                        kx_bench::WriteCp932(
                            Below(duct, useFolder + L"/" + Numbered(L"T", t) + L"/" + material +
                                            L"/" + material + L".csv"),
                            round ? L"S401|2600|S120|200|\r\n"
                                  : L"S401|2700|S121|500|S122|250|\r\n");
                    }
            }
        }
        std::wstring project = L"[PROJECT]\r\nNAME=BIG\r\n";
        for (int n = 1; n <= kSystems; ++n) {
            project += L"[" + SectionName(n) + L"]\r\nKIND=" + kDivisions[n % 2] + L"\r\nUSED=" +
                       Numbered(L"用途", n % kUses) + L"\r\nMAT1=" + Numbered(L"T", n % kTypes) +
                       L"\r\nMAT2=" + Numbered(L"M", (n / kTypes) % kMaterials) +
                       L"\r\nHEIGHT=2400\r\n";
        }
        kx_bench::WriteCp932(kx / "Projects" / "BIG.prj", project);
    }
    ~CascadeRoot() { fs::remove_all(root); }
};

// The palette's template alone in a plain window, with the division and use lists the full
// window would make at run time made here: the full window fills its own lists from the project
// in the project's order, and a second pair beside them would never be the one the palette reads.
struct BenchPalette {
    host::Window frame;
    CDuctView* palette = nullptr;
    BenchPalette()
    {
        (void)frame.Create({.style = host::style::kPopup, .rect = {0, 0, 600, 300}});
        palette = tarvo::duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
        (void)palette->CreateModeless(&frame);
        for (const int id : {ids::kDivisionList, ids::kUseList})
            (void)host::NewWindow({L"ComboBox", L"",
                                   host::style::kChild | host::style::kComboDropList, 0,
                                   {0, 0, 60, 200}, palette->Handle(), id, 0});
        // The division list is the palette's model's; the window shows it.
        host::StringList divisions;
        for (const wchar_t* division : kDivisions)
            divisions.push_back(division);
        tarvo::duct::FillModelList(*palette, tarvo::duct::DuctPaletteField::Division, divisions,
                                   -1);
        palette->m_strRouteFolder = L"\\経路\\ダクト";
    }
};

void BM_DivisionChange(benchmark::State& state)
{
    CascadeRoot root;
    tarvo::CurrentProjectName() = L"BIG";
    BenchPalette bench;
    CDuctView& palette = *bench.palette;
    int next = 0;
    for (auto _ : state) {
        tarvo::duct::ChooseModelRow(palette, tarvo::duct::DuctPaletteField::Division, next);
        palette.OnListChanged(ids::kDivisionList);
        if (palette.m_strDivision != kDivisions[next] || palette.m_strMaterial.empty())
            state.SkipWithError("the division was not applied");
        next = 1 - next;
    }
    tarvo::duct::ResetDuctPaletteState();
    tarvo::CurrentProjectName().clear();
}
BENCHMARK(BM_DivisionChange)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_DivisionChange", 1.5)};

}  // namespace
