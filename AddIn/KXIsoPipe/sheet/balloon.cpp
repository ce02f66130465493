/*
 * Draws one balloon, either as circle, text and line in model space or as a multileader around an
 * anonymous block, and keeps part numbers in KX_BALLOON. DrawBalloon settles the centre, the
 * layers and the number before it chooses the form, so both forms share them. CreateLayerBySpec
 * supplies the layer names, and its empty result makes Style leave the layer alone. Entities go
 * into the drawing through Append, which takes ownership and tags them with the part's handle.
 */
#include "AddIn/KXIsoPipe/sheet/balloon.h"

#include "AddIn/KXIsoPipe/app/iso_options.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"
#include "AddIn/KXIsoPipe/shared/balloon_leader.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>
#include <optional>

namespace kxisopipe {

namespace {

constexpr wchar_t kBalloonApp[] = L"KX_BALLOON";
constexpr wchar_t kTableApp[] = L"KX_ISOTABLE";
// The circle's radius follows the text: a height of 3 gives a radius of 4.5.
constexpr double kRadiusPerTextHeight = 1.5;

// Line weight and linetype follow the layer, so the layer settings govern how the balloon looks.
void Style(host::Entity& entity, const std::wstring& layer)
{
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetColorIndex(256);
    if (!layer.empty())
        (void)entity.SetLayer(layer);
}

// Appended to the block, naming its part.
void Append(host::Database& db, host::ObjectId space, std::unique_ptr<host::Entity> entity,
            const std::wstring& partHandle)
{
    host::ObjectId id;
    // The owner is open just for the append and closed again before the record is written. The
    // record needs the id that the append returns, so a failed append writes none.
    if (auto owner = db.OpenForWrite<host::BlockRecord>(space))
        id = owner->AppendEntity(std::move(entity)).ValueOr(host::ObjectId{});
    if (!id.IsNull())
        (void)hostutil::WriteXDataStrings(id, kTableApp, {partHandle});
}

// Without a palette the height is the default of a fresh IsoDimSettings.
double TextHeight()
{
    if (const CViewInfDlg* palette = Palette())
        return palette->DimSettings().textHeight;
    return IsoDimSettings{}.textHeight;
}

}  // namespace

std::optional<int> StoredBalloonNumber(host::ObjectId part)
{
    host::StringList strings;
    (void)hostutil::ReadXDataStrings(part, kBalloonApp, strings);
    // Nothing is kept apart from a stored 0, so a caller can tell an unnumbered part from one
    // numbered 0.
    if (strings.empty())
        return std::nullopt;
    return host::WtoI(strings.front());
}

void StoreBalloonNumber(host::ObjectId part, int number)
{
    (void)hostutil::WriteXDataStrings(part, kBalloonApp, {host::Format(L"%d", number)});
}

std::wstring CreateLayerBySpec(const std::wstring& spec)
{
    const host::StringList items = host::Split(spec, L",");
    if (items.empty() || items[0].empty())
        return {};
    host::ObjectId id;
    // A negative result is a failure, while 1 goes on with the existing layer, whose state is then
    // set as well.
    if (KxComn_createLayer(items[0].c_str(), &id) < 0 || id.IsNull())  // 1: it was there
        return {};
    // "PIPE,Off" makes or finds the layer PIPE, turns it off and returns "PIPE". The state is set
    // at each call, so a layer switched on by hand goes off again with the next balloon.
    if (items.size() > 1) {
        if (auto layer = host::OpenForWrite<host::LayerRecord>(id)) {
            if (host::EqualCaseless(items[1], L"Off"))
                (void)layer->SetOff(true);
            else if (host::EqualCaseless(items[1], L"Frozen"))
                (void)layer->SetFrozen(true);
        }
    }
    return items[0];
}

void DrawBalloon(const BalloonPlace& place, const BalloonLayers& layers, bool numberingMode)
{
    const CViewInfDlg* palette = Palette();
    // This path overwrites a number already stored, whereas the drawing path below keeps it.
    // Without a palette the balloon is drawn.
    if (numberingMode && palette != nullptr && palette->AutoBalloonChecked() == false) {
        StoreBalloonNumber(place.part, place.number);
        return;
    }
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const host::Point3d& p = place.partPoint;
    // The leader length is recovered from the given centre, so that it stays the same when the
    // leader is turned to follow the part.
    const double reach = (p - place.centre).Length();
    host::Point3d c = place.centre;
    if (const std::vector<host::Point3d> joints = LayerPoints(place.part, KXCONECT_LAYER);
        joints.size() >= 2) {
        // The leader angle is added to the part's own direction: joints running at 90 degrees with
        // a leader angle of 45 give 135, so a reach of 10 puts the centre about 7.07 left of and
        // 7.07 above the part point.
        const double theta = host::AngleOf(joints.front(), joints.back()) + place.leaderAngleRad;
        c = {p.x + reach * std::cos(theta), p.y + reach * std::sin(theta), place.centre.z};
    }
    const double h = TextHeight();
    const double radius = kRadiusPerTextHeight * h;
    const std::wstring balloonLayer = CreateLayerBySpec(layers.balloon);
    // An empty setting falls back on the whole balloon setting, its state included.
    const std::wstring textLayer =
        CreateLayerBySpec(layers.text.empty() ? layers.balloon : layers.text);
    const std::wstring lineLayer =
        CreateLayerBySpec(layers.line.empty() ? layers.balloon : layers.line);
    const std::wstring handle = IdHandleText(place.part);

    auto circle = std::make_unique<host::Circle>(c, host::Vector3d::kZAxis, radius);
    Style(*circle, balloonLayer);
    auto line = std::make_unique<host::Line>(p, c);
    Style(*line, lineLayer);
    int number = place.number;
    // A stored number wins over the group's. Otherwise the group's number is stored, so a later
    // run shows the same one.
    if (const std::optional<int> stored = StoredBalloonNumber(place.part))
        number = *stored;
    else
        StoreBalloonNumber(place.part, number);
    auto text = std::make_unique<host::Text>(c, host::Format(L"%d", number), h);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetAlignmentPoint(c);
    (void)text->SetTextStyleId(db->CurrentTextStyle());
    Style(*text, textLayer);

    if (!HasIsoWord(L"LEADER")) {
        // The view matrix turns about the part point and would swing the number away from the
        // circle. Setting the alignment point to c again afterwards keeps the turn and undoes the
        // shift.
        Append(*db, db->ModelSpaceId(), std::move(circle), handle);
        (void)text->TransformBy(place.view);
        (void)text->SetAlignmentPoint(c);
        Append(*db, db->ModelSpaceId(), std::move(text), handle);
        // The leader ends where it meets the circle in the plan, on the side of the part.
        const host::Vector3d back{p.x - c.x, p.y - c.y, 0};
        // With radius 4.5 and the part 10 away in plan, the leader is cut 4.5 short of the centre.
        // If the part lies within the circle, there is no such meeting point and the line still
        // runs to the centre.
        if (back.Length() > radius)
            (void)line->SetEnd(c + back.Normal() * radius);
        Append(*db, db->ModelSpaceId(), std::move(line), handle);
        return;
    }
    // The multileader's content: the circle and the number about the block's origin.
    (void)text->SetPosition(host::Point3d::kOrigin);
    (void)text->SetAlignmentPoint(host::Point3d::kOrigin);
    (void)circle->SetCenter(host::Point3d::kOrigin);
    // The block has to exist before the leader that shows it. Circle and text were moved to the
    // origin because the leader places the block as a whole.
    host::ObjectId block;
    if (auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId()))
        block = table->Add(std::make_unique<host::BlockRecord>(L"*U")).ValueOr(host::ObjectId{});
    if (block.IsNull())
        return;
    Append(*db, block, std::move(circle), handle);
    Append(*db, block, std::move(text), handle);
    std::unique_ptr<host::MLeader> leader = MakeBalloonLeader(p, c, block);
    if (!leader)
        return;
    if (!balloonLayer.empty())
        (void)leader->SetLayer(balloonLayer);
    Append(*db, db->ModelSpaceId(), std::move(leader), handle);
}

}  // namespace kxisopipe
