#pragma once

#include <QPushButton>

// A button with a picture above its caption, like the classic graphical
// button. Without a picture it is an ordinary text button.
class BildKnopf final : public QPushButton {
public:
    // bildPfad names the picture (usually a resource); a picture that cannot
    // be loaded leaves the caption alone on the button.
    BildKnopf(const QString &beschriftung, const QString &bildPfad, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *ereignis) override;
};
