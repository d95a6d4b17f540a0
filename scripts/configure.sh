#!/usr/bin/env bash
# Configures a build folder quietly: cmake's output is shown only when it fails, so the line
# naming what is missing is not hidden. Usage: scripts/configure.sh <cmake arguments>
set -uo pipefail
if ! output=$(cmake "$@" 2>&1); then
  printf '%s\n' "$output" >&2
  echo "configuring failed: cmake $*" >&2
  exit 1
fi
