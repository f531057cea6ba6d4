#!/usr/bin/env bash
# Checks an installed prefix: its files, and each DLL's header, export table and import table.
#
#   tests/win32/tabellen.sh PREFIX
set -euo pipefail
cd "${1:?usage: tabellen.sh PREFIX}"

expect() {
  if [[ $2 != "$3" ]]; then
    printf '%s\n  is:        %s\n  should be: %s\n' "$1" "$2" "$3" >&2
    exit 1
  fi
}
sorted() { LC_ALL=C sort | xargs; }
dump() { i686-w64-mingw32-objdump -p "bin/$1"; }
imports() { dump "$1" | awk '/DLL Name:/ {print $3}' | sorted; }

expect "the installed files" "$(find . -type f | sorted)" \
  "./bin/ELSTER.dll ./bin/korvex.dll ./include/elster.h"

for dll in ELSTER.dll korvex.dll; do
  text=$(dump $dll)
  for mark in 'file format pei-i386' '(PE32)' 'symbols stripped' DYNAMIC_BASE NX_COMPAT; do
    expect "$dll: count of \"$mark\"" "$(grep -cF "$mark" <<<"$text")" 1
  done
  expect "$dll: ordinals" "$(sed -n 's/.*+base\[ *\([0-9]*\)\].*/\1/p' <<<"$text" | xargs)" \
    "1 2 3 4 5 6 7 8 9"
  expect "$dll: names, by ordinal" \
    "$(sed -n '/^\[Ordinal\/Name/,/^$/s/^\t\[ *\([0-9]*\)\] /\1 /p' <<<"$text" |
      awk '{print $1 + 1 "=" $2}' | sorted)" \
    "$(xargs <<<'1=UebermittlungPerElsterStarten 2=ProxyKonfigurieren
      3=UebermittlungPerElsterMitPfadangabe 4=ProxyKonfigurierenMitAuthSchema
      5=XMLErzeugenUndVersenden 6=ElsterXMLVersenden 7=ERiCEinstellungenSetzen
      8=ElsterSteuernummerErmitteln 9=EBilanzVersenden')"
done

expect "ELSTER.dll: imports" "$(imports ELSTER.dll)" "KERNEL32.dll msvcrt.dll"
expect "korvex.dll: imports" "$(imports korvex.dll)" \
  "KERNEL32.dll SHELL32.dll ericapi.dll msvcrt.dll"
expect "korvex.dll: ERiC's functions, imported by undecorated name" \
  "$(dump korvex.dll | grep -cE ' Eric[A-Za-z]+$')" 15
expect "ELSTER.dll: larger than 200 KB" "$(find bin/ELSTER.dll -size +199999c)" ""
echo "The installed files and both DLLs' tables are as they should be."
