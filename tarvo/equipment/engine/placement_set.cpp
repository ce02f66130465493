// Placement sets lined up into one block.
#include "tarvo/equipment/engine/placement_set.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/project_file.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/engine/attribute_table.h"
#include "tarvo/equipment/engine/flange_rules.h"
#include "tarvo/equipment/engine/route_part_members.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_composite_split.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/common/piece_replace.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::equipment {
namespace {

constexpr double kJunctionTolerance = 0.5;

bool HasDrive(const std::wstring& name)
{
    return name.size() >= 2 && name[1] == L':';
}

std::wstring WithClosingSeparator(std::wstring folder)
{
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// Whether the normalised path lies inside the folder (compared without case).
bool InsideFolder(const std::wstring& path, const std::wstring& folder)
{
    if (folder.empty())
        return false;
    return host::StartsWithCaseless(path, WithClosingSeparator(NormalisedFolderPath(folder)));
}

void Rotate(host::Entity& member, double degrees)
{
    if (degrees != 0)
        (void)member.TransformBy(host::Matrix3d::Rotation(
            degrees * std::numbers::pi / 180.0, host::Vector3d(0, 0, 1), host::Point3d::kOrigin));
}

std::wstring BlockNameOf(const host::Entity& member)
{
    const auto* reference = host::Cast<host::BlockReference>(&member);
    if (reference == nullptr)
        return {};
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    return record ? record->Name() : std::wstring();
}

// A "P=" row's pipe piece copied from the route piece over (0,0,0)-(length,0,0), with the route
// piece's link and attribute records, invisible. Null when it cannot be made.
std::unique_ptr<host::Entity> MakeSetPipePiece(double length, host::ObjectId routePiece)
{
    if (routePiece.IsNull() || length <= 0 || !host::OpenForRead<host::Entity>(routePiece))
        return nullptr;
    const double signedLength = SetPieceLength(length, routePiece);
    const host::Point3d start = host::Point3d::kOrigin;
    const host::Point3d end(signedLength, 0, 0);
    host::ObjectId drawn;
    if (PipeComn_rootReplaceBlockEx(routePiece, start, end, start, end, &drawn, nullptr) != 0 ||
        drawn.IsNull())
        return nullptr;
    std::unique_ptr<host::Entity> piece;
    if (auto made = host::OpenForWrite<host::Entity>(drawn)) {
        auto copy = made->Clone();
        piece.reset(host::Cast<host::Entity>(copy.get()));
        if (piece)
            (void)copy.release();
        (void)made->Erase();
    }
    if (!piece)
        return nullptr;
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"}) {
        const auto strings = hostutil::XDataStrings(routePiece, app);
        if (strings)
            (void)SetXDataStrings(*piece, app, &*strings);
    }
    (void)piece->SetVisible(false);
    return piece;
}

struct SetMember {
    std::unique_ptr<host::Entity> entity;
    std::wstring table;  // empty for a pipe piece
    std::wstring viewDigits;
};

// The member of a row naming another part: its table's symbol in the member view, drawn as a
// parametric part when the symbol begins "P".
std::optional<SetMember> MakeNamedMember(CKikiDlg& palette, const std::wstring& name, bool flipped,
                                         double extraTurn, host::ObjectId routePiece)
{
    const std::wstring& partFile = palette.m_partRecord.drawing;
    const std::wstring shared = FlangeViewSuffix(PartViewSuffix(partFile));
    const SetMemberView view =
        SetMemberViewFor(flipped, SuffixView(PartViewSuffix(partFile)), shared);
    const std::optional<std::wstring> table = SetRowTable(name);
    const std::optional<host::StringList> attributes =
        table ? ReadAttributeTable(*table) : std::nullopt;
    SetMember member;
    if (!attributes) {
        if (!host::StartsWithCaseless(name, L"P="))
            return std::nullopt;
        member.entity = MakeSetPipePiece(host::WtoF(name.substr(2)), routePiece);
        if (!member.entity)
            return std::nullopt;
        member.viewDigits = view.suffix.substr(1, 2);
        return member;
    }
    const bool doubleLine = UsesDoubleLineSymbol(palette);
    const std::wstring symbol =
        CAttributeData().GetValueAtt(&*attributes, doubleLine ? L"SDNM" : L"SSNM");
    const std::wstring folder = RoutePartLibraryFolder();
    const std::optional<std::wstring> drawing =
        LibraryPath(folder, symbol + (doubleLine ? FirstSizeTwice() : L"") + view.suffix);
    if (host::StartsWithCaseless(symbol, L"P"))
        member.entity = MakeTableParamPart(palette, *table, SuffixView(view.suffix));
    if (!member.entity && drawing)
        (void)ConvertPartDrawing(*drawing, palette.m_partName, palette.m_doubleLine, member.entity);
    if (!member.entity)
        return std::nullopt;
    if (!host::StartsWithCaseless(BlockNameOf(*member.entity), L"RT"))
        Rotate(*member.entity, view.turn + extraTurn);
    member.table = *table;
    member.viewDigits = view.suffix.substr(1, 2);
    return member;
}

std::optional<SetMember> MakeRowMember(CKikiDlg& palette, const host::StringList& row,
                                       host::ObjectId routePiece)
{
    if (row.empty())
        return std::nullopt;
    const host::StringList name = host::Split(row[0], L"|");
    const double extraTurn = name.size() > 1 ? host::WtoF(name[1]) : 0.0;
    if (name[0] != L"-")
        return MakeNamedMember(palette, name[0], row.size() > 1 && row[1] == L"1", extraTurn,
                               routePiece);
    const std::wstring& attrFile = KikiPlacement().currentPart.tablePaths[0];
    SetMember member;
    member.entity = MakeChosenPart(palette, attrFile);
    if (!member.entity)
        return std::nullopt;
    if (!host::StartsWithCaseless(BlockNameOf(*member.entity), L"RT"))
        Rotate(*member.entity, extraTurn);
    member.table = attrFile;
    const std::wstring suffix = PartViewSuffix(palette.m_partRecord.drawing);
    member.viewDigits = suffix.size() >= 3 ? suffix.substr(1, 2) : L"";
    return member;
}

bool NearAny(const host::Point3d& point, const std::vector<host::Point3d>& points)
{
    return std::any_of(points.begin(), points.end(), [&](const host::Point3d& other) {
        return point.DistanceTo(other) <= kJunctionTolerance;
    });
}

host::Point3d Extreme(const std::vector<host::Point3d>& points, bool largest)
{
    const auto by = [](const host::Point3d& a, const host::Point3d& b) { return a.x < b.x; };
    return largest ? *std::max_element(points.begin(), points.end(), by)
                   : *std::min_element(points.begin(), points.end(), by);
}

// The members end to end in a new block, centred in X on their connection points.
host::ObjectId AssembleSet(const std::wstring& prefix, std::vector<SetMember>& members)
{
    const host::ObjectId block = NewAssemblyBlock(prefix);
    if (block.IsNull())
        return {};
    std::vector<host::Point3d> previous, kept;
    double minX = 0, maxX = 0;
    bool anyPoint = false;
    for (SetMember& member : members) {
        std::vector<host::Point3d> points = PartConnectPoints(*member.entity);
        if (!previous.empty() && !points.empty()) {
            const host::Vector3d shift = Extreme(previous, true) - Extreme(points, false);
            (void)member.entity->TransformBy(host::Matrix3d::Translation(shift));
            points = PartConnectPoints(*member.entity);
        }
        std::vector<host::Point3d> remaining;
        for (const host::Point3d& point : points) {
            minX = anyPoint ? std::min(minX, point.x) : point.x;
            maxX = anyPoint ? std::max(maxX, point.x) : point.x;
            anyPoint = true;
            if (!NearAny(point, kept))
                remaining.push_back(point);
        }
        std::sort(remaining.begin(), remaining.end(),
                  [](const host::Point3d& a, const host::Point3d& b) { return a.x < b.x; });
        host::ObjectId memberId;
        if (auto record = host::OpenForWrite<host::BlockRecord>(block)) {
            if (auto added = record->AppendEntity(std::move(member.entity)))
                memberId = *added;
        }
        host::StringList attributeFile;
        if (!member.table.empty())
            attributeFile.push_back(member.table);
        attributeFile.push_back(member.viewDigits);
        (void)hostutil::WriteXDataStrings(memberId, kAttributeFileApp, attributeFile);
        for (const host::Point3d& point : remaining)
            AppendConnectPoint(block, point);
        if (!points.empty())
            previous = points;
        kept = remaining;
    }
    const double middle = anyPoint ? (minX + maxX) / 2 : 0.0;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        for (const host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->TransformBy(
                    host::Matrix3d::Translation(host::Vector3d(-middle, 0, 0)));
    return block;
}

}  // namespace

SetMemberView SetMemberViewFor(bool flipped, int view, const std::wstring& shared)
{
    const int v = FoldedView(view);
    if (!flipped)
        return {v == 6 ? L"-05.dxf" : shared, 0};
    switch (v) {
        case 1:
            return {L"-02.dxf", 180};
        case 2:
            return {L"-01.dxf", 180};
        case 3:
            return {L"-04.dxf", 0};
        case 4:
            return {L"-03.dxf", 0};
        case 5:
            return {L"-06.dxf", 0};
        default:
            return {shared, 0};
    }
}

std::optional<std::wstring> SetRowTable(const std::wstring& name)
{
    if (name.empty())
        return std::nullopt;
    if (!HasDrive(name)) {
        const std::optional<std::wstring> path = LibraryPath(RoutePartLibraryFolder(), name);
        return path ? std::optional<std::wstring>(*path + L".csv") : std::nullopt;
    }
    if (name.find(L"..") != std::wstring::npos)
        return std::nullopt;
    const std::wstring path = NormalisedFolderPath(name);
    if (!InsideFolder(path, tarvo::project::StandardPartsFolder()) &&
        !InsideFolder(path, RoutePartLibraryFolder()))
        return std::nullopt;
    return name + L".csv";
}

double SetPieceLength(double length, host::ObjectId routePiece)
{
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(routePiece);
    if (points.size() < 2)
        return length;
    const double degrees = ApiComn_ConvToAngle(host::AngleOf(points[0], points[1]));
    return degrees >= 90 && degrees < 270 ? -length : length;
}

std::vector<host::StringList> ReadSetRows(const std::wstring& table)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (!table.empty() && KxComn_ReadConfigFile(table.c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            if (row != nullptr)
                rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

int KikiDlg_MakePlacementSet(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                             const std::vector<host::StringList>* rows, host::ObjectId routePiece)
{
    out.reset();
    const std::vector<host::StringList> setRows =
        rows != nullptr ? *rows : ReadSetRows(KikiPlacement().currentPart.setFile);
    if (setRows.empty())
        return kPlacementSetNoRows;
    std::vector<SetMember> members;
    host::StringList withParts;
    for (const host::StringList& row : setRows) {
        std::optional<SetMember> member = MakeRowMember(palette, row, routePiece);
        if (!member)
            continue;
        if (!member->table.empty())
            withParts.push_back(member->table);
        members.push_back(std::move(*member));
    }
    if (members.empty())
        return kPlacementSetNoMember;
    const host::ObjectId block = AssembleSet(palette.m_partName, members);
    if (block.IsNull())
        return kPlacementSetNoMember;
    auto reference = std::make_unique<host::BlockReference>(host::Point3d::kOrigin, block);
    (void)SetXDataStrings(*reference, kWithPartsApp, &withParts);
    out = std::move(reference);
    palette.m_gripNo = 1;
    return kPlacementSetMade;
}

}  // namespace tarvo::equipment
