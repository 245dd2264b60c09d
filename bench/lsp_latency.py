#!/usr/bin/env python3
"""The language server's latency: how long after a change of the
benchmark's largest mission its diagnostics arrive.

    lsp_latency.py TOLK FOLDER [RUNS]

FOLDER holds BENCH.DEF, its map and TOLK.LIB (bench/generate.py at scale 1:
the largest mission that the shipped library admits). The server is started
as an editor starts it (`tolk lsp`), the source opened, then changed RUNS
times (default 50; a remark typed onto one statement line and taken away
again, in turn); each time the clock runs from the change's last byte sent
to the publishDiagnostics of its version read. Prints the least, the median,
the 90th percentile and the most, and whether the median is within 50 ms.
Not a test: the figures depend on the machine.
"""

import os
import pathlib
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "lsp"))
from lsp_client import Client  # noqa: E402

BUDGET_MS = 50.0


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    program, folder = os.path.abspath(argv[1]), pathlib.Path(argv[2]).resolve()
    runs = int(argv[3]) if len(argv) > 3 else 50
    source = folder / "BENCH.DEF"
    text = source.read_text(encoding="latin-1")
    lines = text.split("\n")
    # The last statement line of [TOLK] gets the remark.
    edited = len(lines) - 1
    while edited > 0 and (not lines[edited].strip() or lines[edited].startswith(";")):
        edited -= 1
    uri = source.as_uri()
    client = Client(program, cwd=str(folder))
    try:
        client.initialize(folder.as_uri())
        start = time.perf_counter()
        client.notify("textDocument/didOpen", {"textDocument": {
            "uri": uri, "languageId": "tolk", "version": 1, "text": text}})
        opened = client.diagnostics(uri, 1, timeout=60)
        first_ms = (time.perf_counter() - start) * 1000
        times = []
        for run in range(runs):
            version = run + 2
            changed = list(lines)
            if run % 2 == 0:
                changed[edited] += " ; typed"
            client.notify("textDocument/didChange", {
                "textDocument": {"uri": uri, "version": version},
                "contentChanges": [{"text": "\n".join(changed)}]})
            start = time.perf_counter()
            client.diagnostics(uri, version, timeout=60)
            times.append((time.perf_counter() - start) * 1000)
        client.shutdown()
    finally:
        client.kill()
    times.sort()
    median = statistics.median(times)
    p90 = times[min(len(times) - 1, int(len(times) * 0.9))]
    print("mission: %s (%d lines, %d bytes)" % (source, len(lines), len(text)))
    print("diagnostics on opening: %d, in %.1f ms (the library read first)"
          % (len(opened["diagnostics"]), first_ms))
    print("after a change, %d runs: least %.1f ms, median %.1f ms, 90th percentile %.1f ms, "
          "most %.1f ms" % (runs, times[0], median, p90, times[-1]))
    print("median within %.0f ms: %s" % (BUDGET_MS, "yes" if median <= BUDGET_MS else "NO"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
