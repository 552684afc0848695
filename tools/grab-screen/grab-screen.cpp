// grab-screen OUT.png [X Y W H]: the whole screen, or a part of it, as PNG.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

// Takes one argument or five, so argc is 2 or 6 with the program name. Wrong usage exits with 2, a
// missing screen or failed grab with 1.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: grab-screen OUT.png [X Y W H]\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "grab-screen: no screen\n");
        return 1;
    }
    QPixmap pm = argc == 6 ? screen->grabWindow(0, atoi(argv[2]), atoi(argv[3]), atoi(argv[4]),
                                                atoi(argv[5]))
                           : screen->grabWindow(0);
    // A null pixmap is caught before saving. Naming the format keeps the output PNG whatever
    // suffix the path has.
    if (pm.isNull() || !pm.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab-screen: cannot grab or save\n");
        return 1;
    }
    return 0;
}
