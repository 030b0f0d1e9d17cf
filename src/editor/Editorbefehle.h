#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditorSeite;

namespace platform {
class Hauptfenster;
}

// What fills the editor's logo and what takes it away: entering the tab,
// the command column (new drawing, open, save, send) and the two buttons of
// the tab "Displaybild" that take a picture into the editor. Pictures are
// stretched into the logo's exact size; the editor's files are written whole
// or not at all.
class Editorbefehle final : public QObject {
    Q_OBJECT
public:
    Editorbefehle(EditorSeite &seite, platform::Hauptfenster &fenster);

    // The parts of other tabs the commands use, set by the main window where
    // it wires its tabs. An empty one is skipped.
    struct Nachbarn {
        // The logo tab's send and read, as if their buttons were pressed.
        std::function<void()> logoSenden;
        std::function<void()> logoLesen;
        // A read has brought the phone's logo into BildTemp.bmp.
        std::function<bool()> logoGelesen;
        // Ticks "Bilder anpassen", so that what the editor sends fits the model.
        std::function<void()> bilderAnpassen;
        // Selects the tab "Bildeditor"; its switch runs EditorBetreten().
        std::function<void()> editorWaehlen;
    };
    Nachbarn nachbarn;

    // The tab is entered: the last drawing (or a white page) and four undo
    // steps of it, unless a picture has just been taken in to be edited.
    void EditorBetreten();

    // cmdEditorNeu: a white page. No undo step, no LastEdit.bmp.
    void NeueZeichnung();
    // cmdBMPöffnen: a picture file stretched into the logo.
    void BildOeffnen();
    // cmdEditorSpeichern: the logo as a BMP under the name typed.
    void BildSpeichern();
    // cmdEditorSenden: the logo through Editor.bmp and the logo tab's send.
    void Senden();

    // cmdBildBearbeiten: the previewed file (not its adjusted copy) into the editor.
    void BildBearbeiten();
    // cmdBildBearbeitenDirekt: the phone's logo into the editor, read first
    // when none has been read yet.
    void LogoBearbeiten();

    // A picture was taken into the logo and the entry has not run since.
    bool bearbeitungAngefordert() const { return bearbeiten_; }

private:
    // The picture file stretched over the whole logo; false (the logo as it
    // was) when it cannot be loaded.
    bool bildEinmalen(const QString &pfad);
    void weisseSeite();
    void zumBearbeiten();

    EditorSeite &seite_;
    platform::Hauptfenster &fenster_;
    bool bearbeiten_ = false;
};
