#!/usr/bin/node
// Opens IFC files with web-ifc (an independent reader) and prints each file's entity count.
// Usage: NODE_PATH=<folder holding web-ifc> node ifc_entity_count.js FILE [FILE2]
// With two files, exit 1 unless both open with the same, non-zero count. Exit 77 (a skip for
// CTest) when web-ifc is not installed: ./kx setup installs it where the tests look for it.
"use strict";
const fs = require("fs");
let WebIFC;
try {
    WebIFC = require("web-ifc");
} catch (error) {
    console.log("web-ifc is not installed (NODE_PATH: " + (process.env.NODE_PATH || "unset") +
                "): skipped");
    process.exit(77);
}

async function main(files) {
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const counts = [];
    for (const file of files) {
        const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
        const count = api.GetAllLines(model).size();
        api.CloseModel(model);
        console.log(`${file}: ${count} entities`);
        counts.push(count);
    }
    if (counts.length === 2 && (counts[0] === 0 || counts[0] !== counts[1])) {
        console.log("the entity counts differ");
        return 1;
    }
    return 0;
}

if (process.argv.length < 3) {
    console.log("usage: ifc_entity_count.js FILE [FILE2]");
    process.exit(1);
}
main(process.argv.slice(2)).then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
