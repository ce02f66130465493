/*
 * Forwards each question about a piece, the scale or the floor to an export that is looked up by
 * name at the moment of the call, so no function pointer is kept from one call to the next. When
 * the look-up gives null, the getter returns its own fallback. The two link queries also pass
 * through one memo shared by the whole file, which exists only while the LinkQueryMemo that
 * created it lives.
 */
#include "AddIn/KXTA/records/main_plugin_queries.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace kxta {

namespace {

using AttDataFn = void (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept;
using ScaleFn = double (*)() noexcept;
using FloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
using RootKindFn = int (*)(host::ObjectId) noexcept;
using LinkRootFn = void (*)(int, host::ObjectId, host::ObjectIdList*) noexcept;
using LinkRootExFn = void (*)(host::ObjectId, host::ObjectIdList*) noexcept;
using ConfigFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;

constexpr double kDefaultScale = 100.0;
constexpr double kDefaultFloorHeight = 4000.0;

template <class Fn>
Fn Bound(const char* name)
{
    return kxaddin::MainExportAs<Fn>(name);
}

}  // namespace

bool HasAttributeQuery() { return Bound<AttDataFn>("KXAddinGetAttData") != nullptr; }
bool HasRootKindQuery() { return Bound<RootKindFn>("KXAddinGetRootKind") != nullptr; }
bool HasConfigQuery() { return Bound<ConfigFn>("KXAddinGetConfigData") != nullptr; }
bool HasLinkQueries()
{
    return Bound<LinkRootFn>("KXAddinGetLinkRoot") != nullptr &&
           Bound<LinkRootExFn>("KXAddinGetLinkRootEX") != nullptr;
}

bool GetAttData(host::ObjectId id, std::wstring_view code, std::wstring& text)
{
    // Cleared before the look-up, so a caller reusing one string does not read the previous
    // attribute's text when the export is missing.
    text.clear();
    const auto get = Bound<AttDataFn>("KXAddinGetAttData");
    if (get == nullptr)
        return false;
    // A string_view need not end in a null character, and the export takes a C string, hence the
    // copy.
    const std::wstring name(code);
    get(id, name.c_str(), text);
    return true;
}

double AttNumber(host::ObjectId id, std::wstring_view code)
{
    std::wstring text;
    (void)GetAttData(id, code, text);
    return host::WtoF(text);
}

double GetScale()
{
    const auto get = Bound<ScaleFn>("KXAddinGetScale");
    if (get == nullptr)
        return kDefaultScale;
    const double scale = get();
    // The test is written so that a NaN also ends in the default.
    return scale > 0.0 ? scale : kDefaultScale;
}

int GetRootKind(host::ObjectId id)
{
    const auto get = Bound<RootKindFn>("KXAddinGetRootKind");
    return get != nullptr ? get(id) : -1;
}

struct LinkQueryMemo::Answers {
    struct PieceKeyHash {
        std::size_t operator()(const std::pair<int, host::ObjectId>& key) const noexcept
        {
            const std::size_t piece = std::hash<host::ObjectId>{}(key.second);
            // Mode 0 leaves the piece's hash as it is; other modes are spread by the
            // multiplication. The cast to 32 bits first turns -1 into 0xffffffff instead of a
            // sign-extended 64-bit value.
            return piece ^ (static_cast<std::size_t>(static_cast<std::uint32_t>(key.first)) *
                            0x9e3779b97f4a7c15ULL);
        }
    };
    // By (mode, piece); the mode of KXAddinGetLinkRootEX is kExMode. Hashed: a check of a large
    // plan asks it hundreds of thousands of times, and a tree's look-up grew with the plan.
    std::unordered_map<std::pair<int, host::ObjectId>, host::ObjectIdList, PieceKeyHash> byPiece;
};

namespace {

// Shares the key space with the modes of GetLinkRoot, so that function must not be asked with mode
// -1 while a memo lives.
constexpr int kExMode = -1;
std::unique_ptr<LinkQueryMemo::Answers> g_answers;

// The memo's answer when one lives, else asks.
template <class Ask>
host::ObjectIdList Remembered(int mode, host::ObjectId id, Ask ask)
{
    if (g_answers == nullptr)
        return ask();
    const auto key = std::make_pair(mode, id);
    if (const auto found = g_answers->byPiece.find(key); found != g_answers->byPiece.end())
        return found->second;
    // Empty answers are stored too, including the one given while the export is missing, so they
    // last as long as the memo. The caller gets its own copy and may change it.
    host::ObjectIdList ids = ask();
    g_answers->byPiece.emplace(key, ids);
    return ids;
}

}  // namespace

LinkQueryMemo::LinkQueryMemo()
{
    // Only the memo that finds none living becomes the owner; an inner one leaves the answers to
    // the outer one when it is destroyed.
    if (g_answers == nullptr) {
        g_answers = std::make_unique<Answers>();
        m_owner = true;
    }
}

LinkQueryMemo::~LinkQueryMemo()
{
    if (m_owner)
        g_answers.reset();
}

host::ObjectIdList GetLinkRoot(int mode, host::ObjectId id)
{
    return Remembered(mode, id, [&] {
        host::ObjectIdList ids;
        if (const auto get = Bound<LinkRootFn>("KXAddinGetLinkRoot"))
            get(mode, id, &ids);
        return ids;
    });
}

host::ObjectIdList GetLinkRootEx(host::ObjectId id)
{
    return Remembered(kExMode, id, [&] {
        host::ObjectIdList ids;
        if (const auto get = Bound<LinkRootExFn>("KXAddinGetLinkRootEX"))
            get(id, &ids);
        return ids;
    });
}

bool GetFloorInfo(FloorInfo& floor)
{
    const auto get = Bound<FloorFn>("KXAddinGetFloor");
    if (get == nullptr)
        return false;
    std::wstring name, level;
    (void)get(&name, &level);
    floor.name = name;
    // Only an empty text brings the default; a level of "0" stays 0.
    floor.height = level.empty() ? kDefaultFloorHeight : host::WtoF(level);
    return true;
}

}  // namespace kxta
