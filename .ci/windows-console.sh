#!/usr/bin/env bash
# The Windows program at a real console: Wine's console in a terminal that
# tmux runs. Two runs at the screen on the example: the first answers the
# two questions, the second takes the remembered answers, which the screen
# shows in reverse video (the console's virtual-terminal mode reads the
# escape codes). Checks the screen and the exit status of each.
#   .ci/windows-console.sh WINDOWS_TOLK_EXE
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "$1")"
work="$(mktemp -d)"
session="tolk-console-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/m"
cp "$top/lib/TOLK.LIB" "$work/"
cp "$top/examples/DEMO.DEF" "$top/examples/DEMO.MPR" "$top/examples/TUTORIAL.INI" "$work/m/"
failed=0

# Runs the program at the screen, types the lines given, and keeps the
# screen (with its escape codes) in $work/screen.
at_screen() {
  rm -f "$work/status"
  tmux new-session -d -s "$session" -x 100 -y 30 \
    "cd '$work' && WINEDEBUG=-all wine '$program'; echo \$? > '$work/status'; sleep 60"
  local answer
  for answer in "$@"; do
    for _ in $(seq 100); do  # until the question is on the screen
      tmux capture-pane -t "$session" -p | grep -q "Filename" && break
      sleep 0.2
    done
    sleep 0.5
    tmux send-keys -t "$session" "$answer" Enter
  done
  for _ in $(seq 150); do
    [ -s "$work/status" ] && break
    sleep 0.2
  done
  sleep 0.3
  tmux capture-pane -t "$session" -p -e >"$work/screen"
  tmux kill-session -t "$session"
}

expect() {
  local what=$1 pattern=$2
  if grep -qF -- "$pattern" "$work/screen"; then
    echo "console: $what"
  else
    echo "console: NOT $what"
    cat -v "$work/screen" | sed -n 1,20p
    failed=1
  fi
}

at_screen m DEMO
expect "the banner stands on the first row" "$(printf 'TOLK Mission Compiler')"
expect "the run ends with no errors" "No errors.  Mission file m/DEMO.INI created."
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || { echo "console: exit status $(cat "$work/status" 2>/dev/null) (0 expected)"; failed=1; }
head -1 "$work/screen" | grep -q '^TOLK Mission Compiler' || { echo "console: the screen was not cleared first"; failed=1; }

at_screen "" ""
# (Wine's console draws the folder's label in reverse video too; the
# program switches it on only after the label, as on Linux.)
row=$(grep -a "Path/Folder" "$work/screen" || true)
if [[ $row == *$'\033[7m'*"Path/Folder            m"$'\033[0m'* || $row == *"Path/Folder            "$'\033[7mm\033[0m'* ]]; then
  echo "console: the remembered folder is shown in reverse video"
else
  echo "console: NOT the remembered folder in reverse video: $(cat -v <<<"$row")"
  failed=1
fi
expect "the remembered name is shown in reverse video" "$(printf '\033[7mDEMO\033[0m')"
expect "the second run ends with no errors" "No errors.  Mission file m/DEMO.INI created."
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || { echo "console: exit status $(cat "$work/status" 2>/dev/null) (0 expected)"; failed=1; }
exit "$failed"
