#include "AddIn/WireBundle/common/drawing_queries.h"

#include "AddIn/WireBundle/common/part_class.h"
#include "hostutil/xdata_core.h"

#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/editor/redraw.h"

namespace wirebundle {

bool IsJunctionSymbol(BuildKind build, host::ObjectId piece)
{
    if (GetPartClass(build, piece) != kJunctionClass)
        return false;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return false;
    for (host::ObjectId member : block->EntityIds())
        if (host::OpenForRead<host::Hatch>(member))
            return true;
    return false;
}

void HighlightPieces(const host::ObjectIdList& pieces, bool on)
{
    const int mode =
        static_cast<int>(on ? host::RedrawMode::Highlight : host::RedrawMode::Unhighlight);
    for (host::ObjectId piece : pieces)
        (void)host::Redraw(piece, mode);
}

std::wstring GetProjectNameFromFrame()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return {};
    const host::ObjectIdList members = space->EntityIds();
    space.Close();
    for (host::ObjectId id : members) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        if (!block || !host::EqualCaseless(block->Name(), L"KX_WAKU"))
            continue;
        reference.Close();
        const auto record = hostutil::XDataStrings(id, L"KX_PROJECT");
        if (!record || record->empty())
            return {};
        return host::Split(record->front(), L"|").front();
    }
    return {};
}

std::wstring GetConfigIniPath(const std::wstring& mainSettingsFile)
{
    std::wstring folder = host::ReadProfileString(mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ", L"", 260);
    if (folder.empty())
        return {};
    if (!folder.ends_with(L'\\'))
        folder += L'\\';
    return folder + L"KxConfig.ini";
}

}  // namespace wirebundle
