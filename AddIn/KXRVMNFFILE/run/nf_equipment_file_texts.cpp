/*
 * Builds the text of the equipment file in two passes over the records. The first pass walks the
 * codes that occur more than once, renumbers their merge-kind records and joins them under the
 * header of the first; the second appends, unchanged, every record the first pass did not write.
 * The records are modified on the way, so the caller's vector holds the new sub-numbers
 * afterwards.
 */
#include "AddIn/KXRVMNFFILE/run/nf_equipment_file_texts.h"

#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace kxrvmnf {

namespace {

constexpr std::size_t kEquipmentHeaderTexts = 2;  // TURI01 and TURI02

}  // namespace

host::StringList EquipmentFileTexts(std::vector<CNfEquipment>& records)
{
    // Taken once, before any renumbering, and kept at the same index as the records, so the
    // grouping below does not depend on what Renumber changes.
    std::vector<std::wstring> codes;
    for (const CNfEquipment& record : records)
        codes.push_back(record.EquipmentCode());
    // Codes held by more than one record, in the order of their first record.
    std::vector<std::wstring> duplicated;
    // Records of every kind are counted here. A code shared only by records that are not of a
    // merge kind is listed too, but the pass below skips them and they are written whole at the
    // end.
    for (const std::wstring& code : codes)
        if (std::count(codes.begin(), codes.end(), code) > 1 &&
            std::find(duplicated.begin(), duplicated.end(), code) == duplicated.end())
            duplicated.push_back(code);
    host::StringList texts;
    std::vector<bool> written(records.size(), false);
    for (const std::wstring& code : duplicated) {
        int counter = 1;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (codes[i] != code || !records[i].IsMergeKind())
                continue;
            // The order matters: the record gets its sub-number and is written again before its
            // lines are read.
            CNfEquipment& record = records[i];
            (void)record.Renumber(host::WtoI(record.Block().equipmentNumber), counter);
            (void)record.WriteRecords();
            const host::StringList& lines = record.Lines();
            // With three records of one code, the first keeps all its lines and the second and
            // third lose their first two. The min keeps the start within the list when a record
            // has fewer than two lines.
            const std::size_t skip = counter == 1 ? 0 : std::min(kEquipmentHeaderTexts, lines.size());
            texts.insert(texts.end(), lines.begin() + static_cast<std::ptrdiff_t>(skip),
                         lines.end());
            written[i] = true;
            ++counter;
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!written[i])
            texts.insert(texts.end(), records[i].Lines().begin(), records[i].Lines().end());
    return texts;
}

}  // namespace kxrvmnf
