// Script files line by line: typed input token by token, directives whole, and pushing the
// result on to the input queue.
#include "host/app/script_parser.h"

#include "host/app/script_tokens.h"
#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/input_queue.h"

#include <cstdlib>
#include <optional>

namespace host {
namespace {

using script::Token;

constexpr wchar_t kPointForms[] = L"a point like 10,20, 10,20,5, @5,0 or @10<45";

// The body of a typed point: "@" alone (the last point), ["@"] x,y[,z], ["@"] distance<angle.
bool IsTypedPoint(std::wstring_view text)
{
    if (!text.empty() && text.front() == L'@')
        text.remove_prefix(1);
    if (text.empty())
        return true;
    const std::size_t angle = text.find(L'<');
    if (angle == std::wstring_view::npos)
        return script::ParseCoordinates(text).has_value();
    if (text.find(L',') != std::wstring_view::npos)
        return false;
    const std::wstring_view distance = text.substr(0, angle);
    const std::wstring_view direction = text.substr(angle + 1);
    // ParseRealStrict allows blanks around a number; a token has none, so only empty parts
    // need care.
    return !distance.empty() && !direction.empty() && ParseRealStrict(distance).has_value() &&
           ParseRealStrict(direction).has_value();
}

// A typed token: a string, number, point or word. Anything with '@' in front, a comma or a
// '<' means a point and must be one.
Result<TypedKind> KindOf(const Token& token)
{
    if (token.quoted)
        return TypedKind::String;
    if (ParseRealStrict(token.text))
        return TypedKind::Number;
    const bool pointLike =
        token.text.front() == L'@' || token.text.find_first_of(L",<") != std::wstring::npos;
    if (!pointLike)
        return TypedKind::Word;
    if (IsTypedPoint(token.text))
        return TypedKind::Point;
    return Error{Status::InvalidInput, std::wstring(L"bad point: expected ") + kPointForms +
                                           L", got " + script::Shown(token)};
}

// Appends the events of one line to out; an error's message leaves out file and line.
std::optional<Error> ParseLine(std::wstring_view line, const SourceLine& where,
                               std::vector<ScriptEvent>& out)
{
    auto split = script::Tokenize(line);
    if (!split)
        return split.error();
    const std::vector<Token>& tokens = split->tokens;
    if (tokens.empty()) {
        if (!split->comment)
            out.push_back(ScriptEvent{InputEvent{EnterKey{}}, where, {}, std::nullopt});
        return std::nullopt;
    }
    // @layout "NAME": the tab switch, typed as a user's click on the tab runs it.
    if (script::IsDirective(tokens.front()) && ToLowerAscii(tokens.front().text) == L"@layout") {
        if (tokens.size() != 2 || tokens[1].text.empty())
            return Error{Status::InvalidInput, L"@layout: expected a layout name like \"Layout1\""};
        const std::size_t begin = tokens.front().begin;
        const std::wstring written(line.substr(begin, tokens.back().end - begin));
        out.push_back(ScriptEvent{InputEvent{TypedText{L"LAYOUT_CONTROL"}}, where, written,
                                  TypedKind::Word});
        out.push_back(
            ScriptEvent{InputEvent{TypedText{tokens[1].text}}, where, written, TypedKind::String});
        return std::nullopt;
    }
    if (script::IsDirective(tokens.front())) {
        auto action = script::ParseDirective(tokens);
        if (!action)
            return action.error();
        const std::size_t begin = tokens.front().begin;
        out.push_back(ScriptEvent{std::move(*action), where,
                                  std::wstring(line.substr(begin, tokens.back().end - begin)),
                                  std::nullopt});
        return std::nullopt;
    }
    for (const Token& token : tokens) {
        if (script::IsDirective(token))
            return Error{Status::InvalidInput, L"expected " + PrintableExcerpt(token.raw) +
                                                   L" at the start of its own line"};
        auto kind = KindOf(token);
        if (!kind)
            return kind.error();
        out.push_back(ScriptEvent{InputEvent{TypedText{token.text}}, where, token.raw, *kind});
    }
    return std::nullopt;
}

}  // namespace

Result<std::vector<ScriptEvent>> ParseScriptText(std::wstring_view text, std::wstring fileName)
{
    if (!text.empty() && text.front() == L'\xFEFF')
        text.remove_prefix(1);
    // A final line break ends the last line; it does not start an empty one.
    StringList lines = Split(text, L"\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::vector<ScriptEvent> events;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::wstring_view line = lines[i];
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        const SourceLine where{fileName, static_cast<int>(i + 1)};
        if (auto error = ParseLine(line, where, events))
            return Error{error->status,
                         fileName + L":" + std::to_wstring(i + 1) + L": " + error->message};
    }
    return events;
}

Result<std::vector<ScriptEvent>> ParseScript(const std::filesystem::path& script)
{
    const std::wstring name = PathToText(script);
    auto text = ReadTextFile(script);
    if (!text) {
        const std::wstring& reason = text.error().message;
        return Error{text.error().status,
                     reason.find(name) != std::wstring::npos
                         ? L"cannot read the script: " + reason
                         : L"cannot read the script: " + name + L": " + reason};
    }
    return ParseScriptText(text->text, name);
}

std::filesystem::path ScriptOutputPath(const std::wstring& file)
{
    std::filesystem::path path = ToPath(file);
    if (path.is_relative()) {
        const char* outDir = std::getenv("KX_OUT_DIR");
        if (outDir != nullptr && *outDir != '\0')
            path = std::filesystem::path(outDir) / path;
    }
    return path;
}

std::size_t PushScript(const std::vector<ScriptEvent>& events, std::size_t from)
{
    for (std::size_t i = from; i < events.size(); ++i) {
        const auto* input = std::get_if<InputEvent>(&events[i].action);
        if (input == nullptr)
            return i;
        const auto* document = std::get_if<DocumentAction>(input);
        if (document != nullptr && document->verb == DocumentVerb::Save && !document->path.empty()) {
            DocumentAction save = *document;
            save.path = PathToText(ScriptOutputPath(save.path));
            InputQueue::Get().Push(InputEvent{std::move(save)}, events[i].where);
            continue;
        }
        if (document != nullptr && document->verb == DocumentVerb::New && !document->path.empty()) {
            // The parser let through only relative paths without "..": they stay under the root.
            DocumentAction start = *document;
            start.path = PathToText(HostRoot()) + L"/" + start.path;
            InputQueue::Get().Push(InputEvent{std::move(start)}, events[i].where);
            continue;
        }
        InputQueue::Get().Push(*input, events[i].where);
    }
    return events.size();
}

}  // namespace host
