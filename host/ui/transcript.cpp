// The host's transcript.
#include "host/ui/transcript.h"

#include <utility>

namespace host {

namespace {

// Collects the host's output in one object shared by the whole process, as lines of text. A
// message box is kept twice, as a one-line summary among the lines and as a full record in its own
// list, and clearing empties both. Nothing here locks, so calls from several threads must be
// serialised by the callers.
std::wstring OneLine(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        // Dropping the carriage return makes "a\r\nb" and "a\nb" give the same line; a lone one
        // vanishes without a mark.
        if (c == L'\r')
            continue;
        if (c == L'\n')
            out += L"\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace

Transcript& Transcript::Get()
{
    static Transcript transcript;
    return transcript;
}

void Transcript::AddLine(std::wstring line)
{
    m_lines.push_back(std::move(line));
}

void Transcript::AddMessageBox(MessageBoxRecord box)
{
    std::wstring line = L"message box \"" + OneLine(box.caption) + L"\"";
    if (box.icon != MessageBoxIcon::None)
        line += std::wstring(L" (") + IconName(box.icon) + L")";
    line += L": " + OneLine(box.text) + L" -> " + AnswerName(box.answer);
    if (!box.answeredByQueue)
        line += L" (default)";
    // The finished line goes in first; box is moved from only in the last step, because the line
    // was built from its strings.
    m_lines.push_back(std::move(line));
    m_boxes.push_back(std::move(box));
}

std::wstring Transcript::Text() const
{
    std::wstring text;
    for (const std::wstring& line : m_lines) {
        text += line;
        text += L'\n';
    }
    return text;
}

void Transcript::Clear()
{
    m_lines.clear();
    m_boxes.clear();
}

const wchar_t* AnswerName(int answerId)
{
    switch (answerId) {
    case kIdOk: return L"ok";
    case kIdCancel: return L"cancel";
    case kIdAbort: return L"abort";
    case kIdRetry: return L"retry";
    case kIdIgnore: return L"ignore";
    case kIdYes: return L"yes";
    case kIdNo: return L"no";
    default: return L"?";
    }
}

const wchar_t* IconName(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::Error: return L"error";
    case MessageBoxIcon::Question: return L"question";
    case MessageBoxIcon::Warning: return L"warning";
    case MessageBoxIcon::Information: return L"information";
    case MessageBoxIcon::None: return L"";
    }
    return L"";
}

}  // namespace host
