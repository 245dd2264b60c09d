#!/usr/bin/env bash
# neovim's built-in language client (Debian's package) run headless against
# `tolk lsp` on a copy of the example with two mistakes: the diagnostics it
# receives, and those after one of them is mended in the buffer. Skipped
# (77) without neovim 0.7 or later.
# Usage: nvim_lsp_test.sh TOLK SOURCE_TREE
set -euo pipefail
program=$1 tree=$2
command -v nvim >/dev/null 2>&1 || { echo "no neovim: skipped"; exit 77; }
nvim --headless -u NONE -i NONE -c 'if !has("nvim-0.7") | cquit 3 | endif' -c 'qa!' ||
  { echo "neovim older than 0.7: skipped"; exit 77; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$tree/lib/TOLK.LIB" "$tree/examples/DEMO.MPR" "$tree/examples/TUTORIAL.INI" "$folder/"
# Line 66 bases TENT on a misspelt cell; line 106 gives the trigger RAID the
# name of the trigger of line 153, RADARDOWN, which is then the second.
sed -e '66s/GBASE/GBSE /' -e '106s/USSR    TRIG   RAID/USSR    TRIG   RADARDOWN/' \
  "$tree/examples/DEMO.DEF" > "$folder/DEMO.DEF"
cp "$folder/DEMO.DEF" "$folder/before"
sed -n '66p;106p' "$folder/DEMO.DEF"

TOLK_PROGRAM=$program TOLK_SOURCE=$folder/DEMO.DEF TOLK_OUT=$folder/seen \
TOLK_MEND_LINE=65 TOLK_MEND_FROM="GBSE " TOLK_MEND_TO=GBASE \
  timeout 60 nvim --headless -u NONE -i NONE -n -c "luafile $tree/tests/editors/nvim_lsp.lua"

# Each diagnostic by hand: message 21 at column 5 of line 66 (positions 37
# to 46: characters 36 to 46), message 18 at column 3 of line 153
# (positions 16 to 26: characters 15 to 26), both errors (severity 1); after
# the mend only the second.
cat > "$folder/expected" <<'END'
opened
65:36:46:1:21:Unknown cell 'GBSE'
152:15:26:1:18:Trigger name used twice 'RADARDOWN'
mended
152:15:26:1:18:Trigger name used twice 'RADARDOWN'
END
diff -u "$folder/expected" "$folder/seen"
# The buffer was changed, the file never: the server wrote nothing.
cmp "$folder/before" "$folder/DEMO.DEF"
echo "neovim received the expected diagnostics"
