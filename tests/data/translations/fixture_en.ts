<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Fixture</name>
    <message>
        <source>Erster Text</source>
        <translation>First text</translation>
    </message>
    <message>
        <source>Zweiter Text</source>
        <translation>Second text</translation>
    </message>
</context>
</TS>
