// Where a route part's annotation stands and its writing into the part's block.
#include "tarvo/annotation/anno_route_place.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/view.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <cmath>
#include <numbers>

namespace {

namespace annotation = tarvo::annotation;
using annotation::ScopedValue;

// Radians in one degree. Directions in this code are kept in degrees until a sine or cosine is
// needed.
constexpr double kDegree = std::numbers::pi / 180.0;

// True for the parts whose text sits centred on the axis instead of beside it. The position, the
// vertical alignment and the justification passed on creation all ask this one test; if they
// disagreed, the text would stand off its point by part of its height.
bool RectangularRtm(int rtm, int shape)
{
    return rtm != 0 && shape == 1;
}

// The point at a distance from another in a direction given in degrees; z is carried over
// unchanged.
host::Point3d Polar(const host::Point3d& from, double degrees, double distance)
{
    // Rounding to whole degrees keeps an almost level axis from shifting the text sideways. Adding
    // 720 makes negative directions positive before the remainder is taken: -80 becomes 640 and
    // then 280.
    const double whole = std::fmod(std::round(degrees) + 720.0, 360.0) * kDegree;
    return {from.x + distance * std::cos(whole), from.y + distance * std::sin(whole), from.z};
}

// The side test: the ends swapped when the axis reads right to left; 1 right of it.
int SideOf(host::Point3d first, host::Point3d second, const host::Point3d& point)
{
    // The remainder comes after the rounding, so 359.7 rounds to 360 and counts as 0.
    const int angle = static_cast<int>(std::lround(RootComn_Get2PointAngle(first, second))) % 360;
    // These bounds must match the half turn in CalcAnnoPosition, which turns rounded directions
    // above 90 and up to 270. An axis at 180 is swapped and read as 0, while one at exactly 90
    // stays as it is. With different bounds the text would jump to the side away from the cursor.
    if (angle >= 91 && angle <= 270)
        std::swap(first, second);
    // Every result other than 1 becomes 0, the side CalcAnnoPosition uses by default.
    return RuleComn_isSide(second, first, point) == 1 ? 1 : 0;
}

// Turns a drawing point into the block's own coordinates: with the insertion at x 1000 and scale
// 2, a point at x 1100 becomes 50. z passes through as given.
host::Point3d IntoBlock(const host::Point3d& p, const host::Point3d& insertion, double scale)
{
    // A scale of 0 counts as 1, which keeps the division defined when no scale has been set.
    const double s = scale != 0.0 ? scale : 1.0;
    return {(p.x - insertion.x) / s, (p.y - insertion.y) / s, p.z};
}

// The block reference turns its contents, so its rotation is taken off here for the text to end up
// in the readable direction once drawn.
double TextRotationIn(const host::Point3d& first, const host::Point3d& second,
                      double blockRotation)
{
    // A readable direction of 0 in a block turned by a quarter gives minus a quarter turn, which
    // the next step brings to three quarters.
    double rotation = AnnoPlace_ReadableDirection(first, second) - blockRotation;
    if (rotation < 0)
        rotation += 2 * std::numbers::pi;
    return rotation;
}

// Centres the text on a point. The insertion and alignment points get the same value, so the
// result does not depend on which of them the justification uses.
void SetTextLook(host::Text& text, bool middle, const host::Point3d& at)
{
    (void)text.SetHorizontalMode(host::TextHorzMode::Center);
    (void)text.SetVerticalMode(middle ? host::TextVertMode::Middle : host::TextVertMode::Base);
    (void)text.SetPosition(at);
    (void)text.SetAlignmentPoint(at);
}

// The paper height and width factor of target index's text, as drawn (× scale × block scale).
void DrawnTextSize(const annotation::AnnoModifyContext& context, std::size_t index,
                   double& height, double& widthFactor)
{
    // With an empty target list, index 0 falls back to the picked part and its kind.
    // PlaceAnnotation relies on this when it writes a text without replacing one.
    const int kind = index < context.kinds.size() ? context.kinds[index] : context.routeKind;
    const host::ObjectId part = index < context.targets.size() ? context.targets[index]
                                                               : context.partId;
    // Starting values for the case where GetAnnoTextSize returns without filling them in.
    height = 0.0;
    widthFactor = 1.0;
    (void)GetAnnoTextSize(context, kind, height, widthFactor, part, nullptr);
    // A paper height of 3 at global scale 50 and block scale 1 is drawn 150 high.
    height *= KxComn_GetGlobalScale() * context.blockScale;
}

}  // namespace

// The axis ends are handed back as well, so a caller that goes on to CalcAnnoPosition need not
// read them again. On false, none of the outputs is written.
bool FootOnAxis(host::ObjectId part, const host::Point3d& point, host::Point3d& foot,
                host::Point3d* first, host::Point3d* second)
{
    host::Point3d a, b;
    if (GetPartEndPoints(part, a, b) != 0)
        return false;
    // When no perpendicular foot is given, the nearer axis end stands in; at equal distance it is
    // the first end.
    if (PerpendicularFoot(a, b, point, foot) != 0)
        foot = point.DistanceTo(a) <= point.DistanceTo(b) ? a : b;
    if (first != nullptr)
        *first = a;
    if (second != nullptr)
        *second = b;
    return true;
}

// Works out the axis' readable direction, then the distance from the axis, and steps that far from
// the foot at a right angle. It reads otherSide but does not set it, so callers must choose the
// side first.
int CalcAnnoPosition(const annotation::AnnoModifyContext& context, std::size_t index,
                     host::Point3d& position, const host::Point3d& foot,
                     const host::Point3d& first, const host::Point3d& second)
{
    // An empty target list is still valid for index 0 as long as a part has been picked.
    if (index >= context.targets.size() && !(index == 0 && !context.partId.IsNull()))
        return 0;
    // Index 0 stands for the picked part even when the list is filled; later indexes read the
    // list.
    const host::ObjectId part = index == 0 ? context.partId : context.targets[index];
    // The per-target lists may be shorter than the index, in which case the picked part's own
    // value, or 0 for the flexible flag, is used.
    const auto entry = [&](const std::vector<int>& list, int fallback) {
        return index < list.size() ? list[index] : fallback;
    };
    const int kind = entry(context.kinds, context.routeKind);
    const int rtm = entry(context.rtmFlags, context.isRtm ? 1 : 0);
    const int shape = entry(context.shapes, context.shape);
    const int flexible = entry(context.flexFlags, 0);
    // The text goes right on the axis, so neither gap nor side matters, and 0 is returned even
    // when otherSide is set.
    if (RectangularRtm(rtm, shape)) {
        position = foot;
        return 0;
    }
    // Directions above 90 and up to 270 are turned by half a circle so that the text never reads
    // upside down: 180 becomes 0 and 270 becomes 90. A quarter turn added to the result then
    // points to the upper side of a level route.
    double direction = std::round(RootComn_Get2PointAngle(first, second));
    if (direction > 90 && direction <= 270)
        direction -= 180;
    const double scale = KxComn_GetGlobalScale();
    double height = 0.0, widthFactor = 1.0, gap = 0.0;
    // The gap is a paper distance, hence the global scale in the offset. Kinds other than 1 and 2
    // start from the settings of kind 4.
    KindTextSettings(kind == 1 ? 1 : kind == 2 ? 2 : 4, height, widthFactor, gap);
    double offset = gap * scale;
    if (kind != 1 && kind != 2 && rtm == 0) {
        // Not RTM: pipe gap for pipes, duct gap for every other kind.
        KindTextSettings(2, height, widthFactor, gap);
        offset = gap * scale;
    }
    // RTM parts are drawn with their real width, so the text has to clear half of it plus the gap.
    // A width of 200 with a gap of 2 at scale 50 gives 100 + 100 = 200.
    if (rtm != 0) {
        if (kind == 1) {
            double radius = 0.0;
            // The material table's radius comes first, and a flexible pipe without a table row
            // uses half of S120. Any other pipe gets an offset of 0, without the gap.
            if (PipeOuterRadius(part, radius))
                offset = radius + gap * scale;
            else if (flexible != 0)
                offset = host::WtoF(CAttributeData().GetValueAttID(part, L"S120")) / 2 + gap * scale;
            else
                offset = 0.0;
        } else if (kind == 2) {
            offset = host::WtoF(CAttributeData().GetValueAttID(part, L"S120")) / 2 + gap * scale;
        } else {
            // The value is read as a whole number, and dividing by 2.0 keeps the half: 125 gives
            // 62.5.
            offset = host::WtoI(CAttributeData().GetValueAttID(part, L"S121")) / 2.0 + gap * scale;
        }
    }
    // The text stands on its base line, so on the far side it grows back towards the route. Its
    // height is added to keep the same gap: with a gap of 100 and a height of 150, the base line
    // lies 250 from the axis.
    if (context.otherSide != 0) {
        if (context.targets.size() <= 1) {
            offset += context.textHeight;
        } else {
            // With several targets each text can have its own height, so it is fetched per part.
            // This is a paper height and is scaled here, whereas textHeight above is added as it
            // stands.
            double paper = 0.0;
            (void)GetAnnoTextSize(context, kind, paper, widthFactor, part, nullptr);
            offset += paper * scale;
        }
        position = Polar(foot, direction + 270, offset);
        return 1;
    }
    // The default side, a quarter turn anticlockwise from the reading direction.
    position = Polar(foot, direction + 90, offset);
    return 0;
}

// Also records the chosen side in the context, where a later CalcAnnoPosition call finds it.
int AlongRoutePosition(annotation::AnnoModifyContext& context, host::Point3d& position,
                       const host::Point3d& point, bool centre)
{
    host::Point3d first, second, foot;
    if (GetPartEndPoints(context.partId, first, second) != 0) {
        // Without an axis the given point itself is handed back, so the caller still has a usable
        // position beside the -1.
        position = point;
        return -1;
    }
    // A centred text takes the default side whatever the point is; the middle is put at height 0.
    if (centre) {
        context.otherSide = 0;
        KxceComn_MidPoint(foot, first, second);
        foot.z = 0;
    } else {
        (void)FootOnAxis(context.partId, point, foot);
        // Must be set before CalcAnnoPosition, which would otherwise use the side left from an
        // earlier call.
        context.otherSide = SideOf(first, second, point);
    }
    (void)CalcAnnoPosition(context, 0, position, foot, first, second);
    return 0;
}

// Two points play separate parts: the other annotation fixes the place along the axis, and the
// cursor just picks the side. Moving the cursor along the route therefore does not break the
// alignment.
int AlignToAnnotation(annotation::AnnoModifyContext& context, host::Point3d& position,
                      const host::Point3d& other, const host::Point3d& cursor)
{
    host::Point3d first, second, foot;
    if (GetPartEndPoints(context.partId, first, second) != 0) {
        position = other;
        return -1;
    }
    (void)FootOnAxis(context.partId, other, foot);
    context.otherSide = SideOf(first, second, cursor);
    (void)CalcAnnoPosition(context, 0, position, foot, first, second);
    return 0;
}

// Both switches are held by scoped objects, so they must stay named locals that live until the
// rebuild has returned.
void RebuildAfterAnnotationMove(host::ObjectId part)
{
    const ScopedValue<int> hatch(tarvo::routeedit::HatchClipOff, 1);
    const ScopedValue<int> moving(annotation::AnnotationMoveSwitch(), 1);
    tarvo::routeedit::RouteRunData run;
    // The run has to be collected first, as the rebuild works from it and takes the collecting
    // result as its last argument.
    const int collected = tarvo::rebuild::CollectRouteRun(part, run, nullptr);
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    (void)tarvo::rebuild::RebuildRoutePart(part, run, 0, kind, false, collected);
    (void)RuleComn_blockRefresh(part);
}

// Finds the position, makes the string, erases the old texts if asked, adds the new one and
// rebuilds the part. The string and axis checks come before the erasing, so a part that cannot
// have this text keeps what it shows. A return of 0 also covers cases where nothing was written;
// newText is set only once a text has been added.
int PlaceAnnotation(annotation::AnnoModifyContext& context, bool replace, host::ObjectId* newText)
{
    host::Point3d first, second, position;
    const bool hasAxis = GetPartEndPoints(context.partId, first, second) == 0;
    if (context.placeAtCentre) {
        (void)AlongRoutePosition(context, position, context.pickPoint, true);
    } else if (hasAxis) {
        // The default side is forced here, so a side left over from dragging has no effect. A pick
        // beyond the axis ends falls back to the middle, not to the nearer end as in FootOnAxis.
        context.otherSide = 0;
        host::Point3d foot;
        if (PerpendicularFoot(first, second, context.pickPoint, foot) != 0)
            KxceComn_MidPoint(foot, first, second);
        (void)CalcAnnoPosition(context, 0, position, foot, first, second);
    }
    int kind = -1;
    if (RootComn_GetBlockRootKind(context.partId, kind) != 0)
        return 1;
    // A part of kind 2 without the $P0K mark needs S016 or, when that is empty, S041. With both
    // empty it is left alone and 0 is returned.
    if (kind == 2 && CAttributeData().GetValueAttID(context.partId, L"$P0K") != L"1") {
        std::wstring shape = CAttributeData().GetValueAttID(context.partId, L"S016");
        if (shape.empty())
            shape = CAttributeData().GetValueAttID(context.partId, L"S041");
        if (shape.empty())
            return 0;
    }
    std::wstring text;
    // The mode is tested first, so PartAnnoText is asked just for modes 1 to 3.
    if (context.mode < 1 || context.mode > 3 ||
        !PartAnnoText(context, context.partId, context.mode, text))
        return 0;
    if (!hasAxis)
        return 255;
    if (replace) {
        // EraseAnnotation finds its part through the target list, so the picked part has to be in
        // it before index 0 is used.
        if (context.targets.empty())
            (void)context.AddTarget(context.partId);
        if (EraseAnnotation(context, 0, 0, 0) != 0)
            return 255;
    }
    host::ObjectId made;
    {
        // This scope ends the access to the reference and the block before the rebuild below works
        // on the same part.
        auto reference = host::OpenForRead<host::BlockReference>(context.partId);
        if (!reference)
            return 255;
        // The position was worked out in the drawing, but the text is stored inside the block.
        const host::Point3d inside =
            IntoBlock(position, reference->Position(), context.blockScale);
        double height = 0.0, widthFactor = 1.0;
        DrawnTextSize(context, 0, height, widthFactor);
        const bool middle = RectangularRtm(context.isRtm ? 1 : 0, context.shape);
        std::unique_ptr<host::Entity> entity;
        CreateTextEntity(entity, inside, text, TextRotationIn(first, second, context.blockRotation),
                         middle ? 5 : 8, height, widthFactor, true);
        if (!entity)
            return 255;
        (void)entity->SetLinetype(L"CONTINUOUS");
        (void)entity->SetColorIndex(256);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        (void)entity->SetLayer(AnnoLayerOfMode(context.mode));
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        // The reference was needed for its insertion point and block id alone and is released
        // before the block is changed.
        reference.Close();
        if (!block)
            return 255;
        auto appended = block->AppendEntity(std::move(entity));
        if (!appended)
            return 255;
        made = *appended;
    }
    if (newText != nullptr)
        *newText = made;
    // Runs once the new text is in the block and closed, so the rebuild meets the part in its
    // final state.
    RebuildAfterAnnotationMove(context.partId);
    host::UpdateDisplay();
    return 0;
}

// Changes just the entity whose id is textId, with a string rebuilt from the context's values.
// Other texts on the same layer stay put, unlike in UpdateTargetText.
int MoveAnnoText(annotation::AnnoModifyContext& context, const host::Point3d& position)
{
    std::wstring string;
    (void)BuildAnnoText(context, string);
    auto reference = host::OpenForRead<host::BlockReference>(context.partId);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return -1;
    bool found = false;
    for (const host::ObjectId id : block->EntityIds()) {
        if (id != context.textId)
            continue;
        // If the text cannot be opened the search ends with found still false, and the caller gets
        // 1 as if it were not there.
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            break;
        (void)text->SetTextString(string);
        SetTextLook(*text, RectangularRtm(context.isRtm ? 1 : 0, context.shape),
                    IntoBlock(position, reference->Position(), context.blockScale));
        found = true;
        break;
    }
    if (!found)
        return 1;
    (void)RuleComn_blockRefresh(context.partId);
    host::UpdateDisplay();
    return 0;
}

// Writes what BuildMultiPreview left in positions and texts, so that function has to have run for
// the same targets. Every text on the mode's layer gets the same place and string.
int UpdateTargetText(annotation::AnnoModifyContext& context, std::size_t index)
{
    // This covers the target list alone. The flags, shapes, kinds, positions and texts are read at
    // the same index without a further check, so they must be as long as the target list.
    if (index >= context.targets.size())
        return -1;
    const host::ObjectId part = context.targets[index];
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return -1;
    const std::wstring layer = AnnoLayerOfMode(context.mode);
    const bool middle = RectangularRtm(context.rtmFlags[index], context.shapes[index]);
    bool found = false;
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        // Entities that are not texts give no pointer and are skipped; layer names are compared
        // without regard to case.
        if (!text || host::ToUpperWide(text->Layer()) != host::ToUpperWide(layer))
            continue;
        double height = 0.0, widthFactor = 1.0;
        (void)GetAnnoTextSize(context, context.kinds[index], height, widthFactor, part,
                              text.get());
        SetTextLook(*text, middle,
                    IntoBlock(context.positions[index], reference->Position(), context.blockScale));
        (void)text->SetTextString(context.texts[index]);
        (void)text->SetHeight(height * KxComn_GetGlobalScale() * context.blockScale);
        (void)text->SetWidthFactor(widthFactor);
        found = true;
    }
    if (!found)
        return 1;
    (void)RuleComn_blockRefresh(part);
    host::UpdateDisplay();
    return 0;
}

int RefreshPreviewText(const annotation::AnnoModifyContext& context, host::BlockReference& preview)
{
    auto block = host::OpenForRead<host::BlockRecord>(preview.ReferencedBlockId());
    if (!block)
        return 1;
    // Only the first text that opens is rewritten. If the string cannot be built, the preview
    // keeps the one it shows.
    for (const host::ObjectId id : block->EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            continue;
        std::wstring string;
        if (BuildAnnoText(context, string) != 0)
            return 1;
        (void)text->SetTextString(string);
        return 0;
    }
    return 1;
}

// Refills the preview for a new cursor position and records each target's string and drawing
// position, which UpdateTargetText later writes into the parts.
bool BuildMultiPreview(annotation::AnnoModifyContext& context, host::BlockReference& preview,
                       const host::Point3d& cursor)
{
    auto block = host::OpenForWrite<host::BlockRecord>(preview.ReferencedBlockId());
    if (!block)
        return true;
    // The texts of the previous cursor position go first; otherwise each call would leave another
    // set behind.
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->Erase();
    const double scale = context.blockScale != 0.0 ? context.blockScale : 1.0;
    for (std::size_t i = 0; i < context.targets.size(); ++i) {
        const host::ObjectId part = context.targets[i];
        std::wstring text;
        // With elevation words on, pipes that are not flexible get a newly built elevation text;
        // other targets repeat the string already in their block.
        if (context.elevWords && context.mode == 2 && context.kinds[i] == 1 &&
            context.flexFlags[i] == 0) {
            text = BuildPipeElevationText(context, part);
        } else {
            double widthFactor = 1.0, height = 0.0;
            (void)FindAnnoText(part, context.mode, text, widthFactor, height);
        }
        // Leading spaces, tabs and full-width spaces are cut, as they would push a centred text
        // off its middle. "  100A" becomes "100A", and a string of blanks alone becomes empty.
        const std::size_t blank = text.find_first_not_of(L" \t\u3000");
        context.texts[i] = blank == std::wstring::npos ? std::wstring{} : text.substr(blank);
        host::Point3d first, second, foot, position;
        // A target without an axis gets no preview text, and its stored position stays as it was.
        if (!FootOnAxis(part, cursor, foot, &first, &second))
            continue;
        (void)CalcAnnoPosition(context, i, position, foot, first, second);
        // Kept in drawing coordinates; the division below is for the preview block alone.
        context.positions[i] = position;
        const host::Point3d at((position.x - preview.Position().x) / scale,
                               (position.y - preview.Position().y) / scale, position.z);
        double height = 0.0, widthFactor = 1.0;
        DrawnTextSize(context, i, height, widthFactor);
        std::unique_ptr<host::Entity> entity;
        CreateTextEntity(entity, at, context.texts[i], AnnoPlace_ReadableDirection(first, second),
                         RectangularRtm(context.rtmFlags[i], context.shapes[i]) ? 5 : 8, height,
                         widthFactor, true);
        if (!entity)
            return true;
        (void)entity->SetLinetype(context.textLinetype.empty() ? L"BYLAYER" : context.textLinetype);
        (void)entity->SetColorIndex(256);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        if (!block->AppendEntity(std::move(entity)))
            return true;
    }
    return false;
}
