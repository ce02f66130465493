// Writes the floor drawings below and above the sample first floor that the stacked-floor model
// is built from, floor-B1F.dxf (floor height 3000) and floor-2F.dxf (3500): the sample plant's
// water pipe and riser under the frame KX_WAKU (1:50, A3) with its floor record and the sample
// project P1 in KX_PROJECT "P1|0|0" (floor_parts.h). The first floor, floor-1F.dxf, is written
// by make_floor_1f_drawing.
//   make_stacked_floors PLANT.dxf OUT_FOLDER
#include "tools/testing/floor_parts.h"

#include <cstdio>

namespace {

bool MakeFloor(const std::filesystem::path& plant, const std::filesystem::path& out,
               const std::wstring& floor, const std::wstring& height)
{
    host::Database db = host::Database::CreateDefault();
    if (!floor_parts::AddFrame(db, floor, height) ||
        !floor_parts::AddPlantPipeAndRiser(db, plant)) {
        std::fprintf(stderr, "make_stacked_floors: the floor could not be made\n");
        return false;
    }
    if (!host::dxf::Write(db, out)) {
        std::fprintf(stderr, "make_stacked_floors: not written\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_stacked_floors PLANT.dxf OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    const bool made = MakeFloor(argv[1], folder / "floor-B1F.dxf", L"B1F", L"3000") &&
                      MakeFloor(argv[1], folder / "floor-2F.dxf", L"2F", L"3500");
    return made ? 0 : 1;
}
