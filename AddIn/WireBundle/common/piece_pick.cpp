/*
 * Runs the interactive pick of a wiring piece and holds two helpers, a layer lock test and a
 * perpendicular foot calculation. The pick loops until the user gives a usable piece or ends the
 * prompt, so the caller sees a piece only with status Normal. The lock test is part of that loop
 * in builds whose traits ask for it.
 */
#include "AddIn/WireBundle/common/piece_pick.h"

#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_texts.h"
#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/geom/lines.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <cmath>
#include <numbers>

namespace wirebundle {

namespace {

constexpr int kEmptyAnswerErrno = 52;

}  // namespace

bool CheckLayerLock(host::ObjectId piece)
{
    host::ObjectId layer{};
    if (auto entity = host::OpenForRead<host::Entity>(piece))
        layer = entity->LayerId();
    // The callback shows the message for the layer name it is handed. Only a result of 1 refuses
    // the piece; other results let the work go on.
    const int state = kxcomn::TestLayerUnlocked(layer, [](const std::wstring& name) {
        (void)host::ShowMessageBox(
            host::MainWindow(),
            host::Format(WireText(BuildKind::General, text::kLayerLocked), name), L"",
            host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    });
    return state == 1;
}

PiecePick PickWiringPiece(BuildKind build, const std::wstring& prompt)
{
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested({.prompt = prompt});
        // Enter and a click on nothing both arrive as Error; ERRNO tells them apart. Enter ends
        // the pick with None, a miss asks again.
        if (answer.status == host::Status::Error) {
            if (host::GetVarInt(L"ERRNO") == kEmptyAnswerErrno)
                return {.status = host::Status::None};
            continue;
        }
        if (answer.status != host::Status::Normal)
            return {.status = answer.status};
        const host::NestedPick& pick = answer.value;
        if (pick.containers.empty() || pick.entity.IsNull())
            continue;
        const host::ObjectId piece = pick.containers.back();
        if (!HasLinkRecord(piece))
            continue;
        // Tested after the link record, so a block that would be turned down anyway brings up no
        // lock message.
        if (BuildTraitsOf(build).checksLayerLocks && CheckLayerLock(piece))
            continue;
        return {.status = host::Status::Normal,
                .inner = pick.entity,
                .point = pick.point,
                .piece = piece};
    }
}

// Works in x and y only. With p1 (0,0), p2 (10,0) and p3 (4,3) the crossing is (4,0) and along is
// 0.4, giving 0. With p3 (12,3) along is 1.2, so the result is 1 and foot is p3.
int PerpendicularFootOnSegment(const host::Point3d& p1, const host::Point3d& p2,
                               const host::Point3d& p3, host::Point3d& foot)
{
    // A line from p3 a quarter turn off the segment's angle, 100 units long, extended without
    // end, crossed with the segment itself.
    const double angleRad = std::atan2(p2.y - p1.y, p2.x - p1.x) + std::numbers::pi / 2;
    const host::Point3d away{p3.x + 100 * std::cos(angleRad), p3.y + 100 * std::sin(angleRad),
                             p3.z};
    const auto onLine = host::IntersectLines2d(p3, away, p1, p2, true);
    if (onLine) {
        const double lengthSq = (p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y);
        const double along =
            ((onLine->x - p1.x) * (p2.x - p1.x) + (onLine->y - p1.y) * (p2.y - p1.y)) / lengthSq;
        // The tolerance is a fraction of the segment's length, so a foot on an end point is not
        // lost to rounding.
        constexpr double kTol = 1e-9;
        if (along >= -kTol && along <= 1 + kTol) {
            foot = *onLine;
            return 0;
        }
    }
    foot = p3;
    return 1;
}

}  // namespace wirebundle
