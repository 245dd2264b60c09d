#!/usr/bin/env bash
# The vim files of the build (VIMDIR: ftdetect, ftplugin, syntax), run in
# a real vim without a terminal on tests/editors/sample.DEF: the file type,
# the columns' options and the syntax group at chosen places, each place a
# "line:column group" line (column in bytes; an empty group is plain text).
# Skipped (77) without vim.
set -euo pipefail
vimdir=${1:?usage: vim_test.sh VIMDIR}
here=$(cd "$(dirname "$0")" && pwd)
command -v vim >/dev/null 2>&1 || { echo "vim_test.sh: no vim: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs vim on FILE and writes what check.vim finds at POSITIONS to OUT.
run_vim() {
  vim -Nu NONE -i NONE -n -es --cmd "set rtp^=$vimdir" --cmd 'filetype plugin on' \
    --cmd 'syntax on' -c "let g:out = '$3'" -c "let g:positions = $2" \
    -S "$here/check.vim" "$1" </dev/null >/dev/null 2>&1 || true
}

positions='[[1,1],[2,1],[3,1],[3,13],[3,15],[5,1],[6,1],[7,1],[7,9],[7,16],[7,27],[7,37],'
positions+='[7,47],[7,56],[7,60],[8,9],[8,16],[9,16],[9,27],[10,16],[10,27],[11,1],[11,16],'
positions+='[11,62],[11,70],[11,79],[12,1],[13,1],[14,1],[15,1],[16,9],[16,16],[17,2],'
positions+='[17,8],[17,16],[18,3],[19,1],[20,1],[21,1]]'
cat > "$work/expected" <<'EXPECTED'
filetype=tolk
colorcolumn=9,16,27,37,47,52,57,62,67,70,79
vartabstop=8,7,11,10,10,5,5,5,5,3,1
1:1 tolkComment
2:1 tolkSection
3:1 tolkKey
3:13 tolkComment
3:15 tolkText
5:1 tolkSection
6:1 tolkComment
7:1 tolkHouse
7:9 tolkKeyword
7:16 tolkNumber
7:27 tolkOwnSection
7:37 tolkPosition
7:47 tolkNumber
7:56 tolkComment
7:60 tolkText
8:9 tolkKeyword
8:16 tolkOwnSection
9:16 tolkEvent
9:27 tolkHouse
10:16 tolkAction
10:27 tolkHouse
11:1 tolkRepeat
11:16 tolkType
11:62 tolkDirection
11:70 tolkOrder
11:79 tolkOverflow
12:1 tolkAnnotation
13:1 tolkBlockComment
14:1 tolkBlockComment
15:1 tolkBlockComment
16:9 tolkKeyword
16:16 tolkOwnSection
17:2 tolkKeyword
17:8 tolkEvent
17:16 tolkHouse
18:3 tolkType
19:1 tolkWarning
20:1 tolkSection
21:1 tolkKey
EXPECTED
status=0
run_vim "$here/sample.DEF" "$positions" "$work/found"
if diff -u "$work/expected" "$work/found"; then
  echo "vim: the sample's syntax groups as expected"
else
  echo "vim: the sample's syntax groups differ (- expected, + found)"; status=1
fi

# A .DEF without the compiler's section is not taken for a TOLK source.
cp "$here/plain.DEF" "$work/PLAIN.DEF"
run_vim "$work/PLAIN.DEF" '[]' "$work/plain"
if grep -q '^filetype=tolk$' "$work/plain"; then
  echo "vim: a .DEF without [TOLK] was taken for a TOLK source"; status=1
else
  echo "vim: a .DEF without [TOLK] keeps vim's own file type"
fi
if (( status == 0 )); then echo "2 passed, 0 failed"; else echo "0 passed, 2 failed"; fi
exit $status
