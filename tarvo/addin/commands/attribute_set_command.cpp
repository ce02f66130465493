// The attribute-set command.
#include "tarvo/addin/commands/attribute_set_command.h"

#include "tarvo/addin/autoroute/record_upgrade.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cwchar>
#include <optional>

namespace {

using namespace tarvo::addin::autoroute;

// Upgrades the attribute records of the selected parts, or of model space when the selection
// yields none. The leading number of a part's KX_LINK record decides the treatment: 1, 3 and 4 can
// gain a scale entry, while 2 goes through the full segment upgrade. Records are read into lists,
// changed in memory and written back only where a change is reported.
constexpr wchar_t kProgressLine[] = L"属性を変更中 [%7d/%d]\r";

// The upgrade does not depend on this: a missing document or view is passed over and the result of
// the post is dropped.
void ActivateDocumentForAttributes()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::WindowHandle view = doc->ViewHandle();
        if (!view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
    }
}

// Keeps a record that could not be read (nullopt) apart from one that is present but empty.
std::optional<host::StringList> RecordOfPart(host::ObjectId id, const wchar_t* app)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(id, app, &record, false) != 0)
        return std::nullopt;
    return record;
}

bool HasAttributeRecord(host::ObjectId id)
{
    return RecordOfPart(id, L"KX_ATTR").has_value();
}

// The selected parts; every part of model space with KX_ATTR when none was selected; none when
// the selection was cancelled.
std::optional<host::ObjectIdList> PartsToUpgrade()
{
    // Code -3 filters by the application names of extended data, and the comma means either name
    // will do.
    const host::CodedList filter{{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto set = host::SelectionSet::Select(L"", &filter);
    if (set)
        return set->Ids();
    // Only a cancel stops here; any other failed selection falls through to the whole of model
    // space.
    if (set.status() == host::Status::Cancel)
        return std::nullopt;
    host::ObjectIdList all;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return all;
    if (auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
        for (const host::ObjectId id : space->EntityIds())
            if (HasAttributeRecord(id))
                all.push_back(id);
    return all;
}

std::wstring PartNameOf(host::ObjectId id)
{
    // Filled with zeros, so the name is empty if the lookup writes nothing.
    wchar_t name[512] = {};
    (void)KxComn_GetIDByBlockName(id, name);
    return name;
}

void WriteRecord(host::ObjectId id, const wchar_t* app, const host::StringList& record)
{
    (void)ApiComn_appendAttributesArray(id, app, &record, false);
}

void UpgradeScaleOf(host::ObjectId id)
{
    auto attr = RecordOfPart(id, L"KX_ATTR");
    if (attr && AddScaleAttr(PartNameOf(id), *attr))
        WriteRecord(id, L"KX_ATTR", *attr);
}

// The caller has already read the link; the other two records may be absent and are passed on as
// empty optionals.
void UpgradeSegmentOf(host::ObjectId id, const host::StringList& link)
{
    SegmentRecords records{.link = link,
                           .attr = RecordOfPart(id, L"KX_ATTR"),
                           .ductPara = RecordOfPart(id, L"KX_DUCTPARA")};
    UpgradeSegmentRecords(PartNameOf(id), records);
    // Each record has its own flag, so an unchanged one is not rewritten. A set flag must mean
    // that its record exists, since it is dereferenced without another test.
    if (records.linkChanged)
        WriteRecord(id, L"KX_LINK", *records.link);
    if (records.attrChanged)
        WriteRecord(id, L"KX_ATTR", *records.attr);
    if (records.ductParaChanged)
        WriteRecord(id, L"KX_DUCTPARA", *records.ductPara);
}

}  // namespace

void AddInCmd_AttributeSet()
{
    ActivateDocumentForAttributes();
    const auto parts = PartsToUpgrade();
    if (!parts || parts->empty())
        return;
    const int count = static_cast<int>(parts->size());
    host::Print(host::Format(L"\n%d\n", count));
    for (int i = 1; i <= count; ++i) {
        const host::ObjectId id = (*parts)[i - 1];
        const auto link = RecordOfPart(id, L"KX_LINK");
        if (!link)
            continue;
        const std::wstring head = link->empty() ? std::wstring() : link->front();
        // wcstol stops at the first bar, so "2|a|b" gives 2; an empty head gives 0 and the part is
        // left alone.
        switch (std::wcstol(head.c_str(), nullptr, 10)) {
        case 1:
        case 3:
        case 4: UpgradeScaleOf(id); break;
        case 2: UpgradeSegmentOf(id, *link); break;
        default: break;
        }
        // The text ends in a carriage return, so each count overwrites the last. Parts without
        // KX_LINK skip it, and the shown number can jump.
        host::Print(host::Format(kProgressLine, i, count));
    }
    host::Print(L"\n");
}
