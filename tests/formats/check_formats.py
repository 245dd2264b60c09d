#!/usr/bin/env python3
"""The diagnostics of tolk as JSON lines and as SARIF, checked.

    check_formats.py TOLK SOURCE_TREE

Compiles a mission with mistakes (a copy of examples/MISTAKES with a
misspelt type and keyword) with --diagnostics-format=json and =sarif and
checks that every JSON line holds to docs/diagnostics.schema.json (with
jsonschema) and that the SARIF log has every property that SARIF 2.1.0
requires of a log, a run, its tool, each rule and each result, with
physical locations. When Microsoft's SARIF validator is installed in
tests/formats/node_modules (npm ci there), the log must also pass it
without an error.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import jsonschema

tolk, tree = sys.argv[1], sys.argv[2]


def compile_with(folder, fmt):
    run = subprocess.run([tolk, "--check", "--lib", os.path.join(tree, "lib", "TOLK.LIB"),
                          "--diagnostics-format=" + fmt, "m/MISTAKES"],
                         cwd=folder, capture_output=True, text=True)
    assert run.returncode == 1, (run.returncode, run.stderr)
    return run.stderr


def check_json(text, schema):
    lines = text.splitlines()
    assert lines, "no JSON lines"
    numbers = set()
    for line in lines:
        value = json.loads(line)
        jsonschema.validate(value, schema)
        numbers.add(value["message_number"])
        assert value["column"] <= value["end_column"], value
    # The misspelt type is quoted, with its note and its certain mend.
    typed = [json.loads(l) for l in lines if json.loads(l)["message_number"] == 16]
    assert typed and typed[0]["text"] == "HEAVYTNAK", typed
    assert typed[0]["notes"] == ["did you mean 'HEAVYTANK'?"], typed
    assert typed[0]["fixit"]["replacement"] == "HEAVYTANK", typed
    return numbers


def check_sarif(text, numbers):
    log = json.loads(text)
    assert log["version"] == "2.1.0"
    assert isinstance(log["runs"], list) and len(log["runs"]) == 1
    run = log["runs"][0]
    driver = run["tool"]["driver"]
    assert driver["name"] == "tolk"
    rule_ids = [rule["id"] for rule in driver["rules"]]
    assert len(rule_ids) == len(set(rule_ids))
    assert set(rule_ids) == {str(n) for n in numbers}, (rule_ids, numbers)
    assert run["results"], "no results"
    for result in run["results"]:
        assert result["message"]["text"]
        assert result["ruleId"] in rule_ids
        assert result["level"] in ("error", "warning")
        for location in result["locations"]:
            physical = location["physicalLocation"]
            assert physical["artifactLocation"]["uri"] == "m/MISTAKES.DEF"
            region = physical["region"]
            assert region["startLine"] >= 1 and region["startColumn"] >= 1
            assert region["endColumn"] > region["startColumn"]


def validate_with_multitool(path):
    here = os.path.dirname(os.path.abspath(__file__))
    tool = os.path.join(here, "node_modules", "@microsoft", "sarif-multitool-linux",
                        "Sarif.Multitool")
    if not os.path.exists(tool):
        print("the SARIF validator is not installed: its check is left out")
        return
    os.chmod(tool, 0o755)
    out = path + ".validation"
    run = subprocess.run([tool, "validate", path, "-o", out],
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr
    errors = [r for r in json.load(open(out))["runs"][0].get("results", [])
              if r.get("level") == "error"]
    assert not errors, errors


def main():
    schema = json.load(open(os.path.join(tree, "docs", "diagnostics.schema.json")))
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "m"))
        for name in ("MISTAKES.MPR", "TUTORIAL.INI"):
            shutil.copy(os.path.join(tree, "examples", name), os.path.join(folder, "m", name))
        source = open(os.path.join(tree, "examples", "MISTAKES.DEF")).read()
        source += "GREECE  ITEM   HEAVYTNAK            GBASE\n"
        open(os.path.join(folder, "m", "MISTAKES.DEF"), "w").write(source)
        numbers = check_json(compile_with(folder, "json"), schema)
        sarif = compile_with(folder, "sarif")
        check_sarif(sarif, numbers)
        path = os.path.join(folder, "log.sarif")
        open(path, "w").write(sarif)
        validate_with_multitool(path)
    print("1 passed, 0 failed")


main()
