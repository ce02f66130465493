// libFuzzer target: the SheetLink .xlsx reader. The first byte chooses what the rest is: even, a
// whole package as it stands; odd, the XML of the first worksheet, put into a small package with
// two shared strings, so that the cells and rows are reached rather than the zip check. Every
// read runs to its end without a crash and either gives a book or an error naming the file.
#include "sheetlink/book/workbook.h"
#include "sheetlink/book/zip_archive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const wchar_t kShownName[] = L"fuzz.xlsx";

std::string PackageAround(std::string sheetXml)
{
    const std::vector<sheetlink::book::ZipEntry> entries = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
         "content-types\"/>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
         "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
         "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
         "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/"
         "2006/relationships\"><sheets><sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/>"
         "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
         "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
         "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml",
         "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
         "2006/main\"><si><t>one</t></si><si><r><t>t</t></r><r><t>wo</t></r></si></sst>"},
        {"xl/worksheets/sheet1.xml", std::move(sheetXml)},
    };
    auto zipped = sheetlink::book::WriteZip(entries);
    return zipped ? *zipped : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string bytes = (data[0] & 1) != 0 ? PackageAround(std::move(rest)) : rest;
    auto book = sheetlink::book::ReadXlsx(bytes, kShownName);
    if (!book && book.error().message.find(kShownName) != 0)
        std::abort();  // every refusal names the file
    return 0;
}
