// Independent copies of a placed part, one attribute of a part table, and handle texts.
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/tables.h"

#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <memory>

namespace gentani {

namespace {

// The records a copy of a part keeps; everything else of the source's extended data is dropped.
constexpr std::array<const wchar_t*, 4> kCopiedRecords = {L"KX_LINK", L"KX_ATTR", L"KX_REPORT",
                                                          L"KX_PLANE"};

bool IsCopiedRecord(const std::wstring& app)
{
    for (const wchar_t* kept : kCopiedRecords)
        if (host::CompareCaseless(app, kept) == 0)
            return true;
    return false;
}

// The extended data of the copy: the source's kept records, and a bare name for every other
// application, which removes its data.
host::CodedList CopyRecordsOf(const host::DbObject& source, const host::DbObject& copy)
{
    host::CodedList data;
    for (const std::wstring& app : copy.XDataApplications()) {
        if (IsCopiedRecord(app))
            continue;
        data.push_back({1001, app});
    }
    for (const wchar_t* app : kCopiedRecords) {
        const host::CodedList record = source.XData(app);
        data.insert(data.end(), record.begin(), record.end());
    }
    return data;
}

}  // namespace

host::ObjectId DuplicatePartBlock(host::ObjectId sourceId)
{
    auto source = host::OpenForRead<host::BlockReference>(sourceId);
    if (!source)
        return {};
    wchar_t partName[260] = L"";
    (void)KxComn_GetIDByBlockName(sourceId, partName);
    std::wstring prefix = partName;
    prefix = prefix.substr(0, prefix.find(L'-'));
    const auto blockName = hostutil::FreeBlockName(prefix, 4);
    if (!blockName)
        return {};
    host::ObjectId blockId;
    if (KxComn_Copy_Block(source->BlockRecordId(), blockName->c_str(), &blockId, 0) != 0)
        return {};
    auto copy = std::unique_ptr<host::Entity>(static_cast<host::Entity*>(source->Clone().release()));
    if (!copy || copy->IsKindOf(host::BlockReference::Type()) == false)
        return {};
    (void)static_cast<host::BlockReference&>(*copy).SetBlockRecordId(blockId);
    host::ObjectId newId;
    if (RuleComn_addEntity(copy.get(), &newId) != 0)
        return {};
    (void)copy.release();  // the drawing owns it now
    auto added = host::OpenForWrite<host::DbObject>(newId);
    if (!added)
        return newId;
    const host::CodedList data = CopyRecordsOf(*source, *added);
    if (!data.empty())
        (void)added->SetXData(data);
    return newId;
}

std::wstring ReadAttributeFromTable(const std::wstring& tablePath, const std::wstring& attributeId)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(tablePath.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return {};
    return CAttributeData().GetValueAtt(&fields, attributeId);
}

std::wstring GetHandleText(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

}  // namespace gentani
