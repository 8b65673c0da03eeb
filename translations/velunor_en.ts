<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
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
