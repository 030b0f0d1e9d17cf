<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Dateiauswahl</name>
    <message>
        <source>Dateiauswahl</source>
        <translation>File selection</translation>
    </message>
    <message>
        <source>Laufwerk</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Laufwerk nicht verfügbar</source>
        <translation>Drive not available</translation>
    </message>
</context>
<context>
    <name>DisplaybildSeite</name>
    <message>
        <source>ü&amp;bertragen</source>
        <translation>Se&amp;nd</translation>
    </message>
    <message>
        <source>überträgt Bild / Klingelton an das Telefon</source>
        <translation>Sends the picture / ringtone to the phone</translation>
    </message>
    <message>
        <source>Fehlerstreuung</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Farbfehler werden auf die Nachbarpunkte verteilt: Fotos behalten ihre Farbtöne</source>
        <translation>Colour errors are spread to the neighbouring pixels: photos keep their shades</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Das Logo zeigt die Bildmitte, ohne das Bild zu stauchen</source>
        <translation>The logo shows the centre of the picture without squeezing it</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Bilder anpassen</source>
        <translation>Fit pictures</translation>
    </message>
    <message>
        <source>Bilder werden automatisch auf die Displaygröße angepaßt</source>
        <translation>Pictures are fitted to the display size automatically</translation>
    </message>
    <message>
        <source>Bild bearbeiten</source>
        <translation>Edit picture</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>dieses Bild ist im R10 gespeichert</source>
        <translation>this picture is stored in the R10</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Aktuell gespeichertes Bild anzeigen</source>
        <translation>Show the picture stored now</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Aktuelle gespeichertes Bild sichern</source>
        <translation>Save the picture stored now</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Aktuell gespeichertes Bild löschen</source>
        <translation>Delete the picture stored now</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
</context>
<context>
    <name>EditorSeite</name>
    <message>
        <source>Bildeditor</source>
        <translation>Picture editor</translation>
    </message>
    <message>
        <source>Zeichenfläche</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Deaktiviert  -  falsche Standardschriftgröße</source>
        <translation>Disabled  -  wrong standard font size</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Bildforschau</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Farbe / Grösse</source>
        <translation>Colour / size</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Weiss</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Pinselbreite</source>
        <translation>Brush width</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Pixelgitter zeigen</source>
        <translation>Show the pixel grid</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Malform</source>
        <translation>Drawing shape</translation>
    </message>
    <message>
        <source>gefüllt</source>
        <translation>filled</translation>
    </message>
    <message>
        <source>Form gefüllt zeichnen</source>
        <translation>Draw the shape filled</translation>
    </message>
    <message>
        <source>hier Text eingeben...</source>
        <translation>type text here...</translation>
    </message>
    <message>
        <source>Textfeld</source>
        <translation>Text box</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Schriftart ändern</source>
        <translation>Change font</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>neue Zeichnung</source>
        <translation>New drawing</translation>
    </message>
    <message>
        <source>Bild zum Telefon übertragen</source>
        <translation>Send the picture to the phone</translation>
    </message>
    <message>
        <source>Änderung rückgängig machen</source>
        <translation>Undo the change</translation>
    </message>
    <message>
        <source>Zentrova!  -  Editor Schrift auswählen</source>
        <translation>Zentrova!  -  Choose the editor font</translation>
    </message>
</context>
<context>
    <name>Editorbefehle</name>
    <message>
        <source>Fehler beim Laden der Datei</source>
        <translation>Error loading the file</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei</source>
        <translation>Error writing the file</translation>
    </message>
    <message>
        <source>Bildeditor</source>
        <translation>Picture editor</translation>
    </message>
    <message>
        <source>Bild öffen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source> (%1 Bilder)|%1</source>
        <translation> (%1 pictures)|%1</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source> (*.bmp Bitmap)|*.bmp</source>
        <translation> (*.bmp bitmap)|*.bmp</translation>
    </message>
    <message>
        <source>Speichern abgebrochen</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Bild übertragen</source>
        <translation>Send picture</translation>
    </message>
    <message>
        <source>Bild bearbeiten</source>
        <translation>Edit picture</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
</context>
<context>
    <name>Einstellungsfehler</name>
    <message>
        <source>Die Einstellungen können nicht gespeichert werden: Die Datei %1 lässt sich nicht schreiben (der Datenträger ist voll, oder der Ordner ist schreibgeschützt).<byte value="xd"/><byte value="xd"/>Das Programm arbeitet mit den gewählten Einstellungen weiter; nach dem Beenden sind sie verloren, wenn sich die Datei bis dahin nicht schreiben lässt.</source>
        <translation>The settings cannot be saved: the file %1 cannot be written (the disk is full, or the folder is read-only).<byte value="xd"/><byte value="xd"/>The program goes on with the settings chosen; they are lost when it ends unless the file can be written by then.</translation>
    </message>
</context>
<context>
    <name>FluidSynthAbspieler</name>
    <message>
        <source>Die MIDI-Datei enthält ein fehlerhaftes Ereignis (etwa eine Tempo- oder Taktangabe falscher Länge); FluidSynth kann sie nicht abspielen.</source>
        <translation>The MIDI file contains a faulty event (such as a tempo or time signature of the wrong length); FluidSynth cannot play it.</translation>
    </message>
    <message>
        <source>FluidSynth nicht verfügbar</source>
        <translation>FluidSynth not available</translation>
    </message>
    <message>
        <source>Keine Klangbibliothek (Soundfont) gefunden</source>
        <translation>No sound library (SoundFont) found</translation>
    </message>
    <message>
        <source>Keine Tonausgabe verfügbar</source>
        <translation>No sound output available</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelesen werden.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei ist keine MIDI-Datei.</source>
        <translation>The file is not a MIDI file.</translation>
    </message>
    <message>
        <source>FluidSynth kann die Datei nicht laden.</source>
        <translation>FluidSynth cannot load the file.</translation>
    </message>
    <message>
        <source>Es ist keine Datei geöffnet.</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>FluidSynth kann die Datei nicht abspielen.</source>
        <translation>FluidSynth cannot play the file.</translation>
    </message>
</context>
<context>
    <name>Klingeleinstellungen</name>
    <message>
        <source>Abfrage läuft...</source>
        <translation>Querying...</translation>
    </message>
    <message>
        <source>klingeln</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Klingelstand</name>
    <message>
        <source>ansteigend</source>
        <translation>rising</translation>
    </message>
</context>
<context>
    <name>KlingeltonSeite</name>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>klingeln</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>Klingeldemo an / aus</source>
        <translation>Ring demo on / off</translation>
    </message>
    <message>
        <source>Klingeloptionen</source>
        <translation>Ring options</translation>
    </message>
    <message>
        <source>normaler Alarm</source>
        <translation>normal alert</translation>
    </message>
    <message>
        <source>lautloser Alarm</source>
        <translation>silent alert</translation>
    </message>
    <message>
        <source>Einzelsignal (Beep)</source>
        <translation>single beep</translation>
    </message>
    <message>
        <source>Vibrationsalarm</source>
        <translation>vibration alert</translation>
    </message>
    <message>
        <source>Ziel für Melodieübertragung</source>
        <translation>Target of the melody</translation>
    </message>
    <message>
        <source>Speicher 42</source>
        <translation>Slot 42</translation>
    </message>
    <message>
        <source>Individuell 2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>Individuell 2 (nur VX70)</source>
        <translation>Custom 2 (VX70 only)</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Klingeltone als Midi sichern</source>
        <translation>Save the ringtone as MIDI</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Klingelton löschen</source>
        <translation>Delete ringtone</translation>
    </message>
    <message>
        <source>über Soundkarte abspielen</source>
        <translation>play on the sound card</translation>
    </message>
    <message>
        <source>Abspieler</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Zum Anfang</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Klingeltonbefehle</name>
    <message>
        <source>zevizizaz - Midifile sichern</source>
        <translation>zevizizaz - Save MIDI file</translation>
    </message>
    <message>
        <source>zevizizaz - Klingelton löschen</source>
        <translation>zevizizaz - Delete ringtone</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst einen Klingelton aus.</source>
        <translation>Please choose a ringtone first.</translation>
    </message>
    <message>
        <source>Midifile speichern</source>
        <translation>Save MIDI file</translation>
    </message>
    <message>
        <source> (*.mid Midi)|*.mid</source>
        <translation> (*.mid MIDI)|*.mid</translation>
    </message>
    <message>
        <source>Speichern abgebrochen</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Midifile wird eingelesen...</source>
        <translation>Reading the MIDI file...</translation>
    </message>
    <message>
        <source>Soll der individuelle Klingelton wirklich gelöscht werden</source>
        <translation>Do you really want to delete the custom ringtone?</translation>
    </message>
</context>
<context>
    <name>Klingeltonvorschau</name>
    <message>
        <source>Fehler beim laden von %1</source>
        <translation>Error loading %1</translation>
    </message>
    <message>
        <source>zevizizaz  -  Midi abspielen</source>
        <translation>zevizizaz  -  Play MIDI</translation>
    </message>
    <message>
        <source>Keine Tonausgabe verfügbar</source>
        <translation>No sound output available</translation>
    </message>
</context>
<context>
    <name>Logobefehle</name>
    <message>
        <source>zevizizaz - Bild laden</source>
        <translation>zevizizaz - Load picture</translation>
    </message>
    <message>
        <source>zevizizaz - Bild löschen</source>
        <translation>zevizizaz - Delete picture</translation>
    </message>
    <message>
        <source>zevizizaz - Bild sichern</source>
        <translation>zevizizaz - Save picture</translation>
    </message>
    <message>
        <source>Bild wird eingelesen...</source>
        <translation>Reading the picture...</translation>
    </message>
    <message>
        <source>Soll das aktuelle Bild wirklich gelöscht werden</source>
        <translation>Do you really want to delete the current picture?</translation>
    </message>
    <message>
        <source>Bild sichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source> (*.bmp Bitmap)|*.bmp</source>
        <translation> (*.bmp bitmap)|*.bmp</translation>
    </message>
    <message>
        <source>Speichern abgebrochen</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Bild gespeichert</source>
        <translation>Picture saved</translation>
    </message>
</context>
<context>
    <name>MidiAbspieler</name>
    <message>
        <source>Die Datei ist zu groß für einen Klingelton (%1 Bytes, höchstens %2 Bytes).</source>
        <translation>The file is too large for a ringtone (%1 bytes, at most %2 bytes).</translation>
    </message>
</context>
<context>
    <name>Modelle</name>
    <message>
        <source>Individuell 2 (nur VX70)</source>
        <translation>Custom 2 (VX70 only)</translation>
    </message>
    <message>
        <source>Individuell 3 (nur VX70)</source>
        <translation>Custom 3 (VX70 only)</translation>
    </message>
    <message>
        <source>Speicherplatz 22</source>
        <translation>Slot 22</translation>
    </message>
    <message>
        <source>Speicherplatz 43</source>
        <translation>Slot 43</translation>
    </message>
    <message>
        <source>Individuell 1</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>Individuell 2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>Individuell 3</source>
        <translation>Custom 3</translation>
    </message>
</context>
<context>
    <name>Webbrowser</name>
    <message>
        <source>hilfe/zevizizaz.html</source>
        <translation>hilfe/zevizizaz_en.html</translation>
    </message>
    <message>
        <source>Die Programmhilfe konnte nicht geöffnet werden.</source>
        <translation>The program help could not be opened.</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Sie liegt in der Datei<byte value="xd"/>%1</source>
        <translation><byte value="xd"/><byte value="xd"/>It is in the file<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Werkzeugkasten</name>
    <message>
        <source>Punkte</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Elipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>füllt begrenzte Fläche mit gewählter Farbe</source>
        <translation>fills a bounded area with the chosen colour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Textfeld einfügen</source>
        <translation>Insert a text box</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei</source>
        <translation>Error writing the file</translation>
    </message>
</context>
<context>
    <name>cDIBSectionSave</name>
    <message>
        <source>Farbtiefe wird nicht unterstützt</source>
        <translation>Colour depth not supported</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>zevizizaz-cli: %1
Hilfe: zevizizaz-cli --help
</source>
        <translation>zevizizaz-cli: %1
Help: zevizizaz-cli --help
</translation>
    </message>
    <message>
        <source>%1: Telefon abziehen, dann das nächste anstecken …
</source>
        <translation>%1: unplug the phone, then plug in the next …
</translation>
    </message>
    <message>
        <source>%1: warte auf ein Telefon …
</source>
        <translation>%1: waiting for a phone …
</translation>
    </message>
    <message>
        <source>Mit mehreren Ports lässt sich nicht auf die Standardausgabe lesen.</source>
        <translation>With several ports, nothing can be read to standard output.</translation>
    </message>
    <message>
        <source>Die Standardeingabe konnte nicht gelesen werden (höchstens %1 Bytes).</source>
        <translation>Standard input could not be read (at most %1 bytes).</translation>
    </message>
    <message>
        <source>Die Standardausgabe konnte nicht geschrieben werden.</source>
        <translation>Standard output could not be written.</translation>
    </message>
    <message>
        <source>zevizizaz-cli %1
Lizenz: GPL-3.0-or-later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</source>
        <translation>zevizizaz-cli %1
Licence: GPL-3.0-or-later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>passt unverändert (Format %1, %2 Spuren)</source>
        <translation>fits unchanged (format %1, %2 tracks)</translation>
    </message>
    <message>
        <source>spielt %1 von %2 Sekunden</source>
        <translation>plays %1 of %2 seconds</translation>
    </message>
    <message>
        <source>nur die Melodie (Kanal %1), </source>
        <translation>the melody alone (channel %1), </translation>
    </message>
    <message>
        <source>, Kanäle %1 weggelassen</source>
        <translation>, channels %1 left out</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>%1 Bytes, %2</source>
        <translation>%1 bytes, %2</translation>
    </message>
    <message>
        <source>Klingelton angepasst: %1 (%2)</source>
        <translation>Ringtone fitted: %1 (%2)</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Die Option %1 braucht einen Wert.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Ungültiger Wert für %1: „%2“ (erwartet: %3).</source>
        <translation>Invalid value for %1: “%2” (expected: %3).</translation>
    </message>
    <message>
        <source>0, 1 oder 2; all nur beim Lesen und Löschen</source>
        <translation>0, 1 or 2; all only for reading and deleting</translation>
    </message>
    <message>
        <source>0, 1 oder 2</source>
        <translation>0, 1 or 2</translation>
    </message>
    <message>
        <source>0, 1, 2 oder all</source>
        <translation>0, 1, 2 or all</translation>
    </message>
    <message>
        <source>eine Zahl</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>normal, silent oder beep</source>
        <translation>normal, silent or beep</translation>
    </message>
    <message>
        <source>on oder off</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>%1 bis 1470 Bytes</source>
        <translation>%1 to 1470 bytes</translation>
    </message>
    <message>
        <source>1 bis %1 Sekunden</source>
        <translation>1 to %1 seconds</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben.</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ braucht eine Datei.</source>
        <translation>The command “%1” needs a file.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ braucht eine Datei, kein leeres Argument.</source>
        <translation>The command “%1” needs a file, not an empty argument.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ braucht eine Zieldatei.</source>
        <translation>The command “%1” needs a target file.</translation>
    </message>
    <message>
        <source>Überzähliges Argument: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Die Option %1 gilt nicht für „%2“.</source>
        <translation>The option %1 does not apply to “%2”.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ braucht --slot 0, 1 oder 2.</source>
        <translation>The command “%1” needs --slot 0, 1 or 2.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ braucht --slot 0, 1, 2 oder all.</source>
        <translation>The command “%1” needs --slot 0, 1, 2 or all.</translation>
    </message>
    <message>
        <source>„%1“ liest in eine Datei: mit --wait --all-ports würde jedes Telefon die Datei des vorigen überschreiben. Lesen Sie je Telefon mit --wait und --port.</source>
        <translation>“%1” reads into a file: with --wait --all-ports every phone would overwrite the file of the one before. Read each phone with --wait and --port.</translation>
    </message>
    <message>
        <source>„ringer set“ braucht mindestens eine der Optionen --type, --volume, --alert, --vibration.</source>
        <translation>“ringer set” needs at least one of the options --type, --volume, --alert, --vibration.</translation>
    </message>
    <message>
        <source>COM-Ports (Einstellungsdatei %1):
</source>
        <translation>COM ports (settings file %1):
</translation>
    </message>
    <message>
        <source>(eingetragen)</source>
        <translation>(listed)</translation>
    </message>
    <message>
        <source>(eingestellt)</source>
        <translation>(configured)</translation>
    </message>
    <message>
        <source>Serielle Geräte:
</source>
        <translation>Serial devices:
</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Innerhalb von %1 s hat sich kein Telefon gemeldet (--timeout).</source>
        <translation>No phone answered within %1 s (--timeout).</translation>
    </message>
    <message>
        <source>Nach %1 s abgebrochen (--timeout).</source>
        <translation>Stopped after %1 s (--timeout).</translation>
    </message>
    <message>
        <source>Unterbrochen, bevor sich ein Telefon gemeldet hat.</source>
        <translation>Interrupted before a phone answered.</translation>
    </message>
    <message>
        <source>Unterbrochen.</source>
        <translation>Interrupted.</translation>
    </message>
    <message>
        <source>Unbekannter Port: „%1“ (erwartet: COM1 bis COM8 oder ein Gerät).</source>
        <translation>Unknown port: “%1” (expected: COM1 to COM8 or a device).</translation>
    </message>
    <message>
        <source>Kein Port angegeben, und die Einstellungsdatei %1 nennt keinen (frmEinstellungen, Comport). Bitte --port angeben.</source>
        <translation>No port given, and the settings file %1 names none (frmEinstellungen, Comport). Please give --port.</translation>
    </message>
    <message>
        <source>Es wurde kein Port gefunden.</source>
        <translation>No port was found.</translation>
    </message>
    <message>
        <source>Der Port %1 (%2) ist mehrfach angegeben.</source>
        <translation>The port %1 (%2) is given more than once.</translation>
    </message>
    <message>
        <source>Die Sicherung in &quot;%1&quot; ist nicht zu gebrauchen: %2</source>
        <translation>The backup in &quot;%1&quot; cannot be used: %2</translation>
    </message>
    <message>
        <source>die Klingeleinstellungen fehlen.</source>
        <translation>the ringer settings are missing.</translation>
    </message>
    <message>
        <source>Klingeltyp oder Lautstärke liegen nicht im Bereich des Modells.</source>
        <translation>ringer type or volume is outside the model&apos;s range.</translation>
    </message>
    <message>
        <source>Alarmart oder Vibrationsalarm fehlen.</source>
        <translation>alert mode or vibration is missing.</translation>
    </message>
    <message>
        <source>ein Eintrag unter &quot;objects&quot; ist unbekannt.</source>
        <translation>an entry under &quot;objects&quot; is unknown.</translation>
    </message>
    <message>
        <source>der Speicher %1 passt nicht zum Modell.</source>
        <translation>slot %1 does not fit the model.</translation>
    </message>
    <message>
        <source>die Datei zu &quot;%1&quot; heißt anders als erwartet.</source>
        <translation>the file for &quot;%1&quot; is named otherwise than expected.</translation>
    </message>
    <message>
        <source>die Datei &quot;%1&quot; fehlt oder ist nicht lesbar.</source>
        <translation>the file &quot;%1&quot; is missing or cannot be read.</translation>
    </message>
    <message>
        <source>die Datei &quot;%1&quot; hat nicht die Größe oder Prüfsumme des Manifests.</source>
        <translation>the file &quot;%1&quot; does not have the manifest&apos;s size or checksum.</translation>
    </message>
    <message>
        <source>das Manifest hat nicht das Format einer Sicherung dieses Programms.</source>
        <translation>the manifest is not in the format of this program&apos;s backups.</translation>
    </message>
    <message>
        <source>das Modell &quot;%1&quot; ist unbekannt.</source>
        <translation>the model &quot;%1&quot; is unknown.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; liegt in einem Ordner, den es nicht gibt.</source>
        <translation>The folder &quot;%1&quot; lies in a folder that does not exist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Ordner.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; ist nicht leer; eine Sicherung wird nur in einen neuen oder leeren Ordner geschrieben.</source>
        <translation>The folder &quot;%1&quot; is not empty; a backup is written only into a new or empty folder.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>%1 fehlt oder ist nicht lesbar.</source>
        <translation>%1 is missing or cannot be read.</translation>
    </message>
    <message>
        <source>%1 ist kein gültiges JSON.</source>
        <translation>%1 is not valid JSON.</translation>
    </message>
    <message>
        <source>Die Antwort des Telefons ist unvollständig oder fehlerhaft.</source>
        <translation>The phone&apos;s reply is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein lesbares Bild (BMP, JPEG, GIF, PNG, WebP oder TIFF).</source>
        <translation>The file &quot;%1&quot; is not a readable picture (BMP, JPEG, GIF, PNG, WebP or TIFF).</translation>
    </message>
    <message>
        <source>%1: %2 (%3 Bytes)</source>
        <translation>%1: %2 (%3 bytes)</translation>
    </message>
    <message>
        <source>%1, SIM-Karte vorhanden</source>
        <translation>%1, SIM card present</translation>
    </message>
    <message>
        <source>Logo übertragen (%1 Bytes)</source>
        <translation>Logo sent (%1 bytes)</translation>
    </message>
    <message>
        <source>Der Klingeltonspeicher %1 („%2“) ist beim %3 nicht wählbar.</source>
        <translation>Ringtone slot %1 (“%2”) cannot be chosen on the %3.</translation>
    </message>
    <message>
        <source>Klingelton übertragen in „%1“ (%2 Bytes)</source>
        <translation>Ringtone sent into “%1” (%2 bytes)</translation>
    </message>
    <message>
        <source>normaler Alarm</source>
        <translation>normal alert</translation>
    </message>
    <message>
        <source>lautloser Alarm</source>
        <translation>silent alert</translation>
    </message>
    <message>
        <source>Einzelsignal (Beep)</source>
        <translation>single beep</translation>
    </message>
    <message>
        <source>Typ %1 („%2“), Lautstärke %3 („%4“)</source>
        <translation>Type %1 (“%2”), volume %3 (“%4”)</translation>
    </message>
    <message>
        <source>, Vibrationsalarm an</source>
        <translation>, vibration on</translation>
    </message>
    <message>
        <source>, Vibrationsalarm aus</source>
        <translation>, vibration off</translation>
    </message>
    <message>
        <source>Das %1 kennt weder Alarmart noch Vibrationsalarm.</source>
        <translation>The %1 has neither alert modes nor vibration.</translation>
    </message>
    <message>
        <source>Die Lautstärke %1 liegt beim %2 nicht im Bereich %3 bis %4.</source>
        <translation>Volume %1 is outside the %2&apos;s range of %3 to %4.</translation>
    </message>
    <message>
        <source>Klingeltyp und Lautstärke lassen sich nur bei normalem Alarm einstellen.</source>
        <translation>Ringer type and volume can only be set at normal alert.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>%1 (%2 Bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>; leer: Speicher </source>
        <translation>; empty: slot </translation>
    </message>
    <message>
        <source>%1 (Speicher %2)</source>
        <translation>%1 (slot %2)</translation>
    </message>
    <message>
        <source>Es konnte kein temporärer Ordner angelegt werden.</source>
        <translation>No temporary folder could be created.</translation>
    </message>
    <message>
        <source>Gesichert in &quot;%1&quot;: %2, Klingeltöne aus %3 von %4 Speichern, Klingeleinstellungen</source>
        <translation>Backed up in &quot;%1&quot;: %2, ringtones from %3 of %4 slots, ringer settings</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>logo</translation>
    </message>
    <message>
        <source>kein Logo</source>
        <translation>no logo</translation>
    </message>
    <message>
        <source>Das Logo im Telefon weicht nach dem Schreiben von der Sicherung ab.</source>
        <translation>After writing, the logo in the phone differs from the backup.</translation>
    </message>
    <message>
        <source>Der Klingelton in „%1“ weicht nach dem Schreiben von der Sicherung ab.</source>
        <translation>After writing, the ringtone in “%1” differs from the backup.</translation>
    </message>
    <message>
        <source>Die Klingeleinstellungen des Telefons weichen nach dem Schreiben von der Sicherung ab.</source>
        <translation>After writing, the phone&apos;s ringer settings differ from the backup.</translation>
    </message>
    <message>
        <source>Die Sicherung stammt von einem %1, am Port ist ein %2; sie wird nur in ein Telefon desselben Modells geschrieben.</source>
        <translation>The backup comes from a %1, the port has a %2; a backup is written only into a phone of the same model.</translation>
    </message>
    <message>
        <source>Klingelton in „%1“</source>
        <translation>ringtone in “%1”</translation>
    </message>
    <message>
        <source>Klingeleinstellungen</source>
        <translation>ringer settings</translation>
    </message>
    <message>
        <source>Zurückgeschrieben und geprüft: %1</source>
        <translation>Written back and checked: %1</translation>
    </message>
    <message>
        <source>Bild gespeichert</source>
        <translation>Picture saved</translation>
    </message>
    <message>
        <source>Logo gelöscht</source>
        <translation>Logo deleted</translation>
    </message>
    <message>
        <source>Dieser Befehl braucht kein Telefon.</source>
        <translation>This command needs no phone.</translation>
    </message>
    <message>
        <source>Die Ports %1 und %2 würden in dieselbe Datei &quot;%3&quot; schreiben.</source>
        <translation>The ports %1 and %2 would write into the same file &quot;%3&quot;.</translation>
    </message>
    <message>
        <source> Mit --fit wird eine gekürzte Fassung gesendet.</source>
        <translation> With --fit a shortened version is sent.</translation>
    </message>
    <message>
        <source>[%1] %2 %  Block %3 von %4</source>
        <translation>[%1] %2 %  block %3 of %4</translation>
    </message>
    <message>
        <source>das Logo</source>
        <translation>the logo</translation>
    </message>
    <message>
        <source>der Klingelton in Speicher %1</source>
        <translation>the ringtone in slot %1</translation>
    </message>
    <message>
        <source>die Datei &quot;%1&quot; ist ein Verweis; eine Sicherung wird nur aus ihren eigenen Dateien gelesen.</source>
        <translation>the file &quot;%1&quot; is a link; a backup is read only from its own files.</translation>
    </message>
    <message>
        <source>die Datei &quot;%1&quot; ist kein BMP-Bild, wie es das Telefon als Logo nimmt.</source>
        <translation>the file &quot;%1&quot; is no BMP picture such as the phone takes as its logo.</translation>
    </message>
    <message>
        <source>die Datei &quot;%1&quot; ist keine MIDI-Datei, wie sie das Telefon als Klingelton nimmt.</source>
        <translation>the file &quot;%1&quot; is no MIDI file such as the phone takes as a ringtone.</translation>
    </message>
    <message>
        <source>&quot;objects&quot; fehlt oder ist keine Liste.</source>
        <translation>&quot;objects&quot; is missing or not a list.</translation>
    </message>
    <message>
        <source>%1 steht zweimal unter &quot;objects&quot;.</source>
        <translation>%1 is listed twice under &quot;objects&quot;.</translation>
    </message>
    <message>
        <source>unter &quot;objects&quot; fehlt %1.</source>
        <translation>%1 is missing under &quot;objects&quot;.</translation>
    </message>
    <message>
        <source>%1 enthält die Zahl %2; eine Sicherung kennt nur ganze Zahlen.</source>
        <translation>%1 holds the number %2; a backup has whole numbers only.</translation>
    </message>
    <message>
        <source>%1, keine SIM-Karte</source>
        <translation>%1, no SIM card</translation>
    </message>
    <message>
        <source>Die Standardausgabe ist ein Terminal: Binärdaten darauf können es durcheinanderbringen. Geben Sie einen Dateinamen an oder leiten Sie die Ausgabe um (&gt; datei).</source>
        <translation>Standard output is a terminal: binary output can mess up your terminal. Use a file name or redirect the output (&gt; file).</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Meinten Sie %1?</source>
        <translation>Did you mean %1?</translation>
    </message>
    <message>
        <source>  ports                         COM-Zuordnungen der Einstellungsdatei und
                                vorhandene serielle Geräte
</source>
        <translation>  ports                         COM mappings of the settings file and the serial
                                devices present
</translation>
    </message>
    <message>
        <source>  identify                      Modell und SIM-Karte des Telefons
</source>
        <translation>  identify                      the phone&apos;s model and SIM card
</translation>
    </message>
    <message>
        <source>  logo send DATEI [--dither] [--keep-aspect]
                                Bild (BMP, JPEG, GIF, PNG, WebP, TIFF) als Logo
                                senden, angepasst an Größe und 16 Farben des
                                Modells; --dither verteilt Farbfehler, gut für
                                Fotos; --keep-aspect füllt das Logo mit der
                                Bildmitte, statt das Bild zu verzerren
</source>
        <translation>  logo send FILE [--dither] [--keep-aspect]
                                send a picture (BMP, JPEG, GIF, PNG, WebP, TIFF)
                                as the logo, fitted to the model&apos;s size and 16
                                colours; --dither spreads the colour error, good
                                for photos; --keep-aspect fills the logo with
                                the picture&apos;s centre instead of squeezing it
</translation>
    </message>
    <message>
        <source>  logo read DATEI               Logo des Telefons als BMP-Datei speichern
</source>
        <translation>  logo read FILE                save the phone&apos;s logo as a BMP file
</translation>
    </message>
    <message>
        <source>  logo delete                   Logo im Telefon löschen
</source>
        <translation>  logo delete                   delete the logo in the phone
</translation>
    </message>
    <message>
        <source>  ringtone send DATEI --slot N [--fit[=melodie]]
                                Klingelton in Speicher N senden (0, 1, 2;
                                1 und 2 nur VX70): MIDI (MID, SRT) oder
                                Text-Klingelton (RTTTL, iMelody, als MIDI
                                gesendet); das Telefon nimmt höchstens 1470
                                Bytes, mit --fit geht eine größere Datei
                                gekürzt ins Telefon (wie ringtone fit), mit
                                --fit=melodie nur ihre Melodie
</source>
        <translation>  ringtone send FILE --slot N [--fit[=melodie]]
                                send a ringtone into slot N (0, 1, 2; 1 and 2
                                VX70 only): MIDI (MID, SRT) or a text ringtone
                                (RTTTL, iMelody, sent as MIDI); the phone takes
                                at most 1470 bytes, with --fit a larger file
                                goes into the phone shortened (as ringtone
                                fit does), with --fit=melodie its melody
                                alone
</translation>
    </message>
    <message>
        <source>  ringtone fit DATEI ZIEL [--max BYTES] [--melodie]
                                Klingelton in höchstens BYTES (1470) passend
                                machen und als MIDI-Datei ZIEL schreiben, ohne
                                Telefon: eine Spur, nur was zu hören ist,
                                gröberes Zeitraster, Schlagzeug und leise
                                Kanäle zuerst weggelassen, der Kanal der
                                Melodie zuletzt, dann nach dem letzten ganzen
                                Takt gekürzt, der passt; eine Datei, die
                                passt, bleibt, wie sie ist; --melodie: nur die
                                Melodie, einstimmig mit ihrem Instrument, so
                                klingt meist viel mehr vom Lied
</source>
        <translation>  ringtone fit FILE TARGET [--max BYTES] [--melodie]
                                fit a ringtone into at most BYTES (1470) and
                                write it as the MIDI file TARGET, without a
                                phone: one track, only what is heard, a coarser
                                time grid, drums and quiet channels left out
                                first, the melody's channel last, then cut
                                after the last whole bar that fits; a file
                                that fits stays as it is; --melodie: the
                                melody alone, one voice on its own
                                instrument, which mostly keeps far more of
                                the song
</translation>
    </message>
    <message>
        <source>  ringtone read DATEI --slot N|all
                                Klingelton aus Speicher N als MIDI-Datei
                                speichern; all: jeden Speicher des Modells in
                                eine eigene Datei (ton.mid wird ton-0.mid,
                                ton-2.mid)
</source>
        <translation>  ringtone read FILE --slot N|all
                                save the ringtone of slot N as a MIDI file;
                                all: every slot of the model into its own
                                file (tone.mid becomes tone-0.mid,
                                tone-2.mid)
</translation>
    </message>
    <message>
        <source>  ringtone delete --slot N|all  Speicher N (all: jeden Speicher) leeren
</source>
        <translation>  ringtone delete --slot N|all  empty slot N (all: every slot)
</translation>
    </message>
    <message>
        <source>  ringer show                   Klingeltyp, Lautstärke, Alarmart und
                                Vibrationsalarm
</source>
        <translation>  ringer show                   ringer type, volume, alert mode and
                                vibration
</translation>
    </message>
    <message>
        <source>  backup ORDNER                 Logo, alle Klingeltöne und Klingeleinstellungen
                                in einen neuen oder leeren Ordner sichern, mit
                                manifest.json (Modell, Datum, Größe und SHA-256)
</source>
        <translation>  backup FOLDER                 back up the logo, all ringtones and the ringer
                                settings into a new or empty folder, with
                                manifest.json (model, date, size and SHA-256)
</translation>
    </message>
    <message>
        <source>  restore ORDNER                Sicherung zurückschreiben, nur in ein Telefon
                                desselben Modells; jedes Objekt wird
                                zurückgelesen und verglichen
</source>
        <translation>  restore FOLDER                write a backup back, only into a phone of the
                                same model; every object is read back and
                                compared
</translation>
    </message>
    <message>
        <source>  --port COMn|GERÄT   Port des Telefons: COM1 bis COM8 wie in den Einstellungen
                      (Abschnitt Schnittstellen) oder ein Gerät wie
                      /dev/ttyUSB0; mehrfach möglich; ohne Angabe der Port der
                      Einstellungsdatei
</source>
        <translation>  --port COMn|DEVICE  the phone&apos;s port: COM1 to COM8 as in the settings
                      (section Schnittstellen) or a device like
                      /dev/ttyUSB0; may be repeated; without it, the
                      settings file&apos;s port
</translation>
    </message>
    <message>
        <source>  --all-ports         alle in den Einstellungen eingetragenen COM-Ports, der
                      eingestellte Port und alle /dev/ttyUSB*- und
                      /dev/ttyACM*-Geräte
</source>
        <translation>  --all-ports         every COM port listed in the settings, the
                      configured port and every /dev/ttyUSB* and
                      /dev/ttyACM* device
</translation>
    </message>
    <message>
        <source>  --wait              warten, bis am Port ein Telefon antwortet; mit --all-ports
                      Telefon um Telefon bedienen (anstecken, bedienen,
                      abziehen), bis Strg+C oder --timeout
</source>
        <translation>  --wait              wait until a phone answers on the port; with --all-ports
                      serve phone after phone (plug in, serve, unplug)
                      until Ctrl+C or --timeout
</translation>
    </message>
    <message>
        <source>  --timeout SEKUNDEN  den ganzen Befehl nach so vielen Sekunden beenden
</source>
        <translation>  --timeout SECONDS   end the whole command after so many seconds
</translation>
    </message>
    <message>
        <source>  --json              Ergebnis als JSON, eine Zeile je Port (englische
                      Schlüssel, siehe man zevizizaz-cli)
</source>
        <translation>  --json              result as JSON, one line per port (keys as listed
                      in man zevizizaz-cli)
</translation>
    </message>
    <message>
        <source>  -q, --quiet         keine Ausgabe bei Erfolg; Fehler stehen weiter auf der
                      Standardfehlerausgabe, der Exit-Code sagt das Ergebnis
</source>
        <translation>  -q, --quiet         no output on success; failures still go to standard
                      error, the exit code tells the result
</translation>
    </message>
    <message>
        <source>  --                  Ende der Optionen: was folgt, ist Befehl oder Datei, auch
                      wenn es mit - beginnt
</source>
        <translation>  --                  end of the options: what follows is a command or a file,
                      even when it begins with -
</translation>
    </message>
    <message>
        <source>  -h, --help          diese Hilfe; nach einem Befehl nur dessen Hilfe
</source>
        <translation>  -h, --help          this help; after a command, that command&apos;s help only
</translation>
    </message>
    <message>
        <source>  --version           Versionsnummer
</source>
        <translation>  --version           version number
</translation>
    </message>
    <message>
        <source>Befehle:
</source>
        <translation>Commands:
</translation>
    </message>
    <message>
        <source>Optionen:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>Aufruf: zevizizaz-cli BEFEHL [OPTIONEN]
        zevizizaz-cli BEFEHL --help

Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone über das
Datenkabel, ohne Fenster. Jeder Befehl an ein Telefon sucht es zuerst wie das
Programm zevizizaz (ATZ, Modell, SIM-Karte).
Modelle: %1.
</source>
        <translation>Usage: zevizizaz-cli COMMAND [OPTIONS]
       zevizizaz-cli COMMAND --help

Logo, ringtones and ringer settings of the Korvane phones over the data cable,
without a window. Every command to a phone first finds it as the program
zevizizaz does (ATZ, model, SIM card).
Models: %1.
</translation>
    </message>
    <message>
        <source>Ergebnisse stehen auf der Standardausgabe, Fehler und der Fortschritt auf der
Standardfehlerausgabe (mit --json alle Ergebniszeilen auf der Standardausgabe).
Als DATEI steht - für die Standardeingabe (zu sendende Datei) oder die
Standardausgabe (gelesene oder geschriebene Datei, nur mit einem Port, nicht auf
ein Terminal); die Ergebniszeile steht dann auf der Standardfehlerausgabe.
Mehrere Ports werden gleichzeitig bedient, je Port eine Ergebniszeile. Beim
Lesen mit mehreren Ports erhält jede Datei den Portnamen: logo.bmp wird
logo-COM1.bmp, bei Gerätenamen, die gleich enden, mit dem ganzen Pfad:
logo-pts_3.bmp. In ein Gerät, eine Pipe oder einen Ordner wird nie geschrieben;
das wird vor der Übertragung geprüft.
</source>
        <translation>Results go to standard output, failures and progress to standard error
(with --json every result line goes to standard output).
As FILE, - stands for standard input (a file to send) or standard
output (a file read or written, one port only, not a terminal); the result
line then goes to standard error.
Several ports are served at once, one result line per port. Reading from
several ports gives each file the port&apos;s name: logo.bmp becomes logo-COM1.bmp,
for device names that end alike with the whole path: logo-pts_3.bmp. Nothing
is ever written into a device, a pipe or a folder; that is checked before
the transfer.
</translation>
    </message>
    <message>
        <source>Exit-Codes:
  0  Erfolg
  1  mehrere Ports mit Fehlern verschiedener Art
  2  falscher Aufruf (Befehl, Option oder Wert)
  3  kein Telefon (Port nicht zu öffnen, keine Antwort, unbekanntes Gerät)
  4  Antwort des Telefons beschädigt, nach dem Zurückschreiben abweichend
  5  abgelehnt (Datei zu groß, nichts im Telefon gespeichert, Speicher oder
     Einstellung beim Modell nicht vorhanden, keine SIM-Karte)
  6  Dateifehler (nicht lesbar, kein Bild, nicht zu schreiben, Sicherung
     beschädigt oder Sicherungsordner nicht leer)
  7  Port wird von einem anderen Programm benutzt
  8  --timeout abgelaufen
  9  das Telefon antwortet nicht auf einen Befehl
  10  das Telefon verweigert einen Befehl (ERROR, +CME ERROR)
  11  Verbindung zum Telefon verloren (aufgelegt, Gerät entfernt)
  130  --wait unterbrochen, während ein Telefon bedient wurde
  143  beendet (SIGTERM), während ein Telefon bedient wurde
Mit --json nennt &quot;reason&quot; den Grund eines Fehlers: usage, no-phone,
bad-reply, rejected, file, port-busy, time-limit, timeout, refused (bei
+CME ERROR mit der Nummer in &quot;cme_error&quot;), port-lost, interrupted.
</source>
        <translation>Exit codes:
  0  success
  1  several ports failed in different ways
  2  wrong command line (command, option or value)
  3  no phone (port cannot be opened, no answer, unknown device)
  4  damaged reply from the phone, differs after a restore
  5  rejected (file too large, nothing stored in the phone, slot or
     setting the model lacks, no SIM card)
  6  file error (not readable, not a picture, cannot be written, backup
     damaged or backup folder not empty)
  7  port in use by another program
  8  --timeout ran out
  9  the phone does not answer a command
  10  the phone refuses a command (ERROR, +CME ERROR)
  11  connection to the phone lost (hung up, device removed)
  130  --wait interrupted while a phone was being served
  143  ended (SIGTERM) while a phone was being served
With --json, &quot;reason&quot; names why it failed: usage, no-phone, bad-reply,
rejected, file, port-busy, time-limit, timeout, refused (with +CME ERROR
its number in &quot;cme_error&quot;), port-lost, interrupted.
</translation>
    </message>
    <message>
        <source>Beispiele:
</source>
        <translation>Examples:
</translation>
    </message>
    <message>
        <source>Alle Befehle, Optionen und Exit-Codes: zevizizaz-cli --help
</source>
        <translation>All commands, options and exit codes: zevizizaz-cli --help
</translation>
    </message>
    <message>
        <source>eine Zahl oder individuell1 bis individuell3</source>
        <translation>a number or custom1 to custom3</translation>
    </message>
    <message>
        <source>  ringer set [--type N] [--volume N] [--alert normal|silent|beep]
             [--vibration on|off]
                                Klingeleinstellungen ändern (Typ wie im Fenster:
                                2-43, beim P60a und N60a 2-22, beim VX70 2-40
                                und individuell1-3; Lautstärke 0-4, beim VX70
                                1-5; Alarmart und Vibration nicht beim R10)
</source>
        <translation>  ringer set [--type N] [--volume N] [--alert normal|silent|beep]
             [--vibration on|off]
                                change the ringer settings (type as the window
                                shows it: 2-43, P60a and N60a 2-22, VX70 2-40
                                and custom1-3; volume 0-4, VX70 1-5; alert
                                mode and vibration not on the R10)
</translation>
    </message>
    <message>
        <source>Das %1 hat keinen Klingeltyp „Individuell %2“.</source>
        <translation>The %1 has no ringer type “Custom %2”.</translation>
    </message>
    <message>
        <source>Der Klingeltyp %1 liegt beim %2 nicht im Bereich %3 bis %4.</source>
        <translation>Ringer type %1 is outside the %2&apos;s range of %3 to %4.</translation>
    </message>
</context>
<context>
    <name>frmBmpMid</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>F1 - Hilfe</source>
        <translation>F1 - Help</translation>
    </message>
    <message>
        <source>Abfrage läuft...</source>
        <translation>Querying...</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>  -  Korvane Bild- &amp; Klingeltoneditor</source>
        <translation>  -  Korvane picture &amp; ringtone editor</translation>
    </message>
</context>
<context>
    <name>frmEinstellungen</name>
    <message>
        <source>zevizizaz - Einstellungen</source>
        <translation>zevizizaz - Settings</translation>
    </message>
    <message>
        <source>An welchem Port ist das Datenkabel ageschlossen?</source>
        <translation>Which port is the data cable connected to?</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 (nicht angeschlossen)</source>
        <translation>%1 (not connected)</translation>
    </message>
</context>
<context>
    <name>frmEnde</name>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>%1 besuchen</source>
        <translation>Visit %1</translation>
    </message>
    <message>
        <source>Die Webseite konnte nicht geöffnet werden.</source>
        <translation>The web page could not be opened.</translation>
    </message>
    <message>
        <source>:/bilder/abschied.png</source>
        <translation>:/bilder/abschied_en.png</translation>
    </message>
</context>
<context>
    <name>frmStart</name>
    <message>
        <source>suche Telefon</source>
        <translation>looking for the phone</translation>
    </message>
    <message>
        <source>F1 - Hilfe</source>
        <translation>F1 - Help</translation>
    </message>
    <message>
        <source>:/bilder/splash.png</source>
        <translation>:/bilder/splash_en.png</translation>
    </message>
</context>
<context>
    <name>klingeltonanpassung</name>
    <message>
        <source>Die Datei enthält keine Melodie, nur Schlagzeug.</source>
        <translation>The file contains no melody, only drums.</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Noten.</source>
        <translation>The file contains no notes.</translation>
    </message>
    <message>
        <source>Der Klingelton lässt sich nicht auf %1 Bytes kürzen: schon die erste Note braucht mehr.</source>
        <translation>The ringtone cannot be shortened to %1 bytes: the first note alone needs more.</translation>
    </message>
    <message>
        <source>Der Klingelton ist zu umfangreich zum Anpassen: %1 Ereignisse, höchstens %2.</source>
        <translation>The ringtone is too large to be fitted: %1 events, at most %2.</translation>
    </message>
</context>
<context>
    <name>klingeltondatei</name>
    <message>
        <source>Der Klingelton &quot;%1&quot; lässt sich nicht lesen: %2</source>
        <translation>The ringtone &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer und wurde nicht übertragen.</source>
        <translation>The file &quot;%1&quot; is empty and was not sent.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine gültige MIDI-Datei und für das Telefon nicht geeignet.</source>
        <translation>The file &quot;%1&quot; is not a valid MIDI file and not suitable for the phone.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist größer als %2 Bytes und kein Klingelton.</source>
        <translation>The file &quot;%1&quot; is larger than %2 bytes and not a ringtone.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist kein Klingelton (MIDI, RTTTL oder iMelody).</source>
        <translation>The file &quot;%1&quot; is not a ringtone (MIDI, RTTTL or iMelody).</translation>
    </message>
    <message>
        <source>Soll eine gekürzte Fassung (%1 Sekunden) übertragen werden?</source>
        <translation>Send a shortened version (%1 seconds)?</translation>
    </message>
</context>
<context>
    <name>klingeltonobjekt</name>
    <message>
        <source>Der gewählte Klingelton ist zu groß (%1 Bytes). Das Telefon nimmt höchstens %2 Bytes auf.</source>
        <translation>The chosen ringtone is too large (%1 bytes). The phone takes at most %2 bytes.</translation>
    </message>
    <message>
        <source>Es ist kein Midifile im Telefon gespeichert</source>
        <translation>There is no MIDI file stored in the phone</translation>
    </message>
    <message>
        <source>Midi gesichert</source>
        <translation>MIDI saved</translation>
    </message>
    <message>
        <source>Individueller klingelton gelöscht.</source>
        <translation>Custom ringtone deleted.</translation>
    </message>
</context>
<context>
    <name>logoobjekt</name>
    <message>
        <source>Das gewählte Bild ist zu groß</source>
        <translation>The chosen picture is too large</translation>
    </message>
    <message>
        <source>Es ist kein Bild im Telefon gespeichert</source>
        <translation>There is no picture stored in the phone</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>zevizizaz: Unbekannte Option: %1
Hilfe: zevizizaz --help
</source>
        <translation>zevizizaz: Unknown option: %1
Help: zevizizaz --help
</translation>
    </message>
    <message>
        <source>Aufruf: zevizizaz [--modell MODELL] [DATEI]
       zevizizaz --help | --version

Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone über das
Datenkabel, mit Fenstern. Dasselbe ohne Fenster, für das Terminal und für
Skripte: zevizizaz-cli --help.

DATEI, ein Bild oder ein Klingelton, wird auf seiner Registerkarte gewählt, sobald
das Hauptfenster offen ist; läuft das Programm schon, öffnet es die Datei dort.

Optionen:
  --modell MODELL  das Hauptfenster für dieses Modell ohne Telefon öffnen
                   (%1): Logo-Editor, Umwandlung,
                   Vorschau und Klingeltöne am PC; Setup sucht das Telefon
  --help           diese Hilfe
  --version        Versionsnummer
</source>
        <translation>Usage: zevizizaz [--modell MODEL] [FILE]
       zevizizaz --help | --version

Logo, ringtones and ringer settings of the Korvane phones over the data cable,
with windows. The same without windows, for the terminal and for scripts:
zevizizaz-cli --help.

FILE, a picture or a ringtone, is chosen on its tab once the main window is
open; when the program runs already, the file is opened there.

Options:
  --modell MODEL   open the main window for this model without a phone
                   (%1): logo editor, conversion,
                   preview and ringtones on the PC; Setup looks for the phone
  --help           this help
  --version        version number
</translation>
    </message>
    <message>
        <source>zevizizaz: Unbekanntes Modell: %1 (bekannt: %2)
Hilfe: zevizizaz --help
</source>
        <translation>zevizizaz: Unknown model: %1 (known: %2)
Help: zevizizaz --help
</translation>
    </message>
    <message>
        <source>zevizizaz: Datei nicht gefunden: %1
</source>
        <translation>zevizizaz: File not found: %1
</translation>
    </message>
    <message>
        <source>zevizizaz: Weder Bild noch Klingelton: %1
</source>
        <translation>zevizizaz: Neither a picture nor a ringtone: %1
</translation>
    </message>
    <message>
        <source>zevizizaz: --modell braucht ein Modell
Hilfe: zevizizaz --help
</source>
        <translation>zevizizaz: --modell needs a model
Help: zevizizaz --help
</translation>
    </message>
</context>
<context>
    <name>mdlBmpMid</name>
    <message>
        <source>Displaybild</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildeditor</source>
        <translation>Picture editor</translation>
    </message>
    <message>
        <source>Klingeltöne</source>
        <translation>Ringtones</translation>
    </message>
</context>
<context>
    <name>mdlInit</name>
    <message>
        <source>zevizizaz - Programmstart</source>
        <translation>zevizizaz - Program start</translation>
    </message>
    <message>
        <source>Möchten Sie die Schnittstelleneinstellungen ändern ?</source>
        <translation>Do you want to change the port settings?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>Soll die Suche mit den gleichen Einstellungen wiederholt werden ?</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>Search again with the same settings?</translation>
    </message>
    <message>
        <source>zevizizaz  -  Programmstart</source>
        <translation>zevizizaz  -  Program start</translation>
    </message>
    <message>
        <source>%1 Soll die Suche mit den gleichen Einstellungen wiederholt werden ?</source>
        <translation>%1 Search again with the same settings?</translation>
    </message>
    <message>
        <source>Suche Mobile an COM %1</source>
        <translation>Looking for the phone on COM %1</translation>
    </message>
    <message>
        <source>Sie verwenden nicht die Standardschriftgröße von 96dpi - es kommt zu folgenden Einschränkungen:<byte value="xd"/><byte value="xd"/>-  Grafiken erscheinen in falscher Größe und füllen die Rahmen nicht aus<byte value="xd"/>-  Der Logoeditor wird deaktiviert<byte value="xd"/>-  Die automatische Logoanpassung an das angeschlossene Telefon wird deaktiviert<byte value="xd"/>-  Die Importfunktion für Logos im *.gif und *.jpg Format wird deaktiviert<byte value="xd"/><byte value="xd"/>Hinweise zum Umschalten auf die Standardschriftart finden Sie in der Programmhilfe (F1 drücken).</source>
        <translation>You are not using the standard font size of 96 dpi. This brings the following limits:<byte value="xd"/><byte value="xd"/>-  Pictures appear in the wrong size and do not fill their frames<byte value="xd"/>-  The logo editor is disabled<byte value="xd"/>-  The automatic fitting of logos to the connected phone is disabled<byte value="xd"/>-  Importing logos in *.gif and *.jpg format is disabled<byte value="xd"/><byte value="xd"/>How to switch back to the standard font size is told in the program help (press F1).</translation>
    </message>
    <message>
        <source>zevizizaz - Warnung Schriftgröße</source>
        <translation>zevizizaz - Font size warning</translation>
    </message>
    <message>
        <source>Diese Warnung weiterhin anzeigen?</source>
        <translation>Keep showing this warning?</translation>
    </message>
    <message>
        <source>Zentrova  -  Warnung Schriftgröße</source>
        <translation>Zentrova  -  Font size warning</translation>
    </message>
    <message>
        <source>Gerät: %1</source>
        <translation>Device: %1</translation>
    </message>
    <message>
        <source>Suche Mobile an %1</source>
        <translation>Looking for the phone on %1</translation>
    </message>
</context>
<context>
    <name>mdlKommunikation</name>
    <message>
        <source>Die Antwort des Telefons ist unvollständig oder fehlerhaft. Die Datei wurde nicht geschrieben.</source>
        <translation>The phone&apos;s answer is incomplete or damaged. The file was not written.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden. Bitte überprüfen Sie, ob der Ordner vorhanden ist und Sie darin schreiben dürfen.</source>
        <translation>The file &quot;%1&quot; could not be written. Please check that the folder exists and that you may write in it.</translation>
    </message>
</context>
<context>
    <name>mdlKonverter</name>
    <message>
        <source>Das angepasste Bild konnte nicht umgewandelt werden.</source>
        <translation>The fitted picture could not be converted.</translation>
    </message>
</context>
<context>
    <name>midi</name>
    <message>
        <source>Die Datei ist keine MIDI-Datei.</source>
        <translation>The file is not a MIDI file.</translation>
    </message>
</context>
<context>
    <name>telefonsuche</name>
    <message>
        <source>Am gewählten Port wurde ein Modem, jedoch kein bekanntes Korvane Telefon gefunden. Vermutlich haben Sie den Comport gewählt, an dem Ihr Internet Modem angeschlossen ist oder ein Telefon angeschlossen, das nicht unterstützt wird.</source>
        <translation>A modem was found on the chosen port, but no known Korvane phone. You have probably chosen the COM port your Internet modem is connected to, or connected a phone that is not supported.</translation>
    </message>
    <message>
        <source>Der Betrieb ohne SIM Karte ist nicht möglich.</source>
        <translation>The phone cannot be used without a SIM card.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geöffnet werden</source>
        <translation>%1 could not be opened</translation>
    </message>
    <message>
        <source>An %1 konnte via Kabel kein Mobiltelefon gefunden werde.</source>
        <translation>No mobile phone could be found on %1 over the cable.</translation>
    </message>
    <message>
        <source>%1 wird von einem anderen Programm benutzt</source>
        <translation>%1 is in use by another program</translation>
    </message>
    <message>
        <source>Das Gerät %1 gibt es nicht: Ist das Kabel (der USB-Adapter) angesteckt?</source>
        <translation>There is no device %1: is the cable (the USB adapter) plugged in?</translation>
    </message>
    <message>
        <source>Ein anderes Programm benutzt das Gerät %1.</source>
        <translation>Another program is using the device %1.</translation>
    </message>
    <message>
        <source>Keine Berechtigung für das Gerät %1: Der Benutzer muss Mitglied der Gruppe „dialout“ sein (sudo adduser $USER dialout, dann neu anmelden).</source>
        <translation>No permission for the device %1: the user must be a member of the group &quot;dialout&quot; (sudo adduser $USER dialout, then log in again).</translation>
    </message>
    <message>
        <source>Das Gerät %1 lässt sich nicht öffnen.</source>
        <translation>The device %1 cannot be opened.</translation>
    </message>
</context>
<context>
    <name>textklingelton</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Die RTTTL-Datei ist fehlerhaft: %1 (Zeichen %2).</source>
        <translation>The RTTTL file is faulty: %1 (character %2).</translation>
    </message>
    <message>
        <source>nach %1 fehlt „=“</source>
        <translation>“=” is missing after %1</translation>
    </message>
    <message>
        <source>der Stil fehlt</source>
        <translation>the style is missing</translation>
    </message>
    <message>
        <source>unbekannter Stil %1</source>
        <translation>unknown style %1</translation>
    </message>
    <message>
        <source>nach %1= fehlt eine Zahl</source>
        <translation>a number is missing after %1=</translation>
    </message>
    <message>
        <source>ungültige Dauer %1</source>
        <translation>invalid duration %1</translation>
    </message>
    <message>
        <source>ungültige Oktave %1</source>
        <translation>invalid octave %1</translation>
    </message>
    <message>
        <source>ungültiges Tempo %1</source>
        <translation>invalid tempo %1</translation>
    </message>
    <message>
        <source>unbekannte Angabe %1</source>
        <translation>unknown setting %1</translation>
    </message>
    <message>
        <source>ungültige Dauer</source>
        <translation>invalid duration</translation>
    </message>
    <message>
        <source>nach der Dauer fehlt die Note</source>
        <translation>the note is missing after the duration</translation>
    </message>
    <message>
        <source>unbekannte Note %1</source>
        <translation>unknown note %1</translation>
    </message>
    <message>
        <source>eine Pause hat kein „#“</source>
        <translation>a rest has no “#”</translation>
    </message>
    <message>
        <source>ungültige Oktave</source>
        <translation>invalid octave</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen %1</source>
        <translation>unexpected character %1</translation>
    </message>
    <message>
        <source>Die iMelody-Datei ist fehlerhaft: %1 (Zeile %2, Zeichen %3 der Melodie).</source>
        <translation>The iMelody file is faulty: %1 (line %2, character %3 of the melody).</translation>
    </message>
    <message>
        <source>nach „*“ fehlt die Oktave 0 bis 8</source>
        <translation>the octave 0 to 8 is missing after “*”</translation>
    </message>
    <message>
        <source>nach der Oktave fehlt die Note</source>
        <translation>the note is missing after the octave</translation>
    </message>
    <message>
        <source>nach dem Vorzeichen fehlt die Note</source>
        <translation>the note is missing after the accidental</translation>
    </message>
    <message>
        <source>die Note liegt außerhalb des Tonumfangs</source>
        <translation>the note is out of range</translation>
    </message>
    <message>
        <source>nach der Note fehlt die Dauer 0 bis 5</source>
        <translation>the duration 0 to 5 is missing after the note</translation>
    </message>
    <message>
        <source>zu tief verschachtelte Wiederholungen</source>
        <translation>repeats nested too deeply</translation>
    </message>
    <message>
        <source>vor „)“ fehlt „@“ mit der Anzahl</source>
        <translation>“@” with the count is missing before “)”</translation>
    </message>
    <message>
        <source>die Wiederholung ab hier ist nicht abgeschlossen</source>
        <translation>the repeat starting here is not closed</translation>
    </message>
    <message>
        <source>nach „@“ fehlt die Anzahl</source>
        <translation>the count is missing after “@”</translation>
    </message>
    <message>
        <source>es fehlt „)“</source>
        <translation>“)” is missing</translation>
    </message>
    <message>
        <source>ungültige Lautstärke, erwartet V0 bis V15, V+ oder V-</source>
        <translation>invalid volume, expected V0 to V15, V+ or V-</translation>
    </message>
    <message>
        <source>Die iMelody-Datei ist fehlerhaft: %1 (Zeile %2).</source>
        <translation>The iMelody file is faulty: %1 (line %2).</translation>
    </message>
    <message>
        <source>es fehlt „:“ nach dem Namen</source>
        <translation>“:” is missing after the name</translation>
    </message>
    <message>
        <source>die Melodie hat keine Noten</source>
        <translation>the melody has no notes</translation>
    </message>
    <message>
        <source>Die Datei ist keine iMelody-Datei: sie beginnt nicht mit „BEGIN:IMELODY“.</source>
        <translation>The file is not an iMelody file: it does not begin with “BEGIN:IMELODY”.</translation>
    </message>
    <message>
        <source>BEAT muss zwischen 25 und 900 liegen</source>
        <translation>BEAT must be between 25 and 900</translation>
    </message>
    <message>
        <source>STYLE muss S0, S1 oder S2 sein</source>
        <translation>STYLE must be S0, S1 or S2</translation>
    </message>
    <message>
        <source>VOLUME muss V0 bis V15 sein</source>
        <translation>VOLUME must be V0 to V15</translation>
    </message>
    <message>
        <source>Die iMelody-Datei ist fehlerhaft: es fehlt die Zeile „MELODY:“.</source>
        <translation>The iMelody file is faulty: the line “MELODY:” is missing.</translation>
    </message>
</context>
<context>
    <name>uebertragungsfehler</name>
    <message>
        <source>Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen ist. Fehlercode: </source>
        <translation>A transfer error occurred. Please check that the data cable is connected properly. Error code: </translation>
    </message>
    <message>
        <source>Es ist ein Übertragungsfehler aufgetreten. Bitte Überprüfen Sie, ob das Datenkabel richtig angeschlossen und die gesendete Datei für das Telefon geeignet ist. Fehlercode: &quot;</source>
        <translation>A transfer error occurred. Please check that the data cable is connected properly and that the file sent suits the phone. Error code: &quot;</translation>
    </message>
</context>
<context>
    <name>vorgang</name>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; could not be read.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer und wurde nicht übertragen.</source>
        <translation>The file &quot;%1&quot; is empty and was not sent.</translation>
    </message>
    <message>
        <source>Es wurde kein Dateiname angegeben.</source>
        <translation>No file name was given.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner. Bitte geben Sie einen Dateinamen an.</source>
        <translation>&quot;%1&quot; is a folder. Please give a file name.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket) und wird nicht überschrieben.</source>
        <translation>&quot;%1&quot; is not a regular file (but a device, a pipe or a socket) and is not overwritten.</translation>
    </message>
    <message>
        <source>Daten werden übertragen...</source>
        <translation>Sending data...</translation>
    </message>
    <message>
        <source>Sollte dieser Fehler mehrfach auftreten, obwohl die Verbindung zum Telefon besteht und die übertragene Datei für das Telefon geeignet ist, schalten Sie das Telefon bitte einmal aus und wieder ein und starten das Programm neu.</source>
        <translation>Should this error occur again although the phone is connected and the file sent suits the phone, please switch the phone off and on again and restart the program.</translation>
    </message>
    <message>
        <source>Es ist kein Telefon angeschlossen.<byte value="xd"/><byte value="xd"/>Schließen Sie das Telefon an und suchen Sie es über Setup.</source>
        <translation>No phone is connected.<byte value="xd"/><byte value="xd"/>Connect the phone and look for it with Setup.</translation>
    </message>
</context>
</TS>
