// Checks on what the recording fake generators were handed by one dispatch: the generator the
// code's dispatch row names, the representation type and record members.
#pragma once

#include "fake_fitting_generators.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarvo_test {

// Record members and their values.
using RecordMembers = std::initializer_list<std::pair<int, double>>;

// Members of a record and their values, as a table row holds them.
using MemberValues = std::vector<std::pair<int, double>>;

// record holds each member's value.
inline void ExpectMembers(const tarvo::duct::FittingSizeRecord& record, const MemberValues& members)
{
    for (const auto& [member, value] : members)
        EXPECT_DOUBLE_EQ(value, record[member]) << "member " << member;
}

// The duct engine's generator name for code.
inline std::string DuctGeneratorName(const wchar_t* code)
{
    return std::string(tarvo::duct::DispatchGeneratorName(tarvo::duct::FittingEngine::Duct, code));
}

// Exactly one generator call was made: code's generator, in type, with the members as given.
inline void ExpectSingleCall(const FakeFittingGenerators& fake, const wchar_t* code, int type,
                             RecordMembers members)
{
    ASSERT_EQ(1u, fake.calls.size());
    EXPECT_EQ(DuctGeneratorName(code), fake.calls[0].name);
    EXPECT_EQ(type, fake.calls[0].type);
    for (const auto& [member, value] : members)
        EXPECT_DOUBLE_EQ(value, fake.calls[0].record[member]) << "dispatched member " << member;
}

}  // namespace tarvo_test
