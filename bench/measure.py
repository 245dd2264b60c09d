#!/usr/bin/env python3
"""Times the compile of generated missions against the floor of its job.

    measure.py STOPWATCH FLOOR TOLK RUNS FOLDER... [--compare OTHER]

Each FOLDER is one that generate.py wrote (TOLK.LIB, BENCH.DEF, BENCH.MPR,
TUTORIAL.INI, and the scale in its name: .../scale4). For each, RUNS pairs
are run one after the other: the compile (TOLK in a work folder holding
TOLK.LIB, the mission in its folder "m", answered "m" and "BENCH"), then
the floor: FLOOR (tolk_bench_floor, built from floor.cc) in a folder of its
own holding the same files, which reads the library, the map, the source
and the texts file whole and writes outputs of the sizes of the compile's
(the source, TUTORIAL.INI, the listing, the mission file: each beside its
place, its writeback started, then each put on the disk and renamed into
place) and LAST.DAT. Every folder is put back as before a run ahead of each
run.

With --compare, each mission is also compiled once by the program OTHER
(an earlier build), and the transcripts and every output of the two runs
must be equal byte for byte.

Every timed run goes through STOPWATCH (tolk_bench_run, built from
run_measured.cc), which starts it and gives its wall time, CPU time and
peak memory.

Prints a table, one row for each size: the source lines, the bytes read and
written; the median wall time of the compile and of the floor and the
median of the ratios compile / floor taken pair by pair; the median CPU
time (user + system) of both; the instructions of one compile (valgrind
--tool=callgrind, when valgrind is present) in all and for each source
line; the system calls of one compile and of one floor (strace -f -c, when
strace is present); the peak memory of the compile and what it may take at
most (the source and the outputs plus 8 MiB). Then the instructions per
line of the largest size against those of scale 2, in percent.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

INPUTS = ["TOLK.LIB", "m/BENCH.MPR", "m/BENCH.DEF", "m/TUTORIAL.INI"]
# In the order in which the compile puts them in place.
OUTPUTS = ["m/BENCH.DEF", "m/TUTORIAL.INI", "m/BENCH.XRF", "m/BENCH.INI"]
LAST = "LAST.DAT"
ANSWERS = b"m\nBENCH\n"
ALLOWANCE = 8 * 1024 * 1024  # the memory a compile may take beyond its files


def timed(stopwatch, argv, cwd, stdin="-", stdout="-"):
    """Wall seconds, CPU seconds, peak memory (KiB) and exit status of one
    run of argv in cwd, stdin and stdout files ("-": /dev/null)."""
    line = subprocess.run([stopwatch, cwd, stdin, stdout] + argv, check=True,
                          stdout=subprocess.PIPE).stdout.split()
    return float(line[0]), float(line[1]), int(line[2]), int(line[3])


def reset(work, mission):
    """The work folder as before a run: the library, the mission, no
    outputs, no LAST.DAT."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "m"))
    shutil.copy(os.path.join(mission, "TOLK.LIB"), work)
    for name in ("BENCH.DEF", "BENCH.MPR", "TUTORIAL.INI"):
        shutil.copy(os.path.join(mission, name), os.path.join(work, "m"))


def size(folder, names):
    return sum(os.path.getsize(os.path.join(folder, n)) for n in names)


def syscalls(argv, work, stdin=None):
    """The system calls of one run of argv in work, counted by strace; None
    without it."""
    if not shutil.which("strace"):
        return None
    report = os.path.join(work, "..", "strace.txt")
    subprocess.run(["strace", "-f", "-c", "-o", report] + argv, cwd=work,
                   input=stdin, stdout=subprocess.DEVNULL, check=False)
    with open(report) as f:
        for line in f:
            fields = line.split()
            if fields and fields[-1] == "total":
                return int(fields[3])
    return None


def instructions(tolk, work):
    """The instructions of one compile, counted by callgrind; None without
    valgrind."""
    if not shutil.which("valgrind"):
        return None
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                           tolk], cwd=work, input=ANSWERS, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, check=False)
    found = re.search(rb"Collected : (\d+)", done.stderr)
    return int(found.group(1)) if found else None


def same_outputs(stopwatch, tolk, other, mission, scratch, answers):
    """Whether `tolk` and `other` write the same transcript and outputs for
    `mission`; the files that differ are named."""
    results = []
    for n, program in enumerate((tolk, other)):
        work = os.path.join(scratch, "compare%d" % n)
        reset(work, mission)
        transcript = os.path.join(scratch, "transcript%d" % n)
        timed(stopwatch, [program], work, answers, transcript)
        files = {"transcript": transcript}
        files.update({name: os.path.join(work, name) for name in OUTPUTS + [LAST]})
        contents = {}
        for name, path in files.items():
            with open(path, "rb") as f:
                contents[name] = f.read()
        results.append(contents)
    differ = [name for name in results[0] if results[0][name] != results[1][name]]
    for name in differ:
        print("%s: %s differs from the run of %s" % (mission, name, other))
    return not differ


def measure(stopwatch, floor, tolk, runs, mission, scratch):
    work = os.path.join(scratch, "work")
    floor_dir = os.path.join(scratch, "floor")
    answers = os.path.join(scratch, "answers")
    with open(answers, "wb") as f:
        f.write(ANSWERS)
    reset(work, mission)
    status = timed(stopwatch, [tolk], work, answers)[3]
    if status != 0:
        sys.exit("the compile of %s ended with status %d" % (mission, status))
    in_bytes = size(mission, ["TOLK.LIB", "BENCH.MPR", "BENCH.DEF", "TUTORIAL.INI"])
    out_bytes = size(work, OUTPUTS)
    floor_argv = [floor] + INPUTS + ["--"] + [
        "%s=%d" % (name, os.path.getsize(os.path.join(work, name)))
        for name in OUTPUTS + [LAST]]

    compile_wall, compile_cpu, floor_wall, floor_cpu, ratios, peaks = [], [], [], [], [], []
    for _ in range(runs):
        reset(work, mission)
        wall, cpu, peak, status = timed(stopwatch, [tolk], work, answers)
        if status != 0:
            sys.exit("a compile ended with status %d" % status)
        compile_wall.append(wall)
        compile_cpu.append(cpu)
        peaks.append(peak)
        reset(floor_dir, mission)
        wall_f, cpu_f, _, status = timed(stopwatch, floor_argv, floor_dir)
        if status != 0:
            sys.exit("the floor ended with status %d" % status)
        floor_wall.append(wall_f)
        floor_cpu.append(cpu_f)
        ratios.append(wall / wall_f)

    reset(work, mission)
    calls = syscalls([tolk], work, ANSWERS)
    reset(floor_dir, mission)
    floor_calls = syscalls(floor_argv, floor_dir)
    reset(work, mission)
    counted = instructions(tolk, work)
    with open(os.path.join(mission, "BENCH.DEF"), "rb") as f:
        lines = f.read().count(b"\n")
    source_bytes = os.path.getsize(os.path.join(mission, "BENCH.DEF"))
    return {
        "lines": lines, "in": in_bytes, "out": out_bytes,
        "wall": statistics.median(compile_wall), "cpu": statistics.median(compile_cpu),
        "floor": statistics.median(floor_wall), "floor_cpu": statistics.median(floor_cpu),
        "ratio": statistics.median(ratios), "peak": max(peaks),
        "bound": (source_bytes + out_bytes + ALLOWANCE) / 1024,
        "calls": calls, "floor_calls": floor_calls, "instructions": counted,
    }


def shown(value, form):
    return "-" if value is None else form % value


def main(argv):
    if len(argv) < 6:
        sys.stderr.write(__doc__)
        return 2
    other = None
    if "--compare" in argv:
        at = argv.index("--compare")
        other = os.path.abspath(argv[at + 1])
        argv = argv[:at] + argv[at + 2:]
    stopwatch, floor, tolk = (os.path.abspath(a) for a in argv[1:4])
    runs, missions = int(argv[4]), argv[5:]
    print("runs per size: %d pairs (medians; ratio = compile / floor, pair by pair)" % runs)
    header = ("scale", "lines", "in KiB", "outKiB", "wall ms", "floor ms", "ratio",
              "cpu ms", "flcpu ms", "M instr", "instr/l", "calls", "flcalls",
              "peak MiB", "bound")
    form = "%-5s %7s %6s %6s %7s %8s %5s %6s %8s %7s %7s %5s %7s %8s %5s"
    print(form % header)
    with tempfile.TemporaryDirectory(prefix="tolk-bench-") as scratch:
        if other:
            answers = os.path.join(scratch, "answers")
            with open(answers, "wb") as f:
                f.write(ANSWERS)
            if not all([same_outputs(stopwatch, tolk, other, m, scratch, answers)
                        for m in missions]):
                return 1
            print("transcripts and outputs equal byte for byte to those of %s" % other)
        per_line = {}  # instructions per source line, by scale
        for mission in missions:
            r = measure(stopwatch, floor, tolk, runs, mission, scratch)
            scale = re.sub(r"\D", "", os.path.basename(os.path.normpath(mission))) or "?"
            counted = r["instructions"]
            if counted:
                per_line[scale] = counted / r["lines"]
            print(form % (
                scale, r["lines"], r["in"] // 1024, r["out"] // 1024,
                "%.1f" % (r["wall"] * 1000), "%.1f" % (r["floor"] * 1000),
                "%.2f" % r["ratio"], "%.1f" % (r["cpu"] * 1000),
                "%.1f" % (r["floor_cpu"] * 1000),
                shown(counted and counted / 1e6, "%.1f"),
                shown(counted and counted / r["lines"], "%.0f"),
                shown(r["calls"], "%d"), shown(r["floor_calls"], "%d"),
                "%.1f" % (r["peak"] / 1024), "%.1f" % (r["bound"] / 1024)))
            sys.stdout.flush()
    # How linear the growth is: the largest scale's instructions per line
    # against those of scale 2 (scale 1 compiles with the game's checks).
    largest = max(per_line, key=int, default=None) if all(k.isdigit() for k in per_line) else None
    if "2" in per_line and largest and largest != "2":
        print("instructions per line, scale %s against scale 2: %+.1f %%" %
              (largest, (per_line[largest] / per_line["2"] - 1) * 100))
    if not shutil.which("strace"):
        print("strace is not installed: no count of system calls")
    if not shutil.which("valgrind"):
        print("valgrind is not installed: no count of instructions")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
