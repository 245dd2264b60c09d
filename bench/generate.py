#!/usr/bin/env python3
"""Writes the largest mission that a library admits, for the benchmark.

    generate.py LIBRARY SCALE FOLDER

FOLDER receives TOLK.LIB and the mission BENCH: BENCH.DEF, BENCH.MPR and
TUTORIAL.INI.

At scale 1, TOLK.LIB is LIBRARY whole, game checks (table 17) included, and
the mission compiles without errors. It fills every share of table 2 to at
least 90 % of what the share and the game's limits of table 17 allow
together: where the game holds fewer lines than the share has room for (80
trigger lines in a share of 162 records), it fills the game's limit.

- the pass-through sections: unknown sections (row 0), [Basic], the twenty
  house sections and [Briefing], some lines longer than one record (none
  longer than the game's 127 characters);
- the map's [Map], [MapPack], [TERRAIN] and [OverlayPack];
- every waypoint the game reads, set by CELL statements in column 3, and
  450 named cells;
- the game's 60 team types of 5 members, each with as many steps (a loop's
  jump included) as fit into the game's line of 127 characters;
- triggers of three actions each (two trigger lines: a chain) up to the
  game's 80 trigger lines, carrying cell trigger areas (of one cell, of
  2 x 2 cells and the border of 3 x 3, no cell in two triggers' areas),
  objects of every category up to the game's 500 (vessels 100) and the base
  list; texts in backquotes for the TEXT actions, globals;
- pasted object lines (the game's form) among the vehicles.

At every count the game's limits of table 17 are reached at scale 1, so a
larger mission cannot grow under them. A scaled mission (SCALE above 1) is
therefore the same mission with every count multiplied by SCALE, compiled
with LIBRARY cut after its sixteenth table (no game checks) and every count
of table 2 scaled alike (a share of c records becomes 2 + (c - 2) x SCALE,
row 0 c x SCALE). What the compiler itself bounds does not grow: at most
1000 trigger lines and 1000 team types (three-digit symbols), 450 named
cells (the cell table holds 500), 29 globals (as the game has), texts 1 to
200. The output is the same for the same arguments.
"""

import os
import re
import sys

FILL = 0.95  # the share of a section's records that the mission fills
SYMBOLS = 1000  # g000 to g999, t000 to t999
NAMED_CELLS = 450  # of the 500 that the cell table holds
GLOBALS = 29
TEXTS = 200
MAP_COLUMNS = 128
MAP_CELLS = MAP_COLUMNS * MAP_COLUMNS
LINE = 127  # the longest line the game reads, without table 17
RECORD_TEXT = 79  # the characters of a line that one record holds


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


class Library:
    """What the generator reads of a library: its lines, the column widths
    (table 1), the table 2 rows as (line index, row, header, count), the
    rows of every table by index (fields split at commas) and the game's
    ranges of table 17 (low, high)."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            self.lines = f.read().split("\n")
        self.widths, self.rows, self.tables, self.game = {}, [], {}, {}
        table = 1
        for i, line in enumerate(self.lines):
            if line.rstrip() == "***":
                table += 1
                continue
            if not line or line[0] == ";" or "=" not in line:
                continue
            index, _, rest = line.partition("=")
            fields = [f.strip() for f in rest.split(";")[0].split(",")]
            self.tables.setdefault(table, {})[int(index)] = fields
            if table == 1:
                self.widths[int(index)] = int(fields[0])
            elif table == 2:
                self.rows.append((i, int(index), fields[0], int(fields[1])))
            elif table == 17:
                self.game[int(index)] = [int(f) for f in fields]

    def index_of(self, table, name):
        """The row of `table` that holds `name` in one of its fields."""
        for index, fields in self.tables[table].items():
            if name in fields:
                return index
        raise KeyError("no %s in table %d" % (name, table))

    def game_name(self, name):
        """The game's name of an object type (table 15)."""
        return self.tables[15][self.index_of(15, name)][1]

    def game_count(self, row, otherwise):
        """How many numbers the game reads by row `row` of table 17 (from
        0): `otherwise` when the library has no such row."""
        if row not in self.game:
            return otherwise
        return self.game[row][1] + 1

    def line_limit(self):
        return self.game[1][1] if 1 in self.game else LINE


def scaled_count(row, count, scale):
    if row == 0:
        return count * scale
    return count if count <= 2 else 2 + (count - 2) * scale


def without_game_checks(lines):
    """The library cut after its sixteenth table: a scaled mission holds
    more than the game's own limits (checked by the seventeenth table)
    allow."""
    ends = [i for i, line in enumerate(lines) if line.rstrip() == "***"]
    return lines[: ends[15] + 1] + [""] if len(ends) > 16 else lines


def write_library(library, scale, path):
    """The library with the counts of table 2 scaled (whole at scale 1, cut
    after table 16 above it); the shares by row."""
    lines = list(library.lines) if scale == 1 else without_game_checks(library.lines)
    shares = {}
    for i, row, header, count in library.rows:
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
    return 1 if len(line) <= RECORD_TEXT else 2


def filler_lines(rng, share, header_records, key, long_every=0):
    """Key lines that fill FILL of a share: some longer than one record
    (every `long_every`-th), none longer than the game's line."""
    budget = int(share * FILL) - header_records
    lines = []
    n = 0
    while True:
        n += 1
        prefix = "%s%d=" % (key, n)
        width = 20 + rng.below(50)
        if long_every and n % long_every == 0:
            width = RECORD_TEXT + 1 + rng.below(LINE - RECORD_TEXT) - len(prefix)
        # Letters at both ends: the reader keeps a value's blanks inside.
        value = "V" + "".join(rng.pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ")
                              for _ in range(width - 2)) + "X"
        line = prefix + value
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


def area_layout():
    """Cell trigger areas that cover the map frame (rows and columns 1 to
    126) once, no cell twice, as (cell, rows, columns, F, cells): bands of
    three rows, each of cycles of seven columns: the border of 3 x 3 and
    the cell at its centre, a full 2 x 2 and the two cells below it, and six
    single cells in two columns."""
    areas = []
    for band in range(42):
        y = 1 + 3 * band
        for cycle in range(18):
            x = 1 + 7 * cycle
            areas.append((y * MAP_COLUMNS + x, 3, 3, "", 8))
            areas.append(((y + 1) * MAP_COLUMNS + x + 1, "", "", "", 1))
            areas.append((y * MAP_COLUMNS + x + 3, 2, 2, "F", 4))
            areas.append(((y + 2) * MAP_COLUMNS + x + 3, "", "", "", 1))
            areas.append(((y + 2) * MAP_COLUMNS + x + 4, "", "", "", 1))
            for dx in (5, 6):
                for dy in range(3):
                    areas.append(((y + dy) * MAP_COLUMNS + x + dx, "", "", "", 1))
    return areas


class Mission:
    def __init__(self, library, shares, scale):
        """The counts at scale 1 are those of the library's own shares and
        the game's limits (each up to FILL of a share, or the game's whole
        limit when that is below the share); a scaled mission multiplies
        them by the scale."""
        self.library = library
        self.rng = Lcg(20240 + scale)
        self.s = Statements(library.widths)
        self.shares = shares
        own = {row: count for _, row, _, count in library.rows}
        game = library.game_count
        self.waypoints = min(own[25] - 2, game(6, own[25])) * scale
        self.teams = min(SYMBOLS, min((own[22] - 2) // 2, game(3, own[22])) * scale)
        # Three actions make two trigger lines (a chain).
        self.triggers = min(SYMBOLS, min(own[23] - 2, game(2, own[23])) * scale) // 2
        cells = int(min(own[26] - 2, game(9, MAP_CELLS)) * FILL) * scale
        layout = area_layout()
        self.area_list = []
        while cells > 0:
            area = layout[len(self.area_list) % len(layout)]
            self.area_list.append(area)
            cells -= area[4]
        limits = {"structure": (32, 14), "infantry": (31, 13), "vehicle": (29, 11),
                  "vessel": (30, 12)}
        self.objects = {kind: min(own[row] - 2, game(limit, own[row])) * scale
                        for kind, (row, limit) in limits.items()}
        # Base list: Player, Count and the entries, filled to FILL.
        self.base_entries = int(shares[33] * FILL) - 4
        self.texts = 0
        self.pasted = 0
        self.line_limit = library.line_limit()

    def waypoint_cell(self, n):
        """The cell that waypoint n stands for: one of its own."""
        return 130 + n * 5

    def place(self):
        """A place that already has a waypoint (so none is taken)."""
        return str(self.waypoint_cell(self.rng.below(self.waypoints)))

    def waypoint_place(self):
        """A place as place() gives it, and its waypoint."""
        n = self.rng.below(self.waypoints)
        return str(self.waypoint_cell(n)), n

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

    def step_text(self, name, argument, waypoint):
        """The step as the team type line holds it ("mission:argument"); a
        global counts as two digits, the most its number has."""
        lib = self.library
        mission = lib.index_of(14, name)
        values = {"FORMATION": lambda: lib.index_of(11, argument),
                  "ATTACK": lambda: lib.index_of(10, argument),
                  "DO": lambda: lib.index_of(9, argument),
                  "GUARD": lambda: int(argument) * 10,
                  "SETGLOBAL": lambda: "NN", "MOVE": lambda: waypoint,
                  "PATROL": lambda: waypoint}
        return "%d:%s" % (mission, values.get(name, lambda: 0)())

    def team(self, n):
        """A team type of 5 members and as many steps as its line holds
        (at most 19 and the loop's jump); the loop starts at the sixth."""
        s, rng, lib = self.s, self.rng, self.library
        s.raw("")
        owner, (place, waypoint) = rng.pick(OWNERS[:2]), self.waypoint_place()
        priority, maximum, initial = rng.below(16), rng.below(16), rng.below(4)
        flags = rng.pick(["R", "RA", "D", "SE", ""])
        s.add(c1=owner, c2="TEAM", c3="TM%04d" % n, c5=place, c8=priority,
              c9=maximum, c10=initial, c11=flags)
        bits = sum({"R": 16, "S": 8, "A": 4, "D": 2, "E": 1}[f] for f in flags)
        values = ["t%03d" % n, lib.index_of(7, owner), bits, priority, initial,
                  maximum, waypoint, -1, 5]
        for m in range(5):
            kinds = [INFANTRY, VEHICLES, VESSELS, AIRCRAFT, INFANTRY]
            kind, count = rng.pick(kinds[m]), 1 + rng.below(5)
            s.add(c2="MEMBER", c3=kind, c4=count)
            values.append("%s:%d" % (lib.game_name(kind), count))
        values.append(20)  # the step count: two digits
        length = len(",".join(str(v) for v in values))
        short = [("TARCOM", ""), ("UNLOAD", ""), ("DEPLOY", ""), ("LOAD", ""),
                 ("FORMATION", "TIGHT"), ("ATTACK", "ANYTHING"), ("DO", "GUARD"),
                 ("GUARD", "1"), ("SETGLOBAL", "GL%02d" % (1 + rng.below(GLOBALS)))]
        loop_at = 5
        for k in range(19):
            place, waypoint = "", 0
            if k % 6 == 0:
                name, argument = rng.pick(["MOVE", "PATROL"]), ""
                place, waypoint = self.waypoint_place()
            else:
                name, argument = rng.pick(short)
            length += 1 + len(self.step_text(name, argument, waypoint))
            jump = 1 + len("6:%d" % loop_at) if k >= loop_at else 0
            if length + jump > self.line_limit:
                break
            if k == loop_at:
                s.add(c2="STEP", c3="LOOP")
            s.add(c2="STEP", c3=name, c4=argument, c5=place)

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
        """Area n of the layout (area_layout), which a scaled mission runs
        through again and again."""
        cell, rows, columns, full, _ = self.area_list[n]
        self.s.add(c2="CELL", c5=cell, c8=rows, c9=columns, c11=full)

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
            areas = len(self.area_list)
            for a in range(areas * n // slots, areas * (n + 1) // slots):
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
    library = Library(library)
    shares = write_library(library, scale, os.path.join(folder, "TOLK.LIB"))
    headers = {row: header for _, row, header, _ in library.rows}
    rng = Lcg(7 + scale)
    mission = Mission(library, shares, scale)
    source = ["; The benchmark's mission at scale %d." % scale, ""]
    source += passed_sections(rng, shares, headers)
    source += ["", "[TOLK]"] + mission.statements()
    write_lines(os.path.join(folder, "BENCH.DEF"), source)
    write_lines(os.path.join(folder, "BENCH.MPR"), map_file(rng, shares))
    write_lines(os.path.join(folder, "TUTORIAL.INI"), texts_file(scale), crlf=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
