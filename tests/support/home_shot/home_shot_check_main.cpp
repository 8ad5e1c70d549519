// home-shot-check FILE.png: checks a picture of the home window; prints each fault and exits 1.
#include "home_shot_check.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // no display needed: PNG reading is built into Qt Gui
    if (argc != 2) {
        std::fprintf(stderr, "usage: home-shot-check FILE.png\n");
        return 2;
    }
    const QStringList faults = tavrin::test::homeShotFaults(QImage(QString::fromLocal8Bit(argv[1])));
    for (const QString &fault : faults)
        std::fprintf(stderr, "home-shot-check: %s\n", qPrintable(fault));
    if (faults.isEmpty())
        std::printf("home-shot-check: the home window shows its header and its tiles in grid order\n");
    return faults.isEmpty() ? 0 : 1;
}
