#include "tarvo/flexduct/kduct/kduct_stub_members.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cwctype>
#include <string>

namespace {

// The option's colour field: a whole number of 0 or more, else none (-1).
int StubColourOf(const std::wstring& field)
{
    if (field.empty() || !std::iswdigit(static_cast<wint_t>(field.front())))
        return -1;
    return host::WtoI(field);
}

}  // namespace

int KDuctCore_MoveStubMembers(host::ObjectId part)
{
    if (tarvo::duct::flex::KDuctEngine().whiskerFlag == 0)
        return 0;
    host::StringList fields = host::Split(tarvo::ReadOption(L"HIGE_LAYER"), L",");
    for (std::wstring& field : fields)
        field = host::Trim(field);
    const int colour = fields.empty() ? -1 : StubColourOf(fields[0]);
    if (colour < 0)
        return 0;
    host::ObjectId block;
    host::Database* db = nullptr;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 0;
        block = reference->BlockRecordId();
        db = part.GetDatabase();
    }
    const bool weightGiven = fields.size() > 1 && !fields[1].empty();
    std::wstring linetype = fields.size() > 2 ? fields[2] : std::wstring();
    if (!linetype.empty() && db != nullptr) {
        auto linetypes = host::OpenForRead<host::LinetypeTable>(db->LinetypeTableId());
        if (!linetypes || !linetypes->Has(linetype))
            linetype.clear();
    }
    host::ObjectIdList members;
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        members = record->EntityIds();
    int changed = 0;
    for (const host::ObjectId id : members) {
        auto member = host::OpenForWrite<host::Entity>(id);
        if (!member || host::CompareCaseless(member->Layer(), KXSLENDER_LAYER) != 0)
            continue;
        (void)member->SetColorIndex(colour);
        if (weightGiven)
            (void)member->SetLineWeight(static_cast<host::LineWeight>(host::WtoI(fields[1])));
        if (!linetype.empty())
            (void)member->SetLinetype(linetype);
        ++changed;
    }
    return changed;
}
