<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</context>
</TS>
