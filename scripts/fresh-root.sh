#!/usr/bin/env bash
# Proves the two commands and the Debian package on a fresh machine: builds a minimal Debian
# root with debootstrap, installs git there, clones the repository into it, runs ./play until
# the game's window appears on an Xvfb of this machine, then ./test; then builds the package
# (apt-get build-dep, dpkg-buildpackage), checks it with lintian, installs it with apt, sees
# the installed game's window and hears its installed sounds, reads `man 6 drawpoker`, and
# removes it again, checking that nothing is left. Prints what each step installed and how
# long it took. Runs as root; takes half an hour or more.
# Usage: scripts/fresh-root.sh [--keep] [--skip-test] [repository]   (default: the one holding
# this script; its committed HEAD is what gets cloned). --skip-test leaves out ./test.
set -euo pipefail

keep=false
skip_test=false
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --keep) keep=true ;;
    --skip-test) skip_test=true ;;
    *) echo "unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done
source_repository=$(realpath "${1:-$(git -C "$(dirname "$0")" rev-parse --show-toplevel)}")
[[ $(id -u) -eq 0 ]] || { echo "run as root: debootstrap, chroot and mount need it" >&2; exit 1; }

# The tools of this script itself, on the host.
host_packages=(debootstrap xvfb xdotool)
missing=()
for package in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing on this machine: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The first Debian mirror this machine's apt sources use for its release, in either format.
host_mirror() {
  local lists=() sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [[ -f "$file" ]] && lists+=("$file"); done
  for file in /etc/apt/sources.list.d/*.sources; do [[ -f "$file" ]] && sources+=("$file"); done
  {
    [[ ${#lists[@]} -gt 0 ]] && awk -v suite="$suite" '
      $1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                    if ($(i + 1) == suite) print $i }' "${lists[@]}"
    [[ ${#sources[@]} -gt 0 ]] && awk -v suite="$suite" '
      BEGIN { RS = "" }
      { types = ""; uris = ""; suites = ""; enabled = "yes"
        n = split($0, lines, "\n")
        for (k = 1; k <= n; k++) {
          if (lines[k] ~ /^#/) continue
          key = tolower(lines[k]); sub(/:.*/, "", key); value = lines[k]; sub(/^[^:]*:[ \t]*/, "", value)
          if (key == "types") types = value; else if (key == "uris") uris = value
          else if (key == "suites") suites = value; else if (key == "enabled") enabled = tolower(value)
        }
        if (enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " suite " ")) {
          split(uris, first, " "); print first[1] } }' "${sources[@]}"
  } | head -n 1
}
mirror=$(host_mirror)
[[ -n "$mirror" ]] || { echo "no apt source of this machine serves '$suite'" >&2; exit 1; }

root=$(mktemp -d "${TMPDIR:-/var/tmp}/drawpoker-fresh-root.XXXXXX")
chmod 755 "$root"  # as a root folder is: apt's own user reads its lists and archives
mounts=()
xvfb=""
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount --lazy "${mounts[i]}" 2>/dev/null || true; done
  rm -f "$root.debootstrap.log"
  if $keep; then
    echo "The root stays in $root"
  elif findmnt -rn -o TARGET | grep -q "^$root/"; then
    # A bind mount of this machine's own folders is still inside: deleting would reach them.
    echo "Something is still mounted in $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

summary=()
step_started=0
start_step() { echo; echo "== $1"; step_started=$SECONDS; }
elapsed() { local s=$((SECONDS - step_started)); printf '%dm %02ds' $((s / 60)) $((s % 60)); }

installed_in_root() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
# Notes the step's time and the packages it added to the root since `before`.
finish_step() {
  local name=$1 before=$2 added
  added=$(comm -13 <(printf '%s\n' "$before") <(installed_in_root))
  local count; count=$(printf '%s' "$added" | grep -c . || true)
  echo "-- $name: $(elapsed), $count packages installed"
  [[ $count -gt 0 ]] && printf '%s\n' "$added" | paste -sd ' ' | fold -s -w 100 | sed 's/^/   /'
  summary+=("$(printf '%-32s %9s  %4d packages' "$name" "$(elapsed)" "$count")")
}

bind() {  # bind <host folder or file> <path in the root> [ro]
  if [[ -d "$1" ]]; then mkdir -p "$root$2"; else touch "$root$2"; fi
  mount --bind "$1" "$root$2"
  mounts+=("$root$2")
  [[ "${3:-}" == ro ]] && mount -o remount,bind,ro "$root$2"
  return 0
}

# Commands run in the root as in a newcomer's shell: a clean environment, no input.
root_shell=(chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}"
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
in_root() { "${root_shell[@]}" "$@" </dev/null; }

start_step "debootstrap --variant=minbase $suite from $mirror into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
echo "-- debootstrap: $(elapsed), $(installed_in_root | wc -l) packages in the root"
summary+=("$(printf '%-32s %9s  %4d packages' "debootstrap (minbase)" "$(elapsed)" "$(installed_in_root | wc -l)")")

mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount -t sysfs sysfs "$root/sys" && mounts+=("$root/sys")
bind /dev /dev
bind /dev/pts /dev/pts
cp /etc/resolv.conf "$root/etc/resolv.conf"

start_step "apt-get install git"
before=$(installed_in_root)
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git >/dev/null
finish_step "git" "$before"

# The repository as a newcomer finds it: a published copy of its committed HEAD.
start_step "git clone"
git clone --quiet --bare "$source_repository" "$root/srv/drawpoker.git"
in_root git clone --quiet /srv/drawpoker.git /root/drawpoker
cloned=$(in_root git -C /root/drawpoker log -1 --format='%h %s')
echo "-- cloned $cloned"
summary+=("$(printf '%-32s %9s' "git clone" "$(elapsed)")")

# An Xvfb of this machine, shared into the root through its socket. The root's own test
# servers keep their sockets in the root; they see the display number as taken, both by its
# socket there and by the abstract socket, which the root shares with this machine.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
read -r -u "$display_fd" display_number
mkdir -p -m 1777 "$root/tmp/.X11-unix"
bind "/tmp/.X11-unix/X$display_number" "/tmp/.X11-unix/X$display_number"

start_step "./play until the game's window appears on :$display_number"
before=$(installed_in_root)
"${root_shell[@]}" DISPLAY=":$display_number" /root/drawpoker/play </dev/null &
game=$!
until window=$(DISPLAY=":$display_number" xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1) &&
      [[ -n "$window" ]]; do
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game" && status=0 || status=$?
    game=""
    echo "./play ended with exit code $status before its window appeared" >&2
    exit 1
  fi
  sleep 1
done
finish_step "./play (to the window)" "$before"
echo "-- window $window: $(DISPLAY=":$display_number" xdotool getwindowgeometry "$window" | tail -n 1 | xargs)"
kill -TERM "$game"
wait "$game" && status=0 || status=$?
game=""
echo "-- the game ended with exit code $status on SIGTERM"
[[ $status -eq 0 ]] || exit 1

result=skipped
if ! $skip_test; then
  start_step "./test"
  before=$(installed_in_root)
  in_root /root/drawpoker/test && result=passed || result="FAILED (exit code $?)"
  finish_step "./test ($result)" "$before"
fi

# --- The Debian package -------------------------------------------------------------------
start_step "apt-get build-dep ./ and dpkg-buildpackage -us -uc -b"
before=$(installed_in_root)
in_root sh -c 'cd /root/drawpoker && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./' >/dev/null
in_root sh -c 'cd /root/drawpoker && dpkg-buildpackage -us -uc -b' >"$root/root/package-build.log" 2>&1 ||
  { tail -n 30 "$root/root/package-build.log" >&2; exit 1; }
deb=$(cd "$root/root" && ls drawpoker_*.deb)
finish_step "package built" "$before"
echo "-- $deb: $(du -h "$root/root/$deb" | cut -f1)"

start_step "lintian --pedantic"
before=$(installed_in_root)
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null
in_root sh -c 'cd /root && lintian --pedantic --display-info drawpoker_*.changes' >"$root/root/lintian.log" 2>&1 || true
# lintian's own note that it runs as root is no finding.
findings=$(grep -v 'running with root privileges' "$root/root/lintian.log" || true)
[[ -n "$findings" ]] && printf '%s\n' "$findings" | sed 's/^/   /' || echo "   (no findings)"
refused=$(printf '%s\n' "$findings" | grep -E '^[EW]: ' || true)
finish_step "lintian" "$before"
[[ -z "$refused" ]] || { echo "lintian found errors or warnings" >&2; exit 1; }

# What the root holds, but for what apt, dpkg and man-db keep about their own work.
root_files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp -o -path ./root \
     -o -path ./var/log -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print | sort)
}
start_step "apt install ./$deb"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends man-db >/dev/null
files_before=$(root_files)
before=$(installed_in_root)
in_root sh -c "cd /root && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./$deb" >/dev/null
finish_step "apt install" "$before"
echo "-- $(in_root dpkg-query -W -f='${Package} ${Version}, ${Installed-Size} KiB' drawpoker)"

# The installed game, started from a folder without sounds: its window shows on the Xvfb,
# and a click on Deal plays the installed sounds, which SDL's disk driver writes to a file.
start_step "the installed game on :$display_number"
played=/tmp/drawpoker-audio.raw
"${root_shell[@]}" DISPLAY=":$display_number" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$played" \
  sh -c 'cd /tmp && exec /usr/games/drawpoker' </dev/null >/dev/null 2>&1 &
game=$!
window=$(DISPLAY=":$display_number" timeout 60 xdotool search --sync --onlyvisible --pid "$game" | head -n 1 || true)
[[ -n "$window" ]] || { echo "the installed game showed no window" >&2; exit 1; }
echo "-- window $window: $(DISPLAY=":$display_number" xdotool getwindowname "$window")"
# The Deal button: 72 x 49 at (609, 440) in the window.
DISPLAY=":$display_number" xdotool mousemove --window "$window" 645 464 click 1
sounds_played() { [[ -n "$(tr -d '\000' < "$root$played" 2>/dev/null | head -c 16 | od -An -tx1)" ]]; }
for _ in $(seq 30); do sounds_played && break; sleep 1; done
kill -TERM "$game"
wait "$game" && status=0 || status=$?
game=""
sounds_played || { echo "the installed game played no sound at the deal" >&2; exit 1; }
echo "-- the deal played the installed sounds; exit code $status on SIGTERM"
summary+=("$(printf '%-32s %9s' "installed game: window, sounds" "$(elapsed)")")
[[ $status -eq 0 ]] || exit 1

start_step "man 6 drawpoker"
page=$(in_root env MANWIDTH=80 MANPAGER=cat man 6 drawpoker 2>&1)
printf '%s\n' "$page" | head -n 6 | sed 's/^/   /'
[[ "$page" == *"DRAWPOKER(6)"* ]] || { echo "man 6 drawpoker shows no page" >&2; exit 1; }
summary+=("$(printf '%-32s %9s' "man 6 drawpoker" "$(elapsed)")")

# Removing the package takes its files; autoremove then takes what it alone needed.
start_step "apt remove drawpoker, apt autoremove"
package_files=$(in_root dpkg-query -L drawpoker)
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq drawpoker >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove -y -qq >/dev/null
left=$(while read -r file; do [[ -f "$root$file" ]] && echo "$file"; done <<<"$package_files" || true)
state=$(in_root dpkg-query -W -f='${db:Status-Abbrev}' drawpoker 2>/dev/null || echo "unknown to dpkg")
changed=$(diff <(printf '%s\n' "$files_before") <(root_files) || true)
echo "-- package state after removal: '$state'"
summary+=("$(printf '%-32s %9s' "apt remove" "$(elapsed)")")
[[ -z "$left" ]] || { echo "files of the package left behind:" >&2; echo "$left" >&2; exit 1; }
[[ -z "$changed" ]] || { echo "the root differs from before the installation:" >&2; echo "$changed" >&2; exit 1; }
echo "-- nothing left behind: the root holds the same files as before apt install"

echo
echo "== Summary: $suite from $mirror, $cloned"
printf '%s\n' "${summary[@]}"
echo "./test: $result"
[[ "$result" == passed || "$result" == skipped ]]
