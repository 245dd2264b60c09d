#!/usr/bin/env python3
"""The boundaries of the compile's state, beside the include order of
tools/check_includes.sh (docs/layout.md tells why):

- no struct or class of src/ holds more than 40 data members;
- the library is changed by its loader alone: a Library that is not const
  (`Library&`, `Library*`, `make_shared<Library>`) appears only in the
  loader (src/library/library_file.*), and no const_cast stands outside
  src/platform/ (where the operating system's interfaces take what they do
  not change as not const);
- the compile context holds no statement group's state: core/ names none
  of TriggerGroup, TeamGroup, ObjectGroup;
- no statement compiler reads another group's state: in src/statements/,
  each group's state is named only by its own statements' files (and by
  statement_groups.h, which holds the three);
- the statement compilers take the library: every compile_* entry point of
  src/statements/*.h but those that read no table (the cell statement, the
  step kinds) takes `const Library& lib` first.

Prints every breach and exits 1 when there is one.
"""

import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MOST_MEMBERS = 40

# Each group's state and the files of src/statements/ that may name it.
GROUPS = {
    "TriggerGroup": ("trigger_line", "trigger_header", "event_clause", "action_clause"),
    "TeamGroup": ("team_type", "team_step"),
    "ObjectGroup": ("placed_object", "base_list"),
}
# Entry points that read no library table themselves.
NO_LIBRARY = {"compile_cell_statement", "compile_step_kind"}


def sources():
    for top, _, files in os.walk(os.path.join(TOP, "src")):
        for name in sorted(files):
            if name.endswith((".h", ".cc")):
                path = os.path.join(top, name)
                yield os.path.relpath(path, TOP), open(path, encoding="utf-8").read()


def without_comments(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r'"(\\.|[^"\\])*"', '""', text)


def strip_nested(text, opening, closing):
    """`text` without what stands between matched `opening` and `closing`."""
    out, depth = [], 0
    for c in text:
        if c == opening:
            depth += 1
        elif c == closing and depth:
            depth -= 1
        elif depth == 0:
            out.append(c)
    return "".join(out)


def member_count(body):
    """The data members declared at the top level of a class body."""
    top, depth = [], 0
    for c in body:
        if c == "{":
            depth += 1
            if depth == 1:
                top.append("{}")
            continue
        if c == "}":
            depth -= 1
            continue
        if depth == 0:
            top.append(c)
    count = 0
    for statement in "".join(top).split(";"):
        s = re.sub(r"\b(public|private|protected)\s*:", "", statement).strip()
        if not s or s.startswith(("using ", "friend ", "typedef ", "static ", "enum ",
                                  "struct ", "class ", "template")):
            continue
        s = strip_nested(s, "<", ">")
        head = s.split("=")[0]
        if "(" in head.replace("{}", ""):
            continue  # a function
        s = strip_nested(strip_nested(s, "(", ")"), "{", "}")
        count += s.count(",") + 1
    return count


def classes(text):
    """(name, body) of every struct and class defined in `text`."""
    for m in re.finditer(r"\b(struct|class)\s+(\w+)[^;{()]*\{", text):
        start = m.end()
        depth, i = 1, start
        while depth and i < len(text):
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        yield m.group(2), text[start:i - 1]


def main():
    problems = []
    for path, text in sources():
        code = without_comments(text)
        for name, body in classes(code):
            n = member_count(body)
            if n > MOST_MEMBERS:
                problems.append("%s: %s holds %d data members (at most %d)" %
                                (path, name, n, MOST_MEMBERS))
        if "const_cast" in code and not path.startswith("src/platform/"):
            problems.append("%s: a const_cast" % path)
        if path not in ("src/library/library_file.cc", "src/library/library_file.h"):
            if re.search(r"(?<!const )\bLibrary\s*[&*]|make_shared<Library>", code):
                problems.append("%s: a Library that is not const (the loader's alone)" % path)
        if path.startswith("src/core/"):
            for group in GROUPS:
                if re.search(r"\b%s\b" % group, code):
                    problems.append("%s: the context names %s" % (path, group))
        if path.startswith("src/statements/"):
            stem = os.path.splitext(os.path.basename(path))[0]
            for group, owners in GROUPS.items():
                if stem not in owners + ("statement_groups",) and re.search(r"\b%s\b" % group, code):
                    problems.append("%s: names %s, the state of another group" % (path, group))
            if path.endswith(".h"):
                for m in re.finditer(r"\bvoid (compile_\w+)\(([^)]*)\)", code):
                    if m.group(1) not in NO_LIBRARY and not m.group(2).startswith("const Library& lib"):
                        problems.append("%s: %s does not take const Library& lib first" %
                                        (path, m.group(1)))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
