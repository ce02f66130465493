/*
 * Puts a 45-degree sign, made of a line, hatches and a label, on pipe fittings. Sign45Command
 * gathers the candidates and passes each suitable one to IsoPipe_Draw45Sign, which works in a flat
 * plane: a vertical fitting is first laid down about its insertion point, the sign is laid out and
 * stored as a block, and the insert is then turned back up. Sign and fitting finally record each
 * other's handles. A fitting that fails at some step is passed over without a message, and the
 * remaining ones are still drawn.
 */
#include "AddIn/KXIsoPipe/sheet/sign_45.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/dims/auto_dimension.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/settings/pipe_note_settings.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/connected_pieces.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "AddIn/KXIsoPipe/sheet/sign_45_geometry.h"
#include "AddIn/KXIsoPipe/symbols/part_view.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <numbers>

namespace kxisopipe {

namespace {

constexpr wchar_t kSignApp[] = L"KX_ISO_45SIGN";
// Joints whose heights differ by more than this make the fitting vertical; smaller differences
// count as level.
constexpr double kVerticalStep = 5;
constexpr double kLabelHeightFactor = 0.8;

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Field 0 (view code) and field 1 (angle, whole degrees) of the KX_ISOMETRIC record.
bool IsometricRecord(host::ObjectId fitting, int& viewCode, double& angle)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(fitting, L"KX_ISOMETRIC", &record, false) != 0 ||
        record.empty())
        return false;
    const host::StringList fields = host::Split(record.front(), L"|");
    if (fields.size() < 2)
        return false;
    viewCode = host::WtoI(fields[0]);
    // Rounds to the nearest whole degree, for negative angles too: 44.6 gives 45 and -44.6 gives
    // -45.
    angle = std::floor(host::WtoF(fields[1]) + 0.5);
    return true;
}

// Made without a position or rotation, which the caller sets after the layout. Middle-centre
// alignment makes the alignment point the centre of the text, so turning or mirroring about it
// keeps the label in place.
std::unique_ptr<host::Text> Label(bool vertical)
{
    const PipeNoteSettings& notes = PipeNotes();
    auto text = std::make_unique<host::Text>();
    text->SetDatabaseDefaults();
    (void)text->SetTextString(IsoText(vertical ? text::kVertical45 : text::kHorizontal45));
    (void)text->SetHeight(notes.textHeight * kLabelHeightFactor);
    (void)text->SetWidthFactor(notes.widthFactor);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetLineWeight(host::LineWeight::ByLayer);
    (void)text->SetColorIndex(256);
    return text;
}

// Measures along world x, so it gives the text's length only while the label is unrotated; a text
// without a valid box counts as 0 wide.
double TextWidth(const host::Text& text)
{
    const host::Result<host::Extents3d> box = text.GeomExtents();
    return box && box->IsValid() ? box->Max().x - box->Min().x : 0;
}

int PaletteViewEntry()
{
    const CViewInfDlg* palette = Palette();
    return palette != nullptr ? palette->GetViewDir() : 0;
}

}  // namespace

bool IsoPipe_Is45Piece(host::ObjectId fitting)
{
    return Is45Class(PartAttribute(fitting, L"SSCL"), PartNameOf(fitting));
}

void IsoPipe_Draw45Sign(host::ObjectId fitting)
{
    const std::vector<host::Point3d> joints = LayerPoints(fitting, KXCONECT_LAYER);
    // The sign is laid out from two joints, so a fitting with fewer gets none.
    if (joints.size() < 2)
        return;
    host::Point3d c1 = joints[0], c2 = joints[1];
    host::Point3d origin;
    double rotation = 0;
    {
        // The scope ends this read open before the handle record is written to the same fitting at
        // the end.
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return;
        origin = reference->Position();
        rotation = reference->RotationRad();
    }
    const bool vertical = std::fabs(c1.z - c2.z) > kVerticalStep;
    int viewCode = 0;
    double angle = 0;
    host::Matrix3d back = host::Matrix3d::Identity();
    if (vertical) {
        if (!IsometricRecord(fitting, viewCode, angle))
            return;
        // Horizontal axis through the insertion point, in the direction the fitting's record
        // gives.
        const host::Vector3d axis{std::cos(Radians(angle)), std::sin(Radians(angle)), 0};
        // The sign depends on which joint is higher. With angle 0 and joints at (0,0,10) and
        // (10,0,0) from the origin, the turn is +90 degrees and the first joint lands on
        // (0,-10,0), level with the second.
        const double turn = c1.z - c2.z > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
        const host::Matrix3d flat = host::Matrix3d::Rotation(turn, axis, origin);
        c1 = flat * c1;
        c2 = flat * c2;
        // Undoes the laying down once the sign is inserted. The origin lies on the axis and so
        // does not move; a horizontal fitting keeps the identity.
        back = host::Matrix3d::Rotation(-turn, axis, origin);
    } else {
        (void)GetPartViewCode(fitting, viewCode);
        // A horizontal fitting takes its angle from the block's rotation, brought to whole degrees
        // like the recorded one.
        angle = std::floor(rotation * 180 / std::numbers::pi + 0.5);
    }
    std::unique_ptr<host::Text> label = Label(vertical);
    // Has to be taken before the rotation is set below, as TextWidth relies on an unrotated label.
    const double width = TextWidth(*label);
    const Sign45Shape shape =
        Sign45Layout(origin, c1, c2, width, label->Height(), LabelOnLeft(vertical, viewCode));
    const LabelTurn turn =
        Sign45LabelTurn(shape.legAngle, PaletteViewEntry(), vertical, viewCode, angle);
    (void)label->SetPosition(shape.labelAt);
    (void)label->SetAlignmentPoint(shape.labelAt);
    (void)label->SetRotationRad(ApiComn_ConvToRadian(turn.rotation));
    // The mirror line passes through the label's centre at right angles to the text: at rotation
    // 30 it runs at 120 degrees. The text is flipped end to end and its centre stays put.
    if (turn.mirrored) {
        const double across = Radians(turn.rotation + 90);
        const host::Point3d other =
            shape.labelAt + host::Vector3d{std::cos(across), std::sin(across), 0};
        (void)label->TransformBy(host::Matrix3d::Mirroring(shape.labelAt, other));
    }

    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    // The buffer goes in holding the prefix and is used after the call as the name of the block.
    wchar_t name[260] = L"IS";
    if (ApiComn_SpaceBlockName(name, 4) != 0)
        return;
    host::ObjectId block;
    if (auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId())) {
        // With the fitting's insertion point as block origin, the parts can be added in the
        // coordinates they were computed in; an insert at the same point with scale 1 and rotation
        // 0 shows them exactly there.
        auto record = std::make_unique<host::BlockRecord>(name);
        (void)record->SetOrigin(origin);
        block = table->Add(std::move(record)).ValueOr(host::ObjectId{});
    }
    if (block.IsNull())
        return;
    if (auto owner = db->OpenForWrite<host::BlockRecord>(block)) {
        (void)owner->AppendEntity(std::make_unique<host::Line>(origin, shape.lineEnd));
        for (const auto& [from, to] : shape.hatches)
            (void)owner->AppendEntity(std::make_unique<host::Line>(from, to));
        (void)owner->AppendEntity(std::move(label));
    }
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, name, origin, 0, 1, 1, 1) != 0 || made == nullptr)
        return;
    // Holds the raw pointer so that it has an owner until release() gives it to ApiComn_AddEntity.
    std::unique_ptr<host::BlockReference> reference(made);
    (void)reference->SetLayer(KXANNOSIZE_LAYER);
    (void)reference->TransformBy(back);
    host::ObjectId sign;
    if (ApiComn_AddEntity(reference.release(), &sign) != 0 || sign.IsNull())
        return;
    // The link goes both ways: the fitting gets the sign's handle and the sign the fitting's, so
    // either can be found from the other.
    const host::StringList toSign{IdHandleText(sign)};
    const host::StringList toFitting{IdHandleText(fitting)};
    (void)ApiComn_appendAttributesArray(fitting, kSignApp, &toSign, true);
    (void)ApiComn_appendAttributesArray(sign, kSignApp, &toFitting, true);
}

void Sign45Command()
{
    host::ObjectIdList chosen;
    // An automatic run asks nothing: it takes what is already picked, or failing that the result
    // of SelectIsoPieces. Otherwise the user selects, and cancelling ends the command silently.
    if (RunState().automatic) {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            chosen = doc->PickFirst();
        if (chosen.empty())
            chosen = SelectIsoPieces();
    } else {
        host::SelectionSetName set{};
        const host::Status status =
            host::SelectionGet(L"", nullptr, nullptr, &IsoFilter(), set, nullptr);
        if (status == host::Status::Cancel)
            return;
        if (status != host::Status::Normal) {
            host::Print(IsoText(text::kNothingOrError));
            return;
        }
        chosen = host::SelectionSet(set).Ids();
        if (chosen.empty()) {
            host::Print(IsoText(text::kNothing));
            return;
        }
    }
    // The list is complete before the first sign is drawn, so new signs cannot become candidates
    // in the same run.
    host::ObjectIdList fittings;
    for (host::ObjectId id : chosen) {
        // The status of the call is ignored; starting from -1 keeps an entity out unless the call
        // sets its kind to 1.
        int kind = -1;
        (void)RootComn_GetBlockRootKind(id, kind);
        if (kind == 1 && IsoPipe_Is45Piece(id))
            fittings.push_back(id);
    }
    for (host::ObjectId id : fittings)
        IsoPipe_Draw45Sign(id);
}

}  // namespace kxisopipe
