/*
 * Keeps plug-in function definitions in one static map and runs command-line calls to them. A call
 * is reduced to its bare name, looked up in the current document's list, and sent as a message to
 * the plug-in that owns the entry. While that message runs, a static pointer leads to a record on
 * RunLispCall's stack, through which the plug-in reads the code and sets the void result.
 * Definitions need a plug-in being served, since the owner is taken from it.
 */
#include "host/editor/lisp_functions.h"

#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

struct LispFunction {
    std::wstring name;
    int code = 0;
    ModuleHandle owner{};
};

// Keyed by document serial: a serial never comes back, so a closed document's entries name no
// new one.
std::map<int, std::vector<LispFunction>>& Definitions()
{
    static std::map<int, std::vector<LispFunction>> definitions;
    return definitions;
}

// Lives on the stack of RunLispCall for the length of one message; the code is copied in, so later
// changes to the definitions do not alter it.
struct RunningCall {
    int code = -1;
    bool voidResult = false;
};

// Null when no call runs. It returns a reference so that RunLispCall can set the pointer and put
// it back.
RunningCall*& CurrentCall()
{
    static RunningCall* call = nullptr;
    return call;
}

// Definition and call parsing share this test, so a name that could not be typed as a call is
// refused when it is defined.
bool IsNameChar(wchar_t c)
{
    return c != L' ' && c != L'\t' && c != L'\r' && c != L'\n' && c != L'(' && c != L')' &&
           c != L'"' && c != L';' && c != L'\'';
}

LispFunction* FindIn(std::vector<LispFunction>& list, std::wstring_view name)
{
    for (LispFunction& f : list)
        if (CompareCaseless(f.name, name) == 0)
            return &f;
    return nullptr;
}

}  // namespace

Status DefineLispFunction(std::wstring_view name, int code)
{
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar))
        return Status::InvalidInput;
    Document* doc = DocumentManager::Get().Current();
    const ModuleHandle owner = detail::ModuleBeingServed();
    if (doc == nullptr || !owner)
        return Status::Refused;
    auto& list = Definitions()[doc->Serial()];
    // A redefinition overwrites the entry where it stands: the name keeps its place in the list,
    // but takes the new spelling, code and owner.
    if (LispFunction* found = FindIn(list, name)) {
        *found = LispFunction{std::wstring(name), code, owner};
        return Status::Ok;
    }
    list.push_back(LispFunction{std::wstring(name), code, owner});
    return Status::Ok;
}

Status UndefineLispFunction(std::wstring_view name, int code)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr)
        return Status::KeyNotFound;
    auto& list = Definitions()[doc->Serial()];
    // Name and code must both match, so undefining with an old code leaves a newer definition of
    // the same name alone.
    const auto gone = std::find_if(list.begin(), list.end(), [&](const LispFunction& f) {
        return f.code == code && CompareCaseless(f.name, name) == 0;
    });
    if (gone == list.end())
        return Status::KeyNotFound;
    list.erase(gone);
    return Status::Ok;
}

std::vector<std::wstring> DefinedLispFunctions(const Document& doc)
{
    std::vector<std::wstring> names;
    const auto found = Definitions().find(doc.Serial());
    if (found != Definitions().end())
        for (const LispFunction& f : found->second)
            names.push_back(f.name);
    return names;
}

int LispFunctionCode()
{
    return CurrentCall() != nullptr ? CurrentCall()->code : -1;
}

void LispReturnVoid()
{
    if (CurrentCall() != nullptr)
        CurrentCall()->voidResult = true;
}

std::wstring LispCallName(std::wstring_view text)
{
    const std::wstring trimmed = Trim(text);
    // The shortest call has three characters, as in "(a)". "( foo )" gives "foo", while "(foo 1)"
    // gives nothing because a blank stays inside the name.
    if (trimmed.size() < 3 || trimmed.front() != L'(' || trimmed.back() != L')')
        return {};
    const std::wstring inner = Trim(std::wstring_view(trimmed).substr(1, trimmed.size() - 2));
    if (inner.empty() || !std::all_of(inner.begin(), inner.end(), IsNameChar))
        return {};
    return inner;
}

Status RunLispCall(std::wstring_view text)
{
    const std::wstring name = LispCallName(text);
    Document* doc = DocumentManager::Get().Current();
    if (name.empty() || doc == nullptr)
        return Status::KeyNotFound;
    auto& list = Definitions()[doc->Serial()];
    const LispFunction* found = FindIn(list, name);
    if (found == nullptr)
        return Status::KeyNotFound;
    RunningCall call{found->code, false};
    // Calls can nest: if function 3 runs function 7, the code reads 7 until the inner message
    // returns, then 3 again.
    RunningCall* outer = CurrentCall();
    CurrentCall() = &call;
    // The plug-in may define or undefine functions while it runs, which can move the list's
    // elements, so found is not used after this.
    const int answer = detail::SendInvokeFunction(found->owner);
    CurrentCall() = outer;
    if (answer != static_cast<int>(EntryResult::Ok))
        return Status::Error;
    if (!call.voidResult)
        Print(L"nil");
    return Status::Ok;
}

std::size_t detail::DropLispFunctionsOf(void* module)
{
    std::size_t dropped = 0;
    for (auto& [serial, list] : Definitions()) {
        const auto before = list.size();
        // Matches on the module alone, across the lists of all documents; a list left empty stays
        // in the map.
        std::erase_if(list, [&](const LispFunction& f) { return f.owner.m_impl == module; });
        dropped += before - list.size();
    }
    return dropped;
}

void state::ResetLispFunctions()
{
    Definitions().clear();
    CurrentCall() = nullptr;
}

}  // namespace host
