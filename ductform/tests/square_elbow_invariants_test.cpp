// The rules every generated list keeps, for the corner-body, square-cornered and cased round
// elbows: a grid of valid records of each, in all six views, drawn plain, under the
// customer-variant flag and at the larger project unit with the record's lengths ten times.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

struct GridRow {
    const char* code;
    std::vector<std::wstring> records;
};

// Where the lists of these codes depart from the common rules, by view.
dt::CheckOptions SquareElbowOptions(std::string_view code, std::uint32_t type)
{
    dt::CheckOptions options;
    const bool plan = type <= 2;
    options.connectionsOnHiding = plan && code != "LMJD12D";
    if (code == "LMJD12A") {
        // The flanged end faces; in the views the near flange, the hidden far arm through the
        // body and the body walls around a higher far arm stand past the section-high outline.
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"n9", L"n13"}
                                       : std::vector<std::wstring>{L"n1", L"n2", L"n3", L"n4",
                                                                   L"n5", L"n6", L"n7", L"n10",
                                                                   L"n12", L"n13", L"n14",
                                                                   L"n15", L"N102", L"h"};
    } else if (code == "LMJD12D") {
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"Ns5", L"Ns6", L"Ns7",
                                                                   L"Ns8", L"Ns9", L"Ns10"}
                                       : std::vector<std::wstring>{L"Ncn5", L"Ncn6", L"Ncn7"};
    } else {
        options.mayStandOutside = plan ? std::vector<std::wstring>{L"N11"}
                                       : std::vector<std::wstring>{L"N30"};
    }
    return options;
}

TEST(SquareElbowInvariants, EveryViewOfTheGridKeepsTheRulesInEveryVariant)
{
    const std::vector<std::wstring> squareCorner{
        L"e0:400|e1:300|e2:250", L"e0:400|e1:300|e2:300", L"e0:300|e1:200|e2:400",
        L"e0:300|e1:280|e2:250", L"e0:300|e1:500|e2:250"};
    const GridRow grid[] = {
        {"LMJD12A",
         {L"W1:400|H1:300|W2:300|H2:250|R2:400|F1:30|F2:30|L1:150|L2:120|T1:40|SC:1",
          L"W1:300|H1:200|W2:500|H2:300|R2:300|F1:25|F2:20|L1:100|L2:80|T1:30|SC:0.5",
          L"W1:400|H1:300|W2:400|H2:300|R2:250|F1:30|F2:30|L1:60|L2:60|T1:50|SC:0"}},
        {"LJD12B", squareCorner},
        {"LJD12BK", squareCorner},
        {"LMJD12D",
         {L"D1:300|D2:250|SC:0.5", L"D1:300|D2:300|SC:1", L"D1:200|D2:400|SC:0.2",
          L"D1:300|D2:250|SC:-1"}},
    };
    struct Variant {
        const char* name;
        int project;
        int customer;
    };
    const Variant variants[] = {{"standard", 1, 0}, {"customer", 1, 1}, {"factor 10", 2, 0}};
    for (const GridRow& row : grid) {
        const ductform::gen::FrameRow* frame = ductform::gen::FindFrameRow(row.code);
        ASSERT_NE(frame, nullptr) << row.code;
        for (const Variant& variant : variants) {
            for (const std::wstring& text : row.records) {
                auto record = ductform::gen::RecordFromText(*frame, text);
                if (variant.project == 2) {
                    for (int i = 0; i < frame->recordLength; ++i) {
                        if (frame->keys[static_cast<std::size_t>(i)] != "SC")
                            record[static_cast<std::size_t>(i)] *= 10;
                    }
                }
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(row.code) + " " + variant.name + " " +
                                 std::string(text.begin(), text.end()) + " type " +
                                 std::to_string(type));
                    ductform::ResetLibraryState();
                    KXSetProject(variant.project);
                    SetRVMFlag(variant.customer);
                    dt::GeneratedList g(frame->generator, type, record.data());
                    ductform::ResetLibraryState();
                    ASSERT_EQ(g.status, 0);
                    double area = 0;
                    EXPECT_EQ(dt::CheckGeneratedList(g.list, SquareElbowOptions(row.code, type),
                                                     &area),
                              "");
                    EXPECT_GT(area, 0);
                    EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 2u);
                }
            }
        }
    }
}

}  // namespace
