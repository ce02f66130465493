// Hidden-line commands as a user runs them: hostcad with the plug-in over a drawing the test
// built and wrote as in.dxf, the drawing saved again as out/after.dxf for the checks.
#pragma once

#include "hide_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace tarvo::testing {

class HideScriptTest : public HideDrawingTest {
protected:
    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
    }

    // A single-line pipe piece inserted at its start, as drawn pieces are.
    host::ObjectId PipePieceFrom(const host::Point3d& a, const host::Point3d& b,
                                 const wchar_t* level)
    {
        HidePartSpec spec;
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = spec.lengths = {a, b};
        spec.link = L"1|0|0|0|01|0|";
        spec.attributes = {{L"S401", level}, {L"PMSK", L"1"}};
        return Part(spec);
    }

    // The numbers of pipe lines of the pieces with the first and the second handle in the saved
    // drawing; nullopt when it cannot be read.
    std::optional<std::pair<std::size_t, std::size_t>> SavedPipeLineCounts(
        const std::string& firstHandle, const std::string& secondHandle)
    {
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        if (!read)
            return std::nullopt;
        std::pair<std::size_t, std::size_t> counts;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            const std::string handle = host::ToUtf8(id.GetHandle().ToText());
            if (handle == firstHandle)
                counts.first = On(Lines(id), L"PIPE").size();
            else if (handle == secondHandle)
                counts.second = On(Lines(id), L"PIPE").size();
        }
        return counts;
    }
};

}  // namespace tarvo::testing
