/*
 * Builds the texts that name parts by label, and groups left-out parts under their reasons.
 * LeftOutParts takes one Add per part and stores labels, not ids; Describe turns the groups into a
 * text of the kind FailRunWith prints and fails the command with. Labels stop at kNamedParts,
 * while the counts go on.
 */
#include "kxcomn/data/left_out_parts.h"

#include "kxcomn/data/part_names.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"

#include <algorithm>

namespace kxcomn {

std::wstring PartLabel(host::ObjectId part)
{
    if (!part.IsValid())
        return L"-";
    const std::wstring handle = part.GetHandle().ToText();
    const std::wstring name = PartNameOf(part);
    return name.empty() ? handle : handle + L" " + name;
}

std::wstring CountAndFirstLabels(int count, const std::vector<std::wstring>& labels)
{
    const std::size_t shown = std::min(labels.size(), kNamedParts);
    if (shown == 0)
        return host::Format(L"%d 個", count);
    std::wstring names;
    for (std::size_t i = 0; i < shown; ++i)
        names += (i == 0 ? L"" : L"、") + labels[i];
    // count may be larger than the number of labels: 20 parts with 3 labels shown leave a rest of
    // 17.
    const int rest = count - static_cast<int>(shown);
    if (rest > 0)
        names += host::Format(L" ほか %d 個", rest);
    return host::Format(L"%d 個（%s）", count, names);
}

std::wstring CountAndFirstParts(const host::ObjectIdList& parts)
{
    std::vector<std::wstring> labels;
    // Later labels would not be shown, so their part names are not looked up.
    for (std::size_t i = 0; i < parts.size() && i < kNamedParts; ++i)
        labels.push_back(PartLabel(parts[i]));
    return CountAndFirstLabels(static_cast<int>(parts.size()), labels);
}

void LeftOutParts::Add(host::ObjectId part, const std::wstring& reason)
{
    auto found = std::find_if(m_reasons.begin(), m_reasons.end(),
                              [&](const Reason& r) { return r.text == reason; });
    // A new reason goes to the end, which keeps the order of first meeting; insert returns an
    // iterator that is valid even if the vector has moved.
    if (found == m_reasons.end())
        found = m_reasons.insert(m_reasons.end(), Reason{reason, 0, {}});
    ++found->count;
    if (found->labels.size() < kNamedParts)
        found->labels.push_back(PartLabel(part));
    ++m_count;
}

std::wstring LeftOutParts::Describe(const wchar_t* heading) const
{
    std::wstring text = host::Format(heading, m_count);
    for (const Reason& reason : m_reasons)
        text += L"\n・" + reason.text + L": " + CountAndFirstLabels(reason.count, reason.labels);
    return text;
}

void FailRunWith(const std::wstring& text)
{
    host::Print(text);
    // When text has no line break, find gives npos and substr takes the whole text.
    host::FailCommandWithProblem(text.substr(0, text.find(L'\n')));
}

}  // namespace kxcomn
