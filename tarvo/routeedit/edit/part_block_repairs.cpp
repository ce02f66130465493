// Part-block repair and small model utilities of the application module.
#include "tarvo/routeedit/edit/part_block_repairs.h"

#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"

#include <cmath>
#include <cwctype>
#include <optional>

namespace tarvo {
namespace {

constexpr wchar_t kRedrawError[] = L"\n経路再作画エラー";

struct MirrorRow {
    std::wstring code;  // the replacement part code
    int angleDeg = 0;
};

// The first active row of the mirror table for the part code (compared ignoring case).
std::optional<MirrorRow> MirrorRowFor(const std::wstring& code)
{
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return std::nullopt;
    std::vector<host::StringList*> rows;
    const std::wstring path = JoinPath(folder, L"鏡像.csv");
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return std::nullopt;
    }
    std::optional<MirrorRow> found;
    for (const host::StringList* row : rows) {
        if (row->size() < 4 || (*row)[3] != L"1" || !host::EqualCaseless((*row)[0], code))
            continue;
        found = MirrorRow{(*row)[1], host::WtoI((*row)[2])};
        break;
    }
    KxComn_RemoveAllFree(rows);
    return found;
}

// Whole degrees of a rotation, 360 read as 0.
int WholeDegrees(double angleRad)
{
    const int degrees = static_cast<int>(ApiComn_ConvToAngle(angleRad));
    return degrees == 360 ? 0 : degrees;
}

// The number a part code ends with (its view number); 0 without digits at the end.
int CodeNumber(const std::wstring& code)
{
    std::size_t first = code.size();
    while (first > 0 && std::iswdigit(code[first - 1]))
        --first;
    return host::WtoI(code.substr(first));
}

// Whether the part's SSCL ends in "/" and a joint number other than -1.
bool HasJointNumber(host::ObjectId id)
{
    CAttributeData attributes;
    const std::wstring scale = attributes.GetValueAttID(id, L"SSCL");
    const std::size_t slash = scale.rfind(L'/');
    if (slash == std::wstring::npos)
        return false;
    const auto number = host::ParseIntStrict(scale.substr(slash + 1));
    return number && *number != -1;
}

// KX_LINK becomes one string: its fields but the last (the record's closing "|" ends no field),
// each followed by "|", field 5 replaced.
void RewriteLinkCode(host::ObjectId id, const std::wstring& code)
{
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return;
    host::StringList fields = routeedit::SplitLinkRecord(link->front());
    if (!fields.empty())
        fields.pop_back();
    if (fields.size() > 5)
        fields[5] = code;
    std::wstring record;
    for (const std::wstring& field : fields)
        record += field + L"|";
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {record});
}

// The first "VsNo:" entry of the definition's KX_PROG_PARTS data gets the number.
void RewriteVersionNumber(host::ObjectId definition, int number)
{
    auto entries = hostutil::XDataStrings(definition, kProgPartsApp);
    if (!entries)
        return;
    for (std::wstring& entry : *entries) {
        if (!entry.starts_with(L"VsNo:"))
            continue;
        if (host::WtoI(entry.substr(5)) == number)
            return;
        entry = host::Format(L"VsNo:%d", number);
        (void)hostutil::WriteXDataStrings(definition, kProgPartsApp, *entries);
        return;
    }
}

void SetLayerLocked(host::ObjectId layer, bool locked)
{
    auto record = host::OpenForWrite<host::LayerRecord>(layer);
    if (!record)
        return;
    // Unlocking for one edit is no change of the user's: it leaves no undo step.
    record->DisableUndoRecording(true);
    (void)record->SetLocked(locked);
    record->DisableUndoRecording(false);
}

}  // namespace
}  // namespace tarvo

int NormaliseMirroredPartBlock(host::ObjectId id)
{
    if (id.IsNull() || id.IsErased())
        return -1;
    const int partsType = PipeComn_PgetPartsType(id);
    if (partsType == -1 || partsType == 0 || partsType == 7)
        return -1;
    const bool routePiece = partsType == 1;
    const auto link = tarvo::routeedit::LinkFields(id);
    if (!routePiece && (!link || link->empty() || host::WtoI(link->front()) != 1))
        return -1;
    auto reference = host::OpenForWrite<host::BlockReference>(id);
    if (!reference)
        return -1;

    const host::Scale3d scale = reference->ScaleFactors();
    const int turnDeg = tarvo::WholeDegrees(reference->RotationRad());
    if (scale.sx >= 0 && (!routePiece || turnDeg == 0))
        return 1;
    const bool mirrored = scale.sx < 0;
    std::optional<tarvo::MirrorRow> row;
    int angleDeg = 0;
    if (!routePiece) {
        const std::wstring code = link->size() > 5 ? (*link)[5] : std::wstring();
        row = tarvo::MirrorRowFor(code);
        if (!row)
            return 1;
        angleDeg = row->angleDeg + turnDeg;
    }
    const host::ObjectId definition = tarvo::OwnDefinition(*reference);
    if (definition.IsNull())
        return -1;
    // The copies take the reference's whole transform; the definition then holds them in the
    // frame of the rewritten reference, so the look stays and nothing is scaled twice.
    auto copies = tarvo::PlacedMemberCopies(definition, reference->BlockTransform());
    const double uniform = std::fabs(scale.sx);
    (void)reference->SetScaleFactors({uniform, uniform, uniform});
    (void)reference->SetRotationRad(ApiComn_ConvToRadian(angleDeg));
    const auto toDefinition = reference->BlockTransform().Inverse();
    reference.Close();
    if (!toDefinition)
        return -1;
    (void)tarvo::ReplaceDefinitionMembers(definition, std::move(copies), *toDefinition, mirrored,
                                          tarvo::kRedrawError);
    // The selection data read the reference's extents when it was closed above, before its
    // definition was turned with it: read them again, or box selections miss the part.
    KxceComn_TrackDocObject(id);
    if (row && tarvo::HasJointNumber(id)) {
        tarvo::RewriteLinkCode(id, row->code);
        tarvo::RewriteVersionNumber(definition, tarvo::CodeNumber(row->code));
    }
    return 0;
}

int UnlockEntityLayer(host::ObjectId id, host::ObjectIdList& layers)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return -1;
    const std::wstring layerName = entity->Layer();
    host::Database* db = entity->GetDatabase();
    const host::Status upgrade = entity.UpgradeToWrite();
    entity.Close();
    if (upgrade == host::Status::Ok)
        return 0;
    if (upgrade != host::Status::OnLockedLayer || db == nullptr)
        return -3;
    host::ObjectId layer;
    if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
        if (auto found = table->GetId(layerName))
            layer = *found;
    if (layer.IsNull() || !host::OpenForRead<host::LayerRecord>(layer))
        return -2;
    layers.push_back(layer);
    tarvo::SetLayerLocked(layer, false);
    return 0;
}

void RelockLayers(const host::ObjectIdList& layers)
{
    for (host::ObjectId layer : layers)
        tarvo::SetLayerLocked(layer, true);
}

void EraseBlockAndRedrawNeighbours(host::ObjectId id)
{
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        return;
    auto entity = host::OpenForWrite<host::Entity>(id);
    if (!entity)
        return;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr) {
        (void)entity->Erase();
        return;
    }
    host::Extents3d extents;
    (void)KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0);
    const host::ObjectId definition = reference->BlockRecordId();
    const std::wstring name = reference->BlockName();
    (void)entity->Erase();
    entity.Close();
    if (name.starts_with(L"*")) {
        // After -ARRAY and the like, references share one anonymous definition: it goes only
        // with the last of them, or the others would be left without one.
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        if (block && !block->HasReferences())
            (void)block->Erase();
    } else {
        (void)ApiComn_BlockErase(name.c_str());
    }
    if (!extents.IsValid())
        return;
    host::ObjectIdList neighbours;
    if (!KxceComn_SelectKxEntitiesInBox(extents.Min(), extents.Max(), neighbours))
        return;
    for (host::ObjectId neighbour : neighbours)
        if (KxceComn_UndoHide(neighbour) == 0)
            (void)KxceComn_AutoHideEntity(neighbour);
}

void RunSystemScript(const std::wstring& fileName)
{
    const std::wstring folder = tarvo::SystemFolder();
    if (folder.empty())
        return;
    std::wstring path = folder;
    if (!path.ends_with(L"\\"))
        path += L"\\";
    path += fileName;
    if (!host::FindCaseless(path))
        return;
    host::ReplaceAll(path, L"\\", L"/");
    // The path goes to SCRIPT as its one answer, never into expression text, so no quote or
    // parenthesis in it can change what runs.
    (void)host::QueueCommandTokens({L"_script", path});
}
