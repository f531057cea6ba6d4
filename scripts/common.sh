# shellcheck shell=bash
# Sourced by the scripts beside it. They work from the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '\n== %s\n' "$*"; }

# Shows a command's output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { printf '%s\n' "$output" >&2 && return 1; }
}

# build PRESET [BUILD-PRESET]
build() {
  quietly cmake --preset "$1"
  quietly cmake --build --preset "${2:-$1}"
}
