#pragma once

#include "Seitenteil.h"
#include "TestHauptfenster.h"
#include "Testumgebung.h"

#include "logo/DisplaybildSeite.h"
#include "logo/Logobefehle.h"
#include "ringtone/KlingeltonSeite.h"
#include "ringtone/Klingeltonbefehle.h"

#include <QGroupBox>

// The ringtone tab in front of the logo tab on a window of its own, wired
// to the shared send as the main window wires it. For users that link the
// ringtone subsystem.
class Klingeltonfenster : public TestHauptfenster {
public:
    Klingeltonfenster()
        : logo(this, *this, testkanal())
        , seite(this, *this, testkanal())
    {
        QObject::connect(&logo, &DisplaybildSeite::sendenGeklickt, seite.speicherbefehle, &Klingeltonbefehle::Senden);
        teil<QGroupBox>(logo, "frameBmp")->hide();
        teil<QGroupBox>(logo, "frameBmpVorschau")->hide();
    }

    DisplaybildSeite logo;
    KlingeltonSeite seite;
};
