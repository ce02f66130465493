#!/usr/bin/node
// Opens an IFC file with web-ifc (an independent reader) and checks it against an expectation
// table: rows "#n|TYPE|column 1|column 2|..." (lines beginning "#" followed by a blank are
// comments), the first row naming the columns. In the chosen column "kept" means the file holds
// entity n of that type, "removed" that it holds no entity n.
// Usage: NODE_PATH=<folder holding web-ifc> node ifc_expectations.js FILE TABLE COLUMN
// Exit 0 when every row holds, 1 otherwise, 77 (a skip for CTest) without web-ifc.
"use strict";
const fs = require("fs");
let WebIFC;
try {
    WebIFC = require("web-ifc");
} catch (error) {
    console.log("web-ifc is not installed: skipped");
    process.exit(77);
}

async function main(file, tableFile, column) {
    const rows = fs.readFileSync(tableFile, "utf8").split(/\r?\n/)
        .filter((line) => line.length > 0 && !line.startsWith("# "))
        .map((line) => line.split("|"));
    const at = rows[0].indexOf(column);
    if (at < 2) {
        console.log(`${tableFile}: no column ${column}`);
        return 1;
    }
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
    const ids = api.GetAllLines(model);
    const present = new Set();
    for (let i = 0; i < ids.size(); ++i)
        present.add(ids.get(i));
    let failures = 0;
    for (const row of rows.slice(1)) {
        const id = Number(row[0].replace("#", ""));
        const want = row[at];
        let holds;
        if (want === "kept") {
            holds = present.has(id) &&
                api.GetNameFromTypeCode(api.GetLineType(model, id)).toUpperCase() === row[1];
        } else if (want === "removed") {
            holds = !present.has(id);
        } else {
            console.log(`${tableFile}: row ${row[0]} has "${want}" in ${column}`);
            holds = false;
        }
        if (!holds) {
            console.log(`${file}: ${row[0]} ${row[1]} is not ${want}`);
            ++failures;
        }
    }
    api.CloseModel(model);
    console.log(`${file}: ${ids.size()} entities, ${rows.length - 1 - failures} of ${rows.length - 1} expectations hold`);
    return failures === 0 ? 0 : 1;
}

if (process.argv.length < 5) {
    console.log("usage: ifc_expectations.js FILE TABLE COLUMN");
    process.exit(1);
}
main(process.argv[2], process.argv[3], process.argv[4]).then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
