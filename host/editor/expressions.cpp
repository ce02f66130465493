// Reading the command-call form, the per-document queue of expressions and running them.
#include "host/editor/expressions.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"

#include <deque>

namespace host {

namespace {

struct QueuedExpression {
    std::wstring shown;  // what reactors hear
    std::vector<std::wstring> tokens;  // a command and its answers, or the file to load
    bool load = false;
};

// The LISP files loaded, in order; the host has no interpreter, so loading one records it.
StringList& LoadedFiles()
{
    static StringList files;
    return files;
}

Status LoadLispFile(const std::wstring& file)
{
    if (!FindCaseless(file)) {
        Print(Format(L"LOAD failed: \"%s\"", file));
        return Status::Error;
    }
    LoadedFiles().push_back(file);
    return Status::Ok;
}

using ExpressionQueue = std::deque<QueuedExpression>;

// Dropped with its document.
ExpressionQueue& QueueOf(Document& doc)
{
    static PerDocument<ExpressionQueue> queues;
    return queues.Get(doc);
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

// Reads the form one part at a time; every failure says what was expected where.
class ExpressionReader {
public:
    explicit ExpressionReader(std::wstring_view text) : m_text(text) {}

    Result<std::vector<std::wstring>> Read()
    {
        auto call = ReadCall();
        if (!call)
            return call.error();
        if (CompareCaseless(call->function, L"command") != 0)
            return Problem(call->function.empty() ? L"expected the function name \"command\""
                                                  : L"only \"command\" is understood, not \"" +
                                                        call->function + L"\"");
        if (call->strings.empty() || call->strings.front().empty())
            return Problem(L"no command name");
        return std::move(call->strings);
    }

    // The name after the opening parenthesis; empty when there is none.
    std::wstring FunctionName()
    {
        SkipBlanks();
        if (!Take(L'('))
            return {};
        SkipBlanks();
        return ReadSymbol();
    }

    // (load "file"): the one string.
    Result<std::wstring> ReadLoad()
    {
        auto call = ReadCall();
        if (!call)
            return call.error();
        if (CompareCaseless(call->function, L"load") != 0)
            return Problem(L"not a call of \"load\"");
        if (call->strings.size() != 1 || call->strings.front().empty())
            return Problem(L"\"load\" takes one file name");
        return std::move(call->strings.front());
    }

private:
    struct Call {
        std::wstring function;
        std::vector<std::wstring> strings;
    };

    // "(" function then strings only, then ")" and nothing after it.
    Result<Call> ReadCall()
    {
        SkipBlanks();
        if (!Take(L'('))
            return Expected(L"\"(\"");
        SkipBlanks();
        Call call;
        call.function = ReadSymbol();
        if (call.function.empty())
            return Problem(L"expected the function name \"command\"");
        if (CompareCaseless(call.function, L"command") != 0 &&
            CompareCaseless(call.function, L"load") != 0)
            return Problem(L"only \"command\" is understood, not \"" + call.function + L"\"");
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                return Expected(L"\")\"");
            if (Take(L')'))
                break;
            if (m_text[m_at] != L'"')
                return Expected(L"a string in double quotes");
            auto text = ReadString();
            if (!text)
                return text.error();
            call.strings.push_back(std::move(*text));
        }
        SkipBlanks();
        if (!AtEnd())
            return Problem(L"text after the closing \")\"");
        return call;
    }

    bool AtEnd() const { return m_at >= m_text.size(); }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(m_text[m_at]))
            ++m_at;
    }
    bool Take(wchar_t c)
    {
        if (AtEnd() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    std::wstring ReadSymbol()
    {
        const std::size_t start = m_at;
        while (!AtEnd() && !IsBlank(m_text[m_at]) && m_text[m_at] != L'(' &&
               m_text[m_at] != L')' && m_text[m_at] != L'"')
            ++m_at;
        return std::wstring(m_text.substr(start, m_at - start));
    }
    Result<std::wstring> ReadString()
    {
        ++m_at;  // the opening quote
        std::wstring text;
        while (!AtEnd()) {
            const wchar_t c = m_text[m_at++];
            if (c == L'"')
                return text;
            if (c != L'\\') {
                text += c;
                continue;
            }
            if (AtEnd())
                break;
            const wchar_t escaped = m_text[m_at++];
            switch (escaped) {
                case L'n': text += L'\n'; break;
                case L't': text += L'\t'; break;
                case L'"':
                case L'\\': text += escaped; break;
                default:
                    return Problem(Format(L"unknown escape \"\\%c\" in a string", escaped));
            }
        }
        return Problem(L"a string without its closing quote");
    }
    Error Expected(const std::wstring& what) const
    {
        return Problem(Format(L"expected %s at character %d", what, static_cast<int>(m_at) + 1));
    }
    static Error Problem(const std::wstring& what) { return Error{Status::InvalidInput, what}; }

    std::wstring_view m_text;
    std::size_t m_at = 0;
};

std::wstring Quoted(std::wstring text)
{
    ReplaceAll(text, L"\\", L"\\\\");
    ReplaceAll(text, L"\"", L"\\\"");
    return L"\"" + text + L"\"";
}

// The expression form of tokens, for reactors and listings; never read back.
std::wstring ShownAsExpression(const std::vector<std::wstring>& tokens)
{
    std::wstring shown = L"(command";
    for (const std::wstring& token : tokens)
        shown += L" " + Quoted(token);
    return shown + L")";
}

Status Enqueue(QueuedExpression expression)
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr) {
        Print(L"No drawing is open to run " + expression.shown + L".");
        return Status::Refused;
    }
    QueueOf(*doc).push_back(std::move(expression));
    return Status::Ok;
}

}  // namespace

Result<std::vector<std::wstring>> ParseCommandExpression(std::wstring_view expression)
{
    return ExpressionReader(expression).Read();
}

Status QueueExpression(std::wstring_view expression)
{
    const auto refuse = [&](const std::wstring& why) {
        Print(
            Format(L"Expression refused: %s: %s; the host runs only (command \"NAME\" "
                   L"\"arg\" ...) with string arguments and (load \"file\").",
                   Trim(expression), why));
        return Status::Error;
    };
    if (CompareCaseless(ExpressionReader(expression).FunctionName(), L"load") == 0) {
        auto file = ParseLoadExpression(expression);
        if (!file)
            return refuse(file.error().message);
        return Enqueue(QueuedExpression{Trim(expression), {std::move(*file)}, true});
    }
    auto tokens = ParseCommandExpression(expression);
    if (!tokens)
        return refuse(tokens.error().message);
    return Enqueue(QueuedExpression{Trim(expression), std::move(*tokens)});
}

Result<std::wstring> ParseLoadExpression(std::wstring_view expression)
{
    return ExpressionReader(expression).ReadLoad();
}

Status QueueLoadFile(std::wstring file)
{
    if (file.empty())
        return Status::InvalidInput;
    std::wstring shown = L"(load " + Quoted(file) + L")";
    return Enqueue(QueuedExpression{std::move(shown), {std::move(file)}, true});
}

StringList LoadedLispFiles()
{
    return LoadedFiles();
}

void state::ResetLoadedLispFiles()
{
    LoadedFiles().clear();
}

Status QueueCommandTokens(std::vector<std::wstring> tokens)
{
    if (tokens.empty() || tokens.front().empty())
        return Status::InvalidInput;
    std::wstring shown = ShownAsExpression(tokens);
    return Enqueue(QueuedExpression{std::move(shown), std::move(tokens)});
}

std::vector<std::wstring> QueuedExpressions(Document& doc)
{
    std::vector<std::wstring> shown;
    for (const QueuedExpression& e : QueueOf(doc))
        shown.push_back(e.shown);
    return shown;
}

bool detail::RunQueuedExpression(Document& doc, Status& status)
{
    ExpressionQueue& queue = QueueOf(doc);
    if (queue.empty())
        return false;
    const QueuedExpression expression = std::move(queue.front());
    queue.pop_front();
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnLispWillStart(expression.shown); });
    status = expression.load ? LoadLispFile(expression.tokens.front())
                             : RunCommandTokens(expression.tokens);
    if (status == Status::Ok)
        detail::ForEachEditorReactor([](EditorReactor& r) { r.OnLispEnded(); });
    else
        detail::ForEachEditorReactor([](EditorReactor& r) { r.OnLispCancelled(); });
    return true;
}

}  // namespace host
