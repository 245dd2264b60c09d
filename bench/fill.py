#!/usr/bin/env python3
"""How full a mission file leaves each share of the record store.

    fill.py TOLK.LIB MISSION.INI [LEAST]

Prints, for every row of table 2 that is written (0 to 35), its count, the
lines that the game reads of it (table 17; "-" for no limit or a library
without the table), the records that the share and the game allow together,
the records that the mission's lines take (one a line, two for a line longer
than 79 characters; the empty line and the header of a section included)
and how much of what is allowed they use. The game's limit counts lines:
it allows the empty line, the header and that many lines of the size the
mission's lines of the row have on average (80 trigger lines of one record
allow 82 records of a share of 162). With LEAST (a percentage), ends with
status 1 when a row is filled less.
"""

import sys

# The rows of table 17 that bound the lines of a row of table 2: the numbers
# the game reads from 0 to the row's high end.
GAME_LINES = {22: 3, 23: 2, 25: 6, 26: 9, 28: 15, 29: 11, 30: 12, 31: 13, 32: 14}


def tables(library):
    """The rows of table 2 (header, count) and of table 17 (low, high)."""
    table, rows, game = 1, {}, {}
    with open(library, encoding="latin-1") as f:
        for line in f.read().split("\n"):
            if line.rstrip() == "***":
                table += 1
            elif line and line[0] != ";" and "=" in line:
                index, _, rest = line.partition("=")
                fields = rest.split(";")[0].split(",")
                if table == 2:
                    rows[int(index)] = (fields[0].strip(), int(fields[1]))
                elif table == 17:
                    game[int(index)] = [int(f) for f in fields]
    return rows, game


def used(rows, mission):
    """Records and lines (header and empty line left out) by row: a known
    header after an empty line opens its row."""
    by_header = {header: row for row, (header, _) in rows.items() if row > 0}
    with open(mission, encoding="latin-1") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    records = {row: 0 for row in rows}
    counted = {row: 0 for row in rows}
    row = 0
    for i, line in enumerate(lines):
        if line in by_header and i > 0 and lines[i - 1] == "":
            records[row] -= 1  # the empty line belongs to the new section
            counted[row] -= 1
            row = by_header[line]
            records[row] += 1
            counted[row] -= 1
        records[row] += 1 if len(line) <= 79 else 2
        counted[row] += 1
    return records, counted


def allowed(share, game_lines, records, lines):
    """The records that the share and the game's limit of lines allow."""
    if game_lines is None or lines <= 0:
        return share
    per_line = (records - 2) / lines
    return min(share, 2 + game_lines * per_line)


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    rows, game = tables(argv[1])
    records, lines = used(rows, argv[2])
    least = float(argv[3]) if len(argv) == 4 else 0
    status = 0
    print("%-4s %-16s %8s %6s %8s %8s %6s" % ("row", "section", "count", "game",
                                              "allowed", "records", "used"))
    for row in sorted(rows):
        if row > 35:
            continue
        header, count = rows[row]
        limit = GAME_LINES.get(row)
        game_lines = game[limit][1] + 1 if limit in game else None
        room = allowed(count, game_lines, records[row], lines[row])
        share = 100.0 * records[row] / room if room else 0
        print("%-4d %-16s %8d %6s %8d %8d %5.1f%%" % (
            row, header or "(unknown)", count,
            "-" if game_lines is None else str(game_lines), room, records[row], share))
        if share < least:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
