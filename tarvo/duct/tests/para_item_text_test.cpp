// The quick item texts of the parameter record print numbers exactly as the general formatter's
// "%f" and "%d" do, and the position writer keeps the list rules of the record.
#include "tarvo/duct/params/para_item_text.h"

#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/params/para_texts.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ParaItemText, NumbersMatchTheFormatter)
{
    // Negative zero and -1e-300 must both print as "-0.000000". 0.0000005, 0.0000015 and
    // 359.9999995 lie next to a tie at the sixth decimal, so their rounding depends on the exact
    // binary value. 1e300 needs 301 digits before the point.
    const double reals[] = {0.0,
                            -0.0,
                            90.0,
                            150.0,
                            -270.5,
                            0.0000005,
                            0.0000015,
                            2.5e-7,
                            123456789.123456789,
                            9999999999.9999995,
                            12345678901.123456,
                            1e300,
                            -1e-300,
                            0.1 + 0.2,
                            359.9999995,
                            std::numeric_limits<double>::infinity(),
                            std::nan("")};
    for (const double value : reals) {
        // Seventeen significant digits tell any two doubles apart, while "%f" would show several
        // of these values alike.
        SCOPED_TRACE(host::ToUtf8(host::Format(L"%.17g", value)));
        std::wstring text = L"x";
        tarvo::duct::AppendRealText(text, value);
        EXPECT_EQ(text, L"x" + host::Format(L"%f", value));
        // RealItemText adds the colon itself, whereas the key given to RealPrecisionItem already
        // ends in one.
        EXPECT_EQ(tarvo::duct::RealItemText(L"Z2", value), L"Z2:" + host::Format(L"%f", value));
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. Its
    // negation would overflow, so a writer that drops the sign first fails here.
    for (const int value : {0, 7, -3, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(tarvo::duct::WholeItemText(L"VsNo", value), host::Format(L"VsNo:%d", value));
    }
}

TEST(ParaItemText, RealPrecisionValuesMatchTheRecordsFormat)
{
    const double values[] = {150.0, -270.0, 1.0,    999999999.0, 1e9,       0.0,
                             -0.0,  12.345, 0.0004, -3.5,        1234.56789};
    for (const int decimals : {0, 1, 2, 8, 10}) {
        // RealPrecisionItem takes no decimals and reads this shared setting, so it must equal the
        // argument passed to AppendRealPrecisionText below.
        tarvo::duct::DuctOptions().realDecimals = decimals;
        for (const double value : values) {
            SCOPED_TRACE(host::ToUtf8(host::Format(L"%d decimals, %.17g", decimals, value)));
            std::wstring text = L"Z2:";
            tarvo::duct::AppendRealPrecisionText(text, value, decimals);
            EXPECT_EQ(text, tarvo::duct::RealPrecisionItem(L"Z2:", value));
        }
    }
    // No fixture resets the shared options here, so without this line later tests in the process
    // would start with 10 decimals.
    tarvo::duct::DuctOptions() = {};
}

TEST(ParaItemText, FormatsTakeTheQuickWayOnlyWhenTheyEndInTheirOneConversion)
{
    struct Case {
        const wchar_t* format;
        double value;
    };
    // Only the first format ends in a plain "%f". The others have a precision, trailing text, an
    // escaped percent sign or no conversion at all, and must still give the formatter's text, such
    // as "100%:3.000000" for the fourth.
    const Case cases[] = {
        {L"複線角度:%f", 12.5}, {L"複線角度:%.2f", 12.5}, {L"%f deg", 1.0},
        {L"100%%:%f", 3.0},     {L"no conversion", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.format));
        std::wstring out = L">";
        tarvo::duct::AppendFormatted(out, c.format, c.value);
        EXPECT_EQ(out, L">" + host::Format(c.format, c.value));
    }
    std::wstring out;
    tarvo::duct::AppendFormatted(out, L"材質:%d", 4);
    tarvo::duct::AppendFormatted(out, L"|複線PG:%s", std::wstring(L"LJD120"));
    EXPECT_EQ(out, L"材質:4|複線PG:LJD120");
}

TEST(ParaItemText, TheWriterAppendsFromTheStartOrUpdatesInPlace)
{
    host::StringList list = {L"a", L"b", L"c", L"d"};
    // With 0 as the last argument the four old entries are dropped. The list is read only after
    // Finish, so nothing is promised about its contents before that.
    tarvo::duct::ParaItemWriter appending(list, 0, 0);
    appending.Next() = L"1";
    appending.Next() = L"2";
    appending.Finish();
    EXPECT_EQ(list, (host::StringList{L"1", L"2"}));

    list = {L"a", L"b", L"c", L"d"};
    // With 1 as the last argument writing starts at index 1 and replaces one entry per Next, so
    // "c" and "d" stay.
    tarvo::duct::ParaItemWriter updating(list, 1, 1);
    updating.Next() = L"1";
    updating.Finish();
    EXPECT_EQ(list, (host::StringList{L"a", L"1", L"c", L"d"}));

    list = {L"a"};
    tarvo::duct::ParaItemWriter growing(list, 3, 1);
    growing.Next() = L"z";
    growing.Finish();
    EXPECT_EQ(list, (host::StringList{L"a", L"", L"", L"z"}));  // empty entries before it
}

}  // namespace
