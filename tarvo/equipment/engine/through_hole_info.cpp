// The through-hole's information box and the hiding of its drawing.
#include "tarvo/equipment/engine/through_hole_info.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_through_hole_finish.h"

#include "hostutil/blocks_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <optional>

namespace tarvo::equipment {
namespace {

constexpr wchar_t kSection[] = L"貫通孔";
constexpr wchar_t kInfoLayer[] = L"貫通孔情報";
// Prefix for the names of the box definitions; hostutil::FreeBlockName completes it with a free
// name on each call.
constexpr wchar_t kInfoBlockPrefix[] = L"KK";
// Text height as a share of the box side: a side of 400 gives texts 80 high.
constexpr double kTextHeightPerSide = 0.2;
constexpr double kScaleThreshold = 0.5;

// Falls back when the read fails or the text is empty. Any other text goes through WtoF, so a
// stored "0" counts as a setting and does not bring the fallback back.
double SettingOr(const wchar_t* key, double fallback)
{
    std::wstring text;
    if (KxComn_readConfig(text, nullptr, kSection, key) != 0 || text.empty())
        return fallback;
    return host::WtoF(text);
}

// Entities on layer 0 with ByLayer properties (colour index 256 is ByLayer) take their look from
// the layer of whatever inserts the block. The box therefore follows the layer given to the leader
// in MakeThroughHoleInfo.
template <class T>
void StyleOnLayerZero(T& entity)
{
    (void)entity.SetLayer(L"0");
    (void)entity.SetColorIndex(256);
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetLinetype(L"ByLayer");
}

void AppendBoxLine(host::BlockRecord& record, const host::Point3d& a, const host::Point3d& b)
{
    auto line = std::make_unique<host::Line>(a, b);
    StyleOnLayerZero(*line);
    (void)record.AppendEntity(std::move(line));
}

// Centres the text on the given point. Text justified this way is placed by its alignment point,
// so that is set as well as the position.
void AppendBoxText(host::BlockRecord& record, const host::Point3d& at, double height,
                   const std::wstring& value)
{
    auto text = std::make_unique<host::Text>();
    StyleOnLayerZero(*text);
    (void)text->SetTextString(value);
    (void)text->SetHeight(height);
    (void)text->SetHorizontalMode(host::TextHorzMode::Center);
    (void)text->SetVerticalMode(host::TextVertMode::Middle);
    (void)text->SetPosition(at);
    (void)text->SetAlignmentPoint(at);
    (void)record.AppendEntity(std::move(text));
}

// The box definition, its origin at the upper left corner.
std::unique_ptr<host::BlockRecord> InfoBoxRecord(const std::wstring& name, double a,
                                                 const std::wstring& number,
                                                 const std::wstring& type)
{
    auto record = std::make_unique<host::BlockRecord>(name);
    // Y runs downward from the origin. With a = 400 the corners are (0,0), (400,0), (400,-400) and
    // (0,-400); the modulo below closes the outline back to the first.
    const host::Point3d corners[] = {{0, 0, 0}, {a, 0, 0}, {a, -a, 0}, {0, -a, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        AppendBoxLine(*record, corners[i], corners[(i + 1) % 4]);
    AppendBoxLine(*record, {0, -a / 2, 0}, {a, -a / 2, 0});
    // The number is centred in the upper half and the type in the lower: for a = 400 at (200,-100)
    // and (200,-300).
    AppendBoxText(*record, {a / 2, -a / 4, 0}, kTextHeightPerSide * a, number);
    AppendBoxText(*record, {a / 2, -3 * a / 4, 0}, kTextHeightPerSide * a, type);
    return record;
}

}  // namespace

ThroughHoleInfoSettings ReadThroughHoleInfoSettings()
{
    // A default-constructed value supplies the fallbacks, so each setting falls back on its own
    // and the defaults stay in the struct.
    const ThroughHoleInfoSettings fallback;
    ThroughHoleInfoSettings settings;
    settings.side = SettingOr(L"貫通孔情報幅", fallback.side);
    settings.distance = SettingOr(L"貫通孔情報離れ", fallback.distance);
    settings.shiftX = SettingOr(L"貫通孔重複時ずらし距離X", fallback.shiftX);
    settings.shiftY = SettingOr(L"貫通孔重複時ずらし距離Y", fallback.shiftY);
    return settings;
}

// Shifts the point, drops its Z to 0 and sets the corner to the lower right at 45 degrees. With no
// shift, point (1000,1000), distance 500 and scale 50, the distance becomes 500 * 50 / 100 = 250
// and the corner (1250,750). At a scale of 0.5 or less the distance is used unscaled.
ThroughHoleLeaderEnds ThroughHoleLeaderPlace(const host::Point3d& point,
                                             const ThroughHoleInfoSettings& settings,
                                             double drawingScale)
{
    const host::Point3d start(point.x + settings.shiftX, point.y + settings.shiftY, 0);
    const double distance =
        drawingScale > kScaleThreshold ? settings.distance * drawingScale / 100 : settings.distance;
    return {start, {start.x + distance, start.y - distance, 0}};
}

// Hides the entities in the block definition, not the reference, so every insert of that
// definition is affected. Point entities keep their visibility. Returns 0, or a negative code for
// the step that failed; -4 stops at the first entity that cannot be opened.
int HideThroughHoleDrawing(host::ObjectId placed)
{
    host::ObjectId definition;
    {
        auto part = host::OpenForRead<host::Entity>(placed);
        if (!part)
            return -1;
        const auto* reference = host::Cast<host::BlockReference>(part.get());
        if (reference == nullptr)
            return -2;
        // Only the id leaves this scope, so the reference is closed before its definition is
        // opened for writing.
        definition = reference->BlockRecordId();
    }
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return -3;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            return -4;
        if (host::Cast<host::PointEntity>(entity.get()) == nullptr)
            (void)entity->SetVisible(false);
    }
    return 0;
}

int HideThroughHoleDrawing(CKikiDlg& palette)
{
    return HideThroughHoleDrawing(palette.m_update.placedThroughHole);
}

// Builds in dependency order: box definition, leader showing it, then a group of leader and hole.
// Returns -2 when no block name is free and -1 for the other failures. leaderId may be null and is
// written only once the leader is in the drawing.
int MakeThroughHoleInfo(host::ObjectId placed, const host::Point3d& point,
                        const std::wstring& number, const std::wstring& type,
                        host::ObjectId* leaderId)
{
    const ThroughHoleInfoSettings settings = ReadThroughHoleInfoSettings();
    double scale = 1;
    (void)KxComn_GetScale(&scale);
    const ThroughHoleLeaderEnds ends = ThroughHoleLeaderPlace(point, settings, scale);

    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // Held until the function returns, so it covers the block table, the leader and the group.
    // Without an active document no lock is taken.
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().MdiActive())
        lock.emplace(*doc);
    const std::optional<std::wstring> name = hostutil::FreeBlockName(kInfoBlockPrefix, 4);
    if (!name)
        return -2;
    // The inner scope closes the block table before the leader that refers to the new definition
    // is made.
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return -1;
        auto added = table->Add(InfoBoxRecord(*name, settings.side, number, type));
        if (!added)
            return -1;
        block = *added;
    }
    std::unique_ptr<host::MLeader> leader = MakeInfoLeader(ends.start, ends.corner, block);
    (void)KxComn_createLayer(kInfoLayer, nullptr);
    (void)leader->SetLayer(kInfoLayer);
    host::ObjectId added;
    // Until this succeeds the unique_ptr owns the leader and frees it on the early return;
    // afterwards ownership must be released or the entity would be deleted twice.
    if (KxComn_addEntity(leader.get(), &added) != 0)
        return -1;
    (void)leader.release();  // the drawing's now
    if (leaderId != nullptr)
        *leaderId = added;
    std::wstring groupName;
    (void)RootComn_GetNewGroupName(groupName);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(groupName, host::ObjectIdList{added, placed}, group, true);
    return 0;
}

// Takes the hole from the palette and its number and type from the shared placement settings, so
// both must be filled in before this runs. The preview entity is not used.
int MakeThroughHoleInfo(CKikiDlg& palette, const host::Entity* /*preview*/,
                        const host::Point3d& point)
{
    const KikiVariablePart& part = KikiPlacement().variablePart;
    return MakeThroughHoleInfo(palette.m_update.placedThroughHole, point, part.holeNumber,
                               part.holeType);
}

void InstallThroughHoleFinish()
{
    // Both names are overloaded; the member types of the receiving struct select which functions
    // are registered.
    SetThroughHoleFinish({&HideThroughHoleDrawing, &MakeThroughHoleInfo});
}

}  // namespace tarvo::equipment
