// A reference to time the drawing reader against: streams a DXF file through libdxflib with
// callbacks that keep nothing, so the figure is the cost of reading and splitting the file alone.
//
//     dxflib_stream FILE.dxf
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cstdio>
#include <string>

namespace {

// Every callback of the adapter does nothing; entities are only counted, so the read cannot be
// left out and the run can say what it saw.
class CountingAdapter : public DL_CreationAdapter {
public:
    void addLine(const DL_LineData&) override { ++m_entities; }
    void addPolyline(const DL_PolylineData&) override { ++m_entities; }
    void addText(const DL_TextData&) override { ++m_entities; }
    void addInsert(const DL_InsertData&) override { ++m_entities; }
    long Entities() const { return m_entities; }

private:
    long m_entities = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxflib_stream FILE.dxf\n");
        return 2;
    }
    CountingAdapter adapter;
    DL_Dxf dxf;
    if (!dxf.in(argv[1], &adapter)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::printf("%ld entities\n", adapter.Entities());
    return 0;
}
