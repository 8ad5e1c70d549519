#!/bin/sh
# Installs what the suite needs on Debian 12, skipping what is already there.
#   install-deps.sh run    build tools, Qt, fonts, the office engine, Xvfb and a window manager
#   install-deps.sh test   all of "run" plus what the test tiers use
#   install-deps.sh windows  all of "run" plus what the windows tier uses (scripts/deps.windows.list)
set -eu
what=${1:-run}

run_packages="cmake g++ make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev
fonts-dejavu-core fonts-noto-core
libreoffice-writer libreoffice-calc libreoffice-impress
xvfb xauth openbox x11-utils chromium"
test_packages="wmctrl xdotool poppler-utils"
# Further tiers add their packages here.
for extra in "$(dirname "$0")"/deps.d/*.list; do
    [ -f "$extra" ] && test_packages="$test_packages $(grep -v '^#' "$extra")"
done

packages=$run_packages
[ "$what" = test ] && packages="$packages $test_packages"
[ "$what" = windows ] && packages="$packages $(grep -v '^#' "$(dirname "$0")/deps.windows.list")"

missing=""
for p in $packages; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
    case "$status" in
        ii*) ;;
        *) missing="$missing $p" ;;
    esac
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi
echo "install-deps: installing$missing"
$SUDO apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
