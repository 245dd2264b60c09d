#!/usr/bin/env python3
"""How full a mission file leaves each share of the record store.

    fill.py TOLK.LIB MISSION.INI [LEAST]

Prints, for every row of table 2 that is written (0 to 35), its count, the
records that the mission's lines take (one a line, two for a line longer
than 79 characters; the empty line and the header of a section included)
and the share used. With LEAST (a percentage), ends with status 1 when a
row is filled less.
"""

import sys


def shares(library):
    table, rows = 1, {}
    with open(library, encoding="latin-1") as f:
        for line in f.read().split("\n"):
            if line.rstrip() == "***":
                table += 1
            elif table == 2 and line and line[0] != ";" and "=" in line:
                index, _, rest = line.partition("=")
                header, count = rest.split(";")[0].split(",")[:2]
                rows[int(index)] = (header.strip(), int(count))
    return rows


def used(rows, mission):
    """Records by row: a known header after an empty line opens its row."""
    by_header = {header: row for row, (header, _) in rows.items() if row > 0}
    with open(mission, encoding="latin-1") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    records = {row: 0 for row in rows}
    row = 0
    for i, line in enumerate(lines):
        if line in by_header and i > 0 and lines[i - 1] == "":
            records[row] -= 1  # the empty line belongs to the new section
            row = by_header[line]
            records[row] += 1
        records[row] += 1 if len(line) <= 79 else 2
    return records


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    rows = shares(argv[1])
    records = used(rows, argv[2])
    least = float(argv[3]) if len(argv) == 4 else 0
    status = 0
    print("%-4s %-16s %8s %8s %6s" % ("row", "section", "count", "records", "used"))
    for row in sorted(rows):
        if row > 35:
            continue
        header, count = rows[row]
        share = 100.0 * records[row] / count if count else 0
        print("%-4d %-16s %8d %8d %5.1f%%" % (row, header or "(unknown)", count,
                                            records[row], share))
        if share < least:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
