<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AddMenu</name>
    <message>
        <source>Punktförmiger Erreger</source>
        <translation>Point exciter</translation>
    </message>
    <message>
        <source>Linienförmiger Erreger</source>
        <translation>Line exciter</translation>
    </message>
    <message>
        <source>Wassertropfen</source>
        <translation>Water drop</translation>
    </message>
    <message>
        <source>Regenfeld</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Gerade Wand</source>
        <translation>Straight wall</translation>
    </message>
    <message>
        <source>Kreisförmige Wand</source>
        <translation>Circular wall</translation>
    </message>
    <message>
        <source>Ellipsenförmige Wand</source>
        <translation>Elliptical wall</translation>
    </message>
    <message>
        <source>Rechteckförmige Wand</source>
        <translation>Rectangular wall</translation>
    </message>
    <message>
        <source>Prisma mit 3-seitiger Grundfläche</source>
        <translation>Prism with a triangular base</translation>
    </message>
    <message>
        <source>Prisma mit 4-seitiger Grundfläche</source>
        <translation>Prism with a quadrilateral base</translation>
    </message>
    <message>
        <source>Prisma mit 5-seitiger Grundfläche</source>
        <translation>Prism with a pentagonal base</translation>
    </message>
    <message>
        <source>Prisma mit ellipsenförmiger Grundfläche</source>
        <translation>Prism with an elliptical base</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Parabolspiegel</source>
        <translation>Parabolic mirror</translation>
    </message>
    <message>
        <source>Spaltblende</source>
        <translation>Slit plate</translation>
    </message>
</context>
<context>
    <name>CliTool</name>
    <message>
        <source>export-example braucht NAME und DATEI.</source>
        <translation>export-example needs NAME and FILE.</translation>
    </message>
    <message>
        <source>Es fehlt ein Befehl.</source>
        <translation>A command is missing.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl „%1“.</source>
        <translation>Unknown command “%1”.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ für %2 ist keine ganze Zahl von %3 bis %4.</source>
        <translation>The value “%1” for %2 is not a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>Der Wert für %1 muss mindestens 1 sein.</source>
        <translation>The value for %1 must be at least 1.</translation>
    </message>
    <message>
        <source>Der Option %1 fehlt ein Wert.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Die Option %1 ist doppelt.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>Entweder --example NAME oder eine Datei angeben.</source>
        <translation>Give either --example NAME or a file.</translation>
    </message>
    <message>
        <source>Genau eine Projektdatei angeben.</source>
        <translation>Give exactly one project file.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ für --physics ist keine Ausbreitung; erlaubt sind classic und faithful.</source>
        <translation>The value “%1” for --physics is not a kind of propagation; classic and faithful are allowed.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ für %2 ist keine Bildgröße BREITExHÖHE von 1x1 bis 4096x4096.</source>
        <translation>The value “%1” for %2 is not a picture size WIDTHxHEIGHT from 1x1 to 4096x4096.</translation>
    </message>
    <message>
        <source>Höchstens %1 Messpunkte (--probe) sind möglich.</source>
        <translation>At most %1 probes (--probe) are possible.</translation>
    </message>
    <message>
        <source>Der Wert „%1“ für --probe ist kein Punkt X,Y der Wanne (zwei Zahlen von 0 bis 100 mit Dezimalpunkt).</source>
        <translation>The value “%1” for --probe is not a point X,Y of the tank (two numbers from 0 to 100 with a decimal point).</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm „%1“ für render und record ist nicht vorhanden.</source>
        <translation>The helper program “%1” for render and record does not exist.</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm „%1“ für render und record ist nicht ausführbar.</source>
        <translation>The helper program “%1” for render and record is not executable.</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm „%1“ für render und record kann nicht gestartet werden (%2).</source>
        <translation>The helper program “%1” for render and record cannot be started (%2).</translation>
    </message>
    <message>
        <source>Der Ort von velmora3d-cli lässt sich nicht bestimmen.</source>
        <translation>The location of velmora3d-cli cannot be determined.</translation>
    </message>
    <message>
        <source>Entweder --2d oder --3d angeben.</source>
        <translation>Give either --2d or --3d.</translation>
    </message>
    <message>
        <source>render braucht --png DATEI.</source>
        <translation>render needs --png FILE.</translation>
    </message>
    <message>
        <source>record braucht --out DATEI.</source>
        <translation>record needs --out FILE.</translation>
    </message>
    <message>
        <source>Der Film bekäme kein Bild: --steps muss mindestens so groß sein wie --every (%1).</source>
        <translation>The film would get no frame: --steps must be at least as large as --every (%1).</translation>
    </message>
    <message>
        <source>Das Projekt hat keinen eingeschalteten Schirm.</source>
        <translation>The project has no switched-on screen.</translation>
    </message>
    <message>
        <source>--probe-csv braucht mindestens einen Messpunkt (--probe X,Y).</source>
        <translation>--probe-csv needs at least one probe (--probe X,Y).</translation>
    </message>
    <message>
        <source>Das Beispielprojekt „%1“ ist nicht vorhanden.</source>
        <translation>The example project “%1” does not exist.</translation>
    </message>
    <message>
        <source>Das Bild kann nicht gezeichnet werden: %1</source>
        <translation>The picture cannot be drawn: %1</translation>
    </message>
    <message>
        <source>keine Zahl (NaN)</source>
        <translation>not a number (NaN)</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>minus unendlich</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>%1: %2 aus dem Projekt wird wie im Fenster als %3 gerechnet.</source>
        <translation>%1: %2 from the project is run as %3, as in the window.</translation>
    </message>
    <message>
        <source>render und record gibt es nur in velmora3d-cli des Programms für Linux.</source>
        <translation>render and record exist only in the velmora3d-cli of the Linux program.</translation>
    </message>
    <message>
        <source>Aufruf:
  velmora3d-cli examples [--notes [--physics classic|faithful]]
  velmora3d-cli export-example NAME DATEI
  velmora3d-cli info (--example NAME | DATEI)
  velmora3d-cli simulate (--example NAME | DATEI) [--steps N] [--seed S]
      [--start-tick T] [--ms-per-step M] [--physics classic|faithful]
      [--grid N] [--threads N] [--height-csv DATEI] [--velocity-csv DATEI]
      [--wallmap-csv DATEI] [--speedmap-csv DATEI] [--screen-csv DATEI]
      [--probe X,Y]... [--probe-csv DATEI]
      [--intensity-csv DATEI] [--intensity-png DATEI] [--theory-json DATEI]
      [--screen-png DATEI [--screen-size BxH]]
      [--topview-png DATEI [--topview-size N] [--dark]] [--save DATEI]
  velmora3d-cli render (--example NAME | DATEI) [Optionen von simulate]
      --png DATEI [--size BxH] [--dark] [--2d | --3d]
  velmora3d-cli record (--example NAME | DATEI) [Optionen von simulate]
      --out DATEI.{mp4,webm,gif} [--size BxH] [--every K] [--fps R] [--dark]
      [--2d | --3d]
  velmora3d-cli [--lang de|en] (-h | --help | -v | --version)
</source>
        <translation>Usage:
  velmora3d-cli examples [--notes [--physics classic|faithful]]
  velmora3d-cli export-example NAME FILE
  velmora3d-cli info (--example NAME | FILE)
  velmora3d-cli simulate (--example NAME | FILE) [--steps N] [--seed S]
      [--start-tick T] [--ms-per-step M] [--physics classic|faithful]
      [--grid N] [--threads N] [--height-csv FILE] [--velocity-csv FILE]
      [--wallmap-csv FILE] [--speedmap-csv FILE] [--screen-csv FILE]
      [--probe X,Y]... [--probe-csv FILE]
      [--intensity-csv FILE] [--intensity-png FILE] [--theory-json FILE]
      [--screen-png FILE [--screen-size WxH]]
      [--topview-png FILE [--topview-size N] [--dark]] [--save FILE]
  velmora3d-cli render (--example NAME | FILE) [options of simulate]
      --png FILE [--size WxH] [--dark] [--2d | --3d]
  velmora3d-cli record (--example NAME | FILE) [options of simulate]
      --out FILE.{mp4,webm,gif} [--size WxH] [--every K] [--fps R] [--dark]
      [--2d | --3d]
  velmora3d-cli [--lang de|en] (-h | --help | -v | --version)
</translation>
    </message>
    <message>
        <source>
Lädt Velmora3D-Projekte und die eingebauten Beispiele ohne Fenster, lässt die
Wellenwanne rechnen und schreibt Tabellen, Bilder und Projektdateien.

Befehle:
  examples        Listet die eingebauten Beispiele (Name, Menütext und Gruppe,
                  durch Tabulatoren getrennt; Gruppe menu für die zwanzig des
                  Menüs, sonst diffraction, refraction, moving oder basics unter
                  „Weitere Beispiele“). Mit --notes folgt jedem sein Hinweis,
                  jede Zeile um zwei Leerzeichen eingerückt, die Werte für
                  --physics (ohne: wie im Fenster bei klassischer Ausbreitung).
  export-example  Schreibt ein Beispiel als Projektdatei.
  info            Gibt ein Projekt als JSON aus.
  simulate        Rechnet Schritte und schreibt die gewählten Ergebnisse.
  render          Wie simulate, dazu ein Bild der Ansicht (braucht eine Anzeige).
  record          Wie render, dazu ein Film: nach jedem K-ten Schritt ein Bild,
                  R Bilder je Sekunde (Vorgaben 1 und 25); MP4, WebM oder GIF.

Optionen:
  --physics classic|faithful
                  Ausbreitung der Wellen: klassisch (Vorgabe) oder wellengetreu.
  --grid N        Die Wanne rechnet mit N × N Zellen (1 bis 500) statt der Größe
                  des Projekts; --size bleibt die Bildgröße.
  --threads N     Rechnet jeden Schritt mit N Threads (1 bis 64) statt mit so
                  vielen, wie dem Programm Prozessoren zustehen (höchstens vier);
                  zum Messen, die Ergebnisse bleiben Bit für Bit dieselben.
  --probe X,Y     Ein Messpunkt an der Stelle X,Y der Wanne (0 bis 100, mit
                  Dezimalpunkt); bis zu vier Mal.
  --probe-csv DATEI
                  Die Höhe an jedem Messpunkt nach jedem Schritt: Schritt, Zeit in
                  Sekunden, eine Spalte je Messpunkt (wie --height-csv in
                  tausendstel Amplitudeneinheiten, mAE).
  --intensity-csv DATEI, --intensity-png DATEI
                  Die Intensität: der Effektivwert der Höhe jeder Zelle über die
                  Zeit (gleitendes Mittel über drei Perioden des langsamsten
                  Erregers), als Tabelle wie --height-csv oder als Bild mit einem
                  Bildpunkt je Zelle.
  --screen-csv DATEI
                  Die Tabelle des ersten eingeschalteten Schirms: Position,
                  Geschwindigkeit, Intensität.
  --theory-json DATEI
                  Was die Theorie vorhersagt, als JSON: je periodischem Erreger
                  die Wellenlänge (wavelength, in Einheiten der Wanne; eines
                  Pulses die seines Trägers) und sein Signal (signal: continuous,
                  pulse, packet), dazu jede Linie (kind: nodal, maximum, minimum,
                  ray, focus; m; points) in Koordinaten der Wanne; für --physics
                  und --grid.
  -h, --help      Zeigt diese Hilfe an.
  -v, --version   Zeigt die Versionsnummer an.
  --lang de|en    Vor dem Befehl: die Sprache der Hilfe und der Meldungen,
                  Deutsch (Vorgabe) oder Englisch.

Exit-Status: 0 Erfolg, 1 fehlerhafte Datei oder fehlerhafter Wert,
2 fehlerhafter Aufruf. Mehr in der Handbuchseite velmora3d-cli(1).
</source>
        <translation>
Loads Velmora3D projects and the built-in examples without a window, lets the
ripple tank compute and writes tables, pictures and project files.

Commands:
  examples        Lists the built-in examples (name, menu caption and group,
                  separated by tabs; group menu for the twenty of the menu,
                  else diffraction, refraction, moving or basics under
                  “Weitere Beispiele”). With --notes each is followed by its
                  note, every line indented by two spaces, the values for
                  --physics (without: as the window runs them, classic mode).
  export-example  Writes an example as a project file.
  info            Prints a project as JSON.
  simulate        Computes steps and writes the chosen results.
  render          Like simulate, plus a picture of the view (needs a display).
  record          Like render, plus a film: a frame after every K-th step,
                  R frames per second (defaults 1 and 25); MP4, WebM or GIF.

Options:
  --physics classic|faithful
                  Propagation of the waves: classic (default) or wave-faithful.
  --grid N        The tank computes with N × N cells (1 to 500) instead of the
                  project&apos;s size; --size stays the picture size.
  --threads N     Computes every step on N threads (1 to 64) instead of as many
                  as the program has processors for (at most four); for
                  measuring, the results stay the same bit for bit.
  --probe X,Y     A probe at the point X,Y of the tank (0 to 100, with a
                  decimal point); up to four times.
  --probe-csv FILE
                  The height at every probe after every step: step, time in
                  seconds, one column per probe (like --height-csv in
                  thousandths of the amplitude unit, mAE).
  --intensity-csv FILE, --intensity-png FILE
                  The intensity: the root mean square of every cell&apos;s height
                  over time (a moving average over three periods of the slowest
                  exciter), as a table like --height-csv or as a picture with
                  one pixel per cell.
  --screen-csv FILE
                  The table of the first screen switched on: Position,
                  Geschwindigkeit (velocity), Intensität (the headers stay
                  German in every language).
  --theory-json FILE
                  What theory predicts, as JSON: for each periodic exciter
                  its wavelength (wavelength, in tank units; a pulse&apos;s is its
                  carrier&apos;s) and its signal (signal: continuous, pulse,
                  packet), and every line (kind: nodal, maximum, minimum, ray,
                  focus; m; points) in tank coordinates; for --physics and
                  --grid.
  -h, --help      Shows this help.
  -v, --version   Shows the version number.
  --lang de|en    Before the command: the language of the help and the
                  messages, German (default) or English.

Exit status: 0 success, 1 faulty file or faulty value,
2 faulty call. More in the manual page velmora3d-cli(1).
</translation>
    </message>
    <message>
        <source>examples nimmt nur --notes und --physics.</source>
        <translation>examples takes only --notes and --physics.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Über Velmora3D</source>
        <translation>About Velmora3D</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Bild speichern ...</source>
        <translation>Save picture ...</translation>
    </message>
    <message>
        <source>Aufnahme starten ...</source>
        <translation>Start recording ...</translation>
    </message>
    <message>
        <source>Aufnahme beenden</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Schirmdaten exportieren ...</source>
        <translation>Export screen data ...</translation>
    </message>
    <message>
        <source>Messdaten exportieren ...</source>
        <translation>Export probe data ...</translation>
    </message>
    <message>
        <source>Objekt duplizieren</source>
        <translation>Duplicate object</translation>
    </message>
    <message>
        <source>Objekt aktiv</source>
        <translation>Object active</translation>
    </message>
    <message>
        <source>Object löschen...</source>
        <translation>Delete object...</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tel.: %1</source>
        <translation>Phone: %1</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Objekt fokussieren</source>
        <translation>Focus on object</translation>
    </message>
</context>
<context>
    <name>ExampleNotes</name>
    <message>
        <source>Zeigen: Die Kreiswellen eines Tropfens laufen ab y = 60 in langsameres Wasser; ihre Fronten knicken an der Kante und liegen dahinter dichter.
Messen: Mit dem Lineal den Abstand zweier Fronten vor und hinter der Kante.</source>
        <translation>Show: The circular waves of a drop run into slower water from y = 60 on; their fronts bend at the edge and lie closer beyond it.
Measure: With the ruler, the distance of two fronts before and beyond the edge.</translation>
    </message>
    <message>
        <source>Zeigen: Die Kreiswellen des Erregers werden an der Kante bei y = 60 gebrochen; im langsameren Wasser ist die Welle kürzer, ihre Frequenz bleibt.
Messen: Die Wellenlänge vor und hinter der Kante mit dem Lineal.
Erwartet: λ = %1 Einh. vor der Kante, %2 Einh. dahinter.</source>
        <translation>Show: The exciter&apos;s circular waves are refracted at the edge at y = 60; in the slower water the wave is shorter, its frequency stays.
Measure: The wavelength before and beyond the edge, with the ruler.
Expected: λ = %1 units before the edge, %2 units beyond it.</translation>
    </message>
    <message>
        <source>Zeigen: Eine schräge ebene Welle wird an der Kante bei y = 60 zum Lot hin gebrochen („Theorie einblenden“ zeigt den Strahl).
Messen: Den Winkel der Fronten zur Kante davor und dahinter.
Erwartet: λ = %1 Einh. davor, %2 Einh. dahinter; der gebrochene Strahl läuft %3° zum Lot.</source>
        <translation>Show: An oblique plane wave is refracted towards the normal at the edge at y = 60 (“Show theory” draws the ray).
Measure: The angle of the fronts to the edge before and beyond it.
Expected: λ = %1 units before, %2 units beyond; the refracted ray runs at %3° to the normal.</translation>
    </message>
    <message>
        <source>Zeigen: Zwei Erreger im Abstand %1 Einh. schwingen gegenphasig; auf der Mittelsenkrechten bleibt das Wasser ruhig.
Messen: Einen Messpunkt auf die Mittelsenkrechte, einen auf die Verbindungslinie setzen und die Ausschläge vergleichen.
Erwartet: λ = %2 Einh.; der Abstand ist kleiner als λ, so gibt es nur die eine Knotenlinie.</source>
        <translation>Show: Two exciters %1 units apart oscillate in opposite phase; on the perpendicular bisector the water stays still.
Measure: Place one probe on the perpendicular bisector and one on the line through both, and compare their swings.
Expected: λ = %2 units; the distance is less than λ, so there is only the one nodal line.</translation>
    </message>
    <message>
        <source>Zeigen: Hinter den zwei Spalten überlagern sich zwei Kreiswellen; es entstehen Streifen heller Maxima und ruhiger Minima.
Messen: Mit dem Lineal den Winkel der Maxima zur Mittellinie, am besten mit „Theorie einblenden“.
Erwartet: λ = %1 Einh.; Maxima d·sin θ = m·λ bei θ = %2° (m = 1) und %3° (m = 2).</source>
        <translation>Show: Behind the two slits two circular waves overlap; bright maxima and still minima form stripes.
Measure: With the ruler, the angle of the maxima to the centre line, best with “Show theory”.
Expected: λ = %1 units; maxima d·sin θ = m·λ at θ = %2° (m = 1) and %3° (m = 2).</translation>
    </message>
    <message>
        <source>Zeigen: Die ebene Welle läuft durch die Öffnung in ein Prisma langsameren Wassers und wird an seinen Seiten zweimal gebrochen.
Messen: Die Wellenlänge außen und im Prisma.
Erwartet: λ = %1 Einh. außen, %2 Einh. im Prisma.</source>
        <translation>Show: The plane wave runs through the opening into a prism of slower water and is refracted twice at its sides.
Measure: The wavelength outside and inside the prism.
Expected: λ = %1 units outside, %2 units in the prism.</translation>
    </message>
    <message>
        <source>Zeigen: Hinter dem Spalt breitet sich die Welle fächerförmig aus; seitlich liegen ruhige Minima.
Messen: Den Winkel des ersten Minimums zur Mittellinie.
Erwartet: λ = %1 Einh.; erstes Minimum a·sin θ = λ bei θ = %2°.</source>
        <translation>Show: Behind the slit the wave spreads like a fan; still minima lie to its sides.
Measure: The angle of the first minimum to the centre line.
Expected: λ = %1 units; first minimum a·sin θ = λ at θ = %2°.</translation>
    </message>
    <message>
        <source>Zeigen: Die ebene Welle läuft um die kurze Wand herum; dahinter schließt sich der Schatten nach einigen Wellenlängen.
Messen: Den Schirm bei y = 72 auswählen und die Verteilung hinter der Wand ansehen.
Erwartet: λ = %1 Einh., die Wand ist %2 Einh. breit.</source>
        <translation>Show: The plane wave runs around the short wall; behind it the shadow closes after a few wavelengths.
Measure: Select the screen at y = 72 and look at the distribution behind the wall.
Expected: λ = %1 units, the wall is %2 units wide.</translation>
    </message>
    <message>
        <source>Zeigen: Jede kleine Lücke der Wand sendet eine Kreiswelle aus; zusammen bilden sie wieder eine ebene Front.
Messen: Die Wellenlänge vor und hinter der Wand.
Erwartet: λ = %1 Einh. auf beiden Seiten.</source>
        <translation>Show: Every small gap of the wall sends out a circular wave; together they form a plane front again.
Measure: The wavelength before and behind the wall.
Expected: λ = %1 units on both sides.</translation>
    </message>
    <message>
        <source>Zeigen: Ein rundes Prisma langsameren Wassers bündelt die ebene Welle wie eine dicke Linse; die äußeren Strahlen treffen sich näher.
Messen: Mit „Theorie einblenden“ den Brennpunkt F und die hellste Stelle der Welle suchen.
Erwartet: λ = %1 Einh. außen, %2 Einh. im Prisma.</source>
        <translation>Show: A round prism of slower water gathers the plane wave like a thick lens; the outer rays meet nearer.
Measure: With “Show theory”, look for the focus F and the brightest point of the wave.
Expected: λ = %1 units outside, %2 units in the prism.</translation>
    </message>
    <message>
        <source>Zeigen: Die flache Linse langsameren Wassers sammelt die ebene Welle hinter sich.
Messen: Mit „Theorie einblenden“ und einem Messpunkt die hellste Stelle auf der Achse x = 50 suchen.
Erwartet: λ = %1 Einh.; Brennpunkt F bei y = %2, hellste Stelle der Welle bei y = %3.</source>
        <translation>Show: The flat lens of slower water gathers the plane wave behind it.
Measure: With “Show theory” and a probe, look for the brightest point on the axis x = 50.
Expected: λ = %1 units; focus F at y = %2, brightest point of the wave at y = %3.</translation>
    </message>
    <message>
        <source>Zeigen: Die Welle läuft in das Prisma und wird an seinen schrägen Seiten totalreflektiert; sie kehrt um.
Messen: Den Winkel, unter dem die Welle die schrägen Seiten trifft (45°).
Erwartet: Grenzwinkel der Totalreflexion %1°, kleiner als 45°.</source>
        <translation>Show: The wave runs into the prism and is totally reflected at its oblique sides; it turns back.
Measure: The angle at which the wave meets the oblique sides (45°).
Expected: critical angle of total reflection %1°, less than 45°.</translation>
    </message>
    <message>
        <source>Zeigen: Ein Erreger sendet Kreiswellen aus; ihre Höhe nimmt nach außen ab.
Messen: Mit dem Lineal die Wellenlänge, mit einem Messpunkt die Periode.
Erwartet: λ = %1 Einh., T = %2 s, f = %3 Hz (in Sekunden der simulierten Zeit).</source>
        <translation>Show: An exciter sends out circular waves; their height falls off outwards.
Measure: The wavelength with the ruler, the period with a probe.
Expected: λ = %1 units, T = %2 s, f = %3 Hz (in seconds of simulated time).</translation>
    </message>
    <message>
        <source>Zeigen: Vier Erreger, die Paare gegenphasig: auf den beiden Diagonalen bleibt das Wasser ruhig.
Messen: Messpunkte auf eine Diagonale und auf eine Achse setzen.
Erwartet: λ = %1 Einh.</source>
        <translation>Show: Four exciters, the pairs in opposite phase: on both diagonals the water stays still.
Measure: Place probes on a diagonal and on an axis.
Expected: λ = %1 units.</translation>
    </message>
    <message>
        <source>Zeigen: Der Ring eines Tropfens in der Mitte wird an der runden Wand reflektiert und läuft wieder in der Mitte zusammen.
Messen: Die Zeit, bis der Ring in die Mitte zurückkehrt (unten links in der 3D-Ansicht).</source>
        <translation>Show: The ring of a drop in the centre is reflected at the round wall and gathers in the centre again.
Measure: The time until the ring returns to the centre (lower left in the 3D view).</translation>
    </message>
    <message>
        <source>Zeigen: Zufällige Tropfen; ihre Ringe durchdringen sich, ohne einander zu stören (Überlagerung).
Messen: Einen Messpunkt setzen: die Höhe dort ist die Summe aller Ringe.</source>
        <translation>Show: Random drops; their rings pass through each other without disturbing one another (superposition).
Measure: Place a probe: the height there is the sum of all rings.</translation>
    </message>
    <message>
        <source>Zeigen: Zwei ebene Wellen kreuzen sich rechtwinklig; es entsteht ein Schachbrett aus Bergen und Tälern.
Messen: Den Abstand der Streifen entlang der Diagonalen.
Erwartet: λ = %1 Einh.; Streifenabstand λ / (2·sin 45°) = %2 Einh.</source>
        <translation>Show: Two plane waves cross at right angles; a chessboard of crests and troughs forms.
Measure: The distance of the stripes along the diagonals.
Expected: λ = %1 units; stripe spacing λ / (2·sin 45°) = %2 units.</translation>
    </message>
    <message>
        <source>Zeigen: Am Ende der halben Wand wird die Welle gebeugt und läuft in den Schatten hinein.
Messen: Mit Messpunkten die Höhe im Schatten in wachsendem Abstand von der Kante.
Erwartet: λ = %1 Einh.</source>
        <translation>Show: At the end of the half wall the wave is diffracted and runs into the shadow.
Measure: With probes, the height in the shadow at growing distances from the edge.
Expected: λ = %1 units.</translation>
    </message>
    <message>
        <source>Zeigen: Eine ebene Welle läuft durch die Wanne.
Messen: Mit dem Lineal die Wellenlänge, mit einem Messpunkt die Periode.
Erwartet: λ = %1 Einh., T = %2 s, f = %3 Hz.</source>
        <translation>Show: A plane wave runs through the tank.
Measure: The wavelength with the ruler, the period with a probe.
Expected: λ = %1 units, T = %2 s, f = %3 Hz.</translation>
    </message>
    <message>
        <source>Zeigen: Zwei gleichphasige Erreger im Abstand d = %1 Einh.: Knotenlinien, auf denen das Wasser ruht („Theorie einblenden“).
Messen: Den Winkel der Knotenlinien zur Mittelsenkrechten, weit weg von den Erregern.
Erwartet: λ = %2 Einh.; d·sin θ = (m + ½)·λ gibt θ = %3° (m = 0) und %4° (m = 1).</source>
        <translation>Show: Two exciters in phase, d = %1 units apart: nodal lines on which the water rests (“Show theory”).
Measure: The angle of the nodal lines to the perpendicular bisector, far from the exciters.
Expected: λ = %2 units; d·sin θ = (m + ½)·λ gives θ = %3° (m = 0) and %4° (m = 1).</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger fährt mit halber Wellengeschwindigkeit nach rechts: vor ihm sind die Wellen kürzer, hinter ihm länger.
Messen: Die Wellenlänge vor und hinter dem Erreger mit dem Lineal.
Erwartet: λ = %1 Einh. in Ruhe, vorn λ·(1 − M) = %2 Einh., hinten λ·(1 + M) = %3 Einh.</source>
        <translation>Show: The exciter moves to the right at half the wave&apos;s speed: ahead of it the waves are shorter, behind it longer.
Measure: The wavelength ahead of and behind the exciter, with the ruler.
Expected: λ = %1 units at rest, ahead λ·(1 − M) = %2 units, behind λ·(1 + M) = %3 units.</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger ist schneller als seine Wellen (M = 1,5): die Fronten bilden einen Machschen Kegel.
Messen: Den halben Öffnungswinkel des Kegels mit dem Lineal.
Erwartet: sin μ = 1 / M, μ = %1°.</source>
        <translation>Show: The exciter is faster than its waves (M = 1.5): the fronts form a Mach cone.
Measure: Half the cone&apos;s opening angle, with the ruler.
Expected: sin μ = 1 / M, μ = %1°.</translation>
    </message>
    <message>
        <source>Zeigen: Neun Erreger in einer Reihe, jeder sendet eine Kreiswelle; zusammen bilden sie eine ebene Front (Huygens).
Messen: Die Wellenlänge vor der Reihe; einzelne Erreger ausschalten und die Front ansehen.
Erwartet: λ = %1 Einh.; Abstand der Erreger %2 Einh., kleiner als λ: keine Nebenmaxima.</source>
        <translation>Show: Nine exciters in a row, each sends a circular wave; together they form a plane front (Huygens).
Measure: The wavelength in front of the row; switch single exciters off and look at the front.
Expected: λ = %1 units; the exciters are %2 units apart, less than λ: no side maxima.</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger und sein Spiegelbild hinter der Wand interferieren; vom Erreger gehen dunkle Streifen schräg nach oben.
Messen: Den Winkel der dunklen Streifen zur Wand.
Erwartet: λ = %1 Einh., Höhe über der Wand %2 Einh.; die ersten dunklen Richtungen bei α = %3° und %4°. Klassisch halten Wände das Wasser bei 0 und kehren die Phase der Spiegelwelle um (2·h·sin α = m·λ, dunkel auch an der Wand), wellengetreu werfen sie sie ohne Umkehr zurück (2·h·sin α = (m − ½)·λ).</source>
        <translation>Show: The exciter and its mirror image behind the wall interfere; dark stripes run obliquely upwards from the exciter.
Measure: The angle of the dark stripes to the wall.
Expected: λ = %1 units, height above the wall %2 units; the first dark directions at α = %3° and %4°. In the classic mode walls hold the water at 0 and turn the mirror wave&apos;s phase over (2·h·sin α = m·λ, dark along the wall too); wave-faithful they throw it back without turning it (2·h·sin α = (m − ½)·λ).</translation>
    </message>
    <message>
        <source>Zeigen: Acht Erreger, die Phase wächst von einem zum nächsten um 60°: der Strahl wird zur Seite geschwenkt.
Messen: Den Winkel der Hauptkeule zur Senkrechten; im Feld des Erregers die Phasen ändern.
Erwartet: λ = %1 Einh., Abstand d = %2 Einh.; sin θ = (Δφ / 360°)·λ / d gibt θ = %3°.</source>
        <translation>Show: Eight exciters whose phase grows by 60° from one to the next: the beam is swung to the side.
Measure: The angle of the main lobe to the vertical; change the phases in the exciters&apos; panels.
Expected: λ = %1 units, spacing d = %2 units; sin θ = (Δφ / 360°)·λ / d gives θ = %3°.</translation>
    </message>
    <message>
        <source>Zeigen: Zwei Erreger mit wenig verschiedenen Frequenzen: an jeder Stelle schwillt die Bewegung an und ab.
Messen: Einen Messpunkt bei (50, 60) setzen und die Zeit zwischen zwei leisesten Stellen ablesen.
Erwartet: Perioden %1 s und %2 s; Schwebungsperiode 360° / |f1 − f2| = %3 s.</source>
        <translation>Show: Two exciters of slightly different frequencies: at every point the motion swells and fades.
Measure: Place a probe at (50, 60) and read the time between two quietest moments.
Expected: periods %1 s and %2 s; beat period 360° / |f1 − f2| = %3 s.</translation>
    </message>
    <message>
        <source>Zeigen: Zwei ebene Wellen kreuzen sich unter einem kleinen Winkel: es entstehen breite Streifen.
Messen: Den Abstand zweier Streifen quer zur Laufrichtung.
Erwartet: λ = %1 Einh.; Streifenabstand λ / (2·sin(α/2)) = %2 Einh.</source>
        <translation>Show: Two plane waves cross at a small angle: broad stripes form.
Measure: The distance of two stripes across the direction of travel.
Expected: λ = %1 units; stripe spacing λ / (2·sin(α/2)) = %2 units.</translation>
    </message>
    <message>
        <source>Zeigen: Die Welle wird an der Wand bei y = 60 reflektiert; einfallende und reflektierte Welle bilden eine stehende Welle.
Messen: Mit Messpunkten Knoten (ruhig) und Bäuche (stark bewegt) suchen und ihren Abstand messen.
Erwartet: λ = %1 Einh.; Knoten im Abstand λ/2 = %2 Einh.</source>
        <translation>Show: The wave is reflected at the wall at y = 60; the incident and the reflected wave form a standing wave.
Measure: With probes, find nodes (still) and antinodes (moving most) and measure their distance.
Expected: λ = %1 units; nodes λ/2 = %2 units apart.</translation>
    </message>
    <message>
        <source>Zeigen: Die ebene Welle trifft unter 45° auf die schräge Wand und läuft zur Seite weg: Einfallswinkel gleich Reflexionswinkel.
Messen: Den Winkel der einfallenden und der reflektierten Fronten zur Wand.
Erwartet: λ = %1 Einh., beide Winkel 45°.</source>
        <translation>Show: The plane wave meets the oblique wall at 45° and runs off to the side: the angle of incidence equals the angle of reflection.
Measure: The angle of the incident and of the reflected fronts to the wall.
Expected: λ = %1 units, both angles 45°.</translation>
    </message>
    <message>
        <source>Zeigen: Die schräge Welle im langsamen Wasser (unten) trifft unter 60° zum Lot auf schnelleres Wasser und wird vollständig zurückgeworfen.
Messen: Den Winkel der Fronten zur Kante bei y = 50; den Erreger drehen, bis Wasser hinüberläuft.
Erwartet: λ = %1 Einh. unten, %2 Einh. oben; Grenzwinkel %3°, kleiner als 60°.</source>
        <translation>Show: The oblique wave in the slow water (below) meets faster water at 60° to the normal and is thrown back completely.
Measure: The angle of the fronts to the edge at y = 50; turn the exciter until water crosses over.
Expected: λ = %1 units below, %2 units above; critical angle %3°, less than 60°.</translation>
    </message>
    <message>
        <source>Zeigen: Im Streifen langsamen Wassers wird die Welle an beiden Rändern totalreflektiert und so weitergeleitet.
Messen: Wie weit die Welle im Streifen und daneben kommt.
Erwartet: λ = %1 Einh. im Streifen, %2 Einh. daneben; Grenzwinkel %3°.</source>
        <translation>Show: In the strip of slow water the wave is totally reflected at both edges and so guided along.
Measure: How far the wave gets in the strip and beside it.
Expected: λ = %1 units in the strip, %2 units beside it; critical angle %3°.</translation>
    </message>
    <message>
        <source>Zeigen: Die Linse langsameren Wassers sammelt die ebene Welle; der Schirm auf der Achse zeigt, wo sie am stärksten ist.
Messen: Den Schirm auswählen und die höchste Stelle seiner Kurve ablesen; „Theorie einblenden“ zeigt F und, wo es sie gibt, die hellste Stelle der Welle „F (Welle)“.
Erwartet: λ = %1 Einh. außen, %2 Einh. in der Linse; Brennpunkt F bei y = %3.</source>
        <translation>Show: The lens of slower water gathers the plane wave; the screen on the axis shows where it is strongest.
Measure: Select the screen and read the highest point of its curve; “Show theory” draws F and, where there is one, the brightest point of the wave “F (wave)”.
Expected: λ = %1 units outside, %2 units in the lens; focus F at y = %3.</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger steht in einem Brennpunkt der ellipsenförmigen Wand; ihre Spiegelung sammelt seine Wellen im anderen Brennpunkt.
Messen: Mit Messpunkten die Ausschläge im anderen Brennpunkt und daneben vergleichen.
Erwartet: λ = %1 Einh.; Brennpunkte bei x = %2 und x = %3 auf y = 50 (Abstand √(a² − b²) von der Mitte).</source>
        <translation>Show: The exciter stands in one focus of the elliptic wall; its mirroring gathers the waves in the other focus.
Measure: With probes, compare the swings in the other focus and beside it.
Expected: λ = %1 units; foci at x = %2 and x = %3 on y = 50 (√(a² − b²) from the centre).</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger fährt genau so schnell wie seine Wellen (M = 1): vor ihm türmen sich alle Fronten zu einer Wand auf.
Messen: Den Abstand der Fronten hinter dem Erreger.
Erwartet: λ = %1 Einh. in Ruhe, hinten λ·(1 + M) = %2 Einh., vorn keine Wellenlänge mehr.</source>
        <translation>Show: The exciter moves exactly as fast as its waves (M = 1): ahead of it all fronts pile up into one wall.
Measure: The distance of the fronts behind the exciter.
Expected: λ = %1 units at rest, behind λ·(1 + M) = %2 units, ahead no wavelength any more.</translation>
    </message>
    <message>
        <source>Zeigen: Links schwingt der Erreger langsamer als rechts (40° und 60° je Schritt): seine Wellen sind länger.
Messen: Beide Wellenlängen mit dem Lineal, beide Perioden mit Messpunkten.
Erwartet: links λ = %1 Einh., T = %2 s; rechts λ = %3 Einh., T = %4 s.</source>
        <translation>Show: On the left the exciter oscillates more slowly than on the right (40° and 60° per step): its waves are longer.
Measure: Both wavelengths with the ruler, both periods with probes.
Expected: left λ = %1 units, T = %2 s; right λ = %3 units, T = %4 s.</translation>
    </message>
    <message>
        <source>Zeigen: Ab y = 55 ist das Wasser flacher und die Welle langsamer: sie wird kürzer, ihre Periode bleibt.
Messen: Die Wellenlänge im tiefen und im flachen Teil; die Periode mit Messpunkten in beiden.
Erwartet: λ = %1 Einh. im tiefen, %2 Einh. im flachen Wasser; T = %3 s in beiden.</source>
        <translation>Show: From y = 55 on the water is shallower and the wave slower: it gets shorter, its period stays.
Measure: The wavelength in the deep and in the shallow part; the period with probes in both.
Expected: λ = %1 units in the deep, %2 units in the shallow water; T = %3 s in both.</translation>
    </message>
    <message>
        <source>Zeigen: Eine ebene Welle läuft vom linienförmigen Erreger parallel zur Achse in den Parabolspiegel und wird in seinen Brennpunkt F reflektiert; „Theorie einblenden“ markiert F und zeichnet die reflektierten Strahlen, die sich alle in F treffen. Unter „Anzeige: Intensität“ ist das Wasser vor dem Spiegel bei F am hellsten.
Messen: Mit dem Lineal den Abstand vom Scheitel zum hellsten Fleck.
Erwartet: Brennweite f = %1 Einh.; der hellste Fleck liegt innerhalb einer Wellenlänge (λ = %2 Einh.) von F.</source>
        <translation>Show: A plane wave runs from the line exciter along the axis into the parabolic mirror and is reflected into its focus F; “Show theory” marks F and draws the reflected rays, which all meet at F. With “Display: Intensity” the water in front of the mirror is brightest at F.
Measure: With the ruler, the distance from the vertex to the brightest spot.
Expected: focal length f = %1 units; the brightest spot lies within one wavelength (λ = %2 units) of F.</translation>
    </message>
    <message>
        <source>Zeigen: Eine ebene Welle trifft auf eine Spaltblende mit einem Spalt von a = 12 Einh.; dahinter breitet sie sich aus, und auf dem Schirm 55 Einh. dahinter liegen dunkle Stellen.
Messen: Mit dem Lineal den Winkel der ersten Minima zur Mittellinie, am besten mit „Theorie einblenden“.
Erwartet: λ = %1 Einh.; erstes Minimum a·sin θ = λ bei θ = %2°.</source>
        <translation>Show: A plane wave meets a slit plate with one slit a = 12 units wide; behind it the wave spreads out, and on the screen 55 units behind it lie dark places.
Measure: With the ruler, the angle of the first minima to the centre line, best with “Show theory”.
Expected: λ = %1 units; first minimum a·sin θ = λ at θ = %2°.</translation>
    </message>
    <message>
        <source>Zeigen: Eine ebene Welle trifft auf ein Gitter aus 5 Spalten von 2 Einh. Breite im Abstand d = 10 Einh.; auf dem Schirm liegen helle Hauptmaxima, dazwischen schwache Nebenmaxima.
Messen: Mit dem Lineal den Winkel der ersten Hauptmaxima zur Mittellinie.
Erwartet: λ = %1 Einh.; Hauptmaxima d·sin θ = m·λ bei θ = %2° (m = 1); eine zweite Ordnung gibt es nicht, denn 2λ ist größer als d.</source>
        <translation>Show: A plane wave meets a grating of 5 slits, 2 units wide, d = 10 units apart; on the screen lie bright principal maxima, with faint secondary maxima between them.
Measure: With the ruler, the angle of the first principal maxima to the centre line.
Expected: λ = %1 units; principal maxima d·sin θ = m·λ at θ = %2° (m = 1); there is no second order, since 2λ is larger than d.</translation>
    </message>
    <message>
        <source>Zeigen: Der Erreger in der Mitte sendet einen einzelnen Puls nach beiden Seiten: links auf eine reflektierende Wand, rechts auf eine schluckende („Rand: schluckend“). Mit P oder „Puls auslösen“ startet ein neuer Puls.
Messen: Mit zwei Messpunkten vor den beiden Wänden die zurückkehrenden Pulse vergleichen.
Erwartet: λ = %1 Einh., der Puls dauert eine Periode, T = %2 s. Von der reflektierenden Wand kommt er ganz zurück, von der schluckenden nur wenig: wellengetreu bei 500 Zellen etwa 2 Prozent, bei 100 Zellen bis 10 Prozent, und dort läuft ein Teil durch die nur 2 Zellen dicke Wand.</source>
        <translation>Show: The exciter in the middle sends a single pulse to both sides: to the left onto a reflecting wall, to the right onto an absorbing one (“Edge: absorbing”). P or “Fire pulse” starts a new pulse.
Measure: With two probes in front of the two walls, compare the returning pulses.
Expected: λ = %1 units, the pulse lasts one period, T = %2 s. From the reflecting wall it comes back whole, from the absorbing one only a little: wave-faithful about 2 per cent at 500 cells, up to 10 per cent at 100 cells, where part of it also passes through the wall, only 2 cells thick.</translation>
    </message>
    <message>
        <source>Zeigen: Ein Wellenpaket aus vier Perioden läuft los; ab y = 60 ist das Wasser langsamer: dort kommt das Paket später an, und seine Wellen liegen dichter. Mit P oder „Puls auslösen“ startet ein neues Paket.
Messen: Mit zwei Messpunkten vor und hinter der Kante die Ankunft des Pakets.
Erwartet: λ = %1 Einh. vor der Kante, %2 Einh. dahinter; eine Periode dauert T = %3 s, das Paket vier.</source>
        <translation>Show: A wave packet of four periods sets off; from y = 60 on the water is slower: there the packet arrives later, and its waves lie closer together. P or “Fire pulse” starts a new packet.
Measure: With two probes before and behind the edge, the arrival of the packet.
Expected: λ = %1 units before the edge, %2 units behind it; one period lasts T = %3 s, the packet four.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Brechung 1</source>
        <translation>Refraction 1</translation>
    </message>
    <message>
        <source>Brechung 2</source>
        <translation>Refraction 2</translation>
    </message>
    <message>
        <source>Brechung 3</source>
        <translation>Refraction 3</translation>
    </message>
    <message>
        <source>Dipol</source>
        <translation>Dipole</translation>
    </message>
    <message>
        <source>Doppelspalt</source>
        <translation>Double slit</translation>
    </message>
    <message>
        <source>Dreieckiges Prisma</source>
        <translation>Triangular prism</translation>
    </message>
    <message>
        <source>Einzelspalt</source>
        <translation>Single slit</translation>
    </message>
    <message>
        <source>Hindernis</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Velmora&apos;sches Prinzip</source>
        <translation>Velmora&apos;s principle</translation>
    </message>
    <message>
        <source>Kreisförmiges Prisma</source>
        <translation>Circular prism</translation>
    </message>
    <message>
        <source>Linse</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Porroprisma</source>
        <translation>Porro prism</translation>
    </message>
    <message>
        <source>Punktförmiger Erreger</source>
        <translation>Point exciter</translation>
    </message>
    <message>
        <source>Quadrupol</source>
        <translation>Quadrupole</translation>
    </message>
    <message>
        <source>Reflexion im kreisförmigen Pool</source>
        <translation>Reflection in a circular pool</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Überlagernde Wellenfronten</source>
        <translation>Overlapping wavefronts</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Wellenfront</source>
        <translation>Wavefront</translation>
    </message>
    <message>
        <source>Zwei punktförmige Erreger</source>
        <translation>Two point exciters</translation>
    </message>
    <message>
        <source>Doppler-Effekt</source>
        <translation>Doppler effect</translation>
    </message>
    <message>
        <source>Überschallknall</source>
        <translation>Sonic boom</translation>
    </message>
    <message>
        <source>Hohlspiegel</source>
        <translation>Concave mirror</translation>
    </message>
    <message>
        <source>Huygens&apos;sches Prinzip</source>
        <translation>Huygens&apos; principle</translation>
    </message>
    <message>
        <source>Lloyd&apos;scher Spiegel</source>
        <translation>Lloyd&apos;s mirror</translation>
    </message>
    <message>
        <source>Phasengesteuerte Gruppe</source>
        <translation>Phased array</translation>
    </message>
    <message>
        <source>Schwebung</source>
        <translation>Beat</translation>
    </message>
    <message>
        <source>Zwei ebene Wellen</source>
        <translation>Two plane waves</translation>
    </message>
    <message>
        <source>Stehende Welle vor einer Wand</source>
        <translation>Standing wave in front of a wall</translation>
    </message>
    <message>
        <source>Reflexion an einer schrägen Wand</source>
        <translation>Reflection at an oblique wall</translation>
    </message>
    <message>
        <source>Totalreflexion</source>
        <translation>Total reflection</translation>
    </message>
    <message>
        <source>Lichtleiter</source>
        <translation>Light guide</translation>
    </message>
    <message>
        <source>Sammellinse mit Brennpunkt</source>
        <translation>Converging lens and its focus</translation>
    </message>
    <message>
        <source>Ellipsenförmiger Spiegel</source>
        <translation>Elliptic mirror</translation>
    </message>
    <message>
        <source>Schallmauer</source>
        <translation>Sound barrier</translation>
    </message>
    <message>
        <source>Frequenz und Wellenlänge</source>
        <translation>Frequency and wavelength</translation>
    </message>
    <message>
        <source>Welle im flachen Wasser</source>
        <translation>A wave in shallow water</translation>
    </message>
    <message>
        <source>Beugung und Interferenz</source>
        <translation>Diffraction and interference</translation>
    </message>
    <message>
        <source>Brechung und Reflexion</source>
        <translation>Refraction and reflection</translation>
    </message>
    <message>
        <source>Bewegte Quellen</source>
        <translation>Moving sources</translation>
    </message>
    <message>
        <source>Grundlagen</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>Einzelspalt mit Schirm</source>
        <translation>Single slit with screen</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Grating</translation>
    </message>
    <message>
        <source>Puls an reflektierender und schluckender Wand</source>
        <translation>A pulse at a reflecting and an absorbing wall</translation>
    </message>
    <message>
        <source>Laufzeit eines Wellenpakets</source>
        <translation>Travel time of a wave packet</translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Aufnahme speichern unter</source>
        <translation>Save recording as</translation>
    </message>
    <message>
        <source>WebM-Film (*.webm)</source>
        <translation>WebM film (*.webm)</translation>
    </message>
    <message>
        <source>Schirmdaten exportieren</source>
        <translation>Export screen data</translation>
    </message>
    <message>
        <source>Messdaten exportieren</source>
        <translation>Export probe data</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>MP4-Film (*.mp4)</source>
        <translation>MP4 film (*.mp4)</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>Als WAV speichern</source>
        <translation>Save as WAV</translation>
    </message>
    <message>
        <source>WAV-Ton (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Das ist keine gewöhnliche Datei, sondern ein Gerät oder eine benannte Pipe.</source>
        <translation>It is not an ordinary file but a device or a named pipe.</translation>
    </message>
    <message>
        <source>Die Datei ist schreibgeschützt.</source>
        <translation>The file is write-protected.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ ist schreibgeschützt.</source>
        <translation>The folder “%1” is write-protected.</translation>
    </message>
</context>
<context>
    <name>Film</name>
    <message>
        <source>Die 3D-Ansicht hat noch kein Bild gezeichnet.</source>
        <translation>The 3D view has not drawn a picture yet.</translation>
    </message>
    <message>
        <source>%1 (FFmpeg: %2).</source>
        <translation>%1 (FFmpeg: %2).</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für ein Filmbild.</source>
        <translation>Not enough memory for a film frame.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für ein Filmbild</source>
        <translation>Not enough memory for a film frame</translation>
    </message>
    <message>
        <source>Der Kodierer kennt die Einstellung %1 nicht</source>
        <translation>The encoder does not know the setting %1</translation>
    </message>
    <message>
        <source>Der Kodierer %1 fehlt in den FFmpeg-Bibliotheken dieses Systems.</source>
        <translation>The encoder %1 is missing from this system&apos;s FFmpeg libraries.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Kodierer.</source>
        <translation>Not enough memory for the encoder.</translation>
    </message>
    <message>
        <source>Der Kodierer %1 lässt sich nicht öffnen</source>
        <translation>The encoder %1 cannot be opened</translation>
    </message>
    <message>
        <source>Der Film „%1“ kann nicht geschrieben werden. %2 Unter diesem Namen wurde nichts gespeichert.</source>
        <translation>The film “%1” cannot be written. %2 Nothing was saved under this name.</translation>
    </message>
    <message>
        <source>Der Film „%1“ kann nicht geschrieben werden: unbekannte Dateiendung. Filme werden als .mp4, .webm oder .gif gespeichert. Unter diesem Namen wurde nichts gespeichert.</source>
        <translation>The film “%1” cannot be written: unknown file extension. Films are saved as .mp4, .webm or .gif. Nothing was saved under this name.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Film.</source>
        <translation>Not enough memory for the film.</translation>
    </message>
    <message>
        <source>Der Film kann nicht kodiert werden</source>
        <translation>The film cannot be encoded</translation>
    </message>
    <message>
        <source>Die Bildrate eines Films muss zwischen 1 und 100 Bildern je Sekunde liegen.</source>
        <translation>A film&apos;s frame rate must lie between 1 and 100 frames per second.</translation>
    </message>
    <message>
        <source>Der GIF-Film bekäme mehr als eine Farbpalette.</source>
        <translation>The GIF film would get more than one colour palette.</translation>
    </message>
    <message>
        <source>Der Film ist schon abgeschlossen.</source>
        <translation>The film is already finished.</translation>
    </message>
    <message>
        <source>Das Filmbild ist leer.</source>
        <translation>The film frame is empty.</translation>
    </message>
    <message>
        <source>Der Film „%1“ hat kein einziges Bild und wird nicht gespeichert.</source>
        <translation>The film “%1” has no frame at all and is not saved.</translation>
    </message>
    <message>
        <source>Das Filmbild kann nicht umgerechnet werden.</source>
        <translation>The film frame cannot be converted.</translation>
    </message>
    <message>
        <source>Die Farbpalette des GIF-Films kann nicht berechnet werden</source>
        <translation>The GIF film&apos;s colour palette cannot be computed</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für die Farbpalette.</source>
        <translation>Not enough memory for the colour palette.</translation>
    </message>
    <message>
        <source>Das Modul für Filme lässt sich nicht laden (gesucht: %1). %2</source>
        <translation>The module for films cannot be loaded (looked for: %1). %2</translation>
    </message>
</context>
<context>
    <name>HintsPanel</name>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Hinweise schließen</source>
        <translation>Close the notes</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>%1 hinzufügen</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>%1 duplizieren</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1 einschalten</source>
        <translation>Switch on %1</translation>
    </message>
    <message>
        <source>%1 ausschalten</source>
        <translation>Switch off %1</translation>
    </message>
    <message>
        <source>%1 verschieben</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Tropfenmodus ändern</source>
        <translation>Change drop mode</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Umschalt + Ziehen</source>
        <translation>Shift + drag</translation>
    </message>
    <message>
        <source>Messlineal auf der Draufsicht</source>
        <translation>Ruler on the top view</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Messlineal entfernen</source>
        <translation>Remove the ruler</translation>
    </message>
    <message>
        <source>Mausrad</source>
        <translation>Mouse wheel</translation>
    </message>
    <message>
        <source>Vergrößern und verkleinern</source>
        <translation>Zoom in and out</translation>
    </message>
    <message>
        <source>2D-/3D-Ansicht</source>
        <translation>2D/3D view</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Objekt hinzufügen (Rechtsklick auf die Draufsicht)</source>
        <translation>Add object (right click on the top view)</translation>
    </message>
    <message>
        <source>Messpunkt setzen</source>
        <translation>Place probe</translation>
    </message>
    <message>
        <source>Messlineal (Umschalt + Ziehen)</source>
        <translation>Ruler (Shift + drag)</translation>
    </message>
    <message>
        <source>Objekt löschen</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Start/Pause</source>
        <translation>Start/pause</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>2D view</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D view</translation>
    </message>
    <message>
        <source>Präsentationsmodus</source>
        <translation>Presentation mode</translation>
    </message>
    <message>
        <source>Präsentationsmodus beenden</source>
        <translation>End presentation mode</translation>
    </message>
    <message>
        <source>Hauptmenü</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Strg</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Umschalt</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Pos1</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Entf</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Pfeil rechts</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Pfeil links</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>Pfeil hoch</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>Pfeil runter</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>Bild auf</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Bild ab</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>Strg + Klick</source>
        <translation>Ctrl + click</translation>
    </message>
    <message>
        <source>Ein Tropfen fällt auf das Wasser (Draufsicht oder 3D-Ansicht)</source>
        <translation>A drop falls on the water (top view or 3D view)</translation>
    </message>
    <message>
        <source>Puls auslösen</source>
        <translation>Fire pulse</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Beispielprojekte</source>
        <translation>Example projects</translation>
    </message>
    <message>
        <source>Weitere Beispiele</source>
        <translation>More examples</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Liste leeren</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ entfernt.</source>
        <translation>The file “%1” no longer exists. It has been removed from the list “Recent projects”.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Wellengetreu gerechnet: Im klassischen Modus überholt ein bewegter Erreger seine eigenen Wellenfronten. Eingestellt bleibt „klassisch“.</source>
        <translation>Running wave-faithful: in the classic mode a moving exciter outruns its own wave fronts. Your setting stays “classic”.</translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>Der Objektname existiert bereits. Bitte wählen Sie einen anderen.</source>
        <translation>This object name already exists. Please choose another one.</translation>
    </message>
    <message>
        <source>Punktförmiger Erreger</source>
        <translation>Point exciter</translation>
    </message>
    <message>
        <source>Parallelerreger</source>
        <translation>Line exciter</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Wassertropfen</source>
        <translation>Water drop</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Rechteckförmige Wand</source>
        <translation>Rectangular wall</translation>
    </message>
    <message>
        <source>Kreisförmige Wand</source>
        <translation>Circular wall</translation>
    </message>
    <message>
        <source>Ellipsenförmige Wand</source>
        <translation>Elliptical wall</translation>
    </message>
    <message>
        <source>3-seitiges Prisma</source>
        <translation>3-sided prism</translation>
    </message>
    <message>
        <source>4-seitiges Prisma</source>
        <translation>4-sided prism</translation>
    </message>
    <message>
        <source>5-seitiges Prisma</source>
        <translation>5-sided prism</translation>
    </message>
    <message>
        <source>Ellipsenförmiges Prisma</source>
        <translation>Elliptical prism</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Parabolspiegel</source>
        <translation>Parabolic mirror</translation>
    </message>
    <message>
        <source>Spaltblende</source>
        <translation>Slit plate</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Wasser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>Grün-Rot</source>
        <translation>Green-red</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Ausbreitung</source>
        <translation>Propagation</translation>
    </message>
    <message>
        <source>wellengetreu</source>
        <translation>wave-faithful</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Tropfenbreite:</source>
        <translation>Drop width:</translation>
    </message>
    <message>
        <source>Häufigkeit:</source>
        <translation>Frequency of drops:</translation>
    </message>
    <message>
        <source>Zeit (in s):</source>
        <translation>Interval (in s):</translation>
    </message>
    <message>
        <source>Frequenz (1/Zeiteinheit):</source>
        <translation>Frequency (1/time unit):</translation>
    </message>
    <message>
        <source>Phasenverschiebung (°):</source>
        <translation>Phase shift (°):</translation>
    </message>
    <message>
        <source>Punktförmiger Erreger</source>
        <translation>Point exciter</translation>
    </message>
    <message>
        <source>Erregerbreite:</source>
        <translation>Exciter width:</translation>
    </message>
    <message>
        <source>Geschwindigkeit (Mach):</source>
        <translation>Speed (Mach):</translation>
    </message>
    <message>
        <source>Richtung (°):</source>
        <translation>Direction (°):</translation>
    </message>
    <message>
        <source>Linienförmiger Erreger</source>
        <translation>Line exciter</translation>
    </message>
    <message>
        <source>Regenfeld</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Wassertropfen</source>
        <translation>Water drop</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Spaltbreite:</source>
        <translation>Gap width:</translation>
    </message>
    <message>
        <source>Barrierenbreite:</source>
        <translation>Barrier width:</translation>
    </message>
    <message>
        <source>Prisma</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>Ausbreitungsgeschwindigkeit:</source>
        <translation>Wave speed:</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Streckfaktor:</source>
        <translation>Stretch factor:</translation>
    </message>
    <message>
        <source>%1 ändern</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Fluidität:</source>
        <translation>Fluidity:</translation>
    </message>
    <message>
        <source>Dämpfung an den Rändern:</source>
        <translation>Damping at the edges:</translation>
    </message>
    <message>
        <source>     Dämpfungsfaktor:</source>
        <translation>     Damping factor:</translation>
    </message>
    <message>
        <source>     Randbreite:</source>
        <translation>     Edge width:</translation>
    </message>
    <message>
        <source>Dämpfung einschalten</source>
        <translation>Switch on damping</translation>
    </message>
    <message>
        <source>Dämpfung ausschalten</source>
        <translation>Switch off damping</translation>
    </message>
    <message>
        <source>%1 (aus der Datei)</source>
        <translation>%1 (from the file)</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Klassisch bleiben Wellen gleich viele Zellen lang, also kürzer. Für feinere Wannen „wellengetreu“ wählen.</source>
        <translation>Classic waves stay the same number of cells long, so they get shorter. For finer tanks choose “wave-faithful”.</translation>
    </message>
    <message>
        <source>Auslenkung</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Die Welle ist zu kurz für das Gitter (unter 4 Zellen). Frequenz verringern oder Geschwindigkeit erhöhen.</source>
        <translation>The wave is too short for the grid (under 4 cells). Lower the frequency or raise the speed.</translation>
    </message>
    <message>
        <source>Die Ränder werfen die Wellen zurück; „Dämpfung an den Rändern“ schluckt sie.</source>
        <translation>The edges throw the waves back; “Damping at the edges” swallows them.</translation>
    </message>
    <message>
        <source>Blau-Orange</source>
        <translation>Blue-orange</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1° je Schritt = %2 Hz</source>
        <translation>%1° per step = %2 Hz</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 Einh.</source>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>%1 % je Schritt</source>
        <translation>%1 % per step</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Mach %1</source>
        <translation>Mach %1</translation>
    </message>
    <message>
        <source>%1 Zellen</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>Parabolspiegel</source>
        <translation>Parabolic mirror</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>Öffnung:</source>
        <translation>Aperture:</translation>
    </message>
    <message>
        <source>Signal:</source>
        <translation>Signal:</translation>
    </message>
    <message>
        <source>Dauerwelle</source>
        <translation>Continuous wave</translation>
    </message>
    <message>
        <source>Einzelpuls</source>
        <translation>Single pulse</translation>
    </message>
    <message>
        <source>Wellenpaket</source>
        <translation>Wave packet</translation>
    </message>
    <message>
        <source>Rand:</source>
        <translation>Edge:</translation>
    </message>
    <message>
        <source>reflektierend</source>
        <translation>reflecting</translation>
    </message>
    <message>
        <source>schluckend</source>
        <translation>absorbing</translation>
    </message>
    <message>
        <source>Spaltblende</source>
        <translation>Slit plate</translation>
    </message>
    <message>
        <source>Anzahl der Spalte:</source>
        <translation>Number of slits:</translation>
    </message>
    <message>
        <source>Breite der Spalte:</source>
        <translation>Slit width:</translation>
    </message>
    <message>
        <source>Spaltabstand:</source>
        <translation>Slit spacing:</translation>
    </message>
    <message>
        <source>Kein Spalt: die Blende ist zu kurz</source>
        <translation>No slit: the plate is too short</translation>
    </message>
    <message>
        <source>Bei %1 Zellen je Seite: Spaltbreite %2 Einh. (%3 Zellen) statt %4 Einh.</source>
        <translation>At %1 cells a side: slit width %2 units (%3 cells) instead of %4 units</translation>
    </message>
    <message>
        <source>Bei %1 Zellen je Seite: Spaltabstand %2 Einh. (%3 Zellen) statt %4 Einh.</source>
        <translation>At %1 cells a side: slit spacing %2 units (%3 cells) instead of %4 units</translation>
    </message>
    <message>
        <source>Nur %1 von %2 Spalten passen auf die Blende</source>
        <translation>Only %1 of %2 slits fit on the plate</translation>
    </message>
</context>
<context>
    <name>PlayControls</name>
    <message>
        <source>Zeitraffer: %1×</source>
        <translation>Fast forward: %1×</translation>
    </message>
    <message>
        <source>Tempo: %1×</source>
        <translation>Pace: %1×</translation>
    </message>
</context>
<context>
    <name>ProbeControl</name>
    <message>
        <source>Messpunkt entfernen</source>
        <translation>Remove probe</translation>
    </message>
    <message>
        <source>Höchstens %1 Messpunkte sind möglich.</source>
        <translation>At most %1 probes are possible.</translation>
    </message>
</context>
<context>
    <name>ProbePanel</name>
    <message>
        <source>Messpunkte</source>
        <translation>Probes</translation>
    </message>
    <message>
        <source>Anhören</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Als WAV speichern</source>
        <translation>Save as WAV</translation>
    </message>
    <message>
        <source>Speichert den Ton der letzten 10 s als WAV-Datei</source>
        <translation>Saves the tone of the last 10 s as a WAV file</translation>
    </message>
    <message>
        <source>Spielt den Messpunkt als Ton: seine Frequenz hundertfach, so laut, wie das Wasser dort schwingt (ein Messpunkt zugleich)</source>
        <translation>Plays the probe as a tone: its frequency times a hundred, as loud as the water there moves (one probe at a time)</translation>
    </message>
</context>
<context>
    <name>ProbeSound</name>
    <message>
        <source>Der Messpunkt kann nicht angehört werden: %1</source>
        <translation>The probe cannot be listened to: %1</translation>
    </message>
    <message>
        <source>Dieser Rechner hat kein Audiogerät, über das ein Ton zu hören wäre.</source>
        <translation>This computer has no audio device to play a tone through.</translation>
    </message>
    <message>
        <source>Das Audiogerät „%1“ spielt keinen Ton mit 44,1 kHz und 16 Bit.</source>
        <translation>The audio device “%1” does not play a tone at 44.1 kHz and 16 bits.</translation>
    </message>
</context>
<context>
    <name>ProjectDialogs</name>
    <message>
        <source>Velmora3D Projektdatei (*.velmora3d)</source>
        <translation>Velmora3D project file (*.velmora3d)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Änderungen am Projekt speichern?</source>
        <translation>Save changes to the project?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden. %2 Die bisherige Datei bleibt unverändert.</source>
        <translation>The file “%1” could not be saved. %2 The previous file stays unchanged.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist zu groß für eine Projektdatei (mehr als 256 MiB).</source>
        <translation>The file “%1” is too large for a project file (more than 256 MiB).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geöffnet werden. %2</source>
        <translation>The file “%1” cannot be opened. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht geöffnet werden. Sie ist keine gewöhnliche Datei (ein Gerät oder eine benannte Pipe).</source>
        <translation>The file “%1” cannot be opened. It is not an ordinary file (a device or a named pipe).</translation>
    </message>
    <message>
        <source>Das Beispielprojekt „%1“ ist nicht vorhanden.</source>
        <translation>The example project “%1” does not exist.</translation>
    </message>
    <message>
        <source>Velmora3D - [Beispielprojekt]</source>
        <translation>Velmora3D - [Example project]</translation>
    </message>
    <message>
        <source>Die Wellenwanne hat %1 × %2 Zellen; unterstützt werden quadratische Wannen mit 1 bis 500 Zellen je Seite.</source>
        <translation>The ripple tank has %1 × %2 cells; square tanks with 1 to 500 cells per side are supported.</translation>
    </message>
    <message>
        <source>Die Objektanzahl %1 ist negativ.</source>
        <translation>The object count %1 is negative.</translation>
    </message>
    <message>
        <source>Die Objektanzahl %1 passt nicht zu den restlichen %2 Bytes der Datei.</source>
        <translation>The object count %1 does not fit the remaining %2 bytes of the file.</translation>
    </message>
    <message>
        <source>Die Daten enden mitten in einer Zahl (Feld %1, Byte %2).</source>
        <translation>The data end in the middle of a number (field %1, byte %2).</translation>
    </message>
    <message>
        <source>Die Daten enden mitten in einer Zeichenkette (Feld %1, Byte %2).</source>
        <translation>The data end in the middle of a string (field %1, byte %2).</translation>
    </message>
    <message>
        <source>Die Projektdatei „%1“ ist fehlerhaft: %2</source>
        <translation>The project file “%1” is damaged: %2</translation>
    </message>
    <message>
        <source>Die Zeichenkette im Feld %1 (Byte %2) soll %3 Zeichen lang sein, aber die Daten enden mitten in der Zeichenkette.</source>
        <translation>The string in field %1 (byte %2) should be %3 characters long, but the data end in the middle of the string.</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>zufällig</source>
        <translation>at random</translation>
    </message>
    <message>
        <source>nach Zeitvorgabe</source>
        <translation>at set intervals</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>%1 Schritte = %2 s</source>
        <translation>%1 steps = %2 s</translation>
    </message>
    <message>
        <source>Periode: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>Frequenz: %1</source>
        <translation>Frequency: %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Spitze-Spitze: %1</source>
        <translation>Peak to peak: %1</translation>
    </message>
    <message>
        <source>Messpunkt %1</source>
        <translation>Probe %1</translation>
    </message>
    <message>
        <source>%1 Einh. · %2 Zellen · %3°</source>
        <translation>%1 units · %2 cells · %3°</translation>
    </message>
    <message>
        <source>%1 Einh. · %2 Zellen · %3 λ · %4°</source>
        <translation>%1 units · %2 cells · %3 λ · %4°</translation>
    </message>
    <message>
        <source>unterhalb der Grenzfrequenz: keine Welle</source>
        <translation>below the cutoff frequency: no wave</translation>
    </message>
    <message>
        <source>%1 Einh. (richtungsabhängig)</source>
        <translation>%1 units (depends on direction)</translation>
    </message>
    <message>
        <source>%1 Einh.</source>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>Wellenlänge: %1</source>
        <translation>Wavelength: %1</translation>
    </message>
    <message>
        <source>Bewegung: steht, keine Welle</source>
        <translation>Motion: stands still, no wave</translation>
    </message>
</context>
<context>
    <name>RecordingIndicator</name>
    <message>
        <source>Aufnahme läuft</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>OpenGL 3.3 konnte nicht initialisiert werden.

Grund: %1</source>
        <translation>OpenGL 3.3 could not be initialised.

Reason: %1</translation>
    </message>
    <message>
        <source>%1 ohne Core Profile</source>
        <translation>%1 without core profile</translation>
    </message>
    <message>
        <source>Der Grafiktreiber bietet kein OpenGL 3.3 (Core Profile), sondern OpenGL %1.</source>
        <translation>The graphics driver offers no OpenGL 3.3 (core profile), only OpenGL %1.</translation>
    </message>
    <message>
        <source>Es ist kein OpenGL-Kontext aktiv.</source>
        <translation>No OpenGL context is active.</translation>
    </message>
    <message>
        <source>Die Shader lassen sich nicht übersetzen: %1</source>
        <translation>The shaders cannot be compiled: %1</translation>
    </message>
    <message>
        <source>Das Vertex-Array-Objekt konnte nicht angelegt werden.</source>
        <translation>The vertex array object could not be created.</translation>
    </message>
    <message>
        <source>Die Shader-Quelle %1 fehlt: die Shader-Ressourcen sind nicht in dieses Programm eingebunden.</source>
        <translation>The shader source %1 is missing: the shader resources are not built into this program.</translation>
    </message>
    <message>
        <source>Die Shader-Quelle %1 beginnt nicht mit #version.</source>
        <translation>The shader source %1 does not begin with #version.</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen der WallTexture</source>
        <translation>Error creating the wall texture</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des PoolVertex-Buffers</source>
        <translation>Error creating the pool vertex buffer</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des Vertex-Buffers</source>
        <translation>Error creating the vertex buffer</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des Index-Buffers</source>
        <translation>Error creating the index buffer</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen der WaterTexture</source>
        <translation>Error creating the water texture</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Wellenwanne</source>
        <translation>Ripple tank</translation>
    </message>
    <message>
        <source>Zellen je Seite der Wanne</source>
        <translation>Cells per side of the tank</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Rechenschritte je Bild</source>
        <translation>Computing steps per frame</translation>
    </message>
    <message>
        <source>Zeitraffer:</source>
        <translation>Fast forward:</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Farbschema:</source>
        <translation>Colour scheme:</translation>
    </message>
    <message>
        <source>Intensität: die Wurzel des zeitlichen Mittels der quadrierten Auslenkung</source>
        <translation>Intensity: the square root of the time average of the squared displacement</translation>
    </message>
    <message>
        <source>Anzeige:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Wassertransparenz:</source>
        <translation>Water transparency:</translation>
    </message>
    <message>
        <source>Wasseroberfläche rastern:</source>
        <translation>Grid on the water:</translation>
    </message>
    <message>
        <source>Umgebung darstellen:</source>
        <translation>Show surroundings:</translation>
    </message>
    <message>
        <source>Theorie einblenden:</source>
        <translation>Show theory:</translation>
    </message>
    <message>
        <source>Knotenlinien, Beugungsrichtungen und Strahlen nach der Theorie</source>
        <translation>Nodal lines, diffraction directions and rays as theory predicts them</translation>
    </message>
    <message>
        <source>Bedienoberfläche</source>
        <translation>User interface</translation>
    </message>
    <message>
        <source>Dark Mode:</source>
        <translation>Dark mode:</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>klassisch: für den Anblick der Beispiele, für die dieser Schritt gemacht ist.
wellengetreu: zum Messen, mit Wellen wie im Lehrbuch.</source>
        <translation>classic: for the look of the examples this step was made for.
wave-faithful: for measuring, with waves as in the textbook.</translation>
    </message>
    <message>
        <source>Wanne einpassen:</source>
        <translation>Fit the tank:</translation>
    </message>
    <message>
        <source>Im Präsentationsmodus, in Bildern und Filmen füllt die Wanne die Ansicht</source>
        <translation>In the presentation mode, pictures and films the tank fills the view</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Aufruf: velmora3d [Optionen] [Projektdatei]
</source>
        <translation>Usage: velmora3d [options] [project file]
</translation>
    </message>
    <message>
        <source>Weitere Hinweise: velmora3d --help
</source>
        <translation>More information: velmora3d --help
</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de (Deutsch) oder en (English).</source>
        <translation>Language of the interface: de (Deutsch) or en (English).</translation>
    </message>
    <message>
        <source>Velmora3D simuliert eine Wellenwanne für den Physikunterricht und zeigt das
Wasser als bewegte 3D-Oberfläche.

Optionen:
</source>
        <translation>Velmora3D simulates a ripple tank for physics lessons and shows the water
as a moving 3D surface.

Options:
</translation>
    </message>
    <message>
        <source>
Argumente:
  Projektdatei      Ein Velmora3D-Projekt (*.velmora3d), das beim Start
                    geöffnet wird.
</source>
        <translation>
Arguments:
  project file      A Velmora3D project (*.velmora3d) to open at start.
</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Die Option „%1“ nimmt keinen Wert.</source>
        <translation>The option “%1” takes no value.</translation>
    </message>
    <message>
        <source>Der Option „%1“ fehlt ein Wert.</source>
        <translation>The option “%1” needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“: möglich sind de und en.</source>
        <translation>Unknown language “%1”: choose de or en.</translation>
    </message>
    <message>
        <source>Zu viele Argumente: es lässt sich nur eine Projektdatei öffnen.</source>
        <translation>Too many arguments: only one project file can be opened.</translation>
    </message>
    <message>
        <source>Endet, sobald das erste Bild gezeigt ist (misst den Start).</source>
        <translation>Exits once the first frame is shown (to time the start-up).</translation>
    </message>
</context>
<context>
    <name>SystemFiles</name>
    <message>
        <source>Die Datei oder der Ordner existiert nicht.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Der Zugriff wurde verweigert.</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Die Datei wird zu groß für den Datenträger.</source>
        <translation>The file gets too large for the disk.</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft.</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2).</source>
        <translation>System error %1 (%2).</translation>
    </message>
    <message>
        <source>Die Kette symbolischer Verknüpfungen ist zu lang oder kreisförmig.</source>
        <translation>The chain of symbolic links is too long or circular.</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>Klassisch: Wellen dispersiv, Linien nur ungefähr</source>
        <translation>Classic: waves dispersive, lines only approximate</translation>
    </message>
    <message>
        <source>Knotenlinien (λ = %1)</source>
        <translation>Nodal lines (λ = %1)</translation>
    </message>
    <message>
        <source>Totalreflexion</source>
        <translation>Total internal reflection</translation>
    </message>
    <message>
        <source>Strahlen nach Snellius (λ = %1, Totalreflexion)</source>
        <translation>Rays by Snell&apos;s law (λ = %1, total internal reflection)</translation>
    </message>
    <message>
        <source>Strahlen nach Snellius (λ = %1 → %2)</source>
        <translation>Rays by Snell&apos;s law (λ = %1 → %2)</translation>
    </message>
    <message>
        <source>Maxima d·sin θ = m·λ (d = %1, λ = %2)</source>
        <translation>Maxima d·sin θ = m·λ (d = %1, λ = %2)</translation>
    </message>
    <message>
        <source>Minima a·sin θ = m·λ (a = %1, λ = %2)</source>
        <translation>Minima a·sin θ = m·λ (a = %1, λ = %2)</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>F (Welle)</source>
        <translation>F (wave)</translation>
    </message>
    <message>
        <source>F: achsennaher Brennpunkt, %1 ab der Mitte</source>
        <translation>F: paraxial focus, %1 from the centre</translation>
    </message>
    <message>
        <source>Randstrahlen: sphärische Aberration</source>
        <translation>Marginal rays: spherical aberration</translation>
    </message>
    <message>
        <source>F (Welle): hellster Punkt, %1 ab der Mitte</source>
        <translation>F (wave): brightest point, %1 from the centre</translation>
    </message>
    <message>
        <source>Gitter: Hauptmaxima d·sin θ = m·λ (d = %1, λ = %2)</source>
        <translation>Grating: principal maxima d·sin θ = m·λ (d = %1, λ = %2)</translation>
    </message>
    <message>
        <source>Parabolspiegel: Brennweite f = %1</source>
        <translation>Parabolic mirror: focal length f = %1</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>AE</source>
        <translation>AU</translation>
    </message>
    <message>
        <source>%1 (Amplitudeneinheit): die Einheit des Reglers „Amplitude“ der Erreger</source>
        <translation>%1 (amplitude unit): the unit of the exciters&apos; “Amplitude” slider</translation>
    </message>
</context>
<context>
    <name>WelcomeCard</name>
    <message>
        <source>Willkommen bei Velmora3D</source>
        <translation>Welcome to Velmora3D</translation>
    </message>
    <message>
        <source>Die Wanne ist noch leer. Ein Rechtsklick auf die Draufsicht links oder die Schaltfläche „+“ darunter fügt Erreger, Wände, Prismen und Schirme hinzu.</source>
        <translation>The tank is still empty. A right click on the top view on the left, or the “+” button below it, adds exciters, walls, prisms and screens.</translation>
    </message>
    <message>
        <source>Fertige Versuche finden Sie im Hauptmenü (Schaltfläche oben links) unter „Beispielprojekte“. Die Leertaste startet und hält die Wellen an.</source>
        <translation>Ready-made experiments are in the main menu (the button at the top left) under “Example projects”. The space bar starts and stops the waves.</translation>
    </message>
    <message>
        <source>Beispiel öffnen</source>
        <translation>Open an example</translation>
    </message>
    <message>
        <source>Objekt hinzufügen</source>
        <translation>Add object</translation>
    </message>
</context>
</TS>
