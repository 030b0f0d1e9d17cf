#pragma once

#include <QScrollBar>

namespace platform {

// The classic vertical scroll bar whose upper end is the high end of its range:
// the upper arrow, the trough above the thumb, the wheel turned up and the
// Up and PageUp keys all raise the value, and the thumb follows them upwards.
// Qt's inverted appearance alone draws the range that way but leaves the
// arrows and the trough stepping towards the other end; this bar turns what
// the pointer does on them round. It takes the focus like any control, so
// that the keys reach it.
class Bildlaufleiste : public QScrollBar {
public:
    explicit Bildlaufleiste(QWidget *eltern);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void zeigerSchrittUmkehren(int aktion);

    // Set while the pointer holds an arrow or the trough: its steps, the
    // first and the repeated ones, go the other way round.
    bool zeigerGedrueckt_ = false;
};

} // namespace platform
