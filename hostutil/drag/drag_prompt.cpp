// The prompt and the keyword list each pass of a drag shows.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/resources.h"

#include "host/base/format.h"

namespace {

// "]" closes the option bracket only when it follows a single-byte character: after a
// double-byte character it may be part of it in the old code page.
bool EndsWithClosingBracket(const std::wstring& text)
{
    if (text.empty() || text.back() != L']')
        return false;
    return text.size() < 2 || (static_cast<unsigned>(text[text.size() - 2]) & 0xFFu) < 0x80u;
}

bool EndsWith(const std::wstring& text, wchar_t c)
{
    return !text.empty() && text.back() == c;
}

}  // namespace

std::wstring CDrag::BuildPrompt() const
{
    const dragdata& d = m_pEntity->Data();
    const bool picking = d.cursorType == 8;
    const std::wstring& p = picking ? d.locate.prompt : d.prompt;
    const std::wstring undoOption = hostutil::LoadText(hostutil::res::kDragUndoOption);
    const std::wstring options =
        OptionPrompt(m_hasBasePoint != 0) + (m_undo != 0 ? undoOption : std::wstring(L"]:"));
    const std::wstring promptOr = hostutil::LoadText(hostutil::res::kDragPromptOrOptions);
    std::wstring text;
    if (m_distEnabled != 0 && m_dispMode != 0 && m_userPrompt == 0)
        text = host::Format(promptOr, p.c_str(), options.c_str());
    else if (!picking && m_undo != 0)
        text =
            host::Format(promptOr, p.c_str(),
                         (L"[" + (undoOption.empty() ? undoOption : undoOption.substr(1))).c_str());
    else
        text = host::Format(L"\n%s:", p.c_str());
    if (m_options.empty())
        return text;
    if (!text.empty())
        text.pop_back();
    if (EndsWithClosingBracket(text))
        text.pop_back();
    else
        text += L"[";
    for (const DragOption& option : m_options) {
        if (!EndsWith(text, L'/') && !EndsWith(text, L'['))
            text += L"/";
        text += option.text;
    }
    text += L"]:";
    return text;
}

std::wstring CDrag::BuildKeywords()
{
    std::wstring list = hostutil::LoadText(hostutil::res::kDragKeywords);
    m_keywords.clear();
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        list += L" " + m_options[i].keyword;
        m_keywords.push_back(11 + static_cast<int>(i));
    }
    m_keywords.push_back(10);
    if (m_distEnabled != 0 && m_dispMode != 0) {
        for (int k = 2; k <= 6; ++k)
            m_keywords.push_back(k);
        if (m_hasBasePoint != 0) {
            m_keywords.push_back(7);
            m_keywords.push_back(8);
        }
    }
    if (m_undo != 0)
        m_keywords.push_back(9);
    return list;
}
