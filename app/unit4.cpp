#include "app/unit4.h"

#include "app/translate.h"

TForm4* Form4 = nullptr;

namespace {

// The help as one text, so that each language breaks its lines where it reads naturally.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

TForm4::TForm4() {
    Memo1 = new TMemo(this);
    Memo1->SetAlign(alClient);
    Memo1->SetReadOnly(true);
    Memo1->SetLines(lines_of(tr("Для поворота одного слоя кубика надо взять мышью любой \n"
                                "квадратик этого слоя и перетащить на другой квадратик того же \n"
                                "слоя, но на этой же грани.\n"
                                "Для поворота кубика другой стороной надо перетащить квадратик \n"
                                "на другую грань мышкой.")));

    SetCaption(tr("Справка"));
    Memo1->SetAccessibleName(Caption());
    SetFont("MS Sans Serif", -11);
    // The designer's outer 370 x 263 is this client area inside a standard frame; the desktop
    // adds its own frame around it.
    SetClientSize(362, 236);
    SetPosition(poScreenCenter);
    SetTabOrder({Memo1});
}
