#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those that are missing.
# Usage: scripts/deps.sh play|test
set -euo pipefail

# Installed without Recommends, so every tool is named: make is only a Recommends of cmake.
build_packages=(g++ make cmake pkg-config libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev
                nlohmann-json3-dev)
run_packages=(fonts-liberation2 fonts-dejavu-core xdg-utils)
# clang's sanitizer runtime comes with the unversioned libclang-rt-dev, which follows the
# unversioned clang to whichever version the release makes the default.
test_packages=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev
               xvfb xdotool x11-utils imagemagick libxtst-dev openbox
               desktop-file-utils appstream man-db)

case "${1:-}" in
  play) wanted=("${build_packages[@]}" "${run_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root and run this again:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
# sudo resets the environment, so the variable is passed on through env.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
