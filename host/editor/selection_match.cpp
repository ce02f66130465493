#include "host/editor/selection_match.h"

#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/entity.h"

#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace host {

namespace {

// The groups a filter can test: the entity's DXF fields with the defaults files leave out.
CodedList FieldsOf(const Entity& entity)
{
    CodedList fields{{0, std::wstring(entity.Class().DxfName())}};
    entity.AppendDxfFields(fields);
    if (FindCode(fields, 62) == nullptr)
        fields.push_back({62, static_cast<std::int16_t>(entity.ColorIndex())});
    if (FindCode(fields, 6) == nullptr)
        fields.push_back({6, entity.Linetype()});
    return fields;
}

bool CompareNumber(double actual, double wanted, std::wstring_view op)
{
    const std::wstring o = Trim(op);
    if (o.empty() || o == L"=")
        return actual == wanted;
    if (o == L"*")
        return true;
    if (o == L"!=" || o == L"/=" || o == L"<>")
        return actual != wanted;
    if (o == L"<")
        return actual < wanted;
    if (o == L"<=")
        return actual <= wanted;
    if (o == L">")
        return actual > wanted;
    if (o == L">=")
        return actual >= wanted;
    const auto a = static_cast<long long>(actual);
    const auto w = static_cast<long long>(wanted);
    if (o == L"&")
        return (a & w) != 0;
    if (o == L"&=")
        return (a & w) == w;
    return false;
}

bool CompareText(std::wstring_view text, std::wstring_view pattern, std::wstring_view op)
{
    const std::wstring o = op.empty() ? std::wstring() : Trim(op);
    if (o == L"*")
        return true;
    const bool match = MatchWildcard(text, pattern);
    return (o == L"!=" || o == L"/=" || o == L"<>") ? !match : match;
}

bool CompareValue(const Value& actual, const Value& wanted, std::wstring_view op)
{
    if (auto pattern = TextOf(wanted)) {
        auto text = TextOf(actual);
        return text && CompareText(*text, *pattern, op);
    }
    if (auto point = PointOf(wanted)) {
        auto p = PointOf(actual);
        if (!p)
            return false;
        StringList ops = Split(op, L",");
        while (ops.size() < 3)
            ops.push_back(ops.empty() ? L"=" : ops.front());
        return CompareNumber(p->x, point->x, ops[0]) && CompareNumber(p->y, point->y, ops[1]) &&
               CompareNumber(p->z, point->z, ops[2]);
    }
    if (auto number = RealOf(wanted)) {
        auto a = RealOf(actual);
        return a && CompareNumber(*a, *number, op);
    }
    return false;
}

// Relational operators; points take one per coordinate, separated by commas.
bool IsRelational(const std::wstring& op)
{
    static const wchar_t* const kOps[] = {L"*",  L"=", L"!=", L"/=", L"<>", L"<",
                                          L"<=", L">", L">=", L"&",  L"&="};
    for (const std::wstring& part : Split(op, L",")) {
        bool known = false;
        for (const wchar_t* k : kOps)
            known = known || Trim(part) == k;
        if (!known)
            return false;
    }
    return !op.empty();
}

class FilterEvaluator {
public:
    FilterEvaluator(const Entity& entity, const CodedList& filter)
        : m_entity(entity), m_filter(filter)
    {
    }

    // All terms up to the end (or a closing operator, which is an error at the top). The first
    // false term decides: a filter that fails is no match, whether or not the rest is well formed.
    std::optional<bool> Run()
    {
        while (m_pos < m_filter.size()) {
            auto term = Term();
            if (!term)
                return std::nullopt;
            if (!*term)
                return false;
        }
        return true;
    }

private:
    std::wstring Operator(std::size_t at) const
    {
        if (at >= m_filter.size() || m_filter[at].code != -4)
            return {};
        return ToUpperAscii(Trim(TextOf(m_filter[at].value).value_or(L"")));
    }

    std::optional<bool> Term()
    {
        const CodedValue& group = m_filter[m_pos];
        if (group.code == -4) {
            const std::wstring op = Operator(m_pos);
            if (op == L"<AND" || op == L"<OR" || op == L"<XOR" || op == L"<NOT")
                return Block(op.substr(1));
            // A relational operator for the group after it.
            if (!IsRelational(op))
                return std::nullopt;
            ++m_pos;
            if (m_pos >= m_filter.size() || m_filter[m_pos].code == -4)
                return std::nullopt;
            return Compare(m_filter[m_pos++], TextOf(group.value).value_or(L""));
        }
        if (group.code == -3)
            return Applications();
        return Compare(m_filter[m_pos++], L"");
    }

    std::optional<bool> Block(const std::wstring& name)
    {
        ++m_pos;
        std::vector<bool> terms;
        const std::wstring closing = name + L">";
        while (m_pos < m_filter.size() && Operator(m_pos) != closing) {
            auto term = Term();
            if (!term)
                return std::nullopt;
            terms.push_back(*term);
        }
        if (m_pos >= m_filter.size())
            return std::nullopt;  // never closed
        ++m_pos;
        std::size_t trueCount = 0;
        for (bool t : terms)
            trueCount += t ? 1 : 0;
        if (name == L"AND")
            return !terms.empty() && trueCount == terms.size();
        if (name == L"OR")
            return trueCount > 0;
        if (name == L"XOR")
            return terms.size() == 2 ? std::optional<bool>(trueCount == 1) : std::nullopt;
        return terms.size() == 1 ? std::optional<bool>(!terms[0]) : std::nullopt;  // NOT
    }

    // The entity's type (group 0) is compared without its fields, which are made only for a
    // filter that tests another group: most entities of a drawing fail on their type.
    bool Compare(const CodedValue& wanted, std::wstring_view op)
    {
        if (wanted.code == 0) {
            const auto* pattern = std::get_if<std::wstring>(&wanted.value);
            return pattern != nullptr && CompareText(m_entity.Class().DxfName(), *pattern, op);
        }
        if (!m_fields)
            m_fields = FieldsOf(m_entity);
        for (const CodedValue& field : *m_fields)
            if (field.code == wanted.code && CompareValue(field.value, wanted.value, op))
                return true;
        return false;
    }

    // {-3 ["APP"]} and the {1001 "APP"} groups after it: every application named has data.
    bool Applications()
    {
        StringList wanted;
        if (auto name = TextOf(m_filter[m_pos].value))
            wanted.push_back(*name);
        ++m_pos;
        while (m_pos < m_filter.size() && m_filter[m_pos].code == 1001)
            wanted.push_back(TextOf(m_filter[m_pos++].value).value_or(L""));
        for (const std::wstring& pattern : wanted)
            if (!m_entity.HasXDataLike(pattern))
                return false;
        return !wanted.empty() || m_entity.HasXDataLike(L"*");
    }

    const Entity& m_entity;
    const CodedList& m_filter;
    std::optional<CodedList> m_fields;
    std::size_t m_pos = 0;
};

}  // namespace

bool TypeMayMatch(std::wstring_view dxfName, const CodedList& filter)
{
    if (filter.empty() || filter.front().code != 0)
        return true;
    const auto* pattern = std::get_if<std::wstring>(&filter.front().value);
    return pattern == nullptr || MatchWildcard(dxfName, *pattern);
}

std::optional<std::wstring> RequiredXDataPattern(const CodedList& filter)
{
    int depth = 0;
    for (std::size_t i = 0; i < filter.size(); ++i) {
        const CodedValue& group = filter[i];
        if (group.code == -4) {
            const std::wstring op = ToUpperAscii(Trim(TextOf(group.value).value_or(L"")));
            if (op.starts_with(L'<'))
                ++depth;
            else if (op.ends_with(L'>'))
                --depth;
            else
                ++i;  // a relational operator and the group it compares
            continue;
        }
        if (group.code != -3 || depth != 0)
            continue;
        if (auto name = TextOf(group.value); name && !name->empty())
            return *name;
        if (i + 1 < filter.size() && filter[i + 1].code == 1001)
            return TextOf(filter[i + 1].value).value_or(L"");
        return std::wstring(L"*");
    }
    return std::nullopt;
}

bool Matches(const Entity& entity, const CodedList& filter)
{
    return FilterEvaluator(entity, filter).Run().value_or(false);
}

}  // namespace host
