// The values of the key points of a support's placement record.
#include "AddIn/KXRVMNFFILE/records/nf_support.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <optional>

namespace {

bool IsOperator(const std::wstring& token)
{
    return token == L"+" || token == L"-" || token == L"*" || token == L"/";
}

// An operand that names another key point: it reads as 0 but is not "0".
bool IsReference(const std::wstring& token)
{
    return !IsOperator(token) && !token.empty() && token != L"0" && host::WtoF(token) == 0.0;
}

class KeyPointEvaluator {
public:
    KeyPointEvaluator(const host::StringList& codes, const host::StringList& texts)
        : m_codes(codes), m_texts(texts), m_tokens(codes.size())
    {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (i < texts.size() && !NfRec_IsNumberText(texts[i]))
                (void)NfRec_SplitExpression(texts[i], m_tokens[i]);
    }

    std::vector<double> Values()
    {
        m_values.assign(m_codes.size(), std::nullopt);
        std::vector<double> values;
        for (std::size_t i = 0; i < m_codes.size(); ++i)
            values.push_back(OnLoop(i) ? 0.0 : Value(i));
        return values;
    }

private:
    std::optional<std::size_t> IndexOf(const std::wstring& code) const
    {
        for (std::size_t i = 0; i < m_codes.size(); ++i)
            if (!m_codes[i].empty() && m_codes[i] == code)
                return i;
        return std::nullopt;
    }

    // Whether the key point can reach itself through its references: then it has no value.
    bool OnLoop(std::size_t start) const
    {
        std::vector<bool> seen(m_codes.size(), false);
        std::vector<std::size_t> open{start};
        while (!open.empty()) {
            const std::size_t at = open.back();
            open.pop_back();
            for (const std::wstring& token : m_tokens[at]) {
                if (!IsReference(token))
                    continue;
                const auto next = IndexOf(token);
                if (!next)
                    continue;
                if (*next == start)
                    return true;
                if (!seen[*next]) {
                    seen[*next] = true;
                    open.push_back(*next);
                }
            }
        }
        return false;
    }

    // The value of a key point off every loop; its references are off loops too or on one (0),
    // so the recursion ends within the number of key points.
    double Value(std::size_t i)
    {
        if (m_values[i])
            return *m_values[i];
        double value = 0.0;
        if (i < m_texts.size()) {
            if (NfRec_IsNumberText(m_texts[i])) {
                value = host::WtoF(m_texts[i]);
            } else {
                host::StringList tokens = m_tokens[i];
                for (std::wstring& token : tokens) {
                    if (!IsReference(token))
                        continue;
                    const auto target = IndexOf(token);
                    const double referred = !target || OnLoop(*target) ? 0.0 : Value(*target);
                    token = host::Format(L"%g", referred);
                }
                value = NfRec_EvaluateTokens(tokens);
            }
        }
        m_values[i] = value;
        return value;
    }

    const host::StringList& m_codes;
    const host::StringList& m_texts;
    std::vector<host::StringList> m_tokens;
    std::vector<std::optional<double>> m_values;
};

}  // namespace

namespace kxrvmnf {

std::vector<double> KeyPointValues(const host::StringList& codes, const host::StringList& texts)
{
    return KeyPointEvaluator(codes, texts).Values();
}

}  // namespace kxrvmnf
