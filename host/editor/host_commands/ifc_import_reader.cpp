// A small reader of the STEP records the IFC import needs: records are split at their ";" outside
// quoted text (their lines counted only for a message), their parameters parsed in place into
// values, and only placements, property values, sets, their relations, placed products and their
// bodies are looked at. Records are kept in file order and found by id through an index, and each
// placement's system is worked out once however many objects it places. A large file's records
// are read, and its objects made, in runs on a few threads, joined in file order.
#include "host/editor/host_commands/ifc_import_reader.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace host::commands {

namespace ifc_import_detail {

// One parameter: a reference, a text, a number, a list, a typed value (IFCTEXT('x')) or one of
// "$", "*" and an enumeration, which the reader keeps as text it never looks at. Texts are views
// of the file's bytes, decoded only when they are read; items lie in the reader's value store.
// A value takes 32 bytes: a text's bytes and a list's items share one pointer and one size.
struct StepValue {
    enum class Kind : unsigned char { Empty, Reference, Text, Number, List, Typed, Other };
    Kind kind = Kind::Empty;
    bool escaped = false;  // a text holding "''" or \X2\ escapes
    bool ascii = false;    // a text of ASCII bytes only, which widen as they are
    int reference = 0;
    double number = 0.0;

    // A text's body as written or an enumeration; empty for any other value.
    std::string_view Text() const
    {
        return kind == Kind::Text || kind == Kind::Other
                   ? std::string_view(static_cast<const char*>(m_data), m_size)
                   : std::string_view();
    }
    // A list's items, or a typed value's one parameter; none for any other value.
    std::span<const StepValue> Items() const
    {
        return kind == Kind::List || kind == Kind::Typed
                   ? std::span<const StepValue>(static_cast<const StepValue*>(m_data), m_size)
                   : std::span<const StepValue>();
    }
    void SetText(std::string_view text)
    {
        m_data = text.data();
        m_size = text.size();
    }
    void SetItems(std::span<const StepValue> items)
    {
        m_data = items.data();
        m_size = items.size();
    }

private:
    const void* m_data = nullptr;
    std::size_t m_size = 0;
};

static_assert(sizeof(StepValue) <= 32);

struct StepRecord {
    int id = 0;
    std::string_view entity;  // upper case, held by the reader's one copy of each name
    std::span<const StepValue> params;
    std::size_t at = 0;  // where its text starts in the file: its line is counted when said
};

// The values of every record's lists, in blocks that never move, and the parser's lists being
// read, one a level of nesting, kept between records so that a record allocates nothing of its
// own.
class StepValueStore {
public:
    std::span<const StepValue> Keep(const std::vector<StepValue>& values)
    {
        if (values.empty())
            return {};
        if (m_blocks.empty() || m_used + values.size() > m_size) {
            m_size = std::max(kBlockValues, values.size());
            m_blocks.push_back(std::make_unique<StepValue[]>(m_size));
            m_used = 0;
        }
        StepValue* kept = m_blocks.back().get() + m_used;
        std::copy(values.begin(), values.end(), kept);
        m_used += values.size();
        return {kept, values.size()};
    }

    std::vector<StepValue>& Level(int depth) { return m_levels[static_cast<std::size_t>(depth)]; }

private:
    static constexpr std::size_t kBlockValues = 16384;
    std::vector<std::unique_ptr<StepValue[]>> m_blocks;
    std::size_t m_used = 0;
    std::size_t m_size = 0;
    std::vector<std::vector<StepValue>> m_levels = std::vector<std::vector<StepValue>>(128);
};

void AppendCodePoint(std::string& out, unsigned code)
{
    const std::wstring wide(1, static_cast<wchar_t>(code));
    out += ToUtf8(wide);
}

// A quoted text's body with "''" as one quote and \X2\hhhh...\X0\ as UTF-16 code units.
std::string DecodeStepText(std::string_view body)
{
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\'' && i + 1 < body.size() && body[i + 1] == '\'') {
            out += '\'';
            ++i;
            continue;
        }
        if (body.substr(i, 4) == "\\X2\\") {
            const std::size_t end = body.find("\\X0\\", i + 4);
            if (end != std::string_view::npos) {
                for (std::size_t k = i + 4; k + 4 <= end; k += 4) {
                    unsigned code = 0;
                    std::from_chars(body.data() + k, body.data() + k + 4, code, 16);
                    AppendCodePoint(out, code);
                }
                i = end + 3;
                continue;
            }
        }
        out += body[i];
    }
    return out;
}

// Texts are ASCII with escapes, or UTF-8 (as IFC4 allows); bytes of another code page would
// come out as garbage names, so they are refused.
bool IsUtf8(std::string_view body)
{
    return DecodeAs(std::as_bytes(std::span(body.data(), body.size())), TextEncoding::Utf8)
        .HasValue();
}

// Lists nest a few levels in any real file; a deeper nesting is refused before it can run the
// parser's recursion out of stack.
constexpr int kMaxListDepth = 100;

static_assert(kMaxListDepth < 128, "the value store keeps a list being read for each level");

class StepParser {
public:
    StepParser(std::string_view text, StepValueStore& store) : m_text(text), m_store(store) {}

    bool ParseList(std::span<const StepValue>& items)
    {
        // at "("
        if (++m_depth > kMaxListDepth)
            return Fail(Format(L"lists nested deeper than %d levels", kMaxListDepth));
        ++m_pos;
        SkipSpace();
        if (Peek() == ')') {
            ++m_pos;
            --m_depth;
            return true;
        }
        const int depth = m_depth;
        m_store.Level(depth).clear();
        for (;;) {
            StepValue value;
            if (!ParseValue(value))
                return false;
            m_store.Level(depth).push_back(value);
            SkipSpace();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == ')') {
                ++m_pos;
                --m_depth;
                items = m_store.Keep(m_store.Level(depth));
                return true;
            }
            return Unexpected();
        }
    }

    bool AtEnd()
    {
        SkipSpace();
        return m_pos >= m_text.size() || Unexpected();
    }

    // What stopped the parse, and the offset in the text where it stopped.
    const std::wstring& Problem() const { return m_problem; }
    std::size_t ProblemAt() const { return m_problemAt; }

private:
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    void SkipSpace()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
            ++m_pos;
    }

    bool Fail(std::wstring problem)
    {
        if (m_problem.empty()) {
            m_problem = std::move(problem);
            m_problemAt = m_pos;
        }
        return false;
    }

    // A byte that cannot stand here: one outside printable ASCII is named by its value, since
    // it shows as nothing or as garbage.
    bool Unexpected()
    {
        if (m_pos >= m_text.size())
            return Fail(L"the record ends inside its parameters");
        const auto byte = static_cast<unsigned char>(m_text[m_pos]);
        if (byte < 0x20 || byte >= 0x7F)
            return Fail(Format(L"invalid byte 0x%02X", static_cast<int>(byte)));
        return Fail(Format(L"unexpected '%s'", std::wstring(1, static_cast<wchar_t>(byte))));
    }

    bool ParseItems(StepValue& value)
    {
        std::span<const StepValue> items;
        if (!ParseList(items))
            return false;
        value.SetItems(items);
        return true;
    }

    bool ParseValue(StepValue& value)
    {
        SkipSpace();
        const char c = Peek();
        if (c == '(') {
            value.kind = StepValue::Kind::List;
            return ParseItems(value);
        }
        if (c == '#') {
            ++m_pos;
            const auto [end, ec] =
                std::from_chars(m_text.data() + m_pos, m_text.data() + m_text.size(), value.reference);
            if (ec != std::errc())
                return Fail(L"a reference without its number");
            m_pos = static_cast<std::size_t>(end - m_text.data());
            value.kind = StepValue::Kind::Reference;
            return true;
        }
        if (c == '\'') {
            const std::size_t start = ++m_pos;
            for (;;) {
                const std::size_t quote = m_text.find('\'', m_pos);
                if (quote == std::string_view::npos)
                    return Fail(L"a text without its closing quote");
                if (quote + 1 < m_text.size() && m_text[quote + 1] == '\'') {
                    m_pos = quote + 2;
                    continue;
                }
                const std::string_view body = m_text.substr(start, quote - start);
                value.ascii = host::IsAscii(body);
                if (!value.ascii && !IsUtf8(body))
                    return Fail(L"a text that is not UTF-8");
                value.kind = StepValue::Kind::Text;
                value.SetText(body);
                value.escaped = body.find_first_of("'\\") != std::string_view::npos;
                m_pos = quote + 1;
                return true;
            }
        }
        if (c == '$' || c == '*') {
            ++m_pos;
            value.kind = StepValue::Kind::Empty;
            return true;
        }
        if (c == '.') {
            const std::size_t end = m_text.find('.', m_pos + 1);
            if (end == std::string_view::npos)
                return Fail(L"an enumeration without its closing '.'");
            value.kind = StepValue::Kind::Other;
            value.SetText(m_text.substr(m_pos, end + 1 - m_pos));
            m_pos = end + 1;
            return true;
        }
        if (c == '-' || c == '+' || (c >= '0' && c <= '9'))
            return ParseNumber(value);
        if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t end = m_pos;
            while (end < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[end])) ||
                                           m_text[end] == '_'))
                ++end;
            const std::string_view type = m_text.substr(m_pos, end - m_pos);
            m_pos = end;
            SkipSpace();
            if (Peek() != '(')
                return Fail(Format(L"'%s' is no value", FromUtf8(type)));
            value.kind = StepValue::Kind::Typed;
            return ParseItems(value);
        }
        return Unexpected();
    }

    // A real or an integer; one past the range of a double (1E999) is refused, one too small
    // to hold is read as the nearest the machine has.
    bool ParseNumber(StepValue& value)
    {
        std::size_t end = m_pos + 1;
        while (end < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[end])) || m_text[end] == '.' ||
                m_text[end] == 'E' || m_text[end] == 'e' || m_text[end] == '-' ||
                m_text[end] == '+'))
            ++end;
        // read where it stands ("1." as 1.0, as from_chars reads it); a text is made only for
        // a number out of range or none
        const std::string_view digits = m_text.substr(m_pos, end - m_pos);
        const char* first = digits.data() + (digits.starts_with('+') ? 1 : 0);
        const char* stop = digits.data() + digits.size();
        const auto [last, ec] = std::from_chars(first, stop, value.number);
        if (ec == std::errc() && last == stop && std::isfinite(value.number)) {
            value.kind = StepValue::Kind::Number;
            m_pos = end;
            return true;
        }
        std::string number(digits);
        if (number.ends_with('.'))
            number += '0';
        if (ec == std::errc::result_out_of_range)
            value.number = std::strtod(number.c_str(), nullptr);
        if ((ec != std::errc() && ec != std::errc::result_out_of_range) || last != stop)
            return Fail(Format(L"'%s' is no number", FromUtf8(number)));
        if (!std::isfinite(value.number))
            return Fail(Format(L"the number %s is out of range", FromUtf8(number)));
        value.kind = StepValue::Kind::Number;
        m_pos = end;
        return true;
    }

    std::string_view m_text;
    StepValueStore& m_store;
    std::size_t m_pos = 0;
    int m_depth = 0;
    std::wstring m_problem;
    std::size_t m_problemAt = 0;
};

// "#12= NAME(...)": the id, the entity name and the parameters. A broken record gives what is
// wrong with it and how many lines into the body it is.
struct RecordProblem {
    std::wstring what;
    int linesIn = 0;
};

// One copy of each entity name, upper case, for every record of that name.
class EntityNames {
public:
    std::string_view Of(std::string_view name)
    {
        // records of one entity mostly come in runs: the last name is tried before the set
        if (name == m_last)
            return m_last;
        const auto it = m_names.find(name);
        m_last = it != m_names.end() ? std::string_view(*it)
                                     : std::string_view(*m_names.emplace(name).first);
        return m_last;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> m_names;
    std::string_view m_last;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<RecordProblem> ParseRecord(std::string_view body, int& id, StepRecord& record,
                                         EntityNames& names, StepValueStore& store)
{
    std::size_t pos = body.find_first_not_of(" \t\r\n");
    if (pos == std::string_view::npos || body[pos] != '#')
        return RecordProblem{L"a record starts with '#' and its number"};
    const std::size_t start = pos;
    const auto linesTo = [&](std::size_t at) {
        at = std::min(at, body.size());
        return static_cast<int>(std::count(body.begin() + static_cast<std::ptrdiff_t>(start),
                                           body.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    };
    const auto [end, ec] = std::from_chars(body.data() + pos + 1, body.data() + body.size(), id);
    if (ec != std::errc())
        return RecordProblem{L"a record starts with '#' and its number"};
    pos = static_cast<std::size_t>(end - body.data());
    pos = body.find('=', pos);
    const std::size_t open = pos == std::string_view::npos ? pos : body.find('(', pos);
    if (open == std::string_view::npos)
        return RecordProblem{Format(L"record #%d: no '= NAME(' after its number", id)};
    // the name as it stands (upper case, no blanks) is looked up without a copy
    std::string_view written = body.substr(pos + 1, open - pos - 1);
    while (!written.empty() && IsBlank(written.front()))
        written.remove_prefix(1);
    while (!written.empty() && IsBlank(written.back()))
        written.remove_suffix(1);
    const bool plain = !written.empty() && std::all_of(written.begin(), written.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (plain) {
        record.entity = names.Of(written);
    } else {
        std::string entity(written);
        std::erase_if(entity, IsBlank);
        for (char& c : entity)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const bool named = !entity.empty() && std::all_of(entity.begin(), entity.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!named)
            return RecordProblem{Format(L"record #%d: no entity name", id), linesTo(open)};
        record.entity = names.Of(entity);
    }
    StepParser parser(body.substr(open), store);
    if (parser.ParseList(record.params) && parser.AtEnd())
        return std::nullopt;
    return RecordProblem{Format(L"record #%d: %s", id, parser.Problem()),
                         linesTo(open + parser.ProblemAt())};
}

// The line of the file an offset lies on, counted from 1: only a message needs it.
int LineAt(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    return 1 + static_cast<int>(std::count(text.begin(),
                                            text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Where the record starting at pos ends: the first ";" outside quoted text, or the text's end.
// A quote opens a text that the next quote closes (a doubled quote closes and opens it again);
// a text never closed runs to the end.
std::size_t RecordEnd(std::string_view text, std::size_t pos)
{
    const char* const begin = text.data();
    const char* const last = begin + text.size();
    for (const char* at = begin + pos; at < last; ++at) {
        if (*at == ';')
            return static_cast<std::size_t>(at - begin);
        if (*at == '\'') {
            const void* closing = std::memchr(at + 1, '\'', static_cast<std::size_t>(last - at - 1));
            if (closing == nullptr)
                return text.size();
            at = static_cast<const char*>(closing);
        }
    }
    return text.size();
}

// The stores of a run of records: their names and their values.
struct RecordStore {
    EntityNames names;
    StepValueStore values;
};

// The records of a run of the data section, in file order.
struct RecordRun {
    std::vector<StepRecord> records;
    std::size_t next = 0;  // where the record after the run starts
    bool ended = false;    // the run came to the section's ENDSEC
    std::wstring problem;  // the first broken record's message, with its line
};

// The records of the data section from pos, up to the first that starts at or past limit or to
// its ENDSEC; a run to the text's end that meets no ENDSEC has that as its problem.
void ReadRecords(std::string_view text, std::size_t pos, std::size_t limit, RecordStore& store,
                 RecordRun& run)
{
    // a record takes some tens of bytes: the list grows a few times at most
    run.records.reserve((limit - std::min(pos, limit)) / 64);
    while (pos < limit) {
        // the record ends at the first ";" outside quoted text; its lines are counted only when
        // a message names one
        std::size_t first = pos;
        while (first < text.size() && IsBlank(text[first]))
            ++first;
        const std::size_t end = first < text.size() && text[first] != ';' ? RecordEnd(text, first)
                                                                          : first;
        const std::string_view body = text.substr(pos, end - pos);
        pos = end + 1;
        if (first == end) {
            // only ENDSEC ends the data section: a stray ";" or the file's end is no end of it
            run.problem = end >= text.size()
                              ? Format(L"line %d: the DATA section is not ended by ENDSEC",
                                       LineAt(text, end))
                              : Format(L"line %d: an empty record (a ';' with nothing before it)",
                                       LineAt(text, end));
            return;
        }
        std::string_view trimmed = text.substr(first, end - first);
        while (!trimmed.empty() && IsBlank(trimmed.back()))
            trimmed.remove_suffix(1);
        if (trimmed == "ENDSEC") {
            run.ended = true;
            run.next = pos;
            return;
        }
        if (end >= text.size()) {
            run.problem = Format(L"line %d: record not ended by ';'", LineAt(text, first));
            return;
        }
        int id = 0;
        StepRecord record;
        record.at = first;
        if (const auto problem = ParseRecord(body, id, record, store.names, store.values)) {
            run.problem = Format(L"line %d: %s", LineAt(text, first) + problem->linesIn,
                                 problem->what);
            return;
        }
        record.id = id;
        run.records.push_back(std::move(record));
    }
    run.next = pos;
    if (limit >= text.size())
        run.problem = Format(L"line %d: the DATA section is not ended by ENDSEC",
                             LineAt(text, text.size()));
}

// The data section's records from pos read in runs on a few threads, each run from just after a
// ";" near the start of its share of the text. A run whose first record starts where the run
// before it ended reads what a single read from the section's start reads there: the runs are
// joined when each does, the last meets ENDSEC and none meets a problem. Otherwise (a ";" inside
// a text at a run's start, a broken file, a text too short to share) none: a single read finds
// the file's first problem.
std::optional<std::vector<StepRecord>> ReadRecordsOnThreads(
    std::string_view text, std::size_t pos, std::vector<std::unique_ptr<RecordStore>>& stores)
{
    // a thread pays for itself from about a megabyte of records
    constexpr std::size_t kPerThread = 1 << 20;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t shares = std::min<std::size_t>({(text.size() - pos) / kPerThread, cores, 4});
    std::vector<std::size_t> starts{pos};
    for (std::size_t k = 1; k < shares; ++k) {
        const std::size_t semicolon = text.find(';', pos + (text.size() - pos) * k / shares);
        if (semicolon == std::string_view::npos)
            break;
        if (semicolon + 1 > starts.back())
            starts.push_back(semicolon + 1);
    }
    if (starts.size() < 2)
        return std::nullopt;
    std::vector<RecordRun> runs(starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k)
        stores.push_back(std::make_unique<RecordStore>());
    const auto read = [&](std::size_t k) {
        const std::size_t limit = k + 1 < starts.size() ? starts[k + 1] : text.size();
        ReadRecords(text, starts[k], limit, *stores[k], runs[k]);
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t k = 1; k < starts.size(); ++k)
            threads.emplace_back(read, k);
        read(0);
    }
    std::size_t count = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const bool last = k + 1 == runs.size();
        if (!runs[k].problem.empty() || runs[k].ended != last ||
            (!last && runs[k].next != starts[k + 1]))
            return std::nullopt;
        count += runs[k].records.size();
    }
    std::vector<StepRecord> records;
    records.reserve(count);
    for (RecordRun& run : runs)
        records.insert(records.end(), run.records.begin(), run.records.end());
    return records;
}

// The records in file order and an index from id to the last record of that id: a vector over
// ids when they are dense enough (as any writer numbers them), a hash map otherwise.
class StepRecords {
public:
    // The records in file order; a later record of an id takes its place.
    explicit StepRecords(std::vector<StepRecord> records) : m_records(std::move(records)) {}

    void Index()
    {
        m_unique = true;
        int most = 0;
        bool dense = true;
        for (const StepRecord& record : m_records) {
            dense = dense && record.id >= 0;
            most = std::max(most, record.id);
        }
        dense = dense && static_cast<std::size_t>(most) <= 4 * m_records.size() + 1024;
        if (dense) {
            m_dense.assign(static_cast<std::size_t>(most) + 1, -1);
            for (std::size_t i = 0; i < m_records.size(); ++i) {
                int& at = m_dense[static_cast<std::size_t>(m_records[i].id)];
                m_unique = m_unique && at < 0;
                at = static_cast<int>(i);
            }
        } else {
            m_sparse.reserve(m_records.size());
            for (std::size_t i = 0; i < m_records.size(); ++i) {
                const auto [it, added] = m_sparse.insert_or_assign(m_records[i].id,
                                                                   static_cast<int>(i));
                m_unique = m_unique && added;
            }
        }
    }

    // The record the n-th record of the file stands for: itself, or the last of its id when a
    // later record took its id's place (after Index).
    const StepRecord& InFileOrder(std::size_t n) const
    {
        return m_unique ? m_records[n] : *Find(m_records[n].id);
    }

    const StepRecord* Find(int id) const
    {
        const int at = Position(id);
        return at < 0 ? nullptr : &m_records[static_cast<std::size_t>(at)];
    }

    // Where the record stands in file order, -1 when there is none of that id.
    int Position(int id) const
    {
        if (!m_dense.empty() || m_sparse.empty()) {
            return id >= 0 && static_cast<std::size_t>(id) < m_dense.size()
                       ? m_dense[static_cast<std::size_t>(id)]
                       : -1;
        }
        const auto it = m_sparse.find(id);
        return it == m_sparse.end() ? -1 : it->second;
    }

    int PositionOf(const StepRecord& record) const
    {
        return static_cast<int>(&record - m_records.data());
    }

    std::size_t Size() const { return m_records.size(); }

private:
    std::vector<StepRecord> m_records;
    std::vector<int> m_dense;
    std::unordered_map<int, int> m_sparse;
    bool m_unique = true;
};

const StepRecord* Find(const StepRecords& records, const StepValue& value)
{
    if (value.kind != StepValue::Kind::Reference)
        return nullptr;
    return records.Find(value.reference);
}

const StepValue* Param(const StepRecord& record, std::size_t index)
{
    return index < record.params.size() ? &record.params[index] : nullptr;
}

// A text value as it reads, its escapes decoded.
std::wstring TextOf(const StepValue& value)
{
    if (value.escaped)
        return FromUtf8(DecodeStepText(value.Text()));
    if (value.ascii)
        return std::wstring(value.Text().begin(), value.Text().end());
    return FromUtf8(value.Text());
}

std::wstring TextParam(const StepRecord& record, std::size_t index)
{
    const StepValue* value = Param(record, index);
    return value != nullptr && value->kind == StepValue::Kind::Text ? TextOf(*value)
                                                                    : std::wstring();
}

// A property's value as text: a typed text or label as it is, a number as the shortest form.
std::wstring ValueText(const StepValue& value)
{
    const StepValue* inner = &value;
    if (value.kind == StepValue::Kind::Typed && !value.Items().empty())
        inner = &value.Items().front();
    if (inner->kind == StepValue::Kind::Text)
        return TextOf(*inner);
    if (inner->kind == StepValue::Kind::Number)
    {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, inner->number);
        return FromUtf8(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    if (inner->kind == StepValue::Kind::Other)
        return FromUtf8(inner->Text());
    return {};
}

// The point of an axis placement's location, or the origin.
Vector3d LocationOf(const StepRecords& records, const StepValue* placement)
{
    Vector3d at;
    const StepRecord* axis = placement != nullptr ? Find(records, *placement) : nullptr;
    const StepRecord* point =
        axis != nullptr && Param(*axis, 0) ? Find(records, axis->params[0]) : nullptr;
    if (const StepValue* coords = point != nullptr ? Param(*point, 0) : nullptr;
        coords != nullptr && coords->kind == StepValue::Kind::List) {
        double xyz[3] = {0, 0, 0};
        for (std::size_t i = 0; i < coords->Items().size() && i < 3; ++i)
            xyz[i] = coords->Items()[i].number;
        at = Vector3d(xyz[0], xyz[1], xyz[2]);
    }
    return at;
}

// An IFCDIRECTION's ratios (two or three) as a unit vector; fallback when absent or zero.
Vector3d DirectionOf(const StepRecords& records, const StepValue* value, const Vector3d& fallback)
{
    const StepRecord* direction = value != nullptr ? Find(records, *value) : nullptr;
    const StepValue* ratios = direction != nullptr ? Param(*direction, 0) : nullptr;
    if (ratios == nullptr || ratios->kind != StepValue::Kind::List || ratios->Items().size() < 2)
        return fallback;
    const Vector3d d(ratios->Items()[0].number, ratios->Items()[1].number,
                     ratios->Items().size() > 2 ? ratios->Items()[2].number : 0.0);
    return d.IsZeroLength() ? fallback : d.Normal();
}

// The system of an IFCAXIS2PLACEMENT3D: its location, z along its axis, x along its reference
// direction made square to z (IFC's rule; a reference direction along the axis falls back to
// the axis's own x). A 2D placement or none turns nothing.
Matrix3d AxisPlacementSystem(const StepRecords& records, const StepValue* placement)
{
    const Vector3d at = LocationOf(records, placement);
    const StepRecord* axis = placement != nullptr ? Find(records, *placement) : nullptr;
    if (axis == nullptr || axis->entity != "IFCAXIS2PLACEMENT3D")
        return Matrix3d::Translation(at);
    const Vector3d z = DirectionOf(records, Param(*axis, 1), Vector3d::kZAxis);
    const Vector3d ref = DirectionOf(records, Param(*axis, 2), Vector3d::kXAxis);
    Vector3d x = ref - z * ref.DotProduct(z);
    if (x.Length() < 1e-9)
        x = Matrix3d::PlaneToWorld(z) * Vector3d::kXAxis;
    x = x.Normal();
    return Matrix3d::AlignCoordSys(Point3d::kOrigin, Vector3d::kXAxis, Vector3d::kYAxis,
                                   Vector3d::kZAxis, Point3d::kOrigin + at, x, z.CrossProduct(x),
                                   z);
}

// Local placements' systems in the file's, each worked out once: its relative placement inside
// its parent's, the chain of parents walked up to the first placement already known.
class PlacementSystems {
public:
    explicit PlacementSystems(const StepRecords& records) : m_records(records) {}

    // None when the chain comes back to a placement it passed, which has no system at all: a
    // chain longer than the file has records passes one twice.
    std::optional<Matrix3d> Of(const StepRecord& placement)
    {
        std::vector<const StepRecord*> chain;  // from the placement up to a known one
        std::optional<Matrix3d> above;
        for (const StepRecord* at = &placement; at != nullptr && at->entity == "IFCLOCALPLACEMENT";
             at = Param(*at, 0) ? Find(m_records, at->params[0]) : nullptr) {
            if (const auto known = m_known.find(m_records.PositionOf(*at));
                known != m_known.end()) {
                above = known->second;
                break;
            }
            if (chain.size() >= m_records.Size())
                return std::nullopt;
            chain.push_back(at);
        }
        Matrix3d system = above.value_or(Matrix3d());
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            system = system * AxisPlacementSystem(m_records, Param(**it, 1));
            m_known.insert_or_assign(m_records.PositionOf(**it), system);
        }
        return system;
    }

private:
    const StepRecords& m_records;
    std::unordered_map<int, Matrix3d> m_known;  // by position in file order
};

// A local placement of the first chain of parents, in file order, that comes back to itself: each
// placement is walked once, so a long chain costs no more than its length.
const StepRecord* PlacementInCycle(const StepRecords& records)
{
    enum class Walk : unsigned char { Not, InChain, Done };
    std::vector<Walk> walked(records.Size(), Walk::Not);  // by position in file order
    std::vector<const StepRecord*> chain;
    for (std::size_t n = 0; n < records.Size(); ++n) {
        const StepRecord* start = &records.InFileOrder(n);
        chain.clear();
        for (const StepRecord* at = start; at != nullptr && at->entity == "IFCLOCALPLACEMENT";
             at = Param(*at, 0) ? Find(records, at->params[0]) : nullptr) {
            Walk& walk = walked[static_cast<std::size_t>(records.PositionOf(*at))];
            if (walk != Walk::Not) {
                if (walk == Walk::InChain)
                    return at;  // where the chain closes: a placement of the cycle
                break;
            }
            walk = Walk::InChain;
            chain.push_back(at);
        }
        for (const StepRecord* at : chain)
            walked[static_cast<std::size_t>(records.PositionOf(*at))] = Walk::Done;
    }
    return nullptr;
}

std::optional<double> NumberParam(const StepRecord& record, std::size_t index)
{
    const StepValue* value = Param(record, index);
    if (value == nullptr || value->kind != StepValue::Kind::Number || !std::isfinite(value->number))
        return std::nullopt;
    return value->number;
}

// An IFCEXTRUDEDAREASOLID of an IFCRECTANGLEPROFILEDEF with positive sides and depth.
std::optional<IfcImportedBox> ExtrudedRectangle(const StepRecords& records, const StepRecord& solid)
{
    if (solid.entity != "IFCEXTRUDEDAREASOLID")
        return std::nullopt;
    const StepRecord* profile = Param(solid, 0) ? Find(records, solid.params[0]) : nullptr;
    if (profile == nullptr || profile->entity != "IFCRECTANGLEPROFILEDEF")
        return std::nullopt;
    const auto xDim = NumberParam(*profile, 3);
    const auto yDim = NumberParam(*profile, 4);
    const auto depth = NumberParam(solid, 3);
    if (!xDim || !yDim || !depth || *xDim <= 0 || *yDim <= 0 || *depth <= 0)
        return std::nullopt;
    // the direction and the profile lie in the solid's position, which may turn them
    const Matrix3d position = AxisPlacementSystem(records, Param(solid, 1));
    const Vector3d direction = DirectionOf(records, Param(solid, 2), Vector3d::kZAxis);
    const StepRecord* profilePlacement =
        Param(*profile, 2) ? Find(records, profile->params[2]) : nullptr;
    const Vector3d profileX =
        profilePlacement != nullptr
            ? DirectionOf(records, Param(*profilePlacement, 1), Vector3d::kXAxis)
            : Vector3d::kXAxis;
    IfcImportedBox box;
    box.centre = (position * (Point3d::kOrigin + LocationOf(records, Param(*profile, 2)))) -
                 Point3d::kOrigin;
    box.xDim = *xDim;
    box.yDim = *yDim;
    box.sweep = position * direction * *depth;
    box.xSide = (position * Vector3d(profileX.x, profileX.y, 0.0)).Normal();
    return box;
}

// The points of an IFCFACETEDBREP's faces, bounded: the box of their extents, swept up from the
// centre of its bottom. The records are walked from a stack of their own, so that a long chain
// of references cannot run the walk out of stack.
void CollectPoints(const StepRecords& records, const StepRecord& brep, Extents3d& extents)
{
    std::unordered_set<int> seen;
    std::vector<const StepRecord*> pending{&brep};
    while (!pending.empty()) {
        const StepRecord& record = *pending.back();
        pending.pop_back();
        if (record.entity == "IFCCARTESIANPOINT") {
            const StepValue* coords = Param(record, 0);
            if (coords != nullptr && coords->kind == StepValue::Kind::List &&
                coords->Items().size() == 3)
                extents.AddPoint(Point3d(coords->Items()[0].number, coords->Items()[1].number,
                                         coords->Items()[2].number));
            continue;
        }
        // lists nest no deeper than the parser allows, so this walk of one record's values is
        // bounded
        auto walk = [&](const StepValue& value, auto& self) -> void {
            if (value.kind == StepValue::Kind::Reference) {
                if (seen.insert(value.reference).second)
                    if (const StepRecord* next = Find(records, value))
                        pending.push_back(next);
            } else {
                for (const StepValue& item : value.Items())
                    self(item, self);
            }
        };
        for (const StepValue& param : record.params)
            walk(param, walk);
    }
}

std::optional<IfcImportedBox> FacetedBrepBounds(const StepRecords& records, const StepRecord& brep)
{
    if (brep.entity != "IFCFACETEDBREP")
        return std::nullopt;
    Extents3d extents;
    CollectPoints(records, brep, extents);
    if (!extents.IsValid())
        return std::nullopt;
    const Vector3d size = extents.Max() - extents.Min();
    if (size.x <= 0 || size.y <= 0 || size.z <= 0)
        return std::nullopt;
    IfcImportedBox box;
    box.centre = Vector3d((extents.Min().x + extents.Max().x) / 2,
                          (extents.Min().y + extents.Max().y) / 2, extents.Min().z);
    box.xDim = size.x;
    box.yDim = size.y;
    box.sweep = Vector3d(0, 0, size.z);
    return box;
}

// The first extruded rectangle or faceted body among the items of a product's representations.
std::optional<IfcImportedBox> BodyOf(const StepRecords& records, const StepRecord& product)
{
    const StepRecord* shape = Param(product, 6) ? Find(records, product.params[6]) : nullptr;
    const StepValue* representations = shape != nullptr ? Param(*shape, 2) : nullptr;
    if (representations == nullptr || representations->kind != StepValue::Kind::List)
        return std::nullopt;
    for (const StepValue& ref : representations->Items()) {
        const StepRecord* representation = Find(records, ref);
        const StepValue* items = representation != nullptr ? Param(*representation, 3) : nullptr;
        if (items == nullptr || items->kind != StepValue::Kind::List)
            continue;
        for (const StepValue& item : items->Items())
            if (const StepRecord* solid = Find(records, item)) {
                if (auto box = ExtrudedRectangle(records, *solid))
                    return box;
                if (auto bounds = FacetedBrepBounds(records, *solid))
                    return bounds;
            }
    }
    return std::nullopt;
}

bool IsSpatialStructure(std::string_view entity)
{
    return entity == "IFCPROJECT" || entity == "IFCSITE" || entity == "IFCBUILDING" ||
           entity == "IFCBUILDINGSTOREY" || entity == "IFCSPACE";
}

// The sets each object is given by its relations, in the order the relations come: pairs of
// ids sorted by object, each object's in that order.
class SetsOfObjects {
public:
    void Add(int object, int set) { m_pairs.emplace_back(object, set); }
    // After the last Add.
    void Sort()
    {
        std::stable_sort(m_pairs.begin(), m_pairs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::span<const std::pair<int, int>> Of(int object) const
    {
        const auto first = std::lower_bound(
            m_pairs.begin(), m_pairs.end(), object,
            [](const std::pair<int, int>& pair, int id) { return pair.first < id; });
        auto last = first;
        while (last != m_pairs.end() && last->first == object)
            ++last;
        return {first, last};
    }

private:
    std::vector<std::pair<int, int>> m_pairs;
};

// The object of a placed product, or what is wrong with its placement.
std::wstring MakeObject(std::string_view text, const StepRecords& records,
                        const SetsOfObjects& setsOf,
                        PlacementSystems& systems, const StepRecord& record,
                        IfcImportedObject& object)
{
    const StepRecord& placement = *Find(records, record.params[5]);
    object.entity = FromUtf8(record.entity);
    object.globalId = TextParam(record, 0);
    object.name = TextParam(record, 2);
    const auto system = systems.Of(placement);
    if (!system)
        return Format(L"line %d: record #%d: its placement #%d refers back to itself through its "
                      L"chain of placements",
                      LineAt(text, record.at), record.id, record.params[5].reference);
    object.placement = *system;
    object.location = object.placement * Point3d::kOrigin;
    object.body = BodyOf(records, record);
    for (const auto& [objectId, setId] : setsOf.Of(record.id)) {
        const StepRecord* setRecord = records.Find(setId);
        if (setRecord == nullptr || setRecord->entity != "IFCPROPERTYSET")
            continue;
        AecPropertySet set;
        set.name = TextParam(*setRecord, 2);
        if (const StepValue* props = Param(*setRecord, 4);
            props != nullptr && props->kind == StepValue::Kind::List)
            for (const StepValue& ref : props->Items())
                if (const StepRecord* prop = Find(records, ref);
                    prop != nullptr && prop->entity == "IFCPROPERTYSINGLEVALUE")
                    set.properties.push_back(
                        {TextParam(*prop, 0),
                         Param(*prop, 2) ? ValueText(prop->params[2]) : std::wstring()});
        if (!set.name.empty())
            object.propertySets.push_back(std::move(set));
    }
    return {};
}

// The products' objects (one each, in their order) made in slices of file order, each by a
// thread of its own with its own placement systems: every object reads the parsed records only,
// so the slices make the objects a single walk makes. What is wrong with the first product whose
// placement has no system, the first slice's with a problem, else nothing.
std::wstring MakeObjects(std::string_view text, const StepRecords& records,
                         const SetsOfObjects& setsOf,
                         const std::vector<const StepRecord*>& products,
                         std::vector<IfcImportedObject>& objects)
{
    // a thread pays for itself from some thousands of objects
    constexpr std::size_t kPerThread = 1024;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count =
        std::clamp<std::size_t>(products.size() / kPerThread, 1, std::min<std::size_t>(cores, 4));
    std::vector<std::wstring> problems(count);
    const auto make = [&](std::size_t k) {
        PlacementSystems systems(records);
        const std::size_t to = products.size() * (k + 1) / count;
        for (std::size_t i = products.size() * k / count; i < to; ++i) {
            problems[k] = MakeObject(text, records, setsOf, systems, *products[i], objects[i]);
            if (!problems[k].empty())
                return;
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t k = 1; k < count; ++k)
            threads.emplace_back(make, k);
        make(0);
    }
    for (std::wstring& problem : problems)
        if (!problem.empty())
            return std::move(problem);
    return {};
}

}  // namespace ifc_import_detail

Result<std::vector<IfcImportedObject>> ReadIfcImportObjects(std::string_view text)
{
    using namespace ifc_import_detail;
    if (!text.starts_with("ISO-10303-21;"))
        return {Status::InvalidInput, L"not an ISO 10303-21 text"};
    const std::size_t data = text.find("\nDATA;");
    if (data == std::string_view::npos)
        return {Status::InvalidInput, L"no DATA section"};
    // the stores the records' values and names lie in, one a run of records read
    std::vector<std::unique_ptr<RecordStore>> stores;
    auto read = ReadRecordsOnThreads(text, data + 6, stores);
    if (!read) {
        stores.clear();
        stores.push_back(std::make_unique<RecordStore>());
        RecordRun run;
        ReadRecords(text, data + 6, text.size(), *stores.back(), run);
        if (!run.problem.empty())
            return {Status::InvalidInput, std::move(run.problem)};
        read = std::move(run.records);
    }
    StepRecords records(std::move(*read));
    records.Index();
    // a placement inside itself has no system: the file is refused, not the object moved
    if (const StepRecord* placement = PlacementInCycle(records))
        return {Status::InvalidInput,
                Format(L"line %d: placement #%d refers back to itself through its chain of "
                       L"placements",
                       LineAt(text, placement->at), placement->id)};

    // the sets defined for each object, in the order their relations come
    SetsOfObjects setsOf;
    for (std::size_t n = 0; n < records.Size(); ++n) {
        const StepRecord& rel = records.InFileOrder(n);
        if (rel.entity != "IFCRELDEFINESBYPROPERTIES" || rel.params.size() < 6)
            continue;
        if (rel.params[4].kind != StepValue::Kind::List ||
            rel.params[5].kind != StepValue::Kind::Reference)
            continue;
        for (const StepValue& related : rel.params[4].Items())
            if (related.kind == StepValue::Kind::Reference)
                setsOf.Add(related.reference, rel.params[5].reference);
    }
    setsOf.Sort();

    // the placed products in file order, then made into objects in slices, one a thread
    std::vector<const StepRecord*> products;
    for (std::size_t n = 0; n < records.Size(); ++n) {
        const StepRecord& record = records.InFileOrder(n);
        if (IsSpatialStructure(record.entity) || record.params.size() < 6)
            continue;
        const StepRecord* placement = Find(records, record.params[5]);
        if (placement != nullptr && placement->entity == "IFCLOCALPLACEMENT")
            products.push_back(&record);
    }
    std::vector<IfcImportedObject> objects(products.size());
    if (std::wstring problem = MakeObjects(text, records, setsOf, products, objects);
        !problem.empty())
        return {Status::InvalidInput, std::move(problem)};
    return objects;
}

}  // namespace host::commands
