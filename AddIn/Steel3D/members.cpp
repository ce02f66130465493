/*
 * Makes structural members and puts them on the layer their steel calls for. A creator first turns
 * its role into a steel kind, style name and justification; then the style is ensured in the
 * working drawing, the member is built outside any drawing, given its layer, and appended last.
 * Layers come from a text table that is read anew at each look-up and matched by the leading part
 * of a folder-like key. The steel choices, the catalogue folder and the list of style names are
 * shared through the module's steel state.
 */
#include "AddIn/Steel3D/members.h"

#include "AddIn/Steel3D/layers.h"
#include "AddIn/Steel3D/member_styles.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/aec_member_styles.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <memory>

namespace {

constexpr wchar_t kFallbackMemberLayer[] = L"3DMast";
constexpr std::size_t kRouteKeyColumn = 6;  // column 7 of the table
constexpr int kVerticalTypeCode = 1;
constexpr int kHorizontalTypeCode = 0;

// The steel, the style and the justification a creator uses for its role.
struct MemberRole {
    std::wstring kind;
    std::wstring name;
    // An empty role keeps this 5, so a member of an unknown kind is still placed by code 5, not by
    // its style.
    int justification = 5;
};

// Reads the steel state at each call, so a changed choice applies from the next member on. An
// unknown kind gives an empty role, which does not stop the creation: the member then goes to the
// layer of the catalogue folder alone.
MemberRole VerticalRole(int kind)
{
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    switch (kind) {
        case 1:
            return {state.side.kind, state.side.name, 5};
        case 2:
            return {state.cage.kind, state.cage.name, 5};
        // The stage's handrail posts are always this angle; its kind text has the Latin L, so its
        // layer key differs from the catalogue folder "Ｌ形鋼".
        case 3:
            return {L"L形鋼", L"L50x50x6", 0};
        default:
            return {};
    }
}

MemberRole HorizontalRole(int kind)
{
    const steel3d::SteelState& state = steel3d::Steel3D_State();
    switch (kind) {
        case 1:
            return {state.side.kind, state.side.name, 5};
        case 2:
            return {state.support.kind, state.support.name, 5};
        case 3:
            // Code 7 instead of the 5 of the other level roles: the beam's axis sits at another
            // point of its section.
            return {state.handrailSupport.kind, state.handrailSupport.name, 7};
        default:
            return {};
    }
}

// The route-layer key of a steel kind: the steel catalogue folder, "\" and the kind; the folder
// itself for an empty kind.
std::wstring RouteKeyOf(const std::wstring& kind)
{
    const std::wstring& folder = steel3d::Steel3D_State().catalogueFolder;
    // With folder "F" and kind "H" the key is "F\H". As the look-up shortens the key from its end,
    // a table row for "F" alone serves each kind that has no row of its own.
    return kind.empty() ? folder : folder + L"\\" + kind;
}

// The style a member of that name takes in the working drawing: its own when the drawing has it,
// else the drawing's default style.
std::wstring MemberStyleFor(host::Database& db, const std::wstring& name, double& width,
                            double& depth)
{
    // Looks only in the drawing, so a style still in the template has to be copied before this
    // call. When no style can be opened the result is empty and width and depth keep the caller's
    // values.
    host::ObjectId id = Steel3D_FindMemberStyle(&db, name);
    if (id.IsNull()) {
        auto standard = host::AecDefaultMemberStyle(db);
        if (!standard)
            return {};
        id = *standard;
    }
    auto style = host::OpenForRead<host::AecMemberStyle>(id);
    if (!style)
        return {};
    width = style->Width();
    depth = style->Depth();
    // The name comes from the record that was opened, so after a fallback it is the default
    // style's name and not the one asked for.
    return style->RecordName();
}

host::ObjectId CreateSteelMember(const MemberRole& role, int typeCode, const host::Point3d& start,
                                 const host::Point3d& end, double rollRad, host::BlockRecord* owner,
                                 const std::wstring& fallbackLayer = kFallbackMemberLayer)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    (void)Steel3D_EnsureMemberStyle(role.name);
    // Comes after the style was ensured, because the builder does not copy styles. A failed copy
    // is no reason to stop: the builder then takes the drawing's default style.
    auto member = Steel_NewMember(role.name, typeCode, start, end, role.justification, rollRad);
    if (!member)
        return {};
    host::Color color;
    // Without a style name the kind is dropped too, so the key is the catalogue folder alone even
    // when the caller gave a kind.
    Steel3D_SetMemberLayerOr(*member, role.name.empty() ? std::wstring() : role.kind, color,
                             fallbackLayer);
    // Appending hands the member over. On each earlier return it is still held here and is
    // released, so a failure leaves no half-made member behind. With an owner given, model space
    // is not opened at all.
    if (owner != nullptr) {
        auto added = owner->AppendEntity(std::move(member));
        return added ? *added : host::ObjectId{};
    }
    auto modelSpace = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!modelSpace)
        return {};
    auto added = modelSpace->AppendEntity(std::move(member));
    return added ? *added : host::ObjectId{};
}

}  // namespace

int Steel3D_FindRouteLayer(const std::wstring& key, std::wstring& layer, host::Color& color)
{
    const auto tablePath =
        hostutil::ReadEnvText(steel3d::Steel3D_State().mainSettingsFile, L"環境設定", L"経路画層");
    // Cleared before the first return, so an empty layer tells callers that nothing was found,
    // also when the settings name no table.
    layer.clear();
    if (!tablePath)
        return -1;
    // The result of the read is not tested: with no rows the search below finds nothing and the
    // answer is -1. The rows are raw pointers, so a return added between the read and the delete
    // loop would leak them.
    std::vector<host::StringList*> rows;
    (void)KxComn_ReadConfigFile(tablePath->c_str(), rows, 2, nullptr, L"|", 0);
    int result = -1;
    // The longest leading part of the key that a row names wins; among equal keys, the first row.
    for (std::size_t length = key.size(); length >= 1 && result != 0; --length) {
        // The key is shortened by characters, not by folders: "F\AB" is tried as "F\AB", "F\A",
        // "F\" and "F". A row keyed "F\A" therefore also serves the kind "AB" when that has no
        // row. An empty key matches nothing.
        const std::wstring_view part = std::wstring_view(key).substr(0, length);
        for (const host::StringList* row : rows) {
            // Requiring more than 6 fields also covers columns 0 to 4 read below, so short rows
            // are passed over.
            if (row == nullptr || row->size() <= kRouteKeyColumn ||
                !host::EqualCaseless((*row)[kRouteKeyColumn], part))
                continue;
            // A copy, since the row itself is deleted before the return.
            layer = (*row)[0];
            auto lowByte = [&](std::size_t column) {
                return static_cast<std::uint8_t>(host::WtoI((*row)[column]) & 0xFF);
            };
            color = host::Color::FromRgb(lowByte(2), lowByte(3), lowByte(4));
            color = host::Color::FromIndex(host::WtoI((*row)[1]));
            result = 0;
            break;
        }
    }
    for (host::StringList* row : rows)
        delete row;  // the reader's rows are the caller's
    return result;
}

void Steel3D_SetMemberLayer(host::Entity& entity, const std::wstring& kind, host::Color& color)
{
    Steel3D_SetMemberLayerOr(entity, kind, color, kFallbackMemberLayer);
}

void Steel3D_SetMemberLayerOr(host::Entity& entity, const std::wstring& kind, host::Color& color,
                              const std::wstring& fallbackLayer)
{
    const std::wstring key = RouteKeyOf(kind);
    std::wstring layer;
    (void)Steel3D_FindRouteLayer(key, layer, color);
    // Tests the name and not the look-up's result, so a matching row whose layer field is blank
    // also ends on the fallback layer, then with that row's colour. Without a row the colour is
    // still the one the caller passed in.
    if (layer.empty())
        layer = fallbackLayer;
    Steel3D_SetLayerColor(entity, layer, host::Color(color));
    (void)entity.SetColorIndex(256);
}

std::unique_ptr<host::AecStructuralMember> Steel_NewMember(const std::wstring& styleName,
                                                           int typeCode, const host::Point3d& start,
                                                           const host::Point3d& end,
                                                           int justification, double rollRad)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    double width = 0.0;
    double depth = 0.0;
    // Fills width and depth along with the name, so the section set below belongs to the style in
    // use, even when that is the default one. Both stay 0 when no style can be opened.
    const std::wstring style = MemberStyleFor(*db, styleName, width, depth);
    auto member = std::make_unique<host::AecStructuralMember>();
    (void)member->SetStyleName(style);
    (void)member->SetSectionFromStyle(true);
    (void)member->SetSection(width, depth);
    (void)member->SetTypeCode(typeCode);
    (void)member->SetAxis(start, end);
    Steel3D_SetMemberJustification(*member, justification);
    (void)member->SetRoll(rollRad);
    return member;
}

void Steel_ApplyRouteLayer(host::Entity& member, const std::wstring& kind)
{
    const std::wstring key = RouteKeyOf(kind);
    std::wstring layer;
    host::Color color;  // by layer, unless a row gives its colour
    host::ObjectId layerId;
    // The order of the two tests matters: the layer is made only for a row that was found. The
    // colour is set in either case, so a member whose layer could not be made still shows the
    // row's colour.
    if (Steel3D_FindRouteLayer(key, layer, color) == 0 && Steel_EnsureLayer(layer, layerId))
        (void)member.SetLayer(layer);
    (void)member.SetColor(color);
}

void Steel3D_SetMemberJustification(host::AecMember& member, int code)
{
    (void)member.SetJustification(code >= 1 && code <= 9 ? code : host::AecMember::kStyleDefault);
}

host::ObjectId Steel3D_CreateVerticalMember(int kind, const host::Point3d& base, double rollRad,
                                            double bottomElevation, double length,
                                            host::BlockRecord* owner)
{
    // The z of base is not used. With bottomElevation 500 and length 2000 the axis runs from z 500
    // to z 2500.
    return CreateSteelMember(VerticalRole(kind), kVerticalTypeCode,
                             {base.x, base.y, bottomElevation},
                             {base.x, base.y, bottomElevation + length}, rollRad, owner);
}

host::ObjectId Steel3D_CreateHorizontalMember(int kind, const host::Point3d& start,
                                              const host::Point3d& end, double rollRad,
                                              double elevation, host::BlockRecord* owner)
{
    // Both ends take the same elevation whatever z the points carry, which keeps the member level.
    return CreateSteelMember(HorizontalRole(kind), kHorizontalTypeCode,
                             {start.x, start.y, elevation}, {end.x, end.y, elevation}, rollRad,
                             owner);
}

host::ObjectId Steel3D_CreateMemberOfSteel(const std::wstring& kind, const std::wstring& name,
                                           int typeCode, const host::Point3d& start,
                                           const host::Point3d& end, double rollRad,
                                           const std::wstring& fallbackLayer,
                                           host::BlockRecord* owner)
{
    return CreateSteelMember({kind, name, 5}, typeCode, start, end, rollRad, owner, fallbackLayer);
}

bool Steel3D_ReadMemberStyles()
{
    steel3d::SteelState& state = steel3d::Steel3D_State();
    // Checked before the drawing is opened, so a missing template leaves the module's list as it
    // was.
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve()))
        return false;
    SteelStyleDrawing drawing;
    if (!Steel3D_OpenDrawing(state.supportTemplate, false, drawing))
        return false;
    Steel3D_ListMemberStyles(drawing.db, state.memberStyles);
    return true;  // a side drawing is released with drawing, the working one never
}

void Steel3D_CopyMemberStyles(host::StringList& names)
{
    const host::StringList& styles = steel3d::Steel3D_State().memberStyles;
    // names has to be a list other than the module's own, because the inserted range is read from
    // that one while names grows.
    names.insert(names.end(), styles.begin(), styles.end());
}

void Steel3D_JoinSteelRecord(int kind, std::wstring& text, const host::StringList& fields)
{
    text.clear();
    if (kind == 4) {
        // A bent half of a cage hoop: field 31 is left out as an empty field.
        if (fields.size() < 33)
            return;
        // Splitting the finished line at "|" gives 33 parts: 0 to 30 as they were, an empty part
        // 31 from the double bar, and field 32 still at its own index.
        for (std::size_t i = 0; i <= 30; ++i)
            text += (i > 0 ? L"|" : L"") + fields[i];
        text += L"||" + fields[32];
        return;
    }
    if (fields.size() < 31)
        return;
    // The bar after field 30 stays, so splitting this line gives 32 parts with an empty last one.
    // Fields from 31 on are left out.
    for (std::size_t i = 0; i <= 30; ++i)
        text += fields[i] + L"|";
}
