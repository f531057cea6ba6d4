#!/usr/bin/env bash
# Run by scripts/win32-run: each test of the DLLs in a process of its own, then the example.
set -uo pipefail

# The umlauts show up a path that reaches the DLLs in another encoding than the ANSI code page.
cd "Müller & Söhne" || exit

# A working directory on a full disk. Wine cannot make the link itself.
mkdir voll && ln -s /dev/full voll/Daten.xml
trap 'rm -r voll' EXIT

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@" >output.txt 2>&1; then
    echo "ok      $name"
    passed=$((passed + 1))
  else
    echo "FAILED  $name"
    tr -d '\r' <output.txt
    failed=$((failed + 1))
  fi
}

# A crash need not show in Wine's exit status, so the test has to say that it passed.
dll_test() {
  wine dll_tests.exe --gtest_filter="$1" | tee gtest.txt && grep -aq 'PASSED  . 1 test' gtest.txt
}

example() {
  (cd beispiel && wine beispiel.exe) | tee beispiel.txt &&
    ls beispiel/{ustva,zm,ebilanz}/{Daten.xml,ElsterPrint_1.pdf} &&
    grep -aq 'its copy is in Daten.xml' beispiel.txt
}

tests=$(wine dll_tests.exe --gtest_list_tests | tr -d '\r' |
  while read -r name _; do
    case $name in
      Running) ;;
      *.) suite=$name ;;
      *) echo "$suite$name" ;;
    esac
  done)
check "dll_tests.exe lists its tests" test -n "$tests"
for name in $tests; do check "$name" dll_test "$name"; done
check "the example" example

echo "Windows: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
