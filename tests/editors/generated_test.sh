#!/usr/bin/env bash
# The editor files of the source tree (SOURCE: editors/) are those that
# editors/make_editor_files.py made from the shipped library in the build
# (BUILT). A change of the library or the script shows here until
#     python3 editors/make_editor_files.py lib/TOLK.LIB editors
# has made the source tree's copies again.
set -euo pipefail
source=${1:?usage: generated_test.sh SOURCE BUILT}
built=${2:?usage: generated_test.sh SOURCE BUILT}
status=0
for file in vim/ftdetect/tolk.vim vim/ftplugin/tolk.vim vim/syntax/tolk.vim \
            vscode/package.json vscode/language-configuration.json \
            vscode/syntaxes/tolk.tmLanguage.json; do
  if ! diff -u "$source/$file" "$built/$file"; then
    echo "editors/$file differs from the one made from the library:"
    echo "    python3 editors/make_editor_files.py lib/TOLK.LIB editors"
    status=1
  fi
done
exit $status
