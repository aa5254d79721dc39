#!/usr/bin/env bash
# Our texts and their English translations (translations/velmora3d_en.ts).
#
#   scripts/translations.sh update   reads every text of src/ into the file:
#                                    new texts arrive unfinished, for a
#                                    translator (or Qt Linguist) to fill in
#   scripts/translations.sh check [SOURCES TSFILE]
#                                    reads the texts into a temporary copy of
#                                    the file and fails, naming them, when a
#                                    text has no finished translation
#
# German is the source language. The core marks its texts with VELMORA_TEXT
# and VELMORA_TEXT16, which lupdate reads as QT_TRANSLATE_NOOP.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

read_texts() {  # SOURCES TSFILE
  "$LUPDATE" -silent -extensions cpp,h -locations none -no-obsolete \
    -source-language de -target-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=VELMORA_TEXT,QT_TRANSLATE_NOOP+=VELMORA_TEXT16 \
    "$1" -ts "$2"
}

case "${1:-}" in
  update)
    read_texts "$root/src" "$root/translations/velmora3d_en.ts"
    ;;
  check)
    sources=${2:-$root/src}
    tsfile=${3:-$root/translations/velmora3d_en.ts}
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$tsfile" "$work/check.ts"
    read_texts "$sources" "$work/check.ts"
    # A text lupdate found but nobody translated: type="unfinished" (new
    # texts arrive so) or an empty translation.
    # (perl-base is part of every Debian system.)
    missing=$(perl -0777 -ne '
      while (/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/gs) {
        my ($name, $body) = ($1, $2);
        while ($body =~ /<message[^>]*>.*?<source>(.*?)<\/source>.*?(<translation[^>]*?(?:\/>|>(.*?)<\/translation>))/gs) {
          my ($source, $tag, $text) = ($1, $2, $3);
          print "  $name: $source\n"
            if $tag =~ /type="unfinished"/ || !defined $text || $text !~ /\S/;
        }
      }' "$work/check.ts")
    if [ -n "$missing" ]; then
      echo "translations: texts without an English translation in $tsfile" >&2
      echo "(run scripts/translations.sh update and translate them):" >&2
      echo "$missing" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: scripts/translations.sh update | check [SOURCES TSFILE]" >&2
    exit 2
    ;;
esac
