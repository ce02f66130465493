/*
 * Draws the multileader that shows a part's air volume and loss. DrawLossNote reads both texts and
 * the connection points back from the part, LayOutNote combines them with the ini settings and the
 * drawing scale into a base, an elbow and a text height, and MakeNote builds the entity that is
 * then added to the drawing. The loss is taken from S108 as stored, so it must be written before
 * the note is drawn. The settings are read anew for each note.
 */
#include "AddIn/KXDuctCalc/loss/loss_note.h"

#include "AddIn/KXDuctCalc/app/duct_calc_texts.h"
#include "AddIn/KXDuctCalc/route/element_kinds.h"
#include "AddIn/KXDuctCalc/route/part_points.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/entities.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/mleader.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxductcalc {

namespace {

constexpr int kBottomLine = 5;  // the host's bottom-line text attachment, both sides
constexpr int kWhite = 7;
// The host takes no arrowhead of size 0: the smallest it takes draws none that shows.
constexpr double kNoArrowSize = 1e-6;

double ToRad(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

std::wstring ConfigFile()
{
    // Two look-ups in a chain: the main ini names the system folder, and KxConfig.ini is expected
    // there. An empty path makes ReadNoteSettings keep its defaults.
    std::wstring mainFile;
    if (!kxaddin::MainIniFile(mainFile) || mainFile.empty())
        return {};
    const auto folder = hostutil::ReadEnvText(mainFile, DuctCalcText(text::kSettingsSection),
                                              DuctCalcText(text::kSystemKey));
    return folder && !folder->empty() ? *folder + L"\\KxConfig.ini" : std::wstring();
}

host::ObjectId CurrentTextStyle(const host::Database& db)
{
    auto table = db.OpenForRead<host::TextStyleTable>(db.TextStyleTableId());
    if (!table)
        return {};
    // A null id, when the table does not open or the name is not found, makes MakeNote leave the
    // note's style alone.
    return table->GetId(host::GetVarString(L"TEXTSTYLE")).ValueOr(host::ObjectId{});
}

std::unique_ptr<host::MLeader> MakeNote(const NoteLayout& layout, const std::wstring& contents,
                                        const host::Database& db)
{
    auto note = std::make_unique<host::MLeader>();
    (void)note->SetLinetype(L"ByLayer");
    (void)note->SetTextLeftAttachment(kBottomLine);
    (void)note->SetTextRightAttachment(kBottomLine);
    (void)note->SetArrowSize(kNoArrowSize);
    (void)note->SetContentKind(host::MLeaderContent::MText);
    (void)note->SetDogleg(false);
    (void)note->SetLandingGap(0.0);
    // The leader line needs the index AddLeader returns, so it is skipped when that call fails.
    const auto index = note->AddLeader(layout.elbow, host::Vector3d::kXAxis);
    if (index)
        (void)note->AddLeaderLine(*index, {layout.base, layout.elbow});
    if (layout.textHeight > 0.0)
        (void)note->SetTextHeight(layout.textHeight);
    (void)note->SetRotationRad(0.0);
    if (const host::ObjectId style = CurrentTextStyle(db); !style.IsNull())
        (void)note->SetTextStyleId(style);
    (void)note->SetMTextContents(contents);
    (void)note->SetTextAlignment(host::MLeaderTextAlignment::Left);
    // The text's bottom-left corner at the elbow.
    (void)note->ArrangeContent();
    (void)note->SetColorIndex(kWhite);
    return note;
}

}  // namespace

NoteSettings ReadNoteSettings()
{
    NoteSettings settings;
    const std::wstring file = ConfigFile();
    if (file.empty())
        return settings;
    const std::wstring section = DuctCalcText(text::kNoteSection);
    // Each key is read on its own: a missing one keeps its default while the other still applies.
    if (const auto size = hostutil::ReadEnvText(file, section, DuctCalcText(text::kTextSizeKey)))
        settings.textSize = host::WtoF(*size);
    if (const auto angle = hostutil::ReadEnvText(file, section, DuctCalcText(text::kAngleKey)))
        settings.correctionDeg = host::WtoF(*angle);
    return settings;
}

NoteLayout LayOutNote(bool straight, const host::Point3d& p0, const host::Point3d& p1,
                      const host::Point3d& origin, const NoteSettings& settings, double scale)
{
    NoteLayout layout;
    // Half of p1 - p0 is laid off from the insertion point, not from p0, so this is the piece's
    // middle when the two coincide. z is set to 0.
    layout.base = straight ? host::Point3d{origin.x + (p1.x - p0.x) / 2.0,
                                           origin.y + (p1.y - p0.y) / 2.0, 0.0}
                           : host::Point3d{p0.x, p0.y, 0.0};
    layout.textHeight = settings.textSize * scale;
    const double correction = KXComn_AngleAptitude(settings.correctionDeg);
    double direction = std::atan2(p1.y - p0.y, p1.x - p0.x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, but the quarter test below needs 0 to 360: -90 becomes 270.
    if (direction < 0.0)
        direction += 360.0;
    // Parts running into the first or third quarter get the leader on the other side.
    const bool turned =
        (direction >= 0.0 && direction <= 90.0) || (direction >= 180.0 && direction <= 270.0);
    // With a correction of 60, a part running along 0 degrees gets 240 and one along 135 gets 60.
    // The limits 0, 90, 180 and 270 themselves count as turned.
    layout.leaderAngleDeg = turned ? correction + 180.0 : correction;
    // Text size 2.5 at scale 100 gives a height of 250 and a reach of 500: at 240 degrees the
    // elbow lies 250 left of the base and about 433 below it.
    const double reach = 2.0 * layout.textHeight;
    layout.elbow = {layout.base.x + reach * std::cos(ToRad(layout.leaderAngleDeg)),
                    layout.base.y + reach * std::sin(ToRad(layout.leaderAngleDeg)), 0.0};
    return layout;
}

std::wstring NoteText(const std::wstring& airVolume, const std::wstring& loss)
{
    return L"\u3000" + airVolume + L"\u3000" + loss;
}

host::ObjectId DrawLossNote(host::ObjectId part)
{
    CAttributeData records;
    const std::wstring airVolume = records.GetValueAttID(part, L"S107");
    const std::wstring loss = records.GetValueAttID(part, L"S108");
    const bool straight = records.GetValueAttID(part, kElementKindId) == kStraightDuct;
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(part, origin);
    // With fewer than two connection points p0 and p1 coincide: the direction is then atan2(0, 0)
    // = 0, and a straight piece's base is the insertion point itself.
    const host::Point3d p0 = points.empty() ? origin : points[0];
    const host::Point3d p1 = points.size() < 2 ? p0 : points[1];
    double scale = 1.0;
    // A scale of 0 would shrink text and leader to nothing and a negative one would flip the
    // leader, so 1 stands in, as it does when the call fails.
    if (KxComn_GetScale(&scale) != 0 || !(scale > 0.0))
        scale = 1.0;
    const NoteLayout layout = LayOutNote(straight, p0, p1, origin, ReadNoteSettings(), scale);

    host::Database* db = KxComn_getWorkDatabase();
    if (db == nullptr)
        return {};
    std::unique_ptr<host::MLeader> note = MakeNote(layout, NoteText(airVolume, loss), *db);
    const std::wstring layer = DuctCalcText(text::kNoteLayer);
    (void)ApiComn_SetLayer(note.get(), layer.c_str());
    host::ObjectId id;
    const int added = ApiComn_AddEntity(note.get(), &id);
    // 0 and 3 took the note (3 freed it); so did a 1 that gave an id (only its redraw failed).
    if (added == 0 || added == 3 || !id.IsNull())
        (void)note.release();
    // Without an id the part is not refreshed; a note that was not released above is freed on
    // return.
    if (id.IsNull())
        return {};
    (void)RuleComn_blockRefresh(part);
    return id;
}

}  // namespace kxductcalc
