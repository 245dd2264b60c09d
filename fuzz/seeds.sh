#!/usr/bin/env bash
# Writes the seed inputs of every fuzz target into the folder $1/<target>/
# and the dictionary $1/tolk.dict, from the test fixtures, the example and
# the shipped library.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
mkdir -p "$out"/{compile,import,import_compile,map,splitter,numbers,cut,object_line,format,lsp}
cut_line='--8<--'

# compile: library, source, map, TUTORIAL.INI, LAST.DAT and the answers.
compile_seed() {  # name library source map [tutorial]
  local name="$1" lib="$2" def="$3" mpr="$4" tut="${5:-}"
  {
    [ -n "$lib" ] && cat "$lib"
    echo "$cut_line"; cat "$def"
    echo "$cut_line"; cat "$mpr"
    echo "$cut_line"; if [ -n "$tut" ]; then cat "$tut"; else printf '[Tutorial]\n1=One\n'; fi
    echo "$cut_line"; echo "m,SCEN,,,"
    echo "$cut_line"; printf '\n\n'
  } > "$out/compile/$name"
}
for case in "$top"/tests/e2e/*/; do
  name=$(basename "$case")
  def=$(ls "$case"*.DEF 2>/dev/null | head -1) || true
  mpr=$(ls "$case"*.MPR 2>/dev/null | head -1) || true
  [ -n "$def" ] && [ -n "$mpr" ] || continue
  lib="$top/tests/e2e/TOLK.LIB"
  [ -f "$case/TOLK.LIB" ] && lib="$case/TOLK.LIB"
  compile_seed "e2e-$name" "$lib" "$def" "$mpr"
  compile_seed "shipped-$name" "" "$def" "$mpr"
done
compile_seed example "" "$top/examples/DEMO.DEF" "$top/examples/DEMO.MPR" \
  "$top/examples/TUTORIAL.INI"

# import and import_compile: the mission files that the end-to-end cases and
# the example compile to; map: the same with the map and the listing.
for mission in "$top"/tests/e2e/*/expect/*.INI "$top"/examples/expected/DEMO.INI; do
  tag="$(basename "$(dirname "$(dirname "$mission")")")-$(basename "$mission" .INI)"
  cp "$mission" "$out/import/$tag"
  cp "$mission" "$out/import_compile/$tag"
  case_folder="$(dirname "$(dirname "$mission")")"
  map=$(ls "$case_folder"/*.MPR 2>/dev/null | head -1) || true
  listing="$(dirname "$mission")/$(basename "$mission" .INI).XRF"
  {
    cat "$mission"
    echo "$cut_line"; [ -n "$map" ] && cat "$map"
    if [ -f "$listing" ]; then echo "$cut_line"; cat "$listing"; fi
  } > "$out/map/$tag"
  cp "$mission" "$out/map/$tag-alone"
done

# splitter and object lines: key lines of the library, maps and sources.
for file in "$top"/lib/TOLK.LIB "$top"/tests/e2e/*/*.MPR "$top"/tests/e2e/*/*.DEF \
            "$top"/examples/DEMO.*; do
  k=0
  tag="$(basename "$(dirname "$file")")-$(basename "$file")"
  while IFS= read -r line; do
    k=$((k + 1))
    printf '%s' "$line" > "$out/splitter/$tag.$k"
  done < <(grep -a '=' "$file" | head -60 || true)
done
for file in "$top"/tests/e2e/*/*.DEF "$top"/examples/DEMO.DEF; do
  k=0
  while IFS= read -r line; do
    k=$((k + 1))
    case "${line:0:5}" in
      *=*) printf '%s' "$line" > "$out/object_line/$(basename "$(dirname "$file")").$k" ;;
      *) if [ -n "${line// }" ] && [ "${line:0:1}" != ";" ]; then
           printf '%s' "$line" > "$out/cut/$(basename "$(dirname "$file")").$k"
         fi ;;
    esac
  done < "$file"
done
# Object lines in the game's own form, of each category.
printf '%s' '0=Greece,2TNK,256,1234,64,Guard,None' > "$out/object_line/unit"
printf '%s' '0=Greece,E1,256,1234,1,Guard,64,None' > "$out/object_line/infantry"
printf '%s' '0=Greece,POWR,256,1234,0,None,1,0' > "$out/object_line/structure"

# format: the sources of the cases and the example, tabs and messes included.
for file in "$top"/tests/e2e/*/*.DEF "$top"/examples/*.DEF "$top"/tests/editors/sample.DEF; do
  cp "$file" "$out/format/$(basename "$(dirname "$file")")-$(basename "$file")"
done

# numbers: texts of numbers in every form the compiler reads and writes.
k=0
for text in 0 12 -2 -256 -257 -65537 .5 -.5 12.5 1E+07 1.5E-05 1e30 -1e-40 \
            '  3x' '+7' '1.23456789012345678' 99999999999 e5 '.' '-'; do
  k=$((k + 1))
  printf '%s' "$text" > "$out/numbers/$k"
done

# lsp: sessions of a language client, from initialize to exit, on the
# example and the example of mistakes (the document /m/SCEN.DEF).
python3 - "$top" "$out/lsp" <<'PY'
import json, sys
top, out = sys.argv[1], sys.argv[2]
def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body
uri = "file:///m/SCEN.DEF"
for name in ("DEMO", "MISTAKES"):
    text = open("%s/examples/%s.DEF" % (top, name), encoding="latin-1").read()
    doc = {"uri": uri}
    at = {"line": 60, "character": 20}
    session = [
        {"jsonrpc": "2.0", "id": 1, "method": "initialize", "params": {"capabilities": {}}},
        {"jsonrpc": "2.0", "method": "initialized", "params": {}},
        {"jsonrpc": "2.0", "method": "textDocument/didOpen",
         "params": {"textDocument": dict(doc, languageId="tolk", version=1, text=text)}},
        {"jsonrpc": "2.0", "id": 2, "method": "textDocument/hover",
         "params": {"textDocument": doc, "position": at}},
        {"jsonrpc": "2.0", "id": 3, "method": "textDocument/completion",
         "params": {"textDocument": doc, "position": at}},
        {"jsonrpc": "2.0", "id": 4, "method": "textDocument/references",
         "params": {"textDocument": doc, "position": at, "context": {"includeDeclaration": True}}},
        {"jsonrpc": "2.0", "method": "textDocument/didChange",
         "params": {"textDocument": dict(doc, version=2),
                    "contentChanges": [{"text": text.replace("  ", "\t", 40)}]}},
        {"jsonrpc": "2.0", "id": 5, "method": "textDocument/documentSymbol",
         "params": {"textDocument": doc}},
        {"jsonrpc": "2.0", "id": 6, "method": "textDocument/formatting",
         "params": {"textDocument": doc, "options": {}}},
        {"jsonrpc": "2.0", "id": 7, "method": "shutdown"},
        {"jsonrpc": "2.0", "method": "exit"},
    ]
    with open("%s/%s" % (out, name), "wb") as seed:
        seed.write(b"".join(frame(m) for m in session))
PY

# The dictionary: every field of the library's data lines (keywords,
# section headers, names), the language's marks and the part separator.
{
  grep -a -v '^;' "$top/lib/TOLK.LIB" | grep -a '=' | sed 's/;.*//' |
    cut -d= -f2- | tr ',' '\n' | sed 's/ *$//' | grep -a -v '^$' | sort -u |
    sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/'
  for mark in '[TOLK]' '[Map]' '[MapPack]' '[TERRAIN]' '[OverlayPack]' \
              '[Trigs]' '[Waypoints]' 'X=' 'Y=' 'Width=' 'Height=' '@' '^' \
              '//' '\\\\' '`' '***' ';' '=' ',' "$cut_line" \
              'Content-Length: ' 'textDocument/' '"jsonrpc"' '"method"' '"params"'; do
    printf '"%s"\n' "$(printf '%s' "$mark" | sed 's/\\/\\\\/g; s/"/\\"/g')"
  done
  printf '"\\x0a%s\\x0a"\n' "$cut_line"
} > "$out/tolk.dict"
