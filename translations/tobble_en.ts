<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message numerus="yes">
        <source>%1: %n moves</source>
        <translation>
            <numerusform>%1: %n move</numerusform>
            <numerusform>%1: %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dealing a game %n moves from home...</source>
        <translation>
            <numerusform>Dealing a game %n move from home...</numerusform>
            <numerusform>Dealing a game %n moves from home...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobble::BestTimesWindow</name>
    <message numerus="yes">
        <source>%1 s, %n hits</source>
        <translation>
            <numerusform>%1 s, %n hit</numerusform>
            <numerusform>%1 s, %n hits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobble::GameRecords</name>
    <message numerus="yes">
        <source>A new record for this picture: %n hits.</source>
        <translation>
            <numerusform>A new record for this picture: %n hit.</numerusform>
            <numerusform>A new record for this picture: %n hits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobble::HintController</name>
    <message numerus="yes">
        <source>Press tile %1: about %n moves to go</source>
        <translation>
            <numerusform>Press tile %1: about %n move to go</numerusform>
            <numerusform>Press tile %1: about %n moves to go</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Press tile %1: %n moves to go</source>
        <translation>
            <numerusform>Press tile %1: %n move to go</numerusform>
            <numerusform>Press tile %1: %n moves to go</numerusform>
        </translation>
    </message>
</context>
</TS>
