<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Bild 2 lies %n pixel(s) below Bild 1. Press Up or Page Up, or drag it up with the mouse, to lay it on Bild 1.</source>
        <translation>
            <numerusform>Bild 2 lies %n pixel below Bild 1. Press Up or Page Up, or drag it up with the mouse, to lay it on Bild 1.</numerusform>
            <numerusform>Bild 2 lies %n pixels below Bild 1. Press Up or Page Up, or drag it up with the mouse, to lay it on Bild 1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>calibratecommand</name>
    <message numerus="yes">
        <source>calibration films: %n pixel size(s) × %1 ink spreads, each one at which a share of %2 × %3 pixels prints on %4</source>
        <translation>
            <numerusform>calibration films: %n pixel size × %1 ink spreads, one at which a share of %2 × %3 pixels prints on %4</numerusform>
            <numerusform>calibration films: %n pixel sizes × %1 ink spreads, each one at which a share of %2 × %3 pixels prints on %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>classcommand</name>
    <message numerus="yes">
        <source>sheets of %n pair(s) of films, each with a key of its own</source>
        <translation>
            <numerusform>sheets of %n pair of films, with a key of its own</numerusform>
            <numerusform>sheets of %n pairs of films, each with a key of its own</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message numerus="yes">
        <source>the text does not fit: a share of %1 × %2 pixels shows only its first %3 of %4 characters whole (%n line(s) of text %5 pixels high); give a shorter text, a smaller --text-size, a larger key, or --cut to cut it there</source>
        <translation>
            <numerusform>the text does not fit: a share of %1 × %2 pixels shows only its first %3 of %4 characters whole (%n line of text %5 pixels high); give a shorter text, a smaller --text-size, a larger key, or --cut to cut it there</numerusform>
            <numerusform>the text does not fit: a share of %1 × %2 pixels shows only its first %3 of %4 characters whole (%n lines of text %5 pixels high); give a shorter text, a smaller --text-size, a larger key, or --cut to cut it there</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>matchcommand</name>
    <message numerus="yes">
        <source>films for %n student(s) on pages 1–%1</source>
        <translation>
            <numerusform>films for %n student on pages 1–%1</numerusform>
            <numerusform>films for %n students on pages 1–%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it gives %n secret(s), one a line, and the class needs %1, one for each group</source>
        <translation>
            <numerusform>it gives %n secret, one a line, and the class needs %1, one for each group</numerusform>
            <numerusform>it gives %n secrets, one a line, and the class needs %1, one for each group</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>films for %n student(s) on page 1</source>
        <translation>
            <numerusform>films for %n student on page 1</numerusform>
            <numerusform>films for %n students on page 1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>placement</name>
    <message numerus="yes">
        <source>its four registration targets cannot be found: of the %n shape(s) like one, no four lie as a film&apos;s do</source>
        <translation>
            <numerusform>its four registration targets cannot be found: only %n shape like one shows</numerusform>
            <numerusform>its four registration targets cannot be found: of the %n shapes like one, no four lie as a film&apos;s do</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>scan</name>
    <message numerus="yes">
        <source>only %n of the four registration targets show in it, at %1 of the photo: keep all four, at the corners of the share, in the frame, sharp and without glare or shadow, and a clear film on plain white paper</source>
        <translation>
            <numerusform>only %n of the four registration targets shows in it, at %1 of the photo: keep all four, at the corners of the share, in the frame, sharp and without glare or shadow, and a clear film on plain white paper</numerusform>
            <numerusform>only %n of the four registration targets show in it, at %1 of the photo: keep all four, at the corners of the share, in the frame, sharp and without glare or shadow, and a clear film on plain white paper</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>scancommand</name>
    <message numerus="yes">
        <source>%n block(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</source>
        <translation>
            <numerusform>%n block of the share, %1 %, could not be read for sure, in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess its secret pixel</numerusform>
            <numerusform>%n blocks of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secret pixel(s) are guessed, most of them in %1 of the secret: their blocks could not be read for sure</source>
        <translation>
            <numerusform>%n secret pixel is guessed, in %1 of the secret: its block could not be read for sure</numerusform>
            <numerusform>%n secret pixels are guessed, most of them in %1 of the secret: their blocks could not be read for sure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</source>
        <translation>
            <numerusform>%n pixel of the share, %1 %, could not be read for sure, in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess its secret pixel</numerusform>
            <numerusform>%n pixels of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secret pixel(s) are guessed, most of them in %1 of the secret: their film pixels could not be read for sure</source>
        <translation>
            <numerusform>%n secret pixel is guessed, in %1 of the secret: its film pixel could not be read for sure</numerusform>
            <numerusform>%n secret pixels are guessed, most of them in %1 of the secret: their film pixels could not be read for sure</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</source>
        <translation>
            <numerusform>%n pixel of the share, %1 %, could not be read for sure, in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</numerusform>
            <numerusform>%n pixels of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</source>
        <translation>
            <numerusform>%n block of the share, %1 %, could not be read for sure, in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</numerusform>
            <numerusform>%n blocks of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>studentpairs</name>
    <message numerus="yes">
        <source>the secret does not fit: a share shows only its first %1 of %2 characters whole (%n line(s) of text); give a shorter secret</source>
        <translation>
            <numerusform>the secret does not fit: a share shows only its first %1 of %2 characters whole (%n line of text); give a shorter secret</numerusform>
            <numerusform>the secret does not fit: a share shows only its first %1 of %2 characters whole (%n lines of text); give a shorter secret</numerusform>
        </translation>
    </message>
</context>
</TS>
