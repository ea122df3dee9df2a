#include "app/unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() {
    Memo1 = new TMemo(this);
    Memo1->SetAlign(alClient);
    Memo1->SetReadOnly(true);
    Memo1->SetLines({
        "Для поворота одного слоя кубика надо взять мышью любой ",
        "квадратик этого слоя и перетащить на другой квадратик того же ",
        "слоя, но на этой же грани.",
        "Для поворота кубика другой стороной надо перетащить квадратик ",
        "на другую грань мышкой.",
    });

    SetCaption("Справка");
    Memo1->SetAccessibleName(Caption());
    SetFont("MS Sans Serif", -11);
    // The designer's outer 370 x 263 is this client area inside a standard frame; the desktop
    // adds its own frame around it.
    SetClientSize(362, 236);
    SetPosition(poScreenCenter);
    SetTabOrder({Memo1});
}
