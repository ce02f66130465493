/*
 * Colours a block reference together with its definition and can put a remembered colour back.
 * SetMasuColour picks the colour, Recolour applies it and hands back the reference's former index,
 * and the attribute item functions keep that index on the entity. The colour for highlighting
 * comes from a settings file through ReadCheckColour, which falls back to 1.
 */
#include "AddIn/KxKXMSL/records/check_colour.h"

#include "AddIn/KxKXMSL/records/attribute_items.h"
#include "AddIn/KxKXMSL/records/settings_folders.h"
#include "AddIn/shared/fields.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>

namespace kxmsl {

namespace {

constexpr wchar_t kRememberedColourId[] = L"$K01";

// Sets the reference and every entity of its block to the colour; the colour index the
// reference had, or nothing when the pit is no block reference or cannot be opened.
std::optional<int> Recolour(host::ObjectId pit, int colour)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    // The inner scope ends the write access to the reference before its block record is opened.
    // The entities belong to the definition, so other references to the same block show the new
    // colour as well.
    host::ObjectId block;
    int former = 0;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(pit);
        if (!reference)
            return std::nullopt;
        former = reference->ColorIndex();
        (void)reference->SetColorIndex(colour);
        block = reference->BlockRecordId();
    }
    // The reference has its new colour by now, so its former index is returned even when the
    // definition cannot be read.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return former;
    // The IDs are copied out and the record is closed before its entities are opened for write. An
    // entity that does not open is skipped.
    const host::ObjectIdList members = record->EntityIds();
    record.Close();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)entity->SetColorIndex(colour);
    return former;
}

}  // namespace

std::wstring CheckColourFile()
{
    return FileBelowSettingsFolder(L"ｼｽﾃﾑ", {L"Custom", L"桝設定確認色.csv"});
}

bool ReadCheckColours(const host::PathArg& file, std::vector<std::int16_t>& colours)
{
    colours.clear();
    auto lines = kxcomn::ReadTable(file, 0, kxcomn::ColumnSelection(), L'\0',
                                   kxcomn::TableRules{.endLine = false, .comments = true});
    if (!lines)
        return false;
    host::StringList fields;
    for (const host::StringList& line : *lines) {
        if (line.empty() || line.front().empty())
            continue;
        (void)kxaddin::SplitFields(line.front(), L"|", fields);
        // Nothing is checked here: "abc" is kept as 0, and 65537 wraps to 1 in 16 bits. The range
        // is tested in ReadCheckColour.
        colours.push_back(static_cast<std::int16_t>(host::WtoI(fields.front())));
    }
    return !colours.empty();
}

bool ReadCheckColour(const host::PathArg& file, std::int16_t& colour)
{
    colour = 1;
    std::vector<std::int16_t> colours;
    if (!ReadCheckColours(file, colours))
        return false;
    // In a colour index 0 stands for ByBlock and 256 for ByLayer, so just 1 to 255 name a colour
    // of their own. A file with 0, 300 and 5 gives 5.
    for (const std::int16_t value : colours)
        if (value >= 1 && value <= 255) {
            colour = value;
            return true;
        }
    return false;
}

bool ReadCheckColour(std::int16_t& colour)
{
    const std::wstring file = CheckColourFile();
    if (file.empty()) {
        colour = 1;
        return false;
    }
    return ReadCheckColour(file, colour);
}

bool SetMasuColour(host::ObjectId pit, int colour, bool highlight, const AttributeReader& read)
{
    if (pit.IsNull())
        return false;
    if (!highlight) {
        const std::wstring stored =
            read ? host::Trim(read(pit, kRememberedColourId)) : std::wstring();
        if (stored.empty())
            return false;
        colour = host::WtoI(stored);
    }
    // This has to come before the item is stored, because it delivers the former index.
    const std::optional<int> former = Recolour(pit, colour);
    if (!former)
        return false;
    // An item that exists is left alone, since on a second highlight the reference already has the
    // check colour. A pit of colour 3 highlighted with 1 stores "3"; highlighted again, its former
    // index is 1, but "3" stays. Restoring does not remove the item.
    if (highlight && !HasAttributeItem(pit, kRememberedColourId, kxcomn::kAttributeApp) &&
        !SetAttributeItem(pit, kRememberedColourId, host::Format(L"%d", *former),
                          kxcomn::kAttributeApp))
        return false;
    // The leading period in the command name calls the built-in REDRAW even where the name has
    // been redefined.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    return true;
}

}  // namespace kxmsl
