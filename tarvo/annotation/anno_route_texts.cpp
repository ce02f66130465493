// Annotation texts inside route blocks: finding, sizing, erasing, leader texts and leader fit.
#include "tarvo/annotation/anno_route_texts.h"

#include "hostutil/annotation.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/rebuild/rebuild_routines.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/view.h"
#include "tarvo/common/rebuild/rebuild_switches.h"

#include <cmath>
#include <memory>

namespace {

namespace annotation = tarvo::annotation;
using annotation::ScopedValue;

// Both names are put in upper case first, so names that differ only in case count as the same
// layer.
bool SameLayer(std::wstring_view a, std::wstring_view b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

// Checks the four configured annotation layers, then one fixed name that does not follow the
// settings.
bool OnAnyAnnotationLayer(std::wstring_view layer)
{
    for (const std::wstring* name :
         {&KXANNOSIZE_LAYER, &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER, &KXANNO_LAYER})
        if (SameLayer(layer, *name))
            return true;
    return SameLayer(layer, L"_KX_経路注記");
}

// One text, or any other entity, on an annotation layer is enough for true. Empty entries in the
// snapshot are passed over.
bool RunShowsAnnotation(const tarvo::routeedit::RouteRunData& run)
{
    for (const auto& copy : run.snapshot.copies)
        if (copy != nullptr && OnAnyAnnotationLayer(copy->Layer()))
            return true;
    return false;
}

// Rebuilds the part along its run with its block kept and the duct hatch unclipped; the
// switches and the automatic-note flags come back on every way out.
void RebuildKeepingBlock(host::ObjectId part)
{
    const ScopedValue<int> keep(annotation::KeepBlockSwitch(), 1);
    const ScopedValue<int> hatch(tarvo::routeedit::HatchClipOff, 1);
    tarvo::routeedit::RouteRunData run;
    // Has to come before the test for shown annotations, which reads the snapshot collected here.
    const int collected = tarvo::rebuild::CollectRouteRun(part, run, nullptr);
    AutoAnnoSettings& notes = AutoAnno_Settings();
    // A run that shows no annotation is rebuilt with the automatic notes off, so that the rebuild
    // does not add notes to it.
    const bool quiet = !RunShowsAnnotation(run);
    // When the run does show annotations, the flag is given its own value and nothing changes.
    // Each result must be kept in a named variable: an unnamed one would restore the flag at once,
    // before the rebuild.
    const auto off = [quiet](bool& flag) { return ScopedValue<bool>(flag, quiet ? false : flag); };
    const auto pipeSize = off(notes.pipe.sizeEntry);
    const auto pipeHeight = off(notes.pipe.heightEntry);
    const auto pipeCop = off(notes.pipe.cop);
    const auto ductSize = off(notes.duct.SizeNoteOn);
    const auto ductHeight = off(notes.duct.HeightNoteOn);
    const auto ductUse = off(notes.duct.UseNoteOn);
    const auto rackSize = off(notes.rack.sizeEntry);
    const auto rackHeight = off(notes.rack.heightEntry);
    (void)tarvo::rebuild::RebuildRoutePart(part, run, 0, tarvo::RouteKindOf(part), false, collected);
    (void)RuleComn_blockRefresh(part);
    host::UpdateDisplay();
}

}  // namespace

// Modes other than 1 to 3 give an empty name. Callers depend on that: FindAnnoTextId then finds
// nothing, and EraseAnnotation chooses by its other arguments.
std::wstring AnnoLayerOfMode(int mode)
{
    switch (mode) {
        case 1: return KXANNOSIZE_LAYER;
        case 2: return KXANNOFL_LAYER;
        case 3: return KXANNOVARIOUS_LAYER;
        default: return {};
    }
}

// Returns the first match in the block's order; further texts on the same layer are not reported.
// A null id stands for no mode layer, no readable block and no match alike.
host::ObjectId FindAnnoTextId(host::ObjectId part, int mode)
{
    const std::wstring layer = AnnoLayerOfMode(mode);
    if (layer.empty())
        return {};
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return {};
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && SameLayer(text->Layer(), layer))
            return id;
    return {};
}

// Fills in paper sizes, so callers multiply the height and the gap by the global scale. Kinds
// other than 1 and 2 share the rack settings.
void KindTextSettings(int kind, double& height, double& widthFactor, double& gap)
{
    const AutoAnnoSettings& notes = AutoAnno_Settings();
    if (kind == 1) {
        height = KxceComn_GetScaleSize(1);
        widthFactor = notes.pipe.widthFactor;
        gap = notes.pipe.routeDistance;
    } else if (kind == 2) {
        height = KxceComn_GetScaleSize(2);
        widthFactor = notes.duct.NoteWidthFactor;
        gap = notes.duct.NoteSpacing;
    } else {
        height = KxceComn_GetScaleSize(4);
        widthFactor = notes.rack.widthFactor;
        gap = notes.rack.routeDistance;
    }
}

// Tries three sources in turn: an existing text's own size when multiSelect is 2, the settings of
// the route kind, and the current text style. The height is always a paper height; the caller
// scales it.
int GetAnnoTextSize(const annotation::AnnoModifyContext& context, int routeKind, double& height,
                    double& widthFactor, host::ObjectId part, const host::Text* text)
{
    if (context.multiSelect == 2) {
        const double scale = KxComn_GetGlobalScale();
        const auto from = [&](const host::Text& own) {
            // The drawn height is divided by the scale because callers multiply by it again: 150
            // at scale 50 gives 3. A scale of 0 or less leaves the height undivided.
            height = scale > 0 ? own.Height() / scale : own.Height();
            widthFactor = own.WidthFactor();
            return 0;
        };
        // The text argument counts only when no part is given; with a part, the size comes from
        // the part's own annotation.
        if (part.IsNull() && text != nullptr)
            return from(*text);
        if (!part.IsNull()) {
            // The id may be that of a text itself instead of a route part. When neither this nor
            // the part's annotation opens, the settings below decide.
            if (auto itself = host::OpenForRead<host::Text>(part))
                return from(*itself);
            if (auto own = host::OpenForRead<host::Text>(FindAnnoTextId(part, context.mode)))
                return from(*own);
        }
    }
    // Height and width factor are left untouched here, so callers set their own starting values.
    if (routeKind == -1)
        return 1;
    if (routeKind == 1 || routeKind == 2 || routeKind == 4) {
        double gap = 0;
        KindTextSettings(routeKind, height, widthFactor, gap);
        return 0;
    }
    // Reached by kinds such as 3, which have no settings of their own.
    return ApiComn_GetTextStyle(&height, &widthFactor) == 0 ? 0 : 1;
}

// Erases the texts, rebuilds the part unless which is 2, and then, on request, takes the leader's
// text into the block. The context's mode decides what is erased, so it must be set before the
// call.
int EraseAnnotation(annotation::AnnoModifyContext& context, std::size_t index, int which,
                    int leaderText)
{
    if (index >= context.targets.size())
        return -1;
    const host::ObjectId part = context.targets[index];
    const std::wstring layer = AnnoLayerOfMode(context.mode);
    {
        // The scope releases the reference and the block before the refresh and the rebuild use
        // the part.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        if (!block)
            return -1;
        for (const host::ObjectId id : block->EntityIds()) {
            auto text = host::OpenForWrite<host::Text>(id);
            if (!text)
                continue;
            // With a layer for the mode, every text on it goes and which has no say. Without one,
            // which 0 erases all texts in the block, and other values erase just the one being
            // edited.
            const bool erase = !layer.empty() ? SameLayer(text->Layer(), layer)
                                              : which == 0 || id == context.textId;
            if (erase)
                (void)text->Erase();
        }
    }
    (void)RuleComn_blockRefresh(part);
    if (which != 2)
        RebuildKeepingBlock(part);
    // Comes after the rebuild, so the rebuild works on the block before the leader's text is
    // added. It needs the option, a stored leader text for this index and leaderText 1.
    if (tarvo::BeginsWith(tarvo::ReadOption(L"QMTOOL"), L"ON") &&
        index < context.leaderTextIds.size() && leaderText == 1)
        (void)MoveLeaderTextIntoPart(context, index);
    (void)RuleComn_blockRefresh(part);
    host::UpdateDisplay();
    host::Regen();
    return 0;
}

// Puts a copy of the drawing's text into the part's block and erases the original.
int MoveLeaderTextIntoPart(annotation::AnnoModifyContext& context, std::size_t index)
{
    if (index >= context.leaderTextIds.size() || index >= context.targets.size())
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(context.targets[index]);
    if (!reference)
        return -1;
    const host::Point3d origin = reference->Position();
    const host::ObjectId blockId = reference->ReferencedBlockId();
    // The insertion point and block id are copied out first, as the reference cannot be read after
    // this.
    reference.Close();
    auto text = host::OpenForWrite<host::Text>(context.leaderTextIds[index]);
    if (!text)
        return -1;
    // A left-aligned text is placed by its position, the other alignments by their alignment
    // point. Reading the wrong one would move the text as it changes over.
    const host::Point3d at = text->HorizontalMode() == host::TextHorzMode::Left
                                 ? text->Position()
                                 : text->AlignmentPoint();
    const host::Point3d inside(at.x - origin.x, at.y - origin.y, at.z - origin.z);
    // The clone comes back as a general entity. The cast holds because the source was opened as a
    // text, and ownership passes straight to the new pointer.
    auto copy = std::unique_ptr<host::Text>(static_cast<host::Text*>(text->Clone().release()));
    (void)copy->SetVerticalMode(host::TextVertMode::Base);
    (void)copy->SetPosition(inside);
    (void)copy->SetAlignmentPoint(inside);
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    // The original is erased only after the copy is in the block, so a failure here leaves the
    // drawing's text in place.
    if (!block || !block->AppendEntity(std::move(copy)))
        return -1;
    (void)text->Erase();
    return 0;
}

// Gives the leader's last leg the length from a to b and keeps its direction. The two points serve
// just as a measure; the leader is not moved to them.
int FitLeaderToFields(host::ObjectId leaderId, const host::Point3d& a, const host::Point3d& b,
                      int how)
{
    auto leader = host::OpenForWrite<host::Leader>(leaderId);
    if (!leader)
        return -1;
    const int count = leader->NumVertices();
    // A single vertex has no leg to give a direction, so the leader is left alone and this counts
    // as success.
    if (count < 2)
        return 0;
    const host::Point3d last = leader->Vertices()[static_cast<std::size_t>(count - 1)];
    const host::Point3d bend = leader->Vertices()[static_cast<std::size_t>(count - 2)];
    const double length = a.DistanceTo(b);
    const double angle = std::atan2(last.y - bend.y, last.x - bend.x);
    // With the bend at x 0, the end at x 10 and a length of 30, the end moves to x 30. When how is
    // 2 the length is added beyond the old end instead, giving x 40.
    const host::Point3d& from = how == 2 ? last : bend;
    (void)leader->SetVertexAt(count - 1, host::Point3d(from.x + length * std::cos(angle),
                                                       from.y + length * std::sin(angle), last.z));
    return 0;
}
