// The KX_STEEL member list written onto a symbol, saved as DXF and read back by ezdxf field by
// field against a golden list: other parts of the system read the record by position.
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/route/member_record.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace kxsupport;
namespace fs = std::filesystem;

// Three members of one support with fixed texts in every slot (handles that resolve to nothing,
// so only the symbol's record is written).
MemberList ThreeMembers()
{
    const wchar_t* shapes[] = {L"ROD", L"AN", L"CH"};
    MemberList members(3);
    for (size_t i = 0; i < members.size(); ++i) {
        MemberRecord& record = members[i];
        record.slots[0] = L"1A0";
        record.slots[1] = L"2B0";
        record.routeBottom = 2500.0;
        record.routeTop = i == 0 ? 0.000000000001 : 1234.5;
        record.slots[4] = L"FFFF" + std::to_wstring(i);
        record.slots[5] = shapes[i];
        record.slots[6] = L"10";
        record.slots[7] = MemberPointText({0, 0, -300});
        record.slots[8] = MemberPointText({400, 0, -300});
        record.slots[16] = L"天井部材";
        record.slots[17] = L"主材";
        record.slots[20] = MemberNumberText(45);
        record.slots[23] = L"0";
        record.slots[26] = i == 2 ? L"2" : L"0";
        record.slots[28] = MemberNumberText(90);
        record.slots[30] = L"1,0,0,-200";  // not written
        record.slots[31] = i == 2 ? MemberPointText({200, 0, 0}) : L"";
        record.slots[32] = i == 2 ? MemberPointText({1, 0, 0}) : L"";
    }
    return members;
}

TEST(SteelRecordDxf, EzdxfReadsThreeElementsOfThirtyTwoFields)
{
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "steel_record_dxf";
    fs::remove_all(folder);
    fs::create_directories(folder);
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId symbol = builder.Place({.name = L"SUPPORT", .at = {0, 0, 0}});
    WriteMemberList(symbol, ThreeMembers());
    const fs::path drawing = folder / "support.dxf";
    ASSERT_TRUE(host::dxf::Write(builder.Db(), drawing, {}));

    const fs::path script = folder / "read_steel.py";
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    for e in doc.modelspace().query('INSERT'):
        if not e.has_xdata('KX_STEEL'):
            continue
        for n, (code, text) in enumerate(e.get_xdata('KX_STEEL')):
            fields = text.split('|')
            out.write('element %d %d %d\n' % (n, code, len(fields)))
            for i, field in enumerate(fields):
                out.write('%d %s\n' % (i, field))
)";
    const fs::path read = folder / "read.txt";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() +
                                "' '" + read.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto readText = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        std::erase(s, '\r');
        return s;
    };
    const fs::path golden =
        fs::path(KX_SOURCE_ROOT) / "AddIn" / "KxSupport" / "tests" / "data" / "kx_steel_golden.txt";
    EXPECT_EQ(readText(read), readText(golden));
}

}  // namespace
