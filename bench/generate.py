#!/usr/bin/env python3
"""Writes the largest mission that a library admits, for the benchmark.

    generate.py LIBRARY SCALE FOLDER

FOLDER receives TOLK.LIB (LIBRARY with every count of table 2 scaled by
SCALE: a share of c records becomes 2 + (c - 2) x SCALE, row 0 c x SCALE),
and the mission BENCH: BENCH.DEF, BENCH.MPR and TUTORIAL.INI. At scale 1 with
the shipped library every share of table 2 is filled to at least 90 %:

- the pass-through sections: unknown sections (row 0), [Basic], the twenty
  house sections and [Briefing], some lines longer than one record;
- the map's [Map], [MapPack], [TERRAIN] and [OverlayPack];
- every waypoint, set by CELL statements in column 3, and 450 named cells;
- team types of 5 members and 20 steps (a loop's jump included);
- triggers of three actions each (two trigger lines: a chain), carrying
  cell trigger areas (of one cell, of 2 x 2 cells and the border of 3 x 3),
  objects of every category and the base list; texts in backquotes for the
  TEXT actions, globals;
- pasted object lines (the game's form) among the vehicles.

A scaled mission is the same mission with every count scaled alike, except
what the compiler itself bounds: at most 1000 trigger lines and 1000 team
types (three-digit symbols), 450 named cells (the cell table holds 500),
29 globals (as the game has), texts 1 to 200. The output is the same for
the same arguments.
"""

import os
import re
import sys

FILL = 0.95  # the share of a section's records that the mission fills
SYMBOLS = 1000  # g000 to g999, t000 to t999
NAMED_CELLS = 450  # of the 500 that the cell table holds
GLOBALS = 29
TEXTS = 200
MAP_CELLS = 128 * 128


class Lcg:
    """A small generator of pseudo-random numbers, the same on every
    machine and every Python version."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return (self.state >> 8) % n

    def pick(self, items):
        return items[self.below(len(items))]


def read_library(path):
    """The library's lines, the column widths (table 1) and the table 2
    rows as (line index, row, header, count)."""
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    table = 1
    widths = {}
    rows = []
    for i, line in enumerate(lines):
        if line.rstrip() == "***":
            table += 1
            continue
        if not line or line[0] == ";" or "=" not in line:
            continue
        index, _, rest = line.partition("=")
        fields = rest.split(";")[0].split(",")
        if table == 1:
            widths[int(index)] = int(fields[0])
        elif table == 2:
            rows.append((i, int(index), fields[0].strip(), int(fields[1])))
    return lines, widths, rows


def scaled_count(row, count, scale):
    if row == 0:
        return count * scale
    return count if count <= 2 else 2 + (count - 2) * scale


def without_game_checks(lines):
    """The library cut after its sixteenth table: the mission fills every
    share of the record store, more than the game's own limits (checked by
    the seventeenth table) allow."""
    ends = [i for i, line in enumerate(lines) if line.rstrip() == "***"]
    return lines[: ends[15] + 1] + [""] if len(ends) > 16 else lines


def write_library(lines, rows, scale, path):
    """The library with the counts of table 2 scaled; the shares by row."""
    lines = without_game_checks(lines)
    shares = {}
    for i, row, header, count in rows:
        new = scaled_count(row, count, scale)
        shares[row] = new
        lines[i] = re.sub(r"^(\d+=[^,]*,)\d+", lambda m: m.group(1) + str(new),
                          lines[i])
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(lines))
    return shares


class Statements:
    """Statement lines of [TOLK] in the column layout of table 1."""

    def __init__(self, widths):
        self.starts = {}
        self.widths = widths
        at = 1
        for k in range(1, 12):
            self.starts[k] = at
            at += widths[k]
        self.lines = []

    def add(self, remark=None, **columns):
        """A statement: columns c1 .. c11 by keyword; a remark after ";"."""
        line = ""
        for k in range(1, 12):
            text = str(columns.get("c%d" % k, ""))
            if not text:
                continue
            if len(text) >= self.widths[k] and k < 11:
                raise ValueError("column %d too narrow for %r" % (k, text))
            line = line.ljust(self.starts[k] - 1) + text
        if remark is not None:
            line = line.ljust(self.starts[5] - 1 if len(line) < 36 else len(line) + 1)
            line += "; " + remark
        self.lines.append(line.rstrip())

    def raw(self, line):
        self.lines.append(line)


def records_of(line):
    return 1 if len(line) <= 79 else 2


def filler_lines(rng, share, header_records, key, long_every=0):
    """Key lines that fill FILL of a share: some longer than one record
    (every `long_every`-th), none longer than two."""
    budget = int(share * FILL) - header_records
    lines = []
    n = 0
    while True:
        n += 1
        width = 20 + rng.below(50)
        if long_every and n % long_every == 0:
            width = 90 + rng.below(60)
        value = "".join(rng.pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ")
                        for _ in range(width)).strip() or "X"
        line = "%s%d=%s" % (key, n, value)
        if records_of(line) > budget:
            break
        budget -= records_of(line)
        lines.append(line)
    return lines


def passed_sections(rng, shares, headers):
    """The source's own sections: unknown ones (row 0), [Basic], the houses
    and [Briefing], each filled to FILL of its share."""
    out = []
    # Row 0: unknown sections of 50 records each (empty line and header
    # included, as the first pass files them).
    size = 50
    for n in range(int(shares[0] * FILL) // size):
        out.append("")
        out.append("[RULES%04d]" % n)
        out.extend(filler_lines(rng, size / FILL, 2, "Rule", long_every=9))
    out.append("")
    out.append("[Basic]")
    basic = ["Name=Benchmark of the largest mission", "Player=Greece",
             "NewINIFormat=3", "Intro=<none>", "Brief=<none>"]
    out.extend(basic)
    out.extend(filler_lines(rng, shares[1], 2 + len(basic), "Setting",
                            long_every=11))
    for row in range(2, 22):
        out.append("")
        out.append(headers[row])
        out.append("Credits=%d ; a remark the reader cuts" % (10 + row))
        out.extend(filler_lines(rng, shares[row], 3, "House", long_every=13))
    out.append("")
    out.append("[Briefing]")
    budget = int(shares[35] * FILL) - 2
    for n in range(1, budget + 1):
        out.append("%d=Commander, line %d of the briefing: hold the valley." % (n, n))
    return out


def map_file(rng, shares):
    """[Map] with the frame, [MapPack], [TERRAIN], [OverlayPack] and a
    section the import drops."""
    out = ["; the benchmark's map", "", "[Map]", "Theater=TEMPERATE", "X=1",
           "Y=1", "Width=126", "Height=126"]
    out.extend(filler_lines(rng, shares[24], 7, "Frame"))
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def pack(header, share):
        out.append("")
        out.append(header)
        for n in range(1, int(share * FILL) - 2 + 1):
            out.append("%d=%s" % (n, "".join(rng.pick(alphabet) for _ in range(70))))

    pack("[MapPack]", shares[27])
    out.append("")
    out.append("[TERRAIN]")
    terrain = ["T01", "T02", "T05", "T06", "TC01", "TC02", "T11", "T13", "T16"]
    for n in range(int(shares[28] * FILL) - 2):
        out.append("%d=%s" % ((n * 37) % MAP_CELLS, rng.pick(terrain)))
    pack("[OverlayPack]", shares[34])
    out.append("")
    out.append("[Basic]")
    out.append("Name=dropped by the import")
    return out


INFANTRY = ["RIFLEMAN", "GRENADIER", "ROCKETEER", "FLAMER", "ENGINEER", "MEDIC",
            "ATTACKDOG", "E1", "E3", "SPY"]
VEHICLES = ["MAMMOTH", "HEAVYTANK", "MEDIUMTANK", "LIGHTTANK", "APC", "RANGER",
            "HARVESTER", "ARTILLERY", "V2LAUNCHER", "TRUCK", "2TNK", "MCV"]
VESSELS = ["SUBMARINE", "DESTROYER", "CRUISER", "TRANSPORT", "GUNBOAT"]
AIRCRAFT = ["TRANSHELI", "BADGER", "MIG", "YAK", "LONGBOW", "HIND"]
STRUCTURES = ["CONYARD", "POWER", "ADVPOWER", "TENT", "BARRACKS", "REFINERY",
              "ORESILO", "WARFACTORY", "RADAR", "TURRET", "PILLBOX", "SAMSITE",
              "TESLACOIL", "HELIPAD", "DEPOT", "KENNEL", "CIV03", "CIV12"]
DIRECTIONS = ["N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW",
              "SW", "WSW", "W", "WNW", "NW", "NNW"]
ORDERS = ["GUARD", "AREAGUARD", "HUNT", "SLEEP", "STICKY", "AMBUSH"]
OWNERS = ["GREECE", "USSR", "ENGLAND", "UKRAINE", "SPAIN", "GERMANY"]
# Pasted vehicle lines: the game's form of a placed vehicle.
PASTED = ["USSR,3TNK,256,%d,128,Area Guard,None", "Greece,2TNK,200,%d,64,Guard,None",
          "USSR,V2RL,128,%d,0,Hunt,None"]


class Mission:
    def __init__(self, widths, shares, scale):
        self.rng = Lcg(20240 + scale)
        self.s = Statements(widths)
        self.shares = shares
        self.waypoints = shares[25] - 2
        self.teams = min(SYMBOLS, shares[22] - 2) // 2 if shares[22] > 2 else 0
        # Three actions make two trigger lines (a chain).
        self.triggers = min(SYMBOLS, shares[23] - 2) // 2
        self.areas = int((shares[26] - 2) * FILL) * 8 // 18
        self.objects = {"structure": shares[32] - 2, "infantry": shares[31] - 2,
                        "vehicle": shares[29] - 2, "vessel": shares[30] - 2}
        # Base list: Player, Count and the entries, filled to FILL.
        self.base_entries = int(shares[33] * FILL) - 4
        self.texts = 0
        self.pasted = 0

    def waypoint_cell(self, n):
        """The cell that waypoint n stands for: one of its own."""
        return 130 + n * 5

    def place(self):
        """A place that already has a waypoint (so none is taken)."""
        return str(self.waypoint_cell(self.rng.below(self.waypoints)))

    def cells(self):
        s = self.s
        s.raw(";owner  kw     name       argument  base      row  col  8    9    10 11")
        for n in range(self.waypoints):
            s.add(c1="GREECE" if n == 0 else "", c2="CELL" if n == 0 else "",
                  c3=n, c5=self.waypoint_cell(n))
        for n in range(1, NAMED_CELLS + 1):
            if n % 3 == 1:
                s.add(c4="C%04d" % n, c5=200 + n * 31)
            else:  # relative to the cell before it, or to the one above
                s.add(c4="C%04d" % n, c5="C%04d" % (n - 1) if n % 3 == 2 else "^",
                      c6=1, c7=-2)

    def team(self, n):
        s, rng = self.s, self.rng
        s.raw("")
        s.add(c1=rng.pick(OWNERS[:2]), c2="TEAM", c3="TM%04d" % n,
              c5=self.place(), c8=rng.below(16), c9=rng.below(16), c10=rng.below(4),
              c11=rng.pick(["R", "RA", "D", "SE", ""]))
        for m in range(5):
            kinds = [INFANTRY, VEHICLES, VESSELS, AIRCRAFT, INFANTRY]
            s.add(c2="MEMBER", c3=rng.pick(kinds[m]), c4=1 + rng.below(5))
        # 19 steps, the loop marker and the jump that closes the loop.
        short = [("TARCOM", ""), ("UNLOAD", ""), ("DEPLOY", ""), ("LOAD", ""),
                 ("FORMATION", "TIGHT"), ("ATTACK", "ANYTHING"), ("DO", "GUARD"),
                 ("GUARD", "1"), ("SETGLOBAL", "GL%02d" % (1 + rng.below(GLOBALS)))]
        for k in range(19):
            if k == 9:
                s.add(c2="STEP", c3="LOOP")
            if k % 6 == 0:
                s.add(c2="STEP", c3=rng.pick(["MOVE", "PATROL"]), c5=self.place())
            else:
                name, argument = rng.pick(short)
                s.add(c2="STEP", c3=name, c4=argument)

    def trigger(self, n):
        s, rng = self.s, self.rng
        s.raw("")
        s.add(c1=rng.pick(OWNERS[:2]), c2="TRIG", c3="TR%04d" % n,
              c4=rng.pick(["", "R", "F", "O"]))
        if n % 4 == 0:
            s.add(c2="EVENT", c3="ENTERED", c4=rng.pick(OWNERS))
        elif n % 4 == 1:
            s.add(c2="EVENT", c3="TIME", c4=rng.below(60))
            s.add(c2="AND", c3="GLOBALCLR", c4="GL%02d" % (1 + rng.below(GLOBALS)))
        elif n % 4 == 2:
            s.add(c2="EVENT", c3="DESTROYED")
        else:
            s.add(c2="EVENT", c3="GLOBALSET", c4="GL%02d" % (1 + rng.below(GLOBALS)))
            s.add(c2="OR", c3="LEFTMAP", c4="TM%04d" % rng.below(max(self.teams, 1)))
        for a in range(3):
            self.action(n, a)

    def action(self, n, a):
        s, rng = self.s, self.rng
        if a == 0 and self.texts < TEXTS:
            self.texts += 1
            s.add(c2="ACTION", c3="TEXT", c4=self.texts,
                  remark="`Text %d of the benchmark: move out, the valley waits.`"
                  % self.texts)
            return
        choice = rng.below(9)
        if choice == 0 and self.teams:
            s.add(c2="ACTION", c3=rng.pick(["REINFORCE", "CREATETEAM"]),
                  c4="TM%04d" % rng.below(self.teams))
        elif choice == 1:
            s.add(c2="ACTION", c3=rng.pick(["REVEAL", "FLARE"]), c5=self.place())
        elif choice == 2:
            s.add(c2="ACTION", c3=rng.pick(["SETGLOBAL", "CLRGLOBAL"]),
                  c4="GL%02d" % (1 + rng.below(GLOBALS)))
        elif choice == 3:
            s.add(c2="ACTION", c3=rng.pick(["FORCETRIG", "KILLTRIG"]),
                  c4="TR%04d" % rng.below(self.triggers))
        elif choice == 4:
            s.add(c2="ACTION", c3=rng.pick(["SPEECH", "SOUND", "MOVIE"]),
                  c4=rng.below(40))
        elif choice == 5:
            s.add(c2="ACTION", c3="SPECIAL1", c4=rng.pick(["PARATROOP", "GPS", "SONAR"]))
        elif choice == 6:
            s.add(c2="ACTION", c3="SETTIMER", c4=1 + rng.below(30))
        elif choice == 7:
            s.add(c2="ACTION", c3="TARGET", c4=rng.pick(["FACTORIES", "POWER"]))
        else:
            s.add(c2="ACTION", c3=rng.pick(["ALLHUNT", "PRODUCE", "AUTOCREATE"]))

    def area(self, n):
        """Areas in a cycle of eight: six of one cell, a full one of 2 x 2
        and the border of 3 x 3 (2.25 cells each); each kind in a band of
        the map of its own, wrapping round within it."""
        kind, k = n % 8, n // 8
        if kind < 6:
            self.s.add(c2="CELL", c5=(k * 6 + kind) % (41 * 128))
        elif kind == 6:
            tile = k % (14 * 64)
            cell = (42 + (tile // 64) * 2) * 128 + (tile % 64) * 2
            self.s.add(c2="CELL", c5=cell, c8=2, c9=2, c11="F")
        else:
            tile = k % (19 * 42)
            cell = (70 + (tile // 42) * 3) * 128 + (tile % 42) * 3
            self.s.add(c2="CELL", c5=cell, c8=3, c9=3)

    def item(self, kind, base):
        s, rng = self.s, self.rng
        cell = 300 + rng.below(15000)
        if kind == "structure" or kind == "listed":
            flags = rng.pick(["R+", "+"]) if base else ""
            if kind == "listed":
                flags = "-"
            s.add(c1="USSR" if kind == "listed" or base else "GREECE", c2="ITEM",
                  c3=rng.pick(STRUCTURES), c5=cell, c8=rng.pick(["", 100, 75]),
                  c9=rng.pick(DIRECTIONS), c10=rng.below(2), c11=flags)
        elif kind == "infantry":
            s.add(c1=rng.pick(OWNERS), c2="ITEM", c3=rng.pick(INFANTRY), c5=cell,
                  c9=rng.pick(DIRECTIONS), c10=rng.below(5), c11=rng.pick(ORDERS))
        elif kind == "vehicle" and rng.below(20) == 0:
            self.pasted += 1
            s.raw("%d=%s" % (self.pasted % 10, rng.pick(PASTED) % cell))
        else:
            types = VEHICLES if kind == "vehicle" else VESSELS
            s.add(c1=rng.pick(OWNERS), c2="ITEM", c3=rng.pick(types), c5=cell,
                  c6=rng.below(5), c7=rng.below(5), c8=rng.pick(["", 50, 100]),
                  c9=rng.pick(DIRECTIONS), c11=rng.pick(ORDERS))

    def statements(self):
        self.cells()
        self.s.raw("")
        self.s.raw("; The team types: no trigger is current yet.")
        for n in range(self.teams):
            self.team(n)
        # Objects, cell trigger areas and base list entries spread over the
        # triggers; the structures of the base list are USSR's.
        listed_only = self.base_entries - self.objects["structure"] * 96 // 100
        queue = []
        for kind, count in self.objects.items():
            queue += [kind] * count
        queue += ["listed"] * max(listed_only, 0)
        order = sorted(range(len(queue)), key=lambda i: (i * 7919) % len(queue))
        queue = [queue[i] for i in order]
        structures = 0
        slots = self.triggers
        for n in range(slots):
            self.trigger(n)
            for a in range(self.areas * n // slots, self.areas * (n + 1) // slots):
                self.area(a)
            for q in range(len(queue) * n // slots, len(queue) * (n + 1) // slots):
                kind = queue[q]
                base = False
                if kind == "structure":
                    structures += 1
                    base = structures <= self.objects["structure"] * 96 // 100
                self.item(kind, base)
        self.s.raw("")
        self.s.raw("; the end of the last trigger")
        self.s.add(c2="TRIG")
        return self.s.lines


def texts_file(scale):
    """TUTORIAL.INI: the game's texts, a section before them and lines that
    the mission replaces."""
    out = ["; the game's texts", "[Intro]", "Title=Benchmark", "", "[Tutorial]"]
    for n in range(0, 225 * scale):
        if n % 3 == 0:
            out.append("%d=A text of the game, number %d." % (n, n))
    return out


def write_lines(path, lines, crlf=False):
    with open(path, "w", encoding="latin-1", newline="") as f:
        end = "\r\n" if crlf else "\n"
        f.write(end.join(lines) + end)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    library, scale, folder = argv[1], int(argv[2]), argv[3]
    os.makedirs(folder, exist_ok=True)
    lines, widths, rows = read_library(library)
    shares = write_library(lines, rows, scale, os.path.join(folder, "TOLK.LIB"))
    headers = {row: header for _, row, header, _ in rows}
    rng = Lcg(7 + scale)
    mission = Mission(widths, shares, scale)
    source = ["; The benchmark's mission at scale %d." % scale, ""]
    source += passed_sections(rng, shares, headers)
    source += ["", "[TOLK]"] + mission.statements()
    write_lines(os.path.join(folder, "BENCH.DEF"), source)
    write_lines(os.path.join(folder, "BENCH.MPR"), map_file(rng, shares))
    write_lines(os.path.join(folder, "TUTORIAL.INI"), texts_file(scale), crlf=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
