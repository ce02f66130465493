// Writes data/Drawings/ceq_src.dxf, the drawing of program parts the CEQ export is tried on, as
// our host saves a drawing for the export (DXF 2004).
//   make_ceq_src_drawing OUT.dxf
#include "tools/testing/ceq_src_drawing.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/dxf/dxf_file.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ceq_src_drawing OUT.dxf\n");
        return 2;
    }
    kxcomn_test::RouteDrawingBuilder builder;
    if (std::wstring error = kx_testing::BuildCeqSourceDrawing(builder); !error.empty()) {
        std::fprintf(stderr, "make_ceq_src_drawing: %s\n", host::ToUtf8(error).c_str());
        return 1;
    }
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    auto written = host::dxf::Write(builder.Db(), argv[1], options);
    if (!written) {
        std::fprintf(stderr, "make_ceq_src_drawing: %s\n", host::ToUtf8(written.error().message).c_str());
        return 1;
    }
    std::printf("make_ceq_src_drawing: wrote %s\n", argv[1]);
    return 0;
}
