#!/usr/bin/env python3
"""Times the compile of generated missions against the floor of copying
their bytes.

    measure.py STOPWATCH TOLK RUNS FOLDER... [--compare OTHER]

Each FOLDER is one that generate.py wrote (TOLK.LIB, BENCH.DEF, BENCH.MPR,
TUTORIAL.INI, and the scale in its name: .../scale4). For each, RUNS pairs
are run one after the other: the compile (TOLK in a work folder holding
TOLK.LIB, the mission in its folder "m", answered "m" and "BENCH"), then the
floor: one `cat` that reads the library, the map, the source and the texts
file and writes as many bytes as the compile's outputs (mission file,
listing, texts file, source), topped up from a file of zero bytes when the
outputs are larger than the inputs. Each work file is put back before a run.

With --compare, each mission is also compiled once by the program OTHER
(an earlier build), and the transcripts and every output of the two runs
must be equal byte for byte.

Every run goes through STOPWATCH (tolk_bench_run, built from
run_measured.cc), which starts it and gives its wall time, CPU time and
peak memory.

Prints a table: the median wall and CPU time (user + system) of the compile
and of the floor, the median of the pairwise ratios of wall time, the peak
memory of the compile (and of the same run on an empty source), the system
calls of one compile (strace -c -f, when strace is present) and how the
compile's median time grew from the size before.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

INPUTS = ["TOLK.LIB", "m/BENCH.MPR", "m/BENCH.DEF", "m/TUTORIAL.INI"]
OUTPUTS = ["m/BENCH.INI", "m/BENCH.XRF", "m/TUTORIAL.INI", "m/BENCH.DEF"]
ANSWERS = b"m\nBENCH\n"


def timed(stopwatch, argv, cwd, stdin="-", stdout="-"):
    """Wall seconds, CPU seconds, peak memory (KiB) and exit status of one
    run of argv in cwd, stdin and stdout files ("-": /dev/null)."""
    line = subprocess.run([stopwatch, cwd, stdin, stdout] + argv, check=True,
                          stdout=subprocess.PIPE).stdout.split()
    return float(line[0]), float(line[1]), int(line[2]), int(line[3])


def reset(work, mission, empty_source=False):
    """The work folder as before a run: the library, the mission, no
    outputs, no LAST.DAT."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "m"))
    shutil.copy(os.path.join(mission, "TOLK.LIB"), work)
    for name in ("BENCH.DEF", "BENCH.MPR", "TUTORIAL.INI"):
        shutil.copy(os.path.join(mission, name), os.path.join(work, "m"))
    if empty_source:
        open(os.path.join(work, "m", "BENCH.DEF"), "w").close()


def size(folder, names):
    return sum(os.path.getsize(os.path.join(folder, n)) for n in names)


def syscalls(tolk, work):
    """The system calls of one compile, counted by strace; None without it."""
    if not shutil.which("strace"):
        return None
    report = os.path.join(work, "..", "strace.txt")
    subprocess.run(["strace", "-f", "-c", "-o", report, tolk], cwd=work,
                   input=ANSWERS, stdout=subprocess.DEVNULL, check=False)
    with open(report) as f:
        for line in f:
            fields = line.split()
            if fields and fields[-1] == "total":
                return int(fields[3])
    return None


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
        files.update({name: os.path.join(work, name) for name in OUTPUTS})
        contents = {}
        for name, path in files.items():
            with open(path, "rb") as f:
                contents[name] = f.read()
        results.append(contents)
    differ = [name for name in results[0] if results[0][name] != results[1][name]]
    for name in differ:
        print("%s: %s differs from the run of %s" % (mission, name, other))
    return not differ


def measure(stopwatch, tolk, runs, mission, scratch):
    work = os.path.join(scratch, "work")
    floor_dir = os.path.join(scratch, "floor")
    answers = os.path.join(scratch, "answers")
    with open(answers, "wb") as f:
        f.write(ANSWERS)
    reset(work, mission)
    status = timed(stopwatch, [tolk], work, answers)[3]
    if status != 0:
        sys.exit("the compile of %s ended with status %d" % (mission, status))
    out_bytes = size(work, OUTPUTS)
    in_bytes = size(work, INPUTS)
    # The floor reads copies of the inputs, so that the compile's outputs
    # never stand in for them.
    shutil.rmtree(floor_dir, ignore_errors=True)
    os.makedirs(floor_dir)
    reset(floor_dir + "/in", mission)
    sources = [os.path.join(floor_dir, "in", n) for n in INPUTS]
    if out_bytes > in_bytes:
        with open(os.path.join(floor_dir, "zeros"), "wb") as f:
            f.write(bytes(out_bytes - in_bytes))
        sources.append(os.path.join(floor_dir, "zeros"))
    floor_out = os.path.join(floor_dir, "out")

    compile_wall, compile_cpu, floor_wall, floor_cpu, ratios, peaks = [], [], [], [], [], []
    for _ in range(runs):
        reset(work, mission)
        wall, cpu, peak, status = timed(stopwatch, [tolk], work, answers)
        if status != 0:
            sys.exit("a compile ended with status %d" % status)
        compile_wall.append(wall)
        compile_cpu.append(cpu)
        peaks.append(peak)
        if os.path.exists(floor_out):
            os.remove(floor_out)
        wall_f, cpu_f, _, _ = timed(stopwatch, ["cat"] + sources, floor_dir,
                                    stdout=floor_out)
        floor_wall.append(wall_f)
        floor_cpu.append(cpu_f)
        ratios.append(wall / wall_f)

    reset(work, mission, empty_source=True)
    empty_peak = timed(stopwatch, [tolk], work, answers)[2]
    reset(work, mission)
    calls = syscalls(tolk, work)
    with open(os.path.join(mission, "BENCH.DEF"), "rb") as f:
        lines = f.read().count(b"\n")
    return {
        "lines": lines, "in": in_bytes, "out": out_bytes,
        "wall": statistics.median(compile_wall), "cpu": statistics.median(compile_cpu),
        "floor": statistics.median(floor_wall), "floor_cpu": statistics.median(floor_cpu),
        "ratio": statistics.median(ratios), "peak": max(peaks), "empty": empty_peak,
        "calls": calls,
    }


def main(argv):
    if len(argv) < 5:
        sys.stderr.write(__doc__)
        return 2
    other = None
    if "--compare" in argv:
        at = argv.index("--compare")
        other = os.path.abspath(argv[at + 1])
        argv = argv[:at] + argv[at + 2:]
    stopwatch, tolk = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    runs, missions = int(argv[3]), argv[4:]
    print("runs per size: %d (medians; ratio = compile / floor, pair by pair)" % runs)
    print("%-5s %7s %7s %7s %8s %8s %8s %8s %6s %8s %8s %7s %6s" % (
        "scale", "lines", "in KiB", "outKiB", "wall ms", "cpu ms", "floor ms",
        "flcpu ms", "ratio", "peak MiB", "+empty", "calls", "growth"))
    before = None
    with tempfile.TemporaryDirectory(prefix="tolk-bench-") as scratch:
        if other:
            answers = os.path.join(scratch, "answers")
            with open(answers, "wb") as f:
                f.write(ANSWERS)
            if not all([same_outputs(stopwatch, tolk, other, m, scratch, answers)
                        for m in missions]):
                return 1
            print("transcripts and outputs equal byte for byte to those of %s" % other)
        for mission in missions:
            r = measure(stopwatch, tolk, runs, mission, scratch)
            scale = re.sub(r"\D", "", os.path.basename(os.path.normpath(mission))) or "?"
            growth = "%.2f" % (r["wall"] / before) if before else "-"
            before = r["wall"]
            print("%-5s %7d %7d %7d %8.1f %8.1f %8.1f %8.1f %6.2f %8.1f %8.1f %7s %6s" % (
                scale, r["lines"], r["in"] // 1024, r["out"] // 1024,
                r["wall"] * 1000, r["cpu"] * 1000, r["floor"] * 1000,
                r["floor_cpu"] * 1000, r["ratio"], r["peak"] / 1024,
                (r["peak"] - r["empty"]) / 1024,
                "-" if r["calls"] is None else str(r["calls"]), growth))
            sys.stdout.flush()
    if not shutil.which("strace"):
        print("strace is not installed: no count of system calls")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
