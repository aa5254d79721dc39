#!/usr/bin/env bash
# Checks Velmora3D installed into a temporary root, as `cmake --install` and
# the Debian package lay it out. Nothing is installed into the system.
#
#   check-install.sh STEP
#
# STEP is one of:
#   install     cmake --install of the build folder into $VELMORA_INSTALL_ROOT (prefix /usr)
#   tree        exactly the expected files, programs that run, icon sizes
#   validators  desktop-file-validate, appstreamcli validate --no-net, the
#               launcher's and metainfo's fields
#   mime        the project type in a temporary MIME database, as GIO
#               (gio info) and Qt (QMimeDatabase) resolve it
#   launcher    the launcher started with `gio launch` and a project file on
#               a virtual display opens that project in the installed program
#   man         the manual pages, German and English, render without warnings
#               and man finds each language where it looks for it
# (launcher-display PROJECT is the part of `launcher` that runs on its display.)
#
# Environment (set by CTest): VELMORA_INSTALL_ROOT, VELMORA_APP_ID, VELMORA_FILM_MODULE,
# VELMORA_VERSION, VELMORA_BUILD_DIR, CMAKE_COMMAND, VELMORA_MIME_PROBE.
set -euo pipefail

ROOT=${VELMORA_INSTALL_ROOT:?}
ID=${VELMORA_APP_ID:?}
VERSION=${VELMORA_VERSION:?}
USR="$ROOT/usr"
SHARE="$USR/share"
DESKTOP="$SHARE/applications/$ID.desktop"
METAINFO="$SHARE/metainfo/$ID.metainfo.xml"

failures=0
fail() {
  echo "FEHLER: $*" >&2
  failures=$((failures + 1))
}
expect_equal() {  # what, actual, expected
  if [ "$2" != "$3" ]; then fail "$1: »$2« statt »$3«"; fi
}

WORK=$(mktemp -d)
cleanup() { rm -rf "$WORK"; }
trap cleanup EXIT

# A project written by our own writer, exported by the installed tool.
export_project() {  # path
  "$USR/bin/velmora3d-cli" export-example EXAMPLE_DOPPELSPALT_MIT_SCHIRM "$1"
}

step_install() {
  rm -rf "$ROOT"
  DESTDIR="$ROOT" "${CMAKE_COMMAND:?}" --install "${VELMORA_BUILD_DIR:?}" --prefix /usr
}

step_tree() {
  local expected=(
    "bin/velmora3d"
    "bin/velmora3d-cli"
    "bin/velmora3d-cli-render"
    "${VELMORA_FILM_MODULE:?}"
    "share/applications/$ID.desktop"
    "share/icons/hicolor/scalable/apps/$ID.svg"
    "share/man/man1/velmora3d-cli.1.gz"
    "share/man/man1/velmora3d.1.gz"
    "share/man/en/man1/velmora3d-cli.1.gz"
    "share/man/en/man1/velmora3d.1.gz"
    "share/metainfo/$ID.metainfo.xml"
    "share/mime/packages/$ID.xml"
  )
  local size
  for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$ID.png")
  done
  # Exactly these files: no test program, library or header slips in.
  local actual wanted
  actual=$(cd "$USR" && find . -type f -printf '%P\n' | LC_ALL=C sort)
  wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
  if [ "$actual" != "$wanted" ]; then
    fail "installierte Dateien weichen ab:"
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fi

  local program
  for program in velmora3d velmora3d-cli velmora3d-cli-render; do
    [ -x "$USR/bin/$program" ] || fail "$program ist nicht ausführbar"
  done
  # The installed programs run from there; the window program needs no
  # display for its version.
  expect_equal "velmora3d --version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY "$USR/bin/velmora3d" --version)" "Velmora3D $VERSION"
  expect_equal "velmora3d-cli --version" \
    "$("$USR/bin/velmora3d-cli" --version)" "velmora3d-cli $VERSION"
  # The built-in examples are compiled into the installed tool.
  export_project "$WORK/p.velmora3d"
  "$USR/bin/velmora3d-cli" info "$WORK/p.velmora3d" >/dev/null || fail "velmora3d-cli info"
  # render reaches the installed render tool beside the tool.
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-noreset -screen 0 640x480x24" \
    "$USR/bin/velmora3d-cli" render "$WORK/p.velmora3d" --2d --size 24x16 --png "$WORK/p.png" ||
    fail "velmora3d-cli render"
  case "$(file -b "$WORK/p.png" 2>/dev/null)" in
    "PNG image data, 24 x 16,"*) ;;
    *) fail "velmora3d-cli render schrieb kein Bild von 24 x 16" ;;
  esac

  for size in 16 22 24 32 48 64 128 256; do
    local png="$SHARE/icons/hicolor/${size}x${size}/apps/$ID.png"
    case "$(file -b "$png")" in
      "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
      *) fail "$png: $(file -b "$png")" ;;
    esac
  done
  case "$(file -b "$SHARE/icons/hicolor/scalable/apps/$ID.svg")" in
    SVG*) ;;
    *) fail "das Symbol in scalable ist kein SVG" ;;
  esac
}

# The value of KEY in the launcher's [Desktop Entry].
desktop_value() {
  sed -n "s/^$1=//p" "$DESKTOP"
}

step_validators() {
  local out
  # desktop-file-validate fails on errors; we accept no warning either (only
  # its hint that Education and Science are both main categories).
  if ! out=$(desktop-file-validate "$DESKTOP" 2>&1); then fail "desktop-file-validate: $out"; fi
  if grep -E "(error|warning):" <<<"$out" >&2; then fail "desktop-file-validate meldet etwas"; fi
  if ! out=$(appstreamcli validate --no-net "$METAINFO" 2>&1); then
    fail "appstreamcli validate: $out"
  fi

  expect_equal "Name" "$(desktop_value Name)" "Velmora3D"
  expect_equal "Exec" "$(desktop_value Exec)" "velmora3d %f"
  expect_equal "Icon" "$(desktop_value Icon)" "$ID"
  expect_equal "MimeType" "$(desktop_value MimeType)" "application/x-velmora3d;"
  expect_equal "Categories" "$(desktop_value Categories)" "Education;Science;Physics;"
  expect_equal "GenericName" "$(desktop_value GenericName)" "Wellenwannen-Simulator"
  expect_equal "GenericName[en]" "$(desktop_value 'GenericName\[en\]')" "Ripple tank simulator"
  [ -n "$(desktop_value Comment)" ] || fail "Comment fehlt"
  [ -n "$(desktop_value 'Comment\[en\]')" ] || fail "Comment[en] fehlt"

  # The metainfo names the launcher and carries the CMake version.
  grep -qF "<id>$ID</id>" "$METAINFO" || fail "metainfo: id"
  grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" ||
    fail "metainfo: launchable"
  grep -qE "<release version=\"$VERSION\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$METAINFO" ||
    fail "metainfo: release $VERSION"
  grep -qF '<summary xml:lang="de">' "$METAINFO" || fail "metainfo: deutsche Zusammenfassung"
  grep -qF '<p xml:lang="de">' "$METAINFO" || fail "metainfo: deutsche Beschreibung"
  # The untranslated texts are the English ones.
  grep -qF '<summary>Simulate water waves' "$METAINFO" || fail "metainfo: englische Zusammenfassung"
  local lang
  for lang in de en; do
    grep -qF "<lang>$lang</lang>" "$METAINFO" || fail "metainfo: Sprache $lang fehlt"
  done
}

step_mime() {
  local data="$WORK/data"
  mkdir -p "$data/mime/packages" "$WORK/home"
  cp "$SHARE/mime/packages/$ID.xml" "$data/mime/packages/"
  # Only this database: a type found here can only come from our XML.
  export XDG_DATA_DIRS="$data" XDG_DATA_HOME="$WORK/home"
  update-mime-database "$data/mime"

  local ours="$WORK/Doppelspalt.velmora3d" foreign="$WORK/fremd.velmora3d"
  export_project "$ours"
  cp "$ours" "$WORK/Doppelspalt-ohne-Endung"
  # Another writer's header word: the format lets readers skip it.
  cp "$ours" "$foreign"
  printf '\x01\x02\x03\x04' | dd of="$foreign" bs=1 seek=0 count=4 conv=notrunc status=none
  cp "$foreign" "$WORK/fremd-ohne-Endung"

  # File, whether it is ours: the extension alone decides for a .velmora3d
  # file; the header word of our writer identifies a file without it.
  local cases=(
    "Doppelspalt.velmora3d" yes
    "Doppelspalt-ohne-Endung" yes
    "fremd.velmora3d" yes
    "fremd-ohne-Endung" no
  )
  local i file ours_expected by_gio by_qt found
  for ((i = 0; i < ${#cases[@]}; i += 2)); do
    file=${cases[i]}
    ours_expected=${cases[i + 1]}
    by_gio=$(gio info -a standard::content-type "$WORK/$file" |
      sed -n 's/^ *standard::content-type: //p')
    by_qt=$(LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 "${VELMORA_MIME_PROBE:?}" "$WORK/$file" | cut -f1)
    for found in "gio:$by_gio" "QMimeDatabase:$by_qt"; do
      if [ "$ours_expected" = yes ]; then
        expect_equal "${found%%:*}: $file" "${found#*:}" "application/x-velmora3d"
      elif [ "${found#*:}" = "application/x-velmora3d" ]; then
        fail "${found%%:*}: $file ist kein Velmora3D-Projekt"
      fi
    done
  done

  # Name and icon of the type, German by default and English where asked for.
  expect_equal "QMimeDatabase deutsch" \
    "$(LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 "$VELMORA_MIME_PROBE" "$ours")" \
    "application/x-velmora3d"$'\t'"Velmora3D-Projekt"$'\t'"$ID"
  expect_equal "QMimeDatabase englisch" \
    "$(LC_ALL= LANGUAGE= LANG=en_GB.UTF-8 "$VELMORA_MIME_PROBE" "$ours" | cut -f2)" \
    "Velmora3D project"
  gio info -a standard::icon "$ours" | grep -q "standard::icon: $ID," ||
    fail "gio: das Symbol des Dateityps ist nicht $ID"
}

# The id of the window whose title begins with $1 on the current display (Qt
# may append the application's display name).
# A window that closes while xwininfo walks the tree fails the whole query
# ("Can't query window tree"); Qt opens and closes windows while the program
# starts. That query counts as "not there yet": the caller asks again.
window_titled() {
  { xwininfo -root -tree 2>/dev/null || true; } |
    awk -v title=" \"$1" 'index($0, title) && !id { id = $1 } END { print id }'
}

# Runs on a virtual display of its own (see step_launcher).
step_launcher_display() {
  local project=${1:?}
  local title="Velmora3D - [$project]"
  gio launch "$DESKTOP" "$project"
  local window="" i
  # Start-up with software OpenGL takes seconds; give it ample time on a busy machine.
  for ((i = 0; i < 600; i++)); do
    window=$(window_titled "$title")
    [ -n "$window" ] && break
    sleep 0.2
  done
  if [ -z "$window" ]; then
    fail "kein Fenster »$title«; Fenster:"
    xwininfo -root -tree | grep '"' >&2 || true
    pkill -x -f "$USR/bin/velmora3d $project" || true
    return
  fi
  local pid
  pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $3 }')
  expect_equal "das gestartete Programm" "$(readlink "/proc/$pid/exe")" "$USR/bin/velmora3d"
  expect_equal "seine Argumente" "$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +2)" "$project"
  kill "$pid"
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

step_launcher() {
  # A folder and file name with spaces: %f must reach the program as one argument.
  mkdir -p "$WORK/Meine Projekte" "$WORK/config" "$WORK/home"
  local project="$WORK/Meine Projekte/Doppelspalt mit Schirm.velmora3d"
  export_project "$project"
  # The launcher says "velmora3d": the installed one, found on the PATH.
  export PATH="$USR/bin:$PATH" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/home"
  export LIBGL_ALWAYS_SOFTWARE=1
  # Its own display, so that the window meets no other test's and whatever
  # is left ends with the display. -noreset as in scripts/test.sh: gio and
  # each xwininfo of the wait are clients that leave, and a server that
  # resets then refuses the program while it connects.
  xvfb-run -a -s "-noreset -screen 0 1280x800x24" bash "${BASH_SOURCE[0]}" launcher-display "$project" ||
    fail "der Start über den Starter schlug fehl"
}

step_man() {
  # Each page in each language: its folder under share/man and a heading only
  # that language's page has.
  local pages=(
    "man1/velmora3d" "ÜBERSICHT"
    "man1/velmora3d-cli" "ÜBERSICHT"
    "en/man1/velmora3d" "SYNOPSIS"
    "en/man1/velmora3d-cli" "SYNOPSIS"
  )
  local i page heading file text out
  for ((i = 0; i < ${#pages[@]}; i += 2)); do
    page=${pages[i]}
    heading=${pages[i + 1]}
    file="$SHARE/man/$page.1.gz"
    text="$WORK/${page//\//_}.txt"
    if ! out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >"$text"); then
      fail "man $page: $out"
    fi
    [ -z "$out" ] || fail "man $page warnt: $out"
    grep -q "^NAME" "$text" || fail "man $page: kein Abschnitt NAME"
    grep -q "^$heading" "$text" || fail "man $page: kein Abschnitt $heading"
    grep -qF "Velmora3D $VERSION" "$text" || fail "man $page: nicht Version $VERSION"
    grep -qF -- "--lang de|en" "$text" || fail "man $page: --lang fehlt"
    # whatis and apropos read the NAME line.
    lexgrog "$file" | grep -qF "\"${page##*/} - " || fail "man $page: NAME nicht lesbar"
  done

  # man itself: English under an English locale, German (the program's
  # language) under any other.
  local lang expected
  for lang in en en_GB de fr; do
    case "$lang" in
      en*) expected="$SHARE/man/en/man1/velmora3d-cli.1.gz" ;;
      *) expected="$SHARE/man/man1/velmora3d-cli.1.gz" ;;
    esac
    expect_equal "man -L $lang" "$(LC_ALL=C.UTF-8 MANPATH="$SHARE/man" man -L "$lang" -w velmora3d-cli 2>&1)" \
      "$expected"
  done
}

step=${1:?Schritt fehlt}
case "$step" in
  install | tree | validators | mime | launcher | man) "step_$step" ;;
  launcher-display) step_launcher_display "${2:-}" ;;  # inside step_launcher's display
  *) echo "Unbekannter Schritt $step" >&2; exit 2 ;;
esac
if [ "$failures" -ne 0 ]; then
  echo "$step: $failures Fehler" >&2
  exit 1
fi
echo "$step: in Ordnung"
