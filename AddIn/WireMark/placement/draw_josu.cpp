// The placement context's window, its preview block and the drag it runs.
#include "AddIn/WireMark/placement/draw_josu.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/placement/mark_helpers.h"
#include "AddIn/WireMark/placement/symbol_block.h"
#include "hostutil/annotation.h"
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace wiremark {

namespace {

constexpr wchar_t kPreviewPrefix[] = L"AAAA";
constexpr int kCounterWidth = 4;
// What Place and PlaceLegendPreview return for any negative status of the drag.
constexpr int kDragCancelled = -4;

void ByLayer(host::Entity& entity)
{
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetColorIndex(kByLayerColour);
}

// The preview block "AAAA-n" and a reference to it at the origin, not added to the drawing.
std::unique_ptr<host::BlockReference> MakePreviewBlock()
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(kPreviewPrefix, kCounterWidth);
    if (!name)
        return nullptr;
    // The record goes into the drawing still empty, because the reference is made from the block's
    // name. FillPreview adds the contents later through the reference's BlockRecordId.
    if (hostutil::AddBlockRecord(std::make_unique<host::BlockRecord>(*name)) !=
        hostutil::BlockAdding::Added)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, host::Point3d(0, 0, 0), 0.0,
                             host::Scale3d(1, 1, 1)) != hostutil::InsertMaking::Made)
        return nullptr;
    return reference;
}

}  // namespace

// The template of a window that exists to receive the drag's messages: its style asks for a
// disabled popup and does not ask for visibility.
host::DialogTemplate DrawJosuTemplate()
{
    host::DialogTemplate t{.id = 209,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = host::style::kPopup | host::style::kDisabled,
                           .rectDlu = {0, 0, 186, 40}};
    t.items.push_back(
        {-1, L"Static", L"このﾀﾞｲｱﾛｸﾞはﾄﾞﾗｯｷﾞﾝｸﾞ用の隠しﾀﾞｲｱﾛｸﾞです。", {7, 7, 180, 30}});
    return t;
}

}  // namespace wiremark

CDrawJosu::CDrawJosu(int placementMode, host::Window* ownerWindow)
    : host::Dialog(wiremark::DrawJosuTemplate(), ownerWindow),
      mode(placementMode),
      owner(ownerWindow)
{
    runPieces.reserve(8);
}

CDrawJosu::~CDrawJosu()
{
    // The window has to go before the object that handles its messages.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool CDrawJosu::Create()
{
    return CreateModeless(owner);
}

// Builds the preview block, hides the run's marks as the kind of placement requires, then either
// places at fixedPoint (interactive 0) or runs a drag whose messages come back through OnMessage.
// The result is 0 when there is nothing to preview, a step fails or the fixed placement is done;
// otherwise it is the drag's status, with negative ones turned into kDragCancelled.
int CDrawJosu::Place()
{
    m_previewRunKept = false;
    // A mark without a symbol or a size text without text has nothing to draw, so just the run's
    // attributes are updated.
    if ((mode == wiremark::kMarkMode && symbolPath.empty()) ||
        (mode == wiremark::kSizeTextMode && sizeText.empty())) {
        (void)UpdateRunAttributes();
        return 0;
    }
    std::unique_ptr<host::BlockReference> preview = wiremark::MakePreviewBlock();
    if (!preview)
        return 0;
    if (!FillPreview(preview->BlockRecordId()))
        return 0;
    // The legend branches off here, before the run's marks are hidden, since its own cancel
    // handling does not show them again.
    if (mode == wiremark::kLegendMode)
        return PlaceLegendPreview(std::move(preview));

    // The run's marks: a move hides only the moved mark, another marking hides them all and the
    // new mark is the run's first.
    if (placeKind == wiremark::kMovePlacement) {
        ShowRunMarks(true, true);
        replaceMarks = false;
    } else if (IsSameMarking()) {
        // The same marking hides nothing: the run's existing marks stay in view during the drag.
        replaceMarks = false;
    } else {
        ShowRunMarks(true, false);
        replaceMarks = true;
        markIndex = 1;
    }

    // Without a drag, this does what DRAGMSG_ACCEPT does: a final fit, here at the fixed point,
    // then removal of the imported symbol block if nothing refers to it. The preview holds copies
    // of the symbol's entities, so it does not need that block.
    if (interactive == 0) {
        (void)FitToRoute(preview.get(), fixedPoint, true);
        (void)hostutil::EraseBlockIfUnused(symbolBlockName);
        return 0;
    }
    CDrag drag(0);
    // This back pointer is how OnDragMessage reaches the drag to switch the preview on and off.
    // The release in the next statement gives up this function's ownership of the preview.
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::wstring prompt = wiremark::LoadText(wiremark::res::kDragPrompt);
    const int status = drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    return status < 0 ? wiremark::kDragCancelled : status;
}

int CDrawJosu::PlaceLegendPreview(std::unique_ptr<host::BlockReference> preview)
{
    // A legend picked in an earlier placement must not lend its position to this one.
    m_pickedLegend = {};
    if (interactive == 0) {
        (void)PlaceLegend(preview.get(), {}, fixedPoint, true);
        return 0;
    }
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    // The drag for marks and size texts has no such call; the candidates are judged under
    // DRAGMSG_LOCATE in OnLegendDragMessage.
    drag.SetLocate(1, 1, nullptr, nullptr);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::wstring prompt = wiremark::LoadText(wiremark::res::kDragPrompt);
    const int status = drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    return status < 0 ? wiremark::kDragCancelled : status;
}

// Fills the empty preview block according to the mode. A false result makes Place give up before
// any mark of the run is hidden.
bool CDrawJosu::FillPreview(host::ObjectId previewBlock)
{
    auto block = host::OpenForWrite<host::BlockRecord>(previewBlock);
    if (!block)
        return false;
    if (mode == wiremark::kLegendMode) {
        host::Database* drawing = host::WorkingDatabase();
        host::ObjectId layer;
        // The layer is brought into the drawing before BuildLegend runs.
        if (drawing != nullptr)
            (void)hostutil::FindOrCopyLayer(*drawing,
                                            wiremark::LoadText(wiremark::res::kLegendLayer), layer);
        (void)BuildLegend(*block);
        return true;
    }
    if (mode == wiremark::kSizeTextMode) {
        // The text style supplies the width factor, while the height comes from the fields: a
        // globalScale of 50 and a textHeight of 2.5 give 125.
        double styleHeight = 0.0, widthFactor = 1.0;
        (void)ApiComn_GetTextStyle(&styleHeight, &widthFactor);
        auto text = std::make_unique<host::Text>(host::Point3d(0, 0, 0), sizeText,
                                                 globalScale * textHeight);
        (void)text->SetWidthFactor(widthFactor);
        (void)text->SetHorizontalMode(host::TextHorzMode::Center);
        (void)text->SetVerticalMode(host::TextVertMode::Base);
        (void)text->SetAlignmentPoint(host::Point3d(0, 0, 0));
        hostutil::SetEntityLayer(*text, KXANNO_LAYER);
        (void)text->SetColorIndex(wiremark::kByLayerColour);
        (void)text->SetLineWeight(host::LineWeight::ByLayer);
        return static_cast<bool>(block->AppendEntity(std::move(text)));
    }
    return FillMarkPreview(*block);
}

// Copies the symbol's entities into the preview with their line weight, linetype and colour set to
// ByLayer. With textState 1 or 2 the symbol's own texts are left out, and with 2 a copy of the
// text behind writtenTextId is added in their place.
bool CDrawJosu::FillMarkPreview(host::BlockRecord& preview)
{
    const std::optional<std::wstring> name = wiremark::ImportSymbolBlock(symbolPath);
    // Set on failure too, to an empty name, so that a later clean-up does not go by the block of
    // an earlier symbol.
    symbolBlockName = name.value_or(std::wstring());
    if (!name) {
        // Place returns 0 for several reasons; this flag marks the one where the symbol could not
        // be imported.
        symbolLoadFailed = true;
        return false;
    }
    const host::Result<host::ObjectIdList> members = hostutil::BlockEntityIds(*name);
    bool hasOriginPoint = false;
    host::Extents3d box;
    for (const host::ObjectId id : members ? *members : host::ObjectIdList{}) {
        auto source = host::OpenForRead<host::Entity>(id);
        if (!source)
            continue;
        // The changes below are made to a clone, so the symbol's own block definition stays as
        // imported.
        std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(source->Clone().release()));
        const bool isText = host::Cast<host::Text>(copy.get()) != nullptr;
        if (auto* point = host::Cast<host::PointEntity>(copy.get()))
            hasOriginPoint = hasOriginPoint || point->Position().IsEqualTo(host::Point3d(0, 0, 0));
        // A centred text at x = 3.5, y = 2 gets its alignment point at (0, 2), which puts it in
        // line with the block's origin.
        if (auto* text = host::Cast<host::Text>(copy.get());
            text != nullptr && text->HorizontalMode() == host::TextHorzMode::Center)
            (void)text->SetAlignmentPoint(host::Point3d(0, text->Position().y, 0));
        wiremark::ByLayer(*copy);
        // Entities on the hide layer stay there; moving them to the annotation layer with the rest
        // would lose that distinction.
        if (copy->Layer() != KXHIDE_LAYER)
            hostutil::SetEntityLayer(*copy, KXANNO_LAYER);
        // The box gathers the extents of what remains after the texts are dropped. Points are
        // copied but not measured, so a point lying apart from the symbol cannot shift the centre
        // used for the written text.
        if (textState == 1 || textState == 2) {
            if (isText)
                continue;
            if (host::Cast<host::PointEntity>(copy.get()) == nullptr)
                if (const host::Result<host::Extents3d> extents = copy->GeomExtents())
                    box.AddExtents(*extents);
        }
        (void)preview.AppendEntity(std::move(copy));
    }
    // Makes sure the preview has a point at its origin, without doubling one that the symbol
    // brought along.
    if (!hasOriginPoint) {
        auto point = std::make_unique<host::PointEntity>(host::Point3d(0, 0, 0));
        hostutil::SetEntityLayer(*point, KXANNO_LAYER);
        wiremark::ByLayer(*point);
        (void)preview.AppendEntity(std::move(point));
    }
    if (textState == 2 && !writtenTextId.IsNull())
        if (auto written = host::OpenForRead<host::Text>(writtenTextId)) {
            std::unique_ptr<host::Text> copy(static_cast<host::Text*>(written->Clone().release()));
            (void)copy->SetRotationRad(0.0);
            // Brings the height into the block's own units: 125 at a markBlockScale of 50 becomes
            // 2.5. A scale of 0 leaves the height as written.
            if (markBlockScale != 0.0)
                (void)copy->SetHeight(copy->Height() / markBlockScale);
            // Without any measured entity the box is invalid, and the text starts from the origin.
            const host::Point3d centre = box.IsValid()
                                             ? host::Point3d((box.Min().x + box.Max().x) / 2,
                                                             (box.Min().y + box.Max().y) / 2, 0)
                                             : host::Point3d(0, 0, 0);
            const double up = std::numbers::pi / 2;
            // Two shifts upwards from the centre, each divided by its own scale, where 0 counts as
            // 1. An offset of 100 at a writtenMarkScale of 50 gives 2, a gap of 0.5 at a josuScale
            // of 50 gives 100 * 0.5 / 50 = 1, so the text stands 3 above the centre.
            host::Point3d at = wiremark::MovedAlong(
                centre, up, writtenTextOffset / (writtenMarkScale != 0 ? writtenMarkScale : 1));
            at = wiremark::MovedAlong(at, up,
                                      100.0 * writtenTextGap / (josuScale != 0 ? josuScale : 1));
            (void)copy->SetPosition(at);
            (void)copy->SetAlignmentPoint(at);
            (void)preview.AppendEntity(std::move(copy));
        }
    return true;
}

// Handles the drag of a legend. A legend accepted under DRAGMSG_LOCATE is hidden and remembered in
// m_pickedLegend; moves and the final placement then use its position, and a cancel shows it
// again.
host::LResult CDrawJosu::OnLegendDragMessage(host::Message& m)
{
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    // Without drag data, DRAGMSG_LOCATE gets the same 1 as a candidate that is no legend.
    if (drag == nullptr)
        return m.id == DRAGMSG_LOCATE ? 1 : 0;
    host::Entity* preview = drag->entities.empty() ? nullptr : drag->entities.front();
    // A legend picked under the cursor gives its place to the new one.
    auto where = [&] {
        if (!m_pickedLegend.IsNull())
            if (auto old = host::OpenForRead<host::BlockReference>(m_pickedLegend))
                return old->Position();
        return drag->point;
    };
    switch (m.id) {
        // The picked legend's id is held back while moving and handed to PlaceLegend on
        // acceptance, with the final flag set.
        case DRAGMSG_MOVE:
            (void)PlaceLegend(preview, {}, where(), false);
            return 1;
        case DRAGMSG_ACCEPT:
            (void)PlaceLegend(preview, m_pickedLegend, where(), true);
            return 0;
        case DRAGMSG_LOCATE: {
            const host::ObjectId candidate = drag->locate.id;
            // A candidate counts as a legend by its KX_WIREMARK extended data; others are answered
            // with 1 and stay visible.
            if (!hostutil::HasXData(candidate, L"KX_WIREMARK"))
                return 1;
            if (auto legend = host::OpenForWrite<host::Entity>(candidate))
                (void)legend->SetVisible(false);
            m_pickedLegend = candidate;
            return 0;
        }
        case DRAGMSG_CANCEL:
            if (!m_pickedLegend.IsNull())
                if (auto legend = host::OpenForWrite<host::Entity>(m_pickedLegend))
                    (void)legend->SetVisible(true);
            m_pickedLegend = {};
            return 0;
        default:
            return 1;
    }
}

host::LResult CDrawJosu::OnDragMessage(host::Message& m)
{
    if (mode == wiremark::kLegendMode)
        return OnLegendDragMessage(m);
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    host::Entity* preview =
        drag != nullptr && !drag->entities.empty() ? drag->entities.front() : nullptr;
    switch (m.id) {
        case DRAGMSG_MOVE: {
            // The preview is enabled only while FitToRoute reports a positive result for the
            // cursor's point, so it disappears where no fit is found.
            const int found = preview != nullptr ? FitToRoute(preview, drag->point, false) : 0;
            if (drag != nullptr && drag->drag != nullptr)
                drag->drag->SetEntEnable(0, found > 0 ? 1 : 0);
            return 1;
        }
        case DRAGMSG_ACCEPT:
            // A non-null preview implies non-null drag data, which is why drag->point can be read
            // without another test.
            if (preview != nullptr)
                (void)FitToRoute(preview, drag->point, true);
            (void)hostutil::EraseBlockIfUnused(symbolBlockName);
            return 0;
        case DRAGMSG_CANCEL:
            if (drag != nullptr && !drag->locate.id.IsNull())
                if (auto picked = host::OpenForWrite<host::Entity>(drag->locate.id))
                    (void)picked->SetVisible(true);
            // Takes back the hiding that Place did before the drag began.
            ShowRunMarks(false, false);
            return 0;
        default:
            return 1;
    }
}

host::LResult CDrawJosu::OnMessage(host::Message& m)
{
    // The four drag messages are handled by this class; everything else keeps the dialog's
    // ordinary handling.
    switch (m.id) {
        case DRAGMSG_MOVE:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_CANCEL:
        case DRAGMSG_LOCATE:
            return OnDragMessage(m);
        default:
            return host::Dialog::OnMessage(m);
    }
}
