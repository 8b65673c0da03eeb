<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>matchcommand</name>
    <message numerus="yes">
        <source>it gives %n secret(s), one a line, and the class&apos;s %1 groups need one each</source>
        <translation>
            <numerusform>it gives %n secret, one a line, and the class&apos;s %1 groups need one each</numerusform>
            <numerusform>it gives %n secrets, one a line, and the class&apos;s %1 groups need one each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>films for %n student(s) on pages 1–%1</source>
        <translation>
            <numerusform>films for %n student on pages 1–%1</numerusform>
            <numerusform>films for %n students on pages 1–%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>placement</name>
    <message numerus="yes">
        <source>its four registration targets cannot be found (%n shape(s) like one found)</source>
        <translation>
            <numerusform>its four registration targets cannot be found (%n shape like one found)</numerusform>
            <numerusform>its four registration targets cannot be found (%n shapes like one found)</numerusform>
        </translation>
    </message>
</context>
</TS>
