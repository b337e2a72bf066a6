// SPDX-License-Identifier: MIT
// The floor: a bare Qt Widgets window with one button, ending after its first paint.
// The button has a Chinese caption, as every window of a Chinese program has: drawing it loads
// a CJK font, which is the toolkit's floor for such a window (with a Latin "OK" the floor is
// about 3 MB and 10 ms lower).
#include "firstpaint.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("缩水"), &window));
    exitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
