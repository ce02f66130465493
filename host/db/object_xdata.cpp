// Extended data of database objects: reading by application, and replacing application by
// application with the group-code rules of the format. Each object keeps its data packed in one
// buffer: a drawing's objects mostly carry a few groups of one application, and a list of
// values would cost each of them several allocations and a few hundred bytes.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/name_pool.h"
#include "host/db/detail/xdata_packer.h"
#include "host/db/xdata_groups.h"
#include "host/db/xdata_holders.h"
#include "host/db/object.h"
#include "host/db/symbol_table.h"
#include "host/base/encoding.h"
#include "host/base/text.h"

namespace host {

namespace {
// Puts the value in the form the code keeps; false (value unchanged) when it does not fit the
// code. A value already in that form stays as it is.
bool NormalizeXDataValue(int code, Value& value)
{
    switch (code) {
    case 1000:
    case 1001:
    case 1003:
        return std::holds_alternative<std::wstring>(value);
    case 1002: {
        const auto* text = std::get_if<std::wstring>(&value);
        return text != nullptr && (*text == L"{" || *text == L"}");
    }
    case 1004:
        return std::holds_alternative<std::vector<std::uint8_t>>(value);
    case 1005:
        // A handle as hex text; an id is kept as its handle.
        if (const auto* text = std::get_if<std::wstring>(&value))
            return Handle::FromText(*text).has_value();
        if (auto id = IdOf(value)) {
            value = id->GetHandle().ToText();
            return true;
        }
        return false;
    case 1010:
    case 1011:
    case 1012:
    case 1013:
        return std::holds_alternative<Point3d>(value);
    case 1040:
    case 1041:
    case 1042:
        if (auto r = RealOf(value)) {
            value = *r;
            return true;
        }
        return false;
    case 1070: {
        auto i = IntOf(value);
        if (i && *i >= std::numeric_limits<std::int16_t>::min() &&
            *i <= std::numeric_limits<std::int16_t>::max()) {
            value = static_cast<std::int16_t>(*i);
            return true;
        }
        return false;
    }
    case 1071:
        if (auto i = IntOf(value)) {
            value = *i;
            return true;
        }
        return false;
    default:
        // Other codes of the range are kept as given.
        return true;
    }
}
// The format keeps a 1000 string in at most this many bytes of the drawing's code page.
constexpr std::size_t kMaxXDataStringBytes = detail::kMostXDataTextBytes;

constexpr std::size_t kEscapeBytes = 7;  // "\U+XXXX"

// True when the drawing keeps its text in CP932: "ANSI_932" (every drawing the host makes) or
// a drawing that names no code page.
bool IsCp932Drawing(const detail::DatabaseImpl* db)
{
    if (db == nullptr)
        return true;
    const auto found = db->headerVars.find(L"DWGCODEPAGE");
    const auto* name =
        found != db->headerVars.end() ? std::get_if<std::wstring>(&found->second.value) : nullptr;
    return name == nullptr || name->empty() || EqualCaseless(*name, L"ANSI_932");
}

// True when a 1000 string takes more bytes of the drawing's code page than the format keeps:
// CP932 bytes, or in a single-byte page one byte a character up to U+00FF and the "\U+XXXX"
// escape for any other. Short strings fit whatever they hold and are not measured.
bool IsOverlongXDataString(const detail::DatabaseImpl* db, const CodedValue& cv)
{
    if (cv.code != 1000)
        return false;
    const auto* text = std::get_if<std::wstring>(&cv.value);
    if (text == nullptr || text->size() <= kMaxXDataStringBytes / kEscapeBytes)
        return false;
    if (IsCp932Drawing(db)) {
        constexpr std::size_t kMostCp932Bytes = 2;
        return text->size() > kMaxXDataStringBytes / kMostCp932Bytes &&
               Cp932ByteWidth(*text) > kMaxXDataStringBytes;
    }
    std::size_t bytes = 0;
    for (const wchar_t c : *text)
        bytes += static_cast<std::uint32_t>(c) < 0x100 ? 1 : kEscapeBytes;
    return bytes > kMaxXDataStringBytes;
}

// The packed layout, application by application:
//   an application: the code 1001 (2 bytes), then its name's address in the name pool;
//   each of its groups: the code (2 bytes), the index of the value's kind (1 byte), the value:
//   text as its length (4 bytes) and characters, a binary chunk as its length and bytes, every
//   other kind as the bytes of the value. Text whose characters all lie below U+0100 (most
//   extended data) takes one byte a character, under its own kind.
constexpr int kAppCode = 1001;
constexpr std::uint8_t kNarrowTextKind = 0xFF;
static_assert(std::variant_size_v<Value> < kNarrowTextKind, "a kind index of its own");

bool IsNarrow(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) {
        return static_cast<std::uint32_t>(c) < 0x100;
    });
}

template <class T>
void Put(unsigned char*& out, const T& value)
{
    std::memcpy(out, &value, sizeof(T));
    out += sizeof(T);
}

template <class T>
T Get(const unsigned char*& in)
{
    T value;
    std::memcpy(&value, in, sizeof(T));
    in += sizeof(T);
    return value;
}

// A text value's bytes after its code and kind: narrow when it can be.
std::size_t PackedTextSize(const std::wstring& text)
{
    return 4 + text.size() * (IsNarrow(text) ? 1 : sizeof(wchar_t));
}

std::size_t PackedSize(const CodedValue& cv)
{
    return 3 + std::visit(
                   [](const auto& v) -> std::size_t {
                       using T = std::decay_t<decltype(v)>;
                       if constexpr (std::is_same_v<T, std::monostate>)
                           return 0;
                       else if constexpr (std::is_same_v<T, std::wstring>)
                           return PackedTextSize(v);
                       else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>)
                           return 4 + v.size();
                       else
                           return sizeof(T);
                   },
                   cv.value);
}

constexpr std::size_t kPackedAppSize = 2 + sizeof(const std::wstring*);

void PackApp(unsigned char*& out, const std::wstring* app)
{
    Put<std::uint16_t>(out, kAppCode);
    Put(out, app);
}

// Text whose characters all lie below U+0100 under the narrow kind, one byte a character;
// other text under the kind of its value (textKind), as wide characters.
void PackText(unsigned char*& out, int code, const std::wstring& text, std::uint8_t textKind)
{
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(code));
    const bool narrow = IsNarrow(text);
    Put<std::uint8_t>(out, narrow ? kNarrowTextKind : textKind);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(text.size()));
    if (narrow) {
        for (wchar_t c : text)
            *out++ = static_cast<unsigned char>(c);
        return;
    }
    const std::size_t bytes = text.size() * sizeof(wchar_t);
    if (bytes != 0)
        std::memcpy(out, text.data(), bytes);
    out += bytes;
}

void PackGroup(unsigned char*& out, const CodedValue& cv)
{
    if (const auto* text = std::get_if<std::wstring>(&cv.value)) {
        PackText(out, cv.code, *text, static_cast<std::uint8_t>(cv.value.index()));
        return;
    }
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(cv.code));
    Put<std::uint8_t>(out, static_cast<std::uint8_t>(cv.value.index()));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_same_v<T, std::wstring> ||
                                 std::is_same_v<T, std::vector<std::uint8_t>>) {
                const std::size_t bytes = v.size() * sizeof(typename T::value_type);
                Put<std::uint32_t>(out, static_cast<std::uint32_t>(v.size()));
                if (bytes != 0)
                    std::memcpy(out, v.data(), bytes);
                out += bytes;
            } else {
                static_assert(std::is_trivially_copyable_v<T>);
                Put(out, v);
            }
        },
        cv.value);
}

// The value of the kind with that index; moves in past it. skip only moves.
template <std::size_t I = 0>
Value UnpackValue(std::size_t index, const unsigned char*& in, bool skip)
{
    if (I == 0 && index == kNarrowTextKind) {
        const std::size_t size = Get<std::uint32_t>(in);
        std::wstring text;
        if (!skip)
            text.assign(in, in + size);
        in += size;
        return Value(std::move(text));
    }
    if constexpr (I < std::variant_size_v<Value>) {
        if (index != I)
            return UnpackValue<I + 1>(index, in, skip);
        using T = std::variant_alternative_t<I, Value>;
        if constexpr (std::is_same_v<T, std::monostate>) {
            return Value();
        } else if constexpr (std::is_same_v<T, std::wstring> ||
                             std::is_same_v<T, std::vector<std::uint8_t>>) {
            const std::size_t size = Get<std::uint32_t>(in);
            const std::size_t bytes = size * sizeof(typename T::value_type);
            T value;
            if (!skip && size != 0) {
                value.resize(size);
                std::memcpy(value.data(), in, bytes);
            }
            in += bytes;
            return Value(std::move(value));
        } else {
            const T value = Get<T>(in);
            return Value(value);
        }
    } else {
        assert(false && "packed extended data names no kind of value");
        return Value();
    }
}

// Moves in past a value of the kind with that index, as UnpackValue with skip would, without
// making the value: walks over an object's data look at every group.
template <std::size_t I = 0>
void SkipValue(std::size_t index, const unsigned char*& in)
{
    if (I == 0 && index == kNarrowTextKind) {
        in += Get<std::uint32_t>(in);
        return;
    }
    if constexpr (I < std::variant_size_v<Value>) {
        if (index != I) {
            SkipValue<I + 1>(index, in);
            return;
        }
        using T = std::variant_alternative_t<I, Value>;
        if constexpr (std::is_same_v<T, std::wstring> ||
                      std::is_same_v<T, std::vector<std::uint8_t>>) {
            in += Get<std::uint32_t>(in) * sizeof(typename T::value_type);
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
            in += sizeof(T);
        }
    } else {
        assert(false && "packed extended data names no kind of value");
    }
}

// The packed bytes of an object's extended data (DbObject::m_xdata): its size first, then the
// applications.
struct PackedBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// The top bit of the size word marks a buffer placed in a database's arena.
constexpr std::uint32_t kArenaPlacedBit = std::uint32_t{1} << 31;

PackedBytes BytesOf(const unsigned char* buffer)
{
    if (buffer == nullptr)
        return {};
    const unsigned char* in = buffer;
    const std::size_t size = Get<std::uint32_t>(in) & ~kArenaPlacedBit;
    return {in, size};
}

// A buffer for size packed bytes, its size written; out points at where they go. While a file
// is read into a database (detail/object_arena.h), from the database's arena. The caller owns it
// as a DbObject::PackedXData.
unsigned char* NewPacked(std::size_t size, unsigned char*& out)
{
    const std::size_t bytes = sizeof(std::uint32_t) + size;
    std::uint32_t sizeWord = static_cast<std::uint32_t>(size);
    unsigned char* buffer = nullptr;
    if (detail::ObjectArena* arena = detail::CurrentObjectArena()) {
        buffer = static_cast<unsigned char*>(arena->Allocate(bytes));
        if (buffer != nullptr)
            sizeWord |= kArenaPlacedBit;
    }
    if (buffer == nullptr)
        buffer = std::make_unique_for_overwrite<unsigned char[]>(bytes).release();
    out = buffer;
    Put<std::uint32_t>(out, sizeWord);
    return buffer;
}

// One application's stretch of a packed buffer: its groups' bytes.
struct PackedApp {
    const std::wstring* app = nullptr;
    const unsigned char* groups = nullptr;
    std::size_t size = 0;
};

// The applications of a packed buffer, in order.
std::vector<PackedApp> SplitPacked(const unsigned char* buffer)
{
    std::vector<PackedApp> apps;
    const PackedBytes packed = BytesOf(buffer);
    const unsigned char* in = packed.data;
    const unsigned char* const end = in + packed.size;
    while (in != end) {
        const int code = Get<std::uint16_t>(in);
        if (code == kAppCode) {
            if (!apps.empty())
                apps.back().size = static_cast<std::size_t>(in - 2 - apps.back().groups);
            apps.push_back({Get<const std::wstring*>(in), nullptr, 0});
            apps.back().groups = in;
            continue;
        }
        SkipValue(Get<std::uint8_t>(in), in);
    }
    if (!apps.empty())
        apps.back().size = static_cast<std::size_t>(end - apps.back().groups);
    return apps;
}

// Calls visit with each application's name in a packed buffer, in order, until it answers true;
// whether one did. Nothing is copied or allocated.
template <class Visit>
bool AnyPackedApp(const unsigned char* buffer, Visit visit)
{
    const PackedBytes packed = BytesOf(buffer);
    const unsigned char* in = packed.data;
    const unsigned char* const end = in + packed.size;
    while (in != end) {
        const int code = Get<std::uint16_t>(in);
        if (code == kAppCode) {
            if (visit(*Get<const std::wstring*>(in)))
                return true;
            continue;
        }
        SkipValue(Get<std::uint8_t>(in), in);
    }
    return false;
}

}  // namespace

void DbObject::PackedXDataFree::operator()(unsigned char* packed) const noexcept
{
    if (packed == nullptr)
        return;
    const unsigned char* in = packed;
    if ((Get<std::uint32_t>(in) & kArenaPlacedBit) == 0)
        delete[] packed;
}

DbObject::PackedXData DbObject::CopyXData(const unsigned char* packed)
{
    const PackedBytes bytes = BytesOf(packed);
    if (bytes.data == nullptr)
        return nullptr;
    unsigned char* out = nullptr;
    PackedXData copy(NewPacked(bytes.size, out));
    std::memcpy(out, bytes.data, bytes.size);
    return copy;
}

CodedList DbObject::XData(std::wstring_view app) const
{
    // One walk of the packed groups, unpacking only the asked application's (parts are asked
    // for one application of many again and again).
    CodedList out;
    const PackedBytes packed = BytesOf(m_xdata.get());
    const unsigned char* in = packed.data;
    const unsigned char* const end = in + packed.size;
    bool taking = false;
    while (in != end) {
        const int code = Get<std::uint16_t>(in);
        if (code == kAppCode) {
            const std::wstring* name = Get<const std::wstring*>(in);
            taking = app.empty() || EqualCaseless(*name, app);
            if (taking)
                out.push_back({kAppCode, *name});
            continue;
        }
        const std::uint8_t kind = Get<std::uint8_t>(in);
        if (taking)
            out.push_back({code, UnpackValue(kind, in, false)});
        else
            SkipValue(kind, in);
    }
    return out;
}

bool XDataGroupRef::TextInto(std::wstring& out) const
{
    if (!isText)
        return false;
    if (narrowText.empty()) {
        out.assign(wideText);
        return true;
    }
    out.resize(narrowText.size());
    for (std::size_t i = 0; i < narrowText.size(); ++i)
        out[i] = static_cast<unsigned char>(narrowText[i]);
    return true;
}

bool XDataGroupRef::TextStartsWith(std::wstring_view prefix) const
{
    if (!isText)
        return false;
    if (narrowText.empty())
        return wideText.starts_with(prefix);
    if (prefix.size() > narrowText.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (static_cast<wchar_t>(static_cast<unsigned char>(narrowText[i])) != prefix[i])
            return false;
    return true;
}

bool VisitXDataGroups(const DbObject& object, std::wstring_view app, void* context,
                      XDataGroupVisit visit)
{
    // The walk of DbObject::XData, handing each group of the application over where it lies:
    // narrow text (most extended data) is never copied; other values are unpacked one by one.
    const PackedBytes packed = BytesOf(detail::ObjectAccess::PackedXData(object));
    const unsigned char* in = packed.data;
    const unsigned char* const end = in + packed.size;
    bool taking = false;
    bool found = false;
    while (in != end) {
        const int code = Get<std::uint16_t>(in);
        if (code == kAppCode) {
            const std::wstring* name = Get<const std::wstring*>(in);
            taking = app.empty() || EqualCaseless(*name, app);
            found = found || taking;
            continue;
        }
        const std::uint8_t kind = Get<std::uint8_t>(in);
        if (!taking) {
            SkipValue(kind, in);
            continue;
        }
        XDataGroupRef group;
        group.code = code;
        if (kind == kNarrowTextKind) {
            const std::size_t size = Get<std::uint32_t>(in);
            group.isText = true;
            group.narrowText = {reinterpret_cast<const char*>(in), size};
            in += size;
            if (visit(context, group))
                return true;
            continue;
        }
        // Wide text lies unaligned in the buffer: it is read out as any other value.
        const Value value = UnpackValue(kind, in, false);
        if (const auto* text = std::get_if<std::wstring>(&value)) {
            group.isText = true;
            group.wideText = *text;
        } else {
            group.value = &value;
        }
        if (visit(context, group))
            return true;
    }
    return found;
}

StringList DbObject::XDataApplications() const
{
    StringList apps;
    for (const PackedApp& entry : SplitPacked(m_xdata.get()))
        apps.push_back(*entry.app);
    return apps;
}

bool DbObject::HasXDataLike(std::wstring_view pattern) const
{
    return m_xdata != nullptr &&
           AnyPackedApp(m_xdata.get(),
                        [pattern](const std::wstring& app) { return MatchWildcard(app, pattern); });
}

Status DbObject::SetXData(const CodedList& list)
{
    return SetXData(CodedList(list));
}

Status DbObject::SetXData(CodedList&& list)
{
    if (list.empty())
        return Status::Ok;
    if (list.front().code != kAppCode)
        return Status::InvalidInput;

    // Check and normalise everything first, so a bad list changes nothing. Normalising in place
    // keeps the list good for another call.
    struct Replacement {
        const std::wstring* app = nullptr;
        std::size_t first = 0;  // its groups in list
        std::size_t last = 0;
    };
    // Most lists name one application: room for a few on the stack, no allocation.
    constexpr std::size_t kInlineApps = 4;
    const auto appCount = static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [](const CodedValue& cv) { return cv.code == kAppCode; }));
    std::array<Replacement, kInlineApps> inlineReplacements;
    std::vector<Replacement> moreReplacements(appCount > kInlineApps ? appCount : 0);
    Replacement* const replacements =
        appCount > kInlineApps ? moreReplacements.data() : inlineReplacements.data();
    std::size_t replacementCount = 0;
    int braceDepth = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CodedValue& cv = list[i];
        if (cv.code < 1000 || cv.code > 1071)
            return Status::InvalidInput;
        if (cv.code == kAppCode) {
            if (braceDepth != 0)
                return Status::InvalidInput;
            const auto* name = std::get_if<std::wstring>(&cv.value);
            if (name == nullptr || name->empty())
                return Status::InvalidInput;
            const std::wstring* registered = nullptr;
            if (m_db != nullptr) {
                const auto app = m_db->RecordAndPooledName(DatabaseRoot::RegAppTable, *name);
                if (app.record == nullptr)
                    return Status::NotRegistered;
                registered = app.pooledName;
            } else {
                registered = &detail::InternName(*name);
            }
            replacements[replacementCount++] = {registered, i + 1, i + 1};
            continue;
        }
        if (!NormalizeXDataValue(cv.code, cv.value) || IsOverlongXDataString(m_db, cv))
            return Status::InvalidInput;
        if (cv.code == 1002)
            braceDepth += std::get<std::wstring>(cv.value) == L"{" ? 1 : -1;
        if (braceDepth < 0)
            return Status::InvalidInput;
        replacements[replacementCount - 1].last = i + 1;
    }
    if (braceDepth != 0)
        return Status::InvalidInput;

    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Each application's data after the change: the stored bytes, or groups of the list.
    struct Entry {
        const std::wstring* app = nullptr;
        PackedApp stored;
        const Replacement* replacement = nullptr;
    };
    std::vector<Entry> entries;
    if (m_xdata != nullptr) {
        for (const PackedApp& stored : SplitPacked(m_xdata.get()))
            entries.push_back({stored.app, stored, nullptr});
    } else if (replacementCount == 1 && replacements[0].first != replacements[0].last) {
        // Nothing stored, one application given (as every object a file holds): packed as is.
        const Replacement& only = replacements[0];
        std::size_t size = kPackedAppSize;
        for (std::size_t i = only.first; i < only.last; ++i)
            size += PackedSize(list[i]);
        unsigned char* out = nullptr;
        PackedXData packed(NewPacked(size, out));
        unsigned char* const start = out;
        PackApp(out, only.app);
        for (std::size_t i = only.first; i < only.last; ++i)
            PackGroup(out, list[i]);
        assert(out == start + size && "extended data packed to its size");
        (void)start;
        m_xdata = std::move(packed);
        m_xdataModifiedInOpen = true;
        detail::ObjectAccess::IndexXData(*this);
        return Status::Ok;
    }
    for (const Replacement& replacement : std::span(replacements, replacementCount)) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return EqualCaseless(*e.app, *replacement.app);
        });
        if (replacement.first == replacement.last) {
            if (it != entries.end())
                entries.erase(it);  // a bare 1001 removes the application's data
        } else if (it != entries.end()) {
            it->replacement = &replacement;  // the stored spelling of the name stays
        } else {
            entries.push_back({replacement.app, {}, &replacement});
        }
    }
    std::size_t size = 0;
    for (const Entry& e : entries) {
        size += kPackedAppSize;
        if (e.replacement == nullptr) {
            size += e.stored.size;
            continue;
        }
        for (std::size_t i = e.replacement->first; i < e.replacement->last; ++i)
            size += PackedSize(list[i]);
    }
    if (size == 0) {
        m_xdata.reset();
        m_xdataModifiedInOpen = true;
        return Status::Ok;
    }
    unsigned char* out = nullptr;
    PackedXData packed(NewPacked(size, out));
    unsigned char* const start = out;
    for (const Entry& e : entries) {
        PackApp(out, e.app);
        if (e.replacement == nullptr) {
            if (e.stored.size != 0)
                std::memcpy(out, e.stored.groups, e.stored.size);
            out += e.stored.size;
            continue;
        }
        for (std::size_t i = e.replacement->first; i < e.replacement->last; ++i)
            PackGroup(out, list[i]);
    }
    assert(out == start + size && "extended data packed to its size");
    (void)start;
    m_xdata = std::move(packed);
    m_xdataModifiedInOpen = true;
    detail::ObjectAccess::IndexXData(*this);
    return Status::Ok;
}

namespace detail {

namespace {

// The index of T among the kinds of a value, as PackGroup writes it for a value of kind T.
template <class T, std::size_t I = 0>
constexpr std::uint8_t PackedKindOf()
{
    if constexpr (std::is_same_v<std::variant_alternative_t<I, Value>, T>)
        return static_cast<std::uint8_t>(I);
    else
        return PackedKindOf<T, I + 1>();
}

static_assert(XDataPacker::kInt16Kind == PackedKindOf<std::int16_t>() &&
              XDataPacker::kInt32Kind == PackedKindOf<std::int32_t>() &&
              XDataPacker::kRealKind == PackedKindOf<double>());

}  // namespace

void XDataPacker::Grow(std::size_t n)
{
    m_bytes.resize(std::max(m_size + n, 2 * m_bytes.size()));
}

void XDataPacker::Start(const std::wstring* app)
{
    m_size = 0;
    unsigned char* out = Extend(kPackedAppSize);
    PackApp(out, app);
    m_groups = 0;
    m_groupsBeforeLastApp = 0;
}

void XDataPacker::AddApp(const std::wstring* app)
{
    unsigned char* out = Extend(kPackedAppSize);
    PackApp(out, app);
    m_groupsBeforeLastApp = m_groups;
}

void XDataPacker::AddAsciiText(int code, std::string_view chars)
{
    unsigned char* out = Extend(3 + 4 + chars.size());
    // As PackGroup packs text whose characters all lie below U+0100.
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(code));
    Put<std::uint8_t>(out, kNarrowTextKind);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(chars.size()));
    if (!chars.empty())
        std::memcpy(out, chars.data(), chars.size());
    ++m_groups;
}

void XDataPacker::AddText(int code, const std::wstring& text)
{
    unsigned char* out = Extend(3 + PackedTextSize(text));
    PackText(out, code, text, PackedKindOf<std::wstring>());
    ++m_groups;
}

bool IsOverlongXDataText(const DatabaseImpl& db, const std::wstring& text)
{
    if (text.size() <= kMaxXDataStringBytes / kEscapeBytes)
        return false;
    return IsOverlongXDataString(&db, CodedValue{1000, text});
}

Status ObjectAccess::TakePackedXData(DbObject& o, std::span<const unsigned char> packed)
{
    if (o.m_xdata != nullptr || packed.size() <= kPackedAppSize)
        return Status::InvalidInput;
    if (Status s = o.PrepareToModify(); s != Status::Ok)
        return s;
    return TakePackedXDataInChange(o, packed);
}

Status ObjectAccess::TakePackedXDataInChange(DbObject& o, std::span<const unsigned char> packed)
{
    // What a PrepareToModify that answered Ok leaves: nothing further to check or announce.
    assert((o.m_db == nullptr || (o.IsWriteEnabled() && (o.m_modifiedInOpen || o.m_handedOver))) &&
           "a change taken in an open whose change was not announced");
    if (o.m_xdata != nullptr || packed.size() <= kPackedAppSize)
        return Status::InvalidInput;
    unsigned char* out = nullptr;
    DbObject::PackedXData buffer(NewPacked(packed.size(), out));
    std::memcpy(out, packed.data(), packed.size());
    o.m_xdata = std::move(buffer);
    o.m_xdataModifiedInOpen = true;
    IndexXData(o);
    return Status::Ok;
}

void ObjectAccess::IndexXData(const DbObject& o)
{
    if (o.m_db == nullptr || o.m_xdata == nullptr)
        return;
    (void)AnyPackedApp(o.m_xdata.get(), [&](const std::wstring& app) {
        o.m_db->xdataHolders[&app].Insert(o.m_id.Slot(), o.m_db->slots.size());
        return false;
    });
}

}  // namespace detail

}  // namespace host

std::unordered_set<host::ObjectId> host::XDataHolders(const Database& db, std::wstring_view pattern)
{
    std::unordered_set<ObjectId> holders;
    const detail::DatabaseImpl& impl = db.Internals();
    for (const auto& [app, slots] : impl.xdataHolders)
        if (MatchWildcard(*app, pattern))
            slots.ForEach([&](std::uint32_t slot) { holders.insert(impl.MakeId(slot)); });
    return holders;
}
