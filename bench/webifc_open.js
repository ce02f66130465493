#!/usr/bin/node
// The reference of the IFC import's timed job: web-ifc (an independent reader) opening an IFC
// file RUNS times in one process, each open timed from reading the file to the model's last
// line listed, so that node's start and web-ifc's set-up are left out. Prints one line per open:
// its seconds.
// Usage: NODE_PATH=<folder holding web-ifc> node webifc_open.js FILE RUNS
// Exit 77 (a skip) when web-ifc is not installed, 2 on a bad command line, 1 when a file is not read.
"use strict";
const fs = require("fs");
let WebIFC;
try {
    WebIFC = require("web-ifc");
} catch (error) {
    console.error("web-ifc is not installed (NODE_PATH: " + (process.env.NODE_PATH || "unset") +
                  ")");
    process.exit(77);
}

async function main(file, runs) {
    const api = new WebIFC.IfcAPI();
    await api.Init();
    for (let run = 0; run < runs; ++run) {
        const start = process.hrtime.bigint();
        const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
        if (model < 0 || api.GetAllLines(model).size() === 0) {
            console.error(file + ": web-ifc read no model");
            process.exit(1);
        }
        const seconds = Number(process.hrtime.bigint() - start) / 1e9;
        api.CloseModel(model);
        console.log(seconds.toFixed(6));
    }
}

const [file, runs] = process.argv.slice(2);
if (!file || !(Number(runs) >= 1)) {
    console.error("usage: node webifc_open.js FILE RUNS");
    process.exit(2);
}
main(file, Number(runs)).catch((error) => {
    console.error(file + ": " + error);
    process.exit(1);
});
