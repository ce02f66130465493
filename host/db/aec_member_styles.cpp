// The member-style dictionary of a drawing.
#include "host/db/aec_member_styles.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"

namespace host {

namespace {

Result<ObjectId> MemberStyles(const Database& db, bool create)
{
    const ObjectId named = db.NamedObjectsDictionaryId();
    if (named.IsNull())
        return Status::NullId;
    {
        auto dict = OpenForRead<Dictionary>(named);
        if (!dict)
            return dict.status();
        if (auto found = dict->GetAt(kAecMemberStylesKey)) {
            if (OpenForRead<Dictionary>(*found))
                return *found;
            return Status::WrongKind;  // not ours to replace
        }
        if (!create)
            return Status::KeyNotFound;
    }
    auto dict = OpenForWrite<Dictionary>(named);
    if (!dict)
        return dict.status();
    return dict->SetAt(kAecMemberStylesKey, std::make_unique<Dictionary>());
}

}  // namespace

Result<ObjectId> EnsureAecMemberStyle(Database& db, std::wstring_view name)
{
    if (name.empty())
        return Status::InvalidInput;
    auto styles = MemberStyles(db, true);
    if (!styles)
        return styles.status();
    auto dict = OpenForWrite<Dictionary>(*styles);
    if (!dict)
        return dict.status();
    if (auto found = dict->GetAt(name))
        return *found;
    return dict->SetAt(name, std::make_unique<XRecord>(CodedList{{1, std::wstring(name)}}));
}

Result<ObjectId> FindAecMemberStyle(const Database& db, std::wstring_view name)
{
    auto styles = MemberStyles(db, false);
    if (!styles)
        return styles.status();
    auto dict = OpenForRead<Dictionary>(*styles);
    if (!dict)
        return dict.status();
    return dict->GetAt(name);
}

}  // namespace host
