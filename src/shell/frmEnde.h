#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QTimer;
class QToolButton;

// The exit screen: a borderless picture window with two links to the
// product's web page and, after one second, the button "Ende" that ends the
// program.
class frmEnde final : public QWidget {
    Q_OBJECT
public:
    // Loads the exit screen if needed and shows it.
    static void zeigen();
    // The loaded exit screen, or null.
    static frmEnde *geladenes();
    // Destroys the exit screen (tests).
    static void entladen();

    QToolButton *cmdEnde() const { return cmdEnde_; }
    QTimer *Timer1() const { return Timer1_; }
    // imgUrl(0) and imgUrl(1).
    QLabel *imgUrl(int index) const { return imgUrl_.at(index); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit frmEnde(QWidget *parent = nullptr);
    ~frmEnde() override;

    void verweiseBauen();
    void imgUrlKlick();

    QToolButton *cmdEnde_ = nullptr;
    QTimer *Timer1_ = nullptr;
    std::array<QLabel *, 2> imgUrl_{};
};
