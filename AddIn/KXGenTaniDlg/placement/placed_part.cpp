/*
 * Finishes a part once it is in the drawing. The functions work by object id, so the part must
 * have been appended first, and they can be called separately. Record writing turns the part's
 * table into attributes, adjusts a few entries for the placed row and stores the result as
 * extended data on the part.
 */
#include "AddIn/KXGenTaniDlg/placement/placed_part.h"

#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/parts/delimited_table.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <memory>
#include <vector>

namespace gentani {

namespace {

bool HasLinetype(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LinetypeTableId());
    return table && table->Has(name);
}

// The S401 element rewritten with its value as a whole number, when the value is a number.
void WholeHeight(host::StringList& record)
{
    // The search starts at the second element and stops at the first height entry, whether or not
    // its value is changed.
    for (std::size_t i = 1; i < record.size(); ++i) {
        host::StringList fields = host::Split(record[i], L"|");
        if (fields.size() < 2 || fields[0] != kxcomn::kHeightId)
            continue;
        const std::wstring& value = fields[1];
        if (value.empty() || value == L"-" || value == L"+")
            return;
        // The cast drops the decimals and does not round: "2400.7" becomes "2400".
        fields[1] = std::to_wstring(static_cast<int>(host::WtoF(value)));
        std::wstring element;
        // An empty last field gets no bar of its own, so "a|b" and "a|b|" both come out as "a|b|".
        // Empty fields in the middle are kept, which holds the later ones in position.
        for (std::size_t f = 0; f + 1 < fields.size() || (f < fields.size() && !fields[f].empty());
             ++f)
            element += fields[f] + L"|";
        record[i] = element;
        return;
    }
}

// The part table as one attribute part: an item per row of at least eight fields (ID in field 3,
// value, type, input flag, number and display flag after it), named after the table's file.
kxcomn::AttributePart TablePart(const std::wstring& tablePath)
{
    std::vector<host::StringList> rows;
    (void)ReadDelimitedTable(tablePath, rows, 0, nullptr, L'|');
    const auto slash = tablePath.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? tablePath : tablePath.substr(slash + 1);
    // A table file "P1.csv" gives the name "P1"; a name without a dot stays whole.
    name = name.substr(0, name.rfind(L'.'));
    kxcomn::AttributePart part;
    for (const host::StringList& fields : rows)
        if (fields.size() >= 8)
            part.push_back({name, host::Format(L"%5.2f", 1.0), L" ", fields[2], fields[3],
                            fields[4], fields[5], fields[6], fields[7]});
    return part;
}

}  // namespace

// The change is made in the block definition, so it shows in all references to that block.
void ExplodeBlockHatches(host::ObjectId blockRef)
{
    host::ObjectId blockId;
    {
        // The reference is closed at the end of this scope, before its block record is opened for
        // writing.
        auto ref = host::OpenForRead<host::BlockReference>(blockRef);
        if (!ref)
            return;
        blockId = ref->BlockRecordId();
    }
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block)
        return;
    for (const host::ObjectId memberId : block->EntityIds()) {
        std::vector<std::unique_ptr<host::Entity>> pieces;
        {
            // Opening as a hatch filters out the other members. The hatch is erased only after it
            // has been exploded, so one that cannot be exploded stays in place. It is closed
            // before its pieces are appended.
            auto hatch = host::OpenForWrite<host::Hatch>(memberId);
            if (!hatch || hatch->Explode(pieces) != host::Status::Ok)
                continue;
            (void)hatch->Erase();
        }
        for (auto& piece : pieces) {
            (void)piece->SetLineWeight(host::LineWeight::W000);
            (void)block->AppendEntity(std::move(piece));
        }
    }
}

int SetPartLinetype(host::ObjectId part, const std::wstring& linetype)
{
    const auto systemFolder = hostutil::ReadEnvText(
        MainSettingsFile(), LoadText(res::kSettingsSection), LoadText(res::kSystemFolderKey));
    if (!systemFolder || systemFolder->empty())
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    // A linetype file is read only when the drawing lacks the name, so a definition already there
    // is kept.
    if (!HasLinetype(*db, linetype)) {
        const std::wstring own = *systemFolder + L"\\KikiLineTable.lin";
        const std::wstring file =
            host::IsRegularFile(host::NormalizePath(own)) ? own : *systemFolder + L"\\Kxce.lin";
        (void)db->LoadLinetypes(linetype, host::NormalizePath(file));
    }
    auto entity = host::OpenForWrite<host::Entity>(part);
    if (!entity)
        return -1;
    (void)entity->SetLinetype(linetype);
    return 0;
}

void WritePartRecords(host::ObjectId part, const std::wstring& tablePath,
                      const std::array<std::wstring, 7>& row, const std::wstring& viewCode)
{
    const std::wstring& partFile = row[6];
    const auto lastSeparator = partFile.find_last_of(L"\\/");
    // The folder keeps its trailing separator: "a\P1" gives "a\", and a path without a separator
    // gives an empty folder.
    const std::wstring folder =
        lastSeparator == std::wstring::npos ? std::wstring() : partFile.substr(0, lastSeparator + 1);
    (void)hostutil::WriteXDataStrings(part, kxcomn::kLinkApp,
                                      {L"0|||" + viewCode + L"|" + folder + L"|0|"});

    CAttributeData attributes;
    kxcomn::StringListArray lists;
    (void)attributes.WriteData({TablePart(tablePath)}, lists);
    if (!lists.empty() && lists.front() != nullptr && !lists.front()->empty()) {
        // The edits are made on a copy, so the lists from WriteData reach WriteDataFree as they
        // were built.
        host::StringList record = *lists.front();
        (void)attributes.SetAtAtt(&record, L"S501", row[5]);
        record.push_back(L"$P10|" + row[3] + L"|2|0|99|0|");
        // Runs last, just before writing, on the record with its other entries already in place.
        WholeHeight(record);
        (void)hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, record);
    }
    (void)attributes.WriteDataFree(lists);
}

}  // namespace gentani
