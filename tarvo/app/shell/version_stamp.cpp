// Version stamp, the conversion of drawings stamped before revision 15000 and old layer names.
#include "tarvo/app/shell/version_stamp.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/shell/version_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <set>

namespace tarvo {

namespace {

constexpr wchar_t kV15ConvertedLine[] = L"KXD-15000 図面に変換しました.....";

struct OldLayerNameEntry {
    const wchar_t* oldName;
    const std::wstring* current;
};

const OldLayerNameEntry kOldLayerNames[] = {
    {L"接続", &KXCONECT_LAYER},
    {L"補助陰線", &KXSUBHIDE_LAYER},
    {L"全長", &KXLENGTH_LAYER},
    {L"中心線", &KXCENTERLINE_LAYER},
    {L"陰線", &KXHIDE_LAYER},
    {L"注記", &KXANNO_LAYER},
    {L"本図", &KXPRIMARY_LAYER},
    {L"注記ｻｲｽﾞ", &KXANNOSIZE_LAYER},
    {L"立管", &STANDPIPE_LAYER},
    {L"注記高さ", &KXANNOFL_LAYER},
    {L"退避", &KXSHELTER_LAYER},
    {L"注記用途", &KXANNOVARIOUS_LAYER},
    {L"基準線", &KXBASIS_LAYER},
    {L"非表示", &KXUNDRAW_LAYER},
    {L"ﾒﾝﾃﾅﾝｽｽﾍﾟｰｽ", &KXSERVICESPACE_LAYER},
    {L"細線", &KXSLENDER_LAYER},
    {L"掴み", &KXSNAP_LAYER},
    {L"勾配", &KXSLOPE_LAYER},
    {L"配置点", &KXARRANGE_LAYER},
};

const std::wstring* CurrentNameOfOldLayer(std::wstring_view name)
{
    for (const OldLayerNameEntry& entry : kOldLayerNames)
        if (host::EqualCaseless(name, entry.oldName))
            return entry.current;
    return nullptr;
}

bool IsStampedAsSection()
{
    return CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
}

// Makes the block definition anonymous and keeps its name; false when it is anonymous already
// or cannot be changed.
bool MakeDefinitionAnonymousV15(host::ObjectId definition)
{
    std::wstring oldName;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(definition);
        if (!block)
            return false;
        oldName = block->Name();
        if (oldName.starts_with(L"*U") || !host::Succeeded(block->SetName(L"*U")))
            return false;
    }
    (void)hostutil::WriteXDataStrings(definition, L"KX_ELEMENT", {oldName});
    return true;
}

}  // namespace

void CheckVersionStamp()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    std::wstring version, date, revision;
    GetVersionValues(version, date, revision);
    host::SummaryInfo info = db->GetSummaryInfo();
    const bool present = !info.revisionNumber.empty();
    const std::wstring stamp = host::ToUpperWide(info.revisionNumber);
    const int number = present ? RevisionNumberOf(stamp) : 0;
    if (!present || !stamp.starts_with(revision)) {
        info.revisionNumber = IsStampedAsSection() ? kSectionDrawingStamp : revision;
        (void)db->SetSummaryInfo(info);
    }
    if (!present || number < kConvertBelowRevision)
        (void)ConvertV15();
}

void RenameOldLayers()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList layers;
    if (auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId()))
        layers = table->Records();
    for (const host::ObjectId id : layers) {
        auto layer = host::OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            continue;
        if (const std::wstring* current = CurrentNameOfOldLayer(layer->Name()))
            (void)layer->SetName(*current);
    }
}

int ConvertV15()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        entities = space->EntityIds();
    else
        return 0;
    int renamed = 0;
    std::set<host::ObjectId> seen;
    for (const host::ObjectId id : entities) {
        host::ObjectId definition;
        {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
                continue;
            definition = reference->BlockRecordId();
        }
        if (seen.insert(definition).second && MakeDefinitionAnonymousV15(definition))
            ++renamed;
    }
    if (renamed > 0)
        host::Print(kV15ConvertedLine);
    return renamed;
}

}  // namespace tarvo
