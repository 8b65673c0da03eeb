<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Sheet</name>
    <message>
        <source>Rows: pixel size (--pixel-mm) · columns: ink spread (--ink-spread)</source>
        <translation>Zeilen: Pixelgröße (--pixel-mm) · Spalten: Punktzuwachs (--ink-spread)</translation>
    </message>
    <message>
        <source>Calibration · %1 · ink spread %2 to %3 mm · %4</source>
        <translation>Kalibrierung · %1 · Punktzuwachs %2 bis %3 mm · %4</translation>
    </message>
    <message>
        <source>Stack the two films by the targets. Choose the cell where the secret is darkest</source>
        <translation>Legen Sie die beiden Folien an den Passmarken übereinander. Wählen Sie das Feld mit dem</translation>
    </message>
    <message>
        <source>against the lightest grey, and use its values with --pixel-mm and --ink-spread.</source>
        <translation>dunkelsten Geheimnis auf hellstem Grau: Seine Werte gelten für --pixel-mm und --ink-spread.</translation>
    </message>
    <message>
        <source>Film 1 (calibration)</source>
        <translation>Folie 1 (Kalibrierung)</translation>
    </message>
    <message>
        <source>Film 2 (calibration)</source>
        <translation>Folie 2 (Kalibrierung)</translation>
    </message>
    <message>
        <source>Print at 100 % (actual size, no fit to page). This bar must measure 100 mm.</source>
        <translation>Drucken Sie bei 100 % (Originalgröße, nicht einpassen). Diese Leiste muss 100 mm lang sein.</translation>
    </message>
    <message>
        <source>Lay the films together by the four targets. Where a vernier&apos;s tick pair lines up,</source>
        <translation>Legen Sie die Folien an den vier Passmarken aufeinander. Stimmt ein Strichpaar eines Nonius</translation>
    </message>
    <message>
        <source>the film on top lies that many mm off to that side: move it back by that much.</source>
        <translation>überein, ist die obere Folie so viele mm zu dieser Seite verrutscht: Schieben Sie sie zurück.</translation>
    </message>
    <message>
        <source>MIRRORED: print on film, turn it over and lay printed side on printed side.</source>
        <translation>GESPIEGELT: Auf Folie drucken, umdrehen und bedruckte Seite auf bedruckte Seite legen.</translation>
    </message>
    <message>
        <source>%1 mm (%2 dots at %3 dpi)</source>
        <translation>%1 mm (%2 Punkte bei %3 dpi)</translation>
    </message>
    <message>
        <source>Bild 1 (key share)</source>
        <translation>Bild 1 (Schlüsselfolie)</translation>
    </message>
    <message>
        <source>Key fingerprint: %1</source>
        <translation>Fingerabdruck des Schlüssels: %1</translation>
    </message>
    <message>
        <source>Set fingerprint: %1</source>
        <translation>Fingerabdruck des Foliensatzes: %1</translation>
    </message>
    <message>
        <source>both show the secret</source>
        <translation>beide zusammen zeigen das Geheimnis</translation>
    </message>
    <message>
        <source>any %1 show the secret</source>
        <translation>%1 beliebige zusammen zeigen das Geheimnis</translation>
    </message>
    <message>
        <source>Film %1 of %2 · %3</source>
        <translation>Folie %1 von %2 · %3</translation>
    </message>
    <message>
        <source>Velunor share sheets</source>
        <translation>Velunor-Druckbögen</translation>
    </message>
    <message>
        <source>Velunor share sheet</source>
        <translation>Velunor-Druckbogen</translation>
    </message>
    <message>
        <source>FOR THE TEACHER: which films belong together</source>
        <translation>FÜR DIE LEHRKRAFT: welche Folien zusammengehören</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Keep this page from the students: it tells every group and every secret.</source>
        <translation>Diese Seite nicht den Schülerinnen und Schülern zeigen: Sie verrät alle Gruppen und alle Geheimnisse.</translation>
    </message>
    <message>
        <source>One group has three films: any two of them show its secret.</source>
        <translation>Eine Gruppe hat drei Folien: Zwei beliebige davon zeigen zusammen ihr Geheimnis.</translation>
    </message>
    <message>
        <source>%1  %2 · with %3</source>
        <translation>%1  %2 · mit %3</translation>
    </message>
    <message>
        <source>Moon Gate Tree River Lamp Cloud Stone Bird Ship Star Door Rose Bell Coin Fox Hill Key Leaf Nest Owl Rain Sand Snow Wolf Tower Bridge Apple Tiger Horse Clock</source>
        <translation>Mond Tor Baum Fluss Lampe Wolke Stein Vogel Schiff Stern Tür Rose Glocke Münze Fuchs Hügel Schlüssel Blatt Nest Eule Regen Sand Schnee Wolf Turm Brücke Apfel Tiger Pferd Uhr</translation>
    </message>
    <message>
        <source>en_GB</source>
        <comment>the locale whose decimal sign this language&apos;s sheets write</comment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>Hand every student the film with their code.</source>
        <translation>Geben Sie allen die Folie mit ihrem Code.</translation>
    </message>
    <message>
        <source>Each entry: the code, the student, the codes it stacks with, and their secret.</source>
        <translation>Jeder Eintrag: Code, Name, die Codes der Partnerfolien und das gemeinsame Geheimnis.</translation>
    </message>
    <message>
        <source>%1 × %2 pixels on %3 at %4 to %5 mm</source>
        <translation>%1 × %2 Pixel auf %3 bei %4 bis %5 mm</translation>
    </message>
    <message>
        <source>%1 × %2 pixels on %3 in whole dots at %4 dpi</source>
        <translation>%1 × %2 Pixel auf %3 in ganzen Punkten bei %4 dpi</translation>
    </message>
    <message>
        <source>Pixel %1 · ink spread %2 mm · share %3 × %4 mm</source>
        <translation>Pixel %1 · Punktzuwachs %2 mm · Folie %3 × %4 mm</translation>
    </message>
    <message>
        <source>One group has three films: only all three together show its secret.</source>
        <translation>Eine Gruppe hat drei Folien: Nur alle drei zusammen zeigen ihr Geheimnis.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The key share is %1 × %2 pixels, but the window shows one of 400 × 200</source>
        <translation>Die Schlüsselfolie hat %1 × %2 Pixel, das Fenster zeigt aber nur Schlüsselfolien mit 400 × 200 Pixeln</translation>
    </message>
    <message>
        <source>Bild 1 is the built-in key share, which everyone who has Velunor has: printed shares of it hide nothing from them. Print them all the same?</source>
        <translation>Bild 1 ist die eingebaute Schlüsselfolie, die jede Velunor-Installation enthält: Wer Velunor hat, kann die gedruckten Folien lesen. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>Bild 2 cannot be made for the text, so nothing is %1: %2</source>
        <translation>Bild 2 lässt sich für den Text nicht erzeugen, daher wird nichts %1: %2</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>%1 already holds bild1.png or bild2.png. Replace them?</source>
        <translation>%1 enthält schon bild1.png oder bild2.png. Ersetzen?</translation>
    </message>
    <message>
        <source>Saved bild1.png and bild2.png in %1.</source>
        <translation>bild1.png und bild2.png in %1 gespeichert.</translation>
    </message>
    <message>
        <source>printed</source>
        <translation>gedruckt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The text hidden in Bild 2, which changes as you type. Up and Down move Bild 2 by a pixel, Page Up and Page Down by ten, Escape puts it back.</source>
        <translation>Der Text, den Bild 2 verbirgt; er ändert sich beim Tippen. Pfeil nach oben und nach unten verschieben Bild 2 um ein Pixel, Bild auf und Bild ab um zehn, Escape legt es zurück.</translation>
    </message>
    <message>
        <source>Bild 1 and Bild 2</source>
        <translation>Bild 1 und Bild 2</translation>
    </message>
    <message>
        <source>Text to hide</source>
        <translation>Zu verbergender Text</translation>
    </message>
    <message>
        <source>Bild 2 lies exactly on Bild 1: the text shows black on grey.</source>
        <translation>Bild 2 liegt genau auf Bild 1: Der Text erscheint schwarz auf Grau.</translation>
    </message>
    <message numerus="yes">
        <source>Bild 2 lies %n pixel(s) below Bild 1. Press Up or Page Up, or drag it up with the mouse, to lay it on Bild 1.</source>
        <translation>
            <numerusform>Bild 2 liegt %n Pixel unter Bild 1. Drücken Sie Pfeil nach oben oder Bild auf, oder ziehen Sie es mit der Maus nach oben, um es auf Bild 1 zu legen.</numerusform>
            <numerusform>Bild 2 liegt %n Pixel unter Bild 1. Drücken Sie Pfeil nach oben oder Bild auf, oder ziehen Sie es mit der Maus nach oben, um es auf Bild 1 zu legen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>allocation</name>
    <message>
        <source>Not enough memory for the %1 of %2 × %3 pixels</source>
        <translation>Nicht genug Arbeitsspeicher für %1 mit %2 × %3 Pixeln</translation>
    </message>
</context>
<context>
    <name>calibratecommand</name>
    <message>
        <source>film 2&apos;s page</source>
        <translation>die Seite von Folie 2</translation>
    </message>
    <message>
        <source>The size in pixels of the shares you will print (default 400x200).</source>
        <translation>Die Größe der Folien in Pixeln, die Sie drucken werden (Vorgabe 400x200).</translation>
    </message>
    <message numerus="yes">
        <source>calibration films: %n pixel size(s) × %1 ink spreads, each one at which a share of %2 × %3 pixels prints on %4</source>
        <translation>
            <numerusform>Kalibrierfolien: %n Pixelgröße × %1 Werte für den Punktzuwachs, bei der eine Folie von %2 × %3 Pixeln auf %4 passt</numerusform>
            <numerusform>Kalibrierfolien: %n Pixelgrößen × %1 Werte für den Punktzuwachs, jede so, dass eine Folie von %2 × %3 Pixeln auf %4 passt</numerusform>
        </translation>
    </message>
    <message>
        <source>Writes two calibration films: a grid of small pairs, a row for each pixel size and a column for each ink spread, with the registration targets, verniers and scale bar of a print sheet. Stacked, the cell that shows its digit best tells the --pixel-mm and --ink-spread to print with; the rows hold only pixel sizes at which a share of --size prints on the paper. PDF, SVG or PNG by the output&apos;s extension (SVG and PNG: one file a page, -1 and -2 before the extension where the films take two).</source>
        <translation>Erstellt zwei Kalibrierfolien: ein Raster kleiner Folienpaare, eine Zeile für jede Pixelgröße und eine Spalte für jeden Wert des Punktzuwachses, mit den Passmarken, Nonien (Feinskalen) und der Maßstabsleiste eines Druckbogens. Übereinandergelegt zeigt das Feld, dessen Ziffer am deutlichsten zu sehen ist, mit welchen Werten für --pixel-mm und --ink-spread gedruckt werden sollte; die Zeilen enthalten nur Pixelgrößen, bei denen eine Folie der Größe --size auf das Papier passt. PDF, SVG oder PNG je nach Dateiendung der Ausgabe (SVG und PNG: eine Datei je Seite, mit -1 und -2 vor der Endung, wo die Folien zwei Seiten brauchen).</translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>the calibration grid</source>
        <translation>das Kalibrierraster</translation>
    </message>
    <message>
        <source>a share of %1 × %2 pixels fits %3 with its marks at no pixel size from %4 mm; choose larger paper or a smaller share</source>
        <translation>eine Folie von %1 × %2 Pixeln passt mit ihren Markierungen bei keiner Pixelgröße ab %4 mm auf %3; wählen Sie größeres Papier oder eine kleinere Folie</translation>
    </message>
</context>
<context>
    <name>classcommand</name>
    <message>
        <source>it is no folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Also writes each key share to DIR (made if missing), named after its row and the student: 001-Anna.png.</source>
        <translation>Speichert außerdem jede Schlüsselfolie in ORDNER (wird bei Bedarf angelegt), benannt nach Zeile und Name: 001-Anna.png.</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>in dem Ordner lässt sich nichts speichern</translation>
    </message>
    <message numerus="yes">
        <source>sheets of %n pair(s) of films, each with a key of its own</source>
        <translation>
            <numerusform>Druckbögen für %n Folienpaar mit eigenem Schlüssel</numerusform>
            <numerusform>Druckbögen für %n Folienpaare, jedes mit eigenem Schlüssel</numerusform>
        </translation>
    </message>
    <message>
        <source>Writes print sheets of a pair of films for every student of a roster, each pair with a key of its own: the key share&apos;s film and then share 2&apos;s, on one page where they fit, in the roster&apos;s order, labelled with the student&apos;s name and the pair&apos;s fingerprint, never the secret. The roster is a spreadsheet&apos;s CSV or text whose first line names the columns name (or first name and last name) and secret.</source>
        <translation>Erstellt Druckbögen mit einem Folienpaar für jede Schülerin und jeden Schüler einer Klassenliste, jedes Paar mit eigenem Schlüssel: zuerst die Schlüsselfolie, dann Folie 2, auf einer Seite, wo sie darauf passen, in der Reihenfolge der Liste, beschriftet mit dem Namen und dem Fingerabdruck des Paars, nie mit dem Geheimnis. Die Klassenliste ist eine CSV- oder Textdatei aus einer Tabellenkalkulation, deren erste Zeile die Spalten Name (oder Vorname und Nachname) und Geheimnis benennt.</translation>
    </message>
</context>
<context>
    <name>classrequest</name>
    <message>
        <source>share 2&apos;s pages</source>
        <translation>die Seiten von Folie 2</translation>
    </message>
    <message>
        <source>Draws each black pixel MM smaller on every side, against toner spread (default 0).</source>
        <translation>Zeichnet jedes schwarze Pixel auf jeder Seite um MM kleiner, um den Punktzuwachs auszugleichen (Vorgabe 0).</translation>
    </message>
    <message>
        <source>a class&apos;s sheets are one PDF of every page: -o FILE.pdf, not &apos;%1&apos;</source>
        <translation>die Druckbögen einer Klasse sind ein einziges PDF mit allen Seiten: -o DATEI.pdf, nicht „%1“</translation>
    </message>
    <message>
        <source>--dpi means nothing for a PDF</source>
        <translation>--dpi hat bei einem PDF keine Wirkung</translation>
    </message>
</context>
<context>
    <name>command</name>
    <message>
        <source>%1 or .%2</source>
        <translation>%1 oder .%2</translation>
    </message>
    <message>
        <source>Usage: velunor-shares %1</source>
        <translation>Aufruf: velunor-shares %1</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 takes %2 file names, not %3: %4</source>
        <translation>%1 erwartet %2 Dateinamen, nicht %3: %4</translation>
    </message>
    <message>
        <source>Writes to FILE.</source>
        <translation>Speichert in DATEI.</translation>
    </message>
    <message>
        <source>Replaces the output if it exists.</source>
        <translation>Ersetzt die Ausgabedatei, falls es sie schon gibt.</translation>
    </message>
    <message>
        <source>The side of a share pixel on paper, in millimetres (default 0.4).</source>
        <translation>Die Seitenlänge eines Folienpixels auf dem Papier in Millimetern, mit Punkt statt Komma (Vorgabe 0.4).</translation>
    </message>
    <message>
        <source>an output file is needed: -o FILE</source>
        <translation>es fehlt die Ausgabedatei: -o DATEI</translation>
    </message>
    <message>
        <source>the output %1 must end in .%2</source>
        <translation>die Ausgabedatei %1 muss auf .%2 enden</translation>
    </message>
    <message>
        <source>it exists; give --force to replace it</source>
        <translation>die Datei gibt es schon; zum Ersetzen geben Sie --force an</translation>
    </message>
    <message>
        <source>it exists, %1; give --force to replace it</source>
        <translation>die Datei gibt es schon; ersetzen Sie sie nur mit --force: %1</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 erwartet eine Zahl von %2 bis %3 (mit Punkt statt Komma), nicht „%4“</translation>
    </message>
    <message>
        <source>%1 takes WIDTHxHEIGHT in pixels, both even and from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 erwartet BREITExHÖHE in Pixeln, beide Zahlen gerade und von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <source>this uses the key share built into Velunor, which is public: anyone with Velunor can read the secret. Make a key of your own with &apos;velunor-shares key&apos;.</source>
        <translation>verwendet wird die in Velunor eingebaute, öffentliche Schlüsselfolie: Wer Velunor hat, kann das Geheimnis lesen. Erzeugen Sie einen eigenen Schlüssel mit &apos;velunor-shares key&apos;.</translation>
    </message>
    <message>
        <source>the output %1 is also an input</source>
        <translation>die Ausgabedatei %1 ist zugleich eine Eingabedatei</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>it is a folder; give the name of a file to write</source>
        <translation>das ist ein Ordner; geben Sie den Namen einer Datei an</translation>
    </message>
</context>
<context>
    <name>dealcommand</name>
    <message>
        <source>--%1 takes a whole number, not &apos;%2&apos;</source>
        <translation>--%1 erwartet eine ganze Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>give the set as --k K --n N: N films, any K of which show the secret</source>
        <translation>geben Sie den Foliensatz als --k K --n N an: N Folien, von denen K beliebige übereinandergelegt das Geheimnis zeigen</translation>
    </message>
    <message>
        <source>--covers makes a pair of films: --k 2 --n 2, not %1 of %2</source>
        <translation>--covers erzeugt ein Folienpaar: --k 2 --n 2, nicht %1 aus %2</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels from %1 to %2, each a multiple of the set&apos;s blocks of %3 × %3, not &apos;%4&apos;</source>
        <translation>--size erwartet BREITExHÖHE in Pixeln von %1 bis %2, jeweils ein Vielfaches der Blockgröße des Foliensatzes (%3 × %3), nicht „%4“</translation>
    </message>
    <message>
        <source>--covers takes a picture for each of the two films, A,B, not &apos;%1&apos;</source>
        <translation>--covers erwartet ein Bild für jede der beiden Folien, A,B, nicht „%1“</translation>
    </message>
    <message>
        <source>Deals a secret onto a set of N films, any K of which, stacked, show it, and fewer nothing: FILM-1.png to FILM-N.png. With --covers each film of a pair shows a picture of its own.</source>
        <translation>Verteilt ein Geheimnis auf einen Foliensatz aus N Folien (FOLIE-1.png bis FOLIE-N.png): K beliebige davon zeigen es übereinandergelegt, weniger zeigen nichts. Mit --covers zeigt jede Folie eines Paars ein eigenes Tarnbild.</translation>
    </message>
    <message>
        <source>How many films, stacked, show the secret.</source>
        <translation>Wie viele Folien übereinandergelegt das Geheimnis zeigen.</translation>
    </message>
    <message>
        <source>How many films the set has.</source>
        <translation>Wie viele Folien der Foliensatz hat.</translation>
    </message>
    <message>
        <source>The pictures that the two films of a pair show, one each.</source>
        <translation>Die Tarnbilder, die die beiden Folien eines Paars zeigen, je eines.</translation>
    </message>
    <message>
        <source>The films&apos; size in pixels (default 200 × 100 blocks).</source>
        <translation>Die Größe der Folien in Pixeln (Vorgabe 200 × 100 Blöcke).</translation>
    </message>
    <message>
        <source>%1 films, any %2 of which show the secret: set %3</source>
        <translation>%1 Folien; je %2 beliebige davon übereinander zeigen das Geheimnis: Foliensatz %3</translation>
    </message>
    <message>
        <source>2 films that each show their own picture, and stacked the secret: set %1</source>
        <translation>2 Folien, die einzeln je ein eigenes Bild und übereinandergelegt das Geheimnis zeigen: Foliensatz %1</translation>
    </message>
    <message>
        <source>a random grid deals sets of 2 to %1 films that all show the secret together: --k K --n K, not %2 of %3</source>
        <translation>ein Zufallsraster verteilt auf Sätze von 2 bis %1 Folien, die das Geheimnis nur alle zusammen zeigen: --k K --n K, nicht %2 von %3</translation>
    </message>
    <message>
        <source>--covers makes films of blocks; a random grid has no covers</source>
        <translation>--covers erstellt Folien aus Blöcken; ein Zufallsraster hat keine Tarnbilder</translation>
    </message>
</context>
<context>
    <name>decimals</name>
    <message>
        <source>en_GB</source>
        <comment>the locale whose decimal sign this language&apos;s messages write</comment>
        <translation>de_DE</translation>
    </message>
</context>
<context>
    <name>encodecommand</name>
    <message>
        <source>Encodes a secret text or picture into share 2 of a key share.</source>
        <translation>Verschlüsselt einen geheimen Text oder ein geheimes Bild als Folie 2 zu einer Schlüsselfolie.</translation>
    </message>
    <message>
        <source>share 2 of key share %1</source>
        <translation>Folie 2 zur Schlüsselfolie %1</translation>
    </message>
</context>
<context>
    <name>films</name>
    <message>
        <source>a covered pair</source>
        <translation>eines Paars mit Tarnbildern</translation>
    </message>
    <message>
        <source>a %1-of-%2 set</source>
        <translation>eines Foliensatzes %1 aus %2</translation>
    </message>
    <message>
        <source>it is no film of a set, but %1 is: films stack only with films of their own set</source>
        <translation>ist keine Folie eines Foliensatzes, %1 aber schon: Folien lassen sich nur mit Folien desselben Foliensatzes übereinanderlegen</translation>
    </message>
    <message>
        <source>it is a film of %1 %2, but %3 is of %4 %5: films stack only with films of their own set</source>
        <translation>ist eine Folie %1 %2, %3 aber eine Folie %4 %5: Folien lassen sich nur mit Folien desselben Foliensatzes übereinanderlegen</translation>
    </message>
    <message>
        <source>it is film %1 again: each film of a set counts once</source>
        <translation>ist noch einmal Folie %1: Jede Folie eines Foliensatzes zählt nur einmal</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, but %3 is %4 × %5</source>
        <translation>hat %1 × %2 Pixel, %3 aber %4 × %5</translation>
    </message>
    <message>
        <source>films %1 of %2</source>
        <translation>Folien %1 %2</translation>
    </message>
    <message>
        <source>%1 are too few to reveal the secret: any %2 of its films show it</source>
        <translation>%1 sind zu wenige, um das Geheimnis zu zeigen: Erst %2 beliebige Folien des Foliensatzes zeigen es</translation>
    </message>
    <message>
        <source>it holds the same pixels as %1: it is not film %2 of the set but a copy of film %3</source>
        <translation>hat dieselben Pixel wie %1: Sie ist nicht Folie %2 des Foliensatzes, sondern eine Kopie von Folie %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 do not stack as the films their labels name: block (%2, %3) of their stack has %4 of its %5 pixels black, where those films give %6; one of the files is not the film its label says</source>
        <translation>%1 ergeben übereinandergelegt nicht das, was die in ihrer Beschriftung genannten Folien ergeben: Im Stapel sind in Block (%2, %3) %4 von %5 Pixeln schwarz, bei diesen Folien wären es %6; eine der Dateien ist nicht die Folie, die ihre Beschriftung nennt</translation>
    </message>
    <message>
        <source>a random grid of %1</source>
        <translation>eines Zufallsrasters aus %1 Folien</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>--dither takes diffuse, ordered or threshold, not &apos;%1&apos;</source>
        <translation>--dither erwartet diffuse, ordered oder threshold, nicht „%1“</translation>
    </message>
    <message>
        <source>the picture dithers to %1 % black, so little of it will show; a lighter picture or --invert may show more.</source>
        <translation>das Bild ist nach dem Rastern zu %1 % schwarz, daher wird wenig davon zu sehen sein; ein helleres Bild oder --invert zeigt vielleicht mehr.</translation>
    </message>
    <message>
        <source>the picture dithers to only %1 % black, so little of it will show; a darker picture or --invert may show more.</source>
        <translation>das Bild ist nach dem Rastern nur zu %1 % schwarz, daher wird wenig davon zu sehen sein; ein dunkleres Bild oder --invert zeigt vielleicht mehr.</translation>
    </message>
    <message>
        <source>Encodes with the key share in FILE instead of the public built-in one.</source>
        <translation>Verschlüsselt mit der Schlüsselfolie aus DATEI statt mit der öffentlichen eingebauten.</translation>
    </message>
    <message>
        <source>The secret is TEXT.</source>
        <translation>Das Geheimnis ist TEXT.</translation>
    </message>
    <message>
        <source>The secret is the text in FILE (UTF-8).</source>
        <translation>Das Geheimnis ist der Text in DATEI (UTF-8).</translation>
    </message>
    <message>
        <source>The secret is the picture in FILE (PNG, JPEG, GIF, BMP, SVG, ...).</source>
        <translation>Das Geheimnis ist das Bild in DATEI (PNG, JPEG, GIF, BMP, SVG, ...).</translation>
    </message>
    <message>
        <source>How a picture&apos;s greys become black and white: diffuse (default), ordered or threshold.</source>
        <translation>Wie die Grautöne eines Bildes zu Schwarz und Weiß werden: diffuse (Vorgabe), ordered oder threshold.</translation>
    </message>
    <message>
        <source>Dithers the picture&apos;s greys as they are, without first stretching them so that its darkest percent is black and its lightest percent white.</source>
        <translation>Rastert die Grautöne des Bildes, wie sie sind, ohne sie vorher so zu strecken, dass sein dunkelstes Prozent schwarz und sein hellstes Prozent weiß wird.</translation>
    </message>
    <message>
        <source>Swaps black and white in the picture.</source>
        <translation>Vertauscht Schwarz und Weiß im Bild.</translation>
    </message>
    <message>
        <source>The text&apos;s character height in pixels of the message, 15 by default; the line pitch grows with it.</source>
        <translation>Die Zeichenhöhe des Textes in Pixeln des Geheimnisses (Vorgabe 15); der Zeilenabstand wächst mit.</translation>
    </message>
    <message>
        <source>Cuts a text that does not fit the share after the last line that shows whole, instead of refusing it.</source>
        <translation>Schneidet einen Text, der nicht auf die Folie passt, nach der letzten ganz sichtbaren Zeile ab, statt ihn abzulehnen.</translation>
    </message>
    <message>
        <source>give the secret once: --text, --text-file or --picture</source>
        <translation>geben Sie das Geheimnis genau einmal an: --text, --text-file oder --picture</translation>
    </message>
    <message>
        <source>--%1 means nothing for a picture secret</source>
        <translation>--%1 hat bei einem Bild als Geheimnis keine Wirkung</translation>
    </message>
    <message>
        <source>--%1 means nothing for a text secret</source>
        <translation>--%1 hat bei einem Text als Geheimnis keine Wirkung</translation>
    </message>
    <message>
        <source>the secret is empty: nothing of it is black, so share 2 would equal the key share and their stack would show nothing</source>
        <translation>das Geheimnis ist leer: Nichts daran ist schwarz, daher wäre Folie 2 gleich der Schlüsselfolie, und übereinandergelegt würden beide nichts zeigen</translation>
    </message>
    <message>
        <source>the text does not fit: a share of %1 × %2 pixels holds no whole line of it at any size; give a larger key</source>
        <translation>der Text passt nicht: Eine Folie von %1 × %2 Pixeln fasst in keiner Schriftgröße eine ganze Zeile davon; geben Sie einen größeren Schlüssel an</translation>
    </message>
    <message>
        <source>the text does not fit: a share of %1 × %2 pixels holds no whole line of text %3 pixels high; a line fits whole at --text-size %4 or smaller</source>
        <translation>der Text passt nicht: Eine Folie von %1 × %2 Pixeln fasst keine ganze Textzeile von %3 Pixeln Höhe; ganze Zeilen passen erst mit --text-size %4 oder kleiner</translation>
    </message>
    <message numerus="yes">
        <source>the text does not fit: a share of %1 × %2 pixels shows only its first %3 of %4 characters whole (%n line(s) of text %5 pixels high); give a shorter text, a smaller --text-size, a larger key, or --cut to cut it there</source>
        <translation>
            <numerusform>der Text passt nicht: Eine Folie von %1 × %2 Pixeln zeigt nur die ersten %3 seiner %4 Zeichen vollständig (%n Textzeile von %5 Pixeln Höhe); geben Sie einen kürzeren Text, eine kleinere --text-size oder einen größeren Schlüssel an, oder schneiden Sie ihn mit --cut dort ab</numerusform>
            <numerusform>der Text passt nicht: Eine Folie von %1 × %2 Pixeln zeigt nur die ersten %3 seiner %4 Zeichen vollständig (%n Textzeilen von %5 Pixeln Höhe); geben Sie einen kürzeren Text, eine kleinere --text-size oder einen größeren Schlüssel an, oder schneiden Sie ihn mit --cut dort ab</numerusform>
        </translation>
    </message>
    <message>
        <source>the built-in key share</source>
        <translation>die eingebaute Schlüsselfolie</translation>
    </message>
    <message>
        <source>The kind of films: blocks, a 2 × 2 block a secret pixel (default), or random, a random grid of a film pixel a secret pixel, whose stack keeps its contrast when the films slip.</source>
        <translation>Die Art der Folien: blocks, ein Block von 2 × 2 Pixeln je Pixel des Geheimnisses (Vorgabe), oder random, ein Zufallsraster mit einem Folienpixel je Pixel des Geheimnisses, dessen Stapel seinen Kontrast behält, wenn die Folien verrutschen.</translation>
    </message>
    <message>
        <source>--grid takes blocks or random, not &apos;%1&apos;</source>
        <translation>--grid nimmt blocks oder random, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>it is a random-grid key, and --grid blocks needs a key of 2 × 2 blocks</source>
        <translation>sie ist eine Zufallsraster-Schlüsselfolie, und --grid blocks braucht eine Schlüsselfolie aus Blöcken von 2 × 2 Pixeln</translation>
    </message>
    <message>
        <source>it is a key of 2 × 2 blocks, and --grid random needs a random-grid key: make one with &apos;velunor-shares key --grid random&apos;</source>
        <translation>sie ist eine Schlüsselfolie aus Blöcken von 2 × 2 Pixeln, und --grid random braucht eine Zufallsraster-Schlüsselfolie: Erstellen Sie eine mit &apos;velunor-shares key --grid random&apos;</translation>
    </message>
    <message>
        <source>a random-grid share is written as PNG, which records that it is one, not as %1</source>
        <translation>eine Zufallsraster-Folie wird als PNG geschrieben, das festhält, was sie ist, nicht als %1</translation>
    </message>
</context>
<context>
    <name>keycommand</name>
    <message>
        <source>Makes a new key share from the operating system&apos;s secure random source and prints its fingerprint.</source>
        <translation>Erzeugt eine neue Schlüsselfolie aus der sicheren Zufallsquelle des Betriebssystems und gibt ihren Fingerabdruck aus.</translation>
    </message>
    <message>
        <source>and a key that is replaced makes every share made with it useless</source>
        <translation>Alle mit dem alten Schlüssel erzeugten Folien werden dann unbrauchbar</translation>
    </message>
    <message>
        <source>key share %1</source>
        <translation>Schlüsselfolie %1</translation>
    </message>
    <message>
        <source>The share&apos;s size in pixels (default 400x200, a random grid&apos;s 200x100).</source>
        <translation>Die Größe der Folie in Pixeln (Vorgabe 400x200, bei einem Zufallsraster 200x100).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;velunor --help&apos;.</source>
        <translation>Mehr dazu: &apos;velunor --help&apos;.</translation>
    </message>
    <message>
        <source>Hides a text in two shares of visual cryptography: drag &quot;Bild 2&quot; onto &quot;Bild 1&quot; to read it.</source>
        <translation>Verbirgt einen Text in zwei Folien der visuellen Kryptografie: Ziehen Sie &quot;Bild 2&quot; auf &quot;Bild 1&quot;, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Shows the key share in FILE (400 × 200 pixels, PNG or BMP) instead of the built-in one.</source>
        <translation>Zeigt die Schlüsselfolie aus DATEI (400 × 200 Pixel, PNG oder BMP) statt der eingebauten.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>velunor: --zoom %1 lowered to %2: at %1 the window would be %3 × %4 pixels, more than the screen&apos;s free %5 × %6</source>
        <translation>velunor: --zoom %1 auf %2 verringert: Bei %1 wäre das Fenster %3 × %4 Pixel groß, mehr als die %5 × %6 Pixel, die auf dem Bildschirm frei sind</translation>
    </message>
    <message>
        <source>Share files for visual cryptography: a key share and a share 2 that, laid on each other, show a secret, and sets of films, any k of which do.

Subcommands (each has --help):
  key        makes a new key share
  encode     encodes a secret text or picture into share 2
  stack      lays shares or films over each other
  reveal     writes the secret that shares or films hide
  print      writes print sheets at true size for film
  deal       deals a secret onto a set of films, any k of which show it
  calibrate  writes calibration films: which pixel size and ink spread print best
  scan       reads a printed share back from a photo and writes the secret
  class      writes a pair of films for every student of a roster, each with a key of its own
  match      writes the matching-films activity for a roster, with the teacher&apos;s answer page</source>
        <translation>Foliendateien für visuelle Kryptografie: eine Schlüsselfolie und eine Folie 2, die aufeinandergelegt ein Geheimnis zeigen, und Foliensätze, von denen k beliebige Folien übereinandergelegt das Geheimnis zeigen.

Unterbefehle (jeder hat --help):
  key        erzeugt eine neue Schlüsselfolie
  encode     verschlüsselt einen geheimen Text oder ein geheimes Bild als Folie 2
  stack      legt Folien übereinander
  reveal     speichert das Geheimnis, das Folien verbergen, als Bild
  print      erstellt Druckbögen in Originalgröße für Overheadfolien
  deal       verteilt ein Geheimnis so auf einen Foliensatz, dass k beliebige Folien es zeigen
  calibrate  erstellt Kalibrierfolien, um die beste Pixelgröße und den passenden Punktzuwachs zu finden
  scan       liest eine gedruckte Folie aus einem Foto zurück und speichert das Geheimnis
  class      erstellt ein Folienpaar mit eigenem Schlüssel für jede Schülerin und jeden Schüler einer Klassenliste
  match      erstellt das Zuordnungsspiel mit Folien für eine Klassenliste, mit der Lösungsseite für die Lehrkraft</translation>
    </message>
    <message>
        <source>key, encode, stack, reveal, print, deal, calibrate, scan, class or match</source>
        <translation>key, encode, stack, reveal, print, deal, calibrate, scan, class oder match</translation>
    </message>
    <message>
        <source>a subcommand is needed: key, encode, stack, reveal, print, deal, calibrate, scan, class or match</source>
        <translation>es fehlt ein Unterbefehl: key, encode, stack, reveal, print, deal, calibrate, scan, class oder match</translation>
    </message>
    <message>
        <source>unknown subcommand &apos;%1&apos;</source>
        <translation>unbekannter Unterbefehl „%1“</translation>
    </message>
    <message>
        <source>Try &apos;velunor-shares --help&apos;.</source>
        <translation>Mehr dazu: &apos;velunor-shares --help&apos;.</translation>
    </message>
    <message>
        <source>--zoom takes a factor from 1 to %1 in steps of %2, or &apos;fit&apos;, not &apos;%3&apos;</source>
        <translation>--zoom nimmt einen Faktor von 1 bis %1 in Schritten von %2 oder &apos;fit&apos;, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Shows the window N times as large, N from 1 to 4 in steps of 0.25, every pixel of the shares sharp; less where the screen is too small for it. &apos;fit&apos; takes the largest that fits. F11 shows the picture on the whole screen.</source>
        <translation>Zeigt das Fenster N-mal so groß, N von 1 bis 4 in Schritten von 0,25, jedes Pixel der Folien scharf; kleiner, wo der Bildschirm dafür zu klein ist. &apos;fit&apos; nimmt die größte Stufe, die passt. F11 zeigt das Bild auf dem ganzen Bildschirm.</translation>
    </message>
</context>
<context>
    <name>matchcommand</name>
    <message>
        <source>the roster %1 gives the secrets already: leave out --secrets, or the roster&apos;s secret column</source>
        <translation>die Klassenliste %1 enthält schon die Geheimnisse: Lassen Sie --secrets weg oder entfernen Sie die Geheimnis-Spalte aus der Liste</translation>
    </message>
    <message numerus="yes">
        <source>films for %n student(s) on pages 1–%1</source>
        <translation>
            <numerusform>Folien für %n Person auf Seite 1–%1</numerusform>
            <numerusform>Folien für %n Personen auf den Seiten 1–%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the teacher&apos;s page %1</source>
        <translation>die Seite %1 für die Lehrkraft</translation>
    </message>
    <message>
        <source>the teacher&apos;s pages %1–%2</source>
        <translation>die Seiten %1–%2 für die Lehrkraft</translation>
    </message>
    <message>
        <source>the matching activity: %1, %2</source>
        <translation>das Zuordnungsspiel: %1, %2</translation>
    </message>
    <message>
        <source>Writes the matching-films activity for a roster: a film for every student, labelled only with a random code, in a shuffled order. The students are put in groups of two at random, with one group of three in an odd class, any two of whose films show its secret; students find their group by stacking. The last pages, for the teacher, give every student&apos;s code, the codes it stacks with, and the secret.</source>
        <translation>Erstellt das Zuordnungsspiel für eine Klassenliste: eine Folie für jede Schülerin und jeden Schüler, nur mit einem zufälligen Code beschriftet, in gemischter Reihenfolge. Die Klasse wird zufällig in Zweiergruppen geteilt, bei ungerader Zahl mit einer Dreiergruppe, in der zwei beliebige der drei Folien das Geheimnis zeigen; wer zusammengehört, findet es durch Übereinanderlegen heraus. Die letzten Seiten, für die Lehrkraft, nennen zu jedem Namen den Code, die Codes der Partnerfolien und das Geheimnis.</translation>
    </message>
    <message>
        <source>The groups&apos; secrets, one a line, where the roster has no secret column; without either, Velunor draws secrets of two words and a number.</source>
        <translation>Die Geheimnisse der Gruppen, eines je Zeile, falls die Klassenliste keine Geheimnis-Spalte hat; fehlt beides, lost Velunor Geheimnisse aus zwei Wörtern und einer Zahl aus.</translation>
    </message>
    <message>
        <source>the matching activity needs at least %1 students, and the roster names one</source>
        <translation>das Zuordnungsspiel braucht mindestens %1 Personen, die Klassenliste nennt nur eine</translation>
    </message>
    <message numerus="yes">
        <source>it gives %n secret(s), one a line, and the class needs %1, one for each group</source>
        <translation>
            <numerusform>enthält nur %n Geheimnis (eines je Zeile), die Klasse braucht aber %1: eines für jede Gruppe</numerusform>
            <numerusform>enthält nur %n Geheimnisse (eines je Zeile), die Klasse braucht aber %1: eines für jede Gruppe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>films for %n student(s) on page 1</source>
        <translation>
            <numerusform>Folien für %n Person auf Seite 1</numerusform>
            <numerusform>Folien für %n Personen auf Seite 1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>monopicture</name>
    <message>
        <source>There is not enough memory for a picture to write</source>
        <translation>Der Arbeitsspeicher reicht nicht, um ein Bild zu speichern</translation>
    </message>
</context>
<context>
    <name>outputfiles</name>
    <message>
        <source>it is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>the file there cannot be moved aside</source>
        <translation>die vorhandene Datei lässt sich nicht vorübergehend umbenennen</translation>
    </message>
    <message>
        <source>it exists, and is not replaced</source>
        <translation>die Datei gibt es schon, sie wird nicht ersetzt</translation>
    </message>
    <message>
        <source>it cannot be written: %1</source>
        <translation>kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>%1; none of the %2 files was written</source>
        <translation>%1; keine der %2 Dateien wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>picturefile</name>
    <message>
        <source>the picture cannot be read: it is %1 × %2 pixels, more than the %3 million that Velunor decodes from a %4 file</source>
        <translation>das Bild kann nicht gelesen werden: Es hat %1 × %2 Pixel, mehr als die %3 Millionen, die Velunor aus einer %4-Datei dekodiert</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>das Bild kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>placeholder</name>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>A,B</source>
        <translation>A,B</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>PX</source>
        <translation>PX</translation>
    </message>
    <message>
        <source>subcommand</source>
        <translation>UNTERBEFEHL</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>DX,DY</source>
        <translation>DX,DY</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PROZENT</translation>
    </message>
</context>
<context>
    <name>placement</name>
    <message numerus="yes">
        <source>its four registration targets cannot be found: of the %n shape(s) like one, no four lie as a film&apos;s do</source>
        <translation>
            <numerusform>ihre vier Passmarken sind nicht zu finden: Es gibt nur %n Form, die einer gleicht</numerusform>
            <numerusform>ihre vier Passmarken sind nicht zu finden: Von den %n Formen, die einer gleichen, liegen keine vier wie die einer Folie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pngchunks</name>
    <message>
        <source>it is truncated or corrupt: its chunk at byte %1 claims %2 bytes, more than the file holds</source>
        <translation>ist abgeschnitten oder beschädigt: Ihr Abschnitt bei Byte %1 gibt %2 Bytes an, mehr als die Datei enthält</translation>
    </message>
    <message>
        <source>its pixels are run-length compressed, which Velunor does not read; save it as an uncompressed BMP or a PNG</source>
        <translation>ihre Pixel sind lauflängenkomprimiert, das kann Velunor nicht lesen; speichern Sie sie als unkomprimiertes BMP oder als PNG</translation>
    </message>
    <message>
        <source>it is truncated: its pixels as its header lays them out need %1 bytes, but the file has %2</source>
        <translation>ist abgeschnitten: Ihre Pixel brauchen laut Dateikopf %1 Bytes, die Datei hat aber nur %2</translation>
    </message>
</context>
<context>
    <name>pngreader</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>der Arbeitsspeicher reicht nicht, um sie zu lesen</translation>
    </message>
    <message>
        <source>its header is truncated or corrupt (%1)</source>
        <translation>ihr Dateikopf ist abgeschnitten oder beschädigt (%1)</translation>
    </message>
    <message>
        <source>it is truncated or corrupt (%1)</source>
        <translation>ist abgeschnitten oder beschädigt (%1)</translation>
    </message>
</context>
<context>
    <name>pngtones</name>
    <message>
        <source>its pixel (%1, %2) is transparent or partly so; a share&apos;s pixels are opaque</source>
        <translation>ihr Pixel (%1, %2) ist ganz oder teilweise durchsichtig; die Pixel einer Folie sind deckend</translation>
    </message>
    <message>
        <source>its pixel (%1, %2) is neither pure black nor pure white; a lossy format such as JPEG cannot hold a share</source>
        <translation>ihr Pixel (%1, %2) ist weder rein schwarz noch rein weiß; ein verlustbehaftetes Format wie JPEG kann keine Folie enthalten</translation>
    </message>
</context>
<context>
    <name>printcommand</name>
    <message>
        <source>--only takes key or share2, not &apos;%1&apos;</source>
        <translation>--only erwartet key oder share2, nicht „%1“</translation>
    </message>
    <message>
        <source>it is a key share, not a share 2</source>
        <translation>ist eine Schlüsselfolie, keine Folie 2</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, but the key share is %3 × %4</source>
        <translation>hat %1 × %2 Pixel, die Schlüsselfolie aber %3 × %4</translation>
    </message>
    <message>
        <source>it belongs to the key %1, not to the key %2</source>
        <translation>gehört zum Schlüssel %1, nicht zum Schlüssel %2</translation>
    </message>
    <message>
        <source>it equals the key share: its secret is empty, and the stack would show nothing</source>
        <translation>ist gleich der Schlüsselfolie: Ihr Geheimnis ist leer, und übereinandergelegt würden beide nichts zeigen</translation>
    </message>
    <message>
        <source>its pixels of %1 mm do not fit the paper: %2</source>
        <translation>mit Pixeln von %1 mm passt sie nicht auf das Papier: %2</translation>
    </message>
    <message>
        <source>at %1 mm a pixel is fewer than four printer dots at 600 dpi, and toner spread will fill the white pixels; %2 mm or more prints well.</source>
        <translation>bei %1 mm ist ein Pixel schmaler als vier Druckerpunkte bei 600 dpi, und der Toner füllt dann die weißen Pixel zu. Empfohlen sind mindestens %2 mm.</translation>
    </message>
    <message>
        <source>print takes file names only with --films</source>
        <translation>print erwartet Dateinamen nur mit --films</translation>
    </message>
    <message>
        <source>--%1 means nothing with --share2, which is printed as it is</source>
        <translation>--%1 hat mit --share2 keine Wirkung, denn diese Folie wird unverändert gedruckt</translation>
    </message>
    <message>
        <source>sheets of key share %1</source>
        <translation>Druckbögen der Schlüsselfolie %1</translation>
    </message>
    <message>
        <source>--%1 means nothing with --films</source>
        <translation>--%1 hat mit --films keine Wirkung</translation>
    </message>
    <message>
        <source>--%1 means nothing with --films, which are printed as they are</source>
        <translation>--%1 hat mit --films keine Wirkung, denn die Folien werden unverändert gedruckt</translation>
    </message>
    <message>
        <source>--films prints the films named after the options, and none is named</source>
        <translation>--films druckt die Folien, deren Dateinamen nach den Optionen folgen, aber es ist keine angegeben</translation>
    </message>
    <message>
        <source>it is no film of a set; --films prints films</source>
        <translation>ist keine Folie eines Foliensatzes; --films druckt nur solche Folien</translation>
    </message>
    <message>
        <source>sheets of %1</source>
        <translation>Druckbögen für %1</translation>
    </message>
    <message>
        <source>Prints the share 2 in FILE instead of encoding a secret.</source>
        <translation>Druckt die Folie 2 aus DATEI, statt ein Geheimnis zu verschlüsseln.</translation>
    </message>
    <message>
        <source>share 2&apos;s page</source>
        <translation>die Seite von Folie 2</translation>
    </message>
    <message>
        <source>Draws each black pixel MM smaller on every side, against toner spread (default 0).</source>
        <translation>Zeichnet jedes schwarze Pixel auf jeder Seite um MM kleiner, um den Punktzuwachs auszugleichen (Vorgabe 0).</translation>
    </message>
    <message>
        <source>Writes only the key share&apos;s page or share 2&apos;s.</source>
        <translation>Erstellt nur die Seite der Schlüsselfolie oder nur die von Folie 2.</translation>
    </message>
    <message>
        <source>Writes print sheets at true size for a key share and its share 2, each film with registration targets, verniers, a scale bar and labels, both on one page where they fit: PDF, SVG or PNG by the output&apos;s extension (SVG and PNG: one file a page, -1, -2, ... before the extension).</source>
        <translation>Erstellt Druckbögen in Originalgröße für eine Schlüsselfolie und ihre Folie 2, jede Folie mit Passmarken, Nonien (Feinskalen), Maßstabsleiste und Beschriftung, beide auf einer Seite, wo sie darauf passen: PDF, SVG oder PNG je nach Dateiendung der Ausgabe (SVG und PNG: eine Datei je Seite, mit -1, -2, … vor der Endung).</translation>
    </message>
    <message>
        <source>Prints the films of a set named after the options instead, in their order, the first the one the others are laid on.</source>
        <translation>Druckt stattdessen die Folien eines Foliensatzes, deren Dateinamen nach den Optionen folgen, in dieser Reihenfolge; die erste ist die, auf die die anderen gelegt werden.</translation>
    </message>
    <message>
        <source>it is a random-grid share, and the key share is of 2 × 2 blocks</source>
        <translation>sie ist eine Zufallsraster-Folie, die Schlüsselfolie aber besteht aus Blöcken von 2 × 2 Pixeln</translation>
    </message>
    <message>
        <source>it is a share of 2 × 2 blocks, and the key share is a random grid</source>
        <translation>sie besteht aus Blöcken von 2 × 2 Pixeln, die Schlüsselfolie aber ist ein Zufallsraster</translation>
    </message>
</context>
<context>
    <name>readfile</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than the %1 bytes Velunor reads from such a file</source>
        <translation>ist größer als die %1 Bytes, die Velunor aus einer solchen Datei liest</translation>
    </message>
</context>
<context>
    <name>reveal</name>
    <message>
        <source>It takes %1 films of this set to show its secret, not %2</source>
        <translation>Für das Geheimnis dieses Foliensatzes braucht es %1 Folien, nicht %2</translation>
    </message>
</context>
<context>
    <name>revealcommand</name>
    <message>
        <source>Writes the secret that shares A and B hide, exactly: a pixel for each block, black where the two blocks differ; or the secret that films of a set hide, from any as many of them as show it.</source>
        <translation>Speichert das Geheimnis, das die Folien A und B verbergen, als exaktes Bild: ein Pixel je Block, schwarz, wo sich die beiden Blöcke unterscheiden; oder das Geheimnis, das die Folien eines Foliensatzes verbergen, aus beliebigen Folien in der nötigen Anzahl.</translation>
    </message>
    <message>
        <source>only films of a set reveal from more than two files</source>
        <translation>aus mehr als zwei Dateien lässt sich das Geheimnis nur bei Folien eines Foliensatzes lesen</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, but %3 is %4 × %5: only shares of one size hide a secret together</source>
        <translation>hat %1 × %2 Pixel, %3 aber %4 × %5: Nur Folien gleicher Größe verbergen gemeinsam ein Geheimnis</translation>
    </message>
    <message>
        <source>it belongs to the key %1, but %2 to the key %3: shares of different keys hide nothing together</source>
        <translation>gehört zum Schlüssel %1, %2 aber zum Schlüssel %3: Folien verschiedener Schlüssel verbergen gemeinsam nichts</translation>
    </message>
    <message>
        <source>one of the two is a random grid and the other of 2 × 2 blocks: they hide nothing together</source>
        <translation>die eine ist ein Zufallsraster, die andere besteht aus Blöcken von 2 × 2 Pixeln: Zusammen verbergen sie nichts</translation>
    </message>
</context>
<context>
    <name>roster</name>
    <message>
        <source>a quoted field is never closed</source>
        <translation>das schließende Anführungszeichen eines Feldes fehlt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>the quotes are not as CSV has them: a field with a quote, a separator or a line break in it is wholly in quotes, and its own quotes are doubled; save the file from the spreadsheet again as CSV</source>
        <translation>die Anführungszeichen stehen nicht, wie CSV es verlangt: Ein Feld mit Anführungszeichen, Trennzeichen oder Zeilenumbruch steht ganz in Anführungszeichen, und seine eigenen Anführungszeichen sind verdoppelt; speichern Sie die Datei aus der Tabellenkalkulation noch einmal als CSV</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>the header names the column %1 twice; delete or rename one of them</source>
        <translation>die Kopfzeile nennt die Spalte %1 zweimal; löschen oder benennen Sie eine davon um</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>it has the columns %1, separated by %2</source>
        <translation>gefunden wurden die Spalten %1, getrennt durch %2</translation>
    </message>
    <message>
        <source>it has the one column %1</source>
        <translation>gefunden wurde nur die Spalte %1</translation>
    </message>
    <message>
        <source>the first line does not name the roster&apos;s columns: %1. Name them in the first line: name (or first name and last name) and secret, in German Name (or Vorname and Nachname) and Geheimnis</source>
        <translation>in der ersten Zeile fehlen die nötigen Spaltennamen (%1). Nennen Sie in der ersten Zeile die Spalten Name (oder Vorname und Nachname) und Geheimnis, auf Englisch name (oder first name und last name) und secret</translation>
    </message>
    <message>
        <source>the roster is empty: its first line names the columns name and secret, and then a line for each student</source>
        <translation>die Klassenliste ist leer: In die erste Zeile gehören die Spaltennamen Name und Geheimnis, danach eine Zeile für jede Schülerin und jeden Schüler</translation>
    </message>
    <message>
        <source>the row ends before this column; fill in the row or delete it</source>
        <translation>die Zeile endet vor dieser Spalte; füllen Sie die Zeile aus oder löschen Sie sie</translation>
    </message>
    <message>
        <source>the name is empty; fill it in or delete the row</source>
        <translation>der Name fehlt; tragen Sie ihn ein oder löschen Sie die Zeile</translation>
    </message>
    <message>
        <source>the secret is empty; fill it in or delete the row</source>
        <translation>das Geheimnis fehlt; tragen Sie es ein oder löschen Sie die Zeile</translation>
    </message>
    <message>
        <source>the roster names no student: it has its header and no row; add a line for each student</source>
        <translation>die Klassenliste nennt niemanden: Sie hat nur die Kopfzeile; fügen Sie eine Zeile für jede Schülerin und jeden Schüler hinzu</translation>
    </message>
    <message>
        <source>the roster names more than %1 students; Velunor prepares at most %1 at a time: split it into several rosters</source>
        <translation>die Klassenliste nennt mehr als %1 Personen; Velunor bereitet höchstens %1 auf einmal vor: Teilen Sie sie auf mehrere Listen auf</translation>
    </message>
    <message>
        <source>read as Windows-1252, not UTF-8: line %1 is &apos;%2&apos;; if that is wrong, save the roster as &apos;CSV UTF-8&apos;</source>
        <translation>als Windows-1252 gelesen, nicht als UTF-8: Zeile %1 lautet „%2“; stimmt das nicht, speichern Sie die Klassenliste als „CSV UTF-8“ (in Excel: „CSV UTF-8 (durch Trennzeichen getrennt)“)</translation>
    </message>
</context>
<context>
    <name>scan</name>
    <message>
        <source>a share pixel is only %1 photo pixels wide in it, and at least %2 are needed: photograph the page closer or scan it finer</source>
        <translation>ein Folienpixel ist darin nur %1 Fotopixel breit, nötig sind mindestens %2: Fotografieren Sie die Seite näher oder scannen Sie sie feiner</translation>
    </message>
    <message>
        <source>the share in it is not of the pair of the other share: its border, which both shares of a pair have alike, differs all along (%1 % of it)</source>
        <translation>die Folie darin gehört nicht zum selben Paar wie die andere Folie: Ihr Rand, der bei beiden Folien eines Paars gleich ist, weicht überall ab (%1 % davon)</translation>
    </message>
    <message>
        <source>the film in it does not lie flat, or the lens bends it, more than can be followed: %1 % of the share&apos;s border, which both shares of a pair have alike, still differs. Lay the film flat, under a glass plate, or step back and zoom in</source>
        <translation>die Folie darin liegt nicht flach, oder das Objektiv verzerrt sie stärker, als sich ausgleichen lässt: %1 % ihres Rands, der bei beiden Folien eines Paars gleich ist, weichen noch ab. Legen Sie die Folie flach hin, unter eine Glasplatte, oder gehen Sie weiter weg und zoomen Sie heran</translation>
    </message>
    <message>
        <source>the top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>the top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>the top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>the middle</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>the bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>the bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>no registration target shows in it: photograph the whole film with the four ringed crosses at the corners of its share, sharp and in even light, and a clear film on plain white paper, not on a patterned cloth or grained wood</source>
        <translation>darauf ist keine Passmarke zu sehen: Fotografieren Sie die ganze Folie mit den vier Kreuzen im Kreis an den Ecken, scharf und gleichmäßig beleuchtet, und legen Sie eine klare Folie auf weißes Papier, nicht auf eine gemusterte Decke oder gemasertes Holz</translation>
    </message>
    <message numerus="yes">
        <source>only %n of the four registration targets show in it, at %1 of the photo: keep all four, at the corners of the share, in the frame, sharp and without glare or shadow, and a clear film on plain white paper</source>
        <translation>
            <numerusform>nur %n der vier Passmarken ist darauf zu sehen, %1 auf dem Foto: Nehmen Sie alle vier an den Ecken der Folie ins Bild, scharf und ohne Spiegelung oder Schatten, und legen Sie eine klare Folie auf weißes Papier</numerusform>
            <numerusform>nur %n der vier Passmarken sind darauf zu sehen, %1 auf dem Foto: Nehmen Sie alle vier an den Ecken der Folie ins Bild, scharf und ohne Spiegelung oder Schatten, und legen Sie eine klare Folie auf weißes Papier</numerusform>
        </translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>Blöcke</translation>
    </message>
    <message>
        <source>%1 % of the share&apos;s %2 read from it are broken, more than %3 %, most of all in %4: the light falls unevenly on it, %5 times as bright in %6 as in %7. Light the film evenly, with no shadow across it</source>
        <translation>%1 % der daraus gelesenen %2 der Folie sind unlesbar, mehr als %3 %, am meisten %4: Das Licht fällt ungleichmäßig darauf, %6 %5-mal so hell wie %7. Beleuchten Sie die Folie gleichmäßig, ohne Schatten darüber</translation>
    </message>
    <message>
        <source>%1 % of the share&apos;s %2 read from it are broken, more than %3 %: it is too blurred or too coarse to read, most of all in %4</source>
        <translation>%1 % der daraus gelesenen %2 der Folie sind unlesbar, mehr als %3 %: Die Aufnahme ist zu unscharf oder zu grob aufgelöst, am meisten %4</translation>
    </message>
    <message>
        <source>%1 % of the share&apos;s %2 read from it are broken, more than %3 %, most of all in %4: what lies under the film shows through it. Lay the film on plain white paper</source>
        <translation>%1 % der daraus gelesenen %2 der Folie sind unlesbar, mehr als %3 %, am meisten %4: Was unter der Folie liegt, scheint durch sie hindurch. Legen Sie die Folie auf weißes, unbedrucktes Papier</translation>
    </message>
</context>
<context>
    <name>scancommand</name>
    <message>
        <source>its pixels of %1 mm do not fit the paper: %2</source>
        <translation>mit Pixeln von %1 mm passt sie nicht auf das Papier: %2</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>turned %1° clockwise</source>
        <translation>um %1° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>turned %1° anticlockwise</source>
        <translation>um %1° gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>%1, mirrored (seen from the back)</source>
        <translation>%1, gespiegelt (von hinten gesehen)</translation>
    </message>
    <message>
        <source>report: the photo&apos;s file does not state its resolution, so the print cannot be measured; scan the page to PNG or JPEG, which state it</source>
        <translation>Bericht: Die Fotodatei enthält keine Angabe zur Auflösung, daher lässt sich der Druck nicht messen; scannen Sie die Seite als PNG oder JPEG, diese Formate speichern die Auflösung</translation>
    </message>
    <message>
        <source>report: printed pixel %1 mm, %2 % %3 than the %4 mm it was printed at; ink spread %5 mm a side: print with --ink-spread %6</source>
        <translation>Bericht: gedrucktes Pixel %1 mm, %2 % %3 als die %4 mm, mit denen gedruckt wurde; Punktzuwachs %5 mm je Seite: drucken Sie mit --ink-spread %6</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>larger</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>The other share of the pair: the key share for a printed share 2, or the share 2 for a printed key share.</source>
        <translation>Die andere Folie des Paars: die Schlüsselfolie zu einer gedruckten Folie 2 oder die Folie 2 zu einer gedruckten Schlüsselfolie.</translation>
    </message>
    <message>
        <source>Writes the share read to FILE as a share file, as it was printed whatever the photo&apos;s orientation.</source>
        <translation>Speichert die gelesene Folie als Foliendatei in DATEI, so wie sie gedruckt wurde, gleich in welcher Lage das Foto sie zeigt.</translation>
    </message>
    <message>
        <source>Also measures the print, where the photo&apos;s file states its resolution: the pixel size printed, the printer&apos;s scale error and the ink spread to print with.</source>
        <translation>Misst auch den Druck, wenn die Fotodatei ihre Auflösung angibt: die gedruckte Pixelgröße, den Maßstabsfehler des Druckers und den Wert für --ink-spread, mit dem gedruckt werden sollte.</translation>
    </message>
    <message>
        <source>scan needs the other share of the pair: --with FILE</source>
        <translation>scan braucht die andere Folie des Paars: --with DATEI</translation>
    </message>
    <message>
        <source>the film output %1 must end in .png or .bmp</source>
        <translation>die Foliendatei %1 (--film-out) muss auf .png oder .bmp enden</translation>
    </message>
    <message>
        <source>the secret and the film cannot both be written to %1</source>
        <translation>Geheimnis und Folie lassen sich nicht beide in %1 speichern</translation>
    </message>
    <message>
        <source>it is a film of a set; scan reads a key share or a share 2, with the other one of its pair</source>
        <translation>ist eine Folie eines Foliensatzes; scan liest eine Schlüsselfolie oder eine Folie 2, zusammen mit der anderen Folie ihres Paars</translation>
    </message>
    <message>
        <source>read %1 blocks, %2 broken (%3 %); the share lies %4 in the photo, %5 photo pixels a share pixel</source>
        <translation>%1 Blöcke gelesen, %2 unlesbar (%3 %); die Folie liegt %4 im Foto, %5 Fotopixel je Folienpixel</translation>
    </message>
    <message>
        <source>The photo shows a share 2, and %1 is another share 2 of the same key: %2 shows where their two secrets differ, not a secret.</source>
        <translation>Das Foto zeigt eine Folie 2, und %1 ist eine andere Folie 2 desselben Schlüssels: %2 zeigt kein Geheimnis, sondern, wo sich ihre beiden Geheimnisse unterscheiden.</translation>
    </message>
    <message>
        <source>; the page was not printed at true size: print at 100 % (actual size), without &quot;fit to page&quot;</source>
        <translation>; die Seite wurde nicht in Originalgröße gedruckt: Drucken Sie bei 100 % (Originalgröße), ohne „An Seite anpassen“</translation>
    </message>
    <message>
        <source>report: at the %1 dpi that the photo&apos;s file states, the print would be %2 % off the size it was printed at, further than a printer strays: the file states no scanner&apos;s resolution (a phone writes 72 dpi), or the page was printed to fit the paper. Nothing was measured: print at 100 % and scan the page to measure it</source>
        <translation>Bericht: Bei den %1 dpi, die die Datei des Fotos angibt, wiche der Druck um %2 % von der Größe ab, in der gedruckt wurde, weiter als ein Drucker abweicht: Die Datei gibt keine Auflösung eines Scanners an (ein Handy schreibt 72 dpi), oder die Seite wurde auf das Papier eingepasst. Es wurde nichts vermessen: Drucken Sie bei 100 % und scannen Sie die Seite, um den Druck zu vermessen</translation>
    </message>
    <message>
        <source>The photo shows the share that %1 holds: the two hide nothing together, and %2 is blank.</source>
        <translation>Das Foto zeigt die Folie, die %1 enthält: Zusammen verbergen die beiden nichts, und %2 ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</source>
        <translation>
            <numerusform>%n Block der Folie, %1 %, ist nicht sicher lesbar, %2 auf der Folie; nichts wurde geschrieben. Fotografieren Sie noch einmal, scharf, ohne Spiegelung und Schatten, oder lassen Sie mit --allow-broken %3 seine Pixel im Geheimnis raten</numerusform>
            <numerusform>%n Blöcke der Folie, %1 %, sind nicht sicher lesbar, die meisten %2 auf der Folie; nichts wurde geschrieben. Fotografieren Sie noch einmal, scharf, ohne Spiegelung und Schatten, oder lassen Sie mit --allow-broken %3 ihre Pixel im Geheimnis raten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secret pixel(s) are guessed, most of them in %1 of the secret: their blocks could not be read for sure</source>
        <translation>
            <numerusform>%n Pixel des Geheimnisses ist geraten, %1: Sein Block war nicht sicher lesbar</numerusform>
            <numerusform>%n Pixel des Geheimnisses sind geraten, die meisten %1: Ihre Blöcke waren nicht sicher lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>the film was printed at %1 mm a pixel, not at the %2 mm that %3 records</source>
        <translation>die Folie wurde mit %1 mm je Pixel gedruckt, nicht mit den %2 mm, die in %3 stehen</translation>
    </message>
    <message>
        <source>read %1 pixels of a random grid, %2 broken (%3 %); the share lies %4 in the photo, %5 photo pixels a share pixel</source>
        <translation>%1 Pixel eines Zufallsrasters gelesen, %2 unlesbar (%3 %); die Folie liegt %4 im Foto, %5 Fotopixel je Folienpixel</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share; nothing was written. Take the photo again, sharp, without glare or shadow, or let --allow-broken %3 guess their secret pixels</source>
        <translation>
            <numerusform>%n Pixel der Folie, %1 %, ist nicht sicher lesbar, %2 auf der Folie; nichts wurde geschrieben. Fotografieren Sie noch einmal, scharf, ohne Spiegelung und Schatten, oder lassen Sie mit --allow-broken %3 sein Pixel im Geheimnis raten</numerusform>
            <numerusform>%n Pixel der Folie, %1 %, sind nicht sicher lesbar, die meisten %2 auf der Folie; nichts wurde geschrieben. Fotografieren Sie noch einmal, scharf, ohne Spiegelung und Schatten, oder lassen Sie mit --allow-broken %3 ihre Pixel im Geheimnis raten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secret pixel(s) are guessed, most of them in %1 of the secret: their film pixels could not be read for sure</source>
        <translation>
            <numerusform>%n Pixel des Geheimnisses ist geraten, %1: Sein Folienpixel war nicht sicher lesbar</numerusform>
            <numerusform>%n Pixel des Geheimnisses sind geraten, die meisten %1: Ihre Folienpixel waren nicht sicher lesbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Reads a share back from a photo or scan of its page printed by print, in any orientation, and writes the secret that it and the other share of its pair, --with FILE, hide, as reveal does. Each share pixel is read on its own; a block that is neither pattern, or a random grid&apos;s pixel that is neither black nor clear, is broken.</source>
        <translation>Liest eine Folie aus einem Foto oder Scan ihrer mit print gedruckten Seite zurück, in beliebiger Lage, und speichert wie reveal das Geheimnis, das sie zusammen mit der anderen Folie ihres Paars (--with DATEI) verbirgt. Jedes Folienpixel wird einzeln gelesen; ein Block, der keinem der beiden Muster entspricht, oder ein Pixel eines Zufallsrasters, das weder schwarz noch klar ist, ist unlesbar.</translation>
    </message>
    <message>
        <source>Writes the secret even where up to PERCENT of the share&apos;s blocks (a random grid&apos;s pixels) are broken, their secret pixels guessed (default 0: none).</source>
        <translation>Schreibt das Geheimnis auch dann, wenn bis zu PROZENT der Blöcke der Folie (der Pixel eines Zufallsrasters) unlesbar sind; deren Pixel im Geheimnis werden geraten (Vorgabe 0: keine).</translation>
    </message>
    <message numerus="yes">
        <source>%n pixel(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</source>
        <translation>
            <numerusform>%n Pixel der Folie, %1 %, ist nicht sicher lesbar, %2 auf der Folie: Was unter der Folie liegt, scheint durch sie hindurch, und dort lässt sich kein Pixel des Geheimnisses sicher raten; nichts wurde geschrieben. Legen Sie die Folie auf weißes, unbedrucktes Papier und fotografieren Sie noch einmal</numerusform>
            <numerusform>%n Pixel der Folie, %1 %, sind nicht sicher lesbar, die meisten %2 auf der Folie: Was unter der Folie liegt, scheint durch sie hindurch, und dort lässt sich kein Pixel des Geheimnisses sicher raten; nichts wurde geschrieben. Legen Sie die Folie auf weißes, unbedrucktes Papier und fotografieren Sie noch einmal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block(s) of the share, %1 %, could not be read for sure, most of them in %2 of the share: what lies under the film shows through it, and there no secret pixel can be guessed safely; nothing was written. Lay the film on plain white paper and take the photo again</source>
        <translation>
            <numerusform>%n Block der Folie, %1 %, ist nicht sicher lesbar, %2 auf der Folie: Was unter der Folie liegt, scheint durch sie hindurch, und dort lässt sich kein Pixel des Geheimnisses sicher raten; nichts wurde geschrieben. Legen Sie die Folie auf weißes, unbedrucktes Papier und fotografieren Sie noch einmal</numerusform>
            <numerusform>%n Blöcke der Folie, %1 %, sind nicht sicher lesbar, die meisten %2 auf der Folie: Was unter der Folie liegt, scheint durch sie hindurch, und dort lässt sich kein Pixel des Geheimnisses sicher raten; nichts wurde geschrieben. Legen Sie die Folie auf weißes, unbedrucktes Papier und fotografieren Sie noch einmal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>scheme</name>
    <message>
        <source>%1 of %2 to %3</source>
        <translation>%1 aus %2 bis %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>There is no %1 of %2 set; Velunor makes these sets: %3</source>
        <translation>Einen Foliensatz %1 aus %2 gibt es nicht; Velunor erzeugt diese Foliensätze: %3</translation>
    </message>
    <message>
        <source>A set of %1 films has no film number %2</source>
        <translation>Ein Foliensatz aus %1 Folien hat keine Folie mit der Nummer %2</translation>
    </message>
    <message>
        <source>Film number %1 is stacked twice</source>
        <translation>Folie Nummer %1 liegt zweimal im Stapel</translation>
    </message>
</context>
<context>
    <name>sharefile</name>
    <message>
        <source>this is not a picture that Velunor can read, or it is corrupt</source>
        <translation>das ist kein Bild, das Velunor lesen kann, oder es ist beschädigt</translation>
    </message>
    <message>
        <source>a %1 file cannot hold a share, since its colours are not kept exactly; shares are PNG or BMP files</source>
        <translation>eine %1-Datei kann keine Folie enthalten, da ihre Farben nicht genau erhalten bleiben; Folien sind PNG- oder BMP-Dateien</translation>
    </message>
    <message>
        <source>its header is truncated or corrupt</source>
        <translation>ihr Dateikopf ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, but a share is from 8 to 4000 pixels wide and high, %3</source>
        <translation>hat %1 × %2 Pixel, eine Folie ist aber 8 bis 4000 Pixel breit und hoch, %3</translation>
    </message>
    <message>
        <source>a whole number of blocks</source>
        <translation>jeweils eine ganze Zahl von Blöcken</translation>
    </message>
    <message>
        <source>both even</source>
        <translation>beide Maße gerade</translation>
    </message>
    <message>
        <source>its block at pixel (%1, %2) is neither of the two patterns, so it is not a share</source>
        <translation>ihr Block bei Pixel (%1, %2) entspricht keinem der beiden Muster, also ist sie keine Folie</translation>
    </message>
    <message>
        <source>it says it is a film, but not of which set Velunor makes (&quot;%1&quot;, &quot;%2&quot;)</source>
        <translation>gibt sich als Folie aus, aber nicht als Folie eines Foliensatzes, den Velunor erzeugt („%1“, „%2“)</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, not a whole number of its blocks of %3 × %3</source>
        <translation>hat %1 × %2 Pixel, das ist kein ganzzahliges Vielfaches ihrer Blöcke von %3 × %3</translation>
    </message>
    <message>
        <source>its block at pixel (%1, %2) has %3 black pixels, which no block of its film has</source>
        <translation>ihr Block bei Pixel (%1, %2) hat %3 schwarze Pixel, so viele hat kein Block dieser Folie</translation>
    </message>
    <message>
        <source>it is truncated or corrupt (%1)</source>
        <translation>ist abgeschnitten oder beschädigt (%1)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>it is a share 2, not a key share</source>
        <translation>ist eine Folie 2, keine Schlüsselfolie</translation>
    </message>
    <message>
        <source>it is a film of a set, not a key share</source>
        <translation>ist eine Folie eines Foliensatzes, keine Schlüsselfolie</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>a share of %1 × %2 pixels does not fit on %3 with its marks at any pixel size Velunor prints (%4 to %5 mm)</source>
        <translation>eine Folie von %1 × %2 Pixeln passt mit ihren Markierungen bei keiner Pixelgröße, die Velunor druckt (%4 bis %5 mm), auf %3</translation>
    </message>
    <message>
        <source>a share of %1 × %2 pixels at %3 mm does not fit on %4 with its marks; the largest pixel size that fits is %5 mm</source>
        <translation>eine Folie von %1 × %2 Pixeln bei %3 mm passt mit ihren Markierungen nicht auf %4; die größte Pixelgröße, die passt, ist %5 mm</translation>
    </message>
    <message>
        <source>%1 of %2 × %3 mm does not fit on %4 with its marks</source>
        <translation>%1 von %2 × %3 mm passt mit den Markierungen nicht auf %4</translation>
    </message>
    <message>
        <source>the pixel size must be from %2 to %3 mm, not %1 mm</source>
        <translation>die Pixelgröße muss zwischen %2 und %3 mm liegen, nicht %1 mm</translation>
    </message>
    <message>
        <source>the ink spread must be from 0 to a quarter of a pixel (%2 mm), not %1 mm</source>
        <translation>der Punktzuwachs (--ink-spread) muss zwischen 0 und einem Viertelpixel (%2 mm) liegen, nicht %1 mm</translation>
    </message>
</context>
<context>
    <name>sheetfiles</name>
    <message>
        <source>a page of %1 × %2 dots does not fit in memory</source>
        <translation>eine Seite mit %1 × %2 Bildpunkten passt nicht in den Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>sheetprinter</name>
    <message>
        <source>The printer cannot print</source>
        <translation>Der Drucker kann nicht drucken</translation>
    </message>
</context>
<context>
    <name>sheetrequest</name>
    <message>
        <source>--page takes a paper size such as A4, A3 or Letter, not &apos;%1&apos;</source>
        <translation>--page erwartet ein Papierformat wie A4, A3 oder Letter, nicht „%1“</translation>
    </message>
    <message>
        <source>--printer-dpi takes a whole number of dots per inch, not &apos;%1&apos;</source>
        <translation>--printer-dpi erwartet eine ganze Zahl von Druckerpunkten je Zoll, nicht „%1“</translation>
    </message>
    <message>
        <source>--lang takes one of the languages Velunor has, %1, not &apos;%2&apos;</source>
        <translation>--lang kennt nur die Sprachen %1, nicht „%2“</translation>
    </message>
    <message>
        <source>The paper: A4 (default), A3, Letter, ...</source>
        <translation>Das Papierformat: A4 (Vorgabe), A3, Letter, ...</translation>
    </message>
    <message>
        <source>Mirrors %1, for film that is turned over so that the printed sides touch.</source>
        <translation>Spiegelt %1, für Folien, die umgedreht werden, damit die bedruckten Seiten aufeinanderliegen.</translation>
    </message>
    <message>
        <source>The resolution of PNG pages (default 600).</source>
        <translation>Die Auflösung von PNG-Seiten (Vorgabe 600).</translation>
    </message>
    <message>
        <source>Makes every share pixel a whole number of dots of a printer of N dots per inch, starting on a dot; the label says the pixel size used.</source>
        <translation>Macht jedes Folienpixel eine ganze Zahl von Druckerpunkten groß, für einen Drucker mit N Punkten je Zoll, beginnend an einem Druckerpunkt; die Beschriftung nennt die verwendete Pixelgröße.</translation>
    </message>
    <message>
        <source>Prints the sheets in LANG (%1) instead of the desktop&apos;s language.</source>
        <translation>Beschriftet die Druckbögen in SPRACHE (%1) statt in der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>--per-page takes a whole number of films, not &apos;%1&apos;</source>
        <translation>--per-page nimmt eine ganze Zahl von Folien, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Puts at most N films on a page, one below the other with a cut line between them (default: as many as fit, two 160 × 80 mm films on A4). 1 gives every film a page of its own, all in the same place.</source>
        <translation>Legt höchstens N Folien auf eine Seite, untereinander und mit einer Schnittlinie dazwischen (Vorgabe: so viele, wie darauf passen, zwei Folien von 160 × 80 mm auf A4). 1 gibt jeder Folie eine eigene Seite, alle an derselben Stelle.</translation>
    </message>
</context>
<context>
    <name>stackcommand</name>
    <message>
        <source>--offset takes DX,DY in pixels, not &apos;%1&apos;</source>
        <translation>--offset erwartet DX,DY in Pixeln, nicht „%1“</translation>
    </message>
    <message>
        <source>where their two secrets differ</source>
        <translation>den Unterschied ihrer beiden Geheimnisse</translation>
    </message>
    <message>
        <source>the secret</source>
        <translation>das Geheimnis</translation>
    </message>
    <message>
        <source>what the two shares hide together</source>
        <translation>ein gemeinsames Bild</translation>
    </message>
    <message>
        <source>the shares do not overlap at that offset, so the stack shows nothing of it</source>
        <translation>Die Folien überlappen bei dieser Verschiebung nicht, daher zeigt der Stapel nichts davon</translation>
    </message>
    <message>
        <source>the stack shows it</source>
        <translation>Der Stapel zeigt es</translation>
    </message>
    <message>
        <source>the stack shows it faintly; it shows clearly where the shares lie exactly on each other</source>
        <translation>Der Stapel zeigt es schwach; deutlich zeigt es sich, wo die Folien genau aufeinanderliegen</translation>
    </message>
    <message>
        <source>the stack shows it faintly in negative; it shows clearly where the shares lie exactly on each other</source>
        <translation>Der Stapel zeigt es schwach als Negativ; deutlich zeigt es sich, wo die Folien genau aufeinanderliegen</translation>
    </message>
    <message>
        <source>at that offset the stack shows nothing readable; it shows where the shares lie exactly on each other</source>
        <translation>Bei dieser Verschiebung zeigt der Stapel nichts Lesbares; es zeigt sich, wo die Folien genau aufeinanderliegen</translation>
    </message>
    <message>
        <source>The shares belong to different keys (%1 and %2): the stack shows nothing but noise.</source>
        <translation>Die Folien gehören zu verschiedenen Schlüsseln (%1 und %2): Der Stapel zeigt nur Rauschen.</translation>
    </message>
    <message>
        <source>The two shares are the same (%1): they hide nothing together, and the stack shows nothing but noise.</source>
        <translation>Die beiden Folien sind gleich (%1): Sie verbergen gemeinsam nichts, und der Stapel zeigt nur Rauschen.</translation>
    </message>
    <message>
        <source>Two shares of the key %1 hide %2: %3.</source>
        <translation>Zwei Folien des Schlüssels %1 verbergen %2: %3.</translation>
    </message>
    <message>
        <source> Whoever has both reads that much without the key, and whoever knows one secret reads the other, so use a key for one secret only.</source>
        <translation> Wer beide Folien hat, kann so viel ohne den Schlüssel lesen, und wer eines der Geheimnisse kennt, kann das andere lesen; verwenden Sie einen Schlüssel deshalb nur für ein einziges Geheimnis.</translation>
    </message>
    <message>
        <source>%1: the secret shows</source>
        <translation>%1: Das Geheimnis ist zu sehen</translation>
    </message>
    <message>
        <source>%1: too few, it shows nothing</source>
        <translation>%1: zu wenige, nichts ist zu sehen</translation>
    </message>
    <message>
        <source>Lays share B over share A as clear film over a print: a pixel is black where either is. Films of a set stack any number at a time.</source>
        <translation>Legt Folie B wie eine Overheadfolie über einen Ausdruck von Folie A: Ein Pixel ist schwarz, wo es auf einer der beiden schwarz ist. Von einem Foliensatz lassen sich beliebig viele Folien auf einmal übereinanderlegen.</translation>
    </message>
    <message>
        <source>Shifts B by DX,DY pixels (default 0,0).</source>
        <translation>Verschiebt B um DX,DY Pixel (Vorgabe 0,0).</translation>
    </message>
    <message>
        <source>--offset shifts share B of a key share and its share 2; films of a set stack aligned</source>
        <translation>--offset verschiebt nur Folie B eines Paars aus Schlüsselfolie und Folie 2; Folien eines Foliensatzes werden immer bündig übereinandergelegt</translation>
    </message>
    <message>
        <source>only films of a set stack more than two at a time</source>
        <translation>mehr als zwei Folien auf einmal lassen sich nur bei einem Foliensatz übereinanderlegen</translation>
    </message>
</context>
<context>
    <name>studentpairs</name>
    <message>
        <source>the secret is empty: it draws nothing black</source>
        <translation>das Geheimnis ist leer: Es ergibt kein einziges schwarzes Pixel</translation>
    </message>
    <message numerus="yes">
        <source>the secret does not fit: a share shows only its first %1 of %2 characters whole (%n line(s) of text); give a shorter secret</source>
        <translation>
            <numerusform>das Geheimnis passt nicht: Eine Folie zeigt nur die ersten %1 seiner %2 Zeichen vollständig (%n Textzeile); geben Sie ein kürzeres Geheimnis an</numerusform>
            <numerusform>das Geheimnis passt nicht: Eine Folie zeigt nur die ersten %1 seiner %2 Zeichen vollständig (%n Textzeilen); geben Sie ein kürzeres Geheimnis an</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>synopsis</name>
    <message>
        <source>reveal A B [C ...] -o FILE [--force]</source>
        <translation>reveal A B [C ...] -o DATEI [--force]</translation>
    </message>
    <message>
        <source>scan --with FILE PHOTO -o SECRET [--film-out FILE] [--pixel-mm MM] [--report] [--force]</source>
        <translation>scan --with DATEI FOTO -o GEHEIMNIS [--film-out DATEI] [--pixel-mm MM] [--report] [--force]</translation>
    </message>
    <message>
        <source>stack A B [C ...] -o FILE [--offset DX,DY] [--force]</source>
        <translation>stack A B [C ...] -o DATEI [--offset DX,DY] [--force]</translation>
    </message>
    <message>
        <source>calibrate -o FILE [--size WxH] [--page NAME] [--mirror] [--dpi N] [--printer-dpi N] [--lang LANG] [--force]</source>
        <translation>calibrate -o DATEI [--size BxH] [--page FORMAT] [--mirror] [--dpi N] [--printer-dpi N] [--lang SPRACHE] [--force]</translation>
    </message>
    <message>
        <source>encode [--key FILE] [--grid blocks|random] (--text TEXT | --text-file FILE | --picture FILE) -o FILE [--text-size PX] [--cut] [--dither diffuse|ordered|threshold] [--no-levels] [--invert] [--pixel-mm MM] [--force]</source>
        <translation>encode [--key DATEI] [--grid blocks|random] (--text TEXT | --text-file DATEI | --picture DATEI) -o DATEI [--text-size PX] [--cut] [--dither diffuse|ordered|threshold] [--no-levels] [--invert] [--pixel-mm MM] [--force]</translation>
    </message>
    <message>
        <source>key -o FILE [--grid blocks|random] [--size WxH] [--pixel-mm MM] [--force]</source>
        <translation>key -o DATEI [--grid blocks|random] [--size BxH] [--pixel-mm MM] [--force]</translation>
    </message>
    <message>
        <source>print ([--key FILE] [--grid blocks|random] (--text TEXT | --text-file FILE | --picture FILE | --share2 FILE) | --films FILM ...) -o FILE [--text-size PX] [--cut] [--dither KIND] [--no-levels] [--invert] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] [--dpi N] [--printer-dpi N] [--lang LANG] [--only key|share2] [--force]</source>
        <translation>print ([--key DATEI] [--grid blocks|random] (--text TEXT | --text-file DATEI | --picture DATEI | --share2 DATEI) | --films FOLIE ...) -o DATEI [--text-size PX] [--cut] [--dither ART] [--no-levels] [--invert] [--pixel-mm MM] [--page FORMAT] [--mirror] [--ink-spread MM] [--dpi N] [--printer-dpi N] [--lang SPRACHE] [--only key|share2] [--force]</translation>
    </message>
    <message>
        <source>deal --k K --n N (--text TEXT | --text-file FILE | --picture FILE) -o FILM.png [--covers A,B] [--grid blocks|random] [--size WxH] [--pixel-mm MM] [--text-size PX] [--cut] [--dither KIND] [--no-levels] [--invert] [--force]</source>
        <translation>deal --k K --n N (--text TEXT | --text-file DATEI | --picture DATEI) -o FOLIE.png [--covers A,B] [--grid blocks|random] [--size BxH] [--pixel-mm MM] [--text-size PX] [--cut] [--dither ART] [--no-levels] [--invert] [--force]</translation>
    </message>
    <message>
        <source>class ROSTER.csv -o FILE.pdf [--keys DIR] [--grid blocks|random] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] [--printer-dpi N] [--lang LANG] [--force]</source>
        <translation>class KLASSENLISTE.csv -o DATEI.pdf [--keys ORDNER] [--grid blocks|random] [--pixel-mm MM] [--page FORMAT] [--mirror] [--ink-spread MM] [--printer-dpi N] [--lang SPRACHE] [--force]</translation>
    </message>
    <message>
        <source>match ROSTER.csv -o FILE.pdf [--secrets FILE] [--grid blocks|random] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] [--printer-dpi N] [--lang LANG] [--force]</source>
        <translation>match KLASSENLISTE.csv -o DATEI.pdf [--secrets DATEI] [--grid blocks|random] [--pixel-mm MM] [--page FORMAT] [--mirror] [--ink-spread MM] [--printer-dpi N] [--lang SPRACHE] [--force]</translation>
    </message>
</context>
<context>
    <name>textfile</name>
    <message>
        <source>it is not UTF-8 text: the character at byte %1 (counted from 0), which begins with 0x%2, is not well-formed UTF-8; save the file as UTF-8</source>
        <translation>ist nicht als UTF-8 gespeichert (vielleicht ein „ü“ in Windows-Kodierung?); speichern Sie die Datei als UTF-8 (erstes fehlerhaftes Zeichen: Byte %1, von 0 an gezählt, beginnt mit 0x%2)</translation>
    </message>
</context>
<context>
    <name>windowkey</name>
    <message>
        <source>it is %1 × %2 pixels, but the window shows a key share of 400 × 200</source>
        <translation>hat %1 × %2 Pixel, das Fenster zeigt aber nur Schlüsselfolien mit 400 × 200 Pixeln</translation>
    </message>
    <message>
        <source>it is a random-grid key, and the window shows shares of 2 × 2 blocks</source>
        <translation>sie ist eine Zufallsraster-Schlüsselfolie, und das Fenster zeigt Folien aus Blöcken von 2 × 2 Pixeln</translation>
    </message>
</context>
</TS>
