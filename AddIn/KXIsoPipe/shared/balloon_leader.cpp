#include "AddIn/KXIsoPipe/shared/balloon_leader.h"

#include "AddIn/KXIsoPipe/settings/iso_files.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/geom/matrix.h"

namespace kxisopipe {

namespace {

// Middle of the bottom line, on both sides.
constexpr int kBottomLineMiddle = 5;
constexpr int kByLayer = 256;

}  // namespace

double BalloonArrowSetting()
{
    const std::wstring file = IsoSettingsFile();
    return file.empty() ? 0.0 : host::WtoF(KxComn_GetEnv(file.c_str(), L"バルーン", L"矢印"));
}

std::unique_ptr<host::MLeader> MakeBalloonLeader(const host::Point3d& first,
                                                 const host::Point3d& second,
                                                 host::ObjectId balloonBlock)
{
    auto leader = std::make_unique<host::MLeader>();
    (void)leader->SetTextLeftAttachment(kBottomLineMiddle);
    (void)leader->SetTextRightAttachment(kBottomLineMiddle);
    // Built in the plane and then lifted, so that both ends stand at the first point's height.
    const host::Point3d from{first.x, first.y, 0.0};
    const host::Point3d to{second.x, second.y, 0.0};
    const host::Vector3d along = to - from;
    const auto index = leader->AddLeader(to, along.IsZeroLength() ? host::Vector3d::kXAxis : along);
    if (index)
        (void)leader->AddLeaderLine(*index, {from, to});
    (void)leader->TransformBy(host::Matrix3d::Translation({0.0, 0.0, first.z}));
    (void)leader->SetLinetype(L"ByLayer");
    (void)leader->SetLineWeight(host::LineWeight::ByLayer);
    (void)leader->SetColorIndex(kByLayer);
    (void)leader->SetArrowSize(BalloonArrowSetting() * KxComn_GetGlobalScale());
    (void)leader->SetDogleg(false);
    (void)leader->SetContentKind(host::MLeaderContent::Block);
    (void)leader->SetBlockContentId(balloonBlock);
    return leader;
}

}  // namespace kxisopipe
