#!/usr/bin/env bash
# The TextMate grammar of the extension folder EXTENSION (the build's
# editors/vscode) tokenised by vscode-textmate and vscode-oniguruma: runs
# tests/editors/textmate/grammar.test.js with node's test runner. Skipped
# (77) without node or without the packages (.ci/run installs them with
# "npm ci" in tests/editors/textmate).
set -euo pipefail
extension=${1:?usage: textmate_test.sh EXTENSION}
here=$(cd "$(dirname "$0")/textmate" && pwd)
command -v node >/dev/null 2>&1 || { echo "textmate_test.sh: no node: skipped"; exit 77; }
if [ ! -d "$here/node_modules/vscode-textmate" ] || [ ! -d "$here/node_modules/vscode-oniguruma" ]; then
  echo "textmate_test.sh: no packages (npm ci in tests/editors/textmate): skipped"
  exit 77
fi
cd "$here"
TOLK_GRAMMAR_DIR=$extension exec node --test
