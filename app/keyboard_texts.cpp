#include "app/keyboard_texts.h"

#include <initializer_list>

#include "app/translate.h"

namespace {

// The pattern with {1}, {2}, ... (at most nine) replaced by the parts in order, so that a language
// may place them as its sentences need.
std::string filled(const char* pattern, std::initializer_list<std::string> parts) {
    std::string text = pattern;
    char mark[] = "{1}";
    for (const std::string& part : parts) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) {
            text.replace(at, 3, part);
        }
        ++mark[1];
    }
    return text;
}

const char* face_name(int face) {
    switch (face) {
    case 0:
        return tr("Левая грань");
    case 1:
        return tr("Верхняя грань");
    default:
        return tr("Правая грань");
    }
}

const char* colour_name(TColor colour) {
    switch (colour) {
    case clRed:
        return tr("красный");
    case clBlue:
        return tr("синий");
    case clYellow:
        return tr("жёлтый");
    case clBlack:
        return tr("чёрный");
    case clGreen:
        return tr("зелёный");
    case clWhite:
        return tr("белый");
    default:
        return "";
    }
}

// A layer by its axis letter and its number as the model counts it: the outer ones by the face
// they turn, the middle ones by the faces they run along.
const char* layer_name(char letter, int layer, int n) {
    const bool first = layer == 0;
    const bool last = layer == n - 1;
    switch (letter) {
    case 'v':
        return last    ? tr("слой верхней грани")
               : first ? tr("слой нижней грани")
                       : tr("средний горизонтальный слой");
    case 'p':
        return last    ? tr("слой правой грани")
               : first ? tr("слой задней левой грани")
                       : tr("средний слой вдоль правой грани");
    default:
        return first  ? tr("слой левой грани")
               : last ? tr("слой задней правой грани")
                      : tr("средний слой вдоль левой грани");
    }
}

} // namespace

std::string cursor_place_text(const cursor_cell& cell, TColor colour) {
    return filled(tr("{1}, ряд {2}, столбец {3}: {4}"),
                  {face_name(cell.face), std::to_string(cell.row + 1), std::to_string(cell.col + 1),
                   colour_name(colour)});
}

std::string stroke_text(const drag_outcome& done, int n, int phase_before) {
    switch (done.kind) {
    case drag_outcome::outside:
        return outer_edge_text();
    case drag_outcome::refused:
        return phase_before == 2
                   ? tr("Поворот не разрешён: сейчас можно повернуть средний слой вокруг другой "
                        "оси")
                   : tr("Поворот не разрешён: сейчас можно повернуть крайний слой по часовой "
                        "стрелке");
    case drag_outcome::cube_turned:
        return tr("Кубик повёрнут целиком");
    case drag_outcome::layer_turned:
        break;
    }
    // Phase 1 admits only the outer layers, each in its clockwise sense.
    return filled(phase_before == 1 ? tr("Повёрнут {1} по часовой стрелке") : tr("Повёрнут {1}"),
                  {layer_name(done.letter, done.layer, n)});
}

std::string outer_edge_text() {
    return tr("Край кубика");
}

std::string symbols_text(bool shown) {
    return shown ? tr("Значки на клетках показаны") : tr("Значки на клетках скрыты");
}

std::string keys_text() {
    const std::string cursor =
        tr("Стрелки ведут курсор по клеткам, Shift со стрелкой поворачивает, F10 открывает меню.");
    return cursor + " " + tr("Пробел показывает и прячет значки на клетках.");
}
