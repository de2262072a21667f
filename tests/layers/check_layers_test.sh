#!/usr/bin/env bash
# The layering check on a small planted tree: base <- middle <- top.
# Downward includes pass; an upward include and a skipped-over folder that is
# not a dependency are reported with file and line, and so is an include
# relative to the including file, even one that reaches a folder below.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

library() {  # library <name> [deps...]
  mkdir -p "$tree/$1"
  local name=$1
  shift
  if [ $# -gt 0 ]; then
    printf 'sagekeep_library(%s\n  DEPS %s SYSTEM_DEPS m)\n' "$name" "$*" >"$tree/$name/CMakeLists.txt"
  else
    printf 'sagekeep_library(%s SYSTEM_DEPS m)\n' "$name" >"$tree/$name/CMakeLists.txt"
  fi
}
library base
library middle base
library top middle
library side base
printf '#include "base/a.h"\n' >"$tree/middle/m.cpp"
printf '#include <vector>\n#include "base/a.h"\n#include "middle/m.h"\n#include "top/t.h"\n' >"$tree/top/t.cpp"
printf '#include "base/a.h"\n' >"$tree/side/s.h"

fail() { echo "FAIL: $*"; exit 1; }

"$check" "$tree" >"$tree/out" || fail "a sound tree was refused: $(cat "$tree/out")"

printf '// a comment\n  #include "middle/m.h"\n' >"$tree/base/a.h"
printf '#include "side/s.h"\n' >>"$tree/top/t.cpp"
if "$check" "$tree" >"$tree/out"; then fail "planted upward includes passed"; fi
grep -q '^base/a.h:2: base includes middle/' "$tree/out" || fail "upward include not named: $(cat "$tree/out")"
grep -q '^top/t.cpp:5: top includes side/' "$tree/out" || fail "include of a non-dependency not named: $(cat "$tree/out")"
[ "$(wc -l <"$tree/out")" -eq 2 ] || fail "expected exactly two findings: $(cat "$tree/out")"

# Relative includes, put back on a sound tree: each is refused once.
printf '// a comment\n' >"$tree/base/a.h"
printf '#include "base/a.h"\n' >"$tree/top/t.cpp"
printf '#include "base/a.h"\n#include "../base/a.h"\n#include "./m.h"\n#include "m.h"\n#include "base/../side/s.h"\n' \
  >"$tree/middle/m.cpp"
if "$check" "$tree" >"$tree/out"; then fail "planted relative includes passed"; fi
for finding in 'middle/m.cpp:2: middle includes "../base/a.h"' 'middle/m.cpp:3: middle includes "./m.h"' \
  'middle/m.cpp:4: middle includes "m.h"' 'middle/m.cpp:5: middle includes "base/../side/s.h"'; do
  grep -qF "$finding relative to itself" "$tree/out" || fail "not refused: $finding: $(cat "$tree/out")"
done
[ "$(wc -l <"$tree/out")" -eq 4 ] || fail "expected exactly four findings: $(cat "$tree/out")"

# The test doubles: a library that includes them, or declares them among its
# DEPS, is refused.
printf '#include "base/a.h"\n' >"$tree/middle/m.cpp"
library testing base
printf '#include "base/a.h"\n' >"$tree/testing/double.h"
"$check" "$tree" >"$tree/out" || fail "the testing library itself was refused: $(cat "$tree/out")"
printf '#include "testing/double.h"\n' >>"$tree/top/t.cpp"
library side base testing
if "$check" "$tree" >"$tree/out"; then fail "a product using the test doubles passed"; fi
grep -q '^top/t.cpp:2: top includes testing/' "$tree/out" || fail "include of testing/ not named: $(cat "$tree/out")"
grep -q '^side/CMakeLists.txt: side depends on testing/' "$tree/out" || fail "dependency on testing/ not named: $(cat "$tree/out")"
[ "$(wc -l <"$tree/out")" -eq 2 ] || fail "expected exactly two findings: $(cat "$tree/out")"

# The command line's libraries are screenless: depending on a screen library,
# even through another library, is refused.
printf '#include "base/a.h"\n' >"$tree/top/t.cpp"
library side base
library ui base
library shim ui
library cli shim
"$check" "$tree" >"$tree/out" && fail "a screenless library reaching ui/ passed"
grep -q '^cli/CMakeLists.txt: cli is screenless but depends on ui' "$tree/out" ||
  fail "the screen dependency not named: $(cat "$tree/out")"
[ "$(wc -l <"$tree/out")" -eq 1 ] || fail "expected exactly one finding: $(cat "$tree/out")"
echo "1 passed, 0 failed"
