// Writes data/Drawings/stage-handrail.dxf, a stage's deck with a handrail run drawn through the
// stage builders of the steel unit: the deck, 3000 x 2000 and 100 thick on z 1000 in the stage
// colour 68 at 35% transparency, and around it the rails at the deck's top + H and + S with the
// opening W at the far end of side A (y 0), the posts of height H at the corners, at the
// opening's edge and spread along each side by its count. H, S, W, the side counts and the steel
// of the rails and posts are the sample KxConfig.ini's section ステージ手摺作図; the member styles
// come from the sample support template; the members carry materials as the options file says
// (its STAGE_AECDBTRANS). DXF 2018.
//   make_stage_handrail_drawing OUT.dxf DATA_ROOT OPTIONS.ini
#include "AddIn/3DDeck/settings/stage_options.h"
#include "AddIn/Steel3D/stage/stage_members.h"
#include "AddIn/Steel3D/stage/stage_solids.h"
#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cstdio>
#include <cwchar>
#include <optional>
#include <vector>

namespace {

constexpr double kStageWidth = 3000, kStageDepth = 2000, kStageBase = 1000, kStageThickness = 100;
constexpr int kStageColor = 68, kStageTransparency = 35, kSteelTransparency = 0;

struct HandrailSample {
    double h = 0, s = 0, w = 0;
    int counts[4] = {};  // sides A to D
};

double SampleReal(const std::wstring& config, const wchar_t* key)
{
    return std::wcstod(KxComn_GetEnv(config.c_str(), L"ステージ手摺作図", key).c_str(), nullptr);
}

HandrailSample ReadHandrailSample(const std::wstring& config)
{
    steel3d::SteelState& state = steel3d::Steel3D_State();
    auto text = [&](const wchar_t* key) {
        return KxComn_GetEnv(config.c_str(), L"ステージ手摺作図", key);
    };
    state.stageRail = {text(L"手摺鋼材種類"), text(L"手摺鋼材メンバー名")};
    state.stagePost = {text(L"支持鋼材種類"), text(L"支持鋼材メンバー名")};
    HandrailSample sample{SampleReal(config, L"手摺高さ"), SampleReal(config, L"水平支持材高さ"),
                          SampleReal(config, L"開口幅")};
    const wchar_t* countKeys[4] = {L"Ａ辺垂直支持材数", L"Ｂ辺垂直支持材数", L"Ｃ辺垂直支持材数",
                                   L"Ｄ辺垂直支持材数"};
    for (int side = 0; side < 4; ++side)
        sample.counts[side] = static_cast<int>(SampleReal(config, countKeys[side]));
    return sample;
}

// One side's closed part from a to b: its two rails and count posts spread evenly inside it.
void DrawSide(const host::Point3d& a, const host::Point3d& b, int count, double top,
              const HandrailSample& sample)
{
    (void)Steel3D_MakeHandrailRail(a, b, 0, top + sample.h, kSteelTransparency);
    (void)Steel3D_MakeHandrailRail(a, b, 0, top + sample.s, kSteelTransparency);
    for (int i = 1; i <= count; ++i) {
        const double t = static_cast<double>(i) / (count + 1);
        (void)Steel3D_MakeHandrailPost({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0}, 0, top,
                                       sample.h, kSteelTransparency);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_stage_handrail_drawing OUT.dxf DATA_ROOT OPTIONS.ini\n");
        return 2;
    }
    const std::wstring root = host::FromUtf8(argv[2]);
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.supportTemplate = root + L"/System/Custom/ダクトサポート/ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    state.catalogueFolder = root + L"\\Parts\\経路\\鋼材";
    state.stageMemberMaterials = deck::ReadStageMemberMaterials(host::FromUtf8(argv[3]));
    const HandrailSample sample = ReadHandrailSample(root + L"/System/KxConfig.ini");
    if (sample.h < 0.5 || sample.s < 0.5 || sample.w < 0.5 || sample.w >= kStageWidth) {
        std::fprintf(stderr, "make_stage_handrail_drawing: no handrail sizes in %s\n", argv[2]);
        return 1;
    }
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        std::fprintf(stderr, "make_stage_handrail_drawing: no drawing\n");
        return 1;
    }
    bool made = false;
    {
        host::DocumentLock lock(**doc, host::LockMode::Write);
        const std::vector<host::Point3d> deck = {
            {0, 0, 0}, {kStageWidth, 0, 0}, {kStageWidth, kStageDepth, 0}, {0, kStageDepth, 0}};
        made = Steel3D_MakeStageSolid(deck, kStageBase, kStageThickness, kStageColor,
                                      kStageTransparency) == 0;
        const double top = kStageBase + kStageThickness;
        const double openingEdge = kStageWidth - sample.w;
        const host::Point3d corners[4] = {
            {0, 0, 0}, {kStageWidth, 0, 0}, {kStageWidth, kStageDepth, 0}, {0, kStageDepth, 0}};
        // Side A runs from corner 0 to the opening; B, C and D close the run round to corner 0.
        DrawSide(corners[0], {openingEdge, 0, 0}, sample.counts[0], top, sample);
        DrawSide(corners[1], corners[2], sample.counts[1], top, sample);
        DrawSide(corners[2], corners[3], sample.counts[2], top, sample);
        DrawSide(corners[3], corners[0], sample.counts[3], top, sample);
        for (const host::Point3d& post :
             {corners[0], host::Point3d{openingEdge, 0, 0}, corners[1], corners[2], corners[3]})
            (void)Steel3D_MakeHandrailPost(post, 0, top, sample.h, kSteelTransparency);
    }
    if (!made) {
        host::DocumentManager::Get().CloseAll();
        std::fprintf(stderr, "make_stage_handrail_drawing: the deck could not be made\n");
        return 1;
    }
    auto written = host::dxf::Write((*doc)->GetDatabase(), argv[1]);
    host::DocumentManager::Get().CloseAll();
    if (!written) {
        std::fprintf(stderr, "%s\n", host::ToUtf8(written.error().message).c_str());
        return 1;
    }
    return 0;
}
