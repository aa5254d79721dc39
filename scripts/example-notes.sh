#!/usr/bin/env bash
# Writes the teacher's pages of the examples' notes, docs/examples.md and
# docs/examples.en.md, from what the headless tool prints
# (velmora3d-cli examples --notes: the values for the mode the window runs
# each example in while the classic one is chosen). Run it
# after changing an example or a note; the test ExampleNotes.TheTeachersPages
# fails while the pages differ from the notes.
#
#   scripts/example-notes.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build}/src/cli/velmora3d-cli"

write_page() {  # LANG FILE
  "$cli" --lang "$1" examples --notes | python3 -c '
import sys
lang, out = sys.argv[1], sys.argv[2]
de = lang == "de"
text = {
  "title": "Die Beispiele und ihre Hinweise" if de else "The examples and their notes",
  "other": "*English: [examples.en.md](examples.en.md)*" if de else "*Deutsch: [examples.md](examples.md)*",
  "intro": (
    "Jedes eingebaute Beispiel hat einen Hinweis: was es zeigt, was man misst und was die "
    "Theorie erwartet. Das Fenster zeigt ihn im Feld „Hinweise“ in der 3D-Ansicht, sobald "
    "ein Beispiel geöffnet wird (aus „Beispielprojekte“ oder „Weitere Beispiele“); das "
    "Kreuz schließt es bis zum nächsten Beispiel. Ein neues Projekt, eine geöffnete Datei "
    "und eine gespeicherte Kopie eines Beispiels (ein eigenes Projekt) zeigen keinen "
    "Hinweis. Die Zahlen rechnet das Programm beim Öffnen aus der Theorie für die Szene "
    "und die eingestellte Ausbreitung; sie folgen jeder Änderung. Hier stehen sie für die "
    "klassische Ausbreitung (bewegte Quellen: wellengetreu, wie das Fenster sie rechnet); "
    "`velmora3d-cli examples --notes --physics faithful` gibt sie für die wellengetreue."
  ) if de else (
    "Every built-in example has a note: what it shows, what to measure and what the theory "
    "expects. The window shows it in the panel \"Hinweise\" (\"Notes\") in the 3D view as "
    "soon as an example opens (from \"Beispielprojekte\" or \"Weitere Beispiele\"); the "
    "cross closes it until the next example. A new project, an opened file and a saved copy "
    "of an example (a project of its own) show no note. The program computes the numbers "
    "from the theory for the scene and the propagation mode in force when the example "
    "opens, and they follow every change. Here they stand for the classic mode (moving "
    "sources: wave-faithful, as the window runs them); `velmora3d-cli examples --notes "
    "--physics faithful` gives them for the wave-faithful one."),
  "older": (
    "Ältere Versionen von Velmora3D öffnen Projekte mit den neuen Arten, lassen aber "
    "jeden „Parabolspiegel“ und jede „Spaltblende“ weg (sie lesen jede Kategorie und "
    "übergehen Objekte, die sie nicht kennen); ein Puls-Erreger läuft dort als "
    "Dauerwelle, eine schluckende Wand reflektiert, und für die Farbschemata "
    "„Blau-Orange“ und „Viridis“ zeigen sie kein Wasser, wie für jeden unbekannten Namen. "
    "Die Beispiele mit diesen Arten wirken dort also nicht wie hier."
  ) if de else (
    "Older versions of Velmora3D open projects with the new kinds but leave out every "
    "\"Parabolspiegel\" (parabolic mirror) and \"Spaltblende\" (slit plate): they read any "
    "category and pass over objects they do not know. A pulse exciter runs there as a "
    "continuous wave, a swallowing wall reflects, and for the colour schemes "
    "\"Blau-Orange\" (Blue-orange) and \"Viridis\" they show no water, as for any unknown "
    "name. The examples with these kinds do not work there as they do here."),
  "menu": "Beispielprojekte" if de else "Example projects (\"Beispielprojekte\")",
  "hidden": "Ohne Menüeintrag" if de else "Without a menu item",
  "further": "Weitere Beispiele" if de else "Further examples (\"Weitere Beispiele\")",
  "diffraction": "Beugung und Interferenz" if de else "Diffraction and interference",
  "refraction": "Brechung und Reflexion" if de else "Refraction and reflection",
  "moving": "Bewegte Quellen" if de else "Moving sources",
  "basics": "Grundlagen" if de else "Basics",
}
examples = []
for line in sys.stdin.read().splitlines():
    if line.startswith("  "):
        examples[-1][3].append(line[2:])
    else:
        name, caption, group = line.split("\t")
        examples.append((name, caption, group, []))
page = ["# " + text["title"], "", text["other"], "", text["intro"], "", text["older"], ""]
order = ["menu", "-", "diffraction", "refraction", "moving", "basics"]
for group in order:
    members = [e for e in examples if e[2] == group]
    if not members: continue
    if group == "menu": page += ["## " + text["menu"], ""]
    elif group == "-": page += ["## " + text["hidden"], ""]
    else:
        if group == "diffraction": page += ["## " + text["further"], ""]
        page += ["### " + text[group], ""]
    level = "###" if group in ("menu", "-") else "####"
    for name, caption, _, note in members:
        page += [level + " " + (caption if caption != "-" else name) + " (`" + name + "`)", ""]
        page += [l + "  " if i + 1 < len(note) else l for i, l in enumerate(note)]
        page += [""]
open(out, "w").write("\n".join(page))
' "$1" "$2"
}

write_page de "$root/docs/examples.md"
write_page en "$root/docs/examples.en.md"
