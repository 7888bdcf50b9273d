// The reference parser's side of bench/import_vs_reference: parses every line
// of a report file with metar-taf-parser and prints how many it read and how
// many it refused. Without a file it only loads the parser (the start alone).
// Usage: node reference_parse.mjs PACKAGE_FOLDER [REPORT_FILE]
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [folder, file] = process.argv.slice(2);
const { parseMetar } = await import(pathToFileURL(join(folder, "metar-taf-parser.js")).href);
if (file) {
  let parsed = 0;
  let refused = 0;
  for (const line of readFileSync(file, "latin1").split(/\r\n|\n|\r/)) {
    if (line === "") continue;
    try {
      parseMetar(line);
      ++parsed;
    } catch {
      ++refused;
    }
  }
  console.log(`parsed=${parsed} refused=${refused}`);
}
