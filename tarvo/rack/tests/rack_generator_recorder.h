// Recording wrappers around the cable-rack generators for the drag tests: while a recorder lives,
// every generator call the rack adapters make is kept (code, view, the parameter record as
// handed in, the answer and whether a group came back) and passed on to the real generator; a
// code marked refused answers -1 with no group, as a generator that cannot draw the size does.
#pragma once

#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace tarvo::rack::testing {

struct RackGeneratorCall {
    std::wstring code;
    std::uint32_t view = 0;
    RackParamRecord record{};
    std::int32_t answer = 0;
    bool drew = false;  // a group list came back
};

class RackGeneratorRecorder {
public:
    RackGeneratorRecorder() : m_previous(SetRackGeneratorCaller(&Record)) { Active() = this; }
    ~RackGeneratorRecorder()
    {
        (void)SetRackGeneratorCaller(m_previous);
        Active() = nullptr;
    }
    RackGeneratorRecorder(const RackGeneratorRecorder&) = delete;
    RackGeneratorRecorder& operator=(const RackGeneratorRecorder&) = delete;

    const std::vector<RackGeneratorCall>& Calls() const { return m_calls; }
    std::vector<std::wstring> Codes() const
    {
        std::vector<std::wstring> codes;
        for (const RackGeneratorCall& call : m_calls)
            codes.push_back(call.code);
        return codes;
    }
    // The last call of the code; null when it was not called.
    const RackGeneratorCall* Last(const std::wstring& code) const
    {
        const auto found = std::find_if(m_calls.rbegin(), m_calls.rend(),
                                        [&](const RackGeneratorCall& c) { return c.code == code; });
        return found == m_calls.rend() ? nullptr : &*found;
    }
    void Clear() { m_calls.clear(); }
    void Refuse(const std::wstring& code) { m_refused.insert(code); }

private:
    static RackGeneratorRecorder*& Active()
    {
        static RackGeneratorRecorder* active = nullptr;
        return active;
    }
    static std::int32_t Record(const wchar_t* code, RackGeneratorFn generator, std::uint32_t view,
                               const double* record, KXGroup** result)
    {
        RackGeneratorRecorder* const self = Active();
        RackGeneratorCall call;
        call.code = code;
        call.view = view;
        std::memcpy(call.record.data(), record, sizeof(double) * call.record.size());
        if (self != nullptr && self->m_refused.count(call.code) > 0) {
            call.answer = -1;
        } else {
            call.answer = generator(view, record, result);
            call.drew = *result != nullptr;
        }
        if (self != nullptr)
            self->m_calls.push_back(call);
        return call.answer;
    }

    RackGeneratorCaller m_previous = nullptr;
    std::vector<RackGeneratorCall> m_calls;
    std::set<std::wstring> m_refused;
};

}  // namespace tarvo::rack::testing
