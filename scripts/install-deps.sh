#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Florivane2 and Keyvella need.
# Only packages that are missing are installed; the list is kept here and nowhere else.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  # toolkit, database, pictures, X11
  qt6-base-dev libqt6svg6 libgl-dev
  libsqlite3-dev sqlite3
  libjpeg-dev libpng-dev libtiff-dev libopenjp2-7-dev zlib1g-dev libstb-dev
  libx11-dev libxtst-dev libxext-dev
  # the photographs of the sample database
  mate-backgrounds
  # fonts
  fonts-liberation2 fonts-dejavu-core fonts-wine fonts-noto-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox dbus-x11 xdotool imagemagick x11-utils xclip xterm trayer iproute2
  poppler-utils libclang-rt-14-dev clang locales python3 xxd libjpeg-turbo-progs
  # validators and the browser of the HTML report's tests (vnu-jar comes from npm, below)
  opensp sgml-data default-jre-headless chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# How long apt-get waits for another run of the package manager (an install, a list update, the
# automatic upgrades) to free the package manager's locks, in seconds.
lock_wait_seconds=900

# Runs apt-get with the given arguments, waiting while another run of the package manager holds
# its locks instead of failing: apt-get itself waits for dpkg's locks (DPkg::Lock::Timeout); the
# locks of the package lists and of the download folder, which it does not wait for, are waited
# for here by running it again every few seconds. Returns apt-get's exit code; its error messages
# are shown after each run.
apt_get_waiting() {
  local deadline=$((SECONDS + lock_wait_seconds))
  local errors status
  errors=$(mktemp)
  while :; do
    status=0
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    if [ "$status" -eq 0 ] || [ "$SECONDS" -ge "$deadline" ] || ! grep -q 'Could not get lock' "$errors"; then
      rm -f "$errors"
      return "$status"
    fi
    echo "Another run of the package manager holds its lock; waiting for it to end."
    sleep 5
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get_waiting update -qq
  apt_get_waiting install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of the locale's number separators need a locale with other separators than C's.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The Nu HTML Checker that validates the HTML 5 reports: the npm registry's vnu-jar, run with Java.
# Debian's npm is installed only where no npm is there (a Node.js of another origin brings its own).
if ! command -v npm >/dev/null 2>&1; then
  apt_get_waiting install -y -qq --no-install-recommends npm
fi
if [ ! -f "$(npm root -g 2>/dev/null)/vnu-jar/build/dist/vnu.jar" ]; then
  "${sudo_cmd[@]}" npm install -g --no-audit --no-fund vnu-jar
fi
