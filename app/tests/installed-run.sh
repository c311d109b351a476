#!/bin/sh
# The installed game started from /: `cmake --install` into a fresh prefix, then a headless run that must take
# its data from PREFIX/share/bandsponge and write its preferences where it was told.
#   installed-run.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
cd /
status=0
"$prefix/bin/bandsponge" --headless --frames 60 --data-dir "$prefix/data" \
  --remote-config "$prefix/share/bandsponge/assets/RemoteConfig.json" 2>"$prefix/log" >/dev/null || status=$?
cat "$prefix/log"
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
grep -q "game data from $prefix/share/bandsponge\$" "$prefix/log" || { echo "data not from the prefix"; exit 1; }
if grep -q "\[Error\]" "$prefix/log"; then echo "errors logged"; exit 1; fi
[ -f "$prefix/data/prefs.sqlite" ] || { echo "no preferences written"; exit 1; }
