// Values of the pipe records at the edges of their formats: coordinates that round to zero in
// centimetres are written without a sign, and a record a value widens is left out with a note.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/tests/nf_pipe_fixture.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace nf_pipe_record_values_test {

using nf_pipe_test::Piece;
using nf_pipe_test::PipeFrom;

TEST(NfPipeRecordValues, PositionsTinyInCentimetresAreWrittenAsZero)
{
    struct Case {
        double x;              // drawing units (mm)
        const wchar_t* written;  // the x of slot 0, "%12.3lf" in centimetres
    } cases[] = {{-0.004, L"       0.000"},
                 {0.004, L"       0.000"},
                 {-0.02, L"      -0.002"},
                 {-0.01, L"      -0.001"},
                 {12345.6, L"    1234.560"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const CNfPipe pipe = Piece(PipeFrom({c.x, 0, 0}, {1000, 0, 0}));
        const std::wstring record = pipe.FormatConnectionRecord();
        ASSERT_EQ(record.size(), 513u);
        EXPECT_EQ(record.substr(8, 12), c.written);
    }
}

TEST(NfPipeRecordValues, RecordWidenedByAValueIsLeftOutWithANote)
{
    host::Transcript::Get().Clear();
    CNfPipe pipe = Piece(PipeFrom({0, 0, 0}, {1000, 0, 0}));
    pipe.element.recordName = L"PIPE02  ";
    pipe.element.outsideDiameter = 1.0e12;  // wider than its 9 columns
    EXPECT_EQ(pipe.FormatElementRecord(), L"");
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(L"NFレコードの長さが不正なため出力しません"), std::wstring::npos)
        << host::ToUtf8(said);
    EXPECT_NE(said.find(L"PIPE02"), std::wstring::npos) << host::ToUtf8(said);
    // The same element at a diameter that fits is written.
    host::Transcript::Get().Clear();
    pipe.element.outsideDiameter = 114.3;
    EXPECT_EQ(pipe.FormatElementRecord().size(), 513u);
    EXPECT_EQ(host::Transcript::Get().Text(), L"");
}

}  // namespace nf_pipe_record_values_test
