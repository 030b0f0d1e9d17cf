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
    <name>FluidSynthAbspieler</name>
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
        <source>Die Datei enthält keine Noten.</source>
        <translation>The file contains no notes.</translation>
    </message>
    <message>
        <source>Der Klingelton lässt sich nicht auf %1 Bytes kürzen: schon die erste Note braucht mehr.</source>
        <translation>The ringtone cannot be shortened to %1 bytes: the first note alone needs more.</translation>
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
        <source>Aufruf: zevizizaz [--help | --version]

Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone R10, P60a, N60a,
T60a und VX70 über das Datenkabel, mit Fenstern. Dasselbe ohne Fenster, für das
Terminal und für Skripte: zevizizaz-cli --help.

Optionen:
  --help     diese Hilfe
  --version  Versionsnummer
</source>
        <translation>Usage: zevizizaz [--help | --version]

Logo, ringtones and ringer settings of the Korvane phones R10, P60a, N60a, T60a
and VX70 over the data cable, with windows. The same without windows, for the
terminal and for scripts: zevizizaz-cli --help.

Options:
  --help     this help
  --version  version number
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
        <source>Das angepasste Bild konnte nicht gelesen werden.</source>
        <translation>The fitted picture could not be read.</translation>
    </message>
    <message>
        <source>Das angepasste Bild konnte nicht umgewandelt werden.</source>
        <translation>The fitted picture could not be converted.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The file %1 could not be written: %2</translation>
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
</context>
</TS>
