#pragma once

#include <QObject>
#include <QString>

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
    // cmdBildBearbeitenDirekt: the phone's logo into the editor. The logo
    // tab reads it first when none has been read yet (Logobefehle::LogoBereitstellen).
    void LogoBearbeiten();

    // A picture was taken into the logo and the entry has not run since.
    bool bearbeitungAngefordert() const { return bearbeiten_; }

signals:
    // The drawing is in Editor.bmp and the selected path: send it as the logo.
    void logoSendenVerlangt();
    // "Bilder anpassen" is to be ticked, so that what the editor sends fits the model.
    void bilderAnpassenVerlangt();
    // The tab "Bildeditor" is to be selected; its switch runs EditorBetreten().
    void editorVerlangt();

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
