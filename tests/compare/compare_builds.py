#!/usr/bin/env python3
"""Runs two builds of tolk over the same missions and compares every output.

    compare_builds.py BEFORE AFTER MISSIONS [--jobs N] [--ignore WHAT,...]

BEFORE and AFTER are two tolk programs. MISSIONS is a folder written by
tests/compare/compare_builds.sh (the examples, the end-to-end cases, the
benchmark missions, generated missions of both generators and the fuzz
inputs of the compile target); each case below it is a folder whose
"case" file says how to run it:

    batch ARGS...     tolk ARGS in the case's copy (no standard input)
    screen            tolk at the screen, the file "answers" on its input

Each case is copied to one fixed folder, run by BEFORE, set aside, copied
again and run by AFTER, so that both runs see the same paths. Compared byte
for byte: every file the run leaves (mission file, listing, TUTORIAL.INI,
rewritten source, imported files, LAST.DAT), standard output, standard
error and the exit status. Prints the number of cases compared and every
case that differs; exits with 1 when one does. --ignore leaves out of the
comparison standard output ("stdout"), standard error ("stderr") or the
files whose names match a pattern ("*.DEF"): a change meant to alter those
shows that everything else stayed as it was.
"""

import filecmp
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def run_case(program, case, work):
    if os.path.exists(work):
        shutil.rmtree(work)
    shutil.copytree(case, work)
    with open(os.path.join(case, "case")) as f:
        how = f.read().split()
    stdin = subprocess.DEVNULL
    if how[0] == "screen":
        stdin = open(os.path.join(case, "answers"), "rb")
        args = [program]
    else:
        args = [program] + how[1:]
    try:
        done = subprocess.run(args, cwd=work, stdin=stdin, capture_output=True,
                              timeout=120)
        result = (done.returncode, done.stdout, done.stderr)
    except subprocess.TimeoutExpired:
        result = ("timeout", b"", b"")
    if stdin is not subprocess.DEVNULL:
        stdin.close()
    return result


IGNORED = []


def folder_difference(a, b):
    """The first file that differs between the folders a and b, or None."""
    for top, dirs, files in os.walk(a):
        rel = os.path.relpath(top, a)
        other = os.path.join(b, rel)
        if not os.path.isdir(other):
            return rel + " (folder missing)"
        if sorted(dirs + files) != sorted(os.listdir(other)):
            return rel + ": files %s against %s" % (sorted(dirs + files),
                                                    sorted(os.listdir(other)))
        for name in files:
            if any(fnmatch.fnmatch(name, pattern) for pattern in IGNORED):
                continue
            if not filecmp.cmp(os.path.join(top, name), os.path.join(other, name),
                               shallow=False):
                return os.path.join(rel, name)
    return None


def compare(before, after, case, scratch):
    work = os.path.join(scratch, "run")
    first = run_case(before, case, work)
    kept = os.path.join(scratch, "before")
    if os.path.exists(kept):
        shutil.rmtree(kept)
    os.rename(work, kept)
    second = run_case(after, case, work)
    if first[0] != second[0]:
        return "exit status %s against %s" % (first[0], second[0])
    if first[1] != second[1] and "stdout" not in IGNORED:
        return "standard output differs"
    if first[2] != second[2] and "stderr" not in IGNORED:
        return "standard error differs"
    return folder_difference(kept, work)


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    before, after, missions = (os.path.abspath(a) for a in argv[1:4])
    jobs = 6
    if "--jobs" in argv:
        jobs = int(argv[argv.index("--jobs") + 1])
    if "--ignore" in argv:
        IGNORED.extend(argv[argv.index("--ignore") + 1].split(","))
    cases = []
    for top, dirs, files in os.walk(missions):
        if "case" in files:
            cases.append(top)
            dirs[:] = []
    cases.sort()
    scratch_top = tempfile.mkdtemp(prefix="tolk-compare-")
    slots = [os.path.join(scratch_top, "slot%d" % k) for k in range(jobs)]
    for s in slots:
        os.makedirs(s)

    def one(item):
        k, case = item
        return case, compare(before, after, case, slots[k % jobs])

    # Each slot takes every jobs-th case, one after the other.
    def slot_cases(k):
        return [one((k, c)) for c in cases[k::jobs]]

    results = []
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for part in pool.map(slot_cases, range(jobs)):
            results.extend(part)
    shutil.rmtree(scratch_top)
    differ = [(c, d) for c, d in results if d]
    kinds = {}
    for c, _ in results:
        kind = os.path.relpath(c, missions).split(os.sep)[0]
        kinds[kind] = kinds.get(kind, 0) + 1
    for kind in sorted(kinds):
        print("%-10s %6d cases" % (kind, kinds[kind]))
    for c, d in sorted(differ):
        print("DIFFERS %s: %s" % (os.path.relpath(c, missions), d))
    print("%d cases compared, %d identical, %d differ" %
          (len(results), len(results) - len(differ), len(differ)))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
