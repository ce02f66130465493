// Taking the settings of an existing part (by id, from the pick-first set, or as the source of a
// copy or move), the layer table look-up and the part pick from the pick-first set.
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"
#include "kxcomn/data/data_warnings.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_setup_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/ui/aci_colors.h"

#include <vector>

namespace {

using tarvo::equipment::KikiPlacement;

constexpr int kLayerKeyField = 6;

// The pick-first set's members in order; nullopt without one.
std::optional<host::ObjectIdList> PickFirstMembers()
{
    host::SelectionSetName set;
    if (host::SelectionGet(L"I", nullptr, nullptr, nullptr, set) != host::Status::Normal)
        return std::nullopt;
    host::ObjectIdList ids;
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) == host::Status::Normal)
            ids.push_back(id);
    }
    (void)host::SelectionFree(set);
    return ids;
}

// Field 2 (the scale) of element 0 of a KX_ATTR list.
std::wstring ScaleTextOf(const host::StringList& attributes)
{
    if (attributes.empty())
        return {};
    const host::StringList fields = host::Split(attributes[0], L"|");
    return fields.size() > 2 ? fields[2] : std::wstring();
}

// The value of the first item from element 1 on whose ID is id (any case).
bool ItemValueOf(const host::StringList& attributes, std::wstring_view id, std::wstring& value)
{
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        const host::StringList fields = host::Split(attributes[i], L"|");
        if (fields.size() > 1 && host::EqualCaseless(fields[0], id)) {
            value = fields[1];
            return true;
        }
    }
    return false;
}

bool HeightTextOf(const host::StringList& attributes, std::wstring& height)
{
    return ItemValueOf(attributes, L"S401", height);
}

// Whether a row's folder is the first n characters of key, those ending at a folder boundary of
// the key: a folder "A2" never takes the row of "A". Folder names compare without case.
bool KeyMatches(const std::wstring& folder, const std::wstring& key, std::size_t n)
{
    if (folder.size() != n || !host::EqualCaseless(folder, std::wstring_view(key).substr(0, n)))
        return false;
    return key[n - 1] == L'\\' || n == key.size() || key[n] == L'\\';
}

// The longest prefix of key that some row's folder (field 6, in the form of key) equals wins;
// among equal folders the first row. Fields 0 to 4 of the row go to the outputs and the
// palette's layer-table settings.
bool FindLayerRow(const kxcomn::StringListArray& rows, const std::wstring& key,
                  const std::wstring& standardParts, const std::array<std::wstring*, 5>& outputs,
                  std::array<std::wstring, 5>& settings)
{
    // A row too short to carry a folder cannot be compared: it is passed over.
    std::vector<std::wstring> folders;
    for (const host::StringList* row : rows)
        folders.push_back(
            row == nullptr || row->size() <= kLayerKeyField
                ? std::wstring()
                : tarvo::equipment::LayerTableKey((*row)[kLayerKeyField], standardParts));
    for (std::size_t n = key.size(); n >= 1; --n) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const host::StringList* row = rows[r];
            if (folders[r].empty() || !KeyMatches(folders[r], key, n))
                continue;
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                *outputs[i] = (*row)[i];
                settings[i] = (*row)[i];
            }
            return true;
        }
    }
    return false;
}

}  // namespace

int CKikiDlg::ReadPartSettings(host::ObjectId part)
{
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return 0;
    if (ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp, &m_work.attributes) !=
        0)
        return 0;
    m_colourIndex = host::Format(L"%d", entity->ColorIndex());
    m_layer = entity->Layer();
    m_work.scaleText = ScaleTextOf(m_work.attributes);
    (void)HeightTextOf(m_work.attributes, m_work.heightText);
    return 0;
}

int CKikiDlg::ReadImpliedSelection()
{
    const std::optional<host::ObjectIdList> members = PickFirstMembers();
    if (!members)
        return -1;
    for (std::size_t i = 0; i < members->size(); ++i) {
        auto entity = host::OpenForRead<host::Entity>((*members)[i]);
        if (!entity)
            continue;
        host::StringList link;
        if (ApiComn_extractAttributesArray(entity.get(), kxcomn::kLinkApp, &link) == 0 &&
            !link.empty()) {
            const host::StringList fields = host::Split(link[0], L"|");
            if (fields.size() > 4)
                m_work.viewText = fields[3];
            KikiPlacement().lastLinkRecord = link[0];
        }
        if (ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp,
                                           &m_work.attributes) != 0)
            continue;
        KikiPlacement().selectedAttributes = m_work.attributes;
        m_colourIndex = host::Format(L"%d", entity->ColorIndex());
        m_layer = entity->Layer();
        m_work.scaleText = ScaleTextOf(m_work.attributes);
        if (i == 0)
            (void)HeightTextOf(m_work.attributes, m_work.heightText);
        return 0;
    }
    return 0;
}

bool CKikiDlg::LookUpLayerSettings(const std::wstring& key, std::wstring& layer,
                                   std::wstring& colour, std::wstring& red, std::wstring& green,
                                   std::wstring& blue, int routeTable)
{
    // A bare file name is a table of the system folder; one leading out of the root is said.
    const std::optional<std::wstring> table = tarvo::LayerTablePathOf(
        routeTable != 0 ? L"経路画層" : L"機器画層", L"; the part keeps the current layer");
    if (!table)
        return false;
    const std::wstring& tablePath = *table;
    std::array<std::wstring*, 5> outputs = {&layer, &colour, &red, &green, &blue};
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        outputs[i]->clear();
        m_work.layerSettings[i].clear();
    }
    kxcomn::StringListArray rows;
    if (KxComn_ReadConfigFile(tablePath.c_str(), rows, 2, nullptr, L"|", 0) != 0) {
        // One that does not read its reader has said.
        if (!host::PathExists(tablePath))
            kxcomn::WarnDataOnce(tablePath + L": not found; the part keeps the current layer");
        return false;
    }
    // A folder may be named whole or below the standard-parts folder, in any letter case: the key
    // and every row's folder are compared in the form below it.
    const std::wstring parts = tarvo::ReadSetting(L"環境設定", L"標準部品");
    const bool found = FindLayerRow(rows, tarvo::equipment::LayerTableKey(key, parts), parts,
                                    outputs, m_work.layerSettings);
    KxComn_RemoveAllFree(rows);
    return found;
}

int CKikiDlg::PickPartFromImpliedSelection(host::ObjectId& block, std::wstring& name, double& angle,
                                           double& scale, host::ObjectId* entityId)
{
    const std::optional<host::ObjectIdList> members = PickFirstMembers();
    if (!members)
        return -1;
    for (const host::ObjectId id : *members) {
        if (entityId != nullptr)
            *entityId = id;
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp,
                                                      &m_work.attributes) != 0)
            continue;
        block = entity->ReferencedBlockId();
        if (const auto* reference = host::Cast<host::BlockReference>(entity.get())) {
            angle = ApiComn_ConvToAngle(reference->RotationRad());
            scale = reference->BlockTransform().ScaleFactor();
        }
        wchar_t partName[260] = {};
        (void)KxComn_GetEntityByBlockName(entity.get(), partName);
        name = partName;
        break;
    }
    return 0;
}

host::ObjectId CKikiDlg::CopySourceId() const
{
    if (m_mode == 7)
        return m_moveReference;
    if (!KikiPlacement().copySource.IsNull())
        return KikiPlacement().copySource;
    const std::optional<host::ObjectIdList> members = PickFirstMembers();
    if (!members)
        return {};
    for (const host::ObjectId id : *members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        host::StringList attributes;
        if (entity && ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp,
                                                     &attributes) == 0)
            return id;
    }
    return {};
}

bool CKikiDlg::ReadCopySource()
{
    const host::ObjectId source = CopySourceId();
    if (source.IsNull())
        return false;
    host::StringList attributes;
    {
        auto entity = host::OpenForRead<host::Entity>(source);
        if (!entity || ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp,
                                                      &attributes) != 0)
            return false;
        m_layer = entity->Layer();
        m_colourIndex = host::Format(L"%d", entity->ColorIndex());
        m_colourRgb = host::AciToRgb(entity->ColorIndex());
    }
    m_work.attributes = attributes;
    std::wstring height;
    (void)HeightTextOf(attributes, height);
    m_height = host::WtoF(height);
    const std::wstring scaleText = ScaleTextOf(attributes);
    m_scale = host::WtoF(scaleText);
    // A single-line part drawn at the drawing scale takes its scale anew from its SSCL list.
    if (GetLinkKindById(source) == 0) {
        std::wstring list;
        if (ItemValueOf(attributes, L"SSCL", list) && !list.empty())
            m_scale = tarvo::equipment::ScaleFromList(list, m_drawingScale);
    }
    return true;
}
