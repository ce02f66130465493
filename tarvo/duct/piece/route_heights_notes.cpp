// The height notes of a group: which note each symbol writes, by its kind and the kind before
// it, and the growth of the note list by copies of its first note.
#include "tarvo/duct/piece/route_heights_notes.h"

#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_port_records.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/elevation_attrs.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/clone.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace tarvo::duct {
namespace {

// Symbol kinds of DuctCore_GetSymbolKind that the notes follow.
constexpr int kNotePieceKind = 0;
constexpr int kNoteSlopeUpKind = 2;
constexpr int kNoteSlopeDownKind = 3;
constexpr int kNoteBendKind = 4;
constexpr int kNoteEquipmentKind = 5;

// A copy of the first note, in the same block as it, or null when it cannot be made.
host::ObjectId CopyFirstNote(host::ObjectId first)
{
    host::Database* db = first.GetDatabase();
    host::ObjectId owner;
    {
        auto note = host::OpenForRead<host::Entity>(first);
        if (!note || db == nullptr)
            return {};
        owner = note->OwnerId();
    }
    host::IdMapping mapping;
    if (db->DeepCloneObjects({first}, owner, mapping) != host::Status::Ok)
        return {};
    const auto pair = mapping.Find(first);
    return pair && pair->isCloned ? pair->value : host::ObjectId{};
}

// The notes of one group as the symbols write them.
class HeightNoteWriter {
public:
    HeightNoteWriter(host::ObjectId group, host::ObjectIdList& notes)
        : m_group(group), m_notes(notes), m_count(static_cast<int>(notes.size()))
    {
    }

    // A rise ("+") or drop ("-") note at the next position, with its height.
    void Level(const wchar_t* sign, const std::wstring& height)
    {
        DuctCore_WriteNextHeightNote(m_index, m_count, m_group, m_notes, sign, 1, height, 1);
    }
    // The difference replaces the difference text of the note written last; its height stays.
    void Difference(const std::wstring& difference)
    {
        if (m_index > 0)
            --m_index;
        DuctCore_WriteNextHeightNote(m_index, m_count, m_group, m_notes, difference, 1, L"", 0);
    }

private:
    host::ObjectId m_group;
    host::ObjectIdList& m_notes;
    int m_index = 0;
    int m_count;
};

// A height as the notes write it: with the decimals setting, else whole numbers ("%d").
std::wstring HeightText(double value)
{
    return tarvo::duct::HeightText(value, false);
}

std::wstring DifferenceText(double difference)
{
    if (RealPrecision() == 0)
        return host::Format(L"+%d", static_cast<int>(difference));
    return HeightText(difference);
}

// The symbol's height; with 0 decimals rounded half up to a whole number.
double SymbolHeight(host::ObjectId symbol, int kind, const host::Point3d& point)
{
    const double height = kind == kNoteEquipmentKind ? DuctCore_GetPortLevel(symbol, point)
                                                     : DuctCore_GetS401Value(symbol);
    return RealPrecision() == 0 ? std::floor(height + 0.5) : height;
}

// Equipment's height seen through its plane link (its plan counterpart), else its own.
std::wstring PlanHeightText(host::ObjectId symbol, const host::Point3d& point)
{
    host::ObjectId target;
    if (DuctCore_GetPlaneId(symbol, target) != 0 || target.IsNull())
        target = symbol;
    return HeightText(DuctCore_GetPortLevel(target, point));
}

}  // namespace

void WriteNextHeightNote(int& noteIndex, int& noteCount, host::ObjectId group,
                         host::ObjectIdList& notes, const std::wstring& difference,
                         bool writeDifference, const std::wstring& height, bool writeHeight)
{
    if (notes.empty() || noteIndex < 0)
        return;
    if (noteIndex >= static_cast<int>(notes.size())) {
        const host::ObjectId copy = CopyFirstNote(notes.front());
        if (copy.IsNull())
            return;
        std::wstring groupName;
        if (!group.IsNull())
            (void)RootComn_AddGroupMember(group, copy, groupName);
        notes.push_back(copy);
        noteIndex = static_cast<int>(notes.size()) - 1;
        noteCount = static_cast<int>(notes.size());
    }
    const host::ObjectId note = notes[static_cast<size_t>(noteIndex)];
    if (writeDifference)
        (void)DuctCore_SetEntityAttr(note, L"S304", difference);
    if (writeHeight) {
        (void)DuctCore_SetEntityAttr(note, L"S401", height);
        DuctCore_UpdateElevationAttrs(note);
    }
    ++noteIndex;
}

void UpdateHeightNotes(host::ObjectId group, const host::Point3d& point, host::ObjectIdList& notes,
                       const host::ObjectIdList& symbols)
{
    HeightNoteWriter writer(group, notes);
    int carriedKind = 0;
    double carriedHeight = 0.0;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const host::ObjectId symbol = symbols[i];
        const bool last = i + 1 == symbols.size();
        const int kind = DuctCore_GetSymbolKind(symbol);
        const double height = SymbolHeight(symbol, kind, point);
        const std::wstring heightText = HeightText(height);
        const std::wstring difference = DifferenceText(height - carriedHeight);
        const bool afterRise = carriedKind == kNoteSlopeDownKind || carriedKind == kNoteBendKind;
        const bool afterDrop = carriedKind == 0 || carriedKind == kNoteSlopeUpKind;
        int nextKind = kind;
        double nextHeight = height;
        switch (kind) {
            case kNotePieceKind:
                if (carriedKind == 0) {
                    // A piece starts the stack at its top: its bottom level plus its section
                    // height.
                    nextHeight = host::WtoF(DuctCore_GetValueAttID(symbol, L"S122")) + height;
                    writer.Level(L"+", HeightText(nextHeight));
                    nextKind = kNoteSlopeDownKind;
                } else if (afterRise) {
                    writer.Difference(difference);
                    if (!last)
                        writer.Level(L"+", heightText);
                    nextKind = kNoteBendKind;
                }
                break;
            case kNoteSlopeUpKind:
                if (afterDrop)
                    writer.Level(L"-", heightText);
                else if (afterRise)
                    writer.Difference(difference);
                break;
            case kNoteSlopeDownKind:
                if (afterDrop || afterRise)
                    writer.Level(L"+", heightText);
                break;
            case kNoteBendKind:
                if (afterDrop) {
                    writer.Level(L"-", heightText);
                    writer.Level(L"+", heightText);
                } else if (afterRise) {
                    writer.Difference(difference);
                    writer.Level(L"+", heightText);
                }
                break;
            case kNoteEquipmentKind: {
                const std::wstring planHeight = PlanHeightText(symbol, point);
                if (carriedKind == 0) {
                    writer.Level(L"+", planHeight);
                    nextKind = kNoteSlopeDownKind;
                } else if (afterRise) {
                    writer.Difference(difference);
                    if (!last)
                        writer.Level(L"+", planHeight);
                    nextKind = kNoteBendKind;
                }
                break;
            }
            default:
                break;
        }
        carriedKind = nextKind;
        carriedHeight = nextHeight;
    }
}

}  // namespace tarvo::duct

void DuctCore_WriteNextHeightNote(int& noteIndex, int& noteCount, host::ObjectId group,
                                  host::ObjectIdList& notes, const std::wstring& difference,
                                  int writeDifference, const std::wstring& height, int writeHeight)
{
    tarvo::duct::WriteNextHeightNote(noteIndex, noteCount, group, notes, difference,
                                     writeDifference != 0, height, writeHeight != 0);
}

void DuctCore_UpdateHeightNotes(host::ObjectId group, const host::Point3d& point,
                                host::ObjectIdList& notes, const host::ObjectIdList& symbols)
{
    tarvo::duct::UpdateHeightNotes(group, point, notes, symbols);
}
