// The yardstick for the game's start: a bare Qt window of the game's shape, a menu bar of four
// commands above a 490 x 301 picture, started the same way and showing its picture at once.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), image_(490, 301, QImage::Format_RGB32) {
        image_.fill(QColor(0, 0, 255));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    auto* menu = new QMenuBar(&window);
    for (const char* command : {"Запутать", "Размер (собрать)", "Случайные повороты", "Справка"}) {
        menu->addAction(QString::fromUtf8(command));
    }
    const int menu_height = menu->sizeHint().height();
    menu->setGeometry(0, 0, 490, menu_height);
    auto* picture = new Picture(&window);
    picture->setGeometry(0, menu_height, 490, 301);
    window.resize(490, 301 + menu_height);
    window.show();
    return QApplication::exec();
}
