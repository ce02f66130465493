// The line numbers of drawn parts.
#include "tarvo/common/routines/line_numbers.h"

#include "tarvo/common/records/attribute_values.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/selection_scanner_core.h"
#include "hostutil/xdata_core.h"

#include "host/db/change_stamps.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cstdint>
#include <cwchar>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace tarvo {

namespace {

// The numbers a live LineNumberRun has counted: the next free number of each system walked, in
// the drawing it walked.
struct LineNumberCount {
    bool live = false;
    const host::Database* drawing = nullptr;
    std::map<std::wstring, long> nextBySystem;
};

LineNumberCount& RunCount()
{
    static LineNumberCount count;
    return count;
}

// The line number a text is, as NextLineNumber reads it: nullopt for one that is no positive
// whole number.
std::optional<long> LineNumberOf(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const long number = std::wcstol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != L'\0' || number <= 0)
        return std::nullopt;
    return number;
}

// The numbered parts of a drawing's model space by system, kept with the drawing: walked once,
// then brought up to date from the objects changed since (host::ChangedSince), so that the number
// of each new line costs the parts changed since the last one, not a walk of every entity.
struct LineNumberIndex {
    struct Part {
        std::wstring system;
        long number = 0;
    };
    bool built = false;
    std::uint64_t currentAt = 0;  // the drawing's change count the index is known current at
    std::unordered_map<host::ObjectId, Part> parts;
    std::map<std::wstring, std::map<long, int>> partsByNumber;  // by system: number, parts

    void Add(host::ObjectId id, Part part)
    {
        ++partsByNumber[part.system][part.number];
        parts.emplace(id, std::move(part));
    }
    void Remove(host::ObjectId id)
    {
        const auto found = parts.find(id);
        if (found == parts.end())
            return;
        auto& numbers = partsByNumber[found->second.system];
        if (--numbers[found->second.number] == 0)
            numbers.erase(found->second.number);
        parts.erase(found);
    }
};

int LineNumberIndexKey()
{
    static const int key = host::Database::NewAttachmentKey();
    return key;
}

// The system and number of a part of model space; nullopt for an entity without the attribute
// data or a number, erased, or of another space.
std::optional<LineNumberIndex::Part> NumberedPart(const host::Database& db, host::ObjectId id,
                                                  host::StringList& attributes)
{
    const auto entity = db.OpenForRead<host::Entity>(id);
    if (!entity || entity->OwnerId() != db.ModelSpaceId())
        return std::nullopt;
    attributes.clear();
    if (!hostutil::ReadXDataStrings(*entity, kxcomn::kAttributeApp, attributes))
        return std::nullopt;
    const auto number = LineNumberOf(AttributeValue(attributes, L"S037").value_or(L""));
    if (!number)
        return std::nullopt;
    return LineNumberIndex::Part{AttributeValue(attributes, L"S008").value_or(L""), *number};
}

void BuildIndex(const host::Database& db, LineNumberIndex& index)
{
    index.parts.clear();
    index.partsByNumber.clear();
    host::StringList attributes;
    (void)hostutil::ScanModelSpace([&](host::ObjectId& id) -> std::optional<bool> {
        if (auto part = NumberedPart(db, id, attributes))
            index.Add(id, std::move(*part));
        return false;
    });
    index.built = true;
}

// The working drawing's index brought up to date; null without a working drawing.
LineNumberIndex* CurrentIndex()
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    auto* index = static_cast<LineNumberIndex*>(db->FindAttachment(LineNumberIndexKey()));
    if (index == nullptr) {
        auto made = std::make_shared<LineNumberIndex>();
        index = made.get();
        db->SetAttachment(LineNumberIndexKey(), std::move(made));
    }
    const std::uint64_t count = db->ChangeCount();
    if (index->built && index->currentAt != count) {
        const auto changed = host::ChangedSince(*db, index->currentAt);
        if (!changed) {
            index->built = false;
        } else {
            host::StringList attributes;
            for (const host::ObjectId id : *changed) {
                index->Remove(id);
                if (auto part = NumberedPart(*db, id, attributes))
                    index->Add(id, std::move(*part));
            }
        }
    }
    if (!index->built)
        BuildIndex(*db, *index);
    index->currentAt = count;
    return index;
}

// One above the highest number of the system's parts in the working drawing.
std::wstring NextNumberInDrawing(const std::wstring& system)
{
    const LineNumberIndex* index = CurrentIndex();
    if (index == nullptr)
        return NextLineNumber({});
    const auto found = index->partsByNumber.find(system);
    const long highest =
        found == index->partsByNumber.end() || found->second.empty() ? 0
                                                                     : found->second.rbegin()->first;
    return std::to_wstring(highest + 1);
}

}  // namespace

std::wstring NextLineNumber(const std::vector<std::wstring>& numbersInUse)
{
    long highest = 0;
    for (const std::wstring& text : numbersInUse)
        if (const auto number = LineNumberOf(text); number && *number > highest)
            highest = *number;
    return std::to_wstring(highest + 1);
}

std::vector<std::wstring> LineNumbersOfSystem(const std::wstring& system)
{
    std::vector<std::wstring> numbers;
    host::StringList attributes;
    (void)hostutil::ScanModelSpace([&](host::ObjectId& id) -> std::optional<bool> {
        attributes.clear();
        if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, attributes) ==
                hostutil::XDataRead::Found &&
            AttributeValue(attributes, L"S008").value_or(L"") == system)
            numbers.push_back(AttributeValue(attributes, L"S037").value_or(L""));
        return false;
    });
    return numbers;
}

std::wstring NextFreeLineNumber(const std::wstring& system)
{
    LineNumberCount& count = RunCount();
    if (!count.live)
        return NextNumberInDrawing(system);
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing != count.drawing) {
        count.nextBySystem.clear();
        count.drawing = drawing;
    }
    auto found = count.nextBySystem.find(system);
    if (found == count.nextBySystem.end()) {
        const std::wstring first = NextNumberInDrawing(system);
        found = count.nextBySystem.emplace(system, std::wcstol(first.c_str(), nullptr, 10)).first;
    }
    return std::to_wstring(found->second++);
}

void ForgetLineNumberIndexes()
{
    host::Database::DropAttachmentEverywhere(LineNumberIndexKey());
}

LineNumberRun::LineNumberRun() : m_owner(!RunCount().live)
{
    if (m_owner)
        RunCount() = LineNumberCount{true, nullptr, {}};
}

LineNumberRun::~LineNumberRun()
{
    if (m_owner)
        RunCount() = LineNumberCount{};
}

std::wstring PipeLineNumber(const PipeLinePlace& place,
                            const std::function<std::wstring()>& newNumber)
{
    if (place.previousNumber.empty() || place.previousNumber == L"-")
        return newNumber();
    if (place.isTee)
        return place.previousNumber;
    return place.previousIsTee ? newNumber() : place.previousNumber;
}

}  // namespace tarvo
