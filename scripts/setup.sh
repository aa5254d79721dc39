#!/usr/bin/env bash
# Installs every Debian package Velmora3D needs to build, run and test, when missing.
# Safe to run again: it only calls apt-get when a package is absent.
# Arguments name further packages to install the same way.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  # the format check of the test command
  clang-format git
  qt6-base-dev libqt6opengl6-dev libgl1-mesa-dri libglx-mesa0
  # a probe's tone: QAudioSink (it plays through PulseAudio where one runs)
  qt6-multimedia-dev
  # German texts of the toolkit's own dialogs and buttons
  qt6-translations-l10n
  # our English texts: CMake's Qt6LinguistTools, and lupdate and lrelease
  qt6-tools-dev qt6-l10n-tools
  # films: FFmpeg's libraries (H.264 through libx264, VP9 through libvpx,
  # the GIF palette filters), and ffprobe and ffmpeg for the film tests
  libavcodec-dev libavformat-dev libavfilter-dev libswscale-dev libavutil-dev ffmpeg
  # the PNG pictures of the command-line tool, written without a toolkit
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # rsvg-convert renders the icon's PNG sizes
  librsvg2-bin
  # the install checks: validators, MIME database, gio, xwininfo and xprop, man
  desktop-file-utils appstream shared-mime-info libglib2.0-bin x11-utils man-db
  # the Debian package: dpkg-shlibdeps, and file, with which CPack finds the binaries
  dpkg-dev file
  # scripts/measure-startup.sh: the timer, and the window manager that maximises the window
  hyperfine openbox
  # the core built for the browser (scripts/portable-core.sh wasm, a test)
  emscripten
  # the browser edition's end-to-end tests drive Debian's Chromium headless
  # (through playwright-core from the page's lock file, web/package-lock.json)
  chromium
)
# Further packages a script needs only for itself (scripts/portable-core.sh windows).
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
