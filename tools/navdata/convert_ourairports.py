#!/usr/bin/env python3
"""Converts the OurAirports navaid and airport tables into the fixed-column
navaid and airport import files that the program's importer reads.

    tools/navdata/convert_ourairports.py NAVAIDS.csv AIRPORTS.json OUT_DIR

writes OUT_DIR/navaids-ourairports.nav and OUT_DIR/airports-ourairports.apt
(Windows-1252, CR LF). Column layout, counted from 1:

  navaids   1-3 ident, 7-23 name, 44-45 country, 48 N/S, 50-51 deg, 53-54 min,
            56-57 sec, 59 tenths of seconds, 64 E/W, 66-68 deg, 70-71 min,
            73-74 sec, 76 tenths, 109-115 frequency (VOR MHz, NDB kHz),
            117 type ("V" VOR, VOR-DME, VORTAC; "N" NDB, NDB-DME)
  airports  1-6 ident (not read), 7-36 "name (IDENT)", 44-76 as above

TACAN and plain DME stations are left out (the program has no type for them),
and so are rows without a usable frequency or with a VOR ident longer than
three characters. Names are folded to ASCII and cut to their columns.
"""
import csv
import json
import sys
import unicodedata
from pathlib import Path

VOR_TYPES = {"VOR", "VOR-DME", "VORTAC"}
NDB_TYPES = {"NDB", "NDB-DME"}


def ascii_text(text):
    folded = unicodedata.normalize("NFKD", text)
    return "".join(c for c in folded if ord(c) < 128 and not unicodedata.combining(c))


def dms(value, degree_digits):
    """Degrees, minutes, seconds and tenths of a second of |value|."""
    tenths = round(abs(value) * 36000)
    deg, rest = divmod(tenths, 36000)
    minutes, rest = divmod(rest, 600)
    seconds, tenth = divmod(rest, 10)
    return f"{deg:0{degree_digits}d}", f"{minutes:02d}", f"{seconds:02d}", str(tenth)


def position_columns(line, lat, lon):
    """Fills columns 48 to 76 of the line (a list of characters)."""
    d, m, s, t = dms(lat, 2)
    put(line, 48, "N" if lat >= 0 else "S")
    put(line, 50, f"{d} {m} {s}.{t}")
    d, m, s, t = dms(lon, 3)
    put(line, 64, "W" if lon < 0 else "E")
    put(line, 66, f"{d} {m} {s}.{t}")


def put(line, column, text):
    line[column - 1:column - 1 + len(text)] = list(text)


def navaid_line(row):
    kind = row["type"]
    letter = "V" if kind in VOR_TYPES else "N" if kind in NDB_TYPES else None
    if letter is None:
        return None
    khz = float(row["frequency_khz"] or 0)
    ident = ascii_text(row["ident"])
    if letter == "V":
        if not 108000 <= khz <= 118000 or len(ident) > 3:
            return None
        frequency = f"{khz / 1000:7.2f}"
    else:
        if not 100 <= khz <= 1800:
            return None
        frequency = f"{khz:7.0f}" if khz.is_integer() else f"{khz:7.1f}"
    line = [" "] * 117
    put(line, 1, f"{ident[:3]:<3}")
    put(line, 7, f"{ascii_text(row['name'])[:17]:<17}")
    put(line, 44, f"{row['iso_country'][:2]:<2}")
    position_columns(line, float(row["latitude_deg"]), float(row["longitude_deg"]))
    put(line, 109, frequency)
    put(line, 117, letter)
    return "".join(line)


def airport_line(row):
    ident = ascii_text(row["ident"])
    suffix = f" ({ident})"
    name = ascii_text(row["name"])[: 30 - len(suffix)].rstrip() + suffix
    line = [" "] * 76
    put(line, 1, f"{ident[:6]:<6}" if len(ident) <= 6 else " " * 6)
    put(line, 7, f"{name[:30]:<30}")
    put(line, 44, f"{row['iso_country'][:2]:<2}")
    position_columns(line, float(row["latitude_deg"]), float(row["longitude_deg"]))
    return "".join(line)


def write(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))
    print(f"{path}: {len(lines)} lines")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    navaids_csv, airports_json, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    with navaids_csv.open(encoding="utf-8", newline="") as f:
        navaids = [line for line in map(navaid_line, csv.DictReader(f)) if line]
    airports = [airport_line(row) for row in json.loads(airports_json.read_text(encoding="utf-8"))]
    write(out / "navaids-ourairports.nav", navaids)
    write(out / "airports-ourairports.apt", airports)


if __name__ == "__main__":
    main()
